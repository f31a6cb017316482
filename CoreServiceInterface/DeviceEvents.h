#pragma once

#include "DeviceEventBase.h"

#include <map>
#include <string>

namespace Vantora::Device {

// Type ids of the device events; the service dispatches on EventBase::EventTypeId.
enum DeviceEventType : int {
    DeviceStatusEventType = 1,
    ChannelStatusEventType = 2,
    AlarmOutputStatusEventType = 3,
    DeviceAlarmEventType = 4,
    // 5 is not used.
    DeviceProfileInfoEventType = 6,
    MediaDisconnectedEventType = 7,
};

// A device event about one channel, or about none when `channelID` is empty.
class ChannelEventBase : public DeviceEventBase {
public:
    std::string channelID; // one-based ("1" is the device's first channel)

protected:
    ChannelEventBase() = default;
    ChannelEventBase(const ChannelEventBase&) = default;
    ChannelEventBase& operator=(const ChannelEventBase&) = default;
    ~ChannelEventBase() = default;
};

// An alarm, analytics detection or system failure the device reported, starting or ending.
class DeviceAlarmEvent : public ChannelEventBase {
public:
    static constexpr int TypeId = DeviceAlarmEventType;

    std::string type; // event-type name, such as "MotionDetection" or "Videoloss.End"
    bool isDevice = false;
    bool isChannel = false;
    std::map<std::string, std::string> sourceParameters;
    std::map<std::string, std::string> dataParameters;
    bool data = false; // true while the condition holds

    std::string EventTypeName() const override { return "DeviceAlarmEvent"; }
    int EventTypeId() const override { return TypeId; }

    // One log line of every field; map entries in key order.
    std::string ToString() const;
};

// An alarm output of the device was switched.
class AlarmOutputStatusEvent : public DeviceEventBase {
public:
    static constexpr int TypeId = AlarmOutputStatusEventType;

    std::string deviceOutputID; // the output number exactly as the device reported it
    bool status = false;        // true: on

    // The stored event logs know this record under this name, not the class name.
    std::string EventTypeName() const override { return "AlarmOutStatusEvent"; }
    int EventTypeId() const override { return TypeId; }

    std::string ToString() const;
};

// The stream of an opened media was lost.
class MediaDisconnectedEvent : public ChannelEventBase {
public:
    static constexpr int TypeId = MediaDisconnectedEventType;

    std::string mediaID;

    std::string EventTypeName() const override { return "MediaDisconnectedEvent"; }
    int EventTypeId() const override { return TypeId; }
};

} // namespace Vantora::Device
