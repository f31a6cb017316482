/*
 * Lists the recording types a device supports as checkable rows and folds the checks into a bit
 * mask. reloadRecordTypeFilter builds the rows from the device's capabilities, and
 * saveRecordTypeFilter changes one row and returns the resulting mask.
 */
#include "RecordTypeFilterViewModel.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

RecordTypeFilterViewModel::RecordTypeFilterViewModel(QObject* parent) : QAbstractListModel(parent) {}

int RecordTypeFilterViewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant RecordTypeFilterViewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size()) {
        return {};
    }
    const RecordTypeFilterData& row = m_rows[index.row()];
    switch (role) {
    case RecordTypeRole:
        return row.recordType;
    case CheckedRole:
        return row.checked;
    default:
        return {};
    }
}

QHash<int, QByteArray> RecordTypeFilterViewModel::roleNames() const {
    return {{RecordTypeRole, "recordType"}, {CheckedRole, "checked"}};
}

void RecordTypeFilterViewModel::reloadRecordTypeFilter(const QString& deviceID, uint filter) {
    // The reset also runs for a device that is not found, which leaves the view with an empty
    // list.
    beginResetModel();
    m_rows.clear();
    Vantora::Device::Device device;
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    if (bridge && bridge->DB() && bridge->DB()->FindDevice(deviceID.toStdString(), device)) {
        for (const std::int32_t type : device.deviceCapabilities.recordingTypes) {
            // A type without bits would pass the test below for every filter and show as checked.
            if (type == 0) {
                continue;
            }
            const uint bits = static_cast<uint>(type);
            // A type of several bits counts as checked only if the filter has them all: type 6 is
            // unchecked under filter 4.
            m_rows.append({type, (filter & bits) == bits});
        }
    }
    endResetModel();
}

uint RecordTypeFilterViewModel::saveRecordTypeFilter(int row, bool checked) {
    if (row < 0 || row >= m_rows.size()) {
        return m_mask;
    }
    m_rows[row].checked = checked;
    emit dataChanged(index(row), index(row), {CheckedRole});
    const uint bits = static_cast<uint>(m_rows[row].recordType);
    if (checked) {
        // Setting touches this type's bits alone; the other types keep theirs.
        m_mask |= bits;
    } else if ((m_mask & bits) == bits) {
        // Bits are cleared only when the whole type is set: type 6 turns mask 7 into 1 but leaves
        // mask 5 as it is.
        m_mask &= ~bits;
    }
    return m_mask;
}
