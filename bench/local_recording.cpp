// Local recording and export writing, each against its anchor in the same run:
// - 16 parallel local recordings: 16 live media controls over a scripted service, each
//   recording into Matroska while its stream thread hands it 1080p H.264 frames (4, 6 or
//   8 Mbit/s clips made by ffmpeg from testsrc2 in a temporary folder) at 25 frames a second
//   (their frame sources do not decode: only the recording path is measured), against 16 concurrent
//   `ffmpeg -re -i clip -c copy -f matroska` of the same clips. "cpu_ratio" is our process CPU
//   time over the children's; "max_queue" the deepest writer queue seen (frames).
// - export throughput: the export control over a scripted service whose stream hands it the
//   clip's frames as fast as it takes them (a "Rate-Control: no" stream), to the end of its
//   span and the file's close, against `ffmpeg -i file -c copy` into Matroska over one long
//   file of the same stream with its frames already cut, at its steady rate (its start-up
//   taken off). "ratio" is our MB/s over ffmpeg's; "max_queue_MB" the most the unbounded
//   export queue held.

#include "BenchLoad.h"
#include "ElementaryStreamFeeder.h"
#include "MediaControl/CoreServiceMediaControl.h"
#include "MediaSourceFrameQueue.h"
#include "MediaThreadPool.h"
#include "Export/ExportMediaControl.h"
#include "ScriptedCoreService.h"

#include "DeviceRequests.h"
#include "DeviceStatusEvents.h"
#include "QCoreServiceManager.h"
#include "ServiceEvents.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Vantora::Media;
using Clock = std::chrono::steady_clock;

struct World {
    World() {
        char name[] = "/tmp/vantora-bench-recording-XXXXXX";
        if (mkdtemp(name) == nullptr) {
            throw std::runtime_error("mkdtemp");
        }
        path = name;
        spdlog::set_level(spdlog::level::warn);
        static int argc = 1;
        static char arg0[] = "bench_local_recording";
        static char* argv[] = {arg0, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
        MediaThreadPool::Initialize();
        service = std::make_shared<Vantora::Test::ScriptedCoreService>();
        QCoreServiceManager* bridge = QCoreServiceManager::CreateInstance(service);
        bridge->Start();
        bridge->Login("admin", "x", &receiver, nullptr);
        if (!service->WaitCalls("StartEventService", 1)) {
            throw std::runtime_error("the bridge did not start its events");
        }
        // One device with 16 live channels of good video.
        auto info = std::make_shared<Vantora::Core::FullInfoEvent>();
        Vantora::Device::Device device;
        device.deviceID = kDevice;
        device.connectInfo.host = "127.0.0.1";
        Vantora::Device::DeviceStatus status;
        status.deviceID = kDevice;
        status.status = Vantora::Device::Connected;
        for (int i = 1; i <= 16; ++i) {
            const std::string id = std::to_string(i);
            Vantora::Device::Device::Channel channel;
            channel.deviceID = kDevice;
            channel.channelID = id;
            channel.name = "Cam " + id;
            channel.supportLive = true;
            device.channels[id] = channel;
            Vantora::Device::ChannelStatus channelStatus;
            channelStatus.deviceID = kDevice;
            channelStatus.channelID = id;
            channelStatus.status = 2;
            status.channelStatuses[id] = channelStatus;
        }
        info->devices[kDevice] = device;
        info->devicesStatus[kDevice] = status;
        service->Emit(info);
        Settle();
    }
    void Settle() {
        service->Drain();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    static constexpr const char* kDevice = "bench-dev";
    ~World() {
        QCoreServiceManager::Instance()->Stop();
        QCoreServiceManager::Release();
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
    std::unique_ptr<QCoreApplication> app;
    std::shared_ptr<Vantora::Test::ScriptedCoreService> service;
    QObject receiver;
};
World& world() {
    static World w;
    return w;
}

struct Clip {
    std::string path;
    std::vector<std::shared_ptr<VideoSourceFrame>> frames;
    double bytes = 0;
};

// Three seconds of 1080p at the bit rate given.
const Clip& clip(int mbits) {
    static std::mutex mutex;
    static std::map<int, Clip> clips;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = clips.find(mbits);
    if (it != clips.end()) {
        return it->second;
    }
    Clip c;
    c.path = world().path + "/clip" + std::to_string(mbits) + ".h264";
    const std::string rate = std::to_string(mbits) + "M";
    if (!Vantora::Test::MakeTestClip(c.path, 1920, 1080, 75,
                                     {"-c:v", "libx264", "-preset", "ultrafast", "-bf", "0", "-g", "25", "-b:v", rate,
                                      "-maxrate", rate, "-bufsize", rate},
                                     world().path + "/ffmpeg.log")) {
        throw std::runtime_error("ffmpeg could not make the clip");
    }
    c.frames = Vantora::Test::FeedElementaryStream(c.path, {VideoCodecType::H264, 1920, 1080, 25.0});
    for (const auto& frame : c.frames) {
        c.bytes += static_cast<double>(frame->dataSize);
    }
    return clips.emplace(mbits, std::move(c)).first->second;
}

int RateOf(int index) {
    return 4 + 2 * (index % 3);
}

double CpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the ffmpeg processes concurrently; the children's CPU seconds.
double FfmpegCpuSeconds(const std::vector<std::vector<std::string>>& commands) {
    const double before = CpuSeconds(RUSAGE_CHILDREN);
    std::vector<pid_t> children;
    for (const auto& command : commands) {
        const pid_t pid = fork();
        if (pid == 0) {
            std::vector<char*> argv;
            for (const auto& arg : command) {
                argv.push_back(const_cast<char*>(arg.c_str()));
            }
            argv.push_back(nullptr);
            execvp("ffmpeg", argv.data());
            _exit(127);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            throw std::runtime_error("ffmpeg could not remux the clip");
        }
    }
    return CpuSeconds(RUSAGE_CHILDREN) - before;
}

// A copy of the clip's frame stamped with a live stream's time.
std::shared_ptr<MediaSourceFrameBase> Stamped(const VideoSourceFrame& like, int64_t pts) {
    auto frame = std::make_shared<VideoSourceFrame>(like.data, like.dataSize);
    frame->codecType = like.codecType;
    frame->frameType = like.frameType;
    frame->width = like.width;
    frame->height = like.height;
    frame->ptsMsec = pts;
    return frame;
}

void BM_SixteenLocalRecordings(benchmark::State& state) {
    constexpr int kStreams = 16;
    for (int i = 0; i < 3; ++i) {
        clip(RateOf(i));
    }
    const QString folder = QString::fromStdString(world().path + "/recordings");
    double ourCpu = 0;
    double anchorCpu = 0;
    size_t maxQueue = 0;
    for (auto _ : state) {
        // Each open hands its stream's frame function to the test.
        std::mutex mutex;
        std::map<std::string, std::function<void(const std::shared_ptr<MediaSourceFrameBase>&)>> handlers;
        world().service->Answer("DeviceMediaOpen", [&](const std::shared_ptr<Vantora::RequestBase>& request) {
            const auto& open = static_cast<const Vantora::Device::DeviceMediaOpenRequest&>(*request);
            std::lock_guard<std::mutex> lock(mutex);
            handlers[open.channelID] = open.mediaRequestInfo.mediaStreamHandler;
            return std::vector<std::shared_ptr<Vantora::ResponseBase>>{std::make_shared<Vantora::ResponseBase>()};
        });
        std::vector<std::unique_ptr<CoreServiceMediaControl>> controls;
        std::vector<std::shared_ptr<MediaSourceFrameQueue>> queues;
        for (int i = 0; i < kStreams; ++i) {
            controls.push_back(std::make_unique<CoreServiceMediaControl>(MediaClock::System(), false));
            controls.back()->mediaParam.streamType = VantoraMediaParam::LiveHigh;
            controls.back()->mediaParam.deviceId = World::kDevice;
            controls.back()->mediaParam.channelId = QString::number(i + 1);
            controls.back()->open();
        }
        world().Settle();
        for (int i = 0; i < kStreams; ++i) {
            if (!controls[i]->setLocalRecording(true, folder, QString("rec%1.mkv").arg(i), 0)) {
                state.SkipWithError("a recording did not start");
                return;
            }
            queues.push_back(controls[i]->localRecordingQueue());
        }
        std::atomic<bool> feeding{true};
        std::thread monitor([&] {
            while (feeding.load()) {
                for (const auto& queue : queues) {
                    maxQueue = std::max<size_t>(maxQueue, queue->size());
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        const double before = CpuSeconds(RUSAGE_SELF);
        std::vector<std::thread> streams;
        const auto start = Clock::now();
        for (int i = 0; i < kStreams; ++i) {
            streams.emplace_back([&, i] {
                const Clip& c = clip(RateOf(i));
                const auto handler = handlers[std::to_string(i + 1)];
                for (size_t n = 0; n < c.frames.size(); ++n) {
                    std::this_thread::sleep_until(start + std::chrono::milliseconds(40 * n));
                    handler(Stamped(*c.frames[n], 1700000000000LL + 40 * static_cast<int64_t>(n)));
                }
            });
        }
        for (auto& stream : streams) {
            stream.join();
        }
        feeding = false;
        monitor.join();
        controls.clear();  // each ends its recording: the writer's thread closes the file
        ourCpu += CpuSeconds(RUSAGE_SELF) - before;
        world().Settle();
        world().service->Answer("DeviceMediaOpen", nullptr);

        std::vector<std::vector<std::string>> commands;
        for (int i = 0; i < kStreams; ++i) {
            commands.push_back({"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-re", "-i", clip(RateOf(i)).path,
                                "-c", "copy", "-f", "matroska",
                                world().path + "/anchor" + std::to_string(i) + ".mkv"});
        }
        anchorCpu += FfmpegCpuSeconds(commands);
        state.PauseTiming();
        QDir(folder).removeRecursively();
        for (int i = 0; i < kStreams; ++i) {
            std::filesystem::remove(world().path + "/anchor" + std::to_string(i) + ".mkv");
        }
        state.ResumeTiming();
    }
    state.counters["cpu_sec"] = ourCpu / static_cast<double>(state.iterations());
    state.counters["ffmpeg_cpu_sec"] = anchorCpu / static_cast<double>(state.iterations());
    state.counters["cpu_ratio"] = anchorCpu > 0 ? ourCpu / anchorCpu : 0;
    state.counters["max_queue"] = static_cast<double>(maxQueue);
}
BENCHMARK(BM_SixteenLocalRecordings)->Unit(benchmark::kMillisecond)->UseRealTime();

// One long file holding the clip `loops` times over, its frames already cut and still in
// Annex B form, as the export receives them from the stream (NUT, ffmpeg's own framed
// container: its demuxer only hands the packets on); made once per length.
const std::string& FramedFile(const Clip& c, int loops) {
    static std::map<int, std::string> files;
    auto& file = files[loops];
    if (file.empty()) {
        // An Annex B stream repeated byte for byte is the same stream, longer; cut into frames
        // once, here, by ffmpeg's parser.
        const std::string raw = world().path + "/long" + std::to_string(loops) + ".h264";
        {
            std::ifstream in(c.path, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::ofstream out(raw, std::ios::binary);
            for (int i = 0; i < loops; ++i) {
                out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            }
        }
        const std::string path = world().path + "/framed" + std::to_string(loops) + ".nut";
        const int status = Vantora::Test::RunFfmpeg(
            {"-y", "-framerate", "25", "-i", raw, "-c", "copy", "-f", "nut", path}, world().path + "/ffmpeg.log");
        std::filesystem::remove(raw);
        if (status != 0) {
            throw std::runtime_error("ffmpeg could not write the framed file");
        }
        file = path;
    }
    return file;
}

// Seconds `ffmpeg -i file -c copy out.mkv` takes for the framed file of `loops` clips;
// negative when ffmpeg fails.
double FfmpegRemuxSeconds(const Clip& c, int loops) {
    const std::string& input = FramedFile(c, loops);
    const std::string anchorOut = world().path + "/anchor.mkv";
    const auto start = Clock::now();
    const int status = Vantora::Test::RunFfmpeg({"-y", "-i", input, "-c", "copy", "-f", "matroska", anchorOut},
                                                world().path + "/ffmpeg.log");
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::filesystem::remove(anchorOut);
    return status == 0 ? seconds : -1;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

using Vantora::Bench::LoadAverage;

// The anchor is `ffmpeg -c copy` into Matroska over one long file of the same stream with its
// frames already cut, no concat demuxer. A round
// whose long remux is not the slower (a stall of the loaded machine) is run again.

// One unpaced export of the clip `loops` times over, from the control's making to its
// release once the file is closed; negative when it did not end with NoError. The queue's
// peak goes into `maxQueueBytes`.
double ExportSeconds(const Clip& c, int loops, double& maxQueueBytes) {
    const int64_t startTime = 1700000000000LL;
    const int64_t endTime = startTime + 40 * (loops * static_cast<int64_t>(c.frames.size()) - 1);
    const QString folder = QString::fromStdString(world().path + "/exports");
    std::mutex mutex;
    std::condition_variable wake;
    std::function<void(const std::shared_ptr<MediaSourceFrameBase>&)> handler;
    world().service->Answer("DeviceMediaOpen", [&](const std::shared_ptr<Vantora::RequestBase>& request) {
        std::lock_guard<std::mutex> lock(mutex);
        handler = static_cast<const Vantora::Device::DeviceMediaOpenRequest&>(*request).mediaRequestInfo.mediaStreamHandler;
        wake.notify_all();
        return std::vector<std::shared_ptr<Vantora::ResponseBase>>{std::make_shared<Vantora::ResponseBase>()};
    });
    QDir().mkpath(folder);  // a chosen export folder exists: its free space is checked per frame
    const auto start = Clock::now();
    auto control = std::make_unique<ExportMediaControl>();
    std::atomic<int> finished{-1};
    QObject::connect(
        control.get(), &ExportMediaControlBase::writeFinished, control.get(),
        [&](FileWriterBase::ErrorCode code) { finished = code; }, Qt::DirectConnection);
    control->setExportParam(VantoraMediaParam::BackupHigh, "bench-dev", "1", -1, startTime, endTime);
    control->initializeFileWriter(folder, "export.mkv", false, QString());
    control->open();
    {
        std::unique_lock<std::mutex> lock(mutex);
        wake.wait(lock, [&] { return static_cast<bool>(handler); });
    }
    std::atomic<bool> feeding{true};
    std::thread monitor([&, queue = control->frameQueue()] {
        while (feeding.load()) {
            // Frames here are one clip's sizes: the queue's count times the mean frame.
            const double bytes = static_cast<double>(queue->size()) * c.bytes / static_cast<double>(c.frames.size());
            maxQueueBytes = std::max(maxQueueBytes, bytes);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    for (int loop = 0; loop < loops && finished.load() < 0; ++loop) {
        for (size_t n = 0; n < c.frames.size() && finished.load() < 0; ++n) {
            const int64_t index = loop * static_cast<int64_t>(c.frames.size()) + static_cast<int64_t>(n);
            handler(Stamped(*c.frames[n], startTime + 40 * index));
        }
    }
    // The export ends once its writer has written what is queued and closed the file;
    // that close is reported through the event loop.
    const auto bound = Clock::now() + std::chrono::seconds(120);
    while (finished.load() < 0 && Clock::now() < bound) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    control->close();
    control.reset();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    feeding = false;
    monitor.join();
    world().service->Answer("DeviceMediaOpen", nullptr);
    QDir(folder).removeRecursively();
    return finished.load() == FileWriterBase::NoError ? seconds : -1;
}

// Both sides at two lengths in every iteration, the clip 4 and 20 times over (12 s and 60 s
// of stream, 12 and 60 MB): the difference of the two times is what the extra bytes cost,
// the start-up of each (for ffmpeg process, probing and muxer set-up; for the export the
// control, the open and the writer's set-up, which decodes one key frame) taken off.
// "ratio" is the export's steady MB/s over ffmpeg's; "ratio_with_startup" the same at the
// export's length, each side's start-up included. Medians of the run.
void BM_ExportThroughput(benchmark::State& state) {
    const Clip& c = clip(8);
    constexpr int kLoops = 4;
    constexpr int kLongLoops = 5 * kLoops;
    const double mb = kLoops * c.bytes / 1e6;
    const double extraMb = (kLongLoops - kLoops) * c.bytes / 1e6;
    double maxQueueBytes = 0;
    std::vector<double> ours;
    std::vector<double> oursSteady;
    std::vector<double> steady;
    std::vector<double> withStartup;
    std::vector<double> startup;
    std::vector<double> ourStartup;
    for (auto _ : state) {
        const double shortExport = ExportSeconds(c, kLoops, maxQueueBytes);
        const double longExport = ExportSeconds(c, kLongLoops, maxQueueBytes);
        if (shortExport < 0 || longExport < 0) {
            state.SkipWithError("the export did not end with NoError");
            return;
        }
        state.PauseTiming();
        double shortRun = 0;
        double longRun = 0;
        for (int round = 0; round < 5 && longRun <= shortRun; ++round) {
            shortRun = FfmpegRemuxSeconds(c, kLoops);
            longRun = FfmpegRemuxSeconds(c, kLongLoops);
            if (shortRun < 0 || longRun < 0) {
                state.SkipWithError("ffmpeg could not remux the framed file");
                return;
            }
        }
        state.ResumeTiming();
        if (longRun <= shortRun || longExport <= shortExport) {
            continue;  // a stall of the loaded machine: this round tells nothing
        }
        const double rate = extraMb / (longRun - shortRun);
        const double ourRate = extraMb / (longExport - shortExport);
        ours.push_back(mb / shortExport);
        oursSteady.push_back(ourRate);
        steady.push_back(rate);
        withStartup.push_back(mb / shortRun);
        startup.push_back(shortRun - mb / rate);
        ourStartup.push_back(shortExport - mb / ourRate);
    }
    if (ours.empty()) {
        state.SkipWithError("the machine stalled every round");
        return;
    }
    state.counters["MB_per_sec"] = Median(oursSteady);
    state.counters["MB_per_sec_with_startup"] = Median(ours);
    state.counters["startup_ms"] = 1000 * Median(ourStartup);
    state.counters["ffmpeg_MB_per_sec"] = Median(steady);
    state.counters["ffmpeg_startup_ms"] = 1000 * Median(startup);
    state.counters["ratio"] = Median(oursSteady) / Median(steady);
    state.counters["ratio_with_startup"] = Median(ours) / Median(withStartup);
    state.counters["max_queue_MB"] = maxQueueBytes / 1e6;
    state.counters["load_1min"] = LoadAverage();
}
BENCHMARK(BM_ExportThroughput)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
