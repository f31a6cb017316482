// The window manager over the bridge on the scripted service, with real windows on Xvfb.
#include "QmlWarnings.h"

#include "FilePathConveter.h"
#include "LanguageManager.h"
#include "MultiWindow.h"
#include "MultiWindowHandler.h"
#include "ProgramStart.h"
#include "QmlRegistrations.h"
#include "VantoraViewerDefine.h"
#include "ViewModel/LoginViewModel.h"

#include "QCoreServiceManager.h"
#include "QLocalSettings.h"
#include "ScriptedCoreService.h"
#include "ServiceEvents.h"
#include "ManagementRecords.h"
#include "ServiceRequests.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

using namespace Vantora::Viewer;
using VantoraViewerDefine::makeViewerRequest;

namespace {

// The store on disk behind the bridge's settings. Tests delete it to begin from a fresh
// installation and open it a second time, beside the bridge's own settings object, to see what was
// really written.
QString settingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/viewer_settings.ini";
}

// Stands in for the event loop, which no test runs. The first pass delivers queued calls, and
// these may call deleteLater. Qt does not carry out such deletions from a plain processEvents
// outside a loop, so the second pass asks for them by type. The last call takes in what the
// platform has sent, such as moves and exposures.
void runPosted() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class WindowManager : public ::testing::Test {
protected:
    // Resources and QML types have to be in place before the first window's engine loads its QML,
    // so this runs once ahead of the tests.
    static void SetUpTestSuite() {
        initProgramResources();
        registerQmlTypes();
    }
    // One bridge per process: this executable's, over the scripted service.
    static void TearDownTestSuite() {
        // The order matters: stop the bridge, deliver what it had already queued while it still
        // exists, then release it. The fixture gives up its own reference to the scripted service
        // last.
        QCoreServiceManager::Instance()->Stop();
        runPosted();
        QCoreServiceManager::Release();
        s_service.reset();
    }
    void SetUp() override {
        // Made by the first test and then kept, so later tests share the bridge and the service.
        // Whatever a test scripts or counts there is still present in the next one, which is why
        // the steps below set the starting state again.
        if (!s_service) {
            s_service = std::make_shared<Vantora::Test::ScriptedCoreService>();
            QCoreServiceManager::CreateInstance(s_service)->Start();
        }
        // A fresh installation whose agreement is accepted and whose service is set up.
        QFile::remove(settingsFile());
        // Loading after the file has gone is what drops the values the previous test left in the
        // shared settings object. With the two steps swapped, the old values would be read back
        // in.
        QLocalSettings* settings = QCoreServiceManager::Instance()->Settings();
        settings->loadSetting();
        settings->setLicenseAgreed();
        // Replaces a Login answer scripted by an earlier test. With null in place a login is
        // accepted, which the automatic login test relies on.
        s_service->Answer("Login", nullptr);
        answerServiceId("service-1");
        // Index 1 is English. The tests that compare texts such as "Log in" depend on it unless
        // they switch the language themselves.
        m_language.setLanguage(1);
        m_handler = std::make_unique<MultiWindowHandler>(&m_language);
    }
    void TearDown() override {
        for (const QString& key : m_handler->windowKeys()) {
            m_handler->destroyWindow(key);
        }
        // Lets the destroyed windows finish their deferred deletion while the handler and the
        // language manager still exist.
        runPosted();
        m_handler.reset();
        // Checked last, so that a QML warning raised while the windows are torn down fails the
        // test as well.
        EXPECT_TRUE(m_warnings.list().isEmpty()) << m_warnings.list().join('\n').toStdString();
    }

    // Scripts the service's answer about its identity. "service-1" leads a window on to the login
    // screen, "None" to the first-run screen. The id is captured by value because the answer is
    // produced later, when the caller's string may be gone.
    static void answerServiceId(const std::string& serviceId) {
        s_service->Answer("GetServiceInformation", [serviceId](const std::shared_ptr<Vantora::RequestBase>&) {
            auto response = std::make_shared<Vantora::Core::GetServiceInformationResponse>();
            response->serviceID = serviceId;
            return std::vector<std::shared_ptr<Vantora::ResponseBase>>{response};
        });
    }

    // Opens the windows through the handler and returns them in the order of opening. The first
    // one of each call is created with true, the others with false, so a second call in the same
    // test passes true again. The handler can destroy the windows, so the pointers must not be
    // used after destroyWindow or exitProgram.
    QList<MultiWindow*> openWindows(int count) {
        QList<MultiWindow*> windows;
        for (int i = 0; i < count; ++i) {
            windows.append(m_handler->window(m_handler->initializeNewWindow(i == 0)));
        }
        return windows;
    }
    // Moves every window as the window manager does and lets the platform take the moves.
    static void place(const QList<MultiWindow*>& windows) {
        // The steps differ in x and y so that no two windows share a position: three windows land
        // on 100,50, then 110,55, then 120,60.
        for (int i = 0; i < windows.size(); ++i) {
            windows[i]->setPosition(100 + 10 * i, 50 + 5 * i);
        }
        runPosted();
    }
    // Reads the window's present place first, since positionInfo reports what the last refresh
    // stored. The text is x:y:mode, so a windowed one at 100,50 gives "100:50:0". Mode 1 is
    // maximised and 3 full screen, and full screen adds a fourth field for the mode it returns to,
    // as in "300:200:3:1".
    static QString positionOf(MultiWindow* window) {
        window->refreshWindowPosition();
        return window->positionInfo();
    }
    // Describes the present screens in the form the settings keep, name:x:y:width:height, so a
    // 1920 by 1080 screen called A at the origin gives "A:0:0:1920:1080". The restore compares
    // such lists, so a change of format here has to go along with the one the handler writes.
    static QStringList screens() {
        QStringList list;
        for (QScreen* screen : QGuiApplication::screens()) {
            const QRect g = screen->geometry();
            list << QStringLiteral("%1:%2:%3:%4:%5").arg(screen->name()).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
        }
        return list;
    }

    // Static because the bridge is created over it once and serves the whole suite.
    static inline std::shared_ptr<Vantora::Test::ScriptedCoreService> s_service;
    // Declared before the handler, which is given its address, so that it is destroyed after it.
    LanguageManager m_language;
    std::unique_ptr<MultiWindowHandler> m_handler;
    // A member, so it exists before SetUp opens the way for windows and is read at the end of
    // TearDown.
    QmlWarnings m_warnings;
};

// One request sent through a window, with what the windows must show afterwards.
struct RequestCase {
    unsigned type;
    const char* signal;  // the view model's signal every window receives; null: none
    // The login state expected of the handler and of each window once the request has been
    // handled.
    bool loggedIn;
};

TEST_F(WindowManager, ARequestOfOneWindowReachesEveryWindow) {
    // The rows run on the same three windows, so each starts from the state the row before left: 2
    // logs in, 1 logs out, 2 logs in again, 0 logs out. Type 7 matches no view; it arrives while
    // logged out and must leave that as it is. Reordering the rows changes what they check.
    const RequestCase cases[] = {
        {2, SIGNAL(showMonitoringView()), true},
        {1, SIGNAL(showLoginView()), false},
        {2, SIGNAL(showMonitoringView()), true},
        {0, SIGNAL(showPasswordChangeView()), false},
        {7, nullptr, false},
    };
    const QList<MultiWindow*> windows = openWindows(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (MultiWindow* window : windows) {
            // A row without a signal still needs something to watch, so its spies listen to
            // close(), which must stay at zero. New spies for each row start the counts from zero.
            spies.push_back(std::make_unique<QSignalSpy>(window->mainViewModel(), c.signal ? c.signal : SIGNAL(close())));
        }
        // Sent by the middle window, so the request has to reach one opened before it, one opened
        // after it and the sender itself. The counts are read without running events, so delivery
        // has to be immediate.
        windows[1]->Request(makeViewerRequest(c.type));
        for (std::size_t i = 0; i < spies.size(); ++i) {
            EXPECT_EQ(spies[i]->count(), c.signal ? 1 : 0) << i;
            EXPECT_EQ(windows[int(i)]->mainViewModel()->loginStatus(), c.loggedIn) << i;
        }
        EXPECT_EQ(m_handler->isLoggedIn(), c.loggedIn);
    }
    // A window opened while logged in starts logged in.
    windows[0]->Request(makeViewerRequest(2));
    EXPECT_TRUE(m_handler->window(m_handler->initializeNewWindow(false))->mainViewModel()->loginStatus());
}

TEST_F(WindowManager, LogoutKeepsTheOldestWindowAndSavesEveryWindowUnderTheLoginId) {
    // The login id is the last part of the keys the windows are stored under, hence
    // "WindowPosition/operator" below.
    QCoreServiceManager::Instance()->Settings()->setLoginId(QStringLiteral("operator"));
    const QList<MultiWindow*> windows = openWindows(3);
    const QString oldest = windows[0]->guid();
    place(windows);
    QStringList expected;
    for (MultiWindow* window : windows) {
        expected << positionOf(window);
    }
    // Makes sure the platform really took the moves; otherwise the saved list could match three
    // windows that had never been placed.
    EXPECT_EQ(expected.first(), QStringLiteral("100:50:0"));

    windows[0]->Request(makeViewerRequest(2));
    // The spies are made after the login request, so they hold nothing but what the logout causes.
    QSignalSpy requests(windows[2]->loginViewModel(), &LoginViewModel::SendRequest);
    QSignalSpy loginShown(windows[0]->mainViewModel(), &MainViewModel::showLoginView);
    // Logs out from the newest window, which is itself one of those to be closed. The window that
    // stays is therefore chosen by age and not by who asked.
    windows[2]->loginViewModel()->logoutExecute();
    runPosted();

    // Two requests in this order: 1 brings back the login view, then 3, after which the oldest
    // window alone is left. The spy's records can still be read although the view model it watched
    // belonged to a closed window.
    ASSERT_EQ(requests.count(), 2);
    EXPECT_EQ(requests.at(0).at(0).value<VantoraViewerDefine::ViewerRequestSharedPtr>()->type, 1u);
    EXPECT_EQ(requests.at(1).at(0).value<VantoraViewerDefine::ViewerRequestSharedPtr>()->type, 3u);
    EXPECT_EQ(loginShown.count(), 1);
    EXPECT_FALSE(windows[0]->mainViewModel()->loginStatus());
    EXPECT_TRUE(s_service->WaitCalls("Logout", 1));

    EXPECT_EQ(m_handler->windowCount(), 1);
    EXPECT_EQ(m_handler->windowKeys(), QStringList{oldest});
    QSettings file(settingsFile(), QSettings::IniFormat);
    // Three positions although one window remains: they must be collected before the others are
    // closed.
    EXPECT_EQ(file.value("WindowPosition/operator").toStringList(), expected);
    EXPECT_EQ(file.value("Screen/operator").toStringList(), screens());
    EXPECT_TRUE(file.contains("Layout/operator"));
}

// One saved arrangement of two windows and whether each of them is expected to move to its saved
// place.
struct RestoreCase {
    const char* name;
    // False stores a screen list that differs from the present one.
    bool sameScreens;
    // The second window's stored entry; the first one's is "120:80:0" in each row.
    const char* secondPosition;
    bool firstMoves;
    bool secondMoves;
};

TEST_F(WindowManager, TheNextLoginReopensTheSavedWindowsAndMovesThemOnTheSameScreensOnly) {
    const RestoreCase cases[] = {
        {"same screens", true, "300:200:0", true, true},
        {"other screens", false, "300:200:0", false, false},
        {"short entry", true, "300:200", true, false},
    };
    QLocalSettings* settings = QCoreServiceManager::Instance()->Settings();
    settings->setLoginId(QStringLiteral("operator"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList saved = screens();
        if (!c.sameScreens) {
            // Adding a digit changes the height of the first screen, for example from 1080 to
            // 10800. That one difference is enough for the lists not to match.
            saved.first().append(QStringLiteral("0"));
        }
        // The number of layouts, not what they hold, is what matters here: two empty ones bring
        // back two windows.
        settings->saveLayouts(QStringLiteral("operator"), {QStringList(), QStringList()});
        settings->saveScreen(QStringLiteral("operator"), saved);
        settings->saveWindowPosition(QStringLiteral("operator"),
                                     {QStringLiteral("120:80:0"), QString::fromLatin1(c.secondPosition)});
        // One window is open beforehand, as on the login screen. It becomes the first of the
        // restored ones, so a single further window has to be opened.
        MultiWindow* first = openWindows(1).first();
        const QString firstBefore = positionOf(first);

        // Emits the bridge's own signal with the event that starts the restore, so no real login
        // is needed.
        auto event = QCoreServiceEventPtr::create();
        event->eventData = std::make_shared<Vantora::Core::LoadLatestSettingsEvent>();
        emit QCoreServiceManager::Instance()->coreServiceEventTriggered(event);
        // Two windows are awaited in each row, so the second is reopened even if the screens
        // differ or its entry is short; just the move is left out.
        ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
            runPosted();
            return m_handler->windowCount() == 2;
        }));
        runPosted();
        MultiWindow* second = m_handler->window(m_handler->windowKeys().at(1));
        // Compares two truths, so the row fails both if a window that should move stays and if one
        // that should stay moves.
        EXPECT_EQ(positionOf(first) == QStringLiteral("120:80:0"), c.firstMoves) << positionOf(first).toStdString();
        if (!c.firstMoves) {
            EXPECT_EQ(positionOf(first), firstBefore);
        }
        // Compared with the full position and not with the row's text. The short entry "300:200"
        // has no mode, so that window must not end up at "300:200:0".
        EXPECT_EQ(positionOf(second) == QStringLiteral("300:200:0"), c.secondMoves) << positionOf(second).toStdString();

        // Closes both windows so that the next row starts from none. The pointers first and second
        // are not to be used after this.
        m_handler->exitProgram();
        runPosted();
        EXPECT_EQ(m_handler->windowCount(), 0);
    }
}

// A window saved in full screen is put into the mode full screen was entered from and then
// into full screen, as a person got there, so that leaving it returns to that mode; an entry
// of three fields returns to the windowed mode.
TEST_F(WindowManager, AWindowSavedInFullScreenEntersItFromTheModeItReturnsTo) {
    struct Case {
        // The stored position: x, y, mode and, if given, the mode to return to.
        const char* saved;
        // The modes announced during the restore, in order. For "300:200:3:1" they are 1 and then
        // 3. With 0 as the mode to return to, the window is already windowed, so 3 is the single
        // change.
        QList<int> modes;
        // What the window reports afterwards. An entry of three fields comes back with the fourth
        // filled in, so "300:200:3" becomes "300:200:3:0".
        const char* savedAgain;
    };
    const Case cases[] = {
        {"300:200:3:1", {1, 3}, "300:200:3:1"},
        {"300:200:3:0", {3}, "300:200:3:0"},
        {"300:200:3", {3}, "300:200:3:0"},
    };
    QLocalSettings* settings = QCoreServiceManager::Instance()->Settings();
    settings->setLoginId(QStringLiteral("operator"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        settings->saveLayouts(QStringLiteral("operator"), {QStringList()});
        settings->saveScreen(QStringLiteral("operator"), screens());
        settings->saveWindowPosition(QStringLiteral("operator"), {QString::fromLatin1(c.saved)});
        MultiWindow* window = openWindows(1).first();
        // Attached before the event is sent, because the step through the maximised mode would
        // otherwise be missed and the final mode alone cannot show it.
        QSignalSpy modes(window->mainViewModel(), &MainViewModel::viewerModeChanged);
        auto event = QCoreServiceEventPtr::create();
        event->eventData = std::make_shared<Vantora::Core::LoadLatestSettingsEvent>();
        emit QCoreServiceManager::Instance()->coreServiceEventTriggered(event);
        ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
            runPosted();
            return window->mainViewModel()->viewerMode() == MainViewModel::FullScreen;
        }));
        QList<int> seen;
        for (const QList<QVariant>& signal : modes) {
            seen << signal.at(0).toInt();
        }
        EXPECT_EQ(seen, c.modes);
        // The view model's mode is not enough: the QML window has to follow it and switch to its
        // full screen look.
        QObject* root = window->engine()->rootObjects().first();
        EXPECT_TRUE(root->property("fullScreenShown").toBool()) << "the header and the borders hidden";
        // Saved again where it returns to, with the mode it returns to.
        EXPECT_EQ(positionOf(window).toStdString(), c.savedAgain);
        m_handler->exitProgram();
        runPosted();
    }
}

TEST_F(WindowManager, ExitWhileLoggedOutSavesNothing) {
    QCoreServiceManager::Instance()->Settings()->setLoginId(QStringLiteral("operator"));
    openWindows(2);
    m_handler->exitProgram();
    runPosted();
    EXPECT_EQ(m_handler->windowCount(), 0);
    QSettings file(settingsFile(), QSettings::IniFormat);
    // SetUp removed the file, so the key could have come from this exit alone.
    EXPECT_FALSE(file.contains("WindowPosition/operator"));
    // A key that names no window must be ignored, here with no window left at all.
    m_handler->destroyWindow(QStringLiteral("{not-a-window}"));
    EXPECT_EQ(m_handler->windowCount(), 0);
}

// Collects every Qt message while it lives.
class AllMessages {
public:
    // Empties the list before taking over, so messages kept from an earlier instance do not count.
    // While the object lives, messages go to the list and not to the handler it replaced. That one
    // is put back on destruction, so instances have to end in the reverse order of their creation.
    AllMessages() { s_list.clear(); m_previous = qInstallMessageHandler(&AllMessages::handle); }
    ~AllMessages() { qInstallMessageHandler(m_previous); }
    static QString joined() { return s_list.join('\n'); }

private:
    // Qt takes a plain function here, with no object to pass along, so both the function and the
    // list it fills are static.
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) { s_list << message; }
    static inline QStringList s_list;
    QtMessageHandler m_previous = nullptr;
};

// One scripted reply to a login, with the dialog expected for it and what the settings must hold
// afterwards.
struct LoginCase {
    const char* name;
    // The reply's error code and, below it, the lock time sent along with it, whether or not it
    // applies.
    Vantora::ErrorCode code;
    int lockSeconds;
    bool save;
    // The code handed to the error dialog as its first argument; the seconds below are its second.
    int dialog;               // -1: no dialog
    int seconds;
    const char* savedId;
    const char* savedPassword;  // what a later start reads back
};

// The form is saved as it stands when the login is sent, before the answer, so a failed login
// keeps the ID and password it was tried with; unticked, the saved login is emptied.
TEST_F(WindowManager, ALoginReplyShowsItsMessageAndTheFormWasSavedBeforeIt) {
    using Code = VantoraViewerDefine::VantoraLoginErrorCode;
    // The lock time is passed on for a blocked account, 42 giving 42. The row with code 14 sends 9
    // seconds and must still arrive as InvalidIdOrPassword with 0. A storage failure keeps a
    // message of its own, so a user is not told that the password was wrong. The two unticked rows
    // show that emptying the saved login does not depend on the reply.
    const LoginCase cases[] = {
        {"locked", Vantora::AccountBlocked, 42, true, Code::AccountBlocked, 42, "admin", "typed-secret"},
        {"wrong password", Vantora::AuthenticationFailed, 0, true, Code::InvalidIdOrPassword, 0, "admin",
         "typed-secret"},
        {"other error", Vantora::ErrorCode(14), 9, true, Code::InvalidIdOrPassword, 0, "admin", "typed-secret"},
        {"storage failure", Vantora::ManagementDatabaseError, 0, true, Code::ManagementDatabaseError, 0, "admin",
         "typed-secret"},
        {"wrong password, box unticked", Vantora::AuthenticationFailed, 0, false, Code::InvalidIdOrPassword, 0, "", ""},
        {"accepted", Vantora::NoError, 0, true, -1, 0, "admin", "typed-secret"},
        {"accepted, box unticked", Vantora::NoError, 0, false, -1, 0, "", ""},
    };
    MultiWindow* window = openWindows(1).first();
    LoginViewModel* login = window->loginViewModel();
    QLocalSettings* settings = QCoreServiceManager::Instance()->Settings();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Saves a password different from the one typed below. Reading "typed-secret" later
        // therefore proves that this login wrote it, and reading nothing proves that the old one
        // was removed.
        settings->setId(QStringLiteral("admin"));
        settings->setPassword(QStringLiteral("saved-before"));
        settings->setSavePassword(true);
        settings->saveSetting();
        // The row is captured by value because the answer stays installed in the shared service
        // after the loop has moved on.
        s_service->Answer("Login", [c](const std::shared_ptr<Vantora::RequestBase>&) {
            auto response = std::make_shared<Vantora::Core::LoginResponse>();
            response->errorCode = c.code;
            response->remainingLockSeconds = c.lockSeconds;
            return std::vector<std::shared_ptr<Vantora::ResponseBase>>{response};
        });
        QSignalSpy dialogs(login, &LoginViewModel::openErrorMessageDialog);
        QSignalSpy requests(login, &LoginViewModel::SendRequest);
        login->setId(QStringLiteral("admin"));
        login->setPassword(QStringLiteral("typed-secret"));
        login->setSavePasswordChecked(c.save);
        login->setAutologinChecked(false);
        {
            // Collects messages from the moment of sending until the reply has been handled, the
            // span in which the typed password passes through the program.
            AllMessages messages;
            login->loginExecute();
            // Written when the login is sent, before the service has answered.
            QLocalSettings sent(settingsFile(), QSettings::IniFormat, nullptr);
            sent.loadSetting();
            EXPECT_EQ(sent.password(), QString::fromLatin1(c.savedPassword));
            // Shows that the file was read before the reply was handled: no event has run since
            // loginExecute, so neither a dialog nor a request may have come yet.
            EXPECT_EQ(dialogs.count() + requests.count(), 0);
            // A refusal opens the dialog and an acceptance sends a request, so the sum ends the
            // wait for either outcome.
            ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
                runPosted();
                return dialogs.count() + requests.count() > 0;
            }));
            EXPECT_FALSE(messages.joined().contains(QStringLiteral("typed-secret")));
        }
        EXPECT_EQ(login->loginId(), QStringLiteral("admin"));
        if (c.dialog < 0) {
            EXPECT_EQ(dialogs.count(), 0);
            ASSERT_EQ(requests.count(), 1);
            EXPECT_EQ(requests.at(0).at(0).value<VantoraViewerDefine::ViewerRequestSharedPtr>()->type, 2u);
            EXPECT_TRUE(m_handler->isLoggedIn());
        } else {
            ASSERT_EQ(dialogs.count(), 1);
            EXPECT_EQ(dialogs.at(0).at(0).toInt(), c.dialog);
            EXPECT_EQ(dialogs.at(0).at(1).toInt(), c.seconds);
            EXPECT_EQ(requests.count(), 0);
        }
        // Reads the file again after the reply, which must have changed nothing in the saved
        // login, whether it accepted or refused.
        QLocalSettings stored(settingsFile(), QSettings::IniFormat, nullptr);
        stored.loadSetting();
        EXPECT_EQ(stored.id(), QString::fromLatin1(c.savedId));
        EXPECT_EQ(stored.password(), QString::fromLatin1(c.savedPassword));
        EXPECT_EQ(stored.savePassword(), c.save);
        EXPECT_FALSE(stored.autoLogin());
        QFile raw(settingsFile());
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        // The settings give the password back, yet its plain text must not be found in the file's
        // bytes.
        EXPECT_FALSE(raw.readAll().contains("typed-secret"));
    }
}

// The box changes the form only: the saved login stays until the next login writes the form.
TEST_F(WindowManager, UntickingSaveIdPasswordWritesNothingUntilALogin) {
    QLocalSettings* settings = QCoreServiceManager::Instance()->Settings();
    settings->setId(QStringLiteral("admin"));
    settings->setPassword(QStringLiteral("kept"));
    settings->setSavePassword(true);
    settings->setAutoLogin(true);
    settings->saveSetting();
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes are kept and compared as a whole, so a write to a key this test does not name
    // would show too.
    const QByteArray before = file.readAll();
    file.close();
    // A view model without a window. It takes the saved login into its form when it is
    // constructed, and a login still works because the request goes through the bridge.
    LoginViewModel login;
    EXPECT_EQ(login.id(), QStringLiteral("admin"));
    EXPECT_EQ(login.password(), QStringLiteral("kept"));
    login.setSavePasswordChecked(false);
    login.setAutologinChecked(false);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    file.close();
    {
        // A second settings object reads the file as a later start would, so a change held in the
        // bridge's settings cannot hide what is stored.
        QLocalSettings stored(settingsFile(), QSettings::IniFormat, nullptr);
        stored.loadSetting();
        EXPECT_EQ(stored.password(), QStringLiteral("kept"));
        EXPECT_TRUE(stored.savePassword());
        EXPECT_TRUE(stored.autoLogin());
    }
    // The login is refused on purpose: the form is written when it is sent, so the unticked boxes
    // must take effect even if the login fails.
    s_service->Answer("Login", [](const std::shared_ptr<Vantora::RequestBase>&) {
        auto response = std::make_shared<Vantora::Core::LoginResponse>();
        response->errorCode = Vantora::AuthenticationFailed;
        return std::vector<std::shared_ptr<Vantora::ResponseBase>>{response};
    });
    QSignalSpy refused(&login, &LoginViewModel::openErrorMessageDialog);
    login.loginExecute();
    ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
        runPosted();
        return refused.count() == 1;
    }));
    QLocalSettings stored(settingsFile(), QSettings::IniFormat, nullptr);
    stored.loadSetting();
    // The old ID and password are gone along with both flags, as the form was saved with its boxes
    // unticked.
    EXPECT_EQ(stored.id(), QString());
    EXPECT_EQ(stored.password(), QString());
    EXPECT_FALSE(stored.savePassword());
    EXPECT_FALSE(stored.autoLogin());
}

TEST_F(WindowManager, TheLoginScreenLogsInAutomaticallyOnlyUntilTheUserLogsOut) {
    QLocalSettings* settings = QCoreServiceManager::Instance()->Settings();
    settings->setId(QStringLiteral("admin"));
    settings->setPassword(QStringLiteral("kept"));
    settings->setSavePassword(true);
    settings->setAutoLogin(true);
    settings->saveSetting();
    // The service's list of calls goes on growing through the suite, so the test counts from here
    // and not from zero.
    const std::size_t before = s_service->CallsOf("Login").size();
    MultiWindow* window = openWindows(1).first();
    // Nobody presses the button: opening the window is enough, because the saved login has its
    // automatic flag set.
    ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
        runPosted();
        return m_handler->isLoggedIn();
    }));
    EXPECT_EQ(s_service->CallsOf("Login").size(), before + 1);
    window->loginViewModel()->logoutExecute();
    runPosted();
    // The view model remembers the logout. The saved automatic flag is still set, so this memory
    // is what keeps the next showing of the login screen from logging in again.
    EXPECT_TRUE(window->loginViewModel()->logout());
    window->ShowLoginView();
    // Gives a wrongly started login the chance to reach the service before the calls are counted.
    runPosted();
    EXPECT_EQ(s_service->CallsOf("Login").size(), before + 1);
    EXPECT_FALSE(m_handler->isLoggedIn());
}

TEST_F(WindowManager, TheLoginScreenShowsItsFormAndTheLockMessage) {
    s_service->Answer("Login", [](const std::shared_ptr<Vantora::RequestBase>&) {
        auto response = std::make_shared<Vantora::Core::LoginResponse>();
        response->errorCode = Vantora::AccountBlocked;
        response->remainingLockSeconds = 30;
        return std::vector<std::shared_ptr<Vantora::ResponseBase>>{response};
    });
    MultiWindow* window = openWindows(1).first();
    auto* root = qobject_cast<QQuickWindow*>(window->engine()->rootObjects().first());
    ASSERT_NE(root, nullptr);
    // Finding the button shows that the login view has loaded, and exposure that the window can be
    // drawn; the picture taken below needs both.
    ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
        runPosted();
        return root->isExposed() && root->findChild<QQuickItem*>(QStringLiteral("loginButton")) != nullptr;
    }));
    auto* button = root->findChild<QQuickItem*>(QStringLiteral("loginButton"));
    EXPECT_EQ(button->property("text").toString(), QStringLiteral("Log in"));
    EXPECT_EQ(root->findChild<QQuickItem*>(QStringLiteral("idField"))->property("placeholderText").toString(), QStringLiteral("ID"));
    EXPECT_EQ(root->findChild<QQuickItem*>(QStringLiteral("savePasswordCheck"))->property("text").toString(),
              QStringLiteral("Save ID/password"));
    const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    // The pictures are for people to look at. Whether saving works is not checked, so a missing
    // picture does not fail the test.
    root->grabWindow().save(folder + QStringLiteral("/login-screen.png"));

    window->loginViewModel()->setId(QStringLiteral("admin"));
    // Emits the button's signal by name, so no pointer position or focus is involved.
    QMetaObject::invokeMethod(button, "clicked");
    QWindow* dialog = nullptr;
    // The dialog is a window of its own, so it is looked for among the program's top-level windows
    // by object name.
    ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
        runPosted();
        for (QWindow* top : QGuiApplication::topLevelWindows()) {
            if (top->objectName() == QLatin1String("loginErrorDialog") && top->isExposed()) {
                dialog = top;
            }
        }
        return dialog != nullptr;
    }));
    auto* message = dialog->findChild<QQuickItem*>(QStringLiteral("messageText"));
    ASSERT_NE(message, nullptr);
    // The 30 comes from the scripted reply, so the text shows that the lock time travels from the
    // service to the dialog.
    EXPECT_EQ(message->property("text").toString(),
              QStringLiteral("The user account has been locked. Please try again in 30 seconds."));
    qobject_cast<QQuickWindow*>(dialog)->grabWindow().save(folder + QStringLiteral("/login-locked-dialog.png"));
    dialog->close();
}

// The agreement and the login screen take their texts from the translation files, the login's
// two error messages included: a German operator reads German.
TEST_F(WindowManager, TheAgreementAndTheLoginScreenSpeakTheChosenLanguage) {
    // Undoes the acceptance made in SetUp, so that the window begins with the agreement.
    QFile::remove(settingsFile());
    QCoreServiceManager::Instance()->Settings()->loadSetting();
    // Index 9 is German. It is chosen before the window opens, so its first texts are already in
    // that language.
    m_language.setLanguage(9);
    MultiWindow* window = openWindows(1).first();
    auto* root = qobject_cast<QQuickWindow*>(window->engine()->rootObjects().first());
    const auto text = [root](const char* name) {
        QQuickItem* item = root->findChild<QQuickItem*>(QString::fromLatin1(name));
        return item != nullptr ? item->property("text").toString() : QStringLiteral("<none>");
    };
    ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
        runPosted();
        return root->isExposed() && root->findChild<QQuickItem*>(QStringLiteral("okButton")) != nullptr;
    }));
    EXPECT_EQ(text("licenseTitle"), QStringLiteral("Lizenzvereinbarung"));
    EXPECT_TRUE(text("licenseIntro").startsWith(QStringLiteral("Bitte lesen Sie die folgende Lizenzvereinbarung.\n")))
        << text("licenseIntro").toStdString();
    EXPECT_EQ(text("acceptCheck"), QStringLiteral("Ich akzeptiere die Lizenzvereinbarung."));
    const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    root->grabWindow().save(folder + QStringLiteral("/license-agreement-de.png"));
    // The button can be used once the box is ticked, so the tick has to come before the click.
    root->findChild<QQuickItem*>(QStringLiteral("acceptCheck"))->setProperty("checked", true);
    QMetaObject::invokeMethod(root->findChild<QQuickItem*>(QStringLiteral("okButton")), "clicked");
    ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
        runPosted();
        return root->findChild<QQuickItem*>(QStringLiteral("loginButton")) != nullptr;
    }));
    EXPECT_EQ(text("loginButton"), QStringLiteral("Anmelden"));

    struct Case {
        Vantora::ErrorCode code;
        const char* message;
        // Null for a message of which no picture is taken.
        const char* picture;
    };
    const Case cases[] = {
        {Vantora::AccountBlocked, "Das Benutzerkonto wurde gesperrt. Bitte versuchen Sie es in 30 Sekunden erneut.",
         "login-locked-dialog-de.png"},
        {Vantora::AuthenticationFailed, "ID oder Passwort ungültig.", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const Vantora::ErrorCode code = c.code;
        s_service->Answer("Login", [code](const std::shared_ptr<Vantora::RequestBase>&) {
            auto response = std::make_shared<Vantora::Core::LoginResponse>();
            response->errorCode = code;
            // Sent with both replies, but the text for a wrong password has no place for it.
            response->remainingLockSeconds = 30;
            return std::vector<std::shared_ptr<Vantora::ResponseBase>>{response};
        });
        window->loginViewModel()->setId(QStringLiteral("admin"));
        QMetaObject::invokeMethod(root->findChild<QQuickItem*>(QStringLiteral("loginButton")), "clicked");
        QQuickWindow* dialog = nullptr;
        ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
            runPosted();
            for (QWindow* top : QGuiApplication::topLevelWindows()) {
                if (top->objectName() == QLatin1String("loginErrorDialog") && top->isExposed()) {
                    dialog = qobject_cast<QQuickWindow*>(top);
                }
            }
            return dialog != nullptr;
        }));
        EXPECT_EQ(dialog->findChild<QQuickItem*>(QStringLiteral("messageText"))->property("text").toString(),
                  QString::fromUtf8(c.message));
        if (c.picture != nullptr) {
            dialog->grabWindow().save(folder + QLatin1Char('/') + QLatin1String(c.picture));
        }
        dialog->close();
        // Both rows look for a dialog of the same name. Without waiting for this one to go, the
        // next row could find it still open and read the old message.
        ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
            runPosted();
            return !dialog->isVisible();
        }));
    }
}

TEST_F(WindowManager, AWindowShowsTheAgreementThenTheFirstRunScreenThenTheLoginScreen) {
    // Makes a fresh installation: no accepted agreement, and a service that reports "None", which
    // leads to the first-run screen after the agreement.
    QFile::remove(settingsFile());
    QCoreServiceManager::Instance()->Settings()->loadSetting();
    answerServiceId("None");
    MultiWindow* window = openWindows(1).first();
    QSignalSpy firstRun(window->mainViewModel(), &MainViewModel::showPasswordChangeView);
    auto* root = qobject_cast<QQuickWindow*>(window->engine()->rootObjects().first());
    QQuickItem* ok = nullptr;
    ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
        runPosted();
        // Looked up anew in each round because the button does not exist until the view has
        // loaded.
        ok = root->findChild<QQuickItem*>(QStringLiteral("okButton"));
        return root->isExposed() && ok != nullptr;
    }));
    EXPECT_EQ(root->findChild<QQuickItem*>(QStringLiteral("licenseTitle"))->property("text").toString(),
              QStringLiteral("License agreement"));
    EXPECT_FALSE(ok->isEnabled());
    const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    root->grabWindow().save(folder + QStringLiteral("/license-agreement.png"));
    root->findChild<QQuickItem*>(QStringLiteral("acceptCheck"))->setProperty("checked", true);
    EXPECT_TRUE(ok->isEnabled());
    QMetaObject::invokeMethod(ok, "clicked");
    // Accepting is what sends the window on: the service is asked who it is, and its "None" leads
    // to the password change view.
    ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
        runPosted();
        return firstRun.count() == 1;
    }));
    // The acceptance must be in the file and not just in memory, since windows opened later and
    // the next start go by it.
    EXPECT_TRUE(QSettings(settingsFile(), QSettings::IniFormat).value("Login/LicenseAgreed").toBool());

    // From here on the service is set up. The agreement is already accepted, so the new windows go
    // on to the login screen.
    answerServiceId("service-1");
    MultiWindow* second = openWindows(2).last();
    QSignalSpy login(second->mainViewModel(), &MainViewModel::showLoginView);
    ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
        runPosted();
        return login.count() == 1;
    }));
    // A window opened while logged in goes straight to the monitoring view.
    m_handler->Request(makeViewerRequest(2));
    // Counted before the third window opens, so that a question to the service caused by opening
    // it would be noticed as well.
    const std::size_t asked = s_service->CallsOf("GetServiceInformation").size();
    MultiWindow* third = m_handler->window(m_handler->initializeNewWindow(false));
    QSignalSpy monitoring(third->mainViewModel(), &MainViewModel::showMonitoringView);
    third->mainViewModel()->getServiceInformation();
    // Checked before events run: a logged-in window has to decide at once, with no reply to wait
    // for.
    EXPECT_EQ(monitoring.count(), 1);
    // Gives a late question the chance to be sent before the calls are compared.
    runPosted();
    EXPECT_EQ(s_service->CallsOf("GetServiceInformation").size(), asked);
}

TEST_F(WindowManager, ALanguageSwitchRewordsEveryOpenWindow) {
    const QList<MultiWindow*> windows = openWindows(2);
    auto buttonText = [](MultiWindow* window) {
        auto* root = window->engine()->rootObjects().first();
        auto* button = root->findChild<QQuickItem*>(QStringLiteral("loginButton"));
        return button ? button->property("text").toString() : QString();
    };
    // Both login views have to be loaded first; until then the helper gives an empty text.
    ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
        runPosted();
        return buttonText(windows[0]) == QStringLiteral("Log in") && buttonText(windows[1]) == QStringLiteral("Log in");
    }));
    // The texts are compared straight after the switch, without running events, so open windows
    // have to be reworded before setLanguage returns.
    m_language.setLanguage(0);
    EXPECT_EQ(buttonText(windows[0]), QString::fromUtf8("\xEB\xA1\x9C\xEA\xB7\xB8\xEC\x9D\xB8"));  // Korean
    EXPECT_EQ(buttonText(windows[1]), QString::fromUtf8("\xEB\xA1\x9C\xEA\xB7\xB8\xEC\x9D\xB8"));
    m_language.setLanguage(1);
    EXPECT_EQ(buttonText(windows[0]), QStringLiteral("Log in"));
    EXPECT_EQ(buttonText(windows[1]), QStringLiteral("Log in"));
}

// Receives the addresses that the program would otherwise hand to the desktop. It is a QObject
// with a slot because Qt calls a URL handler by its method name.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

TEST_F(WindowManager, TheManualOpensInKoreanOrEnglish) {
    // The setting on the left, the manual's folder on the right. There are two manuals, so
    // Japanese falls back to the English one.
    const std::pair<const char*, const char*> cases[] = {
        {"Korean", "Korean"}, {"English", "English"}, {"Japanese", "English"}, {"", "English"}};
    UrlCatcher catcher;
    // Takes over file addresses for the whole process, so no browser opens during the test.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    MainViewModel model;
    for (const auto& [language, manual] : cases) {
        SCOPED_TRACE(language);
        QCoreServiceManager::Instance()->Settings()->setLanguage(QString::fromLatin1(language));
        catcher.urls.clear();
        model.openManual();
        ASSERT_EQ(catcher.urls.size(), 1);
        EXPECT_EQ(catcher.urls.first(), QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/Manual/" +
                                                             QString::fromLatin1(manual) + "/index.html"));
    }
    // Has to be undone before the catcher, a local object, goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCoreServiceManager::Instance()->Settings()->setLanguage(QStringLiteral("English"));
}

// Gives null if the engine has no root object or the root is not a quick window, so a test can
// assert on it before using it.
QQuickWindow* rootOf(MultiWindow* window) {
    return qobject_cast<QQuickWindow*>(window->engine()->rootObjects().value(0));
}

// Each opens centred on its screen; one that would hide the header of another moves below it
// and as far right, so every window stays reachable by its header.
TEST_F(WindowManager, NewWindowsOpenCentredAndCascadeClearOfTheOthersHeaders) {
    // Has to exist before the windows open, since they log their screens while opening.
    AllMessages messages;
    const QList<MultiWindow*> windows = openWindows(3);
    runPosted();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Windows are 1280 by 720. On a 1920 by 1080 screen at the origin the first opens at 320,180,
    // and the next two, moved by 40 each way, at 360,220 and 400,260.
    const QPoint centred(screen.x() + (screen.width() - 1280) / 2, screen.y() + (screen.height() - 720) / 2);
    for (int i = 0; i < windows.size(); ++i) {
        SCOPED_TRACE(i);
        QQuickWindow* root = rootOf(windows[i]);
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(root->isVisible());
        EXPECT_EQ(root->position(), centred + QPoint(40, 40) * i);
    }
    // Each window logs the screens it opens on.
    EXPECT_TRUE(AllMessages::joined().contains(QStringLiteral("[MultiWindow] screen 0: name=") +
                                               QGuiApplication::primaryScreen()->name()))
        << AllMessages::joined().toStdString();
    EXPECT_TRUE(AllMessages::joined().contains(QStringLiteral(", devicePixelRatio=")));
}

// The platform's close of one window among several asks, as the header's close does; "Close
// window" takes that one only, and the last window's close ends the program.
TEST_F(WindowManager, ThePlatformsCloseAsksWithSeveralWindowsAndEndsWithTheLast) {
    const QList<MultiWindow*> windows = openWindows(2);
    // The windows declared in a window settle once it shows, as the loop runs.
    runPosted();
    QQuickWindow* second = rootOf(windows[1]);
    ASSERT_NE(second, nullptr);
    // Closes the quick window itself, as the platform would, without going through the header's
    // button or the handler.
    second->close();
    QQuickWindow* question = nullptr;
    ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
        runPosted();
        for (QWindow* shown : QGuiApplication::topLevelWindows()) {
            // The transient parent tells this window's question from one that belongs to another
            // window, as the name alone does not.
            if (shown->objectName() == QLatin1String("closeWindowDialog") && shown->transientParent() == second &&
                shown->isVisible()) {
                question = qobject_cast<QQuickWindow*>(shown);
            }
        }
        return question != nullptr;
    }));
    // The close has been held back: until the question is answered the window stays visible and
    // counted.
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(m_handler->windowCount(), 2);
    QMetaObject::invokeMethod(question->findChild<QObject*>(QStringLiteral("applyButton")), "clicked");
    runPosted();
    EXPECT_EQ(m_handler->windowCount(), 1);
    QQuickWindow* first = rootOf(m_handler->window(m_handler->windowKeys().first()));
    EXPECT_TRUE(first->isVisible());
    // With one window left no question is answered here; the close alone has to bring the count to
    // zero.
    first->close();
    EXPECT_TRUE(Vantora::Test::WaitUntil([&] {
        runPosted();
        return m_handler->windowCount() == 0;
    }));
}

// A maximise or restore the platform makes is the mode that logout and exit store.
TEST_F(WindowManager, APlatformMaximiseAndRestoreBecomeTheViewerMode) {
    MultiWindow* window = openWindows(1).first();
    QQuickWindow* root = rootOf(window);
    ASSERT_NE(root, nullptr);
    // Changes the window directly and leaves the view model out, so the mode has to find its way
    // back from the window to the model.
    root->showMaximized();
    EXPECT_TRUE(Vantora::Test::WaitUntil([&] {
        runPosted();
        return window->mainViewModel()->viewerMode() == MainViewModel::Maximized;
    }));
    // The last field is the mode, so a logout at this point would store the window as maximised.
    EXPECT_TRUE(positionOf(window).endsWith(QStringLiteral(":1")));
    root->showNormal();
    EXPECT_TRUE(Vantora::Test::WaitUntil([&] {
        runPosted();
        return window->mainViewModel()->viewerMode() == MainViewModel::Windowed;
    }));
}

// A restart quits the loop with the windows open: they are stored as a logout would store
// them, for the next start; nothing is stored for nobody logged in, nor once exitProgram has
// stored them and closed them.
TEST_F(WindowManager, AQuitWithTheWindowsOpenStoresThemForTheRestart) {
    QLocalSettings* settings = QCoreServiceManager::Instance()->Settings();
    settings->setLoginId(QStringLiteral("operator"));
    const QList<MultiWindow*> windows = openWindows(2);
    place(windows);
    // Emits the signal by name, so the handler does its work before the call returns and the test
    // program goes on running.
    const auto quit = [] { QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection); };
    // Opens the file anew at each call, so it gives what is stored at that moment.
    const auto stored = [] {
        return QSettings(settingsFile(), QSettings::IniFormat).value(QStringLiteral("WindowPosition/operator")).toStringList();
    };
    // Nobody is logged in yet, so although a login id is set, nothing may be stored under it.
    quit();
    EXPECT_TRUE(stored().isEmpty());

    windows[0]->Request(makeViewerRequest(2));
    quit();
    // The places given by place(): the first window at 100,50 and the second at 110,55, both
    // windowed.
    EXPECT_EQ(stored(), QStringList({QStringLiteral("100:50:0"), QStringLiteral("110:55:0")}));

    m_handler->exitProgram();
    runPosted();
    // A mark no window could have produced here. If the quit below stored anything, even an empty
    // list, the mark would be lost.
    settings->saveWindowPosition(QStringLiteral("operator"), {QStringLiteral("1:2:0")});
    quit();
    EXPECT_EQ(stored(), QStringList{QStringLiteral("1:2:0")});
}

TEST_F(WindowManager, AStoredPositionChangesTheModeWithoutItsSignal) {
    MainViewModel model;
    QSignalSpy changed(&model, &MainViewModel::viewerModeChanged);
    // A restored position sets the mode without announcing it, and setting the same mode again is
    // no change either, so the count stays at zero. Going on to full screen is a real change and
    // is announced once.
    model.setWindowPosition(100, 50, MainViewModel::Maximized);
    EXPECT_EQ(model.viewerMode(), MainViewModel::Maximized);
    model.setViewerMode(MainViewModel::Maximized);
    EXPECT_EQ(changed.count(), 0);
    model.setViewerMode(MainViewModel::FullScreen);
    EXPECT_EQ(changed.count(), 1);
}

TEST(FilePathConveterTest, ConvertsBetweenFileUrlsAndLocalPaths) {
    FilePathConveter* converter = FilePathConveter::getInstance();
    // A name with two dots, because the extension is what follows the last one: "a.b.mp4" gives
    // "mp4", while the file name keeps both dots.
    const QUrl url = QUrl::fromLocalFile(QStringLiteral("/tmp/a.b.mp4"));
    EXPECT_EQ(converter->getExtensionByUrl(url), QStringLiteral("mp4"));
    EXPECT_EQ(converter->getFileNameByUrl(url), QStringLiteral("a.b.mp4"));
    EXPECT_EQ(converter->getPathByUrl(url), QStringLiteral("/tmp/a.b.mp4"));
    // The way back from a path to an address has to encode the space, so "a b" becomes "a%20b".
    EXPECT_EQ(converter->getUrlNameByFileName(QStringLiteral("/tmp/a b.mp4")), QUrl(QStringLiteral("file:///tmp/a%20b.mp4")));
}

} // namespace

#include "MultiWindowTest.moc"
