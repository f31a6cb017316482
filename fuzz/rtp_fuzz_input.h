#pragma once

// Splits a fuzz input into RTP packets: each one is a 16-bit big-endian length and that
// many bytes; a length past the end takes what is left.

#include "RtpSource.h"

#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace RtpFuzz {

template <typename Each>
void ForEachPacket(const uint8_t* data, size_t size, Each&& each) {
    while (size >= 2) {
        size_t length = (static_cast<size_t>(data[0]) << 8) | data[1];
        data += 2;
        size -= 2;
        if (length > size) {
            length = size;
        }
        // Packets are handed over in a buffer of their own size so that any read past the
        // packet is caught.
        std::vector<uint8_t> packet(data, data + length);
        each(packet.data(), packet.size());
        data += length;
        size -= length;
    }
}

inline void Quiet() {
    static const bool once = [] {
        spdlog::set_level(spdlog::level::off);
        return true;
    }();
    (void)once;
}

inline Vantora::Rtsp::MediaSourceFrameHandler CheckingHandler() {
    return [](const std::shared_ptr<Vantora::Media::MediaSourceFrameBase>& frame) {
        volatile uint8_t sink = 0;
        for (size_t i = 0; i < frame->dataSize; ++i) {
            sink = sink ^ frame->data[i];
        }
        (void)sink;
    };
}

} // namespace RtpFuzz
