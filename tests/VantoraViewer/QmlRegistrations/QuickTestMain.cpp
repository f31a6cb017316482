// Qt Quick Test runner over the program's resources and registrations: the QML here imports
// what the program's views import. A Qt warning during the run fails it.
#include "QuickTestRun.h"
#include "ProgramStart.h"
#include "QmlRegistrations.h"
#include "QCoreServiceManager.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <cstdlib>

namespace {

} // namespace

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        Vantora::Viewer::initProgramResources();
        registerQmlTypes();
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        Vantora::Test::QuickRun::CountEngineWarnings(engine);
    }
};

int main(int argc, char** argv) {
    Setup setup;
    Vantora::Test::QuickRun::Options options;
    options.display = false;
    // Types that follow the service make the process-wide bridge; it goes before the loggers
    // that the exit handlers would destroy first.
    options.afterRun = [] { QCoreServiceManager::Release(); };
    return Vantora::Test::QuickRun::Run(argc, argv, "VantoraViewerQuick", QUICK_TEST_SOURCE_DIR, &setup, options);
}

#include "QuickTestMain.moc"
