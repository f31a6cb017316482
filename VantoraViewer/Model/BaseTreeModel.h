#pragma once

#include "TreeItemModel.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QByteArray>

// The one-column item model under every tree. Its single role, 257 "display", hands a row's
// payload to the views. Subclasses change rows only by appending a node at the end of its
// parent, removing one row, removing all rows of one parent, or resetting; a move is a
// removal followed by an append.
class BaseTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    static constexpr int kDisplayRole = Qt::UserRole + 1;

    explicit BaseTreeModel(QObject* parent = nullptr);
    ~BaseTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    QModelIndex getIndex(TreeItemModel* node) const;
    QModelIndex getParentIndex(TreeItemModel* node) const;

protected:
    // The group trees build through the same row protocol.
    friend class GroupTreeBuilder;

    TreeItemModel* nodeOf(const QModelIndex& index) const;
    // The row protocol, with its notifications.
    void appendNode(TreeItemModel* parentNode, TreeItemModel* node);
    // The nodes, in order, at the end of the parent's rows in one insertion.
    void appendNodes(TreeItemModel* parentNode, const QList<TreeItemModel*>& nodes);
    void removeNode(TreeItemModel* node);  // deletes the node and its subtree
    TreeItemModel* unlinkNode(TreeItemModel* node);  // keeps it, for a move
    void moveNode(TreeItemModel* node, TreeItemModel* newParent);
    // Inside one model reset: what the model keeps beside the tree is forgotten, the whole tree
    // deleted and the category nodes built again.
    void resetCategoryTree();
    virtual void forgetTree() {}
    virtual void buildCategoryTree() {}
    // Deletes the whole tree, its payloads left to the model's own end; for that end only.
    void destroyTree();

    TreeItemModel* m_rootItem = nullptr;
    QHash<int, QByteArray> m_roleNames;
};
