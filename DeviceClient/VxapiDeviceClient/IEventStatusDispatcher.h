#pragma once

#include "DeviceEventBase.h"

#include <functional>
#include <memory>
#include <string>

namespace Vantora::Device {

class DeviceObjectComposer;

// Turns the parts of a device's event stream into device events and configuration and
// alarm-output notices. One dispatcher per event stream; it is fed on the client's strand.
class IEventStatusDispatcher {
public:
    using ConfigChangeHandler = std::function<void(const std::string& configUri)>;
    using AlarmOutputChangeHandler = std::function<void(const std::string& alarmOutputId, bool on)>;

    virtual ~IEventStatusDispatcher() = default;

    // The body of one part of the stream.
    virtual void ParseNewEvent(const std::string& body) = 0;

    void SetDeviceEventHandler(DeviceEventHandler handler) { deviceEventHandler = std::move(handler); }
    void SetConfigChangeHandler(ConfigChangeHandler handler) { configChangeHandler = std::move(handler); }
    void SetAlarmOutputChangeHandler(AlarmOutputChangeHandler handler) { alarmOutputChangeHandler = std::move(handler); }
    void SetObjectComposer(std::shared_ptr<DeviceObjectComposer> composer) { objectComposer = std::move(composer); }

protected:
    DeviceEventHandler deviceEventHandler;
    ConfigChangeHandler configChangeHandler;
    AlarmOutputChangeHandler alarmOutputChangeHandler;
    std::shared_ptr<DeviceObjectComposer> objectComposer;
};

// Makes the dispatcher of a new event stream: the JSON one when `schemaBased`, else the
// text one.
using EventStatusDispatcherFactory =
    std::function<std::shared_ptr<IEventStatusDispatcher>(bool schemaBased, const std::string& logPrefix)>;

} // namespace Vantora::Device
