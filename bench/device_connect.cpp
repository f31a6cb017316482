// Connect of a recorder of 16, 64 and 128 channels (the recorder simulator on loopback,
// BM_DeviceConnect/<channels>): wall time from the
// request to its answer (the client's release after it is timed apart, release_ms) and the
// requests it takes, against a plain synchronous Beast client replaying the exact request
// sequence the simulator logged for that connect (the same methods and targets, challenged
// where the client was, so the same reply bodies) on one kept-alive connection. Both run
// in every iteration, interleaved. The simulator starts, and makes its RSA key, before the
// timed loop: in a profile of a whole run that start-up is most of the libcrypto time, the
// connect itself is not.
#include "BenchLoad.h"
#include "DigestAuth.h"
#include "Simulator.h"
#include "ThreadPool.h"
#include "VxapiDeviceClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr const char* kUser = "admin";
constexpr const char* kPassword = "sim-password";
constexpr const char* kTarget = "/qjx-cgi/system.cgi?msubmenu=deviceinfo&action=view";

using Vantora::Bench::LoadAverage;

std::unique_ptr<RecorderSim::Simulator> StartRecorder(int channels) {
    spdlog::set_level(spdlog::level::err);
    RecorderSim::SimConfig config;
    config.channels = channels;
    auto sim = std::make_unique<RecorderSim::Simulator>(config);
    if (!sim->Start()) {
        return nullptr;
    }
    return sim;
}

// One connect of a fresh client, then its release; false when it did not answer success.
// `answeredAt` is when the answer came.
bool ConnectOnce(Vantora::Library::ThreadPool& pool, const RecorderSim::Simulator& sim, Clock::time_point& answeredAt) {
    using namespace Vantora;
    auto client = std::make_shared<Device::VxapiDeviceClient>(pool.ioContext(), pool.ioContext(), "bench-device",
                                                              nullptr, 3600, false);
    client->SetDeviceEventHandler([](const std::shared_ptr<Device::DeviceEventBase>&) {});
    auto request = std::make_shared<Device::DeviceConnectRequest>();
    request->deviceID = "bench-device";
    request->connectInfo.host = "127.0.0.1";
    request->connectInfo.port = sim.port();
    request->connectInfo.user = kUser;
    request->connectInfo.password = kPassword;
    std::mutex mutex;
    std::condition_variable done;
    bool answered = false;
    bool ok = false;
    client->DeviceConnect(request, [&](const std::shared_ptr<ResponseBase>& response) {
        std::lock_guard<std::mutex> lock(mutex);
        answeredAt = Clock::now();
        answered = true;
        ok = response->errorCode == NoError;
        done.notify_one();
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        done.wait_for(lock, std::chrono::seconds(30), [&] { return answered; });
    }
    client->Release();
    for (int i = 0; i < 10000 && !client->IsReleased(); ++i) {
        std::this_thread::yield();
    }
    return ok;
}

// The requests of one connect as the simulator logged them, the event stream left out.
std::vector<RecorderSim::RequestRecord> ConnectSequence(const RecorderSim::Simulator& sim) {
    std::vector<RecorderSim::RequestRecord> sequence;
    for (const auto& record : sim.requests()) {
        if (record.target.find("monitordiff") == std::string::npos && record.outcome != "stream") {
            sequence.push_back(record);
        }
    }
    return sequence;
}

// Replays `sequence` on one kept-alive connection (a new one when the device closes it):
// requests the client sent unauthorised go without Authorization, the rest with a digest
// answer to the last challenge. The reply body bytes are added to `bodyBytes`.
bool PlainReplay(unsigned short port, const std::vector<RecorderSim::RequestRecord>& sequence, std::size_t& bodyBytes) {
    asio::io_context context;
    tcp::socket socket(context);
    boost::system::error_code ec;
    boost::beast::flat_buffer buffer;
    Vantora::Library::DigestAuthState digest;
    for (const auto& record : sequence) {
        if (!socket.is_open()) {
            buffer.clear();
            socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port), ec);
            if (ec) {
                return false;
            }
        }
        const http::verb verb = http::string_to_verb(record.method);
        http::request<http::string_body> request(verb == http::verb::unknown ? http::verb::get : verb, record.target,
                                                 11);
        request.set(http::field::host, "127.0.0.1");
        request.set(http::field::connection, "keep-alive");
        if (record.authorised && digest.hasChallenge) {
            Vantora::Library::makeDigestAuthorization(digest, record.method, record.target);
            request.set(http::field::authorization, digest.authorization);
        }
        request.prepare_payload();
        http::write(socket, request, ec);
        http::response_parser<http::string_body> parser;
        parser.body_limit(64 * 1024 * 1024);
        http::read(socket, buffer, parser, ec);
        if (ec) {
            return false;
        }
        const auto& response = parser.get();
        if (response.result_int() == 401) {
            Vantora::Library::parseDigestChallenge(digest, std::string(response[http::field::www_authenticate]),
                                                   kUser, kPassword);
        }
        bodyBytes += response.body().size();
        benchmark::DoNotOptimize(response.body().data());
        if (!response.keep_alive()) {
            socket.shutdown(tcp::socket::shutdown_both, ec);
            socket.close(ec);
        }
    }
    socket.shutdown(tcp::socket::shutdown_both, ec);
    return true;
}

void BM_DeviceConnect(benchmark::State& state) {
    auto sim = StartRecorder(static_cast<int>(state.range(0)));
    if (!sim) {
        state.SkipWithError("simulator did not start");
        return;
    }
    // The device pool as the service runs it.
    Vantora::Library::ThreadPool pool(16, Vantora::Library::ThreadPool::Spread::ContextPerThread);
    pool.Start();
    std::size_t requests = 0;
    std::size_t connections = 0;
    std::size_t bodyBytes = 0;
    double connectSeconds = 0;
    double plainSeconds = 0;
    double releaseSeconds = 0;
    std::vector<double> ratios;
    for (auto _ : state) {
        sim->clearRequestLog();
        const auto start = Clock::now();
        Clock::time_point connected;
        const bool ok = ConnectOnce(pool, *sim, connected);
        if (!ok) {
            state.SkipWithError("connect failed");
            break;
        }
        releaseSeconds += std::chrono::duration<double>(Clock::now() - connected).count();
        state.PauseTiming();
        const auto sequence = ConnectSequence(*sim);
        requests = sequence.size();
        connections = 0;
        for (const auto& record : sim->requests()) {
            connections = std::max<std::size_t>(connections, record.connection);
        }
        bodyBytes = 0;
        const auto plainStart = Clock::now();
        if (!PlainReplay(sim->port(), sequence, bodyBytes)) {
            state.SkipWithError("plain requests failed");
            break;
        }
        const double plain = std::chrono::duration<double>(Clock::now() - plainStart).count();
        const double connect = std::chrono::duration<double>(connected - start).count();
        plainSeconds += plain;
        connectSeconds += connect;
        ratios.push_back(connect / plain);
        state.ResumeTiming();
    }
    state.counters["requests"] = static_cast<double>(requests);
    state.counters["body_bytes"] = static_cast<double>(bodyBytes);
    // Connections the simulator has accepted since it started (the product opens several).
    state.counters["connections_so_far"] = static_cast<double>(connections);
    if (!ratios.empty()) {
        state.counters["release_ms"] = 1000 * releaseSeconds / static_cast<double>(ratios.size());
        std::sort(ratios.begin(), ratios.end());
        state.counters["vs_plain_beast"] = connectSeconds / plainSeconds;
        state.counters["vs_plain_beast_min"] = ratios.front();
        state.counters["vs_plain_beast_median"] = ratios[ratios.size() / 2];
        state.counters["connect_ms"] = 1000 * connectSeconds / static_cast<double>(ratios.size());
        state.counters["plain_ms"] = 1000 * plainSeconds / static_cast<double>(ratios.size());
    }
    state.counters["load_1min"] = LoadAverage();
    pool.Stop();
}
BENCHMARK(BM_DeviceConnect)->Arg(16)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond)->UseRealTime();

// The anchor alone: the logged request sequence of one connect, from the plain Beast client.
void BM_PlainBeastReplayOfTheConnect(benchmark::State& state) {
    auto sim = StartRecorder(64);
    if (!sim) {
        state.SkipWithError("simulator did not start");
        return;
    }
    Vantora::Library::ThreadPool pool(16, Vantora::Library::ThreadPool::Spread::ContextPerThread);
    pool.Start();
    Clock::time_point answered;
    ConnectOnce(pool, *sim, answered);
    const auto sequence = ConnectSequence(*sim);
    pool.Stop();
    std::size_t bodyBytes = 0;
    for (auto _ : state) {
        bodyBytes = 0;
        if (!PlainReplay(sim->port(), sequence, bodyBytes)) {
            state.SkipWithError("plain requests failed");
            break;
        }
    }
    state.counters["requests"] = static_cast<double>(sequence.size());
    state.counters["body_bytes"] = static_cast<double>(bodyBytes);
}
BENCHMARK(BM_PlainBeastReplayOfTheConnect)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
