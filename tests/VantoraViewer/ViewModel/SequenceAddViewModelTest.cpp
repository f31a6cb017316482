// The sequence editor's view model over the real bridge on the scripted service: the layout
// lists in the order of their ids, the steps as rows ending in the add row, and the record
// sent, with a step that names no layout refused.
#include "DeviceListTestData.h"

#include "ViewModel/SequenceAddViewModel.h"

#include "ServiceRequests.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Vantora::Test::Editors {
namespace {

using DeviceList::CallMark;
using DeviceList::MarkedLinguist;

// Sends the given layouts as a full info event, each owned by the logged-in user. Passing an empty
// list leaves that user with no layouts, which the refusal test relies on.
void CacheLayouts(const std::vector<std::pair<std::string, std::string>>& layouts) {
    auto info = std::make_shared<Core::FullInfoEvent>();
    for (const auto& [id, name] : layouts) {
        Core::Layout layout;
        layout.layoutID = id;
        layout.name = name;
        layout.userName = ScriptedBridge::kLoginID;
        info->layouts[id] = layout;
    }
    ScriptedBridge::Send(info);
}

// Accepts only lower-case hex in groups of 8-4-4-4-12 without braces, so an empty id or a layout
// id such as "L1" fails.
bool IsNewId(const std::string& id) {
    return QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
        .match(QString::fromStdString(id))
        .hasMatch();
}

class Sequences : public ::testing::Test {
protected:
    void SetUp() override {
        // The ids run in a different order from both the names and this list. Sorted by id,
        // position 0 is L1 "Zulu", 1 is L2 "Mike" and 2 is L3 "Alpha"; the step tables below use
        // these positions.
        CacheLayouts({{"L3", "Alpha"}, {"L1", "Zulu"}, {"L2", "Mike"}});
        ScriptedBridge::Service().AnswerCode("SaveSequenceLayout", NoError);
        editor.reloadLayout();
    }
    // Runs before the fixture's members are destroyed, so queued answers are handled while the
    // editor still exists.
    void TearDown() override { ScriptedBridge::Settle(); }

    // Sets the step rows (all but the add row) to these layout positions and intervals.
    void Steps(const std::vector<std::pair<int, int>>& steps) {
        // The reset leaves only the add row. Each added step goes in just before it, so the step
        // of this pass is found at index row.
        editor.resetListModel();
        SequenceListModel* list = editor.sequenceListModel();
        for (std::size_t row = 0; row < steps.size(); ++row) {
            editor.addSequenceItem();
            const QModelIndex index = list->index(static_cast<int>(row));
            list->setData(index, steps[row].first, SequenceListModel::SelectedLayoutRole);
            list->setData(index, steps[row].second, SequenceListModel::IntervalRole);
        }
    }

    // The mark is set before the save, so only this save's request is found even when a test saves
    // twice. Returns null if nothing was sent, so callers assert on the result before reading it.
    std::shared_ptr<Core::SaveSequenceLayoutRequest> SaveOne() {
        CallMark mark;
        EXPECT_TRUE(editor.saveLayout());
        ScriptedBridge::Settle();
        const auto saves = mark.Requests<Core::SaveSequenceLayoutRequest>("SaveSequenceLayout");
        EXPECT_EQ(saves.size(), 1u);
        return saves.empty() ? nullptr : saves[0];
    }

    SequenceAddViewModel editor;
};

// Reloading drops the step added just before but keeps the sequence name. The spy is made after
// SetUp's own reload, so exactly one signal is expected.
TEST_F(Sequences, TheLayoutBoxListsTheCachedLayoutsInTheOrderOfTheirIds) {
    QSignalSpy lists(&editor, &SequenceAddViewModel::layoutListChanged);
    editor.setSequenceName("Kept");
    editor.addSequenceItem();
    editor.reloadLayout();
    EXPECT_EQ(editor.layoutList(), (QStringList{"Zulu", "Mike", "Alpha"}));
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists[0][0].toStringList(), editor.layoutList());
    EXPECT_EQ(editor.sequenceListModel()->rowCount(), 1); // the add row only
    EXPECT_TRUE(editor.sequenceListModel()->index(0).data(SequenceListModel::ButtonDisplayRole).toBool());
    EXPECT_EQ(editor.sequenceName(), "Kept");
}

// Positions 2, 0, 1 stand for L3, L1, L2. Removing row 1 takes L1 out and the order is numbered
// afresh without a gap, giving "L3:10:0,L2:30:1". Removing row 7 of a shorter list must change
// nothing. Intervals are sent as entered.
TEST_F(Sequences, TheStepsAreSentInRowOrderWithoutTheAddRow) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> steps;
        int removeRow; // -1: none
        const char* sent;  // layout:delay:order per step
    };
    const Case cases[] = {
        {"no steps", {}, -1, ""},
        {"one step", {{0, 50}}, -1, "L1:50:0"},
        {"the middle of three removed", {{2, 10}, {0, 20}, {1, 30}}, 1, "L3:10:0,L2:30:1"},
        {"the same layout twice", {{1, 0}, {1, 99}}, -1, "L2:0:0,L2:99:1"},
        {"a removal outside the list", {{0, 5}}, 7, "L1:5:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Steps(c.steps);
        if (c.removeRow >= 0) {
            editor.removeSequenceItem(c.removeRow);
        }
        editor.setSequenceName(c.what);
        const auto save = SaveOne();
        ASSERT_TRUE(save);
        const Core::SequenceLayout& sequence = save->sequenceLayout;
        EXPECT_TRUE(IsNewId(sequence.sequenceLayoutID)) << sequence.sequenceLayoutID;
        EXPECT_EQ(sequence.name, c.what);
        EXPECT_EQ(sequence.userName, "");
        EXPECT_FALSE(sequence.settingsManual);
        QStringList sent;
        for (const auto& step : sequence.sequenceLayoutItems) {
            EXPECT_TRUE(IsNewId(step.itemID)) << step.itemID;
            sent << QString("%1:%2:%3").arg(QString::fromStdString(step.layoutID)).arg(step.delayMs).arg(step.order);
        }
        EXPECT_EQ(sent.join(',').toStdString(), c.sent);
    }
}

// Nothing is edited between the two saves, yet both the sequence and its step must get fresh ids,
// so a second save does not reuse the first one's record.
TEST_F(Sequences, EverySaveIsANewSequenceAndAnEmptyNameIsSentAsItIs) {
    Steps({{0, 1}});
    editor.setSequenceName("");
    const auto first = SaveOne();
    const auto second = SaveOne();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->sequenceLayout.sequenceLayoutID, second->sequenceLayout.sequenceLayoutID);
    EXPECT_NE(first->sequenceLayout.sequenceLayoutItems[0].itemID, second->sequenceLayout.sequenceLayoutItems[0].itemID);
    EXPECT_EQ(first->sequenceLayout.name, "");
}

// A selected position must lie between 0 and the number of layouts less one. The cases try 0 with
// no layouts, -1, and 1 with a single layout.
TEST_F(Sequences, AStepThatNamesNoLayoutIsRefusedWithAMessage) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> layouts;
        int selected;
    };
    const Case cases[] = {
        {"the user has no layouts", {}, 0},
        {"the layout box has no current entry", {{"L1", "One"}}, -1},
        {"a position past the list", {{"L1", "One"}}, 1},
    };
    // Marks translated texts with angle brackets, so the comparison below also shows that the
    // message went through translation.
    MarkedLinguist linguist;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CacheLayouts(c.layouts);
        editor.reloadLayout();
        // Where a layout exists the first step is valid, so one bad step is enough to stop the
        // whole save.
        Steps({{0, 5}, {c.selected, 5}});
        QSignalSpy messages(&editor, &SequenceAddViewModel::resultMessage);
        CallMark mark;
        EXPECT_FALSE(editor.saveLayout());
        ScriptedBridge::Settle();
        // Checks for any operation at all, not just the save.
        EXPECT_TRUE(mark.Operations().empty());
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0][0].toString(),
                  QString("<%1>").arg(SequenceAddViewModel::kStepWithoutLayoutText)); // a translated text
        EXPECT_EQ(editor.sequenceListModel()->rowCount(), 3); // the editor keeps what was entered
    }
}

} // namespace
} // namespace Vantora::Test::Editors
