/*
 * Runs one export across two threads. Frames arrive on a stream thread, enter the queue shared
 * with the writer and move the progress; the silence timer and the writer's queued signals are
 * handled on the object's own thread, with atomics carrying the state between them. setExportParam
 * comes first because the other steps read its values, then initializeFileWriter, then open.
 * Reaching the end time only tells the writer to stop, and success is reported after its
 * fileClosed signal. Whichever end comes first passes finish(); later ones are dropped there.
 */
#include "Export/ExportMediaControl.h"

#include "Logging.h"
#include "MediaSource/SafeMediaSourceFrameHandler.h"
#include "MediaSourceFrameQueue.h"
#include "MediaWriter/ExportFileWriterFactory.h"
#include "Export/ChannelFileName.h"
#include "Base/SafeFileName.h"

#include "DeviceRequests.h"
#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include <algorithm>

namespace Vantora::Media {

namespace {
constexpr const char* kTag = "[ExportMediaControl] ";

// Null when there is no service manager; the callers go on without a channel name or device
// address in that case.
QCoreServiceDatabase* Cache() {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    return bridge != nullptr ? bridge->DB().data() : nullptr;
}
} // namespace

ExportMediaControl::ExportMediaControl(QObject* parent)
    : ExportMediaControlBase(parent), m_frameQueue(std::make_shared<MediaSourceFrameQueue>()) {
    VLOG_DEBUG(kTag, "ExportMediaControl::ExportMediaControl()");
    m_frameHandler = SafeMediaSourceFrameHandler::Create();
    m_frameHandler->SetMediaHandler(
        [this](const std::shared_ptr<MediaSourceFrameBase>& frame) { newMediaFromCoreService(frame); });
    // The timer repeats, so silence is checked at each interval until close() stops it.
    m_receiveTimer.setInterval(kReceiveTimeoutMsec);
    connect(&m_receiveTimer, &QTimer::timeout, this, &ExportMediaControl::onReceiveTimerTimeout, Qt::QueuedConnection);
}

ExportMediaControl::~ExportMediaControl() {
    VLOG_DEBUG(kTag, "ExportMediaControl::~ExportMediaControl()");
    // Waits for a delivery running on a stream thread, and lets none start.
    m_frameHandler->ClearMediaHandler();
    // Must run before the writer is deleted, since it sends the pending close request and stops
    // the writer through m_writer.
    close();
    delete m_writer;
    m_writer = nullptr;
    m_frameHandler.reset();
    m_frameQueue.reset();
}

void ExportMediaControl::setExportParam(VantoraMediaParam::StreamType streamType, QString deviceId, QString channeId,
                                        int trackId, qint64 startTime, qint64 endTime) {
    mediaParam.streamType = streamType;
    mediaParam.deviceId = deviceId;
    mediaParam.channelId = channeId;
    mediaParam.trackId = trackId;
    mediaParam.startTime = startTime;
    mediaParam.endTime = endTime;
}

void ExportMediaControl::initializeFileWriter(QString fileDir, QString fileName, bool usePassword, QString password) {
    // DeviceFileName needs an extension after the last dot, so "clip" and "clip." are refused
    // before a name is built.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot == fileName.size() - 1) {
        finish(FileWriterBase::SetupFailed);
        return;
    }
    const std::string deviceId = mediaParam.deviceId.toStdString();
    QCoreServiceDatabase* cache = Cache();
    // The channel's name and the device's address come from the device: each is one
    // sanitised component, and the joined name must stay inside the chosen folder.
    const QString name = DeviceFileName(fileName, cache, deviceId);
    if (PathInsideFolder(fileDir, name).isEmpty()) {
        VLOG_WARN(kTag, "ExportMediaControl::initializeFileWriter(), the name leaves the folder: {}", name.toStdString());
        delete m_writer;
        m_writer = nullptr;
        finish(FileWriterBase::SetupFailed);
        return;
    }
    ExportFileTarget target{fileDir, name, {}};
    Device::Device::Channel channel;
    if (cache != nullptr && cache->FindChannel(deviceId, mediaParam.channelId.toStdString(), channel)) {
        target.vzm.channelName = QString::fromStdString(channel.name);
    }
    target.vzm.usePassword = usePassword;
    target.vzm.password = password;
    // The writer gets the same queue that newMediaFromCoreService fills; frames pass between the
    // two through it alone.
    FileWriterBase* writer = CreateExportFileWriter(target, m_frameQueue, nullptr);
    if (writer == nullptr) {
        finish(FileWriterBase::SetupFailed);
        return;
    }
    delete m_writer;
    m_writer = writer;
    m_exportFileName = name;
    // Noted at once, so that the close that follows a failure never reads as a success.
    connect(
        writer, &FileWriterBase::writeFinished, this,
        [this](FileWriterBase::ErrorCode code) {
            // A NoError report is not stored, so it cannot wipe out a failure noted earlier.
            if (code != FileWriterBase::NoError) {
                m_writerError = code;
            }
        },
        Qt::DirectConnection);
    // Queued, because these slots can call close(), which stops the timer, and a QTimer may only
    // be stopped from its own thread. The direct connection above has noted a failure by the time
    // they run.
    connect(writer, &FileWriterBase::writeFinished, this, &ExportMediaControl::onWriteFinished, Qt::QueuedConnection);
    connect(writer, &FileWriterBase::fileClosed, this, &ExportMediaControl::onWriterClosed, Qt::QueuedConnection);
    m_exportPath = fileDir;
}

void ExportMediaControl::open() {
    Device::StreamType type;
    switch (mediaParam.streamType) {
    case VantoraMediaParam::BackupHigh: type = Device::BackupHigh; break;
    case VantoraMediaParam::BackupLow: type = Device::BackupLow; break;
    // Only the two backup streams can be exported; other types end here before a media id is made
    // or the timer starts.
    default: emit openResult(StreamTypeError); return;
    }
    mediaId = QCoreServiceManager::CreateNewUUidQString();
    emit mediaIdChanged();
    m_startTime = mediaParam.startTime;
    m_endTime = mediaParam.endTime;

    auto request = std::make_shared<Device::DeviceMediaOpenRequest>();
    request->deviceID = mediaParam.deviceId.toStdString();
    request->channelID = mediaParam.channelId.toStdString();
    request->mediaID = mediaId.toStdString();
    Device::MediaRequestInfo& info = request->mediaRequestInfo;
    info.streamType = type;
    info.mediaStreamHandler = m_frameHandler->GetSafeMediaHandler();
    info.startTime = mediaParam.startTime;
    // The recorder ends the stream at the end time: a second more brings the frame at it.
    info.endTime = mediaParam.endTime + 1000;
    info.trackId = mediaParam.trackId;
    info.sessionId = mediaParam.sessionId.toStdString();
    info.speed = 1.0f;
    VLOG_DEBUG(kTag, "ExportMediaControl::open(), streamType={}, deviceUUID={}, channelID={}, startTime={}",
               static_cast<int>(type), request->deviceID, request->channelID, info.startTime);

    // Set up before the request goes out: a frame that arrives at once must not have its mark
    // cleared afterwards, and a service that sends nothing is caught by the timer.
    m_frameReceived = false;
    m_receiveTimer.start();
    m_requested = true;
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    if (bridge == nullptr) {
        emit openResult(ResourceError);
        return;
    }
    bridge->RequestToCoreService(&Core::ICoreService::DeviceMediaOpen, this, request,
                                 [this](const QCoreServiceReplyPtr& reply) {
                                     // A missing reply or one without response data counts as a
                                     // refusal. Success here only means the stream was opened; the
                                     // end of the export comes through writeFinished.
                                     const bool ok = reply && reply->responseData &&
                                                     reply->responseData->isSuccess();
                                     emit openResult(ok ? NoError : ResourceError);
                                 });
}

// Reached from several ends and again from the destructor, so it has to bear repetition:
// m_requested limits the request to one per open, while the writer is told to stop on each call.
void ExportMediaControl::close() {
    m_frameReceived = false;
    m_receiveTimer.stop();
    if (m_requested) {
        auto request = std::make_shared<Device::DeviceMediaCloseRequest>();
        request->deviceID = mediaParam.deviceId.toStdString();
        request->channelID = mediaParam.channelId.toStdString();
        request->mediaID = mediaId.toStdString();
        // Failed means that the writer noted an error or the reported end was not NoError. A
        // user's stop in mid-export has neither, so it goes out as not failed.
        request->exportFailed = m_writerError.load() != FileWriterBase::NoError ||
                                (m_finished.load() && m_finishedCode.load() != FileWriterBase::NoError);
        if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
            bridge->RequestToCoreService(&Core::ICoreService::DeviceMediaClose, this, request, nullptr);
        }
        m_requested = false;  // one close request per open
    }
    if (m_writer != nullptr) {
        m_writer->StopFileWrite();
    }
}

void ExportMediaControl::finish(FileWriterBase::ErrorCode errorCode) {
    // The stream thread (DiskFull) and the object's thread (Timeout) can both get here; the
    // exchange lets one through. The signal is emitted on the caller's thread, so a receiver
    // living elsewhere needs a queued connection.
    if (!m_finished.exchange(true)) {
        // Kept before anyone hears of the end: the close that follows reads it.
        m_finishedCode = errorCode;
        emit writeFinished(errorCode);
    }
}

QStringList ExportMediaControl::writtenFiles() const {
    return m_writer != nullptr ? m_writer->writtenFiles() : QStringList();
}

std::shared_ptr<const WrittenFiles> ExportMediaControl::writtenFilesRecord() const {
    return m_writer != nullptr ? m_writer->writtenFilesRecord() : nullptr;
}

void ExportMediaControl::succeed() {
    if (m_finished.load()) {
        return;
    }
    // The full bar is announced before writeFinished, and the exchange keeps a 100 already shown
    // from being sent twice.
    if (m_progress.exchange(100) != 100) {
        emit progressChanged(100);
    }
    finish(FileWriterBase::NoError);
}

void ExportMediaControl::complete() {
    // A frame at the end time and the timer may both call this; the exchange on m_ending makes the
    // first one stop the writer and the other return.
    if (m_finished.load() || m_ending.exchange(true)) {
        return;
    }
    if (m_writer == nullptr) {
        succeed();
        return;
    }
    // No result is reported yet: the writer's fileClosed leads to onWriterClosed, which decides
    // between success and failure.
    m_writer->StopFileWrite();
}

void ExportMediaControl::onWriterClosed() {
    // The failure is tested first because a writer can fail while finishing the file, after
    // m_ending was set. A close with neither a failure nor m_ending, as after a stop, reports
    // nothing.
    const auto failure = static_cast<FileWriterBase::ErrorCode>(m_writerError.load());
    if (failure != FileWriterBase::NoError) {
        finish(failure);
        close();
    } else if (m_ending.load() && m_writer != nullptr && m_writer->writtenFiles().isEmpty()) {
        // Frames came, but none the file could start with: there is no file to speak of.
        VLOG_WARN(kTag, "ExportMediaControl::onWriterClosed(), no file was written: no key frame came");
        m_nothingWritten = true;
        finish(FileWriterBase::FileWriteFailed);
        close();
    } else if (m_ending.load()) {
        succeed();
    }
}

void ExportMediaControl::newMediaFromCoreService(const std::shared_ptr<MediaSourceFrameBase>& frame) {
    // After the end was reached nothing more is queued; what was queued is still written.
    if (!frame || m_finished.load() || m_ending.load()) {
        return;
    }
    // Audio counts as a sign of life too, though only video moves the progress and
    // m_lastVideoTime.
    m_frameReceived = true;
    switch (frame->getMediaType()) {
    case MediaTypeVideo: {
        if (AvailableBytes(m_exportPath) < kMinimumFreeBytes) {
            // The stream is not closed here, as this is the stream thread and close() stops the
            // timer; whoever receives writeFinished has to close.
            finish(FileWriterBase::DiskFull);
            return;
        }
        // Queued before complete() can run below, so the frame that reaches the end time is in the
        // queue when the writer is told to stop.
        m_frameQueue->push(frame);
        m_lastVideoTime = frame->ptsMsec;
        const int64_t start = m_startTime.load();
        const int64_t end = m_endTime.load();
        // With a span from 0 to 60000, a frame at 15000 gives 25 and one at 60000 gives 100.
        // Frames before the start are raised to 1. An empty or reversed span gives 100, so its
        // first video frame completes the export.
        const float share = end > start ? static_cast<float>(frame->ptsMsec - start) / static_cast<float>(end - start) *
                                              100.0f
                                        : 100.0f;
        const float clamped = std::clamp(share, 1.0f, 100.0f);
        // A full bar means a finished file: with a writer, 100 waits for its close.
        const int percent = std::min(static_cast<int>(clamped), m_writer != nullptr ? 99 : 100);
        if (m_progress.exchange(percent) != percent) {
            emit progressChanged(percent);
        }
        if (clamped >= 100.0f) {
            complete();
        }
        break;
    }
    case MediaTypeAudio:
        m_frameQueue->push(frame);
        break;
    default:
        break;
    }
}

void ExportMediaControl::onReceiveTimerTimeout() {
    if (m_ending.load()) {
        return;  // the end is reached: what follows is the writer's close
    }
    // Reading also clears the mark, so a tick asks about the interval since the last one. A stream
    // that stops is therefore noticed 5 to 10 seconds after its last frame.
    if (!m_frameReceived.exchange(false)) {
        // Silence: complete only when the frames came within a second of the end time.
        const bool reachedEnd = m_lastVideoTime.load() >= m_endTime.load() - kEndToleranceMsec;
        VLOG_DEBUG(kTag, "ExportMediaControl::onReceiveTimerTimeout(), no frame, last={}, end={}, progress={}",
                   m_lastVideoTime.load(), m_endTime.load(), m_progress.load());
        if (reachedEnd) {
            complete();
        } else {
            // Before close(), which reads the stored code to tell the service that the export
            // failed.
            finish(FileWriterBase::Timeout);
            close();
        }
    }
}

void ExportMediaControl::onWriteFinished(FileWriterBase::ErrorCode errorCode) {
    finish(errorCode);
    close();
}

} // namespace Vantora::Media
