/*
 * Picks the export writer from the file name, hands it its destination, and measures the free
 * space on the destination volume. The overload taking a target builds on the one taking a name
 * and then configures whichever writer came back. The space measurement can be replaced by a probe
 * kept behind g_probeMutex.
 */
#include "MediaWriter/ExportFileWriterFactory.h"

#include "Logging.h"
#include "MediaWriter/FFmpegFileWriter.h"
#include "MediaWriter/VzmFileWriter.h"

#include <QFile>

#include <sys/statvfs.h>

#include <mutex>

namespace Vantora::Media {

namespace {
constexpr const char* kTag = "[ExportFileWriterFactory] ";

std::mutex g_probeMutex;
std::function<int64_t(const QString&)> g_probe;
} // namespace

FileWriterBase* MakeVzmFileWriter(std::shared_ptr<MediaSourceFrameQueue> queue, QObject* parent) {
    return new VzmFileWriter(std::move(queue), parent);
}

FileWriterBase* CreateExportFileWriter(const QString& fileName, std::shared_ptr<MediaSourceFrameQueue> queue,
                                       QObject* parent) {
    const int dot = fileName.lastIndexOf('.');
    // Only the part after the last dot counts: "clip.old.MKV" gives "mkv". A name without a dot
    // gives an empty extension, and so no writer.
    const QString extension = dot < 0 ? QString() : fileName.mid(dot + 1).toLower();
    FileWriterBase* writer = nullptr;
    if (extension == "mkv") {
        auto* ffmpeg = new FFmpegFileWriter(std::move(queue), parent);
        writer = ffmpeg;
    } else if (extension == "vzm") {
        writer = MakeVzmFileWriter(std::move(queue), parent);
    }
    if (writer == nullptr) {
        VLOG_WARN(kTag, "CreateExportFileWriter() no writer for the file name {}", fileName.toStdString());
    }
    return writer;
}

FileWriterBase* CreateExportFileWriter(const ExportFileTarget& target, std::shared_ptr<MediaSourceFrameQueue> queue,
                                       QObject* parent) {
    FileWriterBase* writer = CreateExportFileWriter(target.fileName, std::move(queue), parent);
    // qobject_cast of null is null, so when no writer was made both branches are skipped and null
    // is returned.
    if (auto* ffmpeg = qobject_cast<FFmpegFileWriter*>(writer)) {
        ffmpeg->SetOutFileInfo(target.folder, target.fileName);
    } else if (auto* vzm = qobject_cast<VzmFileWriter*>(writer)) {
        vzm->SetInitializeParameter(target.folder, target.fileName, target.vzm);
    }
    return writer;
}

int64_t AvailableBytes(const QString& folder) {
    {
        std::lock_guard<std::mutex> lock(g_probeMutex);
        // The probe runs with g_probeMutex held, so it must not call SetAvailableBytesProbe or
        // AvailableBytes itself.
        if (g_probe) {
            return g_probe(folder);
        }
    }
    // One statvfs: checked for every exported frame, and QStorageInfo reads the whole mount
    // table each time. The same count as its bytesAvailable: blocks free to users times the
    // fragment size.
    struct statvfs volume {};
    if (folder.isEmpty() || statvfs(QFile::encodeName(folder).constData(), &volume) != 0) {
        return -1;
    }
    // Widened before multiplying: 1000 free blocks of 4096 bytes give 4096000.
    return static_cast<int64_t>(volume.f_bavail) * static_cast<int64_t>(volume.f_frsize);
}

void SetAvailableBytesProbe(std::function<int64_t(const QString& folder)> probe) {
    std::lock_guard<std::mutex> lock(g_probeMutex);
    g_probe = std::move(probe);
}

} // namespace Vantora::Media
