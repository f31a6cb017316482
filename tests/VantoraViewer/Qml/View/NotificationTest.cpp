// The header's system-alarm notifications over the bridge on the scripted service, and the
// bell with its pop-up in a real window on Xvfb.
#include "QmlWarnings.h"

#include "LanguageManager.h"
#include "MultiWindow.h"
#include "MultiWindowHandler.h"
#include "ProgramStart.h"
#include "QmlRegistrations.h"
#include "VantoraViewerDefine.h"
#include "Model/EventListModel.h"
#include "Model/EventModel.h"
#include "ViewModel/MenuViewModel.h"
#include "ViewModel/NotificationViewModel.h"

#include "QCoreServiceManager.h"
#include "QLocalSettings.h"
#include "QLocaleManager.h"
#include "ScriptedCoreService.h"
#include "ServiceEvents.h"
#include "ServiceRequests.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Vantora::Viewer;
using VantoraViewerDefine::makeViewerRequest;

namespace {

// Marks every text of the translation context the views use, so a test sees what was translated.
class MarkingTranslator : public QTranslator {
public:
    // A QTranslator that reports itself as empty makes installTranslator() return false and send
    // no LanguageChange event, and this one has no file loaded that would make it count as filled.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        // Texts of other contexts get a null string, which sends Qt on to the next translator and
        // in the end back to the source text. In the views' context "AlarmInput" becomes
        // "T(AlarmInput)".
        return qstrcmp(context, "VantoraLinguist") == 0 ? QStringLiteral("T(%1)").arg(QString::fromUtf8(source)) : QString();
    }
};

// The items below `item` (Qt Quick children, pop-ups and list delegates included) named `name`.
void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found) {
    // Matches are appended in pre-order, the item itself before its children, and `found` is never
    // cleared here, so a caller that polls has to empty the list before each call. The walk
    // follows childItems(), the visual tree, because delegates and pop-up contents need not have
    // the window among their QObject parents, which is where findChild() looks.
    if (item->objectName() == name) {
        found << item;
    }
    for (QQuickItem* child : item->childItems()) {
        collect(child, name, found);
    }
}

void runPosted() {
    QCoreApplication::sendPostedEvents();
    // The plain call above leaves deletions asked for with deleteLater() at the same event loop
    // level pending, so they have to be named by type. Without this, objects given up during a
    // test would linger into later steps.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Start flag and time are the same for every alarm. The time comes back in the utcTime role, where
// the first test compares it with the same number.
std::shared_ptr<Vantora::EventBase> systemAlarm(bool isService, bool isDevice, const char* deviceId, const char* type) {
    auto event = std::make_shared<Vantora::Core::ShowSystemAlarmPanelEvent>();
    event->eventLog.isService = isService;
    event->eventLog.isDevice = isDevice;
    event->eventLog.deviceID = deviceId;
    event->eventLog.type = type;
    event->eventLog.isStart = true;
    event->eventLog.serviceUtcTimeMsec = 1700000000000;
    return event;
}

class Notifications : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Resources and QML types have to be in place before a test loads a window. The service
        // session built here is shared by the tests of the suite.
        initProgramResources();
        registerQmlTypes();
        s_service = std::make_shared<Vantora::Test::ScriptedCoreService>();
        auto fullInfo = std::make_shared<Vantora::Core::FullInfoEvent>();
        Vantora::Device::Device lobby;
        // The one device the service knows. Alarms for "nvr-1" can be given its name, while
        // "nvr-9" in the cases below stays unknown.
        lobby.deviceID = "nvr-1";
        lobby.name = "Lobby NVR";
        fullInfo->devices[lobby.deviceID] = lobby;
        s_service->SetFullInfo(fullInfo);
        QCoreServiceManager::CreateInstance(s_service)->Start();
        // As every window does before it shows a time.
        QLocaleManager::Instance()->setLocale(QCoreServiceManager::Instance()->Settings()->language());
        // The result is not used: the call is there so that the instance exists before the login
        // starts the flow of events.
        NotificationViewModel::getInstance();
        bool loggedIn = false;
        QCoreServiceManager::Instance()->Login(QStringLiteral("admin"), QStringLiteral("pw"), qApp,
                                               [&](const QCoreServiceReplyPtr&) { loggedIn = true; });
        // The login's answer and the event handler may arrive in either order, so both are
        // awaited. The callback writes to a local variable, which is why the wait has to happen in
        // this function.
        Vantora::Test::WaitUntil([&] {
            runPosted();
            return loggedIn && s_service->HasEventHandler();
        });
    }
    static void TearDownTestSuite() {
        QCoreServiceManager::Instance()->Stop();
        // Work still posted after the stop runs while the manager exists; only then is the manager
        // released and the suite's own hold on the service dropped.
        runPosted();
        QCoreServiceManager::Release();
        s_service.reset();
    }
    void SetUp() override {
        // If the suite's login brought no event handler, this ends each test before its body runs,
        // instead of letting every deliver() fail later.
        ASSERT_TRUE(s_service->HasEventHandler());
        // The list belongs to a single instance that outlives the tests, so rows left by an
        // earlier test would upset the counts.
        model()->removeAll();
    }
    void TearDown() override {
        // The collector is a fixture member, made anew for each test, so a QML warning counts
        // against the test that caused it.
        EXPECT_TRUE(m_warnings.list().isEmpty()) << m_warnings.list().join('\n').toStdString();
    }

    static EventListModel* model() { return NotificationViewModel::getInstance()->eventListModel(); }
    // Sends the event, then a marker alarm, and waits for the marker's row: events keep their
    // order, so whatever the first one did is done by then. The marker's row is removed.
    static bool deliver(const std::shared_ptr<Vantora::EventBase>& event) {
        const int before = model()->count();
        // The marker names the known device, so it gets a row even when the event before it is
        // ignored. If the first Emit() fails, the marker is not sent at all.
        if (!s_service->Emit(event) || !s_service->Emit(systemAlarm(false, true, "nvr-1", "Marker"))) {
            return false;
        }
        // A higher count alone is not enough, as the event's own row may come first; the last row
        // must be the marker. With 2 rows and an accepted event the count goes 2, 3, 4 and back to
        // 3 after the removal; with an ignored event it goes 2, 3, 2. The count test comes first
        // so that at() is not asked for row -1 of an empty list.
        const bool seen = Vantora::Test::WaitUntil([&] {
            runPosted();
            return model()->count() > before &&
                   model()->at(model()->count() - 1)->alarmType() == QLatin1String("Marker");
        });
        if (seen) {
            model()->removeAt(model()->count() - 1);
        }
        return seen;
    }

    // Static because the suite's set-up and tear-down are static functions; it is created and
    // reset there, not per test.
    static inline std::shared_ptr<Vantora::Test::ScriptedCoreService> s_service;
    QmlWarnings m_warnings;
};

struct NotificationCase {
    const char* name;
    std::shared_ptr<Vantora::EventBase> event;
    bool notified;
    // Title and message are null in the cases that give no notification, and the loop moves on
    // before reading them.
    const char* title;  // with the marking translator installed
    const char* message;
};

TEST_F(Notifications, OnlyDeviceRecordsOfCachedDevicesBecomeNotificationsWithTheirTypesTitleAndMessage) {
    // Should an ASSERT end the test early, the QTranslator destructor still takes the translator
    // out of the application.
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Carries the same device and type as the first case, so the class of the event is the only
    // thing that can keep it out of the list.
    auto channelEvent = std::make_shared<Vantora::Core::ShowEventPanelEvent>();
    channelEvent->eventLog.isDevice = true;
    channelEvent->eventLog.deviceID = "nvr-1";
    channelEvent->eventLog.type = "SystemEvent.FanError";
    const NotificationCase cases[] = {
        {"known type", systemAlarm(false, true, "nvr-1", "SystemEvent.FanError"), true, "T(SystemEvent.FanError)",
         "T(SystemEvent.FanError.Message)"},
        {"alarm input", systemAlarm(false, true, "nvr-1", "AlarmInput"), true, "T(AlarmInput)", "T(Alarm input occured.)"},
        {"unknown type name", systemAlarm(false, true, "nvr-1", "Vendor.CustomAlarm"), true, "Vendor.CustomAlarm",
         "Vendor.CustomAlarm"},
        {"unknown device", systemAlarm(false, true, "nvr-9", "SystemEvent.FanError"), false, nullptr, nullptr},
        {"service record", systemAlarm(true, false, "", "SystemEvent.CpuOverload"), false, nullptr, nullptr},
        {"service record naming a device", systemAlarm(true, true, "nvr-1", "SystemEvent.HDDFull"), false, nullptr, nullptr},
        {"neither service nor device", systemAlarm(false, false, "nvr-1", "SystemEvent.HDDFull"), false, nullptr, nullptr},
        {"other event type", channelEvent, false, nullptr, nullptr},
    };
    NotificationViewModel* notifications = NotificationViewModel::getInstance();
    int expected = 0;
    // The list is not emptied between cases: the expected count runs 1, 2, 3 through the first
    // three and stays at 3 for the other five.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new spy for each case starts its count at zero, so the signals of earlier cases do not
        // add up.
        QSignalSpy announced(notifications, &NotificationViewModel::newSystemAlarmReceived);
        ASSERT_TRUE(deliver(c.event));
        expected += c.notified ? 1 : 0;
        ASSERT_EQ(model()->count(), expected);
        // The marker was announced too.
        ASSERT_EQ(announced.count(), c.notified ? 2 : 1);
        if (!c.notified) {
            continue;
        }
        // The cast is unchecked and holds because the cases marked as notified are all built by
        // systemAlarm(); a notified case of another event class would break it.
        const auto alarm = std::static_pointer_cast<Vantora::Core::ShowSystemAlarmPanelEvent>(c.event);
        // Appended at the end: the oldest notification stays first.
        const QModelIndex last = model()->index(expected - 1);
        // Roles are looked up by name, the way QML delegates reach them, so a renamed role fails
        // here although its number may still be valid.
        EXPECT_EQ(last.data(model()->roleNames().key("sourceId")).toString(), QStringLiteral("nvr-1"));
        EXPECT_EQ(last.data(model()->roleNames().key("sourceName")).toString(), QStringLiteral("Lobby NVR"));
        EXPECT_EQ(last.data(model()->roleNames().key("alarmType")).toString(), QString::fromStdString(alarm->eventLog.type));
        EXPECT_EQ(last.data(model()->roleNames().key("utcTime")).toLongLong(), 1700000000000);
        EXPECT_FALSE(last.data(model()->roleNames().key("occurrenceTime")).toString().isEmpty());
        // Entry 0 is the signal of the event itself, entry 1 that of the marker. The arguments are
        // the device's name and the raw, untranslated type.
        EXPECT_EQ(announced.at(0).at(0).toString(), QStringLiteral("Lobby NVR"));
        EXPECT_EQ(announced.at(0).at(1).toString(), QString::fromStdString(alarm->eventLog.type));
        const QString type = QString::fromStdString(alarm->eventLog.type);
        EXPECT_EQ(notifications->alarmTitle(type), QString::fromUtf8(c.title));
        EXPECT_EQ(notifications->alarmMessage(type), QString::fromUtf8(c.message));
    }
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(model()->index(0).data(model()->roleNames().key("alarmType")).toString(), QStringLiteral("SystemEvent.FanError"));
}

TEST_F(Notifications, TheBellOpensThePopUpOnlyWhenLoggedInAndNotEmptyAndTheLastRemovalClosesIt) {
    LanguageManager language;
    language.setLanguage(1);
    // The handler is given a pointer to `language`, so it is declared after it and destroyed
    // before it.
    std::unique_ptr<MultiWindowHandler> handler(new MultiWindowHandler(&language));
    // The windows go before the test's end, whatever it asserted.
    struct CloseWindows {
        // A reference to the test's own pointer, so that reset() below empties that one and
        // nothing is left to delete twice.
        std::unique_ptr<MultiWindowHandler>& handler;
        ~CloseWindows() {
            for (const QString& key : handler->windowKeys()) {
                handler->destroyWindow(key);
            }
            // Deletions posted while the windows were destroyed run here, while the handler still
            // exists.
            runPosted();
            handler.reset();
        }
    } closeWindows{handler};
    MultiWindow* window = handler->window(handler->initializeNewWindow(true));
    // value(0) yields null when the engine created no root object, so a failed load ends at the
    // assertion below rather than in an out-of-range access.
    auto* root = qobject_cast<QQuickWindow*>(window->engine()->rootObjects().value(0));
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
        runPosted();
        return root->isExposed();
    }));
    auto item = [&](const char* name) { return root->findChild<QObject*>(QString::fromLatin1(name)); };
    QObject* bell = item("notificationButton");
    QObject* popup = item("notificationPopup");
    QObject* toolTip = item("alarmToolTip");
    ASSERT_NE(bell, nullptr);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(toolTip, nullptr);

    // Empty and logged out: the bell does nothing.
    QMetaObject::invokeMethod(bell, "clicked");
    EXPECT_FALSE(popup->property("opened").toBool());
    // A new alarm while the pop-up is closed shows the tooltip under the bell.
    ASSERT_TRUE(deliver(systemAlarm(false, true, "nvr-1", "SystemEvent.FanError")));
    ASSERT_TRUE(deliver(systemAlarm(false, true, "nvr-1", "Vendor.CustomAlarm")));
    EXPECT_TRUE(toolTip->property("visible").toBool());
    // deliver() sends its marker last, so the tooltip names the marker although its row has
    // already been removed from the list.
    EXPECT_EQ(toolTip->property("text").toString(), QStringLiteral("[Lobby NVR] Marker"));
    QMetaObject::invokeMethod(bell, "clicked");
    EXPECT_FALSE(popup->property("opened").toBool()) << "logged out";

    // The window keeps a login state of its own: the service login made for the suite has not
    // changed it, as the click above showed.
    window->Request(makeViewerRequest(VantoraViewerDefine::ViewerRequest::LoggedIn));
    EXPECT_TRUE(window->menuViewModel()->loginStatus());
    QMetaObject::invokeMethod(bell, "clicked");
    ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
        runPosted();
        return popup->property("opened").toBool();
    }));
    EXPECT_EQ(popup->property("width").toInt(), 307);
    QList<QQuickItem*> titles;
    // Delegates may appear some turns after the pop-up has opened, hence the polling. The two rows
    // are the fan error and the custom alarm. The collected pointers are read straight afterwards,
    // before further events could delete a delegate.
    ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
        runPosted();
        titles.clear();
        collect(root->contentItem(), QStringLiteral("notificationTitle"), titles);
        return titles.size() == 2;
    }));
    QStringList shown;
    for (QQuickItem* title : titles) {
        shown << title->property("text").toString();
    }
    // The order of the visual children need not be the order of the rows, so the texts are sorted
    // before the comparison; "Fan error" then precedes "Vendor.CustomAlarm".
    shown.sort();
    // A known type shows its English title; any other type its plain name.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("[Lobby NVR] Fan error"), QStringLiteral("[Lobby NVR] Vendor.CustomAlarm")}));
    // Alarms arriving while the pop-up is open are listed but show no tooltip.
    QMetaObject::invokeMethod(toolTip, "close");
    ASSERT_TRUE(deliver(systemAlarm(false, true, "nvr-1", "SystemEvent.HDDFull")));
    // Covers two arrivals, the disk alarm and the marker behind it.
    EXPECT_FALSE(toolTip->property("visible").toBool());
    EXPECT_EQ(model()->count(), 3);
    runPosted();
    // The picture is only saved for people to look at; no check depends on it.
    const QImage image = root->grabWindow();
    QDir().mkpath(QStringLiteral(VANTORA_BINARY_DIR "/screenshots"));
    image.save(QStringLiteral(VANTORA_BINARY_DIR "/screenshots/notifications.png"));

    // Three rows are listed: after this removal two remain and the pop-up has to stay open; the
    // two removals further down empty the list.
    model()->removeAt(0);
    EXPECT_TRUE(popup->property("opened").toBool());
    model()->removeAt(0);
    model()->removeAt(0);
    // Both properties are awaited because a pop-up that is closing may still be visible when it no
    // longer counts as opened.
    ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
        runPosted();
        return !popup->property("opened").toBool() && !popup->property("visible").toBool();
    }));
    QMetaObject::invokeMethod(bell, "clicked");
    runPosted();
    // The window is still logged in, so the empty list is the only thing holding the pop-up back.
    EXPECT_FALSE(popup->property("opened").toBool()) << "empty";

    // A logout empties the list.
    ASSERT_TRUE(deliver(systemAlarm(false, true, "nvr-1", "SystemEvent.FanError")));
    EXPECT_EQ(model()->count(), 1);
    QCoreServiceManager::Instance()->Settings()->setLoginId(QStringLiteral("admin"));
    window->Request(makeViewerRequest(VantoraViewerDefine::ViewerRequest::Logout));
    // No events run between the request and this check, so the list has to be emptied within the
    // Request() call itself.
    EXPECT_EQ(model()->count(), 0);

}

TEST_F(Notifications, ThePopUpsCloseButtonAndClearEntryRemoveRowsOfTheList) {
    LanguageManager language;
    language.setLanguage(1);
    std::unique_ptr<MultiWindowHandler> handler(new MultiWindowHandler(&language));
    // Declared after the handler and the language, so it runs before either is destroyed, also
    // when an assertion returns early.
    struct CloseWindows {
        std::unique_ptr<MultiWindowHandler>& handler;
        ~CloseWindows() {
            for (const QString& key : handler->windowKeys()) {
                handler->destroyWindow(key);
            }
            runPosted();
            handler.reset();
        }
    } closeWindows{handler};
    MultiWindow* window = handler->window(handler->initializeNewWindow(true));
    auto* root = qobject_cast<QQuickWindow*>(window->engine()->rootObjects().value(0));
    ASSERT_NE(root, nullptr);
    QObject* bell = root->findChild<QObject*>(QStringLiteral("notificationButton"));
    QObject* popup = root->findChild<QObject*>(QStringLiteral("notificationPopup"));
    ASSERT_NE(bell, nullptr);
    ASSERT_NE(popup, nullptr);
    // The alarms arrive while the window is logged out and must still be listed after the login;
    // the fan error is the oldest and takes row 0.
    for (const char* type : {"SystemEvent.FanError", "SystemEvent.HDDFull", "SystemEvent.HDDFail"}) {
        ASSERT_TRUE(deliver(systemAlarm(false, true, "nvr-1", type)));
    }
    window->Request(makeViewerRequest(VantoraViewerDefine::ViewerRequest::LoggedIn));
    QMetaObject::invokeMethod(bell, "clicked");
    QList<QQuickItem*> closeButtons;
    ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
        runPosted();
        closeButtons.clear();
        collect(root->contentItem(), QStringLiteral("notificationRemoveButton"), closeButtons);
        return popup->property("opened").toBool() && closeButtons.size() == 3;
    }));
    // The delegates hand their own row to the list: the first entry's button removes the oldest.
    auto rowOf = [](QQuickItem* item) { return qmlContext(item)->contextProperty(QStringLiteral("index")).toInt(); };
    // The buttons come in visual order, so the one of the lowest row is searched by the delegate's
    // `index`. The list holds three entries at this point, so the result of min_element may be
    // dereferenced.
    QQuickItem* first = *std::min_element(closeButtons.begin(), closeButtons.end(),
                                          [&](QQuickItem* a, QQuickItem* b) { return rowOf(a) < rowOf(b); });
    QMetaObject::invokeMethod(first, "clicked");
    runPosted();
    ASSERT_EQ(model()->count(), 2);
    // With the fan error gone, the former row 1 has moved up to row 0.
    EXPECT_EQ(model()->at(0)->alarmType().toStdString(), "SystemEvent.HDDFull");
    EXPECT_TRUE(popup->property("opened").toBool());

    QObject* clear = popup->findChild<QObject*>(QStringLiteral("notificationClearItem"));
    ASSERT_NE(clear, nullptr);
    // Emitting the entry's signal directly spares the test from opening the menu first. The list
    // is checked at once, so clearing must not be deferred; only the closing of the pop-up is
    // waited for.
    QMetaObject::invokeMethod(clear, "triggered");
    EXPECT_EQ(model()->count(), 0);
    ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
        runPosted();
        return !popup->property("opened").toBool();
    }));
}

} // namespace
