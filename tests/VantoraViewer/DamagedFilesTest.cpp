// The program started on files a crash or an editor damaged, walked on Xvfb: a
// viewer_settings.ini whose layout list claims 2^28 + 1 entries (Qt's own INI reader reserves
// them and aborts) beside values damaged each in another way, and a log_settings.conf that is
// not UTF-8. It starts, takes the defaults for what it cannot read (naming the settings values
// it drops, silent about the log settings), and logs in as on a new installation; the logout
// leaves sound values in the file.
#include "FirstStepsWalk.h"

#include "ProgramStart.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>
#include <memory>
#include <spdlog/spdlog.h>

using namespace Vantora::Test::Walk;

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DamagedFiles, TheProgramStartsAndLogsInWithTheDefaultsForWhatItCannotRead) {
    // The program's data folder in the run's temporary home.
    const QString data = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Marqen Stavlor/VantoraViewer");
    const QString settings = data + QStringLiteral("/viewer_settings.ini");
    ASSERT_TRUE(QDir().mkpath(data + QStringLiteral("/logs")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTORA_SOURCE_DIR "/tests/QCoreServiceManager/testdata/damaged_viewer_settings.ini"),
                            settings));
    ASSERT_TRUE(QFile::setPermissions(settings, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QFile logSettings(data + QStringLiteral("/logs/log_settings.conf"));
    ASSERT_TRUE(logSettings.open(QIODevice::WriteOnly));
    logSettings.write("console_enable = true\na = '\xff'\n[normal]\nlevel = \"debug\"\n[stat]\n[qt]\n");
    logSettings.close();

    std::vector<Step> steps = {
        // The licence answer cannot be read: not agreed, as on a new installation.
        {"licence", [] { return pageShown("licenseAgreementView"); },
         [] {
             find("acceptCheck")->setProperty("checked", true);
             click("okButton");
         }},
        {"first-run", [] { return pageShown("initialPasswordSettingView"); },
         [] {
             find("initialPasswordBox")->setProperty("text", kAdminPassword);
             find("confirmPasswordBox")->setProperty("text", kAdminPassword);
             click("initialPasswordOkButton");
         }},
        // The damaged "save password" reads as off: nothing is filled in.
        {"login", [] { return pageShown("loginView"); },
         [] {
             EXPECT_TRUE(text("passwordField").isEmpty());
             logIn();
         }},
        // The admin's damaged layout list is read at the login.
        {"monitoring", [] { return !pageShown("loginView") && shown("shortcutBoxView") && selectedGrid() != nullptr; },
         [] {
             save(mainWindow(), QStringLiteral("damaged-files-monitoring.png"));
             QObject* logout = find("logoutMenuItem");
             ASSERT_NE(logout, nullptr);
             QMetaObject::invokeMethod(logout, "triggered");
         }},
        {"logged out", [] { return pageShown("loginView"); }, [] { click("closeButton"); }},
    };
    const int exitCode = run(steps, "VantoraViewerDamagedFilesTests", std::chrono::seconds(240));
    expectCleanEnd(exitCode, steps);

    spdlog::apply_all([](const std::shared_ptr<spdlog::logger>& logger) { logger->flush(); });
    const QByteArray log = contents(Vantora::Viewer::logFolder() + QStringLiteral("/app.log"));
    // Most settings are read before the loggers are set up: those lines reach app.log too.
    for (const char* key : {"Layout/admin", "Login/AutoLogin", "Login/SavePassword", "Main/Language"}) {
        EXPECT_TRUE(log.contains(QByteArray("viewer settings: the value of ") + key + " cannot be read and is dropped"))
            << key;
    }
    // The damaged log settings leave the values before reading and nothing in the log.
    EXPECT_FALSE(log.contains("log_settings")) << log.toStdString();
    EXPECT_FALSE(log.contains("the file is not valid UTF-8"));
    EXPECT_TRUE(log.contains("Login to CoreService, Login ID=admin"));
    // The logout wrote the window's layouts in place of the damaged list.
    const QByteArray after = contents(settings);
    EXPECT_TRUE(after.contains("\n[Layout]\nadmin=@Variant(")) << after.toStdString();
    EXPECT_FALSE(after.contains("QList<QStringList>\\0\\x10\\0\\0\\x1)")) << after.toStdString();
}

} // namespace
