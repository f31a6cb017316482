// The idle cost of the file tiles' polling loops: 16 and 64 paused file tiles (a reader and
// a frame source each, on their media threads) over one wall window, against the same
// window of the same process with no tile ("idle"). Counters: CPU milliseconds and thread
// wake-ups (context switches) per wall second, per tile and for the idle anchor, and the
// ratio of the tiles' CPU to the anchor's.

#include "MediaControl/FFmpegMediaControl.h"
#include "Base/FrameSourceBase.h"
#include "MediaThreadPool.h"

#include <QCoreApplication>
#include <QProcess>
#include <QUrl>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Vantora::Media;
using Clock = std::chrono::steady_clock;

struct World {
    World() {
        char name[] = "/tmp/vantora-bench-file-XXXXXX";
        if (mkdtemp(name) == nullptr) {
            throw std::runtime_error("mkdtemp");
        }
        dir = name;
        spdlog::set_level(spdlog::level::warn);
        static int argc = 1;
        static char arg0[] = "bench_file_playback";
        static char* argv[] = {arg0, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
        MediaThreadPool::Initialize();
        clip = dir + "/clip.mp4";
        const int rc = QProcess::execute(
            "ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=s=320x240:r=25:d=2", "-c:v", "libx264",
                       "-preset", "ultrafast", "-pix_fmt", "yuv420p", QString::fromStdString(clip)});
        if (rc != 0) {
            throw std::runtime_error("ffmpeg could not make the clip");
        }
    }
    ~World() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    std::string dir;
    std::string clip;
    std::unique_ptr<QCoreApplication> app;
};

World& world() {
    static World w;
    return w;
}

struct Usage {
    double cpuSec = 0;
    long wakeups = 0;
};

Usage usage() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return {seconds(ru.ru_utime) + seconds(ru.ru_stime), ru.ru_nvcsw + ru.ru_nivcsw};
}

// What the process spends over `window` of wall time while the main thread only sleeps.
Usage window(std::chrono::milliseconds length) {
    const Usage before = usage();
    std::this_thread::sleep_for(length);
    const Usage after = usage();
    return {after.cpuSec - before.cpuSec, after.wakeups - before.wakeups};
}

void BM_PausedFileTiles(benchmark::State& state) {
    World& w = world();
    const int tiles = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<FFmpegMediaControl>> controls;
    for (int i = 0; i < tiles; ++i) {
        auto control = std::make_unique<FFmpegMediaControl>();
        VantoraMediaParam param;
        param.data.localResource = QUrl::fromLocalFile(QString::fromStdString(w.clip));
        control->mediaParam = param.data;
        control->open();
        controls.push_back(std::move(control));
    }
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    for (const auto& control : controls) {
        while (control->source()->status.load() != FrameSourceBase::Loaded && Clock::now() < deadline) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        control->pause();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the paused frame shown, the reader holding

    constexpr auto kWindow = std::chrono::milliseconds(200);
    Usage tilesTotal;
    Usage idleTotal;
    for (auto _ : state) {
        const Usage busy = window(kWindow);
        tilesTotal.cpuSec += busy.cpuSec;
        tilesTotal.wakeups += busy.wakeups;
    }
    controls.clear();
    // The anchor: the same process and window with no tile left.
    for (int64_t i = 0; i < state.iterations(); ++i) {
        const Usage idle = window(kWindow);
        idleTotal.cpuSec += idle.cpuSec;
        idleTotal.wakeups += idle.wakeups;
    }
    const double wallSec = std::chrono::duration<double>(kWindow).count() * double(state.iterations());
    state.counters["cpu_ms_per_s_per_tile"] = tilesTotal.cpuSec * 1000.0 / wallSec / tiles;
    state.counters["wakeups_per_s_per_tile"] = double(tilesTotal.wakeups) / wallSec / tiles;
    state.counters["idle_cpu_ms_per_s"] = idleTotal.cpuSec * 1000.0 / wallSec;
    state.counters["idle_wakeups_per_s"] = double(idleTotal.wakeups) / wallSec;
    state.counters["cpu_ratio"] = tilesTotal.cpuSec / std::max(idleTotal.cpuSec, 1e-6);
}
BENCHMARK(BM_PausedFileTiles)->Arg(16)->Arg(64)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
