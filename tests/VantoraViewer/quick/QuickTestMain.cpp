// Qt Quick Test runner over the program's resources and registrations: the QML here imports
// what the program's views import. A Qt warning during the run fails it.
#include "TemporaryHome.h"
#include "ProgramStart.h"
#include "QmlRegistrations.h"
#include "QCoreServiceManager.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<int> g_warnings{0};
QtMessageHandler g_previous = nullptr;

void countWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        ++g_warnings;
    }
    g_previous(type, context, message);
}

} // namespace

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        Vantora::Viewer::initProgramResources();
        registerQmlTypes();
    }
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/")); }
};

int main(int argc, char** argv) {
    // Data folders of the run's own, as in the other test mains.
    QTemporaryDir home;
    if (!Vantora::Test::UseTemporaryHome(home)) {
        return 2;
    }
    g_previous = qInstallMessageHandler(countWarnings);
    Setup setup;
    const int failed = quick_test_main_with_setup(argc, argv, "VantoraViewerQuick", QUICK_TEST_SOURCE_DIR, &setup);
    // Types that follow the service make the process-wide bridge; it goes before the loggers
    // that the exit handlers would destroy first.
    QCoreServiceManager::Release();
    if (failed == 0 && g_warnings > 0) {
        std::fprintf(stderr, "FAIL: %d Qt warning(s) during the run\n", g_warnings.load());
        return 1;
    }
    return failed;
}

#include "QuickTestMain.moc"
