#include "EventListModel.h"

#include "EventModel.h"
#include "ViewerLogging.h"

#include <QDebug>

EventListModel::EventListModel(QObject* parent) : QAbstractListModel(parent) {
    qCDebug(lcModel) << "EventListModel::EventListModel()";
}

EventListModel::~EventListModel() {
    qCDebug(lcModel) << "EventListModel::~EventListModel()";
    qDeleteAll(m_rows);
}

int EventListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows.size(); }

QVariant EventListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size()) {
        return {};
    }
    const EventModel* item = m_rows.at(index.row());
    switch (role) {
    case SourceIdRole:
        return item->sourceId();
    case SourceNameRole:
        return item->sourceName();
    case AlarmTypeRole:
        return item->alarmType();
    case OccurrenceTimeRole:
        return item->occurrenceTime();
    case UtcTimeRole:
        return item->utcTime();
    case IsPriorityAlarmRole:
        return item->isPriorityAlarm();
    case PlayedRole:
        return item->played();
    default:
        return {};
    }
}

QHash<int, QByteArray> EventListModel::roleNames() const {
    static const QHash<int, QByteArray> names{
        {SourceIdRole, "sourceId"},         {SourceNameRole, "sourceName"}, {AlarmTypeRole, "alarmType"},
        {OccurrenceTimeRole, "occurrenceTime"}, {UtcTimeRole, "utcTime"},   {IsPriorityAlarmRole, "isPriorityAlarm"},
        {PlayedRole, "played"},
    };
    return names;
}

bool EventListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    qCDebug(lcModel) << "EventListModel::setData()" << index << value << role;
    if (index.row() < 0 || index.row() >= m_rows.size() || role != PlayedRole) {
        return false;
    }
    qCDebug(lcModel) << "EventListModel::setData PlayedRole " << value.toString();
    m_rows.at(index.row())->setPlayed(value.toBool());
    emit dataChanged(index, index, {PlayedRole});
    moveAlarm(index);
    return true;
}

void EventListModel::setAlertAlarmCount(int count) {
    m_alertAlarmCount = count;
    emit alertAlarmCountChanged(m_alertAlarmCount);
}

void EventListModel::setMaxEventCount(int maximum) {
    qCDebug(lcModel) << "EventListModel::setMaxEventCount()" << maximum;
    m_maxEventCount = qMax(0, maximum);
    // Room for a full list up front: inserting at the top and trimming at the bottom then
    // never reallocates.
    if (m_maxEventCount > 0 && m_rows.capacity() < 2 * m_maxEventCount) {
        m_rows.reserve(2 * m_maxEventCount);
    }
}

void EventListModel::applySaveChannels(const QString& sourceId, const QString& name) {
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row)->sourceId() == sourceId) {
            m_rows.at(row)->setSourceName(name);
            const QModelIndex changed = index(row);
            emit dataChanged(changed, changed, {SourceNameRole});
        }
    }
}

void EventListModel::insertRow(int row, EventModel* item) {
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(row, item);
    endInsertRows();
}

void EventListModel::removeRowObject(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    EventModel* item = m_rows.takeAt(row);
    endRemoveRows();
    delete item;
    if (row < m_alertAlarmCount) {
        setAlertAlarmCount(m_alertAlarmCount - 1);
    }
}

void EventListModel::insertFirst(EventModel* item) {
    const int maximum = m_maxEventCount;
    if (maximum != 0 && m_rows.size() >= maximum) {
        // One row only, also when a lowered maximum left more: the list keeps its length.
        removeRowObject(m_rows.size() - 1);
    }
    if (item->isPriorityAlarm()) {
        setAlertAlarmCount(m_alertAlarmCount + 1);
        insertRow(0, item);
    } else if (maximum == 0 || m_alertAlarmCount < maximum) {
        insertRow(m_alertAlarmCount, item);
    } else {
        qCDebug(lcModel) << "EventListModel::insertFirst() max priority alarm " << m_alertAlarmCount << maximum;
        delete item;
    }
    emit countChanged();
}

void EventListModel::append(EventModel* item) {
    insertRow(m_rows.size(), item);
    emit countChanged();
}

void EventListModel::removeAt(int row) {
    if (row < 0 || row >= m_rows.size()) {
        return;
    }
    removeRowObject(row);
    emit countChanged();
}

void EventListModel::removeAll() {
    beginResetModel();
    qDeleteAll(m_rows);
    m_rows.clear();
    endResetModel();
    setAlertAlarmCount(0);
    emit countChanged();
}

void EventListModel::moveAlarm(const QModelIndex& index) {
    const int row = index.row();
    const int rows = m_rows.size();
    qCDebug(lcModel) << "EventListModel::moveAlarm() count" << rows << row;
    if (row < 0 || row >= m_alertAlarmCount) {
        return;
    }
    if (rows == 1 || row == rows - 1) {
        qCDebug(lcModel) << "EventListModel::moveAlarm() count 1 or row==end return";
    } else {
        const qint64 time = m_rows.at(row)->utcTime();
        int destination = -1;
        for (int candidate = m_alertAlarmCount; candidate < rows; ++candidate) {
            if (m_rows.at(candidate)->utcTime() < time) {
                destination = candidate;
                break;
            }
        }
        qCDebug(lcModel) << "EventListModel::moveAlarm() indexToMove" << destination;
        // No older row below the block: the alarm is the oldest and goes to the end, so that
        // the block keeps only unacknowledged alarms.
        if (destination == -1) {
            destination = rows;
        }
        if (destination > row + 1) {
            beginMoveRows(QModelIndex(), row, row, QModelIndex(), destination);
            m_rows.move(row, destination - 1);
            endMoveRows();
        }
    }
    setAlertAlarmCount(m_alertAlarmCount - 1);
}
