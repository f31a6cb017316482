/*
 * Holds every requested export either in the running map, keyed by device id, or on the waiting
 * list, and moves items from the second to the first as slots and devices come free. A natural end
 * arrives through onEndExport(), a stop through stopVideoExport(); both drop the item and scan the
 * list again. One recursive mutex guards both containers and stays held while signals go out and
 * items start, so a directly connected slot may call back in on the same thread.
 */
#include "Export/FileWriteManager.h"

#include "Logging.h"
#include "Export/ExportMediaItem.h"

namespace Vantora::Media {

namespace {
std::string deviceKey(const ExportMediaItem* item) {
    return item->request().deviceId.toStdString();
}
} // namespace

FileWriteManager* FileWriteManager::getInstance() {
    static FileWriteManager* instance = new FileWriteManager();
    return instance;
}

void FileWriteManager::requestUpdateLocalDir() {
    emit endExport(QString());
}

void FileWriteManager::requestVideoExport(const ExportMediaRequest& request) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    auto* item = new ExportMediaItem();
    connect(item, &ExportMediaItem::endExport, this, &FileWriteManager::onEndExport, Qt::QueuedConnection);
    item->setRequest(request);
    // Announced before it starts, so that a directly connected listener can attach to the item
    // before startExport() emits anything.
    emit exportMediaItemAdded(item);
    const std::string key = deviceKey(item);
    if (m_running.count(key) != 0 || static_cast<int>(m_running.size()) >= kMaxRunningExports) {
        m_waiting.append(item);
        return;
    }
    m_running[key] = item;
    item->startExport();
}

void FileWriteManager::onEndExport(ExportMediaItem* item, bool isFailed) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // The address is compared as well, because another export of the same device may hold the slot
    // by now.
    const auto it = m_running.find(deviceKey(item));
    if (it == m_running.end() || it->second != item) {
        return;  // stopped before its end arrived: already gone from the queue
    }
    // Deletion waits for the event loop, so the item can still be read below.
    item->deleteLater();
    m_running.erase(it);
    scanWaitListLocked();
    announceIfIdleLocked();
    // A failed export that left a file (a stream that stopped early) shows it as well.
    if (!isFailed || !item->writtenFiles().isEmpty()) {
        emit endExport(item->request().filePath);
    }
}

void FileWriteManager::stopVideoExport(void* handle) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (auto it = m_running.begin(); it != m_running.end(); ++it) {
        if (it->second == handle) {
            ExportMediaItem* item = it->second;
            item->stopExport();
            item->deleteLater();
            m_running.erase(it);
            scanWaitListLocked();
            break;
        }
    }
    for (int i = 0; i < m_waiting.size(); ++i) {
        if (m_waiting[i] == handle) {
            m_waiting.takeAt(i)->deleteLater();
            break;
        }
    }
    announceIfIdleLocked();
}

QList<ExportMediaItem*> FileWriteManager::getAllExportMediaList() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    QList<ExportMediaItem*> all;
    for (const auto& entry : m_running) {
        all.append(entry.second);
    }
    all.append(m_waiting);
    return all;
}

void FileWriteManager::scanWaitListLocked() {
    int index = 0;
    while (static_cast<int>(m_running.size()) < kMaxRunningExports && index < m_waiting.size()) {
        ExportMediaItem* item = m_waiting[index];
        const std::string key = deviceKey(item);
        // A busy device's item keeps its place: with A running and A, B waiting, B starts and A
        // stays first.
        if (m_running.count(key) != 0) {
            ++index;
            continue;
        }
        m_running[key] = item;
        m_waiting.removeAt(index);
        item->startExport();
    }
}

void FileWriteManager::announceIfIdleLocked() {
    if (m_running.empty() && m_waiting.empty()) {
        emit endExportAll();
    }
}

} // namespace Vantora::Media
