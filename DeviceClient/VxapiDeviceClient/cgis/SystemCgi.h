#pragma once

#include "BaseCommand.h"
#include "DeviceRecords.h"

#include <memory>
#include <string>

namespace Vantora::Device {

struct SystemDeviceInfoViewResult {
    bool isSupportedDevice = true;
    bool isSupportedWebsocket = false;
    std::string model;
    std::string firmwareVersion;
    std::string deviceTypeText;
    std::string connectedMacAddress;
    std::string cgiVersion;
    std::string deviceName;
    std::string passwordStrength;
    DeviceType deviceType = Other;
};

struct SystemDateViewResult {
    std::string localTime;
    std::string utcTime;
    bool dstEnable = false;
    std::string posixTimeZone;
};

// True when `version` ("major.minor.patch") is at least the required one, compared part
// by part as numbers; a text of any other shape is not supported.
bool isSupportedVersion(const std::string& version, int major, int minor, int patch);

// system/deviceinfo/view: what the device is; refuses a model, CGI version or device type
// the client does not support with NotSupportedDevice. Also the keep-alive probe.
class SystemDeviceInfoView : public BaseCommand, public IniParser {
public:
    SystemDeviceInfoView(const std::string& logPrefix, std::shared_ptr<ResponseBase> response);

    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override { return nullptr; }
    bool parseIni(const NameValueText& text) override;

    SystemDeviceInfoViewResult viewResult;
};

// system/date/view.
class SystemDateView : public BaseCommand, public IniParser {
public:
    explicit SystemDateView(const std::string& logPrefix);

    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override { return nullptr; }
    bool parseIni(const NameValueText& text) override;

    SystemDateViewResult viewResult;
};

} // namespace Vantora::Device
