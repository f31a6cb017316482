// The enumeration holders have no code of their own; this unit gives their meta-objects a home.
#include "VantoraViewerDefine.h"
