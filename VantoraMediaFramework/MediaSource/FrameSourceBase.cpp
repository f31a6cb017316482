/*
 * Gives each source its own identity and turns decoded pictures into Qt video frames. A non-null
 * picture is wrapped in a buffer, kept with its time and colour flag as the latest frame, and then
 * emitted, so slots that look at the stored frame find the one they were called for.
 */
#include "MediaSource/FrameSourceBase.h"

#include "VideoOutput/VantoraVideoBuffer.h"

#include <QUuid>

namespace Vantora::Media {

namespace {
const int g_audioFrameMetaType =
    qRegisterMetaType<AudioOutputFrameSharedPtr>("AudioOutputFrameSharedPtr");
} // namespace

FrameSourceBase::FrameSourceBase(QObject* parent)
    : QObject(parent), sourceId(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    (void)g_audioFrameMetaType;
}

FrameSourceBase::~FrameSourceBase() = default;

void FrameSourceBase::setMediaName(const QString& name) {
    if (name == mediaName) {
        return;
    }
    mediaName = name;
    mediaNameStd = name.toStdString();
    emit mediaNameChanged();
}

void FrameSourceBase::deliverVideoFrame(const std::shared_ptr<VideoOutputFrame>& picture) {
    if (!picture) {
        return;
    }
    const QSize size(picture->width, picture->height);
    auto* buffer = new VantoraVideoBuffer(picture);
    // These values are read first because the QVideoFrame built below takes ownership of the
    // buffer.
    const QVideoFrame::PixelFormat format = buffer->pixelFormat();
    const qint64 pts = buffer->ptsTimeMsec();
    const bool jpeg = buffer->useJpegColorSpace();
    QVideoFrame frame(buffer, size, format);
    lastVideoFrame = frame;
    lastVideoFrameTime = pts;
    lastVideoFrameJpeg = jpeg;
    emit newVideoFrame(frame, pts, jpeg);
}

} // namespace Vantora::Media
