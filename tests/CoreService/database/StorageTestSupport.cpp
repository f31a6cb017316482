#include "StorageTestSupport.h"

#include "PeerProcess.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace Vantora::Test {

std::string Sqlite(const QString& file, const QString& sql) {
    QProcess process;
    // A reader of a file in write-ahead-log mode may find it busy for a moment while another
    // connection commits or checkpoints; it waits, as the service's connections do.
    process.start(QStringLiteral("sqlite3"),
                  {QStringLiteral("-batch"), QStringLiteral("-cmd"), QStringLiteral(".timeout 10000"), file, sql});
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "sqlite3 did not finish: " << sql.toStdString();
        return std::string();
    }
    const QByteArray errors = process.readAllStandardError();
    if (!errors.isEmpty()) {
        ADD_FAILURE() << "sqlite3: " << errors.toStdString() << " for " << sql.toStdString();
    }
    std::string out = process.readAllStandardOutput().toStdString();
    while (!out.empty() && out.back() == '\n') {
        out.pop_back();
    }
    return out;
}

void StorageTest::SetUp() {
    VANTORA_REQUIRE_PROGRAM("sqlite3", "sqlite3");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/" + info->test_suite_name() +
               "." + info->name();
    QDir(m_folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(m_folder));
}

void StorageTest::TearDown() {
    QDir(m_folder).removeRecursively();
}

} // namespace Vantora::Test
