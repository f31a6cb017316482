#include "UserLayoutTreeSourceModel.h"

#include "Model/BaseTreeItemInfo.h"
#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "VantoraViewerDefine.h"

#include "Logging.h"
#include "ServiceEvents.h"

#include <QUuid>

namespace {
constexpr const char* kTag = "[UserLayoutTreeSourceModel] ";
} // namespace

using ItemType = VantoraViewerDefine::VantoraItemType;
using ItemStatus = VantoraViewerDefine::VantoraItemStatus;

const QString UserLayoutTreeSourceModel::kEmptyUuid = QStringLiteral("00000000-0000-0000-0000-000000000000");

UserLayoutTreeSourceModel::UserLayoutTreeSourceModel(QObject* parent) : BaseTreeModel(parent) {
    m_roleNames[kDisplayRole] = "display";
    setupCategoryTree();
    qRegisterMetaType<QCoreServiceEventPtr>("QCoreServiceEventPtr");
    if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
        connect(bridge, &QCoreServiceManager::coreServiceEventTriggered, this,
                &UserLayoutTreeSourceModel::coreServiceEventTriggered, Qt::QueuedConnection);
    }
}

UserLayoutTreeSourceModel::~UserLayoutTreeSourceModel() {
    m_treeItemModelMap.clear();
    destroyTree();
}

BaseTreeItemInfo* UserLayoutTreeSourceModel::newTreeItemInfo(const QString& uuid, int itemType, int itemStatus,
                                                             const QString& displayName) {
    auto* info = new BaseTreeItemInfo(this);
    info->setUuid(uuid);
    info->setType(static_cast<ItemType::ItemType>(itemType));
    info->setItemStatus(itemStatus);
    info->setDisplayName(displayName);
    return info;
}

void UserLayoutTreeSourceModel::setupCategoryTree() {
    beginResetModel();
    m_rootItem = new TreeItemModel(newTreeItemInfo(QUuid::createUuid().toString(QUuid::WithoutBraces),
                                                   ItemType::LayoutRoot, ItemStatus::Normal, tr("Layout")),
                                   nullptr);
    m_categoryItem =
        new TreeItemModel(newTreeItemInfo(kEmptyUuid, ItemType::LayoutRoot, ItemStatus::Normal, tr("Root")), m_rootItem);
    m_rootItem->appendChild(m_categoryItem);
    m_treeItemModelMap.insert(kEmptyUuid, m_categoryItem);
    endResetModel();
}

void UserLayoutTreeSourceModel::readLayouts() {
    beginResetModel();
    m_categoryItem->removeAllChild();
    m_treeItemModelMap.clear();
    for (const auto& entry : QCoreServiceManager::Instance()->DB()->GetLayouts()) {
        addTreeLayoutItem(entry.second);
    }
    endResetModel();
}

void UserLayoutTreeSourceModel::addTreeLayoutItem(const Vantora::Core::Layout& layout) {
    VLOG_DEBUG(kTag, "UserLayoutTreeSourceModel::addTreeLayoutItem layout:{} {}", layout.name, layout.layoutID);
    const QString id = QString::fromStdString(layout.layoutID);
    auto* node = new TreeItemModel(
        newTreeItemInfo(id, ItemType::Layout, ItemStatus::Normal, QString::fromStdString(layout.name)), m_categoryItem);
    m_categoryItem->appendChild(node);
    m_treeItemModelMap.insert(id, node);
}

QModelIndex UserLayoutTreeSourceModel::getModelIndex(const QString& guid, const QVariant&) const {
    const auto node = m_treeItemModelMap.constFind(guid);
    return node == m_treeItemModelMap.constEnd() ? QModelIndex() : getIndex(node.value());
}

Qt::ItemFlags UserLayoutTreeSourceModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags itemFlags = BaseTreeModel::flags(index);
    if (nodeOf(index)->getItemType() != ItemType::Layout) {
        itemFlags &= ~Qt::ItemIsSelectable;
    }
    return itemFlags;
}

void UserLayoutTreeSourceModel::coreServiceEventTriggered(QCoreServiceEventPtr event) {
    if (!event || !event->eventData) {
        return;
    }
    switch (event->eventData->EventTypeId()) {
    case Vantora::Core::FullInfoEvent::TypeId:
    case Vantora::Core::SaveLayoutEvent::TypeId:
    case Vantora::Core::RemoveLayoutsEvent::TypeId:
        readLayouts();
        break;
    default:
        break;
    }
}
