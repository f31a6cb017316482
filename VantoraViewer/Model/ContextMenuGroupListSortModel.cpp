/*
 * Sorts group rows by name, comparing them by the rules of the user's locale. Rows keep the source
 * order until doSort is called, which sets the direction for lessThan's results.
 */
#include "ContextMenuGroupListSortModel.h"

#include "ViewerLogging.h"

#include <QDebug>
#include <QMetaEnum>

ContextMenuGroupListSortModel::ContextMenuGroupListSortModel(QObject* parent) : QSortFilterProxyModel(parent) {}

ContextMenuGroupListSortModel::~ContextMenuGroupListSortModel() = default;

void ContextMenuGroupListSortModel::doSort(Qt::SortOrder order) {
    qCDebug(lcModel) << "ContextMenuGroupListSortModel::doSort"
                         << QMetaEnum::fromType<Qt::SortOrder>().valueToKey(order);
    sort(0, order);
}

// The indexes belong to the source model, so the names are read there directly.
bool ContextMenuGroupListSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QString leftName = sourceModel()->data(left, kGroupNameRole).toString();
    const QString rightName = sourceModel()->data(right, kGroupNameRole).toString();
    qCDebug(lcModel) << "ContextMenuGroupListSortModel::lessThan" << leftName << rightName;
    return QString::localeAwareCompare(leftName, rightName) < 0;
}
