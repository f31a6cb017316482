/*
 * Opens, steers and records one channel's media stream through the core service. open() sends a
 * request under a fresh media id; frames then come in on stream threads, pass the sequence filter
 * into the queue shared with the frame source, and go to a file writer too while recording.
 * Replies, service events and video loss decide when the stream is closed and when a timer reopens
 * it. m_closed ties this together: open() refuses to run until close() has, and frames are dropped
 * while it is set. Flags that stream threads read are atomic, and the writer pointer has its own
 * mutex.
 */
#include "MediaControl/CoreServiceMediaControl.h"

#include "Logging.h"
#include "MediaSource/CoreServiceFrameSource.h"
#include "MediaSource/SafeMediaSourceFrameHandler.h"
#include "MediaSourceFrameQueue.h"
#include "Export/FileWriteManager.h"
#include "MediaWriter/ExportFileWriterFactory.h"
#include "Base/SafeFileName.h"
#include "Export/ChannelFileName.h"
#include "StatLogger.h"

#include "DeviceEvents.h"
#include "DeviceStatusEvents.h"
#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QLocalSettings.h"
#include "ServiceEvents.h"

#include <QFile>
#include <QMetaType>
#include <QTimer>

#include <thread>

namespace Vantora::Media {

namespace {

constexpr const char* kTag = "[CsMediaControl] ";

// Codes 2 and 4 alone count as good. The live open and both reopen timers test this, so a timer
// that expires on another code does nothing and a later status change has to start a new one.
bool IsGood(const Device::ChannelStatus& status) {
    return status.status == 2 || status.status == 4;
}

bool IsLiveRequest(Device::StreamType type) {
    return type == Device::LiveHigh || type == Device::LiveLow;
}

// Null when there is no bridge. The pointer is borrowed, so callers fetch it again for each use
// instead of keeping it.
QCoreServiceDatabase* Cache() {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    return bridge != nullptr ? bridge->DB().data() : nullptr;
}

} // namespace

CoreServiceMediaControl::CoreServiceMediaControl(QObject* parent)
    : CoreServiceMediaControl(MediaClock::System(), true, parent) {}

CoreServiceMediaControl::CoreServiceMediaControl(std::shared_ptr<const MediaClock> clock, bool startSourceLoop,
                                                 QObject* parent)
    : MediaControlBase(parent), m_frameQueue(std::make_shared<MediaSourceFrameQueue>()) {
    // Made without a parent, so the destructor deletes it explicitly. It reads from the same queue
    // that newMediaFromCoreService() fills.
    m_frameSource = new CoreServiceFrameSource(m_frameQueue, std::move(clock), startSourceLoop, nullptr);
    // Queued connections copy their arguments into an event, which needs the type registered by
    // this name.
    qRegisterMetaType<QCoreServiceEventPtr>("QCoreServiceEventPtr");
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    if (bridge != nullptr) {
        connect(bridge, &QCoreServiceManager::coreServiceEventTriggered, this,
                &CoreServiceMediaControl::onCoreServiceEventTriggered, Qt::QueuedConnection);
        if (QLocalSettings* settings = bridge->Settings()) {
            // The setting is multiplied into milliseconds for QTimer: a value of 10 gives an
            // interval of 10000.
            m_reopenPeriodMsec = settings->mediaReconnectPeriod() * 1000;
        }
    }
    connect(m_frameSource, &CoreServiceFrameSource::videoLossTriggered, this,
            &CoreServiceMediaControl::onVideoLossTriggered, Qt::QueuedConnection);
    m_frameHandler = SafeMediaSourceFrameHandler::Create();
    // The callback holds a bare this, which is why the destructor has to clear the handler before
    // anything else goes.
    m_frameHandler->SetMediaHandler(
        [this](const std::shared_ptr<MediaSourceFrameBase>& frame) { newMediaFromCoreService(frame); });
    VLOG_DEBUG(kTag, "CoreServiceMediaControl()");
}

CoreServiceMediaControl::~CoreServiceMediaControl() {
    VLOG_DEBUG(kTag, "~CoreServiceMediaControl()");
    // First of all: waits for a delivery running on a stream thread, and lets none start.
    m_frameHandler->ClearMediaHandler();
    // Runs while the frame source still exists, since close() calls into it. It also ends a
    // recording, tells the service to close the stream and stops the reopen timer.
    close();
    delete m_reopenTimer;
    m_reopenTimer = nullptr;
    m_frameHandler.reset();
    delete m_frameSource;
    m_frameSource = nullptr;
}

FrameSourceBase* CoreServiceMediaControl::source() const {
    return m_frameSource;
}

bool CoreServiceMediaControl::isHigh() const {
    // The product is taken in 64 bits so that large sizes cannot overflow an int. The limit itself
    // is not high: 640x360 gives exactly 230400 and picks the low stream, 1280x720 gives 921600
    // and picks the high one.
    const bool high = static_cast<qint64>(outputSize.width()) * outputSize.height() > 230400;
    VLOG_DEBUG(kTag, "isHigh(), res={}x{}, isHigh={}", outputSize.width(), outputSize.height(), high);
    return high;
}

// The two Auto types depend on the current output size, so the same parameter can give another
// result after a resize; checkDualStream() relies on that. The other types map one to one, and a
// value outside the enum falls through to LiveHigh.
Device::StreamType CoreServiceMediaControl::convertStreamType(VantoraMediaParam::StreamType type) const {
    switch (type) {
    case VantoraMediaParam::LiveAuto: return isHigh() ? Device::LiveHigh : Device::LiveLow;
    case VantoraMediaParam::PlaybackAuto: return isHigh() ? Device::PlaybackHigh : Device::PlaybackLow;
    case VantoraMediaParam::LiveLow: return Device::LiveLow;
    case VantoraMediaParam::LiveHigh: return Device::LiveHigh;
    case VantoraMediaParam::PlaybackLow: return Device::PlaybackLow;
    case VantoraMediaParam::PlaybackHigh: return Device::PlaybackHigh;
    case VantoraMediaParam::BackupLow: return Device::BackupLow;
    case VantoraMediaParam::BackupHigh: return Device::BackupHigh;
    }
    return Device::LiveHigh;
}

QString CoreServiceMediaControl::streamTypeToQString(Device::StreamType type) {
    switch (type) {
    case Device::LiveHigh: return QStringLiteral("Live(H)");
    case Device::LiveLow: return QStringLiteral("Live(L)");
    case Device::PlaybackHigh: return QStringLiteral("Playback(H)");
    case Device::PlaybackLow: return QStringLiteral("Playback(L)");
    case Device::BackupHigh: return QStringLiteral("Backup(H)");
    case Device::BackupLow: return QStringLiteral("Backup(L)");
    }
    return QStringLiteral("Unknown");
}

void CoreServiceMediaControl::setSourceStatus(int value) {
    const auto status = static_cast<FrameSourceBase::PlayStatus>(value);
    // The exchange stores the new status and yields the old one in a single step, so the signal
    // goes out only when the value really changed.
    if (m_frameSource->status.exchange(status) != status) {
        emit m_frameSource->statusChanged();
    }
}

void CoreServiceMediaControl::failChannelClosed() {
    // The status is set before the signal, so a slot of openResult that reads the source already
    // finds the reason.
    setSourceStatus(FrameSourceBase::Failed_ChannelDisconnected);
    emit openResult(ChannelClosedError);
}

// ---- open and close ----------------------------------------------------------------------------

void CoreServiceMediaControl::open() {
    // Only close() or a failed open leaves m_closed set. Each early return further down happens
    // before it is cleared, so after a failure open() may simply be called again.
    if (!m_closed.load()) {
        VLOG_WARN(kTag, "open(), should not be opened before close() call, do nothing, deviceID={}, channelID={}",
                  m_deviceId, m_channelId);
        return;
    }
    auto request = std::make_shared<Device::DeviceMediaOpenRequest>();
    // Each open gets its own id. onOpenReply() and the disconnect event compare it with m_mediaId
    // to tell the running stream from one that was replaced.
    const QString newId = QCoreServiceManager::CreateNewUUidQString();
    if (newId != mediaId) {
        mediaId = newId;
        emit mediaIdChanged();
    }
    // Equal counters mean that no command is pending, so the first video frame is accepted
    // whatever its number: with both at 0, a frame numbered 7 sets both to 7.
    m_lastSeq = 0;
    m_compSeq = 0;
    m_frameQueue->clear();
    m_deviceId = mediaParam.deviceId.toStdString();
    m_channelId = mediaParam.channelId.toStdString();
    m_mediaId = mediaId.toStdString();
    // An atomic copy for checkFrameCseq(), which runs on stream threads and so need not read
    // mediaParam there.
    m_liveParam = isLiveParam();

    request->deviceID = m_deviceId;
    request->channelID = m_channelId;
    request->mediaID = m_mediaId;
    Device::MediaRequestInfo& info = request->mediaRequestInfo;
    info.streamType = convertStreamType(mediaParam.streamType);
    if (!mediaParam.profileId.isEmpty()) {
        info.profileId = mediaParam.profileId.toStdString();
    }

    if (m_frameSource->streamType != mediaParam.streamType) {
        m_frameSource->streamType = mediaParam.streamType;
        emit m_frameSource->streamTypeChanged();
    }
    const auto paramSpeed = static_cast<float>(mediaParam.speed);
    if (m_frameSource->speed != paramSpeed) {
        m_frameSource->speed = paramSpeed;
        emit m_frameSource->speedChanged();
    }
    m_frameSource->playbackState = PlayingState;
    emit m_frameSource->playbackStateChanged();

    // Playback and backup carry a position and a speed; a live request leaves them at their
    // defaults. m_lastFrameTime starts at the requested time, so a reopen before the first frame
    // resumes there and not at a position of the previous stream.
    if (!IsLiveRequest(info.streamType)) {
        m_lastControlType = Device::ControlType::Play;
        m_lastSpeed = paramSpeed;
        m_lastControlTime = mediaParam.startTime;
        m_lastFrameTime = mediaParam.startTime;
        info.sessionId = mediaParam.sessionId.toStdString();
        info.trackId = mediaParam.trackId;
        info.startTime = m_lastControlTime;
        info.speed = m_lastSpeed;
        // Only a backup sends an end time; playback is opened with a start alone.
        if (info.streamType == Device::BackupHigh || info.streamType == Device::BackupLow) {
            info.endTime = mediaParam.endTime;
        }
    }
    info.mediaStreamHandler = m_frameHandler->GetSafeMediaHandler();
    VLOG_INFO(kTag, "open(), streamType={}, deviceUUID={}, channelID={}, mediaID={}, startTime={}",
              static_cast<int>(info.streamType), m_deviceId, m_channelId, m_mediaId, info.startTime);

    QCoreServiceDatabase* cache = Cache();
    Device::Device::Channel channel;
    if (cache == nullptr || !cache->FindChannel(m_deviceId, m_channelId, channel)) {
        VLOG_ERROR(kTag, "open(), cannot find deviceID={}, channelID={}", m_deviceId, m_channelId);
        failChannelClosed();
        return;
    }
    Device::ChannelStatus status;
    if (!cache->FindChannelStatus(m_deviceId, m_channelId, status)) {
        VLOG_ERROR(kTag, "open(), cannot find status of deviceID={}, channelID={}", m_deviceId, m_channelId);
        failChannelClosed();
        return;
    }
    // Kept even when the open fails below, because the reopen timers judge the channel by this
    // copy.
    m_channelStatus = status;
    const Core::UserGroup::Permission permission = cache->GetLoginUserPermission();
    m_frameSource->updateChannel(channel);
    m_frameSource->updateUserPermission(permission);
    // The profile ids as they were at this open. onChannelConfigChanged() compares against them to
    // see whether the stream in use was reconfigured.
    if (isLiveParam()) {
        m_highProfileId = channel.highProfile;
        m_lowProfileId = channel.lowProfile;
    }
    // Only live video needs the channel to be in a good state; recorded video can be opened while
    // the channel is down.
    if (IsLiveRequest(info.streamType) && !IsGood(m_channelStatus)) {
        VLOG_INFO(kTag, "Live video channel status is abnormal, deviceID={}, channelID={}, status={}", m_deviceId,
                  m_channelId, m_channelStatus.status);
        failChannelClosed();
        return;
    }
    if ((info.streamType == Device::PlaybackHigh || info.streamType == Device::PlaybackLow) &&
        (!m_frameSource->supportPlayback || !permission.playback)) {
        VLOG_INFO(kTag, "no permission playback channel, deviceID={}, channelID={}, support={}, userPermission={}",
                  m_deviceId, m_channelId, m_frameSource->supportPlayback, permission.playback);
        setSourceStatus(FrameSourceBase::Failed_NoPermission);
        emit openResult(PermissionError);
        return;
    }

    // Cleared before the request goes out, since newMediaFromCoreService() drops frames while it
    // is set and would lose those that arrive ahead of the reply.
    m_closed = false;
    m_deviceStreamType = info.streamType;
    m_frameSource->setup(m_deviceStreamType);
    const QString profile = streamTypeToQString(m_deviceStreamType);
    if (m_frameSource->videoProfile != profile) {
        m_frameSource->videoProfile = profile;
        emit m_frameSource->videoProfileChanged();
    }
    m_frameSource->open();

    // The callback takes copies: by the time the reply comes, a reopen may have changed m_mediaId,
    // and the difference is what marks the reply as outdated.
    const std::string openMediaId = m_mediaId;
    const Device::StreamType requestType = info.streamType;
    // The bridge is not tested again here: Cache() gave a non-null database above, which it does
    // only when there is a bridge.
    QCoreServiceManager::Instance()->RequestToCoreService(
        &Core::ICoreService::DeviceMediaOpen, this, request,
        [this, openMediaId, requestType](const QCoreServiceReplyPtr& reply) {
            onOpenReply(reply ? reply->responseData : nullptr, openMediaId, requestType);
        });
}

void CoreServiceMediaControl::onOpenReply(const std::shared_ptr<ResponseBase>& response,
                                          const std::string& openMediaId, Device::StreamType requestType) {
    // A missing response counts as InvalidRequest, so it takes the default branch below and is
    // reported as a resource error.
    const ErrorCode code = response ? response->errorCode : InvalidRequest;
    const bool success = code == ErrorCode::NoError;
    VLOG_DEBUG(kTag, "MediaOpen, isSuccess={}, errorCode={}/{}, deviceId={}, channelId={}, mediaId={}", success,
               static_cast<int>(code), responseErrorText(code), m_deviceId, m_channelId, openMediaId);
    if (m_closed.load()) {
        VLOG_INFO(kTag, "MediaOpen() but already closed session, ignore it! isSuccess={}, deviceId={}, channelId={}, "
                  "mediaId={}", success, m_deviceId, m_channelId, openMediaId);
        return;
    }
    // An open superseded by a reopen or a switch: its answer is not about the running stream.
    if (openMediaId != m_mediaId) {
        VLOG_INFO(kTag, "MediaOpen() of a superseded open, ignore it! isSuccess={}, mediaId={}, current={}", success,
                  openMediaId, m_mediaId);
        return;
    }
    Error error = NoError;
    int status = -1;
    switch (code) {
    case NoError: break;
    case UserFull: error = SessionFullError; status = FrameSourceBase::Failed_SessionFull; break;
    case PermissionDenied: error = PermissionError; status = FrameSourceBase::Failed_NoPermission; break;
    case FwupdateMediaError: error = ResourceError; status = FrameSourceBase::Failed_FirmwareUpdating; break;
    default: error = ResourceError; status = FrameSourceBase::Failed_InvalidMedia; break;
    }
    // The failed open is closed completely, which sets m_closed again and lets a later open() run.
    // On success nothing is closed and openResult carries NoError.
    if (!success) {
        setSourceStatus(status);
        close();
    }
    emit openResult(error);
    // Only live streams are retried, and only for these three codes; a full session or a refused
    // permission is reported and left alone. The timer has to start after close(), because close()
    // stops it.
    if (IsLiveRequest(requestType) && (code == NoResponse || code == NetworkError || code == FwupdateMediaError)) {
        startReopenTimer(true);
    }
}

void CoreServiceMediaControl::close() {
    // A recording does not outlive its stream: a reopen starts unrecorded.
    if (m_localRecording.load() || m_fileWriter) {
        stopLocalRecording();
    }
    // A second call sends nothing more to the service, but the recording above and the timer below
    // are dealt with on every call, even when the stream was closed already.
    if (!m_closed.load()) {
        // Set before the queue is cleared, so that deliveries arriving from now on are turned away
        // at the entrance instead of refilling it.
        m_closed = true;
        m_frameSource->close();
        m_frameQueue->clear();
        VLOG_INFO(kTag, "close(), deviceUUID={}, channelID={}, mediaID={}", m_deviceId, m_channelId, m_mediaId);
        auto request = std::make_shared<Device::DeviceMediaCloseRequest>();
        // The request names the device, channel and media id stored by open(), not those in
        // mediaParam, which may have been changed for the next stream meanwhile.
        request->deviceID = m_deviceId;
        request->channelID = m_channelId;
        request->mediaID = m_mediaId;
        if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
            bridge->RequestToCoreService(&Core::ICoreService::DeviceMediaClose, this, request, nullptr);
        }
    }
    stopReopenTimer();
}

// ---- controls ------------------------------------------------------------------------------------

void CoreServiceMediaControl::sendControl(Device::ControlType type, float speed, qint64 time) {
    // Sent without a callback: the outcome is not looked at here, and the effect shows only in the
    // frames that follow. The media id ties the command to the stream of the last open().
    auto request = std::make_shared<Device::DeviceMediaControlRequest>();
    request->deviceID = m_deviceId;
    request->channelID = m_channelId;
    request->mediaID = m_mediaId;
    request->controlType = type;
    request->speed = speed;
    request->time = time;
    if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
        bridge->RequestToCoreService(&Core::ICoreService::DeviceMediaControl, this, request, nullptr);
    }
}

void CoreServiceMediaControl::setSpeed(float playbackSpeed, qint64 time) {
    VLOG_DEBUG(kTag, "setSpeed(), deviceUUID={}, channelID={}", m_deviceId, m_channelId);
    m_lastControlType = Device::ControlType::Play;
    m_lastControlTime = time;
    m_lastSpeed = playbackSpeed;
    // Has to come before sendControl(). The other way round, frames that answer the new command
    // could already be queued and would be cleared with the old ones.
    invalidateCseq();
    m_frameSource->setPlaySpeed(playbackSpeed);
    sendControl(Device::ControlType::Play, playbackSpeed, time);
}

void CoreServiceMediaControl::seek(qint64 time) {
    VLOG_DEBUG(kTag, "seek(), deviceUUID={}, channelID={}", m_deviceId, m_channelId);
    // The time is remembered also for pause(), which sends m_lastControlTime along with its
    // command.
    m_lastControlTime = time;
    invalidateCseq();
    m_frameSource->seek();
    // While paused the device is asked to play at speed 0 from the new time.
    if (m_lastControlType == Device::ControlType::Play) {
        sendControl(m_lastControlType, m_lastSpeed, time);
    } else {
        sendControl(Device::ControlType::Play, 0.0f, time);
    }
}

void CoreServiceMediaControl::play(qint64 time) {
    VLOG_DEBUG(kTag, "play(), deviceUUID={}, channelID={}", m_deviceId, m_channelId);
    m_lastControlType = Device::ControlType::Play;
    m_lastControlTime = time;
    invalidateCseq();
    // Resumes at the remembered speed, which pause() leaves untouched: after setSpeed(4), pause()
    // and play(), the device is asked for speed 4 again.
    m_frameSource->play(m_lastSpeed);
    m_frameSource->playbackState = PlayingState;
    emit m_frameSource->playbackStateChanged();
    sendControl(Device::ControlType::Play, m_lastSpeed, time);
}

void CoreServiceMediaControl::pause() {
    VLOG_DEBUG(kTag, "pause(), deviceUUID={}, channelID={}", m_deviceId, m_channelId);
    // The type stays Pause until play(), setSpeed() or updatePlaybackStatus() changes it. Until
    // then every seek() takes its speed 0 branch.
    m_lastControlType = Device::ControlType::Pause;
    invalidateCseq();
    m_frameSource->pause();
    m_frameSource->playbackState = PausedState;
    emit m_frameSource->playbackStateChanged();
    sendControl(Device::ControlType::Pause, m_lastSpeed, m_lastControlTime);
}

void CoreServiceMediaControl::step(bool isForward, qint64 time) {
    VLOG_DEBUG(kTag, "step(), deviceUUID={}, channelID={}, isForward={}", m_deviceId, m_channelId, isForward);
    // m_lastControlType is left as it is, so a seek() after single steps in a paused stream still
    // counts as a seek while paused.
    m_lastControlTime = time;
    invalidateCseq();
    m_frameSource->step(isForward);
    sendControl(isForward ? Device::ControlType::StepForward : Device::ControlType::StepBackward, m_lastSpeed, time);
}

// Only records the state and sends nothing to the device. seek(), play() and reopen(false) use
// these values later, so they have to match what the stream is really doing.
void CoreServiceMediaControl::updatePlaybackStatus(bool isPlay, float playbackSpeed) {
    m_lastControlType = isPlay ? Device::ControlType::Play : Device::ControlType::Pause;
    m_lastSpeed = playbackSpeed;
}

// ---- the CSeq filter and frame delivery -----------------------------------------------------------

void CoreServiceMediaControl::invalidateCseq() {
    // Marks a command as pending by making the two counters differ; checkFrameCseq() then waits
    // for a new number. The cast wraps the sum to eight bits, so after 255 comes 0. The queue is
    // cleared because what it holds belongs to the time before the command.
    VLOG_DEBUG(kTag, "invalidateCseq()");
    m_compSeq = static_cast<std::uint8_t>(m_lastSeq.load() + 1);
    m_frameQueue->clear();
}

// Decides whether a video frame belongs to the latest command. With last at 5 and comp at 6,
// frames numbered 5 are refused and the first with another number is accepted, which sets both to
// that number and ends the wait. It need not be 6: a 7 does the same. A second command before any
// new frame leaves comp at 6, because last has not moved.
bool CoreServiceMediaControl::checkFrameCseq(unsigned short cSeq) {
    if (m_liveParam.load()) {
        return true;
    }
    // Only the low eight bits count, to match the counters: 261 is compared as 5.
    const auto seq = static_cast<std::uint8_t>(cSeq);
    const std::uint8_t last = m_lastSeq.load();
    const std::uint8_t comp = m_compSeq.load();
    // No command is pending, so the frame is accepted and its number becomes the one that the next
    // command will count as old.
    if (last == comp) {
        m_lastSeq = seq;
        m_compSeq = seq;
        return true;
    }
    if (seq == last) {
        return false;  // still the previous PLAY's
    }
    VLOG_DEBUG(kTag, "checkFrameCseq() receive new sequence frame, cSeq={}, lastSeq={}, compSeq={}, deviceID={}, "
               "channelID={}", seq, last, comp, m_deviceId, m_channelId);
    m_lastSeq = seq;
    m_compSeq = seq;
    return true;
}

// Called on stream threads through the frame handler. A null frame, a closed stream and sleep mode
// each end it at once, before any queue or writer is touched.
void CoreServiceMediaControl::newMediaFromCoreService(const std::shared_ptr<MediaSourceFrameBase>& frame) {
    if (!frame || m_closed.load() || m_sleeping.load()) {
        return;
    }
    // The limit may be reached but not passed. Clearing drops queued audio together with the
    // video, while the current frame is still added afterwards. A recording loses nothing by it,
    // as its writer has a queue of its own.
    if (m_frameQueue->videoSize() > kMaxQueuedVideoFrames) {
        VLOG_TO(statLogger(), spdlog::level::warn, kTag,
                "VIDEO Queue overflow, clear queue, deviceID={}, channelID={}, totalQueueCnt={}, videoQueueCnt={}",
                m_deviceId, m_channelId, m_frameQueue->size(), m_frameQueue->videoSize());
        m_frameQueue->clear();
    }
    switch (frame->getMediaType()) {
    case MediaTypeVideo:
        if (!checkFrameCseq(frame->cSeq)) {
            VLOG_DEBUG(kTag, "checkFrameCseq() Invalid frame, drop it, cSeq={}, lastSeq={}, compSeq={}, ptsMsec={}, "
                       "device={}/{}", frame->cSeq, m_lastSeq.load(), m_compSeq.load(), frame->ptsMsec, m_deviceId,
                       m_channelId);
            return;
        }
        // Updated only after the filter has accepted the frame. A late frame from before a seek
        // would otherwise move back the position at which reopen() and sleep() resume playback.
        m_lastFrameTime = frame->ptsMsec;
        m_frameQueue->push(frame);
        break;
    case MediaTypeAudio:
        // Audio is not checked against the sequence numbers and does not move the resume position.
        m_frameQueue->push(frame);
        break;
    default:
        break;
    }
    // Refused video has returned before this point. Frames that are neither video nor audio stay
    // out of the playback queue but are still offered to the writer.
    handToWriter(frame);
}

// ---- local recording ----------------------------------------------------------------------------------

void CoreServiceMediaControl::handToWriter(const std::shared_ptr<MediaSourceFrameBase>& frame) {
    // The atomic flag is tested first, so that frames of an unrecorded stream do not take the
    // mutex.
    if (!m_localRecording.load()) {
        return;
    }
    std::shared_ptr<FileWriterBase> writer;
    {
        // The lock covers only the copy of the pointer, not the push. The copy keeps the writer
        // alive during the push, and stopLocalRecording() waits until such copies are gone.
        std::lock_guard<std::mutex> lock(m_writerMutex);
        writer = m_fileWriter;
    }
    if (writer) {
        writer->PushMediaSourceFrame(frame);
    }
}

std::shared_ptr<MediaSourceFrameQueue> CoreServiceMediaControl::localRecordingQueue() {
    // Null when nothing is being recorded. The lock is needed because start and stop replace the
    // pointer.
    std::lock_guard<std::mutex> lock(m_writerMutex);
    return m_fileWriter ? m_fileWriter->sourceFrameQueue() : nullptr;
}

// Returns whether a recording is running afterwards: stopLocalRecording() returns false in every
// case, so switching off gives false even when it worked.
bool CoreServiceMediaControl::setLocalRecording(bool on, QString folder, QString fileName, int minutes) {
    return on ? startLocalRecording(folder, fileName, minutes) : stopLocalRecording();
}

// Replaces a running recording, which is ended first even if the new one is then refused. Every
// check comes before the counter, the writer or the timer is touched, so a refusal leaves nothing
// to undo.
bool CoreServiceMediaControl::startLocalRecording(const QString& folder, const QString& fileName, int minutes) {
    if (m_localRecording.load()) {
        stopLocalRecording();
    }
    FileWriteManager* manager = FileWriteManager::getInstance();
    // The count is shared by all controls in the process, so recordings of other channels can use
    // up the limit.
    if (m_closed.load() || !isLiveParam() || manager->runningLocalRecordings.load() >= kMaxLocalRecordings) {
        return false;
    }
    // A name without an extension is refused: "clip" has no dot and "clip." has nothing after it.
    // "clip.MKV" passes, because the extension is lowered before it is compared.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot == fileName.size() - 1) {
        return false;
    }
    const QString kind = fileName.mid(dot + 1).toLower();
    if (kind != QLatin1String("mkv") && kind != QLatin1String("vzm")) {
        return false;
    }
    // Both the tile's name and the device's address come from the device: each is one
    // sanitised component, and the joined name must stay inside the folder.
    QCoreServiceDatabase* cache = Cache();
    const QString name = DeviceFileName(fileName, cache, m_deviceId);
    if (PathInsideFolder(folder, name).isEmpty()) {
        return false;
    }

    ExportFileTarget target{folder, name, {}};
    Device::Device::Channel channel;
    if (kind == QLatin1String("vzm") && cache != nullptr && cache->FindChannel(m_deviceId, m_channelId, channel)) {
        target.vzm.channelName = QString::fromStdString(channel.name);
    }
    // The extension was checked above: the factory makes one of the two writers.
    std::shared_ptr<FileWriterBase> writer(CreateExportFileWriter(target, std::make_shared<MediaSourceFrameQueue>()));
    // Numbers the recordings so that a queued report can be matched to its writer. If writer 3
    // reports after recording 4 has begun, onFileWriterFinished() sees 3 against 4 and ignores it.
    const int generation = ++m_recordingGeneration;
    m_writerErrorCode = FileWriterBase::NoError;
    // The code is kept on the writer's thread and the GUI thread is told without arguments:
    // a queued call then carries nothing that one thread writes and the other reads.
    connect(writer.get(), &FileWriterBase::writeFinished, writer.get(),
            [this](FileWriterBase::ErrorCode code) { m_writerErrorCode = code; }, Qt::DirectConnection);
    connect(writer.get(), &FileWriterBase::writeFinished, this,
            [this, generation] { onFileWriterFinished(generation, m_writerErrorCode.load()); }, Qt::QueuedConnection);
    // Paired with the decrement in stopLocalRecording(), which runs only if m_localRecording was
    // set. No return may therefore come between here and the end of the method.
    ++manager->runningLocalRecordings;
    m_localRecordingFileName = name;
    {
        std::lock_guard<std::mutex> lock(m_writerMutex);
        m_fileWriter = std::move(writer);
    }
    delete m_writeDurationTimer;
    m_writeDurationTimer = nullptr;
    // Zero or a negative number means no time limit; 5 gives a timer of 300000 ms.
    if (minutes >= 1) {
        m_writeDurationTimer = new QTimer();
        m_writeDurationTimer->setInterval(minutes * 60000);
        // Queued, because the slot leads to stopLocalRecording(), which deletes this timer; a
        // direct call would delete it in the middle of its own signal.
        connect(m_writeDurationTimer, &QTimer::timeout, this, &CoreServiceMediaControl::onWriteDurationTimerTimeout,
                Qt::QueuedConnection);
        m_writeDurationTimer->start();
    }
    // Set last: stream threads start handing over frames as soon as they see it, and by then the
    // writer is in place.
    m_localRecording = true;
    VLOG_INFO(kTag, "startLocalRecording(), deviceID={}, channelID={}, folder={}, name={}, minutes={}", m_deviceId,
              m_channelId, folder.toStdString(), name.toStdString(), minutes);
    return true;
}

bool CoreServiceMediaControl::stopLocalRecording() {
    // The exchange makes one caller alone see true, so the shared count goes down once per
    // recording and a repeated stop changes nothing there.
    const bool wasRecording = m_localRecording.exchange(false);
    if (wasRecording) {
        --FileWriteManager::getInstance()->runningLocalRecordings;
        VLOG_INFO(kTag, "stopLocalRecording(), deviceID={}, channelID={}, name={}", m_deviceId, m_channelId,
                  m_localRecordingFileName.toStdString());
    }
    std::shared_ptr<FileWriterBase> writer;
    {
        std::lock_guard<std::mutex> lock(m_writerMutex);
        // After the swap a stream thread finds no writer. Destroying it is left until the lock is
        // released, so finishing the file does not hold up deliveries.
        writer.swap(m_fileWriter);
    }
    if (writer) {
        // Taken before the writer is destroyed and held separately, since the list is read only
        // after the destructor has finished the file.
        const std::shared_ptr<const WrittenFiles> written = writer->writtenFilesRecord();
        // Asked to finish first, so that its destructor writes what is queued and closes the
        // file under its final name (the .vzm writer closes only a file it was told to).
        writer->StopFileWrite();
        // A hand-off that copied the owner before the swap is a single queue push; the writer
        // (a QObject with its own thread) is destroyed here, on its own thread, once it is done.
        while (writer.use_count() > 1) {
            std::this_thread::yield();
        }
        // Its destructor finishes the file: only then is it known whether there is one.
        writer.reset();
        if (wasRecording) {
            m_lastRecording.files = written->withVideo();
            // Read once the writer is gone, so its code can no longer change.
            m_lastRecording.failed = m_writerErrorCode.load() != FileWriterBase::NoError;
            if (m_lastRecording.files.isEmpty()) {
                VLOG_WARN(kTag, "stopLocalRecording(), no video was written: no key frame came, name={}",
                          m_localRecordingFileName.toStdString());
            }
            // A recording that got no key frame keeps no file of its info alone in the folder.
            for (const QString& path : written->list()) {
                if (!m_lastRecording.files.contains(path)) {
                    QFile::remove(path);
                }
            }
        }
    }
    delete m_writeDurationTimer;
    m_writeDurationTimer = nullptr;
    m_localRecordingFileName.clear();
    // Goes out whenever a running recording ends, be it by the timer, the caller, close() or a
    // writer error. m_lastRecording is already filled in, so a slot can read the result.
    if (wasRecording) {
        emit localRecordingTimeout();
    }
    return false;
}

void CoreServiceMediaControl::onWriteDurationTimerTimeout() {
    stopLocalRecording();
}

// Runs on the thread of this object through the queued connection. A report without an error needs
// no action.
void CoreServiceMediaControl::onFileWriterFinished(int generation, int errorCode) {
    // Only the running writer's failure ends the recording; an old writer's report is late.
    if (generation != m_recordingGeneration || !m_localRecording.load() ||
        errorCode == FileWriterBase::NoError) {
        return;
    }
    VLOG_WARN(kTag, "local recording failed, deviceID={}, channelID={}, name={}, error={}", m_deviceId, m_channelId,
              m_localRecordingFileName.toStdString(), errorCode);
    stopLocalRecording();
}

// ---- events and reopening ---------------------------------------------------------------------------

void CoreServiceMediaControl::onCoreServiceEventTriggered(const QCoreServiceEventPtr& event) {
    // Events are skipped during sleep. Nothing is lost by it, because open() reads the channel,
    // its status and the permission afresh on waking.
    if (m_sleeping.load() || !event || !event->eventData) {
        return;
    }
    const EventBase& data = *event->eventData;
    switch (data.EventTypeId()) {
    case Device::DeviceStatusEvent::TypeId: {
        const auto& status = static_cast<const Device::DeviceStatusEvent&>(data);
        // A device event names no channel, so every control of that device looks up its own
        // channel's state.
        if (status.deviceID == m_deviceId) {
            VLOG_DEBUG(kTag, "onCoreServiceEventTriggered():: DeviceStatusEventType!, deviceID={}", m_deviceId);
            onChannelStatusChanged();
        }
        break;
    }
    case Device::ChannelStatusEvent::TypeId: {
        const auto& status = static_cast<const Device::ChannelStatusEvent&>(data);
        if (status.deviceID == m_deviceId && status.channelStatuses.count(m_channelId) > 0) {
            VLOG_DEBUG(kTag, "onCoreServiceEventTriggered():: ChannelStatusEventType!, deviceID={}, channelID={}",
                       m_deviceId, m_channelId);
            onChannelStatusChanged();
        }
        break;
    }
    case Device::MediaDisconnectedEvent::TypeId: {
        const auto& lost = static_cast<const Device::MediaDisconnectedEvent&>(data);
        // The media id has to match too, or a late notice about a replaced stream would close the
        // one now running.
        if (lost.deviceID == m_deviceId && lost.channelID == m_channelId && lost.mediaID == m_mediaId) {
            onMediaDisconnected();
        }
        break;
    }
    case Core::SaveChannelsEvent::TypeId: {
        const auto& saved = static_cast<const Core::SaveChannelsEvent&>(data);
        // The saved list may hold many channels; the first match is enough, and the break keeps
        // the stream from being reopened more than once for one event.
        for (const auto& channel : saved.channels) {
            if (channel.deviceID == m_deviceId && channel.channelID == m_channelId) {
                onChannelConfigChanged();
                break;
            }
        }
        break;
    }
    default:
        break;
    }
}

// Closes a live stream whose channel went bad and prepares a reopen when it is good again. The
// event only prompts this: the status itself is read from the database. Playback carries on, as it
// does not depend on the live channel.
void CoreServiceMediaControl::onChannelStatusChanged() {
    if (!isLiveParam()) {
        VLOG_INFO(kTag, "video channel status changed, but playback will be continued. deviceID={}, channeID={}, "
                  "mediaID={}", m_deviceId, m_channelId, m_mediaId);
        return;
    }
    QCoreServiceDatabase* cache = Cache();
    Device::ChannelStatus status;
    if (cache == nullptr || !cache->FindChannelStatus(m_deviceId, m_channelId, status)) {
        VLOG_ERROR(kTag, "onChannelStatusChanged(), cannot find status of deviceID={}, channelID={}, mediaID={}",
                   m_deviceId, m_channelId, m_mediaId);
        return;
    }
    VLOG_INFO(kTag, "video channel status changed, deviceID={}, channeID={}, mediaID={}, good={}", m_deviceId,
              m_channelId, m_mediaId, IsGood(status));
    m_channelStatus = status;
    // No timer is started for a bad channel; the change back to good does that. If the stream was
    // closed already, a timer that is still running is left alone, and its handler gives up when
    // it finds this status.
    if (!IsGood(status)) {
        if (!m_closed.load()) {
            close();
            VLOG_DEBUG(kTag, "onChannelStatusChanged(), CLOSE deviceID={}, channeID={}", m_deviceId, m_channelId);
        }
        setSourceStatus(FrameSourceBase::Failed_ChannelDisconnected);
        return;
    }
    // Reopens after the configured period, not at once. Each further good report starts the wait
    // again, so a channel that keeps changing is not opened over and over.
    if (m_closed.load() && !m_sleeping.load()) {
        startReopenTimer(true);
    }
}

void CoreServiceMediaControl::onMediaDisconnected() {
    if (m_closed.load()) {
        return;
    }
    // close() comes first because it stops the timer that is started below. Unlike a status
    // change, this applies to playback as well, which then resumes from its last frame.
    close();
    VLOG_DEBUG(kTag, "onMediaDisconnected(), CLOSE deviceID={}, channeID={}", m_deviceId, m_channelId);
    setSourceStatus(FrameSourceBase::Failed_MediaDisconnected);
    startReopenTimer(true);
}

void CoreServiceMediaControl::onVideoLossTriggered() {
    if (isLiveParam()) {
        VLOG_INFO(kTag, "[LIVE] onVideoLossTriggered(), deviceID={}, channelID={}", m_deviceId, m_channelId);
        // The stream stays open during the wait, so it can recover by itself; the timer's handler
        // reopens it only if the source is still timed out.
        if (!m_closed.load() && !m_sleeping.load()) {
            startReopenTimer(false);
        }
    } else {
        VLOG_INFO(kTag, "[PLAY] onVideoLossTriggered(), deviceID={}, channelID={}", m_deviceId, m_channelId);
    }
}

void CoreServiceMediaControl::onChannelConfigChanged() {
    QCoreServiceDatabase* cache = Cache();
    Device::Device::Channel channel;
    if (cache == nullptr || !cache->FindChannel(m_deviceId, m_channelId, channel)) {
        VLOG_ERROR(kTag, "onChannelConfigChanged(), cannot find deviceID={}, channelID={}", m_deviceId, m_channelId);
        return;
    }
    VLOG_DEBUG(kTag, "onChannelConfigChanged(), deviceID={}, channeID={}", m_deviceId, m_channelId);
    // The source gets the new channel data for playback too; only the reopen below is limited to
    // live streams.
    m_frameSource->updateChannel(channel);
    if (!isLiveParam()) {
        return;
    }
    // Only the profile in use matters: while LiveHigh runs, a new low profile does not interrupt
    // it. The stored ids are renewed by the open() inside reopen().
    if ((channel.highProfile != m_highProfileId && m_deviceStreamType == Device::LiveHigh) ||
        (channel.lowProfile != m_lowProfileId && m_deviceStreamType == Device::LiveLow)) {
        VLOG_DEBUG(kTag, "onChannelConfigChanged(), stream profile changed reopen!!, deviceID={}, channelID={}",
                   m_deviceId, m_channelId);
        reopen(false);
    }
}

void CoreServiceMediaControl::stopReopenTimer() {
    if (m_reopenTimer != nullptr) {
        m_reopenTimer->stop();
    }
}

// There is one timer for both causes, so a new start replaces a wait that is still running,
// whichever cause it had. It has no parent: the next start or the destructor deletes it.
void CoreServiceMediaControl::startReopenTimer(bool disconnected) {
    stopReopenTimer();
    auto* timer = new QTimer();
    delete m_reopenTimer;
    m_reopenTimer = timer;
    timer->setSingleShot(true);
    timer->setInterval(disconnected ? m_reopenPeriodMsec : kVideoLossReopenMsec);
    VLOG_DEBUG(kTag, "startReopenTimer(), deviceID={}, channelID={}, mediaID={}, expireAfter={}ms", m_deviceId,
               m_channelId, m_mediaId, timer->interval());
    if (disconnected) {
        connect(timer, &QTimer::timeout, this, &CoreServiceMediaControl::onDisconnectedReopenTimerExpired,
                Qt::QueuedConnection);
    } else {
        connect(timer, &QTimer::timeout, this, &CoreServiceMediaControl::onVideoLossReopenTimerExpired,
                Qt::QueuedConnection);
    }
    timer->start();
}

// close() has to come first, since open() does nothing on an open stream. Playback continues at
// the last accepted frame: started at 1000 with the last frame at 61000, it asks for 61000. The
// position and speed are written into mediaParam because open() takes them from there. A live
// stream needs neither.
void CoreServiceMediaControl::reopen(bool resetSpeed) {
    close();
    if (!isLiveParam()) {
        mediaParam.startTime = m_lastFrameTime.load();
        mediaParam.speed = resetSpeed ? 1.0 : static_cast<double>(m_lastSpeed);
    }
    open();
}

void CoreServiceMediaControl::onDisconnectedReopenTimerExpired() {
    const bool good = IsGood(m_channelStatus);
    VLOG_DEBUG(kTag, "onDisconnectedReopenTimerExpired(), deviceId={}, channelId={}, mediaId={}, good={}, closed={}, "
               "sleep={}", m_deviceId, m_channelId, m_mediaId, good, m_closed.load(), m_sleeping.load());
    // Checked again on expiry, because the channel, a caller's open() or sleep mode may have
    // changed things during the wait. The speed goes back to 1.0.
    if (good && m_closed.load() && !m_sleeping.load()) {
        VLOG_DEBUG(kTag, "onDisconnectedReopenTimerExpired(), start reopen(), deviceId={}, channelId={}, mediaId={}",
                   m_deviceId, m_channelId, m_mediaId);
        reopen(true);
    }
}

void CoreServiceMediaControl::onVideoLossReopenTimerExpired() {
    // Here the stream must still be open, the opposite of the disconnect timer. If frames have
    // come back and the status is no longer Failed_Timedout, the running stream is left alone.
    if (IsGood(m_channelStatus) && !m_closed.load() && !m_sleeping.load() &&
        m_frameSource->status.load() == FrameSourceBase::Failed_Timedout) {
        VLOG_DEBUG(kTag, "onVideoLossReopenTimerExpired()");
        reopen(true);
    }
}

// ---- switching and sleep ------------------------------------------------------------------------------

bool CoreServiceMediaControl::checkDualStream() {
    // Switches between the high and low stream when the wanted one has changed. With LiveAuto,
    // growing from 640x360 to 1280x720 turns LiveLow into LiveHigh and reopens. The result is true
    // only if a reopen was made.
    if (m_frameSource == nullptr) {
        return false;
    }
    const VantoraMediaParam::StreamType type = mediaParam.streamType;
    const bool playbackType = type == VantoraMediaParam::PlaybackAuto || type == VantoraMediaParam::PlaybackLow ||
                              type == VantoraMediaParam::PlaybackHigh;
    // The source must support two streams for this kind of use. Backup types match neither
    // condition, so an export is never switched.
    if (!((m_frameSource->supportDualStreamLive && isLiveParam()) ||
          (m_frameSource->supportDualStreamPlayback && playbackType))) {
        return false;
    }
    const Device::StreamType wanted = convertStreamType(type);
    if (wanted == m_deviceStreamType) {
        return false;
    }
    VLOG_DEBUG(kTag, "checkDualStream(), change dual stream source, {},{}", static_cast<int>(wanted),
               static_cast<int>(m_deviceStreamType));
    // A stream that is still loading is not interrupted. Nothing is remembered for later, so the
    // switch is made only if this method is called again.
    if (m_frameSource->status.load() == FrameSourceBase::Loading) {
        VLOG_DEBUG(kTag, "checkDualStream(), internal reopen is doing do nothing");
        return false;
    }
    reopen(false);
    return true;
}

bool CoreServiceMediaControl::changeStreamType(VantoraMediaParam::StreamType streamType) {
    // Stored before the comparison, because reopen() reads it through open(). It stays stored when
    // false is returned: going from LiveHigh to LiveAuto at a large size changes the parameter but
    // not the stream.
    mediaParam.streamType = streamType;
    const Device::StreamType wanted = convertStreamType(streamType);
    if (wanted == m_deviceStreamType) {
        return false;
    }
    VLOG_DEBUG(kTag, "changeStreamType(), change dual stream source, {},{}", static_cast<int>(wanted),
               static_cast<int>(m_deviceStreamType));
    reopen(false);
    return true;
}

bool CoreServiceMediaControl::switchingOpen(const VantoraMediaParam* param) {
    // Ends the old stream, and any recording of it, before the parameters change; without it
    // open() would refuse. The return value says nothing of success, which is reported by
    // openResult.
    close();
    setMediaParam(param);
    open();
    return true;
}

void CoreServiceMediaControl::sleep(bool isOn) {
    if (m_sleeping.load() == isOn) {
        return;
    }
    VLOG_DEBUG(kTag, "Sleep Mode Changed, deviceID={}, channelID={}, isOn={}", m_deviceId, m_channelId, isOn);
    // Set before close() and open(): going to sleep, it turns frames away from here on; waking, it
    // has to be off before the new stream delivers.
    m_sleeping = isOn;
    // Runs in both directions. On waking the stream is normally closed already, but a stream
    // opened during sleep is ended here so that open() can proceed.
    close();
    if (!isOn) {
        // Playback picks up at the last accepted frame at normal speed; a live stream just starts
        // again.
        if (!isLiveParam()) {
            mediaParam.startTime = m_lastFrameTime.load();
            mediaParam.speed = 1.0;
        }
        open();
    }
    m_frameSource->sleep(isOn);
}

} // namespace Vantora::Media
