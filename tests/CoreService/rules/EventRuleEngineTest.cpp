/*
 * Feeds hand-built device events to the event rule manager, and pushes and ticks to the alarm
 * output manager, then compares what their handlers receive. The helpers build items, rules and
 * events around a single device "dev", and Engine collects alerts, outputs and log records in
 * vectors. Handlers are set before the first event, and table cases get a fresh manager each, so
 * nothing a rule has seen carries over. The output manager is tested apart from the rules: a
 * direct call to ReduceActionInterval stands for a tick, so no real time has to pass.
 */
#include "AlarmOutActionManager.h"
#include "EventRuleManager.h"

#include "DeviceEvents.h"
#include "DeviceStatusEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using namespace Vantora;
using namespace Vantora::Core;

namespace {

EventRule::ItemID Channel(const std::string& device, const std::string& channel) {
    EventRule::ItemID item;
    item.isChannel = true;
    item.deviceID = device;
    item.channelID = channel;
    return item;
}

// The channel stays empty, so such an item matches an alarm input event without a channel but not
// the same input reported with channel "2".
EventRule::ItemID Alarm(const std::string& device, const std::string& alarm) {
    EventRule::ItemID item;
    item.isAlarm = true;
    item.deviceID = device;
    item.alarmID = alarm;
    return item;
}

EventRule::Event RuleEvent(const std::string& type, std::set<EventRule::ItemID> items, bool all = false) {
    EventRule::Event event;
    event.type = type;
    event.isAllItem = all;
    event.items = std::move(items);
    return event;
}

// Enabled, with both actions in use and holding an item, so a match gives one alert and one output
// call; tests then switch off what they want to see missing. The waiting time is in seconds, while
// event times are in milliseconds.
EventRule Rule(const std::string& id, std::vector<EventRule::Event> events, std::int64_t waiting = 0) {
    EventRule rule;
    rule.eventRuleID = id;
    rule.name = "rule " + id;
    rule.isEnabled = true;
    rule.events = std::move(events);
    rule.waitingTime = waiting;
    rule.alertAlarmAction.useAction = true;
    rule.alertAlarmAction.items = {Channel("dev", "1")};
    rule.alarmOutputAction.useAction = true;
    rule.alarmOutputAction.intervalSeconds = 5;
    rule.alarmOutputAction.items = {Alarm("dev", "1")};
    return rule;
}

// The device time is set 7 ms after the service time so that a mix-up of the two would show. The
// start flag travels in data, and isChannel stays true even when the channel is empty.
std::shared_ptr<Device::DeviceAlarmEvent> AlarmEvent(const std::string& type, std::int64_t timeMs, bool start = true,
                                                     const std::string& channel = "1",
                                                     std::map<std::string, std::string> source = {}) {
    auto event = std::make_shared<Device::DeviceAlarmEvent>();
    event->deviceID = "dev";
    event->channelID = channel;
    event->isChannel = true;
    event->type = type;
    event->data = start;
    event->serviceUtcTimeMsec = timeMs;
    event->deviceUtcTimeMsec = timeMs + 7;
    event->sourceParameters = std::move(source);
    return event;
}

// The engine with recording actions: rule names of alert calls, rule ids of output calls,
// types of filed records.
struct Engine {
    // The fixed clock makes 123456 the service time of device status records; alarm records carry
    // the time of their event instead.
    EventRuleManager manager{[] { return std::int64_t{123456}; }};
    std::vector<std::string> alerts;
    std::vector<std::string> outputs;
    std::vector<std::shared_ptr<EventLog>> logs;

    // The handlers capture this, so an Engine must stay where it was built; a copy or move would
    // leave them writing to the old object.
    Engine() {
        manager.SetAlertAlarmActionHandler(
            [this](std::int64_t, std::int64_t, const std::string& name, const EventRule::AlertAlarmAction&) {
                alerts.push_back(name);
            });
        manager.SetAlarmOutputActionHandler(
            [this](const std::string& id, const EventRule::AlarmOutputAction&) { outputs.push_back(id); });
        manager.SetWriteToLogActionHandler([this](const std::shared_ptr<EventLog>& log) { logs.push_back(log); });
    }
};

} // namespace

TEST(EventRuleEngine, MatchesEventTypesAndItems) {
    struct Case {
        const char* name;
        EventRule::Event ruleEvent;
        std::shared_ptr<Device::DeviceAlarmEvent> event;
        bool fires;
    };
    // A rule type also covers its subtypes, so "AudioAnalytics" takes "AudioAnalytics.Scream". For
    // "AlarmInput" the alarm id comes from the "SystemID" source parameter, and without one it
    // counts as empty, which matches Alarm("dev", ""). "NetworkAlarmInput" matches alarm "1" with
    // no parameter at all.
    const std::vector<Case> cases = {
        {"listed channel", RuleEvent("MotionDetection", {Channel("dev", "1")}), AlarmEvent("MotionDetection", 1), true},
        {"other channel", RuleEvent("MotionDetection", {Channel("dev", "2")}), AlarmEvent("MotionDetection", 1), false},
        {"all items", RuleEvent("MotionDetection", {}, true), AlarmEvent("MotionDetection", 1, true, "9"), true},
        {"other type", RuleEvent("MotionDetection", {}, true), AlarmEvent("Tampering", 1), false},
        {"ignored end", RuleEvent("MotionDetection", {}, true), AlarmEvent("MotionDetection", 1, false), false},
        {"video loss end", RuleEvent("Videoloss.End", {}, true), AlarmEvent("Videoloss.End", 1, false), true},
        {"tracking end", RuleEvent("Tracking.End", {}, true), AlarmEvent("Tracking.End", 1, false), true},
        {"group name", RuleEvent("AudioAnalytics", {Channel("dev", "1")}), AlarmEvent("AudioAnalytics.Scream", 1),
         true},
        {"alarm input by system id", RuleEvent("AlarmInput", {Alarm("dev", "3")}),
         AlarmEvent("AlarmInput", 1, true, "", {{"SystemID", "3"}}), true},
        {"alarm input of another id", RuleEvent("AlarmInput", {Alarm("dev", "4")}),
         AlarmEvent("AlarmInput", 1, true, "", {{"SystemID", "3"}}), false},
        {"alarm input without system id", RuleEvent("AlarmInput", {Alarm("dev", "")}),
         AlarmEvent("AlarmInput", 1, true, ""), true},
        {"network alarm input is output one", RuleEvent("NetworkAlarmInput", {Alarm("dev", "1")}),
         AlarmEvent("NetworkAlarmInput", 1, true, ""), true},
        {"alarm input keeps the channel", RuleEvent("AlarmInput", {Alarm("dev", "3")}),
         AlarmEvent("AlarmInput", 1, true, "2", {{"SystemID", "3"}}), false},
    };
    for (const Case& c : cases) {
        Engine engine;
        engine.manager.SaveEventRule(Rule("r", {c.ruleEvent}));
        engine.manager.ProcessEvent(c.event);
        EXPECT_EQ(engine.alerts.size(), c.fires ? 1u : 0u) << c.name;
        EXPECT_EQ(engine.outputs.size(), c.fires ? 1u : 0u) << c.name;
        // Filing a record does not depend on a match: the cases that fire nothing still expect
        // one. The exception is the end of "MotionDetection", which leaves no record, while
        // "Videoloss.End" and "Tracking.End" are filed and can fire although their data is false
        // as well.
        const bool ignored = !c.event->data && c.event->type == "MotionDetection";
        EXPECT_EQ(engine.logs.size(), ignored ? 0u : 1u) << c.name;
    }
}

// The event on channel 1 fits the second entry but not the first, and the first entry of that type
// settles the matter, so no alert comes. The waiting time of 100 keeps the test apart from the
// zero case, where a rule with several events does not fire at all.
TEST(EventRuleEngine, FirstEventNamingTheTypeDecides) {
    Engine engine;
    engine.manager.SaveEventRule(Rule("r", {RuleEvent("MotionDetection", {Channel("dev", "2")}),
                                            RuleEvent("MotionDetection", {Channel("dev", "1")})},
                                      100));
    engine.manager.ProcessEvent(AlarmEvent("MotionDetection", 1000));
    EXPECT_TRUE(engine.alerts.empty());
}

TEST(EventRuleEngine, SeveralEventsFireOnlyWithinTheWaitingTime) {
    struct Step {
        const char* type;
        std::int64_t atSeconds;
        bool fires;
    };
    struct Case {
        std::int64_t waiting;
        std::vector<Step> steps;
    };
    // With 10 seconds, motion at 0 and tampering at 5 fire. Motion at 30 is too far from that
    // tampering, but tampering at 32 completes a new pair. With 0 seconds even events at the same
    // instant do not fire. In the last case tampering at 11 comes 11 seconds after the first
    // motion and exactly 10 after the second, and stays silent.
    const std::vector<Case> cases = {
        {10,
         {{"MotionDetection", 0, false},
          {"Tampering", 5, true},
          {"MotionDetection", 30, false},
          {"Tampering", 32, true}}},
        {0, {{"MotionDetection", 0, false}, {"Tampering", 0, false}, {"MotionDetection", 0, false}}},
        {10, {{"MotionDetection", 0, false}, {"MotionDetection", 1, false}, {"Tampering", 11, false}}},
    };
    for (const Case& c : cases) {
        Engine engine;
        engine.manager.SaveEventRule(
            Rule("r", {RuleEvent("MotionDetection", {}, true), RuleEvent("Tampering", {}, true)}, c.waiting));
        for (const Step& step : c.steps) {
            // Alerts pile up over the steps of a case, so each step is judged by the growth of the
            // vector.
            const std::size_t before = engine.alerts.size();
            engine.manager.ProcessEvent(AlarmEvent(step.type, step.atSeconds * 1000));
            EXPECT_EQ(engine.alerts.size() - before, step.fires ? 1u : 0u)
                << "waiting " << c.waiting << " " << step.type << " at " << step.atSeconds;
        }
    }
}

TEST(EventRuleEngine, SavingARuleAgainForgetsWhatItSaw) {
    Engine engine;
    const EventRule rule =
        Rule("r", {RuleEvent("MotionDetection", {}, true), RuleEvent("Tampering", {}, true)}, 10);
    engine.manager.SaveEventRule(rule);
    engine.manager.ProcessEvent(AlarmEvent("MotionDetection", 0));
    // Without this second save, motion at 0 and tampering one second later would fire within the
    // 10 seconds. Saving an identical rule still clears what was seen, so the tampering stands
    // alone.
    engine.manager.SaveEventRule(rule);
    engine.manager.ProcessEvent(AlarmEvent("Tampering", 1000));
    EXPECT_TRUE(engine.alerts.empty());
}

TEST(EventRuleEngine, ActionsFollowTheRuleSettings) {
    struct Case {
        const char* name;
        bool enabled;
        bool alertUse;
        bool alertItems;
        bool outputUse;
        std::size_t alerts;
        std::size_t outputs;
    };
    // The two actions are decided separately: an alert with no items or not in use leaves the
    // output call in place, and the reverse holds too. Disabling the rule stops both.
    const std::vector<Case> cases = {
        {"all", true, true, true, true, 1, 1},
        {"disabled", false, true, true, true, 0, 0},
        {"alert without items", true, true, false, true, 0, 1},
        {"alert unused", true, false, true, true, 0, 1},
        {"output unused", true, true, true, false, 1, 0},
    };
    for (const Case& c : cases) {
        Engine engine;
        EventRule rule = Rule("r", {RuleEvent("MotionDetection", {}, true)});
        rule.isEnabled = c.enabled;
        rule.alertAlarmAction.useAction = c.alertUse;
        if (!c.alertItems) {
            rule.alertAlarmAction.items.clear();
        }
        rule.alarmOutputAction.useAction = c.outputUse;
        engine.manager.SaveEventRule(rule);
        engine.manager.ProcessEvent(AlarmEvent("MotionDetection", 1));
        EXPECT_EQ(engine.alerts.size(), c.alerts) << c.name;
        EXPECT_EQ(engine.outputs.size(), c.outputs) << c.name;
    }
}

TEST(EventRuleEngine, EveryRuleSeesEveryRecordInIdOrder) {
    Engine engine;
    // Rule b is listed first, yet a must act first, since rules run in order of their ids and not
    // of their listing. Rule c waits for another type and stays silent, which also shows that
    // adding it leaves a and b in place.
    engine.manager.SetEventRules({{"b", Rule("b", {RuleEvent("MotionDetection", {}, true)})},
                                  {"a", Rule("a", {RuleEvent("MotionDetection", {}, true)})}});
    engine.manager.SaveEventRule(Rule("c", {RuleEvent("Tampering", {}, true)}));
    engine.manager.ProcessEvent(AlarmEvent("MotionDetection", 1));
    EXPECT_EQ(engine.outputs, (std::vector<std::string>{"a", "b"}));
    // An unknown id in the set must neither fail nor keep "a" from being removed; the next event
    // then adds just one more "b".
    engine.manager.RemoveEventRule({"a", "missing"});
    engine.manager.ProcessEvent(AlarmEvent("MotionDetection", 2));
    EXPECT_EQ(engine.outputs, (std::vector<std::string>{"a", "b", "b"}));
}

TEST(EventRuleEngine, AlarmRecordCarriesTheEvent) {
    Engine engine;
    // No rule has been saved, so the record comes from the event alone.
    engine.manager.ProcessEvent(AlarmEvent("AlarmInput", 500, true, "2", {{"SystemID", "3"}}));
    ASSERT_EQ(engine.logs.size(), 1u);
    const EventLog& log = *engine.logs[0];
    // The id is not known in advance, so its length and the absence of capital letters are checked
    // instead of its value.
    EXPECT_EQ(log.eventLogID.size(), 36u);
    EXPECT_EQ(log.eventLogID, [&] {
        std::string lower = log.eventLogID;
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values other than EOF, which a plain char may hold.
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return lower;
    }());
    // The device time of 507 is the 500 passed in plus the 7 that AlarmEvent adds.
    EXPECT_EQ(std::make_tuple(log.serviceUtcTimeMsec, log.deviceUtcTimeMsec, log.type, log.deviceID, log.channelID,
                              log.isChannel, log.isStart, log.isService),
              std::make_tuple(std::int64_t{500}, std::int64_t{507}, std::string("AlarmInput"), std::string("dev"),
                              std::string("2"), true, true, false));
    EXPECT_EQ(log.parameters.sourceParameters.at("SystemID"), "3");
}

TEST(EventRuleEngine, DeviceStatusBecomesASystemRecordOnly) {
    // The numbers are cast to the status type below. 5 and -1 have no record type, and for them an
    // empty string means that nothing may be filed.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "SystemEvent.CoreService.DeviceDisconnectedByService"},
        {1, "SystemEvent.CoreService.DeviceDisconnectedWithError"},
        {2, "SystemEvent.CoreService.DeviceDisconnectedWithRestriction"},
        {3, "SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized"},
        {4, "SystemEvent.CoreService.DeviceConnected"},
        {5, ""},
        {-1, ""},
    };
    for (const auto& [status, type] : cases) {
        Engine engine;
        // The rule names the very type the record will carry and accepts all items, so the empty
        // alerts show that status records are not matched against rules, not that the rule failed
        // to fit.
        engine.manager.SaveEventRule(Rule("r", {RuleEvent(type, {}, true)}));
        auto event = std::make_shared<Device::DeviceStatusEvent>();
        event->deviceID = "dev";
        event->deviceStatus.status = static_cast<Device::DeviceStatusType>(status);
        engine.manager.ProcessEvent(event);
        EXPECT_TRUE(engine.alerts.empty()) << status;
        if (type.empty()) {
            EXPECT_TRUE(engine.logs.empty()) << status;
            continue;
        }
        ASSERT_EQ(engine.logs.size(), 1u) << status;
        const EventLog& log = *engine.logs[0];
        EXPECT_EQ(log.type, type);
        // The service time is the engine's fixed clock, and the device time stays 0. The record
        // belongs to the device itself, so isDevice is set and isChannel is not.
        EXPECT_EQ(std::make_tuple(log.serviceUtcTimeMsec, log.deviceUtcTimeMsec, log.isDevice, log.isChannel,
                                  log.isStart, log.deviceID),
                  std::make_tuple(std::int64_t{123456}, std::int64_t{0}, true, false, true, std::string("dev")));
    }
}

namespace {

// Seconds pass through unchanged, because the cases below depend on 0, -1 and other negative
// values reaching the manager.
EventRule::AlarmOutputAction Outputs(std::int64_t seconds, std::set<EventRule::ItemID> items) {
    EventRule::AlarmOutputAction action;
    action.useAction = true;
    action.intervalSeconds = seconds;
    action.items = std::move(items);
    return action;
}

} // namespace

// Each step is a push ("push <rule> <seconds> <outputs>") or a tick; after each, the commands
// sent since the step before, as "<output>+" or "<output>-".
TEST(AlarmOutActionManager, SwitchesOutputsOnAndOffByTheTick) {
    struct Step {
        bool tick;
        const char* rule;
        std::int64_t seconds;
        std::vector<std::string> outputs;
        std::vector<std::string> commands;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const auto push = [](const char* rule, std::int64_t seconds, std::vector<std::string> outputs,
                         std::vector<std::string> commands) {
        return Step{false, rule, seconds, std::move(outputs), std::move(commands)};
    };
    const auto tick = [](std::vector<std::string> commands) { return Step{true, "", 0, {}, std::move(commands)}; };
    // A count of n goes off on tick n + 1: with 1, the first tick sends nothing and the second
    // sends "1-". A second push restarts the count without sending "1+" again, so 5 pushed after
    // three ticks goes off six ticks later. Zero sends "1-" at once but leaves the earlier count
    // of 2 running, hence another "1-" on the third tick. -1 switches on with no count at all,
    // while -5 goes off on the first tick.
    const std::vector<Case> cases = {
        {"one second", {push("r", 1, {"1"}, {"1+"}), tick({}), tick({"1-"}), tick({})}},
        {"refreshed after three ticks",
         {push("r", 5, {"1"}, {"1+"}), tick({}), tick({}), tick({}), push("r", 5, {"1"}, {}), tick({}), tick({}),
          tick({}), tick({}), tick({}), tick({"1-"})}},
        {"off while counting", {push("r", 2, {"1"}, {"1+"}), push("r", 0, {"1"}, {"1-"}), tick({}), tick({}),
                                tick({"1-"})}},
        {"on for good", {push("r", -1, {"1"}, {"1+"}), tick({}), tick({}), tick({})}},
        {"negative count", {push("r", -5, {"1"}, {"1+"}), tick({"1-"})}},
        {"empty items still count", {push("r", 1, {}, {}), tick({}), tick({})}},
        {"outputs leaving a refreshed set go off with it",
         {push("r", 1, {"1", "2"}, {"2+", "1+"}), push("r", 1, {"1"}, {}), tick({}), tick({"2-", "1-"})}},
        {"rules count apart", {push("a", 1, {"1"}, {"1+"}), tick({}), push("b", 1, {"2"}, {"2+"}), tick({"1-"}),
                               tick({"2-"})}},
    };
    for (const Case& c : cases) {
        auto manager = std::make_shared<AlarmOutActionManager>();
        std::vector<std::string> sent;
        // The order of commands is compared as well as their content: for outputs 1 and 2 the
        // expected order is 2 first, both going on and going off.
        manager->SetAlarmOutControlHandler([&sent](const std::string& device, const std::string& output, bool on) {
            EXPECT_EQ(device, "dev");
            sent.push_back(output + (on ? "+" : "-"));
        });
        std::size_t index = 0;
        for (const Step& step : c.steps) {
            // Cleared before each step, so an expected list holds that step's commands alone and a
            // stray one is reported where it was sent.
            sent.clear();
            if (step.tick) {
                manager->ReduceActionInterval();
            } else {
                std::set<EventRule::ItemID> items;
                for (const std::string& output : step.outputs) {
                    items.insert(Alarm("dev", output));
                }
                manager->PushAction(step.rule, Outputs(step.seconds, items));
            }
            EXPECT_EQ(sent, step.commands) << c.name << " step " << index;
            ++index;
        }
        // The steps of every case run until no count is left. Output 1 switched on with -1 stays
        // on, yet it is not pending either.
        EXPECT_EQ(manager->PendingCount(), 0u) << c.name;
    }
}

// No control handler is set, so the push and the switch-off have nobody to tell. The count still
// has to run down: one second is used up by two ticks, and the entry is gone.
TEST(AlarmOutActionManager, SendsNothingWithoutAControl) {
    AlarmOutActionManager manager;
    manager.PushAction("r", Outputs(1, {Alarm("dev", "1")}));
    manager.ReduceActionInterval();
    manager.ReduceActionInterval();
    EXPECT_EQ(manager.PendingCount(), 0u);
}
