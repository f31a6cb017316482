#include "StyleTestSetup.h"

#include "VantoraStyleResources.h"
#ifdef VANTORA_LANGUAGE_MODULE
#include "VantoraLanguageResources.h"
#endif

#include <QtCore/QtGlobal>
#include <QtQml/QQmlEngine>

static void initLanguageStandIn()
{
#ifndef VANTORA_LANGUAGE_MODULE
    Q_INIT_RESOURCE(LanguageStandIn);
#endif
}

namespace Vantora::Test {

void initStyleResources()
{
    initVantoraStyleResources();
#ifdef VANTORA_LANGUAGE_MODULE
    initVantoraLanguageResources();
#else
    initLanguageStandIn();
#endif
}

void addStyleImportPath(QQmlEngine& engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
}

} // namespace Vantora::Test
