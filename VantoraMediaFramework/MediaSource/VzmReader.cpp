#include "MediaSource/VzmReader.h"

// The interface's meta-object lives here.
