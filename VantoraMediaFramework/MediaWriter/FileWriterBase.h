#pragma once

#include "MediaSourceFrame.h"
#include "MediaSourceFrameQueue.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

namespace Vantora::Media {

// The files a writer has finished, in order; shared, so that its owner can read them once the
// writer, whose destructor finishes the last one, is gone.
class WrittenFiles {
public:
    void add(const QString& path, bool hasVideo);
    QStringList list() const;
    // Those that hold video: a .vzm file that got no key frame has its info sections alone.
    QStringList withVideo() const;

private:
    mutable std::mutex m_mutex;
    QStringList m_paths;
    QStringList m_withVideo;
};

// The QObject base of the file writers: holds the writer's input queue, filters the frames
// that may be written, and reports the end of writing by one signal. A concrete writer also
// derives from the media runnable, whose loop calls loopTask().
class FileWriterBase : public QObject {
    Q_OBJECT
public:
    enum ErrorCode {
        NoError = 0,
        SetupFailed = 1,
        FileWriteFailed = 2,
        Timeout = 3,
        DiskFull = 4,
    };
    Q_ENUM(ErrorCode)

    FileWriterBase(std::shared_ptr<MediaSourceFrameQueue> queue, QObject* parent);
    ~FileWriterBase() override;

    // 1 the standard-container writer, 2 the .vzm writer.
    virtual int GetWriterType() = 0;
    // Asks the writer to finish its file; returns at once.
    virtual bool StopFileWrite() = 0;
    // One pass of the writer's loop.
    virtual void loopTask() = 0;

    // Queues video and audio frames of a known codec that carry data; refuses the rest.
    bool PushMediaSourceFrame(const std::shared_ptr<MediaSourceFrameBase>& frame);

    const std::shared_ptr<MediaSourceFrameQueue>& sourceFrameQueue() const { return m_queue; }
    // The files finished so far: none when a Matroska file could not start (no key frame came).
    QStringList writtenFiles() const { return m_written->list(); }
    std::shared_ptr<const WrittenFiles> writtenFilesRecord() const { return m_written; }

signals:
    void writeFinished(FileWriterBase::ErrorCode errorCode);
    // Once, from the writer's thread, when the file is closed and nothing more is written: after
    // a stop once the queued frames are in the file, or after a failure. A failure of that
    // close has been emitted (or, for a failure the writer hands to its own thread, posted)
    // before it.
    void fileClosed();

public slots:
    // The output context's failure: stop the writer first, then tell the receivers.
    void onWriteFailed(const QString& message);

protected:
    // The writer's thread notes each file it has finished under its final name.
    void noteWrittenFile(const QString& path, bool hasVideo) { m_written->add(path, hasVideo); }

    std::shared_ptr<MediaSourceFrameQueue> m_queue;

private:
    std::shared_ptr<WrittenFiles> m_written = std::make_shared<WrittenFiles>();
};

} // namespace Vantora::Media

Q_DECLARE_METATYPE(Vantora::Media::FileWriterBase::ErrorCode)
