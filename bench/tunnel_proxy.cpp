// The local TCP proxy through the whole tunnel (TUNNARA functions, session API, client
// agent, server device, data sessions over the in-memory pipe back-end, the device end and
// a relay to an echo server on loopback), against raw loopback TCP to the same echo server
// and a socat relay in front of it. Round trips and throughput report "raw_ratio": time
// per iteration over the raw figure measured in the same run. The idle figures report the
// process's CPU use while 100 proxied connections (or 100 raw ones) stay open and silent.

#include "ApiRig.h"
#include "DeviceEmulator.h"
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

#include <chrono>
#include <cstdio>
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
        port = FreePort();
        pid = ::fork();
        if (pid == 0) {
            // Goes with the benchmark, however that ends.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            const std::string listen = "TCP-LISTEN:" + std::to_string(port) + ",bind=127.0.0.1,reuseaddr,fork,nodelay";
            const std::string target = "TCP:127.0.0.1:" + std::to_string(Echo().port()) + ",nodelay";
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
    ~Socat() {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }
    pid_t pid = -1;
    int port = -1;
};

Socat& SocatRelay() {
    static Socat socat;
    return socat;
}

// One tunnel with one proxy server whose device port stands for the echo server.
struct Tunnel {
    Tunnel() : relay(emulator, {{554, Echo().port()}}), backends(emulator) {
        auto settings = tavosip::ServerDevice::defaultSettings();
        settings.heartbeatSec = 3600;
        tavosip::ServerDevice::setDefaultSettings(settings);
        emulator.setService(&relay);
        handle = TUNNARA_Open("bench-uid", {{"MQTT_HOST", "127.0.0.1"}});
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
    tunnaratest::BackendScope backends;
    void* handle = nullptr;
    void* proxy = nullptr;
    int port = -1;
};

Tunnel& TheTunnel() {
    static auto* tunnel = new Tunnel;
    return *tunnel;
}

bool RoundTrip(int fd, const std::string& message) {
    return SendAll(fd, message) && ReadBytes(fd, message.size()).size() == message.size();
}

bool Bulk(int fd, const std::string& bytes) {
    std::thread sender([&] { SendAll(fd, bytes); });
    const bool ok = ReadBytes(fd, bytes.size()).size() == bytes.size();
    sender.join();
    return ok;
}

// Mean seconds of the raw figures, measured once per run.
double RawRoundTripSeconds() {
    static const double seconds = [] {
        const int fd = Connect(Echo().port());
        const std::string message(kMessage, 'r');
        RoundTrip(fd, message);
        const int rounds = 2000;
        const auto start = Clock::now();
        for (int i = 0; i < rounds; ++i) {
            RoundTrip(fd, message);
        }
        const double s = std::chrono::duration<double>(Clock::now() - start).count() / rounds;
        ::close(fd);
        return s;
    }();
    return seconds;
}

double RawBulkSeconds() {
    static const double seconds = [] {
        const int fd = Connect(Echo().port());
        const std::string bytes(kBulk, 'b');
        Bulk(fd, bytes);
        const int rounds = 20;
        const auto start = Clock::now();
        for (int i = 0; i < rounds; ++i) {
            Bulk(fd, bytes);
        }
        const double s = std::chrono::duration<double>(Clock::now() - start).count() / rounds;
        ::close(fd);
        return s;
    }();
    return seconds;
}

int PortOf(int which) {
    switch (which) {
    case 0: return Echo().port();
    case 1: return SocatRelay().port;
    default: return TheTunnel().port;
    }
}

const char* NameOf(int which) {
    static const char* names[] = {"raw", "socat", "tunnel"};
    return names[which];
}

void BM_RoundTrip(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    state.SetLabel(NameOf(which));
    const int port = PortOf(which);
    const int fd = port > 0 ? Connect(port) : -1;
    if (fd < 0) {
        state.SkipWithError("no server to connect to (is socat installed?)");
        return;
    }
    const std::string message(kMessage, 'm');
    RoundTrip(fd, message);
    const auto start = Clock::now();
    for (auto _ : state) {
        if (!RoundTrip(fd, message)) {
            state.SkipWithError("round trip failed");
            break;
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    ::close(fd);
    if (state.iterations() > 0) {
        state.counters["raw_ratio"] = seconds / static_cast<double>(state.iterations()) / RawRoundTripSeconds();
    }
}
BENCHMARK(BM_RoundTrip)->Arg(0)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_Throughput(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    state.SetLabel(NameOf(which));
    const int port = PortOf(which);
    const int fd = port > 0 ? Connect(port) : -1;
    if (fd < 0) {
        state.SkipWithError("no server to connect to (is socat installed?)");
        return;
    }
    const std::string bytes(kBulk, 't');
    const auto start = Clock::now();
    for (auto _ : state) {
        if (!Bulk(fd, bytes)) {
            state.SkipWithError("echo incomplete");
            break;
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    ::close(fd);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBulk));
    if (state.iterations() > 0) {
        state.counters["raw_ratio"] = seconds / static_cast<double>(state.iterations()) / RawBulkSeconds();
    }
}
BENCHMARK(BM_Throughput)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Throughput)->Arg(2)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_IdleCpu)->Arg(0)->Arg(2)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
