#include "DeviceTreeSourceModelBase.h"

#include "QCoreServiceDatabase.h"

#include "Model/GroupTreeBuilder.h"

#include "ServiceEvents.h"


using namespace Vantora;
using ItemType = VantoraViewerDefine::VantoraItemType;
using ItemStatus = VantoraViewerDefine::VantoraItemStatus;

const QString DeviceTreeSourceModelBase::kEmptyUuid = QStringLiteral("00000000-0000-0000-0000-000000000000");

DeviceTreeSourceModelBase::DeviceTreeSourceModelBase(QObject* parent) : BaseTreeModel(parent) {
    m_roleNames[kDisplayRole] = "display";
}

DeviceTreeSourceModelBase::~DeviceTreeSourceModelBase() {
    m_itemIndex.clear();
    destroyTree();
}

void DeviceTreeSourceModelBase::setupCategoryTree(const QString& rootName, ItemType::ItemType invisibleRootType) {
    beginResetModel();
    m_rootItem = new TreeItemModel(
        newTreeItemInfo(TreeRecords::newUuid(), invisibleRootType, ItemStatus::Normal,
                        rootName),
        nullptr);
    m_categoryRoot = new TreeItemModel(newTreeItemInfo(kEmptyUuid, ItemType::ResourceRoot, ItemStatus::Normal, rootName),
                                       m_rootItem);
    m_rootItem->appendChild(m_categoryRoot);
    m_itemIndex.insert(kEmptyUuid, m_categoryRoot);
    endResetModel();
}

void DeviceTreeSourceModelBase::connectServiceEvents() {
    TreeRecords::followServiceEvents(this, &DeviceTreeSourceModelBase::coreServiceEventTriggered);
}

QModelIndex DeviceTreeSourceModelBase::getModelIndex(const QString& uuid) const {
    TreeItemModel* node = findNode(uuid);
    return node ? getIndex(node) : QModelIndex();
}

Qt::ItemFlags DeviceTreeSourceModelBase::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.model() != this) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    TreeItemModel* node = nodeOf(index);
    if (!node || !node->getTreeItemInfo() || !isSelectableType(node->getItemType())) {
        result &= ~Qt::ItemIsSelectable;
    }
    return result;
}

BaseTreeItemInfo* DeviceTreeSourceModelBase::newTreeItemInfo(const QString& uuid, ItemType::ItemType type, int status,
                                                             const QString& displayName) {
    return TreeRecords::makeItemInfo(this, uuid, type, status, displayName);
}

DeviceTreeItemInfo* DeviceTreeSourceModelBase::newTreeItemInfo(const QString& uuid, ItemType::ItemType type, int status,
                                                               const QString& displayName, const QString& modelName,
                                                               const QString& deviceName, const QString& address,
                                                               int channelNumber) {
    return TreeRecords::makeDeviceItemInfo(this, uuid, type, status, displayName, modelName, deviceName, address,
                                           channelNumber);
}

void DeviceTreeSourceModelBase::coreServiceEventTriggered(QCoreServiceEventPtr event) {
    if (event && event->eventData) {
        handleServiceEvent(*event->eventData);
    }
}

void DeviceTreeSourceModelBase::handleServiceEvent(const EventBase& event) {
    switch (event.EventTypeId()) {
    case Core::FullInfoEvent::TypeId:
    case Core::AddDeviceEvent::TypeId:
    case Core::RemoveDevicesEvent::TypeId:
    case Core::UpdateDevicesEvent::TypeId:
        rebuildOnServiceEvent();
        break;
    default:
        break;  // statuses are not followed by the pick lists
    }
}

void DeviceTreeSourceModelBase::rebuildFromCache() {
    beginResetModel();
    clearCategory();
    if (QCoreServiceDatabase* db = TreeRecords::cache()) {
        const Devices devices = db->GetDevices();
        const Statuses statuses = db->GetDevicesStatus();
        for (const auto& [deviceID, device] : devices) {
            addDeviceNodes(device, statusOf(statuses, deviceID));
        }
    }
    endResetModel();
}

void DeviceTreeSourceModelBase::clearCategory() {
    m_categoryRoot->removeAllChild();
    m_itemIndex.clear();
}

TreeItemModel* DeviceTreeSourceModelBase::addSilently(TreeItemModel* parentNode, BaseTreeItemInfo* info) {
    auto* node = new TreeItemModel(info, parentNode);
    parentNode->appendChild(node);
    m_itemIndex.insert(info->uuid(), node);
    return node;
}

const Device::DeviceStatus& DeviceTreeSourceModelBase::statusOf(const Statuses& statuses, const std::string& deviceID) {
    static const Device::DeviceStatus kNone{};
    const auto found = statuses.find(deviceID);
    return found != statuses.end() ? found->second : kNone;
}

QString DeviceTreeSourceModelBase::padded(const std::string& id, std::size_t count) {
    const int width = count == 0 ? 0 : QString::number(static_cast<qulonglong>(count)).size();
    return q(id).rightJustified(width, QLatin1Char('0'));
}
