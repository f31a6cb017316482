/*
 * Orders and filters bookmark rows for display without touching the source list. The setters store
 * the criteria; the channel, range and text setters also make the proxy ask filterAcceptsRow about
 * the rows again, while the two enabled flags only change what the next run does. lessThan
 * supplies the order for the descending sort requested in the constructor.
 */
#include "BookmarkListSortFilterProxyModel.h"

#include "BookmarkListModel.h"
#include "ViewerLogging.h"

#include <QDebug>
#include <QRegExp>

BookmarkListSortFilterProxyModel::BookmarkListSortFilterProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {
    qCDebug(lcModel) << "BookmarkListSortFilterProxyModel()";
    // No source model is set yet; the proxy remembers column and direction and applies them once
    // one is.
    sort(0, Qt::DescendingOrder);
}

BookmarkListSortFilterProxyModel::~BookmarkListSortFilterProxyModel() {
    qCDebug(lcModel) << "~BookmarkListSortFilterProxyModel()";
}

void BookmarkListSortFilterProxyModel::setCameraFilterEnabled(bool enabled) {
    m_cameraFilterEnabled = enabled;
    emit cameraFilterEnabledChanged(m_cameraFilterEnabled);
}

void BookmarkListSortFilterProxyModel::setDatetimeFilterEnabled(bool enabled) {
    m_datetimeFilterEnabled = enabled;
    emit datetimeFilterEnabledChanged(m_datetimeFilterEnabled);
}

void BookmarkListSortFilterProxyModel::setChannelList(const QStringList& channels) {
    m_channels = QSet<QString>(channels.begin(), channels.end());
    invalidateFilter();
}

void BookmarkListSortFilterProxyModel::setUtcFilter(qint64 from, qint64 to) {
    m_from = from;
    m_to = to;
    invalidateFilter();
}

void BookmarkListSortFilterProxyModel::setFilterText(const QString& text) {
    // Setting the pattern re-runs the filter.
    setFilterRegExp(QRegExp(text, Qt::CaseInsensitive, QRegExp::FixedString));
}

// Call this after changing an enabled flag when no other criterion is written.
void BookmarkListSortFilterProxyModel::updateFilter() { invalidateFilter(); }

// Both indexes belong to the source model. With equal times in rows 2 and 5, row 5 is less than
// row 2 because 5 > 2, so the descending sort shows row 2 first.
bool BookmarkListSortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const qint64 leftTime = left.data(BookmarkListModel::UtcStartTimeRole).toLongLong();
    const qint64 rightTime = right.data(BookmarkListModel::UtcStartTimeRole).toLongLong();
    if (leftTime != rightTime) {
        return leftTime < rightTime;
    }
    // Equal times keep the list's order under the descending sort, wherever the proxy
    // places a new row: the later row counts as the smaller one.
    return left.row() > right.row();
}

bool BookmarkListSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const QModelIndex source = sourceModel()->index(sourceRow, 0, sourceParent);
    const QRegExp pattern = filterRegExp();
    // One hit in any of the three texts is enough; an empty pattern matches at position 0 and so
    // keeps every row.
    if (source.data(BookmarkListModel::BookmarkNameRole).toString().indexOf(pattern) == -1 &&
        source.data(BookmarkListModel::CameraNameRole).toString().indexOf(pattern) == -1 &&
        source.data(BookmarkListModel::DescriptionRole).toString().indexOf(pattern) == -1) {
        return false;
    }
    if (m_cameraFilterEnabled && !m_channels.contains(source.data(BookmarkListModel::SourceIdRole).toString())) {
        return false;
    }
    if (m_datetimeFilterEnabled) {
        const qint64 start = source.data(BookmarkListModel::UtcStartTimeRole).toLongLong();
        // Both bounds are inclusive: with 100 to 200, starts of 100 and 200 pass and 201 does not.
        // With 100 to 0, 201 passes as well.
        if (start < m_from || (m_to != 0 && start > m_to)) {
            return false;
        }
    }
    return true;
}
