#include "RtpSource.h"

#include "Logging.h"

#include <chrono>
#include <cstring>

namespace Vantora::Rtsp {
namespace {

constexpr const char* kTag = "[RTSP-RTPS] ";

constexpr int64_t kNtpToUnixMsec = 2208988800000LL;
// A packet this far behind the latest one is a duplicate or a straggler the reordering
// window did not catch; further back it is taken as a new numbering (a new request).
constexpr uint16_t kLateWindow = 1024;

uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
uint32_t Read32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

// Floor division for a tick count that may have gone below its starting point.
int64_t TicksToMsec(int64_t ticks, uint32_t clockRate) {
    const int64_t num = ticks * 1000 + clockRate / 2;
    int64_t q = num / clockRate;
    if ((num % clockRate) != 0 && num < 0) {
        --q;
    }
    return q;
}

} // namespace

namespace {
// Room for the zeroed tail a frame payload carries once handed over.
constexpr size_t kPadding = Media::MediaSourceFrameBase::kPayloadPadding;
} // namespace

MediaFrame::MediaFrame(size_t initialCapacity) {
    capacity = initialCapacity > 0 ? initialCapacity : 1;
    data = new uint8_t[capacity + kPadding];
    writePtr = data;
}

std::unique_ptr<uint8_t[]> MediaFrame::TakePayload() {
    std::memset(data + length, 0, kPadding);
    std::unique_ptr<uint8_t[]> payload(data);
    data = new uint8_t[capacity + kPadding];
    Reset();
    return payload;
}

MediaFrame::~MediaFrame() { delete[] data; }

bool MediaFrame::Append(const uint8_t* bytes, size_t n) {
    if (overflowed) {
        return false;
    }
    if (n == 0) {
        return true;
    }
    if (n > kMaxFrameSize - length) {
        overflowed = true;
        return false;
    }
    if (length + n >= capacity) {
        const size_t newCapacity = 2 * (length + n);
        auto* grown = new uint8_t[newCapacity + kPadding];
        if (length > 0) {
            std::memcpy(grown, data, length);
        }
        delete[] data;
        data = grown;
        capacity = newCapacity;
        writePtr = data + length;
    }
    std::memcpy(writePtr, bytes, n);
    writePtr += n;
    length += n;
    return true;
}

RtpSource::RtpSource() { VLOG_DEBUG(kTag, "RtpSource()"); }

RtpSource::~RtpSource() { VLOG_DEBUG(kTag, "~RtpSource(), url={}", url); }

void RtpSource::Initialize(const std::string& trackUrl, RtspPlayControlType type,
                           const MediaSourceFrameHandler& callback, size_t capacity) {
    url = trackUrl;
    playControlType = type;
    frameCallback = callback;
    frameBuffer = std::make_shared<MediaFrame>(capacity);
}

void RtpSource::Setup(MediaStreamInfo& info) {
    if (info.codecName.empty() && info.payloadType == 26) {
        info.codecName = "JPEG";
    }
    codecName = info.codecName;
    payloadType = static_cast<uint32_t>(info.payloadType);
    clockRate = static_cast<uint32_t>(info.clockRate);
    VLOG_DEBUG(kTag, "Setup(), url={}, codec={}, payload={}, clockrate={}", url, codecName, payloadType, clockRate);
}

bool RtpSource::ProcessSpecialHeader(uint8_t*, size_t, size_t& skip) {
    unitEnd = true;
    skip = 0;
    return true;
}

bool RtpSource::AddData(uint8_t* data, size_t size, size_t& rest) {
    AppendToFrame(data, size);
    rest = 0;
    return unitEnd;
}

void RtpSource::SetCurrentTimveVal(const int64_t& msec) {
    std::lock_guard<std::mutex> lock(timeBaseMutex);
    pendingStartTime = true;
    pendingStartMsec = msec;
    timeBasePending.store(true);
}

void RtpSource::SetSynchronizedUsingRTCP(const int64_t& msec, uint32_t rtpTimestamp) {
    std::lock_guard<std::mutex> lock(timeBaseMutex);
    pendingRtcp = true;
    pendingRtcpMsec = msec;
    pendingRtcpTimestamp = rtpTimestamp;
    timeBasePending.store(true);
}

void RtpSource::TakePendingTimeBase() {
    if (!timeBasePending.exchange(false)) {
        return;
    }
    std::lock_guard<std::mutex> lock(timeBaseMutex);
    if (pendingStartTime || pendingRtcp) {
        haveTimeBase = true;
    }
    if (pendingStartTime) {
        pendingStartTime = false;
        ptsMsec = pendingStartMsec;
        rtpTimeMsec = 0;
        previousRtpTimeMsec = 0;
        havePreviousFrameTime = false;
    }
    if (pendingRtcp) {
        pendingRtcp = false;
        rtcpSynchronized = true;
        rtcpNtpMsec = pendingRtcpMsec;
        rtcpRtpTimestamp = pendingRtcpTimestamp;
    }
}

void RtpSource::Close() {
    if (!closed.exchange(true)) {
        VLOG_DEBUG(kTag, "Close(), url={}", url);
    }
}

void RtpSource::ReadReplayExtension(const uint8_t* ext) {
    const uint16_t id = Read16(ext);
    if (playControlType < CameraPlayback || (id != 0xABAC && id != 0xABAD && id != 0x4D48)) {
        return;
    }
    cSeq = ext[13];
    const uint32_t seconds = Read32(ext + 4);
    const uint32_t fraction = Read32(ext + 8);
    const int64_t base = static_cast<int64_t>(seconds) * 1000 - kNtpToUnixMsec;
    const auto us = static_cast<uint32_t>(static_cast<double>(fraction) * 1000000.0 / 4294967296.0 + 0.5);
    ptsMsec = base + us / 1000;
    if (playControlType == CameraPlayback || playControlType == CameraPlaybackByUrl) {
        const auto minutes = static_cast<int16_t>(Read16(ext + 14));
        ptsMsec += static_cast<int64_t>(minutes) * 60000;
    } else if (id == 0x4D48) {
        ptsMsec = base + fraction / 1000;
    }
}

void RtpSource::TimeCompletedFrame() {
    if (clockRate == 0) {
        rtpTimeMsec = 0;
        return;
    }
    rtpTimeMsec = static_cast<uint32_t>(static_cast<double>(timestamp) * 1000.0 / clockRate + 0.5);

    // The 32-bit time stamp is unwrapped so that its wrap-around does not move the clock,
    // and converted with the exact rate so that rates such as 44100 Hz do not drift.
    if (!haveUnwrapped) {
        unwrappedTimestamp = timestamp;
        haveUnwrapped = true;
    } else {
        unwrappedTimestamp += static_cast<int32_t>(timestamp - lastTimestamp);
    }
    lastTimestamp = timestamp;
    const int64_t frameMsec = TicksToMsec(unwrappedTimestamp, clockRate);

    if (playControlType == Live) {
        if (rtcpSynchronized) {
            const int64_t d = static_cast<int32_t>(timestamp - rtcpRtpTimestamp);
            ptsMsec = rtcpNtpMsec + d * 1000 / static_cast<int64_t>(clockRate);
        } else if (havePreviousFrameTime) {
            ptsMsec += frameMsec - previousFrameMsec;
        } else if (!haveTimeBase) {
            // The stream's first RTP can be read before its PLAY reply's date is taken:
            // the local clock stands in until then, rather than a time in 1970.
            ptsMsec = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
        }
    }
    previousFrameMsec = frameMsec;
    havePreviousFrameTime = true;
}

void RtpSource::ReadData(const uint8_t* packet, size_t size) {
    if (size <= 11) {
        VLOG_DEBUG(kTag, "ReadData() Rtp should be bigger than 12 bytes:: bytes={}, url={}", size, url);
        return;
    }
    packetCopy.assign(packet, packet + size);
    ReadWritable(packetCopy.data(), size);
}

void RtpSource::ReadPacketInPlace(uint8_t* packet, size_t size) {
    if (size <= 11) {
        VLOG_DEBUG(kTag, "ReadData() Rtp should be bigger than 12 bytes:: bytes={}, url={}", size, url);
        return;
    }
    ReadWritable(packet, size);
}

void RtpSource::ReadWritable(uint8_t* p, size_t size) {
    TakePendingTimeBase();

    timestamp = Read32(p + 4);
    packetData = p;
    packetSize = size;
    if ((p[0] >> 6) != 2) {
        VLOG_DEBUG(kTag, "ReadData() RTP version is not 2, url={}", url);
        return;
    }
    marker = (p[1] & 0x80) != 0;

    const uint16_t sequence = Read16(p + 2);
    if (haveSequence) {
        const auto behind = static_cast<uint16_t>(sequenceNumber - sequence);
        if (behind < kLateWindow) {
            VLOG_DEBUG(kTag, "ReadData() duplicate or late packet, seq={}, latest={}, url={}", sequence, sequenceNumber,
                       url);
            return;
        }
    }
    const auto expected = static_cast<uint16_t>(sequenceNumber + 1);
    const bool first = !haveSequence;
    sequenceNumber = sequence;
    haveSequence = true;
    const bool lost = sequence != expected && !first;
    if (sequence != expected) {
        VLOG_DEBUG(kTag, "ReadData() Initialize buffer for RTP SEQ NO...expectedSeq={}, currentSeq={}, url={}",
                   expected, sequence, url);
        // Before the first packet the buffer holds nothing lost, only what Setup put there
        // (the SDP's H.265 parameter sets), which the first frame needs.
        if (!first) {
            ResetFrame();
            awaitingKeyFrame = resumeAtKeyFrame;
        }
        ++frameSequence;
    }
    const uint32_t previousPacketTimestamp = lastPacketTimestamp;
    lastPacketTimestamp = timestamp;

    extensionLength = 0;
    extensionOffset = 0;
    size_t h = 12 + 4 * static_cast<size_t>(p[0] & 0x0F);
    if ((p[0] & 0x10) != 0) {
        if (h + 4 > size) {
            VLOG_DEBUG(kTag, "ReadData() Extension header size is too big, ignore it... ex_size={}, url={}", 0, url);
            return;
        }
        const size_t declared = 4 * static_cast<size_t>(Read16(p + h + 2));
        if (h + 4 + declared > size) {
            // The header contradicts the packet: nothing after it can be trusted as payload.
            VLOG_DEBUG(kTag, "ReadData() Extension header size is too big, ignore it... ex_size={}, url={}", declared,
                       url);
            return;
        }
        extensionOffset = h;
        extensionLength = declared;
        const bool replaySized = skipAnyExtension ? declared >= 12 : declared == 12;
        if (replaySized) {
            ReadReplayExtension(p + h);
        }
        h += 4 + declared;
    }

    size_t padding = 0;
    if ((p[0] & 0x20) != 0) {
        padding = p[size - 1];
    }
    if (h + padding >= size) {
        return;
    }
    uint8_t* payload = p + h;
    const size_t length = size - h - padding;

    size_t skip = 0;
    if (!ProcessSpecialHeader(payload, length, skip)) {
        VLOG_DEBUG(kTag, "RtpSource::ReadData() ProcessSpecialHeader() fail.. skip it. url={}", url);
        return;
    }
    if (resumeAtKeyFrame) {
        // A gap inside a picture (the same time stamp on both sides), or one that took the
        // start of the unit this packet continues: what is left of that picture would decode
        // wrongly, up to its marker.
        if (lost && (timestamp == previousPacketTimestamp || !unitStart)) {
            droppingPicture = true;
            droppedTimestamp = timestamp;
        }
        if (droppingPicture) {
            if (timestamp == droppedTimestamp) {
                droppingPicture = !marker;
                return;
            }
            droppingPicture = false;
        }
    }
    if (frameBuffer->Empty() && !unitStart) {
        VLOG_DEBUG(kTag, "RtpSource::ReadData() It's not begine frame.. skip it. url={}", url);
        return;
    }
    if (skip >= length) {
        VLOG_DEBUG(kTag, "RtpSource::ReadData() skipBytes is too big.. skip, psize={}, skipbytes={}, url={}", length,
                   skip, url);
        return;
    }

    // A frame whose last packet lacked the marker bit ends where the next picture's time
    // stamp begins.
    if (completeOnNewTimestamp && frameTimestampValid && timestamp != frameTimestamp && !frameBuffer->Empty()) {
        const uint32_t current = timestamp;
        timestamp = frameTimestamp;
        DeliverFrame();
        timestamp = current;
    }

    uint8_t* data = payload + skip;
    size_t n = length - skip;
    for (;;) {
        size_t rest = 0;
        const bool complete = AddData(data, n, rest);
        if (complete) {
            DeliverFrame();
        } else if (!frameTimestampValid && !frameBuffer->Empty()) {
            frameTimestamp = timestamp;
            frameTimestampValid = true;
        }
        if (rest == 0 || rest >= n) {
            break;
        }
        data += n - rest;
        n = rest;
    }
    if (frameBuffer->overflowed) {
        VLOG_DEBUG(kTag, "ReadData() frame larger than {} bytes dropped, url={}", MediaFrame::kMaxFrameSize, url);
        ResetFrame();
        ++frameSequence;
    }
}

void RtpSource::ResetFrame() {
    frameBuffer->Reset();
    frameTimestampValid = false;
}

void RtpSource::DeliverFrame() {
    if (frameBuffer->overflowed) {
        VLOG_DEBUG(kTag, "ReadData() frame larger than {} bytes dropped, url={}", MediaFrame::kMaxFrameSize, url);
        ++frameSequence;
    } else {
        TimeCompletedFrame();
        if (!closed.load()) {
            ++frameSequence;
            if (frameCallback) {
                CallbackData();
            }
        }
        previousRtpTimeMsec = rtpTimeMsec;
        previousCSeq = cSeq;
    }
    ResetFrame();
}

} // namespace Vantora::Rtsp
