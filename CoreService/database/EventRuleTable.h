#pragma once

#include "DatabaseConnection.h"

#include <map>
#include <string>

namespace Vantora::Core {

struct EventRule;

// T_EVENT_RULE: one row per event rule; its events and its two actions are stored as
// two JSON documents (columns EVENT and ACTION). A document that does not read (not
// JSON, a member missing, a value of the wrong type) loads as far as it could be read.
class EventRuleTable {
public:
    explicit EventRuleTable(DatabaseConnection& database);

    void CreateTable();
    void GetAll(std::map<std::string, EventRule>& rules);
    void Save(EventRule& rule);
    void Remove(const std::string& eventRuleID);

    // The stored documents of a rule (RapidJSON's pretty writer with its defaults).
    static std::string WriteEventDocument(const EventRule& rule);
    static std::string WriteActionDocument(const EventRule& rule);
    static void ReadEventDocument(const std::string& text, EventRule& rule);
    static void ReadActionDocument(const std::string& text, EventRule& rule);

private:
    DatabaseConnection& m_database;
};

} // namespace Vantora::Core
