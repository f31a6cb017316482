// The rules the user pages bind: the user dialog's checks in their order, the group
// component's enabling, the save sequence of a user with a new group, the owner's password,
// and the trees' ticks across a rebuild, over the real view models on the scripted service.
#include "UserSetupData.h"

#include "QCoreServiceDatabase.h"
#include "WaitUntil.h"

#include "Model/BaseTreeItemInfo.h"
#include "Model/TreeProxyModel.h"
#include "ViewModel/DeviceSelectionTree/DeviceTreeSourceModels.h"
#include "ViewModel/Setup/User/AddUserGroupViewModel.h"
#include "ViewModel/Setup/User/AddUserViewModel.h"
#include "ViewModel/Setup/User/TreeTickKeeper.h"
#include "ViewModel/Setup/User/UserLayoutTreeSourceModel.h"
#include "ViewModel/Setup/User/UserSetupRules.h"

#include <QItemSelectionModel>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantora::Test::UserSetup {
namespace {

// Passes the password check. Cases below vary it so that one thing is wrong at a time, such as a
// differing last digit in the confirmation or a run of four at the end.
constexpr const char* kStrong = "Tiger#Moon72";

std::size_t Sent(const std::string& operation) {
    return ScriptedBridge::Service().CallsOf(operation).size();
}

class UserRules : public ::testing::Test {
protected:
    void SetUp() override {
        SendFullInfo();
        ScriptedBridge::Service().AnswerCode("SaveUser", NoError);
        ScriptedBridge::Service().AnswerCode("SaveUserGroup", NoError);
    }
    // The login belongs to the shared bridge and outlives a test, so it is put back even for tests
    // that did not change it. Without this a test after the owner's edits would run as carol.
    void TearDown() override { LogInAs(ScriptedBridge::kLoginID); }

    // The login is set first and the full information sent after it, so whatever refreshes on that
    // event already sees the new login.
    static void LogInAs(std::string loginId) {
        ScriptedBridge::Bridge().DB()->SetLoginUserID(loginId);
        SendFullInfo();
    }
};

TEST_F(UserRules, TheUserChecksRunInOrderAndTheFirstFailureNamesItsMessage) {
    struct Case {
        const char* name;
        const char* loginId;
        bool duplicate;
        const char* password;
        const char* confirm;
        const char* groupName;
        const char* message;
    };
    // The early cases break several rules at once to prove the order: the first has an empty id, a
    // duplicate, a differing confirmation and no group, yet names the id alone. The weak passwords
    // are typed twice alike and have a group, so nothing but the password itself can fail. An
    // empty message means all checks passed.
    const Case cases[] = {
        {"an empty id comes before everything", "", true, "", "x", "", "pleaseInputUserName"},
        {"a duplicate before the password", "bob", true, "", "", "", "duplicateIdIsNotAllowed"},
        {"an empty password", "dave", false, "", "", "", "pleaseCheckPassword"},
        {"a confirmation that differs", "dave", false, kStrong, "Tiger#Moon73", "", "pleaseCheckPassword"},
        {"a weak password typed twice", "dave", false, "abcdefgh", "abcdefgh", "ops", "pleaseCheckPassword"},
        {"four repeated", "dave", false, "Tiger#Moon1111", "Tiger#Moon1111", "ops", "pleaseCheckPassword"},
        {"four consecutive", "dave", false, "Tiger#Moon1234", "Tiger#Moon1234", "ops", "pleaseCheckPassword"},
        // What the checker's test() accepts passes, the login id too.
        {"the id as password", "Tiger#Moon72", false, "Tiger#Moon72", "Tiger#Moon72", "ops", ""},
        {"no group name", "dave", false, kStrong, kStrong, "", "pleaseSelectUserGroup"},
        {"all good", "dave", false, kStrong, kStrong, "ops", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The check is called without an object and looks nothing up: whether the login id is
        // taken must be found out beforehand and passed in.
        EXPECT_EQ(UserSetupRules::userCheck(c.loginId, c.duplicate, c.password, c.confirm, c.groupName),
                  QString(c.message));
    }
}

TEST_F(UserRules, TheGroupControlsAreEditableOnlyForAnOrdinaryGroupInGroupModeOrANewGroup) {
    // The first four flags are the input and the last three the expected answers of the three
    // rules.
    struct Case {
        bool groupView, adminGroup, owner, newGroup;
        bool editable, layouts, combo;
    };
    const Case cases[] = {
        {true, false, false, false, true, true, true},    // group dialog, ordinary group
        {true, true, false, false, false, true, true},    // group dialog, administrators' group
        {false, false, false, false, false, false, true}, // user dialog, existing group
        {false, true, false, false, false, false, true},  // user dialog, administrators' group
        {false, false, false, true, true, true, true},    // user dialog, "New user group"
        {false, false, true, false, false, false, false}, // the owner's dialog
        {false, false, true, true, false, true, false},   // the owner with a new group chosen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.groupView << c.adminGroup << c.owner << c.newGroup);
        EXPECT_EQ(UserSetupRules::groupEditable(c.groupView, c.adminGroup, c.owner, c.newGroup), c.editable);
        // This rule is not told about the owner. That is why the last row expects the layouts to
        // be enabled while the rights and the group choice are not.
        EXPECT_EQ(UserSetupRules::layoutTreeEnabled(c.groupView, c.newGroup), c.layouts);
        EXPECT_EQ(UserSetupRules::groupComboEnabled(c.owner), c.combo);
    }
    EXPECT_TRUE(UserSetupRules::exportVideoEnabled(true));
    EXPECT_FALSE(UserSetupRules::exportVideoEnabled(false));
    EXPECT_FALSE(UserSetupRules::setupEnabled());
    // The tick depends on the exact group name, not on the isAdminGroup flag, so a capital letter
    // is enough to lose it.
    EXPECT_TRUE(UserSetupRules::setupChecked("administrator"));
    EXPECT_FALSE(UserSetupRules::setupChecked("Administrator"));
    // The first argument wins over the number of channels: true with 3 ticked is still AllDevices.
    // Without it, zero means NoDevice and 2 means SomeChannels.
    EXPECT_EQ(UserSetupRules::selectionType(true, 3), UserSetupRules::AllDevices);
    EXPECT_EQ(UserSetupRules::selectionType(false, 0), UserSetupRules::NoDevice);
    EXPECT_EQ(UserSetupRules::selectionType(false, 2), UserSetupRules::SomeChannels);
}

TEST_F(UserRules, ANewGroupIsSavedBeforeItsUserAndTheUserOnlyAfterTheGroupsSuccess) {
    struct Case {
        const char* name;
        const char* groupGuid; // empty: "New user group"
        const char* groupName;
        const char* password;
        ErrorCode groupAnswer;
        // These are differences in the call counts, not totals. In the refused case the group's
        // request does go out and is answered, so groupsSent is 1 while usersSent stays 0.
        int groupsSent, usersSent;
        bool userInNewGroup;
        const char* result; // the last userResult; empty for the service's error text
    };
    const Case cases[] = {
        {"an existing group saves the user at once", "ug1", "operators", kStrong, NoError, 0, 1, false, "Success"},
        {"a new group first, then the user", "", "night shift", kStrong, NoError, 1, 1, true, "Success"},
        {"a refused group leaves the user unsaved", "", "night shift", kStrong, PermissionDenied, 1, 0, false, ""},
        {"a failing check sends nothing", "", "night shift", "weak", NoError, 0, 0, false, "pleaseCheckPassword"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedBridge::Service().AnswerCode("SaveUserGroup", c.groupAnswer);
        // Both view models are declared before the rules object that is given their addresses, so
        // they are destroyed after it.
        AddUserViewModel user;
        AddUserGroupViewModel group;
        UserSetupRules rules;
        rules.setUserViewModel(&user);
        rules.setGroupViewModel(&group);
        user.readUser("");
        group.readUserGroup(c.groupGuid, false);
        // Kept before anything is saved, so that the group id in the user's request can be
        // compared with the id the new group had from the start, whatever the editor holds
        // afterwards.
        const QString newGroupId = group.groupId();
        user.setLoginId("dave");
        user.setPassword(c.password);
        QSignalSpy results(&rules, &UserSetupRules::userResult);
        const std::size_t groupsBefore = Sent("SaveUserGroup");
        const std::size_t usersBefore = Sent("SaveUser");
        const std::size_t callsBefore = ScriptedBridge::Service().Calls().size();
        rules.acceptUser(c.password, c.groupName, c.groupGuid, UserSetupRules::NoDevice, {}, {});
        // Checked before anything settles: the flag is up just while a new group's save is waiting
        // for its user. An existing group and a failed check leave it down, and below it must be
        // down again after success and refusal alike.
        EXPECT_EQ(rules.usingAddUser(), c.groupsSent == 1);
        // A new group's user goes out only after the group's answer: two round trips.
        EXPECT_TRUE(WaitUntil([&] {
            ScriptedBridge::Settle();
            return !results.isEmpty();
        }));
        // One more round after the first result, so that a request sent too late or twice would
        // still be included in the counts below.
        ScriptedBridge::Settle();
        EXPECT_FALSE(rules.usingAddUser());
        EXPECT_EQ(Sent("SaveUserGroup"), groupsBefore + c.groupsSent);
        // This one stops the test on failure because the code below takes the last recorded
        // SaveUser, which has to be the one sent in this case.
        ASSERT_EQ(Sent("SaveUser"), usersBefore + c.usersSent);
        ASSERT_FALSE(results.isEmpty());
        EXPECT_EQ(results.last()[0].toString(),
                  *c.result ? QString(c.result) : QString::fromStdString(responseErrorText(c.groupAnswer)));
        if (c.usersSent == 0) {
            continue;
        }
        const auto calls = ScriptedBridge::Service().Calls();
        // The counts cannot show the order, so the shared call log is walked from where it stood
        // before acceptUser and reduced to the two save operations.
        std::vector<std::string> order;
        for (std::size_t i = callsBefore; i < calls.size(); ++i) {
            if (calls[i].operation == "SaveUser" || calls[i].operation == "SaveUserGroup") {
                order.push_back(calls[i].operation);
            }
        }
        const std::vector<std::string> expected =
            c.groupsSent ? std::vector<std::string>{"SaveUserGroup", "SaveUser"} : std::vector<std::string>{"SaveUser"};
        EXPECT_EQ(order, expected);
        const auto saved = std::static_pointer_cast<SaveUserRequest>(ScriptedBridge::Service().CallsOf("SaveUser").back().request);
        // The user went into the dialog without a group. For a new group the rules must give it
        // the id made by readUserGroup, for an existing one the id passed to acceptUser.
        EXPECT_EQ(saved->user.userGroupID, c.userInNewGroup ? newGroupId.toStdString() : std::string(c.groupGuid));
        EXPECT_EQ(saved->user.password, c.password);
        if (c.groupsSent) {
            const auto groupSave =
                std::static_pointer_cast<SaveUserGroupRequest>(ScriptedBridge::Service().CallsOf("SaveUserGroup").back().request);
            // The test does not set a name on the group editor, so "night shift" in the request
            // can have come only from the argument of acceptUser.
            EXPECT_EQ(groupSave->userGroup.name, c.groupName);
        }
    }
}

// The owner's dialog needs the password typed twice, whoever edits it: the owner itself or
// another administrator; the save carries it.
TEST_F(UserRules, TheOwnersEditTakesThePasswordTypedTwiceWhoeverEditsIt) {
    struct Case {
        const char* name;
        const char* login;
        const char* edited;
        const char* typed;
        const char* result;
        const char* sentPassword; // nullptr: nothing sent
    };
    const Case cases[] = {
        {"the owner edits itself and must type it", "admin", "u0", "", "pleaseCheckPassword", nullptr},
        {"the owner sets a new one", "admin", "u0", kStrong, "Success", kStrong},
        {"another administrator must type it too", "carol", "u0", "", "pleaseCheckPassword", nullptr},
        {"another administrator sets the owner's", "carol", "u0", kStrong, "Success", kStrong},
        {"another administrator edits an ordinary user", "carol", "u1", kStrong, "Success", kStrong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogInAs(c.login);
        AddUserViewModel user;
        AddUserGroupViewModel group;
        UserSetupRules rules;
        rules.setUserViewModel(&user);
        rules.setGroupViewModel(&group);
        user.readUser(c.edited);
        user.setName("Renamed");
        user.setPassword(c.typed);
        QSignalSpy results(&rules, &UserSetupRules::userResult);
        const std::size_t before = Sent("SaveUser");
        // The typed text is passed as the confirmation too, so the blank cases fail for the
        // missing password and not for a mismatch. The group id is the user's own existing one,
        // which means the user is saved at once without a group save ahead of it.
        rules.acceptUser(c.typed, "administrator", user.groupId(), UserSetupRules::AllDevices, {}, {});
        EXPECT_TRUE(WaitUntil([&] {
            ScriptedBridge::Settle();
            return !results.isEmpty();
        }));
        ASSERT_FALSE(results.isEmpty());
        EXPECT_EQ(results.last()[0].toString(), c.result);
        // A null sentPassword means the check stopped the save. The result message was compared
        // above, so what is left is that no request went out.
        if (!c.sentPassword) {
            EXPECT_EQ(Sent("SaveUser"), before);
            continue;
        }
        ASSERT_EQ(Sent("SaveUser"), before + 1);
        const auto saved = std::static_pointer_cast<SaveUserRequest>(ScriptedBridge::Service().CallsOf("SaveUser").back().request);
        EXPECT_EQ(saved->user.password, c.sentPassword);
        EXPECT_EQ(saved->user.name, "Renamed");
    }
}

// ---- ticks across a rebuild -------------------------------------------------------------

QStringList SelectedIds(const QItemSelectionModel& selection) {
    QStringList ids;
    for (const QModelIndex& index : selection.selectedIndexes()) {
        ids << qvariant_cast<BaseTreeItemInfo*>(index.data(BaseTreeModel::kDisplayRole))->uuid();
    }
    ids.sort();
    return ids;
}

// Ticks are made in the proxy, as the selection model belongs to it, while ids are found in the
// source. A row hidden by the current filter has no proxy index and fails the assertion. That ends
// just this helper: the remaining ids stay unticked and the test goes on. Select adds to the ticks
// that are there.
template <class Source>
void Tick(Source& source, TreeProxyModel& proxy, QItemSelectionModel& selection, const QStringList& ids) {
    for (const QString& id : ids) {
        const QModelIndex index = proxy.mapFromSource(source.getModelIndex(id));
        ASSERT_TRUE(index.isValid()) << id.toStdString();
        selection.select(index, QItemSelectionModel::Select);
    }
}

// The device is removed together with its status, but the groups still name its channels. Sending
// the result plays a device that disappears while patrol continues to refer to d2.
std::shared_ptr<FullInfoEvent> WithoutDevice(const std::string& deviceId) {
    auto info = FullInfo();
    info->devices.erase(deviceId);
    info->devicesStatus.erase(deviceId);
    return info;
}

// The group dialog's channel tree without its view: every channel, the proxy a search
// filters, its selection and a keeper that is not attached yet.
struct ChannelTree {
    ChannelTree() {
        // Loads the devices that are cached at this moment, so the full information must have been
        // sent before a tree is created.
        source.readDevices(true);
        proxy.setSourceModel(&source);
    }
    DevicePhysicalTreeSourceModel source;
    TreeProxyModel proxy;
    // The selection is built on the proxy's address and must be declared after it; members are
    // created in this order and destroyed in reverse.
    QItemSelectionModel selection{&proxy};
    TreeTickKeeper keeper;
};

TEST_F(UserRules, AChannelTreeRebuildKeepsTheTicksThatStillNameAChannel) {
    struct Case {
        const char* name;
        bool keeper;
        std::shared_ptr<EventBase> event;
        QStringList after;
    };
    const Case cases[] = {
        {"without the keeper a rebuild drops every tick", false, FullInfo(), {}},
        {"a rebuild with the same devices", true, FullInfo(), {"d1_2", "d2_1"}},
        {"a removed device takes its channel along", true, WithoutDevice("d2"), {"d1_2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChannelTree tree;
        // The names bind by position, so they have to follow the member order of ChannelTree.
        auto& [source, proxy, selection, keeper] = tree;
        // The case without a keeper is the control: it shows that the reset itself empties the
        // selection, so the ticks found in the other two cases were put back by the keeper.
        if (c.keeper) {
            keeper.setSelectionModel(&selection);
        }
        Tick(source, proxy, selection, {"d1_2", "d2_1"});
        ASSERT_EQ(SelectedIds(selection), QStringList({"d1_2", "d2_1"}));
        // Created after the ticking, so the one signal expected below comes from the rebuild.
        QSignalSpy restored(&keeper, &TreeTickKeeper::restored);
        ScriptedBridge::Send(c.event);
        EXPECT_EQ(SelectedIds(selection), c.after);
        if (c.keeper) {
            EXPECT_EQ(restored.size(), 1);
            QStringList kept = keeper.tickedIds();
            kept.sort();
            // The keeper's own list must shrink with the tree. If d2_1 stayed in it, a channel
            // that no longer exists would still count as ticked.
            EXPECT_EQ(kept, c.after);
        }
    }
}

// A search takes the rows it hides out of the proxy, and the selection model forgets them:
// the keeper keeps their ticks, counts them as hidden, and ticks their rows again once a
// search shows them, also after a rebuild in between. A single-tick tree replaces a hidden
// tick with a new one.
TEST_F(UserRules, ASearchKeepsTheTicksItHidesAndTicksTheirRowsAgainWhenTheyShow) {
    struct Step {
        const char* name;
        const char* filter;
        QStringList tick;     // ticked by the operator after the search
        bool rebuild;         // a device event rebuilds the tree after the search
        QStringList selected; // the rows selected then
        QStringList ticked;   // the keeper's ids
        int hidden;
    };
    // All steps act on one tree, so the ticks carry over: d1_2 is made before the loop and d2_1 in
    // the second step. From there the keeper must name both through two hidden steps and a
    // rebuild, until the empty filter selects both again. The text "gat" finds Gate in any letter
    // case.
    const Step steps[] = {
        {"Yard hidden by a search for Hall", "Hall", {}, false, {}, {"d1_2"}, 1},
        {"Hall ticked in that search", "Hall", {"d2_1"}, false, {"d2_1"}, {"d1_2", "d2_1"}, 1},
        {"a search for Gate hides both", "gat", {}, false, {}, {"d1_2", "d2_1"}, 2},
        {"a rebuild during the search", "gat", {}, true, {}, {"d1_2", "d2_1"}, 2},
        {"the search cleared shows both ticked", "", {}, false, {"d1_2", "d2_1"}, {"d1_2", "d2_1"}, 0},
    };
    ChannelTree tree;
    auto& [source, proxy, selection, keeper] = tree;
    keeper.setSelectionModel(&selection);
    Tick(source, proxy, selection, {"d1_2"});
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        proxy.setFilterText(s.filter);
        Tick(source, proxy, selection, s.tick);
        // The rebuild happens while the filter still hides both rows. The ids then have no proxy
        // index to be restored to, so the keeper has to hold on to them instead of treating them
        // as gone.
        if (s.rebuild) {
            SendFullInfo();
        }
        EXPECT_EQ(SelectedIds(selection).join(',').toStdString(), s.selected.join(',').toStdString());
        QStringList ticked = keeper.tickedIds();
        ticked.sort();
        EXPECT_EQ(ticked.join(',').toStdString(), s.ticked.join(',').toStdString());
        EXPECT_EQ(keeper.hiddenCount(), s.hidden);
    }
    // Both are cleared because they hold different things: the selection knows nothing of hidden
    // ticks, so emptying it alone would not be enough to forget them.
    keeper.clear();
    selection.clear();
    EXPECT_TRUE(keeper.tickedIds().isEmpty());
    EXPECT_EQ(keeper.hiddenCount(), 0);

    keeper.setSingle(true);
    Tick(source, proxy, selection, {"d1_2"});
    proxy.setFilterText("Hall");
    EXPECT_EQ(keeper.tickedIds(), QStringList({"d1_2"})) << "one hidden tick";
    // The hidden d1_2 is no longer in the selection, so ClearAndSelect cannot remove it. In single
    // mode the keeper must drop it itself; otherwise clearing the filter would bring back two
    // ticks.
    selection.select(proxy.mapFromSource(source.getModelIndex("d2_1")), QItemSelectionModel::ClearAndSelect);
    proxy.setFilterText("");
    EXPECT_EQ(keeper.tickedIds(), QStringList({"d2_1"}));
    EXPECT_EQ(SelectedIds(selection), QStringList({"d2_1"}));
}

// A single-tick tree (the priority alarm's) draws its band at the current row: that row is
// its tick or none. A search that hides the tick leaves no band on another row, clearing the
// search puts it back on the tick, and a press on a row that takes no tick (a device) moves
// neither the tick nor the band.
TEST_F(UserRules, ASingleTickTreesCurrentRowIsItsTickOrNone) {
    ChannelTree tree;
    auto& [source, proxy, selection, keeper] = tree;
    keeper.setSingle(true);
    keeper.setSelectionModel(&selection);
    // Gives "none" for an invalid current index, so a missing band can be compared as text like
    // any other row.
    const auto current = [&selection] {
        const QModelIndex index = selection.currentIndex();
        return index.isValid() ? qvariant_cast<BaseTreeItemInfo*>(index.data(BaseTreeModel::kDisplayRole))->uuid()
                               : QStringLiteral("none");
    };
    const auto press = [&](const QString& id) {
        // As the tree view does: current first, then the one selection.
        const QModelIndex index = proxy.mapFromSource(source.getModelIndex(id));
        ASSERT_TRUE(index.isValid()) << id.toStdString();
        // NoUpdate moves the current row without touching the selection, so for a moment the
        // current row and the tick differ. The keeper must cope with this order, in which the
        // current row reaches a device before any selection is tried.
        selection.setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        selection.select(index, QItemSelectionModel::ClearAndSelect);
    };
    press("d1_2");
    ASSERT_EQ(current(), "d1_2");
    // Yard hidden, Gate beside it shown.
    proxy.setFilterText("gat");
    // When the current row is removed, a selection model moves the current index to a neighbouring
    // row. This makes sure such a row is there; without it "none" below would prove nothing.
    ASSERT_TRUE(proxy.mapFromSource(source.getModelIndex("d1_1")).isValid());
    EXPECT_EQ(keeper.hiddenCount(), 1);
    EXPECT_EQ(current(), "none") << "the band left on a row that is not ticked";
    proxy.setFilterText("");
    EXPECT_EQ(SelectedIds(selection), QStringList({"d1_2"}));
    EXPECT_EQ(current(), "d1_2");
    // ClearAndSelect on a device row would leave the tree without a tick. The old tick must be
    // back both in the selection and in the keeper, and the current row must return to it.
    press("d2");
    EXPECT_EQ(SelectedIds(selection), QStringList({"d1_2"})) << "a device row took the tick away";
    EXPECT_EQ(keeper.tickedIds(), QStringList({"d1_2"}));
    EXPECT_EQ(current(), "d1_2");
    press("d2_1");
    EXPECT_EQ(SelectedIds(selection), QStringList({"d2_1"}));
    EXPECT_EQ(current(), "d2_1");
    // Starts again from nothing ticked, so that the press on a device has no earlier tick to
    // return to.
    keeper.clear();
    selection.clear();
    press("d1");
    EXPECT_TRUE(SelectedIds(selection).isEmpty());
    EXPECT_EQ(current(), "none") << "no tick, no band";
}

TEST_F(UserRules, ALayoutTreeRebuildKeepsTheTickedLayouts) {
    UserLayoutTreeSourceModel source;
    TreeProxyModel proxy;
    proxy.setSourceModel(&source);
    QItemSelectionModel selection(&proxy);
    TreeTickKeeper keeper;
    keeper.setSelectionModel(&selection);
    // A new layout tree holds just its empty category, so without this event there would be no row
    // for l2 to tick.
    SendFullInfo();
    Tick(source, proxy, selection, {"l2"});
    // The event adds a third layout and does not concern l2, yet it resets the whole tree. The
    // tick on l2 would be lost if the keeper did not put it back.
    auto saved = std::make_shared<SaveLayoutEvent>();
    saved->layout.layoutID = "l3";
    saved->layout.name = "Roof";
    saved->layout.userName = "u0";
    ScriptedBridge::Send(saved);
    ASSERT_TRUE(source.getModelIndex("l3").isValid()); // the tree was rebuilt
    EXPECT_EQ(SelectedIds(selection), QStringList({"l2"}));
    EXPECT_EQ(keeper.tickedIds(), QStringList({"l2"}));
}

} // namespace
} // namespace Vantora::Test::UserSetup
