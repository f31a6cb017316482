/*
 * Releases picture buffers and allocates PCM blocks.
 */
#include "Decoder/MediaOutputFrame.h"

extern "C" {
#include <libavutil/mem.h>
}

namespace Vantora::Media {

VideoOutputFrame::~VideoOutputFrame() {
    // Null is a no-op; any other buffer must come from libavutil's allocator.
    av_free(planes[0]);
}

AudioOutputFrame::AudioOutputFrame(const QAudioFormat& audioFormat, size_t size)
    : format(audioFormat), m_size(size), m_data(new uint8_t[size]) {}

} // namespace Vantora::Media
