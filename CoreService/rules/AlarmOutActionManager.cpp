#include "AlarmOutActionManager.h"

#include "Logging.h"

#include <limits>

namespace Vantora::Core {
namespace {
constexpr const char* kPrefix = "[SERVICE] ";
} // namespace

void AlarmOutActionManager::setAlarmOutputControl(const std::set<EventRule::ItemID>& items, bool on) const {
    if (!m_alarmOutControlHandler) {
        return;
    }
    for (const EventRule::ItemID& item : items) {
        m_alarmOutControlHandler(item.deviceID, item.alarmID, on);
    }
}

void AlarmOutActionManager::PushAction(const std::string& eventRuleID, const EventRule::AlarmOutputAction& action) {
    if (action.intervalSeconds == 0) {
        setAlarmOutputControl(action.items, false);
        return;
    }
    if (action.intervalSeconds == -1) {
        setAlarmOutputControl(action.items, true);
        return;
    }
    VLOG_DEBUG(kPrefix, "AlarmOutActionManager:: eventRuleID({})", eventRuleID);
    EventRule::AlarmOutputAction pending = action;
    pending.intervalSeconds = action.intervalSeconds == std::numeric_limits<std::int64_t>::max()
                                  ? action.intervalSeconds
                                  : action.intervalSeconds + 1;
    auto found = m_pendingActions.find(eventRuleID);
    if (found == m_pendingActions.end()) {
        m_pendingActions.emplace(eventRuleID, pending);
        setAlarmOutputControl(action.items, true);
        return;
    }
    // The outputs are on already. Those that leave the set stay with the countdown, so that
    // it switches them off as well instead of leaving them on for good.
    for (const EventRule::ItemID& item : found->second.items) {
        pending.items.insert(item);
    }
    found->second = std::move(pending);
}

void AlarmOutActionManager::ReduceActionInterval() {
    for (auto it = m_pendingActions.begin(); it != m_pendingActions.end();) {
        EventRule::AlarmOutputAction& action = it->second;
        action.intervalSeconds -= 1;
        VLOG_DEBUG(kPrefix, "AlarmOutActionManager:: eventRuleID({}), intervalSeconds({})", it->first,
                   action.intervalSeconds);
        if (action.intervalSeconds >= 1) {
            ++it;
            continue;
        }
        setAlarmOutputControl(action.items, false);
        it = m_pendingActions.erase(it);
    }
}

} // namespace Vantora::Core
