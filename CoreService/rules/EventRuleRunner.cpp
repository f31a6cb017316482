/*
 * Decides whether one event-log record fires the stored rule and, if it does, hands the rule's
 * actions to the installed handlers. ProcessEvent drives the checks: containEvent compares type
 * and source item, then containInterval compares times across the rule's events. The map of latest
 * times is the state that lives from one record to the next. Handlers run synchronously,
 * alert-alarm before alarm-output, and a handler that is not set is skipped while the match still
 * counts as true.
 */
#include "EventRuleRunner.h"

#include "AuditLogDetail.h"
#include "ConstantTables.h"
#include "Logging.h"

#include <algorithm>
#include <limits>

namespace Vantora::Core {
namespace {
constexpr const char* kPrefix = "[SERVICE] ";
} // namespace

// An empty clock is replaced here, so ProcessEvent can call m_clock without testing it.
EventRuleRunner::EventRuleRunner(const EventRule& rule, Clock clock)
    : m_rule(rule), m_clock(clock ? std::move(clock) : Clock([] { return NowUtcMsec(); })) {}

bool EventRuleRunner::ProcessEvent(const std::shared_ptr<EventLog>& log) {
    // The order matters: containInterval stores the record's time, so it may run only for a record
    // that already matched by type and item.
    if (!log || !m_rule.isEnabled || !containEvent(*log) || !containInterval(*log)) {
        return false;
    }
    const EventRule::AlertAlarmAction& alert = m_rule.alertAlarmAction;
    if (alert.useAction && m_alertAlarmActionHandler && !alert.items.empty()) {
        m_alertAlarmActionHandler(m_clock(), log->deviceUtcTimeMsec, m_rule.name, alert);
    }
    if (m_rule.alarmOutputAction.useAction && m_alarmOutputActionHandler) {
        m_alarmOutputActionHandler(m_rule.eventRuleID, m_rule.alarmOutputAction);
    }
    return true;
}

bool EventRuleRunner::containEvent(const EventLog& log) const {
    for (const EventRule::Event& event : m_rule.events) {
        const auto group = EventTypeGroups.find(event.type);
        // A type that names no group stands for itself. The one-element list is a named local
        // because the reference below may bind to it.
        const std::vector<std::string> single{event.type};
        const std::vector<std::string>& names = group != EventTypeGroups.end() ? group->second : single;
        if (std::find(names.begin(), names.end(), log.type) == names.end()) {
            continue;
        }
        VLOG_DEBUG(kPrefix, "EventRuleRunner::containEvent - is true type({})", log.type);
        const bool found = containItem(event, log);
        if (found) {
            VLOG_DEBUG(kPrefix, "EventRuleRunner::containItem - is true type({})", log.type);
        } else {
            VLOG_DEBUG(kPrefix, "EventRuleRunner::containItem - is false type({})", log.type);
        }
        // The first entry whose type list holds the record's type decides alone; entries after it
        // are not tried.
        return found;
    }
    return false;
}

bool EventRuleRunner::containItem(const EventRule::Event& event, const EventLog& log) {
    if (event.isAllItem) {
        return true;
    }
    EventRule::ItemID key;
    key.isDevice = log.isDevice;
    key.isChannel = log.isChannel;
    key.deviceID = log.deviceID;
    key.channelID = log.channelID;
    // Alarm inputs are looked up as alarms: both other flags are cleared, while the device and
    // channel ids stay part of the key.
    if (log.type == "NetworkAlarmInput") {
        key.isDevice = false;
        key.isChannel = false;
        key.isAlarm = true;
        key.alarmID = "1";
    } else if (log.type == "AlarmInput") {
        key.isDevice = false;
        key.isChannel = false;
        key.isAlarm = true;
        const auto& source = log.parameters.sourceParameters;
        const auto it = source.find("SystemID");
        key.alarmID = it != source.end() ? it->second : std::string();
    }
    return event.items.count(key) != 0;
}

bool EventRuleRunner::containInterval(const EventLog& log) {
    if (m_rule.events.size() == 1) {
        return true;
    }
    const auto group = EventTypeToGroup.find(log.type);
    const std::string& key = group != EventTypeToGroup.end() ? group->second : log.type;
    // Types of one group share a slot, so a repeat overwrites the earlier time instead of adding a
    // second one.
    m_lastEventTimes[key] = log.serviceUtcTimeMsec;
    if (m_lastEventTimes.size() < m_rule.events.size()) {
        return false;
    }
    const std::int64_t mostRecent = log.serviceUtcTimeMsec;
    std::int64_t oldest = mostRecent;
    for (const auto& [name, time] : m_lastEventTimes) {
        // The map already holds this record's own time, so the oldest time is at most mostRecent.
        oldest = std::min(oldest, time);
    }
    const std::int64_t elapsed = mostRecent - oldest;
    VLOG_DEBUG(kPrefix, "EventRuleRunner::containInterval - mostrecenttime({}),oldesttime({}),elapsedTime({})",
               mostRecent, oldest, elapsed);
    // A waiting time too large to count in milliseconds never runs out.
    constexpr std::int64_t kMaxSeconds = std::numeric_limits<std::int64_t>::max() / 1000;
    if (m_rule.waitingTime > kMaxSeconds) {
        return true;
    }
    // The comparison is strict: times 1000 and 4000 give 3000, which fires at a waiting time of 4
    // seconds but not at 3. The lower clamp keeps the multiplication from overflowing.
    return elapsed < std::max(m_rule.waitingTime, -kMaxSeconds) * 1000;
}

} // namespace Vantora::Core
