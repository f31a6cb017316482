#pragma once

#include "EventRuleRunner.h"
#include "LogRecords.h"
#include "ManagementRecords.h"

#include "DeviceEvents.h"
#include "DeviceRecords.h"
#include "ServiceRecords.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Core {

// The event-rule engine: one runner per stored rule. Device alarms become event-log records
// that are filed through the write-to-log action and matched against every rule; device
// status changes become system records that are filed only. The engine acts through the
// three handlers the service installs. Used on the service's request strand only.
class EventRuleManager {
public:
    using AlertAlarmActionHandler = EventRuleRunner::AlertAlarmActionHandler;
    using AlarmOutputActionHandler = EventRuleRunner::AlarmOutputActionHandler;
    using WriteToLogActionHandler = std::function<void(const std::shared_ptr<EventLog>&)>;
    using Clock = EventRuleRunner::Clock;

    explicit EventRuleManager(Clock clock = {});

    // Both are copied into every runner, present and future.
    void SetAlertAlarmActionHandler(const AlertAlarmActionHandler& handler);
    void SetAlarmOutputActionHandler(const AlarmOutputActionHandler& handler);
    void SetWriteToLogActionHandler(const WriteToLogActionHandler& handler) { m_writeToLogActionHandler = handler; }

    // Saves each rule; runners of other ids stay.
    void SetEventRules(const std::map<std::string, EventRule>& rules);
    // A fresh runner (nothing seen yet) in place of any earlier one of the same id.
    void SaveEventRule(const EventRule& rule);
    // Ids without a rule are ignored. Outputs the rules switched on are left alone.
    void RemoveEventRule(const std::vector<std::string>& eventRuleIDs);

    // Device alarms and device status events; every other event is ignored.
    void ProcessEvent(const std::shared_ptr<EventBase>& event);
    void SendDeviceStatusEvent(const std::string& deviceID, const Device::DeviceStatusType& status);

    static bool isIgnoredEvent(const std::shared_ptr<Device::DeviceAlarmEvent>& event);
    static std::string deviceStatusToSystemEventType(const Device::DeviceStatusType& status);

    const std::map<std::string, std::shared_ptr<EventRuleRunner>>& Runners() const { return m_runners; }

private:
    std::map<std::string, std::shared_ptr<EventRuleRunner>> m_runners;
    AlertAlarmActionHandler m_alertAlarmActionHandler;
    AlarmOutputActionHandler m_alarmOutputActionHandler;
    WriteToLogActionHandler m_writeToLogActionHandler;
    Clock m_clock;
};

} // namespace Vantora::Core
