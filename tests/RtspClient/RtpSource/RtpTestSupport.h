#pragma once

#include "MediaSourceFrame.h"
#include "RtspSharedTypes.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vantora::Test::Rtp {

using Bytes = std::vector<uint8_t>;

// One RTP packet (RFC 3550). `extension` is the whole header extension, its 4-byte header
// included; `padding` adds that many padding bytes with the P bit.
Bytes MakeRtp(uint16_t sequence, uint32_t timestamp, bool marker, const Bytes& payload, const Bytes& extension = {},
              uint8_t payloadType = 96, uint8_t padding = 0);

// The 12-byte replay header extension: NTP time, flags, CSeq byte and minutes.
Bytes ReplayExtension(uint16_t id, uint32_t ntpSeconds, uint32_t ntpFraction, uint8_t cSeq, int16_t minutes = 0);

// An extension with the given identifier and data (whose length must be a multiple of 4).
Bytes Extension(uint16_t id, const Bytes& data);

std::string Md5Hex(const uint8_t* data, size_t size);

// Collects delivered frames; tests wait on the count with a bound.
class FrameCollector {
public:
    Rtsp::MediaSourceFrameHandler Handler();
    size_t Count();
    std::vector<std::shared_ptr<Media::MediaSourceFrameBase>> Frames();
    bool WaitFor(size_t count, std::chrono::milliseconds timeout);
    using Done = std::function<bool(const std::vector<std::shared_ptr<Media::MediaSourceFrameBase>>&)>;
    bool WaitUntil(const Done& done, std::chrono::milliseconds timeout);

    template <typename T>
    std::vector<std::shared_ptr<T>> As() {
        std::vector<std::shared_ptr<T>> out;
        for (auto& f : Frames()) {
            out.push_back(std::dynamic_pointer_cast<T>(f));
        }
        return out;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::shared_ptr<Media::MediaSourceFrameBase>> frames;
};

// Runs a program to its end; its exit status (-1 when it could not start).
int RunProgram(const std::vector<std::string>& argv, const std::string& logFile);

// Per-frame MD5s that `ffmpeg -f framemd5` prints for `file` (decoded, or packets with copy).
std::vector<std::string> FfmpegFrameHashes(const std::vector<std::string>& inputArgs,
                                           const std::vector<std::string>& outputArgs, const std::string& workDir);

void WriteFrames(const std::string& path, const std::vector<std::shared_ptr<Media::MediaSourceFrameBase>>& frames);

// One UDP track on loopback receiving what `ffmpeg -f rtp` sends, with its sender reports.
struct FfmpegRtpResult {
    bool ok = false;
    std::string error;
    std::vector<std::shared_ptr<Media::MediaSourceFrameBase>> frames;
};
// `done` tells when everything that was sent has arrived; the wait for it is bounded.
FfmpegRtpResult ReceiveFromFfmpeg(Rtsp::MediaStreamInfo info, Rtsp::RtspPlayControlType type,
                                  const std::vector<std::string>& ffmpegInputAndCodec, const FrameCollector::Done& done,
                                  const std::string& workDir);
FrameCollector::Done AtLeast(size_t frames);

// Index of the first frame timed by a sender report (wall-clock time after 2020); a frame
// completed before the first report arrived on its own socket keeps the time it had.
size_t FirstWallClockFrame(const std::vector<std::shared_ptr<Media::MediaSourceFrameBase>>& frames);

// The same with any sender: `argv` gets the track's RTP and RTCP ports and the two ports the
// sender must send from (the only ones the track accepts).
struct TrackPorts {
    uint16_t rtp, rtcp, senderRtp, senderRtcp;
};
FfmpegRtpResult ReceiveFromPeer(Rtsp::MediaStreamInfo info, Rtsp::RtspPlayControlType type,
                                const std::function<std::vector<std::string>(const TrackPorts&)>& argv,
                                const FrameCollector::Done& done, const std::string& workDir);

} // namespace Vantora::Test::Rtp
