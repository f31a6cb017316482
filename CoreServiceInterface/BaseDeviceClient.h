#pragma once

#include "DeviceEventBase.h"
#include "DeviceRecords.h"
#include "IDeviceClient.h"

#include <string>
#include <utility>

namespace Vantora::Device {

// A device client for one registered device. The service releases it with Release and
// then polls IsReleased until it answers true.
class BaseDeviceClient : public IDeviceClient {
public:
    BaseDeviceClient(std::string deviceID, DeviceProtocolType protocolType)
        : m_deviceID(std::move(deviceID)), m_protocolType(protocolType) {}
    ~BaseDeviceClient() override = default;

    virtual bool IsReleased() { return true; }
    virtual void Release() {}
    virtual void SetDeviceEventHandler(const DeviceEventHandler& handler) {}
    virtual DeviceProtocolType GetDeviceProtocolType() { return m_protocolType; }
    virtual const std::string& GetDeviceID() { return m_deviceID; }

private:
    const std::string m_deviceID;
    const DeviceProtocolType m_protocolType;
};

} // namespace Vantora::Device
