#pragma once

#include "SimConfig.h"

#include <chrono>
#include <optional>
#include <string>

namespace RecorderSim {

// Device error numbers of the simulator's "NG" replies.
constexpr int kNgUnsupported = 600;     // no such submenu or action
constexpr int kNgInvalidParameter = 604;

// The bodies of the device's CGI replies, made from the configuration alone.
// Key=value replies end every line with "\r\n".
class ReplyBuilder {
public:
    explicit ReplyBuilder(const SimConfig& config) : m_config(config) {}

    std::string DeviceInfo(const std::string& deviceTypeText) const;
    std::string NetworkInterface(const std::string& ipv4Address) const;
    std::string SystemDate(std::chrono::system_clock::time_point now) const;
    std::string NetworkRtsp() const;
    std::string Attributes() const;
    std::string VideoSource() const;
    // `channelParam` is the request's 0-based Channel parameter, empty for all channels;
    // none when it names no channel of the device.
    std::optional<std::string> VideoProfilePolicy(const std::string& channelParam) const;
    std::string RecordingStorage() const;
    std::string RecordingGeneral() const;
    std::string AudioOutput() const;
    std::string AlarmInput() const;
    std::string AlarmOutput() const;
    std::string EventStatusSchema() const;
    std::string SessionKey(const std::string& key) const;
    std::string CameraRegister() const;
    std::string NetworkAlarmInput() const;

    // "NG" replies: four text lines, or the JSON form for clients that accept JSON.
    static std::string NgText(int code, const std::string& details);
    static std::string NgJson(int code, const std::string& details);

    static std::string DateText(std::chrono::system_clock::time_point t);   // 2024-01-02 03:04:05
    static std::string EventTimeText(std::chrono::system_clock::time_point t);  // 2024-01-02T03:04:05Z

private:
    const SimConfig& m_config;
};

} // namespace RecorderSim
