#include "TreeProxyModel.h"

#include "BaseTreeItemInfo.h"
#include "BaseTreeModel.h"

#include "ViewerLogging.h"

#include <QDebug>
#include <QMetaEnum>
#include <QRegularExpression>

BaseTreeItemInfo* TreeProxyModel::payloadOf(const QModelIndex& index) const {
    // The tree models' rows hold their payload in the node: read it there, not through a
    // QVariant per comparison of the sort.
    if (m_treeSource != nullptr && index.model() == m_treeSource && index.isValid()) {
        const auto* node = static_cast<const TreeItemModel*>(index.internalPointer());
        return node != nullptr ? node->getTreeItemInfo() : nullptr;
    }
    return qobject_cast<BaseTreeItemInfo*>(index.data(BaseTreeModel::kDisplayRole).value<QObject*>());
}

void TreeProxyModel::setSourceModel(QAbstractItemModel* model) {
    m_treeSource = qobject_cast<BaseTreeModel*>(model);
    QSortFilterProxyModel::setSourceModel(model);
}

TreeProxyModel::TreeProxyModel(QObject* parent) : QSortFilterProxyModel(parent), m_collator(QLocale()) {
    qCDebug(lcModel) << "TreeProxyModel()";
    setRecursiveFilteringEnabled(true);
}

TreeProxyModel::~TreeProxyModel() { qCDebug(lcModel) << "~TreeProxyModel()"; }

bool TreeProxyModel::isFixedOrderKind(int itemType) {
    // ResourceRoot, LayoutRoot, SequenceRoot, SequenceItem, WebPageRoot, UserRoot, LocalFileRoot.
    return itemType >= 1 && itemType <= 16 && ((0x96A1 >> (itemType - 1)) & 1) != 0;
}

void TreeProxyModel::setFilterText(QString value) {
    qCDebug(lcModel) << "setfilter text: " << value;
    emit filterAboutToChange();
    // Stored before the expression changes: the re-filter that follows reads it.
    m_filterText = value;
    setFilterRegularExpression(
        QRegularExpression(QRegularExpression::escape(value), QRegularExpression::CaseInsensitiveOption));
    emit filterTextChanged();
}

bool TreeProxyModel::isSelectable(const QModelIndex& index) const {
    return index.isValid() && index.model() == this && flags(index).testFlag(Qt::ItemIsSelectable);
}

void TreeProxyModel::doSort(Qt::SortOrder order) {
    qCDebug(lcModel) << "doSort " << QMetaEnum::fromType<Qt::SortOrder>().valueToKey(order);
    sort(0, order);
}

bool TreeProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (!sourceModel()) {
        return false;
    }
    BaseTreeItemInfo* info = payloadOf(sourceModel()->index(sourceRow, 0, sourceParent));
    if (!info) {
        return false;
    }
    // An empty pattern matches every name; matching it would build (and JIT-compile) a fresh
    // expression for each row, most of a big tree's fill.
    const QRegularExpression expression = filterRegularExpression();
    const bool matched = expression.pattern().isEmpty() || expression.match(info->displayName()).hasMatch();
    if (m_filterText.isEmpty()) {
        return matched;
    }
    return matched && !isFixedOrderKind(info->itemType());
}

bool TreeProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    BaseTreeItemInfo* leftItem = payloadOf(left);
    BaseTreeItemInfo* rightItem = payloadOf(right);
    if (!leftItem) {
        qCDebug(lcModel) << "leftTreeItem == nullptr";
        return false;
    }
    if (!rightItem) {
        qCDebug(lcModel) << "rightTreeItem == nullptr";
        return true;
    }
    if (isFixedOrderKind(leftItem->itemType()) || isFixedOrderKind(rightItem->itemType())) {
        return false;
    }
    return m_collator.compare(leftItem->displayName(), rightItem->displayName()) < 0;
}
