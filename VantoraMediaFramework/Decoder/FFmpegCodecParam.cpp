/*
 * Deep-copies a stream's codec parameters on construction and frees them with the record, so the
 * source need not outlive it.
 */
#include "Decoder/FFmpegCodecParam.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace Vantora::Media {

FFmpegCodecParam::FFmpegCodecParam(const AVCodecParameters* source, int mediaType)
    : MediaSourceFrameBase(nullptr, 0), m_mediaType(mediaType) {
    if (source == nullptr) {
        return;
    }
    codecParameters = avcodec_parameters_alloc();
    if (codecParameters != nullptr && avcodec_parameters_copy(codecParameters, source) < 0) {
        // Freeing also nulls the pointer, so a failed copy leaves nothing half-filled.
        avcodec_parameters_free(&codecParameters);
    }
}

FFmpegCodecParam::~FFmpegCodecParam() {
    avcodec_parameters_free(&codecParameters);
}

} // namespace Vantora::Media
