/*
 * Names codecs and manages the payload array behind the media frames. A frame either copies its
 * bytes or adopts an array, and the destructor frees it in both cases with delete[].
 */
#include "MediaSourceFrame.h"

#include <cstring>

namespace Vantora::Media {

const char* VideoCodecName(VideoCodecType codec) {
    switch (codec) {
    case VideoCodecType::H265: return "H265";
    case VideoCodecType::H264: return "H264";
    case VideoCodecType::MJPEG: return "MJPEG";
    case VideoCodecType::MPEG4: return "MPEG4";
    case VideoCodecType::VP8: return "VP8";
    case VideoCodecType::VP9: return "VP9";
    case VideoCodecType::AV1: return "AV1";
    default: return "UNKNOWN";
    }
}

MediaSourceFrameBase::MediaSourceFrameBase(const uint8_t* bytes, size_t size) {
    if (bytes != nullptr && size > 0) {
        data = new uint8_t[size + kPayloadPadding];
        std::memcpy(data, bytes, size);
        std::memset(data + size, 0, kPayloadPadding);
        dataSize = size;
    }
}

MediaSourceFrameBase::MediaSourceFrameBase(std::unique_ptr<uint8_t[]> payload, size_t size) {
    // With `size` 0 the array is not released, so the unique_ptr frees it and the frame stays
    // empty.
    if (payload && size > 0) {
        data = payload.release();
        dataSize = size;
    }
}

MediaSourceFrameBase::~MediaSourceFrameBase() {
    delete[] data;
    data = nullptr;
    dataSize = 0;
}

} // namespace Vantora::Media
