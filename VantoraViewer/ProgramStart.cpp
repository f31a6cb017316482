#include "ProgramStart.h"

#include "FileDialogPopupGuard.h"
#include "LanguageManager.h"
#include "LogSettings.h"
#include "Logging.h"
#include "OwnerOnly.h"
#include "QmlRegistrations.h"
#include "SingleInstanceLock.h"
#include "VantoraViewer.h"
#include "ViewModel/LocalSettingViewModel.h"

#include "AudioOutput/AudioOutputManager.h"
#include "QCoreServiceManager.h"
#include "QLocalSettings.h"
#include "VantoraLanguageResources.h"
#if __has_include("VantoraStyleResources.h")
#include "VantoraStyleResources.h"
#define VANTORA_HAS_STYLE 1
#endif

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QVersionNumber>
#include <QtWebEngine/QtWebEngine>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <sstream>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

// Q_INIT_RESOURCE names a function of the global namespace.
static void initViewerResources() {
    Q_INIT_RESOURCE(VantoraViewer);
    Q_INIT_RESOURCE(VantoraViewerFonts);
}

namespace Vantora::Viewer {
namespace {

// The start-up code logs without a component tag.
constexpr const char* kTag = kNoTag;

// What the steps before the command line is known say, the library's lines and Qt's
// messages, is held back: an option that is not defined ends the program with the parser's
// text alone, and otherwise everything held reaches the loggers the command line chose.
class EarlyMessages {
public:
    EarlyMessages() : m_sink(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(4096)) {
        auto logger = std::make_shared<spdlog::logger>("normal", m_sink);
        logger->set_level(spdlog::level::trace);
        spdlog::set_default_logger(std::move(logger));
        s_held = this;
        m_previousHandler = qInstallMessageHandler(&EarlyMessages::hold);
    }
    // After a refusal the holding handler stays, and with nothing to hold drops what the
    // rest of the way out says.
    ~EarlyMessages() {
        if (s_held == this) {
            s_held = nullptr;
            if (!m_discarding) {
                qInstallMessageHandler(m_previousHandler);
            }
        }
    }
    EarlyMessages(const EarlyMessages&) = delete;
    EarlyMessages& operator=(const EarlyMessages&) = delete;

    // The command line was refused: what was held is dropped, and so is all that the way
    // out says.
    void discard() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_discarding = true;
        m_qtMessages.clear();
    }
    // Qt's messages go to Qt's own output again, before the loggers are set up.
    void releaseQtOutput() {
        qInstallMessageHandler(m_previousHandler);
        s_held = nullptr;
    }
    // Once the loggers are set up: every held line to the default logger's sinks, as its
    // levels let through, and every held Qt message to the handler now installed.
    void replay() {
        const std::shared_ptr<spdlog::logger> logger = spdlog::default_logger();
        for (const auto& message : m_sink->last_raw()) {
            if (!logger->should_log(message.level)) {
                continue;
            }
            for (const auto& sink : logger->sinks()) {
                if (sink->should_log(message.level)) {
                    sink->log(message);
                }
            }
        }
        logger->flush();
        std::vector<QtMessage> held;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            held.swap(m_qtMessages);
        }
        for (const QtMessage& message : held) {
            const QMessageLogContext context(message.file.isEmpty() ? nullptr : message.file.constData(), message.line,
                                             message.function.isEmpty() ? nullptr : message.function.constData(),
                                             message.category.constData());
            qt_message_output(message.type, context, message.text);
        }
    }

private:
    struct QtMessage {
        QtMsgType type;
        QByteArray file;
        int line;
        QByteArray function;
        QByteArray category;
        QString text;
    };

    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        EarlyMessages* held = s_held;
        if (held == nullptr) {
            return;
        }
        if (type == QtFatalMsg) {
            // Qt ends the process after this: said at once, wherever it goes.
            held->m_previousHandler(type, context, text);
            return;
        }
        std::lock_guard<std::mutex> lock(held->m_mutex);
        if (!held->m_discarding) {
            held->m_qtMessages.push_back({type, QByteArray(context.file), context.line, QByteArray(context.function),
                                          QByteArray(context.category ? context.category : "default"), text});
        }
    }

    static inline std::atomic<EarlyMessages*> s_held{nullptr};
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> m_sink;
    QtMessageHandler m_previousHandler = nullptr;
    std::mutex m_mutex;
    bool m_discarding = false;
    std::vector<QtMessage> m_qtMessages;
};

// __DATE__ pads a one-digit day with a blank; the banner shows "Mmm d yyyy".
std::string buildDate() {
    std::istringstream in(__DATE__);
    std::string month, day, year;
    in >> month >> day >> year;
    return month + " " + day + " " + year;
}

} // namespace

void applyProgramIdentity() {
    QCoreApplication::setOrganizationName(QStringLiteral("Marqen Stavlor"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("marqenstavlor.com"));
    QCoreApplication::setApplicationName(QStringLiteral("VantoraViewer"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
}

QString logFolder() {
    return QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                                    QStringLiteral("/logs"));
}

bool anotherInstanceRuns(SingleInstanceLock& lock, bool restart, const std::function<void()>& waitOneSecond) {
    int retries = kRestartRetries;
    while (checkRunning(lock)) {
        // A lock that cannot be made is not waited for.
        if (!restart || !lock.Error().isEmpty()) {
            return true;
        }
        VLOG_INFO(kTag, "Program is still running.. check restart option, PID={}, SHM_KEY={}",
                  QCoreApplication::applicationPid(), lock.Path().toStdString());
        if (retries == 0) {
            return true;
        }
        waitOneSecond();
        --retries;
    }
    return false;
}

unsigned restrictUmask() {
    const mode_t former = ::umask(S_IRWXG | S_IRWXO);
    ::umask(former | S_IRWXG | S_IRWXO);
    return former;
}

void secureQmlDiskCache() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty()) {
        return;
    }
    const QString folder = cache + QStringLiteral("/qmlcache");
    const QByteArray path = QFile::encodeName(folder);
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) {
        // Made now, owner-only with its parents, before the engine writes its first file.
        Library::MakeOwnerOnlyFolder(path.toStdString());
        return;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        VLOG_WARN(kTag, "The QML disk cache {} is not a folder of this account's own: QML is compiled afresh",
                  folder.toStdString());
        qputenv("QML_DISABLE_DISK_CACHE", "1");
        return;
    }
    // The program's own folders down from its organisation's, as an earlier start left them.
    for (const QString& own : {QFileInfo(cache).absolutePath(), cache, folder}) {
        const QByteArray ownPath = QFile::encodeName(own);
        struct stat info {};
        if (::lstat(ownPath.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()) {
            ::chmod(ownPath.constData(), S_IRWXU);
        }
    }
    // A cache: whatever someone else could have put there while it was open to them goes.
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    int removed = 0;
    while (entries.hasNext()) {
        const QByteArray entry = QFile::encodeName(entries.next());
        struct stat info {};
        if (::lstat(entry.constData(), &info) != 0) {
            continue;
        }
        // A file of ours that group or others could write may hold their bytes by now.
        if (S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0) {
            if ((info.st_mode & 07777) != (S_IRUSR | S_IWUSR)) {
                ::chmod(entry.constData(), S_IRUSR | S_IWUSR);
            }
            continue;
        }
        if (S_ISDIR(info.st_mode) ? QDir(QFile::decodeName(entry)).removeRecursively() : ::unlink(entry.constData()) == 0) {
            ++removed;
        }
    }
    if (removed != 0) {
        VLOG_WARN(
            kTag,
            "{} entries that were not this account's own files, or that others could write, left the QML disk cache {}",
            removed, folder.toStdString());
    }
}

namespace {

int runStartDialog(const QString& lockFailedPath) {
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    if (!lockFailedPath.isEmpty()) {
        engine.setInitialProperties({{QStringLiteral("lockFailedPath"), lockFailedPath}});
    }
    engine.load(QUrl(QStringLiteral("qrc:/Qml/View/AlreadyRunningDialog.qml")));
    if (engine.rootObjects().isEmpty()) {
        VLOG_INFO(kTag, "engine load failed");
        return -1;
    }
    return QCoreApplication::exec();
}

} // namespace

int runAlreadyRunningDialog() {
    return runStartDialog(QString());
}

int runLockFailedDialog(const QString& lockPath) {
    return runStartDialog(lockPath);
}

void writeStartBanner(bool restart, bool disableFileLog) {
    const std::string rule(69, '=');
    const QVersionNumber os = QVersionNumber::fromString(QSysInfo::productVersion());
    VLOG_INFO(kTag, "");
    VLOG_CRITICAL(kTag, "{}", rule);
    VLOG_CRITICAL(kTag, " START VANTORA VIEWER BY MARQEN STAVLOR");
    VLOG_CRITICAL(kTag, " APP VER={}, ABI={}, DATE={}, PID={}, RESTART={}",
                  QCoreApplication::applicationVersion().toStdString(), QSysInfo::buildAbi().toStdString(),
                  buildDate(), QCoreApplication::applicationPid(), restart);
    VLOG_CRITICAL(kTag, " - OS = {} / {}.{}.{}, ProductName = {}", QSysInfo::productType().toStdString(),
                  os.majorVersion(), os.minorVersion(), os.microVersion(), QSysInfo::prettyProductName().toStdString());
    VLOG_CRITICAL(kTag, " - CPU = {}, Kernel Type = {}, Version = {}",
                  QSysInfo::currentCpuArchitecture().toStdString(), QSysInfo::kernelType().toStdString(),
                  QSysInfo::kernelVersion().toStdString());
    VLOG_CRITICAL(kTag, "{}", rule);
    VLOG_INFO(kTag, "");
    VLOG_INFO(kTag, "Log initialize, flag={}", disableFileLog);
}

void initProgramResources() {
    // The media framework's bundle (its QML, icons and shaders) is registered with its QML
    // types by registerQmlTypes, which runs before this and before the GUI application.
    initVantoraLanguageResources();
#ifdef VANTORA_HAS_STYLE
    initVantoraStyleResources();
#endif
    initViewerResources();
}

int runProgram(int& argc, char** argv) {
    // Before anything is written: the start-up's own files, Qt's and the libraries' caches.
    const mode_t formerUmask = restrictUmask();
    struct RestoreUmask {
        mode_t former;
        ~RestoreUmask() { ::umask(former); }
    } restoreUmask{formerUmask};
    EarlyMessages early;
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qml.connections=false"));
    applyProgramIdentity();
    registerQmlTypes();
    QCoreServiceManager::Instance()->Settings()->loadSetting();
    // Every way out releases the bridge while the loggers still exist (a second release is
    // harmless); left to static destruction, its service would log into freed loggers.
    struct ReleaseBridge {
        ~ReleaseBridge() { QCoreServiceManager::Release(); }
    } releaseBridge;

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    initProgramResources();
    // Chromium's sandbox refuses to start as root, which would leave every web tile empty.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    // Qt WebEngine shares its GL context with the views: it must be set up before the application.
    QtWebEngine::initialize();
    auto application = std::make_unique<QApplication>(argc, argv);
    application->installEventFilter(new FileDialogPopupGuard(application.get()));

    auto parser = std::make_unique<QCommandLineParser>();
    parser->setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption disableFlogOption(QStringLiteral("disable-flog"), QStringLiteral("disable file logging"));
    const QCommandLineOption restartOption(QStringLiteral("restart"), QStringLiteral("restart sw internally"));
    parser->addOption(disableFlogOption);
    parser->addOption(restartOption);
    // What QCommandLineParser::process does with an undefined option, but by returning: an
    // exit() here would destroy the bridge after the loggers it logs to on its way out.
    if (!parser->parse(QCoreApplication::arguments())) {
        early.discard();
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(parser->errorText()));
        return 1;
    }
    const bool disableFileLog = parser->isSet(disableFlogOption);
    const bool restart = parser->isSet(restartOption);

    early.releaseQtOutput();
    initializeLogging(logFolder().toLocal8Bit().toStdString(), disableFileLog);
    early.replay();

    auto languageManager = std::make_unique<LanguageManager>();
    languageManager->setLanguage(languageIndexFromName(LocalSettingViewModel::getInstance()->language()));
    setupFontFamily(*application, languageManager->language());

    secureQmlDiskCache();
    // The data folder's own: a start on another data folder, another account's among them,
    // neither blocks this one nor is blocked.
    SingleInstanceLock lock(SingleInstanceLock::DefaultPath());
    if (anotherInstanceRuns(lock, restart, [] { QThread::sleep(1); })) {
        if (!lock.Error().isEmpty()) {
            // Started unguarded it could run beside another instance on the same data.
            VLOG_ERROR(kTag, "The single-instance lock {} cannot be made ({}): the program does not start, PID={}",
                       lock.Path().toStdString(), lock.Error().toStdString(), QCoreApplication::applicationPid());
            const int shown = runLockFailedDialog(lock.Path());
            return shown < 0 ? shown : 1;
        }
        VLOG_INFO(kTag, "Program is already running.. exit process, PID={}, SHM_KEY={}",
                  QCoreApplication::applicationPid(), lock.Path().toStdString());
        return runAlreadyRunningDialog();
    }

    writeStartBanner(restart, disableFileLog);
    QCoreServiceManager::Instance()->Start();
    auto viewer = std::make_unique<VantoraViewer>(languageManager.get());
    const int exitCode = QCoreApplication::exec();

    VLOG_INFO(kTag, "=========== Vantora Viewer STOP ============");
    QCoreServiceManager::Instance()->Stop();
    QCoreServiceManager::Release();
    viewer.reset();
    if (Vantora::Media::AudioOutputManager* sound = Vantora::Media::AudioOutputManager::Instance()) {
        sound->shutDown();
    }
    lock.Release();
    languageManager.reset();
    parser.reset();
    application.reset();
    return exitCode;
}

} // namespace Vantora::Viewer

bool checkRunning(Vantora::Viewer::SingleInstanceLock& lock) {
    using Outcome = Vantora::Viewer::SingleInstanceLock::Outcome;
    VLOG_DEBUG(Vantora::Viewer::kTag, "try to lock {}", lock.Path().toStdString());
    switch (lock.TryLock()) {
    case Outcome::Taken:
        VLOG_DEBUG(Vantora::Viewer::kTag, "single-instance lock taken");
        return false;
    case Outcome::HeldByAnother:
        VLOG_DEBUG(Vantora::Viewer::kTag, "single-instance lock held by another instance");
        return true;
    case Outcome::Failed:
        break;
    }
    VLOG_DEBUG(Vantora::Viewer::kTag, "single-instance lock cannot be made: {}", lock.Error().toStdString());
    return true;
}
