/*
 * Copies the caller's bytes into an owned buffer; null or empty input leaves data null, which
 * delete[] accepts.
 */
#include "RtspTypes.h"

#include <cstring>

namespace Vantora::Rtsp {

BackChannelData::BackChannelData(const uint8_t* bytes, uint32_t count) {
    if (bytes != nullptr && count > 0) {
        data = new uint8_t[count];
        std::memcpy(data, bytes, count);
        size = count;
    }
}

BackChannelData::~BackChannelData() { delete[] data; }

} // namespace Vantora::Rtsp
