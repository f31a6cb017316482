#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class BaseTreeItemInfo;

// One node of a tree: its children in row order (owned) and its payload (owned, deleted
// later so that a view still holding it while its row goes away reads a live object).
class TreeItemModel {
public:
    // Does not add itself to `parent`: the caller appends it.
    TreeItemModel(BaseTreeItemInfo* info, TreeItemModel* parent);
    ~TreeItemModel();
    TreeItemModel(const TreeItemModel&) = delete;
    TreeItemModel& operator=(const TreeItemModel&) = delete;

    QList<TreeItemModel*> children() const { return m_childItems; }
    // `row` must lie in [0, childCount()).
    TreeItemModel* child(int row) const { return m_childItems.at(row); }
    int childCount() const { return m_childItems.size(); }
    int columnCount() const { return 1; }

    bool appendChild(TreeItemModel* child);
    bool insertChild(int row, TreeItemModel* child);
    // Detaches without deleting, for moves; the node keeps its parent pointer until the
    // caller sets the new one. A row equal to the child count detaches nothing.
    bool unlinkChild(int row);
    // Deletes the child and its subtree.
    bool removeChild(int row);
    void removeAllChild();
    // For a tree whose model is going away: hands this subtree's payloads to their QObject
    // parent (the model, which deletes them all at its end) instead of scheduling each, since
    // a payload still waiting for its deferred deletion costs a scan of the whole event queue
    // when its parent deletes it. Payloads without a parent are deleted at once.
    void releasePayloads();

    int row() const;
    int indexOfChild(TreeItemModel* child) const { return m_childItems.indexOf(child); }
    TreeItemModel* parentItem() const { return m_parentItem; }
    void setParentItem(TreeItemModel* parent) { m_parentItem = parent; }

    QVariant data(int column) const;
    BaseTreeItemInfo* getTreeItemInfo() const { return m_treeItemInfo; }
    QString getUuid() const;
    QString getName() const;
    int getItemType() const;
    void setName(const QString& name);

private:
    QList<TreeItemModel*> m_childItems;
    BaseTreeItemInfo* m_treeItemInfo;
    QVariant m_itemData;
    TreeItemModel* m_parentItem;
};
