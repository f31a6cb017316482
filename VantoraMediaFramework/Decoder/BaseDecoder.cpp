#include "Decoder/BaseDecoder.h"
