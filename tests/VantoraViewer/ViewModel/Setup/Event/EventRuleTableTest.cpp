// The event-rule table over the bridge's cache on the scripted service, under a model
// tester throughout: rows and cells, deletion and the "Use" switch with their replies, and
// the rebuild on the rule events.
#include "EventRuleData.h"

#include "ViewModel/Setup/Event/EventRulesViewModel.h"

#include "ErrorCode.h"
#include "ServiceRequests.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vantora::Test::EventRules {
namespace {

using Col = EventRulesViewModel::Column;

class EventRuleTable : public ::testing::Test {
protected:
    void SetUp() override {
        SendFullInfo();
        ScriptedBridge::Service().AnswerCode("SaveEventRule", NoError);
        ScriptedBridge::Service().AnswerCode("RemoveEventRules", NoError);
        // The table is a member and so is constructed before the info is sent; this fills it from
        // the cache as it is now.
        table.reset();
    }

    std::size_t Sent(const char* operation) const { return ScriptedBridge::Service().CallsOf(operation).size(); }

    // Declared before the tester, which takes its address. Members are destroyed in reverse order,
    // so the tester goes first and does not outlive the model.
    EventRulesViewModel table;
    // In fatal mode the first breach of the model rules ends the program, so each change of the
    // table in these tests is checked without a line of its own.
    QAbstractItemModelTester tester{&table, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(EventRuleTable, EveryStoredRuleGetsARowSortedByNameWithItsTriggersAndActions) {
    ASSERT_EQ(table.columnCount(), 6);
    ASSERT_EQ(table.rowCount(), 3); // the rule on a schedule that is not cached has its row too
    // The order ignores case: "alarm night" stands before "Gate motion", where a plain comparison
    // would put the capital letters first.
    EXPECT_EQ(Column(table, Col::Name), "alarm night,Gate motion,Orphan");
    EXPECT_EQ(Column(table, Col::Id), "r2,r1,r3");
    EXPECT_EQ(Column(table, Col::Check), "false,false,false");
    EXPECT_EQ(Column(table, Col::Use), "false,true,true");
    EXPECT_EQ(Column(table, Col::EventTrigger), "AlarmInput,MotionDetection|Tampering,DeviceFanStatus");
    // The first entry is empty because r2 has no actions. The alarm output is shown under a
    // shorter text than the name stored in the rule.
    EXPECT_EQ(Column(table, Col::EventAction), ",Alarm out|AlertAlarm,AlertAlarm");
    EXPECT_EQ(table.selectedRowCount(), 0);
    table.sort(Col::Name, Qt::DescendingOrder);
    EXPECT_EQ(Column(table, Col::Id), "r3,r1,r2");
    // Row numbers follow the current sorting, so row 0 is now r3. A row before the first or after
    // the last gives an empty id.
    const std::pair<int, const char*> ids[] = {{-1, ""}, {0, "r3"}, {2, "r2"}, {3, ""}};
    for (const auto& [row, id] : ids) {
        EXPECT_EQ(table.getRuleId(row), id) << row;
    }
    // The number is accepted but kept as text, so the column does not change its type.
    EXPECT_TRUE(table.setCellValue(0, Col::Name, 42));
    EXPECT_EQ(table.data(table.index(0, Col::Name)).type(), QVariant::String);
    EXPECT_FALSE(table.setCellValue(3, Col::Name, "x"));
}

TEST_F(EventRuleTable, DeleteSendsTheCheckedIdsInRuleIdOrderAndReportsTheReply) {
    // The second argument is not the new state: with false the unchecked row ends up checked, as
    // the count of 2 below shows.
    table.setCheckState(2, false); // view row 2 is r3
    table.setCheckState(1, false); // r1
    EXPECT_EQ(table.selectedRowCount(), 2);
    struct Case {
        ErrorCode code;
        bool success;
        bool rebuilt;
    };
    // The failure has to come first. It leaves the rows checked, and the second pass deletes them
    // without checking them again.
    for (const Case c : {Case{ManagementDatabaseError, false, false}, Case{NoError, true, true}}) {
        SCOPED_TRACE(c.code);
        ScriptedBridge::Service().AnswerCode("RemoveEventRules", c.code);
        QSignalSpy results(&table, &EventRulesViewModel::resultMessage);
        QSignalSpy resets(&table, &QAbstractItemModel::modelReset);
        const std::size_t before = Sent("RemoveEventRules");
        table.deleteRule();
        ScriptedBridge::Settle();
        const auto calls = ScriptedBridge::Service().CallsOf("RemoveEventRules");
        ASSERT_EQ(calls.size(), before + 1);
        // r3 was checked before r1, yet r1 is sent first: neither the order of checking nor that
        // of the rows decides.
        EXPECT_EQ(std::static_pointer_cast<RemoveEventRulesRequest>(calls.back().request)->eventRuleIDs,
                  std::vector<std::string>({"r1", "r3"}));
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(results[0][0].toBool(), c.success);
        EXPECT_EQ(results[0][1].toString(),
                  c.success ? QString("Success") : QString::fromStdString(responseErrorText(c.code)));
        EXPECT_EQ(resets.isEmpty(), !c.rebuilt);
        // Both checks survive the failed reply, while the rebuild after the successful one clears
        // them.
        EXPECT_EQ(table.selectedRowCount(), c.rebuilt ? 0 : 2);
    }
}

TEST_F(EventRuleTable, TheUseSwitchSendsACopyWithOnlyTheFlagChanged) {
    const std::string stored = Describe(FullInfo()->eventRules.at("r1"));
    const std::size_t before = Sent("SaveEventRule");
    QSignalSpy results(&table, &EventRulesViewModel::resultMessage);
    table.editRule(1, Col::Use, false);
    EXPECT_EQ(Cell(table, 1, Col::Use), "false") << "the switch shows the new state at once";
    ScriptedBridge::Settle();
    const auto calls = ScriptedBridge::Service().CallsOf("SaveEventRule");
    ASSERT_EQ(calls.size(), before + 1);
    // Only the nine characters of the flag are exchanged in the stored record, so a change to any
    // other field of the copy fails the comparison.
    std::string expected = stored;
    expected.replace(expected.find("enabled=1"), 9, "enabled=0");
    EXPECT_EQ(Describe(std::static_pointer_cast<SaveEventRuleRequest>(calls.back().request)->eventRule), expected);
    EXPECT_TRUE(results.isEmpty()); // a switch that took reports nothing; the rule event redraws it

    // Rows outside the table, and a rule gone from the cache meanwhile, send nothing.
    table.editRule(-1, Col::Use, true);
    table.editRule(3, Col::Use, true);
    auto removed = std::make_shared<RemoveEventRulesEvent>();
    removed->eventRuleIDs = {"r3"};
    ScriptedBridge::Service().Emit(removed);
    // The cache has lost r3 by now, but the table has not been told yet. Using Settle here would
    // rebuild it, and row 2 would be gone before the switch is tried.
    ScriptedBridge::Service().Drain();
    table.editRule(2, Col::Use, false); // still shown until the queued event arrives
    ScriptedBridge::Settle();
    EXPECT_EQ(Sent("SaveEventRule"), before + 1);
}

TEST_F(EventRuleTable, AFailedSwitchRebuildsFromTheCacheAndReportsTheErrorText) {
    ScriptedBridge::Service().AnswerCode("SaveEventRule", ManagementDatabaseError);
    // Checked only to show below that the rebuild drops it.
    table.setCheckState(0, false);
    // The page showed the flipped switch already; the rebuild puts the stored state back.
    table.setCellValue(1, Col::Use, false);
    QSignalSpy results(&table, &EventRulesViewModel::resultMessage);
    QSignalSpy resets(&table, &QAbstractItemModel::modelReset);
    table.editRule(1, Col::Use, false);
    ScriptedBridge::Settle();
    ASSERT_EQ(results.size(), 1);
    EXPECT_FALSE(results[0][0].toBool());
    EXPECT_EQ(results[0][1].toString(), QString::fromStdString(responseErrorText(ManagementDatabaseError)));
    EXPECT_FALSE(resets.isEmpty());
    // The second entry is r1, back at its stored state.
    EXPECT_EQ(Column(table, Col::Use), "false,true,true");
    EXPECT_EQ(table.selectedRowCount(), 0);
}

TEST_F(EventRuleTable, RuleEventsRebuildTheTableAndOtherEventsLeaveIt) {
    table.setCheckState(0, false);
    table.setHighlightRow(1, 0);
    // A schedule event changes no rule. The check and the highlight would both be lost in a
    // rebuild, so finding them unchanged proves that there was none.
    auto other = std::make_shared<SaveEventScheduleEvent>();
    other->eventSchedule.scheduleID = "s-night";
    ScriptedBridge::Send(other);
    EXPECT_EQ(table.selectedRowCount(), 1);
    EXPECT_EQ(table.highlightRow(), 1);

    auto saved = std::make_shared<SaveEventRuleEvent>();
    saved->eventRule = FullInfo()->eventRules.at("r2");
    // The new id makes this copy of r2 a fourth rule; under the old one it would replace r2.
    saved->eventRule.eventRuleID = "r0";
    saved->eventRule.name = "Back door";
    // One name comes twice and the names are not sorted; the cell must show each once, in order.
    saved->eventRule.events = {{"Videoloss", false, {}}, {"FaceDetection", false, {}}, {"Videoloss", true, {}}};
    ScriptedBridge::Send(saved);
    EXPECT_EQ(Column(table, Col::Name), "alarm night,Back door,Gate motion,Orphan");
    EXPECT_EQ(Cell(table, 1, Col::EventTrigger), "FaceDetection|Videoloss");
    EXPECT_EQ(table.selectedRowCount(), 0);
    // The highlight is a row number, which may mean another rule after a rebuild, so it is set
    // back to -1 for none.
    EXPECT_EQ(table.highlightRow(), -1);

    auto removed = std::make_shared<RemoveEventRulesEvent>();
    // One event may remove several rules; "Back door" and "Orphan" remain.
    removed->eventRuleIDs = {"r1", "r2"};
    ScriptedBridge::Send(removed);
    EXPECT_EQ(Column(table, Col::Id), "r0,r3");
}

} // namespace
} // namespace Vantora::Test::EventRules
