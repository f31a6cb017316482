// The program as a person meets it on a new installation: runProgram in this process, over
// the real bridge and service on an empty data folder, driven through its windows on Xvfb.
#include "QmlWarnings.h"
#include "QtMessages.h"

#include "ProgramStart.h"

#include "QLocalSettings.h"

#include "TemporaryHome.h"
#include "XvfbDisplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <unistd.h>

namespace {

const QString kPassword = QStringLiteral("Vx7!kq2Lm");
const QString kWrongPassword = QStringLiteral("Wr0ng!pass");

// One step of the walk: it waits until `ready` holds, then checks and acts in `act`.
struct Step {
    const char* name;
    std::function<bool()> ready;
    std::function<void()> act;
};

QQuickWindow* mainWindow() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->objectName() == QLatin1String("mainWindow") && window->isExposed()) {
            return qobject_cast<QQuickWindow*>(window);
        }
    }
    return nullptr;
}

QObject* find(const char* name) {
    QQuickWindow* window = mainWindow();
    return window ? window->findChild<QObject*>(QString::fromLatin1(name)) : nullptr;
}

QString text(const char* name) {
    QObject* item = find(name);
    return item ? item->property("text").toString() : QString();
}

void click(const char* name) {
    QObject* item = find(name);
    ASSERT_NE(item, nullptr) << name;
    QMetaObject::invokeMethod(item, "clicked");
}

QString settingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/viewer_settings.ini");
}

QByteArray settingsText() {
    QFile file(settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The saved login password as the program reads the file back.
QString savedPassword() {
    QLocalSettings reader(settingsFile(), QSettings::IniFormat, nullptr);
    reader.loadSetting();
    return reader.password();
}

QVariant setting(const char* key) { return QSettings(settingsFile(), QSettings::IniFormat).value(QLatin1String(key)); }

bool pageShown(const char* name) { return find(name) != nullptr; }

// The window's login status, with the monitoring view (still an empty page) shown.
bool loggedIn() {
    QQuickWindow* window = mainWindow();
    QQmlContext* context = window ? QQmlEngine::contextForObject(window) : nullptr;
    QObject* mainViewModel = context ? context->contextProperty(QStringLiteral("mainViewModel")).value<QObject*>() : nullptr;
    return mainViewModel && mainViewModel->property("LoginStatus").toBool() &&
           find("pageLoader")->property("source").toUrl().isEmpty();
}

QObject* errorDialog() { return find("loginErrorDialog"); }

bool errorShown() {
    QObject* dialog = errorDialog();
    return dialog && dialog->property("visible").toBool();
}

void closeErrorDialog() {
    QMetaObject::invokeMethod(errorDialog(), "close");
}

void login(const QString& password) {
    find("passwordField")->setProperty("text", password);
    click("loginButton");
}

// The walk, run from a timer once the program's application exists.
std::vector<Step>* g_steps = nullptr;
std::size_t g_next = 0;
QByteArray g_beforeExit;
QmlWarnings* g_warnings = nullptr;
QtMessages* g_messages = nullptr;
int g_failedLogins = 0;

void drive() {
    // Made once the loop runs, after the program has routed Qt's messages to its loggers, so
    // that this recorder sees every warning and still hands each on to them.
    if (g_warnings == nullptr) {
        g_warnings = new QmlWarnings();
        g_messages = new QtMessages();
    }
    while (g_steps && g_next < g_steps->size()) {
        Step& step = (*g_steps)[g_next];
        if (!step.ready()) {
            return;
        }
        SCOPED_TRACE(step.name);
        ++g_next;
        step.act();
        if (::testing::Test::HasFatalFailure()) {
            QCoreApplication::exit(1);
            return;
        }
    }
}

void startDriving() {
    auto* poll = new QTimer(qApp);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, &drive);
    poll->start();
    // Bounds the walk should a screen never come.
    QTimer::singleShot(240000, qApp, [] { QCoreApplication::exit(99); });
}

TEST(Startup, LicenceFirstRunLoginMonitoringLogoutThenWrongPasswordsUntilTheLock) {
    std::vector<Step> steps = {
        {"licence", [] { return pageShown("licenseAgreementView"); },
         [] {
             EXPECT_FALSE(setting("Login/LicenseAgreed").toBool());
             find("acceptCheck")->setProperty("checked", true);
             click("okButton");
         }},
        {"first-run", [] { return pageShown("initialPasswordSettingView"); },
         [] {
             EXPECT_TRUE(setting("Login/LicenseAgreed").toBool());
             EXPECT_EQ(text("initialPasswordTitle"), QStringLiteral("Set up admin password"));
             find("initialPasswordBox")->setProperty("text", kPassword);
             find("confirmPasswordBox")->setProperty("text", kPassword);
             find("initialSavePasswordCheck")->setProperty("checked", true);
             QMetaObject::invokeMethod(find("initialSavePasswordCheck"), "clicked", Q_ARG(bool, true));
             EXPECT_EQ(text("passwordStatusText"), QStringLiteral("This password is available."));
             const QImage image = mainWindow()->grabWindow();
             QDir().mkpath(QStringLiteral(VANTORA_BINARY_DIR "/screenshots"));
             image.save(QStringLiteral(VANTORA_BINARY_DIR "/screenshots/first-run.png"));
             click("initialPasswordOkButton");
         }},
        {"login", [] { return pageShown("loginView") && text("idField") == QLatin1String("admin"); },
         [] {
             EXPECT_EQ(setting("Login/ID").toString(), QStringLiteral("admin"));
             EXPECT_TRUE(setting("Login/SavePassword").toBool());
             EXPECT_FALSE(settingsText().contains(kPassword.toUtf8())) << "the saved password is sealed";
             EXPECT_EQ(text("passwordField"), kPassword);
             EXPECT_EQ(savedPassword(), kPassword);
             click("loginButton");
         }},
        {"monitoring", [] { return !pageShown("loginView") && loggedIn(); },
         [] {
             EXPECT_FALSE(errorShown());
             EXPECT_EQ(setting("Login/ID").toString(), QStringLiteral("admin"));
             EXPECT_FALSE(settingsText().contains(kPassword.toUtf8()));
             QObject* logout = find("logoutMenuItem");
             ASSERT_NE(logout, nullptr);
             EXPECT_EQ(logout->property("text").toString(), QStringLiteral("Logout(admin)"));
             QMetaObject::invokeMethod(logout, "triggered");
         }},
        {"logged out", [] { return pageShown("loginView"); },
         [] {
             // The window's tabs, screens and position are kept under the login id.
             for (const char* key : {"WindowPosition/admin", "Screen/admin", "Layout/admin"}) {
                 EXPECT_TRUE(QSettings(settingsFile(), QSettings::IniFormat).contains(QLatin1String(key))) << key;
             }
             EXPECT_EQ(text("idField"), QStringLiteral("admin"));
             login(kWrongPassword);
         }},
        {"wrong password", [] { return errorShown(); },
         [] {
             EXPECT_EQ(errorDialog()->property("message").toString(), QStringLiteral("Invalid ID or password."));
             // A refused password never replaces the saved one.
             EXPECT_EQ(savedPassword(), kPassword);
             EXPECT_FALSE(settingsText().contains(kWrongPassword.toUtf8()));
             ++g_failedLogins;
             closeErrorDialog();
         }},
    };
    // Four more refusals reach the limit; the next attempt meets the lock.
    for (int i = 0; i < 5; ++i) {
        steps.push_back({"retry", [] { return !errorShown(); }, [] { login(kWrongPassword); }});
        steps.push_back({"refused", [] { return errorShown(); },
                         [] {
                             const QString message = errorDialog()->property("message").toString();
                             if (g_failedLogins < 5) {
                                 EXPECT_EQ(message, QStringLiteral("Invalid ID or password."));
                             } else {
                                 EXPECT_TRUE(message.startsWith(QStringLiteral(
                                     "The user account has been locked. Please try again in ")))
                                     << message.toStdString();
                                 EXPECT_TRUE(message.endsWith(QStringLiteral(" second(s).")));
                             }
                             ++g_failedLogins;
                             closeErrorDialog();
                         }});
    }
    steps.push_back({"exit", [] { return !errorShown(); },
                     [] {
                         const QImage image = mainWindow()->grabWindow();
                         image.save(QStringLiteral(VANTORA_BINARY_DIR "/screenshots/startup-login-locked.png"));
                         g_beforeExit = settingsText();
                         click("closeButton");
                     }});
    g_steps = &steps;
    qAddPreRoutine(&startDriving);

    QByteArray name("VantoraViewerStartupTests");
    char* argv[] = {name.data(), nullptr};
    int argc = 1;
    const bool sandboxChosen = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
    const int exitCode = Vantora::Viewer::runProgram(argc, argv);
    g_steps = nullptr;

    EXPECT_EQ(exitCode, 0);
    // Chromium's sandbox is turned off for root only, and never over the user's own choice.
    if (!sandboxChosen) {
        EXPECT_EQ(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"), ::geteuid() == 0);
    }
    EXPECT_EQ(g_next, steps.size()) << "stopped before step " << g_next;
    EXPECT_EQ(g_failedLogins, 6);
    // Leaving while logged out saves nothing.
    EXPECT_EQ(settingsText().toStdString(), g_beforeExit.toStdString());
    ASSERT_NE(g_warnings, nullptr);
    EXPECT_TRUE(g_warnings->list().isEmpty()) << g_warnings->list().join('\n').toStdString();
    ASSERT_NE(g_messages, nullptr);
    EXPECT_TRUE(g_messages->text().contains(QStringLiteral("InitialPasswordSettingViewModel::initializePassword()")));
    EXPECT_FALSE(g_messages->text().contains(kPassword));
    EXPECT_FALSE(g_messages->text().contains(kWrongPassword));
    // In the reverse order of their making: each puts back the handler it found.
    delete g_messages;
    g_messages = nullptr;
    delete g_warnings;
    g_warnings = nullptr;

    // No password reached a log file: the program's own lines and the service's.
    spdlog::apply_all([](const std::shared_ptr<spdlog::logger>& logger) { logger->flush(); });
    QByteArray logs;
    QDirIterator files(Vantora::Viewer::logFolder(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QByteArray content = file.readAll();
        logs += content;
        EXPECT_FALSE(content.contains(kPassword.toUtf8())) << file.fileName().toStdString();
        EXPECT_FALSE(content.contains(kWrongPassword.toUtf8())) << file.fileName().toStdString();
    }
    // The files looked at are the ones the walk wrote to.
    EXPECT_TRUE(logs.contains("Login to CoreService, Login ID=admin"));
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir home;
    if (!Vantora::Test::UseTemporaryHome(home)) {
        return 2;
    }
    // The single-instance segment is keyed by the temporary folder: this run's own.
    const QByteArray tmp = home.path().toUtf8() + "/tmp";
    QDir().mkpath(QString::fromUtf8(tmp));
    ::setenv("TMPDIR", tmp.constData(), 1);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    Vantora::Test::XvfbDisplay display;
    if (!display.Start()) {
        std::fprintf(stderr, "%s\n", display.error().c_str());
        return 1;
    }
    ::setenv("DISPLAY", display.display().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    return RUN_ALL_TESTS();
}
