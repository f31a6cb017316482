#pragma once

#include "DeviceTreeSourceModelBase.h"

// The device list page's tree: every registered device with all its channels, used or not,
// directly under one root. Device-set changes that alter names or in-use flags rebuild it;
// added and removed devices are applied one at a time; statuses are patched in place.
class DeviceListTreeSourceModel : public DeviceTreeSourceModelBase {
    Q_OBJECT
public:
    explicit DeviceListTreeSourceModel(QObject* parent = nullptr);
    ~DeviceListTreeSourceModel() override;

    Q_INVOKABLE void readDevices();

    void addTreeDeviceItem(const Vantora::Device::Device& device, const Vantora::Device::DeviceStatus& status);
    // Unused channels are marked so only here, from the in-use flag at build time.
    void addTreeDeviceChannelItem(const Vantora::Device::Device& device, const Vantora::Device::DeviceStatus& status);

signals:
    // After every rebuild, addition and removal: the page expands the whole tree.
    void expand();

protected:
    bool isSelectableType(int itemType) const override;
    void handleServiceEvent(const Vantora::EventBase& event) override;

private:
    void addDevice(const Vantora::EventBase& event);
    void removeDevices(const Vantora::EventBase& event);
    void deviceStatusEvent(const Vantora::EventBase& event);
    void channelStatusEvent(const Vantora::EventBase& event);
    void patchChannel(const std::string& deviceID, const Vantora::Device::ChannelStatus& status);
};
