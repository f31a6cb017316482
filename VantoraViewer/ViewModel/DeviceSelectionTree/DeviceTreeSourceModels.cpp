#include "DeviceTreeSourceModels.h"

#include "QCoreServiceDatabase.h"

#include "AlarmKey.h"
#include "ChannelKey.h"
#include "Logging.h"
#include "ViewerLogging.h"

#include <QCoreApplication>
#include <QDebug>

using namespace Vantora;
using ItemType = VantoraViewerDefine::VantoraItemType;
using ItemStatus = VantoraViewerDefine::VantoraItemStatus;
using Vantora::Library::AlarmKey;

namespace {

// The alarm pick lists' lines carry the service's prefix; the device and channel lists' lines
// have no prefix of their own.
constexpr const char* kServiceTag = "[SERVICE] ";
constexpr const char* kNoPrefix = "";
// The search-result tree writes its rows to Qt's debug stream.

QString pickListDeviceName(const Device::Device& device) {
    return QString::fromStdString(device.model) + QLatin1Char('(') + QString::fromStdString(device.connectInfo.host) +
           QLatin1Char(')');
}

} // namespace

// ---- devices with their channels -----------------------------------------------------------

DevicePhysicalTreeSourceModel::DevicePhysicalTreeSourceModel(QObject* parent) : DeviceTreeSourceModelBase(parent) {
    setupCategoryTree(tr("Root"));
    connectServiceEvents();
}

void DevicePhysicalTreeSourceModel::readDevices(bool allChannels) {
    m_allChannels = allChannels;
    rebuildFromCache();
}

void DevicePhysicalTreeSourceModel::addDeviceNodes(const Device::Device& device, const Device::DeviceStatus& status) {
    addTreeDeviceItem(device, status);
    if (m_allChannels || status.status == Device::Connected) {
        addTreeDeviceChannelItem(device, status);
    }
}

void DevicePhysicalTreeSourceModel::addTreeDeviceItem(const Device::Device& device, const Device::DeviceStatus& status) {
    VLOG_DEBUG(kNoPrefix, "AddTreeDeviceItem device:{} {}", device.name, device.deviceID);
    addSilently(m_categoryRoot,
                newTreeItemInfo(q(device.deviceID), ItemType::Device, deviceItemStatus(status), pickListDeviceName(device)));
}

void DevicePhysicalTreeSourceModel::addTreeDeviceChannelItem(const Device::Device& device,
                                                             const Device::DeviceStatus& status) {
    TreeItemModel* deviceNode = findNode(q(device.deviceID));
    if (!deviceNode) {
        return;
    }
    for (const auto& [channelID, channel] : device.channels) {
        int itemStatus = ItemStatus::Abnormal;
        const auto entry = status.channelStatuses.find(channelID);
        if (entry != status.channelStatuses.end()) {
            itemStatus = channelItemStatus(entry->second.status);
            VLOG_DEBUG(kNoPrefix, "addTreeDeviceChannelItem ch:{} status:{}", channel.channelID, itemStatus);
        }
        const QString reported = q(channel.channelName);
        const QString key = q(Library::ChannelKey::join(device.deviceID, channelID));
        const QString host = q(device.connectInfo.host);
        TreeItemModel* node =
            addSilently(deviceNode, newTreeItemInfo(key, ItemType::Camera, itemStatus, q(channel.name), reported,
                                                    reported, host, q(channel.channelID).toInt()));
        VLOG_DEBUG(kNoPrefix, "AddTreeDeviceItem channel:{} ++", node->getUuid().toStdString());
    }
}

bool DevicePhysicalTreeSourceModel::isSelectableType(int itemType) const {
    return itemType == ItemType::Camera || itemType == ItemType::Channel;
}

// ---- devices with their alarm inputs -------------------------------------------------------

DeviceAlarmInTreeSourceModel::DeviceAlarmInTreeSourceModel(QObject* parent) : DeviceTreeSourceModelBase(parent) {
    setupCategoryTree(tr("Root"));
    connectServiceEvents();
}

void DeviceAlarmInTreeSourceModel::readAlarmIn(bool isNetworkAlarmIn) {
    m_isNetworkAlarmIn = isNetworkAlarmIn;
    VLOG_DEBUG(kServiceTag, "DeviceAlarmInTreeSourceModel::readAlarmIn()");
    rebuildFromCache();
}

void DeviceAlarmInTreeSourceModel::addDeviceNodes(const Device::Device& device, const Device::DeviceStatus& status) {
    addTreeDeviceItem(device, status);
    addTreeDeviceAlarmInItem(device, status);
}

void DeviceAlarmInTreeSourceModel::addTreeDeviceItem(const Device::Device& device, const Device::DeviceStatus& status) {
    VLOG_DEBUG(kServiceTag, "DeviceAlarmInTreeSourceModel::AddTreeDeviceItem device:{} {}", device.name, device.deviceID);
    addSilently(m_categoryRoot,
                newTreeItemInfo(q(device.deviceID), ItemType::Device, deviceItemStatus(status), pickListDeviceName(device)));
}

void DeviceAlarmInTreeSourceModel::addTreeDeviceAlarmInItem(const Device::Device& device, const Device::DeviceStatus&) {
    TreeItemModel* deviceNode = findNode(q(device.deviceID));
    if (!deviceNode) {
        return;
    }
    const QString model = q(device.model);
    const QString host = q(device.connectInfo.host);
    if (!m_isNetworkAlarmIn) {
        for (const auto& [key, input] : device.deviceInputs) {
            VLOG_DEBUG(kServiceTag, "DeviceAlarmInTreeSourceModel::addTreeDeviceAlarmInItem {} -- {}", key, input.deviceInputID);
            const QString name = model + QLatin1Char('-') + padded(input.deviceInputID, device.deviceInputs.size()) +
                                 QStringLiteral("(AlarmIn)");
            addSilently(deviceNode,
                        newTreeItemInfo(q(AlarmKey::join(device.deviceID, key)), ItemType::AlarmIn, ItemStatus::Normal,
                                        name, name, name, host, q(input.deviceInputID).toInt()));
        }
        return;
    }
    for (const auto& [channelID, channel] : device.channels) {
        for (const auto& [key, input] : channel.networkAlarmInputs) {
            const QString name = model + QStringLiteral("-CH") + padded(channelID, device.channels.size()) +
                                 QLatin1Char('-') + q(key) + QStringLiteral(" (Alarm Input)");
            addSilently(deviceNode,
                        newTreeItemInfo(q(AlarmKey::join(device.deviceID, channelID, key)), ItemType::AlarmIn,
                                        ItemStatus::Normal, name, name, name, host, q(input.channelInputID).toInt()));
        }
    }
}

bool DeviceAlarmInTreeSourceModel::isSelectableType(int itemType) const { return itemType == ItemType::AlarmIn; }

// ---- devices with their alarm outputs ------------------------------------------------------

DeviceAlarmOutTreeSourceModel::DeviceAlarmOutTreeSourceModel(QObject* parent) : DeviceTreeSourceModelBase(parent) {
    setupCategoryTree(tr("Root"));
    connectServiceEvents();
}

void DeviceAlarmOutTreeSourceModel::readAlarmOut() {
    VLOG_DEBUG(kServiceTag, "DeviceAlarmOutTreeSourceModel::readAlarmOut()");
    rebuildFromCache();
}

void DeviceAlarmOutTreeSourceModel::addDeviceNodes(const Device::Device& device, const Device::DeviceStatus& status) {
    addTreeDeviceItem(device, status);
    addTreeDeviceAlarmOutItem(device, status);
}

void DeviceAlarmOutTreeSourceModel::addTreeDeviceItem(const Device::Device& device, const Device::DeviceStatus& status) {
    VLOG_DEBUG(kServiceTag, "DeviceAlarmOutTreeSourceModel::AddTreeDeviceItem device:{} {}", device.name, device.deviceID);
    addSilently(m_categoryRoot,
                newTreeItemInfo(q(device.deviceID), ItemType::Device, deviceItemStatus(status), pickListDeviceName(device)));
}

void DeviceAlarmOutTreeSourceModel::addTreeDeviceAlarmOutItem(const Device::Device& device,
                                                              const Device::DeviceStatus&) {
    TreeItemModel* deviceNode = findNode(q(device.deviceID));
    if (!deviceNode) {
        return;
    }
    for (const auto& [key, output] : device.deviceOutputs) {
        VLOG_DEBUG(kServiceTag, "DeviceAlarmOutTreeSourceModel::addTreeDeviceAlarmOutItem deviceoutput:{} -- {} -- {}", key,
                   output.deviceOutputID, output.outputType);
        const char* kind = output.outputType == 1 ? "Beep" : "AlarmOut";
        const QString name = q(device.model) + QLatin1Char('-') +
                             padded(output.deviceOutputID, device.deviceOutputs.size()) + QStringLiteral(" (") +
                             QCoreApplication::translate("VantoraLinguist", kind) + QLatin1Char(')');
        TreeItemModel* node =
            addSilently(deviceNode, newTreeItemInfo(q(AlarmKey::join(device.deviceID, key)), ItemType::AlarmOutput,
                                                    ItemStatus::Normal, name, name, name, q(device.connectInfo.host),
                                                    q(output.deviceOutputID).toInt()));
        VLOG_DEBUG(kServiceTag, "addTreeDeviceAlarmOutItem alarm:{} ++", node->getUuid().toStdString());
    }
}

bool DeviceAlarmOutTreeSourceModel::isSelectableType(int itemType) const { return itemType == ItemType::AlarmOutput; }

// ---- the devices alone ---------------------------------------------------------------------

DeviceEventTreeSourceModel::DeviceEventTreeSourceModel(QObject* parent) : DeviceTreeSourceModelBase(parent) {
    setupCategoryTree(tr("Root"));
    connectServiceEvents();
}

void DeviceEventTreeSourceModel::readDevice() {
    VLOG_DEBUG(kNoPrefix, "DeviceEventTreeSourceModel::readDevice()");
    rebuildFromCache();
}

void DeviceEventTreeSourceModel::addDeviceNodes(const Device::Device& device, const Device::DeviceStatus& status) {
    addTreeDeviceItem(device, status);
}

void DeviceEventTreeSourceModel::addTreeDeviceItem(const Device::Device& device, const Device::DeviceStatus& status) {
    VLOG_DEBUG(kNoPrefix, "DeviceEventTreeSourceModel::addTreeDeviceItem device:{} {}", device.name, device.deviceID);
    addSilently(m_categoryRoot,
                newTreeItemInfo(q(device.deviceID), ItemType::Device, deviceItemStatus(status), pickListDeviceName(device)));
}

bool DeviceEventTreeSourceModel::isSelectableType(int itemType) const { return itemType == ItemType::Device; }

// ---- the devices and channels of a search result -------------------------------------------

DeviceFilterTreeSourceModel::DeviceFilterTreeSourceModel(QObject* parent) : DeviceTreeSourceModelBase(parent) {
    setupCategoryTree(tr("Root"));
}

void DeviceFilterTreeSourceModel::setDevices(const QVector<QStringList>& cameraList) {
    qCDebug(lcModel) << "DeviceFilterTreeSourceModel::setDevices" << cameraList;
    removeAll();
    beginResetModel();
    for (const QStringList& row : cameraList) {
        TreeItemModel* deviceNode = addTreeDeviceItem(row.value(0), row.value(2));
        if (!row.value(1).isEmpty()) {
            addChannelItem(deviceNode, row.value(1), row.value(3));
        }
    }
    endResetModel();
}

void DeviceFilterTreeSourceModel::setSelectableDeviceItem(bool isSelectableDeviceItem) {
    m_isSelectableDeviceItem = isSelectableDeviceItem;
}

void DeviceFilterTreeSourceModel::removeAll() {
    beginResetModel();
    clearCategory();
    endResetModel();
}

TreeItemModel* DeviceFilterTreeSourceModel::addTreeDeviceItem(const QString& deviceId, const QString& deviceName) {
    if (TreeItemModel* existing = findNode(deviceId)) {
        return existing;
    }
    QString name = deviceName;
    Device::Device device;
    if (QCoreServiceDatabase* db = TreeRecords::cache()) {
        if (db->FindDevice(deviceId.toStdString(), device)) {
            name = q(device.name);
        }
    }
    return addSilently(m_categoryRoot, newTreeItemInfo(deviceId, ItemType::Device, ItemStatus::Normal, name));
}

void DeviceFilterTreeSourceModel::addChannelItem(TreeItemModel* deviceNode, const QString& channelId,
                                                 const QString& channelName) {
    if (!deviceNode) {
        return;
    }
    const QString deviceId = deviceNode->getUuid();
    const QString uuid = Library::ChannelKey::join(deviceId, channelId);
    if (findNode(uuid)) {
        return;
    }
    QString name = channelName;
    Device::Device::Channel channel;
    if (QCoreServiceDatabase* db = TreeRecords::cache()) {
        if (db->FindChannel(deviceId.toStdString(), channelId.toStdString(), channel)) {
            name = q(channel.name);
        }
    }
    addSilently(deviceNode, newTreeItemInfo(uuid, ItemType::Camera, ItemStatus::Normal, name, QString(),
                                            deviceNode->getName(), QString(), channelId.toInt()));
}

bool DeviceFilterTreeSourceModel::isSelectableType(int itemType) const {
    return itemType == ItemType::Camera || itemType == ItemType::Channel ||
           (itemType == ItemType::Device && m_isSelectableDeviceItem);
}
