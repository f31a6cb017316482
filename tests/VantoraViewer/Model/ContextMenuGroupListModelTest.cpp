// The "Move to" group list over the real bridge on the scripted service, and the resource
// panel's layout tree, its proxy and the group list, with the item-model tester on each.
#include "ModelTestSupport.h"
#include "ScriptedBridge.h"

#include "Model/ContextMenuGroupListModel.h"
#include "Model/ContextMenuGroupListSortModel.h"
#include "ViewModel/ResourceViewModel.h"

#include "ServiceEvents.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;

// Sends group snapshots, saves and removals through the scripted bridge and checks that the group
// list and its sorted proxy follow them. Groups builds a snapshot from id and name pairs, and Rows
// prints a model as text, so source order and menu order can be compared directly. The fixture
// begins each test with an empty snapshot, because the list is connected to a bridge shared
// between tests. The last test instead sends its data first and then opens a whole resource panel,
// which must fill itself from what the bridge has cached.
std::shared_ptr<FullInfoEvent> Groups(std::map<std::string, std::string> named) {
    auto info = std::make_shared<FullInfoEvent>();
    for (const auto& [id, name] : named) {
        info->groups[id] = MakeGroup(id, name);
    }
    return info;
}

// Prints "name=id" pairs in row order, parted by "|". It goes through index() and data(), so the
// same function shows source order for the list and menu order for the proxy.
std::string Rows(const QAbstractItemModel& model) {
    std::string text;
    for (int row = 0; row < model.rowCount(); ++row) {
        text += (row ? "|" : "") +
                model.index(row, 0).data(ContextMenuGroupListModel::kGroupNameRole).toString().toStdString() + "=" +
                model.index(row, 0).data(ContextMenuGroupListModel::kGroupIdRole).toString().toStdString();
    }
    return text;
}

class GroupList : public ::testing::Test {
protected:
    // Fixes the locale to US English because the menu order depends on collation: there "alpha"
    // sorts before "Zoo", while a plain comparison of character codes puts the capital Z first.
    // The empty snapshot clears any groups an earlier test left behind, since the list member was
    // constructed before this runs.
    void SetUp() override {
        saved = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ScriptedBridge::Send(Groups({}));
        sorted.setSourceModel(&list);
        sorted.doSort(Qt::AscendingOrder);
    }
    // Restores the default locale for later tests, then delivers queued events while the list and
    // proxy still exist; the members are destroyed after this returns.
    void TearDown() override {
        QLocale::setDefault(saved);
        RunPostedEvents();
    }
    QLocale saved;
    ContextMenuGroupListModel list;
    ContextMenuGroupListSortModel sorted;
    // Both testers come after the models they watch, so they are destroyed before them. Fatal mode
    // aborts the run at the first broken model rule rather than logging it.
    QAbstractItemModelTester listTester{&list, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester sortedTester{&sorted, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// The menu reads the count from QML: a binding to it follows the groups.
TEST_F(GroupList, ABindingToTheCountFollowsTheGroups) {
    // A QML binding is evaluated again only when the property's notify signal fires. Values of 2
    // and then 0 therefore show that count announces its changes, which calling count() directly
    // would not prove.
    QmlIntBinding count(&list, "count");
    ASSERT_TRUE(count.valid()) << count.error();
    EXPECT_EQ(count.value(), 0);
    ScriptedBridge::Send(Groups({{"a1", "Zoo"}, {"b2", "alpha"}}));
    EXPECT_EQ(count.value(), 2);
    ScriptedBridge::Send(Groups({}));
    EXPECT_EQ(count.value(), 0);
}

TEST_F(GroupList, FollowsTheSnapshotAndEachGroupEventInTheMenusOrder) {
    EXPECT_EQ(list.count(), 0);
    ScriptedBridge::Send(Groups({{"a1", "Zoo"}, {"b2", "alpha"}}));
    // Source rows come in id order, a1 before b2, and the proxy turns them round by name.
    EXPECT_EQ(Rows(list), "Zoo=a1|alpha=b2");
    EXPECT_EQ(Rows(sorted), "alpha=b2|Zoo=a1");
    EXPECT_EQ(list.roleNames(), (QHash<int, QByteArray>{{256, "groupId"}, {257, "groupName"}}));
    // Role 258 is one past the last role and row 2 is one past the last row; both must answer with
    // an invalid value.
    EXPECT_FALSE(list.data(list.index(0, 0), 258).isValid());
    EXPECT_FALSE(list.data(list.index(2, 0), 257).isValid());

    // Created after the snapshot, so it counts only resets from the save below.
    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    // The lambda runs at once and returns a filled event, which make_shared then takes over. The
    // group keeps id a1 and changes its name from "Zoo" to "beta", so this is a rename and not a
    // new row.
    ScriptedBridge::Send(std::make_shared<SaveGroupEvent>([] {
        SaveGroupEvent e;
        e.group = MakeGroup("a1", "beta");
        return e;
    }()));
    EXPECT_EQ(Rows(sorted), "alpha=b2|beta=a1");
    // Saving into a list that has rows is announced as one reset, unlike a save into an empty
    // list, which a later test expects to insert.
    EXPECT_EQ(resets.count(), 1);
    auto removal = std::make_shared<RemoveGroupsEvent>();
    removal->groupIDs = {"b2"};
    ScriptedBridge::Send(removal);
    EXPECT_EQ(Rows(list), "beta=a1");
}

// A snapshot replaces the rows instead of merging with them: a1 and b2 go because the second one
// names only c3, and an empty one leaves no rows.
TEST_F(GroupList, ALaterLoginsSnapshotReplacesTheEarlierRows) {
    ScriptedBridge::Send(Groups({{"a1", "Zoo"}, {"b2", "alpha"}}));
    ScriptedBridge::Send(Groups({{"c3", "Yard"}}));
    EXPECT_EQ(Rows(list), "Yard=c3");
    ScriptedBridge::Send(Groups({}));
    EXPECT_EQ(list.count(), 0);
}

TEST_F(GroupList, ASaveOnAnEmptyListOnlyInsertsRows) {
    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&list, &QAbstractItemModel::rowsInserted);
    auto save = std::make_shared<SaveGroupEvent>();
    save->group = MakeGroup("g9", "Solo");
    ScriptedBridge::Send(save);
    EXPECT_EQ(Rows(list), "Solo=g9");
    EXPECT_EQ(resets.count(), 0);
    // One new group must give exactly one insert signal and no reset, so attached views can keep
    // their state.
    EXPECT_EQ(inserts.count(), 1);
}

TEST(ResourcePanelTrees, TheLayoutTreeAndTheGroupListJoinThePanel) {
    // The ids run against the alphabet, g1 "Yard" and g2 "Atrium", so an order by id cannot pass
    // for the expected order by name. The layouts below do the same with "Zeta" and "Alpha".
    auto info = Groups({{"g1", "Yard"}, {"g2", "Atrium"}});
    User admin;
    admin.userID = "u1";
    admin.loginID = ScriptedBridge::kLoginID;
    info->users["u1"] = admin;
    for (const auto& [id, name] : std::map<std::string, std::string>{{"L1", "Zeta"}, {"L2", "Alpha"}}) {
        Layout layout;
        layout.layoutID = id;
        layout.name = name;
        layout.userName = ScriptedBridge::kLoginID;
        info->layouts[id] = layout;
    }
    // Sent before the panel exists, so the panel cannot receive this event and has to read the
    // cached data.
    ScriptedBridge::Send(info);
    {
        // A window opened after the login fills everything from the cache.
        ResourceViewModel panel;
        QAbstractItemModelTester layoutProxyTester(panel.layoutTreeProxyModel(),
                                                   QAbstractItemModelTester::FailureReportingMode::Fatal);
        QAbstractItemModelTester groupSortTester(panel.contextMenuGroupListSortModel(),
                                                 QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The panel must have joined each proxy to its own source model already, as the test does
        // not do so.
        EXPECT_EQ(panel.layoutTreeProxyModel()->sourceModel(), panel.layoutTreeModel());
        EXPECT_EQ(panel.contextMenuGroupListSortModel()->sourceModel(), panel.contextMenuGroupListModel());
        panel.initializeTree();
        EXPECT_EQ(DumpTree(*panel.layoutTreeProxyModel()), "LayoutRoot Layouts Normal\n"
                                                         "  Layout Alpha Normal\n"
                                                         "  Layout Zeta Normal\n");
        EXPECT_EQ(Rows(*panel.contextMenuGroupListSortModel()), "Atrium=g2|Yard=g1");
        // A rename that reaches only the payload shows once the tree asks its proxy again.
        panel.layoutTreeModel()->findNode("L1")->getTreeItemInfo()->setDisplayName("Aaa");
        // Changing the payload's display name leaves the proxy's order untouched. This signal
        // makes it sort again, and L1, now "Aaa", moves ahead of "Alpha".
        emit panel.layoutTreeModel()->invalidate();
        EXPECT_EQ(DumpTree(*panel.layoutTreeProxyModel()), "LayoutRoot Layouts Normal\n"
                                                         "  Layout Aaa Normal\n"
                                                         "  Layout Alpha Normal\n");
        // Clearing removes the layouts but keeps the root nodes, in this tree and in the resource
        // tree checked next.
        panel.clear();
        EXPECT_EQ(DumpTree(*panel.layoutTreeProxyModel()), "LayoutRoot Layouts Normal\n");
        EXPECT_EQ(DumpTree(*panel.treeProxyModel()), "ResourceRoot Root Normal\nLocalFileRoot Local Files Normal\n");
    }
    // Runs after the panel is gone, so events still queued at that point are not left for the next
    // test.
    RunPostedEvents();
}

} // namespace
} // namespace Vantora::Test
