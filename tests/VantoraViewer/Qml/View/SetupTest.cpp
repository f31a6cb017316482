// The setup window, its local settings and maintenance pages and their view models over the
// bridge on the scripted service, with real windows on Xvfb.
#include "QmlWarnings.h"

#include "LanguageManager.h"
#include "MultiWindow.h"
#include "MultiWindowHandler.h"
#include "ProgramStart.h"
#include "QmlRegistrations.h"
#include "ViewModel/LocalSettingViewModel.h"
#include "ViewModel/Setup/System/SystemMaintenanceViewModel.h"

#include "QCoreServiceManager.h"
#include "QLocalSettings.h"
#include "ScriptedCoreService.h"
#include "ManagementRecords.h"
#include "ServiceRequests.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QItemSelectionModel>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vantora::Viewer;
using Vantora::ErrorCode;

namespace {

// The folder follows the application's name, so this path is right only after applyProgramIdentity
// has run. The bridge's own settings are saved to the same file, which is what lets readBack check
// them.
QString settingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/viewer_settings.ini";
}

// The file as the next start reads it.
std::unique_ptr<QLocalSettings> readBack() {
    // A second object, loaded from the file, so that a value set on the bridge's settings but
    // never saved does not pass a check.
    auto settings = std::make_unique<QLocalSettings>(settingsFile(), QSettings::IniFormat, nullptr);
    settings->loadSetting();
    return settings;
}

// Posted events run first, as they may call deleteLater. Deferred deletes are then sent
// explicitly, because processEvents alone does not carry them out when no event loop has been
// left. The last call handles what those deletions caused.
void runPosted() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Takes the desktop's "file" URLs instead of a file browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public slots:
    // QDesktopServices calls this slot by its name, so the name and the QUrl parameter must match
    // the "open" given to setUrlHandler.
    void open(const QUrl& url) { urls.append(url); }

public:
    QList<QUrl> urls;
};

// The bridge and the scripted service are made once and shared by every test of the process, while
// the settings file is put back for each test. What a test leaves on the shared service or on a
// singleton view model is still there for the next one. The warnings are recorded for every
// derived fixture, but SetupWindow is the one that checks them.
class SetupBase : public ::testing::Test {
protected:
    // The derived fixtures inherit this, so it runs once for each of their suites and the three
    // calls are repeated within one process.
    static void SetUpTestSuite() {
        // The program's own name and version; the data folders follow the name.
        applyProgramIdentity();
        initProgramResources();
        registerQmlTypes();
    }
    void SetUp() override {
        // The first test creates and starts the bridge; later ones find the service set and reuse
        // both.
        if (!service()) {
            service() = std::make_shared<Vantora::Test::ScriptedCoreService>();
            QCoreServiceManager::CreateInstance(service())->Start();
        }
        // The file is removed before the load, so that the shared settings object falls back to
        // its defaults instead of keeping what the last test saved. The licence flag is then set
        // again, and the maintenance test expects it to survive a restore or reset.
        QFile::remove(settingsFile());
        settings()->loadSetting();
        settings()->setLicenseAgreed();
        // A service that is set up: a window opens on its login screen.
        service()->Answer("GetServiceInformation", [](const std::shared_ptr<Vantora::RequestBase>&) {
            auto response = std::make_shared<Vantora::Core::GetServiceInformationResponse>();
            response->serviceID = "service-1";
            return std::vector<std::shared_ptr<Vantora::ResponseBase>>{response};
        });
        // The log pages search as they show, and the service answers each with its own
        // (here empty) response.
        answerEmpty<Vantora::Core::GetEventLogResponse>("GetEventLog");
        answerEmpty<Vantora::Core::GetSystemLogResponse>("GetSystemLog");
        answerEmpty<Vantora::Core::GetAuditLogResponse>("GetAuditLog");
    }
    // Registers an answer with one default-made response of the given type. A new object is made
    // for each request, so no two answers share state. The type has to be the one that belongs to
    // the operation.
    template <typename Response>
    static void answerEmpty(const std::string& operation) {
        service()->Answer(operation, [](const std::shared_ptr<Vantora::RequestBase>&) {
            return std::vector<std::shared_ptr<Vantora::ResponseBase>>{std::make_shared<Response>()};
        });
    }
    static QLocalSettings* settings() { return QCoreServiceManager::Instance()->Settings(); }
    // Returned by reference so that SetUp can fill it; it is null until the first SetUp. As a
    // function's static it lives until the process exits, past the release of the bridge.
    static std::shared_ptr<Vantora::Test::ScriptedCoreService>& service() {
        static std::shared_ptr<Vantora::Test::ScriptedCoreService> instance;
        return instance;
    }
    // Settings a restore or reset would put back to their defaults.
    static void storeNonDefaults() {
        settings()->setId(QStringLiteral("operator"));
        settings()->setSavePassword(true);
        settings()->setAutoLogin(true);
        settings()->setLanguage(QStringLiteral("German"));
        settings()->setLiveBufferLength(300);
        settings()->saveSetting();
    }

    // Built with the fixture, before SetUp, and destroyed after TearDown, so it also records what
    // opening and closing the windows writes.
    QmlWarnings m_warnings;
};

// One bridge per process, stopped once every test has run.
class BridgeEnvironment : public ::testing::Environment {
public:
    void TearDown() override {
        // Instance() is null when a filter left out every test that makes the bridge. Otherwise
        // the bridge is stopped, the events this posted are delivered while it still exists, and
        // then it is released.
        if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
            bridge->Stop();
            runPosted();
            QCoreServiceManager::Release();
        }
    }
};
// The initializer registers the environment before main runs, ahead of RUN_ALL_TESTS. GoogleTest
// owns the object and deletes it, so it must not be deleted here.
[[maybe_unused]] const auto* const g_bridgeEnvironment = ::testing::AddGlobalTestEnvironment(new BridgeEnvironment);

// ---- local settings ------------------------------------------------------------------------

class LocalSettings : public SetupBase {};

// One save: the language in the settings, the one picked on the page, and what must come out of
// it.
struct SaveCase {
    const char* stored;
    const char* chosen; // "" : no entry of the language list selected
    const char* saved;
    const char* message;
    bool restart;
};

// A restart is announced only when the saved language differs from the stored one: English to
// German restarts, German to German does not. With "" chosen the stored German stays, which again
// is no change.
TEST_F(LocalSettings, SavingWritesThePageValuesAndKeepsTheStoredLanguageWhenNoneIsChosen) {
    const SaveCase cases[] = {
        {"English", "German", "German", "The system restarts", true},
        {"German", "German", "German", "Local settings changed", false},
        {"German", "", "German", "Local settings changed", false},
    };
    LocalSettingViewModel* model = LocalSettingViewModel::getInstance();
    QTemporaryDir folder;
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " -> '" + c.chosen + "'");
        // The stored language goes in through the settings and the chosen one through the view
        // model, so the two can differ at the moment of saving. Both are set for each case, as the
        // view model is a singleton that keeps the last case's values.
        settings()->setLanguage(QString::fromLatin1(c.stored));
        settings()->saveSetting();
        model->setLanguage(QString::fromLatin1(c.chosen));
        model->setLiveBufferLength(400);
        model->setLocalRecordingPath(folder.path());
        model->setLocalRecordingTime(20);
        model->setLocalRecordingFormat(1);
        QSignalSpy shown(model, &LocalSettingViewModel::showMessageBox);
        model->saveSetting();
        // The count is checked without a wait: saveSetting sends its message before it returns.
        // The spy is new for each case and so counts this save alone.
        ASSERT_EQ(shown.count(), 1);
        EXPECT_EQ(shown.at(0).at(0).toString(), QString::fromLatin1(c.message));
        EXPECT_EQ(shown.at(0).at(1).toBool(), c.restart);
        // The view model takes over the saved language too: after the third case it reads "German"
        // again, not the empty choice.
        EXPECT_EQ(model->language(), QString::fromLatin1(c.saved));
        const auto stored = readBack();
        EXPECT_EQ(stored->language(), QString::fromLatin1(c.saved));
        EXPECT_EQ(stored->liveBufferLength(), 400);
        EXPECT_EQ(stored->localRecordingPath(), folder.path());
        EXPECT_EQ(stored->localRecordingTime(), 20);
        EXPECT_EQ(stored->localRecordingFormat(), 1);
    }
}

// savDeviceCredential writes the file itself, since no saveSetting call follows before readBack.
// The second call still passes an id and a password, and with the box unticked neither may be
// stored.
TEST_F(LocalSettings, AnUntickedCredentialBoxClearsTheSavedIdAndPassword) {
    LocalSettingViewModel* model = LocalSettingViewModel::getInstance();
    model->savDeviceCredential(true, QStringLiteral("installer"), QStringLiteral("s3cret!"));
    auto stored = readBack();
    EXPECT_TRUE(stored->autoRegister());
    EXPECT_EQ(stored->autoRegisterId(), QStringLiteral("installer"));
    EXPECT_EQ(stored->autoRegisterPassword(), QStringLiteral("s3cret!"));

    model->savDeviceCredential(false, QStringLiteral("installer"), QStringLiteral("s3cret!"));
    stored = readBack();
    EXPECT_FALSE(stored->autoRegister());
    EXPECT_EQ(stored->autoRegisterId(), QString());
    EXPECT_EQ(stored->autoRegisterPassword(), QString());
    // The view model must forget the id along with the file, or the page would show it again.
    EXPECT_EQ(model->autoRegisterId(), QString());
}

// ---- maintenance ---------------------------------------------------------------------------

class Maintenance : public SetupBase {
protected:
    // The starter is static and outlives the test, while the one set below holds references to
    // that test's local variables. It is therefore dropped after every test.
    void TearDown() override { SystemMaintenanceViewModel::setProcessStarter(nullptr); }
};

// One scripted reply to an operation, with the message it must produce and whether the local
// settings are back at their defaults afterwards.
struct ReplyCase {
    const char* operation;
    ErrorCode code;
    const char* title;
    bool restart;
    const char* fileName;
    bool settingsReset;
};

TEST_F(Maintenance, EachReplyIsShownAndEveryRestoreOrResetAnswerResetsTheLocalSettings) {
    const ReplyCase cases[] = {
        {"BackupService", Vantora::NoError, "Backup", false, "/backups/VantoraViewer_20261227_101500.zrk", false},
        {"BackupService", Vantora::BackupServiceError, "Backup", false, "", false},
        {"RestoreService", Vantora::NoError, "Restore", true, "", true},
        // A failure restarts nothing, but the local settings are reset all the same.
        {"RestoreService", Vantora::RestoreServiceError, "Restore", false, "", true},
        {"RestoreService", Vantora::NoResponse, "Restore", false, "", true},
        {"ResetService", Vantora::NoError, "reset", true, "", true},
        {"ResetService", Vantora::ResetServiceError, "reset", false, "", true},
    };
    SystemMaintenanceViewModel model;
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + Vantora::responseErrorText(c.code));
        // Needed in each round: after a restore or reset case the settings are at their defaults,
        // and the next case could not tell a reset from no change.
        storeNonDefaults();
        const std::string fileName = c.fileName;
        const ErrorCode code = c.code;
        // The code and the file name are captured as copies, because the answer stays registered
        // on the shared service after this round's variables are gone.
        service()->Answer(c.operation, [code, fileName](const std::shared_ptr<Vantora::RequestBase>&) {
            auto response = std::make_shared<Vantora::Core::BackupServiceResponse>();
            response->errorCode = code;
            response->backupFilePath = fileName;
            return std::vector<std::shared_ptr<Vantora::ResponseBase>>{response};
        });
        // The service keeps its calls across cases and tests. When this test runs alone, the three
        // restore cases start from 0, 1 and 2 earlier calls, so a fixed expected count would not
        // do.
        const std::size_t before = service()->CallsOf(c.operation).size();
        QSignalSpy shown(&model, &SystemMaintenanceViewModel::showMessageBox);
        const std::string operation = c.operation;
        if (operation == "BackupService") {
            // The letters Ü and ï make the encoding visible: the request must carry the folder as
            // toLocal8Bit gives it, while a plain ASCII path would look the same in most
            // encodings.
            model.startBackup(QStringLiteral("/backups/Ünïcode"));
        } else if (operation == "RestoreService") {
            model.startRestore(QStringLiteral("/backups/VantoraViewer_20261227_101500.zrk"));
        } else {
            model.startReset();
        }
        // wait() returns true only for a signal sent after it starts, so the reply has to arrive
        // through the event loop and not within the start call.
        ASSERT_TRUE(shown.wait(10000));
        ASSERT_EQ(shown.count(), 1);
        // The signal's arguments are, in order, the title, the error text, the restart flag and
        // the backup file's path, which is empty unless a backup succeeded.
        const QList<QVariant> message = shown.takeFirst();
        EXPECT_EQ(message.at(0).toString(), QString::fromLatin1(c.title));
        EXPECT_EQ(message.at(1).toString(), QString::fromStdString(Vantora::responseErrorText(c.code)));
        EXPECT_EQ(message.at(2).toBool(), c.restart);
        EXPECT_EQ(message.at(3).toString(), QString::fromLatin1(c.fileName));

        const auto calls = service()->CallsOf(c.operation);
        // Exactly one more call: the operation was sent, and not sent twice. The last entry is
        // therefore this case's request.
        ASSERT_EQ(calls.size(), before + 1);
        if (operation == "BackupService") {
            // The cast checks nothing at run time; it relies on the operation's name to fix the
            // type of the request.
            const auto request = std::static_pointer_cast<Vantora::Core::BackupServiceRequest>(calls.back().request);
            ASSERT_NE(request, nullptr);
            EXPECT_EQ(request->backupFolder, QStringLiteral("/backups/Ünïcode").toLocal8Bit().toStdString());
        } else if (operation == "RestoreService") {
            const auto request = std::static_pointer_cast<Vantora::Core::RestoreServiceRequest>(calls.back().request);
            ASSERT_NE(request, nullptr);
            EXPECT_EQ(request->restoreFilePath, "/backups/VantoraViewer_20261227_101500.zrk");
        }

        const auto stored = readBack();
        EXPECT_EQ(stored->language(), c.settingsReset ? QStringLiteral("English") : QStringLiteral("German"));
        EXPECT_EQ(stored->id(), c.settingsReset ? QString() : QStringLiteral("operator"));
        // Both flags were stored as true, so after a reset they are expected to be false and
        // otherwise unchanged.
        EXPECT_EQ(stored->savePassword(), !c.settingsReset);
        EXPECT_EQ(stored->autoLogin(), !c.settingsReset);
        EXPECT_EQ(stored->liveBufferLength(), c.settingsReset ? 100 : 300);
        // The agreement to the licence is not among the settings that are reset, so it must hold
        // in every case, whether settingsReset is set or not.
        EXPECT_TRUE(stored->licenseAgreed());
    }
}

TEST_F(Maintenance, TheRestartStartsTheRunningProgramsOwnFileWithRestart) {
    QString program;
    QStringList arguments;
    int starts = 0;
    // Takes the place of the real start: the call is noted and reported as successful, and no
    // second program is launched. The locals are captured by reference, so the starter may not be
    // called after this test.
    SystemMaintenanceViewModel::setProcessStarter([&](const QString& p, const QStringList& a) {
        program = p;
        arguments = a;
        ++starts;
        return true;
    });
    SystemMaintenanceViewModel model;
    model.restartApplication();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(program, QCoreApplication::applicationFilePath());
    // An absolute path makes the restart independent of the working directory.
    EXPECT_TRUE(QFileInfo(program).isAbsolute());
    EXPECT_EQ(arguments, QStringList{QStringLiteral("--restart")});
}

TEST_F(Maintenance, TheLogFolderOpensAndTheLicenceOpensOnlyWhenItExists) {
    UrlCatcher catcher;
    // While this is set, "file" URLs go to the catcher and no file browser opens. Qt does not take
    // ownership of the receiver.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    SystemMaintenanceViewModel model;
    model.openLogDir();
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.at(0),
              QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)));

    const QString licence = QCoreApplication::applicationDirPath() + QStringLiteral("/OpenSourceLicense.txt");
    // A file left beside the executable by another run would make the first call open it. Without
    // the file the number of caught URLs must stay at 1.
    QFile::remove(licence);
    model.openSourceLicense();
    EXPECT_EQ(catcher.urls.size(), 1);
    {
        // The inner block closes the file, and so writes it out, before the view model looks for
        // it.
        QFile file(licence);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("licence\n");
    }
    model.openSourceLicense();
    // Removed before the next ASSERT, so that a failure there does not leave the file behind.
    QFile::remove(licence);
    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_EQ(catcher.urls.at(1), QUrl::fromLocalFile(licence));
    // The catcher is a local object, so the handler is taken out before it goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

// ---- the setup window ----------------------------------------------------------------------

class SetupWindow : public SetupBase {
protected:
    // The base part comes first, because the windows need the running bridge and its answers. The
    // language is set before any window exists, as the tests compare English texts.
    void SetUp() override {
        SetupBase::SetUp();
        m_language.setLanguage(1);
        m_handler = std::make_unique<MultiWindowHandler>(&m_language);
        // Counts the restarts instead of doing them. It holds this fixture's pointer, so TearDown
        // has to clear it before the fixture is gone.
        SystemMaintenanceViewModel::setProcessStarter([this](const QString&, const QStringList&) {
            ++m_restarts;
            return true;
        });
    }
    // The windows are destroyed and their deferred deletes carried out while the handler still
    // exists, and only then is the handler dropped. The warnings come last, so that any written
    // while the windows close fail the test as well.
    void TearDown() override {
        for (const QString& key : m_handler->windowKeys()) {
            m_handler->destroyWindow(key);
        }
        runPosted();
        m_handler.reset();
        SystemMaintenanceViewModel::setProcessStarter(nullptr);
        EXPECT_TRUE(m_warnings.list().isEmpty()) << m_warnings.list().join('\n').toStdString();
    }

    // A window on its login screen, which closes a setup window as it comes.
    QQuickWindow* openWindow(bool first) {
        // Gives nullptr when the window or its root object could not be made; value(0) returns a
        // null pointer for an empty list, where first() would not be allowed.
        MultiWindow* window = m_handler->window(m_handler->initializeNewWindow(first));
        auto* root = window != nullptr ? qobject_cast<QQuickWindow*>(window->engine()->rootObjects().value(0)) : nullptr;
        if (root == nullptr) {
            return nullptr;
        }
        auto* pages = root->findChild<QObject*>(QStringLiteral("pageLoader"));
        // Waits until the login page has been given to the loader. A setup window opened before
        // that would be closed again when the page arrives.
        EXPECT_TRUE(QTest::qWaitFor([pages] { return !pages->property("source").toUrl().isEmpty(); }, 10000));
        return root;
    }
    // Asks the window's QML to open the setup window and then reads which one it holds. The result
    // is nullptr when this window has none, as happens while another window shows its own.
    static QQuickWindow* openSetup(QQuickWindow* mainWindow, int page) {
        QMetaObject::invokeMethod(mainWindow, "openSetupWindow", Q_ARG(QVariant, page));
        return mainWindow->property("setupWindow").value<QQuickWindow*>();
    }
    // The tree's filtering model. Indexes given to the selection or to the tree's clicks belong to
    // this model and not to its source.
    static QAbstractItemModel* proxyOf(QQuickWindow* setup) {
        return setup->property("proxyModel").value<QAbstractItemModel*>();
    }
    static QItemSelectionModel* selectionOf(QQuickWindow* setup) {
        return setup->property("selection").value<QItemSelectionModel*>();
    }
    static int currentPage(QQuickWindow* setup) {
        return setup->property("pageStack").value<QObject*>()->property("currentIndex").toInt();
    }
    // Role 0, the display role, holds a node object here and not a string, so the text is read
    // from the node's "display" property. An invalid index, such as the parent of a top row, gives
    // an empty string.
    static QString displayOf(const QModelIndex& index) {
        auto* node = index.data(0).value<QObject*>();
        return node != nullptr ? node->property("display").toString() : QString();
    }
    static bool waitExposed(QQuickWindow* window) { return QTest::qWaitForWindowExposed(window, 10000); }
    // Keeps a picture of the window in the build folder under the given name, replacing an earlier
    // one. No test here compares the picture.
    static QImage grabAndSave(QQuickWindow* window, const QString& name) {
        const QImage image = window->grabWindow();
        const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
        QDir().mkpath(folder);
        image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        return image;
    }
    // Searches the whole object tree below root by objectName and type, and gives nullptr when
    // nothing matches.
    template <typename T>
    static T* child(QObject* root, const char* name) {
        return root->findChild<T*>(QString::fromLatin1(name));
    }

    // Declared before the handler, which is given a pointer to it, so that it is destroyed after
    // the handler.
    LanguageManager m_language;
    std::unique_ptr<MultiWindowHandler> m_handler;
    int m_restarts = 0;
};

TEST_F(SetupWindow, OneSetupWindowInTheProcessWithItsTitleSizeAndFullTree) {
    QQuickWindow* first = openWindow(true);
    QQuickWindow* second = openWindow(false);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    QSignalSpy opened(m_handler.get(), &MultiWindowHandler::isSettingsOpenedChanged);

    QQuickWindow* setup = openSetup(first, 0);
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(setup->isVisible());
    EXPECT_EQ(setup->title(), QStringLiteral("Setup"));
    EXPECT_EQ(setup->minimumSize(), QSize(1024, 700));
    EXPECT_TRUE(m_handler->isSettingsOpened());
    EXPECT_EQ(currentPage(setup), 0);

    // Five sections and ten pages, fully expanded.
    QAbstractItemModel* proxy = proxyOf(setup);
    ASSERT_EQ(proxy->rowCount(), 5);
    int pages = 0;
    for (int row = 0; row < proxy->rowCount(); ++row) {
        // The row count under each section gives its pages; the sum over the five sections must be
        // 10.
        pages += proxy->rowCount(proxy->index(row, 0));
    }
    EXPECT_EQ(pages, 10);

    // A second request raises the one there is; the other window makes none of its own.
    EXPECT_EQ(openSetup(first, 3), setup);
    EXPECT_EQ(currentPage(setup), 0);
    // The second window's request is refused while the first window's setup window is open, so its
    // "setupWindow" property is still null. The first window's repeated request for page 3
    // returned its window unchanged, still on page 0.
    EXPECT_EQ(openSetup(second, 3), nullptr);
    EXPECT_EQ(first->findChildren<QQuickWindow*>(QStringLiteral("setupWindow")).size(), 1);

    ASSERT_TRUE(waitExposed(setup));
    grabAndSave(setup, QStringLiteral("setup-tree"));

    // Closing passes the firmware guard and hides it; then another window may open its own.
    QMetaObject::invokeMethod(setup, "askCancelFirmwareUpdate", Q_ARG(QVariant, 10));
    // Pages run from 0 to 9; the argument 10 lies past them and closes the window instead of
    // showing a page. The tests below end with the same call.
    EXPECT_FALSE(setup->isVisible());
    EXPECT_FALSE(m_handler->isSettingsOpened());
    QQuickWindow* other = openSetup(second, 2);
    ASSERT_NE(other, nullptr);
    // The first window keeps its hidden setup window, and the second makes one of its own, so the
    // pointers must differ.
    EXPECT_NE(other, setup);
    EXPECT_EQ(currentPage(other), 2);
    QMetaObject::invokeMethod(other, "askCancelFirmwareUpdate", Q_ARG(QVariant, 10));
    // Two openings and two closings change the flag at least four times.
    EXPECT_GE(opened.count(), 4);
}

TEST_F(SetupWindow, ClosingTheWindowThatShowsTheSetupWindowLetsAnotherWindowOpenOne) {
    QQuickWindow* first = openWindow(true);
    QQuickWindow* second = openWindow(false);
    ASSERT_NE(openSetup(first, 8), nullptr);
    ASSERT_TRUE(m_handler->isSettingsOpened());
    // The first key is taken for the window opened first, the one that shows the setup window. It
    // is not closed through the guard here, so the destruction itself has to free the flag.
    m_handler->destroyWindow(m_handler->windowKeys().first());
    // Runs the deferred deletes, so that the window and its setup window are really gone before
    // the flag is read.
    runPosted();
    EXPECT_FALSE(m_handler->isSettingsOpened());
    QQuickWindow* other = openSetup(second, 9);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->isVisible());
    QMetaObject::invokeMethod(other, "askCancelFirmwareUpdate", Q_ARG(QVariant, 10));
}

// A filter text and a page to select, with the row and the section that must then be selected in
// the filtered tree.
struct SelectCase {
    const char* filter;
    int page;
    const char* row;     // the selected page row; "" : none (filtered out)
    const char* section; // its section
};

TEST_F(SetupWindow, SelectTreeShowsThePageAndSelectsItsRow) {
    // With the filter "log", page 6 still has its row, "System log" under "Log". Page 9,
    // "Maintenance", matches nothing there, so the page is shown with no row selected.
    const SelectCase cases[] = {
        {"", 0, "Device List", "Device"},    {"", 1, "Maintenance", "Device"},   {"", 3, "User group", "User"},
        {"", 4, "EventRules", "Event"},      {"", 7, "Audit log", "Log"},        {"", 8, "Local Settings", "System"},
        {"", 9, "Maintenance", "System"},    {"log", 6, "System log", "Log"},   {"log", 9, "", ""},
    };
    // Opened on page 5, which no case asks for, so the first case already has to change the page.
    QQuickWindow* setup = openSetup(openWindow(true), 5);
    ASSERT_NE(setup, nullptr);
    auto* proxy = proxyOf(setup);
    QItemSelectionModel* selection = selectionOf(setup);
    ASSERT_NE(selection, nullptr);
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + " " + std::to_string(c.page));
        // The filter comes before selectTree, because the page's row is looked up among the rows
        // that pass it.
        QMetaObject::invokeMethod(proxy, "setFilterText", Q_ARG(QString, QString::fromLatin1(c.filter)));
        QMetaObject::invokeMethod(setup, "selectTree", Q_ARG(QVariant, c.page));
        EXPECT_EQ(currentPage(setup), c.page);
        const QModelIndexList selected = selection->selectedIndexes();
        // The selection must be emptied and not left on the previous case's row; there is then no
        // row text to compare.
        if (*c.row == '\0') {
            EXPECT_TRUE(selected.isEmpty());
            continue;
        }
        ASSERT_EQ(selected.size(), 1);
        // The current index and the selected one have to agree, or the tree would mark two
        // different rows.
        EXPECT_EQ(selection->currentIndex(), selected.first());
        EXPECT_EQ(displayOf(selected.first()), QString::fromLatin1(c.row));
        EXPECT_EQ(displayOf(selected.first().parent()), QString::fromLatin1(c.section));
    }
    // The last case leaves "log" in the filter, which hides sections. The row numbers used below
    // count in the full tree.
    QMetaObject::invokeMethod(proxy, "setFilterText", Q_ARG(QString, QString()));

    // A click on a page row passes the firmware guard and shows its page; a section row only
    // folds.
    auto* tree = setup->property("treeView").value<QObject*>();
    // Sections are counted from 0, so row 3 is "Log". Its rows are pages 5, 6 and 7, and its child
    // 1 is therefore page 6.
    const QModelIndex log = proxy->index(3, 0);
    QMetaObject::invokeMethod(tree, "clicked", Q_ARG(QVariant, QVariant::fromValue(proxy->index(1, 0, log))));
    EXPECT_EQ(currentPage(setup), 6);
    QMetaObject::invokeMethod(tree, "clicked", Q_ARG(QVariant, QVariant::fromValue(proxy->index(0, 0))));
    // Row 0 is the section "Device". A click on it must leave page 6 open and not jump to that
    // section's first page.
    EXPECT_EQ(currentPage(setup), 6);
    QMetaObject::invokeMethod(setup, "askCancelFirmwareUpdate", Q_ARG(QVariant, 10));
}

// The setup tree's shown row texts, by their text.
void CollectRowTexts(QQuickItem* item, QList<QQuickItem*>& rows) {
    // isVisible() is also false when a parent item is hidden, so rows inside a folded section are
    // left out.
    if (item->objectName() == QLatin1String("setupTreeRowText") && item->isVisible()) {
        rows << item;
    }
    // Walks the visual children and not the QObject children, as the items a view creates are
    // found by their visual parent.
    for (QQuickItem* child : item->childItems()) {
        CollectRowTexts(child, rows);
    }
}

// Gives the first shown row with this text, or nullptr when its section is folded or the filter
// hides it. The view may replace its items, so look the row up again after a change instead of
// keeping the pointer.
QQuickItem* TreeRowText(QQuickWindow* setup, const QString& text) {
    QList<QQuickItem*> rows;
    CollectRowTexts(setup->contentItem(), rows);
    for (QQuickItem* row : rows) {
        if (row->property("text").toString() == text) {
            return row;
        }
    }
    return nullptr;
}

// A click on a section folds or unfolds it and nothing more: the open page's row stays
// selected and drawn brighter, and the section is drawn as before.
TEST_F(SetupWindow, ASectionClickKeepsTheOpenPageHighlighted) {
    QQuickWindow* setup = openSetup(openWindow(true), 7);
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(waitExposed(setup));
    const QColor bright(QStringLiteral("#FFFFFF"));
    // The same click is made twice: the first folds "Log", the second unfolds it, and all the
    // checks hold after each.
    for (const char* fold : {"folded", "unfolded"}) {
        SCOPED_TRACE(fold);
        QQuickItem* section = TreeRowText(setup, QStringLiteral("Log"));
        ASSERT_NE(section, nullptr);
        // A real mouse event at the middle of the text, in window coordinates, so the tree's own
        // mouse handling is tested and not just its signal.
        QTest::mouseClick(setup, Qt::LeftButton, Qt::NoModifier,
                          section->mapToScene(QPointF(section->width() / 2, section->height() / 2)).toPoint());
        runPosted();
        EXPECT_EQ(currentPage(setup), 7);
        const QModelIndexList selected = selectionOf(setup)->selectedIndexes();
        // The selection lives in the selection model, so "Audit log" stays selected even while its
        // section is folded and the row is not drawn.
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(displayOf(selected.first()), QStringLiteral("Audit log"));
        EXPECT_NE(section->property("color").value<QColor>(), bright);
        grabAndSave(setup, QStringLiteral("setup-tree-section-") + QLatin1String(fold));
    }
    QQuickItem* page = TreeRowText(setup, QStringLiteral("Audit log"));
    ASSERT_NE(page, nullptr) << "shown again once unfolded";
    EXPECT_EQ(page->property("color").value<QColor>(), bright);
    // A neighbour in the same section must be darker; otherwise the check above would also pass if
    // every page row were bright.
    EXPECT_NE(TreeRowText(setup, QStringLiteral("System log"))->property("color").value<QColor>(), bright);
    QMetaObject::invokeMethod(setup, "askCancelFirmwareUpdate", Q_ARG(QVariant, 10));
}

// A message that is only read offers one answer: "Close" never stands beside "Cancel".
TEST_F(SetupWindow, EveryMessageOnlyReadOffersCloseAlone) {
    QQuickWindow* setup = openSetup(openWindow(true), 0);
    ASSERT_NE(setup, nullptr);
    // findChildren sees only objects that exist, so every page is shown once before the dialogs
    // are gathered.
    for (int page = 0; page < 10; ++page) {
        QMetaObject::invokeMethod(setup, "selectTree", Q_ARG(QVariant, page));
        runPosted();
    }
    QStringList messages;
    for (QQuickWindow* dialog : setup->findChildren<QQuickWindow*>()) {
        // A property the object does not have reads as an invalid QVariant, which tells message
        // dialogs from other windows.
        if (!dialog->property("applyClose").isValid()) {
            continue;  // not a message dialog
        }
        const QString name = dialog->objectName();
        const bool apply = dialog->property("applyButtonVisible").toBool();
        const QString cancel = dialog->property("cancelButtonText").toString();
        // With the apply button visible there are two answers, and then neither of them may read
        // "Close".
        EXPECT_FALSE(apply && (cancel == QLatin1String("Close") ||
                               dialog->property("applyButtonText").toString() == QLatin1String("Close")))
            << name.toStdString();
        if (!apply && cancel == QLatin1String("Close")) {
            messages << name;
        }
    }
    // These dialogs must be among those found with "Close" alone. Without this check the loop
    // would also pass if it had found no message dialog at all.
    for (const char* name : {"backupMessageDialog", "credentialMessageDialog", "validationDialog",
                             "groupMessageDialog", "userMessageDialog"}) {
        EXPECT_TRUE(messages.contains(QLatin1String(name))) << name << " in " << messages.join(' ').toStdString();
    }
    QMetaObject::invokeMethod(setup, "askCancelFirmwareUpdate", Q_ARG(QVariant, 10));
}

TEST_F(SetupWindow, TheLocalSettingsPageShowsTheStoredValuesAndSavesWithoutALanguageChoice) {
    settings()->setLanguage(QStringLiteral("English"));
    settings()->saveSetting();
    // The view model is a singleton that SetUp does not reset, so the values the page should show
    // are set here before the window is made.
    LocalSettingViewModel* model = LocalSettingViewModel::getInstance();
    model->setLanguage(QStringLiteral("English"));
    model->setLiveBufferLength(200);
    model->setLocalRecordingTime(30);
    model->setLocalRecordingFormat(1);
    model->setLocalRecordingPath(QStringLiteral("/recordings/local"));

    QQuickWindow* setup = openSetup(openWindow(true), 8);
    ASSERT_NE(setup, nullptr);
    auto* page = child<QQuickItem>(setup, "systemLocalSettingsView");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(child<QQuickItem>(page, "localSettingsHeading")->property("text").toString(), QStringLiteral("Local Settings"));
    EXPECT_EQ(child<QQuickItem>(page, "languageBox")->property("currentText").toString(), QStringLiteral("English"));
    // The boxes show the numbers with their unit: 200 becomes "200 ms" and 30 becomes "30
    // Minutes". Recording format 1 appears as the media file entry.
    EXPECT_EQ(child<QQuickItem>(page, "bufferBox")->property("currentText").toString(), QStringLiteral("200 ms"));
    EXPECT_EQ(child<QQuickItem>(page, "timeBox")->property("currentText").toString(), QStringLiteral("30 Minutes"));
    EXPECT_EQ(child<QQuickItem>(page, "formatBox")->property("currentText").toString(),
              QStringLiteral("Vantora Media (*.vzm)"));
    EXPECT_EQ(child<QQuickItem>(page, "folderText")->property("text").toString(), QStringLiteral("/recordings/local"));
    ASSERT_TRUE(waitExposed(setup));
    grabAndSave(setup, QStringLiteral("local-settings"));

    // OK with no language selected saves the rest and keeps the stored language.
    child<QQuickItem>(page, "languageBox")->setProperty("currentIndex", -1);
    // Entry 5 is the 500 ms expected in the file below, so the value moves from 200 to 500 and the
    // save can be seen.
    child<QQuickItem>(page, "bufferBox")->setProperty("currentIndex", 5);
    QSignalSpy shown(model, &LocalSettingViewModel::showMessageBox);
    QMetaObject::invokeMethod(page, "apply");
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), QStringLiteral("Local settings changed"));
    const auto stored = readBack();
    EXPECT_EQ(stored->language(), QStringLiteral("English"));
    EXPECT_EQ(stored->liveBufferLength(), 500);
    auto* result = child<QQuickWindow>(page, "localSettingsResult");
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isVisible());
    EXPECT_EQ(child<QQuickItem>(result, "messageText")->property("text").toString(), QStringLiteral("Local settings changed"));
    // This message carries no restart, so closing it must leave the count at 0.
    result->close();
    EXPECT_EQ(m_restarts, 0);
    QMetaObject::invokeMethod(setup, "askCancelFirmwareUpdate", Q_ARG(QVariant, 10));
}

// Every window keeps its setup window, and so its local settings page, once it has opened one;
// the view model is the process's one. Its answer shows in the page that saved, only there, so
// one message and one restart follow a language change.
TEST_F(SetupWindow, OnlyThePageThatSavedAnswersTheLocalSettingsResult) {
    // The file and the singleton view model both start from English, so that picking German below
    // counts as a change, whatever an earlier test left.
    settings()->setLanguage(QStringLiteral("English"));
    settings()->saveSetting();
    LocalSettingViewModel::getInstance()->setLanguage(QStringLiteral("English"));
    QQuickWindow* first = openWindow(true);
    QQuickWindow* second = openWindow(false);
    QQuickWindow* hidden = openSetup(first, 8);
    ASSERT_NE(hidden, nullptr);
    ASSERT_TRUE(waitExposed(hidden));
    // The window is hidden, not destroyed: its page still exists and is still there when the
    // shared view model sends its signal.
    QMetaObject::invokeMethod(hidden, "askCancelFirmwareUpdate", Q_ARG(QVariant, 10));
    ASSERT_FALSE(hidden->isVisible());
    QQuickWindow* setup = openSetup(second, 8);
    ASSERT_NE(setup, nullptr);
    ASSERT_NE(setup, hidden);
    ASSERT_TRUE(waitExposed(setup));
    auto* page = child<QQuickItem>(setup, "systemLocalSettingsView");
    ASSERT_NE(page, nullptr);

    // Entry 9 is German, as the file shows after the save.
    child<QQuickItem>(page, "languageBox")->setProperty("currentIndex", 9);
    QMetaObject::invokeMethod(page, "apply");
    auto* question = child<QQuickWindow>(page, "languageQuestion");
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(question->isVisible());
    // A changed language is asked about first. The save follows from the question's apply button,
    // whose signal is sent here in place of a click.
    QMetaObject::invokeMethod(child<QQuickItem>(question, "applyButton"), "clicked");
    runPosted();
    EXPECT_EQ(readBack()->language(), QStringLiteral("German"));

    auto* shown = child<QQuickWindow>(page, "localSettingsResult");
    // Looked up in the hidden window's page: this dialog exists as well and must stay closed, or
    // the one save would bring two messages and two restarts.
    auto* other = child<QQuickWindow>(child<QQuickItem>(hidden, "systemLocalSettingsView"), "localSettingsResult");
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(other->isVisible());
    EXPECT_EQ(child<QQuickItem>(shown, "messageText")->property("text").toString(), QStringLiteral("The system restarts"));
    ASSERT_TRUE(waitExposed(shown));
    grabAndSave(shown, QStringLiteral("local-settings-restart"));
    QMetaObject::invokeMethod(child<QQuickItem>(shown, "cancelButton"), "clicked");
    runPosted();
    // The restart comes from closing the message, and there is exactly one although two pages
    // exist.
    EXPECT_EQ(m_restarts, 1);
    QMetaObject::invokeMethod(setup, "askCancelFirmwareUpdate", Q_ARG(QVariant, 10));
    // Put back for the tests that follow, since the view model lives as long as the process.
    LocalSettingViewModel::getInstance()->setLanguage(QStringLiteral("English"));
}

TEST_F(SetupWindow, TheMaintenancePageShowsTheVersionAndABackupResultWithItsFile) {
    QQuickWindow* main = openWindow(true);
    QQuickWindow* setup = openSetup(main, 9);
    ASSERT_NE(setup, nullptr);
    auto* page = child<QQuickItem>(setup, "systemMaintenanceView");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(child<QQuickItem>(page, "maintenanceHeading")->property("text").toString(), QStringLiteral("Maintenance"));
    // The text is the version, a comma and the build date. The date is taken from the window's own
    // view model, so the test does not depend on the day of the build.
    const QString version = child<QQuickItem>(page, "versionText")->property("text").toString();
    EXPECT_EQ(version, QStringLiteral("v1.0.0, ") +
                           m_handler->window(m_handler->windowKeys().first())->mainViewModel()->buildDate());
    for (const char* button : {"openLogButton", "backupButton", "restoreButton", "resetButton", "licenseButton"}) {
        auto* item = child<QQuickItem>(page, button);
        ASSERT_NE(item, nullptr) << button;
        EXPECT_FALSE(item->property("text").toString().isEmpty()) << button;
    }
    ASSERT_TRUE(waitExposed(setup));
    grabAndSave(setup, QStringLiteral("maintenance"));

    // The window's own view model answers into the page's dialog.
    service()->Answer("BackupService", [](const std::shared_ptr<Vantora::RequestBase>&) {
        auto response = std::make_shared<Vantora::Core::BackupServiceResponse>();
        response->backupFilePath = "/backups/VantoraViewer_20261227_101500.zrk";
        return std::vector<std::shared_ptr<Vantora::ResponseBase>>{response};
    });
    // The page shows the answers of its window's view model, so the backup has to start from this
    // one; a model made in the test would not reach the dialog.
    SystemMaintenanceViewModel* model = m_handler->window(m_handler->windowKeys().first())->systemMaintenanceViewModel();
    QSignalSpy shown(model, &SystemMaintenanceViewModel::showMessageBox);
    model->startBackup(QStringLiteral("/backups"));
    ASSERT_TRUE(shown.wait(10000));
    auto* result = child<QQuickWindow>(page, "maintenanceResult");
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isVisible());
    // The title and the outcome are joined by a space, and the file follows on a line of its own.
    EXPECT_EQ(child<QQuickItem>(result, "messageText")->property("text").toString(),
              QStringLiteral("Backup Success\n/backups/VantoraViewer_20261227_101500.zrk"));
    QMetaObject::invokeMethod(child<QQuickItem>(result, "cancelButton"), "clicked");
    EXPECT_FALSE(result->isVisible());
    // A backup's message has no restart flag, so closing it starts nothing.
    EXPECT_EQ(m_restarts, 0);
    QMetaObject::invokeMethod(setup, "askCancelFirmwareUpdate", Q_ARG(QVariant, 10));
}

// One way of closing a restart message: the page that shows it, the dialog's name and the button
// used.
struct RestartCase {
    const char* name;
    int page;
    const char* dialog;
    const char* closedBy;  // the dialog's own "Close", or the × of its title bar
};

// "The system restarts" after a language change and the outcome of a restore or reset
// restart the program however the message is closed.
TEST_F(SetupWindow, TheRestartMessageRestartsWhenClosedByItsCloseOrItsX) {
    const RestartCase cases[] = {
        {"language, Close", 8, "localSettingsResult", "cancelButton"},
        {"language, x", 8, "localSettingsResult", "closeButton"},
        {"restore, x", 9, "maintenanceResult", "closeButton"},
        {"reset, Close", 9, "maintenanceResult", "cancelButton"},
    };
    QQuickWindow* main = openWindow(true);
    MultiWindow* window = m_handler->window(m_handler->windowKeys().first());
    // The main window stays open for all cases; the setup window is opened on the case's page and
    // closed again at the end of each round.
    for (const RestartCase& c : cases) {
        SCOPED_TRACE(c.name);
        QQuickWindow* setup = openSetup(main, c.page);
        ASSERT_NE(setup, nullptr);
        if (c.page == 8) {
            // The page answers only the save it made itself.
            QObject* page = child<QQuickItem>(setup, "systemLocalSettingsView");
            ASSERT_NE(page, nullptr);
            // The signal is sent here without a real save, so the mark that a save would leave on
            // the page is set by hand and taken away afterwards.
            page->setProperty("awaitingResult", true);
            emit LocalSettingViewModel::getInstance()->showMessageBox(QStringLiteral("The system restarts"), true);
            page->setProperty("awaitingResult", false);
        } else {
            emit window->systemMaintenanceViewModel()->showMessageBox(QStringLiteral("Restore"), QStringLiteral("Success"),
                                                                      true, QString());
        }
        auto* result = child<QQuickWindow>(setup, c.dialog);
        ASSERT_NE(result, nullptr);
        // Checked without a wait, so the dialog has to open while the signal is being delivered.
        ASSERT_TRUE(result->isVisible());
        const int before = m_restarts;
        QQuickItem* button = nullptr;
        // More than one item below the dialog may carry the name, so a visible one is picked; if
        // several are visible, the last one found is used.
        for (QQuickItem* candidate : result->findChildren<QQuickItem*>(QString::fromLatin1(c.closedBy))) {
            button = candidate->isVisible() ? candidate : button;
        }
        ASSERT_NE(button, nullptr);
        QMetaObject::invokeMethod(button, "clicked");
        EXPECT_FALSE(result->isVisible());
        // Compared with the count taken in this round, as the restarts add up over the cases: 1
        // after the first and 4 after the last.
        EXPECT_EQ(m_restarts, before + 1);
        // A message shown again without a restart does not restart when it closes.
        result->show();
        // The restart must belong to the message and not to the dialog. If the flag stayed set
        // after the first close, this second close would raise the count again.
        result->close();
        EXPECT_EQ(m_restarts, before + 1);
        QMetaObject::invokeMethod(setup, "askCancelFirmwareUpdate", Q_ARG(QVariant, 10));
    }
}

// A window that builds its objects again rebuilds its setup window's device tree too.
TEST_F(SetupWindow, InitializingTheWindowsObjectsRebuildsTheSetupWindowsTree) {
    QQuickWindow* setup = openSetup(openWindow(true), 0);
    ASSERT_NE(setup, nullptr);
    auto* page = setup->property("deviceListPage").value<QObject*>();
    ASSERT_NE(page, nullptr);
    auto* tree = page->property("treeSource").value<QAbstractItemModel*>();
    ASSERT_NE(tree, nullptr);
    // The spy is attached once the tree is built, so the first build is not counted.
    QSignalSpy rebuilt(tree, &QAbstractItemModel::modelReset);
    m_handler->window(m_handler->windowKeys().first())->initializeObjects();
    // Exactly one reset, and within the call: none would leave the old tree in place, and two
    // would mean that it was built twice.
    EXPECT_EQ(rebuilt.count(), 1);
    QMetaObject::invokeMethod(setup, "askCancelFirmwareUpdate", Q_ARG(QVariant, 10));
}

} // namespace

#include "SetupTest.moc"
