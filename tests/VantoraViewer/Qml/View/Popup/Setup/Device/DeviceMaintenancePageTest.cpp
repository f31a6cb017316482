// The device maintenance page in a real window on Xvfb over the real bridge on the scripted
// service: each tab builds its own table, and leaving the firmware tab during an update asks
// first and cancels the update only when agreed.
#include "QmlWarnings.h"

#include "ModelTestSupport.h"
#include "ScriptedBridge.h"

#include "FilePathConveter.h"
#include "ProgramStart.h"
#include "QmlRegistrations.h"

#include "DeviceRequests.h"
#include "ErrorCode.h"
#include "ServiceRequests.h"
#include "WaitUntil.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>

namespace Vantora::Test {
namespace {

// The host window the tests load. leave() passes two callbacks to the page's guard and each raises
// its own counter, so C++ can read from proceeded and stayed which callback ran and how often. The
// alias lets Child reach the page from the window.
const char* const kHost = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/Qml/View/Popup/Setup/Device"
Window {
    width: 1040; height: 640; visible: true; color: "black"
    property alias page: page
    property int proceeded: 0
    property int stayed: 0
    function leave() {
        page.askCancelFirmwareUpdate(function() { ++proceeded }, function() { ++stayed })
    }
    DeviceMaintenanceView { id: page; anchors.fill: parent }
}
)";

// Gives null when the property is missing or holds no object, so a mistyped name shows up only as
// a null pointer. Callers either assert on the result or use it at once.
QObject* Child(QObject* parent, const char* name) { return parent->property(name).value<QObject*>(); }

// The ASSERT here ends only this helper, not the calling test, which runs on after a failed grab.
void SaveShot(QQuickWindow* window, const std::string& name) {
    ScriptedBridge::Settle();
    const QImage image = window->grabWindow();
    ASSERT_FALSE(image.isNull());
    const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
    // Saving an image does not create folders, and mkpath also succeeds when the folder is already
    // there.
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(folder + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png")));
}

// The texts of the shown cells below an item; delegates hang in the item tree only.
void CollectCellTexts(QQuickItem* item, QStringList& texts) {
    // A hidden item hides its whole subtree, so the walk can stop here; texts of tabs not on show
    // never get into the list.
    if (!item->isVisible()) {
        return;
    }
    if (item->objectName() == QLatin1String("cellText")) {
        texts << item->property("text").toString();
    }
    for (QQuickItem* child : item->childItems()) {
        CollectCellTexts(child, texts);
    }
}

// The tab must be a QQuickItem: a failed cast gives null, which the walk dereferences at once.
// Equal texts are kept, and the test without a file relies on that when it counts a message twice.
QStringList CellTexts(QObject* tab) {
    QStringList texts;
    CollectCellTexts(qobject_cast<QQuickItem*>(tab), texts);
    return texts;
}

// Counts the item itself and its subtree. With two device rows that each show a button the result
// is 2; a hidden button, or one under a hidden parent, adds 0.
int CountVisible(QQuickItem* item, const QString& name) {
    if (!item->isVisible()) {
        return 0;
    }
    int count = item->objectName() == name ? 1 : 0;
    for (QQuickItem* child : item->childItems()) {
        count += CountVisible(child, name);
    }
    return count;
}

// Each test gets a fresh engine and page over the same two devices, d1 and d2. A failed ASSERT in
// SetUp skips the test body, so the tests use m_window, m_page and m_model without checking them
// again.
class DeviceMaintenancePage : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The host QML imports from qrc, so resources
    // and types must be in place before an engine loads it.
    static void SetUpTestSuite() {
        Viewer::initProgramResources();
        registerQmlTypes();
    }
    void SetUp() override {
        auto info = std::make_shared<Core::FullInfoEvent>();
        AddDevice(*info, "d1", "10.0.0.2", 4, {});
        AddDevice(*info, "d2", "10.0.0.10", 4, {});
        // The ids must be those given to AddDevice above, because the loop fills in the remaining
        // fields of those entries.
        for (const char* id : {"d1", "d2"}) {
            auto& device = info->devices[id];
            device.model = "AB-12";
            device.name = std::string("Name ") + id;
            device.firmwareVersion = std::string("1.") + id;
            device.deviceType = Device::Recorder;
            device.connectInfo.password = "Old-1";
        }
        ScriptedBridge::Send(info);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        // Set before loadData, since QML looks up context names while it loads and a name not yet
        // there would raise a reference error.
        m_engine->rootContext()->setContextProperty(QStringLiteral("filePathConveter"), FilePathConveter::getInstance());
        m_engine->loadData(kHost);
        // loadData returns nothing; a QML error shows only as an empty list of root objects, on
        // which first() must not be called.
        ASSERT_FALSE(m_engine->rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
        ASSERT_TRUE(m_window);
        // The platform reports exposure through an event, so the wait has to keep the event loop
        // running.
        ASSERT_TRUE(WaitUntil([&] {
            ScriptedBridge::Settle();
            return m_window->isExposed();
        }));
        m_page = Child(m_window, "page");
        ASSERT_TRUE(m_page);
        m_model = qobject_cast<QAbstractItemModel*>(Child(m_page, "viewModel"));
        ASSERT_TRUE(m_model);
    }
    void TearDown() override {
        // The engine goes first, so that warnings raised while the QML is torn down are counted
        // too. After this the raw window, page and model pointers dangle.
        m_engine.reset();
        ScriptedBridge::Settle();
        EXPECT_TRUE(m_warnings.list().isEmpty()) << m_warnings.list().join('\n').toStdString();
    }

    // A QML function takes its arguments as QVariant, hence the wrapping of the index. The result
    // of the call is ignored, so the caller checks currentTab() to learn whether the switch took
    // place.
    void showTab(int index) {
        QMetaObject::invokeMethod(m_page, "showTab", Q_ARG(QVariant, index));
        ScriptedBridge::Settle();
    }
    int currentTab() const { return Child(m_page, "tabs")->property("currentIndex").toInt(); }

    QmlWarnings m_warnings;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    QObject* m_page = nullptr;
    QAbstractItemModel* m_model = nullptr;
};

TEST_F(DeviceMaintenancePage, EachTabShowsItsOwnTableOfTheDevices) {
    struct Case {
        int index;
        // The property of the page that holds the tab, also used as the trace name when a check
        // fails.
        const char* tab;
        int columns;
        // One per device where the tab has such a column, so 2 for d1 and d2. The same number is
        // expected of the progress items.
        int uploadButtons; // the Path cells still "-"
        const char* shot;
    };
    const Case cases[] = {
        {0, "firmwareTab", 8, 2, "device-maintenance-firmware"},
        {1, "restoreTab", 8, 2, "device-maintenance-restore"},
        {2, "backupTab", 7, 0, "device-maintenance-backup"},
        {3, "passwordTab", 6, 0, "device-maintenance-password"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        showTab(c.index);
        ASSERT_EQ(currentTab(), c.index);
        QObject* tab = Child(m_page, c.tab);
        // All tabs share one model, whose column count follows the tab on show: 8, 8, 7, then 6.
        EXPECT_EQ(m_model->columnCount(), c.columns);
        // Cells are created on later frames. Without this wait the list could still be empty, and
        // the check that "d1" is absent would pass for the wrong reason.
        ASSERT_TRUE(WaitUntil([&] {
            ScriptedBridge::Settle();
            return CellTexts(tab).contains("Name d2");
        }));
        const QStringList cells = CellTexts(tab);
        EXPECT_TRUE(cells.contains("10.0.0.2"));
        // contains compares whole strings, so "Name d1" and "1.d1" do not count as the bare id.
        EXPECT_FALSE(cells.contains("d1")) << "the id column is hidden";
        EXPECT_EQ(CountVisible(qobject_cast<QQuickItem*>(tab), "fileSelectButton"), c.uploadButtons);
        EXPECT_EQ(CountVisible(qobject_cast<QQuickItem*>(tab), "statusProgress"), c.uploadButtons)
            << "only the firmware and restore tabs draw the Status as progress";
        SaveShot(m_window, c.shot);
    }
    // A ticked row without a file is not sent and says why.
    showTab(0);
    const auto before = ScriptedBridge::Service().CallsOf("DeviceFirmwareUpdate").size();
    QMetaObject::invokeMethod(Child(m_page, "viewModel"), "setAllCheckState", Q_ARG(bool, true));
    QMetaObject::invokeMethod(Child(m_page, "viewModel"), "startFirmwareUpdate");
    ScriptedBridge::Settle();
    EXPECT_EQ(ScriptedBridge::Service().CallsOf("DeviceFirmwareUpdate").size(), before);
    // Column 7 is the last of the firmware tab's 8 columns, counted from 0.
    EXPECT_EQ(m_model->data(m_model->index(0, 7)).toString(), "Please choose a file");
    // The model already holds the message, but the cells follow later. Both rows are ticked, so it
    // must appear twice.
    EXPECT_TRUE(WaitUntil([&] {
        ScriptedBridge::Settle();
        return CellTexts(Child(m_page, "firmwareTab")).count("Please choose a file") == 2;
    }));
    SaveShot(m_window, "device-maintenance-firmware-no-file");
}

TEST_F(DeviceMaintenancePage, LeavingTheFirmwareTabDuringAnUpdateAsksAndCancelsOnlyWhenAgreed) {
    // The update runs: the device answers progress and more to come.
    ScriptedBridge::Service().Answer("DeviceFirmwareUpdate", [](const std::shared_ptr<RequestBase>& request) {
        // Starting and stopping use the same request type and differ only in this flag. A stop
        // gets no answer but is still recorded, which is what stops() counts.
        if (std::static_pointer_cast<Device::DeviceFirmwareUpdateRequest>(request)->stop) {
            return std::vector<std::shared_ptr<ResponseBase>>{};
        }
        auto answer = std::make_shared<Device::DeviceFirmwareUpdateResponse>();
        answer->percent = 40;
        answer->isContinue = true;
        return std::vector<std::shared_ptr<ResponseBase>>{answer};
    });
    QObject* model = Child(m_page, "viewModel");
    // The file has to be set before the start: the test above shows that a ticked row without one
    // sends nothing.
    QMetaObject::invokeMethod(model, "setSameFile", Q_ARG(bool, true), Q_ARG(int, 0), Q_ARG(QString, "/tmp/fw.img"));
    QMetaObject::invokeMethod(model, "startFirmwareUpdate");
    ScriptedBridge::Settle();
    // Fatal on failure, because the dialog asks only while an update runs and the remaining steps
    // would mean nothing.
    ASSERT_TRUE(model->property("isFirmwareUpdating").toBool());
    QObject* firmwareTab = Child(m_page, "firmwareTab");
    EXPECT_FALSE(Child(firmwareTab, "acceptButton")->property("enabled").toBool());
    EXPECT_EQ(CountVisible(qobject_cast<QQuickItem*>(firmwareTab), "fileSelectButton"), 0);
    SaveShot(m_window, "device-maintenance-firmware-updating");

    // One dialog serves both ways of leaving: the tab switch and the window's leave().
    QObject* ask = Child(firmwareTab, "askDialog");
    // Stop requests since the mark below; the service's record is the process's.
    int base = 0;
    // Takes base by reference and starts from its negative. With 3 stops already on record the
    // first call gives 3, which becomes base; two further stops then give 5 - 3 = 2.
    auto stops = [&base] {
        int count = -base;
        for (const auto& call : ScriptedBridge::Service().CallsOf("DeviceFirmwareUpdate")) {
            count += std::static_pointer_cast<Device::DeviceFirmwareUpdateRequest>(call.request)->stop ? 1 : 0;
        }
        return count;
    };
    // Must be assigned just once, while base is still 0; a second assignment would store a
    // difference instead of the total.
    base = stops();
    // Another tab: asked; refused, the firmware tab stays and the update goes on.
    showTab(2);
    // The switch is held back while the question is open, so the index is still 0.
    EXPECT_TRUE(ask->property("visible").toBool());
    EXPECT_EQ(currentTab(), 0);
    // Closing the dialog without applying counts as a refusal.
    QMetaObject::invokeMethod(ask, "close");
    ScriptedBridge::Settle();
    EXPECT_EQ(currentTab(), 0);
    EXPECT_EQ(stops(), 0);
    EXPECT_TRUE(model->property("isFirmwareUpdating").toBool());

    // The setup window's guard: refused, then agreed.
    QMetaObject::invokeMethod(m_window, "leave");
    ScriptedBridge::Settle();
    ASSERT_TRUE(ask->property("visible").toBool());
    QMetaObject::invokeMethod(ask, "close");
    ScriptedBridge::Settle();
    // The dialog has been refused twice by now, but the tab switch does not run the window's
    // callbacks, so only this refusal counts.
    EXPECT_EQ(m_window->property("stayed").toInt(), 1);
    EXPECT_EQ(m_window->property("proceeded").toInt(), 0);
    QMetaObject::invokeMethod(m_window, "leave");
    ScriptedBridge::Settle();
    QMetaObject::invokeMethod(ask, "applyButtonClicked");
    ScriptedBridge::Settle();
    EXPECT_EQ(m_window->property("proceeded").toInt(), 1);
    // Still 1: the dialog also closes after agreement, and that must not be taken for a refusal as
    // well.
    EXPECT_EQ(m_window->property("stayed").toInt(), 1);
    EXPECT_EQ(stops(), 2) << "one stop per updating device";
    EXPECT_FALSE(ask->property("visible").toBool());
}

TEST_F(DeviceMaintenancePage, ThePasswordTabSendsOnlyAConfirmedNewPassword) {
    struct Case {
        const char* name;
        const char* password;
        const char* confirm;
        bool sent;
    };
    // The two refused cases come first, so the confirmed one also shows that a refusal leaves the
    // tab usable.
    const Case cases[] = {
        {"empty", "", "", false},
        {"not confirmed", "Secret-12", "Secret-13", false},
        {"confirmed", "Secret-12", "Secret-12", true},
    };
    // The device refuses, so the chain stops at its first step.
    ScriptedBridge::Service().AnswerCode("DeviceChangeUserPassword", AuthenticationFailed);
    showTab(3);
    QObject* tab = Child(m_page, "passwordTab");
    // The same dialog object serves all cases, so its state is reset at the end of each round.
    QObject* message = Child(tab, "messageDialog");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMetaObject::invokeMethod(Child(m_page, "viewModel"), "setAllCheckState", Q_ARG(bool, true));
        // The same password that SetUp stored for both devices.
        Child(tab, "currentBox")->setProperty("text", QStringLiteral("Old-1"));
        Child(tab, "newBox")->setProperty("text", QString::fromLatin1(c.password));
        Child(tab, "confirmBox")->setProperty("text", QString::fromLatin1(c.confirm));
        const auto before = ScriptedBridge::Service().CallsOf("DeviceChangeUserPassword").size();
        QMetaObject::invokeMethod(tab, "accept");
        ScriptedBridge::Settle();
        const auto calls = ScriptedBridge::Service().CallsOf("DeviceChangeUserPassword");
        // The record also holds the calls of earlier rounds, so only the growth counts: one call
        // for each of the two ticked devices, or none.
        EXPECT_EQ(calls.size() - before, c.sent ? 2u : 0u);
        EXPECT_EQ(message->property("visible").toBool(), !c.sent);
        EXPECT_EQ(message->property("message").toString(), c.sent ? QString() : QStringLiteral("Please check password."));
        QMetaObject::invokeMethod(message, "close");
        // Without this the text of the "not confirmed" round would remain and fail the
        // empty-message check of the "confirmed" round.
        message->setProperty("message", QString());
        ScriptedBridge::Settle();
    }
}

} // namespace
} // namespace Vantora::Test
