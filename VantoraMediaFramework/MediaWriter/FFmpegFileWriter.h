#pragma once

#include "MediaRunnable.h"
#include "MediaWriter/FFmpegFileOutContext.h"
#include "MediaWriter/FileWriterBase.h"

#include <atomic>
#include <mutex>

namespace Vantora::Media {

// The writer thread of exports and local recordings into standard containers: takes frames
// from its input queue on a media pool thread and writes them through one output context.
// A stop writes what is already queued, then finishes and names the file; from then on the
// writer ignores frames and stops. A failure is reported once by writeFinished.
class FFmpegFileWriter : public FileWriterBase, public MediaRunnable {
    Q_OBJECT
public:
    enum ErrorCode {
        NoError = 0,
        SetupFailed = 1,
        FileWriteFailed = 2,
        Timeout = 3,
    };
    Q_ENUM(ErrorCode)

    FFmpegFileWriter(std::shared_ptr<MediaSourceFrameQueue> queue, QObject* parent);
    ~FFmpegFileWriter() override;

    void SetOutFileInfo(const QString& folder, const QString& fileName);
    int GetWriterType() override { return 1; }
    bool StopFileWrite() override;
    void loopTask() override;
    void wakeLoop() override;

    // The file has been closed (after a stop or a failure); nothing more is written.
    bool isFinished() const { return m_closed.load(); }
    // Test seam: the size from which the next key frame starts a new file.
    void setSplitSize(int64_t bytes) { m_context.setSplitSize(bytes); }

private slots:
    void onOutputFailed(const QString& message);

private:
    // Writes one frame; on failure asks for the close and reports once.
    bool writeFrame(const std::shared_ptr<MediaSourceFrameBase>& frame);
    void reportFailure();
    // True when this call closed the file.
    bool finish();

    FFmpegFileOutContext m_context;
    std::mutex m_commandMutex;
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_closed{false};
    std::atomic<bool> m_failed{false};
};

} // namespace Vantora::Media
