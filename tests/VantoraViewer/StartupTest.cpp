// The program as a person meets it on a new installation: runProgram in this process, over
// the real bridge and service on an empty data folder, driven through its windows on Xvfb.
#include "FirstStepsWalk.h"
#include "ProgramWalk.h"

#include "ProgramStart.h"

#include "QLocalSettings.h"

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

using namespace Vantora::Test::Walk;

namespace {

const QString kPassword = QStringLiteral("Vx7!kq2Lm");
const QString kWrongPassword = QStringLiteral("Wr0ng!pass");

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

// The display's keyboard and pointer, one xdotool command at a time.
QProcess g_hands;

bool passwordFieldTakesKeys() {
    QObject* field = find("passwordField");
    auto* input = field ? field->property("textField").value<QQuickItem*>() : nullptr;
    return input && input->hasActiveFocus() && mainWindow()->isActive();
}

// The error dialog has the keyboard, as the window manager gave it when it opened.
bool errorDialogTakesKeys() {
    auto* dialog = qobject_cast<QWindow*>(errorDialog());
    if (!dialog || !dialog->isVisible() || !dialog->isExposed()) {
        return false;
    }
    QProcess active;
    active.start(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
    active.waitForFinished(10000);
    return active.readAllStandardOutput().trimmed().toULongLong() == dialog->winId();
}

bool saveBoxTicked() {
    return find("savePasswordCheck")->property("checked").toBool();
}

int g_failedLogins = 0;
QByteArray g_beforeExit;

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
             EXPECT_EQ(logout->property("text").toString(), QStringLiteral("Logout (admin)"));
             QMetaObject::invokeMethod(logout, "triggered");
         }},
        {"logged out", [] { return pageShown("loginView"); },
         [] {
             // The window's tabs, screens and position are kept under the login id.
             for (const char* key : {"WindowPosition/admin", "Screen/admin", "Layout/admin"}) {
                 EXPECT_TRUE(QSettings(settingsFile(), QSettings::IniFormat).contains(QLatin1String(key))) << key;
             }
             EXPECT_EQ(text("idField"), QStringLiteral("admin"));
             xdotool(g_hands, clickOn(item("passwordField")));
         }},
        // A wrong password typed and sent by Return.
        {"password field", [] { return idle(g_hands) && passwordFieldTakesKeys(); },
         [] {
             xdotool(g_hands, {"key", "ctrl+a"});
             xdotool(g_hands, {"type", "--delay", "60", kWrongPassword});
             xdotool(g_hands, {"key", "Return"});
         }},
        {"wrong password", [] { return idle(g_hands) && errorShown() && errorDialogTakesKeys(); },
         [] {
             EXPECT_EQ(errorDialog()->property("message").toString(), QStringLiteral("Invalid ID or password."));
             // The form was saved as it was sent, and stays so although the login failed;
             // sealed, never in the clear.
             EXPECT_EQ(setting("Login/ID").toString(), QStringLiteral("admin"));
             EXPECT_EQ(savedPassword(), kWrongPassword);
             EXPECT_FALSE(settingsText().contains(kWrongPassword.toUtf8()));
             const QImage image = qobject_cast<QQuickWindow*>(errorDialog())->grabWindow();
             image.save(QStringLiteral(VANTORA_BINARY_DIR "/screenshots/startup-login-refused.png"));
             ++g_failedLogins;
             // Return only closes the dialog: no further login is sent (the lock below comes
             // at the sixth attempt, not earlier).
             xdotool(g_hands, {"key", "Return"});
         }},
        {"closed by Return", [] { return idle(g_hands) && !errorShown(); },
         [] {
             g_beforeExit = settingsText();
             xdotool(g_hands, clickOn(item("savePasswordCheck")));
         }},
        // Unticked by the pointer: the form changes, the file does not until a login.
        {"unticked", [] { return idle(g_hands) && !saveBoxTicked(); },
         [] {
             EXPECT_FALSE(find("autoLoginCheck")->property("checked").toBool());
             EXPECT_EQ(settingsText(), g_beforeExit);
             EXPECT_TRUE(setting("Login/SavePassword").toBool());
             xdotool(g_hands, clickOn(item("passwordField")));
         }},
        {"password field again", [] { return idle(g_hands) && passwordFieldTakesKeys(); },
         [] {
             EXPECT_EQ(settingsText(), g_beforeExit);
             xdotool(g_hands, {"key", "Return"});
         }},
        {"refused unticked", [] { return idle(g_hands) && errorShown() && errorDialogTakesKeys(); },
         [] {
             // That login wrote the unticked form: no ID, no password.
             EXPECT_EQ(setting("Login/ID").toString(), QString());
             EXPECT_FALSE(setting("Login/SavePassword").toBool());
             EXPECT_EQ(savedPassword(), QString());
             ++g_failedLogins;
             xdotool(g_hands, {"key", "KP_Enter"});
         }},
    };
    // Three more refusals reach the limit; the next attempt meets the lock.
    for (int i = 0; i < 4; ++i) {
        steps.push_back({"retry", [] { return idle(g_hands) && !errorShown(); }, [] { login(kWrongPassword); }});
        steps.push_back({"refused", [] { return errorShown(); },
                         [] {
                             const QString message = errorDialog()->property("message").toString();
                             if (g_failedLogins < 5) {
                                 EXPECT_EQ(message, QStringLiteral("Invalid ID or password."));
                             } else {
                                 EXPECT_TRUE(message.startsWith(QStringLiteral(
                                     "The user account has been locked. Please try again in ")))
                                     << message.toStdString();
                                 EXPECT_TRUE(message.endsWith(QStringLiteral(" seconds."))) << message.toStdString();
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
    const bool sandboxChosen = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
    const int exitCode = run(steps, "VantoraViewerStartupTests", std::chrono::seconds(240));

    EXPECT_EQ(exitCode, 0);
    // Chromium's sandbox is turned off for root only, and never over the user's own choice.
    if (!sandboxChosen) {
        EXPECT_EQ(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"), ::geteuid() == 0);
    }
    EXPECT_EQ(stepsDone(), steps.size()) << "stopped before step " << stepsDone();
    EXPECT_EQ(g_failedLogins, 6);
    // Leaving while logged out saves nothing.
    EXPECT_EQ(settingsText().toStdString(), g_beforeExit.toStdString());
    ASSERT_NE(warnings(), nullptr);
    EXPECT_TRUE(warnings()->list().isEmpty()) << warnings()->list().join('\n').toStdString();
    ASSERT_NE(messages(), nullptr);
    EXPECT_FALSE(messages()->text().contains(kPassword));
    EXPECT_FALSE(messages()->text().contains(kWrongPassword));
    releaseRecorders();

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
    EXPECT_TRUE(logs.contains("InitialPasswordSettingViewModel::initializePassword()"));
}

} // namespace
