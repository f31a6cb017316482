/*
 * Drives playback of one recording as a repeated pass: checkCommands applies what the public
 * methods latched under m_commandMutex, then loopTask reads at most one record and queues it as a
 * video or audio frame. The commands write into shared m_requested fields, so between two passes
 * the last call wins. A changed command sequence byte is what empties the queue and seeks, and the
 * frames queued afterwards carry that byte. Opening, closing, the password check and sleep changes
 * run inside the same pass, so the file is worked on by the loop alone while it runs.
 */
#include "MediaSource/VzmReader.h"

#include "Logging.h"
#include "MediaSourceFrame.h"
#include "MediaSourceFrameQueue.h"
#include "Base/VzmFormat.h"

#include <chrono>

namespace Vantora::Media {

namespace {

constexpr const char* kTag = "[VZM-R] ";
constexpr std::chrono::milliseconds kIdlePause{16};
constexpr std::chrono::milliseconds kReadPause{1};
constexpr long long kTrickSeekOffsetMsec = 5;

} // namespace

VzmReader::VzmReader(QObject* parent, std::shared_ptr<const MediaClock> clock)
    : QObject(parent), m_queue(std::make_shared<MediaSourceFrameQueue>()),
      m_clock(clock ? std::move(clock) : MediaClock::System()) {
    // The open result leaves the loop thread queued.
    qRegisterMetaType<MediaControlBase::Error>("Vantora::Media::MediaControlBase::Error");
    VLOG_DEBUG(kTag, "VzmReader() THREAD START");
}

VzmReader::~VzmReader() {
    // The loop has to end before release() runs, because loopTask uses the same file and queue,
    // and it does its reading outside m_commandMutex.
    stop();
    {
        std::lock_guard<std::mutex> lock(m_commandMutex);
        release();
        Vzm::Wipe(m_requestedPath);
    }
    VLOG_DEBUG(kTag, "~VzmReader() THREAD END");
}

void VzmReader::open(const QString& path) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_requestedPath = path;
    m_openPending = true;
}

void VzmReader::close() {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_closePending = true;
}

// Time and sequence byte are latched with the speed, but they matter only when the byte differs
// from the applied one; with the same byte the speed changes and reading goes on from where it is.
void VzmReader::setSpeed(float speed, long long timeMsec, unsigned char cSeq) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_speedPending = true;
    m_requestedSpeed = speed;
    m_requestedTime = timeMsec;
    m_requestedCSeq = cSeq;
}

void VzmReader::seek(long long timeMsec, unsigned char cSeq) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_seekPending = true;
    m_requestedTime = timeMsec;
    m_requestedCSeq = cSeq;
}

void VzmReader::play(long long timeMsec, float speed, unsigned char cSeq) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_playPending = true;
    m_requestedTime = timeMsec;
    m_requestedSpeed = speed;
    m_requestedCSeq = cSeq;
}

void VzmReader::pause(unsigned char cSeq) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_pausePending = true;
    m_requestedCSeq = cSeq;
}

void VzmReader::step(bool isForward, long long timeMsec, unsigned char cSeq) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_stepPending = true;
    // A backward seek takes the last key frame at or before the target, so the unshifted time
    // could find the frame already shown. A step back from 10000 seeks from 9995 instead.
    m_requestedTime = isForward ? timeMsec : timeMsec - kTrickSeekOffsetMsec;
    m_stepForward = isForward;
    m_requestedCSeq = cSeq;
}

void VzmReader::sleep(bool isOn) {
    VLOG_DEBUG(kTag, "sleep(), isOn={}", isOn);
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_sleepPending = true;
    m_requestedSleep = isOn;
}

void VzmReader::checkPassword(const QString& password) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    Vzm::Wipe(m_enteredPassword);
    m_enteredPassword = password;
    m_passwordPending = true;
}

QMap<qint64, qint64> VzmReader::getTimeline() const { return m_vzm.timeline(); }

void VzmReader::loopTask() {
    checkCommands();
    // The limit is tested before the read, so with kReadAheadRecords at 100 the queue can reach
    // 101 records. Sleeping, a closed file, a hold, a full queue and a failed read all lead to the
    // longer idle pause.
    if (!m_sleeping && m_vzm.isOpen() && !m_hold && m_queue->size() <= kReadAheadRecords && readNextFrame()) {
        const int kind = m_vzm.record().kind;
        if (kind == MediaTypeAudio) {
            if (isAudioPlay(m_appliedSpeed)) {
                pushAudio();
            }
        } else if (kind == MediaTypeVideo) {
            pushVideo();
            // At speed 0 one picture is enough: it shows the result of a step or seek, then
            // reading stops until a command clears m_hold. Audio records met on the way are read
            // and dropped.
            if (m_appliedSpeed == 0.0f) {
                m_hold = true;
            }
        }
        m_clock->sleepFor(kReadPause);
        return;
    }
    m_clock->sleepFor(kIdlePause);
}

void VzmReader::checkCommands() {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    // The order of these blocks matters. A close latched together with an open leaves the file
    // closed, and the speed is set before the sequence check because _seek takes its direction
    // from it.
    if (m_openPending) {
        m_openPending = false;
        m_path = m_requestedPath;
        _open();
    }
    if (m_closePending) {
        m_closePending = false;
        release();
    }
    if (m_passwordPending) {
        m_passwordPending = false;
        _checkPassword();
    }
    if (m_speedPending) {
        m_speedPending = false;
        m_appliedSpeed = m_requestedSpeed;
    }
    m_seekPending = false;  // a seek acts through its new command sequence byte
    if (m_playPending) {
        m_playPending = false;
        m_appliedSpeed = m_requestedSpeed;
        m_hold = false;
    }
    if (m_pausePending) {
        m_pausePending = false;
        m_appliedSpeed = 0.0f;
        // A pause with a new sequence byte still delivers one picture, since resetPlay below
        // clears this hold again.
        m_hold = true;
    }
    if (m_stepPending) {
        m_stepPending = false;
        m_hold = false;
    }
    // Compared for difference, not size, so the wrap from 255 to 0 counts as a new command too.
    if (m_requestedCSeq != m_appliedCSeq) {
        m_appliedCSeq = m_requestedCSeq;
        resetPlay();
        _seek(m_requestedTime);
    }
    if (m_sleepPending) {
        m_sleepPending = false;
        if (m_requestedSleep != m_sleeping) {
            m_sleeping = m_requestedSleep;
            m_appliedSpeed = 1.0f;
            if (m_sleeping) {
                // Must be read before resetPlay, which sets the last video time back to 0.
                m_timeBeforeSleep = m_vzm.lastVideoTime();
                resetPlay();
            } else if (m_timeBeforeSleep != 0) {
                _seek(m_timeBeforeSleep);
            }
        }
    }
}

void VzmReader::resetPlay() {
    m_queue->clear();
    m_videoCount = 0;
    m_audioCount = 0;
    m_vzm.restartTimes();
    m_hold = false;
}

// Runs with m_commandMutex held by checkCommands, so a slot connected directly to openResult must
// not call a command of this reader: the mutex is not recursive.
void VzmReader::_open() {
    release();
    switch (m_vzm.open(m_path)) {
    case VzmFile::Opened::Plain:
        emit openResult(MediaControlBase::NoError);
        break;
    case VzmFile::Opened::PasswordRequired:
        emit openResult(MediaControlBase::PasswordRequired);
        break;
    case VzmFile::Opened::FormatError:
        emit openResult(MediaControlBase::FormatError);
        break;
    case VzmFile::Opened::ResourceError:
        emit openResult(MediaControlBase::ResourceError);
        break;
    }
}

void VzmReader::_checkPassword() {
    if (m_vzm.checkPassword(m_enteredPassword)) {
        emit openResult(MediaControlBase::NoError);
    } else {
        // The file stays locked; the answer lets the view tell that the password was wrong.
        emit openResult(MediaControlBase::PasswordRequired);
    }
}

bool VzmReader::readNextFrame() { return m_vzm.readNext(m_appliedSpeed); }

void VzmReader::_seek(long long target) {
    // While playing, the sign of the speed gives the direction. At speed 0 there is none, so the
    // direction of the last step decides.
    m_vzm.seek(target, m_appliedSpeed != 0.0f ? m_appliedSpeed >= 0.0f : m_stepForward);
}

void VzmReader::pushVideo() {
    const VzmFile::Record& r = m_vzm.record();
    auto frame = std::make_shared<VideoSourceFrame>(r.payload.empty() ? nullptr : r.payload.data(), r.payload.size());
    frame->ptsMsec = r.time;
    // Numbering restarts at 0 after each resetPlay or release, so a sequence number has meaning
    // only together with cSeq.
    frame->frameSequence = static_cast<uint32_t>(m_videoCount++);
    frame->cSeq = m_appliedCSeq;
    frame->frameType = static_cast<VideoFrameType>(r.frameType);
    frame->codecType = static_cast<VideoCodecType>(r.videoCodec);
    frame->width = r.width;
    frame->height = r.height;
    frame->frameRate = 0.0f;
    frame->dtsMsec = r.time;
    frame->timeJump = r.timeJump;
    m_queue->push(frame);
}

void VzmReader::pushAudio() {
    const VzmFile::Record& r = m_vzm.record();
    auto frame = std::make_shared<AudioSourceFrame>(r.payload.empty() ? nullptr : r.payload.data(), r.payload.size());
    frame->ptsMsec = r.time;
    frame->frameSequence = static_cast<uint32_t>(m_audioCount++);
    frame->cSeq = m_appliedCSeq;
    frame->codecType = static_cast<AudioCodecType>(r.audioCodec);
    frame->channels = r.channels;
    frame->sampleRate = r.sampleRate;
    frame->bitsPerSample = r.bitsPerSample;
    frame->bitRate = r.bitRate;
    m_queue->push(frame);
}

void VzmReader::release() {
    m_vzm.release();
    m_queue->clear();
    m_videoCount = 0;
    m_audioCount = 0;
    m_hold = false;
}

} // namespace Vantora::Media
