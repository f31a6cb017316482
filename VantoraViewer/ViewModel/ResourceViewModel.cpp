/*
 * Builds three pairs of source model and proxy for one window and keeps them for the life of the
 * view model. The constructor wires each proxy to its source and asks for ascending order, so rows
 * that arrive later already pass through the proxies. Filling and emptying happen on the source
 * models alone.
 */
#include "ResourceViewModel.h"

#include "Logging.h"

#include "Model/ContextMenuGroupListModel.h"
#include "Model/ContextMenuGroupListSortModel.h"
#include "Model/LayoutTreeModel.h"
#include "Model/ResourceTreeModel.h"
#include "Model/TreeProxyModel.h"

namespace {
constexpr const char* kTag = "[ResourceViewModel] ";
} // namespace

ResourceViewModel::ResourceViewModel(QObject* parent)
    : QObject(parent),
      m_treeModel(std::make_unique<ResourceTreeModel>()),
      m_treeProxyModel(std::make_unique<TreeProxyModel>()),
      m_layoutTreeModel(std::make_unique<LayoutTreeModel>()),
      m_layoutTreeProxyModel(std::make_unique<TreeProxyModel>()),
      m_groupListModel(std::make_unique<ContextMenuGroupListModel>()),
      m_groupSortModel(std::make_unique<ContextMenuGroupListSortModel>()) {
    // A tree asks its proxy to filter and sort again when it changed below the proxy's view.
    connect(m_treeModel.get(), &ResourceTreeModel::invalidate, m_treeProxyModel.get(),
            &QSortFilterProxyModel::invalidate);
    connect(m_layoutTreeModel.get(), &LayoutTreeModel::invalidate, m_layoutTreeProxyModel.get(),
            &QSortFilterProxyModel::invalidate);
    m_treeProxyModel->setSourceModel(m_treeModel.get());
    m_layoutTreeProxyModel->setSourceModel(m_layoutTreeModel.get());
    m_treeProxyModel->doSort(Qt::AscendingOrder);
    m_layoutTreeProxyModel->doSort(Qt::AscendingOrder);
    m_groupSortModel->setSourceModel(m_groupListModel.get());
    m_groupSortModel->doSort(Qt::AscendingOrder);
}

// A proxy only points at its source and does not own it, so each proxy is destroyed while its
// source still exists. Keep this order when adding a pair.
ResourceViewModel::~ResourceViewModel() {
    m_groupSortModel.reset();
    m_groupListModel.reset();
    m_layoutTreeProxyModel.reset();
    m_layoutTreeModel.reset();
    m_treeProxyModel.reset();
    m_treeModel.reset();
}

void ResourceViewModel::initializeTree() {
    m_treeModel->initializeTree();
    m_layoutTreeModel->initializeTree();
    // A window opened after the login's full-information event gets its "Move to" groups
    // from the cache, as its trees do.
    m_groupListModel->removeAll();
    // The list was emptied just before, so the fill starts from no rows, whatever an earlier call
    // left.
    m_groupListModel->initialize();
}

// Only the contents go: the models and proxies stay, so pointers already handed to QML remain
// valid.
void ResourceViewModel::clear() {
    VLOG_DEBUG(kTag, "clear()");
    m_treeModel->clear();
    m_layoutTreeModel->clear();
}
