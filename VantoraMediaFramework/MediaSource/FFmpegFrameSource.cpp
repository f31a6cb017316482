/*
 * Plays the records of a media queue at the pace of their time stamps, decoding video into
 * pictures and, at normal speed, audio into sound. GUI calls leave their requests in fields under
 * the command lock; a loop pass applies them first, then measures rates, then looks at the front
 * of the queue for video and after that for audio. A video record that is not yet due stays at the
 * front and holds back whatever was read after it. A changed cSeq drops the time reference and
 * flushes the decoders, and frames with another number are not played.
 */
#include "MediaSource/FFmpegFrameSource.h"

#include "Decoder/AudioDecoder.h"
#include "Decoder/VideoDecoder.h"
#include "Logging.h"
#include "Decoder/FFmpegCodecParam.h"
#include "MediaSourceFrameQueue.h"

#include <QMetaObject>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Vantora::Media {

namespace {

constexpr const char* kTag = "[FFmpegFrameSource] ";

int64_t ElapsedMsec(MediaClock::TimePoint from, MediaClock::TimePoint to) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

// Pacing counts in microseconds: the reference clock moves with every record let through, so
// rounding down to milliseconds would lose up to 1 ms a record.
int64_t ElapsedUsec(MediaClock::TimePoint from, MediaClock::TimePoint to) {
    return std::chrono::duration_cast<std::chrono::microseconds>(to - from).count();
}

} // namespace

FFmpegFrameSource::FFmpegFrameSource(std::shared_ptr<MediaSourceFrameQueue> queue, QObject* parent,
                                     std::shared_ptr<const MediaClock> clock)
    : FrameSourceBase(parent), m_frameQueue(std::move(queue)),
      m_clock(clock ? std::move(clock) : MediaClock::System()), m_videoDecoder(new VideoDecoder(nullptr, false)),
      m_audioDecoder(new AudioDecoder(nullptr)) {
    const TimePoint now = m_clock->now();
    m_statStart = now;
    m_playRefClock = now;
    VLOG_DEBUG(kTag, "FFmpegFrameSource() THREAD START");
}

// The loop stops before anything is freed, because a pass uses the decoders and the queue. A base
// destructor would be too late for this: loopTask() and the members here would already be gone.
FFmpegFrameSource::~FFmpegFrameSource() {
    stop();
    VLOG_DEBUG(kTag, "~FFmpegFrameSource() THREAD END");
    delete m_audioDecoder;
    delete m_videoDecoder;
    m_frameQueue.reset();
}

// ---- the GUI thread's commands ---------------------------------------------------------------

void FFmpegFrameSource::setAttributes(const QString& name) {
    if (name != mediaName) {
        setMediaName(name);
    }
    {
        std::lock_guard<std::mutex> lock(m_commandMutex);
        m_requestedLogName = name.toStdString();
    }
    if (!supportPlayback) {
        supportPlayback = true;
        emit supportPlaybackChanged();
    }
}

// The lock ends before the signal goes out, so a slot that calls back into a command can take the
// non-recursive mutex. Calls made between two passes collapse into the values of the last one.
void FFmpegFrameSource::setPlaySpeed(float value, unsigned char cSeq) {
    {
        std::lock_guard<std::mutex> lock(m_commandMutex);
        m_speedLatched = true;
        m_requestedSpeed = value;
        m_requestedCSeq = cSeq;
    }
    if (speed != value) {
        speed = value;
        emit speedChanged();
    }
}

// The time is unused at this end: the reader moves in the file, and here the new cSeq makes
// checkCommands() drop the old position. Repeating the current cSeq changes nothing.
void FFmpegFrameSource::seek(long long /*timeMsec*/, unsigned char cSeq) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_seekLatched = true;
    m_requestedCSeq = cSeq;
}

void FFmpegFrameSource::play(float value, unsigned char cSeq) {
    {
        std::lock_guard<std::mutex> lock(m_commandMutex);
        m_playLatched = true;
        m_requestedSpeed = value;
        m_requestedCSeq = cSeq;
    }
    if (speed != value) {
        speed = value;
        emit speedChanged();
    }
}

void FFmpegFrameSource::pause(unsigned char cSeq) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_pauseLatched = true;
    m_requestedCSeq = cSeq;
}

// Applying a step clears the time reference, and calcPlayTime() lets the next record through on a
// cleared reference even at speed 0.
void FFmpegFrameSource::step(bool isForward, unsigned char cSeq) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_stepLatched = true;
    m_requestedCSeq = cSeq;
    m_stepForward = isForward;
}

void FFmpegFrameSource::sleep(bool isOn) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_sleepLatched = true;
    m_requestedSleep = isOn;
}

void FFmpegFrameSource::requestLastVideoFrame() {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_lastFrameLatched = true;
}

void FFmpegFrameSource::setOutputSize(QSize size) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_requestedOutputSize = size;
}

void FFmpegFrameSource::setKeepOriginalSize(bool keep) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_requestedKeepOriginalSize = keep;
}

// ---- the loop --------------------------------------------------------------------------------

void FFmpegFrameSource::loopTask() {
    m_clock->sleepFor(std::chrono::milliseconds(m_sleeping ? 16 : 1));
    const TimePoint now = m_clock->now();
    checkCommands(now);
    if (m_sleeping) {
        return;
    }
    checkFrameStat(now);
    checkVideo(now);
    checkAudio(now);
}

void FFmpegFrameSource::checkCommands(TimePoint now) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    if (m_requestedLogName != m_videoDecoder->mediaName) {
        m_videoDecoder->mediaName = m_requestedLogName;
    }
    const bool audioWanted = audioOutEnabled.load();
    if (audioWanted != m_audioEnabled) {
        VLOG_DEBUG(kTag, "Audio Enable Status Changed, name={}, before={}, now={}", mediaNameStd, m_audioEnabled,
                   audioWanted);
        m_audioEnabled = audioWanted;
    }
    if (m_requestedOutputSize != m_outputSize) {
        VLOG_DEBUG(kTag, "Video Output Status Changed, name={}, before={}x{}, now={}x{}", mediaNameStd,
                   m_outputSize.width(), m_outputSize.height(), m_requestedOutputSize.width(),
                   m_requestedOutputSize.height());
        m_outputSize = m_requestedOutputSize;
    }
    m_keepOriginalSize = m_requestedKeepOriginalSize;
    // This comes before the latched commands because it clears m_forwardStepMode, which a step
    // applied further down may set again. The numbers are compared for inequality, so the wrap
    // from 255 to 0 is a change like any other.
    if (m_requestedCSeq != m_appliedCSeq) {
        m_appliedCSeq = m_requestedCSeq;
        resetPlay();
        m_forwardStepMode = false;
    }
    if (m_speedLatched) {
        m_speedLatched = false;
        m_appliedSpeed = m_requestedSpeed;
    }
    m_seekLatched = false;  // a seek acts through its new cSeq
    if (m_pauseLatched) {
        m_pauseLatched = false;
        m_appliedSpeed = 0.0f;
    }
    if (m_playLatched) {
        m_playLatched = false;
        m_appliedSpeed = m_requestedSpeed;
        m_playRefTime = kUnset;
    }
    if (m_stepLatched) {
        m_stepLatched = false;
        m_forwardStepMode = m_stepForward;
        m_playRefTime = kUnset;
    }
    if (m_sleepLatched) {
        m_sleepLatched = false;
        // A repeated request is ignored. On a real change the statistics window restarts, or the
        // time asleep would count as time without frames.
        if (m_requestedSleep != m_sleeping) {
            m_sleeping = m_requestedSleep;
            m_playRefTime = kUnset;
            m_statFrames = 0;
            m_statBytes = 0;
            m_statStart = now;
            m_appliedSpeed = 1.0f;
        }
    }
    if (m_lastFrameLatched) {
        m_lastFrameLatched = false;
        VLOG_DEBUG(kTag, "Last Video Frame requested!");
        if (lastVideoFrame.isValid()) {
            emit newVideoFrame(lastVideoFrame, lastVideoFrameTime, lastVideoFrameJpeg);
        }
    }
}

// m_carriedPlayUsec can stay as it is: calcPlayTime() zeroes it when it finds the reference unset.
void FFmpegFrameSource::resetPlay() {
    VLOG_DEBUG(kTag, "resetPlay(), name={}", mediaNameStd);
    m_playRefTime = kUnset;
    m_videoDecoder->flushBuffers();
    m_audioDecoder->flushBuffers();
}

// Decides whether a record stamped timeMsec is due and, if so, makes it the new reference. Play
// time runs at the clock times the absolute speed. At speed 2 with records 40 ms apart the
// distance is 40000 usec; 21 ms after the last record 42000 usec have been played, so the next one
// is due and the 2000 left over count towards the wait after it.
bool FFmpegFrameSource::calcPlayTime(long long timeMsec, TimePoint now) {
    const auto restart = [&] {
        m_carriedPlayUsec = 0;
        m_playRefTime = timeMsec;
        m_playRefClock = now;
    };
    if (m_playRefTime == kUnset) {
        VLOG_DEBUG(kTag, "calcPlayTime(), reset timestamp value, return true, name={}", mediaNameStd);
        restart();
        return true;
    }
    // A stamp that lies behind in the playing direction, such as 0 after 60000 when a file loops,
    // cannot be waited for, so it passes at once and pacing starts over.
    if ((m_playRefTime > timeMsec && m_appliedSpeed > 0.0f) || (m_playRefTime < timeMsec && m_appliedSpeed < 0.0f)) {
        restart();
        return true;
    }
    if (m_appliedSpeed == 0.0f) {
        return false;
    }
    const int64_t distance = std::llabs(timeMsec - m_playRefTime) * 1000;
    const int64_t elapsed = ElapsedUsec(m_playRefClock, now);
    const float play = static_cast<float>(m_carriedPlayUsec) + std::fabs(m_appliedSpeed) * static_cast<float>(elapsed);
    if (play < static_cast<float>(distance)) {
        return false;
    }
    // The surplus is capped at one record distance. After a 500 ms stall at normal speed with 40
    // ms records, 460000 usec would remain, enough to rush out eleven records; capped at 40000, it
    // lets one follow at once before the normal pace returns.
    m_carriedPlayUsec = std::min<int64_t>(distance, static_cast<int64_t>(play - static_cast<float>(distance)));
    m_playRefTime = timeMsec;
    m_playRefClock = now;
    return true;
}

void FFmpegFrameSource::checkVideo(TimePoint now) {
    std::shared_ptr<MediaSourceFrameBase> front;
    if (!m_frameQueue->front(front)) {
        return;
    }
    const int kind = front->getMediaType();
    if (kind == MediaTypeCodecParameter) {
        m_frameQueue->pop();
        m_videoParamSeen = true;
        m_audioOnly = false;
        m_videoDecoder->openWithFFmpegCodecParam(std::static_pointer_cast<FFmpegCodecParam>(front));
        m_decodeFailures.reset();
        return;
    }
    if (kind != MediaTypeVideo) {
        return;
    }
    auto frame = std::static_pointer_cast<VideoSourceFrame>(front);
    if (frame->cSeq != m_appliedCSeq) {
        // Stale records go while nothing is shown yet; a newer one waits for its command.
        if (m_playRefTime == kUnset) {
            m_frameQueue->pop();
        }
        return;
    }
    // Decode times keep rising where presentation times jump back: with B-frames the latter may
    // come as 0, 120, 40, 80, and the drop to 40 would restart the pacing. A dtsMsec of -1 counts
    // as missing.
    const long long t = frame->dtsMsec != -1 ? frame->dtsMsec : frame->ptsMsec;
    if (frame->timeJump) {
        m_playRefTime = kUnset;
    }
    if (!calcPlayTime(t, now)) {
        return;
    }
    m_frameQueue->pop();

    const QSize size(frame->width, frame->height);
    if (size != m_loopVideoSize) {
        VLOG_DEBUG(kTag, "Resolution changed, {}x{}", frame->width, frame->height);
        m_loopVideoSize = size;
        QMetaObject::invokeMethod(this, [this, size] { publishVideoSize(size); }, Qt::QueuedConnection);
    }
    const int codec = static_cast<int>(frame->codecType);
    if (codec != m_lastVideoCodec) {
        m_lastVideoCodec = codec;
        const QString text = VideoCodecText(codec);
        if (text != m_loopVideoCodec) {
            m_loopVideoCodec = text;
            QMetaObject::invokeMethod(this, [this, text] { publishVideoCodec(text); }, Qt::QueuedConnection);
        }
    }
    // Counted before decoding, so the rates include records that fail to decode.
    m_statFrames += 1;
    m_statBytes += static_cast<int64_t>(frame->dataSize);

    // Set at speed 0 unless the last step was forward: a pause or backward step lets a single
    // record through, with no later one to push its picture out of the decoder.
    const bool lowDelay = m_appliedSpeed == 0.0f && !m_forwardStepMode;
    m_videoDecoder->setOutputSize(m_outputSize.width(), m_outputSize.height(), m_keepOriginalSize);
    std::shared_ptr<VideoOutputFrame> picture;
    std::string error;
    if (m_videoDecoder->decodeStart(frame, picture, lowDelay, error) != 0) {
        if (error.empty()) {
            return; // a frame before the next key frame: a wait, not a fault to log
        }
        const std::string reason = DecodeFailureLog::Reason(error);
        if (m_decodeFailures.shouldLog(reason, now)) {
            VLOG_WARN(kTag, "video decode failed, name={}, msg={}", mediaNameStd, reason);
        }
        return;
    }
    if (picture) {
        setStatus(Loaded);
        deliverVideoFrame(picture);
    }
}

// Works on whatever checkVideo() left at the front. Beside video, sound needs no clock of its own:
// it is taken as soon as the video ahead of it has gone.
void FFmpegFrameSource::checkAudio(TimePoint now) {
    std::shared_ptr<MediaSourceFrameBase> front;
    if (!m_frameQueue->front(front)) {
        return;
    }
    const int kind = front->getMediaType();
    if (kind != MediaTypeAudioCodecParameter && kind != MediaTypeAudio) {
        return;
    }
    if (kind == MediaTypeAudioCodecParameter) {
        m_frameQueue->pop();
        // The reader queues video parameters before audio ones, so audio parameters with none
        // ahead of them mean a file of sound alone. The flag is used up here so that the next set
        // is judged afresh.
        m_audioOnly = !m_videoParamSeen;
        m_videoParamSeen = false;
        m_audioDecoder->openWithFFmpegCodecParam(std::static_pointer_cast<FFmpegCodecParam>(front));
        return;
    }
    auto frame = std::static_pointer_cast<AudioSourceFrame>(front);
    // Stale sound is dropped at once, as leaving it at the front would block the video behind it.
    if (frame->cSeq != m_appliedCSeq) {
        m_frameQueue->pop();
        return;
    }
    if (m_audioOnly && !calcPlayTime(frame->ptsMsec, now)) {
        return;  // not due: the record stays at the front
    }
    m_frameQueue->pop();
    const int codec = static_cast<int>(frame->codecType);
    if (codec != m_lastAudioCodec) {
        m_lastAudioCodec = codec;
        const QString text = AudioCodecText(codec);
        if (text != m_loopAudioCodec) {
            m_loopAudioCodec = text;
            QMetaObject::invokeMethod(this, [this, text] { publishAudioCodec(text); }, Qt::QueuedConnection);
        }
    }
    // Muted or at another speed, the record is still consumed, which keeps the queue moving and
    // the codec text current.
    if (!m_audioEnabled || m_appliedSpeed != 1.0f) {
        return;
    }
    std::shared_ptr<AudioOutputFrame> out;
    if (m_audioDecoder->decodeStart(frame, out) == 0 && out) {
        out->sourceUuid = sourceId;
        emit newAudioFrame(out);
    }
}

// Closes a window once at least 1000 ms have passed and divides by its real length: 30 frames and
// 250000 bytes in 1.25 s give 24 fps and 1600 kbps. The same limit keeps the divisor above zero.
void FFmpegFrameSource::checkFrameStat(TimePoint now) {
    const int64_t elapsed = ElapsedMsec(m_statStart, now);
    if (elapsed < 1000) {
        return;
    }
    const double tick = static_cast<double>(elapsed) / 1000.0;
    const auto fps = static_cast<float>(static_cast<double>(m_statFrames) / tick);
    const auto kbps = static_cast<float>(static_cast<double>(m_statBytes) / tick * 8.0 / 1000.0);
    spdlog::logger* stat = spdlog::get("stat") ? spdlog::get("stat").get() : spdlog::default_logger_raw();
    VLOG_TO(stat, spdlog::level::debug, kTag,
            "VideoFile Frame Stat::name={}, tick={:.2f}, fps={:.2f}, kbps={:.2f}, frames={}, bytes={}", mediaNameStd,
            tick, fps, kbps, m_statFrames, m_statBytes);
    if (fps != m_loopFps || kbps != m_loopKbps) {
        m_loopFps = fps;
        m_loopKbps = kbps;
        QMetaObject::invokeMethod(this, [this, fps, kbps] { publishStatistics(fps, kbps); }, Qt::QueuedConnection);
    }
    m_statFrames = 0;
    m_statBytes = 0;
    m_statStart = now;
}

// ---- published on the GUI thread -------------------------------------------------------------

void FFmpegFrameSource::publishStatistics(float fps, float kbps) {
    if (videoFps != fps) {
        videoFps = fps;
        emit videoFpsChanged();
    }
    if (videoKbps != kbps) {
        videoKbps = kbps;
        emit videoKbpsChanged();
    }
}

} // namespace Vantora::Media
