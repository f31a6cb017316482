#include "DeviceSelectionTreeSourceModel.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include "Model/TreeLogging.h"

#include "DeviceStatusEvents.h"
#include "ServiceEvents.h"

#include <QDebug>
#include <QSet>
#include <QStringList>

#include <vector>

using namespace Vantora;
using ItemType = VantoraViewerDefine::VantoraItemType;
using ItemStatus = VantoraViewerDefine::VantoraItemStatus;

namespace {

template <typename Event>
const Event& as(const EventBase& event) {
    return static_cast<const Event&>(event);
}

QCoreServiceDatabase* cache() {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    return bridge ? bridge->DB().data() : nullptr;
}

} // namespace

DeviceSelectionTreeSourceModel::DeviceSelectionTreeSourceModel(QObject* parent) : DeviceTreeSourceModelBase(parent) {
    setupCategoryTree(tr("Root"), ItemType::MainRoot);
    connectServiceEvents();
}

bool DeviceSelectionTreeSourceModel::isSelectableType(int itemType) const {
    return itemType == ItemType::Camera || itemType == ItemType::Channel;
}

void DeviceSelectionTreeSourceModel::addNode(TreeItemModel* parentNode, BaseTreeItemInfo* info) {
    if (m_filling) {
        addSilently(parentNode, info);
        return;
    }
    auto* node = new TreeItemModel(info, parentNode);
    appendNode(parentNode, node);
    m_itemIndex.insert(info->uuid(), node);
}

// ---- filling -------------------------------------------------------------------------------

void DeviceSelectionTreeSourceModel::initializeTree() {
    qCDebug(lcTreeModel) << "DeviceSelectionTreeSourceModel::initializeTree()";
    if (QCoreServiceDatabase* db = cache()) {
        fill(db->GetGroups(), db->GetDevices(), db->GetDevicesStatus(), db->GetChannelGroupMappings());
    }
}

void DeviceSelectionTreeSourceModel::fill(const Groups& groups, const Devices& devices, const Statuses& statuses,
                                          const Mappings& mappings) {
    // A second fill (a second login, or both fill paths in one window) replaces the contents:
    // adding again would list channels twice and leave removed groups behind.
    beginResetModel();
    m_filling = true;
    clearCategory();
    m_itemIndex.insert(kEmptyUuid, m_categoryRoot);
    for (const auto& entry : groups) {
        addGroup(entry.second, groups);
    }
    for (const auto& [deviceID, device] : devices) {
        addDevice(device, statusOf(statuses, deviceID), mappings);
    }
    m_filling = false;
    endResetModel();
}

TreeItemModel* DeviceSelectionTreeSourceModel::AddTreeGroupItem(const Core::Group& group) {
    QCoreServiceDatabase* db = cache();
    return addGroup(group, db ? db->GetGroups() : Groups{});
}

TreeItemModel* DeviceSelectionTreeSourceModel::addGroup(const Core::Group& group, const Groups& groups) {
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
    // Walk up to the first ancestor that has a node, each group once: a parent chain that
    // loops or ends at an unknown group must neither recurse for ever nor be half added.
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
        if (up == groups.end() || visited.contains(upID)) {
            qCDebug(lcTreeModel) << "AddTreeGroupItem - error " << name << ", uuid : " << id;
            return nullptr;
        }
        visited.insert(upID);
        chain.push_back(&up->second);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        BaseTreeItemInfo* info = newTreeItemInfo(q((*it)->groupID), ItemType::Group, ItemStatus::Normal, q((*it)->name));
        addNode(anchor, info);
        anchor = findNode(info->uuid());
    }
    return anchor;
}

void DeviceSelectionTreeSourceModel::AddTreeDeviceItem(const Device::Device& device, const Device::DeviceStatus& status) {
    QCoreServiceDatabase* db = cache();
    addDevice(device, status, db ? db->GetChannelGroupMappings() : Mappings{});
}

void DeviceSelectionTreeSourceModel::addDevice(const Device::Device& device, const Device::DeviceStatus& status,
                                               const Mappings& mappings) {
    for (const auto& [channelID, channel] : device.channels) {
        if (!channel.use) {
            continue;
        }
        const std::string key = device.deviceID + "_" + channelID;
        TreeItemModel* parentNode = m_categoryRoot;
        const auto mapped = mappings.find(key);
        if (mapped != mappings.end()) {
            parentNode = findNode(q(mapped->second));
            if (!parentNode) {
                continue;  // its group is not in the tree
            }
        }
        const auto channelStatus = status.channelStatuses.find(channelID);
        const int itemStatus = channelStatus != status.channelStatuses.end() ? channelItemStatus(channelStatus->second.status)
                                                                             : ItemStatus::Abnormal;
        const QString reported = q(channel.channelName);
        addNode(parentNode, newTreeItemInfo(q(key), ItemType::Camera, itemStatus, q(channel.name), reported, reported,
                                            q(device.connectInfo.host), q(channelID).toInt()));
    }
}

void DeviceSelectionTreeSourceModel::AddTreeChannelItemToRoot(const Device::Device::Channel& channel) {
    Device::Device device;
    Device::DeviceStatus status;
    if (QCoreServiceDatabase* db = cache()) {
        db->FindDevice(channel.deviceID, device);
        db->FindDeviceStatus(channel.deviceID, status);
    }
    addNode(m_categoryRoot, newTreeItemInfo(q(channel.deviceID + "_" + channel.channelID), ItemType::Camera,
                                            deviceItemStatus(status), q(channel.name), q(channel.channelName),
                                            q(channel.channelName), q(device.connectInfo.host),
                                            q(channel.channelID).toInt()));
}

// ---- changing ------------------------------------------------------------------------------

void DeviceSelectionTreeSourceModel::UpdateTreeGroupItem(const Core::Group& group) {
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
        TreeItemModel* newParent = findNode(parentID);
        // An unknown new parent leaves the group where it is; so does one inside the group's
        // own subtree, which would cut the subtree off the tree.
        bool insideItself = false;
        for (TreeItemModel* up = newParent; up; up = up->parentItem()) {
            insideItself = insideItself || up == node;
        }
        if (newParent && !insideItself) {
            qCDebug(lcTreeModel) << "UpdateTreeGroupItem 1";
            unlinkNode(node);
            qCDebug(lcTreeModel) << "UpdateTreeGroupItem 2";
            appendNode(newParent, node);
            qCDebug(lcTreeModel) << "UpdateTreeGroupItem 3";
        }
    }
    // One save may move and rename at once: the name follows the save either way.
    if (sameParent || node->getName() != name) {
        node->setName(name);
        emit invalidate();
    }
}

void DeviceSelectionTreeSourceModel::UpdateTreeChannelItem(const Device::Device::Channel& channel) {
    if (TreeItemModel* node = findNode(q(channel.deviceID + "_" + channel.channelID))) {
        node->setName(q(channel.name));
        emit invalidate();
    }
}

void DeviceSelectionTreeSourceModel::RemoveTreeChannelItem(const QString& key) {
    if (TreeItemModel* node = m_itemIndex.take(key)) {
        removeNode(node);
    }
}

void DeviceSelectionTreeSourceModel::forgetSubtree(TreeItemModel* node) {
    const auto found = m_itemIndex.constFind(node->getUuid());
    if (found != m_itemIndex.constEnd() && found.value() == node) {
        m_itemIndex.remove(node->getUuid());
    }
    for (TreeItemModel* child : node->children()) {
        forgetSubtree(child);
    }
}

// ---- service events ------------------------------------------------------------------------

void DeviceSelectionTreeSourceModel::handleServiceEvent(const EventBase& e) {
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
        break;  // a new device's channels come with its group and mapping events
    }
}

void DeviceSelectionTreeSourceModel::onFullInfo(const EventBase& event) {
    const auto& ev = as<Core::FullInfoEvent>(event);
    // The event is one consistent snapshot; the cache may already hold later changes.
    fill(ev.groups, ev.devices, ev.devicesStatus, ev.channelGroupMappings);
}

void DeviceSelectionTreeSourceModel::onSaveChannels(const EventBase& event) {
    qCDebug(lcTreeModel) << "DeviceSelectionTreeSourceModel::Event_SaveChannels()";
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

void DeviceSelectionTreeSourceModel::onSaveGroup(const EventBase& event) {
    qCDebug(lcTreeModel) << "DeviceSelectionTreeSourceModel::Event_SaveGroup()";
    const auto& group = as<Core::SaveGroupEvent>(event).group;
    if (findNode(q(group.groupID))) {
        UpdateTreeGroupItem(group);
    } else {
        AddTreeGroupItem(group);
    }
}

void DeviceSelectionTreeSourceModel::onRemoveGroups(const EventBase& event) {
    qCDebug(lcTreeModel) << "DeviceSelectionTreeSourceModel::Event_RemoveGroup()";
    for (const auto& id : as<Core::RemoveGroupsEvent>(event).groupIDs) {
        TreeItemModel* node = findNode(q(id));
        if (!node) {
            continue;
        }
        forgetSubtree(node);
        removeNode(node);
    }
}

void DeviceSelectionTreeSourceModel::onAddGroupMapping(const EventBase& event) {
    qCDebug(lcTreeModel) << "DeviceSelectionTreeSourceModel::Event_AddGroupMapping()";
    const auto& ev = as<Core::AddGroupMappingEvent>(event);
    TreeItemModel* groupNode = findNode(q(ev.groupID));
    if (!groupNode) {
        return;
    }
    QCoreServiceDatabase* db = cache();
    for (const auto& item : ev.items) {
        const QString id = q(item.id);
        if (TreeItemModel* node = findNode(id)) {
            qCDebug(lcTreeModel) << "DeviceSelectionTreeSourceModel::Event_AddGroupMapping() move" << id;
            // From wherever it sits (a channel may have been filed elsewhere), so that it never
            // has two parents.
            moveNode(node, groupNode);
            continue;
        }
        qCDebug(lcTreeModel) << "DeviceSelectionTreeSourceModel::Event_AddGroupMapping() add" << id;
        if (!id.contains(QLatin1Char('_'))) {
            continue;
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
            qCDebug(lcTreeModel) << "Event_AddGroupMapping() cannot find channel status : continue 2 " << parts[0]
                                 << parts[1];
            continue;
        }
        const QString reported = q(channel.channelName);
        addNode(groupNode, newTreeItemInfo(id, ItemType::Camera, channelItemStatus(channelStatus.status), q(channel.name),
                                           reported, reported, q(device.connectInfo.host), parts[1].toInt()));
        qCDebug(lcTreeModel) << "Event_AddGroupMapping() END";
    }
}

void DeviceSelectionTreeSourceModel::onRemoveGroupMapping(const EventBase& event) {
    qCDebug(lcTreeModel) << "DeviceSelectionTreeSourceModel::Event_RemoveGroupMapping()";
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
        // Only from the group the event names: a channel filed elsewhere stays where it is.
        const int row = groupNode->indexOfChild(node);
        if (row < 0) {
            qCDebug(lcTreeModel) << "DeviceSelectionTreeSourceModel::Event_RemoveGroupMapping() beginRemove continue "
                                 << node->getName() << row;
            continue;
        }
        qCDebug(lcTreeModel) << "DeviceSelectionTreeSourceModel::Event_RemoveGroupMapping() beginRemove "
                             << node->getName() << row;
        unlinkNode(node);
        qCDebug(lcTreeModel) << "DeviceSelectionTreeSourceModel::Event_RemoveGroupMapping() beginInsert "
                             << node->getName() << m_categoryRoot->childCount();
        appendNode(m_categoryRoot, node);
    }
}

void DeviceSelectionTreeSourceModel::onUpdateGroupMapping(const EventBase& event) {
    qCDebug(lcTreeModel) << "DeviceSelectionTreeSourceModel::Event_UpdateGroupMapping()";
    const auto& ev = as<Core::UpdateGroupMappingEvent>(event);
    TreeItemModel* from = findNode(q(ev.fromGroupID));
    TreeItemModel* to = findNode(q(ev.toGroupID));
    if (!from || !to) {
        return;
    }
    for (const auto& itemID : ev.itemIDs) {
        TreeItemModel* node = findNode(q(itemID));
        // Only channels that really sit in the source group move.
        if (node && node->parentItem() == from) {
            moveNode(node, to);
        }
    }
}

void DeviceSelectionTreeSourceModel::onRemoveDevices(const EventBase& event) {
    for (const auto& deviceID : as<Core::RemoveDevicesEvent>(event).deviceIDs) {
        // A device's channel keys are one range of the ordered index: "<device id>_...".
        const QString prefix = q(deviceID) + QLatin1Char('_');
        QStringList keys;
        for (auto it = m_itemIndex.lowerBound(prefix); it != m_itemIndex.end() && it.key().startsWith(prefix); ++it) {
            keys.append(it.key());
        }
        for (const QString& key : keys) {
            RemoveTreeChannelItem(key);
        }
    }
}

void DeviceSelectionTreeSourceModel::onDeviceStatus(const EventBase& event) {
    const auto& ev = as<Device::DeviceStatusEvent>(event);
    qCDebug(lcTreeModel) << "DeviceSelectionTreeSourceModel::Event_DeviceStatus deviceUuid " << q(ev.deviceID);
    for (const auto& [channelID, channelStatus] : ev.deviceStatus.channelStatuses) {
        const QString key = q(ev.deviceID + "_" + channelID);
        if (TreeItemModel* node = findNode(key)) {
            const int status = channelItemStatus(channelStatus.status);
            qCDebug(lcTreeModel) << "DeviceSelectionTreeSourceModel::Event_DeviceStatus channelUuid [" << key
                                 << "] status [" << status << "]";
            node->getTreeItemInfo()->setItemStatus(status);
        }
    }
}

void DeviceSelectionTreeSourceModel::onChannelStatus(const EventBase& event) {
    for (const auto& entry : as<Device::ChannelStatusEvent>(event).channelStatuses) {
        const Device::ChannelStatus& channelStatus = entry.second;
        const QString key = q(channelStatus.deviceID + "_" + channelStatus.channelID);
        if (TreeItemModel* node = findNode(key)) {
            const int status = channelItemStatus(channelStatus.status);
            qCDebug(lcTreeModel) << "DeviceSelectionTreeSourceModel::Event_ChannelStatus channelUuid [" << key
                                 << "] status [" << status << "]";
            node->getTreeItemInfo()->setItemStatus(status);
        }
    }
}
