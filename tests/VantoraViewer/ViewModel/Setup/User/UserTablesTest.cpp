// The user and user-group tables over the bridge's cache on the scripted service: rows and
// summary cells, the highlight, hover and check rules with their signals and spans, the
// reload per service event and the deletions that keep the owner and administrator groups.
#include "UserSetupData.h"

#include "ViewModel/Setup/User/UserGroupViewModel.h"
#include "ViewModel/Setup/User/UserListViewModel.h"

#include "VantoraLanguageResources.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Test::UserSetup {
namespace {

using Role = SetupTableModel;

// Joins the rows in the order the model returns them, without sorting. The expected strings
// therefore pin that order too: adding row 0 last to 2,4,5 must still read "0,2,4,5".
QString Highlighted(const SetupTableModel& model) {
    QStringList rows;
    for (int row : model.getHighlightRows()) {
        rows << QString::number(row);
    }
    return rows.join(',');
}

// Records what one step announced: the three property signals in order, and the rows and
// columns of each dataChanged with its roles.
struct Announced {
    // The lambdas capture this, so a recorder must stay where it was built and must not die while
    // its model can still emit. The tests declare it after the model, so it is destroyed first,
    // and after any setup whose signals should not be recorded.
    explicit Announced(SetupTableModel& model) {
        QObject::connect(&model, &SetupTableModel::highlightRowChanged, [this] { text += "row "; });
        QObject::connect(&model, &SetupTableModel::highlightRowCountChanged, [this] { text += "count "; });
        QObject::connect(&model, &SetupTableModel::selectedRowCountChanged, [this] { text += "checked "; });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& from, const QModelIndex& to, const QVector<int>& roles) {
                             // Top left cell, then bottom right, both inclusive: "data 2,0-5,6"
                             // covers rows 2 to 5 and columns 0 to 6.
                             text += QString("data %1,%2-%3,%4").arg(from.row()).arg(from.column()).arg(to.row()).arg(
                                 to.column());
                             // A dataChanged without roles adds nothing here, which is why check
                             // changes read "data 1,1-1,1" while highlight changes end in " r256".
                             for (int role : roles) {
                                 text += QString(" r%1").arg(role);
                             }
                             text += ' ';
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { text += "reset "; });
    }
    // Hands over the record and empties it, so the next expectation sees just its own step.
    // Calling it without using the result discards noise, as the sort test does.
    QString take() {
        QString taken = text.trimmed();
        text.clear();
        return taken;
    }
    // Tokens in order of arrival, so comparing the string also checks the order of the signals.
    // Every token ends in a space, and take() trims the last one.
    QString text;
};

class UserTables : public ::testing::Test {
protected:
    // The cache has to be filled before a model is reset, since the rows are read from it. Both
    // removals are scripted to succeed; the deletion test overrides these answers per case.
    void SetUp() override {
        SendFullInfo();
        ScriptedBridge::Service().AnswerCode("RemoveUsers", NoError);
        ScriptedBridge::Service().AnswerCode("RemoveUserGroups", NoError);
    }
};

TEST_F(UserTables, RowsComeFromTheCacheShownByLoginIdOrGroupName) {
    UserListViewModel users;
    EXPECT_EQ(users.rowCount(), 0); // nothing until the page resets it
    users.reset();
    ASSERT_EQ(users.rowCount(), 4);
    ASSERT_EQ(users.columnCount(), 8);
    // The order ignores case: by character code "Alice" would come before "admin".
    EXPECT_EQ(Column(users, UserListViewModel::Id), "admin,Alice,bob,carol");
    // The ids do not follow the display order: row 1 is u2 and row 2 is u1. The deletion and
    // re-save tests below rely on this mapping.
    EXPECT_EQ(Column(users, UserListViewModel::UserGuid), "u0,u2,u1,u3");
    EXPECT_EQ(Column(users, UserListViewModel::Type), "true,false,false,false");
    // Alice belongs to no group, so her cell is empty rather than missing.
    EXPECT_EQ(Column(users, UserListViewModel::Group), "administrator,,operators,operators");
    EXPECT_EQ(Column(users, UserListViewModel::Check), "false,false,false,false");
    EXPECT_EQ(Column(users, UserListViewModel::Description), "about admin,about Alice,about bob,about carol");
    users.sort(UserListViewModel::Name, Qt::DescendingOrder);
    EXPECT_EQ(Column(users, UserListViewModel::Name), "Owner,Carol,Bob,alice");
    // The row is a display row, looked up after the sort: row 1 was u2 before and is now Carol's
    // u3. Rows one past the end or negative give an empty id.
    EXPECT_EQ(users.getUserId(1), "u3");
    EXPECT_EQ(users.getUserId(4), "");
    EXPECT_EQ(users.getUserId(-1), "");
    // Column 8 is one past the last, so index() yields an invalid index and data() must answer it
    // with an invalid QVariant.
    EXPECT_FALSE(users.data(users.index(0, 8)).isValid());
    EXPECT_FALSE(users.data(users.index(0, 0), Qt::EditRole).isValid());
    // 256 is Qt::UserRole, the first number free for an application's own roles. The same two
    // numbers appear as r256 and r257 in the announcements below.
    EXPECT_EQ(users.roleNames().value(256), "highlightRole");
    EXPECT_EQ(users.roleNames().value(257), "hoveredRole");

    UserGroupViewModel groups;
    groups.reset();
    ASSERT_EQ(groups.columnCount(), 7);
    // Case is ignored here as well, otherwise "Night" would lead. The later group tests count on
    // these positions.
    EXPECT_EQ(Column(groups, UserGroupViewModel::UserGroupName), "administrator,empty,Night,operators,patrol,viewers");
    EXPECT_EQ(groups.getUserGroupId(3), "ug1");
}

TEST_F(UserTables, SummaryCellsInTheEnglishTexts) {
    // The .qm file is loaded from a resource path, so the resources are set up before load() looks
    // for it.
    initVantoraLanguageResources();
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/VantoraLanguage/lang_en.qm")));
    QCoreApplication::installTranslator(&english);
    UserGroupViewModel groups;
    groups.reset();
    // One expected row of the group table. The cases are matched by position, so they must stay in
    // display order.
    struct Case {
        const char* name;
        const char* permission;
        const char* resources;
        const char* layout;
        bool isAdmin;
    };
    // A single resource is shown by its name ("Gate"), several by their number ("3 channels", "2
    // layouts"), and permissions are joined with '|'. A group without any leaves the cell empty.
    const Case cases[] = {
        {"administrator", "All permission", "All devices", "Lobby,", true},
        {"empty", "", "", "", false},
        {"Night", "", "", "", false},
        {"operators", "Playback|Ptz control|Mic", "Gate", "", false},
        {"patrol", "Device Control|Export video|Local recording|Audio|Mic", "3 channels", "2 layouts", false},
        {"viewers", "", "All devices", "", false},
    };
    ASSERT_EQ(groups.rowCount(), 6);
    for (int row = 0; row < 6; ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Cell(groups, row, UserGroupViewModel::UserGroupName), c.name);
        EXPECT_EQ(Cell(groups, row, UserGroupViewModel::Permission), c.permission);
        EXPECT_EQ(Cell(groups, row, UserGroupViewModel::Resources), c.resources);
        EXPECT_EQ(Cell(groups, row, UserGroupViewModel::Layout), c.layout);
        EXPECT_EQ(groups.data(groups.index(row, UserGroupViewModel::IsAdmin)).toBool(), c.isAdmin);
    }
    // The text differs from its key by one letter, which shows that the translator was consulted.
    // A key it does not know comes back unchanged.
    EXPECT_EQ(groups.translate(QStringLiteral("All permission")), "All permissions");
    EXPECT_EQ(groups.translate(QStringLiteral("no such key")), "no such key");
    // Removed here so that the next line can show the key returned untranslated. Should an ASSERT
    // leave the test earlier, QTranslator's destructor unregisters it.
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(groups.translate(QStringLiteral("All Devices")), "All Devices");
}

// The steps run in order on the six groups; each names the highlight after it and what it
// announced.
TEST_F(UserTables, HighlightFollowsClickShiftAndControlWithTheirSignalsAndSpans) {
    const int shift = Qt::ShiftModifier;
    const int control = Qt::ControlModifier;
    // One call to setHighlightRow and the state expected after it. Row -1 clears, -2 selects all,
    // and 6 lies just outside the table. A step starts from the highlight the previous one left,
    // so steps cannot be reordered or removed on their own.
    struct Step {
        const char* name;
        int row;
        int modifiers;
        const char* highlighted;
        int highlightRow;
        const char* announced;
    };
    const QString all = "row count checked";
    // The repaint span runs from the lowest to the highest row whose highlight changed. Moving
    // from row 3 to row 1 gives 1,0-3,6, while taking row 3 out of 2,3,4,5 repaints row 3 alone.
    // Where nothing changes, nothing is announced, not even the property signals.
    const Step steps[] = {
        {"click", 2, 0, "2", 2, "row count checked data 2,0-2,6 r256"},
        {"shift-click below", 5, shift, "2,3,4,5", 5, "row count checked data 2,0-5,6 r256"},
        {"control-click inside", 3, control, "2,4,5", 2, "row count checked data 3,0-3,6 r256"},
        {"shift-click without an anchor adds one row", 0, shift, "0,2,4,5", 0, "row count checked data 0,0-0,6 r256"},
        {"click on one of several", 4, 0, "4", 4, "row count checked data 0,0-5,6 r256"},
        {"click on the only one", 4, 0, "", -1, "row count checked data 4,0-4,6 r256"},
        {"clear with nothing highlighted", -1, 0, "", -1, ""},
        {"click", 3, 0, "3", 3, "row count checked data 3,0-3,6 r256"},
        {"click elsewhere repaints both", 1, 0, "1", 1, "row count checked data 1,0-3,6 r256"},
        {"control-click adds", 4, control, "1,4", 4, "row count checked data 4,0-4,6 r256"},
        {"shift-click on a highlighted row acts as a click", 1, shift, "1", 1, "row count checked data 1,0-4,6 r256"},
        {"select all", -2, 0, "0,1,2,3,4,5", 5, "row count checked data 0,0-5,6 r256"},
        {"clear", -1, 0, "", -1, "row count checked data 0,0-5,6 r256"},
        {"a row outside the table", 6, 0, "", -1, ""},
    };
    UserGroupViewModel groups;
    groups.reset();
    Announced announced(groups);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        groups.setHighlightRow(step.row, step.modifiers);
        EXPECT_EQ(Highlighted(groups), step.highlighted);
        // The current row is not always the clicked one: control-clicking row 3 out of the range
        // leaves 2, selecting all leaves the last row, and an empty highlight gives -1.
        EXPECT_EQ(groups.highlightRow(), step.highlightRow);
        EXPECT_EQ(groups.highlightRowCount(), groups.getHighlightRows().size());
        EXPECT_EQ(announced.take(), step.announced);
        for (int row = 0; row < groups.rowCount(); ++row) {
            // Column 2 stands for the whole row, as the highlight is a property of rows and the
            // spans cover all columns.
            EXPECT_EQ(groups.data(groups.index(row, 2), Role::HighlightRole).toBool(),
                      groups.getHighlightRows().contains(row));
        }
    }
    // The same rules hold on the user table, and an empty table selects nothing but says so.
    UserListViewModel empty;
    // This model was never reset and has no rows. Selecting all still sends the three property
    // signals, but there is no span to repaint, so no data entry follows.
    Announced fromEmpty(empty);
    empty.setHighlightRow(-2, 0);
    EXPECT_EQ(fromEmpty.take(), all);
    EXPECT_EQ(empty.highlightRow(), -1);
    EXPECT_EQ(empty.highlightRowCount(), 0);
    UserListViewModel users;
    users.reset();
    Announced fromUsers(users);
    users.setHighlightRow(1, 0);
    users.setHighlightRow(3, shift);
    EXPECT_EQ(Highlighted(users), "1,2,3");
    // Both clicks are recorded before the single take(). The second repaints from row 1 even
    // though that row was already highlighted, and the spans end at column 7 because this table
    // has eight columns.
    EXPECT_EQ(fromUsers.take(), all + " data 1,0-1,7 r256 " + all + " data 1,0-3,7 r256");
}

TEST_F(UserTables, HoverRepaintsFromThePreviousRowAndLeavingAnotherRowChangesNothing) {
    // One enter or leave of a row, with the hovered row expected afterwards; -1 means none.
    struct Step {
        int row;
        bool hovered;
        int hoveredRow; // afterwards
        const char* announced;
    };
    // Entering row 0 while row 2 is hovered repaints 0 to 2, so the old row loses its mark in the
    // same signal. Leaving row 3 while row 0 is hovered is ignored, so a late leave cannot clear
    // the newer hover. Row 9 does not exist and leaves row 3 hovered.
    const Step steps[] = {
        {2, true, 2, "data 2,0-2,7 r257"}, {0, true, 0, "data 0,0-2,7 r257"}, {3, false, 0, ""},
        {0, false, -1, "data 0,0-0,7 r257"}, {3, true, 3, "data 3,0-3,7 r257"}, {9, true, 3, ""},
    };
    UserListViewModel users;
    users.reset();
    Announced announced(users);
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.row << (step.hovered ? " enters" : " leaves"));
        users.setHoveredRow(step.row, step.hovered);
        EXPECT_EQ(announced.take(), step.announced);
        for (int row = 0; row < users.rowCount(); ++row) {
            EXPECT_EQ(users.data(users.index(row, 5), Role::HoveredRole).toBool(), row == step.hoveredRow);
        }
    }
}

TEST_F(UserTables, ChecksTravelWithTheirRowsAcrossASort) {
    UserListViewModel users;
    users.reset();
    Announced announced(users);
    // The second argument is the state before the click, and the row gets the opposite: false
    // checks it, true unchecks it.
    EXPECT_TRUE(users.setCheckState(1, false)); // Alice, as the box showed it unchecked
    // The cell is repainted before the count is announced, and just the check column (1) is
    // touched.
    EXPECT_EQ(announced.take(), "data 1,1-1,1 checked");
    EXPECT_EQ(users.selectedRowCount(), 1);
    users.sort(UserListViewModel::Name, Qt::DescendingOrder);
    // Drops whatever the sort announced, so that the next take() covers the check changes alone.
    announced.take();
    // Alice moved from row 1 to row 3 and took her check along, so checks belong to the record and
    // not to the position.
    EXPECT_EQ(Column(users, UserListViewModel::Check), "false,false,false,true");
    EXPECT_EQ(Cell(users, 3, UserListViewModel::Id), "Alice");
    users.setCheckState(3, true);
    EXPECT_EQ(users.selectedRowCount(), 0);
    users.setCheckState(7, false); // outside: nothing
    EXPECT_EQ(announced.take(), "data 3,1-3,1 checked");
    // Unlike setCheckState, this takes the wanted state: true checks all rows.
    EXPECT_TRUE(users.setAllCheckState(true));
    EXPECT_EQ(announced.take(), "data 0,1-3,1 checked");
    users.sort(UserListViewModel::Id, Qt::AscendingOrder);
    EXPECT_EQ(users.selectedRowCount(), 4);
    EXPECT_EQ(Column(users, UserListViewModel::Check), "true,true,true,true");
    // The highlight keeps its view rows through a sort.
    users.setHighlightRow(0, 0);
    // Row 0 stays highlighted while its content changes from admin to carol, the opposite of how
    // checks behave.
    users.sort(UserListViewModel::Id, Qt::DescendingOrder);
    EXPECT_EQ(Highlighted(users), "0");
    EXPECT_EQ(Cell(users, 0, UserListViewModel::Id), "carol");
}

TEST_F(UserTables, EachTableReloadsOnItsOwnEventsAndAnnouncesTheClearedSelection) {
    // An event and whether the user table and the group table must reload on it.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<EventBase>()> make;
        bool users;
        bool groups;
    };
    // Group events reload both tables, as users show their group's name. User events reload the
    // users alone, and layout events the groups alone, which show layouts in a column. The saved
    // records are taken from the full info and the removed ids match nothing, so the reload is
    // tied to the event, not to a visible change.
    const Case cases[] = {
        {"10001", [] { return FullInfo(); }, false, false},
        {"10002", [] { auto e = std::make_shared<SaveUserGroupEvent>(); e->userGroup = FullInfo()->userGroups.at("ug3"); return e; }, true, true},
        {"10003", [] { auto e = std::make_shared<RemoveUserGroupsEvent>(); e->userGroupIDs = {"ug-none"}; return e; }, true, true},
        {"10004", [] { auto e = std::make_shared<SaveUserEvent>(); e->user = FullInfo()->users.at("u3"); return e; }, true, false},
        {"10005", [] { auto e = std::make_shared<RemoveUsersEvent>(); e->userIDs = {"u-none"}; return e; }, true, false},
        {"10006", [] { auto e = std::make_shared<SaveLayoutEvent>(); e->layout = FullInfo()->layouts.at("l2"); return e; }, false, true},
        {"10007", [] { auto e = std::make_shared<RemoveLayoutsEvent>(); e->layoutIDs = {"l-none"}; return e; }, false, true},
        {"10008", [] { return std::make_shared<SaveSequenceLayoutEvent>(); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh models per case, so a highlight or check left by one event cannot pass for the
        // effect of the next.
        UserListViewModel users;
        UserGroupViewModel groups;
        users.reset();
        groups.reset();
        users.setHighlightRow(1, 0);
        groups.setHighlightRow(-2, 0);
        groups.setAllCheckState(true);
        // Attached after the selection is set up, so the record starts with the event.
        Announced fromUsers(users);
        Announced fromGroups(groups);
        ScriptedBridge::Send(c.make());
        // The reset comes first and the property signals follow, so a listener reading them sees
        // the new rows. "checked" is announced even here, where no user had been checked.
        EXPECT_EQ(fromUsers.take(), c.users ? "reset row count checked" : "");
        EXPECT_EQ(fromGroups.take(), c.groups ? "reset row count checked" : "");
        EXPECT_EQ(users.highlightRow(), c.users ? -1 : 1);
        EXPECT_EQ(groups.selectedRowCount(), c.groups ? 0 : 6);
    }
}

TEST_F(UserTables, DeletionsKeepTheOwnerAndAdministratorGroupsOut) {
    // The display rows to check, the scripted answer, the ids expected in the request and the
    // reported result. An empty message stands for the error text of the answer.
    struct Case {
        const char* name;
        bool groups;
        std::vector<int> checked; // display rows
        ErrorCode answer;
        std::vector<std::string> sent;
        bool success;
        const char* message;
    };
    // A protected row is left out of the request while the others are still sent, and the result
    // is then false with its own message. With the owner alone, the request still goes out with an
    // empty list. Ids arrive in id order, not row order: rows 1 and 3 of the groups are ug5 and
    // ug1, yet ug1 is sent first.
    const Case cases[] = {
        {"owner and two others", false, {0, 2, 3}, NoError, {"u1", "u3"}, false, "admin can't remove"},
        {"the owner alone", false, {0}, NoError, {}, false, "admin can't remove"},
        {"two users", false, {1, 3}, NoError, {"u2", "u3"}, true, "Success"},
        {"refused", false, {1}, PermissionDenied, {"u2"}, false, ""},
        {"administrator group among others", true, {0, 1, 3}, NoError, {"ug1", "ug5"}, false,
         "administrator group can't remove"},
        {"plain groups", true, {2, 4}, NoError, {"ug3", "ug4"}, true, "Success"},
        {"refused groups", true, {5}, AuthenticationFailed, {"ug2"}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserListViewModel users;
        UserGroupViewModel groups;
        // The cast gives both branches the common base type, so one reference can serve either
        // table.
        SetupTableModel& table = c.groups ? static_cast<SetupTableModel&>(groups) : users;
        const char* operation = c.groups ? "RemoveUserGroups" : "RemoveUsers";
        ScriptedBridge::Service().AnswerCode(operation, c.answer);
        // Must precede the checks, because a reset clears them.
        table.reset();
        for (int row : c.checked) {
            table.setCheckState(row, false);
        }
        // The string form finds the signal through the object's runtime type, so it works through
        // the base reference. Both spies start after the reset above, which would otherwise count
        // as a reload.
        QSignalSpy result(&table, SIGNAL(resultMessage(bool, QString)));
        QSignalSpy reloaded(&table, &QAbstractItemModel::modelReset);
        // The service keeps its calls from case to case, so the test compares against the count
        // before the deletion.
        const std::size_t before = ScriptedBridge::Service().CallsOf(operation).size();
        c.groups ? groups.deleteUserGroup() : users.deleteUser();
        ScriptedBridge::Settle();
        const auto calls = ScriptedBridge::Service().CallsOf(operation);
        // Stops the test here if no call was added, since back() below needs one.
        ASSERT_EQ(calls.size(), before + 1);
        const auto& request = calls.back().request;
        // The static casts are unchecked. They hold because the calls were picked by the operation
        // that matches the table.
        EXPECT_EQ(c.groups ? std::static_pointer_cast<RemoveUserGroupsRequest>(request)->userGroupIDs
                           : std::static_pointer_cast<RemoveUsersRequest>(request)->userIDs,
                  c.sent);
        ASSERT_EQ(result.size(), 1);
        EXPECT_EQ(result[0][0].toBool(), c.success);
        const QString message = *c.message ? QString(c.message) : QString::fromStdString(responseErrorText(c.answer));
        EXPECT_EQ(result[0][1].toString(), message);
        // The table is reset just when the result is a success; a refusal or a skipped protected
        // row leaves it as it is.
        EXPECT_EQ(reloaded.size(), c.success ? 1 : 0);
    }
}

TEST_F(UserTables, ReSavingARowSendsTheCachedRecordUnchanged) {
    UserListViewModel users;
    UserGroupViewModel groups;
    users.reset();
    groups.reset();
    const std::size_t savedUsers = ScriptedBridge::Service().CallsOf("SaveUser").size();
    const std::size_t savedGroups = ScriptedBridge::Service().CallsOf("SaveUserGroup").size();
    // Row 2 is Bob (u1) and row 4 is past the end. The counts below rise by one, not two, so the
    // outside rows send nothing.
    users.editUser(2, 3, "ignored");
    users.editUser(4, 0, "outside");
    groups.editUserGroup(4, 0, "ignored");
    groups.editUserGroup(-1, 0, "outside");
    ScriptedBridge::Settle();
    const auto userCalls = ScriptedBridge::Service().CallsOf("SaveUser");
    const auto groupCalls = ScriptedBridge::Service().CallsOf("SaveUserGroup");
    ASSERT_EQ(userCalls.size(), savedUsers + 1);
    ASSERT_EQ(groupCalls.size(), savedGroups + 1);
    // The reference stays valid after the temporary pointer is gone, because userCalls still holds
    // the request.
    const User& user = std::static_pointer_cast<SaveUserRequest>(userCalls.back().request)->user;
    EXPECT_EQ(user.userID, "u1");
    // Neither the column nor the text passed to editUser reaches the record: the name is still the
    // cached one, and no password is sent.
    EXPECT_EQ(user.name, "Bob");
    EXPECT_TRUE(user.password.empty());
    const UserGroup& group = std::static_pointer_cast<SaveUserGroupRequest>(groupCalls.back().request)->userGroup;
    EXPECT_EQ(group.userGroupID, "ug4");
    EXPECT_TRUE(group.permission.deviceControl && group.permission.audio);
    // The two layouts match the "2 layouts" that the patrol row shows in the summary test.
    EXPECT_EQ(group.resources->layouts, (std::vector<std::string>{"l1", "l2"}));
}

TEST_F(UserTables, BothTablesPassTheItemModelTester) {
    UserListViewModel users;
    UserGroupViewModel groups;
    // Attached before the first reset, so the testers check every change from the empty table on.
    // In Fatal mode a broken model rule aborts the run instead of logging a warning.
    QAbstractItemModelTester userTester(&users, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester groupTester(&groups, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (SetupTableModel* table : {static_cast<SetupTableModel*>(&users), static_cast<SetupTableModel*>(&groups)}) {
        table->reset();
        table->sort(2, Qt::DescendingOrder);
        table->setHighlightRow(1, 0);
        table->setHighlightRow(3, Qt::ShiftModifier);
        table->setHoveredRow(2, true);
        table->setAllCheckState(true);
        table->setHighlightRow(-2, 0);
        // Resets once more with highlight, hover and checks all set, so the tester also sees the
        // rows replaced under a live selection.
        table->reset();
    }
    // The event carries no ids, so both tables reload through the bridge but keep their four and
    // six rows.
    ScriptedBridge::Send(std::make_shared<RemoveUserGroupsEvent>());
    EXPECT_EQ(users.rowCount(), 4);
    EXPECT_EQ(groups.rowCount(), 6);
}

} // namespace
} // namespace Vantora::Test::UserSetup
