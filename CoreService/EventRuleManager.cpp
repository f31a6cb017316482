/*
 * Holds the event rules in a map by id; one call replaces the whole set, the others store or drop
 * single rules.
 */
#include "EventRuleManager.h"

#include "Logging.h"

namespace Vantora::Core {
namespace {
constexpr const char* kPrefix = "[SERVICE] ";
} // namespace

void EventRuleManager::SetEventRules(const std::map<std::string, EventRule>& rules) {
    VLOG_DEBUG(kPrefix, "EventRuleManager::SetEventRules - size = {}", rules.size());
    // A rule that is absent from the new set is gone afterwards.
    m_rules = rules;
}

void EventRuleManager::SaveEventRule(const EventRule& rule) {
    VLOG_DEBUG(kPrefix, "EventRuleManager::SaveEventRule - eventRuleID({}),Name({})", rule.eventRuleID, rule.name);
    // Adds an unknown id and overwrites a known one.
    m_rules[rule.eventRuleID] = rule;
}

void EventRuleManager::RemoveEventRule(const std::vector<std::string>& eventRuleIDs) {
    VLOG_DEBUG(kPrefix, "EventRuleManager::RemoveEventRule - size = {}", eventRuleIDs.size());
    for (const std::string& id : eventRuleIDs) {
        m_rules.erase(id);
    }
}

} // namespace Vantora::Core
