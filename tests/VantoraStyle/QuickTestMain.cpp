#include "StyleTestSetup.h"
#include "TestModels.h"

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>
#include <QtQuickTest/quicktest.h>

// Every case imports the module from the resources, as the program does.
class StyleQuickTestSetup : public QObject {
    Q_OBJECT
public:
    StyleQuickTestSetup()
    {
        Vantora::Test::initStyleResources();
        Vantora::Test::registerTestModels();
    }

public slots:
    void qmlEngineAvailable(QQmlEngine* engine) { Vantora::Test::addStyleImportPath(*engine); }
};

QUICK_TEST_MAIN_WITH_SETUP(VantoraStyle, StyleQuickTestSetup)

#include "QuickTestMain.moc"
