// The built program as a person starts it: processes on an Xvfb display of the test's own.
// The instances of one test share its HOME, and so its data folder, which holds the
// single-instance lock, unless a test gives one a home of its own; no other test shares them.
#include "LogSettings.h"
#include "ProgramStart.h"
#include "WaitUntil.h"
#include "XvfbDisplay.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Vantora::Viewer;
using Vantora::Test::WaitUntil;

namespace {

// A sanitizer build with the web engine starts in seconds; well beyond that is a fault.
constexpr std::chrono::seconds kStartBound(60);

QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Another account than the test's: the program runs under its ids (setpriv), in a home it owns.
struct Account {
    uid_t uid;
    gid_t gid;
};

// Makes `path` the account's own, with the given mode.
bool GiveTo(const QString& path, const Account& account, mode_t mode) {
    const QByteArray file = QFile::encodeName(path);
    return ::chown(file.constData(), account.uid, account.gid) == 0 && ::chmod(file.constData(), mode) == 0;
}

// Where an instance looks for its runtime and temporary folders; an empty runtime folder is
// none at all.
struct Folders {
    QString runtime;
    QString tmp;
};

class Instance {
public:
    // Runs in `home` (made by the caller), as `account` when one is given.
    Instance(const std::string& display, const QString& home, const Folders& folders,
             std::optional<Account> account = std::nullopt)
        : m_home(home),
          m_account(account) {
        m_output.setAutoRemove(true);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (m_account) {
            GiveTo(home, *m_account, 0700);
            GiveTo(m_output.path(), *m_account, 0700);
        }
        env.insert("HOME", home);
        env.insert("XDG_DATA_HOME", home + "/data");
        env.insert("XDG_CONFIG_HOME", home + "/config");
        env.insert("XDG_CACHE_HOME", home + "/cache");
        if (folders.runtime.isEmpty()) {
            env.remove("XDG_RUNTIME_DIR");
        } else {
            env.insert("XDG_RUNTIME_DIR", folders.runtime);
        }
        env.insert("TMPDIR", folders.tmp);
        env.insert("DISPLAY", QString::fromStdString(display));
        env.insert("QT_QPA_PLATFORM", "xcb");
        // The instances end by signal, so leak checks would not run; libxkbcommon's bounded
        // strndup over unterminated names trips strict string checks.
        env.insert("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=0:strict_string_checks=0");
        m_process.setProcessEnvironment(env);
        m_process.setStandardOutputFile(m_output.path() + "/stdout.txt");
        m_process.setStandardErrorFile(m_output.path() + "/stderr.txt");
        m_logs = home + "/data/Marqen Stavlor/VantoraViewer/logs";
    }
    ~Instance() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    void start(const QStringList& arguments = {}) {
        if (m_account) {
            m_process.start(QStringLiteral("setpriv"),
                            QStringList{"--reuid", QString::number(m_account->uid), "--regid",
                                        QString::number(m_account->gid), "--clear-groups", "--",
                                        QStringLiteral(VANTORA_VIEWER_PROGRAM)} +
                                arguments);
        } else {
            m_process.start(QStringLiteral(VANTORA_VIEWER_PROGRAM), arguments);
        }
        ASSERT_TRUE(m_process.waitForStarted(10000)) << m_process.errorString().toStdString();
    }
    QString log(const char* name = "app.log") const { return readText(m_logs + "/" + name); }
    QString logs() const { return m_logs; }
    QString home() const { return m_home; }
    QString output() const { return readText(m_output.path() + "/stdout.txt"); }
    QString errors() const { return readText(m_output.path() + "/stderr.txt"); }
    // Until the app.log (or the console, with disable-flog) holds `text` at least `count` times.
    bool waitFor(const QString& text, int count = 1, bool console = false) {
        return WaitUntil(
            [&] { return (console ? output() : log()).count(text) >= count || !running(); }, kStartBound) &&
               (console ? output() : log()).count(text) >= count;
    }
    bool running() const { return m_process.state() == QProcess::Running; }
    bool waitForEnd() { return m_process.waitForFinished(static_cast<int>(kStartBound.count() * 1000)); }
    int exitCode() const { return m_process.exitCode(); }
    qint64 pid() const { return m_process.processId(); }
    void killHard() {
        ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
        m_process.waitForFinished(10000);
    }

private:
    QString m_home;
    // The instance's standard output and error, beside its home.
    QTemporaryDir m_output;
    std::optional<Account> m_account;
    QProcess m_process;
    QString m_logs;
};

class Program : public ::testing::Test {
protected:
    void SetUp() override {
        VANTORA_REQUIRE_PROGRAM("Xvfb", "xvfb");
        ASSERT_TRUE(m_display.Start()) << m_display.error();
        ASSERT_TRUE(m_tmp.isValid());
        m_home = freshHome();
    }
    // A home no instance has used yet.
    QString freshHome() {
        const QString home = m_tmp.path() + QStringLiteral("/home-%1").arg(m_homes++);
        QDir().mkpath(home);
        ::chmod(QFile::encodeName(home).constData(), 0700);
        return home;
    }
    // An instance of the test's own account in the test's home (or `home`); its instances
    // share one runtime folder, as one login's do.
    std::unique_ptr<Instance> instance(const QString& home = QString()) {
        const QString runtime = m_tmp.path() + "/run";
        QDir().mkpath(runtime);
        ::chmod(QFile::encodeName(runtime).constData(), 0700);
        return std::make_unique<Instance>(m_display.display(), home.isEmpty() ? m_home : home,
                                          Folders{runtime, m_tmp.path()});
    }

    Vantora::Test::XvfbDisplay m_display;
    QTemporaryDir m_tmp;
    QString m_home;
    int m_homes = 0;
};

const char* const kBanner = "START VANTORA VIEWER BY MARQEN STAVLOR";
const char* const kStarted = "Start QCoreServiceManager";
const char* const kStillRunning = "Program is still running.. check restart option";
const char* const kAlreadyRunning = "Program is already running.. exit process";

} // namespace

TEST_F(Program, AFirstStartWritesTheDefaultLoggingFileTheBannerAndStartsTheService) {
    auto first = instance();
    first->start();
    ASSERT_TRUE(first->waitFor(kStarted)) << first->log().toStdString() << first->errors().toStdString();
    EXPECT_EQ(first->log("log_settings.conf").toStdString(), defaultLogSettingsText());
    const QString log = first->log();
    // The written default's pattern: date, time, thread, level in six columns, tag, message.
    const QRegularExpression banner(QStringLiteral(
        "\\| +INFO \\| \\n[^\\n]*\\| +CRITC \\| ={69}\\n"
        "[^\\n]*\\| +CRITC \\|  START VANTORA VIEWER BY MARQEN STAVLOR\\n"
        "[^\\n]*\\| +CRITC \\|  APP VER=1\\.0\\.0, ABI=[^,]+, DATE=[A-Z][a-z]{2} \\d{1,2} \\d{4}, PID=\\d+, RESTART=false\\n"
        "[^\\n]*\\| +CRITC \\|  - OS = [^\\n]+ / \\d+\\.\\d+\\.\\d+, ProductName = [^\\n]*\\n"
        "[^\\n]*\\| +CRITC \\|  - CPU = [^\\n]+, Kernel Type = [^\\n]+, Version = [^\\n]+\\n"
        "[^\\n]*\\| +CRITC \\| ={69}\\n"
        "[^\\n]*\\| +INFO \\| \\n"
        "[^\\n]*\\| +INFO \\| Log initialize, flag=false\\n"));
    EXPECT_TRUE(banner.match(log).hasMatch()) << log.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\| +\\d+ \\|  DEBUG \\| "))
                    .match(log).hasMatch());
    // The service starts after the banner, and the debug lines of the start reach app.log.
    EXPECT_LT(log.indexOf(kBanner), log.indexOf(kStarted));
    EXPECT_TRUE(log.contains("setupFontFamily START, language = 1"));
    EXPECT_TRUE(QFile::exists(first->logs() + "/stat.log"));
    EXPECT_FALSE(QFile::exists(first->logs() + "/qt.log"));
    EXPECT_TRUE(first->running());
    // Qt's messages stay on standard error without qt.log: no QML file complained.
    EXPECT_FALSE(first->errors().contains(".qml")) << first->errors().toStdString();
}

// The parser's text is all it says: none of what the steps before the command line log, on
// the console or anywhere else; and it writes none of the program's files.
TEST_F(Program, AnUndefinedOptionEndsWithStatusOneAndLogsNothing) {
    auto first = instance();
    first->start({"-no-such-option"});
    ASSERT_TRUE(first->waitForEnd());
    EXPECT_EQ(first->exitCode(), 1);
    EXPECT_EQ(first->errors().toStdString(), "VantoraViewer: Unknown option 'no-such-option'.\n");
    EXPECT_EQ(first->output().toStdString(), "");
    // No log, settings or data file (the graphics driver's shader cache is none of them).
    EXPECT_FALSE(QFileInfo::exists(first->home() + "/data"));
    EXPECT_FALSE(QFileInfo::exists(first->home() + "/config"));
}

// What the steps before the command line log is not lost on a start: it reaches app.log.
TEST_F(Program, WhatTheStartSaysBeforeItsCommandLineIsKnownReachesTheLog) {
    auto first = instance();
    first->start();
    ASSERT_TRUE(first->waitFor(kStarted)) << first->log().toStdString();
    const QString log = first->log();
    // The local settings are loaded (step 4) before the command line is parsed (step 6).
    const int loaded = log.indexOf("QLocalSettings::LoadSetting() Main: language=");
    EXPECT_GE(loaded, 0) << log.toStdString();
    EXPECT_LT(loaded, log.indexOf("Log initialize, flag=false"));
}

TEST_F(Program, DisableFlogLogsToTheConsoleOnlyWithSourceLocations) {
    auto first = instance();
    first->start({"-disable-flog"});
    ASSERT_TRUE(first->waitFor(kStarted, 1, true)) << first->output().toStdString();
    const QString output = first->output();
    EXPECT_TRUE(output.contains(kBanner));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Log initialize, flag=true \\(ProgramStart\\.cpp:\\d+\\)"))
                    .match(output).hasMatch()) << output.toStdString();
    EXPECT_FALSE(QFile::exists(first->logs() + "/app.log"));
    EXPECT_FALSE(QFile::exists(first->logs() + "/stat.log"));
}

// The instances of one test share their data folder, and so its app.log: a line of the
// second is told by its process id, and what only a start writes is counted.
QString alreadyRunningLine(const Instance& instance) {
    return QStringLiteral("%1, PID=%2,").arg(QLatin1String(kAlreadyRunning)).arg(instance.pid());
}

TEST_F(Program, ASecondStartShowsTheDialogAndLeavesTheFirstRunning) {
    auto first = instance();
    first->start();
    ASSERT_TRUE(first->waitFor(kStarted)) << first->log().toStdString();
    auto second = instance();
    second->start();
    ASSERT_TRUE(second->waitFor(alreadyRunningLine(*second))) << second->log().toStdString();
    // The dialog holds the second open; it never started the service.
    EXPECT_TRUE(second->running());
    const QString log = second->log();
    EXPECT_EQ(log.count(kBanner), 1);
    EXPECT_EQ(log.count(kStarted), 1);
    EXPECT_FALSE(log.contains("engine load failed"));
    EXPECT_EQ(log.count(kStillRunning), 0);
    EXPECT_FALSE(second->errors().contains(".qml")) << second->errors().toStdString();
    second->killHard();
    EXPECT_TRUE(first->running());
    EXPECT_EQ(first->log().count(kBanner), 1);
}

TEST_F(Program, RestartTriesSevenTimesWhileTheFirstRunsOnThenShowsTheDialog) {
    auto first = instance();
    first->start();
    ASSERT_TRUE(first->waitFor(kStarted)) << first->log().toStdString();
    auto second = instance();
    second->start({"--restart"});
    ASSERT_TRUE(second->waitFor(alreadyRunningLine(*second))) << second->log().toStdString();
    EXPECT_EQ(second->log().count(kStillRunning), 7);
    EXPECT_EQ(second->log().count(kStarted), 1);
    EXPECT_TRUE(first->running());
}

TEST_F(Program, SingleDashRestartStartsOnceTheFirstHasEnded) {
    auto first = instance();
    first->start();
    ASSERT_TRUE(first->waitFor(kStarted)) << first->log().toStdString();
    auto second = instance();
    second->start({"-restart"});
    ASSERT_TRUE(second->waitFor(kStillRunning)) << second->log().toStdString();
    first->killHard();
    ASSERT_TRUE(second->waitFor(kStarted, 2)) << second->log().toStdString();
    const QString log = second->log();
    EXPECT_TRUE(log.contains("RESTART=true"));
    EXPECT_LE(log.count(kStillRunning), 7);
    EXPECT_FALSE(log.contains(kAlreadyRunning));
}

TEST_F(Program, ALockLeftByAKilledInstanceDoesNotBlockAStart) {
    auto first = instance();
    first->start();
    ASSERT_TRUE(first->waitFor(kStarted)) << first->log().toStdString();
    first->killHard();
    auto second = instance();
    second->start();
    ASSERT_TRUE(second->waitFor(kStarted, 2)) << second->log().toStdString();
    const QString log = second->log();
    EXPECT_EQ(log.count("single-instance lock taken"), 2);
    EXPECT_FALSE(log.contains(kAlreadyRunning));
}

// What is guarded is the data folder: two starts on one meet whatever runtime and temporary
// folders each was given, a runtime folder it cannot write among them. They run as another
// account under root, for which no folder is unwritable.
TEST_F(Program, TwoStartsOnOneDataFolderMeetWhateverTheirRuntimeAndTemporaryFolders) {
    std::optional<Account> account;
    if (::geteuid() == 0) {
        account = Account{1, 1};
    }
    QTemporaryDir base(QDir::tempPath() + QStringLiteral("/vantora-folders-XXXXXX"));
    ASSERT_TRUE(base.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(base.path()).constData(), 0711), 0);
    const auto folder = [&](const QString& name, mode_t mode) {
        const QString path = base.path() + "/" + name;
        QDir().mkpath(path);
        if (account) {
            GiveTo(path, *account, mode);
        } else {
            ::chmod(QFile::encodeName(path).constData(), mode);
        }
        return path;
    };
    const QString runA = folder("run-a", 0700);
    const QString runB = folder("run-b", 0700);
    const QString runLocked = folder("run-locked", 0500);
    const QString tmpA = folder("tmp-a", 0700);
    const QString tmpB = folder("tmp-b", 0700);
    struct Case {
        const char* what;
        Folders first;
        Folders second;
    };
    const Case cases[] = {
        {"a runtime folder, then none", {runA, tmpA}, {QString(), tmpA}},
        {"no runtime folder and two temporary folders", {QString(), tmpA}, {QString(), tmpB}},
        {"two runtime folders and two temporary folders", {runA, tmpA}, {runB, tmpB}},
        {"first a runtime folder it cannot write", {runLocked, tmpA}, {runA, tmpA}},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString home = folder(QStringLiteral("home-%1").arg(index++), 0700);
        auto first = std::make_unique<Instance>(m_display.display(), home, c.first, account);
        first->start();
        ASSERT_TRUE(first->waitFor(kStarted)) << first->log().toStdString() << first->errors().toStdString();
        auto second = std::make_unique<Instance>(m_display.display(), home, c.second, account);
        second->start();
        ASSERT_TRUE(second->waitFor(alreadyRunningLine(*second))) << second->log().toStdString();
        EXPECT_TRUE(second->running()) << "the dialog holds it open";
        EXPECT_EQ(second->log().count(kStarted), 1);
        EXPECT_EQ(second->log().count(kBanner), 1);
        EXPECT_TRUE(first->running());
        second->killHard();
        first->killHard();
    }
}

// A link planted at the lock's name is neither followed nor replaced: the start says that it
// cannot be guarded, in the log and in its dialog, and does not run on the data. So does
// every further start, while the link stands.
TEST_F(Program, ALinkAtTheLocksNameKeepsEveryStartFromRunningOnTheData) {
    const QString data = m_home + QStringLiteral("/data/Marqen Stavlor/VantoraViewer");
    ASSERT_TRUE(QDir().mkpath(data));
    const QString lock = data + QStringLiteral("/VantoraViewer-%1.lock").arg(QLatin1String(kSingleInstanceKey));
    const QString target = m_tmp.path() + "/planted-target";
    ASSERT_TRUE(QFile::link(target, lock));
    const QString refused =
        QStringLiteral("The single-instance lock %1 cannot be made (it cannot be opened: ").arg(lock);
    auto first = instance();
    first->start();
    ASSERT_TRUE(first->waitFor(refused)) << first->log().toStdString() << first->errors().toStdString();
    auto second = instance();
    second->start();
    ASSERT_TRUE(second->waitFor(refused, 2)) << second->log().toStdString();
    // Each holds its dialog open and started nothing.
    EXPECT_TRUE(first->running());
    EXPECT_TRUE(second->running());
    const QString log = second->log();
    EXPECT_FALSE(log.contains(kBanner));
    EXPECT_FALSE(log.contains(kStarted));
    EXPECT_FALSE(log.contains(kAlreadyRunning));
    EXPECT_FALSE(second->errors().contains(".qml")) << second->errors().toStdString();
    EXPECT_FALSE(QFileInfo::exists(target)) << "nothing was made through the link";
    EXPECT_TRUE(QFileInfo(lock).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(data + "/management.sqlite"));
    first->killHard();
    second->killHard();
}

// Two operators with accounts of their own on one computer: each account runs its own
// instance, while the other's runs and after the other's was killed. Both accounts share the
// temporary folder, as they share /tmp; with a runtime folder each and without one.
TEST_F(Program, EachAccountRunsItsOwnInstanceWhileAndAfterAnothersRuns) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "starting the program as two other accounts needs root";
    }
    const Account first{1, 1};
    const Account second{2, 2};
    for (const bool runtimeFolders : {true, false}) {
        SCOPED_TRACE(runtimeFolders ? "each with a runtime folder" : "no runtime folder");
        // Reachable by both accounts: their homes, their runtime folders and a shared
        // temporary folder, which anyone may write as in /tmp.
        QTemporaryDir base(QStringLiteral("/tmp/vantora-accounts-XXXXXX"));
        ASSERT_TRUE(base.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(base.path()).constData(), 0711), 0);
        const QString shared = base.path() + "/tmp";
        ASSERT_TRUE(QDir().mkpath(shared));
        ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        const auto runtimeOf = [&](const Account& account) {
            if (!runtimeFolders) {
                return QString();
            }
            const QString folder = base.path() + "/run-" + QString::number(account.uid);
            QDir().mkpath(folder);
            GiveTo(folder, account, 0700);
            return folder;
        };
        // One home, and so one data folder, per account.
        const auto homeOf = [&](const Account& account) {
            const QString home = base.path() + "/home-" + QString::number(account.uid);
            QDir().mkpath(home);
            return home;
        };
        const auto start = [&](const Account& account) {
            auto started = std::make_unique<Instance>(m_display.display(), homeOf(account),
                                                      Folders{runtimeOf(account), shared}, account);
            started->start();
            return started;
        };
        auto a = start(first);
        ASSERT_TRUE(a->waitFor(kStarted)) << a->log().toStdString() << a->errors().toStdString();
        auto b = start(second);
        ASSERT_TRUE(b->waitFor(kStarted)) << b->log().toStdString() << b->errors().toStdString();
        EXPECT_FALSE(b->log().contains(kAlreadyRunning));
        EXPECT_TRUE(a->running());
        a->killHard();
        b->killHard();
        // After both were killed, in the other order (each account's log holds its starts).
        auto b2 = start(second);
        ASSERT_TRUE(b2->waitFor(kStarted, 2)) << b2->log().toStdString();
        auto a2 = start(first);
        ASSERT_TRUE(a2->waitFor(kStarted, 2)) << a2->log().toStdString();
        EXPECT_FALSE(a2->log().contains(kAlreadyRunning));
        // The account's own second start is still refused.
        auto a3 = start(first);
        ASSERT_TRUE(a3->waitFor(alreadyRunningLine(*a3))) << a3->log().toStdString();
        a3->killHard();
        a2->killHard();
        b2->killHard();
    }
}

// The data folder holds user names, password hashes, device addresses and the logs: a first
// start leaves it and everything in it owner-only, under a usual umask and under none at all.
TEST_F(Program, AFirstStartLeavesTheDataFolderAndEveryFileInItOwnerOnlyWhateverTheUmask) {
    for (const mode_t mask : {mode_t(022), mode_t(0)}) {
        SCOPED_TRACE(mask);
        auto first = instance(freshHome());
        const mode_t previous = ::umask(mask);
        first->start();
        ::umask(previous);
        // Logged once both databases are open.
        ASSERT_TRUE(first->waitFor("Login to CoreService--- defaultPath")) << first->log().toStdString();
        const QString data = QFileInfo(first->logs()).absolutePath();
        for (const char* name : {"management.sqlite", "management.sqlite-wal", "management.sqlite-shm", "log.sqlite",
                                 "log.sqlite-wal", "log.sqlite-shm", "coreservice_settings.conf", "management.key",
                                 "logs/app.log", "logs/stat.log", "logs/log_settings.conf"}) {
            EXPECT_TRUE(QFile::exists(data + "/" + name)) << name;
        }
        // From the first folder the program made (its organisation's) down.
        const QString top = QFileInfo(data).absolutePath();
        QStringList paths{top};
        QDirIterator entries(top, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            paths << entries.next();
        }
        EXPECT_GE(paths.size(), 14);
        for (const QString& path : paths) {
            struct stat st {};
            ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
            EXPECT_EQ(st.st_mode & 07777, S_ISDIR(st.st_mode) ? 0700u : 0600u) << path.toStdString();
        }
    }
}

// Everything a start writes in the account's home, the QML disk cache (code the next start
// loads) included, is owner-only under a usual umask and under none at all; what anyone
// could have put into a cache left open before is gone.
TEST_F(Program, EverythingAStartWritesIsOwnerOnlyWhateverTheUmaskTheQmlCacheIncluded) {
    for (const mode_t mask : {mode_t(022), mode_t(0)}) {
        SCOPED_TRACE(mask);
        auto first = instance(freshHome());
        // A cache as an earlier start under no umask left it, with what others put there.
        const QString qmlCache = first->home() + "/cache/Marqen Stavlor/VantoraViewer/qmlcache";
        ASSERT_TRUE(QDir().mkpath(qmlCache));
        ASSERT_EQ(::chmod(QFile::encodeName(first->home() + "/cache").constData(), 0700), 0); // the account's own
        for (const QString& folder : {QString("/cache/Marqen Stavlor"), QString("/cache/Marqen Stavlor/VantoraViewer"),
                                      QString("/cache/Marqen Stavlor/VantoraViewer/qmlcache")}) {
            ASSERT_EQ(::chmod(QFile::encodeName(first->home() + folder).constData(), 0777), 0);
        }
        const auto plant = [&](const QString& name, mode_t mode) {
            QFile file(qmlCache + "/" + name);
            return file.open(QIODevice::WriteOnly) && file.write("planted") == 7 &&
                   ::chmod(QFile::encodeName(file.fileName()).constData(), mode) == 0;
        };
        // The account's own, but open to anyone's bytes; and one nobody else could write.
        ASSERT_TRUE(plant("stale.qmlc", 0666));
        ASSERT_TRUE(plant("kept.qmlc", 0644));
        ASSERT_TRUE(QFile::link(first->home() + "/elsewhere.qmlc", qmlCache + "/link.qmlc"));
        if (::geteuid() == 0) {
            ASSERT_TRUE(plant("foreign.qmlc", 0666));
            ASSERT_EQ(::chown(QFile::encodeName(qmlCache + "/foreign.qmlc").constData(), 1, 1), 0);
        }
        const mode_t previous = ::umask(mask);
        first->start();
        ::umask(previous);
        ASSERT_TRUE(first->waitFor(kStarted)) << first->log().toStdString();
        // The first window's QML compiled and cached.
        const auto cached = [&] {
            return QDir(qmlCache).entryList({"*.qmlc"}, QDir::Files).size() > 1;
        };
        ASSERT_TRUE(WaitUntil(cached, kStartBound)) << QDir(qmlCache).entryList().join(' ').toStdString();
        EXPECT_FALSE(QFileInfo::exists(qmlCache + "/foreign.qmlc"));
        EXPECT_FALSE(QFileInfo::exists(qmlCache + "/stale.qmlc"));
        EXPECT_EQ(readText(qmlCache + "/kept.qmlc"), QStringLiteral("planted"));
        EXPECT_FALSE(QFileInfo(qmlCache + "/link.qmlc").isSymLink());
        QStringList paths;
        QDirIterator entries(first->home(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            paths << entries.next();
        }
        EXPECT_GE(paths.filter("/qmlcache/").size(), 2);
        EXPECT_FALSE(paths.filter("/data/Marqen Stavlor/VantoraViewer/").isEmpty());
        for (const QString& path : paths) {
            struct stat st {};
            ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
            EXPECT_EQ(st.st_mode & 07777, S_ISDIR(st.st_mode) ? 0700u : 0600u) << path.toStdString();
        }
    }
}
