#pragma once

// The records that the RTP side shares with the RTSP side of this module: the kind of
// stream, the frame handler, one SDP media description and the Base64 decoder of the SDP
// parameter sets. The RTSP side owns them; until its headers are in this tree the
// definitions below stand in for them, field for field, and once they are, this header
// only includes those headers.

#include "MediaSourceFrame.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Vantora::Rtsp {

enum RtspPlayControlType : int32_t {
    Live = 0,
    BackChannel = 1,
    CameraPlayback = 2,
    CameraPlaybackByUrl = 3,
    RecorderPlayback = 4,
    OnvifReplay = 5,
    QzfReplay = 6,
};

using MediaSourceFrameHandler = std::function<void(const std::shared_ptr<Media::MediaSourceFrameBase>&)>;

// One SDP media section; the codec name is upper-cased, fmtp keys are lower-cased.
struct MediaStreamInfo {
    bool sendOnly = false;
    std::string mediaType;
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

class SecurityUtil {
public:
    // Lenient standard Base64: '=' and white space are skipped anywhere, the first byte
    // outside the alphabet ends the decoding, an incomplete last group is dropped.
    static std::string Base64Decoding(const std::string& text) {
        std::string out;
        uint32_t bits = 0;
        int pending = 0;
        for (unsigned char c : text) {
            int v;
            if (c >= 'A' && c <= 'Z') {
                v = c - 'A';
            } else if (c >= 'a' && c <= 'z') {
                v = c - 'a' + 26;
            } else if (c >= '0' && c <= '9') {
                v = c - '0' + 52;
            } else if (c == '+') {
                v = 62;
            } else if (c == '/') {
                v = 63;
            } else if (c == '=' || c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r') {
                continue;
            } else {
                break;
            }
            bits = (bits << 6) | static_cast<uint32_t>(v);
            pending += 6;
            if (pending >= 8) {
                pending -= 8;
                out.push_back(static_cast<char>((bits >> pending) & 0xFF));
            }
        }
        return out;
    }
};

} // namespace Vantora::Rtsp
