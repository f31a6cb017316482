/*
 * Carries one export request from start to its final signals. startExport checks the free space,
 * makes the control, connects it and sets it going; what the control reports comes back through
 * queued slots, is turned into a Failure and ends in end(). m_over marks that the item is done, so
 * reports still waiting in the event queue are ignored. The control belongs to the item and is
 * closed and deleted in releaseControl, whichever way the export ends.
 */
#include "Export/ExportMediaItem.h"

#include "Logging.h"
#include "MediaWriter/ExportFileWriterFactory.h"
#include "Export/ExportMediaControl.h"
#include "Export/ExportMediaControlBase.h"

#include <QFileInfo>

#include <mutex>

namespace Vantora::Media {

namespace {
constexpr const char* kTag = "[ExportMediaItem] ";
std::mutex g_factoryMutex;
ExportMediaItem::ControlFactory g_factory;

// Queued connections store copies of their arguments, so Qt has to know these types by the names
// the signals use before the first one is delivered. The initialiser of this constant takes care
// of that.
const int g_metaTypes = [] {
    qRegisterMetaType<ExportMediaItem*>("Vantora::Media::ExportMediaItem*");
    qRegisterMetaType<ExportProgressItem*>("Vantora::Media::ExportProgressItem*");
    qRegisterMetaType<MediaControlBase::Error>("Vantora::Media::MediaControlBase::Error");
    qRegisterMetaType<FileWriterBase::ErrorCode>("Vantora::Media::FileWriterBase::ErrorCode");
    qRegisterMetaType<QStringList>("QStringList");
    return 0;
}();
} // namespace

// An empty function brings back the built-in ExportMediaControl. Exports already started keep the
// control they have.
void ExportMediaItem::setControlFactory(ControlFactory factory) {
    std::lock_guard<std::mutex> lock(g_factoryMutex);
    g_factory = std::move(factory);
}

ExportMediaItem::ExportMediaItem(QObject* parent) : QObject(parent) {
    (void)g_metaTypes;
}

ExportMediaItem::~ExportMediaItem() {
    releaseControl();
}

void ExportMediaItem::startExport() {
    const int64_t available = AvailableBytes(m_request.filePath);
    if (available < kMinimumFreeBytes) {
        VLOG_DEBUG(kTag, "ExportMediaItem::startExport(), too little free space in {}: {}", m_request.filePath.toStdString(),
                   available);
        // An unreadable volume is one the file cannot go to.
        end(available < 0 ? FolderNotWritable : DiskFull);
        return;
    }
    ControlFactory factory;
    {
        // The factory is copied under the lock and called outside it, so one that calls
        // setControlFactory itself does not deadlock.
        std::lock_guard<std::mutex> lock(g_factoryMutex);
        factory = g_factory;
    }
    m_control = factory ? factory(this) : new ExportMediaControl(this);
    if (m_control == nullptr) {
        VLOG_WARN(kTag, "ExportMediaItem::startExport(), no export control, deviceId={} channelId={}",
                  m_request.deviceId.toStdString(), m_request.channelId.toStdString());
        end(OtherFailure);
        return;
    }
    // Queued for two reasons: the control may emit from a stream thread, and end() deletes the
    // control, which must not happen inside one of its own signals.
    connect(m_control, &MediaControlBase::openResult, this, &ExportMediaItem::openResult, Qt::QueuedConnection);
    connect(m_control, &ExportMediaControlBase::progressChanged, this, &ExportMediaItem::onProgressChanged,
            Qt::QueuedConnection);
    connect(m_control, &ExportMediaControlBase::writeFinished, this, &ExportMediaItem::onWriteFinished,
            Qt::QueuedConnection);
    m_control->setExportParam(m_request.streamType, m_request.deviceId, m_request.channelId, m_request.trackId,
                              m_request.startTime, m_request.endTime);
    // A setup failure arrives as a queued writeFinished, so open() still runs and the item ends
    // later from the event loop.
    m_control->initializeFileWriter(m_request.filePath, m_request.fileName, m_request.usePassword, m_request.password);
    m_control->open();
}

void ExportMediaItem::stopExport() {
    // Set first, so that signals already queued by the control are dropped. A stop emits neither
    // written nor endExport.
    m_over = true;
    releaseControl();
}

void ExportMediaItem::releaseControl() {
    if (m_control != nullptr) {
        ExportMediaControlBase* control = m_control;
        // Cleared before close(), so a call that comes back here meanwhile finds nothing to delete
        // a second time.
        m_control = nullptr;
        control->close();
        delete control;
    }
}

void ExportMediaItem::end(Failure failure) {
    m_over = true;
    m_failed = failure != NoFailure;
    m_failure = failure;
    // The control goes before the signals, so its close and deletion are over when listeners hear
    // of the files. A partly written export emits both failed and written; endExport comes last,
    // and the item is not touched after it.
    releaseControl();
    if (m_failed) {
        emit failed(failure);
    }
    if (!m_failed || !m_files.isEmpty()) {
        emit written(m_files);
    }
    emit endExport(this, m_failed);
}

ExportMediaItem::Failure ExportMediaItem::failureOf(FileWriterBase::ErrorCode errorCode) const {
    switch (errorCode) {
    case FileWriterBase::NoError: return NoFailure;
    case FileWriterBase::SetupFailed: return UnsupportedName;
    case FileWriterBase::Timeout: return StreamStopped;
    case FileWriterBase::DiskFull: return DiskFull;
    case FileWriterBase::FileWriteFailed: {
        // Needs the control alive: once it is released, this case can no longer be told from an
        // ordinary write failure.
        if (m_control != nullptr && m_control->nothingWritten()) {
            return NoPicture;
        }
        // The writer tells no cause: a folder that is missing or takes no file is the usual one.
        const QFileInfo folder(m_request.filePath);
        return folder.isDir() && folder.isWritable() ? WriteFailed : FolderNotWritable;
    }
    }
    return OtherFailure;
}

void ExportMediaItem::openResult(MediaControlBase::Error error) {
    // A successful open changes nothing here; the item then waits for progress and writeFinished.
    if (error == MediaControlBase::NoError || m_over) {
        return;
    }
    VLOG_DEBUG(kTag, "ExportMediaItem::openResult(), deviceId={} channelId={} error={}", m_request.deviceId.toStdString(),
               m_request.channelId.toStdString(), static_cast<int>(error));
    end(DeviceRefused);
}

void ExportMediaItem::onProgressChanged(int progress) {
    if (m_over) {
        return;
    }
    m_progress = progress;
    emit progressChanged(progress);
}

void ExportMediaItem::onWriteFinished(FileWriterBase::ErrorCode errorCode) {
    if (m_over) {
        return;
    }
    if (errorCode != FileWriterBase::NoError) {
        VLOG_DEBUG(kTag, "ExportMediaItem::onWriteFinished(), deviceId={} channelId={} error={}",
                   m_request.deviceId.toStdString(), m_request.channelId.toStdString(), static_cast<int>(errorCode));
    }
    if (errorCode == FileWriterBase::NoError && m_control != nullptr) {
        // Taken now because end() deletes the control that knows them.
        m_files = m_control->writtenFiles();
    }
    Failure failure = failureOf(errorCode);
    if (failure == StreamStopped && m_control != nullptr) {
        // What came before the silence: the control's release finishes the file, and the record
        // tells it afterwards. Files that got no picture do not count.
        const std::shared_ptr<const WrittenFiles> record = m_control->writtenFilesRecord();
        // The record is shared and outlives the control, so it can be read after this. With no
        // video file in it, the failure stays StreamStopped and m_files is left as it was.
        releaseControl();
        if (record != nullptr && !record->withVideo().isEmpty()) {
            m_files = record->withVideo();
            failure = PartlyWritten;
        }
    }
    end(failure);
}

void ExportProgressItem::onProgressChanged(int value) {
    progress = value;
    emit progressChanged(this);
}

void ExportProgressItem::onEndExport(void* /*item*/, bool failed) {
    // Stored before the signal, so a listener reading the item sees the new state.
    isFailed = failed;
    emit failedChanged(this);
}

} // namespace Vantora::Media
