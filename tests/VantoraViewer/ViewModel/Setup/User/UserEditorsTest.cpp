// The user and user-group editors and the layout tree over the bridge's cache on the scripted
// service: what each reads, the request each sends, duplicates, results and re-reads.
#include "UserSetupData.h"

#include "Model/BaseTreeItemInfo.h"
#include "Model/BaseTreeModel.h"
#include "ViewModel/Setup/User/AddUserGroupViewModel.h"
#include "ViewModel/Setup/User/AddUserViewModel.h"
#include "ViewModel/Setup/User/UserLayoutTreeSourceModel.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Test::UserSetup {
namespace {

// Accepts a lower-case version 4 UUID without braces: the third block must start with 4 and the
// fourth with 8, 9, a or b. The anchors make fixture ids such as "u1" or "ug1" fail, so a passing
// id cannot be a cached one. The pattern is static so that it is compiled once.
bool IsFreshId(const QString& id) {
    static const QRegularExpression v4(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    return v4.match(id).hasMatch();
}

// Takes the number of calls counted before the action and demands exactly one more, so a request
// sent twice fails as surely as one not sent. The failure is non-fatal and the result is then
// null, so callers assert on the pointer before reading it. The cast is unchecked: Request has to
// be the type that this operation carries.
template <class Request>
std::shared_ptr<Request> LastRequest(const std::string& operation, std::size_t before) {
    const auto calls = ScriptedBridge::Service().CallsOf(operation);
    if (calls.size() != before + 1) {
        ADD_FAILURE() << operation << " sent " << calls.size() - before << " requests";
        return nullptr;
    }
    return std::static_pointer_cast<Request>(calls.back().request);
}

// The count covers every call the service has recorded for the operation, so a test takes a
// reading before it acts and compares with that instead of with zero.
std::size_t Sent(const std::string& operation) {
    return ScriptedBridge::Service().CallsOf(operation).size();
}

class UserEditors : public ::testing::Test {
protected:
    // Both save operations are set back to success here because some tests below answer with
    // PermissionDenied or NetworkError, and that code would otherwise still be in force for the
    // next test.
    void SetUp() override {
        SendFullInfo();
        ScriptedBridge::Service().AnswerCode("SaveUser", NoError);
        ScriptedBridge::Service().AnswerCode("SaveUserGroup", NoError);
    }
};

// ---- the user editor ------------------------------------------------------------------

TEST_F(UserEditors, ReadUserLoadsTheRecordWithoutAnyPasswordOrPreparesAFreshOne) {
    // An empty loginId marks an id that the cache does not hold. The loop branches on it: a found
    // user must keep its id, a missing one must get a fresh id and empty texts.
    struct Case {
        const char* id;
        const char* loginId;
        bool isOwner;
        const char* groupId;
    };
    const Case cases[] = {
        {"u0", "admin", true, "ugA"}, {"u1", "bob", false, "ug1"}, {"u2", "Alice", false, "ug-not-cached"},
        {"", "", false, ""},          {"u-not-cached", "", false, ""},
    };
    // One editor serves all the cases, so a value left over from the previous record shows up.
    // After u0, for instance, isOwner has to fall back to false for u1.
    AddUserViewModel editor;
    QString previous;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Typed before each read so that the empty password below proves readUser clears it. For
        // u1 the same check also proves that the password in its cached record is not loaded.
        editor.setPassword("typed before");
        editor.readUser(c.id);
        EXPECT_EQ(editor.loginId(), c.loginId);
        EXPECT_EQ(editor.isOwner(), c.isOwner);
        EXPECT_EQ(editor.groupId(), c.groupId);
        EXPECT_TRUE(editor.password().isEmpty());
        if (*c.loginId) {
            EXPECT_EQ(editor.userGuid(), c.id);
            EXPECT_EQ(editor.description(), QString("about ") + c.loginId);
        } else {
            EXPECT_TRUE(IsFreshId(editor.userGuid())) << editor.userGuid().toStdString();
            // The two ids that are not found follow each other in the table, so the last one
            // compares two fresh ids and fails if the editor hands out the same one twice.
            EXPECT_NE(editor.userGuid(), previous);
            EXPECT_TRUE(editor.name().isEmpty() && editor.description().isEmpty());
        }
        previous = editor.userGuid();
    }
}

TEST_F(UserEditors, DuplicateLoginIdsAreFoundExactlyWithTheEditedUserLeftOut) {
    AddUserViewModel editor;
    // u1 is "bob", which makes "bob" the edited user's own login and no duplicate, while "carol"
    // belongs to u3. "Carol" and "carol " show that the comparison neither folds case nor trims
    // spaces.
    editor.readUser("u1");
    const std::pair<const char*, bool> cases[] = {
        {"bob", false}, {"carol", true}, {"Carol", false}, {"admin", true}, {"", false}, {"carol ", false},
    };
    for (const auto& [login, duplicate] : cases) {
        EXPECT_EQ(editor.isDuplicateLoginId(login), duplicate) << login;
    }
}

// The expected type follows from the user and the chosen group: the owner u0 stays 0 even in ug1,
// a user in ugA, whose isAdminGroup is set, gets 1, and one in ug1, in no group or in a group the
// cache lacks gets 2.
TEST_F(UserEditors, SaveUserSendsOneRequestWithTheUserTypeOrRefusesATakenLoginId) {
    struct Case {
        const char* name;
        const char* edit; // the user read first; empty for a new one
        const char* loginId;
        const char* groupId;
        ErrorCode answer;
        int userType; // -1: nothing is sent
        const char* message;
    };
    const Case cases[] = {
        {"the owner keeps type 0 in any group", "u0", "admin", "ug1", NoError, 0, "Success"},
        {"another case of the letters counts as another id", "", "Admin", "ugA", NoError, 1, "Success"},
        {"a plain group", "", "dave", "ug1", NoError, 2, "Success"},
        {"an empty group", "", "erin", "", NoError, 2, "Success"},
        {"a group that is not cached", "u2", "Alice", "ug-not-cached", NoError, 2, "Success"},
        {"a taken login id", "", "carol", "ug1", NoError, -1, "Exist user name"},
        {"renaming to a taken login id", "u1", "admin", "ug1", NoError, -1, "Exist user name"},
        {"a refused save", "u1", "bob", "ugA", PermissionDenied, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedBridge::Service().AnswerCode("SaveUser", c.answer);
        AddUserViewModel editor;
        editor.readUser(c.edit);
        // Read before the save so that the request can be compared with the id readUser settled
        // on. For a new user this is the fresh id, which shows that saving does not make up
        // another one.
        const QString id = editor.userGuid();
        editor.setLoginId(c.loginId);
        editor.setGroupId(c.groupId);
        editor.setName("Named");
        editor.setDescription("Described");
        // The table has no password column: the text depends on whether a user is being edited.
        // The check at the end of the loop uses the same condition, so the two must change
        // together.
        editor.setPassword(*c.edit ? "" : "Typed#Pass-1");
        QSignalSpy result(&editor, &AddUserViewModel::resultMessage);
        const std::size_t before = Sent("SaveUser");
        editor.saveUser();
        ScriptedBridge::Settle();
        ASSERT_EQ(result.size(), 1);
        // An empty message in the table stands for the service's error text, taken from the answer
        // code. The refused save of "bob" therefore expects the text for PermissionDenied.
        EXPECT_EQ(result[0][0].toString(),
                  *c.message ? QString(c.message) : QString::fromStdString(responseErrorText(c.answer)));
        // A taken login id still gives one resultMessage, checked above, but no request. There is
        // nothing to inspect after that, so the loop moves on before LastRequest would report a
        // missing call.
        if (c.userType < 0) {
            EXPECT_EQ(Sent("SaveUser"), before);
            continue;
        }
        const auto request = LastRequest<SaveUserRequest>("SaveUser", before);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->user.userID, id.toStdString());
        EXPECT_EQ(request->user.loginID, c.loginId);
        EXPECT_EQ(request->user.userGroupID, c.groupId);
        EXPECT_EQ(request->user.userType, c.userType);
        EXPECT_EQ(request->user.name, "Named");
        EXPECT_EQ(request->user.description, "Described");
        // An existing user's save carries no password, so the stored one stays.
        EXPECT_EQ(request->user.password, *c.edit ? "" : "Typed#Pass-1");
    }
}

// The remove events name ids that do not exist, such as "ug-none", and still expect a re-read: the
// editor reacts to the kind of event, not to whether its own record is concerned. The full
// information and an added device leave it alone.
TEST_F(UserEditors, TheUserEditorReReadsOnUserGroupAndLayoutEventsOnly) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<EventBase>()> make;
        bool reReads;
    };
    const Case cases[] = {
        {"10001", [] { return FullInfo(); }, false},
        {"10002", [] { auto e = std::make_shared<SaveUserGroupEvent>(); e->userGroup = FullInfo()->userGroups.at("ug3"); return e; }, true},
        {"10003", [] { auto e = std::make_shared<RemoveUserGroupsEvent>(); e->userGroupIDs = {"ug-none"}; return e; }, true},
        {"10004", [] { auto e = std::make_shared<SaveUserEvent>(); e->user = FullInfo()->users.at("u3"); return e; }, true},
        {"10005", [] { auto e = std::make_shared<RemoveUsersEvent>(); e->userIDs = {"u-none"}; return e; }, true},
        {"10006", [] { auto e = std::make_shared<SaveLayoutEvent>(); e->layout = FullInfo()->layouts.at("l2"); return e; }, true},
        {"10007", [] { auto e = std::make_shared<RemoveLayoutsEvent>(); e->layoutIDs = {"l-none"}; return e; }, true},
        {"10012", [] { return std::make_shared<AddDeviceEvent>(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each event gets its own editor, so a re-read caused by one event cannot be mistaken for
        // the effect of the next.
        AddUserViewModel editor;
        editor.readUser(""); // a new user: a re-read finds nothing and starts afresh
        const QString fresh = editor.userGuid();
        ScriptedBridge::Send(c.make());
        // The id doubles as the probe: a new user gets another fresh id on every read, so a
        // changed id means a re-read and an unchanged one means none. Comparing with reReads
        // checks both directions.
        EXPECT_EQ(editor.userGuid() != fresh, c.reReads);
    }
    // An existing user is refreshed from the cache, each value announced only when it changed.
    AddUserViewModel editor;
    editor.readUser("u1");
    // The spies are created after readUser, so the signals of the first load are not counted and
    // the sizes below belong to the event alone.
    QSignalSpy name(&editor, &AddUserViewModel::nameChanged);
    QSignalSpy login(&editor, &AddUserViewModel::loginIdChanged);
    QSignalSpy group(&editor, &AddUserViewModel::groupIdChanged);
    auto saved = std::make_shared<SaveUserEvent>();
    // A copy of the cached u1 with nothing but the name changed. Name must then be announced once,
    // while login and group are read again with equal values and must stay silent.
    saved->user = FullInfo()->users.at("u1");
    saved->user.name = "Robert";
    ScriptedBridge::Send(saved);
    EXPECT_EQ(editor.name(), "Robert");
    EXPECT_EQ(editor.userGuid(), "u1");
    EXPECT_EQ(name.size(), 1);
    EXPECT_EQ(login.size() + group.size(), 0);
}

// ---- the user-group editor ------------------------------------------------------------

TEST_F(UserEditors, ReadUserGroupLoadsTheGroupOrPreparesANewOne) {
    AddUserGroupViewModel editor;
    QSignalSpy names(&editor, &AddUserGroupViewModel::groupNameListChanged);
    // The second argument decides about the name list: false, as here, rebuilds it and emits
    // groupNameListChanged, while true leaves it untouched. The empty id asks for a new group.
    editor.readUserGroup("", false);
    EXPECT_TRUE(IsFreshId(editor.groupId()));
    EXPECT_TRUE(editor.groupName().isEmpty());
    EXPECT_FALSE(editor.playback() || editor.exportVideo() || editor.localRecording() || editor.ptzControl() ||
                 editor.audio() || editor.isAdminGroup());
    EXPECT_TRUE(editor.isAllResource());
    EXPECT_TRUE(editor.channelGuidList().isEmpty() && editor.layoutGuidList().isEmpty());
    // The names come in id order, not in name order: ug1 to ug5, then ugA, because digits sort
    // before capital letters. The entry for a new group is added at the end.
    EXPECT_EQ(editor.groupNameList().join(','), "operators,viewers,Night,patrol,empty,administrator,New user group");
    EXPECT_EQ(names.size(), 1);

    struct Case {
        const char* id;
        const char* name;
        // One digit for each right in the order given here. Patrol's "0110100" reads as
        // exportVideo, localRecording and audio; its deviceControl and mic have no digit because
        // the editor does not show them.
        const char* flags; // playback exportVideo localRecording ptzControl audio isAdminGroup isAllResource
        const char* channels;
        const char* layouts;
    };
    const Case cases[] = {
        {"ug4", "patrol", "0110100", "d1_1,d1_2,d2_1", "l1,l2"},
        {"ug1", "operators", "1001000", "d1_1", ""},
        {"ugA", "administrator", "0000011", "", "l1"},
        {"ug3", "Night", "0000000", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        editor.readUserGroup(c.id, true);
        EXPECT_EQ(editor.groupId(), c.id);
        EXPECT_EQ(editor.groupName(), c.name);
        // The order must match the flags column of the table, since the digits are compared by
        // position. Joining them into one text makes a failure print the whole set of rights at
        // once.
        const bool flags[] = {editor.playback(),   editor.exportVideo(),  editor.localRecording(), editor.ptzControl(),
                              editor.audio(),      editor.isAdminGroup(), editor.isAllResource()};
        std::string text;
        for (bool flag : flags) {
            text += flag ? '1' : '0';
        }
        EXPECT_EQ(text, c.flags);
        EXPECT_EQ(editor.channelGuidList().join(','), c.channels);
        // The expected values cover several layouts, one and none. Night has no resource record at
        // all and must give two empty lists, just as a group with an empty record would.
        EXPECT_EQ(editor.layoutGuidList().join(','), c.layouts);
    }
    // Channel ids load in text order; the group view leaves the name list alone.
    auto added = std::make_shared<SaveUserGroupEvent>();
    added->userGroup = FullInfo()->userGroups.at("ug1");
    added->userGroup.userGroupID = "ug9";
    added->userGroup.name = "added";
    // Assigning through resources is possible because ug1, the source of the copy, has a resource
    // record. As text "10" sorts before "2", since '1' comes before '2', which gives D_10 ahead of
    // D_2.
    added->userGroup.resources->devices = {{"D", {{"2", "10"}}}};
    ScriptedBridge::Send(added);
    editor.readUserGroup("ug9", true);
    EXPECT_EQ(editor.channelGuidList().join(','), "D_10,D_2");
    // Still the one signal from the first read: neither the five reads with true nor the event in
    // between touched the list. The name "added" is therefore missing until the read with false
    // below.
    EXPECT_EQ(names.size(), 1);
    EXPECT_FALSE(editor.groupNameList().contains("added"));
    editor.readUserGroup("ug9", false);
    EXPECT_EQ(names.size(), 2);
    EXPECT_EQ(editor.groupNameList().last(), "New user group");
    EXPECT_TRUE(editor.groupNameList().contains("added"));
}

TEST_F(UserEditors, FindUserGroupIdMatchesTheNameExactly) {
    AddUserGroupViewModel editor;
    EXPECT_EQ(editor.findUserGroupId("patrol"), "ug4");
    EXPECT_EQ(editor.findUserGroupId("Patrol"), "");
    // This name is an entry of the list, not a cached group, so it has no id to return.
    EXPECT_EQ(editor.findUserGroupId("New user group"), "");
    // A second group called patrol, under an id that sorts before ug4, makes the name ambiguous
    // and shows which of the two wins.
    auto twin = std::make_shared<SaveUserGroupEvent>();
    twin->userGroup = FullInfo()->userGroups.at("ug4");
    twin->userGroup.userGroupID = "ug0";
    ScriptedBridge::Send(twin);
    EXPECT_EQ(editor.findUserGroupId("patrol"), "ug0"); // the id that sorts first
}

// Rights without a control in the editor have to come from the cached record: patrol keeps
// deviceControl, mic and webpage w1, operators keeps mic, and a new group starts with none of
// them.
TEST_F(UserEditors, SaveUserGroupSendsTheSelectionAndKeepsTheRightsTheEditorDoesNotShow) {
    struct Case {
        const char* name;
        const char* edit; // the group read first; empty for a new one
        int selection;
        QStringList channels;
        QStringList layouts;
        bool allResources;
        const char* devices;
        bool deviceControl, mic;
        std::vector<std::string> webpages;
    };
    // The ids are split at the underscore into device and channel. D_1 given twice counts once, X
    // has no underscore and A_B_C has two, so both are dropped, and E_ gives device E an empty
    // channel id. The outcome is "D:[1][2];E:[];".
    const QStringList messy = {"D_1", "D_1", "D_2", "X", "A_B_C", "E_"};
    // The selection outweighs the channel list: with 1 the passed d1_1 is ignored and
    // accessAllResources is set, with 0 the whole messy list is ignored, and with 2 the list is
    // used.
    const Case cases[] = {
        {"new, all devices", "", 1, {"d1_1"}, {"l2"}, true, "", false, false, {}},
        {"new, some channels", "", 2, messy, {"l1", "l2"}, false, "D:[1][2];E:[];", false, false, {}},
        {"new, nothing selected", "", 0, messy, {}, false, "", false, false, {}},
        {"patrol renamed keeps device control, mic and its webpage", "ug4", 2, {"d1_1", "d2_1"}, {"l1"}, false,
         "d1:[1];d2:[1];", true, true, {"w1"}},
        {"operators given every device", "ug1", 1, {}, {}, true, "", false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddUserGroupViewModel editor;
        editor.readUserGroup(c.edit, true);
        // The name must not belong to another cached group, or the save would be refused without a
        // request. "fresh" is used by three cases and each expects to be sent, so an answered save
        // alone must not make the name count as taken.
        editor.setGroupName(*c.edit ? "renamed " + QString(c.edit) : QString("fresh"));
        // The pattern differs from what both edited groups hold. Patrol starts with localRecording
        // and audio on and playback and ptzControl off, so the request shows whether the typed
        // rights replace the loaded ones.
        editor.setPlayback(true);
        editor.setExportVideo(true);
        editor.setLocalRecording(false);
        editor.setPtzControl(true);
        editor.setAudio(false);
        QSignalSpy result(&editor, &AddUserGroupViewModel::resultMessage);
        const std::size_t before = Sent("SaveUserGroup");
        editor.saveUserGroup(c.selection, c.channels, c.layouts);
        ScriptedBridge::Settle();
        const auto request = LastRequest<SaveUserGroupRequest>("SaveUserGroup", before);
        ASSERT_TRUE(request);
        const UserGroup& group = request->userGroup;
        EXPECT_EQ(group.userGroupID, editor.groupId().toStdString());
        EXPECT_EQ(group.name, editor.groupName().toStdString());
        EXPECT_TRUE(group.permission.playback && group.permission.exportVideo && group.permission.ptzControl);
        EXPECT_FALSE(group.permission.localRecording || group.permission.audio || group.permission.isAdminGroup);
        EXPECT_EQ(group.accessAllResources, c.allResources);
        // The resource record is optional, so this has to stop the test before the lines below
        // dereference it. A new group with nothing selected must send an empty record too, not
        // leave it out.
        ASSERT_TRUE(group.resources);
        EXPECT_EQ(DevicesText(*group.resources), c.devices);
        // Layouts are compared by number alone, so an exchanged layout id would not show up here.
        EXPECT_EQ(group.resources->layouts.size(), c.layouts.size());
        EXPECT_EQ(group.permission.deviceControl, c.deviceControl);
        EXPECT_EQ(group.permission.mic, c.mic);
        EXPECT_EQ(group.resources->webpages, c.webpages);
        ASSERT_EQ(result.size(), 1);
        EXPECT_EQ(result[0][0].toString(), "Success");
        EXPECT_EQ(result[0][1].toString(), editor.groupId());
    }
}

TEST_F(UserEditors, GroupNamesAreUniqueAndTheOutcomeCarriesTheGroupId) {
    AddUserGroupViewModel editor;
    editor.readUserGroup("ug4", true);
    QSignalSpy result(&editor, &AddUserGroupViewModel::resultMessage);
    const std::size_t before = Sent("SaveUserGroup");
    // Both names belong to other groups, ug1 and ug3. Each attempt must report once and send
    // nothing, and its outcome carries an empty id in the second argument instead of the edited
    // group's.
    for (const char* name : {"operators", "Night"}) {
        editor.setGroupName(name);
        editor.saveUserGroup(0, {}, {});
    }
    ScriptedBridge::Settle();
    EXPECT_EQ(Sent("SaveUserGroup"), before);
    ASSERT_EQ(result.size(), 2);
    EXPECT_EQ(result[1][0].toString(), "Exist group name");
    EXPECT_EQ(result[1][1].toString(), "");
    result.clear();
    editor.setGroupName("patrol"); // its own name
    editor.saveUserGroup(0, {}, {});
    // The successful save is settled before the answer code changes, so the NetworkError set below
    // cannot reach it.
    ScriptedBridge::Settle();
    editor.setGroupName("night"); // another letter case is another name
    ScriptedBridge::Service().AnswerCode("SaveUserGroup", NetworkError);
    editor.saveUserGroup(0, {}, {});
    ScriptedBridge::Settle();
    // The two refused names sent nothing, so the count has risen by exactly the save under its own
    // name and the one as "night", which failed after it was sent.
    EXPECT_EQ(Sent("SaveUserGroup"), before + 2);
    ASSERT_EQ(result.size(), 2);
    EXPECT_EQ(result[0][0].toString(), "Success");
    EXPECT_EQ(result[0][1].toString(), "ug4");
    EXPECT_EQ(result[1][0].toString(), QString::fromStdString(responseErrorText(NetworkError)));
    EXPECT_EQ(result[1][1].toString(), "");
    EXPECT_EQ(editor.groupName(), "night"); // a failure keeps what was typed
}

// User events are the difference from the user editor: saving or removing a user re-reads that
// editor but must leave this one, and whatever is typed in it, alone.
TEST_F(UserEditors, TheGroupEditorReReadsOnGroupAndLayoutEventsOnly) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<EventBase>()> make;
        bool reReads;
    };
    const Case cases[] = {
        {"10001", [] { return FullInfo(); }, false},
        {"10002", [] { auto e = std::make_shared<SaveUserGroupEvent>(); e->userGroup = FullInfo()->userGroups.at("ug3"); return e; }, true},
        {"10003", [] { auto e = std::make_shared<RemoveUserGroupsEvent>(); e->userGroupIDs = {"ug-none"}; return e; }, true},
        {"10004", [] { auto e = std::make_shared<SaveUserEvent>(); e->user = FullInfo()->users.at("u3"); return e; }, false},
        {"10005", [] { auto e = std::make_shared<RemoveUsersEvent>(); e->userIDs = {"u-none"}; return e; }, false},
        {"10006", [] { auto e = std::make_shared<SaveLayoutEvent>(); e->layout = FullInfo()->layouts.at("l2"); return e; }, true},
        {"10007", [] { auto e = std::make_shared<RemoveLayoutsEvent>(); e->layoutIDs = {"l-none"}; return e; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddUserGroupViewModel editor;
        editor.readUserGroup("", true);
        const QString fresh = editor.groupId();
        ScriptedBridge::Send(c.make());
        // As with a new user, each read of a new group gives another id, so comparing ids tells
        // whether the event caused a read.
        EXPECT_EQ(editor.groupId() != fresh, c.reReads);
    }
    // The edited group removed elsewhere turns the editor into a new group.
    AddUserGroupViewModel editor;
    editor.readUserGroup("ug1", true);
    auto removed = std::make_shared<RemoveUserGroupsEvent>();
    removed->userGroupIDs = {"ug1"};
    ScriptedBridge::Send(removed);
    // The id has to change along with the name. A save sends the editor's id, so keeping "ug1"
    // would send the removed group's id again.
    EXPECT_TRUE(IsFreshId(editor.groupId()));
    EXPECT_TRUE(editor.groupName().isEmpty());
}

// ---- the layout tree ------------------------------------------------------------------

QString Children(const QAbstractItemModel& model, const QModelIndex& parent) {
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        auto* info = model.index(row, 0, parent).data(BaseTreeModel::kDisplayRole).value<BaseTreeItemInfo*>();
        rows << (info ? info->uuid() + "=" + info->displayName() : QString("?"));
    }
    return rows.join(',');
}

TEST_F(UserEditors, TheLayoutTreeHoldsTheCategoryUntilItsFirstRebuildAndOnlyLayoutsAreSelectable) {
    // The full information was sent in SetUp, before this tree existed. The category still has no
    // rows below, so building the model does not read the cache: the first event that rebuilds it
    // does.
    UserLayoutTreeSourceModel tree;
    // The tester stays connected to the model and checks indexes, parents and signals at each
    // change. In fatal mode a broken rule aborts the run at that spot. It is declared after the
    // tree and so is destroyed before it.
    QAbstractItemModelTester tester(&tree, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(tree.rowCount(), 1);
    const QModelIndex category = tree.index(0, 0);
    EXPECT_EQ(tree.rowCount(category), 0);
    EXPECT_EQ(tree.getModelIndex(UserLayoutTreeSourceModel::kEmptyUuid), category);
    EXPECT_FALSE(tree.flags(category).testFlag(Qt::ItemIsSelectable));
    EXPECT_TRUE(tree.flags(category).testFlag(Qt::ItemIsEnabled));
    EXPECT_EQ(tree.flags(QModelIndex()), Qt::NoItemFlags);

    QSignalSpy rebuilt(&tree, &QAbstractItemModel::modelReset);
    struct Step {
        const char* name;
        std::function<std::shared_ptr<EventBase>()> make;
        bool rebuilds;
        const char* layouts;
    };
    // The steps build on one another and their order matters: the rename of l1 is still expected
    // when l0 arrives, and l2 has to exist until it is dropped. Zulu comes first although its name
    // sorts last, because the rows follow the layout ids.
    const Step steps[] = {
        {"a user event", [] { return std::make_shared<SaveUserEvent>(); }, false, ""},
        {"10001", [] { return FullInfo(); }, true, "l1=Lobby,l2=Dock"},
        {"10006 renames", [] { auto e = std::make_shared<SaveLayoutEvent>(); e->layout = FullInfo()->layouts.at("l1"); e->layout.name = "Front"; return e; }, true, "l1=Front,l2=Dock"},
        {"10006 adds in id order", [] { auto e = std::make_shared<SaveLayoutEvent>(); e->layout = FullInfo()->layouts.at("l1"); e->layout.layoutID = "l0"; e->layout.name = "Zulu"; return e; }, true, "l0=Zulu,l1=Front,l2=Dock"},
        {"10007 drops", [] { auto e = std::make_shared<RemoveLayoutsEvent>(); e->layoutIDs = {"l2"}; return e; }, true, "l0=Zulu,l1=Front"},
        {"10008", [] { return std::make_shared<SaveSequenceLayoutEvent>(); }, false, "l0=Zulu,l1=Front"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Cleared before each event so that the count belongs to this step: one reset for a
        // rebuild, not one for each layout, and none for an event the tree ignores.
        rebuilt.clear();
        ScriptedBridge::Send(step.make());
        EXPECT_EQ(rebuilt.size(), step.rebuilds ? 1 : 0);
        ASSERT_EQ(tree.rowCount(), 1);
        // The category is looked up again in each step, because a model reset invalidates every
        // index taken before it, the one held in category included.
        EXPECT_EQ(Children(tree, tree.index(0, 0)), step.layouts);
    }
    // The category answered to this id before the first rebuild and no longer does, so the id
    // cannot be used to find the category once layouts have been loaded.
    EXPECT_FALSE(tree.getModelIndex(UserLayoutTreeSourceModel::kEmptyUuid).isValid());
    EXPECT_FALSE(tree.getModelIndex("l2").isValid());
    const QModelIndex front = tree.getModelIndex("l1");
    ASSERT_TRUE(front.isValid());
    EXPECT_EQ(front.parent(), tree.index(0, 0));
    EXPECT_TRUE(tree.flags(front).testFlag(Qt::ItemIsSelectable));
    EXPECT_TRUE(tree.flags(front).testFlag(Qt::ItemIsEnabled));
    EXPECT_FALSE(tree.flags(tree.index(0, 0)).testFlag(Qt::ItemIsSelectable));
}

} // namespace
} // namespace Vantora::Test::UserSetup
