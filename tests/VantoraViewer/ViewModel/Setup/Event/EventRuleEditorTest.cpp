// The event-rule editor over the bridge's cache on the scripted service: item keys both
// ways, what a new or stored rule loads, the lists with their complements and flags, and
// the exact record one save sends with its reply.
#include "EventRuleData.h"

#include "LanguageManager.h"
#include "ViewModel/Setup/Event/AddEventRuleViewModel.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include "ErrorCode.h"
#include "ServiceRequests.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Vantora::Test::EventRules {
namespace {

// Accepts only a lower-case version 4 UUID without braces: the third group must start with 4 and
// the fourth with 8, 9, a or b. An id in upper case, or in the braces QUuid puts around its text
// by default, fails here. The pattern is static, so it is built once.
bool IsFreshId(const QString& id) {
    static const QRegularExpression v4(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    return v4.match(id).hasMatch();
}

// Counts the save requests in the service's log so far. A test takes this number just before a
// save and hands it to LastSaved, so requests of earlier cases do not count.
std::size_t Sent() {
    return ScriptedBridge::Service().CallsOf("SaveEventRule").size();
}

// Returns the newest save request, but only if exactly one was logged since the count was taken.
// No request or several record a failure and give null, so callers must assert the result before
// they read the rule from it. The cast rests on the operation name alone.
std::shared_ptr<SaveEventRuleRequest> LastSaved(std::size_t before) {
    const auto calls = ScriptedBridge::Service().CallsOf("SaveEventRule");
    if (calls.size() != before + 1) {
        ADD_FAILURE() << "SaveEventRule sent " << calls.size() - before << " requests";
        return nullptr;
    }
    return std::static_pointer_cast<SaveEventRuleRequest>(calls.back().request);
}

// Builds the expected complement from the cache as it is at the time of the call. The names left
// keep the order of the total list, whatever order the added ones came in, and a name that is not
// in the total changes nothing.
QStringList TotalWithout(const QStringList& added) {
    QStringList total = QCoreServiceManager::Instance()->DB()->GetTotalEventList();
    for (const QString& name : added) {
        total.removeAll(name);
    }
    return total;
}

class EventRuleEditor : public ::testing::Test {
protected:
    void SetUp() override {
        SendFullInfo();
        // Saves are answered with success unless a test sets another code afterwards.
        ScriptedBridge::Service().AnswerCode("SaveEventRule", NoError);
    }
};

// A plain TEST, since both key functions are static and the cases need no cache. Keys are split
// from their end: "nvr_a_3_1" gives alarm "1", then channel "3", and what is left, "nvr_a", is the
// device, so a device id may hold "_" itself.
TEST(EventRuleItemKeys, KeysParseByTheNameAndAreBuiltBackFromTheParsedItem) {
    struct Case {
        const char* name;
        const char* key;
        const char* flags; // of D, C, A
        const char* device;
        const char* channel;
        const char* alarm;
        // Differs from the key where a part is missing, because the separators are written even
        // for empty parts: "d1" comes back as "d1_" for AlarmInput and as "d1__" for
        // NetworkAlarmInput, which has two parts after the device.
        const char* builtBack;
    };
    const Case cases[] = {
        {"AlarmInput", "d1_a1", "A", "d1", "", "a1", "d1_a1"},
        {"AlarmInput", "d1", "A", "d1", "", "", "d1_"},
        // a device id holding "_": the alarm id is what follows the last one
        {"AlarmInput", "nvr_a_1", "A", "nvr_a", "", "1", "nvr_a_1"},
        {"AlarmInput", "d1_c1_a1_x", "A", "d1_c1_a1", "", "x", "d1_c1_a1_x"},
        {"AlarmInput", "d1_", "A", "d1_", "", "", "d1__"}, // no alarm id: kept whole
        {"NetworkAlarmInput", "d1_c1_a1", "A", "d1", "c1", "a1", "d1_c1_a1"},
        {"NetworkAlarmInput", "nvr_a_3_1", "A", "nvr_a", "3", "1", "nvr_a_3_1"},
        {"NetworkAlarmInput", "d1_a1", "A", "d1", "", "a1", "d1__a1"},
        {"NetworkAlarmInput", "d1", "A", "d1", "", "", "d1__"},
        {"Alarm output", "d2_o1", "A", "d2", "", "o1", "d2_o1"},
        {"Alarm output", "d2__o1", "A", "d2_", "", "o1", "d2__o1"},
        {"Alarm output", "nvr_b_2", "A", "nvr_b", "", "2", "nvr_b_2"},
        {"DevicePowerStatus", "d2", "D", "d2", "", "", "d2"},
        {"DeviceFanStatus", "nvr_a", "D", "nvr_a", "", "", "nvr_a"}, // a device key is the id whole
        {"DeviceStorageStatus", "d2_1", "D", "d2_1", "", "", "d2_1"},
        {"DeviceRecordingStatus", "d2", "D", "d2", "", "", "d2"},
        {"DeviceSystemStatus", "", "D", "", "", "", ""},
        {"MotionDetection", "d1_1", "C", "d1", "1", "", "d1_1"},
        {"MotionDetection", "d1", "C", "d1", "", "", "d1_"},
        {"MotionDetection", "d1_1_x", "C", "d1_1_x", "", "", "d1_1_x_"},  // no channel number last
        {"MotionDetection", "cam_x_3", "C", "cam_x", "3", "", "cam_x_3"}, // a device id holding "_"
        {"AlertAlarm", "d1_2", "C", "d1", "2", "", "d1_2"},
        {"alarminput", "d1_a1", "C", "d1_a1", "", "", "d1_a1_"}, // names match exactly
        {"SomeDynamicEvent", "d3_4", "C", "d3", "4", "", "d3_4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.key);
        EventRule::ItemID item;
        AddEventRuleViewModel::makeDefaultEventItem(c.key, c.name, item);
        // The letters are joined in a fixed order and compared as a whole, so an item with a
        // second kind set fails too, for example "DA" where "D" is expected. No case expects the
        // service letter.
        const std::string flags = std::string(item.isDevice ? "D" : "") + (item.isChannel ? "C" : "") +
                                  (item.isAlarm ? "A" : "") + (item.isService ? "S" : "");
        EXPECT_EQ(flags, c.flags);
        EXPECT_EQ(item.deviceID, c.device);
        EXPECT_EQ(item.channelID, c.channel);
        EXPECT_EQ(item.alarmID, c.alarm);
        EXPECT_TRUE(item.serviceID.empty());
        // The builder gets the parsed item and not the key, so this shows what survives the way
        // through the item.
        EXPECT_EQ(AddEventRuleViewModel::makeEventGuid(c.name, item), c.builtBack);
    }
}

// An id that is empty and one that is not in the cache lead to the same result: a new rule under
// its own generated id, not under the id asked for.
TEST_F(EventRuleEditor, ANewRuleIsEnabledWithAFreshIdAndTheFirstScheduleOrAnEmptyOne) {
    struct Case {
        const char* name;
        bool withSchedule;
        const char* readId;
        const char* schedule;
    };
    const Case cases[] = {
        {"empty id", true, "", "s-always"},
        {"id not cached", true, "r-not-cached", "s-always"},
        {"no schedule cached", false, "", ""},
    };
    AddEventRuleViewModel editor;
    QString previous;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sent again for each case, since the last one needs a cache without a schedule. The rule
        // then carries an empty schedule id.
        SendFullInfo(c.withSchedule);
        editor.readRule("r1"); // a stored rule first, so every field is replaced
        editor.readRule(c.readId);
        EXPECT_TRUE(IsFreshId(editor.ruleId())) << editor.ruleId().toStdString();
        // For the first case the previous id is still empty; from the second on this proves that
        // each read generates another id.
        EXPECT_NE(editor.ruleId(), previous);
        previous = editor.ruleId();
        EXPECT_EQ(editor.ruleName(), "");
        EXPECT_EQ(editor.duration(), 3);
        EXPECT_TRUE(editor.addedEventList().isEmpty());
        EXPECT_TRUE(editor.addedActionList().isEmpty());
        EXPECT_FALSE(editor.isFullTrigger() || editor.isAvailableDuration() || editor.isFullAction());
        EXPECT_EQ(editor.exceptEventList(), TotalWithout({}));
        EXPECT_EQ(editor.exceptActionList(), QStringList({"Alarm output", "AlertAlarm"}));
        EXPECT_EQ(editor.getAlarmoutDuration(), 0);
        EXPECT_TRUE(editor.getEventGuidList().isEmpty());

        // The enabled state and the schedule are not read from the editor in this test, so a save
        // is made to see them in the record.
        editor.setRuleName("fresh");
        editor.appendEventList("MotionDetection");
        const std::size_t before = Sent();
        editor.saveRule(0);
        ScriptedBridge::Settle();
        const auto saved = LastSaved(before);
        ASSERT_TRUE(saved);
        // With no action in the list both outputs are off, and the trigger has no items because no
        // selection was handed in. The wait of 3 is the default duration checked above.
        EXPECT_EQ(Describe(saved->eventRule), "id=" + editor.ruleId().toStdString() + " name=fresh enabled=1 schedule=" +
                                                  c.schedule + " wait=3 events=MotionDetection{} out=0,0{} alert=0,0{}");
    }
}

TEST_F(EventRuleEditor, AStoredRuleLoadsSortedTriggersTheirKeysAllMarksAndTheInterval) {
    AddEventRuleViewModel editor;
    editor.readRule("r1");
    EXPECT_EQ(editor.ruleId(), "r1");
    EXPECT_EQ(editor.ruleName(), "Gate motion");
    EXPECT_EQ(editor.duration(), 4);
    EXPECT_EQ(editor.addedEventList(), QStringList({"MotionDetection", "Tampering"}));
    // Two triggers are enough for the duration to be available, while the trigger list counts as
    // full only with three.
    EXPECT_TRUE(editor.isAvailableDuration());
    EXPECT_FALSE(editor.isFullTrigger());
    EXPECT_EQ(editor.exceptEventList(), TotalWithout({"MotionDetection", "Tampering"}));
    EXPECT_EQ(editor.addedActionList(), QStringList({"Alarm output", "AlertAlarm"}));
    EXPECT_TRUE(editor.isFullAction());
    EXPECT_TRUE(editor.exceptActionList().isEmpty());
    EXPECT_EQ(editor.getAlarmoutDuration(), 10);
    const QVariantMap keys = editor.getEventGuidList();
    // A QVariantMap gives its keys in sorted order, so this list says nothing about the order in
    // which triggers and actions were loaded.
    EXPECT_EQ(keys.keys(), QStringList({"Alarm output", "AlertAlarm", "MotionDetection", "Tampering"}));
    // Item sets hold the greater text first; the first stored event of a name wins.
    EXPECT_EQ(keys.value("MotionDetection").toStringList(), QStringList({"d1_2", "d1_1"}));
    EXPECT_EQ(keys.value("Tampering").toStringList(), QStringList({"d1_1"}));
    EXPECT_EQ(keys.value("Alarm output").toStringList(), QStringList({"d1_o1"}));
    EXPECT_EQ(keys.value("AlertAlarm").toStringList(), QStringList({"d1_1"}));
    const QVariantMap all = editor.getEventTriggerAll();
    // Each trigger has an entry here, also when it is not set to all items; the actions have none.
    EXPECT_EQ(all.keys(), QStringList({"MotionDetection", "Tampering"}));
    EXPECT_FALSE(all.value("Tampering").toBool());

    // A trigger on every item is marked so and has no keys; saved again it stays so.
    editor.readRule("r2");
    EXPECT_EQ(editor.addedEventList(), QStringList({"AlarmInput"}));
    EXPECT_FALSE(editor.isAvailableDuration());
    EXPECT_TRUE(editor.addedActionList().isEmpty());
    EXPECT_EQ(editor.getAlarmoutDuration(), 0);
    EXPECT_TRUE(editor.getEventGuidList().isEmpty());
    EXPECT_EQ(editor.getEventTriggerAll().value("AlarmInput"), QVariant(true));
    // A save takes its items from the selections handed in through appendEventTree, not from the
    // stored rule. The all mark that readRule loaded must therefore be given again before saving,
    // as is done here.
    editor.clearEventTree();
    editor.appendEventTree(true, "AlarmInput", true, {});
    const std::size_t before = Sent();
    editor.saveRule(5);
    ScriptedBridge::Settle();
    const auto saved = LastSaved(before);
    ASSERT_TRUE(saved);
    // The rule was stored switched off and stays off, as the save keeps the stored state. The
    // interval of 5 passed to the save does not appear, since the rule has no alarm output action.
    EXPECT_EQ(Describe(saved->eventRule),
              "id=r2 name=alarm night enabled=0 schedule=s-always wait=3 events=AlarmInput(all){} out=0,0{} alert=0,0{}");
}

// The steps run in order on a new rule; each gives the lists and flags after it and the
// signals it emitted.
TEST_F(EventRuleEditor, ListsComplementsAndFlagsFollowEveryAddAndRemove) {
    enum Op { AddTrigger, RemoveTrigger, AddAction, RemoveAction };
    struct Step {
        const char* name;
        Op op;
        const char* entry;
        QStringList triggers;
        QStringList actions;
        // True with three triggers in the list, and false again as soon as one is removed.
        bool fullTrigger;
        // True from two triggers on, so it stays true when the third is added.
        bool availableDuration;
        bool fullAction;
        // The signals in the order they came, with a space between them; an empty text means that
        // the step must emit nothing.
        const char* emitted;
    };
    // A flag's signal comes only when its value changes. Going from one trigger to two emits
    // "duration", from two to three emits "full" and no "duration", and going back emits the same
    // ones again. Adding a name twice or removing an absent one is silent. Each step starts from
    // the lists the one before it left, so the order of the rows matters.
    const Step steps[] = {
        {"first trigger", AddTrigger, "Tampering", {"Tampering"}, {}, false, false, false, "added except"},
        {"same again", AddTrigger, "Tampering", {"Tampering"}, {}, false, false, false, ""},
        {"second", AddTrigger, "MotionDetection", {"Tampering", "MotionDetection"}, {}, false, true, false,
         "added duration except"},
        {"third", AddTrigger, "AlarmInput", {"Tampering", "MotionDetection", "AlarmInput"}, {}, true, true, false,
         "added full except"},
        {"not in the list", RemoveTrigger, "Videoloss", {"Tampering", "MotionDetection", "AlarmInput"}, {}, true,
         true, false, ""},
        {"remove one of three", RemoveTrigger, "Tampering", {"MotionDetection", "AlarmInput"}, {}, false, true, false,
         "added full except"},
        {"remove to one", RemoveTrigger, "AlarmInput", {"MotionDetection"}, {}, false, false, false,
         "added duration except"},
        {"first action", AddAction, "AlertAlarm", {"MotionDetection"}, {"AlertAlarm"}, false, false, false,
         "actions actionExcept"},
        {"same action", AddAction, "AlertAlarm", {"MotionDetection"}, {"AlertAlarm"}, false, false, false, ""},
        {"both actions", AddAction, "Alarm output", {"MotionDetection"}, {"AlertAlarm", "Alarm output"}, false, false,
         true, "actions fullAction actionExcept"},
        {"action not in the list", RemoveAction, "Other", {"MotionDetection"}, {"AlertAlarm", "Alarm output"}, false,
         false, true, ""},
        {"remove an action", RemoveAction, "AlertAlarm", {"MotionDetection"}, {"Alarm output"}, false, false, false,
         "actions fullAction actionExcept"},
    };
    AddEventRuleViewModel editor;
    // Read before the signals are connected, so that what loading emits is not recorded.
    editor.readRule("");
    QString emitted;
    // Makes one slot per signal. The text is captured by value as it belongs to the finished call,
    // while the record is captured by reference so that all slots write to the same string.
    auto record = [&](const char* what) { return [&emitted, what] { emitted += QString(what) + ' '; }; };
    QObject::connect(&editor, &AddEventRuleViewModel::addedEventListChanged, record("added"));
    QObject::connect(&editor, &AddEventRuleViewModel::isFullTriggerChanged, record("full"));
    QObject::connect(&editor, &AddEventRuleViewModel::isAvailableDurationChanged, record("duration"));
    QObject::connect(&editor, &AddEventRuleViewModel::exceptEventListChanged, record("except"));
    QObject::connect(&editor, &AddEventRuleViewModel::addedActionListChanged, record("actions"));
    QObject::connect(&editor, &AddEventRuleViewModel::isFullActionChanged, record("fullAction"));
    QObject::connect(&editor, &AddEventRuleViewModel::exceptActionListChanged, record("actionExcept"));
    const std::map<Op, std::function<void(const QString&)>> run = {
        {AddTrigger, [&](const QString& n) { editor.appendEventList(n); }},
        {RemoveTrigger, [&](const QString& n) { editor.removeEventList(n); }},
        {AddAction, [&](const QString& n) { editor.appendActionList(n); }},
        {RemoveAction, [&](const QString& n) { editor.removeActionList(n); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Cleared before the operation, so a step is compared with its own signals only.
        emitted.clear();
        run.at(step.op)(step.entry);
        EXPECT_EQ(editor.addedEventList(), step.triggers);
        EXPECT_EQ(editor.addedActionList(), step.actions);
        EXPECT_EQ(editor.isFullTrigger(), step.fullTrigger);
        EXPECT_EQ(editor.isAvailableDuration(), step.availableDuration);
        EXPECT_EQ(editor.isFullAction(), step.fullAction);
        EXPECT_EQ(editor.exceptEventList(), TotalWithout(step.triggers));
        // The complement keeps this fixed order and not the order of adding: with "AlertAlarm"
        // added first, "Alarm output" is left.
        QStringList actionsLeft = {"Alarm output", "AlertAlarm"};
        for (const QString& name : step.actions) {
            actionsLeft.removeAll(name);
        }
        EXPECT_EQ(editor.exceptActionList(), actionsLeft);
        // Each slot leaves a space after its word, so the last one is trimmed. The order counts as
        // well: the changed list is announced first, then the flags, and the complement last.
        EXPECT_EQ(emitted.trimmed().toStdString(), step.emitted);
    }
}

TEST_F(EventRuleEditor, RemovedEntriesLeaveTheSaveAndTheAlarmOutputIntervalIsCleared) {
    AddEventRuleViewModel editor;
    editor.readRule("r1");
    // Both entries get a selection before they are removed, so that the save below can show
    // whether anything of it is left.
    editor.appendEventTree(true, "Tampering", false, {"d1_1"});
    editor.appendEventTree(false, "Alarm output", false, {"d1_o1"});
    editor.removeEventList("Tampering");
    editor.removeActionList("Alarm output");
    // The stored rule had an interval of 10; removing the action sets it to 0.
    EXPECT_EQ(editor.getAlarmoutDuration(), 0);
    EXPECT_FALSE(editor.getEventTriggerAll().contains("Tampering"));
    EXPECT_TRUE(editor.getEventGuidList().contains("Tampering")); // kept for the window's trees
    editor.appendEventList("Tampering"); // back again, but without a selection
    const std::size_t before = Sent();
    editor.saveRule(30);
    ScriptedBridge::Settle();
    const auto saved = LastSaved(before);
    ASSERT_TRUE(saved);
    // Tampering is back in the list, yet its earlier selection is not. MotionDetection has no
    // items either, because none were handed in after loading. AlertAlarm is still in the action
    // list but has no selection, so it is saved as off, and the 30 is dropped with the alarm
    // output.
    EXPECT_EQ(Describe(saved->eventRule),
              "id=r1 name=Gate motion enabled=1 schedule=s-always wait=4 events=MotionDetection{}Tampering{} out=0,0{} "
              "alert=0,0{}");
}

TEST_F(EventRuleEditor, SaveBuildsTheExactRecordFromTheListsAndSelections) {
    struct Selection {
        bool isTrigger;
        const char* name;
        // When set for a trigger, the keys are dropped from the record: MotionDetection with
        // "d1_1" is saved as "(all){}". For the alert action the keys stay, as the first case
        // shows.
        bool isAll;
        QStringList keys;
    };
    struct Case {
        const char* name;
        QStringList triggers;
        QStringList actions;
        std::vector<Selection> selections;
        // Passed to the save as it is: -1 arrives in the record as -1, and 0 leaves the output in
        // use with an interval of 0.
        int alarmDuration;
        const char* record; // after "id=<fresh> name=Rule enabled=1 schedule=s-always wait=3 "
    };
    // Items are written as kind, device, channel and alarm, so "d1_2_n1" becomes "A:d1/2/n1;". The
    // AlarmInput keys d1_a2, d1_a1, d1_a1 and d2 give three items, d2, a2 and a1: the duplicate is
    // merged and the greater comes first. The triggers themselves keep the order of the list and
    // are not sorted.
    const Case cases[] = {
        {"every kind of key",
         {"NetworkAlarmInput", "AlarmInput", "DeviceFanStatus"},
         {"Alarm output", "AlertAlarm"},
         {{true, "NetworkAlarmInput", false, {"d1_2_n1"}},
          {true, "AlarmInput", false, {"d1_a2", "d1_a1", "d1_a1", "d2"}},
          {true, "DeviceFanStatus", false, {"d2"}},
          {false, "Alarm output", false, {"d1_o1", "d2_o2"}},
          {false, "AlertAlarm", true, {"d1_2"}}},
         -1,
         "events=NetworkAlarmInput{A:d1/2/n1;}AlarmInput{A:d2//;A:d1//a2;A:d1//a1;}DeviceFanStatus{D:d2//;} "
         "out=1,-1{A:d2//o2;A:d1//o1;} alert=1,0{C:d1/2/;}"},
        {"all items drop the keys; an action without a selection stays off",
         {"MotionDetection", "Tampering"},
         {"AlertAlarm", "Alarm output"},
         {{true, "MotionDetection", true, {"d1_1"}}, {false, "Alarm output", false, {"d1_o1"}}},
         20,
         "events=MotionDetection(all){}Tampering{} out=1,20{A:d1//o1;} alert=0,0{}"},
        {"the interval is ignored without the alarm output",
         {"MotionDetection"},
         {"AlertAlarm"},
         {{true, "MotionDetection", false, {"d1_1", "d1_2"}}, {false, "AlertAlarm", false, {"d2_1"}},
          {false, "Alarm output", false, {"d1_o1"}}},
         30,
         "events=MotionDetection{C:d1/2/;C:d1/1/;} out=0,0{} alert=1,0{C:d2/1/;}"},
        {"interval zero switches the output off",
         {"Videoloss"},
         {"Alarm output"},
         {{false, "Alarm output", false, {"d1_o1"}}},
         0,
         "events=Videoloss{} out=1,0{A:d1//o1;} alert=0,0{}"},
    };
    AddEventRuleViewModel editor;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One editor serves all cases, so each starts from a new rule with empty lists and a new
        // id.
        editor.readRule("");
        editor.setRuleName("Rule");
        for (const QString& name : c.triggers) {
            editor.appendEventList(name);
        }
        for (const QString& name : c.actions) {
            editor.appendActionList(name);
        }
        // Called before the selections are added, so that a record is built from those of its own
        // case only.
        editor.clearEventTree();
        for (const Selection& s : c.selections) {
            editor.appendEventTree(s.isTrigger, s.name, s.isAll, s.keys);
        }
        const std::size_t before = Sent();
        editor.saveRule(c.alarmDuration);
        ScriptedBridge::Settle();
        const auto saved = LastSaved(before);
        ASSERT_TRUE(saved);
        // The id differs on every run and is taken from the editor; the rest of the record is
        // compared literally.
        EXPECT_EQ(Describe(saved->eventRule), "id=" + editor.ruleId().toStdString() +
                                                  " name=Rule enabled=1 schedule=s-always wait=3 " + c.record);
    }
}

TEST_F(EventRuleEditor, TheReplyIsReportedAndTheWorkingCopyStays) {
    const std::pair<ErrorCode, bool> cases[] = {{NoError, true}, {ManagementDatabaseError, false}};
    AddEventRuleViewModel editor;
    for (const auto& [code, success] : cases) {
        ScriptedBridge::Service().AnswerCode("SaveEventRule", code);
        editor.readRule("r1");
        // Made anew for each case, so the count of one below means one report for one save.
        QSignalSpy results(&editor, &AddEventRuleViewModel::resultMessage);
        editor.saveRule(10);
        ScriptedBridge::Settle();
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(results[0][0].toBool(), success);
        EXPECT_EQ(results[0][1].toString(),
                  success ? QString("Success") : QString::fromStdString(responseErrorText(code)));
        // Checked after the failed save as well as the successful one: the editor keeps the name
        // and the triggers, and the same rule can be saved again.
        EXPECT_EQ(editor.ruleName(), "Gate motion");
        EXPECT_EQ(editor.addedEventList(), QStringList({"MotionDetection", "Tampering"}));
    }
}

// Every trigger the editor offers (the event groups and the recorders' own event names) and
// both actions are shown in words every language file translates, never as the bare key.
TEST_F(EventRuleEditor, EveryTriggerAndActionIsNamedInWordsEveryLanguageTranslates) {
    auto info = FullInfo();
    // These names come from the device and not from the fixed groups, so the list offered must
    // hold both sorts. They are set before the info is sent, as the editor reads the cache.
    info->devices.at("d1").deviceCapabilities.dynamicEventNames = {"LineCrossing", "Loitering"};
    ScriptedBridge::Send(info);
    AddEventRuleViewModel editor;
    editor.readRule(QString());
    // Nothing has been added to the new rule, so the two complements together are everything the
    // editor offers.
    QStringList names = editor.exceptEventList() + editor.exceptActionList();
    // Without this check the loop below would pass even if one of the two sources had gone missing
    // from the list.
    ASSERT_TRUE(names.contains("DevicePowerStatus") && names.contains("LineCrossing")) << names.join(',').toStdString();
    for (int language = 0; language < Vantora::Viewer::kLanguageCount; ++language) {
        QTranslator file;
        ASSERT_TRUE(file.load(Vantora::Viewer::translationFile(language))) << language;
        for (const QString& name : qAsConst(names)) {
            SCOPED_TRACE(std::to_string(language) + " " + name.toStdString());
            // Without a translator the shown text is its source text.
            const QByteArray source = editor.translate(name).toUtf8();
            // QTranslator gives an empty string for a source text the file does not hold in this
            // context. The file is asked directly and not installed, because an installed one
            // would change the text that translate returns.
            EXPECT_FALSE(file.translate("VantoraLinguist", source.constData()).isEmpty()) << source.constData();
        }
    }
}

} // namespace
} // namespace Vantora::Test::EventRules
