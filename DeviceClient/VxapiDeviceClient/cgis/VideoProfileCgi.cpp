#include "VideoProfileCgi.h"

#include "CgiKeys.h"
#include "DeviceRequests.h"
#include "Logging.h"

#include <sstream>

namespace Vantora::Device {

namespace {

using ProfileInfo = MediaVideoProfileViewResult::VideoProfileInfo;

VideoProfileParam fallback() { return VideoProfileParam{}; }

} // namespace

bool existLowProfile(const std::map<std::int32_t, ProfileInfo>& profiles) {
    for (const auto& [number, profile] : profiles) {
        if (profile.name == kLowProfileName || profile.name == kLegacyLowProfileName) {
            return true;
        }
    }
    return false;
}

VideoProfileParam createProfileParam(const std::shared_ptr<MediaVideoProfileView>& profileView,
                                     const std::shared_ptr<MediaVideoCodecInfoView>& codecInfo, int channel) {
    const std::string& prefix = codecInfo->logPrefix;
    const auto channelProfiles = profileView->viewResult.channels.find(channel);
    if (channelProfiles == profileView->viewResult.channels.end() || channelProfiles->second.empty()) {
        return fallback();
    }
    const auto& profiles = channelProfiles->second;
    // The first H.264 profile named "H.264", else the last H.264 one, else the first of all.
    const ProfileInfo* base = &profiles.begin()->second;
    for (const auto& [number, profile] : profiles) {
        if (profile.encodingType == "H264") {
            base = &profile;
            if (profile.name == "H.264") {
                break;
            }
        }
    }
    // A size the device wrote unreadably arrives as -1.
    if (base->width <= 0 || base->height <= 0) {
        VLOG_DEBUG(prefix.c_str(), "invalid base profile information");
        return fallback();
    }
    const auto* h264 = codecInfo->codecResolutions.find("H264");
    if (h264 == nullptr || h264->empty()) {
        VLOG_DEBUG(prefix.c_str(), "no H264 codec info");
        return fallback();
    }
    VLOG_DEBUG(prefix.c_str(), "Base profile, name={}, resolution={}x{}", base->name, base->width, base->height);
    const ResolutionTable& entries = h264->begin()->second;
    if (entries.empty()) {
        VLOG_DEBUG(prefix.c_str(), "No H264 Overview profile");
        return fallback();
    }
    // 64-bit: a device may report sizes whose product with the box leaves int range.
    std::int64_t targetWidth = kLowProfileBox;
    std::int64_t targetHeight = kLowProfileBox;
    if (base->width > base->height) {
        targetHeight = static_cast<std::int64_t>(base->height) * kLowProfileBox / base->width;
    } else {
        targetWidth = static_cast<std::int64_t>(base->width) * kLowProfileBox / base->height;
    }
    VideoProfileParam param;
    for (const auto& [key, size] : entries) {
        if (size.width == targetWidth && size.height == targetHeight) {
            VLOG_DEBUG(prefix.c_str(), "Find target profile exactly");
            param.width = size.width;
            param.height = size.height;
            return param;
        }
    }
    for (const auto& [key, size] : entries) {
        // An entry the reply gave only one side of is no size.
        if (size.width > 0 && size.height > 0 && size.width <= targetWidth && size.height <= targetHeight) {
            VLOG_DEBUG(prefix.c_str(), "Find target profile alternative");
            param.width = size.width;
            param.height = size.height;
            return param;
        }
    }
    VLOG_DEBUG(prefix.c_str(), "Find target profile default");
    return fallback();
}

// ---- media/videocodecinfo ----

MediaVideoCodecInfoView::MediaVideoCodecInfoView(const std::string& logPrefix, int channel)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::make_shared<DeviceConnectResponse>(), true, true),
      channel(channel) {}

std::string MediaVideoCodecInfoView::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "media", "videocodecinfo", "view");
    writeCgiParameter(out, "Channel", std::to_string(channel));
    return out.str();
}

bool MediaVideoCodecInfoView::parseIni(const NameValueText& text) {
    std::string codec;
    std::string viewMode;
    for (const auto& [key, value] : text.pairList) {
        const auto parts = CgiKeys::split(key);
        if (parts.size() != 3 && parts.size() != 4) {
            continue;
        }
        if (parts[0] == "Channel") {
            if (parts[2] == "EncodingType") {
                codec = value;
            } else if (parts[2] == "ViewMode") {
                viewMode = value;
            }
            continue;
        }
        if (parts.size() != 4 || codec.empty() || parts[1] != "General") {
            continue;
        }
        if (parts[3] == "Width") {
            codecResolutions[codec][viewMode][std::string(parts[2])].width = CgiKeys::leadingIntOr(value, 0);
        } else if (parts[3] == "Height") {
            codecResolutions[codec][viewMode][std::string(parts[2])].height = CgiKeys::leadingIntOr(value, 0);
        }
    }
    return true;
}

// ---- media/videoprofile add ----

MediaVideoProfileAdd::MediaVideoProfileAdd(const std::string& logPrefix, const VideoProfileParam& param, int channel)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::make_shared<DeviceConnectResponse>(), true, true),
      param(param),
      channel(channel) {}

std::string MediaVideoProfileAdd::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "media", "videoprofile", "add");
    writeCgiParameter(out, "Channel", std::to_string(channel));
    writeCgiParameter(out, "Name", param.name);
    writeCgiParameter(out, "Resolution", std::to_string(param.width) + "x" + std::to_string(param.height));
    writeCgiParameter(out, "EncodingType", param.encodingType);
    writeCgiParameter(out, param.encodingType + ".GOVLength", std::to_string(param.govLength));
    writeCgiParameter(out, "FrameRate", std::to_string(param.frameRate));
    writeCgiParameter(out, "Bitrate", std::to_string(param.bitrate));
    writeCgiParameter(out, param.encodingType + ".BitrateControlType", param.bitrateControlType);
    return out.str();
}

} // namespace Vantora::Device
