/*
 * Presents a tree of TreeItemModel nodes to Qt's views as a one-column item model. Each valid
 * index carries its node's pointer, and the hidden root is represented by the invalid index, so
 * the nodes below it appear as top-level rows. Changes to the tree go through the append, remove
 * and unlink methods, which wrap each one in Qt's begin and end notifications, or through a full
 * reset.
 */
#include "BaseTreeModel.h"

#include "ViewerLogging.h"

#include <QDebug>

BaseTreeModel::BaseTreeModel(QObject* parent) : QAbstractItemModel(parent) { qCDebug(lcModel) << "BaseTreeModel()"; }

BaseTreeModel::~BaseTreeModel() {
    qCDebug(lcModel) << "~BaseTreeModel()";
    destroyTree();
}

void BaseTreeModel::destroyTree() {
    if (m_rootItem) {
        // The payloads are QObject children of the model, so they are released from the nodes
        // first and go with the model itself. No row notifications are sent here.
        m_rootItem->releasePayloads();
    }
    delete m_rootItem;
    m_rootItem = nullptr;
}

void BaseTreeModel::resetCategoryTree() {
    beginResetModel();
    // Runs while the nodes still exist, so a subclass can clear its own records before their
    // pointers dangle.
    forgetTree();
    delete m_rootItem;
    m_rootItem = nullptr;
    buildCategoryTree();
    endResetModel();
}

TreeItemModel* BaseTreeModel::nodeOf(const QModelIndex& index) const {
    if (!index.isValid() || index.row() < 0) {
        // The root may be null here, so callers that can meet an empty model test the result.
        return m_rootItem;
    }
    return static_cast<TreeItemModel*>(index.internalPointer());
}

QModelIndex BaseTreeModel::index(int row, int column, const QModelIndex& parent) const {
    // hasIndex() checks row and column against the counts, so child() is asked only for a row that
    // exists.
    if (!m_rootItem || !hasIndex(row, column, parent)) {
        return QModelIndex();
    }
    return createIndex(row, column, nodeOf(parent)->child(row));
}

QModelIndex BaseTreeModel::parent(const QModelIndex& index) const {
    if (!index.isValid()) {
        return QModelIndex();
    }
    TreeItemModel* parentNode = nodeOf(index)->parentItem();
    if (!parentNode || parentNode == m_rootItem) {
        return QModelIndex();
    }
    return createIndex(parentNode->row(), 0, parentNode);
}

int BaseTreeModel::rowCount(const QModelIndex& parent) const {
    // Only column 0 has children, as Qt's tree convention wants.
    if (parent.column() > 0) {
        return 0;
    }
    TreeItemModel* node = nodeOf(parent);
    return node ? node->childCount() : 0;
}

int BaseTreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant BaseTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != kDisplayRole) {
        return QVariant();
    }
    return nodeOf(index)->data(0);
}

QVariant BaseTreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && m_rootItem) {
        return m_rootItem->data(section);
    }
    return QVariant();
}

Qt::ItemFlags BaseTreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return QAbstractItemModel::flags(index);
}

QHash<int, QByteArray> BaseTreeModel::roleNames() const { return m_roleNames; }

QModelIndex BaseTreeModel::getIndex(TreeItemModel* node) const {
    // A node without a parent gives the same invalid index as the root, so the result alone does
    // not tell them apart.
    if (!node || node == m_rootItem || !node->parentItem()) {
        return QModelIndex();
    }
    return createIndex(node->parentItem()->indexOfChild(node), 0, node);
}

QModelIndex BaseTreeModel::getParentIndex(TreeItemModel* node) const {
    TreeItemModel* parentNode = node ? node->parentItem() : nullptr;
    if (!parentNode || parentNode == m_rootItem) {
        return QModelIndex();
    }
    return createIndex(parentNode->row(), 0, parentNode);
}

void BaseTreeModel::appendNode(TreeItemModel* parentNode, TreeItemModel* node) {
    // The new row is the count before the insertion: with three children it is row 3.
    const int row = parentNode->childCount();
    beginInsertRows(getIndex(parentNode), row, row);
    node->setParentItem(parentNode);
    parentNode->appendChild(node);
    endInsertRows();
}

void BaseTreeModel::appendNodes(TreeItemModel* parentNode, const QList<TreeItemModel*>& nodes) {
    // An empty list would make the last row smaller than the first, a range beginInsertRows() does
    // not accept. Two nodes after three children give rows 3 to 4.
    if (nodes.isEmpty()) {
        return;
    }
    const int row = parentNode->childCount();
    beginInsertRows(getIndex(parentNode), row, row + nodes.size() - 1);
    for (TreeItemModel* node : nodes) {
        node->setParentItem(parentNode);
        parentNode->appendChild(node);
    }
    endInsertRows();
}

void BaseTreeModel::removeNode(TreeItemModel* node) {
    TreeItemModel* parentNode = node->parentItem();
    // Parent and row are read first, because removeChild() deletes the node.
    const int row = node->row();
    if (!parentNode || row < 0) {
        return;
    }
    beginRemoveRows(getIndex(parentNode), row, row);
    parentNode->removeChild(row);
    endRemoveRows();
}

TreeItemModel* BaseTreeModel::unlinkNode(TreeItemModel* node) {
    TreeItemModel* parentNode = node->parentItem();
    const int row = node->row();
    if (!parentNode || row < 0) {
        // A node that hangs nowhere is returned as it is, without notifications, so moveNode()
        // also works for a new node.
        return node;
    }
    beginRemoveRows(getIndex(parentNode), row, row);
    parentNode->unlinkChild(row);
    endRemoveRows();
    return node;
}

void BaseTreeModel::moveNode(TreeItemModel* node, TreeItemModel* newParent) {
    // The unlinking finishes before appendNode() counts the rows, so a move inside a parent of
    // three ends at row 2. Views see a removal and an insertion, and persistent indexes to the
    // node become invalid.
    appendNode(newParent, unlinkNode(node));
}
