// Requests per second over kept-alive loopback connections: HttpSession against plain
// Boost.Beast client loops talking to the same server. One session alone (its requests all
// queued at once) and a synchronous loop alone; then 1 and 64 concurrent sessions on the
// device pool, each in the same iteration as as many plain asynchronous Beast loops on the
// same pool and as many synchronous loops (one thread each): vs_plain_async and
// vs_plain_sync are the sessions' requests/s over theirs.
#include "HttpSession.h"
#include "ThreadPool.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using asio::ip::tcp;

// A keep-alive HTTP server on 127.0.0.1 answering every GET with a small key=value body,
// one thread per connection.
class LoopbackServer {
public:
    LoopbackServer() : m_acceptor(m_context, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        m_port = m_acceptor.local_endpoint().port();
        m_thread = std::thread([this] { acceptLoop(); });
    }
    ~LoopbackServer() {
        m_stopping = true;
        boost::system::error_code ignored;
        tcp::socket wake(m_context);
        wake.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), m_port), ignored);
        m_thread.join();
        for (auto& t : m_connections) {
            t.join();
        }
    }
    unsigned short port() const { return m_port; }

private:
    void acceptLoop() {
        while (!m_stopping) {
            tcp::socket socket(m_context);
            boost::system::error_code ec;
            m_acceptor.accept(socket, ec);
            if (ec || m_stopping) {
                return;
            }
            m_connections.emplace_back([s = std::move(socket)]() mutable { serve(s); });
        }
    }
    static void serve(tcp::socket& socket) {
        boost::beast::flat_buffer buffer;
        for (;;) {
            http::request<http::string_body> request;
            boost::system::error_code ec;
            http::read(socket, buffer, request, ec);
            if (ec) {
                return;
            }
            http::response<http::string_body> response(http::status::ok, 11);
            response.set(http::field::content_type, "text/plain");
            response.body() = "Model=XRN-1610\r\nFirmwareVersion=2.10\r\n";
            response.prepare_payload();
            response.keep_alive(true);
            http::write(socket, response, ec);
            if (ec) {
                return;
            }
        }
    }

    asio::io_context m_context;
    tcp::acceptor m_acceptor;
    unsigned short m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
    std::vector<std::thread> m_connections;
};

constexpr int kBatch = 100;
const char* kTarget = "/qjx-cgi/system.cgi?msubmenu=deviceinfo&action=view";

http::request<http::string_body> PlainRequest() {
    http::request<http::string_body> request(http::verb::get, kTarget, 11);
    request.set(http::field::host, "127.0.0.1");
    request.set(http::field::connection, "keep-alive");
    return request;
}

// Counts answers of one batch over every connection and wakes the waiter once, at the last:
// a wake-up per reply would be the benchmark's cost.
class BatchCounter {
public:
    void Reset(int expected) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_expected = expected;
        m_answered = 0;
    }
    void Answer(bool failed) {
        if (failed) {
            m_failed.fetch_add(1, std::memory_order_relaxed);
        }
        if (m_answered.fetch_add(1, std::memory_order_acq_rel) + 1 == m_expected) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done.notify_one();
        }
    }
    bool Wait() {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_done.wait_for(lock, std::chrono::seconds(60), [&] { return m_answered.load() >= m_expected; });
    }
    int Failed() const { return m_failed.load(); }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    int m_expected = 0;
    std::atomic<int> m_answered{0};
    std::atomic<int> m_failed{0};
};

void BM_HttpSessionKeptAlive(benchmark::State& state) {
    LoopbackServer server;
    Vantora::Library::ThreadPool pool(2);
    pool.Start();
    auto session = std::make_shared<Vantora::Device::HttpSession>(pool.ioContext());
    session->SetConnection("127.0.0.1", server.port(), "admin", "secret", false, 10);
    BatchCounter counter;
    auto callback = [&](const std::shared_ptr<Vantora::Device::HttpResponse>& response) {
        counter.Answer(response->failed);
    };
    for (auto _ : state) {
        counter.Reset(kBatch);
        for (int i = 0; i < kBatch; ++i) {
            session->HttpGetRequest(kTarget, false, callback, 10);
        }
        counter.Wait();
    }
    if (counter.Failed() > 0) {
        state.SkipWithError("requests failed");
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    session.reset();
    pool.Stop();
}
BENCHMARK(BM_HttpSessionKeptAlive)->UseRealTime();

// The anchor: the same requests from a synchronous Beast loop on one connection.
void BM_PlainBeastSyncLoop(benchmark::State& state) {
    LoopbackServer server;
    asio::io_context context;
    tcp::socket socket(context);
    socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), server.port()));
    boost::beast::flat_buffer buffer;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            http::write(socket, PlainRequest());
            http::response<http::string_body> response;
            http::read(socket, buffer, response);
            benchmark::DoNotOptimize(response.body().data());
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    boost::system::error_code ignored;
    socket.shutdown(tcp::socket::shutdown_both, ignored);
}
BENCHMARK(BM_PlainBeastSyncLoop)->UseRealTime();

// A plain asynchronous Beast client as Beast's own examples write one: a tcp_stream on a
// strand of the pool, a timeout set before each request, write then read, then the next.
class AsyncBeastLoop : public std::enable_shared_from_this<AsyncBeastLoop> {
public:
    AsyncBeastLoop(asio::io_context& context, unsigned short port, BatchCounter& counter)
        : m_stream(asio::make_strand(context)), m_counter(counter) {
        m_stream.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    }
    void Start(int requests) {
        asio::dispatch(m_stream.get_executor(), [self = shared_from_this(), requests] {
            self->m_left = requests;
            self->Next();
        });
    }
    void Close() {
        boost::system::error_code ignored;
        m_stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    }

private:
    void Next() {
        if (m_left == 0) {
            return;
        }
        m_request = PlainRequest();
        m_stream.expires_after(std::chrono::seconds(10));
        http::async_write(m_stream, m_request, [self = shared_from_this()](boost::system::error_code ec, std::size_t) {
            if (ec) {
                self->Fail();
                return;
            }
            self->m_response = {};
            http::async_read(self->m_stream, self->m_buffer, self->m_response,
                             [self](boost::system::error_code ec2, std::size_t) {
                                 if (ec2) {
                                     self->Fail();
                                     return;
                                 }
                                 benchmark::DoNotOptimize(self->m_response.body().data());
                                 --self->m_left;
                                 self->m_counter.Answer(false);
                                 self->Next();
                             });
        });
    }
    void Fail() {
        while (m_left > 0) {
            --m_left;
            m_counter.Answer(true);
        }
    }

    beast::tcp_stream m_stream;
    beast::flat_buffer m_buffer;
    http::request<http::string_body> m_request;
    http::response<http::string_body> m_response;
    BatchCounter& m_counter;
    int m_left = 0;
};

// Synchronous Beast loops, one thread and connection each, started together per batch.
class SyncBeastLoops {
public:
    SyncBeastLoops(int count, unsigned short port, BatchCounter& counter) : m_counter(counter) {
        for (int i = 0; i < count; ++i) {
            m_threads.emplace_back([this, port] { Run(port); });
        }
    }
    ~SyncBeastLoops() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_start.notify_all();
        for (auto& t : m_threads) {
            t.join();
        }
    }
    void Start() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_generation;
        }
        m_start.notify_all();
    }

private:
    void Run(unsigned short port) {
        asio::io_context context;
        tcp::socket socket(context);
        boost::system::error_code ec;
        socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port), ec);
        beast::flat_buffer buffer;
        int seen = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_start.wait(lock, [&] { return m_stopping || m_generation != seen; });
                if (m_stopping) {
                    break;
                }
                seen = m_generation;
            }
            for (int i = 0; i < kBatch; ++i) {
                bool failed = static_cast<bool>(ec);
                if (!failed) {
                    http::write(socket, PlainRequest(), ec);
                    http::response<http::string_body> response;
                    http::read(socket, buffer, response, ec);
                    benchmark::DoNotOptimize(response.body().data());
                    failed = static_cast<bool>(ec);
                }
                m_counter.Answer(failed);
            }
        }
        socket.shutdown(tcp::socket::shutdown_both, ec);
    }

    BatchCounter& m_counter;
    std::mutex m_mutex;
    std::condition_variable m_start;
    int m_generation = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// N sessions on the device pool as the service runs it (16 threads, a context each) and N
// plain asynchronous loops on the same pool, in turn the first, then N synchronous loops,
// one batch per connection each, in every iteration, each connection with one request in
// flight.
void BM_HttpSessionsVsPlainBeast(benchmark::State& state) {
    const int sessions = static_cast<int>(state.range(0));
    LoopbackServer server;
    Vantora::Library::ThreadPool pool(16, Vantora::Library::ThreadPool::Spread::ContextPerThread);
    pool.Start();
    BatchCounter sessionCounter;
    // Each session asks for its next request when a reply is in, as the device client does
    // and as the plain loop does; the callback runs on the session's strand.
    struct Client {
        std::shared_ptr<Vantora::Device::HttpSession> session;
        int left = 0;
        Vantora::Device::HttpResponseCallback callback;
    };
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < sessions; ++i) {
        auto client = std::make_unique<Client>();
        client->session = std::make_shared<Vantora::Device::HttpSession>(pool.ioContext());
        client->session->SetConnection("127.0.0.1", server.port(), "admin", "secret", false, 10);
        client->callback = [&sessionCounter, c = client.get()](const std::shared_ptr<Vantora::Device::HttpResponse>& response) {
            if (--c->left > 0) {
                c->session->HttpGetRequest(kTarget, false, c->callback, 10);
            }
            sessionCounter.Answer(response->failed);
        };
        clients.push_back(std::move(client));
    }
    BatchCounter asyncCounter;
    std::vector<std::shared_ptr<AsyncBeastLoop>> asyncLoops;
    for (int i = 0; i < sessions; ++i) {
        asyncLoops.push_back(std::make_shared<AsyncBeastLoop>(pool.ioContext(), server.port(), asyncCounter));
    }
    BatchCounter syncCounter;
    SyncBeastLoops syncLoops(sessions, server.port(), syncCounter);
    const int total = sessions * kBatch;
    double sessionSeconds = 0;
    double asyncSeconds = 0;
    double syncSeconds = 0;
    std::vector<double> asyncRatios;
    std::vector<double> syncRatios;
    // The sessions and the asynchronous loops share the pool: whichever runs first wakes its
    // threads from the idle spell of the synchronous phase, so the two take turns at going
    // first.
    const auto runSessions = [&] {
        sessionCounter.Reset(total);
        for (auto& client : clients) {
            client->left = kBatch;
            client->session->HttpGetRequest(kTarget, false, client->callback, 10);
        }
        return sessionCounter.Wait();
    };
    const auto runAsync = [&] {
        asyncCounter.Reset(total);
        for (auto& loop : asyncLoops) {
            loop->Start(kBatch);
        }
        return asyncCounter.Wait();
    };
    // The plain loops connect before the timed part; so do the sessions, with one request.
    sessionCounter.Reset(sessions);
    for (auto& client : clients) {
        client->left = 1;
        client->session->HttpGetRequest(kTarget, false, client->callback, 10);
    }
    if (!sessionCounter.Wait()) {
        state.SkipWithError("the sessions did not connect");
    }
    bool sessionsFirst = true;
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool firstDone = sessionsFirst ? runSessions() : runAsync();
        const auto firstEnd = Clock::now();
        const bool secondDone = sessionsFirst ? runAsync() : runSessions();
        const auto secondEnd = Clock::now();
        syncCounter.Reset(total);
        syncLoops.Start();
        const bool syncDone = syncCounter.Wait();
        const auto syncEnd = Clock::now();
        if (!firstDone || !secondDone || !syncDone) {
            state.SkipWithError("a batch did not finish");
            break;
        }
        const double first = Seconds(firstEnd - start);
        const double second = Seconds(secondEnd - firstEnd);
        const double s = sessionsFirst ? first : second;
        const double a = sessionsFirst ? second : first;
        const double y = Seconds(syncEnd - secondEnd);
        sessionsFirst = !sessionsFirst;
        sessionSeconds += s;
        asyncSeconds += a;
        syncSeconds += y;
        asyncRatios.push_back(a / s);
        syncRatios.push_back(y / s);
    }
    if (sessionCounter.Failed() + asyncCounter.Failed() + syncCounter.Failed() > 0) {
        state.SkipWithError("requests failed");
    }
    state.SetItemsProcessed(state.iterations() * total);
    if (!asyncRatios.empty()) {
        std::sort(asyncRatios.begin(), asyncRatios.end());
        std::sort(syncRatios.begin(), syncRatios.end());
        const double n = static_cast<double>(asyncRatios.size());
        state.counters["requests_per_s"] = total * n / sessionSeconds;
        state.counters["vs_plain_async"] = asyncSeconds / sessionSeconds;
        state.counters["vs_plain_async_median"] = asyncRatios[asyncRatios.size() / 2];
        state.counters["vs_plain_sync"] = syncSeconds / sessionSeconds;
        state.counters["vs_plain_sync_median"] = syncRatios[syncRatios.size() / 2];
    }
    for (auto& loop : asyncLoops) {
        loop->Close();
    }
    for (auto& client : clients) {
        client->session.reset();
    }
    asyncLoops.clear();
    pool.Stop();
}
BENCHMARK(BM_HttpSessionsVsPlainBeast)->Arg(1)->Arg(64)->UseRealTime();

} // namespace
