// Qt Quick Test runner for the log pages on an Xvfb display of the run's own: the real view
// models over the process-wide bridge on the scripted service, whose log answers the QML
// scripts and holds through `logService`. A Qt warning during the run fails it.
#include "LogPagesService.h"
#include "QuickTestRun.h"
#include "TemporaryHome.h"
#include "XvfbDisplay.h"

#include "FilePathConveter.h"
#include "ProgramStart.h"
#include "QCoreServiceManager.h"
#include "QLocaleManager.h"
#include "QmlRegistrations.h"

#include <QApplication>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <cstdlib>
#include <memory>

namespace {

} // namespace

class Setup : public QObject {
    Q_OBJECT
public:
    explicit Setup(QString exportDir) : m_exportDir(std::move(exportDir)) {}

public slots:
    void applicationAvailable() {
        Vantora::Viewer::initProgramResources();
        registerQmlTypes();
        m_service = std::make_unique<Vantora::Test::LogPagesService>();
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("logService"), m_service.get());
        context->setContextProperty(QStringLiteral("filePathConveter"), FilePathConveter::getInstance());
        context->setContextProperty(QStringLiteral("localeManager"), QLocaleManager::Instance());
        context->setContextProperty(QStringLiteral("screenshotDir"),
                                    QStringLiteral(VANTORA_BINARY_DIR "/screenshots"));
        Vantora::Test::QuickRun::CountEngineWarnings(engine);
        context->setContextProperty(QStringLiteral("exportDir"), m_exportDir);
    }
    void cleanupTestCase() { m_service.reset(); }

private:
    QString m_exportDir;
    std::unique_ptr<Vantora::Test::LogPagesService> m_service;
};

int main(int argc, char** argv) {
    QTemporaryDir home;
    if (!Vantora::Test::UseTemporaryHome(home)) {
        return 2;
    }
    Vantora::Test::XvfbDisplay display;
    if (!Vantora::Test::QuickRun::UseDisplay(display)) {
        return 1;
    }
    // The export tests read the written file back through XMLHttpRequest.
    ::setenv("QML_XHR_ALLOW_FILE_READ", "1", 1);
    QDir().mkpath(QStringLiteral(VANTORA_BINARY_DIR "/screenshots"));
    QTemporaryDir exports;
    // The export dialog starts in the documents folder, which a fresh home lacks.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    Vantora::Test::QuickRun::CountWarnings();
    int failed = 0;
    {
        QApplication app(argc, argv);
        Setup setup(exports.path());
        failed = quick_test_main_with_setup(argc, argv, "VantoraViewerLogPages", QUICK_TEST_SOURCE_DIR, &setup);
        QCoreServiceManager::Release();
    }
    return Vantora::Test::QuickRun::Verdict(failed);
}

#include "LogPagesQuickMain.moc"
