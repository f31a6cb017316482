#include "MediaWriter/FFmpegFileWriter.h"

#include "Logging.h"

namespace Vantora::Media {

namespace {
// The writer's own lines carry no component tag; its output context's carry "[FFmpeg-FOC] ".
constexpr const char* kTag = kNoTag;
} // namespace

FFmpegFileWriter::FFmpegFileWriter(std::shared_ptr<MediaSourceFrameQueue> queue, QObject* parent)
    : FileWriterBase(std::move(queue), parent) {
    // Direct: the context fails on the loop thread, and the failure must stop the loop at once.
    connect(&m_context, &FFmpegFileOutContext::writeFailed, this, &FFmpegFileWriter::onOutputFailed,
            Qt::DirectConnection);
    start();
    VLOG_DEBUG(kTag, "FFmpegFileWriter::FFmpegFileWriter()");
}

FFmpegFileWriter::~FFmpegFileWriter() {
    stop();
    VLOG_DEBUG(kTag, "FFmpegFileWriter::~FFmpegFileWriter()");
    // No signal leaves a writer that is going away.
    disconnect(&m_context, nullptr, this, nullptr);
    blockSignals(true);
    std::lock_guard<std::mutex> lock(m_commandMutex);
    finish();
}

void FFmpegFileWriter::SetOutFileInfo(const QString& folder, const QString& fileName) {
    m_context.SetOutFileInfo(folder, fileName);
}

bool FFmpegFileWriter::StopFileWrite() {
    {
        std::lock_guard<std::mutex> lock(m_commandMutex);
        if (!m_closed.load()) {
            m_stopRequested = true;
        }
    }
    m_queue->wake();  // the loop finishes the file now, not after its pause
    return true;
}

void FFmpegFileWriter::onOutputFailed(const QString& message) {
    VLOG_DEBUG(kTag, "FFmpegFileWriter::onOutputFailed() {}", message.toStdString());
    // May run inside the close, under the command mutex: set the flag without it.
    if (!m_closed.load()) {
        m_stopRequested = true;
    }
    reportFailure();
}

void FFmpegFileWriter::reportFailure() {
    if (!m_failed.exchange(true)) {
        emit writeFinished(FileWriterBase::FileWriteFailed);
    }
}

bool FFmpegFileWriter::writeFrame(const std::shared_ptr<MediaSourceFrameBase>& frame) {
    if (m_failed.load()) {
        return false;
    }
    if (!m_context.DoWrite(frame)) {
        m_stopRequested = true;
        reportFailure();
        return false;
    }
    return true;
}

// Writes what is queued, then the trailer; runs under the command mutex.
bool FFmpegFileWriter::finish() {
    if (m_closed.load()) {
        return false;
    }
    std::shared_ptr<MediaSourceFrameBase> frame;
    while (!m_failed.load() && m_queue->pop_front(frame)) {
        if (!writeFrame(frame)) {
            break;
        }
    }
    m_queue->clear();
    m_context.CloseFile();
    // The files of earlier splits and the last one, now all under their final names; each
    // began with a video key frame.
    for (const QString& path : m_context.finishedFiles()) {
        noteWrittenFile(path, true);
    }
    m_stopRequested = false;
    m_closed = true;
    return true;
}

void FFmpegFileWriter::wakeLoop() { m_queue->wake(); }

void FFmpegFileWriter::loopTask() {
    bool closed = false;
    {
        std::lock_guard<std::mutex> lock(m_commandMutex);
        if (m_stopRequested.load()) {
            closed = finish();
        }
    }
    if (closed) {
        emit fileClosed();
    }
    if (m_closed.load()) {
        m_queue->clear();  // a finished file takes nothing more
        m_queue->waitForFrames(std::chrono::milliseconds(16));
        return;
    }
    // Pauses while nothing is queued, woken by the next frame or a stop: an unpaced export
    // is written as fast as it comes, a paced one frame by frame as it arrives.
    if (!m_queue->waitForFrames(std::chrono::milliseconds(16))) {
        return;
    }
    std::shared_ptr<MediaSourceFrameBase> frame;
    while (!m_stopRequested.load() && m_queue->pop_front(frame)) {
        if (!writeFrame(frame)) {
            break;
        }
    }
}

} // namespace Vantora::Media
