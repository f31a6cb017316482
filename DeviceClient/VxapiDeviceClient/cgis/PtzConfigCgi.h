#pragma once

#include "BaseCommand.h"
#include "DeviceRequests.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

// Commands of the device's "ptzconfig" CGI: the presets of a channel.
namespace Vantora::Device {

class PTZConfigPresetView : public BaseCommand, public IniParser {
public:
    // `maxPreset` is the channel's preset limit, answered as it is.
    PTZConfigPresetView(const std::string& logPrefix, std::shared_ptr<DeviceGetPresetRequest> request, int maxPreset);

    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override;
    bool parseIni(const NameValueText& text) override;

    std::map<std::uint32_t, std::string> presets;

private:
    std::shared_ptr<DeviceGetPresetRequest> m_request;
    std::shared_ptr<DeviceGetPresetResponse> m_response;
    int m_maxPreset;
};

class PTZConfigPresetAdd : public BaseCommand {
public:
    PTZConfigPresetAdd(const std::string& logPrefix, std::shared_ptr<DeviceAddPresetRequest> request);

    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override;

private:
    std::shared_ptr<DeviceAddPresetRequest> m_request;
};

class PTZConfigPresetRemove : public BaseCommand {
public:
    PTZConfigPresetRemove(const std::string& logPrefix, std::shared_ptr<DeviceRemovePresetRequest> request);

    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override;

private:
    std::shared_ptr<DeviceRemovePresetRequest> m_request;
};

} // namespace Vantora::Device
