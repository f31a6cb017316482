#pragma once

#include "ServiceRecords.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vantora::Device {

// Base of every event a device client raises (type ids 1 to 7, 5 unused).
class DeviceEventBase : public EventBase {
public:
    std::string deviceID;
    // The device's own time of the event; 0 when the device gave none.
    std::int64_t deviceUtcTimeMsec = 0;

    int EventOrigin() const override { return 1; }

protected:
    DeviceEventBase() = default;
    DeviceEventBase(const DeviceEventBase&) = default;
    DeviceEventBase& operator=(const DeviceEventBase&) = default;
    ~DeviceEventBase() = default;
};

// How a device client hands its events to the service; callable from any device thread.
using DeviceEventHandler = std::function<void(const std::shared_ptr<DeviceEventBase>&)>;

} // namespace Vantora::Device
