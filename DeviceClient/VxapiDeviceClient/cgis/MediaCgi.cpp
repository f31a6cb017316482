#include "MediaCgi.h"

#include "AttributesCgi.h"
#include "CgiKeys.h"
#include "DeviceLimits.h"
#include "DeviceRequests.h"

#include <sstream>

namespace Vantora::Device {
namespace {

std::string cgiPath(const char* cgi, const char* submenu, const char* action) {
    std::ostringstream out;
    writeCgiPath(out, cgi, submenu, action);
    return out.str();
}

} // namespace

// ---- media/videosource ----

MediaVideoSourceView::MediaVideoSourceView(const std::string& logPrefix)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::make_shared<DeviceConnectResponse>(), false, false) {}

std::string MediaVideoSourceView::RequestUri() { return cgiPath("media", "videosource", "view"); }

bool MediaVideoSourceView::parseIni(const NameValueText& text) {
    CgiKeys::forEachIndexedField(text, "Channel", [this](int channel, std::string_view field, const std::string& value) {
        if (field == "Name") {
            viewResult.channels[channel].name = value;
        } else if (field == "State") {
            viewResult.channels[channel].state = value;
        }
    });
    return true;
}

// ---- media/videoprofile ----

MediaVideoProfileView::MediaVideoProfileView(const std::string& logPrefix, std::shared_ptr<ResponseBase> response,
                                             bool parseOnHttpError, bool acceptParseFailure)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::move(response), parseOnHttpError,
                  acceptParseFailure) {}

std::string MediaVideoProfileView::RequestUri() { return cgiPath("media", "videoprofile", "view"); }

bool MediaVideoProfileView::parseIni(const NameValueText& text) {
    using Info = MediaVideoProfileViewResult::VideoProfileInfo;
    for (const auto& [key, value] : text.pairList) {
        const auto parts = CgiKeys::split(key);
        if ((parts.size() != 5 && parts.size() != 6) || parts[0] != "Channel" || parts[2] != "Profile") {
            continue;
        }
        int channel = 0;
        int profile = 0;
        if (!CgiKeys::leadingInt(parts[1], channel) || !CgiKeys::leadingInt(parts[3], profile)) {
            continue;
        }
        // Each channel and profile number becomes a profile of the device's profile record.
        if (!DeviceLimits::Within(logPrefix, "Channel", channel, AttributesParser::kMaxDeviceChannels - 1) ||
            !DeviceLimits::Within(logPrefix, "Profile", profile, DeviceLimits::kMaxProfiles)) {
            invalidValue = true;
            viewResult = {};
            return false;
        }
        const std::string_view field = parts.back();
        // Map entries are made only for a field this command knows.
        auto entry = [&]() -> Info& { return viewResult.channels[channel][profile]; };
        if (field == "Name") {
            entry().name = value;
        } else if (field == "EncodingType") {
            entry().encodingType = value;
        } else if (field == "Resolution") {
            const auto size = CgiKeys::split(value, 'x');
            if (size.size() == 2) {
                Info& info = entry();
                info.width = CgiKeys::leadingIntOr(size[0], -1);
                info.height = CgiKeys::leadingIntOr(size[1], -1);
            }
        } else if (field == "FrameRate") {
            entry().frameRate = CgiKeys::leadingIntOr(value, 0);
        } else if (field == "Bitrate") {
            entry().bitrate = CgiKeys::leadingIntOr(value, 0);
        } else if (field == "CompressionLevel") {
            entry().compressionLevel = CgiKeys::leadingIntOr(value, 0);
        } else if (field == "GOVLength") {
            entry().govLength = CgiKeys::leadingIntOr(value, 0);
        } else if (field == "Profile") {
            entry().codecProfile = value;
        } else if (field == "BitrateControlType") {
            entry().bitrateControlType = value;
        }
    }
    return true;
}

// ---- media/videoprofilepolicy ----

MediaVideoProfilePolicyView::MediaVideoProfilePolicyView(const std::string& logPrefix,
                                                         std::shared_ptr<ResponseBase> response, std::string channel)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::move(response), false, true),
      channel(std::move(channel)) {}

std::string MediaVideoProfilePolicyView::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "media", "videoprofilepolicy", "view");
    if (!channel.empty()) {
        // The device counts channels from 0.
        int number = 0;
        const int deviceChannel = CgiKeys::leadingInt(channel, number) ? number - 1 : 0;
        writeCgiParameter(out, "Channel", std::to_string(deviceChannel));
    }
    return out.str();
}

bool MediaVideoProfilePolicyView::parseIni(const NameValueText& text) {
    CgiKeys::forEachIndexedField(text, "Channel", [this](int ch, std::string_view field, const std::string& value) {
        if (field == "NetworkProfile") {
            viewResult.channels[ch].networkProfile = CgiKeys::leadingIntOr(value, 1);
        } else if (field == "LiveProfile") {
            viewResult.channels[ch].liveProfile = CgiKeys::leadingIntOr(value, 1);
        } else if (field == "RecordProfile") {
            viewResult.channels[ch].recordProfile = CgiKeys::leadingIntOr(value, 1);
        }
    });
    return true;
}

// ---- media/audiooutput ----

MediaAudioOutputView::MediaAudioOutputView(const std::string& logPrefix, std::shared_ptr<ResponseBase> response,
                                           bool parseOnHttpError, bool acceptParseFailure)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::move(response), parseOnHttpError,
                  acceptParseFailure) {}

std::string MediaAudioOutputView::RequestUri() { return cgiPath("media", "audiooutput", "view"); }

bool MediaAudioOutputView::parseIni(const NameValueText& text) {
    CgiKeys::forEachIndexedField(text, "Channel", [this](int ch, std::string_view field, const std::string& value) {
        if (field == "Enable") {
            viewResult.channels[ch].enable = CgiKeys::flag(value);
        } else if (field == "SampleRate") {
            viewResult.channels[ch].sampleRate = CgiKeys::leadingIntOr(value, 0);
        } else if (field == "Bitrate") {
            viewResult.channels[ch].bitrate = CgiKeys::leadingIntOr(value, 0);
        } else if (field == "Gain") {
            viewResult.channels[ch].gain = CgiKeys::leadingIntOr(value, 0);
        } else if (field == "Mode") {
            viewResult.channels[ch].mode = value;
        } else if (field == "DecodingType") {
            viewResult.channels[ch].decodingType = value;
        }
    });
    return true;
}

// ---- media/sessionkey ----

MediaSessionkeyView::MediaSessionkeyView(const std::string& logPrefix)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::make_shared<DeviceConnectResponse>(), false, false) {}

std::string MediaSessionkeyView::RequestUri() { return cgiPath("media", "sessionkey", "view"); }

bool MediaSessionkeyView::parseIni(const NameValueText& text) {
    sessionKey = text.getString("SessionKey");
    return !sessionKey.empty();
}

// ---- media/cameraregister ----

MediaCameraRegisterView::MediaCameraRegisterView(const std::string& logPrefix, std::shared_ptr<ResponseBase> response,
                                                 bool parseOnHttpError, bool acceptParseFailure)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::move(response), parseOnHttpError,
                  acceptParseFailure) {}

std::string MediaCameraRegisterView::RequestUri() { return cgiPath("media", "cameraregister", "view"); }

bool MediaCameraRegisterView::parseIni(const NameValueText& text) {
    CgiKeys::forEachIndexedField(text, "Channel", [this](int ch, std::string_view field, const std::string& value) {
        if (field == "Model") {
            viewResult.channels[ch].model = value;
        } else if (field == "IPAddress") {
            viewResult.channels[ch].ipAddress = value;
        } else if (field == "IsBypassSupported") {
            viewResult.channels[ch].isBypassSupported = CgiKeys::flag(value);
        }
    });
    return true;
}

} // namespace Vantora::Device
