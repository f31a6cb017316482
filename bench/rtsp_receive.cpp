// Receive of a 1080p H.264 clip over RTSP/TCP (interleaved) from the project's
// gst-rtsp-server test server: CPU per stream-minute of the product's RtspClient on the
// streaming pool (16 threads, one context per thread) against
// `ffmpeg -rtsp_transport tcp -i ... -c copy -f null -`, with 1, 4 and 16 streams of each.
// The server plays in real time, so both receive at the same time from the same server and
// both are measured over the same window of steady receive (after ffmpeg's 5 s stream
// analysis, before the clip ends): the product by this process's rusage, ffmpeg by the
// run time of its processes' threads (/proc/<pid>/task/*/schedstat). A second round does
// the same with the client on 16 threads sharing one context (the layout before), and the
// voluntary context switches of each show the hand-offs (a thread handing a read over to
// another blocks in a futex and switches).
//
// VANTORA_BENCH_RTSP_ONLY=per-thread or =shared runs only that client, for profiling one
// layout with perf.
#include "MediaSourceFrame.h"
#include "PeerProcess.h"
#include "RtspClient.h"
#include "RtspTestServer.h"
#include "ThreadPool.h"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace Vantora;
using Library::ThreadPool;

constexpr int kClipSeconds = 12;
// The measured window, in seconds after the receivers start.
constexpr double kWindowStart = 6.5;
constexpr double kWindowEnd = 11.0;
constexpr int kFrames = kClipSeconds * 25;
constexpr std::size_t kStreamThreads = 16;

double CpuSeconds(const rusage& u) {
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double SelfCpu() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return CpuSeconds(u);
}

long SelfVoluntarySwitches() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_nvcsw;
}



// The clip and the server serving it, made once for the whole program and removed at exit.
class Served {
public:
    Served() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vantora-bench-rtsp-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp");
        }
        dir = pattern;
        const std::string clip = dir + "/clip.mp4";
        if (!Test::MakeMediaFile(clip, {"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25", "-t",
                                        std::to_string(kClipSeconds), "-c:v", "libx264", "-preset", "veryfast",
                                        "-b:v", "8M", "-maxrate", "8M", "-bufsize", "8M", "-g", "25", "-bf", "0",
                                        "-pix_fmt", "yuv420p"})) {
            error = "ffmpeg could not make the clip";
            return;
        }
        Test::RtspTestServer::Options options;
        options.mounts = {{"/live", "( filesrc location=" + clip +
                                        " ! qtdemux ! h264parse ! rtph264pay name=pay0 pt=96 config-interval=-1 )"}};
        options.protocols = "tcp";
        if (!server.Start(options, dir + "/server.log")) {
            error = "the RTSP test server did not start: " + server.error();
        }
    }
    ~Served() {
        server.Stop();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
    std::string error;
    Test::RtspTestServer server;
};

Served& Server() {
    static Served served;
    return served;
}

// Frames counted per stream; the wait for all of them is bounded.
class Progress {
public:
    explicit Progress(std::size_t streams) : counts(streams, 0) {}
    void Frame(std::size_t stream) {
        std::lock_guard<std::mutex> lock(mutex);
        if (++counts[stream] == kFrames) {
            ++complete;
            changed.notify_all();
        }
    }
    bool WaitAll(std::chrono::seconds bound) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, bound, [&] { return complete == counts.size(); });
    }
    int Least() {
        std::lock_guard<std::mutex> lock(mutex);
        return counts.empty() ? 0 : *std::min_element(counts.begin(), counts.end());
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int> counts;
    std::size_t complete = 0;
};

// Run time of every thread of process `pid`, in seconds.
double ProcessRunSeconds(pid_t pid) {
    double total = 0;
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream in(task.path() / "schedstat");
        unsigned long long ns = 0;
        if (in >> ns) {
            total += static_cast<double>(ns) / 1e9;
        }
    }
    return total;
}

std::vector<pid_t> StartFfmpeg(const std::string& url, std::size_t count) {
    std::vector<std::string> args = {"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-rtsp_transport",
                                     "tcp", "-i", url, "-map", "0:v", "-c", "copy", "-f", "null", "-"};
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    std::vector<pid_t> children;
    for (std::size_t i = 0; i < count; ++i) {
        pid_t pid = -1;
        if (posix_spawnp(&pid, "ffmpeg", nullptr, nullptr, argv.data(), environ) != 0) {
            break;
        }
        children.push_back(pid);
    }
    return children;
}

double FfmpegRunSeconds(const std::vector<pid_t>& children) {
    double total = 0;
    for (pid_t pid : children) {
        total += ProcessRunSeconds(pid);
    }
    return total;
}

struct Round {
    bool ok = false;
    double productCpu = 0;
    double ffmpegCpu = 0;
    long switches = 0;
};

// `streams` product clients and as many ffmpeg processes receive the clip at the same time;
// both are measured over the same window of it.
Round RunRound(ThreadPool& pool, const std::string& url, std::size_t streams, bool withFfmpeg) {
    // Shared with the handlers: a frame may still arrive while a client closes.
    auto progress = std::make_shared<Progress>(streams);
    std::vector<std::shared_ptr<Rtsp::RtspClient>> clients;
    const auto start = std::chrono::steady_clock::now();
    const std::vector<pid_t> children = withFfmpeg ? StartFfmpeg(url, streams) : std::vector<pid_t>{};
    for (std::size_t i = 0; i < streams; ++i) {
        auto client = std::make_shared<Rtsp::RtspClient>(pool.ioContext());
        client->Initialize(Rtsp::Live, url, Rtsp::TransportMethod::TcpInterleaved, "", "", 10, "");
        client->SetIntermediateCallback([](const std::shared_ptr<Rtsp::RtspEvent>&) {},
                                        [progress, i](const std::shared_ptr<Media::MediaSourceFrameBase>& frame) {
                                            if (frame->getMediaType() == Media::MediaTypeVideo) {
                                                progress->Frame(i);
                                            }
                                        });
        client->Setup(Rtsp::RtspSetupParam{true, false, false, false}, [](const auto&) {});
        client->Play(std::nullopt, [](const auto&) {});
        clients.push_back(std::move(client));
    }
    using Seconds = std::chrono::duration<double>;
    // Sampling times of the window: the pace of the clip, not a wait for a result.
    std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                              Seconds(kWindowStart)));
    const double cpuBefore = SelfCpu();
    const long switchesBefore = SelfVoluntarySwitches();
    const double ffmpegBefore = FfmpegRunSeconds(children);
    std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                              Seconds(kWindowEnd)));
    Round round;
    round.productCpu = SelfCpu() - cpuBefore;
    round.switches = SelfVoluntarySwitches() - switchesBefore;
    round.ffmpegCpu = FfmpegRunSeconds(children) - ffmpegBefore;
    round.ok = progress->WaitAll(std::chrono::seconds(kClipSeconds * 3)) && children.size() == (withFfmpeg ? streams : 0);
    for (pid_t pid : children) {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            round.ok = false;
        }
    }
    for (auto& client : clients) {
        client->Close();
    }
    return round;
}

void BM_RtspTcpReceive1080p(benchmark::State& state) {
    spdlog::set_level(spdlog::level::err);
    Served& served = Server();
    if (!served.error.empty()) {
        state.SkipWithError(served.error.c_str());
        return;
    }
    const auto streams = static_cast<std::size_t>(state.range(0));
    const std::string url = served.server.Url("/live");
    ThreadPool perThread(kStreamThreads, ThreadPool::Spread::ContextPerThread);
    ThreadPool shared(kStreamThreads, ThreadPool::Spread::SharedContext);
    perThread.Start();
    shared.Start();
    const char* only = std::getenv("VANTORA_BENCH_RTSP_ONLY");
    const std::string profileOnly = only != nullptr ? only : "";
    std::vector<double> ratios;
    std::vector<double> sharedRatios;
    double productCpu = 0;
    double ffmpegCpu = 0;
    long switches = 0;
    long sharedSwitches = 0;
    for (auto _ : state) {
        if (!profileOnly.empty()) {
            if (!RunRound(profileOnly == "shared" ? shared : perThread, url, streams, false).ok) {
                state.SkipWithError("a receiver did not get the whole clip");
                break;
            }
            continue;
        }
        const Round ours = RunRound(perThread, url, streams, true);
        const Round before = RunRound(shared, url, streams, true);
        if (!ours.ok || !before.ok || ours.ffmpegCpu <= 0 || before.ffmpegCpu <= 0) {
            state.SkipWithError("a receiver did not get the whole clip");
            break;
        }
        productCpu += ours.productCpu;
        ffmpegCpu += ours.ffmpegCpu;
        switches += ours.switches;
        sharedSwitches += before.switches;
        ratios.push_back(ours.productCpu / ours.ffmpegCpu);
        sharedRatios.push_back(before.productCpu / before.ffmpegCpu);
    }
    perThread.Stop();
    shared.Stop();
    if (ratios.empty()) {
        return;
    }
    std::sort(ratios.begin(), ratios.end());
    std::sort(sharedRatios.begin(), sharedRatios.end());
    const double window = kWindowEnd - kWindowStart;
    const double frames = static_cast<double>(streams * ratios.size()) * window * 25;
    const double streamMinutes = static_cast<double>(streams * ratios.size()) * window / 60.0;
    state.counters["cpu_s_per_stream_min"] = productCpu / streamMinutes;
    state.counters["ffmpeg_cpu_s_per_stream_min"] = ffmpegCpu / streamMinutes;
    state.counters["vs_ffmpeg_min"] = ratios.front();
    state.counters["vs_ffmpeg_median"] = ratios[ratios.size() / 2];
    state.counters["shared_pool_vs_ffmpeg_median"] = sharedRatios[sharedRatios.size() / 2];
    state.counters["switches_per_frame"] = static_cast<double>(switches) / frames;
    state.counters["shared_pool_switches_per_frame"] = static_cast<double>(sharedSwitches) / frames;
}
BENCHMARK(BM_RtspTcpReceive1080p)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
