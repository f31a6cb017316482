#include "MediaSource/CoreServiceFrameSource.h"

#include "Decoder/AudioDecoder.h"
#include "Decoder/VideoDecoder.h"
#include "Logging.h"
#include "MediaSourceFrameQueue.h"
#include "StatLogger.h"
#include "ViewModel/PtzPresetItemModel.h"

#include "DeviceRequests.h"
#include "QCoreServiceManager.h"
#include "QLocalSettings.h"

#include <QMetaObject>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Vantora::Media {

namespace {

constexpr const char* kTag = "[CSFrameSource] ";

int64_t ElapsedMsec(MediaClock::TimePoint from, MediaClock::TimePoint to) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

int64_t ElapsedUsec(MediaClock::TimePoint from, MediaClock::TimePoint to) {
    return std::chrono::duration_cast<std::chrono::microseconds>(to - from).count();
}

bool IsLiveStream(int32_t type) {
    return type == Device::LiveHigh || type == Device::LiveLow;
}

} // namespace

CoreServiceFrameSource::CoreServiceFrameSource(std::shared_ptr<MediaSourceFrameQueue> queue, QObject* parent)
    : CoreServiceFrameSource(std::move(queue), MediaClock::System(), true, parent) {}

CoreServiceFrameSource::CoreServiceFrameSource(std::shared_ptr<MediaSourceFrameQueue> queue,
                                               std::shared_ptr<const MediaClock> clock, bool startLoop,
                                               QObject* parent)
    : FrameSourceBase(parent),
      m_frameQueue(std::move(queue)),
      m_clock(clock ? std::move(clock) : MediaClock::System()) {
    m_videoDecoder = new VideoDecoder(nullptr, false);
    m_audioDecoder = new AudioDecoder(nullptr);
    const TimePoint now = m_clock->now();
    m_statStartTime = now;
    m_loopTime = now;
    m_lastPresentClock = now;
    m_lastFrameClock = now;
    VLOG_DEBUG(kTag, "CoreServiceFrameSource() THREAD START. bufferingMsec={}", m_bufferingUsec / 1000);
    if (startLoop) {
        start();
    }
}

CoreServiceFrameSource::~CoreServiceFrameSource() {
    stop();
    qDeleteAll(ptzPresets);
    ptzPresets.clear();
    VLOG_DEBUG(kTag, "~CoreServiceFrameSource() THREAD END");
    m_pendingPicture.reset();
    delete m_videoDecoder;
    delete m_audioDecoder;
}

// ---- the GUI thread's commands ---------------------------------------------------------------

void CoreServiceFrameSource::setup(Device::StreamType streamType) {
    m_deviceStreamType = static_cast<int32_t>(streamType);
}

void CoreServiceFrameSource::updateChannel(const Device::Device::Channel& channel) {
    m_channel = channel;
    const QString name = QString::fromStdString(channel.name);
    if (name != mediaName) {
        setMediaName(name);
    }
    const auto set = [this](bool& field, bool value, void (FrameSourceBase::*changed)()) {
        if (field != value) {
            field = value;
            emit(this->*changed)();
        }
    };
    set(supportDualStreamPlayback, channel.supportDualStreamPlayback,
        &FrameSourceBase::supportDualStreamPlaybackChanged);
    set(supportDualStreamLive, channel.highProfile != channel.lowProfile, &FrameSourceBase::supportDualStreamLiveChanged);
    set(supportPanTilt, channel.ptzEnable || channel.supportPanTilt, &FrameSourceBase::supportPanTiltChanged);
    set(supportZoom, channel.ptzEnable || channel.supportZoom, &FrameSourceBase::supportZoomChanged);
    set(supportZoom1x, channel.ptzEnable || channel.supportZoom, &FrameSourceBase::supportZoom1xChanged);
    set(supportAreaZoom, channel.supportAreaZoom, &FrameSourceBase::supportAreaZoomChanged);
    set(supportPreset, channel.supportPreset, &FrameSourceBase::supportPresetChanged);
    set(supportPtzHome, channel.supportPreset, &FrameSourceBase::supportPtzHomeChanged);
    set(supportSimpleFocus, channel.supportSimpleFocus, &FrameSourceBase::supportSimpleFocusChanged);
    set(supportAutoFocus, channel.supportAutoFocus, &FrameSourceBase::supportAutoFocusChanged);
    set(supportResetFocus, channel.supportResetFocus, &FrameSourceBase::supportResetFocusChanged);
    set(supportDefog, channel.supportDefog, &FrameSourceBase::supportDefogChanged);
    set(supportFocus, channel.supportFocus, &FrameSourceBase::supportFocusChanged);
    set(supportIris, channel.supportIris, &FrameSourceBase::supportIrisChanged);
    set(supportLive, channel.supportLive, &FrameSourceBase::supportLiveChanged);
    set(supportPlayback, channel.supportPlayback, &FrameSourceBase::supportPlaybackChanged);
    set(supportBackup, channel.supportBackup, &FrameSourceBase::supportBackupChanged);
    set(enablePtz, channel.ptzEnable, &FrameSourceBase::enablePtzChanged);
    // The decoder is the loop's: it takes the name at the loop's next pass.
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_requestedLogName = channel.name;
}

void CoreServiceFrameSource::updateUserPermission(const Core::UserGroup::Permission& permission) {
    m_userPermission = permission;
    const auto set = [this](bool& field, bool value, void (FrameSourceBase::*changed)()) {
        if (field != value) {
            field = value;
            emit(this->*changed)();
        }
    };
    set(permissionPlayback, permission.playback, &FrameSourceBase::permissionPlaybackChanged);
    set(permissionLocalRecording, permission.localRecording, &FrameSourceBase::permissionLocalRecordingChanged);
    set(permissionPtzControl, permission.ptzControl, &FrameSourceBase::permissionPtzControlChanged);
    set(permissionAudioIn, permission.audio, &FrameSourceBase::permissionAudioInChanged);
}

void CoreServiceFrameSource::open() {
    int bufferingMsec = 0;
    if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
        if (QLocalSettings* settings = bridge->Settings()) {
            bufferingMsec = settings->liveBufferLength();
        }
    }
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_openRequested = true;
    m_closeRequested = false;
    m_requestedBufferingMsec = bufferingMsec;
}

void CoreServiceFrameSource::close() {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_closeRequested = true;
    m_openRequested = false;
}

void CoreServiceFrameSource::setPlaySpeed(float value) {
    {
        std::lock_guard<std::mutex> lock(m_commandMutex);
        m_speedRequested = true;
        m_requestedSpeed = value;
    }
    if (speed != value) {
        speed = value;
        emit speedChanged();
    }
}

void CoreServiceFrameSource::play(float value) {
    {
        std::lock_guard<std::mutex> lock(m_commandMutex);
        m_playRequested = true;
        m_requestedSpeed = value;
    }
    if (speed != value) {
        speed = value;
        emit speedChanged();
    }
}

void CoreServiceFrameSource::seek() {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_seekRequested = true;
}

void CoreServiceFrameSource::pause() {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_pauseRequested = true;
}

void CoreServiceFrameSource::step(bool /*forward*/) {
    // The recorder delivers the stepped frame; the loop only has to show it.
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_stepRequested = true;
}

void CoreServiceFrameSource::sleep(bool on) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_sleepRequested = true;
    m_requestedSleep = on;
}

void CoreServiceFrameSource::requestLastVideoFrame() {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_lastFrameRequested = true;
}

void CoreServiceFrameSource::updatePlaybackStatus(bool isPlay, float value, bool updatePlayWait) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_requestedSpeed = isPlay ? value : 0.0f;
    m_updatePlayWait = updatePlayWait;
    m_playbackStatusRequested = true;
}

void CoreServiceFrameSource::setOutputSize(QSize size) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_requestedOutputSize = size;
}

void CoreServiceFrameSource::setKeepOriginalSize(bool keep) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_requestedKeepOriginalSize = keep;
}

// ---- PTZ, presets and focus ------------------------------------------------------------------

template <typename Request>
std::shared_ptr<Request> CoreServiceFrameSource::makeRequest() const {
    auto request = std::make_shared<Request>();
    request->deviceID = m_channel.deviceID;
    request->channelID = m_channel.channelID;
    return request;
}

void CoreServiceFrameSource::sendRequest(void (Core::ICoreService::*operation)(const std::shared_ptr<RequestBase>&,
                                                                              const ResponseHandler&),
                                         const std::shared_ptr<Device::DeviceRequestBase>& request,
                                         bool refreshPresets) {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    if (bridge == nullptr) {
        return;
    }
    QCoreServiceManager::ReplyCallback callback;
    if (refreshPresets) {
        callback = [this](const QCoreServiceReplyPtr& reply) {
            if (reply && reply->responseData && reply->responseData->isSuccess()) {
                devicePtzPresetGet();
            }
        };
    }
    bridge->RequestToCoreService(operation, this, request, callback);
}

void CoreServiceFrameSource::devicePtzContinuous(int pan, int tilt, int zoom) {
    VLOG_DEBUG(kTag, "devicePtzContinuous(), name={}, pan={}, tilt={}, zoom={}", mediaNameStd, pan, tilt, zoom);
    auto request = makeRequest<Device::DevicePTZContinuousRequest>();
    request->pan = pan;
    request->tilt = tilt;
    request->zoom = zoom;
    sendRequest(&Core::ICoreService::DevicePTZContinuous, request, false);
}

void CoreServiceFrameSource::devicePtzStop() {
    VLOG_DEBUG(kTag, "devicePtzStop(), name={}", mediaNameStd);
    sendRequest(&Core::ICoreService::DevicePTZStop, makeRequest<Device::DevicePTZStopRequest>(), false);
}

void CoreServiceFrameSource::devicePtzPresetGet() {
    VLOG_DEBUG(kTag, "devicePtzPresetGet(), name={}", mediaNameStd);
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    if (bridge == nullptr) {
        return;
    }
    bridge->RequestToCoreService(&Core::ICoreService::DeviceGetPreset, this,
                                 makeRequest<Device::DeviceGetPresetRequest>(),
                                 [this](const QCoreServiceReplyPtr& reply) {
                                     if (reply) {
                                         onPresetList(reply->responseData);
                                     }
                                 });
}

void CoreServiceFrameSource::onPresetList(const std::shared_ptr<ResponseBase>& response) {
    // A failure may come in a plain ResponseBase; only a success is the preset answer.
    if (!response || response->isFailed()) {
        return;
    }
    const auto presets = std::static_pointer_cast<Device::DeviceGetPresetResponse>(response);
    qDeleteAll(ptzPresets);
    ptzPresets.clear();
    for (const auto& [number, name] : presets->presets) {
        auto* item = new PtzPresetItemModel(this);
        item->setPresetName(QString::fromStdString(name));
        item->setPresetNo(static_cast<int>(number));
        ptzPresets.append(item);
    }
    if (maxPtzPresets != presets->maxPreset) {
        maxPtzPresets = presets->maxPreset;
        emit maxPtzPresetsChanged();
    }
    emit ptzPresetsChanged();
    VLOG_DEBUG(kTag, "devicePtzPresetGet() preset list, name={}, max={}, count={}", mediaNameStd, maxPtzPresets,
               ptzPresets.size());
}

void CoreServiceFrameSource::devicePtzPresetMove(int presetNumber) {
    VLOG_DEBUG(kTag, "devicePtzPresetMove(), name={} number={}", mediaNameStd, presetNumber);
    auto request = makeRequest<Device::DeviceMovePresetRequest>();
    request->preset = static_cast<uint32_t>(presetNumber);
    sendRequest(&Core::ICoreService::DeviceMovePreset, request, false);
}

void CoreServiceFrameSource::devicePtzPresetDelete(int presetNumber) {
    VLOG_DEBUG(kTag, "devicePtzPresetDelete(), name={} number={}", mediaNameStd, presetNumber);
    auto request = makeRequest<Device::DeviceRemovePresetRequest>();
    request->preset = static_cast<uint32_t>(presetNumber);
    sendRequest(&Core::ICoreService::DeviceRemovePreset, request, true);
}

void CoreServiceFrameSource::devicePtzPresetAdd(int presetNumber, const QString& presetName) {
    auto request = makeRequest<Device::DeviceAddPresetRequest>();
    request->preset = static_cast<uint32_t>(presetNumber);
    request->name = presetName.toStdString();
    VLOG_DEBUG(kTag, "devicePtzPresetAdd(), name={}, number={}, name={}", mediaNameStd, presetNumber, request->name);
    sendRequest(&Core::ICoreService::DeviceAddPreset, request, true);
}

void CoreServiceFrameSource::deviceFocusContinuous(int command) {
    VLOG_DEBUG(kTag, "deviceFocusContinuous(), name={}, command={}", mediaNameStd, command);
    auto request = makeRequest<Device::DevicePTZFocusRequest>();
    request->focusCommand = command == 1 ? 1 : command == 2 ? 2 : 3;
    sendRequest(&Core::ICoreService::DevicePTZFocus, request, false);
}

void CoreServiceFrameSource::deviceFocusModeControl(int focusMode) {
    VLOG_DEBUG(kTag, "deviceFocusModeControl(), name={}, focusMode={}", mediaNameStd, focusMode);
    auto request = makeRequest<Device::DeviceImageFocusModeRequest>();
    request->focusMode = focusMode == 1 ? 2 : focusMode == 2 ? 3 : 1;
    sendRequest(&Core::ICoreService::DeviceImageFocusMode, request, false);
}

// ---- the loop --------------------------------------------------------------------------------

void CoreServiceFrameSource::loopTask() {
    const int pauseMsec = m_sleepMode ? 16 : m_sourceClosed.load() ? 2 : 1;
    m_clock->sleepFor(std::chrono::milliseconds(pauseMsec));
    const TimePoint now = m_clock->now();
    m_tickGapUsec = ElapsedUsec(m_loopTime, now);
    m_loopTime = now;

    checkCommands(now);
    if (m_sleepMode || m_sourceClosed.load()) {
        return;
    }
    checkFrameStat(now);

    std::shared_ptr<MediaSourceFrameBase> frame;
    if (!m_frameQueue->front(frame)) {
        checkVideoLoss(now);
        return;
    }
    switch (frame->getMediaType()) {
    case MediaTypeVideo:
        checkVideo(now, std::static_pointer_cast<VideoSourceFrame>(frame));
        break;
    case MediaTypeAudio:
        checkAudio(std::static_pointer_cast<AudioSourceFrame>(frame));
        break;
    default:
        m_frameQueue->pop();
        break;
    }
}

void CoreServiceFrameSource::checkCommands(TimePoint now) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    if (m_requestedLogName != m_logName) {
        m_logName = m_requestedLogName;
        m_videoDecoder->mediaName = m_logName;
    }
    const bool audioWanted = audioOutEnabled.load();
    if (audioWanted != m_audioEnabled) {
        VLOG_DEBUG(kTag, "Audio Enable Status Changed, Name={}, before={}, now={}", m_logName, m_audioEnabled,
                   audioWanted);
        m_audioEnabled = audioWanted;
    }
    if (m_requestedOutputSize != m_outputSize) {
        VLOG_DEBUG(kTag, "Video Output Status Changed, Name={}, before={}x{}, now={}x{}", m_logName,
                   m_outputSize.width(), m_outputSize.height(), m_requestedOutputSize.width(),
                   m_requestedOutputSize.height());
        m_outputSize = m_requestedOutputSize;
    }
    m_keepOriginalSize = m_requestedKeepOriginalSize;

    if (m_openRequested) {
        m_openRequested = false;
        openInLoop(now);
    }
    if (m_closeRequested) {
        m_closeRequested = false;
        closeInLoop();
    }

    bool reset = false;
    PlayStatus newStatus = ReadyToLoaded;
    if (m_speedRequested) {
        m_speedRequested = false;
        reset = true;
        m_currentSpeed = m_requestedSpeed;
    }
    if (m_seekRequested) {
        m_seekRequested = false;
        reset = true;
    }
    if (m_pauseRequested) {
        m_pauseRequested = false;
        reset = true;
        m_currentSpeed = 0.0f;
        newStatus = status.load();
    }
    if (m_playRequested) {
        m_playRequested = false;
        reset = true;
        m_currentSpeed = m_requestedSpeed;
    }
    if (m_stepRequested) {
        m_stepRequested = false;
        reset = true;
        newStatus = status.load();
    }
    if (m_playbackStatusRequested) {
        m_playbackStatusRequested = false;
        reset = true;
        m_currentSpeed = m_requestedSpeed;
        if (!m_updatePlayWait) {
            newStatus = status.load();
        }
    }
    if (m_sleepRequested) {
        m_sleepRequested = false;
        m_sleepMode = m_requestedSleep;
    }
    if (reset) {
        m_videoDecoder->flushBuffers();
        m_audioDecoder->flushBuffers();
        status = newStatus;  // silently: the next frame or the loss check announces the outcome
        m_waitMsec = kNextFrameWaitMsec;
        m_lastFrameClock = now;
    }
    if (m_lastFrameRequested) {
        m_lastFrameRequested = false;
        VLOG_DEBUG(kTag, "Last Video Frame requested!");
        if (lastVideoFrame.isValid()) {
            emit newVideoFrame(lastVideoFrame, lastVideoFrameTime, lastVideoFrameJpeg);
        }
    }
}

void CoreServiceFrameSource::openInLoop(TimePoint now) {
    VLOG_DEBUG(kTag, "_open(), name={}, isClosed={}", m_logName, m_sourceClosed.load());
    if (!m_sourceClosed.load()) {
        closeInLoop();
    }
    m_sourceClosed = false;
    m_lastTimestamp = kNoTimestamp;
    m_isLive = IsLiveStream(m_deviceStreamType.load());
    m_bufferingUsec = static_cast<int64_t>(m_requestedBufferingMsec) * 1000;
    m_bufferingEnabled = m_isLive && m_bufferingUsec > 0;
    m_pendingPicture.reset();
    m_decodeFailures.reset();
    resetStatistics(now);
    m_waitMsec = kFirstFrameWaitMsec;
    setStatus(Loading);
    m_lastFrameClock = now;
}

void CoreServiceFrameSource::closeInLoop() {
    VLOG_DEBUG(kTag, "_close(), name={}", m_logName);
    m_videoDecoder->release();
    m_audioDecoder->release();
    resetStatistics(m_clock->now());
    m_lastTimestamp = kNoTimestamp;
    m_pendingPicture.reset();
    m_sourceClosed = true;
}

void CoreServiceFrameSource::resetStatistics(TimePoint now) {
    m_statFrames = 0;
    m_statBytes = 0;
    m_statStartTime = now;
}

void CoreServiceFrameSource::checkVideo(TimePoint now, const std::shared_ptr<VideoSourceFrame>& frame) {
    // Reverse and fast playback get key frames only: nothing to hold back in the decoder.
    const bool lowDelay = frame->frameType == VideoFrameType::Key && !m_isLive &&
                          (m_currentSpeed <= 0.0f || m_currentSpeed >= 4.0f);
    if (m_bufferingEnabled && !calcPlayTime(frame->rtpTimeMsec, m_frameQueue->videoSize(), now)) {
        return;
    }
    if (m_bufferingEnabled && m_pendingPicture) {
        deliverVideoFrame(m_pendingPicture);
    }
    m_pendingPicture.reset();
    m_frameQueue->pop();
    checkVideoStatus(*frame, now);

    m_videoDecoder->setOutputSize(m_outputSize.width(), m_outputSize.height(), m_keepOriginalSize);
    std::string error;
    if (m_videoDecoder->decodeStart(frame, m_pendingPicture, lowDelay, error) != 0) {
        m_pendingPicture.reset();
        if (error.empty()) {
            return; // a frame before the next key frame: a wait, not a fault to log
        }
        const std::string reason = DecodeFailureLog::Reason(error);
        if (m_decodeFailures.shouldLog(reason, now)) {
            VLOG_WARN(kTag, "video decode failed, name={}, msg={}", m_logName, reason);
        }
        return;
    }
    if (m_pendingPicture && !m_bufferingEnabled) {
        deliverVideoFrame(m_pendingPicture);
        m_pendingPicture.reset();
    }
}

bool CoreServiceFrameSource::calcPlayTime(uint32_t ts, uint64_t videoCount, TimePoint now) {
    const auto stamp = static_cast<int64_t>(ts);
    if (m_lastTimestamp == kNoTimestamp) {
        m_clockOffsetUsec = -m_bufferingUsec;
        m_lastTimestamp = stamp;
        m_lastPresentClock = now;
        VLOG_DEBUG(kTag, "calcPlayTime(), reset timestamp value, return true, name={}, waitTime={}ms", m_logName,
                   m_bufferingUsec / 1000);
        return false;
    }
    if (stamp >= m_lastTimestamp + 3000 || stamp < m_lastTimestamp) {
        VLOG_DEBUG(kTag, "calcPlayTime(), invalid timestamp or overflowed, name={}, last={}, now={}, diff={}", m_logName,
                   m_lastTimestamp, stamp, stamp - m_lastTimestamp);
        m_clockOffsetUsec = 0;
        m_lastTimestamp = stamp;
        m_lastPresentClock = now;
        return true;
    }
    const int64_t gap = (stamp - m_lastTimestamp) * 1000;
    const int64_t rawElapsed = ElapsedUsec(m_lastPresentClock, now);
    const int64_t elapsed = rawElapsed + m_clockOffsetUsec;
    if (elapsed < gap) {
        return false;
    }
    int64_t lateness = elapsed - gap;
    m_clockOffsetUsec = lateness;
    if (lateness > gap) {
        if (stamp > m_lastTimestamp) {
            VLOG_DEBUG(kTag,
                       "calcPlayTime(), videoClockGap high::elapsed={}, calcElapsed={}, timeGap={}, clockGap={}, "
                       "tickGap={}",
                       rawElapsed, elapsed, gap, m_clockOffsetUsec, m_tickGapUsec);
        }
        // Lateness is never carried beyond one frame gap.
        lateness = gap;
        m_clockOffsetUsec = gap;
    }
    m_lastTimestamp = stamp;
    m_lastPresentClock = now;
    if (gap == 0) {
        return true;
    }
    const int64_t target =
        m_bufferingUsec < gap ? 0 : static_cast<int64_t>(static_cast<float>(m_bufferingUsec) / static_cast<float>(gap) + 1.5f);
    const auto step = static_cast<int64_t>(static_cast<double>(gap) * 0.1);
    const int64_t depth = static_cast<int64_t>(videoCount) - target;
    if (depth > 3) {
        m_clockOffsetUsec = lateness + step;  // too deep: the next frames come sooner
    } else if (videoCount == 1 || depth < -1) {
        m_clockOffsetUsec = std::max<int64_t>(lateness - step, -1000000);  // running dry: later
    }
    return true;
}

void CoreServiceFrameSource::checkVideoStatus(const VideoSourceFrame& frame, TimePoint now) {
    if (frame.width != m_loopVideoSize.width() || frame.height != m_loopVideoSize.height()) {
        VLOG_DEBUG(kTag, "Resolution changed, Name={}, {}x{}", m_logName, frame.width, frame.height);
        m_loopVideoSize = QSize(frame.width, frame.height);
        const QSize size = m_loopVideoSize;
        QMetaObject::invokeMethod(this, [this, size] { publishVideoSize(size); }, Qt::QueuedConnection);
    }
    const int codec = static_cast<int>(frame.codecType);
    if (codec != m_lastVideoCodec) {
        m_lastVideoCodec = codec;
        const QString text = VideoCodecText(codec);
        if (text != m_loopVideoCodec) {
            m_loopVideoCodec = text;
            QMetaObject::invokeMethod(this, [this, text] { publishVideoCodec(text); }, Qt::QueuedConnection);
        }
    }
    m_statFrames += 1;
    m_statBytes += static_cast<int64_t>(frame.dataSize);
    m_lastFrameClock = now;
    if (status.load() != Loaded) {
        setStatus(Loaded);
        m_waitMsec = kNextFrameWaitMsec;
    }
}

void CoreServiceFrameSource::checkAudio(const std::shared_ptr<AudioSourceFrame>& frame) {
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
    // Sound only at normal speed: silent when paused, stepping or fast.
    if (!m_audioEnabled || m_currentSpeed != 1.0f) {
        return;
    }
    std::shared_ptr<AudioOutputFrame> out;
    if (m_audioDecoder->decodeStart(frame, out) == 0 && out) {
        out->sourceUuid = sourceId;
        emit newAudioFrame(out);
    }
}

void CoreServiceFrameSource::checkVideoLoss(TimePoint now) {
    const PlayStatus current = status.load();
    if (current != Loading && current != Loaded && current != ReadyToLoaded) {
        return;
    }
    if (current == Loaded && m_currentSpeed == 0.0f) {
        return;  // paused
    }
    int64_t elapsed = ElapsedMsec(m_lastFrameClock, now);
    if (current == ReadyToLoaded) {
        if (elapsed > 500) {
            setStatus(Loading);
            m_lastFrameClock = now;
        }
        return;
    }
    const float absSpeed = std::fabs(m_currentSpeed);
    if (absSpeed > 0.0f && absSpeed < 1.0f) {
        // Slow playback waits longer in real time.
        elapsed = static_cast<int64_t>(std::fabs(static_cast<double>(elapsed) * m_currentSpeed));
    }
    if (elapsed > m_waitMsec) {
        VLOG_DEBUG(kTag, "checkVideoLoss(), VIDEO LOSS, elapsedMsec={}, waitMsec={}, mediaName={}", elapsed, m_waitMsec,
                   m_logName);
        setStatus(Failed_Timedout);
        emit videoLossTriggered();
    }
}

void CoreServiceFrameSource::checkFrameStat(TimePoint now) {
    const int64_t periodMsec = ElapsedMsec(m_statStartTime, now);
    if (periodMsec < 1000) {
        return;
    }
    const float tick = static_cast<float>(ElapsedUsec(m_statStartTime, now)) / 1000000.0f;
    const float fps = static_cast<float>(m_statFrames) / tick;
    const float kbps = static_cast<float>(m_statBytes) / tick * 8.0f / 1000.0f;
    const auto bufferingCount = static_cast<int>(m_frameQueue->size());
    VLOG_TO(statLogger(), spdlog::level::debug, kTag,
            "Device Frame Stat::name={}, tick={:.2f}, fps={:.2f}, kbps={:.2f}, frames={}, bytes={}, bufferingCount={}",
            m_logName, tick, fps, kbps, m_statFrames, m_statBytes, bufferingCount);
    const bool live = m_isLive;
    QMetaObject::invokeMethod(
        this, [this, fps, kbps, live, bufferingCount] { publishStatistics(fps, kbps, live, bufferingCount); },
        Qt::QueuedConnection);
    m_statFrames = 0;
    m_statBytes = 0;
    m_statStartTime = now;
}

// ---- the loop's values on the GUI thread -------------------------------------------------------

void CoreServiceFrameSource::publishStatistics(float fps, float kbps, bool live, int bufferingCount) {
    if (videoFps != fps) {
        videoFps = fps;
        emit videoFpsChanged();
    }
    if (videoKbps != kbps) {
        videoKbps = kbps;
        emit videoKbpsChanged();
    }
    if (live && videoBufferingCount != bufferingCount) {
        videoBufferingCount = bufferingCount;
        emit videoBufferingCountChanged();
    }
}

} // namespace Vantora::Media
