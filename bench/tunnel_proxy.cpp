// The local TCP proxy through the whole tunnel, against raw loopback TCP to the same echo
// server, a socat relay in front of it, and the peer-connection engine on its own.
//   raw     loopback TCP to the echo server
//   socat   socat relaying to the echo server
//   tunnel  TUNNARA proxy -> session API -> client agent -> server device -> data sessions
//           over the in-memory pipe back-end -> device end -> relay -> echo server
//   peer    the same, over the real back-end: a TLS mosquitto broker, a WebRTC peer
//           connection on loopback and the SDK's device role carrying the device end
//   engine  one SDK data channel on loopback, echoed by the device role (no tunnel)
// Round trips and throughput alternate the path with raw TCP (and, for the peer path, with the
// engine) within every iteration, so each ratio compares figures of the same moment:
// "raw_ratio" is raw's time over the path's (min of the run; 1 = as fast as raw loopback TCP)
// and "engine_ratio" the engine's time over the peer path's (the goal is >= 0.5). The idle
// figures report the process's CPU use while 100 proxied (or raw) connections stay open and
// silent. The broker, the tunnels and socat go at exit.

#include "ApiRig.h"
#include "DeviceEmulator.h"
#include "MosquittoBroker.h"
#include "PivraDeviceEnd.h"
#include "pivra_wrapper/PivraConnector.h"
#include "pivra_wrapper/PivraWrapper.h"
#include "webrtc/PeerConnectionInterface.h"
#include "ServerDevice.h"
#include "TcpServiceRelay.h"
#include "tunnara.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using tunnaratest::ConnectLoopback;
using tunnaratest::ReadBytes;
using tunnaratest::SendAll;

constexpr size_t kMessage = 64;           // round-trip message
constexpr size_t kBulk = 1 << 20;         // bytes echoed per throughput iteration
constexpr int kIdleConnections = 100;

int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(addr);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

int Connect(int port) {
    const int fd = ConnectLoopback(port);
    if (fd >= 0) {
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    }
    return fd;
}

tunnaratest::LoopbackEchoServer& Echo() {
    static auto* echo = new tunnaratest::LoopbackEchoServer;
    return *echo;
}

// socat listening on loopback and relaying every connection to the echo server.
struct Socat {
    Socat() {
        // Held while socat lives (it binds with reuseaddr): no other program can take the port
        // before it listens, nor answer the probe below in its place.
        port = reserved.port();
        // Built before the fork: the child of a many-threaded process must not allocate.
        const std::string listen = "TCP-LISTEN:" + std::to_string(port) + ",bind=127.0.0.1,reuseaddr,fork,nodelay";
        const std::string target = "TCP:127.0.0.1:" + std::to_string(Echo().port()) + ",nodelay";
        pid = ::fork();
        if (pid == 0) {
            // Goes with the benchmark, however that ends.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::execlp("socat", "socat", listen.c_str(), target.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        for (int i = 0; i < 500; ++i) {
            const int fd = ConnectLoopback(port);
            if (fd >= 0) {
                ::close(fd);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        port = -1;
    }
    ~Socat() { Stop(); }
    void Stop() {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
            pid = -1;
        }
    }
    Vantora::Test::PortReservation reserved;
    pid_t pid = -1;
    int port = -1;
};

Socat& SocatRelay() {
    static Socat socat;
    return socat;
}

// One tunnel with one proxy server whose device port stands for the echo server.
struct Tunnel {
    Tunnel() : relay(emulator, {{554, Echo().port()}}) {
        auto settings = tavosip::ServerDevice::defaultSettings();
        settings.heartbeatSec = 3600;
        tavosip::ServerDevice::setDefaultSettings(settings);
        emulator.setService(&relay);
        {
            // Only this tunnel runs over the pipes; the peer tunnel gets the real back-end.
            tunnaratest::BackendScope backends(emulator);
            handle = TUNNARA_Open("bench-uid", {{"MQTT_HOST", "127.0.0.1"}});
        }
        port = FreePort();
        proxy = handle ? TUNNARA_StartServer(handle, "", port, 554) : nullptr;
        if (!proxy) {
            port = -1;
        }
    }
    ~Tunnel() {
        TUNNARA_StopServer(proxy);
        TUNNARA_Close(handle);
    }
    tunnaratest::DeviceEmulator emulator;
    tunnaratest::TcpServiceRelay relay;
    void* handle = nullptr;
    void* proxy = nullptr;
    int port = -1;
};

Tunnel& TheTunnel() {
    static auto* tunnel = new Tunnel;
    return *tunnel;
}

// A TLS broker on loopback with the accounts of the peer path and the engine pair.
struct Broker {
    Broker() : broker(Options()) { started = broker.Start(); }
    static Vantora::Test::MosquittoBroker::Options Options() {
        pivrartc::SetIceLocalAddresses({"127.0.0.1"});
        Vantora::Test::MosquittoBroker::Options options;
        options.accounts = {{"viewer", "viewer-pw"}, {"devP", "device-pw"}, {"bench", "bench-pw"}, {"devE", "engine-pw"}};
        options.acl = {
            "pattern write corvela/devices/+/subdevices/+/users/%c/signaling",
            "pattern read devices/+/subdevices/+/users/%c/signaling",
            "pattern read devices/+/connection",
            "pattern read corvela/devices/%c/subdevices/+/users/+/signaling",
            "pattern write devices/%c/subdevices/+/users/+/signaling",
            "pattern write devices/%c/connection",
        };
        return options;
    }
    std::map<std::string, std::string> Account(const std::string& id, const std::string& password) {
        return {{"MQTT_HOST", "localhost:" + std::to_string(broker.port())},
                {"MQTT_CLIENT_ID", id},
                {"MQTT_AUTH_ID", id},
                {"MQTT_AUTH_PW", password},
                {"USE_SSL", "1"},
                {"TRUST_STORE_FILE", broker.caFile()}};
    }
    Vantora::Test::MosquittoBroker broker;
    bool started = false;
};

// The peers with a process or threads behind them. main takes them down once the benchmarks
// ran, the tunnels before the broker and all while logging still works: the broker's
// mosquitto never outlives the benchmark.
std::unique_ptr<Broker> gBroker;

Broker& TheBroker() {
    if (!gBroker) {
        gBroker = std::make_unique<Broker>();
    }
    return *gBroker;
}

// The tunnel over the peer connection, with one proxy server for the echo server.
struct PeerTunnel {
    PeerTunnel() : relay(emulator, {{554, Echo().port()}}) {
        if (!TheBroker().started) {
            return;
        }
        emulator.setService(&relay);
        device = std::make_unique<tunnaratest::PivraDeviceEnd>(emulator, TheBroker().Account("devP", "device-pw"), "devP");
        if (!device->Start()) {
            return;
        }
        handle = TUNNARA_Open("devP", TheBroker().Account("viewer", "viewer-pw"));
        port = FreePort();
        if (!handle || !TUNNARA_StartServer(handle, "", port, 554)) {
            port = -1;
        }
    }
    ~PeerTunnel() {
        TUNNARA_Close(handle);
        if (device) {
            device->Stop();
        }
    }
    tunnaratest::DeviceEmulator emulator;
    tunnaratest::TcpServiceRelay relay;
    std::unique_ptr<tunnaratest::PivraDeviceEnd> device;
    void* handle = nullptr;
    int port = -1;
};

std::unique_ptr<PeerTunnel> gPeerTunnel;

PeerTunnel& ThePeerTunnel() {
    if (!gPeerTunnel) {
        gPeerTunnel = std::make_unique<PeerTunnel>();
    }
    return *gPeerTunnel;
}

// One data channel between two SDK connectors; the device role sends every message back.
struct Engine {
    Engine() {
        if (!TheBroker().started) {
            return;
        }
        auto deviceMap = TheBroker().Account("devE", "engine-pw");
        auto clientMap = TheBroker().Account("bench", "bench-pw");
        deviceHandle = PIVRA_Initialize(deviceMap, {}, {});
        clientHandle = PIVRA_Initialize(clientMap, {}, {});
        if (!deviceHandle || !clientHandle || !PIVRA_ConnectIotHub(deviceHandle, nullptr, nullptr) ||
            !PIVRA_ConnectIotHub(clientHandle, nullptr, nullptr)) {
            return;
        }
        deviceConnector = PIVRA_StartDevice(
            deviceHandle, "devE", nullptr,
            [](const std::string&, int sid, void* self) {
                auto* engine = static_cast<Engine*>(self);
                while (!engine->deviceConnector.load()) {
                    std::this_thread::yield();
                }
                PIVRA_SetRecvMessageCB(
                    engine->deviceConnector, sid,
                    [engine](int channel, const char* data, int len, void*) {
                        while (PIVRA_WriteChannel(engine->deviceConnector, channel, data, len) == 0) {
                            std::this_thread::sleep_for(std::chrono::microseconds(200));
                        }
                    },
                    engine);
            },
            this);
        connector = PIVRA_ConnectDevice(
            clientHandle, "devE",
            [](const std::string&, eCONNECTION_STATE state, void* self) {
                auto* engine = static_cast<Engine*>(self);
                std::lock_guard<std::mutex> guard(engine->lock);
                engine->connected = state == CONNECTION_STATE_CONNECTED;
                engine->changed.notify_all();
            },
            this);
        {
            std::unique_lock<std::mutex> state(this->lock);
            changed.wait_for(state, std::chrono::seconds(30), [this] { return connected; });
            if (!connected) {
                return;
            }
        }
        sid = PIVRA_OpenChannel(
            connector, "engine",
            [](int, const char*, int len, void* self) {
                auto* engine = static_cast<Engine*>(self);
                std::lock_guard<std::mutex> state(engine->lock);
                engine->received += static_cast<size_t>(len);
                engine->changed.notify_all();
            },
            [](int, const std::string&, pivrasdk::PivraDataChannelState state, void* self) {
                auto* engine = static_cast<Engine*>(self);
                std::lock_guard<std::mutex> guard(engine->lock);
                engine->open = state == pivrasdk::PivraDataChannelState::OPEN;
                engine->changed.notify_all();
            },
            this);
        std::unique_lock<std::mutex> state(this->lock);
        ready = sid >= 0 && changed.wait_for(state, std::chrono::seconds(30), [this] { return open; });
    }

    // Sends the bytes in messages of at most 16 KiB and waits until as many came back.
    bool Echo(const std::string& bytes) {
        size_t target;
        {
            std::lock_guard<std::mutex> state(lock);
            target = received + bytes.size();
        }
        for (size_t pos = 0; pos < bytes.size();) {
            const int n = static_cast<int>(std::min<size_t>(16384, bytes.size() - pos));
            const int ret = PIVRA_WriteChannel(connector, sid, bytes.data() + pos, n);
            if (ret < 0) {
                return false;
            }
            if (ret == 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                continue;
            }
            pos += static_cast<size_t>(n);
        }
        std::unique_lock<std::mutex> state(lock);
        return changed.wait_for(state, std::chrono::seconds(30), [&] { return received >= target; });
    }

    ~Engine() {
        PIVRA_Finalize(clientHandle);
        PIVRA_Finalize(deviceHandle);
    }

    void* deviceHandle = nullptr;
    void* clientHandle = nullptr;
    std::atomic<void*> deviceConnector{nullptr};
    void* connector = nullptr;
    int sid = -1;
    bool ready = false;
    std::mutex lock;
    std::condition_variable changed;
    bool connected = false;
    bool open = false;
    size_t received = 0;
};

std::unique_ptr<Engine> gEngine;

Engine& TheEngine() {
    if (!gEngine) {
        gEngine = std::make_unique<Engine>();
    }
    return *gEngine;
}

void BM_EngineRoundTrip(benchmark::State& state) {
    Engine& engine = TheEngine();
    if (!engine.ready) {
        state.SkipWithError("no data channel (is mosquitto installed?)");
        return;
    }
    const std::string message(kMessage, 'e');
    for (auto _ : state) {
        if (!engine.Echo(message)) {
            state.SkipWithError("echo failed");
            break;
        }
    }
}
BENCHMARK(BM_EngineRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_EngineThroughput(benchmark::State& state) {
    Engine& engine = TheEngine();
    if (!engine.ready) {
        state.SkipWithError("no data channel (is mosquitto installed?)");
        return;
    }
    const std::string bytes(kBulk, 'E');
    for (auto _ : state) {
        if (!engine.Echo(bytes)) {
            state.SkipWithError("echo failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBulk));
}
BENCHMARK(BM_EngineThroughput)->UseRealTime()->Unit(benchmark::kMillisecond);

bool RoundTrip(int fd, const std::string& message) {
    return SendAll(fd, message) && ReadBytes(fd, message.size()).size() == message.size();
}

bool Bulk(int fd, const std::string& bytes) {
    std::thread sender([&] { SendAll(fd, bytes); });
    const bool ok = ReadBytes(fd, bytes.size()).size() == bytes.size();
    sender.join();
    return ok;
}

int PortOf(int which) {
    switch (which) {
    case 0: return Echo().port();
    case 1: return SocatRelay().port;
    case 2: return TheTunnel().port;
    default: return ThePeerTunnel().port;
    }
}

const char* NameOf(int which) {
    static const char* names[] = {"raw", "socat", "tunnel", "peer"};
    return names[which];
}

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Min(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

// Runs `step` over the path, then over raw TCP and, for the peer path, over the engine, in
// every iteration; the path's time is the iteration's time.
template <class PathStep, class EngineStep>
void Alternate(benchmark::State& state, int which, PathStep step, EngineStep engineStep) {
    state.SetLabel(NameOf(which));
    const int port = PortOf(which);
    const int fd = port > 0 ? Connect(port) : -1;
    const int raw = Connect(Echo().port());
    const bool withEngine = which == 3 && TheEngine().ready;
    if (fd < 0 || raw < 0) {
        state.SkipWithError("no server to connect to (is socat installed?)");
    } else if (!step(fd) || !step(raw) || (withEngine && !engineStep())) {
        state.SkipWithError("warm-up failed");
    } else {
        std::vector<double> path;
        std::vector<double> rawTimes;
        std::vector<double> engineTimes;
        for (auto _ : state) {
            auto start = Clock::now();
            const bool ok = step(fd);
            path.push_back(Seconds(start));
            state.SetIterationTime(path.back());
            start = Clock::now();
            const bool rawOk = step(raw);
            rawTimes.push_back(Seconds(start));
            bool engineOk = true;
            if (withEngine) {
                start = Clock::now();
                engineOk = engineStep();
                engineTimes.push_back(Seconds(start));
            }
            if (!ok || !rawOk || !engineOk) {
                state.SkipWithError("echo incomplete");
                break;
            }
        }
        if (!path.empty()) {
            state.counters["raw_ratio"] = Min(rawTimes) / Min(path);
            if (!engineTimes.empty()) {
                state.counters["engine_ratio"] = Min(engineTimes) / Min(path);
            }
        }
    }
    if (fd >= 0) {
        ::close(fd);
    }
    if (raw >= 0) {
        ::close(raw);
    }
}

void BM_RoundTrip(benchmark::State& state) {
    const std::string message(kMessage, 'm');
    Alternate(
        state, static_cast<int>(state.range(0)), [&](int fd) { return RoundTrip(fd, message); },
        [&] { return TheEngine().Echo(message); });
}
BENCHMARK(BM_RoundTrip)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Throughput(benchmark::State& state) {
    const std::string bytes(kBulk, 't');
    Alternate(
        state, static_cast<int>(state.range(0)), [&](int fd) { return Bulk(fd, bytes); },
        [&] { return TheEngine().Echo(bytes); });
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBulk));
}
BENCHMARK(BM_Throughput)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Throughput)->Arg(2)->Arg(3)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

double ProcessCpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// CPU share of the whole process over each second while the connections sit idle.
void BM_IdleCpu(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    state.SetLabel(std::string(NameOf(which)) + " x" + std::to_string(kIdleConnections));
    const int port = PortOf(which);
    std::vector<int> fds;
    for (int i = 0; i < kIdleConnections && port > 0; ++i) {
        const int fd = Connect(port);
        if (fd < 0 || !RoundTrip(fd, "i")) {
            break;
        }
        fds.push_back(fd);
    }
    if (static_cast<int>(fds.size()) != kIdleConnections) {
        state.SkipWithError("could not open the connections");
    } else {
        double cpu = 0;
        double wall = 0;
        for (auto _ : state) {
            const double cpuStart = ProcessCpuSeconds();
            const auto start = Clock::now();
            std::this_thread::sleep_for(std::chrono::seconds(1));
            wall += std::chrono::duration<double>(Clock::now() - start).count();
            cpu += ProcessCpuSeconds() - cpuStart;
        }
        state.counters["cpu_percent"] = wall > 0 ? 100.0 * cpu / wall : 0;
    }
    for (int fd : fds) {
        ::close(fd);
    }
}
BENCHMARK(BM_IdleCpu)->Arg(0)->Arg(2)->Arg(3)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gPeerTunnel.reset();
    gEngine.reset();
    gBroker.reset();
    SocatRelay().Stop();
    // The pipe tunnel and the echo server stay up to the end by design; their threads must not
    // meet the destruction of the statics they use, so the process ends here.
    std::fflush(nullptr);
    std::_Exit(0);
}
