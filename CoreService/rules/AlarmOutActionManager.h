#pragma once

#include "ManagementRecords.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace Vantora::Core {

// The alarm outputs the event rules switch: on for a number of seconds, on until further
// notice, or off. Timed actions are counted down once a second by the service. Used on the
// service's request strand only.
class AlarmOutActionManager : public std::enable_shared_from_this<AlarmOutActionManager> {
public:
    // (device id, alarm output id, on)
    using AlarmOutControlHandler = std::function<void(const std::string&, const std::string&, bool)>;

    AlarmOutActionManager() = default;

    void SetAlarmOutControlHandler(const AlarmOutControlHandler& handler) { m_alarmOutControlHandler = handler; }
    // 0 switches the outputs off, -1 on for good; any other count switches them on for that
    // many seconds, or restarts the count of outputs already on.
    void PushAction(const std::string& eventRuleID, const EventRule::AlarmOutputAction& action);
    // One second has passed: every timed action loses one; the outputs of those that run
    // out are switched off and the actions dropped.
    void ReduceActionInterval();
    void setAlarmOutputControl(const std::set<EventRule::ItemID>& items, bool on) const;

    const std::map<std::string, EventRule::AlarmOutputAction>& PendingActions() const { return m_pendingActions; }
    std::size_t PendingCount() const { return m_pendingActions.size(); }

private:
    std::map<std::string, EventRule::AlarmOutputAction> m_pendingActions;
    AlarmOutControlHandler m_alarmOutControlHandler;
};

} // namespace Vantora::Core
