#include "VantoraStyleResources.h"

#include <QtCore/QtGlobal>

// Q_INIT_RESOURCE must not be called inside a namespace.
static void initResourcesOutsideNamespace()
{
    Q_INIT_RESOURCE(VantoraStyle);
}

void initVantoraStyleResources()
{
    initResourcesOutsideNamespace();
}
