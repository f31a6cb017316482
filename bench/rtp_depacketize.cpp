// Throughput of the H.264 depacketizer on a recorded stream of FFmpeg's RTP muxer (a 10 s
// 1280x720 25 fps clip in 1200-byte packets). Anchors in the same run: memcpy of the same
// bytes (the limit), and FFmpeg's own RTP demuxer receiving the same packets over loopback
// UDP next to ours receiving them the same way (the ratio).

#include "H264RtpSource.h"

#include <benchmark/benchmark.h>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Vantora::Rtsp::H264RtpSource;
using Vantora::Rtsp::MediaStreamInfo;

struct Recorded {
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

void BM_H264Depacketize(benchmark::State& state) {
    const Recorded& r = Stream();
    size_t frames = 0;
    auto source = MakeSource(frames);
    std::vector<std::vector<uint8_t>> packets = r.packets;
    const auto sequenceStep = static_cast<uint16_t>(packets.size());
    for (auto _ : state) {
        for (auto& p : packets) {
            source->ReadData(p.data(), p.size());
        }
        state.PauseTiming();
        for (auto& p : packets) {
            Continue(p, sequenceStep, 250 * 3600);
        }
        state.ResumeTiming();
    }
    Counters(state, frames, r.bytes * static_cast<size_t>(state.iterations()));
}
BENCHMARK(BM_H264Depacketize)->Unit(benchmark::kMillisecond);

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

// Loopback UDP shared by both receivers: the sender keeps a few frames ahead of the reader.
class LoopbackSender {
public:
    explicit LoopbackSender(uint16_t toPort) {
        fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(toPort);
    }
    ~LoopbackSender() { ::close(fd); }
    // Sends the next frame's packets of the endless stream.
    void SendFrame() {
        const Recorded& r = Stream();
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
    }

private:
    int fd;
    sockaddr_in to{};
    size_t frame = 0;
    size_t pass = 0;
};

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

constexpr size_t kAhead = 4;

void BM_OursOverLoopbackUdp(benchmark::State& state) {
    const Recorded& r = Stream();
    const uint16_t port = FreeEvenUdpPort();
    int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    int rcvbuf = 4 << 20;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &rcvbuf, sizeof rcvbuf);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    LoopbackSender sender(port);
    size_t frames = 0;
    auto source = MakeSource(frames);
    std::vector<uint8_t> datagram(65535);
    size_t sent = 0;
    for (auto _ : state) {
        const size_t target = frames + r.frameEnds.size();
        while (frames < target) {
            while (sent < frames + kAhead) {
                sender.SendFrame();
                ++sent;
            }
            const ssize_t n = ::recv(fd, datagram.data(), datagram.size(), 0);
            if (n > 0) {
                source->ReadData(datagram.data(), static_cast<size_t>(n));
            }
        }
    }
    ::close(fd);
    Counters(state, frames, r.bytes * static_cast<size_t>(state.iterations()));
}
BENCHMARK(BM_OursOverLoopbackUdp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FfmpegRtpDemuxerOverLoopbackUdp(benchmark::State& state) {
    const Recorded& r = Stream();
    const uint16_t port = FreeEvenUdpPort();
    const std::string sdpPath = r.dir + "/stream.sdp";
    std::ofstream(sdpPath) << "v=0\r\no=- 0 0 IN IP4 127.0.0.1\r\ns=bench\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
                           << "m=video " << port << " RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n"
                           << "a=fmtp:96 packetization-mode=1\r\n";
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file,udp,rtp", 0);
    av_dict_set(&options, "buffer_size", "4194304", 0);
    AVFormatContext* in = nullptr;
    if (avformat_open_input(&in, sdpPath.c_str(), av_find_input_format("sdp"), &options) < 0) {
        av_dict_free(&options);
        state.SkipWithError("FFmpeg could not open the SDP");
        return;
    }
    av_dict_free(&options);
    LoopbackSender sender(port);
    AVPacket* pkt = av_packet_alloc();
    size_t frames = 0;
    size_t sent = 0;
    for (auto _ : state) {
        const size_t target = frames + r.frameEnds.size();
        while (frames < target) {
            while (sent < frames + kAhead) {
                sender.SendFrame();
                ++sent;
            }
            if (av_read_frame(in, pkt) < 0) {
                state.SkipWithError("FFmpeg stopped reading");
                break;
            }
            av_packet_unref(pkt);
            ++frames;
        }
    }
    av_packet_free(&pkt);
    avformat_close_input(&in);
    Counters(state, frames, r.bytes * static_cast<size_t>(state.iterations()));
}
BENCHMARK(BM_FfmpegRtpDemuxerOverLoopbackUdp)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
