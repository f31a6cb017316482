#pragma once

#include "Export/ExportFreeSpace.h"
#include "Base/MediaControlBase.h"
#include "Export/ExportMediaRequest.h"
#include "MediaWriter/FileWriterBase.h"

#include <QObject>
#include <QStringList>

#include <functional>

namespace Vantora::Media {

class ExportMediaControlBase;

// One export: drives the media control that copies its recording into the file. Its address
// is the export's handle. Lives on the GUI thread; every connection to it is queued.
class ExportMediaItem : public QObject {
    Q_OBJECT
public:
    // Why an export failed, for its row to say.
    enum Failure {
        NoFailure = 0,
        FolderNotWritable = 1,  // the folder is missing or refuses the file
        WriteFailed = 2,        // the file could not be written for another cause
        DiskFull = 3,           // too little free space, at the start or on the way
        DeviceRefused = 4,      // the recorder refused the backup stream
        StreamStopped = 5,      // the recorder stopped sending before the end
        UnsupportedName = 6,    // the name has no extension that selects a writer
        OtherFailure = 7,
        NoPicture = 8,          // frames came, but no key frame a file could start with
        PartlyWritten = 9,      // the recorder stopped sending before the end: the file holds what came
    };
    Q_ENUM(Failure)

    // Makes the control with the item as its parent; null fails the export. Without one set
    // the item makes the real export control.
    using ControlFactory = std::function<ExportMediaControlBase*(QObject* parent)>;
    static void setControlFactory(ControlFactory factory);

    // Below this many free bytes in the target folder an export fails at its start.
    static constexpr int64_t kMinimumFreeBytes = kExportMinimumFreeBytes;

    explicit ExportMediaItem(QObject* parent = nullptr);
    ~ExportMediaItem() override;

    void setRequest(const ExportMediaRequest& request) { m_request = request; }
    const ExportMediaRequest& request() const { return m_request; }
    int progress() const { return m_progress; }
    ExportMediaControlBase* control() const { return m_control; }
    // Ended, failed or stopped: results that still arrive from the control change nothing.
    bool isOver() const { return m_over; }
    // Ended in failure (before anyone listening may have been connected), and why.
    bool hasFailed() const { return m_failed; }
    Failure failure() const { return m_failure; }
    // The files a completed export wrote, or those a stream that stopped early left.
    const QStringList& writtenFiles() const { return m_files; }

    void startExport();
    void stopExport();

signals:
    void endExport(Vantora::Media::ExportMediaItem* item, bool isFailed);
    void progressChanged(int progress);
    // Just before a failed export's endExport: why it failed (a Failure).
    void failed(int failure);
    // Just before the endExport of an export that wrote files (a completed one, or one cut
    // short): the files.
    void written(const QStringList& files);

public slots:
    void openResult(Vantora::Media::MediaControlBase::Error error);
    void onProgressChanged(int progress);
    void onWriteFinished(Vantora::Media::FileWriterBase::ErrorCode errorCode);

private:
    void releaseControl();
    void end(Failure failure);
    // The writer's code as the operator is told it.
    Failure failureOf(FileWriterBase::ErrorCode errorCode) const;

    ExportMediaRequest m_request;
    ExportMediaControlBase* m_control = nullptr;
    int m_progress = 0;
    bool m_over = false;
    bool m_failed = false;
    Failure m_failure = NoFailure;
    QStringList m_files;
};

// What the progress list keeps of one export.
class ExportProgressItem : public QObject {
    Q_OBJECT
public:
    ExportProgressItem(const QString& name, int progress, void* handle, QObject* parent = nullptr)
        : QObject(parent), name(name), progress(progress), handle(handle) {}

    QString name;
    int progress = 0;
    void* handle = nullptr;  // compared, never dereferenced
    bool isFailed = false;
    int failure = ExportMediaItem::NoFailure;
    QStringList files;

signals:
    void progressChanged(Vantora::Media::ExportProgressItem* item);
    void failedChanged(Vantora::Media::ExportProgressItem* item);

public slots:
    void onProgressChanged(int value);
    void onEndExport(void* item, bool failed);
    void onFailed(int why) { failure = why; }
    void onWritten(const QStringList& written) { files = written; }
};

} // namespace Vantora::Media
