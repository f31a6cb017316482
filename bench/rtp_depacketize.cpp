// Throughput of the H.264 depacketizer on a recorded stream of FFmpeg's RTP muxer (a 10 s
// 1280x720 25 fps clip in 1200-byte packets). Anchors in the same run: memcpy of the same
// bytes (the limit), and FFmpeg's own RTP demuxer receiving the same packets over loopback
// UDP next to the product's whole receive path (RtpSession, its UDP socket and reordering
// window on the streaming pool) receiving them the same way, both compared by CPU per MB.
// The clip and the SDP live in a temporary folder removed when the program ends.

#include "H264RtpSource.h"
#include "RtpSession.h"
#include "ThreadPool.h"

#include <benchmark/benchmark.h>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <arpa/inet.h>
#include <pthread.h>
#include <time.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Vantora::Rtsp::H264RtpSource;
using Vantora::Rtsp::MediaStreamInfo;

struct Recorded {
    Recorded() = default;
    Recorded(const Recorded&) = delete;
    Recorded& operator=(const Recorded&) = delete;
    Recorded(Recorded&& other) noexcept
        : packets(std::move(other.packets)), frameEnds(std::move(other.frameEnds)), bytes(other.bytes),
          dir(std::move(other.dir)) {
        other.dir.clear();
    }
    ~Recorded() {
        if (!dir.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    }
    std::vector<std::vector<uint8_t>> packets;
    std::vector<size_t> frameEnds;  // index one past the last packet of each frame
    size_t bytes = 0;
    std::string dir;
};

int CollectPacket(void* opaque, uint8_t* buf, int size) {
    auto* r = static_cast<Recorded*>(opaque);
    if (size >= 2 && buf[1] >= 200 && buf[1] <= 204) {
        return size;  // sender reports share the muxer's output
    }
    r->packets.emplace_back(buf, buf + size);
    r->bytes += static_cast<size_t>(size);
    if ((buf[1] & 0x80) != 0) {
        r->frameEnds.push_back(r->packets.size());
    }
    return size;
}

Recorded Record() {
    Recorded r;
    char dir[] = "/tmp/vantora-bench-rtp-XXXXXX";
    if (mkdtemp(dir) == nullptr) {
        throw std::runtime_error("mkdtemp");
    }
    r.dir = dir;
    const std::string clip = r.dir + "/clip.h264";
    const std::string encode = "ffmpeg -hide_banner -loglevel error -y -f lavfi -i "
                               "testsrc2=size=1280x720:rate=25:duration=10 -c:v libx264 -preset ultrafast -g 25 "
                               "-bf 0 -pix_fmt yuv420p " + clip;
    if (std::system(encode.c_str()) != 0) {
        throw std::runtime_error("the ffmpeg program (Debian package ffmpeg) could not make the clip");
    }
    AVFormatContext* in = nullptr;
    if (avformat_open_input(&in, clip.c_str(), nullptr, nullptr) < 0 || avformat_find_stream_info(in, nullptr) < 0) {
        throw std::runtime_error("cannot read the clip");
    }
    AVFormatContext* out = nullptr;
    avformat_alloc_output_context2(&out, nullptr, "rtp", nullptr);
    AVStream* st = avformat_new_stream(out, nullptr);
    avcodec_parameters_copy(st->codecpar, in->streams[0]->codecpar);
    st->codecpar->codec_tag = 0;
    constexpr int kBuffer = 4096;
    auto* buffer = static_cast<uint8_t*>(av_malloc(kBuffer));
    out->pb = avio_alloc_context(buffer, kBuffer, 1, &r, nullptr, CollectPacket, nullptr);
    out->pb->max_packet_size = 1200;
    if (avformat_write_header(out, nullptr) < 0) {
        throw std::runtime_error("rtp muxer");
    }
    AVPacket* pkt = av_packet_alloc();
    int64_t index = 0;
    while (av_read_frame(in, pkt) >= 0) {
        pkt->stream_index = 0;
        pkt->pts = pkt->dts = av_rescale_q(index++, AVRational{1, 25}, st->time_base);
        pkt->duration = 0;
        av_write_frame(out, pkt);
        av_packet_unref(pkt);
    }
    av_write_trailer(out);
    av_packet_free(&pkt);
    av_freep(&out->pb->buffer);
    avio_context_free(&out->pb);
    avformat_free_context(out);
    avformat_close_input(&in);
    std::error_code ec;
    std::filesystem::remove(clip, ec);  // the packets are held; the 8 MB clip is not needed
    return r;
}

const Recorded& Stream() {
    static const Recorded r = Record();
    return r;
}

std::shared_ptr<H264RtpSource> MakeSource(size_t& frames) {
    auto source = std::make_shared<H264RtpSource>();
    MediaStreamInfo info;
    info.codecName = "H264";
    info.clockRate = 90000;
    source->Initialize("rtsp://127.0.0.1/bench", Vantora::Rtsp::OnvifReplay,
                       [&frames](const std::shared_ptr<Vantora::Media::MediaSourceFrameBase>&) { ++frames; }, 512000);
    source->Setup(info);
    return source;
}

void Counters(benchmark::State& state, size_t frames, size_t bytes) {
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

// Rewrites sequence numbers and time stamps so that repeated passes continue one stream.
void Continue(std::vector<uint8_t>& packet, uint16_t sequenceOffset, uint32_t timeOffset) {
    const auto seq = static_cast<uint16_t>(((packet[2] << 8) | packet[3]) + sequenceOffset);
    packet[2] = static_cast<uint8_t>(seq >> 8);
    packet[3] = static_cast<uint8_t>(seq);
    uint32_t ts = (uint32_t(packet[4]) << 24) | (uint32_t(packet[5]) << 16) | (uint32_t(packet[6]) << 8) | packet[7];
    ts += timeOffset;
    for (int i = 0; i < 4; ++i) {
        packet[4 + i] = static_cast<uint8_t>(ts >> (24 - 8 * i));
    }
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Copies the packet payloads of each frame into one frame buffer, as a depacketizer must at least.
size_t MemcpyPass(const Recorded& r, std::vector<uint8_t>& frame) {
    size_t at = 0;
    size_t next = 0;
    size_t frames = 0;
    for (size_t i = 0; i < r.packets.size(); ++i) {
        const auto& p = r.packets[i];
        std::memcpy(frame.data() + at, p.data() + 12, p.size() - 12);
        at += p.size() - 12;
        if (i + 1 == r.frameEnds[next]) {
            benchmark::DoNotOptimize(frame.data());
            benchmark::ClobberMemory();
            at = 0;
            ++next;
            ++frames;
        }
    }
    return frames;
}

// The depacketizer as the receive paths drive it (packets read in place), and memcpy of the
// same bytes in the same iteration: vs_memcpy is memcpy's time over the depacketizer's.
void BM_H264Depacketize(benchmark::State& state) {
    const Recorded& r = Stream();
    size_t frames = 0;
    auto source = MakeSource(frames);
    std::vector<std::vector<uint8_t>> pristine = r.packets;
    std::vector<std::vector<uint8_t>> packets = pristine;
    std::vector<uint8_t> frame(1 << 22);
    const auto sequenceStep = static_cast<uint16_t>(pristine.size());
    double depacketize = 0;
    double copy = 0;
    std::vector<double> ratios;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (auto& p : packets) {
            source->ReadPacketInPlace(p.data(), p.size());
        }
        const auto depacketized = std::chrono::steady_clock::now();
        MemcpyPass(r, frame);
        const auto copied = std::chrono::steady_clock::now();
        const double d = Seconds(depacketized - start);
        const double c = Seconds(copied - depacketized);
        depacketize += d;
        copy += c;
        ratios.push_back(c / d);
        state.SetIterationTime(d);
        for (size_t i = 0; i < pristine.size(); ++i) {
            Continue(pristine[i], sequenceStep, 250 * 3600);
            packets[i] = pristine[i];
        }
    }
    Counters(state, frames, r.bytes * static_cast<size_t>(state.iterations()));
    std::sort(ratios.begin(), ratios.end());
    state.counters["vs_memcpy"] = copy / depacketize;
    state.counters["vs_memcpy_min"] = ratios.front();
    state.counters["vs_memcpy_median"] = ratios[ratios.size() / 2];
}
BENCHMARK(BM_H264Depacketize)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_MemcpyOfTheSameBytes(benchmark::State& state) {
    const Recorded& r = Stream();
    std::vector<uint8_t> frame(1 << 20);
    size_t frames = 0;
    for (auto _ : state) {
        size_t at = 0;
        size_t next = 0;
        for (size_t i = 0; i < r.packets.size(); ++i) {
            const auto& p = r.packets[i];
            std::memcpy(frame.data() + at, p.data() + 12, p.size() - 12);
            at += p.size() - 12;
            if (i + 1 == r.frameEnds[next]) {
                benchmark::DoNotOptimize(frame.data());
                benchmark::ClobberMemory();
                at = 0;
                ++next;
                ++frames;
            }
        }
    }
    Counters(state, frames, r.bytes * static_cast<size_t>(state.iterations()));
}
BENCHMARK(BM_MemcpyOfTheSameBytes)->Unit(benchmark::kMillisecond);

uint16_t FreeEvenUdpPort() {
    for (;;) {
        int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        ::close(fd);
        const uint16_t port = ntohs(a.sin_port);
        if (port % 2 == 0) {
            return port;
        }
    }
}

// One stream over loopback UDP from a bound port (the product takes datagrams only from the
// server's port), frame by frame at a fixed pace, from a thread of its own whose CPU is left
// out of the receivers' figures. Each pass sends a given number of frames and stops, so that
// both receivers take exactly the same packets; sequence numbers and time stamps continue
// from one pass to the next.
class PacedSender {
public:
    PacedSender() {
        fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~PacedSender() {
        Stop();
        ::close(fd);
    }
    void Start(uint16_t toPort, size_t frames) {
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(toPort);
        running = true;
        finished = false;
        thread = std::thread([this, frames] { Run(frames); });
        pthread_getcpuclockid(thread.native_handle(), &cpuClock);
    }
    void Stop() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            running = false;
        }
        stopped.notify_all();
        if (thread.joinable()) {
            thread.join();
        }
        finished = false;
    }
    // True once the pass's last frame is sent and `quiet` has passed since.
    bool QuietFor(std::chrono::milliseconds quiet) const {
        return finished.load() && std::chrono::steady_clock::now() - finishedAt.load() > quiet;
    }
    double CpuSeconds() const {
        timespec t{};
        clock_gettime(cpuClock, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
    }
    uint16_t port = 0;

private:
    void Run(size_t frames) {
        const Recorded& r = Stream();
        auto next = std::chrono::steady_clock::now();
        for (size_t sent = 0; sent < frames && running; ++sent) {
            const size_t begin = frame == 0 ? 0 : r.frameEnds[frame - 1];
            for (size_t i = begin; i < r.frameEnds[frame]; ++i) {
                std::vector<uint8_t> p = r.packets[i];
                Continue(p, static_cast<uint16_t>(pass * r.packets.size()), static_cast<uint32_t>(pass * 250 * 3600));
                ::sendto(fd, p.data(), p.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
            }
            if (++frame == r.frameEnds.size()) {
                frame = 0;
                ++pass;
            }
            next += kFrameInterval;
            std::this_thread::sleep_until(next);  // the pace of the stream, not a wait for a result
        }
        finishedAt = std::chrono::steady_clock::now();
        finished = true;
        // The thread stays until Stop: the CPU clock of a thread that has ended reads nothing.
        std::unique_lock<std::mutex> lock(mutex);
        stopped.wait(lock, [&] { return !running; });
    }

    // 1000 frames per second: about ten times a camera's rate, far below what either
    // receiver can take, so neither drops and both are compared on the same work.
    static constexpr std::chrono::microseconds kFrameInterval{1000};
    int fd = -1;
    sockaddr_in to{};
    std::thread thread;
    clockid_t cpuClock{};
    std::atomic<bool> running{false};
    std::atomic<bool> finished{false};
    std::mutex mutex;
    std::condition_variable stopped;
    std::atomic<std::chrono::steady_clock::time_point> finishedAt{};
    size_t frame = 0;
    size_t pass = 0;
};

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Frames the product's track delivered, waited on with a bound. The waiter is woken once,
// at the count: a wake-up per frame would be the benchmark's cost, which FFmpeg's loop, reading
// in the measuring thread, does not pay.
struct Delivered {
    explicit Delivered(size_t count) : target(count) {}
    std::mutex mutex;
    std::condition_variable changed;
    const size_t target;
    size_t frames = 0;
    void Add() {
        std::lock_guard<std::mutex> lock(mutex);
        if (++frames == target) {
            changed.notify_all();
        }
    }
    bool Wait() {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), [&] { return frames >= target; });
    }
};

// CPU seconds (the sender's left out) while the product's UDP track takes one clip and
// delivers its frames (the last ones when its reordering window lets them go after the
// stream has stopped).
double ProductPass(Vantora::Library::ThreadPool& pool, PacedSender& sender, size_t frameCount) {
    auto delivered = std::make_shared<Delivered>(frameCount);
    auto track = std::make_shared<Vantora::Rtsp::RtpSession>(pool.ioContext());
    MediaStreamInfo info;
    info.codecName = "H264";
    info.clockRate = 90000;
    track->Initialize("rtsp://127.0.0.1/bench", Vantora::Rtsp::Live, info,
                      [delivered](const std::shared_ptr<Vantora::Media::MediaSourceFrameBase>&) { delivered->Add(); });
    track->CreateUDPSocket(false, 0);
    track->SetupUDPSocket(false, false, "127.0.0.1", track->RtpLocalPort(), track->RtcpLocalPort(), sender.port,
                          static_cast<uint16_t>(sender.port + 1));
    track->CreateRtpSource(std::chrono::steady_clock::now());
    track->StartPlaying();
    const double cpu = ProcessCpuSeconds();
    sender.Start(track->RtpLocalPort(), frameCount);
    const double startSender = sender.CpuSeconds();
    const bool ok = delivered->Wait();
    const double used = ProcessCpuSeconds() - cpu - (sender.CpuSeconds() - startSender);
    sender.Stop();
    track->Close();
    return ok ? used : -1.0;
}

// The same for FFmpeg's RTP demuxer reading an SDP of the same stream, until the stream has
// been quiet for a while after its last frame (its reads are interrupted then): every packet
// of the clip has been taken by then.
double FfmpegPass(PacedSender& sender, size_t frameCount, const std::string& sdpPath, uint16_t port) {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file,udp,rtp", 0);
    av_dict_set(&options, "buffer_size", "4194304", 0);
    AVFormatContext* in = avformat_alloc_context();
    in->interrupt_callback.callback = [](void* opaque) {
        return static_cast<PacedSender*>(opaque)->QuietFor(std::chrono::milliseconds(300)) ? 1 : 0;
    };
    in->interrupt_callback.opaque = &sender;
    const int opened = avformat_open_input(&in, sdpPath.c_str(), av_find_input_format("sdp"), &options);
    av_dict_free(&options);
    if (opened < 0) {
        return -1.0;
    }
    AVPacket* pkt = av_packet_alloc();
    const double cpu = ProcessCpuSeconds();
    sender.Start(port, frameCount);
    const double startSender = sender.CpuSeconds();
    size_t frames = 0;
    while (av_read_frame(in, pkt) >= 0) {
        av_packet_unref(pkt);
        ++frames;
    }
    const double used = ProcessCpuSeconds() - cpu - (sender.CpuSeconds() - startSender);
    sender.Stop();
    av_packet_free(&pkt);
    avformat_close_input(&in);
    return frames >= frameCount ? used : -1.0;
}

// The product's real UDP receive (RtpSession on the 16-thread streaming pool, one context per
// thread) against FFmpeg's RTP demuxer, interleaved, the same clip (250 frames) to each per
// iteration: vs_ffmpeg is how many times less CPU per MB the product takes (goal >= 1.5).
void BM_RtpUdpReceiveVsFfmpeg(benchmark::State& state) {
    const Recorded& r = Stream();
    const uint16_t ffmpegPort = FreeEvenUdpPort();
    const std::string sdpPath = r.dir + "/stream.sdp";
    std::ofstream(sdpPath) << "v=0\r\no=- 0 0 IN IP4 127.0.0.1\r\ns=bench\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
                           << "m=video " << ffmpegPort << " RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n"
                           << "a=fmtp:96 packetization-mode=1\r\n";
    Vantora::Library::ThreadPool pool(16, Vantora::Library::ThreadPool::Spread::ContextPerThread);
    pool.Start();
    PacedSender toProduct;
    PacedSender toFfmpeg;
    const size_t frameCount = r.frameEnds.size();
    double ours = 0;
    double theirs = 0;
    std::vector<double> ratios;
    for (auto _ : state) {
        const double o = ProductPass(pool, toProduct, frameCount);
        const double t = FfmpegPass(toFfmpeg, frameCount, sdpPath, ffmpegPort);
        if (o <= 0 || t <= 0) {
            state.SkipWithError("a receiver did not get the clip");
            break;
        }
        ours += o;
        theirs += t;
        ratios.push_back(t / o);
    }
    pool.Stop();
    std::filesystem::remove(sdpPath);
    if (ratios.empty()) {
        return;
    }
    std::sort(ratios.begin(), ratios.end());
    const double mb = static_cast<double>(r.bytes * ratios.size()) / 1e6;
    state.counters["cpu_ms_per_MB"] = 1000.0 * ours / mb;
    state.counters["ffmpeg_cpu_ms_per_MB"] = 1000.0 * theirs / mb;
    state.counters["vs_ffmpeg"] = theirs / ours;
    state.counters["vs_ffmpeg_min"] = ratios.front();
    state.counters["vs_ffmpeg_median"] = ratios[ratios.size() / 2];
}
BENCHMARK(BM_RtpUdpReceiveVsFfmpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
