/*
 * Serves the steps of a sequence to the views as role values and edits them in place. The list of
 * raw pointers is the only changing state: append goes through insert, and insert, remove and
 * clear bracket each change with the matching begin and end calls, which attached views need to
 * keep their rows in step. Insert and remove then have the last-row flag read again, because it is
 * worked out from the row number and stored nowhere.
 */
#include "SequenceListModel.h"

#include "ViewerLogging.h"

#include <QDebug>

SequenceListModel::SequenceListModel(QObject* parent)
    : QAbstractListModel(parent), m_roleNames{{ButtonDisplayRole, "buttonDisplay"},
                                              {SelectedLayoutRole, "selectedLayout"},
                                              {IntervalRole, "interval"},
                                              {RowRole, "row"}} {}

SequenceListModel::~SequenceListModel() {
    qCDebug(lcModel) << "~SequenceListModel()";
    // The list holds plain pointers, so the items must be freed here; destroying the list alone
    // would leak them.
    clear();
}

// Rows exist only under the invalid root index; a valid parent is itself a row, and rows have no
// children.
int SequenceListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows.size(); }

QVariant SequenceListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size()) {
        return {};
    }
    const SequenceItem* item = m_rows.at(index.row());
    switch (role) {
    case ButtonDisplayRole:
        // With three rows only row 2 gives true; after an append row 3 does, and row 2 turns
        // false.
        return index.row() == m_rows.size() - 1;
    case SelectedLayoutRole:
        return item->selectedLayout;
    case IntervalRole:
        return item->interval;
    case RowRole:
        return index.row();
    default:
        return {};
    }
}

QHash<int, QByteArray> SequenceListModel::roleNames() const { return m_roleNames; }

bool SequenceListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    qCDebug(lcModel) << "SequenceListModel::setData ";
    // An invalid index has row -1 and is refused here too.
    if (index.row() < 0 || index.row() >= m_rows.size()) {
        return false;
    }
    SequenceItem* item = m_rows.at(index.row());
    switch (role) {
    case IntervalRole:
        // toInt() gives 0 for a value that is no number, and that 0 is stored.
        item->interval = value.toInt();
        return true;
    case SelectedLayoutRole:
        qCDebug(lcModel) << "SequenceListModel::setData SelectedLayoutRole " << value.toInt();
        item->selectedLayout = value.toInt();
        return true;
    default:
        return false;
    }
}

void SequenceListModel::refreshButtons() {
    // From the first row: a dataChanged range must consist of valid indexes.
    if (!m_rows.isEmpty()) {
        emit dataChanged(index(0), index(m_rows.size() - 1), {ButtonDisplayRole});
    }
}

void SequenceListModel::insert(int row, SequenceItem* item) {
    if (row < 0 || row > m_rows.size()) {
        return;
    }
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(row, item);
    endInsertRows();
    refreshButtons();
}

void SequenceListModel::append(SequenceItem* item) { insert(m_rows.size(), item); }

void SequenceListModel::remove(int row) {
    if (row < 0 || row >= m_rows.size()) {
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    delete m_rows.takeAt(row);
    endRemoveRows();
    refreshButtons();
}

void SequenceListModel::clear() {
    if (m_rows.isEmpty()) {
        return;
    }
    beginResetModel();
    qDeleteAll(m_rows);
    m_rows.clear();
    endResetModel();
}
