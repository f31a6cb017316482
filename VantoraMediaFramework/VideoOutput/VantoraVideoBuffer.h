#pragma once

#include "Decoder/MediaOutputFrame.h"

#include <QAbstractPlanarVideoBuffer>
#include <QVideoFrame>

#include <memory>

namespace Vantora::Media {

// One decoded picture handed to Qt without a copy: the buffer takes the frame's block over
// (the frame's planes[0] becomes null) and frees it when the last QVideoFrame sharing the
// buffer is gone.
class VantoraVideoBuffer final : public QAbstractPlanarVideoBuffer {
public:
    explicit VantoraVideoBuffer(const std::shared_ptr<VideoOutputFrame>& frame);
    ~VantoraVideoBuffer() override;
    VantoraVideoBuffer(const VantoraVideoBuffer&) = delete;
    VantoraVideoBuffer& operator=(const VantoraVideoBuffer&) = delete;

    int map(MapMode mode, int* numBytes, int bytesPerLine[4], uchar* data[4]) override;
    void unmap() override { m_mapMode = NotMapped; }
    MapMode mapMode() const override { return m_mapMode; }

    QVideoFrame::PixelFormat pixelFormat() const { return m_pixelFormat; }
    qint64 ptsTimeMsec() const { return m_ptsTimeMsec; }
    bool useJpegColorSpace() const { return m_useJpegColorSpace; }

    // Qt's format for libavutil's pixel format number, and whether it is full-range YUV.
    static QVideoFrame::PixelFormat PixelFormatOf(int avPixelFormat, bool* jpegColorSpace = nullptr);

private:
    uchar* m_planes[4] = {nullptr, nullptr, nullptr, nullptr};
    int m_bytesPerLine[4] = {0, 0, 0, 0};
    int m_planeCount = 0;
    int m_byteCount = 0;
    MapMode m_mapMode = NotMapped;
    QVideoFrame::PixelFormat m_pixelFormat = QVideoFrame::Format_Invalid;
    qint64 m_ptsTimeMsec = 0;
    bool m_useJpegColorSpace = false;
};

} // namespace Vantora::Media
