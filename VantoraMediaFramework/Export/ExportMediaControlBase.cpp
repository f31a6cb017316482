#include "Export/ExportMediaControlBase.h"

// The header declares signals: this file gives the meta-object compiler its home.
