/*
 * Keeps a list row for each export that FileWriteManager announces, until the row is cleared or
 * its export is stopped. Changes travel in two queued steps: the export signals its row object,
 * and the row object signals the model, which then tells the views which roles to read again.
 * Because of the queue, a change may arrive after its row has left the list, so rows are found by
 * pointer and not by a remembered number. The model holds the row objects and disposes of them on
 * removal.
 */
#include "ViewModel/ExportVideoProgressModel.h"

#include "Export/ExportMediaItem.h"
#include "Export/FileWriteManager.h"
#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

using Vantora::Media::ExportMediaItem;
using Vantora::Media::ExportProgressItem;
using Vantora::Media::FileWriteManager;

// Created on first use and never deleted. The model belongs to the thread that makes this first
// call, and its queued slots run there, so that thread needs a running event loop.
ExportVideoProgressModel* ExportVideoProgressModel::getInstance() {
    static ExportVideoProgressModel* instance = new ExportVideoProgressModel();
    return instance;
}

// Signals are not replayed: an export announced before the model exists gets no row, so the first
// getInstance call must come before the first export.
ExportVideoProgressModel::ExportVideoProgressModel() {
    FileWriteManager* manager = FileWriteManager::getInstance();
    connect(manager, &FileWriteManager::exportMediaItemAdded, this, &ExportVideoProgressModel::onExportMediaItemAdded,
            Qt::QueuedConnection);
    connect(manager, &FileWriteManager::endExportAll, this, &ExportVideoProgressModel::onEndExportAll,
            Qt::QueuedConnection);
}

int ExportVideoProgressModel::rowCount(const QModelIndex& parent) const {
    // The list is flat, so an index of a row has no children.
    return parent.isValid() ? 0 : m_items.size();
}

QVariant ExportVideoProgressModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size()) {
        return {};
    }
    const ExportProgressItem* item = m_items[index.row()];
    switch (role) {
    case NameRole: return item->name;
    case ProgressRole: return item->progress;
    case IsFailedRole: return item->isFailed;
    case FailureRole: return item->failure;
    // An export may write several files, and only the first is offered; the path is empty while
    // none is known.
    case FilePathRole: return item->files.isEmpty() ? QString() : item->files.first();
    default: return {};
    }
}

QHash<int, QByteArray> ExportVideoProgressModel::roleNames() const {
    return {{NameRole, "name"}, {ProgressRole, "progress"}, {IsFailedRole, "isFailed"}, {FailureRole, "failure"}, {FilePathRole, "filePath"}};
}

// Runs some time after the announcement, because the connection is queued. The channel's name is
// looked up once, here; when the service bridge, its database or the channel is missing, the row
// is still added, with an empty name.
void ExportVideoProgressModel::onExportMediaItemAdded(ExportMediaItem* item) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    QString name;
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    QPointer<QCoreServiceDatabase> db = bridge != nullptr ? bridge->DB() : nullptr;
    Vantora::Device::Device::Channel channel;
    if (db && db->FindChannel(item->request().deviceId.toStdString(), item->request().channelId.toStdString(), channel)) {
        name = QString::fromStdString(channel.name);
    }
    // The row starts from the export's present progress, as steps signalled before the connections
    // below never reach it.
    auto* row = new ExportProgressItem(name, item->progress(), item);
    // An export that failed at its start ended before this row could listen to it.
    row->isFailed = item->hasFailed();
    row->failure = item->failure();
    row->files = item->writtenFiles();
    connect(item, &ExportMediaItem::progressChanged, row, &ExportProgressItem::onProgressChanged, Qt::QueuedConnection);
    // The cause comes first, so the row knows it by the time it is marked failed.
    connect(item, &ExportMediaItem::failed, row, &ExportProgressItem::onFailed, Qt::QueuedConnection);
    connect(item, &ExportMediaItem::written, row, &ExportProgressItem::onWritten, Qt::QueuedConnection);
    connect(item, &ExportMediaItem::endExport, row, &ExportProgressItem::onEndExport, Qt::QueuedConnection);
    // The signal carries the row object itself, which lets the model find its current position.
    connect(row, &ExportProgressItem::progressChanged, this, &ExportVideoProgressModel::onProgressChanged,
            Qt::QueuedConnection);
    connect(row, &ExportProgressItem::failedChanged, this, &ExportVideoProgressModel::onFailedChanged,
            Qt::QueuedConnection);
    // First and last are the same number because one row is added: with three rows present, the
    // new one is row 3.
    beginInsertRows(QModelIndex(), m_items.size(), m_items.size());
    m_items.append(row);
    endInsertRows();
    // A new export takes back an earlier "all finished", so the flag holds only until the next one
    // is added.
    m_exportFinished = false;
    emit exportFinishedChanged();
}

// Looks up the position at the time of the call, since removals shift the rows: after row 0 goes,
// the former row 2 is announced as row 1. A late change from a removed row finds no position and
// is dropped; the pointer is only compared here, never followed.
void ExportVideoProgressModel::announce(ExportProgressItem* item, const QVector<int>& roles) {
    const int row = m_items.indexOf(item);
    if (row < 0) {
        return;
    }
    const QModelIndex at = index(row);
    emit dataChanged(at, at, roles);
}

void ExportVideoProgressModel::onProgressChanged(ExportProgressItem* item) {
    announce(item, {ProgressRole});
}

void ExportVideoProgressModel::onFailedChanged(ExportProgressItem* item) {
    // The cause and the file path are refreshed along with the flag, so a view does not show a
    // failed row with their former values.
    announce(item, {IsFailedRole, FailureRole, FilePathRole});
}

void ExportVideoProgressModel::onEndExportAll() {
    m_exportFinished = true;
    emit exportFinishedChanged();
}

// The caller must hold m_mutex and pass a valid row, as nothing is checked here. The list changes
// between the begin and end calls, which views need to keep their indexes right. deleteLater puts
// the deletion off until control is back in the event loop.
void ExportVideoProgressModel::removeRowLocked(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    ExportProgressItem* item = m_items.takeAt(row);
    endRemoveRows();
    // Nothing further reaches the row once it is gone from the list.
    item->disconnect();
    item->deleteLater();
}

void ExportVideoProgressModel::clearFinishedItem() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    int row = 0;
    // After a removal the next row moves into the same number, so `row` advances only past rows
    // that stay. With progress 100, 40 and a failed one, row 0 is removed, the 40 is kept as row
    // 0, and the failed one is removed as row 1.
    while (row < m_items.size()) {
        if (m_items[row]->progress == 100 || m_items[row]->isFailed) {
            removeRowLocked(row);
        } else {
            ++row;
        }
    }
}

// The handle is read while the row is still in the list, and the row goes at once, without waiting
// for the export to report its end. An index outside the list is ignored.
void ExportVideoProgressModel::stopExportItem(int index) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (index < 0 || index >= m_items.size()) {
        return;
    }
    FileWriteManager::getInstance()->stopVideoExport(m_items[index]->handle);
    removeRowLocked(index);
}

// Each pass takes out row 0, so the list shrinks until the loop ends. stopExportItem locks m_mutex
// again on the same thread, which works only because the mutex is recursive; a plain one would
// deadlock.
void ExportVideoProgressModel::stopAllExportItem() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    while (!m_items.isEmpty()) {
        stopExportItem(0);
    }
}
