#pragma once

#include "MediaRunnable.h"
#include "MediaWriter/FileWriterBase.h"
#include "MediaWriter/VzmFileOutContext.h"

#include <QObject>
#include <QString>

#include <memory>
#include <mutex>

namespace Vantora::Media {

// The .vzm writer thread: opens, fills, splits and closes files on a media pool thread from
// the frames of its input queue. Starts its runnable when built, stops it when destroyed.
class VzmFileWriter : public FileWriterBase, public MediaRunnable {
    Q_OBJECT
public:
    enum FileWriteStatus {
        Wait = 0,
        InitializeStart = 1,
        WriteFrames = 2,
        FileClose = 3,
        Finished = 4,
    };
    Q_ENUM(FileWriteStatus)

    // `context` replaces the output context (a test's size limit or cipher); null: the usual one.
    explicit VzmFileWriter(std::shared_ptr<MediaSourceFrameQueue> queue, QObject* parent = nullptr,
                           std::unique_ptr<VzmFileOutContext> context = nullptr);
    ~VzmFileWriter() override;

    int GetWriterType() override { return 2; }
    void SetInitializeParameter(const QString& folder, const QString& fileName, VzmInitalizeParameter parameter);
    // Every frame queued so far is written before the file closes; a finished writer ignores it.
    bool StopFileWrite() override;
    void checkFileWriteStatus();

    FileWriteStatus status() const;
    VzmFileOutContext& outContext() { return *m_context; }

public slots:
    void onFileSplitRequest();

protected:
    void loopTask() override;

private:
    void closeLocked();
    void closeFileLocked();
    // Hands the files the context has finished on to the written-files record.
    void noteFinishedFilesLocked();
    void failSetupLocked();
    bool drainQueue();

    std::unique_ptr<VzmFileOutContext> m_context;
    mutable std::mutex m_mutex;
    FileWriteStatus m_status = Wait;
    bool m_parameterSet = false;
    bool m_failed = false;
    std::size_t m_notedFiles = 0;
};

} // namespace Vantora::Media

Q_DECLARE_METATYPE(Vantora::Media::VzmFileWriter::FileWriteStatus)
