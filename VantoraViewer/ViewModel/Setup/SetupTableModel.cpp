/*
 * Keeps the cells in load order and shows them through m_viewIndex, which holds the data row
 * number for each view row. Sorting builds a new order in m_sortScratch and then copies it over
 * the view index, so the cells themselves do not move. Highlight, anchor and hover are view row
 * numbers, while check states are cells of the data rows. Code that changes rows or order must
 * therefore know which of the two numberings it holds, and appendRow() and clearRows() leave the
 * model reset to their caller.
 */
#include "SetupTableModel.h"

#include "Logging.h"

#include <algorithm>
#include <numeric>

namespace {
constexpr const char* kTag = "[SetupTableModel] ";
} // namespace

SetupTableModel::SetupTableModel(QStringList columns, int checkColumn, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)), m_checkColumn(checkColumn) {}

int SetupTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_viewIndex.size();
}

int SetupTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columns.size();
}

QVariant SetupTableModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    const int column = index.column();
    if (!inTable(row) || column < 0 || column >= m_columns.size()) {
        return {};
    }
    // The marks are looked up by view row, the cells below by data row. The role numbers come from
    // virtual methods, so they are compared here rather than used as case labels.
    if (role == highlightRoleId()) {
        return m_highlightRows.count(row) != 0;
    }
    if (role == hoveredRoleId()) {
        return row == m_hoveredRow;
    }
    if (role == Qt::DisplayRole) {
        const QVector<QVariant>& cells = m_rows[m_viewIndex[row]];
        // A row may hold fewer cells than there are columns; the missing ones read as empty.
        if (column >= cells.size() || cells[column].isNull()) {
            return {};
        }
        return cells[column];
    }
    return {};
}

QHash<int, QByteArray> SetupTableModel::roleNames() const {
    return {{Qt::DisplayRole, "display"}, {highlightRoleId(), "highlightRole"}, {hoveredRoleId(), "hoveredRole"}};
}

QVariant SetupTableModel::getDataDisplayRole(const QModelIndex& index) const {
    return data(index, Qt::DisplayRole);
}

QString SetupTableModel::sortText(const QVariant& cell, int) const {
    return cell.toString();
}

void SetupTableModel::updateSortData(int column, Qt::SortOrder order) {
    // Only the scratch order is written here. The view index stays as it was, because sort() still
    // needs the old order to move the marks.
    m_sortScratch.resize(m_rows.size());
    std::iota(m_sortScratch.begin(), m_sortScratch.end(), 0);
    if (column < 0 || column >= m_columns.size()) {
        return; // no key: the data rows in load order
    }
    std::vector<QString> keys;
    keys.reserve(static_cast<std::size_t>(m_rows.size()));
    for (const QVector<QVariant>& row : m_rows) {
        keys.push_back(column < row.size() ? sortText(row[column], column) : QString());
    }
    // Keys compare as text, so "10" sorts before "9" unless sortText() gives another form.
    // Example: the names "b", "A", "c" ascending give the order 1, 0, 2. std::sort is not stable,
    // so rows with equal keys may come out in any order.
    std::sort(m_sortScratch.begin(), m_sortScratch.end(), [&](int a, int b) {
        const int compared = QString::compare(keys[a], keys[b], Qt::CaseInsensitive);
        return order == Qt::AscendingOrder ? compared < 0 : compared > 0;
    });
}

void SetupTableModel::sort(int column, Qt::SortOrder order) {
    updateSortData(column, order);
    const bool follow = highlightFollowsSort();
    beginResetModel();
    if (follow) {
        // Each marked view row becomes the data row it shows, then that row's new place.
        QVector<int> newViewRow(m_rows.size(), -1);
        // Inverts the new order. With the scratch order 2, 0, 1, data row 2 moves to view row 0,
        // data row 0 to view row 1 and data row 1 to view row 2.
        for (int v = 0; v < m_sortScratch.size(); ++v) {
            newViewRow[m_sortScratch[v]] = v;
        }
        // Reads the old view index, so the marks must be moved before the new order is assigned. A
        // mark of -1 is outside the table and stays -1.
        auto moved = [&](int viewRow) { return inTable(viewRow) ? newViewRow[m_viewIndex[viewRow]] : viewRow; };
        std::set<int> highlight;
        for (int row : m_highlightRows) {
            highlight.insert(moved(row));
        }
        m_highlightRows = std::move(highlight);
        m_highlightRow = moved(m_highlightRow);
        m_anchorRow = moved(m_anchorRow);
        m_hoveredRow = moved(m_hoveredRow);
    }
    m_viewIndex = m_sortScratch;
    endResetModel();
    // Announced after the reset has ended, so that bindings read the moved marks from a model that
    // is consistent again.
    if (follow) {
        announceSelection();
    }
}

void SetupTableModel::sortWithinReset(int column, Qt::SortOrder order) {
    updateSortData(column, order);
    m_viewIndex = m_sortScratch;
}

void SetupTableModel::notifyRows(int first, int last, int role) {
    // One block is reported, so unchanged rows between the first and the last are refreshed as
    // well.
    emit dataChanged(index(first, 0), index(last, m_columns.size() - 1), {role});
}

void SetupTableModel::setHighlightRow(int rowNum, int modifiers) {
    const bool shift = (modifiers & Qt::ShiftModifier) != 0;
    const bool control = (modifiers & Qt::ControlModifier) != 0;
    int first = -1;
    int last = -1;
    auto widen = [&](int row) {
        first = first < 0 ? row : std::min(first, row);
        last = std::max(last, row);
    };
    // Covers the rows marked at the moment of the call. It has to run before a clear, or the rows
    // losing their mark would not be repainted.
    auto takeOldSpan = [&] {
        if (!m_highlightRows.empty()) {
            first = *m_highlightRows.begin();
            last = *m_highlightRows.rbegin();
        }
    };

    // A click on a marked row: without Control it reduces several marks to this row; with Control,
    // or when it is the only mark, it removes the mark. Removal also drops the anchor, so a
    // following Shift click on an unmarked row marks just that row.
    if (m_highlightRows.count(rowNum) != 0) {
        if (!control && m_highlightRows.size() > 1) {
            takeOldSpan();
            m_highlightRows = {rowNum};
            m_highlightRow = m_anchorRow = rowNum;
        } else {
            m_highlightRows.erase(rowNum);
            m_highlightRow = m_highlightRows.empty() ? -1 : *m_highlightRows.begin();
            m_anchorRow = -1;
            first = last = rowNum;
        }
    } else if (rowNum == -1) {
        // Row -1 clears the highlight; with nothing marked, no signal is sent.
        if (m_highlightRows.empty()) {
            return;
        }
        takeOldSpan();
        m_highlightRows.clear();
        m_highlightRow = m_anchorRow = -1;
    } else if (rowNum == -2) {
        // Row -2 marks the whole table. In an empty table the loop adds nothing and the current
        // row becomes -1.
        for (int row = 0; row < rowCount(); ++row) {
            m_highlightRows.insert(row);
        }
        m_highlightRow = m_anchorRow = rowCount() - 1;
        takeOldSpan();
    } else if (!inTable(rowNum)) {
        return; // a row the table does not show changes nothing
    } else {
        if (!shift && !control) {
            takeOldSpan();
            m_highlightRows.clear();
        }
        // Shift marks everything between the anchor and the clicked row and keeps earlier marks.
        // With the anchor at 5 and a click on 2, rows 2 to 5 are marked and the anchor moves to 2.
        if (shift && m_anchorRow != -1) {
            const int from = std::min(rowNum, m_anchorRow);
            const int to = std::max(rowNum, m_anchorRow);
            for (int row = from; row <= to; ++row) {
                m_highlightRows.insert(row);
            }
            first = from;
            last = to;
        } else {
            m_highlightRows.insert(rowNum);
            // Joins the new row to the old span: marks on 1 to 3 followed by a plain click on 7
            // report rows 1 to 7.
            widen(rowNum);
        }
        m_highlightRow = m_anchorRow = rowNum;
    }
    announceSelection();
    if (first >= 0 && first < rowCount()) {
        notifyRows(first, std::min(last, rowCount() - 1), highlightRoleId());
    }
}

void SetupTableModel::setHoveredRow(int rowNum, bool hovered) {
    if (!inTable(rowNum)) {
        return;
    }
    if (hovered) {
        const int previous = m_hoveredRow;
        m_hoveredRow = rowNum;
        // The range takes in the row that loses the hover: moving from 2 to 6 reports rows 2 to 6.
        // With no previous row, only the new one is reported.
        const int from = inTable(previous) ? std::min(previous, rowNum) : rowNum;
        const int to = inTable(previous) ? std::max(previous, rowNum) : rowNum;
        notifyRows(from, to, hoveredRoleId());
    } else if (rowNum == m_hoveredRow) {
        // Leaving a row counts only while it is still the hovered one, so a late leave cannot wipe
        // out the row entered since.
        m_hoveredRow = -1;
        notifyRows(rowNum, rowNum, hoveredRoleId());
    }
}

QVector<int> SetupTableModel::getHighlightRows() const {
    return QVector<int>(m_highlightRows.begin(), m_highlightRows.end());
}

bool SetupTableModel::setCheckState(int rowNum, bool checked) {
    VLOG_DEBUG(kTag, "{}setCheckState row:{} checked:{}", checkLogPrefix(), rowNum, checked);
    if (!inTable(rowNum) || m_checkColumn < 0) {
        return true;
    }
    m_rows[m_viewIndex[rowNum]][m_checkColumn] = !checked;
    const QModelIndex cell = index(rowNum, m_checkColumn);
    emit dataChanged(cell, cell, {});
    if (checkAnnouncesCount()) {
        emit selectedRowCountChanged();
    }
    return true;
}

bool SetupTableModel::setAllCheckState(bool checked) {
    VLOG_DEBUG(kTag, "setAllCheckState checked:{}", checked);
    if (m_checkColumn < 0) {
        return true;
    }
    for (int dataRowNumber : m_viewIndex) {
        m_rows[dataRowNumber][m_checkColumn] = checked;
    }
    // An empty table has no last row to build the range from. The empty role list tells views that
    // any role may have changed.
    if (!m_viewIndex.isEmpty()) {
        emit dataChanged(index(0, m_checkColumn), index(rowCount() - 1, m_checkColumn), {});
    }
    if (checkAnnouncesCount()) {
        emit selectedRowCountChanged();
    }
    return true;
}

bool SetupTableModel::setCellValue(int rowNum, int columnNum, const QVariant& data) {
    // The row number here is a data row, not a view row, and is checked against m_rows.
    if (rowNum < 0 || rowNum >= m_rows.size() || columnNum < 0 || columnNum >= m_rows[rowNum].size()) {
        return false;
    }
    m_rows[rowNum][columnNum] = data;
    // Finds where the data row is shown: with the view index 2, 0, 1, data row 0 is reported at
    // view row 1.
    const int viewRow = m_viewIndex.indexOf(rowNum);
    if (viewRow >= 0) {
        const QModelIndex cell = index(viewRow, columnNum);
        emit dataChanged(cell, cell, {Qt::DisplayRole});
    }
    return true;
}

int SetupTableModel::selectedRowCount() const {
    return static_cast<int>(std::count_if(m_rows.begin(), m_rows.end(), [this](const QVector<QVariant>& row) {
        return m_checkColumn >= 0 && m_checkColumn < row.size() && row[m_checkColumn].toBool();
    }));
}

void SetupTableModel::reset() {
    beginResetModel();
    clearRows();
    endResetModel();
}

void SetupTableModel::clearRows() {
    m_rows.clear();
    m_viewIndex.clear();
    m_sortScratch.clear();
    // The marks are row numbers, so they must go together with the rows they point to.
    m_highlightRows.clear();
    m_highlightRow = m_anchorRow = m_hoveredRow = -1;
}

void SetupTableModel::appendRow(QVector<QVariant> row) {
    // The size before the append is the new row's number, so this line must come first. New rows
    // go to the end of the view, even in a sorted table.
    m_viewIndex.append(m_rows.size());
    m_rows.append(std::move(row));
}

int SetupTableModel::dataRow(int viewRow) const {
    return m_viewIndex.isEmpty() ? viewRow : m_viewIndex[viewRow];
}

void SetupTableModel::announceSelection() {
    emit highlightRowChanged();
    emit highlightRowCountChanged();
    emit selectedRowCountChanged();
}
