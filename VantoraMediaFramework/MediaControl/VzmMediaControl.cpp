#include "MediaControl/VzmMediaControl.h"

#include "Logging.h"
#include "MediaSource/FFmpegFrameSource.h"
#include "MediaSource/VzmReader.h"

#include <QDir>

namespace Vantora::Media {

namespace {
// This control's lines carry no component tag.
constexpr const char* kTag = kNoTag;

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

VzmMediaControl::VzmMediaControl(std::unique_ptr<VzmReader> reader, QObject* parent)
    : MediaControlBase(parent), m_reader(std::move(reader)) {
    // The reader's open result crosses threads queued.
    qRegisterMetaType<MediaControlBase::Error>("Vantora::Media::MediaControlBase::Error");
    m_source = new FFmpegFrameSource(m_reader->getSourceFrameQueue(), nullptr);
    connect(m_reader.get(), &VzmReader::openResult, this, &VzmMediaControl::onOpenResult);
    VLOG_DEBUG(kTag, "VzmMediaControl::VzmMediaControl()");
    m_reader->start();
    m_source->start();
}

VzmMediaControl::~VzmMediaControl() {
    VLOG_DEBUG(kTag, "VzmMediaControl::~VzmMediaControl()");
    close();
    delete m_source;
    m_reader->stop();
    m_reader.reset();
}

FrameSourceBase* VzmMediaControl::source() const {
    return m_source;
}

void VzmMediaControl::open() {
    setPlaybackState(m_source, PlayingState);
    setStatus(m_source, FrameSourceBase::Loading);
    m_reader->open(QDir::toNativeSeparators(mediaParam.localResource.toLocalFile()));
}

void VzmMediaControl::close() {
    m_reader->close();
}

void VzmMediaControl::setSpeed(float playbackSpeed, qint64 lastPlaybackTimeMsec) {
    if (playbackSpeed != m_lastSpeed) {
        if (VzmReader::needToResetPlay(m_lastSpeed, playbackSpeed)) {
            m_cSeq.next();
        }
        m_lastSpeed = playbackSpeed;
    }
    m_reader->setSpeed(playbackSpeed, lastPlaybackTimeMsec, m_cSeq.current());
    m_source->setPlaySpeed(playbackSpeed, m_cSeq.current());
}

void VzmMediaControl::seek(qint64 playbackTimeMsec) {
    const uint8_t cSeq = m_cSeq.next();
    m_reader->seek(playbackTimeMsec, cSeq);
    m_source->seek(playbackTimeMsec, cSeq);
}

void VzmMediaControl::play(qint64 lastPlaybackTimeMsec) {
    const uint8_t cSeq = m_cSeq.next();
    m_reader->play(lastPlaybackTimeMsec, m_lastSpeed, cSeq);
    m_source->play(m_lastSpeed, cSeq);
    setPlaybackState(m_source, PlayingState);
}

void VzmMediaControl::pause() {
    m_lastStepBackward = false;
    m_reader->pause(m_cSeq.current());
    m_source->pause(m_cSeq.current());
    setPlaybackState(m_source, PausedState);
}

void VzmMediaControl::step(bool isForward, qint64 lastPlaybackTimeMsec) {
    // A forward step right after a backward one needs fresh reading from the shown frame.
    if (!isForward || m_lastStepBackward) {
        m_cSeq.next();
    }
    m_lastStepBackward = !isForward;
    m_reader->step(isForward, lastPlaybackTimeMsec, m_cSeq.current());
    m_source->step(isForward, m_cSeq.current());
}

void VzmMediaControl::sleep(bool isOn) {
    m_reader->sleep(isOn);
    m_source->sleep(isOn);
    if (!isOn) {
        setStatus(m_source, FrameSourceBase::Loading);
    }
}

void VzmMediaControl::checkPassword(QString password) {
    m_reader->checkPassword(password);
}

QMap<qint64, qint64> VzmMediaControl::getTimeline() {
    return m_reader->getTimeline();
}

void VzmMediaControl::onOpenResult(MediaControlBase::Error error) {
    switch (error) {
    case NoError:
        m_source->setAttributes(m_reader->getChannelName());
        if (!m_source->supportTimeline) {
            m_source->supportTimeline = true;
            emit m_source->supportTimelineChanged();
        }
        break;
    case PasswordRequired:
        setStatus(m_source, FrameSourceBase::Failed_PasswordRequired);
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
