/*
 * Keeps event rules in T_EVENT_RULE, with the plain fields in columns of their own and the nested
 * events and actions as two JSON texts. Save writes both texts and replaces the row stored under
 * the rule's id. GetAll reads each row by column position and lets the two document readers fill
 * in the rest of the same rule. Writers and readers are tied together only by the spelling of the
 * member names, so a name changed on one side has to change on the other, and rows already stored
 * keep the old one.
 */
#include "EventRuleTable.h"

#include "ManagementDatabaseException.h"
#include "SqlStatement.h"

#include "JsonArchiveReader.h"
#include "ManagementRecords.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace Vantora::Core {

using Exception = ManagementDatabaseException;
using Library::JsonArchiveReader;
using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

namespace {

// Writes all four flags and all four ids for each item, whichever kind it is, so an unused id
// appears as an empty string and ReadItems finds the same eight members in each object.
// WriteAction passes an action's items here too, so their type has to fit that of an event's
// items.
void WriteItems(Writer& writer, const decltype(EventRule::Event::items)& items) {
    writer.Key("items");
    writer.StartArray();
    for (const EventRule::ItemID& item : items) {
        writer.StartObject();
        writer.Key("isService");
        writer.Bool(item.isService);
        writer.Key("isDevice");
        writer.Bool(item.isDevice);
        writer.Key("isChannel");
        writer.Bool(item.isChannel);
        writer.Key("isAlarm");
        writer.Bool(item.isAlarm);
        writer.Key("serviceID");
        writer.String(item.serviceID.c_str());
        writer.Key("deviceID");
        writer.String(item.deviceID.c_str());
        writer.Key("channelID");
        writer.String(item.channelID.c_str());
        writer.Key("alarmID");
        writer.String(item.alarmID.c_str());
        writer.EndObject();
    }
    writer.EndArray();
}

// A template so that one body serves both actions of a rule; the type needs only useAction,
// intervalSeconds and items. ReadAction is its counterpart.
template <class Action>
void WriteAction(Writer& writer, const char* key, const Action& action) {
    writer.Key(key);
    writer.StartObject();
    writer.Key("useAction");
    writer.Bool(action.useAction);
    writer.Key("intervalSeconds");
    writer.Int64(action.intervalSeconds);
    WriteItems(writer, action.items);
    writer.EndObject();
}

// After "items" has been selected: the array and its elements. Once the reader's error
// flag is set every call does nothing, so the rest of the elements read as empty items.
template <class Items>
void ReadItems(JsonArchiveReader& reader, Items& items) {
    std::size_t count = 0;
    reader.EnterArray(&count);
    for (std::size_t i = 0; i < count; ++i) {
        // A new item for each pass, so nothing of the previous element can carry over when a
        // member does not read.
        EventRule::ItemID item;
        reader.EnterObject();
        reader.SelectMember("isService").ReadBool(item.isService);
        reader.SelectMember("isDevice").ReadBool(item.isDevice);
        reader.SelectMember("isChannel").ReadBool(item.isChannel);
        reader.SelectMember("isAlarm").ReadBool(item.isAlarm);
        reader.SelectMember("serviceID").ReadString(item.serviceID);
        reader.SelectMember("deviceID").ReadString(item.deviceID);
        reader.SelectMember("channelID").ReadString(item.channelID);
        reader.SelectMember("alarmID").ReadString(item.alarmID);
        reader.LeaveObject();
        items.insert(item);
    }
    reader.LeaveArray();
}

// Reads one action in place; the caller has to select the action's member first, because the
// object is entered at once.
template <class Action>
void ReadAction(JsonArchiveReader& reader, Action& action) {
    reader.EnterObject();
    reader.SelectMember("useAction").ReadBool(action.useAction);
    // The read goes through a 64-bit local, so the field's own integer type need not match what
    // ReadInt64 takes. It starts with the field's present value, which is therefore kept if the
    // read sets nothing.
    std::int64_t interval = action.intervalSeconds;
    reader.SelectMember("intervalSeconds").ReadInt64(interval);
    action.intervalSeconds = interval;
    // Only selects the member; ReadItems enters the array itself.
    reader.SelectMember("items");
    ReadItems(reader, action.items);
    reader.LeaveObject();
}

} // namespace

EventRuleTable::EventRuleTable(DatabaseConnection& database) : m_database(database) {}

// GetAll selects * and reads by position, so the order of these columns is part of how rows are
// loaded: EVENT has to stay sixth and ACTION seventh.
void EventRuleTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    Sql::CreateTable<Exception>(use.handle(), QStringLiteral("T_EVENT_RULE"),
                                QStringLiteral("CREATE TABLE [T_EVENT_RULE]( [EVENT_RULE_ID] VARCHAR(40) PRIMARY KEY,"
                                               "[NAME] TEXT,[IS_ENABLED] BOOLEAN NOT NULL DEFAULT 1,[SCHEDULE_ID] VARCHAR(40),"
                                               "[WAITING_TIME] INTEGER,[EVENT] TEXT,[ACTION] TEXT)"));
}

// A rule without events still gives a document, with "events" as an empty array. The events are
// written in the order of the rule, and ReadEventDocument restores them in that order.
std::string EventRuleTable::WriteEventDocument(const EventRule& rule) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    writer.Key("events");
    writer.StartArray();
    for (const EventRule::Event& event : rule.events) {
        writer.StartObject();
        writer.Key("type");
        writer.String(event.type.c_str());
        writer.Key("isAllItem");
        writer.Bool(event.isAllItem);
        WriteItems(writer, event.items);
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

// The actions are two named members and not an array, so each is found by its name when read back.
std::string EventRuleTable::WriteActionDocument(const EventRule& rule) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    WriteAction(writer, "alertAlarmAction", rule.alertAlarmAction);
    WriteAction(writer, "alarmOutputAction", rule.alarmOutputAction);
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

void EventRuleTable::ReadEventDocument(const std::string& text, EventRule& rule) {
    JsonArchiveReader reader(text.c_str());
    reader.EnterObject();
    reader.SelectMember("events");
    // The count starts at the present number of events, so if EnterArray does not set it, the
    // resize below changes nothing.
    std::size_t count = rule.events.size();
    reader.EnterArray(&count);
    // The events are read in place, over those the rule already has: with two in the rule and
    // three in the text, the first two are read over and the third is new. Items are inserted into
    // what an event holds, so a newly made rule, as GetAll passes, is what gives exactly the
    // stored content.
    rule.events.resize(count);
    for (EventRule::Event& event : rule.events) {
        reader.EnterObject();
        reader.SelectMember("type").ReadString(event.type);
        reader.SelectMember("isAllItem").ReadBool(event.isAllItem);
        reader.SelectMember("items");
        ReadItems(reader, event.items);
        reader.LeaveObject();
    }
    reader.LeaveArray();
    reader.LeaveObject();
}

// Each action is selected and then read before the next one is selected, since ReadAction works on
// the current selection.
void EventRuleTable::ReadActionDocument(const std::string& text, EventRule& rule) {
    JsonArchiveReader reader(text.c_str());
    reader.EnterObject();
    reader.SelectMember("alertAlarmAction");
    ReadAction(reader, rule.alertAlarmAction);
    reader.SelectMember("alarmOutputAction");
    ReadAction(reader, rule.alarmOutputAction);
    reader.LeaveObject();
}

// Adds the stored rules to the map without clearing it. A rule whose id is already in the map is
// left as it is, because emplace does not overwrite.
void EventRuleTable::GetAll(std::map<std::string, EventRule>& rules) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Run<Exception>(query, QStringLiteral("SELECT * FROM [T_EVENT_RULE]"));
    // Checked before the loop, since the values below are taken by position 0 to 6.
    Sql::RequireColumns<Exception>(query, 7);
    while (query.next()) {
        EventRule rule;
        rule.eventRuleID = Sql::Out(query.value(0));
        rule.name = Sql::Out(query.value(1));
        rule.isEnabled = query.value(2).toBool();
        rule.scheduleID = Sql::Out(query.value(3));
        rule.waitingTime = query.value(4).toLongLong();
        ReadEventDocument(Sql::Out(query.value(5)), rule);
        ReadActionDocument(Sql::Out(query.value(6)), rule);
        // The id can be named beside the moved rule because the map's pair builds its key first:
        // the id is copied before the rule is moved from.
        rules.emplace(rule.eventRuleID, std::move(rule));
    }
}

// Serves for new and changed rules alike. On a known id, SQLite deletes the old row and inserts
// this one, so a column left out of the list would fall back to its default; all seven are given.
void EventRuleTable::Save(EventRule& rule) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query,
                            QStringLiteral("INSERT OR REPLACE INTO [T_EVENT_RULE] (EVENT_RULE_ID,NAME,IS_ENABLED,SCHEDULE_ID,"
                                           "WAITING_TIME,EVENT,ACTION) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                            rule.eventRuleID, rule.name, rule.isEnabled, rule.scheduleID,
                            static_cast<long long>(rule.waitingTime), WriteEventDocument(rule),
                            WriteActionDocument(rule));
}

// An id without a row matches nothing and the table stays as it was.
void EventRuleTable::Remove(const std::string& eventRuleID) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_EVENT_RULE] WHERE EVENT_RULE_ID=?"), eventRuleID);
}

} // namespace Vantora::Core
