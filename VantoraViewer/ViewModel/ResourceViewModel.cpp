#include "ResourceViewModel.h"

#include "Model/ContextMenuGroupListSortModel.h"
#include "Model/ResourceTreeModel.h"
#include "Model/TreeProxyModel.h"

#include <QDebug>

ResourceViewModel::ResourceViewModel(QObject* parent)
    : QObject(parent),
      m_treeModel(std::make_unique<ResourceTreeModel>()),
      m_treeProxyModel(std::make_unique<TreeProxyModel>()),
      m_groupSortModel(std::make_unique<ContextMenuGroupListSortModel>()) {
    // The tree asks its proxy to filter and sort again when it changed below the proxy's view.
    connect(m_treeModel.get(), &ResourceTreeModel::invalidate, m_treeProxyModel.get(),
            &QSortFilterProxyModel::invalidate);
    m_treeProxyModel->setSourceModel(m_treeModel.get());
    m_treeProxyModel->doSort(Qt::AscendingOrder);
    m_groupSortModel->doSort(Qt::AscendingOrder);
}

ResourceViewModel::~ResourceViewModel() {
    m_groupSortModel.reset();
    m_treeProxyModel.reset();
    m_treeModel.reset();
}

void ResourceViewModel::initializeTree() { m_treeModel->initializeTree(); }

void ResourceViewModel::clear() {
    qDebug() << "[ResourceViewModel] clear()";
    m_treeModel->clear();
}
