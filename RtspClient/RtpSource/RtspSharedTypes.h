#pragma once

// The records that the RTP side shares with the RTSP side of this module: the kind of
// stream, the frame handler, one SDP media description and the Base64 decoder of the SDP
// parameter sets. The RTSP side defines them; this header only includes its headers.

#include "MediaSourceFrame.h"

#include "../RtspTypes.h"
#include "../SdpParser.h"
#include "../SecurityUtil.h"
