#include "BackChannelRtpSink.h"

#include <cstring>

namespace Vantora::Rtsp {

BackChannelRtpSink::BackChannelRtpSink(uint8_t type, uint32_t rate, Clock wallClock)
    : payloadType(type), clockRate(rate), clock(std::move(wallClock)) {
    if (!clock) {
        clock = [] { return std::chrono::system_clock::now(); };
    }
}

void BackChannelRtpSink::BuildPackets(const uint8_t* data, size_t size) {
    const auto now = clock();
    if (isFirstChunk) {
        isFirstChunk = false;
    } else {
        const int64_t elapsedUs = std::chrono::duration_cast<std::chrono::microseconds>(now - lastBuildTime).count();
        const int64_t increment = (elapsedUs / 1000) * static_cast<int64_t>(clockRate) / 1000;
        timestamp += static_cast<uint32_t>(increment);
    }
    lastBuildTime = now;

    while (size != 0) {
        const size_t len = size < kMaxPayload ? size : kMaxPayload;
        auto packet = std::make_shared<RtpPacket>(static_cast<uint16_t>(sequenceCounter), len + 12);
        uint8_t* p = packet->data.get();
        p[0] = 0x80;
        p[1] = static_cast<uint8_t>((size <= kMaxPayload ? 0x80 : 0x00) | (payloadType & 0x7F));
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
        packets.push_back(std::move(packet));
        data += len;
        size -= len;
    }
}

} // namespace Vantora::Rtsp
