/*
 * Builds one fixed set of event rules, schedule and devices, sends it through the scripted bridge,
 * and turns rules and table cells into text that tests can compare. Each call of FullInfo makes a
 * new object, so a test can change its own without affecting another. Describe writes out a rule's
 * fields, while Column goes through Cell for every row.
 */
#include "EventRuleData.h"

#include <QStringList>

namespace Vantora::Test::EventRules {

EventRule::ItemID Channel(const std::string& device, const std::string& channel) {
    EventRule::ItemID item;
    item.isChannel = true;
    item.deviceID = device;
    item.channelID = channel;
    return item;
}

// Without the schedule, r1 and r2 still name kSchedule, so every rule then points to a schedule
// that is not in the data.
std::shared_ptr<FullInfoEvent> FullInfo(bool withSchedule) {
    auto info = std::make_shared<FullInfoEvent>();
    if (withSchedule) {
        EventSchedule always;
        always.scheduleID = kSchedule;
        always.name = "Always";
        always.schedule.fill(true);
        info->eventSchedules[kSchedule] = always;
    }
    // Returns a reference into the map, and each one is used up before the next rule is inserted.
    // The waiting time of 3 is a default that r1 replaces with 4.
    auto rule = [&](const char* id, const char* name, bool enabled, const std::string& schedule) -> EventRule& {
        EventRule& r = info->eventRules[id];
        r.eventRuleID = id;
        r.name = name;
        r.isEnabled = enabled;
        r.scheduleID = schedule;
        r.waitingTime = 3;
        return r;
    };
    EventRule& gate = rule("r1", "Gate motion", true, kSchedule);
    // Tampering is listed twice with another type between, so code that merges or reorders events
    // by type gives a visibly different result.
    gate.events.push_back({"Tampering", false, {Channel("d1", "1")}});
    gate.events.push_back({"MotionDetection", false, {Channel("d1", "1"), Channel("d1", "2")}});
    gate.events.push_back({"Tampering", false, {Channel("d1", "2")}});
    gate.waitingTime = 4;
    EventRule::ItemID output;
    output.isAlarm = true;
    output.deviceID = "d1";
    output.alarmID = "o1";
    gate.alarmOutputAction = {true, 10, {output}};
    gate.alertAlarmAction = {true, 0, {Channel("d1", "1")}};
    // Applies to all items through the flag, with the item set left empty.
    rule("r2", "alarm night", false, kSchedule).events.push_back({"AlarmInput", true, {}});
    EventRule& orphan = rule("r3", "Orphan", true, "s-not-cached");
    EventRule::ItemID device;
    device.isDevice = true;
    device.deviceID = "d2";
    orphan.events.push_back({"DeviceFanStatus", false, {device}});
    orphan.alertAlarmAction = {true, 0, {Channel("d2", "1")}};

    AddDevice(*info, "d1", "127.0.0.1", 4, {{"1", "Gate"}, {"2", "Yard"}});
    AddDevice(*info, "d2", "127.0.0.2", 4, {{"1", "Hall"}});
    info->devices["d1"].deviceOutputs["o1"] = {"d1", "o1", 0};
    info->devices["d1"].deviceInputs["i1"] = {"d1", "1"};
    return info;
}

void SendFullInfo(bool withSchedule) {
    ScriptedBridge::Send(FullInfo(withSchedule));
}

namespace {

// Flag letters come first, then the three IDs, with empty ones kept: output o1 of d1 gives
// {A:d1//o1;} and an empty set gives {}.
std::string Items(const std::set<EventRule::ItemID>& items) {
    std::string text = "{";
    for (const auto& item : items) {
        text += std::string(item.isService ? "S" : "") + (item.isDevice ? "D" : "") + (item.isChannel ? "C" : "") +
                (item.isAlarm ? "A" : "") + ":" + item.deviceID + "/" + item.channelID + "/" + item.alarmID + ";";
    }
    return text + "}";
}

} // namespace

// For r1 the output action reads out=1,10{A:d1//o1;}, that is use, interval and items.
std::string Describe(const EventRule& rule) {
    std::string text = "id=" + rule.eventRuleID + " name=" + rule.name + " enabled=" + (rule.isEnabled ? "1" : "0") +
                       " schedule=" + rule.scheduleID + " wait=" + std::to_string(rule.waitingTime) + " events=";
    for (const auto& event : rule.events) {
        text += event.type + (event.isAllItem ? "(all)" : "") + Items(event.items);
    }
    text += " out=" + std::to_string(rule.alarmOutputAction.useAction) + "," +
            std::to_string(rule.alarmOutputAction.intervalSeconds) + Items(rule.alarmOutputAction.items);
    text += " alert=" + std::to_string(rule.alertAlarmAction.useAction) + "," +
            std::to_string(rule.alertAlarmAction.intervalSeconds) + Items(rule.alertAlarmAction.items);
    return text;
}

// A list is joined by hand because QVariant's toString gives an empty string for a list of several
// entries.
QString Cell(const QAbstractItemModel& model, int row, int column) {
    const QVariant value = model.data(model.index(row, column));
    return value.type() == QVariant::StringList ? value.toStringList().join('|') : value.toString();
}

// Rows keep the model's order, so the text also checks sorting; a model without rows gives an
// empty string.
QString Column(const QAbstractItemModel& model, int column) {
    QStringList cells;
    for (int row = 0; row < model.rowCount(); ++row) {
        cells << Cell(model, row, column);
    }
    return cells.join(',');
}

} // namespace Vantora::Test::EventRules
