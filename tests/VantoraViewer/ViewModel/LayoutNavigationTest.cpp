// The tab rules of a window over the real bridge on the scripted service: a window keeps a
// tab after closing, the service's layout events close and rename open tabs, and the saved
// list keeps only the tabs whose layout the service holds.
#include "ModelTestSupport.h"
#include "ScriptedBridge.h"

#include "Model/LayoutTabListModel.h"
#include "ViewModel/LayoutNavigationViewModel.h"

#include "ServiceEvents.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;

Layout MakeLayout(const std::string& id, const std::string& name) {
    Layout layout;
    layout.layoutID = id;
    layout.name = name;
    layout.userName = ScriptedBridge::kLoginID;
    return layout;
}

void SaveElsewhere(const std::string& id, const std::string& name) {
    auto event = std::make_shared<SaveLayoutEvent>();
    event->layout = MakeLayout(id, name);
    ScriptedBridge::Send(event);
}

void RemoveElsewhere(const std::vector<std::string>& ids) {
    auto event = std::make_shared<RemoveLayoutsEvent>();
    event->layoutIDs = ids;
    ScriptedBridge::Send(event);
}

// The rows as "<uuid>=<tabText>/<itemType>"; a made tab's uuid shows as "new".
std::string Dump(const LayoutTabListModel& tabs) {
    // Anchored and lower case only: a made uuid with braces or capitals would not match, would
    // show as it is, and would fail the expected "new".
    static const QRegularExpression kUuid(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    std::string out;
    for (int row = 0; row < tabs.rowCount(); ++row) {
        const QModelIndex index = tabs.index(row, 0);
        QString uuid = index.data(LayoutTabListModel::UuidRole).toString();
        if (kUuid.match(uuid).hasMatch()) {
            uuid = QStringLiteral("new");
        }
        // A space goes only between rows, so a model without rows gives "", the text
        // CloseAllMayLeaveNoTab expects.
        out += (out.empty() ? "" : " ") + uuid.toStdString() + "=" +
               index.data(LayoutTabListModel::NameRole).toString().toStdString() + "/" +
               std::to_string(index.data(LayoutTabListModel::ItemTypeRole).toInt());
    }
    return out;
}

class LayoutTabs : public ::testing::Test {
protected:
    // The model goes first, so the clean-up event finds no tabs to close. The bridge outlives the
    // test, and layouts left in it could count as saved in the next one.
    void TearDown() override {
        m_model.reset();
        RemoveElsewhere({"L1", "L2", "L3"});
    }
    // Tabs "L1" to "L<count>" named "One", "Two", "Three".
    void Open(int count) {
        // There are three names, so count must not exceed 3. Open(2) gives "L1=One/7 L2=Two/7",
        // where 7 is the item type passed to addTab.
        static const char* const kNames[] = {"One", "Two", "Three"};
        for (int i = 0; i < count; ++i) {
            m_model->addTab(7, QString::fromUtf8(kNames[i]), QStringLiteral("L%1").arg(i + 1));
        }
    }
    std::string Tabs() const { return Dump(*m_model->layoutTabModel()); }

    std::unique_ptr<LayoutNavigationViewModel> m_model = std::make_unique<LayoutNavigationViewModel>();
};

TEST_F(LayoutTabs, NewTabIsALayoutNamedLayoutUnderALowerCaseUuidWithoutBraces) {
    m_model->makeNewTab();
    m_model->makeNewTab();
    // Dump hides made uuids behind "new" and cannot tell whether the two differ, so the raw uuids
    // are compared below.
    EXPECT_EQ(Tabs(), "new=Layout/7 new=Layout/7");
    const LayoutTabListModel& tabs = *m_model->layoutTabModel();
    EXPECT_NE(tabs.index(0, 0).data(LayoutTabListModel::UuidRole), tabs.index(1, 0).data(LayoutTabListModel::UuidRole));
}

struct TabRule {
    const char* name;
    int open; // tabs L1.. opened first
    std::function<void(LayoutNavigationViewModel&)> act;
    const char* tabs;
};

// GoogleTest finds this by argument-dependent lookup and shows the case name in place of the raw
// bytes of the struct.
void PrintTo(const TabRule& rule, std::ostream* out) { *out << rule.name; }

// Losing the last tab through closeTab or a removal event brings a fresh tab, while closeAll
// leaves the window with none.
const TabRule kTabRules[] = {
    {"ClosingTheLastTabLeavesOneNewLayoutTab", 1, [](LayoutNavigationViewModel& m) { m.closeTab("L1"); },
     "new=Layout/7"},
    {"ClosingOneOfSeveralKeepsTheOthers", 3, [](LayoutNavigationViewModel& m) { m.closeTab("L2"); },
     "L1=One/7 L3=Three/7"},
    {"ClosingAnUnknownUuidChangesNothing", 2, [](LayoutNavigationViewModel& m) { m.closeTab("L9"); },
     "L1=One/7 L2=Two/7"},
    {"SaveTabChangesNothing", 2, [](LayoutNavigationViewModel& m) { m.saveTab("Renamed"); }, "L1=One/7 L2=Two/7"},
    {"CloseAllMayLeaveNoTab", 3, [](LayoutNavigationViewModel& m) { m.closeAll(); }, ""},
    {"RemovedElsewhereClosesItsTab", 3, [](LayoutNavigationViewModel&) { RemoveElsewhere({"L3", "L1"}); },
     "L2=Two/7"},
    {"RemovedElsewhereOnlyTabLeavesANewEmptyTab", 1, [](LayoutNavigationViewModel&) { RemoveElsewhere({"L1"}); },
     "new=Layout/7"},
    {"OtherEventsAreIgnored", 2,
     [](LayoutNavigationViewModel&) {
         // The ID equals that of an open tab, so a handler that went by IDs without checking the
         // event type would close L1 here.
         auto event = std::make_shared<RemoveSequenceLayoutsEvent>();
         event->sequenceLayoutIDs = {"L1"};
         ScriptedBridge::Send(event);
     },
     "L1=One/7 L2=Two/7"},
};

class LayoutTabRules : public LayoutTabs, public ::testing::WithParamInterface<TabRule> {};

TEST_P(LayoutTabRules, LeaveTheseTabs) {
    Open(GetParam().open);
    GetParam().act(*m_model);
    EXPECT_EQ(Tabs(), GetParam().tabs);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutTabRules, ::testing::ValuesIn(kTabRules),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTabs, CloseAllButThisReturnsTheClosedInTabOrder) {
    Open(3);
    EXPECT_EQ(m_model->closeAllButThis("L2"), QStringList({"L1", "L3"}));
    EXPECT_EQ(Tabs(), "L2=Two/7");
}

TEST_F(LayoutTabs, SavedElsewhereAnnouncesTheNewNameOfItsLayout) {
    Open(2);
    // The test checks the announcement, one signal with the layout ID and then the new name, and
    // not the text of the tab.
    QSignalSpy renamed(m_model.get(), &LayoutNavigationViewModel::layoutNameChanged);
    SaveElsewhere("L2", "Hall");
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(renamed.at(0).at(0).toString(), "L2");
    EXPECT_EQ(renamed.at(0).at(1).toString(), "Hall");
}

TEST_F(LayoutTabs, EventsArriveQueuedNotInsideTheBridgesSignal) {
    Open(1);
    auto event = QCoreServiceEventPtr::create();
    auto removed = std::make_shared<RemoveLayoutsEvent>();
    removed->layoutIDs = {"L1"};
    event->eventData = removed;
    // Emitting the signal directly keeps the event's arrival apart from its handling: L1 is still
    // there after the emit and goes once the posted events run. A handler called inside the emit
    // would fail the first check.
    emit ScriptedBridge::Bridge().coreServiceEventTriggered(event);
    EXPECT_EQ(Tabs(), "L1=One/7");
    RunPostedEvents();
    EXPECT_EQ(Tabs(), "new=Layout/7");
}

TEST_F(LayoutTabs, SavedListDropsUnsavedAndDeletedLayoutsAndKeepsTabOrder) {
    SaveElsewhere("L1", "One");
    SaveElsewhere("L2", "Two");
    SaveElsewhere("L3", "Three");
    // Tabs open in the order L3, new, L1, L2, unlike the order of saving, so the result shows
    // which order counts. The new tab's layout was never saved and drops out.
    m_model->addTab(7, "Three", "L3");
    m_model->makeNewTab();
    m_model->addTab(7, "One", "L1");
    m_model->addTab(7, "Two", "L2");
    // Deleted from the cache by another window while its tab here is not closed yet.
    auto removed = std::make_shared<RemoveLayoutsEvent>();
    removed->layoutIDs = {"L2"};
    ASSERT_TRUE(ScriptedBridge::Service().Emit(removed));
    ASSERT_TRUE(ScriptedBridge::Service().Drain());
    // The list must be read before posted events run. Afterwards the L2 tab would be closed, and
    // its absence would prove nothing about the check against the held layouts.
    EXPECT_EQ(m_model->getSavedLayoutList(), QStringList({"L3", "L1"}));
}

} // namespace
} // namespace Vantora::Test
