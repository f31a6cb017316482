/*
 * Static setters that write straight into the caller's RtspSession and keep no state of their own,
 * for use before the behaviour under test runs.
 */
#pragma once

#include "RtpSession.h"
#include "RtspSession.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vantora::Rtsp {

// Sets the session state that replies would otherwise have set.
class RtspSessionTestAccess {
public:
    static void SetSessionId(RtspSession& s, const std::string& id) { s.sessionId = id; }
    static void SetContentBase(RtspSession& s, const std::string& base) { s.contentBase = base; }
    static void SetPlaybackInfo(RtspSession& s, const std::string& url) { LoadVxapiCameraUrl(url, s.playbackUrlInfo); }
    static void SetKeepAliveTimeout(RtspSession& s, uint32_t seconds) { s.keepAliveTimeoutSec = seconds; }
    // Passing 2 sets up channels 2 and 3. Each call appends, so tracks sit in rtpSessions in the
    // order of the calls.
    static void AddInterleavedTrack(RtspSession& s, uint32_t rtp) {
        auto track = std::make_shared<RtpSession>(s.ioContext);
        track->SetupTcpInterleaved(rtp, rtp + 1);
        s.rtpSessions.push_back(track);
    }
};

} // namespace Vantora::Rtsp
