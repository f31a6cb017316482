#pragma once

// The full types are known here so that QML can read the properties.
#include "Model/ContextMenuGroupListModel.h"
#include "Model/ContextMenuGroupListSortModel.h"
#include "Model/LayoutTreeModel.h"
#include "Model/ResourceTreeModel.h"
#include "Model/TreeProxyModel.h"

#include <QObject>

#include <memory>

// The item models of a window's resource panel: the resource tree and the layout tree, each
// behind its filter-and-sort proxy, and the groups the "Move to" menus offer behind their
// sort proxy. The objects live as long
// as the view model, so their notify signals are never emitted.
class ResourceViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(ResourceTreeModel* treeModel READ treeModel NOTIFY treeModelChangedEvent)
    Q_PROPERTY(TreeProxyModel* treeProxyModel READ treeProxyModel NOTIFY treeProxyModelChangedEvent)
    Q_PROPERTY(LayoutTreeModel* layoutTreeModel READ layoutTreeModel NOTIFY layoutTreeModelChangedEvent)
    Q_PROPERTY(TreeProxyModel* layoutTreeProxyModel READ layoutTreeProxyModel NOTIFY layoutTreeProxyModelChangedEvent)
    Q_PROPERTY(ContextMenuGroupListModel* contextMenuGroupListModel READ contextMenuGroupListModel
                   NOTIFY contextMenuGroupListModelChangedEvent)
    Q_PROPERTY(ContextMenuGroupListSortModel* contextMenuGroupListSortModel READ contextMenuGroupListSortModel
                   NOTIFY contextMenuGroupListSortModelChangedEvent)
public:
    explicit ResourceViewModel(QObject* parent = nullptr);
    ~ResourceViewModel() override;

    ResourceTreeModel* treeModel() const { return m_treeModel.get(); }
    TreeProxyModel* treeProxyModel() const { return m_treeProxyModel.get(); }
    LayoutTreeModel* layoutTreeModel() const { return m_layoutTreeModel.get(); }
    TreeProxyModel* layoutTreeProxyModel() const { return m_layoutTreeProxyModel.get(); }
    ContextMenuGroupListModel* contextMenuGroupListModel() const { return m_groupListModel.get(); }
    ContextMenuGroupListSortModel* contextMenuGroupListSortModel() const { return m_groupSortModel.get(); }

    // From the cache: for every window but the first, whose tree follows the login's
    // full-information event instead.
    void initializeTree();
    // On logout and at exit.
    void clear();

signals:
    void treeModelChangedEvent();
    void treeProxyModelChangedEvent();
    void layoutTreeModelChangedEvent();
    void layoutTreeProxyModelChangedEvent();
    void contextMenuGroupListModelChangedEvent();
    void contextMenuGroupListSortModelChangedEvent();

private:
    // The proxies go before their sources.
    std::unique_ptr<ResourceTreeModel> m_treeModel;
    std::unique_ptr<TreeProxyModel> m_treeProxyModel;
    std::unique_ptr<LayoutTreeModel> m_layoutTreeModel;
    std::unique_ptr<TreeProxyModel> m_layoutTreeProxyModel;
    std::unique_ptr<ContextMenuGroupListModel> m_groupListModel;
    std::unique_ptr<ContextMenuGroupListSortModel> m_groupSortModel;
};
