#include "MediaStreamRules.h"

namespace Vantora::Device {

int ChannelIndex(const std::string& channelID) {
    if (channelID.empty() || channelID.size() > 9) {
        return 0;
    }
    int value = 0;
    for (char c : channelID) {
        if (c < '0' || c > '9') {
            return 0;
        }
        value = value * 10 + (c - '0');
    }
    return value > 0 ? value - 1 : 0;
}

namespace {

// An IPv6 literal stands in brackets inside a URL.
std::string UrlHost(const std::string& address) {
    if (address.find(':') != std::string::npos && address.front() != '[') {
        return "[" + address + "]";
    }
    return address;
}

} // namespace

std::string RtspUrlBase(const DeviceConnectInfo& info, Rtsp::TransportMethod transport) {
    switch (transport) {
    case Rtsp::TransportMethod::HttpTunnel:
        return "http://" + UrlHost(info.ip) + ":" + std::to_string(info.port);
    case Rtsp::TransportMethod::HttpsTunnel:
        return "https://" + UrlHost(info.ip) + ":" + std::to_string(info.sslPort);
    default:
        return "rtsp://" + UrlHost(info.ip) + ":" + std::to_string(info.rtspPort);
    }
}

std::string CameraRtspUrl(const MediaRequestInfo& request, Rtsp::TransportMethod transport,
                          const std::string& channelID, const DeviceConnectInfo& info, std::size_t channelCount) {
    std::string url = RtspUrlBase(info, transport);
    const StreamType type = request.streamType;
    if (IsLiveStream(type)) {
        if (channelCount >= 2) {
            url += "/" + std::to_string(ChannelIndex(channelID));
        }
        url += "/profile" + request.profileId + "/media.smp";
    } else if (IsPlaybackStream(type) || IsBackupStream(type)) {
        url += "/recording";
        if (request.trackId >= 1) {
            url += "/OverlappedID=" + std::to_string(request.trackId);
        }
        url += "/play.smp";
    }
    return url;
}

std::string NvrRtspUrl(const MediaRequestInfo& request, Rtsp::TransportMethod transport, const std::string& channelID,
                       const DeviceConnectInfo& info, const std::string& sessionKey, bool dualTrackRecording) {
    const std::string base = RtspUrlBase(info, transport);
    const std::string index = std::to_string(ChannelIndex(channelID));
    const StreamType type = request.streamType;
    std::string path;
    if (IsLiveStream(type)) {
        path = "/LiveChannel/" + index + "/media.smp/";
        if (!request.profileId.empty()) {
            path += "profile=" + request.profileId + "&";
        }
    } else if (IsPlaybackStream(type)) {
        path = "/PlaybackChannel/" + index + "/media.smp/";
    } else if (IsBackupStream(type)) {
        path = "/BackupChannel/" + index + "/media.smp/";
    } else {
        // No stream kind, no path: the base alone.
        return base;
    }
    if (!sessionKey.empty()) {
        path += "session=" + sessionKey + "&";
        if (request.trackId >= 0) {
            path += "overlap=" + std::to_string(request.trackId) + "&";
        }
        if ((type == PlaybackLow || type == BackupLow) && dualTrackRecording) {
            path += "substream&";
        }
    }
    path.pop_back();  // the trailing "/" or "&"
    return base + path;
}

std::string PickSessionKey(DeviceObjectComposer& composer, StreamType streamType, const std::string& sessionID) {
    const auto& keys = composer.sessionKeys();
    const std::size_t count = keys.size();
    if (count <= 4) {
        return {};
    }
    if (IsLiveStream(streamType)) {
        return keys.front().sessionKey;
    }
    if (IsBackupStream(streamType)) {
        return keys.back().sessionKey;
    }
    if (!IsPlaybackStream(streamType)) {
        return {};
    }
    std::size_t found = 0;
    std::size_t free = 0;
    for (std::size_t i = 1; i + 1 < count; ++i) {
        if (keys[i].sessionID == sessionID) {
            found = i;
        } else if (keys[i].sessionID.empty()) {
            free = i;
        }
    }
    if (found != 0) {
        return keys[found].sessionKey;
    }
    if (free != 0) {
        const std::string key = keys[free].sessionKey;
        composer.setSessionKey(DevcieSessionKey{key, sessionID});
        return key;
    }
    return {};
}

ErrorCode RtspStatusToErrorCode(unsigned short status) {
    switch (static_cast<std::int16_t>(status)) {
    case 200:
        return NoError;
    case 401:
    case 403:
        return PermissionDenied;
    case 560:
    case 561:
    case 562:
        return UserFull;
    case 10002:
        return NoResponse;
    default:
        return NetworkError;
    }
}

Rtsp::TransportMethod MediaTransport(const DeviceConnectInfo& info) {
    switch (info.mediaProtocolType) {
    case RTP_UDP:
        return Rtsp::TransportMethod::UdpUnicast;
    case RTSP_HTTP:
        return info.isSSL ? Rtsp::TransportMethod::HttpsTunnel : Rtsp::TransportMethod::HttpTunnel;
    default:
        return Rtsp::TransportMethod::TcpInterleaved;
    }
}

MediaPlaySettings PlaySettingsOf(const MediaRequestInfo& request, DeviceType deviceType) {
    MediaPlaySettings settings;
    const StreamType type = request.streamType;
    if (IsPlaybackStream(type) || IsBackupStream(type)) {
        settings.controlType = deviceType == Camera     ? Rtsp::CameraPlayback
                               : deviceType == Recorder ? Rtsp::RecorderPlayback
                                                        : Rtsp::Live;
        settings.param.rateControl = IsPlaybackStream(type);
        settings.param.immediate = false;
        settings.param.startTime = request.startTime / 1000;
        settings.param.endTime = request.endTime / 1000;
        settings.param.resume = false;
        settings.param.speed = request.speed;
        settings.param.framesType = 0;
        return settings;
    }
    settings.controlType = Rtsp::Live;
    settings.param.rateControl = true;
    settings.param.immediate = true;
    settings.param.startTime = 0;
    settings.param.endTime = 0;
    settings.param.resume = false;
    settings.param.speed = 0.0f;
    settings.param.framesType = 0;
    return settings;
}

bool ControlParamOf(ControlType controlType, float speed, std::int64_t timeMsec, Rtsp::RtspPlaybackParam& param) {
    const std::int64_t t = timeMsec / 1000;
    param = {};
    param.rateControl = true;
    param.endTime = 0;
    param.framesType = 0;
    switch (controlType) {
    case ControlType::Pause:
        param.startTime = 0;
        param.speed = 0.0f;
        param.resume = false;
        param.immediate = true;
        return true;
    case ControlType::Play:
        param.startTime = t;
        param.speed = speed;
        param.resume = true;
        param.immediate = false;
        return true;
    case ControlType::StepForward:
        param.startTime = t + 1;
        param.speed = 100000.0f;
        param.resume = false;
        param.immediate = true;
        return true;
    case ControlType::StepBackward:
        param.startTime = t - 1;
        param.speed = -100000.0f;
        param.resume = false;
        param.immediate = true;
        return true;
    }
    return false;
}

} // namespace Vantora::Device
