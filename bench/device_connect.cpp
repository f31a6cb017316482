// Connect of a 64-channel recorder (the recorder simulator on loopback): wall time and the
// requests it takes, against the same number of sequential digest-authorised GETs made by a
// plain synchronous Beast client on one kept-alive connection to the same simulator.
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

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr const char* kUser = "admin";
constexpr const char* kPassword = "sim-password";
constexpr const char* kTarget = "/qjx-cgi/system.cgi?msubmenu=deviceinfo&action=view";

std::unique_ptr<RecorderSim::Simulator> StartRecorder() {
    spdlog::set_level(spdlog::level::err);
    RecorderSim::SimConfig config;
    config.channels = 64;
    auto sim = std::make_unique<RecorderSim::Simulator>(config);
    if (!sim->Start()) {
        return nullptr;
    }
    return sim;
}

// One connect of a fresh client; false when it did not answer success.
bool ConnectOnce(Vantora::Library::ThreadPool& pool, const RecorderSim::Simulator& sim) {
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

// `count` GETs on one connection, the first one challenged, the rest authorised.
bool PlainRequests(unsigned short port, std::size_t count) {
    asio::io_context context;
    tcp::socket socket(context);
    boost::system::error_code ec;
    socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port), ec);
    if (ec) {
        return false;
    }
    boost::beast::flat_buffer buffer;
    Vantora::Library::DigestAuthState digest;
    for (std::size_t i = 0; i < count; ++i) {
        http::request<http::string_body> request(http::verb::get, kTarget, 11);
        request.set(http::field::host, "127.0.0.1");
        request.set(http::field::connection, "keep-alive");
        if (digest.hasChallenge) {
            Vantora::Library::makeDigestAuthorization(digest, "GET", kTarget);
            request.set(http::field::authorization, digest.authorization);
        }
        http::write(socket, request, ec);
        http::response<http::string_body> response;
        http::read(socket, buffer, response, ec);
        if (ec) {
            return false;
        }
        if (response.result_int() == 401) {
            Vantora::Library::parseDigestChallenge(digest, std::string(response[http::field::www_authenticate]),
                                                   kUser, kPassword);
        }
        benchmark::DoNotOptimize(response.body().data());
    }
    socket.shutdown(tcp::socket::shutdown_both, ec);
    return true;
}

// Requests of one connect, the event stream left out.
std::size_t ConnectRequests(const RecorderSim::Simulator& sim) {
    std::size_t n = 0;
    for (const auto& record : sim.requests()) {
        n += record.target.find("monitordiff") == std::string::npos ? 1 : 0;
    }
    return n;
}

void BM_DeviceConnect64Channels(benchmark::State& state) {
    auto sim = StartRecorder();
    if (!sim) {
        state.SkipWithError("simulator did not start");
        return;
    }
    Vantora::Library::ThreadPool pool(4);
    pool.Start();
    std::size_t requests = 0;
    double connectSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        sim->clearRequestLog();
        const auto start = Clock::now();
        const bool ok = ConnectOnce(pool, *sim);
        const auto connected = Clock::now();
        if (!ok) {
            state.SkipWithError("connect failed");
            break;
        }
        state.PauseTiming();
        requests = ConnectRequests(*sim);
        const auto plainStart = Clock::now();
        if (!PlainRequests(sim->port(), requests)) {
            state.SkipWithError("plain requests failed");
            break;
        }
        plainSeconds += std::chrono::duration<double>(Clock::now() - plainStart).count();
        connectSeconds += std::chrono::duration<double>(connected - start).count();
        state.ResumeTiming();
    }
    state.counters["requests"] = static_cast<double>(requests);
    if (plainSeconds > 0) {
        state.counters["vs_plain_beast"] = connectSeconds / plainSeconds;
    }
    pool.Stop();
}
BENCHMARK(BM_DeviceConnect64Channels)->Unit(benchmark::kMillisecond)->UseRealTime();

// The anchor alone: the sequential requests a connect takes, from the plain Beast client.
void BM_PlainBeastSequentialRequests(benchmark::State& state) {
    auto sim = StartRecorder();
    if (!sim) {
        state.SkipWithError("simulator did not start");
        return;
    }
    Vantora::Library::ThreadPool pool(4);
    pool.Start();
    ConnectOnce(pool, *sim);
    const std::size_t requests = ConnectRequests(*sim);
    pool.Stop();
    for (auto _ : state) {
        if (!PlainRequests(sim->port(), requests)) {
            state.SkipWithError("plain requests failed");
            break;
        }
    }
    state.counters["requests"] = static_cast<double>(requests);
}
BENCHMARK(BM_PlainBeastSequentialRequests)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
