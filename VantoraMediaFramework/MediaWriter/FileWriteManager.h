#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>

namespace Vantora::Media {

// The process-wide export manager. For now it counts the running local recordings and tells
// the resource tree to reload the local recording folder.
class FileWriteManager : public QObject {
    Q_OBJECT
public:
    // Made on first use; lives until the process ends.
    static FileWriteManager* getInstance();

    // Emits endExport with an empty text: the local files changed.
    void requestUpdateLocalDir();

    std::atomic<int32_t> runningLocalRecordings{0};

signals:
    void endExport(QString message);

private:
    FileWriteManager() = default;
};

} // namespace Vantora::Media
