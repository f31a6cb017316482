// The user and user-group tables and editors over the process-wide bridge on the real
// service after the first-run setup, with the recorder simulator registered for channels:
// what the editors save lands in management.sqlite (read with Python's sqlite3), rights the
// group editor does not show survive a rename, the owner and the administrators' group
// survive every deletion, and the audit log gains the matching rows. Its own executable:
// once released, the bridge's instance does not come back.
#include "RecorderBridgeTest.h"
#include "ModelTestSupport.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include "ViewModel/Setup/User/AddUserGroupViewModel.h"
#include "ViewModel/Setup/User/AddUserViewModel.h"
#include "ViewModel/Setup/User/UserGroupViewModel.h"
#include "ViewModel/Setup/User/UserLayoutTreeSourceModel.h"
#include "ViewModel/Setup/User/UserListViewModel.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QCoreServiceReply.h"

#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;
using namespace std::chrono_literals;

// The rows of a query as Python's sqlite3 reads the file: one line per row, cells joined by
// "|", the last line ended by no line break.
std::string Sqlite(const QString& file, const QString& sql) {
    // The file path and the statement go in as sys.argv[1] and sys.argv[2], so no shell and no
    // Python quoting touches them. Cells pass through str(), so a NULL comes back as the word
    // None, which the resource query further down expects.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sqlite3, sys\n"
                                 "rows = sqlite3.connect(sys.argv[1]).execute(sys.argv[2]).fetchall()\n"
                                 "sys.stdout.write('\\n'.join('|'.join(str(c) for c in r) for r in rows))\n"),
                  file, sql});
    // waitForFinished also returns false when the interpreter did not start. ADD_FAILURE records
    // the failure without stopping the test, so an empty text goes back and the caller's own
    // comparison decides what happens next.
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        ADD_FAILURE() << "python3: " << python.readAllStandardError().toStdString();
        return {};
    }
    return python.readAllStandardOutput().toStdString();
}

// Reads the file itself and not the bridge's cache, so a match shows that the service has written
// the value to disk. Callers paste ids straight into the statement and put the single quotes
// around them.
std::string Management(const std::string& sql) {
    return Sqlite(BridgeSession::DataFolder() + "/management.sqlite", QString::fromStdString(sql));
}

// Waits until the result message comes; its arguments.
QList<QVariant> Outcome(QSignalSpy& spy) {
    // The check is not fatal: after 30 seconds without a signal the caller gets an empty list,
    // whose value(0) is an invalid QVariant that reads as empty text or false. Taking the first
    // entry out of the spy lets the same spy serve a later save, as groupSaved does for the
    // rename.
    EXPECT_TRUE(WaitPumping([&] { return !spy.isEmpty(); }, 30s));
    return spy.isEmpty() ? QList<QVariant>() : spy.takeFirst();
}

// Adds nothing to the base fixture; it gives the suite its own name.
class UserSetupEndToEnd : public RecorderBridgeTest {};

TEST_F(UserSetupEndToEnd, EditorsSaveIntoTheFileAndDeletionsKeepTheOwnerAndTheAdministrators) {
    // The order matters: the setup request creates the account that LogIn uses, and the recorder
    // is added within that session.
    ASSERT_EQ(m_session.Ask(&ICoreService::SetupService, RecorderSimSetup::SetupRequest()), NoError);
    ASSERT_EQ(m_session.LogIn(), NoError);
    auto add = RecorderSimSetup::AddRecorderRequest(m_recorder);
    ASSERT_EQ(m_session.Ask(&ICoreService::AddDevice, add), NoError);
    const std::string deviceID = add->deviceID;
    // The reply to AddDevice is not enough: the group editor is about to be given channels 1 and
    // 3, so the test waits until the cached device lists all four channels.
    ASSERT_TRUE(WaitPumping(
        [&] {
            Device::Device device;
            return m_bridge->DB()->FindDevice(deviceID, device) && device.channels.size() == 4;
        },
        60s));

    // Built before the layout is saved, so the wait below also shows a living model taking up a
    // new layout.
    UserLayoutTreeSourceModel layoutTree;
    auto layout = std::make_shared<SaveLayoutRequest>();
    layout->layout.layoutID = QCoreServiceManager::CreateNewUUidString();
    layout->layout.name = "Lobby";
    layout->layout.userName = RecorderSimSetup::kAdminID;
    ASSERT_EQ(m_session.Ask(&ICoreService::SaveLayout, layout), NoError);
    const QString layoutID = QString::fromStdString(layout->layout.layoutID);
    ASSERT_TRUE(WaitPumping([&] { return layoutTree.getModelIndex(layoutID).isValid(); }, 30s));

    // A group with two channels and the layout, then a user in it, through the editors.
    AddUserGroupViewModel groupEditor;
    QSignalSpy groupSaved(&groupEditor, &AddUserGroupViewModel::resultMessage);
    // An empty id starts a new group instead of loading one.
    groupEditor.readUserGroup("", true);
    groupEditor.setGroupName("Operators");
    groupEditor.setPlayback(true);
    groupEditor.setPtzControl(true);
    // Channel ids have the form device id, underscore, channel number. The service stores the
    // parts separately: the first one below ends as ITEM_ID 1 with the device id as PARENT_ID.
    groupEditor.saveUserGroup(AddUserGroupViewModel::SomeChannels,
                              {QString::fromStdString(deviceID + "_1"), QString::fromStdString(deviceID + "_3")},
                              {layoutID});
    // The message carries the result text first and the id of the saved group second. The list is
    // kept because both are read.
    const QList<QVariant> groupOutcome = Outcome(groupSaved);
    ASSERT_EQ(groupOutcome.value(0).toString(), "Success");
    const std::string groupID = groupOutcome.value(1).toString().toStdString();
    ASSERT_EQ(groupID, groupEditor.groupId().toStdString());

    AddUserViewModel userEditor;
    QSignalSpy userSaved(&userEditor, &AddUserViewModel::resultMessage);
    userEditor.readUser("");
    // The id exists as soon as an empty id has been read, before anything is saved, and the row is
    // later looked up under it.
    const std::string userID = userEditor.userGuid().toStdString();
    userEditor.setLoginId("oper");
    userEditor.setPassword("Oper#Pass-42");
    userEditor.setName("Operator");
    userEditor.setGroupId(QString::fromStdString(groupID));
    userEditor.saveUser();
    ASSERT_EQ(Outcome(userSaved).value(0).toString(), "Success");

    // Only playback and PTZ control were switched on, so the other rights must be 0.
    // ACCESS_ALL_RESOURCE is 0 because the group was saved with SomeChannels.
    EXPECT_EQ(Management("SELECT NAME,IS_ADMIN_GROUP,PLAYBACK,EXPORT_VIDEO,PTZ_CONTROL,DEVICE_CONTROL,"
                         "CAPTURE_LOCAL_RECORDING,AUDIO,MIC,ACCESS_ALL_RESOURCE FROM T_USER_GROUP WHERE USER_GROUP_ID='" +
                         groupID + "'"),
              "Operators|0|1|0|1|0|0|0|0|0");
    // Item type 0 is a channel under its device and type 2 a layout, which has no parent and so
    // prints None.
    EXPECT_EQ(Management("SELECT ITEM_TYPE,ITEM_ID,PARENT_ID FROM T_USER_GROUP_RESOURCE WHERE USER_GROUP_ID='" +
                         groupID + "' ORDER BY ITEM_TYPE,ITEM_ID"),
              "0|1|" + deviceID + "\n0|3|" + deviceID + "\n2|" + layoutID.toStdString() + "|None");
    EXPECT_EQ(Management("SELECT LOGIN_ID,NAME,USER_GROUP_ID,USER_TYPE FROM T_USER WHERE USER_ID='" + userID + "'"),
              "oper|Operator|" + groupID + "|2");
    // hex() turns the stored password into plain text whatever bytes it holds. The check for an
    // empty result comes first, because a missing row or an empty cell would also pass the search
    // for the clear text.
    const std::string stored = Management("SELECT hex(PASSWORD) FROM T_USER WHERE USER_ID='" + userID + "'");
    EXPECT_FALSE(stored.empty());
    // SQLite's hex() writes capital digits, so the clear password is brought to the same form
    // before the search. Finding it anywhere in the cell fails the test.
    EXPECT_EQ(stored.find(QByteArray("Oper#Pass-42").toHex().toUpper().toStdString()), std::string::npos);
    EXPECT_EQ(Management("SELECT LOGIN_ID,USER_TYPE FROM T_USER ORDER BY LOGIN_ID"), "admin|0\noper|2");

    // The cache the editors read holds no password, and the editor shows none.
    ASSERT_TRUE(WaitPumping([&] { return m_bridge->DB()->GetUsers().count(userID) == 1; }, 30s));
    EXPECT_TRUE(m_bridge->DB()->GetUsers().at(userID).password.empty());
    // This is the same editor the password was typed into, so text left over from the first save
    // would show here.
    userEditor.readUser(QString::fromStdString(userID));
    EXPECT_TRUE(userEditor.password().isEmpty());

    // Device control, microphone and a webpage given through the service survive a rename in
    // the editor, which shows none of them.
    auto page = std::make_shared<SaveWebpageRequest>();
    page->webpage = Webpage{QCoreServiceManager::CreateNewUUidString(), "Manual", "https://127.0.0.1/manual", false, "",
                            ""};
    ASSERT_EQ(m_session.Ask(&ICoreService::SaveWebpage, page), NoError);
    // The group is saved past the editor, because the editor has no way to set these rights.
    auto rights = std::make_shared<SaveUserGroupRequest>();
    rights->userGroup.userGroupID = QCoreServiceManager::CreateNewUUidString();
    rights->userGroup.name = "Control room";
    rights->userGroup.permission.deviceControl = true;
    rights->userGroup.permission.mic = true;
    // The resources need a value before the next line can reach into them.
    rights->userGroup.resources = UserGroup::Resource{};
    rights->userGroup.resources->webpages = {page->webpage.webpageID};
    ASSERT_EQ(m_session.Ask(&ICoreService::SaveUserGroup, rights), NoError);
    const std::string rightsID = rights->userGroup.userGroupID;
    // The editor reads the cache, so the new group must have arrived there before it is opened.
    ASSERT_TRUE(WaitPumping([&] { return m_bridge->DB()->GetUserGroups().count(rightsID) == 1; }, 30s));
    groupEditor.readUserGroup(QString::fromStdString(rightsID), true);
    ASSERT_EQ(groupEditor.groupName(), "Control room");
    groupEditor.setGroupName("Control desk");
    // With AllDevices both lists stay empty: the access is stored as ACCESS_ALL_RESOURCE 1 and no
    // channel rows are written.
    groupEditor.saveUserGroup(AddUserGroupViewModel::AllDevices, {}, {});
    ASSERT_EQ(Outcome(groupSaved).value(0).toString(), "Success");
    EXPECT_EQ(Management("SELECT NAME,DEVICE_CONTROL,MIC,ACCESS_ALL_RESOURCE FROM T_USER_GROUP WHERE USER_GROUP_ID='" +
                         rightsID + "'"),
              "Control desk|1|1|1");
    // Item type 1 is a webpage. It is the one resource row left, so the save neither dropped it
    // nor added others.
    EXPECT_EQ(Management("SELECT ITEM_TYPE,ITEM_ID FROM T_USER_GROUP_RESOURCE WHERE USER_GROUP_ID='" + rightsID + "'"),
              "1|" + page->webpage.webpageID);

    // The service itself refuses removals naming the owner or the administrators' group.
    const std::string ownerID = Management("SELECT USER_ID FROM T_USER WHERE USER_TYPE=0");
    const std::string adminsID = Management("SELECT USER_GROUP_ID FROM T_USER_GROUP WHERE IS_ADMIN_GROUP=1");
    // The request also names a user who may be removed. The counts below stay at 2 users and 3
    // groups, so one protected id makes the service refuse the whole list.
    auto removeOwner = std::make_shared<RemoveUsersRequest>();
    removeOwner->userIDs = {userID, ownerID};
    EXPECT_EQ(m_session.Ask(&ICoreService::RemoveUsers, removeOwner), PermissionDenied);
    auto removeAdmins = std::make_shared<RemoveUserGroupsRequest>();
    removeAdmins->userGroupIDs = {rightsID, adminsID};
    EXPECT_EQ(m_session.Ask(&ICoreService::RemoveUserGroups, removeAdmins), PermissionDenied);
    EXPECT_EQ(Management("SELECT COUNT(*) FROM T_USER"), "2");
    EXPECT_EQ(Management("SELECT COUNT(*) FROM T_USER_GROUP"), "3");

    // Deleting everything checked in the tables removes only the others.
    UserListViewModel users;
    QSignalSpy usersDeleted(&users, &UserListViewModel::resultMessage);
    users.reset();
    ASSERT_EQ(users.rowCount(), 2);
    // The owner's row is checked as well. The outcome is then false with a message about the
    // owner, although the other user is deleted: false here does not mean that nothing was
    // removed.
    users.setAllCheckState(true);
    users.deleteUser();
    const QList<QVariant> usersOutcome = Outcome(usersDeleted);
    EXPECT_FALSE(usersOutcome.value(0).toBool());
    EXPECT_EQ(usersOutcome.value(1).toString(), "admin can't remove");
    ASSERT_TRUE(WaitPumping([&] { return users.rowCount() == 1; }, 30s));
    EXPECT_EQ(users.getUserId(0).toStdString(), ownerID);

    // The users go first, so neither of the two groups about to be deleted still has a member.
    UserGroupViewModel groups;
    QSignalSpy groupsDeleted(&groups, &UserGroupViewModel::resultMessage);
    groups.reset();
    ASSERT_EQ(groups.rowCount(), 3);
    groups.setAllCheckState(true);
    groups.deleteUserGroup();
    const QList<QVariant> groupsOutcome = Outcome(groupsDeleted);
    EXPECT_FALSE(groupsOutcome.value(0).toBool());
    EXPECT_EQ(groupsOutcome.value(1).toString(), "administrator group can't remove");
    ASSERT_TRUE(WaitPumping([&] { return groups.rowCount() == 1; }, 30s));
    EXPECT_EQ(groups.getUserGroupId(0).toStdString(), adminsID);
    EXPECT_EQ(Management("SELECT LOGIN_ID FROM T_USER"), "admin");
    EXPECT_EQ(Management("SELECT USER_GROUP_ID FROM T_USER_GROUP"), adminsID);
    // Deleting a group must take its resource rows along: the two channels and the layout of one,
    // the webpage of the other.
    EXPECT_EQ(Management("SELECT COUNT(*) FROM T_USER_GROUP_RESOURCE WHERE USER_GROUP_ID<>'" + adminsID + "'"), "0");

    // The audit log gains the user and group rows once the log manager has committed them.
    const std::string expected = "User Group Settings|Added|Control room\n"
                                 "User Group Settings|Added|Operators\n"
                                 "User Group Settings|Removed|Control desk\n"
                                 "User Group Settings|Removed|Operators\n"
                                 "User Group Settings|Updated|Control desk\n"
                                 "User Settings|Added|oper\n"
                                 "User Settings|Removed|oper";
    // A user row carries userName and a group row userGroupName, so coalesce picks whichever is
    // present. Sorting by all three columns gives a fixed text even for rows written in the same
    // millisecond.
    const QString audit =
        QStringLiteral("SELECT ACTION_TYPE,json_extract(ACTION,'$.operationType'),"
                       "coalesce(json_extract(ACTION,'$.userName'),json_extract(ACTION,'$.userGroupName'))"
                       " FROM T_AUDIT_LOG WHERE ACTION_TYPE IN ('User Settings','User Group Settings') ORDER BY 1,2,3");
    // Declared outside the lambda so that a timeout can print the last rows read. The comparison
    // covers the whole text, so an unexpected extra row fails the test too.
    std::string rows;
    EXPECT_TRUE(WaitPumping(
        [&] {
            rows = Sqlite(BridgeSession::DataFolder() + "/log.sqlite", audit);
            return rows == expected;
        },
        60s))
        << rows;
}

} // namespace
} // namespace Vantora::Test
