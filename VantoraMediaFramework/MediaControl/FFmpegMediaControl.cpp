#include "MediaControl/FFmpegMediaControl.h"

#include "Logging.h"
#include "MediaSource/FFmpegFrameSource.h"
#include "MediaSource/FFmpegReader.h"

#include <QDir>
#include <QFileInfo>

namespace Vantora::Media {

namespace {

constexpr const char* kTag = "[FFmpegMediaControl] ";

void setStatus(FrameSourceBase* source, FrameSourceBase::PlayStatus value) {
    if (source->status.exchange(value) != value) {
        emit source->statusChanged();
    }
}

void setPlaybackState(FrameSourceBase* source, MediaControlBase::PlaybackState state) {
    source->playbackState = state;
    emit source->playbackStateChanged();
}

} // namespace

FFmpegMediaControl::FFmpegMediaControl(QObject* parent) : MediaControlBase(parent) {
    // The reader's open result crosses threads queued.
    qRegisterMetaType<MediaControlBase::Error>("Vantora::Media::MediaControlBase::Error");
    m_reader = new FFmpegReader(nullptr);
    m_source = new FFmpegFrameSource(m_reader->getMediaSourceQueue(), nullptr);
    connect(m_reader, &FFmpegReader::openResult, this, &FFmpegMediaControl::onOpenResult);
    VLOG_DEBUG(kTag, "FFmpegMediaControl()");
    m_reader->start();
    m_source->start();
}

FFmpegMediaControl::~FFmpegMediaControl() {
    VLOG_DEBUG(kTag, "~FFmpegMediaControl()");
    close();
    delete m_source;
    delete m_reader;
}

FrameSourceBase* FFmpegMediaControl::source() const {
    return m_source;
}

void FFmpegMediaControl::open() {
    const QString path = QDir::toNativeSeparators(mediaParam.localResource.toLocalFile());
    m_source->setAttributes(QFileInfo(path).fileName());
    setPlaybackState(m_source, PlayingState);
    setStatus(m_source, FrameSourceBase::Loading);
    m_reader->open(path);
    VLOG_DEBUG(kTag, "open(), path={}", m_reader->localResource());
}

void FFmpegMediaControl::close() {
    VLOG_DEBUG(kTag, "close(), path={}", m_reader->localResource());
    m_reader->close();
}

void FFmpegMediaControl::setSpeed(float playbackSpeed, qint64 lastPlaybackTimeMsec) {
    VLOG_DEBUG(kTag, "setSpeed(), path={}, speed={}", m_reader->localResource(), playbackSpeed);
    if (playbackSpeed != m_lastSpeed) {
        if (FFmpegReader::needToResetPlay(m_lastSpeed, playbackSpeed)) {
            m_cSeq.next();
        }
        m_lastSpeed = playbackSpeed;
    }
    m_reader->setSpeed(playbackSpeed, lastPlaybackTimeMsec, m_cSeq.current());
    m_source->setPlaySpeed(playbackSpeed, m_cSeq.current());
}

void FFmpegMediaControl::seek(qint64 playbackTimeMsec) {
    VLOG_DEBUG(kTag, "seek(), path={}, timeMsec={}", m_reader->localResource(), playbackTimeMsec);
    const uint8_t cSeq = m_cSeq.next();
    m_reader->seek(playbackTimeMsec, cSeq);
    m_source->seek(playbackTimeMsec, cSeq);
}

void FFmpegMediaControl::play(qint64 lastPlaybackTimeMsec) {
    VLOG_DEBUG(kTag, "play(), lastSpeed={}, path={}", m_lastSpeed, m_reader->localResource());
    const uint8_t cSeq = m_cSeq.next();
    m_reader->play(lastPlaybackTimeMsec, m_lastSpeed, cSeq);
    m_source->play(m_lastSpeed, cSeq);
    setPlaybackState(m_source, PlayingState);
}

void FFmpegMediaControl::pause() {
    VLOG_DEBUG(kTag, "pause(), path={}", m_reader->localResource());
    m_reader->pause(m_cSeq.current());
    m_source->pause(m_cSeq.current());
    setPlaybackState(m_source, PausedState);
}

void FFmpegMediaControl::step(bool isForward, qint64 lastPlaybackTimeMsec) {
    VLOG_DEBUG(kTag, "step(), path={}, isForward={}", m_reader->localResource(), isForward);
    if (!isForward) {
        m_cSeq.next();
    }
    m_reader->step(isForward, lastPlaybackTimeMsec, m_cSeq.current());
    m_source->step(isForward, m_cSeq.current());
}

void FFmpegMediaControl::sleep(bool isOn) {
    VLOG_DEBUG(kTag, "sleep(), path={}, isOn={}", m_reader->localResource(), isOn);
    m_reader->sleep(isOn);
    m_source->sleep(isOn);
    if (!isOn) {
        setStatus(m_source, FrameSourceBase::Loading);
    }
}

void FFmpegMediaControl::onOpenResult(MediaControlBase::Error error) {
    switch (error) {
    case NoError:
        if (m_source->duration != m_reader->duration()) {
            m_source->duration = m_reader->duration();
            emit m_source->durationChanged();
        }
        if (!m_source->supportDuration) {
            m_source->supportDuration = true;
            emit m_source->supportDurationChanged();
        }
        break;
    case FormatError:
        setStatus(m_source, FrameSourceBase::Failed_InvalidFormat);
        break;
    default:
        setStatus(m_source, FrameSourceBase::Failed_InvalidMedia);
        break;
    }
    emit openResult(error);
}

} // namespace Vantora::Media
