/*
 * Splits talk audio into RTP packets and queues them until the caller clears the list. Sequence
 * number, time stamp and leftover bits carry over from one BuildPackets call to the next, so
 * chunks must come in playing order.
 */
#include "BackChannelRtpSink.h"

#include <cstring>

namespace Vantora::Rtsp {

// Zero bits would divide by zero in BuildPackets, so it becomes 8.
BackChannelRtpSink::BackChannelRtpSink(uint8_t type, uint32_t rate, uint32_t bits)
    : payloadType(type), clockRate(rate), bitsPerSample(bits == 0 ? 8 : bits) {}

uint32_t BackChannelRtpSink::BitsPerSample(const std::string& codecName, int32_t channels) {
    const struct {
        const char* name;
        uint32_t bits;
    } g726[] = {{"G726-16", 2}, {"G726-24", 3}, {"G726-32", 4}, {"G726-40", 5}};
    for (const auto& entry : g726) {
        if (codecName == entry.name) {
            return entry.bits;
        }
    }
    if (codecName == "L16") {
        // One time stamp step covers a sample of every channel: stereo gives 32 bits.
        return 16u * static_cast<uint32_t>(channels > 0 ? channels : 1);
    }
    return 8;
}

void BackChannelRtpSink::BuildPackets(const uint8_t* data, size_t size) {
    while (size != 0) {
        const size_t len = size < kMaxPayload ? size : kMaxPayload;
        // The cast wraps the sequence number from 65535 to 0, as RTP expects.
        auto packet = std::make_shared<RtpPacket>(static_cast<uint16_t>(sequenceCounter), len + 12);
        uint8_t* p = packet->data.get();
        p[0] = 0x80;
        p[1] = static_cast<uint8_t>((spurtStarts ? 0x80 : 0x00) | (payloadType & 0x7F));
        spurtStarts = false;
        p[2] = static_cast<uint8_t>(packet->sequenceNumber >> 8);
        p[3] = static_cast<uint8_t>(packet->sequenceNumber & 0xFF);
        p[4] = static_cast<uint8_t>(timestamp >> 24);
        p[5] = static_cast<uint8_t>(timestamp >> 16);
        p[6] = static_cast<uint8_t>(timestamp >> 8);
        p[7] = static_cast<uint8_t>(timestamp);
        p[8] = static_cast<uint8_t>(ssrc >> 24);
        p[9] = static_cast<uint8_t>(ssrc >> 16);
        p[10] = static_cast<uint8_t>(ssrc >> 8);
        p[11] = static_cast<uint8_t>(ssrc);
        std::memcpy(p + 12, data, len);
        ++sequenceCounter;
        // With 3-bit samples, 1444 bytes are 11552 bits: the time stamp moves by 3850 and 2 bits
        // stay for the next packet, so rounding never adds up to drift.
        pendingBits += static_cast<uint64_t>(len) * 8u;
        timestamp += static_cast<uint32_t>(pendingBits / bitsPerSample);
        pendingBits %= bitsPerSample;
        packets.push_back(std::move(packet));
        data += len;
        size -= len;
    }
}

} // namespace Vantora::Rtsp
