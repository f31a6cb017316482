#include "VantoraLanguageResources.h"

#include <QtCore/QtGlobal>

void initVantoraLanguageResources()
{
    Q_INIT_RESOURCE(VantoraLanguage);
}
