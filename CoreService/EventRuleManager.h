#pragma once

#include "LogRecords.h"
#include "ManagementRecords.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Core {

// The event-rule engine as the service drives it: the stored rules, kept current when rules
// are saved or removed, and the three actions the service installs. Matching device events
// against the rules joins here with the device-event processing. Used on the service's
// request strand only.
class EventRuleManager {
public:
    // (match time UTC ms, device time ms, rule name, the rule's alert-alarm action)
    using AlertAlarmActionHandler =
        std::function<void(std::int64_t, std::int64_t, const std::string&, const EventRule::AlertAlarmAction&)>;
    // (rule id, the rule's alarm-output action)
    using AlarmOutputActionHandler = std::function<void(const std::string&, const EventRule::AlarmOutputAction&)>;
    using WriteToLogActionHandler = std::function<void(const std::shared_ptr<EventLog>&)>;

    EventRuleManager() = default;

    void SetEventRules(const std::map<std::string, EventRule>& rules);
    // Files a copy of the rule under its id, in place of any earlier one.
    void SaveEventRule(const EventRule& rule);
    // Ids without a rule are ignored.
    void RemoveEventRule(const std::vector<std::string>& eventRuleIDs);
    const std::map<std::string, EventRule>& EventRules() const { return m_rules; }

    void SetAlertAlarmActionHandler(const AlertAlarmActionHandler& handler) { m_alertAlarmAction = handler; }
    void SetAlarmOutputActionHandler(const AlarmOutputActionHandler& handler) { m_alarmOutputAction = handler; }
    void SetWriteToLogActionHandler(const WriteToLogActionHandler& handler) { m_writeToLogAction = handler; }
    const AlertAlarmActionHandler& AlertAlarmAction() const { return m_alertAlarmAction; }
    const AlarmOutputActionHandler& AlarmOutputAction() const { return m_alarmOutputAction; }
    const WriteToLogActionHandler& WriteToLogAction() const { return m_writeToLogAction; }

private:
    std::map<std::string, EventRule> m_rules;
    AlertAlarmActionHandler m_alertAlarmAction;
    AlarmOutputActionHandler m_alarmOutputAction;
    WriteToLogActionHandler m_writeToLogAction;
};

} // namespace Vantora::Core
