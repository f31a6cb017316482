#pragma once

#include "LogRecords.h"
#include "ManagementRecords.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Vantora::Core {

// One stored event rule, matched against the event-log records of device alarms. A rule of
// several events remembers the latest time of each event group it has seen, so that it fires
// only while all of them lie within its waiting time. Used on the service's request strand.
class EventRuleRunner {
public:
    // (match time UTC ms, device time ms, rule name, the rule's alert-alarm action)
    using AlertAlarmActionHandler =
        std::function<void(std::int64_t, std::int64_t, const std::string&, const EventRule::AlertAlarmAction&)>;
    // (rule id, the rule's alarm-output action)
    using AlarmOutputActionHandler = std::function<void(const std::string&, const EventRule::AlarmOutputAction&)>;
    // Milliseconds since 1970 UTC, the time a match is stamped with.
    using Clock = std::function<std::int64_t()>;

    explicit EventRuleRunner(const EventRule& rule, Clock clock = {});

    void SetAlertAlarmActionHandler(const AlertAlarmActionHandler& handler) { m_alertAlarmActionHandler = handler; }
    void SetAlarmOutputActionHandler(const AlarmOutputActionHandler& handler) { m_alarmOutputActionHandler = handler; }

    // True when the rule matched and its actions were called.
    bool ProcessEvent(const std::shared_ptr<EventLog>& log);

    bool containEvent(const EventLog& log) const;
    static bool containItem(const EventRule::Event& event, const EventLog& log);
    bool containInterval(const EventLog& log);
    bool containSchedule() const { return true; }

    const EventRule& Rule() const { return m_rule; }

private:
    EventRule m_rule;
    std::map<std::string, std::int64_t> m_lastEventTimes;
    AlertAlarmActionHandler m_alertAlarmActionHandler;
    AlarmOutputActionHandler m_alarmOutputActionHandler;
    Clock m_clock;
};

} // namespace Vantora::Core
