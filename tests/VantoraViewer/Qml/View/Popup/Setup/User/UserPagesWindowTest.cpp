// The user and user-group pages and their dialogs in real windows on Xvfb, over the real
// bridge on the scripted service: what a person sees, the deletes they confirm, and the
// screenshots kept under the build folder.
#include "UserSetupData.h"

#include "QmlWarnings.h"

#include "QCoreServiceDatabase.h"

#include "ProgramStart.h"
#include "QmlRegistrations.h"
#include "ViewModel/PasswordStrengthChecker.h"

#include "ErrorCode.h"
#include "ServiceRequests.h"
#include "WaitUntil.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace Vantora::Test::UserSetup {
namespace {

// Shows the user page and the group page in one window, works them through their QML properties
// and methods, and compares what they show with the scripted data and what they send with the
// requests the scripted service recorded. Both pages fill the window and groupShown decides which
// is visible. Each test gets its own engine and window, but the bridge and its service are shared,
// so SetUp sends the data and sets the answers again. An action is followed by a settle or a wait
// before its result is read, and request counts are compared with one taken just before.
const char* const kHost = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/Qml/View/Popup/Setup/User"
Window {
    width: 1100; height: 560; visible: true; color: "black"
    property alias userPage: userPage
    property alias groupPage: groupPage
    property bool groupShown: false
    // Ticks the ids in a selection tree, as a click on each row does.
    function tick(tree, ids) {
        var source = tree.treeModel.sourceModel
        for (var i = 0; i < ids.length; ++i)
            tree.selectIndex(tree.treeModel.mapFromSource(source.getModelIndex(ids[i])), true)
    }
    UserListView { id: userPage; objectName: "userListView"; anchors.fill: parent; visible: !groupShown }
    UserGroupView { id: groupPage; objectName: "userGroupView"; anchors.fill: parent; visible: groupShown }
}
)";

// Calls a function written in QML, which takes and returns QVariant, so the argument and the
// result are passed as that type. An invalid argument means a call without one. A call that cannot
// be made is reported as a test failure and gives an invalid result.
QVariant Call(QObject* object, const char* method, QVariant argument = QVariant()) {
    QVariant result;
    const bool done = argument.isValid()
                          ? QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument))
                          : QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result));
    EXPECT_TRUE(done) << method;
    return result;
}

// Follows a property that holds an object, not the QObject parent and child relation. A missing
// property or one without an object gives null, so the names passed here must match the QML.
QObject* Child(QObject* parent, const char* name) {
    return parent->property(name).value<QObject*>();
}

// Pictures are written for people to look at and are not compared with anything; a later run
// overwrites the file of the same name. A failed ASSERT here leaves this helper but not the test
// that called it.
void SaveShot(QQuickWindow* window, const char* name) {
    ScriptedBridge::Settle();
    const QImage image = window->grabWindow();
    ASSERT_FALSE(image.isNull());
    const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
}

// The texts of the shown cells of a page's table; delegates hang in the item tree only.
void CollectCellTexts(QQuickItem* item, QStringList& texts) {
    // isVisible() is also false for an item whose parent is hidden, so cells below a hidden page
    // or row are left out although the walk still reaches them.
    if (item->objectName() == QLatin1String("cellText") && item->isVisible()) {
        const QString text = item->property("text").toString();
        if (!text.isEmpty()) {
            texts << text;
        }
    }
    for (QQuickItem* child : item->childItems()) {
        CollectCellTexts(child, texts);
    }
}

// The page has to be a QQuickItem, since the walk starts at it. The texts come in item tree order,
// which need not be the order on the screen, so the tests ask whether a text is contained.
QStringList CellTexts(QObject* page) {
    QStringList texts;
    CollectCellTexts(qobject_cast<QQuickItem*>(page), texts);
    return texts;
}

// The text formats of the named items below an item, as a set of values.
void CollectFormats(QQuickItem* item, const QString& name, QSet<int>& formats) {
    if (item->objectName() == name) {
        // Being a set, the result has one value if the named items agree, and a single item with
        // another format adds a second one and fails the comparison. An empty set would fail it
        // too, so the check also proves that items were found.
        formats.insert(item->property("textFormat").toInt());
    }
    for (QQuickItem* child : item->childItems()) {
        CollectFormats(child, name, formats);
    }
}

// Items by object name below a page, in the item tree.
int CountItems(QQuickItem* item, const QString& name) {
    int count = item->objectName() == name && item->isVisible() ? 1 : 0;
    for (QQuickItem* child : item->childItems()) {
        count += CountItems(child, name);
    }
    return count;
}

// Makes a new window for each test, while the resources and QML types are registered once for the
// suite. The warning list comes before the engine, so it is there for whatever the engine reports
// from its first load on.
class UserPagesWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Vantora::Viewer::initProgramResources();
        registerQmlTypes();
    }
    void SetUp() override {
        SendFullInfo();
        ScriptedBridge::Service().AnswerCode("RemoveUsers", NoError);
        ScriptedBridge::Service().AnswerCode("RemoveUserGroups", NoError);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        // The context property has to be set before the scene is loaded, because bindings that use
        // the name are first evaluated during the load.
        m_engine->rootContext()->setContextProperty(QStringLiteral("passwordStrengthChecker"),
                                                    PasswordStrengthChecker::getInstance());
        m_engine->loadData(kHost);
        ASSERT_FALSE(m_engine->rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
        ASSERT_TRUE(m_window);
        // The window is exposed only once the window system has answered, so events are handled
        // between the looks at it.
        ASSERT_TRUE(WaitUntil([&] {
            ScriptedBridge::Settle();
            return m_window->isExposed();
        }));
        m_userPage = Child(m_window, "userPage");
        m_groupPage = Child(m_window, "groupPage");
    }
    void TearDown() override {
        // The engine goes first so that warnings given while the scene is taken down are counted
        // too. The window and page pointers must not be used after this line.
        m_engine.reset();
        ScriptedBridge::Settle();
        EXPECT_TRUE(m_warnings.list().isEmpty()) << m_warnings.list().join('\n').toStdString();
    }

    QmlWarnings m_warnings;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    QObject* m_userPage = nullptr;
    QObject* m_groupPage = nullptr;
};

// The rows are shown some time after the window, so the test first waits for one user's cell to
// appear and only then reads the texts once for the checks that follow.
TEST_F(UserPagesWindow, TheUserPageShowsTheUsersInTheModelsColumnsAndSortsByTheHeader) {
    QObject* model = Child(m_userPage, "viewModel");
    ASSERT_TRUE(WaitUntil([&] {
        ScriptedBridge::Settle();
        return CellTexts(m_userPage).contains("carol");
    }));
    const QStringList cells = CellTexts(m_userPage);
    for (const char* shown : {"admin", "bob", "Bob", "operators", "about bob"}) {
        EXPECT_TRUE(cells.contains(shown)) << shown;
    }
    EXPECT_FALSE(cells.contains("u1")) << "the hidden id column shows nothing";
    // Stored names are never read as markup.
    QSet<int> formats;
    CollectFormats(qobject_cast<QQuickItem*>(m_userPage), "cellText", formats);
    EXPECT_EQ(formats, QSet<int>({Qt::PlainText}));
    QObject* table = Child(m_userPage, "table");
    const QVariantList columns = table->property("columnStates").toList();
    ASSERT_EQ(columns.size(), 8);
    // A column of width 0 takes no room: that is so for 0, 4 and 5, and column 0 is the one whose
    // "u1" must not show above. The index here is also the number headerClicked and Column take.
    const int widths[] = {0, 48, 180, 180, 0, 0, 200, 300};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(columns[i].toMap()["width"].toInt(), widths[i]) << i;
    }
    EXPECT_EQ(columns[1].toMap()["title"].toString(), "Check");
    EXPECT_EQ(columns[2].toMap()["title"].toString(), "ID");
    // The ID column starts descending; a click turns it ascending.
    Call(table, "headerClicked", 2);
    ScriptedBridge::Settle();
    auto* list = qobject_cast<QAbstractItemModel*>(model);
    ASSERT_TRUE(list);
    // Alice stands between admin and bob, so the order ignores case; by plain character codes the
    // capital A would put her first. The second click below gives exactly the reverse.
    EXPECT_EQ(Column(*list, 2), "admin,Alice,bob,carol");
    Call(table, "headerClicked", 2);
    ScriptedBridge::Settle();
    EXPECT_EQ(Column(*list, 2), "carol,bob,Alice,admin");
    // No row has been ticked so far, so there is nothing to delete and the button has to be off.
    EXPECT_FALSE(Child(m_userPage, "deleteButton")->property("enabled").toBool());
    SaveShot(m_window, "user-list");
}

// Runs three deletes on the same page, so what one step leaves remembered is what the next one
// starts from. The page and the dialog have a dontAskAgain each: the dialog's is the tick box, the
// page's is what lasts.
TEST_F(UserPagesWindow, DontAskAgainLastsForThePageAndARejectionUnticksIt) {
    auto* model = qobject_cast<QAbstractItemModel*>(Child(m_userPage, "viewModel"));
    QObject* ask = Child(m_userPage, "askDialog");
    auto removes = [] { return ScriptedBridge::Service().CallsOf("RemoveUsers").size(); };
    // The row is looked up by the user's ID each time instead of being kept, so the step does not
    // depend on the sort order. The user must still be listed in the third step, after the second
    // has sent a delete.
    auto tickRow = [&] {
        ScriptedBridge::Settle();
        const int row = Column(*model, 2).split(',').indexOf("carol");
        ASSERT_GE(row, 0);
        QMetaObject::invokeMethod(model, "setCheckState", Q_ARG(int, row), Q_ARG(bool, false));
        EXPECT_TRUE(Child(m_userPage, "deleteButton")->property("enabled").toBool());
    };
    struct Step {
        const char* name;
        bool tick;    // "Don't ask again." ticked in the dialog
        bool accept;  // "OK", else the close button
        bool asked;
        std::size_t sent;
        bool remembered;
    };
    // The steps depend on their order. The first ticks the box but rejects, so nothing is sent and
    // the question must come again; the second accepts, so one request goes out and the tick is
    // kept; the third then sends its request without a question.
    const Step steps[] = {
        {"ticked, then rejected: forgotten", true, false, true, 0, false},
        {"asked again, ticked and accepted", true, true, true, 1, true},
        {"no question any more", false, false, false, 1, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        tickRow();
        // Counted afresh in each step, so "sent" is what this step adds: the third expects 1
        // although two requests have been recorded by then.
        const std::size_t before = removes();
        QMetaObject::invokeMethod(m_userPage, "requestDelete");
        ScriptedBridge::Settle();
        EXPECT_EQ(ask->property("visible").toBool(), s.asked);
        if (s.asked) {
            // The box must be clear whenever the question appears, also in the second step, where
            // the first had ticked it before rejecting.
            EXPECT_FALSE(ask->property("dontAskAgain").toBool());
            ask->setProperty("dontAskAgain", s.tick);
            if (s.accept) {
                QMetaObject::invokeMethod(ask, "applyButtonClicked");
            } else {
                // Closing the dialog counts as a rejection: the step expects no request and the
                // page's own dontAskAgain still false.
                QMetaObject::invokeMethod(ask, "close");
            }
            ScriptedBridge::Settle();
        }
        EXPECT_FALSE(ask->property("visible").toBool());
        EXPECT_EQ(removes() - before, s.sent);
        EXPECT_EQ(m_userPage->property("dontAskAgain").toBool(), s.remembered);
    }
    const QString indicator = Child(m_userPage, "resultIndicator")->property("text").toString();
    EXPECT_EQ(indicator, "Success");
}

// Opens the same dialog object in one mode after another, so each round also checks that nothing
// of the round before is left in it. A second part then works the boxes of a new group by hand.
TEST_F(UserPagesWindow, TheUserDialogOpensInEachModeWithEmptyPasswordsAndTheGroupRules) {
    QObject* dialog = Child(m_userPage, "addUserView");
    ASSERT_TRUE(dialog);
    QObject* user = Child(dialog, "userComponent");
    QObject* group = Child(dialog, "groupComponent");
    // The flags say which boxes can be used. They depend on both the person logged in and the user
    // being edited, and a null shot means that no picture is taken.
    struct Mode {
        const char* name;
        const char* login;
        const char* edited; // empty: a new user
        const char* title;
        const char* loginId;
        const char* groupName;
        bool idEnabled, comboEnabled, nameEnabled, layoutsEnabled, passwordsEnabled;
        const char* shot;
    };
    // For the owner, everything about ID, group and layouts is locked and just the passwords stay
    // open, whether the owner or another administrator is logged in. An ordinary user can change
    // ID and group, but the chosen group's own name and layouts stay locked here.
    const Mode modes[] = {
        {"a new user starts with the first group, read-only", "admin", "", "Add User", "", "operators", true, true,
         false, false, true, "add-user"},
        {"an ordinary user", "admin", "u1", "Edit User", "bob", "operators", true, true, false, false, true, nullptr},
        {"the owner by the owner", "admin", "u0", "Edit User", "admin", "administrator", false, false, false, false,
         true, "edit-owner"},
        {"the owner by another administrator", "carol", "u0", "Edit User", "admin", "administrator", false, false,
         false, false, true, nullptr},
    };
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.name);
        std::string login = m.login;
        // The login is changed before the data is sent again and the dialog is opened, so the
        // dialog opens with this mode's person logged in.
        ScriptedBridge::Bridge().DB()->SetLoginUserID(login);
        SendFullInfo();
        // An edit sets the user's ID before show, while a new user goes through the page's
        // openAdd, which has to clear whatever ID the dialog held from an earlier edit.
        if (*m.edited) {
            dialog->setProperty("userGuid", m.edited);
            QMetaObject::invokeMethod(dialog, "show");
        } else {
            QMetaObject::invokeMethod(m_userPage, "openAdd");
        }
        ScriptedBridge::Settle();
        ASSERT_TRUE(dialog->property("visible").toBool());
        EXPECT_EQ(dialog->property("title").toString(), m.title);
        auto* idBox = Child(user, "idBox");
        EXPECT_EQ(idBox->property("text").toString(), m.loginId);
        EXPECT_EQ(idBox->property("enabled").toBool(), m.idEnabled);
        for (const char* box : {"passwordBox", "confirmBox"}) {
            EXPECT_EQ(Child(user, box)->property("text").toString(), "") << box;
            EXPECT_EQ(Child(user, box)->property("maximumLength").toInt(), 32) << box;
            EXPECT_EQ(Child(user, box)->property("enabled").toBool(), m.passwordsEnabled) << box;
        }
        auto* nameBox = Child(group, "groupNameBox");
        EXPECT_EQ(nameBox->property("text").toString(), m.groupName);
        EXPECT_EQ(nameBox->property("enabled").toBool(), m.nameEnabled);
        EXPECT_EQ(Child(group, "groupCombo")->property("enabled").toBool(), m.comboEnabled);
        EXPECT_EQ(Child(group, "layoutTree")->property("enabled").toBool(), m.layoutsEnabled);
        const QStringList names = Child(group, "groupCombo")->property("model").toStringList();
        // value() gives an empty string for an index outside the list, so an empty list fails the
        // comparison instead of ending the program.
        EXPECT_EQ(names.value(names.size() - 1), "New user group");
        const QString rules = Child(user, "ruleButton")->property("toolTipText").toString();
        EXPECT_TRUE(rules.startsWith("- If the password is 8 to 9 characters long")) << rules.toStdString();
        // The first rule has no line break before it, so five matches mean six rules.
        EXPECT_EQ(rules.count("\n- "), 5);
        if (m.shot) {
            auto* window = qobject_cast<QQuickWindow*>(dialog);
            // The dialog is a window of its own and is exposed separately from the main one, so it
            // needs its own wait before it is grabbed.
            ASSERT_TRUE(WaitUntil([&] {
                ScriptedBridge::Settle();
                return window->isExposed();
            }));
            SaveShot(window, m.shot);
        }
        // Typed now, gone at the next opening.
        for (const char* box : {"passwordBox", "confirmBox"}) {
            Child(user, box)->setProperty("text", "Typed#Pass-9");
        }
        QMetaObject::invokeMethod(dialog, "close");
        ScriptedBridge::Settle();
    }
    // The last mode left carol logged in. The bridge is shared with the other tests, so the usual
    // login is put back and the data sent again before going on.
    std::string owner = ScriptedBridge::kLoginID;
    ScriptedBridge::Bridge().DB()->SetLoginUserID(owner);
    SendFullInfo();
    // "New user group" empties the group and makes it editable.
    QMetaObject::invokeMethod(m_userPage, "openAdd");
    ScriptedBridge::Settle();
    QObject* combo = Child(group, "groupCombo");
    // The entry for a new group is the last one in the list, so its index follows from the count
    // and not from the number of groups in the data.
    combo->setProperty("currentIndex", combo->property("count").toInt() - 1);
    ScriptedBridge::Settle();
    EXPECT_EQ(Child(group, "groupNameBox")->property("text").toString(), "");
    EXPECT_TRUE(Child(group, "groupNameBox")->property("enabled").toBool());
    EXPECT_TRUE(Child(group, "layoutTree")->property("enabled").toBool());
    EXPECT_TRUE(Child(group, "playbackBox")->property("enabled").toBool());
    // Exporting video depends on playback: the box is off until playback is ticked.
    EXPECT_FALSE(Child(group, "exportVideoBox")->property("enabled").toBool());
    Child(group, "playbackBox")->setProperty("checked", true);
    EXPECT_TRUE(Child(group, "exportVideoBox")->property("enabled").toBool());
    Child(group, "exportVideoBox")->setProperty("checked", true);
    Child(group, "playbackBox")->setProperty("checked", false);
    // Unticking playback also takes the export tick away; merely disabling the box would leave a
    // right set that the dialog no longer lets anyone change.
    EXPECT_FALSE(Child(group, "exportVideoBox")->property("checked").toBool());
    // The setup right stays locked even in a new group, where the name, the layouts and playback
    // can be edited.
    EXPECT_FALSE(Child(group, "setupBox")->property("enabled").toBool());
    QMetaObject::invokeMethod(dialog, "close");
}

// Checks the list first and then the dialog, opened for a new group, for the administrators' group
// and for an ordinary one. The last part reopens it for two groups with stored channels and
// layouts.
TEST_F(UserPagesWindow, TheGroupPageAndDialogShowTheGroupsAndTheAdministratorsGroupReadOnly) {
    m_window->setProperty("groupShown", true);
    ASSERT_TRUE(WaitUntil([&] {
        ScriptedBridge::Settle();
        return CellTexts(m_groupPage).contains("patrol");
    }));
    const QStringList cells = CellTexts(m_groupPage);
    EXPECT_TRUE(cells.contains("All permission")) << cells.join(',').toStdString();
    EXPECT_GT(CountItems(qobject_cast<QQuickItem*>(m_groupPage), "permissionIcons"), 0);
    SaveShot(m_window, "user-group-list");

    QObject* dialog = Child(m_groupPage, "addUserGroupView");
    QObject* group = Child(dialog, "groupComponent");
    // nameEnabled stands for the channel tree as well, since the two are locked together. The
    // layouts have their own flag because they stay editable in the administrators' group.
    struct Mode {
        const char* id;
        const char* title;
        const char* name;
        bool nameEnabled, layoutsEnabled, setupChecked, playback;
        const char* shot;
    };
    // An empty ID opens the dialog for a new group. "ugA" shows setup ticked but playback not, and
    // "ug1" the other way round, so a box left over from the round before would be noticed.
    const Mode modes[] = {
        {"", "Add user group", "", true, true, false, false, "add-user-group"},
        {"ugA", "Edit user group", "administrator", false, true, true, false, nullptr},
        {"ug1", "Edit user group", "operators", true, true, false, true, nullptr},
    };
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.title + std::string(" ") + m.id);
        dialog->setProperty("groupGuid", m.id);
        QMetaObject::invokeMethod(dialog, "show");
        ScriptedBridge::Settle();
        EXPECT_EQ(dialog->property("title").toString(), m.title);
        EXPECT_EQ(Child(group, "groupNameBox")->property("text").toString(), m.name);
        EXPECT_EQ(Child(group, "groupNameBox")->property("enabled").toBool(), m.nameEnabled);
        EXPECT_EQ(Child(group, "channelTree")->property("enabled").toBool(), m.nameEnabled);
        EXPECT_EQ(Child(group, "layoutTree")->property("enabled").toBool(), m.layoutsEnabled);
        EXPECT_EQ(Child(group, "setupBox")->property("checked").toBool(), m.setupChecked);
        EXPECT_EQ(Child(group, "playbackBox")->property("checked").toBool(), m.playback);
        if (m.shot) {
            auto* window = qobject_cast<QQuickWindow*>(dialog);
            ASSERT_TRUE(WaitUntil([&] {
                ScriptedBridge::Settle();
                return window->isExposed();
            }));
            SaveShot(window, m.shot);
        }
        QMetaObject::invokeMethod(dialog, "close");
        ScriptedBridge::Settle();
    }
    // ug1 holds channel d1/1: the tree shows it ticked, and an empty name is refused.
    dialog->setProperty("groupGuid", "ug1");
    QMetaObject::invokeMethod(dialog, "show");
    ScriptedBridge::Settle();
    // The tree names a channel by device and number joined with an underscore, so channel 1 of
    // device d1 is "d1_1".
    EXPECT_EQ(Child(group, "channelKeeper")->property("tickedIds").toStringList(), QStringList({"d1_1"}));
    QSet<int> rowFormats;
    // A window is not an item itself, so the walk starts at its content item.
    CollectFormats(qobject_cast<QQuickWindow*>(dialog)->contentItem(), "rowText", rowFormats);
    EXPECT_EQ(rowFormats, QSet<int>({Qt::PlainText}));
    QMetaObject::invokeMethod(dialog, "close");
    dialog->setProperty("groupGuid", "ug4");
    QMetaObject::invokeMethod(dialog, "show");
    ScriptedBridge::Settle();
    QStringList layouts = Child(group, "layoutKeeper")->property("tickedIds").toStringList();
    // The order of the ticked IDs is not part of what is checked, so they are sorted before the
    // comparison.
    layouts.sort();
    EXPECT_EQ(layouts, QStringList({"l1", "l2"})) << "the layout tree shows the cached layouts at once";
    Child(group, "groupNameBox")->setProperty("text", "");
    // The count is taken before OK and must be the same afterwards: the empty name is refused
    // before a request is sent, and the message is all that happens.
    const std::size_t before = ScriptedBridge::Service().CallsOf("SaveUserGroup").size();
    QMetaObject::invokeMethod(dialog, "applyButtonClicked");
    ScriptedBridge::Settle();
    QObject* message = Child(dialog, "messageDialog");
    EXPECT_TRUE(message->property("visible").toBool());
    EXPECT_EQ(message->property("message").toString(), "Please input user group name.");
    EXPECT_EQ(ScriptedBridge::Service().CallsOf("SaveUserGroup").size(), before);
    QMetaObject::invokeMethod(message, "close");
    QMetaObject::invokeMethod(dialog, "close");
}

// The dialog's OK hands the ticked lists, which C++ keeps, on to the group's save: a group
// edited without a touch keeps its channels and layouts, and new ticks join them.
TEST_F(UserPagesWindow, TheGroupDialogSavesTheChannelsAndLayoutsItShowsTicked) {
    m_window->setProperty("groupShown", true);
    ScriptedBridge::Service().AnswerCode("SaveUserGroup", NoError);
    QObject* dialog = Child(m_groupPage, "addUserGroupView");
    QObject* group = Child(dialog, "groupComponent");
    struct Case {
        const char* name;
        const char* id;
        const char* typedName; // null: the name stays
        QStringList channels;  // ticked by the operator
        QStringList layouts;
        const char* devices;
        const char* savedLayouts;
    };
    // "ug1" holds channel 1 of d1 at the start; ticking d1_2 has to give "d1:[1][2];", so the new
    // tick joins the old one. The untouched group must come out with its three channels and two
    // layouts, and the new one with just what was ticked.
    const Case cases[] = {
        {"patrol untouched", "ug4", nullptr, {}, {}, "d1:[1][2];d2:[1];", "l1,l2"},
        {"operators given Yard and Dock", "ug1", nullptr, {"d1_2"}, {"l2"}, "d1:[1][2];", "l2"},
        {"a new group of Hall and Lobby", "", "guards", {"d2_1"}, {"l1"}, "d2:[1];", "l1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog->setProperty("groupGuid", c.id);
        QMetaObject::invokeMethod(dialog, "show");
        ScriptedBridge::Settle();
        if (c.typedName) {
            Child(group, "groupNameBox")->setProperty("text", c.typedName);
        }
        // Both trees go through the scene's tick function, which turns an ID into an index of the
        // source model and then into one of the filtered model the tree shows. An empty list ticks
        // nothing.
        for (const auto& [tree, ids] : {std::pair<const char*, QStringList>{"channelTree", c.channels}, {"layoutTree", c.layouts}}) {
            QMetaObject::invokeMethod(m_window, "tick", Q_ARG(QVariant, QVariant::fromValue(Child(group, tree))),
                                      Q_ARG(QVariant, QVariant(ids)));
        }
        const std::size_t before = ScriptedBridge::Service().CallsOf("SaveUserGroup").size();
        QMetaObject::invokeMethod(dialog, "applyButtonClicked");
        ScriptedBridge::Settle();
        const auto calls = ScriptedBridge::Service().CallsOf("SaveUserGroup");
        // This has to stop the test on failure, because the last call is read next and must be the
        // one this OK made.
        ASSERT_EQ(calls.size(), before + 1);
        // The reference points into the recorded request, which the local list of calls keeps
        // alive until the end of the round.
        const UserGroup& saved = std::static_pointer_cast<SaveUserGroupRequest>(calls.back().request)->userGroup;
        // A group with chosen channels must not be saved as one that has access to everything; its
        // resources have to be filled in instead.
        EXPECT_FALSE(saved.accessAllResources);
        ASSERT_TRUE(saved.resources);
        EXPECT_EQ(DevicesText(*saved.resources), c.devices);
        QStringList layouts;
        for (const std::string& id : saved.resources->layouts) {
            layouts << QString::fromStdString(id);
        }
        layouts.sort();
        EXPECT_EQ(layouts.join(','), c.savedLayouts);
        EXPECT_FALSE(dialog->property("visible").toBool()) << "closed on Success";
        QMetaObject::invokeMethod(dialog, "close");
        ScriptedBridge::Settle();
    }
}

// ---- the group's channel tree --------------------------------------------------------------

// Shown items of that name below an item, in the item tree.
void CollectShown(QQuickItem* item, const QString& name, QList<QQuickItem*>& found) {
    if (item->objectName() == name && item->isVisible()) {
        found << item;
    }
    for (QQuickItem* child : item->childItems()) {
        CollectShown(child, name, found);
    }
}

// Gives the first shown row with exactly this text, or null when there is none, for example
// because a search hides it. Callers check for null before they ask for its centre.
QQuickItem* TreeRow(QObject* tree, const QString& text) {
    QList<QQuickItem*> rows;
    CollectShown(qobject_cast<QQuickItem*>(tree), QStringLiteral("rowText"), rows);
    for (QQuickItem* row : rows) {
        if (row->property("text").toString() == text) {
            return row;
        }
    }
    return nullptr;
}

// Mouse events are sent in window coordinates, so the middle of the item is mapped to the scene.
// An item of width 40 and height 20 is hit at 20, 10 from its own corner.
QPoint Centre(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// At least one group save must have been recorded, since the last one is read without a check.
// After a further save the same call gives the newer group.
const UserGroup& LastSavedGroup() {
    return std::static_pointer_cast<SaveUserGroupRequest>(
               ScriptedBridge::Service().CallsOf("SaveUserGroup").back().request)->userGroup;
}

// Adds the group dialog and its channel tree to the window fixture, for tests that work the tree
// with mouse and keyboard.
class GroupDialog : public UserPagesWindow {
protected:
    void SetUp() override {
        // The base setup comes first: it makes the window and the page pointers used below.
        UserPagesWindow::SetUp();
        m_window->setProperty("groupShown", true);
        ScriptedBridge::Service().AnswerCode("SaveUserGroup", NoError);
        m_dialog = qobject_cast<QQuickWindow*>(Child(m_groupPage, "addUserGroupView"));
        ASSERT_TRUE(m_dialog);
        m_group = Child(m_dialog, "groupComponent");
        m_tree = Child(m_group, "channelTree");
    }
    // The group's ID is set before show, so the dialog opens on that group. The wait for exposure
    // is needed because the tests click and type into this window.
    void open(const char* groupId) {
        m_dialog->setProperty("groupGuid", groupId);
        QMetaObject::invokeMethod(m_dialog, "show");
        ASSERT_TRUE(WaitUntil([&] {
            ScriptedBridge::Settle();
            return m_dialog->isExposed();
        }));
    }
    // Types into the channel tree's search box as a person does, and waits for the frame
    // that shows what the search leaves.
    void search(const QString& text) {
        auto* field = Child(Child(m_tree, "searchBox"), "textField");
        // The click gives the field the focus. Selecting everything and deleting it then removes
        // an earlier search, so the new text does not get appended to it, and an empty text simply
        // clears the field.
        QTest::mouseClick(m_dialog, Qt::LeftButton, Qt::NoModifier, Centre(qobject_cast<QQuickItem*>(field)));
        QTest::keyClick(m_dialog, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_dialog, Qt::Key_Backspace);
        for (const QChar letter : text) {
            // The letters are sent as single Latin-1 characters, so a search text has to stay
            // within those.
            QTest::keyClick(m_dialog, letter.toLatin1());
        }
        ASSERT_TRUE(WaitUntil([&] {
            ScriptedBridge::Settle();
            // The filter may take over the text some time after the keys, so the wait is on the
            // model's filter and not on the field.
            return Child(m_tree, "treeModel")->property("filterText").toString() == text;
        }));
        // Grabbing the window draws a frame, which brings the rows to the places the search leaves
        // them. A click on a row's centre could otherwise go to where the row was before.
        m_dialog->grabWindow();
        ScriptedBridge::Settle();
    }
    // The tests see two values: 0 for a group without channels and 2 for one with some of them
    // ticked.
    int selectionType() const { return m_group->property("selectionType").toInt(); }

    QQuickWindow* m_dialog = nullptr;
    QObject* m_group = nullptr;
    QObject* m_tree = nullptr;
};

// "operators" holds Gate (d1/1): a search for Hall hides it, Hall is ticked there, and the
// group is saved with both, the search cleared or not.
TEST_F(GroupDialog, ChannelsHiddenByASearchStayTickedAndAreSavedWithTheNewOnes) {
    struct Case {
        const char* name;
        bool clearSearch;
    };
    for (const Case c : {Case{"the search cleared before OK", true}, Case{"OK during the search", false}}) {
        SCOPED_TRACE(c.name);
        open("ug1");
        search("Hall");
        // Gate is ticked but hidden by the search, so it has to be counted here; otherwise it
        // would look as if the group had no channel.
        EXPECT_EQ(m_tree->property("hiddenTicks").toInt(), 1);
        EXPECT_FALSE(m_tree->property("allDevice").toBool());
        // The row's centre is worked out from the pointer, so the test stops here if the search
        // does not show Hall.
        ASSERT_TRUE(TreeRow(m_tree, "Hall"));
        QTest::mouseClick(m_dialog, Qt::LeftButton, Qt::NoModifier, Centre(TreeRow(m_tree, "Hall")));
        ScriptedBridge::Settle();
        // Hall joins the hidden Gate while channel 2 of d1 stays unticked, so this is still a
        // partial choice, even though what the search was looking for is ticked.
        EXPECT_EQ(selectionType(), 2);
        if (c.clearSearch) {
            SaveShot(m_dialog, "user-group-search");
            search("");
        }
        const std::size_t before = ScriptedBridge::Service().CallsOf("SaveUserGroup").size();
        QMetaObject::invokeMethod(m_dialog, "applyButtonClicked");
        ScriptedBridge::Settle();
        ASSERT_EQ(ScriptedBridge::Service().CallsOf("SaveUserGroup").size(), before + 1);
        EXPECT_FALSE(LastSavedGroup().accessAllResources);
        ASSERT_TRUE(LastSavedGroup().resources);
        // The first part is Gate, which the group had, and the second is Hall, ticked during the
        // search. Saving just the shown ticks would give "d2:[1];" and take Gate away from the
        // group.
        EXPECT_EQ(DevicesText(*LastSavedGroup().resources), "d1:[1];d2:[1];");
        QMetaObject::invokeMethod(m_dialog, "close");
        ScriptedBridge::Settle();
    }
}

// "empty" has no channel and not every device: it stays so while a recorder's change
// rebuilds the tree, and is saved as it was.
TEST_F(GroupDialog, AGroupOfNoDevicesStaysSoAcrossADeviceChange) {
    open("ug5");
    EXPECT_EQ(selectionType(), 0);
    EXPECT_FALSE(m_tree->property("allDevice").toBool());
    auto update = std::make_shared<UpdateDevicesEvent>();
    // The event carries the device as it stands in the full data, so the tree gets an update while
    // the channels stay the same.
    update->devices.push_back(FullInfo()->devices.at("d1"));
    ScriptedBridge::Send(update);
    EXPECT_EQ(selectionType(), 0);
    EXPECT_FALSE(m_tree->property("allDevice").toBool());
    QMetaObject::invokeMethod(m_dialog, "applyButtonClicked");
    ScriptedBridge::Settle();
    EXPECT_FALSE(LastSavedGroup().accessAllResources);
    ASSERT_TRUE(LastSavedGroup().resources);
    // The resources are there but name no device, which is how a group without channels differs
    // from one with access to all.
    EXPECT_EQ(DevicesText(*LastSavedGroup().resources), "");
    QMetaObject::invokeMethod(m_dialog, "close");
}

// A user saved with a new group: once the group is saved the dialog holds it, so when the
// user's save fails, the next OK saves only the user, into that group.
TEST_F(UserPagesWindow, AfterItsNewGroupIsSavedTheUserDialogHoldsThatGroup) {
    ScriptedBridge::Service().AnswerCode("SaveUserGroup", NoError);
    ScriptedBridge::Service().AnswerCode("SaveUser", ManagementDatabaseError);
    auto* dialog = qobject_cast<QQuickWindow*>(Child(m_userPage, "addUserView"));
    QObject* user = Child(dialog, "userComponent");
    QObject* group = Child(dialog, "groupComponent");
    QMetaObject::invokeMethod(m_userPage, "openAdd");
    ScriptedBridge::Settle();
    QObject* combo = Child(group, "groupCombo");
    combo->setProperty("currentIndex", combo->property("count").toInt() - 1);
    ScriptedBridge::Settle();
    Child(group, "groupNameBox")->setProperty("text", "guards");
    Child(user, "idBox")->setProperty("text", "dave");
    for (const char* box : {"passwordBox", "confirmBox"}) {
        Child(user, box)->setProperty("text", "Tiger#Moon72");
    }
    const std::size_t groups = ScriptedBridge::Service().CallsOf("SaveUserGroup").size();
    QObject* message = Child(dialog, "messageDialog");
    // The first OK is pressed with the new group chosen and both password boxes filled with the
    // same text.
    QMetaObject::invokeMethod(dialog, "applyButtonClicked");
    // The user is saved only once the group's answer came: two round trips.
    EXPECT_TRUE(WaitUntil([&] {
        ScriptedBridge::Settle();
        return !message->property("message").toString().isEmpty();
    }));
    ASSERT_EQ(ScriptedBridge::Service().CallsOf("SaveUserGroup").size(), groups + 1);
    // The ID is copied out as the reference for the rest of the test. A new group starts without
    // one in the dialog, so it must not be empty in the request.
    const std::string saved = LastSavedGroup().userGroupID;
    ASSERT_FALSE(saved.empty());
    EXPECT_TRUE(dialog->isVisible()) << "the failed user save keeps the dialog";
    EXPECT_EQ(message->property("message").toString().toStdString(), responseErrorText(ManagementDatabaseError));
    QMetaObject::invokeMethod(message, "close");
    // The dialog has moved from "new group" to the saved one: it holds the ID, the list shows the
    // name, and the name box is locked as for other existing groups.
    EXPECT_EQ(group->property("groupGuid").toString().toStdString(), saved);
    EXPECT_EQ(combo->property("currentText").toString(), "guards");
    EXPECT_FALSE(Child(group, "groupNameBox")->property("enabled").toBool()) << "an existing group now";
    ASSERT_TRUE(WaitUntil([&] {
        ScriptedBridge::Settle();
        return dialog->isExposed();
    }));
    SaveShot(dialog, "add-user-group-held");

    // The answer is changed before the second OK, so the same input goes through this time and the
    // dialog closes.
    ScriptedBridge::Service().AnswerCode("SaveUser", NoError);
    QMetaObject::invokeMethod(dialog, "applyButtonClicked");
    EXPECT_TRUE(WaitUntil([&] {
        ScriptedBridge::Settle();
        return !dialog->isVisible();
    }));
    // Still one more than before the first OK. A second group request here would mean that the
    // dialog had treated "guards" as new again.
    EXPECT_EQ(ScriptedBridge::Service().CallsOf("SaveUserGroup").size(), groups + 1) << "the group is not saved again";
    const auto users = ScriptedBridge::Service().CallsOf("SaveUser");
    ASSERT_FALSE(users.empty());
    // The user's request has to carry the ID from the first OK, which ties the user to the group
    // saved before the failure.
    EXPECT_EQ(std::static_pointer_cast<SaveUserRequest>(users.back().request)->user.userGroupID, saved);
    EXPECT_FALSE(dialog->isVisible());
}

} // namespace
} // namespace Vantora::Test::UserSetup
