// Matroska remux time per GB, product against anchor in the same run:
// - FFmpegFileOutContext writing in-memory H.264 frames of a 720p clip (made by ffmpeg from
//   testsrc2 in a temporary folder) into a Matroska file, trailer and final name included;
// - `ffmpeg -i clip.h264 -c copy out.mkv` on the same elementary stream (process start and
//   its own parsing included, so a ratio below 1 is expected for small clips).
// "ratio" is our seconds per GB over ffmpeg's.

#include "ElementaryStreamFeeder.h"
#include "MediaWriter/FFmpegFileOutContext.h"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <QDir>
#include <QString>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Vantora::Media;
using Clock = std::chrono::steady_clock;

struct WorkDir {
    WorkDir() {
        char name[] = "/tmp/vantora-bench-mkv-XXXXXX";
        if (mkdtemp(name) == nullptr) {
            throw std::runtime_error("mkdtemp");
        }
        path = name;
        spdlog::set_level(spdlog::level::warn);
    }
    ~WorkDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};
WorkDir& workDir() {
    static WorkDir dir;
    return dir;
}

// Each reading moves a second on, so the set-up never waits for audio that does not come.
class LeapingClock : public MediaClock {
public:
    TimePoint now() const override { return TimePoint(std::chrono::seconds(++m_seconds)); }

private:
    mutable long long m_seconds = 0;
};

struct Source {
    std::string path;
    std::vector<std::shared_ptr<MediaSourceFrameBase>> frames;
    double bytes = 0;
};

const Source& source() {
    static Source clip = [] {
        Source s;
        s.path = workDir().path + "/clip.h264";
        if (!Vantora::Test::MakeTestClip(s.path, 1280, 720, 250,
                                         {"-c:v", "libx264", "-preset", "ultrafast", "-b:v", "20M", "-bf", "0", "-g", "25"},
                                         workDir().path + "/ffmpeg.log")) {
            return s;
        }
        Vantora::Test::FeedOptions options;
        options.codec = VideoCodecType::H264;
        for (auto& frame : Vantora::Test::FeedElementaryStream(s.path, options)) {
            s.bytes += static_cast<double>(frame->dataSize);
            s.frames.push_back(frame);
        }
        return s;
    }();
    return clip;
}

double ffmpegSecondsPerGb(const Source& s) {
    static double value = [&] {
        const std::string out = workDir().path + "/anchor.mkv";
        const auto start = Clock::now();
        const int runs = 3;
        for (int i = 0; i < runs; ++i) {
            if (Vantora::Test::RunFfmpeg({"-i", s.path, "-c", "copy", out}, workDir().path + "/ffmpeg.log") != 0) {
                return 0.0;
            }
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count() / runs;
        std::filesystem::remove(out);
        return seconds / (s.bytes / 1e9);
    }();
    return value;
}

void BM_MkvRemux(benchmark::State& state) {
    const Source& s = source();
    if (s.frames.empty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    const QString folder = QString::fromStdString(workDir().path + "/out");
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        FFmpegFileOutContext context(std::make_shared<LeapingClock>());
        context.SetOutFileInfo(folder, "remux.mkv");
        for (const auto& frame : s.frames) {
            context.DoWrite(frame);
        }
        context.CloseFile();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        state.PauseTiming();
        QDir(folder).removeRecursively();
        state.ResumeTiming();
    }
    const double ours = seconds / static_cast<double>(state.iterations()) / (s.bytes / 1e9);
    const double anchor = ffmpegSecondsPerGb(s);
    state.counters["sec_per_GB"] = ours;
    state.counters["ffmpeg_sec_per_GB"] = anchor;
    state.counters["ratio"] = anchor > 0 ? ours / anchor : 0;
    state.SetBytesProcessed(static_cast<int64_t>(s.bytes) * state.iterations());
}
BENCHMARK(BM_MkvRemux)->Unit(benchmark::kMillisecond);

} // namespace
