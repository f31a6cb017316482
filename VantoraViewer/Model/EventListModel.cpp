/*
 * Serves event objects to Qt views from a deque that m_alertAlarmCount splits in two: the rows
 * before that index are the block of waiting alarms, the rest are ordinary rows. insertFirst picks
 * the side for a new item, and writing played through setData ends in moveAlarm, which takes the
 * alarm out of the block. The number is used as a row index, so a change to the block's rows has
 * to change it too.
 */
#include "EventListModel.h"

#include "EventModel.h"
#include "ViewerLogging.h"

#include <QDebug>

#include <algorithm>

EventListModel::EventListModel(QObject* parent) : QAbstractListModel(parent) {
    qCDebug(lcModel) << "EventListModel::EventListModel()";
}

EventListModel::~EventListModel() {
    qCDebug(lcModel) << "EventListModel::~EventListModel()";
    qDeleteAll(m_rows);
}

int EventListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

EventModel* EventListModel::at(int row) const {
    return row >= 0 && row < count() ? m_rows[static_cast<std::size_t>(row)] : nullptr;
}

QVariant EventListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) {
        return {};
    }
    const EventModel* item = at(index.row());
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
    // An invalid index has row -1 and is turned away here as well.
    if (index.row() < 0 || index.row() >= count() || role != PlayedRole) {
        return false;
    }
    qCDebug(lcModel) << "EventListModel::setData PlayedRole " << value.toString();
    at(index.row())->setPlayed(value.toBool());
    // Announced before the move: moveAlarm may put another item at this row, and `index` would
    // then name the wrong one.
    emit dataChanged(index, index, {PlayedRole});
    moveAlarm(index);
    return true;
}

void EventListModel::setAlertAlarmCount(int count) {
    m_alertAlarmCount = count;
    emit alertAlarmCountChanged(m_alertAlarmCount);
}

void EventListModel::setMaxEventCount(int maximum) {
    // Removes no rows; insertFirst applies the new maximum at its next call.
    qCDebug(lcModel) << "EventListModel::setMaxEventCount()" << maximum;
    m_maxEventCount = qMax(0, maximum);
}

void EventListModel::applySaveChannels(const QString& sourceId, const QString& name) {
    // Goes on after a match, as several events can come from one source.
    for (int row = 0; row < count(); ++row) {
        if (at(row)->sourceId() == sourceId) {
            at(row)->setSourceName(name);
            const QModelIndex changed = index(row);
            emit dataChanged(changed, changed, {SourceNameRole});
        }
    }
}

void EventListModel::insertRow(int row, EventModel* item) {
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(m_rows.begin() + row, item);
    endInsertRows();
}

void EventListModel::removeRowObject(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    EventModel* item = m_rows[static_cast<std::size_t>(row)];
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
    // Deleted after endRemoveRows, so that slots of the removal signals still find a live object.
    delete item;
    // `row` is the place before the removal: with 3 waiting alarms, removing row 2 lowers the
    // number to 2, and removing row 3 leaves it at 3.
    if (row < m_alertAlarmCount) {
        setAlertAlarmCount(m_alertAlarmCount - 1);
    }
}

// A maximum of 0 trims nothing and takes no ordinary event: the list holds alarms only.
void EventListModel::insertFirst(EventModel* item) {
    const int maximum = m_maxEventCount;
    if (maximum != 0 && count() >= maximum) {
        // One row only, also when a lowered maximum left more: the list keeps its length.
        removeRowObject(count() - 1);
    }
    if (item->isPriorityAlarm()) {
        setAlertAlarmCount(m_alertAlarmCount + 1);
        insertRow(0, item);
    } else if (m_alertAlarmCount < maximum) {
        insertRow(m_alertAlarmCount, item);
    } else {
        // Reached at maximum 0, or with too many alarms left after the trim: 5 alarms and a
        // maximum lowered to 3 leave 4, and 4 < 3 fails. The list already owns the item, so it has
        // to delete it.
        qCDebug(lcModel) << "EventListModel::insertFirst() max priority alarm " << m_alertAlarmCount << maximum;
        delete item;
    }
    emit countChanged();
}

void EventListModel::append(EventModel* item) {
    insertRow(count(), item);
    emit countChanged();
}

void EventListModel::removeAt(int row) {
    if (row < 0 || row >= count()) {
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

// Finds the first row below the block that is older than the alarm and puts the alarm just above
// it. With 3 waiting alarms, an alarm at row 0 with time 100 and rows 3 to 5 at 120, 90 and 80,
// destination is 4: rows 1 to 3 shift up, the alarm ends at row 3, and the number drops to 2.
void EventListModel::moveAlarm(const QModelIndex& index) {
    const int row = index.row();
    const int rows = count();
    qCDebug(lcModel) << "EventListModel::moveAlarm() count" << rows << row;
    if (row < 0 || row >= m_alertAlarmCount) {
        return;
    }
    if (rows == 1 || row == rows - 1) {
        qCDebug(lcModel) << "EventListModel::moveAlarm() count 1 or row==end return";
    } else {
        const qint64 time = at(row)->utcTime();
        int destination = -1;
        for (int candidate = m_alertAlarmCount; candidate < rows; ++candidate) {
            if (at(candidate)->utcTime() < time) {
                destination = candidate;
                break;
            }
        }
        qCDebug(lcModel) << "EventListModel::moveAlarm() indexToMove" << destination;
        // No older row below the block: the alarm stays directly below the block, where the
        // block's bottom alarm stays. An alarm above the bottom goes there too, so that the
        // block keeps only the alarms still waiting.
        if (destination == -1) {
            destination = m_alertAlarmCount;
        }
        // Destinations count rows as they stand before the move, so row + 1 means staying put,
        // which beginMoveRows refuses.
        if (destination > row + 1) {
            beginMoveRows(QModelIndex(), row, row, QModelIndex(), destination);
            // Only the rows it passes shift, one place up each.
            std::rotate(m_rows.begin() + row, m_rows.begin() + row + 1, m_rows.begin() + destination);
            endMoveRows();
        }
    }
    // Lowered also when no row moved: the block's bottom alarm leaves it because the boundary now
    // passes above it.
    setAlertAlarmCount(m_alertAlarmCount - 1);
}
