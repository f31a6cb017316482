/*
 * Decides which frames may enter a writer's queue and keeps the record of the files that come out
 * of it. PushMediaSourceFrame does its checks on the caller's thread, and the concrete writer
 * takes the queued frames from there in its own loop. The record has its own mutex, as the writer
 * may add a file while the owner reads the lists.
 */
#include "MediaWriter/FileWriterBase.h"

#include "Logging.h"

#include <QMetaType>

namespace Vantora::Media {

namespace {
constexpr const char* kTag = "[FileWriterBase] ";

// Receivers on other threads get writeFinished queued, which needs the type registered.
const int g_errorCodeMetaType = qRegisterMetaType<FileWriterBase::ErrorCode>("FileWriterBase::ErrorCode");
} // namespace

void WrittenFiles::add(const QString& path, bool hasVideo) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_paths.append(path);
    if (hasVideo) {
        m_withVideo.append(path);
    }
}

// The copy is made under the lock, so the caller can walk it while the writer adds more files.
QStringList WrittenFiles::list() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_paths;
}

QStringList WrittenFiles::withVideo() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_withVideo;
}

FileWriterBase::FileWriterBase(std::shared_ptr<MediaSourceFrameQueue> queue, QObject* parent)
    : QObject(parent), m_queue(std::move(queue)) {
    (void)g_errorCodeMetaType;
    VLOG_DEBUG(kTag, "FileWriterBase::FileWriterBase()");
}

FileWriterBase::~FileWriterBase() {
    VLOG_DEBUG(kTag, "FileWriterBase::~FileWriterBase()");
}

bool FileWriterBase::PushMediaSourceFrame(const std::shared_ptr<MediaSourceFrameBase>& frame) {
    if (!frame || frame->dataSize == 0) {
        VLOG_DEBUG(kTag, "media source frame data size is 0.. skip");
        return false;
    }
    // The casts below rely on getMediaType() matching the frame's real class; nothing checks that
    // at run time.
    switch (frame->getMediaType()) {
    case MediaTypeAudio:
        if (static_cast<const AudioSourceFrame&>(*frame).codecType == AudioCodecType::None) {
            VLOG_DEBUG(kTag, "unknown audio codec.. skip");
            return false;
        }
        break;
    case MediaTypeVideo:
        if (static_cast<const VideoSourceFrame&>(*frame).codecType == VideoCodecType::Unknown) {
            VLOG_DEBUG(kTag, "unknown video codec.. skip");
            return false;
        }
        break;
    default:
        return false;  // metadata is not written
    }
    m_queue->push(frame);
    return true;
}

// StopFileWrite comes first, so a receiver of writeFinished finds the stop already requested.
void FileWriterBase::onWriteFailed(const QString& message) {
    VLOG_DEBUG(kTag, "FileWriterBase::onWriteFailed() {}", message.toStdString());
    StopFileWrite();
    emit writeFinished(FileWriteFailed);
}

} // namespace Vantora::Media
