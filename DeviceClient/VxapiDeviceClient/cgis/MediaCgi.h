#pragma once

#include "BaseCommand.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace Vantora::Device {

// Channel numbers in these results are the device's own, counted from 0.

struct MediaVideoSourceViewResult {
    struct VideoSourceInfo {
        std::string state;
        std::string name;
    };
    std::unordered_map<std::int32_t, VideoSourceInfo> channels;
};

struct MediaVideoProfileViewResult {
    struct VideoProfileInfo {
        std::string name;
        std::string encodingType;
        std::int32_t width = 0;
        std::int32_t height = 0;
        std::int32_t frameRate = 0;
        std::int32_t bitrate = 0;
        std::int32_t compressionLevel = 0;
        std::int32_t govLength = 0;
        std::string codecProfile;
        std::string bitrateControlType;
    };
    // channel -> profile number -> profile
    std::map<std::int32_t, std::map<std::int32_t, VideoProfileInfo>> channels;
};

struct MediaVideoProfilePolicyViewResult {
    struct VideoProfilePolicyInfo {
        std::int32_t liveProfile = 0;
        std::int32_t recordProfile = 0;
        std::int32_t networkProfile = 0;
    };
    std::map<std::int32_t, VideoProfilePolicyInfo> channels;
};

struct MediaAudioOutputViewResult {
    struct AudioOutputInfo {
        bool enable = false;
        std::int32_t sampleRate = 0;
        std::int32_t bitrate = 0;
        std::int32_t gain = 0;
        std::string mode;
        std::string decodingType;
    };
    std::map<std::int32_t, AudioOutputInfo> channels;
};

struct MediaCameraRegisterViewResult {
    struct CameraRegisterInfo {
        bool isBypassSupported = false;
        std::string model;
        std::string ipAddress;
    };
    std::map<std::int32_t, CameraRegisterInfo> channels;
};

// media/videosource/view.
class MediaVideoSourceView : public BaseCommand, public IniParser {
public:
    explicit MediaVideoSourceView(const std::string& logPrefix);
    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override { return nullptr; }
    bool parseIni(const NameValueText& text) override;

    MediaVideoSourceViewResult viewResult;
};

// media/videoprofile/view.
class MediaVideoProfileView : public BaseCommand, public IniParser {
public:
    MediaVideoProfileView(const std::string& logPrefix, std::shared_ptr<ResponseBase> response,
                          bool parseOnHttpError, bool acceptParseFailure);
    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override { return nullptr; }
    bool parseIni(const NameValueText& text) override;

    MediaVideoProfileViewResult viewResult;
};

// media/videoprofilepolicy/view, for one channel ("1".."N") or, with an empty text, all.
class MediaVideoProfilePolicyView : public BaseCommand, public IniParser {
public:
    MediaVideoProfilePolicyView(const std::string& logPrefix, std::shared_ptr<ResponseBase> response,
                                std::string channel);
    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override { return nullptr; }
    bool parseIni(const NameValueText& text) override;

    std::string channel;
    MediaVideoProfilePolicyViewResult viewResult;
};

// media/audiooutput/view.
class MediaAudioOutputView : public BaseCommand, public IniParser {
public:
    MediaAudioOutputView(const std::string& logPrefix, std::shared_ptr<ResponseBase> response,
                         bool parseOnHttpError, bool acceptParseFailure);
    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override { return nullptr; }
    bool parseIni(const NameValueText& text) override;

    MediaAudioOutputViewResult viewResult;
};

// media/sessionkey/view: one media session key per request; a reply without one fails.
class MediaSessionkeyView : public BaseCommand, public IniParser {
public:
    explicit MediaSessionkeyView(const std::string& logPrefix);
    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override { return nullptr; }
    bool parseIni(const NameValueText& text) override;

    std::string sessionKey;
};

// media/cameraregister/view.
class MediaCameraRegisterView : public BaseCommand, public IniParser {
public:
    MediaCameraRegisterView(const std::string& logPrefix, std::shared_ptr<ResponseBase> response,
                            bool parseOnHttpError, bool acceptParseFailure);
    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override { return nullptr; }
    bool parseIni(const NameValueText& text) override;

    MediaCameraRegisterViewResult viewResult;
};

} // namespace Vantora::Device
