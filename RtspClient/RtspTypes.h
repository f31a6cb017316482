#pragma once

// Records and enumerations shared by the RTSP client's callers, its command queue, the
// session, the request builders, the transports and the RTP tracks.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vantora::Media {
class MediaSourceFrameBase;
}

namespace Vantora::Rtsp {

// The kind of stream one client opens; selects the request headers and the timing rules.
enum RtspPlayControlType : int32_t {
    Live = 0,
    BackChannel = 1,
    CameraPlayback = 2,
    CameraPlaybackByUrl = 3,
    RecorderPlayback = 4,
    OnvifReplay = 5,
    QzfReplay = 6,
};

// How RTP reaches the client; every value above 1 means RTP interleaved in the connection.
enum class TransportMethod : int32_t {
    UdpUnicast = 0,
    UdpMulticast = 1,
    TcpInterleaved = 2,
    HttpTunnel = 3,
    HttpsTunnel = 4,
};

inline bool IsInterleaved(TransportMethod method) { return static_cast<int32_t>(method) > 1; }

enum class RtspCommandType : int32_t {
    Setup = 0,
    SetupBackChannel = 1,
    Play = 2,
    Pause = 3,
    Teardown = 4,
};

// Which tracks a Setup command takes.
struct RtspSetupParam {
    bool video = false;
    bool audio = false;
    bool metadata = false;
    bool bestShot = false;
};

// The playback request of one PLAY; every field is set by the caller.
struct RtspPlaybackParam {
    bool rateControl = false;
    bool immediate = false;
    int64_t startTime = 0;  // seconds since 1970 UTC; 0: no start position
    int64_t endTime = 0;    // 0: open end
    bool resume = false;
    float speed = 0.0f;     // 100000.0 / -100000.0: one frame forward / backward
    int32_t framesType = 0; // 0 none, 1 all, 2 intra, 3 predicted
};

struct RtspResponse {
    bool isSuccess = false;
    uint8_t cSeq = 1;
    uint16_t statusCode = 0;
    std::string details;
};

// eventType 0: the connection failed or closed while no request was waiting.
struct RtspEvent {
    int32_t eventType = 0;
};

// One chunk of talk audio, owning its own copy of the caller's bytes.
struct BackChannelData {
    BackChannelData(const uint8_t* bytes, uint32_t count);
    ~BackChannelData();
    BackChannelData(const BackChannelData&) = delete;
    BackChannelData& operator=(const BackChannelData&) = delete;

    uint8_t* data = nullptr;
    uint32_t size = 0;
};

using RtspResponseCallback = std::function<void(const std::shared_ptr<RtspResponse>&)>;
using RtspEventCallback = std::function<void(const std::shared_ptr<RtspEvent>&)>;
using MediaSourceFrameHandler = std::function<void(const std::shared_ptr<Media::MediaSourceFrameBase>&)>;

struct RtspCommandItem {
    RtspCommandType commandType = RtspCommandType::Setup;
    RtspResponseCallback callback;
    std::optional<RtspPlaybackParam> playbackParam;
    std::optional<RtspSetupParam> setupParam;
};

// Status codes made locally, carried beside RTSP's own.
inline constexpr uint16_t kStatusTimeout = 10002;
inline constexpr uint16_t kStatusConnectionClosed = 10003;
inline constexpr uint16_t kStatusLocalFailure = 0;

// The "Require" feature tags of the request builders.
inline constexpr const char* kRequireBackChannel = "www.onvif.org/ver20/backchannel";
inline constexpr const char* kRequireReplayTimezone = "orlenta-replay-timezone";
inline constexpr const char* kRequireOnvifReplay = "onvif-replay";
inline constexpr const char* kRequireQzfReplay = "qzf-replay";
inline constexpr const char* kRequireBestshot = "Bestshot";

} // namespace Vantora::Rtsp
