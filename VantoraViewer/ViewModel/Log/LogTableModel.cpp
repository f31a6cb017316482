/*
 * Shows one search's converted rows through m_index, a list of row numbers into m_data, so that
 * sorting and filtering reorder numbers and never move the rows. A search starts with beginSearch,
 * which empties the table and gives out a number; successfulReply uses that number to drop late
 * replies, and the search ends in showResult or showNoResult. Sorting compares nothing here:
 * sortFilter copies one of three ready descending lists, reverses it for ascending order and then
 * filters it.
 */
#include "LogTableModel.h"

#include "ViewerLogging.h"

#include "Logging.h"

#include <QDebug>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>

namespace {
constexpr const char* kTag = "[LogTableModel] ";
} // namespace

LogTableModel::LogTableModel(int columnCount, QObject* parent)
    : QAbstractTableModel(parent), m_columnCount(columnCount) {}

int LogTableModel::rowCount(const QModelIndex& parent) const {
    // A table: rows have no children.
    return parent.isValid() ? 0 : m_index.size();
}

int LogTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_columnCount; }

QHash<int, QByteArray> LogTableModel::roleNames() const {
    return {{Qt::DisplayRole, "displayRole"}, {hoveredRole, "hoveredRole"}};
}

void LogTableModel::sort(int column, Qt::SortOrder order) {
    m_sortColumn = column;
    m_sortOrder = order;
    sortFilter();
}

void LogTableModel::setHoveredRow(int rowNum, bool hovered) {
    const int last = rowCount() - 1;
    const auto notify = [this, last](int from, int to) {
        // Rows outside the table have no index to announce.
        from = std::max(from, 0);
        // In an empty table last is -1, so the range comes out empty and no signal goes out.
        to = std::min(to, last);
        if (from <= to) {
            emit dataChanged(index(from, 0), index(to, m_columnCount - 1), {hoveredRole});
        }
    };
    if (hovered) {
        const int previous = m_hoveredRow;
        // Set before the signal, because views read hoveredRole in answer to it. A move from row 2
        // to row 5 is announced once, as rows 2 to 5.
        m_hoveredRow = rowNum;
        if (previous < 0) {
            notify(0, rowNum);
        } else {
            notify(std::min(previous, rowNum), std::max(previous, rowNum));
        }
    } else if (rowNum == m_hoveredRow) {
        // Only the hovered row's own leaving clears the mark: if row 5 is entered before row 2
        // reports its leaving, row 5 stays marked.
        m_hoveredRow = -1;
        notify(rowNum, rowNum);
    }
}

std::uint64_t LogTableModel::beginSearch() {
    // From here on a reply carrying an older number is late: once search 2 begins, the reply to
    // search 1 is dropped.
    ++m_search;
    clearData();
    return m_search;
}

void LogTableModel::showResult(const Rows& data, const Order& dateTimeDescIndex, const Order& column1DescIndex,
                               const Order& column2DescIndex, int total) {
    beginResetModel();
    m_data = data;
    m_dateTimeDescIndex = dateTimeDescIndex;
    m_column1DescIndex = column1DescIndex;
    m_column2DescIndex = column2DescIndex;
    // A copy, so that later filtering leaves the date order itself intact. It matches the sort
    // that clearData sets, column 0 descending; without a date order the table is empty.
    m_index = m_dateTimeDescIndex ? *m_dateTimeDescIndex : QVector<int>();
    endResetModel();
    // showNoResult sets the flag exactly when the code is not 0, so the flag alone tells whether
    // either value changes here.
    const bool wasFailed = m_lastSearchFailed;
    m_lastSearchFailed = false;
    m_lastSearchError = 0;
    if (wasFailed) {
        emit lastSearchChanged();
    }
    setTotalCount(total);
}

void LogTableModel::showNoResult(int errorCode) {
    // The table was emptied by beginSearch and nothing of an earlier search may come back.
    const bool failed = errorCode != 0;
    const bool changed = failed != m_lastSearchFailed || errorCode != m_lastSearchError;
    m_lastSearchFailed = failed;
    m_lastSearchError = errorCode;
    if (changed) {
        emit lastSearchChanged();
    }
    setTotalCount(0);
}

void LogTableModel::setTotalCount(int count) {
    // The total comes from the caller and not from m_index, so sorting and filtering leave it
    // alone.
    m_totalCount = count;
    emit totalCountChanged();
}

void LogTableModel::clearData() {
    beginResetModel();
    m_sortColumn = 0;
    m_sortOrder = Qt::DescendingOrder;
    clearFilters();
    clearRecords();
    m_data.reset();
    m_index.clear();
    m_dateTimeDescIndex.reset();
    m_column1DescIndex.reset();
    m_column2DescIndex.reset();
    endResetModel();
}

void LogTableModel::sortFilter() {
    qCDebug(lcViewModel) << "start sortFilter";
    // After clearData the lists are null until a result is shown, so a sort in between ends here.
    // These checks come before beginResetModel, as a return after it would leave the reset open.
    if (!m_dateTimeDescIndex) {
        qCDebug(lcViewModel) << "m_dateTimeDescIndex is null";
        return;
    }
    if (!m_column1DescIndex) {
        qCDebug(lcViewModel) << "m_cameraDescIndex is null";
        return;
    }
    if (!m_column2DescIndex) {
        qCDebug(lcViewModel) << "m_eventDescIndex is null";
        return;
    }
    if (!hasRecords()) {
        return;
    }
    if (!m_data) {
        qCDebug(lcViewModel) << "m_data is null";
        return;
    }

    beginResetModel();
    QVector<int> ordered;
    const Order chosen = orderOfColumn(m_sortColumn);
    if (chosen) {
        qCDebug(lcViewModel) << "Start sort" << m_sortColumn;
        ordered = *chosen;
        // [2, 0, 1] becomes [1, 0, 2]; the reversal works on the copy, and the stored list stays
        // descending.
        if (m_sortOrder != Qt::DescendingOrder) {
            std::reverse(ordered.begin(), ordered.end());
        }
    }

    if (!hasFilter() || ordered.isEmpty()) {
        m_index = ordered;
        if (!m_index.isEmpty()) {
            qCDebug(lcViewModel) << "copy m_index size : " << m_index.size();
        }
    } else {
        // acceptsRow runs on several pool threads at once while this thread waits, so it must not
        // change shared state or wait for this thread. The reducer is called by one thread at a
        // time, so its append needs no lock.
        qCDebug(lcViewModel) << "Start filterChannel";
        // The ordered reduction keeps the passing rows in the order of the chosen list.
        m_index = QtConcurrent::blockingFilteredReduced<QVector<int>>(
            ordered, [this](int row) { return acceptsRow(row); },
            [](QVector<int>& result, int row) { result.append(row); }, QtConcurrent::OrderedReduce);
        if (!m_index.isEmpty()) {
            qCDebug(lcViewModel) << "copy filter channel result size: " << m_index.size();
        }
    }
    qCDebug(lcViewModel) << "complated sortFilter m_index size : " << m_index.size();
    endResetModel();
}

LogTableModel::Order LogTableModel::orderOfColumn(int column) const {
    switch (column) {
    case 0:
        return m_dateTimeDescIndex;
    case 1:
        return m_column1DescIndex;
    case 2:
        return m_column2DescIndex;
    default:
        // Without a list sortFilter shows no rows, so a further sortable column needs its own list
        // here.
        return Order();
    }
}

int LogTableModel::dataRow(int visibleRow) const {
    // -1 marks a row outside the table, which cellText turns into an empty text.
    return visibleRow >= 0 && visibleRow < m_index.size() ? m_index.at(visibleRow) : -1;
}

QVariant LogTableModel::cellText(int dataRowNumber, int column) const {
    if (!m_data || dataRowNumber < 0 || dataRowNumber >= m_data->size()) {
        return QString();
    }
    const QVector<QVariant>& row = m_data->at(dataRowNumber);
    if (column < 0 || column >= row.size() || row.at(column).isNull()) {
        return QString();
    }
    return row.at(column).toString();
}

QVariant LogTableModel::baseData(const QModelIndex& index, int role) const {
    if (role == Qt::DisplayRole) {
        return cellText(dataRow(index.row()), index.column());
    }
    if (role == hoveredRole) {
        return index.row() == m_hoveredRow;
    }
    return QVariant();
}

std::shared_ptr<Vantora::ResponseBase> LogTableModel::successfulReply(std::uint64_t search,
                                                                      const QCoreServiceReplyPtr& reply,
                                                                      const char* operation, ReplyStep& step) {
    // This test comes first, so that a late failure cannot reach showNoResult and overwrite the
    // state of the newer search. On success `step` is left untouched, so the caller goes by the
    // returned pointer.
    if (!isLatestSearch(search)) {
        VLOG_DEBUG(kTag, "{}, reply of an earlier search dropped", operation);
        step = ReplyStep::Dropped;
        return nullptr;
    }
    std::shared_ptr<Vantora::ResponseBase> base = reply ? reply->responseData : nullptr;
    if (!base || base->isFailed()) {
        VLOG_INFO(kTag, "{}, isFailed={}", operation, true);
        // -1 stands for a reply that is missing or carries no response data.
        showNoResult(base ? static_cast<int>(base->errorCode) : -1);
        step = ReplyStep::NoResult;
        return nullptr;
    }
    return base;
}

LogTableModel::ReplyStep LogTableModel::emptyReply(const char* operation, const char* kind) {
    VLOG_INFO(kTag, "{}, {} is empty", operation, kind);
    // Code 0 marks a search that succeeded without records, which also clears an earlier failure.
    showNoResult(0);
    return ReplyStep::NoResult;
}

void LogTableModel::logHandOver() { VLOG_DEBUG(kTag, "start process"); }

void LogTableModel::logEarlierResult() { VLOG_DEBUG(kTag, "processComplated, result of an earlier search dropped"); }
