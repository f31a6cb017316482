#include "MediaWriter/VzmFileWriter.h"

#include "Logging.h"
#include "Base/VzmFormat.h"

#include <chrono>
#include <thread>

namespace Vantora::Media {

namespace {
constexpr const char* kTag = "[VZM-W] ";
constexpr std::chrono::milliseconds kWritePause{1};
constexpr std::chrono::milliseconds kIdlePause{16};

const int g_statusMetaType = qRegisterMetaType<VzmFileWriter::FileWriteStatus>("VzmFileWriter::FileWriteStatus");
} // namespace

VzmFileWriter::VzmFileWriter(std::shared_ptr<MediaSourceFrameQueue> queue, QObject* parent,
                             std::unique_ptr<VzmFileOutContext> context)
    : FileWriterBase(std::move(queue), parent),
      m_context(context ? std::move(context) : std::make_unique<VzmFileOutContext>()) {
    (void)g_statusMetaType;
    connect(m_context.get(), &VzmFileOutContext::writeFailed, this, &FileWriterBase::onWriteFailed);
    connect(m_context.get(), &VzmFileOutContext::fileSplitRequest, this, &VzmFileWriter::onFileSplitRequest);
    start();
    VLOG_DEBUG(kTag, "VzmFileWriter::VzmFileWriter() THREAD START");
}

VzmFileWriter::~VzmFileWriter() {
    stop();
    VLOG_DEBUG(kTag, "VzmFileWriter::~VzmFileWriter() THREAD END");
    // This object is half gone: a report from the last close must not reach its slots.
    m_context->disconnect(this);
    bool failed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_status == FileClose) {
            QObject::connect(m_context.get(), &VzmFileOutContext::writeFailed, [&failed] { failed = true; });
            closeLocked();
        }
    }
    if (failed) {
        emit writeFinished(FileWriteFailed);
    }
    m_context.reset();
}

void VzmFileWriter::SetInitializeParameter(const QString& folder, const QString& fileName,
                                           VzmInitalizeParameter parameter) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_context->SetInitializeParameter(folder, fileName, parameter);
    Vzm::Wipe(parameter.password);
    m_parameterSet = true;
    m_status = InitializeStart;
}

bool VzmFileWriter::StopFileWrite() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_status != Finished) {
        m_status = FileClose;
    }
    return true;
}

void VzmFileWriter::onFileSplitRequest() {
    // The context has already opened the next file at a key frame: nothing is waiting.
    VLOG_DEBUG(kTag, "VzmFileWriter::onFileSplitRequest() next file, index={}", m_context->fileIndex());
}

VzmFileWriter::FileWriteStatus VzmFileWriter::status() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_status;
}

void VzmFileWriter::failSetupLocked() {
    m_queue->clear();
    m_context->AbandonFile();
    m_status = Finished;
    m_failed = true;
    emit writeFinished(FileWriteFailed);
}

void VzmFileWriter::noteFinishedFilesLocked() {
    const auto& files = m_context->finishedFiles();
    for (; m_notedFiles < files.size(); ++m_notedFiles) {
        noteWrittenFile(files[m_notedFiles].path, files[m_notedFiles].hasVideo);
    }
}

void VzmFileWriter::closeLocked() {
    closeFileLocked();
    noteFinishedFilesLocked();
}

void VzmFileWriter::closeFileLocked() {
    if (m_failed) {
        m_queue->clear();
        if (m_context->isOpen()) {
            m_context->CloseFile();
        }
        m_status = Finished;
        return;
    }
    // Frames queued before the stop belong in the file, even when it is not open yet.
    if (!m_context->isWriting() && m_parameterSet && !m_queue->empty()) {
        if (!m_context->InitializeFile()) {
            failSetupLocked();
            return;
        }
    }
    if (m_context->isWriting() && !drainQueue()) {
        m_failed = true;
        m_queue->clear();
        if (m_context->isOpen()) {
            m_context->CloseFile();
        }
        m_status = Finished;
        return;
    }
    m_queue->clear();
    m_context->CloseFile();
    m_status = Finished;
}

void VzmFileWriter::checkFileWriteStatus() {
    bool closed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        switch (m_status) {
        case FileClose:
            closeLocked();
            break;
        case InitializeStart:
            if (!m_queue->empty()) {
                if (m_context->InitializeFile()) {
                    m_status = WriteFrames;
                } else {
                    failSetupLocked();
                }
            }
            break;
        default:
            return;
        }
        closed = m_status == Finished;
    }
    if (closed) {
        emit fileClosed();
    }
}

bool VzmFileWriter::drainQueue() {
    std::shared_ptr<MediaSourceFrameBase> frame;
    while (m_queue->pop_front(frame)) {
        if (!m_context->WriteFrame(frame)) {
            return false;
        }
    }
    return true;
}

void VzmFileWriter::loopTask() {
    checkFileWriteStatus();
    bool draining = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        draining = m_status == WriteFrames && !m_queue->empty();
    }
    if (!draining) {
        std::this_thread::sleep_for(kIdlePause);
        return;
    }
    if (!drainQueue()) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_failed = true;
        if (m_status != Finished) {
            m_status = FileClose;
        }
    }
    std::this_thread::sleep_for(kWritePause);
}

} // namespace Vantora::Media
