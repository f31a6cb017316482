/*
 * Keeps one countdown per event rule: PushAction files or drops a rule's entry, and each
 * ReduceActionInterval call takes one from every entry and switches off the outputs of those at
 * zero.
 */
#include "AlarmOutActionManager.h"

#include "Logging.h"

namespace Vantora::Core {
namespace {
constexpr const char* kPrefix = "[SERVICE] ";
} // namespace

void AlarmOutActionManager::PushAction(const std::string& eventRuleID, const EventRule::AlarmOutputAction& action) {
    // An interval of zero or less only drops the rule's pending entry; no output is switched here.
    if (action.intervalSeconds > 0) {
        m_pending[eventRuleID] = Pending{action.intervalSeconds, action.items};
    } else {
        m_pending.erase(eventRuleID);
    }
}

void AlarmOutActionManager::ReduceActionInterval() {
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        Pending& pending = it->second;
        pending.intervalSeconds -= 1;
        VLOG_DEBUG(kPrefix, "AlarmOutActionManager:: eventRuleID({}), intervalSeconds({})", it->first,
                   pending.intervalSeconds);
        // An interval of 2 becomes 1 and stays, then becomes 0 on the second call and runs out.
        if (pending.intervalSeconds >= 1) {
            ++it;
            continue;
        }
        if (m_control) {
            for (const EventRule::ItemID& output : pending.alarmOutputs) {
                m_control(output.deviceID, output.alarmID, false);
            }
        }
        it = m_pending.erase(it);
    }
}

} // namespace Vantora::Core
