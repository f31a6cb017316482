#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVector>

#include <mutex>

namespace Vantora::Media {
class ExportMediaItem;
class ExportProgressItem;
} // namespace Vantora::Media

// The export progress list: one row per export since the program started, fed by the export
// queue's signals. One instance per process, shared by every window.
class ExportVideoProgressModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool exportFinished READ exportFinished NOTIFY exportFinishedChanged)
public:
    // FailureRole: why a failed row failed (ExportMediaItem::Failure); FilePathRole: where a
    // completed row's file went (the first file of a split export), empty until then.
    enum Roles { NameRole = Qt::UserRole, ProgressRole, IsFailedRole, FailureRole, FilePathRole };

    static ExportVideoProgressModel* getInstance();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool exportFinished() const { return m_exportFinished; }

    // Removes the rows of completed (100) and failed exports.
    Q_INVOKABLE void clearFinishedItem();
    Q_INVOKABLE void stopExportItem(int index);
    Q_INVOKABLE void stopAllExportItem();

signals:
    void exportFinishedChanged();

public slots:
    void onExportMediaItemAdded(Vantora::Media::ExportMediaItem* item);
    void onProgressChanged(Vantora::Media::ExportProgressItem* item);
    void onFailedChanged(Vantora::Media::ExportProgressItem* item);
    void onEndExportAll();

private:
    ExportVideoProgressModel();
    void announce(Vantora::Media::ExportProgressItem* item, const QVector<int>& roles);
    void removeRowLocked(int row);

    std::recursive_mutex m_mutex;
    QList<Vantora::Media::ExportProgressItem*> m_items;
    bool m_exportFinished = false;
};
