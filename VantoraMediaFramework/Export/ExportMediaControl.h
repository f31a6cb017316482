#pragma once

#include "Export/ExportFreeSpace.h"
#include "Export/ExportMediaControlBase.h"

#include <QString>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <memory>

namespace Vantora::Media {

class MediaSourceFrameBase;
class MediaSourceFrameQueue;
class SafeMediaSourceFrameHandler;

// Copies a span of a recorder channel's recording into a file: asks the service for the
// backup stream, queues its video and audio frames unchanged for the file writer, reports
// progress from the frame times and ends with exactly one writeFinished. NoError only when the
// frames reached the end time (within a second) and the writer then closed its file without a
// failure; until then the progress stays below 100. A stream that falls silent before ends
// with Timeout and the progress it reached, so the export is listed as failed (a file cut short
// told as complete would be a failure reported as success); the file holds what came. So does
// a file that could not be made: the close of the stream tells the service, whose audit entry
// then says the export failed.
class ExportMediaControl : public ExportMediaControlBase {
    Q_OBJECT
public:
    static constexpr int kReceiveTimeoutMsec = 5000;
    // Below this many free bytes a video frame ends the export with DiskFull.
    static constexpr int64_t kMinimumFreeBytes = kExportMinimumFreeBytes;
    // How far before the end time the last frame may lie for the export to count as complete.
    static constexpr int64_t kEndToleranceMsec = 1000;

    explicit ExportMediaControl(QObject* parent = nullptr);
    ~ExportMediaControl() override;

    FrameSourceBase* source() const override { return nullptr; }
    void open() override;
    void close() override;
    void setSpeed(float, qint64) override {}
    void seek(qint64) override {}
    void play(qint64) override {}
    void pause() override {}
    void step(bool, qint64) override {}

    void setExportParam(Vantora::Media::VantoraMediaParam::StreamType streamType, QString deviceId, QString channeId,
                        int trackId, qint64 startTime, qint64 endTime) override;
    void initializeFileWriter(QString fileDir, QString fileName, bool usePassword, QString password) override;

    QStringList writtenFiles() const override;
    std::shared_ptr<const WrittenFiles> writtenFilesRecord() const override;
    bool nothingWritten() const override { return m_nothingWritten.load(); }
    int progress() const { return m_progress.load(); }
    // What tests watch: the writer, the name it was given and the silence timer.
    FileWriterBase* fileWriter() const { return m_writer; }
    const QString& exportFileName() const { return m_exportFileName; }
    QTimer* receiveTimer() { return &m_receiveTimer; }
    const std::shared_ptr<MediaSourceFrameQueue>& frameQueue() const { return m_frameQueue; }

public slots:
    void onWriteFinished(Vantora::Media::FileWriterBase::ErrorCode errorCode);
    void onReceiveTimerTimeout();
    void onWriterClosed();

private:
    void newMediaFromCoreService(const std::shared_ptr<MediaSourceFrameBase>& frame);
    // Emits writeFinished unless an end was already reported.
    void finish(FileWriterBase::ErrorCode errorCode);
    // The frames reached the end: the writer finishes the file, and its close ends the export.
    void complete();
    // 100 and NoError, unless an end was already reported.
    void succeed();

    std::shared_ptr<MediaSourceFrameQueue> m_frameQueue;
    std::shared_ptr<SafeMediaSourceFrameHandler> m_frameHandler;
    FileWriterBase* m_writer = nullptr;
    std::atomic<int> m_progress{0};
    QTimer m_receiveTimer;
    std::atomic<bool> m_frameReceived{false};
    std::atomic<bool> m_finished{false};
    // The code of the end reported, once m_finished is set.
    std::atomic<int> m_finishedCode{FileWriterBase::NoError};
    std::atomic<bool> m_nothingWritten{false};
    // The end was reached: no further frame is queued.
    std::atomic<bool> m_ending{false};
    // The writer's own failure, noted on the thread that reports it.
    std::atomic<int> m_writerError{FileWriterBase::NoError};
    std::atomic<int64_t> m_lastVideoTime{INT64_MIN};
    // Copied at open for the stream thread.
    std::atomic<int64_t> m_startTime{0};
    std::atomic<int64_t> m_endTime{0};
    QString m_exportPath;
    QString m_exportFileName;
    bool m_requested = false;
};

} // namespace Vantora::Media
