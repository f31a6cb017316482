#include "DeviceListTreeSourceModel.h"

#include "QCoreServiceDatabase.h"

#include "ChannelKey.h"
#include "Logging.h"
#include "ViewerLogging.h"

#include "DeviceStatusEvents.h"
#include "ServiceEvents.h"

#include <QDebug>
#include <QStringList>

using namespace Vantora;
using ItemType = VantoraViewerDefine::VantoraItemType;
using ItemStatus = VantoraViewerDefine::VantoraItemStatus;

using TreeRecords::as;

namespace {
constexpr const char* kTag = "[DeviceListTreeSourceModel] ";
// The event handlers' lines go to Qt's debug stream, the others to the application log.
} // namespace

DeviceListTreeSourceModel::DeviceListTreeSourceModel(QObject* parent) : DeviceTreeSourceModelBase(parent) {
    VLOG_DEBUG(kTag, "DeviceListTreeSourceModel()");
    setupCategoryTree(tr("Root"));
    connectServiceEvents();
}

DeviceListTreeSourceModel::~DeviceListTreeSourceModel() { VLOG_DEBUG(kTag, "~DeviceListTreeSourceModel()"); }

void DeviceListTreeSourceModel::readDevices() {
    beginResetModel();
    clearCategory();
    if (QCoreServiceDatabase* db = TreeRecords::cache()) {
        const Devices devices = db->GetDevices();
        const Statuses statuses = db->GetDevicesStatus();
        VLOG_DEBUG(kTag, "DeviceListTreeSourceModel::readDevices device start count:{}", devices.size());
        for (const auto& [deviceID, device] : devices) {
            const Device::DeviceStatus& status = statusOf(statuses, deviceID);
            VLOG_DEBUG(kTag, "DeviceListTreeSourceModel::readDevices device:{} {}", device.connectInfo.host, status.status);
            addTreeDeviceItem(device, status);
            addTreeDeviceChannelItem(device, status);
        }
    }
    endResetModel();
    emit expand();
}

void DeviceListTreeSourceModel::addTreeDeviceItem(const Device::Device& device, const Device::DeviceStatus& status) {
    VLOG_DEBUG(kTag, "AddTreeDeviceItem device:{} {}", device.name, device.deviceID);
    addSilently(m_categoryRoot, newTreeItemInfo(q(device.deviceID), ItemType::Device, deviceItemStatus(status),
                                                q(device.name) + QStringLiteral(" (") + q(device.connectInfo.host) +
                                                    QLatin1Char(')')));
}

void DeviceListTreeSourceModel::addTreeDeviceChannelItem(const Device::Device& device,
                                                         const Device::DeviceStatus& status) {
    TreeItemModel* deviceNode = findNode(q(device.deviceID));
    if (!deviceNode) {
        return;
    }
    const QString host = q(device.connectInfo.host);
    for (const auto& [channelID, channel] : device.channels) {
        int itemStatus = ItemStatus::Abnormal;
        const auto entry = status.channelStatuses.find(channelID);
        if (entry != status.channelStatuses.end()) {
            itemStatus = channel.use ? channelItemStatus(entry->second.status) : ItemStatus::Unused;
        }
        const QString key = q(Library::ChannelKey::join(device.deviceID, channelID));
        const QString reported = q(channel.channelName);
        addSilently(deviceNode, newTreeItemInfo(key, ItemType::Camera, itemStatus, q(channel.name), reported, reported,
                                                host, q(channelID).toInt()));
        VLOG_DEBUG(kTag, "AddTreeDeviceItem channel:{} ++", key.toStdString());
    }
}

bool DeviceListTreeSourceModel::isSelectableType(int itemType) const {
    return itemType == ItemType::Device || itemType == ItemType::Camera || itemType == ItemType::Channel;
}

void DeviceListTreeSourceModel::handleServiceEvent(const EventBase& event) {
    switch (event.EventTypeId()) {
    case Device::DeviceStatusEvent::TypeId:
        deviceStatusEvent(event);
        break;
    case Device::ChannelStatusEvent::TypeId:
        channelStatusEvent(event);
        break;
    case Core::FullInfoEvent::TypeId:
    case Core::SaveChannelsEvent::TypeId:
    case Core::UpdateDevicesEvent::TypeId:
        readDevices();
        break;
    case Core::AddDeviceEvent::TypeId:
        addDevice(event);
        break;
    case Core::RemoveDevicesEvent::TypeId:
        removeDevices(event);
        break;
    default:
        break;
    }
}

void DeviceListTreeSourceModel::addDevice(const EventBase& event) {
    qCDebug(lcModel) << "DeviceListTreeSourceModel::addDevice()";
    const auto& ev = as<Core::AddDeviceEvent>(event);
    if (findNode(q(ev.device.deviceID))) {
        return;
    }
    beginResetModel();
    addTreeDeviceItem(ev.device, ev.deviceStatus);
    addTreeDeviceChannelItem(ev.device, ev.deviceStatus);
    endResetModel();
    emit expand();
}

void DeviceListTreeSourceModel::removeDevices(const EventBase& event) {
    qCDebug(lcModel) << "DeviceListTreeSourceModel::removeDevices()";
    beginResetModel();
    for (const auto& deviceID : as<Core::RemoveDevicesEvent>(event).deviceIDs) {
        const QString id = q(deviceID);
        TreeItemModel* node = m_itemIndex.take(id);
        if (!node) {
            continue;
        }
        // The device's channel keys lie in one range of the ordered index, "<device id>_...", which
        // also holds the keys of devices whose id goes on past an "_" ("d1_a_1" after "d1").
        const QString prefix = Library::ChannelKey::join(id, QString());
        auto it = m_itemIndex.lowerBound(prefix);
        while (it != m_itemIndex.end() && it.key().startsWith(prefix)) {
            if (Library::ChannelKey::parse(it.key()).deviceID() == deviceID) {
                it = m_itemIndex.erase(it);
            } else {
                ++it;
            }
        }
        m_categoryRoot->removeChild(node->row());
    }
    endResetModel();
    emit expand();
}

void DeviceListTreeSourceModel::deviceStatusEvent(const EventBase& event) {
    const auto& ev = as<Device::DeviceStatusEvent>(event);
    const QString id = q(ev.deviceID);
    qCDebug(lcModel) << "DeviceListTreeSourceModel::Event_DeviceStatus deviceUuid " << id;
    if (TreeItemModel* node = findNode(id)) {
        const int status = deviceItemStatus(ev.deviceStatus);
        node->getTreeItemInfo()->setItemStatus(status);
        qCDebug(lcModel) << "DeviceListTreeSourceModel::Event_DeviceStatus deviceUuid [" << id << "] status ["
                             << status << "]";
    }
    for (const auto& entry : ev.deviceStatus.channelStatuses) {
        Device::ChannelStatus status = entry.second;
        status.channelID = entry.first;
        patchChannel(ev.deviceID, status);
    }
}

void DeviceListTreeSourceModel::channelStatusEvent(const EventBase& event) {
    for (const auto& entry : as<Device::ChannelStatusEvent>(event).channelStatuses) {
        patchChannel(entry.second.deviceID, entry.second);
    }
}

void DeviceListTreeSourceModel::patchChannel(const std::string& deviceID, const Device::ChannelStatus& status) {
    const QString key = q(Library::ChannelKey::join(deviceID, status.channelID));
    if (TreeItemModel* node = findNode(key)) {
        // The in-use flag is not looked at: an unused mark lasts only until the first status.
        const int itemStatus = channelItemStatus(status.status);
        node->getTreeItemInfo()->setItemStatus(itemStatus);
        qCDebug(lcModel) << "DeviceListTreeSourceModel::Event_DeviceStatus channelUuid [" << key << "] status ["
                             << itemStatus << "]";
    }
}
