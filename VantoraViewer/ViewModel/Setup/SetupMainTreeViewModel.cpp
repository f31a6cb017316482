/*
 * Serves a tree of SetupTreeNode objects through the item model calls. index() stores the node's
 * pointer in the index it makes and nodeOf() takes it out again, so parent(), rowCount() and
 * data() reach their node without a search. The root has no index of its own: the invalid index
 * stands for it.
 */
#include "SetupMainTreeViewModel.h"

SetupMainTreeViewModel::SetupMainTreeViewModel(QObject* parent)
    : QAbstractItemModel(parent), m_root(std::make_unique<SetupTreeNode>()) {}

// The declared elements belong to the QML engine; the root deletes none of them.
SetupMainTreeViewModel::~SetupMainTreeViewModel() = default;

SetupTreeNode* SetupMainTreeViewModel::nodeOf(const QModelIndex& index) const {
    return index.isValid() ? static_cast<SetupTreeNode*>(index.internalPointer()) : m_root.get();
}

QModelIndex SetupMainTreeViewModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || (parent.isValid() && parent.column() != 0)) {
        return {};
    }
    SetupTreeNode* child = nodeOf(parent)->child(row);
    return child != nullptr ? createIndex(row, 0, child) : QModelIndex();
}

QModelIndex SetupMainTreeViewModel::parent(const QModelIndex& index) const {
    if (!index.isValid()) {
        return {};
    }
    SetupTreeNode* parentNode = nodeOf(index)->parentNode();
    // A top-level row hangs below the root, so its parent must be the invalid index; an index made
    // for the root would show up as an extra level.
    if (parentNode == nullptr || parentNode == m_root.get()) {
        return {};
    }
    return createIndex(parentNode->row(), 0, parentNode);
}

int SetupMainTreeViewModel::rowCount(const QModelIndex& parent) const {
    // Children hang below column 0 alone, the same rule index() applies to its parent.
    if (parent.column() > 0) {
        return 0;
    }
    return nodeOf(parent)->count();
}

int SetupMainTreeViewModel::columnCount(const QModelIndex&) const { return 1; }

QVariant SetupMainTreeViewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != 0 && role != 1)) {
        return {};
    }
    return nodeOf(index)->nodeValue();
}

Qt::ItemFlags SetupMainTreeViewModel::flags(const QModelIndex& index) const {
    return index.isValid() ? QAbstractItemModel::flags(index) : Qt::NoItemFlags;
}

QHash<int, QByteArray> SetupMainTreeViewModel::roleNames() const {
    return {{0, "displayRole"}, {1, "iconRole"}};
}
