// The live tile pipeline, each against its anchor in the same run:
// - 16 device frame sources decoding the same 1080p H.264 clip (made by ffmpeg from
//   testsrc2 in a temporary folder) on their own media threads, against 16 concurrent
//   `ffmpeg -threads N -i clip -f null -` processes on the same clip with the decoder's own
//   thread count; "cpu_ratio" is our process CPU time over the children's, "pictures" the
//   pictures handed out (the last few of each stream stay inside its decoder at the close).
// - the fan-out of one frame to 1, 4 and 16 safe frame handlers, each pushing into a queue,
//   against a plain std::function loop pushing into the same queues ("ratio_function") and
//   a memcpy of the frame's payload per handler ("ratio_memcpy").
// - queue push and pop on two threads for 64 tiles x 30 frames (one second of a wall)
//   against a bare std::deque under a std::mutex.
// - VantoraVideoBuffer::map of a 1080p picture against memcpy of the same picture.

#include "Decoder/VideoDecoder.h"
#include "ElementaryStreamFeeder.h"
#include "MediaSource/CoreServiceFrameSource.h"
#include "MediaSource/SafeMediaSourceFrameHandler.h"
#include "MediaSourceFrameQueue.h"
#include "MediaThreadPool.h"
#include "ScriptedCoreService.h"
#include "VideoOutput/VantoraVideoBuffer.h"

#include "QCoreServiceManager.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
}

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Vantora::Media;
using Clock = std::chrono::steady_clock;

// The temporary folder of this run, removed at exit; a Qt application and the process-wide
// bridge over a scripted service, which the frame sources read their settings from.
struct World {
    World() {
        char name[] = "/tmp/vantora-bench-live-XXXXXX";
        if (mkdtemp(name) == nullptr) {
            throw std::runtime_error("mkdtemp");
        }
        path = name;
        spdlog::set_level(spdlog::level::warn);
        static int argc = 1;
        static char arg0[] = "bench_live_media";
        static char* argv[] = {arg0, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
        MediaThreadPool::Initialize();  // as the program does: a thread for every media loop
        QCoreServiceManager::CreateInstance(std::make_shared<Vantora::Test::ScriptedCoreService>());
    }
    ~World() {
        QCoreServiceManager::Release();
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
    std::unique_ptr<QCoreApplication> app;
};
World& world() {
    static World w;
    return w;
}

struct Clip {
    std::string path;
    std::vector<std::shared_ptr<VideoSourceFrame>> frames;
};

const Clip& clip1080p() {
    static const Clip clip = [] {
        Clip c;
        c.path = world().path + "/h264-1080p.h264";
        if (!Vantora::Test::MakeTestClip(c.path, 1920, 1080, 50,
                                         {"-c:v", "libx264", "-bf", "0", "-pix_fmt", "yuv420p", "-preset", "veryfast",
                                          "-g", "25"},
                                         world().path + "/ffmpeg.log")) {
            throw std::runtime_error("ffmpeg could not make the clip");
        }
        c.frames = Vantora::Test::FeedElementaryStream(c.path, {VideoCodecType::H264, 1920, 1080, 25.0});
        return c;
    }();
    return clip;
}

double CpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The children's CPU seconds of `count` concurrent ffmpeg decodes of the clip.
double FfmpegCpuSeconds(const std::string& path, int count, int threads) {
    const double before = CpuSeconds(RUSAGE_CHILDREN);
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            const std::string threadText = std::to_string(threads);
            execlp("ffmpeg", "ffmpeg", "-nostdin", "-loglevel", "error", "-threads", threadText.c_str(), "-i",
                   path.c_str(), "-f", "null", "-", static_cast<char*>(nullptr));
            _exit(127);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            throw std::runtime_error("ffmpeg could not decode the clip");
        }
    }
    return CpuSeconds(RUSAGE_CHILDREN) - before;
}

void BM_SixteenFrameSources1080p(benchmark::State& state) {
    constexpr int kSources = 16;
    const Clip& c = clip1080p();
    world();
    const int threads = VideoDecoder::threadCountFor(VideoDecoder::codecIdFor(VideoCodecType::H264), 1920 * 1080, false);
    double ours = 0;
    double theirs = 0;
    long long shown = 0;
    for (auto _ : state) {
        std::vector<std::shared_ptr<MediaSourceFrameQueue>> queues;
        std::vector<std::unique_ptr<CoreServiceFrameSource>> sources;
        std::atomic<int> pictures{0};
        for (int i = 0; i < kSources; ++i) {
            queues.push_back(std::make_shared<MediaSourceFrameQueue>());
            auto source = std::make_unique<CoreServiceFrameSource>(queues.back());
            QObject::connect(source.get(), &FrameSourceBase::newVideoFrame, source.get(),
                             [&](const QVideoFrame&, qlonglong, bool) { ++pictures; }, Qt::DirectConnection);
            // A recorded stream: no jitter buffer, every frame decoded as soon as it is there.
            source->setup(Vantora::Device::PlaybackHigh);
            source->setOutputSize(QSize(1920, 1080));
            sources.push_back(std::move(source));
        }
        const double before = CpuSeconds(RUSAGE_SELF);
        for (int i = 0; i < kSources; ++i) {
            sources[i]->open();
            for (const auto& frame : c.frames) {
                queues[i]->push(frame);
            }
        }
        // Every frame taken, then closed: a source closes once its last decode has ended.
        const auto until = [](const std::function<bool()>& done) {
            const auto deadline = Clock::now() + std::chrono::minutes(2);
            while (!done()) {
                if (Clock::now() > deadline) {
                    return false;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return true;
        };
        if (!until([&] {
                return std::all_of(queues.begin(), queues.end(), [](const auto& q) { return q->empty(); });
            })) {
            state.SkipWithError("the frame sources did not take every frame");
            return;
        }
        for (auto& source : sources) {
            source->close();
        }
        if (!until([&] {
                return std::all_of(sources.begin(), sources.end(), [](const auto& s) { return s->isClosed(); });
            })) {
            state.SkipWithError("the frame sources did not close");
            return;
        }
        ours += CpuSeconds(RUSAGE_SELF) - before;
        shown += pictures.load();
        sources.clear();
        theirs += FfmpegCpuSeconds(c.path, kSources, threads);
    }
    state.counters["cpu_s"] = ours / double(state.iterations());
    state.counters["ffmpeg_cpu_s"] = theirs / double(state.iterations());
    state.counters["cpu_ratio"] = ours / theirs;
    state.counters["pictures"] = static_cast<double>(shown) / double(state.iterations());
}

void BM_FanOut(benchmark::State& state) {
    const auto handlers = static_cast<std::size_t>(state.range(0));
    const auto& frame = clip1080p().frames.front();
    std::vector<std::shared_ptr<MediaSourceFrameQueue>> queues;
    std::vector<std::shared_ptr<SafeMediaSourceFrameHandler>> holders;
    std::vector<SafeMediaSourceFrameHandler::MediaHandler> safe;
    std::vector<std::function<void(const std::shared_ptr<MediaSourceFrameBase>&)>> plain;
    for (std::size_t i = 0; i < handlers; ++i) {
        auto queue = std::make_shared<MediaSourceFrameQueue>();
        queues.push_back(queue);
        auto holder = SafeMediaSourceFrameHandler::Create();
        holder->SetMediaHandler([queue](const std::shared_ptr<MediaSourceFrameBase>& f) { queue->push(f); });
        safe.push_back(holder->GetSafeMediaHandler());
        holders.push_back(holder);
        plain.emplace_back([queue](const std::shared_ptr<MediaSourceFrameBase>& f) { queue->push(f); });
    }
    const auto drain = [&] {
        for (auto& queue : queues) {
            queue->clear();
        }
    };
    constexpr int kRounds = 64;
    const auto start = Clock::now();
    for (auto _ : state) {
        for (int r = 0; r < kRounds; ++r) {
            for (auto& deliver : safe) {
                deliver(frame);
            }
        }
        drain();
    }
    const double oursNs = std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
                          double(state.iterations() * kRounds);
    // The anchors, as many rounds again.
    const auto rounds = static_cast<std::size_t>(state.iterations()) * kRounds;
    auto anchorStart = Clock::now();
    for (std::size_t r = 0; r < rounds; ++r) {
        for (auto& deliver : plain) {
            deliver(frame);
        }
        if (r % kRounds == kRounds - 1) {
            drain();
        }
    }
    const double functionNs =
        std::chrono::duration<double, std::nano>(Clock::now() - anchorStart).count() / double(rounds);
    std::vector<uint8_t> copy(frame->dataSize);
    anchorStart = Clock::now();
    for (std::size_t r = 0; r < rounds; ++r) {
        for (std::size_t h = 0; h < handlers; ++h) {
            std::memcpy(copy.data(), frame->data, frame->dataSize);
            benchmark::DoNotOptimize(copy.data());
        }
    }
    const double memcpyNs = std::chrono::duration<double, std::nano>(Clock::now() - anchorStart).count() / double(rounds);
    drain();
    state.counters["ns_per_frame"] = oursNs;
    state.counters["ratio_function"] = oursNs / functionNs;
    state.counters["ratio_memcpy"] = oursNs / memcpyNs;
}

// One second of a 64-tile wall: a producer thread pushes 64 x 30 frames, the consumer pops
// each as it comes.
template <typename Push, typename Pop>
double WallSecondNs(Push&& push, Pop&& pop, const std::shared_ptr<MediaSourceFrameBase>& frame) {
    constexpr int kFrames = 64 * 30;
    const auto start = Clock::now();
    std::thread producer([&] {
        for (int i = 0; i < kFrames; ++i) {
            push(frame);
        }
    });
    for (int taken = 0; taken < kFrames;) {
        if (pop()) {
            ++taken;
        } else {
            std::this_thread::yield();
        }
    }
    producer.join();
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kFrames;
}

void BM_QueueWallSecond(benchmark::State& state) {
    const auto& frame = clip1080p().frames.front();
    MediaSourceFrameQueue queue;
    std::mutex mutex;
    std::deque<std::shared_ptr<MediaSourceFrameBase>> bare;
    double ours = 0;
    double anchor = 0;
    for (auto _ : state) {
        ours += WallSecondNs([&](const auto& f) { queue.push(f); },
                             [&] {
                                 std::shared_ptr<MediaSourceFrameBase> out;
                                 return queue.pop_front(out);
                             },
                             frame);
        anchor += WallSecondNs(
            [&](const auto& f) {
                std::lock_guard<std::mutex> lock(mutex);
                bare.push_back(f);
            },
            [&] {
                std::lock_guard<std::mutex> lock(mutex);
                if (bare.empty()) {
                    return false;
                }
                bare.pop_front();
                return true;
            },
            frame);
    }
    state.counters["ns_per_frame"] = ours / double(state.iterations());
    state.counters["ratio"] = ours / anchor;
}

void BM_VideoBufferMap1080p(benchmark::State& state) {
    auto picture = std::make_shared<VideoOutputFrame>();
    picture->width = 1920;
    picture->height = 1080;
    picture->pixelFormat = 0;  // YUV420P
    picture->planeCount = 3;
    picture->size = av_image_get_buffer_size(AV_PIX_FMT_YUV420P, 1920, 1080, 1);
    picture->planes[0] = static_cast<uint8_t*>(av_malloc(static_cast<size_t>(picture->size)));
    std::memset(picture->planes[0], 0x40, static_cast<size_t>(picture->size));
    picture->planes[1] = picture->planes[0] + 1920 * 1080;
    picture->planes[2] = picture->planes[1] + 960 * 540;
    picture->lineSizes[0] = 1920;
    picture->lineSizes[1] = 960;
    picture->lineSizes[2] = 960;
    const uint8_t* source = picture->planes[0];
    const auto bytes = static_cast<size_t>(picture->size);
    VantoraVideoBuffer buffer(picture);
    const auto start = Clock::now();
    for (auto _ : state) {
        int numBytes = 0;
        int lines[4] = {};
        uchar* data[4] = {};
        buffer.map(QAbstractVideoBuffer::ReadOnly, &numBytes, lines, data);
        benchmark::DoNotOptimize(data[0]);
        buffer.unmap();
    }
    const double oursNs =
        std::chrono::duration<double, std::nano>(Clock::now() - start).count() / double(state.iterations());
    std::vector<uint8_t> copy(bytes);
    constexpr int kCopies = 20;
    const auto anchorStart = Clock::now();
    for (int i = 0; i < kCopies; ++i) {
        std::memcpy(copy.data(), source, bytes);
        benchmark::DoNotOptimize(copy.data());
    }
    const double memcpyNs = std::chrono::duration<double, std::nano>(Clock::now() - anchorStart).count() / kCopies;
    state.counters["ns_per_map"] = oursNs;
    state.counters["ratio"] = oursNs / memcpyNs;
}

} // namespace

BENCHMARK(BM_SixteenFrameSources1080p)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_FanOut)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_QueueWallSecond)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_VideoBufferMap1080p);
