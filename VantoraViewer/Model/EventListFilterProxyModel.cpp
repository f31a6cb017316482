/*
 * Filters event rows by source name, channel and event type, and ranks priority alarms above other
 * events. The setters store the criteria that filterAcceptsRow checks, and edits pass through
 * setData to the source model. The constructor requests no sort, so lessThan takes effect once a
 * caller sorts the proxy.
 */
#include "EventListFilterProxyModel.h"

#include "EventListModel.h"
#include "ViewerLogging.h"

#include <QDebug>
#include <QRegExp>

EventListFilterProxyModel::EventListFilterProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {
    qCDebug(lcModel) << "EventListFilterProxyModel()";
}

EventListFilterProxyModel::~EventListFilterProxyModel() { qCDebug(lcModel) << "~EventListFilterProxyModel()"; }

void EventListFilterProxyModel::setCameraFilterEnabled(bool enabled) {
    m_cameraFilterEnabled = enabled;
    emit cameraFilterEnabledChanged(m_cameraFilterEnabled);
}

void EventListFilterProxyModel::setEventTypeFilterEnabled(bool enabled) {
    m_eventTypeFilterEnabled = enabled;
    emit eventTypeFilterEnabledChanged(m_eventTypeFilterEnabled);
}

bool EventListFilterProxyModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    qCDebug(lcModel) << "EventListFilterProxyModel::setData()" << index << value << role;
    if (!sourceModel()) {
        return false;
    }
    // The index belongs to the proxy, whose row numbers can differ from the source's after
    // filtering or sorting, so it is mapped first.
    return sourceModel()->setData(mapToSource(index), value, role);
}

void EventListFilterProxyModel::setChannelList(const QStringList& channels) {
    m_channels = QSet<QString>(channels.begin(), channels.end());
    invalidateFilter();
}

// The set replaces the previous one, and its entries must equal the event type text exactly,
// including case.
void EventListFilterProxyModel::setEventTypeFilter(const QStringList& eventTypes) {
    m_eventTypes = QSet<QString>(eventTypes.begin(), eventTypes.end());
    invalidateFilter();
}

void EventListFilterProxyModel::setFilterText(const QString& text) {
    // Setting the pattern re-runs the filter.
    setFilterRegExp(QRegExp(text, Qt::CaseInsensitive, QRegExp::FixedString));
}

void EventListFilterProxyModel::updateFilter() { invalidateFilter(); }

bool EventListFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const QModelIndex source = sourceModel()->index(sourceRow, 0, sourceParent);
    // An empty pattern matches at position 0, so without a search text no row fails here.
    if (source.data(EventListModel::SourceNameRole).toString().indexOf(filterRegExp()) == -1) {
        return false;
    }
    if (m_cameraFilterEnabled && !m_channels.contains(source.data(EventListModel::SourceIdRole).toString())) {
        return false;
    }
    if (m_eventTypeFilterEnabled && !m_eventTypes.contains(source.data(EventListModel::AlarmTypeRole).toString())) {
        return false;
    }
    return true;
}

// The alarm flag outranks the time: an alarm at 100 compared with a plain event at 500 is not
// less, so a descending sort shows the alarm first. Only rows with equal flags are compared by
// time.
bool EventListFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const bool leftAlarm = left.data(EventListModel::IsPriorityAlarmRole).toBool();
    const bool rightAlarm = right.data(EventListModel::IsPriorityAlarmRole).toBool();
    if (leftAlarm != rightAlarm) {
        return rightAlarm;
    }
    return left.data(EventListModel::UtcTimeRole).toLongLong() < right.data(EventListModel::UtcTimeRole).toLongLong();
}
