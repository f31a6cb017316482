// Video decoding and scaling of the media framework, each against its anchor in the same run:
// - decodeStart over in-memory frames of a 1080p H.264 and a 2160p HEVC clip (made by ffmpeg
//   from testsrc2 in a temporary folder) against `ffmpeg -benchmark -threads N -i clip -f null -`
//   on the same clip (repeated ten times) with the decoder's own thread count; "ratio" is our
//   time per frame over ffmpeg's (its rtime over the frames it decoded, process start
//   included, so a ratio a little below 1 is possible). Our time includes the plain copy of
//   each picture out, which ffmpeg's null output does not make.
// - getScaledData per filter (nearest, fast bilinear, bilinear tiles of a 1080p picture)
//   against libswscale called plainly with the same filter into a buffer allocated once: the
//   ffmpeg CLI cannot be timed per picture.
// - the unscaled plain copy against memcpy of the same bytes.

#include "Decoder/VideoDecoder.h"
#include "Decoder/VideoScaler.h"
#include "ElementaryStreamFeeder.h"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Vantora::Media;
using Clock = std::chrono::steady_clock;

// The temporary folder of this run, removed at exit.
struct WorkDir {
    WorkDir() {
        char name[] = "/tmp/vantora-bench-media-XXXXXX";
        if (mkdtemp(name) == nullptr) {
            throw std::runtime_error("mkdtemp");
        }
        path = name;
        // Decoder and scaler log every open at info; the figures are what matters here.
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
std::string logFile() {
    return workDir().path + "/ffmpeg.log";
}

struct Clip {
    std::string path;
    std::vector<std::shared_ptr<VideoSourceFrame>> frames;
    double ffmpegMsPerFrame = 0;
};

const Clip& clip(const std::string& name, VideoCodecType codec, int width, int height, int frames,
                 const std::vector<std::string>& encoder) {
    static std::map<std::string, Clip> clips;
    if (auto it = clips.find(name); it != clips.end()) {
        return it->second;
    }
    Clip c;
    c.path = workDir().path + "/" + name;
    if (!Vantora::Test::MakeTestClip(c.path, width, height, frames, encoder, logFile())) {
        throw std::runtime_error("ffmpeg could not make " + name);
    }
    c.frames = Vantora::Test::FeedElementaryStream(c.path, {codec, width, height, 25.0});
    // ffmpeg's decode of the same clip, looped so its start-up weighs little, with the
    // thread count our decoder picks for this size.
    constexpr int kLoops = 10;
    const int threads = VideoDecoder::threadCountFor(VideoDecoder::codecIdFor(codec),
                                                     static_cast<uint32_t>(width) * static_cast<uint32_t>(height), false);
    const std::string timing = workDir().path + "/" + name + ".bench.log";
    // The raw demuxers cannot seek back, so the concat protocol repeats the stream instead.
    std::string repeated = "concat:" + c.path;
    for (int i = 1; i < kLoops; ++i) {
        repeated += "|" + c.path;
    }
    if (Vantora::Test::RunFfmpeg({"-benchmark", "-threads", std::to_string(threads), "-i", repeated, "-f", "null", "-"},
                                 timing, "info") != 0) {
        throw std::runtime_error("ffmpeg could not decode " + name);
    }
    std::ifstream in(timing);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const size_t at = text.find("rtime=");
    if (at == std::string::npos) {
        throw std::runtime_error("no rtime in ffmpeg -benchmark output");
    }
    c.ffmpegMsPerFrame = std::atof(text.c_str() + at + 6) * 1000.0 / double(c.frames.size() * kLoops);
    return clips.emplace(name, std::move(c)).first->second;
}

void decodeFrames(benchmark::State& state, const Clip& c) {
    VideoDecoder decoder(nullptr, false);
    decoder.setOutputSize(0, 0, true);
    std::shared_ptr<VideoOutputFrame> out;
    std::string error;
    // The open at the first key frame happens once per stream; time the steady state.
    decoder.decodeStart(c.frames[0], out, false, error);
    size_t next = 1 % c.frames.size();
    const auto start = Clock::now();
    for (auto _ : state) {
        out.reset();
        // The clip starts with a key frame: going round again restarts the stream cleanly.
        decoder.decodeStart(c.frames[next], out, false, error);
        benchmark::DoNotOptimize(out);
        next = (next + 1) % c.frames.size();
    }
    const double ours =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count() / double(state.iterations());
    state.counters["ms_per_frame"] = ours;
    state.counters["ffmpeg_ms_per_frame"] = c.ffmpegMsPerFrame;
    state.counters["ratio"] = ours / c.ffmpegMsPerFrame;
}

void BM_DecodeH264_1080p(benchmark::State& state) {
    decodeFrames(state, clip("h264-1080p.h264", VideoCodecType::H264, 1920, 1080, 50,
                             {"-c:v", "libx264", "-bf", "0", "-pix_fmt", "yuv420p", "-preset", "veryfast", "-g", "25"}));
}
void BM_DecodeHevc_2160p(benchmark::State& state) {
    decodeFrames(state, clip("hevc-2160p.hevc", VideoCodecType::H265, 3840, 2160, 10,
                             {"-c:v", "libx265", "-pix_fmt", "yuv420p", "-preset", "ultrafast", "-x265-params",
                              "log-level=error"}));
}

struct FrameDeleter {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
using Picture = std::unique_ptr<AVFrame, FrameDeleter>;

// One 1080p YUV420P picture of testsrc2 in libavutil's own aligned planes.
const AVFrame* picture1080p() {
    static Picture picture = [] {
        const std::string raw = workDir().path + "/picture.yuv";
        if (Vantora::Test::RunFfmpeg({"-f", "lavfi", "-i", "testsrc2=size=1920x1080", "-frames:v", "1", "-pix_fmt",
                                      "yuv420p", "-f", "rawvideo", raw},
                                     logFile()) != 0) {
            throw std::runtime_error("ffmpeg could not make the picture");
        }
        std::ifstream in(raw, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        Picture p(av_frame_alloc());
        p->width = 1920;
        p->height = 1080;
        p->format = AV_PIX_FMT_YUV420P;
        av_frame_get_buffer(p.get(), 0);
        uint8_t* planes[4] = {};
        int lines[4] = {};
        av_image_fill_arrays(planes, lines, reinterpret_cast<const uint8_t*>(bytes.data()), AV_PIX_FMT_YUV420P, 1920,
                             1080, 1);
        av_image_copy(p->data, p->linesize, const_cast<const uint8_t**>(planes), lines, AV_PIX_FMT_YUV420P, 1920, 1080);
        return p;
    }();
    return picture.get();
}

template <typename Body>
double msPerIteration(benchmark::State& state, Body&& body) {
    const auto start = Clock::now();
    for (auto _ : state) {
        body();
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / double(state.iterations());
}

// The anchor: libswscale from the same picture to the same size with the same filter.
double plainSwscaleMs(const AVFrame* picture, int width, int height, int flags, int rounds) {
    SwsContext* context = sws_getContext(picture->width, picture->height, AV_PIX_FMT_YUV420P, width, height,
                                         AV_PIX_FMT_YUV420P, flags, nullptr, nullptr, nullptr);
    uint8_t* planes[4] = {};
    int lines[4] = {};
    av_image_alloc(planes, lines, width, height, AV_PIX_FMT_YUV420P, 1);
    const auto start = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        sws_scale(context, picture->data, picture->linesize, 0, picture->height, planes, lines);
        benchmark::DoNotOptimize(planes[0]);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / rounds;
    av_freep(&planes[0]);
    sws_freeContext(context);
    return ms;
}

void BM_ScaleTile(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const AVFrame* picture = picture1080p();
    VideoScaler scaler;
    const VideoOutParam param{false, width, height, 0};
    const auto plan = VideoScaler::plan(picture->width, picture->height, picture->format, param);
    scaler.getScaledData(picture, param);  // the context is made once per stream
    const double ours = msPerIteration(state, [&] { benchmark::DoNotOptimize(scaler.getScaledData(picture, param)); });
    const int rounds = std::max<int>(1, static_cast<int>(std::min<int64_t>(state.iterations(), 200)));
    const double anchor = plainSwscaleMs(picture, plan.outWidth, plan.outHeight, plan.flags, rounds);
    state.SetLabel(plan.flags == SWS_POINT ? "neighbor" : plan.flags == SWS_FAST_BILINEAR ? "fast_bilinear" : "bilinear");
    state.counters["ms_per_picture"] = ours;
    state.counters["swscale_ms_per_picture"] = anchor;
    state.counters["ratio"] = ours / anchor;
}

void BM_PlainCopy(benchmark::State& state) {
    const AVFrame* picture = picture1080p();
    VideoScaler scaler;
    const VideoOutParam param{true, 0, 0, 0};
    const double ours = msPerIteration(state, [&] { benchmark::DoNotOptimize(scaler.getScaledData(picture, param)); });
    const size_t bytes = static_cast<size_t>(av_image_get_buffer_size(AV_PIX_FMT_YUV420P, 1920, 1080, 1));
    std::vector<uint8_t> source(bytes, 1);
    std::vector<uint8_t> target(bytes);
    const int rounds = std::max<int>(1, static_cast<int>(std::min<int64_t>(state.iterations(), 200)));
    const auto start = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        std::memcpy(target.data(), source.data(), bytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    const double anchor = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / rounds;
    state.counters["ms_per_picture"] = ours;
    state.counters["memcpy_ms_per_picture"] = anchor;
    state.counters["ratio"] = ours / anchor;
}

} // namespace

BENCHMARK(BM_DecodeH264_1080p)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecodeHevc_2160p)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScaleTile)->Args({320, 180})->Args({640, 360})->Args({800, 450})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMicrosecond);
