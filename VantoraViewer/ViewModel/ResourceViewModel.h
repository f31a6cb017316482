#pragma once

// The full types are known here so that QML can read the properties.
#include "Model/ContextMenuGroupListSortModel.h"
#include "Model/ResourceTreeModel.h"
#include "Model/TreeProxyModel.h"

#include <QObject>

#include <memory>

// The item models of a window's resource panel: the resource tree behind its filter-and-sort
// proxy, and the sort proxy of the groups the "Move to" menus offer. The objects live as long
// as the view model, so their notify signals are never emitted.
class ResourceViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(ResourceTreeModel* treeModel READ treeModel NOTIFY treeModelChangedEvent)
    Q_PROPERTY(TreeProxyModel* treeProxyModel READ treeProxyModel NOTIFY treeProxyModelChangedEvent)
    Q_PROPERTY(ContextMenuGroupListSortModel* contextMenuGroupListSortModel READ contextMenuGroupListSortModel
                   NOTIFY contextMenuGroupListSortModelChangedEvent)
public:
    explicit ResourceViewModel(QObject* parent = nullptr);
    ~ResourceViewModel() override;

    ResourceTreeModel* treeModel() const { return m_treeModel.get(); }
    TreeProxyModel* treeProxyModel() const { return m_treeProxyModel.get(); }
    ContextMenuGroupListSortModel* contextMenuGroupListSortModel() const { return m_groupSortModel.get(); }

    // From the cache: for every window but the first, whose tree follows the login's
    // full-information event instead.
    void initializeTree();
    // On logout and at exit.
    void clear();

signals:
    void treeModelChangedEvent();
    void treeProxyModelChangedEvent();
    void contextMenuGroupListSortModelChangedEvent();

private:
    // The proxies go before their sources.
    std::unique_ptr<ResourceTreeModel> m_treeModel;
    std::unique_ptr<TreeProxyModel> m_treeProxyModel;
    std::unique_ptr<ContextMenuGroupListSortModel> m_groupSortModel;
};
