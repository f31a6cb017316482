#pragma once

#include "DeviceRecords.h"

#include <string>

namespace Vantora::Device {

// Stand-in until the device client core lands: only the device record the event
// dispatchers read their device id from.
class DeviceObjectComposer {
public:
    void rebuildDevice(const std::string& deviceID, const DeviceConnectInfo& info) {
        m_device.deviceID = deviceID;
        m_device.connectInfo = info;
    }
    const Device& device() const { return m_device; }

private:
    Device m_device;
};

} // namespace Vantora::Device
