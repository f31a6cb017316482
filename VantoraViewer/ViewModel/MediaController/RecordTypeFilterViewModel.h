#pragma once

#include <QAbstractListModel>
#include <QVector>

struct RecordTypeFilterData {
    int recordType = 0; // one RecordFilterType bit
    bool checked = false;
};

// The rows of the record-type filter popup, one per kind the device records, and the
// running mask the popup writes to the record blocks' filter.
class RecordTypeFilterViewModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles { RecordTypeRole = Qt::UserRole, CheckedRole };

    explicit RecordTypeFilterViewModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void reloadRecordTypeFilter(const QString& deviceID, uint filter);
    Q_INVOKABLE uint saveRecordTypeFilter(int row, bool checked);

private:
    QVector<RecordTypeFilterData> m_rows;
    uint m_mask = 0xFFFFFFFFu;
};
