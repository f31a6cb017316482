#pragma once

#include "DeviceEvents.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace Vantora::Device {

class DeviceObjectComposer;

// Turns the parts of a device's event stream into device event records, configuration-change
// notices and alarm-output changes. One dispatcher per event stream, fed one part at a time
// on the device client's strand; the handlers are called synchronously there.
class IEventStatusDispatcher {
public:
    using EventHandler = std::function<void(const std::shared_ptr<DeviceEventBase>&)>;
    using ConfigUriHandler = std::function<void(const std::string&)>;
    using AlarmOutputStatusHandler = std::function<void(const std::string&, bool)>;

    explicit IEventStatusDispatcher(const std::string& logPrefix);
    IEventStatusDispatcher(const IEventStatusDispatcher&) = delete;
    IEventStatusDispatcher& operator=(const IEventStatusDispatcher&) = delete;

    // The body of one part of the stream.
    virtual void ParseNewEvent(const std::string& part) = 0;
    virtual ~IEventStatusDispatcher() = default;

    void SetEventHandlers(EventHandler eventHandler, ConfigUriHandler configUriHandler,
                          AlarmOutputStatusHandler alarmOutputStatusHandler);
    void SetDeviceObjectComposer(std::shared_ptr<DeviceObjectComposer> composer);

    // System events must be among the supported names; any other name passes unless it is
    // one of the names the system drops.
    bool isSupportedEvent(const std::string& name) const;

protected:
    // The device id of the composer's current device record (empty without a composer).
    std::string currentDeviceId() const;
    // Whether debug lines are written at all, so that their texts are only built then.
    static bool debugEnabled();

    std::set<std::string> m_supportedSystemEvents;
    std::set<std::string> m_unsupportedEvents;
    std::shared_ptr<DeviceObjectComposer> m_deviceObjectComposer;
    EventHandler m_eventHandler;
    ConfigUriHandler m_configUriHandler;
    AlarmOutputStatusHandler m_alarmOutputStatusHandler;
    std::string m_logPrefix;
};

// Makes the dispatcher of a new event stream: the JSON one when `schemaBased`, else the
// text one.
using EventStatusDispatcherFactory =
    std::function<std::shared_ptr<IEventStatusDispatcher>(bool schemaBased, const std::string& logPrefix)>;

// The factory the device client uses: SchemaBasedEventStatusDispatcher for JSON streams,
// EventStatusDispatcher for text streams.
std::shared_ptr<IEventStatusDispatcher> makeEventStatusDispatcher(bool schemaBased, const std::string& logPrefix);

// Device time text ("2021-03-04T05:06:07Z"; anything after the seconds is ignored) to
// milliseconds since 1970 UTC, read as UTC; 0 when it gives no valid date in the years
// 1400 to 9999.
long long parseEventTime(const std::string& text);

// The device's zero-based index text to the one-based id text ("0" gives "1"); a text without
// a leading number, or one out of the int range, counts as index 0.
std::string toOneBasedId(const std::string& index);

// Milliseconds since 1970 UTC by the local clock.
long long currentUtcTimeMsec();

} // namespace Vantora::Device
