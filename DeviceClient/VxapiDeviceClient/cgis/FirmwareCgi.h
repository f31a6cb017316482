#pragma once

#include "BaseCommand.h"
#include "DeviceRequests.h"

#include <memory>
#include <optional>
#include <string>

namespace Vantora::Device {

// The firmware upload of the device's "system" CGI. One request, many replies: the
// transport's own upload progress, then every part of the device's multipart reply, each
// turned into a progress answer of its own.
class SystemFirmwareUpdateControl : public BaseCommand, public IniParser {
public:
    SystemFirmwareUpdateControl(const std::string& logPrefix, std::shared_ptr<DeviceFirmwareUpdateRequest> request);

    std::string RequestUri() override;
    std::string FilePath() override { return m_request->filePath; }
    // Every reply part answers with a record of its own.
    void RenewResponse() override;
    void SetContinue(bool more) override { response->isContinue = more; }
    bool parseIni(const NameValueText& text) override;
    // None for a keep-alive part; otherwise the progress answer of the last part.
    std::shared_ptr<ResponseBase> ProcessPost() override;

    std::optional<std::string> status;
    std::optional<int> progress;
    std::optional<std::string> firmwareModule;
    bool noFailure = true;
    ErrorCode failureCode = NoError;
    int lastPercent = 0;

private:
    std::shared_ptr<DeviceFirmwareUpdateRequest> m_request;
};

} // namespace Vantora::Device
