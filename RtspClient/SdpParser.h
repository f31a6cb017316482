#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vantora::Rtsp {

// One SDP media section as the tracks and depacketisers read it. The codec name is
// upper-cased, fmtp keys are lower-cased.
struct MediaStreamInfo {
    bool sendOnly = false;
    std::string mediaType;
    // "video", "audio" or "application" when the client can read the section; "unknown"
    // for any other media type, a format that is no RTP payload number, or an application
    // format without a depacketiser. An unknown section has no codec and is never set up.
    std::string kind;
    std::string protocol;
    std::string range;
    std::string codecName;
    std::string control;
    int32_t payloadType = 0;
    int32_t clockRate = 0;
    int32_t channels = 1;
    uint16_t port = 0;
    int32_t bandwidth = 0;
    float frameRate = 0.0f;
    int16_t width = 0;
    int16_t height = 0;
    bool rtcpMux = false;
    bool metaImage = false;
    std::map<std::string, std::string> fmtp;
};

// Reads the session description of a DESCRIBE reply: a few session-level texts and one
// MediaStreamInfo per "m=" section. It validates nothing beyond what it needs.
class SdpParser {
public:
    SdpParser() = default;

    // False only when a media line has fewer than four fields; the sections completed
    // before it are kept.
    bool Parse(const std::string& text);

    std::string sessionName;
    std::string sessionInfo;
    std::string connection;
    std::string control;
    std::string range;
    std::vector<MediaStreamInfo> mediaStreams;
};

} // namespace Vantora::Rtsp
