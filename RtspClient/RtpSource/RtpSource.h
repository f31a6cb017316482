#pragma once

#include "MediaSourceFrame.h"
#include "RtspSharedTypes.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vantora::Rtsp {

// The growable assembly buffer of a depacketizer. It only ever grows (to twice the size
// needed), so steady streams assemble without copying on the way; it never grows past
// kMaxFrameSize: an append that would is refused and marks the buffer overflowed, and the
// source then drops the frame.
struct MediaFrame {
    static constexpr size_t kMaxFrameSize = 16 * 1024 * 1024;

    explicit MediaFrame(size_t initialCapacity);
    ~MediaFrame();
    MediaFrame(const MediaFrame&) = delete;
    MediaFrame& operator=(const MediaFrame&) = delete;

    bool Append(const uint8_t* bytes, size_t n);
    // Hands the assembled bytes over (zero-padded as a frame payload must be) and starts
    // an empty buffer of the same capacity, so a frame leaves without being copied.
    std::unique_ptr<uint8_t[]> TakePayload();
    void Reset() {
        writePtr = data;
        length = 0;
        overflowed = false;
    }
    bool Empty() const { return length == 0; }

    uint8_t* data = nullptr;
    size_t capacity = 0;
    uint8_t* writePtr = nullptr;
    size_t length = 0;
    bool overflowed = false;
};

// Base of every depacketizer: checks and parses the RTP header, takes time and request
// number from the replay header extension, drives the codec's three steps and times
// each completed frame before handing it to CallbackData.
class RtpSource : public std::enable_shared_from_this<RtpSource> {
public:
    RtpSource();
    virtual ~RtpSource();
    RtpSource(const RtpSource&) = delete;
    RtpSource& operator=(const RtpSource&) = delete;

    void Initialize(const std::string& url, RtspPlayControlType type, const MediaSourceFrameHandler& callback,
                    size_t capacity);
    virtual void Setup(MediaStreamInfo& info);

    // One RTP packet. The bytes are copied before any depacketizer rewrites them in place.
    void ReadData(const uint8_t* packet, size_t size);
    // One RTP packet in a buffer the caller hands over for this call: a depacketizer may
    // rewrite its header bytes in place, so the payload is copied once, into the frame.
    void ReadPacketInPlace(uint8_t* packet, size_t size);

    // Live start time (from the PLAY reply's Date) and RTCP sender-report pairs. Both may be
    // called from another strand than ReadData; they hand the values over under a lock and
    // ReadData takes them up before its next packet.
    void SetCurrentTimveVal(const int64_t& msec);
    void SetSynchronizedUsingRTCP(const int64_t& msec, uint32_t rtpTimestamp);
    void Close();

    // When the stream was requested; written by the track right after Setup.
    std::chrono::steady_clock::time_point requestStart{};

    // Read-only views for the track and for tests.
    uint32_t FrameSequence() const { return frameSequence; }
    int64_t PtsMsec() const { return ptsMsec; }
    uint8_t CSeq() const { return cSeq; }
    uint32_t ClockRate() const { return clockRate; }
    const std::string& CodecName() const { return codecName; }
    bool IsClosed() const { return closed.load(); }

protected:
    virtual bool ProcessSpecialHeader(uint8_t* payload, size_t size, size_t& skip);
    virtual bool AddData(uint8_t* data, size_t size, size_t& rest);
    virtual void CallbackData() = 0;

    bool AppendToFrame(const uint8_t* bytes, size_t n) { return frameBuffer->Append(bytes, n); }
    void ResetFrame();

    // Video sources whose senders may leave out the marker bit: a packet with a new time
    // stamp first completes the frame held so far.
    bool completeOnNewTimestamp = false;
    // Predictive video: after a sequence gap the rest of the picture that lost packets is
    // dropped, and so is every frame up to the next key frame, which decodes on its own.
    bool resumeAtKeyFrame = false;
    bool awaitingKeyFrame = false;

    uint32_t payloadType = 0;
    uint32_t clockRate = 0;
    std::string codecName;
    std::string url;
    RtspPlayControlType playControlType = Live;
    uint32_t timestamp = 0;
    uint16_t sequenceNumber = 0;
    const uint8_t* packetData = nullptr;
    size_t packetSize = 0;
    size_t extensionLength = 0;
    size_t extensionOffset = 0;
    bool skipAnyExtension = true;
    bool marker = false;
    bool unitStart = true;
    bool unitEnd = true;
    std::shared_ptr<MediaFrame> frameBuffer;
    MediaSourceFrameHandler frameCallback;
    std::atomic<bool> closed{false};
    uint8_t cSeq = 0;
    uint8_t previousCSeq = 0;
    int64_t ptsMsec = 0;
    uint32_t rtpTimeMsec = 0;
    uint32_t previousRtpTimeMsec = 0;
    uint32_t frameSequence = 0;
    bool rtcpSynchronized = false;
    int64_t rtcpNtpMsec = 0;
    uint32_t rtcpRtpTimestamp = 0;

private:
    void TakePendingTimeBase();
    void TimeCompletedFrame();
    void ReadReplayExtension(const uint8_t* ext);
    void ReadWritable(uint8_t* p, size_t size);
    void DeliverFrame();

    // Sequence and time-stamp continuity.
    bool haveSequence = false;
    bool haveUnwrapped = false;
    uint32_t lastTimestamp = 0;
    int64_t unwrappedTimestamp = 0;
    bool havePreviousFrameTime = false;
    bool haveTimeBase = false;  // a PLAY date or a sender report has been taken
    int64_t previousFrameMsec = 0;
    bool frameTimestampValid = false;
    uint32_t frameTimestamp = 0;
    uint32_t lastPacketTimestamp = 0;
    bool droppingPicture = false;
    uint32_t droppedTimestamp = 0;

    // Writable copy of a packet given read-only; reused, so it allocates only when it grows.
    std::vector<uint8_t> packetCopy;

    // Hand-over of the time bases from the RTSP and RTCP strands.
    std::mutex timeBaseMutex;
    std::atomic<bool> timeBasePending{false};
    bool pendingStartTime = false;
    int64_t pendingStartMsec = 0;
    bool pendingRtcp = false;
    int64_t pendingRtcpMsec = 0;
    uint32_t pendingRtcpTimestamp = 0;
};

} // namespace Vantora::Rtsp
