#pragma once

#include "Base/VzmInitalizeParameter.h"
#include "MediaSourceFrameQueue.h"
#include "MediaWriter/FileWriterBase.h"

#include <QObject>
#include <QString>

#include <memory>

namespace Vantora::Media {

// The writer for an export's file, chosen by the extension after the last "." (any case):
// "mkv" the Matroska writer, "vzm" the program's own format. Null (logged) for any other
// name, and for a writer this build cannot make; the caller then reports SetupFailed.
FileWriterBase* CreateExportFileWriter(const QString& fileName, std::shared_ptr<MediaSourceFrameQueue> queue,
                                       QObject* parent = nullptr);

// Where a writer writes: the folder, the file name (its extension picks the writer as above)
// and, for a .vzm file, its channel name and password.
struct ExportFileTarget {
    QString folder;
    QString fileName;
    VzmInitalizeParameter vzm;
};

// The writer for `target`, told where to write: ready to start. Null as above.
FileWriterBase* CreateExportFileWriter(const ExportFileTarget& target, std::shared_ptr<MediaSourceFrameQueue> queue,
                                       QObject* parent = nullptr);

// The .vzm writer.
FileWriterBase* MakeVzmFileWriter(std::shared_ptr<MediaSourceFrameQueue> queue, QObject* parent);

// Bytes free on the volume that holds `folder`, or -1 when it cannot be read. Tests swap the
// probe (an empty function restores the real one).
int64_t AvailableBytes(const QString& folder);
void SetAvailableBytesProbe(std::function<int64_t(const QString& folder)> probe);

} // namespace Vantora::Media
