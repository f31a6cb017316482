#pragma once

#include "DeviceEventBase.h"
#include "DeviceRecords.h"

#include <map>
#include <optional>
#include <string>

namespace Vantora::Device {

// A device's connection status changed; after a configuration change it also carries the
// rebuilt device and profiles, on a disconnect only the status.
class DeviceStatusEvent : public DeviceEventBase {
public:
    static constexpr int TypeId = 1;

    DeviceStatus deviceStatus;
    std::optional<Device> device;
    std::optional<DeviceProfileInfo> profileInfo;

    std::string EventTypeName() const override { return "DeviceStatusEvent"; }
    int EventTypeId() const override { return TypeId; }
};

// Only the channels whose status changed.
class ChannelStatusEvent : public DeviceEventBase {
public:
    static constexpr int TypeId = 2;

    std::map<std::string, ChannelStatus> channelStatuses;

    std::string EventTypeName() const override { return "ChannelStatusEvent"; }
    int EventTypeId() const override { return TypeId; }
};

class DeviceProfileInfoEvent : public DeviceEventBase {
public:
    static constexpr int TypeId = 6;

    DeviceProfileInfo profileInfo;

    std::string EventTypeName() const override { return "DeviceProfileInfoEvent"; }
    int EventTypeId() const override { return TypeId; }
};

} // namespace Vantora::Device
