/*
 * Keeps a node's children, payload and parent pointer, and tears them down in one of two ways.
 * Deleting a node schedules its payload for later and deletes the subtree's nodes at once; if
 * releasePayloads() ran first, the payload pointers are null and only the nodes go. Adding or
 * unlinking a child leaves its parent pointer alone, so callers keep both sides in step, which
 * row() relies on.
 */
#include "TreeItemModel.h"

#include "BaseTreeItemInfo.h"

#include "ViewerLogging.h"

#include <QDebug>

TreeItemModel::TreeItemModel(BaseTreeItemInfo* info, TreeItemModel* parent)
    : m_treeItemInfo(info), m_itemData(QVariant::fromValue(info)), m_parentItem(parent) {}

TreeItemModel::~TreeItemModel() {
    qCDebug(lcModel) << "TreeItemModel::~TreeItemModel()";
    if (m_treeItemInfo) {
        m_treeItemInfo->deleteLater();
    }
    qDeleteAll(m_childItems);
}

bool TreeItemModel::appendChild(TreeItemModel* child) {
    m_childItems.append(child);
    return true;
}

bool TreeItemModel::insertChild(int row, TreeItemModel* child) {
    if (row < 0 || row > m_childItems.size()) {
        return false;
    }
    m_childItems.insert(row, child);
    return true;
}

bool TreeItemModel::unlinkChild(int row) {
    if (row < 0 || row > m_childItems.size()) {
        return false;
    }
    if (row < m_childItems.size()) {
        m_childItems.removeAt(row);
    }
    return true;
}

bool TreeItemModel::removeChild(int row) {
    if (row < 0 || row >= m_childItems.size()) {
        return false;
    }
    delete m_childItems.takeAt(row);
    return true;
}

void TreeItemModel::removeAllChild() {
    // The copy lets the member list be empty before the first child is deleted, so it never names
    // a dead node.
    const QList<TreeItemModel*> children = m_childItems;
    m_childItems.clear();
    qDeleteAll(children);
}

void TreeItemModel::releasePayloads() {
    for (TreeItemModel* child : m_childItems) {
        child->releasePayloads();
    }
    // A payload with a QObject parent is left to that parent. Either way the pointer and the
    // variant are dropped below, so the destructor schedules nothing and data() hands out no dead
    // object.
    if (m_treeItemInfo && !m_treeItemInfo->parent()) {
        delete m_treeItemInfo;
    }
    m_treeItemInfo = nullptr;
    m_itemData = QVariant();
}

int TreeItemModel::row() const {
    if (!m_parentItem) {
        return 0;
    }
    return m_parentItem->m_childItems.indexOf(const_cast<TreeItemModel*>(this));
}

QVariant TreeItemModel::data(int) const { return m_itemData; }

// This and the three calls below need a node that still has its payload, so not one after
// releasePayloads().
QString TreeItemModel::getUuid() const { return m_treeItemInfo->uuid(); }

QString TreeItemModel::getName() const { return m_treeItemInfo->displayName(); }

int TreeItemModel::getItemType() const { return m_treeItemInfo->itemType(); }

void TreeItemModel::setName(const QString& name) { m_treeItemInfo->setDisplayName(name); }
