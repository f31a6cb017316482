#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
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
// Time stamps count the samples sent (RFC 3550 5.1), so that a receiver plays the talk
// without gaps or overlaps whatever the pace the chunks come at; the marker bit is on the
// first packet of the talk spurt only.
class BackChannelRtpSink {
public:
    static constexpr size_t kMaxPayload = 1444;
    static constexpr uint32_t kSsrc = 0x481AD8D6;

    // `bitsPerSample`: 8 for G.711, 2 to 5 for G.726, 16 per channel for L16.
    BackChannelRtpSink(uint8_t payloadType, uint32_t clockRate, uint32_t bitsPerSample = 8);
    BackChannelRtpSink(const BackChannelRtpSink&) = delete;
    BackChannelRtpSink& operator=(const BackChannelRtpSink&) = delete;

    void BuildPackets(const uint8_t* data, size_t size);
    std::vector<std::shared_ptr<RtpPacket>>& Packets() { return packets; }
    void ClearPakcets() { packets.clear(); }

    // The bits per sample of a talk codec as the SDP names it (8 when it is none of those).
    static uint32_t BitsPerSample(const std::string& codecName, int32_t channels);

private:
    std::vector<std::shared_ptr<RtpPacket>> packets;
    uint8_t payloadType;
    uint32_t clockRate;
    uint32_t bitsPerSample;
    uint32_t timestamp = 10000;
    uint64_t pendingBits = 0;  // bits sent that make no whole sample yet
    uint32_t sequenceCounter = 2000;
    uint32_t ssrc = kSsrc;
    bool spurtStarts = true;
};

} // namespace Vantora::Rtsp
