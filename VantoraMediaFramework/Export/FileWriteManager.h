#pragma once

#include "Export/ExportMediaRequest.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace Vantora::Media {

class ExportMediaItem;

// The process-wide export queue: at most 16 exports run at once, at most one per device; the
// rest wait in arrival order. Also counts the running local recordings and tells the
// resource tree to reload the local recording folder. Lives on the GUI thread.
class FileWriteManager : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxRunningExports = 16;

    // Made on first use; lives until the process ends.
    static FileWriteManager* getInstance();

    // Starts the export at once when it may, else queues it.
    void requestVideoExport(const ExportMediaRequest& request);
    // Stops a running export or drops a waiting one; the handle is an item's address.
    void stopVideoExport(void* handle);
    // The running exports in device-id order, then the waiting ones in arrival order.
    QList<ExportMediaItem*> getAllExportMediaList();

    // Emits endExport with an empty text: the local files changed.
    void requestUpdateLocalDir();

    std::atomic<int32_t> runningLocalRecordings{0};

signals:
    void exportMediaItemAdded(Vantora::Media::ExportMediaItem* item);
    void endExportAll();
    void endExport(QString message);

public slots:
    void onEndExport(Vantora::Media::ExportMediaItem* item, bool isFailed);

private:
    FileWriteManager() = default;
    // Starts waiting exports while slots are free, skipping those of busy devices.
    void scanWaitListLocked();
    void announceIfIdleLocked();

    std::recursive_mutex m_mutex;
    std::map<std::string, ExportMediaItem*> m_running;
    QList<ExportMediaItem*> m_waiting;
};

} // namespace Vantora::Media
