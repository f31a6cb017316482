/*
 * Forwards to the two modules' resource initialisers, which act for the whole process, while the
 * import path is added per engine.
 */
#include "StyleTestSetup.h"

#include "VantoraLanguageResources.h"
#include "VantoraStyleResources.h"

#include <QtQml/QQmlEngine>

namespace Vantora::Test {

void initStyleResources()
{
    initVantoraStyleResources();
    initVantoraLanguageResources();
}

void addStyleImportPath(QQmlEngine& engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
}

} // namespace Vantora::Test
