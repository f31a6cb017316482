#include "ProgramStart.h"

#include "LanguageManager.h"
#include "LogSettings.h"
#include "Logging.h"
#include "QmlRegistrations.h"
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
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QSharedMemory>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QVersionNumber>
#include <QtWebEngine/QtWebEngine>

#include <cstdio>
#include <memory>
#include <sstream>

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

bool anotherInstanceRuns(QSharedMemory& memory, bool restart, const std::function<void()>& waitOneSecond) {
    int retries = kRestartRetries;
    while (checkRunning(memory)) {
        if (!restart) {
            return true;
        }
        VLOG_INFO(kTag, "Program is still running.. check restart option, PID={}, SHM_KEY={}",
                  QCoreApplication::applicationPid(), memory.key().toStdString());
        if (retries == 0) {
            return true;
        }
        waitOneSecond();
        --retries;
    }
    return false;
}

int runAlreadyRunningDialog() {
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Qml/View/AlreadyRunningDialog.qml")));
    if (engine.rootObjects().isEmpty()) {
        VLOG_INFO(kTag, "engine load failed");
        return -1;
    }
    return QCoreApplication::exec();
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
    // The media framework's bundle joins here once that library exists.
    initVantoraLanguageResources();
#ifdef VANTORA_HAS_STYLE
    initVantoraStyleResources();
#endif
    initViewerResources();
}

int runProgram(int& argc, char** argv) {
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

    auto parser = std::make_unique<QCommandLineParser>();
    parser->setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption disableFlogOption(QStringLiteral("disable-flog"), QStringLiteral("disable file logging"));
    const QCommandLineOption restartOption(QStringLiteral("restart"), QStringLiteral("restart sw internally"));
    parser->addOption(disableFlogOption);
    parser->addOption(restartOption);
    // What QCommandLineParser::process does with an undefined option, but by returning: an
    // exit() here would destroy the bridge after the loggers it logs to on its way out.
    if (!parser->parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(parser->errorText()));
        return 1;
    }
    const bool disableFileLog = parser->isSet(disableFlogOption);
    const bool restart = parser->isSet(restartOption);

    initializeLogging(logFolder().toLocal8Bit().toStdString(), disableFileLog);

    auto languageManager = std::make_unique<LanguageManager>();
    languageManager->setLanguage(languageIndexFromName(LocalSettingViewModel::getInstance()->language()));
    setupFontFamily(*application, languageManager->language());

    QSharedMemory memory(QString::fromLatin1(kSingleInstanceKey));
    if (anotherInstanceRuns(memory, restart, [] { QThread::sleep(1); })) {
        VLOG_INFO(kTag, "Program is already running.. exit process, PID={}, SHM_KEY={}",
                  QCoreApplication::applicationPid(), memory.key().toStdString());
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
    memory.detach();
    languageManager.reset();
    parser.reset();
    application.reset();
    return exitCode;
}

} // namespace Vantora::Viewer

bool checkRunning(QSharedMemory& memory) {
    VLOG_DEBUG(Vantora::Viewer::kTag, "try to create shared memory with {}", memory.key().toStdString());
    if (memory.create(Vantora::Viewer::kSingleInstanceSegmentSize, QSharedMemory::ReadWrite)) {
        VLOG_DEBUG(Vantora::Viewer::kTag, "shared.create() return success");
        return false;
    }
    VLOG_DEBUG(Vantora::Viewer::kTag, "shared.create() fail (1)");
    // The last detach of a segment removes it: one left by an instance that ended without
    // detaching goes now, while one a running instance holds stays.
    if (memory.attach(QSharedMemory::ReadWrite)) {
        memory.detach();
    }
    if (memory.create(Vantora::Viewer::kSingleInstanceSegmentSize, QSharedMemory::ReadWrite)) {
        VLOG_DEBUG(Vantora::Viewer::kTag, "shared.create() return success");
        return false;
    }
    VLOG_DEBUG(Vantora::Viewer::kTag, "shared.create() fail (2)");
    return true;
}
