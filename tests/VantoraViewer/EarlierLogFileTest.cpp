// The program started on a log.sqlite an earlier version left (its tables and 300,000 event
// rows, none of the searches' indexes), walked on Xvfb: the licence, the first run, the login
// and the monitoring screen come as on a new installation while the service builds the
// indexes behind them; the logout and the close come once they are there, and the file keeps
// the old rows beside the login's audit row.
#include "EarlierLogSchema.h"
#include "FirstStepsWalk.h"
#include "PeerProcess.h"

#include "ProgramStart.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>
#include <memory>
#include <spdlog/spdlog.h>

using namespace Vantora::Test::Walk;

namespace {

// Used for both the seeding and the expected result, so the two stay in step.
constexpr int kOldRows = 300000;

// A file that cannot be opened reads as empty, which fails the checks for expected log lines.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The name pattern leaves out the indexes SQLite makes itself for keys, which are named
// "sqlite_autoindex_...". The count comes back as text, hence the string comparisons.
QString indexCount() {
    return storedLogs(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='index' AND name LIKE 'IX_%'"));
}

TEST(EarlierLogFile, TheLoginComesAtOnceAndTheIndexesFollowWithEveryRowKept) {
    VANTORA_REQUIRE_PROGRAM("sqlite3", "sqlite3");
    const QString data = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Marqen Stavlor/VantoraViewer");
    ASSERT_TRUE(QDir().mkpath(data));
    QProcess seed;
    // The recursive query counts i from 1 to kOldRows and writes one event per number, with i in
    // its id and its times. The file has to be complete before the program starts, so that it
    // opens an existing database instead of creating one.
    seed.start(QStringLiteral("sqlite3"),
               {data + QStringLiteral("/log.sqlite"),
                QString::fromUtf8(Vantora::Test::kEarlierVersionTable) +
                    QString::fromUtf8(Vantora::Test::kEarlierLogTables) +
                    QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<%1) "
                                   "INSERT INTO T_EVENT_LOG SELECT 'old'||i, i, i, 'MotionDetection', 'd1', '1', 1, "
                                   "'{}' FROM n;")
                        .arg(kOldRows)});
    ASSERT_TRUE(seed.waitForFinished(60000));
    ASSERT_EQ(seed.exitCode(), 0) << seed.readAllStandardError().toStdString();
    // Starting from none, the 5 indexes awaited later can only come from the program's own run.
    ASSERT_EQ(indexCount(), QStringLiteral("0"));

    std::vector<Step> steps = {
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
        {"login", [] { return pageShown("loginView"); },
         [] {
             save(mainWindow(), QStringLiteral("earlier-log-file-login.png"));
             logIn();
         }},
        {"monitoring", [] { return !pageShown("loginView") && shown("shortcutBoxView") && selectedGrid() != nullptr; },
         [] { save(mainWindow(), QStringLiteral("earlier-log-file-monitoring.png")); }},
        {"indexes built", [] { return indexCount() == QStringLiteral("5"); },
         [] {
             QObject* logout = find("logoutMenuItem");
             ASSERT_NE(logout, nullptr);
             QMetaObject::invokeMethod(logout, "triggered");
         }},
        {"logged out", [] { return pageShown("loginView"); }, [] { click("closeButton"); }},
    };
    const int exitCode = run(steps, "VantoraViewerEarlierLogFileTests", std::chrono::seconds(240));
    expectCleanEnd(exitCode, steps);

    // The id pattern keeps events logged during the run out of the count. Count, earliest and
    // latest time together must read "300000 1 300000", so a lost row changes the count and a lost
    // first or last row the range too.
    EXPECT_EQ(storedLogs(QStringLiteral("SELECT count(*) || ' ' || min(CREATE_TIME) || ' ' || max(CREATE_TIME) "
                                        "FROM T_EVENT_LOG WHERE EVENT_LOG_ID LIKE 'old%'")),
              QStringLiteral("%1 1 %1").arg(kOldRows));
    // The login has to be written to the old file's audit table as well, not just leave the old
    // rows alone.
    EXPECT_EQ(storedLogs(QStringLiteral("SELECT USERNAME FROM T_AUDIT_LOG WHERE ACTION_TYPE='User Login'")),
              QStringLiteral("admin"));
    EXPECT_EQ(storedLogs(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    // Loggers may still hold lines in their buffers, so they are flushed before app.log is read.
    spdlog::apply_all([](const std::shared_ptr<spdlog::logger>& logger) { logger->flush(); });
    const QByteArray log = contents(Vantora::Viewer::logFolder() + QStringLiteral("/app.log"));
    EXPECT_TRUE(log.contains("Building 5 indexes of the log database in the background")) << log.toStdString();
    // One line for each index announced above, so an index that was begun but not finished shows
    // up as a lower count.
    EXPECT_EQ(log.count("Built the log database's index"), 5);
    EXPECT_FALSE(log.contains("Failed to create the index"));
}

} // namespace
