#include "DeviceTreeSourceModels.h"

#include "QCoreServiceDatabase.h"

#include "Model/TreeLogging.h"

#include <QDebug>

using namespace Vantora;
using ItemType = VantoraViewerDefine::VantoraItemType;
using ItemStatus = VantoraViewerDefine::VantoraItemStatus;

namespace {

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
    qCDebug(lcTreeModel) << "AddTreeDeviceItem device:" << q(device.name) << q(device.deviceID);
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
            qCDebug(lcTreeModel) << "addTreeDeviceChannelItem ch:" << q(channel.channelID) << "status:" << itemStatus;
        }
        const QString reported = q(channel.channelName);
        TreeItemModel* node = addSilently(
            deviceNode, newTreeItemInfo(q(device.deviceID + "_" + channelID), ItemType::Camera, itemStatus, q(channel.name),
                                        reported, reported, q(device.connectInfo.host), q(channel.channelID).toInt()));
        qCDebug(lcTreeModel) << "AddTreeDeviceItem channel:" << node->getUuid() << "++";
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
    qCDebug(lcTreeModel) << "[SERVICE] DeviceAlarmInTreeSourceModel::readAlarmIn()";
    rebuildFromCache();
}

void DeviceAlarmInTreeSourceModel::addDeviceNodes(const Device::Device& device, const Device::DeviceStatus& status) {
    addTreeDeviceItem(device, status);
    addTreeDeviceAlarmInItem(device, status);
}

void DeviceAlarmInTreeSourceModel::addTreeDeviceItem(const Device::Device& device, const Device::DeviceStatus& status) {
    qCDebug(lcTreeModel) << "[SERVICE] DeviceAlarmInTreeSourceModel::AddTreeDeviceItem device:" << q(device.name)
                         << q(device.deviceID);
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
            qCDebug(lcTreeModel) << "[SERVICE] DeviceAlarmInTreeSourceModel::addTreeDeviceAlarmInItem" << q(key) << "--"
                                 << q(input.deviceInputID);
            const QString name = model + QLatin1Char('-') + padded(input.deviceInputID, device.deviceInputs.size()) +
                                 QStringLiteral("(AlarmIn)");
            addSilently(deviceNode, newTreeItemInfo(q(device.deviceID + "_" + key), ItemType::AlarmIn, ItemStatus::Normal,
                                                    name, name, name, host, q(input.deviceInputID).toInt()));
        }
        return;
    }
    for (const auto& [channelID, channel] : device.channels) {
        for (const auto& [key, input] : channel.networkAlarmInputs) {
            const QString name = model + QStringLiteral("-CH") + padded(channelID, device.channels.size()) +
                                 QLatin1Char('-') + q(key) + QStringLiteral(" (Alarm Input)");
            addSilently(deviceNode,
                        newTreeItemInfo(q(device.deviceID + "_" + channelID + "_" + key), ItemType::AlarmIn,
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
    qCDebug(lcTreeModel) << "[SERVICE] DeviceAlarmOutTreeSourceModel::readAlarmOut()";
    rebuildFromCache();
}

void DeviceAlarmOutTreeSourceModel::addDeviceNodes(const Device::Device& device, const Device::DeviceStatus& status) {
    addTreeDeviceItem(device, status);
    addTreeDeviceAlarmOutItem(device, status);
}

void DeviceAlarmOutTreeSourceModel::addTreeDeviceItem(const Device::Device& device, const Device::DeviceStatus& status) {
    qCDebug(lcTreeModel) << "[SERVICE] DeviceAlarmOutTreeSourceModel::AddTreeDeviceItem device:" << q(device.name)
                         << q(device.deviceID);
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
        qCDebug(lcTreeModel) << "[SERVICE] DeviceAlarmOutTreeSourceModel::addTreeDeviceAlarmOutItem deviceoutput:" << q(key)
                             << "--" << q(output.deviceOutputID) << "--" << output.outputType;
        const QString name = q(device.model) + QLatin1Char('-') + padded(output.deviceOutputID, device.deviceOutputs.size()) +
                             (output.outputType == 1 ? QStringLiteral(" (Beep)") : QStringLiteral(" (AlarmOut)"));
        TreeItemModel* node = addSilently(
            deviceNode, newTreeItemInfo(q(device.deviceID + "_" + key), ItemType::AlarmOutput, ItemStatus::Normal, name,
                                        name, name, q(device.connectInfo.host), q(output.deviceOutputID).toInt()));
        qCDebug(lcTreeModel) << "[SERVICE] addTreeDeviceAlarmOutItem alarm:" << node->getUuid() << "++";
    }
}

bool DeviceAlarmOutTreeSourceModel::isSelectableType(int itemType) const { return itemType == ItemType::AlarmOutput; }

// ---- the devices alone ---------------------------------------------------------------------

DeviceEventTreeSourceModel::DeviceEventTreeSourceModel(QObject* parent) : DeviceTreeSourceModelBase(parent) {
    setupCategoryTree(tr("Root"));
    connectServiceEvents();
}

void DeviceEventTreeSourceModel::readDevice() {
    qCDebug(lcTreeModel) << "DeviceEventTreeSourceModel::readDevice()";
    rebuildFromCache();
}

void DeviceEventTreeSourceModel::addDeviceNodes(const Device::Device& device, const Device::DeviceStatus& status) {
    addTreeDeviceItem(device, status);
}

void DeviceEventTreeSourceModel::addTreeDeviceItem(const Device::Device& device, const Device::DeviceStatus& status) {
    qCDebug(lcTreeModel) << "DeviceEventTreeSourceModel::addTreeDeviceItem device:" << q(device.name)
                         << q(device.deviceID);
    addSilently(m_categoryRoot,
                newTreeItemInfo(q(device.deviceID), ItemType::Device, deviceItemStatus(status), pickListDeviceName(device)));
}

bool DeviceEventTreeSourceModel::isSelectableType(int itemType) const { return itemType == ItemType::Device; }

// ---- the devices and channels of a search result -------------------------------------------

DeviceFilterTreeSourceModel::DeviceFilterTreeSourceModel(QObject* parent) : DeviceTreeSourceModelBase(parent) {
    setupCategoryTree(tr("Root"));
}

void DeviceFilterTreeSourceModel::setDevices(const QVector<QStringList>& cameraList) {
    qCDebug(lcTreeModel) << "DeviceFilterTreeSourceModel::setDevices" << cameraList;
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
    const QString uuid = deviceId + QLatin1Char('_') + channelId;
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
