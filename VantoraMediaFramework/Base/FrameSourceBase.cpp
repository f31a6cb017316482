#include "Base/FrameSourceBase.h"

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
    const QVideoFrame::PixelFormat format = buffer->pixelFormat();
    const qint64 pts = buffer->ptsTimeMsec();
    const bool jpeg = buffer->useJpegColorSpace();
    QVideoFrame frame(buffer, size, format);
    lastVideoFrame = frame;
    lastVideoFrameTime = pts;
    lastVideoFrameJpeg = jpeg;
    emit newVideoFrame(frame, pts, jpeg);
}

void FrameSourceBase::setStatus(PlayStatus value) {
    if (status.exchange(value) != value) {
        emit statusChanged();
    }
}

void FrameSourceBase::publishVideoSize(QSize size) {
    if (videoSize != size) {
        videoSize = size;
        emit videoSizeChanged();
    }
}

void FrameSourceBase::publishVideoCodec(const QString& text) {
    if (videoCodec != text) {
        videoCodec = text;
        emit videoCodecChanged();
    }
}

void FrameSourceBase::publishAudioCodec(const QString& text) {
    if (audioCodec != text) {
        audioCodec = text;
        emit audioCodecChanged();
    }
}

QString FrameSourceBase::VideoCodecText(int codec) {
    switch (codec) {
    case 1: return QStringLiteral("H.265");
    case 2: return QStringLiteral("H.264");
    case 3: return QStringLiteral("MJPEG");
    case 4: return QStringLiteral("MPEG4");
    case 5: return QStringLiteral("VP8");
    case 6: return QStringLiteral("VP9");
    case 7: return QStringLiteral("AV1");
    default: return QStringLiteral("UNKNOWN");
    }
}

QString FrameSourceBase::AudioCodecText(int codec) {
    switch (codec) {
    case 1: return QStringLiteral("G.711U");
    case 2: return QStringLiteral("G.711A");
    case 3: return QStringLiteral("G.723");
    case 4: return QStringLiteral("G.726");
    case 5: return QStringLiteral("AAC");
    default: return QStringLiteral("UNKNOWN");
    }
}

} // namespace Vantora::Media
