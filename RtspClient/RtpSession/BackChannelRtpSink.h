#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vantora::Rtsp {

// One built talk packet: 12-byte RTP header and payload.
struct RtpPacket {
    RtpPacket(uint16_t sequence, size_t bytes) : sequenceNumber(sequence), data(new uint8_t[bytes]), size(bytes) {}
    uint16_t sequenceNumber;
    std::unique_ptr<uint8_t[]> data;
    size_t size;
};

// Cuts chunks of talk audio into RTP packets of at most 1444 payload bytes. It neither
// sends nor encodes; the RTSP session sends every packet of Packets() and then clears them.
class BackChannelRtpSink {
public:
    static constexpr size_t kMaxPayload = 1444;
    static constexpr uint32_t kSsrc = 0x481AD8D6;

    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // The clock is the wall clock unless a test drives its own.
    BackChannelRtpSink(uint8_t payloadType, uint32_t clockRate, Clock clock = {});
    BackChannelRtpSink(const BackChannelRtpSink&) = delete;
    BackChannelRtpSink& operator=(const BackChannelRtpSink&) = delete;

    void BuildPackets(const uint8_t* data, size_t size);
    std::vector<std::shared_ptr<RtpPacket>>& Packets() { return packets; }
    void ClearPakcets() { packets.clear(); }

private:
    std::vector<std::shared_ptr<RtpPacket>> packets;
    uint8_t payloadType;
    uint32_t clockRate;
    uint32_t timestamp = 10000;
    uint32_t sequenceCounter = 2000;
    uint32_t ssrc = kSsrc;
    bool isFirstChunk = true;
    std::chrono::system_clock::time_point lastBuildTime{};
    Clock clock;
};

} // namespace Vantora::Rtsp
