// The RTSP connection reader: replies and '$' frames taken off an arbitrary byte stream,
// the way the socket's read loop takes them, with small bounds so that the limits are hit.
#include "RtspMessageReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using Vantora::Rtsp::RtspMessageLimits;
using Vantora::Rtsp::RtspMessageReader;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RtspMessageLimits limits;
    limits.maxHeaderBytes = 4096;
    limits.maxBodyBytes = 8192;
    size_t offset = 0;
    while (offset < size) {
        const auto message = RtspMessageReader::Next(data + offset, size - offset, limits);
        if (message.kind == RtspMessageReader::Kind::NeedMore || message.kind == RtspMessageReader::Kind::TooLarge) {
            if (message.needed != 0 && message.needed <= size - offset) {
                std::abort();  // claimed to need bytes it already had
            }
            break;
        }
        if (message.consumed == 0 || message.consumed > size - offset) {
            std::abort();
        }
        if (message.kind == RtspMessageReader::Kind::Frame &&
            (message.payload < data + offset || message.payload + message.payloadSize > data + size)) {
            std::abort();
        }
        offset += message.consumed;
    }
    return 0;
}
