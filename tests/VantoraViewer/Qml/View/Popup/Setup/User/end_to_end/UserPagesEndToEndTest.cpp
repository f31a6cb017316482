// The user page and its dialog under Xvfb over the process-wide bridge on the real service
// after the first-run setup, with the recorder simulator registered for channels and a
// layout saved: a user with a new group, ticked channels and the layout is added, edited and
// deleted through the window's items, each step read back from management.sqlite (Python's
// sqlite3) and from the page's indicator. Its own executable: the bridge is made once.
#include "QmlWarnings.h"

#include "BridgeSession.h"
#include "ModelTestSupport.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include "ProgramStart.h"
#include "QmlRegistrations.h"
#include "ViewModel/PasswordStrengthChecker.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QCoreServiceReply.h"

#include "ServiceRequests.h"

#include <QCoreApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;
using namespace std::chrono_literals;

// Loaded by loadData as the root window; the userPage alias lets the test reach the page through
// property(). In tick() the ids are looked up in the source model and the index is mapped through
// treeModel, because selectIndex works on indexes of the tree's own model.
const char* const kHost = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/Qml/View/Popup/Setup/User"
Window {
    width: 1100; height: 560; visible: true; color: "black"
    property alias userPage: userPage
    // Ticks the ids in a selection tree, as a click on each row would.
    function tick(tree, ids) {
        var source = tree.treeModel.sourceModel
        for (var i = 0; i < ids.length; ++i)
            tree.selectIndex(tree.treeModel.mapFromSource(source.getModelIndex(ids[i])), true)
    }
    UserListView { id: userPage; anchors.fill: parent }
}
)";

// Runs the query in a separate python3 process, with the file and the SQL passed as arguments so
// that no shell quoting is involved. Columns are joined by '|' and rows by a newline: one row (1,
// 0, 0) reads "1|0|0", two rows read "0|1\n0|3", and no rows read as an empty string.
std::string Management(const std::string& sql) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sqlite3, sys\n"
                                 "rows = sqlite3.connect(sys.argv[1]).execute(sys.argv[2]).fetchall()\n"
                                 "sys.stdout.write('\\n'.join('|'.join(str(c) for c in r) for r in rows))\n"),
                  QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/management.sqlite",
                  QString::fromStdString(sql)});
    // A timeout or an SQL error marks the test failed without stopping it, and the empty result
    // then also fails the caller's comparison with a real value.
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        ADD_FAILURE() << "python3: " << python.readAllStandardError().toStdString();
        return {};
    }
    return python.readAllStandardOutput().toStdString();
}

// Reads an object-valued property. A missing property, or one that holds no object, gives nullptr;
// the parent itself must not be null.
QObject* Child(QObject* parent, const char* name) {
    return parent->property(name).value<QObject*>();
}

// The members are destroyed in reverse order, so m_warnings, declared first, is installed before
// the others are built and still records while they go away. m_bridge is borrowed from m_session,
// and m_page belongs to the QML tree that m_engine holds.
class UserPagesEndToEnd : public ::testing::Test {
protected:
    // A failed ASSERT here skips the test body, but TearDown still runs, so TearDown has to cope
    // with an engine that was never made.
    void SetUp() override {
        Vantora::Viewer::initProgramResources();
        registerQmlTypes();
        std::string error;
        RecorderSimSetup::Options options;
        options.rtsp = false;
        ASSERT_TRUE(RecorderSimSetup::StartRecorder(m_recorder, m_dir, options, error)) << error;
        ASSERT_TRUE(m_session.Start(error)) << error;
        m_bridge = m_session.Bridge();
    }
    void TearDown() override {
        // The QML objects go first, while the bridge they use is still running. The warnings are
        // checked last, so that those raised by the teardown itself count too.
        m_engine.reset();
        m_session.Stop();
        EXPECT_TRUE(m_warnings.list().isEmpty()) << m_warnings.list().join('\n').toStdString();
    }

    // "OK" of the dialog; true once it closed with the page's indicator at `indicator`.
    bool Accept(QObject* dialog, const char* indicator) {
        QObject* result = Child(m_page, "resultIndicator");
        // Cleared before the click: the "Success" of an earlier step would otherwise still be
        // there and could be taken for this one's answer.
        result->setProperty("text", QString());
        QMetaObject::invokeMethod(dialog, "applyButtonClicked");
        // Both conditions are needed: a dialog that stays open over a rejected input, or one that
        // closes with another indicator text, ends in false.
        return WaitPumping([&] {
            return !dialog->property("visible").toBool() && result->property("text").toString() == indicator;
        });
    }

    QmlWarnings m_warnings;
    RecorderSimProcess m_recorder;
    TempDir m_dir;
    BridgeSession m_session;
    QCoreServiceManager* m_bridge = nullptr;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QObject* m_page = nullptr;
};

TEST_F(UserPagesEndToEnd, AUserWithANewGroupIsAddedEditedAndDeletedThroughTheWindow) {
    ASSERT_EQ(m_session.Ask(&ICoreService::SetupService, RecorderSimSetup::SetupRequest()), NoError);
    ASSERT_EQ(m_session.LogIn(), NoError);
    auto add = RecorderSimSetup::AddRecorderRequest(m_recorder);
    ASSERT_EQ(m_session.Ask(&ICoreService::AddDevice, add), NoError);
    const std::string deviceID = add->deviceID;
    // The add request's answer does not show that the channels are known yet, so the bridge's
    // records are polled until all four are there. Channels 1 and 3 are ticked by id further down.
    ASSERT_TRUE(WaitPumping(
        [&] {
            Device::Device device;
            return m_bridge->DB()->FindDevice(deviceID, device) && device.channels.size() == 4;
        },
        60s));
    auto layout = std::make_shared<SaveLayoutRequest>();
    layout->layout.layoutID = QCoreServiceManager::CreateNewUUidString();
    layout->layout.name = "Lobby";
    layout->layout.userName = RecorderSimSetup::kAdminID;
    ASSERT_EQ(m_session.Ask(&ICoreService::SaveLayout, layout), NoError);
    const std::string layoutID = layout->layout.layoutID;
    // The layout has to be listed by the bridge before the page loads, since its id is looked up
    // in the layout tree below.
    ASSERT_TRUE(WaitPumping([&] { return m_bridge->DB()->GetLayouts().count(layoutID) == 1; }));

    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    // Names in QML resolve against the context while the page loads, so the import path and this
    // property are set before loadData.
    m_engine->rootContext()->setContextProperty(QStringLiteral("passwordStrengthChecker"),
                                                PasswordStrengthChecker::getInstance());
    m_engine->loadData(kHost);
    // A QML error makes loadData leave the list of root objects empty instead of throwing.
    ASSERT_FALSE(m_engine->rootObjects().isEmpty());
    QObject* window = m_engine->rootObjects().first();
    ASSERT_TRUE(WaitPumping([&] { return qobject_cast<QQuickWindow*>(window)->isExposed(); }));
    m_page = Child(window, "userPage");
    QObject* dialog = Child(m_page, "addUserView");
    QObject* user = Child(dialog, "userComponent");
    QObject* group = Child(dialog, "groupComponent");

    // Add: a new user in a new group with two channels and the layout.
    QMetaObject::invokeMethod(m_page, "openAdd");
    ASSERT_TRUE(WaitPumping([&] { return dialog->property("visible").toBool(); }));
    Child(user, "idBox")->setProperty("text", "oper");
    for (const char* box : {"passwordBox", "confirmBox"}) {
        Child(user, box)->setProperty("text", "Oper#Pass-42");
    }
    user->setProperty("userName", "Operator");
    QObject* combo = Child(group, "groupCombo");
    // The last entry stands for a new group: with three entries index 2 is chosen. The enabled
    // name box checked next proves it, as a name can be typed there.
    combo->setProperty("currentIndex", combo->property("count").toInt() - 1);
    ASSERT_TRUE(Child(group, "groupNameBox")->property("enabled").toBool());
    Child(group, "groupNameBox")->setProperty("text", "Operators");
    Child(group, "playbackBox")->setProperty("checked", true);
    // A channel's id in the tree is the device id, an underscore and the channel number. The saved
    // resource rows hold the number alone, hence the "0|1" and "0|3" expected below.
    const QString first = QString::fromStdString(deviceID + "_1");
    const QString third = QString::fromStdString(deviceID + "_3");
    // A QML function takes its parameters as QVariant, so the tree pointer and the id list are
    // both wrapped; with other argument types invokeMethod would not find the function.
    QMetaObject::invokeMethod(window, "tick", Q_ARG(QVariant, QVariant::fromValue(Child(group, "channelTree"))),
                              Q_ARG(QVariant, QVariant(QStringList({first, third}))));
    QMetaObject::invokeMethod(window, "tick", Q_ARG(QVariant, QVariant::fromValue(Child(group, "layoutTree"))),
                              Q_ARG(QVariant, QVariant(QStringList({QString::fromStdString(layoutID)}))));
    EXPECT_EQ(group->property("selectionType").toInt(), 2);
    ASSERT_TRUE(Accept(dialog, "Success"));
    // The test does not know the new group's id, so it is looked up by name. An empty result stops
    // here, because the later queries are built from it.
    const std::string groupID = Management("SELECT USER_GROUP_ID FROM T_USER_GROUP WHERE NAME='Operators'");
    ASSERT_FALSE(groupID.empty());
    EXPECT_EQ(Management("SELECT PLAYBACK,EXPORT_VIDEO,ACCESS_ALL_RESOURCE FROM T_USER_GROUP WHERE USER_GROUP_ID='" +
                         groupID + "'"),
              "1|0|0");
    // The ORDER BY makes the text comparable: the two channel rows come first, then the layout's
    // row with its full id.
    EXPECT_EQ(Management("SELECT ITEM_TYPE,ITEM_ID FROM T_USER_GROUP_RESOURCE WHERE USER_GROUP_ID='" + groupID +
                         "' ORDER BY ITEM_TYPE,ITEM_ID"),
              "0|1\n0|3\n2|" + layoutID);
    EXPECT_EQ(Management("SELECT NAME,USER_GROUP_ID,USER_TYPE FROM T_USER WHERE LOGIN_ID='oper'"),
              "Operator|" + groupID + "|2");

    // Edit: the dialog opens on the row with empty password boxes; both are typed again.
    auto* users = qobject_cast<QAbstractItemModel*>(Child(m_page, "viewModel"));
    int row = -1;
    // The row is searched afresh on each poll, as the table may be reloaded in between; column 2
    // holds the login id. It stays -1 until the new user shows up.
    ASSERT_TRUE(WaitPumping([&] {
        row = -1;
        for (int r = 0; r < users->rowCount(); ++r) {
            if (users->index(r, 2).data().toString() == "oper") {
                row = r;
            }
        }
        return row >= 0;
    }));
    QMetaObject::invokeMethod(m_page, "openEdit", Q_ARG(QVariant, row));
    ASSERT_TRUE(WaitPumping([&] { return dialog->property("visible").toBool(); }));
    EXPECT_EQ(dialog->property("title").toString(), "Edit User");
    EXPECT_EQ(Child(user, "idBox")->property("text").toString(), "oper");
    EXPECT_EQ(Child(user, "passwordBox")->property("text").toString(), "");
    EXPECT_EQ(Child(group, "groupNameBox")->property("text").toString(), "Operators");
    user->setProperty("userName", "Night operator");
    for (const char* box : {"passwordBox", "confirmBox"}) {
        Child(user, box)->setProperty("text", "Oper#Pass-43");
    }
    ASSERT_TRUE(Accept(dialog, "Success"));
    // The unchanged group id shows that saving the edit with the group name left alone keeps the
    // user in the same group rather than in a new one.
    EXPECT_EQ(Management("SELECT NAME,USER_GROUP_ID FROM T_USER WHERE LOGIN_ID='oper'"), "Night operator|" + groupID);

    // Delete after the confirmation. The edit's save event reloads the table, and a reload
    // clears the checks: tick the row only once the table shows the edited name.
    ASSERT_TRUE(WaitPumping([&] {
        row = -1;
        for (int r = 0; r < users->rowCount(); ++r) {
            if (users->index(r, 2).data().toString() == "oper" &&
                users->index(r, 3).data().toString() == "Night operator") {
                row = r;
            }
        }
        return row >= 0;
    }));
    QMetaObject::invokeMethod(users, "setCheckState", Q_ARG(int, row), Q_ARG(bool, false));
    QMetaObject::invokeMethod(m_page, "requestDelete");
    QObject* ask = Child(m_page, "askDialog");
    ASSERT_TRUE(WaitPumping([&] { return ask->property("visible").toBool(); }));
    // The indicator still shows the edit's "Success", so it is cleared before the confirmation;
    // otherwise the wait below would end at once.
    Child(m_page, "resultIndicator")->setProperty("text", QString());
    QMetaObject::invokeMethod(ask, "applyButtonClicked");
    ASSERT_TRUE(WaitPumping(
        [&] { return Child(m_page, "resultIndicator")->property("text").toString() == "Success"; }));
    EXPECT_EQ(Management("SELECT COUNT(*) FROM T_USER WHERE LOGIN_ID='oper'"), "0");
    // The administrator is still there, so the delete took the ticked row and no other.
    EXPECT_EQ(Management("SELECT LOGIN_ID FROM T_USER"), "admin");
}

} // namespace
} // namespace Vantora::Test
