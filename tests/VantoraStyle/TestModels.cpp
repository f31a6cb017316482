/*
 * Backs the QML tests with a flat table of strings and a filtered tree, both filled from plain QML
 * lists. The table keeps its rows itself and counts each sort, so a test can see what a control
 * asked for. The tree's records become standard items holding a payload map, which the proxy's
 * filter and the index lookups both read. Lookups run on the source model, so their indexes need
 * mapping before use with the proxy.
 */
#include "TestModels.h"

#include <QtQml/qqml.h>

#include <algorithm>

namespace Vantora::Test {

void TestTableModel::setRows(const QVariantList& rows)
{
    beginResetModel();
    rows_.clear();
    columns_ = 0;
    // The widest row sets the column count: rows of 2 and 3 cells give 3 columns, and the short
    // row's third cell reads as an empty string.
    for (const QVariant& row : rows) {
        rows_.append(row.toStringList());
        columns_ = std::max(columns_, static_cast<int>(rows_.back().size()));
    }
    endResetModel();
}

void TestTableModel::sort(int column, Qt::SortOrder order)
{
    emit layoutAboutToBeChanged();
    // Descending swaps the operands instead of negating the result, so equal cells still compare
    // as equal and keep their order. Cells compare as text: "10" comes before "9".
    std::stable_sort(rows_.begin(), rows_.end(), [&](const QStringList& a, const QStringList& b) {
        return order == Qt::AscendingOrder ? a.value(column) < b.value(column) : b.value(column) < a.value(column);
    });
    emit layoutChanged();
    ++sortCount_;
    lastSortColumn_ = column;
    lastSortOrder_ = order;
    emit sorted();
}

int TestTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TestTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns_;
}

QVariant TestTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return rows_.value(index.row()).value(index.column());
}

QHash<int, QByteArray> TestTableModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"}};
}

void TestTreeSourceModel::load(const QVariantList& items)
{
    clear();
    append(invisibleRootItem(), items);
}

void TestTreeSourceModel::append(QStandardItem* parent, const QVariantList& items)
{
    for (const QVariant& entry : items) {
        const QVariantMap record = entry.toMap();
        auto* item = new QStandardItem(record.value("name").toString());
        QVariantMap payload;
        payload["uuid"] = record.value("id");
        payload["displayName"] = record.value("name");
        payload["itemType"] = record.value("itemType", 0);
        payload["itemStatus"] = record.value("itemStatus", 1);
        item->setData(payload, PayloadRole);
        item->setSelectable(record.value("selectable", true).toBool());
        parent->appendRow(item);
        // A record without "children" gives an empty list, which ends the recursion.
        append(item, record.value("children").toList());
    }
}

// With duplicate values the match nearest the root wins; no match gives an invalid index.
QModelIndex TestTreeSourceModel::find(const QString& key, const QString& value) const
{
    // Breadth-first over the payloads' ids.
    QList<QModelIndex> pending;
    for (int r = 0; r < rowCount(); ++r)
        pending.append(index(r, 0));
    while (!pending.isEmpty()) {
        const QModelIndex current = pending.takeFirst();
        if (current.data(PayloadRole).toMap().value(key).toString() == value)
            return current;
        for (int r = 0; r < rowCount(current); ++r)
            pending.append(index(r, 0, current));
    }
    return {};
}

QHash<int, QByteArray> TestTreeSourceModel::roleNames() const
{
    return {{Qt::DisplayRole, "name"}, {PayloadRole, "display"}};
}

TestTreeProxyModel::TestTreeProxyModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    // Keeps the parents of a match: "cam" keeps "Hall" for its child "Cam 1", though "Hall" itself
    // does not match.
    setRecursiveFilteringEnabled(true);
    setSourceModel(&source_);
}

void TestTreeProxyModel::setFilterText(const QString& text)
{
    if (text == filterText_)
        return;
    filterText_ = text;
    invalidateFilter();
    emit filterTextChanged();
}

bool TestTreeProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (filterText_.isEmpty())
        return true;
    const QModelIndex index = source_.index(sourceRow, 0, sourceParent);
    return index.data(TestTreeSourceModel::PayloadRole)
        .toMap()
        .value("displayName")
        .toString()
        .contains(filterText_, Qt::CaseInsensitive);
}

void registerTestModels()
{
    qmlRegisterType<TestTableModel>("VantoraStyleTest", 1, 0, "TestTableModel");
    qmlRegisterType<TestTreeProxyModel>("VantoraStyleTest", 1, 0, "TestTreeProxyModel");
}

} // namespace Vantora::Test
