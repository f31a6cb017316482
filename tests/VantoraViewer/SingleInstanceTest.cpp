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

#include <functional>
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

// The lock guards the data folder: it lives in it whatever the runtime and temporary folders
// of the start are, so two starts on one data folder always meet.
TEST(SingleInstanceLock, LivesInTheDataFolderWhateverTheEnvironment) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString own = root.path() + "/run-own";
    const QString loose = root.path() + "/run-loose";
    ASSERT_TRUE(QDir().mkpath(own) && QDir().mkpath(loose));
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0700), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(loose).constData(), 0555), 0);
    ScopedEnv data("XDG_DATA_HOME", QFile::encodeName(root.path() + "/data"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    ASSERT_TRUE(folder.startsWith(root.path() + "/data/"));
    struct Case {
        const char* what;
        std::optional<QByteArray> runtime;
        std::optional<QByteArray> tmp;
    };
    const Case cases[] = {
        {"its own runtime folder", QFile::encodeName(own), QFile::encodeName(root.path())},
        {"a runtime folder nobody may write", QFile::encodeName(loose), QFile::encodeName(root.path())},
        {"no runtime folder", std::nullopt, QFile::encodeName(root.path())},
        {"no runtime folder, another temporary folder", std::nullopt, QFile::encodeName(own)},
        {"neither", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedEnv runtime("XDG_RUNTIME_DIR", c.runtime);
        ScopedEnv tmp("TMPDIR", c.tmp);
        const QString path = SingleInstanceLock::DefaultPath();
        EXPECT_EQ(QFileInfo(path).absolutePath(), folder);
        EXPECT_TRUE(QFileInfo(path).fileName().contains(QLatin1String(kSingleInstanceKey)));
    }
    // The first start makes the data folder owner-only, with the lock in it.
    SingleInstanceLock lock(SingleInstanceLock::DefaultPath());
    EXPECT_EQ(lock.TryLock(), SingleInstanceLock::Outcome::Taken);
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(lock.Path()), 0600u);
}

// Whatever else stands at the lock's name is neither followed, locked nor removed: the start
// is told it cannot be guarded, and says why. A second start is refused as long as it stands.
TEST(SingleInstanceLock, ALockThatCannotBeMadeFailsAndSaysWhy) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString target = root.path() + "/elsewhere";
    struct Case {
        const char* what;
        std::function<bool(const QString&)> plant;
        const char* error;
    };
    const Case cases[] = {
        {"a link to a file that is not there", [&](const QString& at) { return QFile::link(target, at); },
         "it cannot be opened"},
        {"a link to a file",
         [&](const QString& at) {
             QFile file(target);
             return file.open(QIODevice::WriteOnly) && QFile::link(target, at);
         },
         "it cannot be opened"},
        {"a folder", [](const QString& at) { return QDir().mkpath(at); }, "it cannot be opened"},
        {"a pipe", [](const QString& at) { return ::mkfifo(QFile::encodeName(at).constData(), 0600) == 0; },
         "it is not a regular file"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(target);
        const QString path = root.path() + QStringLiteral("/data%1/instance.lock").arg(index++);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        ASSERT_TRUE(c.plant(path));
        const bool targetBefore = QFileInfo::exists(target);
        SingleInstanceLock lock(path);
        Vantora::Test::LogCapture log;
        EXPECT_EQ(lock.TryLock(), SingleInstanceLock::Outcome::Failed);
        EXPECT_TRUE(lock.Error().startsWith(QLatin1String(c.error))) << lock.Error().toStdString();
        EXPECT_TRUE(checkRunning(lock));
        EXPECT_TRUE(log.Contains("single-instance lock cannot be made: " + lock.Error().toStdString()));
        // Not waited for, with "restart" neither.
        int waits = 0;
        EXPECT_TRUE(anotherInstanceRuns(lock, true, [&] { ++waits; }));
        EXPECT_EQ(waits, 0);
        EXPECT_EQ(log.Count("Program is still running"), 0);
        EXPECT_EQ(QFileInfo::exists(target), targetBefore) << "nothing made through the link";
        EXPECT_TRUE(QFileInfo(path).isSymLink() || QFileInfo(path).exists()) << "what stood there stays";
    }
    if (::geteuid() == 0) {
        return; // root writes into any folder
    }
    // A data folder the account may not write.
    const QString locked = root.path() + "/read-only";
    ASSERT_TRUE(QDir().mkpath(locked));
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0500), 0);
    SingleInstanceLock lock(locked + "/instance.lock");
    EXPECT_EQ(lock.TryLock(), SingleInstanceLock::Outcome::Failed);
    ::chmod(QFile::encodeName(locked).constData(), 0700);
}

// The QML disk cache is code the next start loads: what is not the account's own regular file,
// or what group or others could have written, goes; the account's own files stay, owner-only.
TEST(QmlDiskCache, KeepsOnlyTheAccountsOwnFilesNobodyElseCouldWrite) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ScopedEnv cacheHome("XDG_CACHE_HOME", QFile::encodeName(root.path()));
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/qmlcache";
    ASSERT_TRUE(cache.startsWith(root.path()));
    ASSERT_TRUE(QDir().mkpath(cache));
    ASSERT_EQ(::chmod(QFile::encodeName(cache).constData(), 0777), 0);
    struct Entry {
        const char* name;
        mode_t mode;
        bool stays;
    };
    const Entry files[] = {
        {"own.qmlc", 0600, true},
        {"readable.qmlc", 0644, true},
        {"world-writable.qmlc", 0666, false},
        {"group-writable.qmlc", 0620, false},
        {"others-write-only.qmlc", 0602, false},
    };
    for (const Entry& e : files) {
        QFile file(cache + "/" + e.name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("cached") == 6);
        file.close();
        ASSERT_EQ(::chmod(QFile::encodeName(file.fileName()).constData(), e.mode), 0);
    }
    ASSERT_TRUE(QFile::link(root.path() + "/elsewhere.qmlc", cache + "/link.qmlc"));
    ASSERT_TRUE(QDir().mkpath(cache + "/folder"));
    Vantora::Test::LogCapture log;
    secureQmlDiskCache();
    EXPECT_EQ(ModeOf(cache), 0700u);
    for (const Entry& e : files) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(QFileInfo::exists(cache + "/" + e.name), e.stays);
        if (e.stays) {
            EXPECT_EQ(ModeOf(cache + "/" + e.name), 0600u);
        }
    }
    EXPECT_FALSE(QFileInfo(cache + "/link.qmlc").isSymLink());
    EXPECT_FALSE(QFileInfo::exists(cache + "/folder"));
    EXPECT_TRUE(log.Contains("5 entries that were not this account's own files, or that others could write, left"));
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
    ASSERT_EQ(holder.TryLock(), SingleInstanceLock::Outcome::Taken);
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
