#pragma once

// The records that the RTP side shares with the RTSP side of this module: the kind of
// stream, the frame handler and one SDP media description; the RTSP side defines them and
// this header only includes its headers. The SDP parameter sets decode with the common
// library's Base64.

#include "MediaSourceFrame.h"

#include "../RtspTypes.h"
#include "../SdpParser.h"
#include "TextCodec.h"
