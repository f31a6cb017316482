/*
 * Takes a decoded frame's memory block over and presents it to Qt as a planar buffer without
 * copying pixels. The constructor moves the plane pointers across, map lends them out, and the
 * destructor frees the block.
 */
#include "VideoOutput/VantoraVideoBuffer.h"

extern "C" {
#include <libavutil/mem.h>
#include <libavutil/pixfmt.h>
}

namespace Vantora::Media {

QVideoFrame::PixelFormat VantoraVideoBuffer::PixelFormatOf(int avPixelFormat, bool* jpegColorSpace) {
    if (jpegColorSpace != nullptr) {
        *jpegColorSpace = avPixelFormat == AV_PIX_FMT_YUVJ420P;
    }
    switch (avPixelFormat) {
    case AV_PIX_FMT_YUV420P:
    case AV_PIX_FMT_YUVJ420P:
        return QVideoFrame::Format_YUV420P;
    case AV_PIX_FMT_NV12:
        return QVideoFrame::Format_NV12;
    case AV_PIX_FMT_BGRA:
        return QVideoFrame::Format_BGRA32;
    default:
        return QVideoFrame::Format_Invalid;
    }
}

VantoraVideoBuffer::VantoraVideoBuffer(const std::shared_ptr<VideoOutputFrame>& frame)
    : QAbstractPlanarVideoBuffer(NoHandle) {
    // A null frame leaves a buffer with zero planes and Format_Invalid.
    if (!frame) {
        return;
    }
    m_planeCount = static_cast<int8_t>(frame->planeCount);
    // The loop in map runs to this count, so it must stay within the four-entry arrays; 5 becomes
    // 0 and map then exposes nothing.
    if (m_planeCount < 0 || m_planeCount > 4) {
        m_planeCount = 0;
    }
    m_byteCount = static_cast<int>(frame->size);
    m_pixelFormat = PixelFormatOf(frame->pixelFormat, &m_useJpegColorSpace);
    m_ptsTimeMsec = frame->ptsMsec;
    for (int i = 0; i < 4; ++i) {
        m_planes[i] = frame->planes[i];
        m_bytesPerLine[i] = frame->lineSizes[i];
    }
    // The block is ours now; the frame must not free it as well.
    frame->planes[0] = nullptr;
}

VantoraVideoBuffer::~VantoraVideoBuffer() {
    // Planes 1 to 3 are not freed separately, as the block is owned through planes[0]; av_free
    // accepts null.
    av_free(m_planes[0]);
}

int VantoraVideoBuffer::map(MapMode mode, int* numBytes, int bytesPerLine[4], uchar* data[4]) {
    m_mapMode = mode;
    if (numBytes != nullptr) {
        *numBytes = m_byteCount;
    }
    for (int i = 0; i < m_planeCount; ++i) {
        data[i] = m_planes[i];
        bytesPerLine[i] = m_bytesPerLine[i];
    }
    return m_planeCount;
}

} // namespace Vantora::Media
