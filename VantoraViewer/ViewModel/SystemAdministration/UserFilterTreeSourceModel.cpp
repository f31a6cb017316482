/*
 * Keeps a flat tree of user names for a filter list. setUserData() clears the rows and lets
 * addEventData() append the new ones through AddChildend(), which also enters each node in
 * m_nameIndex so that getIndexByValue() finds it without walking the tree. The index holds bare
 * pointers to the nodes, so it has to be cleared wherever they are deleted.
 */
#include "UserFilterTreeSourceModel.h"

#include "Model/BaseTreeItemInfo.h"
#include "VantoraViewerDefine.h"

#include <QCoreApplication>
#include <QUuid>

using ItemType = VantoraViewerDefine::VantoraItemType;
using ItemStatus = VantoraViewerDefine::VantoraItemStatus;

namespace {

// The user text of the service's own entries, as the audit rows show it.
QString serviceName() { return QCoreApplication::translate("VantoraLinguist", "Service"); }

} // namespace

UserFilterTreeSourceModel::UserFilterTreeSourceModel(QObject* parent) : BaseTreeModel(parent) {
    m_roleNames[kDisplayRole] = "display";
    m_rootItem = new TreeItemModel(newTreeItemInfo(QUuid::createUuid().toString(QUuid::WithoutBraces),
                                                   ItemType::MainRoot, ItemStatus::Normal, tr("Root")),
                                   nullptr);
}

UserFilterTreeSourceModel::~UserFilterTreeSourceModel() {
    m_nameIndex.clear();
    destroyTree();
}

BaseTreeItemInfo* UserFilterTreeSourceModel::newTreeItemInfo(const QString& uuid, int itemType, int itemStatus,
                                                             const QString& name) {
    auto* info = new BaseTreeItemInfo(this);
    info->setUuid(uuid);
    info->setType(static_cast<ItemType::ItemType>(itemType));
    info->setItemStatus(itemStatus);
    info->setDisplayName(name);
    return info;
}

Qt::ItemFlags UserFilterTreeSourceModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags itemFlags = BaseTreeModel::flags(index);
    const TreeItemModel* node = nodeOf(index);
    if (node && node->childCount() > 0) {
        // A node with children only groups them, so it cannot be selected; a leaf keeps the flags
        // of the base class.
        itemFlags &= ~Qt::ItemIsSelectable;
    }
    return itemFlags;
}

// `names` is a copy, so the caller's set survives although addEventData() empties the one it is
// given.
void UserFilterTreeSourceModel::setUserData(QSet<QString> names) {
    removeAll();
    addEventData(names);
}

QModelIndex UserFilterTreeSourceModel::getIndexByValue(const QString& name) const {
    const auto node = m_nameIndex.constFind(name);
    return node == m_nameIndex.constEnd() ? QModelIndex() : getIndex(node.value());
}

void UserFilterTreeSourceModel::addEventData(QSet<QString>& names) {
    // The result's user list holds the service under its translated name.
    const QString service = serviceName();
    // remove() is true only if the name was present, so this both tests for the service and keeps
    // it from being added again below.
    if (names.remove(service)) {
        AddChildend(m_rootItem, ItemType::Event, service);
    }
    // The loop removes from `names`, so it walks a copy. A QSet has no fixed order, so neither
    // have these rows.
    const QSet<QString> rest = names;
    for (const QString& name : rest) {
        AddChildend(m_rootItem, ItemType::Event, name);
        names.remove(name);
    }
}

TreeItemModel* UserFilterTreeSourceModel::AddChildend(TreeItemModel* parent, int itemType, const QString& name) {
    auto* node = new TreeItemModel(newTreeItemInfo(name, itemType, ItemStatus::Normal, name), parent);
    appendNode(parent, node);
    // A name added again without a reset gets a second row, and the index then points to the newer
    // one.
    m_nameIndex.insert(name, node);
    return node;
}

void UserFilterTreeSourceModel::removeAll() {
    // Rows and index change within one reset, and the root itself stays for the next names.
    beginResetModel();
    m_rootItem->removeAllChild();
    m_nameIndex.clear();
    endResetModel();
}
