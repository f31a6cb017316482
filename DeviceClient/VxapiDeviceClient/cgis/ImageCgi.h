#pragma once

#include "BaseCommand.h"
#include "DeviceRequests.h"

#include <memory>
#include <string>

// Commands of the device's "image" CGI: defog (imageenhancements) and the focus mode.
namespace Vantora::Device {

class ImageImageEnhancementsView : public BaseCommand, public IniParser {
public:
    ImageImageEnhancementsView(const std::string& logPrefix, std::shared_ptr<DeviceGetDefogRequest> request);

    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override;
    bool parseIni(const NameValueText& text) override;

    DefogMode defogMode = DefogMode::Off;
    int defogLevel = 0;

private:
    std::shared_ptr<DeviceGetDefogRequest> m_request;
    std::shared_ptr<DeviceGetDefogResponse> m_response;
};

class ImageImageEnhancementsSetDefog : public BaseCommand {
public:
    ImageImageEnhancementsSetDefog(const std::string& logPrefix, std::shared_ptr<DeviceSetDefogRequest> request);

    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override;

private:
    std::shared_ptr<DeviceSetDefogRequest> m_request;
};

class ImageFocusModeControl : public BaseCommand {
public:
    ImageFocusModeControl(const std::string& logPrefix, std::shared_ptr<DeviceImageFocusModeRequest> request);

    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override;

private:
    std::shared_ptr<DeviceImageFocusModeRequest> m_request;
};

} // namespace Vantora::Device
