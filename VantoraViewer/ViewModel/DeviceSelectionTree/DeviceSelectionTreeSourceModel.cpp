#include "DeviceSelectionTreeSourceModel.h"

#include "QCoreServiceDatabase.h"

#include "ChannelKey.h"
#include "Logging.h"

#include "ServiceEvents.h"

using namespace Vantora;
using ItemType = VantoraViewerDefine::VantoraItemType;
using TreeRecords::as;

namespace {
constexpr const char* kTag = "[DeviceSelectionTreeSourceModel] ";
} // namespace

DeviceSelectionTreeSourceModel::DeviceSelectionTreeSourceModel(QObject* parent)
    : DeviceTreeSourceModelBase(parent),
      m_groups(*this, m_itemIndex, m_categoryRoot, "DeviceSelectionTreeSourceModel", {nullptr, kTag},
               {[this] { emit invalidate(); },
                [this](const Device::Device::Channel& channel) { AddTreeChannelItemToRoot(channel); }}) {
    setupCategoryTree(tr("Root"), ItemType::MainRoot);
    connectServiceEvents();
}

bool DeviceSelectionTreeSourceModel::isSelectableType(int itemType) const {
    return itemType == ItemType::Camera || itemType == ItemType::Channel;
}

// ---- filling -------------------------------------------------------------------------------

void DeviceSelectionTreeSourceModel::initializeTree() {
    VLOG_DEBUG(kTag, "DeviceSelectionTreeSourceModel::initializeTree()");
    if (QCoreServiceDatabase* db = TreeRecords::cache()) {
        fill(db->GetGroups(), db->GetDevices(), db->GetDevicesStatus(), db->GetChannelGroupMappings());
    }
}

void DeviceSelectionTreeSourceModel::fill(const Groups& groups, const Devices& devices, const Statuses& statuses,
                                          const Mappings& mappings) {
    // A second fill (a second login, or both fill paths in one window) replaces the contents:
    // adding again would list channels twice and leave removed groups behind.
    beginResetModel();
    m_groups.setSilent(true);
    clearCategory();
    m_itemIndex.insert(kEmptyUuid, m_categoryRoot);
    m_groups.fill(groups, devices, statuses, mappings);
    m_groups.setSilent(false);
    endResetModel();
}

TreeItemModel* DeviceSelectionTreeSourceModel::AddTreeGroupItem(const Core::Group& group) {
    QCoreServiceDatabase* db = TreeRecords::cache();
    return m_groups.addGroup(group, db ? db->GetGroups() : Groups{});
}

void DeviceSelectionTreeSourceModel::AddTreeDeviceItem(const Device::Device& device, const Device::DeviceStatus& status) {
    QCoreServiceDatabase* db = TreeRecords::cache();
    m_groups.addChannels(device, status, db ? db->GetChannelGroupMappings() : Mappings{});
}

void DeviceSelectionTreeSourceModel::AddTreeChannelItemToRoot(const Device::Device::Channel& channel) {
    Device::Device device;
    Device::DeviceStatus status;
    if (QCoreServiceDatabase* db = TreeRecords::cache()) {
        db->FindDevice(channel.deviceID, device);
        db->FindDeviceStatus(channel.deviceID, status);
    }
    const QString key = q(Library::ChannelKey::join(channel.deviceID, channel.channelID));
    m_groups.addNode(m_categoryRoot, newTreeItemInfo(key, ItemType::Camera, deviceItemStatus(status), q(channel.name),
                                                     q(channel.channelName), q(channel.channelName),
                                                     q(device.connectInfo.host), q(channel.channelID).toInt()));
}

// ---- changing ------------------------------------------------------------------------------

void DeviceSelectionTreeSourceModel::UpdateTreeGroupItem(const Core::Group& group) { m_groups.updateGroup(group); }

void DeviceSelectionTreeSourceModel::UpdateTreeChannelItem(const Device::Device::Channel& channel) {
    m_groups.renameItem(q(Library::ChannelKey::join(channel.deviceID, channel.channelID)), q(channel.name));
}

void DeviceSelectionTreeSourceModel::RemoveTreeChannelItem(const QString& key) { m_groups.removeItem(key); }

// ---- service events ------------------------------------------------------------------------

void DeviceSelectionTreeSourceModel::handleServiceEvent(const EventBase& e) {
    switch (e.EventTypeId()) {
    case Core::FullInfoEvent::TypeId: {
        const auto& ev = as<Core::FullInfoEvent>(e);
        // The event is one consistent snapshot; the cache may already hold later changes.
        fill(ev.groups, ev.devices, ev.devicesStatus, ev.channelGroupMappings);
        break;
    }
    case Core::SaveGroupEvent::TypeId:
        m_groups.saveGroup(as<Core::SaveGroupEvent>(e).group);
        break;
    default:
        // A new device's channels come with its group and mapping events.
        m_groups.handleEvent(e);
        break;
    }
}
