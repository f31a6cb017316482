#include "LogCapture.h"
#include "ProgramStart.h"
#include "SingleInstanceLock.h"
#include "WaitUntil.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Vantora::Viewer;

namespace {

// A lock file of the test's own, so that runs side by side never meet.
class LockFolder {
public:
    QString file() const { return m_dir.path() + "/instance.lock"; }

private:
    QTemporaryDir m_dir;
};

// Sets an environment variable for the test's life (unset: absent), then puts it back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<QByteArray>& value) : m_name(name) {
        if (qEnvironmentVariableIsSet(name)) {
            m_old = qgetenv(name);
        }
        value ? qputenv(name, *value) : qunsetenv(name);
    }
    ~ScopedEnv() { m_old ? qputenv(m_name, *m_old) : qunsetenv(m_name); }

private:
    const char* m_name;
    std::optional<QByteArray> m_old;
};

mode_t ModeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

} // namespace

TEST(CheckRunning, TheFirstTakesTheLockAndASecondSeesItHeld) {
    LockFolder folder;
    SingleInstanceLock first(folder.file());
    EXPECT_FALSE(checkRunning(first));
    EXPECT_EQ(ModeOf(folder.file()), 0600u);
    SingleInstanceLock second(folder.file());
    EXPECT_TRUE(checkRunning(second));
    SingleInstanceLock third(folder.file());
    EXPECT_TRUE(checkRunning(third));
    first.Release();
    EXPECT_FALSE(checkRunning(third));
    EXPECT_TRUE(checkRunning(second));
}

// The lock of a process that is killed goes with it: its file stays, and blocks nothing.
TEST(CheckRunning, ALockHeldByAKilledProcessGoesWithIt) {
    LockFolder folder;
    // The holder is one process: the shell opens and locks the file (flock of util-linux),
    // then becomes the sleep that keeps it open.
    QProcess holder;
    holder.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exec 9>\"$0\" && flock -n 9 && echo held && exec sleep 600"),
                                        folder.file()});
    ASSERT_TRUE(holder.waitForStarted(10000));
    QByteArray said;
    ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
        holder.waitForReadyRead(10);
        said += holder.readAllStandardOutput();
        return said.contains("held");
    }));
    SingleInstanceLock lock(folder.file());
    EXPECT_TRUE(checkRunning(lock));
    ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
    ASSERT_TRUE(holder.waitForFinished(10000));
    EXPECT_TRUE(QFile::exists(folder.file()));
    EXPECT_FALSE(checkRunning(lock));
}

// The lock file's folder: the account's runtime folder when it is truly its own, else a
// folder of its own in the temporary folder; never one that someone else could write.
TEST(SingleInstanceLock, LivesInAFolderOnlyTheAccountCanWrite) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString own = root.path() + "/run-own";
    const QString loose = root.path() + "/run-loose";
    const QString link = root.path() + "/run-link";
    const QString tmp = root.path() + "/tmp";
    ASSERT_TRUE(QDir().mkpath(own) && QDir().mkpath(loose) && QDir().mkpath(tmp));
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0700), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(loose).constData(), 0777), 0);
    ASSERT_TRUE(QFile::link(own, link));
    const QString inTmp = tmp + QStringLiteral("/vantora-%1").arg(::geteuid());
    struct Case {
        const char* what;
        std::optional<QByteArray> runtime;
        QString folder;
    };
    const Case cases[] = {
        {"its own runtime folder", QFile::encodeName(own), own},
        {"a runtime folder others may write", QFile::encodeName(loose), inTmp},
        {"a runtime folder that is a link", QFile::encodeName(link), inTmp},
        {"a relative runtime folder", QByteArray("run-own"), inTmp},
        {"no runtime folder", std::nullopt, inTmp},
    };
    ScopedEnv tmpDir("TMPDIR", QFile::encodeName(tmp));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedEnv runtime("XDG_RUNTIME_DIR", c.runtime);
        const QString path = SingleInstanceLock::DefaultPath();
        EXPECT_EQ(QFileInfo(path).absolutePath(), c.folder);
        EXPECT_TRUE(QFileInfo(path).fileName().contains(QLatin1String(kSingleInstanceKey)));
        EXPECT_EQ(ModeOf(c.folder), 0700u);
    }
    if (::geteuid() != 0) {
        return; // handing the temporary folder's name to another account needs root
    }
    // Another account made "vantora-<uid>" first: the data folder, which is the account's own.
    ASSERT_TRUE(QDir(inTmp).removeRecursively() && QDir().mkpath(inTmp));
    ASSERT_EQ(::chown(QFile::encodeName(inTmp).constData(), 1, 1), 0);
    ScopedEnv runtime("XDG_RUNTIME_DIR", std::nullopt);
    Vantora::Test::LogCapture log;
    const QString path = SingleInstanceLock::DefaultPath();
    EXPECT_EQ(QFileInfo(path).absolutePath(), QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    EXPECT_TRUE(log.Contains("belongs to another account"));
}

struct RestartCase {
    const char* name;
    bool restart;
    int holderLeavesAfterWaits;  // -1: the holder stays
    bool expectRunning;
    int expectWaits;
    int expectStillRunningLines;
};

class SingleInstanceRule : public ::testing::TestWithParam<RestartCase> {};

TEST_P(SingleInstanceRule, WaitsOnlyWithRestartAndAtMostSixTimes) {
    const RestartCase& c = GetParam();
    LockFolder folder;
    SingleInstanceLock holder(folder.file());
    ASSERT_TRUE(holder.TryLock());
    SingleInstanceLock lock(folder.file());
    Vantora::Test::LogCapture log;
    int waits = 0;
    // The wait is the test's clock: no time passes, the holder leaves when the case says.
    const bool running = anotherInstanceRuns(lock, c.restart, [&] {
        ++waits;
        if (waits == c.holderLeavesAfterWaits) {
            holder.Release();
        }
    });
    EXPECT_EQ(running, c.expectRunning);
    EXPECT_EQ(waits, c.expectWaits);
    EXPECT_EQ(log.Count("Program is still running.. check restart option"), c.expectStillRunningLines);
    EXPECT_EQ(log.Count("SHM_KEY=" + folder.file().toStdString()), c.expectStillRunningLines);
}

const RestartCase kRestartCases[] = {
    {"WithoutRestartGivesUpAtOnce", false, -1, true, 0, 0},
    {"RestartTriesSevenTimes", true, -1, true, 6, 7},
    {"RestartStartsOnceTheFirstHasEnded", true, 2, false, 2, 2},
};

INSTANTIATE_TEST_SUITE_P(Cases, SingleInstanceRule, ::testing::ValuesIn(kRestartCases),
                         [](const auto& info) { return std::string(info.param.name); });
