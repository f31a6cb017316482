#pragma once

#include "DeviceTreeSourceModelBase.h"

#include <QStringList>
#include <QVector>

// The pick lists of the selection trees that setup and search pages embed. The four cache-fed
// ones show only their category root until read, and are rebuilt whole (one model reset) by
// every read and by each event that changes the set of devices; they never follow statuses.

// Devices with their channels.
class DevicePhysicalTreeSourceModel : public DeviceTreeSourceModelBase {
    Q_OBJECT
public:
    explicit DevicePhysicalTreeSourceModel(QObject* parent = nullptr);

    // Without `allChannels`, only connected devices get their channels.
    Q_INVOKABLE void readDevices(bool allChannels = true);

    void addTreeDeviceItem(const Vantora::Device::Device& device, const Vantora::Device::DeviceStatus& status);
    void addTreeDeviceChannelItem(const Vantora::Device::Device& device, const Vantora::Device::DeviceStatus& status);

protected:
    bool isSelectableType(int itemType) const override;
    // An event rebuilds with every channel, whatever the page read.
    void rebuildOnServiceEvent() override { readDevices(true); }
    void addDeviceNodes(const Vantora::Device::Device& device, const Vantora::Device::DeviceStatus& status) override;

private:
    bool m_allChannels = true;
};

// Devices with their own alarm inputs, or with the network alarm inputs of their channels.
class DeviceAlarmInTreeSourceModel : public DeviceTreeSourceModelBase {
    Q_OBJECT
public:
    explicit DeviceAlarmInTreeSourceModel(QObject* parent = nullptr);

    // The flag is kept for the rebuilds that events cause.
    Q_INVOKABLE void readAlarmIn(bool isNetworkAlarmIn = false);

    void addTreeDeviceItem(const Vantora::Device::Device& device, const Vantora::Device::DeviceStatus& status);
    void addTreeDeviceAlarmInItem(const Vantora::Device::Device& device, const Vantora::Device::DeviceStatus& status);

protected:
    bool isSelectableType(int itemType) const override;
    void rebuildOnServiceEvent() override { readAlarmIn(m_isNetworkAlarmIn); }
    void addDeviceNodes(const Vantora::Device::Device& device, const Vantora::Device::DeviceStatus& status) override;

private:
    bool m_isNetworkAlarmIn = false;
};

// Devices with their alarm outputs.
class DeviceAlarmOutTreeSourceModel : public DeviceTreeSourceModelBase {
    Q_OBJECT
public:
    explicit DeviceAlarmOutTreeSourceModel(QObject* parent = nullptr);

    Q_INVOKABLE void readAlarmOut();

    void addTreeDeviceItem(const Vantora::Device::Device& device, const Vantora::Device::DeviceStatus& status);
    void addTreeDeviceAlarmOutItem(const Vantora::Device::Device& device, const Vantora::Device::DeviceStatus& status);

protected:
    bool isSelectableType(int itemType) const override;
    void rebuildOnServiceEvent() override { readAlarmOut(); }
    void addDeviceNodes(const Vantora::Device::Device& device, const Vantora::Device::DeviceStatus& status) override;
};

// The devices alone.
class DeviceEventTreeSourceModel : public DeviceTreeSourceModelBase {
    Q_OBJECT
public:
    explicit DeviceEventTreeSourceModel(QObject* parent = nullptr);

    Q_INVOKABLE void readDevice();

    void addTreeDeviceItem(const Vantora::Device::Device& device, const Vantora::Device::DeviceStatus& status);

protected:
    bool isSelectableType(int itemType) const override;
    void rebuildOnServiceEvent() override { readDevice(); }
    void addDeviceNodes(const Vantora::Device::Device& device, const Vantora::Device::DeviceStatus& status) override;
};

// The devices and channels named by a log search's rows, each once; names come from the cache
// when it knows the id, else from the row. It follows no service events.
class DeviceFilterTreeSourceModel : public DeviceTreeSourceModelBase {
    Q_OBJECT
public:
    explicit DeviceFilterTreeSourceModel(QObject* parent = nullptr);

    // Each row: device id, channel id (empty for the device itself), fallback device name,
    // fallback channel name.
    Q_INVOKABLE void setDevices(const QVector<QStringList>& cameraList);
    Q_INVOKABLE void setSelectableDeviceItem(bool isSelectableDeviceItem);
    bool isSelectableDeviceItem() const { return m_isSelectableDeviceItem; }

    void removeAll();
    TreeItemModel* addTreeDeviceItem(const QString& deviceId, const QString& deviceName);
    void addChannelItem(TreeItemModel* deviceNode, const QString& channelId, const QString& channelName);

protected:
    bool isSelectableType(int itemType) const override;
    void handleServiceEvent(const Vantora::EventBase&) override {}

private:
    bool m_isSelectableDeviceItem = false;
};
