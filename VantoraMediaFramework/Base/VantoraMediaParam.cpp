#include "Base/VantoraMediaParam.h"
