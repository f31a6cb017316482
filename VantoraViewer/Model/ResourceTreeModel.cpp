#include "ResourceTreeModel.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include "DeviceStatusEvents.h"
#include "ServiceEvents.h"

#include "TreeLogging.h"

#include "Export/FileWriteManager.h"

#include <QDebug>
#include <QSet>
#include <QUuid>

#include <vector>

using namespace Vantora;
using ItemType = VantoraViewerDefine::VantoraItemType;
using ItemStatus = VantoraViewerDefine::VantoraItemStatus;

const QString ResourceTreeModel::kEmptyUuid = QStringLiteral("00000000-0000-0000-0000-000000000000");

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

QString newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// Channel status values 2 and 4 are good video.
int channelItemStatus(std::int32_t value) {
    return value == 2 || value == 4 ? ItemStatus::Normal : ItemStatus::Abnormal;
}

template <typename Event>
const Event& as(const EventBase& event) {
    return static_cast<const Event&>(event);
}

} // namespace

ResourceTreeModel::ResourceTreeModel(QObject* parent) : BaseTreeModel(parent) {
    qCDebug(lcTreeModel) << "ResourceTreeModel()";
    m_roleNames[kDisplayRole] = "display";
    setupCategoryTree();
    qRegisterMetaType<QCoreServiceEventPtr>("QCoreServiceEventPtr");
    if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
        connect(bridge, &QCoreServiceManager::coreServiceEventTriggered, this,
                &ResourceTreeModel::coreServiceEventTriggered, Qt::QueuedConnection);
    }
    connect(Media::FileWriteManager::getInstance(), &Media::FileWriteManager::endExport, this,
            &ResourceTreeModel::onEndExport, Qt::QueuedConnection);
}

ResourceTreeModel::~ResourceTreeModel() {
    qCDebug(lcTreeModel) << "~ResourceTreeModel()";
    m_treeItemModelMap.clear();
    destroyTree();
}

void ResourceTreeModel::buildCategoryTree() {
    m_rootItem = new TreeItemModel(newTreeItemInfo(newUuid(), ItemType::MainRoot, ItemStatus::Normal, tr("Root")),
                                   nullptr);
    m_resourceRootItem = new TreeItemModel(
        newTreeItemInfo(kEmptyUuid, ItemType::ResourceRoot, ItemStatus::Normal, tr("Root")), m_rootItem);
    m_localFileRootItem = new TreeItemModel(
        newTreeItemInfo(newUuid(), ItemType::LocalFileRoot, ItemStatus::Normal, tr("Local Files")), m_rootItem);
    m_rootItem->appendChild(m_resourceRootItem);
    m_treeItemModelMap.insert(kEmptyUuid, m_resourceRootItem);
    m_rootItem->appendChild(m_localFileRootItem);
}

void ResourceTreeModel::setupCategoryTree() {
    beginResetModel();
    buildCategoryTree();
    endResetModel();
}

void ResourceTreeModel::clear() {
    qCDebug(lcTreeModel) << "ResourceTreeModel::clear()";
    beginResetModel();
    m_treeItemModelMap.clear();
    delete m_rootItem;
    m_rootItem = nullptr;
    m_resourceRootItem = nullptr;
    m_localFileRootItem = nullptr;
    buildCategoryTree();
    endResetModel();
}

BaseTreeItemInfo* ResourceTreeModel::newTreeItemInfo(const QString& uuid, ItemType::ItemType type, int status,
                                                     const QString& displayName) {
    auto* info = new BaseTreeItemInfo(this);
    info->setUuid(uuid);
    info->setType(type);
    info->setItemStatus(status);
    info->setDisplayName(displayName);
    return info;
}

DeviceTreeItemInfo* ResourceTreeModel::newTreeItemInfo(const QString& uuid, ItemType::ItemType type, int status,
                                                       const QString& displayName, const QString& modelName,
                                                       const QString& deviceName, const QString& address,
                                                       int channelNumber, const QString& deviceUuid) {
    auto* info = new DeviceTreeItemInfo(this);
    info->setUuid(uuid);
    info->setType(type);
    info->setItemStatus(status);
    info->setDisplayName(displayName);
    info->setModelName(modelName);
    info->setDeviceName(deviceName);
    info->setAddress(address);
    info->setChannelNumber(channelNumber);
    info->setDeviceUuid(deviceUuid);
    return info;
}

void ResourceTreeModel::addNode(TreeItemModel* parentNode, BaseTreeItemInfo* info) {
    auto* node = new TreeItemModel(info, parentNode);
    appendNode(parentNode, node);
    m_treeItemModelMap.insert(info->uuid(), node);
}

// ---- building ------------------------------------------------------------------------------

void ResourceTreeModel::initializeTree() {
    qCDebug(lcTreeModel) << "ResourceTreeModel::initializeTree()";
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    QCoreServiceDatabase* db = bridge ? bridge->DB().data() : nullptr;
    if (!db) {
        return;
    }
    fill(db->GetGroups(), db->GetDevices(), db->GetDevicesStatus(), db->GetWebpages(), db->GetChannelGroupMappings());
}

void ResourceTreeModel::fill(const Groups& groups, const std::map<std::string, Device::Device>& devices,
                             const std::map<std::string, Device::DeviceStatus>& statuses,
                             const std::map<std::string, Core::Webpage>& webpages, const Mappings& mappings) {
    // Groups first, so that every mapped channel and web page finds its group's node.
    for (const auto& entry : groups) {
        addGroup(entry.second, groups);
    }
    for (const auto& [deviceID, device] : devices) {
        const auto status = statuses.find(deviceID);
        addDevice(device, status != statuses.end() ? status->second : Device::DeviceStatus{}, mappings);
    }
    for (const auto& entry : webpages) {
        addWebpage(entry.second, mappings);
    }
    reloadFileItems();
    emit expandRoot();
}

TreeItemModel* ResourceTreeModel::AddTreeGroupItem(const Core::Group& group) {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    QCoreServiceDatabase* db = bridge ? bridge->DB().data() : nullptr;
    return addGroup(group, db ? db->GetGroups() : Groups{});
}

TreeItemModel* ResourceTreeModel::addGroup(const Core::Group& group, const Groups& groups) {
    const QString id = q(group.groupID);
    const QString name = q(group.name);
    const QString parentID = q(group.parentGroupID);
    if (TreeItemModel* existing = findNode(id)) {
        qCDebug(lcTreeModel) << "AddTreeGroupItem - already added : " << name << ", uuid : " << id;
        return existing;
    }
    if (parentID == kEmptyUuid) {
        qCDebug(lcTreeModel) << "AddTreeGroupItem1 parentGroupID == emptyUuidString" << name << ", uuid : " << id
                 << ", parent : " << parentID;
    } else {
        qCDebug(lcTreeModel) << "AddTreeGroupItem - has parent" << name << ", uuid : " << id << ", parent : " << parentID;
    }
    // Walk up to the first ancestor that has a node, each group once: stored groups whose
    // parent chain loops or ends at an unknown group must not recurse or be half added.
    std::vector<const Core::Group*> chain{&group};
    QSet<QString> visited{id};
    TreeItemModel* anchor = nullptr;
    while (!anchor) {
        const QString upID = q(chain.back()->parentGroupID);
        anchor = findNode(upID);
        if (anchor) {
            break;
        }
        const auto up = groups.find(chain.back()->parentGroupID);
        if (up == groups.end()) {
            qCDebug(lcTreeModel) << "AddTreeGroupItem - error " << name << id << "unknown parent" << upID;
            return nullptr;
        }
        if (visited.contains(upID)) {
            qCDebug(lcTreeModel) << "AddTreeGroupItem - error " << name << id << "parent chain loops at" << upID;
            return nullptr;
        }
        visited.insert(upID);
        chain.push_back(&up->second);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        BaseTreeItemInfo* info = newTreeItemInfo(q((*it)->groupID), ItemType::Group, ItemStatus::Normal, q((*it)->name));
        auto* node = new TreeItemModel(info, anchor);
        appendNode(anchor, node);
        m_treeItemModelMap.insert(info->uuid(), node);
        anchor = node;
    }
    return anchor;
}

TreeItemModel* ResourceTreeModel::placeFor(const std::string& key, const Mappings& mappings) const {
    const auto mapped = mappings.find(key);
    if (mapped == mappings.end()) {
        return m_resourceRootItem;
    }
    return findNode(q(mapped->second));
}

void ResourceTreeModel::AddTreeDeviceItem(const Device::Device& device, const Device::DeviceStatus& status) {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    QCoreServiceDatabase* db = bridge ? bridge->DB().data() : nullptr;
    addDevice(device, status, db ? db->GetChannelGroupMappings() : Mappings{});
}

void ResourceTreeModel::addDevice(const Device::Device& device, const Device::DeviceStatus& status,
                                  const Mappings& mappings) {
    for (const auto& [channelID, channel] : device.channels) {
        if (!channel.use) {
            continue;
        }
        const std::string key = device.deviceID + "_" + channelID;
        TreeItemModel* parentNode = placeFor(key, mappings);
        if (!parentNode) {
            continue;
        }
        const auto channelStatus = status.channelStatuses.find(channelID);
        const int itemStatus = channelStatus != status.channelStatuses.end() ? channelItemStatus(channelStatus->second.status)
                                                                             : ItemStatus::Abnormal;
        const QString reported = q(channel.channelName);
        addNode(parentNode, newTreeItemInfo(q(key), ItemType::Camera, itemStatus, q(channel.name), reported, reported,
                                            q(device.connectInfo.host), q(channelID).toInt(), QString()));
    }
}

void ResourceTreeModel::AddTreeWebpageItem(const Core::Webpage& webpage) {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    QCoreServiceDatabase* db = bridge ? bridge->DB().data() : nullptr;
    addWebpage(webpage, db ? db->GetChannelGroupMappings() : Mappings{});
}

void ResourceTreeModel::addWebpage(const Core::Webpage& webpage, const Mappings& mappings) {
    if (TreeItemModel* parentNode = placeFor(webpage.webpageID, mappings)) {
        addNode(parentNode, newTreeItemInfo(q(webpage.webpageID), ItemType::WebPage, ItemStatus::Normal, q(webpage.name)));
    }
}

void ResourceTreeModel::AddTreeChannelItemToRoot(const Device::Device::Channel& channel) {
    Device::Device device;
    Device::DeviceStatus status;
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    if (QCoreServiceDatabase* db = bridge ? bridge->DB().data() : nullptr) {
        db->FindDevice(channel.deviceID, device);
        db->FindDeviceStatus(channel.deviceID, status);
    }
    const int itemStatus = status.status == Device::Connected ? ItemStatus::Normal : ItemStatus::Abnormal;
    addNode(m_resourceRootItem,
            newTreeItemInfo(q(channel.deviceID + "_" + channel.channelID), ItemType::Camera, itemStatus, q(channel.name),
                            q(device.model), q(device.deviceName), q(device.connectInfo.host),
                            q(channel.channelID).toInt(), QString()));
}

// ---- changing ------------------------------------------------------------------------------

void ResourceTreeModel::UpdateTreeGroupItem(const Core::Group& group) {
    const QString id = q(group.groupID);
    const QString name = q(group.name);
    qCDebug(lcTreeModel) << "UpdateTreeGroupItem " << name << ", GroupId : " << id;
    TreeItemModel* node = findNode(id);
    if (!node) {
        return;
    }
    const QString parentID = q(group.parentGroupID);
    const bool sameParent = node->parentItem() && node->parentItem()->getUuid() == parentID;
    if (!sameParent) {
        // An unknown new parent leaves the group where it is.
        if (TreeItemModel* newParent = findNode(parentID)) {
            qCDebug(lcTreeModel) << "UpdateTreeGroupItem 1";
            unlinkNode(node);
            qCDebug(lcTreeModel) << "UpdateTreeGroupItem 2";
            appendNode(newParent, node);
            qCDebug(lcTreeModel) << "UpdateTreeGroupItem 3";
        }
    }
    // One save may move and rename at once: the name follows the save in either case.
    if (sameParent || node->getName() != name) {
        node->setName(name);
        emit invalidate();
    }
}

void ResourceTreeModel::UpdateTreeChannelItem(const Device::Device::Channel& channel) {
    if (TreeItemModel* node = findNode(q(channel.deviceID + "_" + channel.channelID))) {
        node->setName(q(channel.name));
        emit invalidate();
    }
}

void ResourceTreeModel::UpdateTreeWebpageItem(const Core::Webpage& webpage) {
    if (TreeItemModel* node = findNode(q(webpage.webpageID))) {
        node->setName(q(webpage.name));
        emit invalidate();
    }
}

void ResourceTreeModel::RemoveTreeChannelItem(const QString& key) {
    TreeItemModel* node = m_treeItemModelMap.take(key);
    if (node) {
        removeNode(node);
    }
}

void ResourceTreeModel::forgetSubtree(TreeItemModel* node) {
    const auto found = m_treeItemModelMap.constFind(node->getUuid());
    if (found != m_treeItemModelMap.constEnd() && found.value() == node) {
        m_treeItemModelMap.remove(node->getUuid());
    }
    for (TreeItemModel* child : node->children()) {
        forgetSubtree(child);
    }
}

// ---- service events ------------------------------------------------------------------------

void ResourceTreeModel::coreServiceEventTriggered(QCoreServiceEventPtr event) {
    if (!event || !event->eventData) {
        return;
    }
    const EventBase& e = *event->eventData;
    switch (e.EventTypeId()) {
    case Device::DeviceStatusEvent::TypeId:
        onDeviceStatus(e);
        break;
    case Device::ChannelStatusEvent::TypeId:
        onChannelStatus(e);
        break;
    case Core::FullInfoEvent::TypeId:
        onFullInfo(e);
        break;
    case Core::SaveWebpageEvent::TypeId:
        onSaveWebpage(e);
        break;
    case Core::RemoveWebpagesEvent::TypeId:
        onRemoveWebpages(e);
        break;
    case Core::RemoveDevicesEvent::TypeId:
        onRemoveDevices(e);
        break;
    case Core::SaveChannelsEvent::TypeId:
        onSaveChannels(e);
        break;
    case Core::SaveGroupEvent::TypeId:
        onSaveGroup(e);
        break;
    case Core::RemoveGroupsEvent::TypeId:
        onRemoveGroups(e);
        break;
    case Core::AddGroupMappingEvent::TypeId:
        onAddGroupMapping(e);
        break;
    case Core::RemoveGroupMappingEvent::TypeId:
        onRemoveGroupMapping(e);
        break;
    case Core::UpdateGroupMappingEvent::TypeId:
        onUpdateGroupMapping(e);
        break;
    default:
        break;
    }
}

void ResourceTreeModel::onDeviceStatus(const EventBase& event) {
    const auto& ev = as<Device::DeviceStatusEvent>(event);
    qCDebug(lcTreeModel) << "ResourceTreeModel::Event_DeviceStatus deviceUuid " << q(ev.deviceID);
    for (const auto& [channelID, channelStatus] : ev.deviceStatus.channelStatuses) {
        const QString key = q(ev.deviceID + "_" + channelID);
        if (TreeItemModel* node = findNode(key)) {
            const int status = channelItemStatus(channelStatus.status);
            qCDebug(lcTreeModel) << "ResourceTreeModel::Event_DeviceStatus channelUuid [" << key << "] status [" << status << "]";
            node->getTreeItemInfo()->setItemStatus(status);
        }
    }
}

void ResourceTreeModel::onChannelStatus(const EventBase& event) {
    const auto& ev = as<Device::ChannelStatusEvent>(event);
    for (const auto& entry : ev.channelStatuses) {
        const Device::ChannelStatus& channelStatus = entry.second;
        const QString key = q(channelStatus.deviceID + "_" + channelStatus.channelID);
        if (TreeItemModel* node = findNode(key)) {
            const int status = channelItemStatus(channelStatus.status);
            qCDebug(lcTreeModel) << "Event_DeviceStatus channelUuid [" << key << "] status [" << status << "]";
            node->getTreeItemInfo()->setItemStatus(status);
        }
    }
}

void ResourceTreeModel::onFullInfo(const EventBase& event) {
    const auto& ev = as<Core::FullInfoEvent>(event);
    qCDebug(lcTreeModel) << "ResourceTreeModel::Event_FullInfo() groups:" << ev.groups.size() << ", devices:" << ev.devices.size()
             << ", webpages:" << ev.webpages.size();
    // The event is one consistent snapshot; the cache may already hold later changes.
    fill(ev.groups, ev.devices, ev.devicesStatus, ev.webpages, ev.channelGroupMappings);
}

void ResourceTreeModel::onSaveWebpage(const EventBase& event) {
    const auto& webpage = as<Core::SaveWebpageEvent>(event).webpage;
    if (findNode(q(webpage.webpageID))) {
        UpdateTreeWebpageItem(webpage);
    } else {
        AddTreeWebpageItem(webpage);
        emit expandSelectedIndex();
    }
}

void ResourceTreeModel::onRemoveWebpages(const EventBase& event) {
    for (const auto& id : as<Core::RemoveWebpagesEvent>(event).webpageIDs) {
        if (TreeItemModel* node = m_treeItemModelMap.take(q(id))) {
            removeNode(node);
        }
    }
}

void ResourceTreeModel::onRemoveDevices(const EventBase& event) {
    for (const auto& deviceID : as<Core::RemoveDevicesEvent>(event).deviceIDs) {
        // A device's channel keys are one range of the ordered map: "<device id>_...".
        const QString prefix = q(deviceID) + QLatin1Char('_');
        QStringList keys;
        for (auto it = m_treeItemModelMap.lowerBound(prefix);
             it != m_treeItemModelMap.end() && it.key().startsWith(prefix); ++it) {
            keys.append(it.key());
        }
        for (const QString& key : keys) {
            RemoveTreeChannelItem(key);
        }
    }
}

void ResourceTreeModel::onSaveChannels(const EventBase& event) {
    qCDebug(lcTreeModel) << "ResourceTreeModel::Event_SaveChannels()";
    for (const auto& channel : as<Core::SaveChannelsEvent>(event).channels) {
        const QString key = q(channel.deviceID + "_" + channel.channelID);
        if (!channel.use) {
            RemoveTreeChannelItem(key);
        } else if (findNode(key)) {
            UpdateTreeChannelItem(channel);
        } else {
            AddTreeChannelItemToRoot(channel);
        }
    }
}

void ResourceTreeModel::onSaveGroup(const EventBase& event) {
    qCDebug(lcTreeModel) << "ResourceTreeModel::Event_SaveGroup()";
    const auto& group = as<Core::SaveGroupEvent>(event).group;
    if (findNode(q(group.groupID))) {
        UpdateTreeGroupItem(group);
    } else {
        AddTreeGroupItem(group);
        emit expandSelectedIndex();
    }
}

void ResourceTreeModel::onRemoveGroups(const EventBase& event) {
    qCDebug(lcTreeModel) << "ResourceTreeModel::Event_RemoveGroup()";
    for (const auto& id : as<Core::RemoveGroupsEvent>(event).groupIDs) {
        TreeItemModel* node = findNode(q(id));
        if (!node) {
            continue;
        }
        forgetSubtree(node);
        removeNode(node);
    }
}

void ResourceTreeModel::onAddGroupMapping(const EventBase& event) {
    qCDebug(lcTreeModel) << "ResourceTreeModel::Event_AddGroupMapping()";
    const auto& ev = as<Core::AddGroupMappingEvent>(event);
    TreeItemModel* groupNode = findNode(q(ev.groupID));
    if (!groupNode) {
        return;
    }
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    QCoreServiceDatabase* db = bridge ? bridge->DB().data() : nullptr;
    for (const auto& item : ev.items) {
        const QString id = q(item.id);
        if (TreeItemModel* node = findNode(id)) {
            qCDebug(lcTreeModel) << "ResourceTreeModel::Event_AddGroupMapping() move" << id;
            moveNode(node, groupNode);
            continue;
        }
        qCDebug(lcTreeModel) << "ResourceTreeModel::Event_AddGroupMapping() add" << id;
        if (!id.contains(QLatin1Char('_'))) {
            continue;  // web pages are only moved, never made here
        }
        const QStringList parts = id.split(QLatin1Char('_'));
        if (parts.size() != 2) {
            qCDebug(lcTreeModel) << "Event_AddGroupMapping() continue 1";
            continue;
        }
        const std::string deviceID = parts[0].toStdString();
        const std::string channelID = parts[1].toStdString();
        Device::Device device;
        Device::Device::Channel channel;
        Device::ChannelStatus channelStatus;
        if (!db || !db->FindDevice(deviceID, device)) {
            qCDebug(lcTreeModel) << "Event_AddGroupMapping() cannot find device : continue 2 " << parts[0];
            continue;
        }
        if (!db->FindChannel(deviceID, channelID, channel)) {
            qCDebug(lcTreeModel) << "Event_AddGroupMapping() cannot find channel : continue 2 " << parts[0] << parts[1];
            continue;
        }
        if (!channel.use) {
            continue;  // an unused channel stays out of the tree, as in the fill and the channel saves
        }
        if (!db->FindChannelStatus(deviceID, channelID, channelStatus)) {
            qCDebug(lcTreeModel) << "Event_AddGroupMapping() cannot find channel status : continue 2 " << parts[0] << parts[1];
            continue;
        }
        const QString reported = q(channel.channelName);
        addNode(groupNode, newTreeItemInfo(id, ItemType::Camera, channelItemStatus(channelStatus.status), q(channel.name),
                                           reported, reported, q(device.connectInfo.host), parts[1].toInt(), QString()));
        qCDebug(lcTreeModel) << "Event_AddGroupMapping() END";
    }
}

void ResourceTreeModel::onRemoveGroupMapping(const EventBase& event) {
    qCDebug(lcTreeModel) << "ResourceTreeModel::Event_RemoveGroupMapping()";
    const auto& ev = as<Core::RemoveGroupMappingEvent>(event);
    TreeItemModel* groupNode = findNode(q(ev.groupID));
    if (!groupNode) {
        return;
    }
    for (const auto& itemID : ev.itemIDs) {
        TreeItemModel* node = findNode(q(itemID));
        if (!node) {
            continue;
        }
        const int row = groupNode->indexOfChild(node);
        if (row < 0) {
            qCDebug(lcTreeModel) << "ResourceTreeModel::Event_RemoveGroupMapping() beginRemove continue " << node->getName() << row;
            continue;
        }
        qCDebug(lcTreeModel) << "ResourceTreeModel::Event_RemoveGroupMapping() beginRemove " << node->getName() << row;
        unlinkNode(node);
        qCDebug(lcTreeModel) << "ResourceTreeModel::Event_RemoveGroupMapping() unlinkResult " << node->getName() << row << "true";
        qCDebug(lcTreeModel) << "ResourceTreeModel::Event_RemoveGroupMapping() beginInsert " << node->getName()
                 << m_resourceRootItem->childCount();
        appendNode(m_resourceRootItem, node);
    }
}

void ResourceTreeModel::onUpdateGroupMapping(const EventBase& event) {
    qCDebug(lcTreeModel) << "ResourceTreeModel::Event_UpdateGroupMapping()";
    const auto& ev = as<Core::UpdateGroupMappingEvent>(event);
    TreeItemModel* from = findNode(q(ev.fromGroupID));
    TreeItemModel* to = findNode(q(ev.toGroupID));
    if (!from || !to) {
        return;
    }
    for (const auto& itemID : ev.itemIDs) {
        TreeItemModel* node = findNode(q(itemID));
        if (node && node->parentItem() == from) {
            moveNode(node, to);
        }
    }
}
