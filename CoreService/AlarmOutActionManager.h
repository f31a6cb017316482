#pragma once

#include "ManagementRecords.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace Vantora::Core {

// The timed alarm-output actions of the event rules: for every rule with outputs switched
// on for a while, the seconds left and the outputs, counted down once a second by the
// service. Used on the service's request strand only.
class AlarmOutActionManager {
public:
    // (device id, alarm output id, on)
    using AlarmOutControlHandler = std::function<void(const std::string&, const std::string&, bool)>;

    AlarmOutActionManager() = default;

    void SetAlarmOutControlHandler(const AlarmOutControlHandler& handler) { m_control = handler; }
    // Keeps the rule's outputs pending for the action's interval, in place of an earlier
    // action of the same rule.
    void PushAction(const std::string& eventRuleID, const EventRule::AlarmOutputAction& action);
    // One second has passed: every pending action loses one; the outputs of those that run
    // out are switched off and the actions dropped.
    void ReduceActionInterval();
    std::size_t PendingCount() const { return m_pending.size(); }

private:
    struct Pending {
        std::int64_t intervalSeconds = 0;
        std::set<EventRule::ItemID> alarmOutputs;
    };

    AlarmOutControlHandler m_control;
    std::map<std::string, Pending> m_pending;
};

} // namespace Vantora::Core
