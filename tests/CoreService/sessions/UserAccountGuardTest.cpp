// What the session itself keeps from user saves and removals, whatever the client sends:
// the owner account and the administrator groups stay, the user type is the service's own,
// and a login id names one user only. Read back from the model and from the file.
#include "UserSession.h"

#include "LogManager.h"
#include "database/DatabaseManager.h"

#include "CoreTestSupport.h"
#include "database/DataModelTestSupport.h"
#include "database/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vantora;
using namespace Vantora::Core;
namespace VT = Vantora::Test;

// Runs user and group changes through a UserSession logged in as an administrator, and checks that
// the rules hold whatever the request says. SetUp builds the stored model first, reopens it, and
// then creates the session on top of it and a log manager. Tests compare the answer's code with
// the model in memory and with the database file, so a refusal that changed either one would show.
// The cases of a table run in order on one model, so an accepted save is the starting point of the
// next case.
SaveUserRequest Save(const User& user) {
    SaveUserRequest request;
    request.user = user;
    return request;
}

// The seeded model plus what the first-run setup leaves: the administrator group ugA and its
// owner u0 "admin" (type 0); and mallory, a second administrator (type 1) who logs in.
class UserAccountGuardTest : public VT::DataModelTest {
protected:
    void SetUp() override {
        DataModelTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so the failure has
        // to be looked up here before the manager is used.
        if (HasFatalFailure()) {
            return;
        }
        Seed();
        UserGroup admins{"ugA", "administrator", {}, true, UserGroup::Resource{}};
        admins.permission.isAdminGroup = true;
        ASSERT_EQ(m_manager->SaveUserGroup(admins), NoError);
        // These rows go straight into the table without passing through the manager, so the Reopen
        // that follows is needed for the model to hold them. They name ugA, which has been saved
        // just before.
        Query("INSERT INTO T_USER VALUES('u0','admin',X'00','ugA','',0,''),('u7','mallory',X'00','ugA','M',1,'')");
        Reopen();
        m_pool.Start();
        m_logManager = std::make_shared<LogManager>(m_pool.ioContext());
        ASSERT_TRUE(m_logManager->Open());
        // The session is given the login id "mallory", not the user id "u7". The next line makes
        // sure it has administrator rights, since without them the refusals below would prove
        // nothing about the guarded accounts.
        m_session = std::make_shared<UserSession>(*m_manager, *m_logManager, "mallory");
        ASSERT_TRUE(m_session->CheckAdminAuthority());
    }

    void TearDown() override {
        // The session was built on the manager and the log manager, so it is released first. The
        // log manager may be null when SetUp stopped early.
        m_session.reset();
        if (m_logManager) {
            m_logManager->Close();
            m_logManager.reset();
        }
        m_pool.Stop();
        DataModelTest::TearDown();
    }

    // Reads the file rather than the model, so a type corrected in memory but stored as requested
    // would be noticed.
    std::string StoredType(const std::string& userID) const {
        return Query("SELECT USER_TYPE FROM T_USER WHERE USER_ID='" + userID + "'");
    }

    VT::LogCapture m_log;
    Library::ThreadPool m_pool{2};
    std::shared_ptr<LogManager> m_logManager;
    std::shared_ptr<UserSession> m_session;
};

TEST_F(UserAccountGuardTest, RemovalsNamingTheOwnerOrAnAdministratorGroupChangeNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> userIDs;      // a removal of users when not empty
        std::vector<std::string> userGroupIDs; // else of user groups
    };
    const std::vector<Case> cases = {
        {"the owner alone", {"u0"}, {}},
        {"the owner among others", {"u2", "u0", "u1"}, {}},
        {"the administrator group alone", {}, {"ugA"}},
        {"the administrator group among others", {}, {"ug2", "ugA"}},
    };
    // Taken once for all cases, because none of them may change the model.
    const std::string before = VT::StoredModelText(*m_manager);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> users, layouts, sequences;
        // The filled list chooses the call. Each request is built by a lambda that runs on the
        // spot, which lets both branches remain part of one expression.
        const auto response =
            c.userIDs.empty()
                ? m_session->RemoveUserGroups([&] {
                      RemoveUserGroupsRequest r;
                      r.userGroupIDs = c.userGroupIDs;
                      return r;
                  }(),
                                              users, layouts, sequences)
                : m_session->RemoveUsers([&] {
                      RemoveUsersRequest r;
                      r.userIDs = c.userIDs;
                      return r;
                  }(),
                                         layouts, sequences);
        // A request is refused as a whole: with u2, u0 and u1 named, the two ordinary users stay
        // as well, and no list of affected ids is filled.
        EXPECT_EQ(response->errorCode, PermissionDenied);
        EXPECT_TRUE(users.empty() && layouts.empty() && sequences.empty());
        EXPECT_EQ(VT::StoredModelText(*m_manager), before);
        EXPECT_TRUE(m_session->IsLoggedIn());
    }
    // The others still go; only their removal is audited.
    std::vector<std::string> layouts, sequences;
    // The same two users as in the mixed case above, now without the owner, which shows that it
    // was u0 that caused the refusal.
    RemoveUsersRequest others;
    others.userIDs = {"u1", "u2"};
    EXPECT_EQ(m_session->RemoveUsers(others, layouts, sequences)->errorCode, NoError);
    EXPECT_EQ(m_manager->Users().count("u1") + m_manager->Users().count("u2"), 0u);
    EXPECT_EQ(m_manager->Users().count("u0"), 1u);
    m_logManager->Close();
    // Login entries are filtered out. What remains is one row per removed user in the order of the
    // request, and none for the four refused removals.
    EXPECT_EQ(VT::Sqlite(DataFolder() + "/log.sqlite",
                         QStringLiteral("SELECT ACTION_TYPE,json_extract(ACTION,'$.userName') FROM T_AUDIT_LOG"
                                        " WHERE ACTION_TYPE<>'User Login' ORDER BY ROWID")),
              "User Settings|alice\nUser Settings|bob");
}

TEST_F(UserAccountGuardTest, UserTypeComesFromOwnershipAndGroupNotFromTheRequest) {
    struct Case {
        const char* name;
        User user;
        std::int32_t stored;
    };
    // The stored type is 0 for the owner even when the request names another group, 1 for others
    // in an administrator group, and 2 for the rest, including an unknown or empty group. The
    // requested number plays no part: u8 asks for 0 and gets 1. Order matters: u2 is made an
    // administrator before it is moved to the group "gone", and u9 exists already when it is saved
    // without a group or password.
    const std::vector<Case> cases = {
        {"the owner asking for 2", {"u0", "admin", "", "ugA", "Owner", 2, ""}, 0},
        {"the owner moved out of the administrators", {"u0", "admin", "", "ug1", "Owner", 1, ""}, 0},
        {"a new administrator asking for 0", {"u8", "root", "Root#Pass-88", "ugA", "", 0, ""}, 1},
        {"a new operator asking for 0", {"u9", "op", "Oper#Pass-99", "ug1", "", 0, ""}, 2},
        {"type 1 moved to a plain group", {"u1", "alice", "", "ug2", "Alice", 1, ""}, 2},
        {"a plain user moved to the administrators", {"u2", "bob", "", "ugA", "Bob", 2, ""}, 1},
        {"a group that is not stored", {"u2", "bob", "", "gone", "Bob", 1, ""}, 2},
        {"no group", {"u9", "op", "", "", "", 0, ""}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(m_session->SaveUser(Save(c.user))->errorCode, NoError);
        // The model and the file are checked separately, as the value must be the same in both.
        EXPECT_EQ(m_manager->Users().at(c.user.userID).userType, c.stored);
        EXPECT_EQ(StoredType(c.user.userID), std::to_string(c.stored));
    }
}

TEST_F(UserAccountGuardTest, LoginIdHeldByAnotherUserIsRefused) {
    struct Case {
        const char* name;
        User user;
        ErrorCode expected;
    };
    // The check leaves out the user being saved, so alice can keep her own login id. The
    // comparison respects case: "Alice" is free while "alice" is taken. The first case must be
    // refused without a trace, because the last one creates u9 itself.
    const std::vector<Case> cases = {
        {"a new user with alice's login id", {"u9", "alice", "Some#Pass-1", "ug1", "", 2, ""}, InvalidRequest},
        {"bob renamed to the owner's login id", {"u2", "admin", "", "ug2", "Bob", 2, ""}, InvalidRequest},
        {"alice keeping her own login id", {"u1", "alice", "", "ug1", "Alice A.", 2, ""}, NoError},
        {"the same letters in another case", {"u9", "Alice", "Some#Pass-1", "ug1", "", 2, ""}, NoError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, unlike in the removal test, since the accepted saves change
        // the model.
        const std::string before = VT::StoredModelText(*m_manager);
        EXPECT_EQ(m_session->SaveUser(Save(c.user))->errorCode, c.expected);
        if (c.expected != NoError) {
            EXPECT_EQ(VT::StoredModelText(*m_manager), before);
        } else {
            EXPECT_EQ(m_manager->Users().at(c.user.userID).loginID, c.user.loginID);
        }
    }
    // Still one holder: the refused u9 was not stored, and the later "Alice" does not match this
    // text.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM T_USER WHERE LOGIN_ID='alice'"), "1");
}

// An administrator edits the owner as any other user: a password given is stored, a save
// without one keeps the stored one.
TEST_F(UserAccountGuardTest, AnAdministratorSetsTheOwnersPasswordAsAnyUsers) {
    struct Case {
        const char* name;
        const char* loginAs;
        User user;
        ErrorCode expected;
        bool passwordKept;
    };
    // An empty password means "keep the stored one", so the second case must leave the password of
    // the first in place while the name becomes "Renamed". The last case uses a different password
    // from the first, otherwise the stored value might not show a change.
    const std::vector<Case> cases = {
        {"another administrator with a password",
         "mallory",
         {"u0", "admin", "Their#Pass-71", "ugA", "Owner", 0, ""},
         NoError,
         false},
        {"another administrator without one: name and description change",
         "mallory",
         {"u0", "admin", "", "ugA", "Renamed", 0, "edited"},
         NoError,
         true},
        {"an administrator sets another user's password",
         "mallory",
         {"u1", "alice", "Alice#Pass-72", "ug1", "", 2, ""},
         NoError,
         false},
        {"the owner sets its own", "admin", {"u0", "admin", "Owner#Pass-73", "ugA", "Owner", 0, ""}, NoError, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A session per case, because the acting user differs: the last case logs in as the owner
        // itself.
        auto session = std::make_shared<UserSession>(*m_manager, *m_logManager, c.loginAs);
        const std::string id = c.user.userID;
        // The column holds binary data, so it is compared as hex text, read from the file before
        // and after the save.
        const std::string passwordBefore = Query("SELECT hex(PASSWORD) FROM T_USER WHERE USER_ID='" + id + "'");
        const std::string before = VT::StoredModelText(*m_manager);
        EXPECT_EQ(session->SaveUser(Save(c.user))->errorCode, c.expected);
        const std::string passwordAfter = Query("SELECT hex(PASSWORD) FROM T_USER WHERE USER_ID='" + id + "'");
        // Checks both directions: a password that was given must alter the stored value, and a
        // save without one must not.
        EXPECT_EQ(passwordAfter == passwordBefore, c.passwordKept);
        if (c.expected != NoError) {
            EXPECT_EQ(VT::StoredModelText(*m_manager), before);
        } else {
            EXPECT_EQ(m_manager->Users().at(id).name, c.user.name);
        }
    }
}

} // namespace
