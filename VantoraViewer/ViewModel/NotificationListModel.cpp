/*
 * Keeps notification rows in the order they were appended and serves them to a view by role. Each
 * change is bracketed by the model's begin and end calls, and countChanged follows only after the
 * end call, so a listener reads the new size.
 */
#include "NotificationListModel.h"

NotificationListModel::NotificationListModel(QObject* parent) : QAbstractListModel(parent) {}

NotificationListModel::~NotificationListModel() = default;

int NotificationListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows.size(); }

QVariant NotificationListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size()) {
        return {};
    }
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case SourceIdRole: return row.sourceId;
    case SourceNameRole: return row.sourceName;
    case AlarmTypeRole: return row.alarmType;
    case OccurrenceTimeRole: return row.occurrenceTime;
    case UtcTimeRole: return row.utcTime;
    // These alarms carry neither state, so both roles are constantly false; they exist to match
    // the role set the view expects.
    case IsPriorityAlarmRole:
    case PlayedRole: return false;
    default: return {};
    }
}

QHash<int, QByteArray> NotificationListModel::roleNames() const {
    return {{SourceIdRole, "sourceId"},
            {SourceNameRole, "sourceName"},
            {AlarmTypeRole, "alarmType"},
            {OccurrenceTimeRole, "occurrenceTime"},
            {UtcTimeRole, "utcTime"},
            {IsPriorityAlarmRole, "isPriorityAlarm"},
            {PlayedRole, "played"}};
}

void NotificationListModel::append(const Row& row) {
    // The new row's index equals the size before the append.
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append(row);
    endInsertRows();
    emit countChanged();
}

void NotificationListModel::removeAt(int index) {
    // A stale index from the view is ignored without a signal.
    if (index < 0 || index >= m_rows.size()) {
        return;
    }
    beginRemoveRows(QModelIndex(), index, index);
    m_rows.removeAt(index);
    endRemoveRows();
    emit countChanged();
}

void NotificationListModel::removeAll() {
    // Clearing an empty list causes neither a reset nor a count signal.
    if (m_rows.isEmpty()) {
        return;
    }
    beginResetModel();
    m_rows.clear();
    endResetModel();
    emit countChanged();
}
