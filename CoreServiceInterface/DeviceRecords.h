#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// How a device is reached, what it is and can do, whether it and its channels are up and
// which video profiles each channel offers. Plain value types; enumerations keep their
// numbers because storage and peers hold them as 32-bit integers.
namespace Vantora::Device {

enum DeviceProtocolType : std::int32_t {
    Vxapi = 0, // the maker's CGI protocol, the only kind with a client
};

enum ConnectionType : std::int32_t {
    StaticIp = 0,  // registered by IP address or host name
    DdnsOrP2P = 1, // registered by DDNS name or product P2P id
    Url = 2,       // registered by URL
};

enum ConnectedType : std::int32_t {
    StaticIPv4 = 0,
    VantoraDDNS = 1,
    HttpUrl = 2,
    P2P = 3,
    P2PRelay = 4,
};

enum MediaProtocolType : std::int32_t {
    RTP_RTSP = 0,  // RTP interleaved in the RTSP TCP connection
    RTP_UDP = 1,
    RTSP_HTTP = 2, // RTSP tunnelled through HTTP, or HTTPS on an SSL connection
    AUTO = 3,      // not chosen yet; the connect sequence picks one
};

enum DeviceType : std::int32_t {
    Other = 0,
    Camera = 1,   // "NWC"
    Recorder = 2, // "NVR", "DVR", "Hybrid"
    Encoder = 3,  // "Encoder"
};

enum DeviceStatusType : std::int32_t {
    DisconnectedByService = 0,
    DisconnectedWithError = 1,
    DisconnectedWithRestriction = 2,
    DisconnectedWithUnauthorized = 3,
    Connected = 4,
};

enum StreamType : std::int32_t {
    LiveHigh = 1,
    LiveLow = 2,
    PlaybackHigh = 3,
    PlaybackLow = 4,
    BackupHigh = 5,
    BackupLow = 6,
};

struct DeviceConnectInfo {
    DeviceProtocolType deviceProtocolType = Vxapi;
    MediaProtocolType mediaProtocolType = RTP_RTSP;
    ConnectionType connectionType = StaticIp;
    ConnectedType connectedType = StaticIPv4;
    std::string host;      // as the operator registered it: host, URL, DDNS name or P2P id
    std::string ip;        // address actually connected to; never stored
    std::uint16_t port = 80;
    std::string user;
    std::string password;  // plain in memory; storage encrypts it
    bool isSSL = false;
    std::uint16_t sslPort = 443;
    std::uint16_t rtspPort = 554; // never stored
    bool use = true;       // connected at service start only when set
    std::string productP2PID;
    // SHA-256 (64 lower-case hex digits) of the TLS certificate the device was last
    // trusted with; of self-signed and unknown-issuer certificates only that one is
    // trusted later. Empty until then; registering the device again clears it.
    std::string certificateFingerprint;
};

struct Device {
    struct DeviceCapability {
        bool supportConfigBackup = false;
        bool supportConfigRestore = false;
        bool supportFirmwareUpdate = false;
        bool supportUserUpdate = false;
        bool supportManualRecording = false;
        bool supportSearchByUTCTime = false;
        bool supportSearchPeriod = false;
        bool supportDualTrackRecording = false;
        bool supportPlaybackSpeed = false;
        bool isRecorder = false;
        bool isNonRecorder = false;
        std::vector<float> playbackSpeeds;
        std::vector<std::string> dynamicEventNames;
        std::vector<std::int32_t> recordingTypes; // RecordingType bit values
    };

    struct Channel {
        enum FisheyeLensLocation : std::int32_t {
            Wall = 1,
            Ceiling = 2,
            Ground = 3,
        };

        struct ChannelInput {
            std::string deviceID;
            std::string channelID;
            std::string channelInputID;
        };

        std::string deviceID;
        std::string channelID; // "1".."N"
        // Fields marked stored are the operator's; the device client leaves them at their
        // defaults and the service merges the stored values in.
        std::string name;        // stored
        std::string channelName; // as the device reports it
        std::string highProfile; // stored
        std::string lowProfile;  // stored
        bool use = true;                  // stored
        bool fisheyeDewarpEnable = false; // stored
        bool ptzEnable = false;           // stored
        FisheyeLensLocation fisheyeLensLocation{}; // stored
        bool supportLive = false;
        bool supportPlayback = false;
        bool supportBackup = false;
        bool supportAudioIn = false;
        bool supportAudioOut = false;
        bool supportTimeline = false;
        bool supportDualStreamPlayback = false;
        bool supportPanTilt = false;
        bool supportZoom = false;
        bool supportFocus = false;
        bool supportIris = false;
        bool supportPtzHome = false;
        bool supportAreaZoom = false;
        bool supportAutoTracking = false;
        bool supportPreset = false;
        std::vector<std::string> ptzAuxCommands;
        bool supportSimpleFocus = false;
        bool supportResetFocus = false;
        bool supportAutoFocus = false;
        bool supportDefog = false;
        std::map<std::string, ChannelInput> networkAlarmInputs;
        // Set once the stored fields above have been merged into this record; memory only.
        bool hasDbInfo = false;
    };

    struct DeviceInput {
        std::string deviceID;
        std::string deviceInputID;
    };

    struct DeviceOutput {
        std::string deviceID;
        std::string deviceOutputID;
        std::int32_t outputType = 0; // 0 "Alarmout", 1 any other type
    };

    std::string deviceID;
    DeviceConnectInfo connectInfo;
    std::string model;
    std::string name; // operator's display name, filled from storage
    std::string deviceName;
    std::string macAddress;
    std::string firmwareVersion;
    DeviceType deviceType = Other;
    std::string certificateResult;
    bool supportWebSocket = false;
    DeviceCapability deviceCapabilities;
    std::map<std::string, Channel> channels;
    std::map<std::string, DeviceInput> deviceInputs;
    std::map<std::string, DeviceOutput> deviceOutputs;
    // Set once the stored name and channel settings have been merged into this record, so
    // that a second report of the same connection skips the merge; memory only.
    bool hasDbInfo = false;
};

// Channel status values: 0 no video, 2 video present, 3 present but not viewable;
// consumers treat 2 and 4 as good video.
struct ChannelStatus {
    std::string deviceID;
    std::string channelID;
    std::int32_t status = 0;
    // Present only when the channel has just become viewable, with fresh capabilities.
    std::optional<Device::Channel> channel;
};

struct DeviceStatus {
    std::string deviceID;
    DeviceStatusType status = DisconnectedByService;
    std::map<std::string, ChannelStatus> channelStatuses;
};

struct VideoProfile {
    std::string deviceID;
    std::string channelID;
    std::string profileID; // the device's profile number
    std::string name;
    std::int32_t codec = 0; // 1 H.265, 2 H.264, 3 MJPEG, 4 MPEG-4, 0 other
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t frameRate = 0;
    std::int32_t bitrate = 0;
    std::int32_t compressionLevel = 0;
    std::int32_t govLength = 0;
    std::string codecProfile;
    std::string bitrateControlType;
    std::string aliasID;   // key of the entry: "1".."3" on recorders, else the profile id
    std::string aliasName; // "Record", "Live", "Remote" on recorders
};

struct DeviceProfileInfo {
    std::string deviceID;
    // channel id -> profile key (aliasID) -> profile
    std::map<std::string, std::map<std::string, VideoProfile>> profiles;
};

// A recorder's media session key and the media session it is lent to (empty while free).
struct DevcieSessionKey {
    std::string sessionKey;
    std::string sessionID;
};

// Texts the user interface shows for the numbers; unknown numbers get the fallback.
std::string connectedTypeText(std::int32_t connectedType); // fallback "StaticIPv4"
std::string streamTypeText(std::int32_t streamType);       // fallback "Unknown"
std::string fisheyeLensLocationText(std::int32_t location); // fallback "Wall"

// Device type from the type text a device reports, compared without regard to case.
DeviceType deviceTypeFromText(const std::string& text);
// Output type from the type text a device reports: exactly "Alarmout" gives 0, else 1.
std::int32_t deviceOutputTypeFromText(const std::string& text);

} // namespace Vantora::Device
