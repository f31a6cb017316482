// Requests per second over one kept-alive loopback connection: HttpSession against a plain
// synchronous Boost.Beast client loop talking to the same server, alone and paired in the
// same iterations (vs_plain_beast: the session's requests/s over the loop's).
#include "HttpSession.h"
#include "ThreadPool.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;

// A keep-alive HTTP server on 127.0.0.1 answering every GET with a small key=value body.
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

void BM_HttpSessionKeptAlive(benchmark::State& state) {
    LoopbackServer server;
    Vantora::Library::ThreadPool pool(2);
    pool.Start();
    auto session = std::make_shared<Vantora::Device::HttpSession>(pool.ioContext());
    session->SetConnection("127.0.0.1", server.port(), "admin", "secret", false, 10);
    std::mutex mutex;
    std::condition_variable done;
    int answered = 0;
    int failed = 0;
    auto callback = [&](const std::shared_ptr<Vantora::Device::HttpResponse>& response) {
        std::lock_guard<std::mutex> lock(mutex);
        ++answered;
        failed += response->failed ? 1 : 0;
        if (answered == kBatch) {
            done.notify_one();  // once per batch: a wake-up per reply would be the benchmark's cost
        }
    };
    for (auto _ : state) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            answered = 0;
        }
        for (int i = 0; i < kBatch; ++i) {
            session->HttpGetRequest(kTarget, false, callback, 10);
        }
        std::unique_lock<std::mutex> lock(mutex);
        done.wait(lock, [&] { return answered == kBatch; });
    }
    if (failed > 0) {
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
            http::request<http::string_body> request(http::verb::get, kTarget, 11);
            request.set(http::field::host, "127.0.0.1");
            request.set(http::field::connection, "keep-alive");
            http::write(socket, request);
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

// Both clients in every iteration, one batch each, the session on the device pool as the
// service runs it.
void BM_HttpSessionVsPlainBeast(benchmark::State& state) {
    LoopbackServer server;
    Vantora::Library::ThreadPool pool(16, Vantora::Library::ThreadPool::Spread::ContextPerThread);
    pool.Start();
    auto session = std::make_shared<Vantora::Device::HttpSession>(pool.ioContext());
    session->SetConnection("127.0.0.1", server.port(), "admin", "secret", false, 10);
    std::mutex mutex;
    std::condition_variable done;
    int answered = 0;
    int failed = 0;
    auto callback = [&](const std::shared_ptr<Vantora::Device::HttpResponse>& response) {
        std::lock_guard<std::mutex> lock(mutex);
        ++answered;
        failed += response->failed ? 1 : 0;
        if (answered == kBatch) {
            done.notify_one();  // once per batch: a wake-up per reply would be the benchmark's cost
        }
    };
    asio::io_context context;
    tcp::socket socket(context);
    socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), server.port()));
    boost::beast::flat_buffer buffer;
    double sessionSeconds = 0;
    double plainSeconds = 0;
    std::vector<double> ratios;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            std::unique_lock<std::mutex> lock(mutex);
            answered = 0;
        }
        for (int i = 0; i < kBatch; ++i) {
            session->HttpGetRequest(kTarget, false, callback, 10);
        }
        {
            std::unique_lock<std::mutex> lock(mutex);
            done.wait(lock, [&] { return answered == kBatch; });
        }
        const auto sessionDone = std::chrono::steady_clock::now();
        for (int i = 0; i < kBatch; ++i) {
            http::request<http::string_body> request(http::verb::get, kTarget, 11);
            request.set(http::field::host, "127.0.0.1");
            request.set(http::field::connection, "keep-alive");
            http::write(socket, request);
            http::response<http::string_body> response;
            http::read(socket, buffer, response);
            benchmark::DoNotOptimize(response.body().data());
        }
        const auto plainDone = std::chrono::steady_clock::now();
        const double s = std::chrono::duration<double>(sessionDone - start).count();
        const double p = std::chrono::duration<double>(plainDone - sessionDone).count();
        sessionSeconds += s;
        plainSeconds += p;
        ratios.push_back(p / s);
    }
    if (failed > 0) {
        state.SkipWithError("requests failed");
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    if (!ratios.empty()) {
        std::sort(ratios.begin(), ratios.end());
        state.counters["vs_plain_beast"] = plainSeconds / sessionSeconds;
        state.counters["vs_plain_beast_min"] = ratios.front();
        state.counters["vs_plain_beast_median"] = ratios[ratios.size() / 2];
    }
    boost::system::error_code ignored;
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    session.reset();
    pool.Stop();
}
BENCHMARK(BM_HttpSessionVsPlainBeast)->UseRealTime();

} // namespace
