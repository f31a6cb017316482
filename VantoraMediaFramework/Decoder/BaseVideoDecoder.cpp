#include "Decoder/BaseVideoDecoder.h"

// The base has no code of its own; this unit carries its meta-object.
