#include "MediaControl/VantoraMediaParam.h"
