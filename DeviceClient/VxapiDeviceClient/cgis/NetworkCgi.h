#pragma once

#include "BaseCommand.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Vantora::Device {

struct NetworkInterfaceViewResult {
    // MAC address text -> IPv4 address text, one entry per interface.
    std::map<std::string, std::string> interfaceAddresses;
};

// network/interface/view.
class NetworkInterfaceView : public BaseCommand, public IniParser {
public:
    explicit NetworkInterfaceView(const std::string& logPrefix);

    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override { return nullptr; }
    bool parseIni(const NameValueText& text) override;

    NetworkInterfaceViewResult viewResult;
};

// network/rtsp/view: the device's RTSP port.
class NetworkRtspView : public BaseCommand, public IniParser {
public:
    static constexpr std::uint16_t kDefaultPort = 554;

    explicit NetworkRtspView(const std::string& logPrefix);

    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override { return nullptr; }
    // A reply without a usable "Port" (absent, not a number, 0 or above 65535) keeps the
    // default: a wrapped or zero port would send every later RTSP connection astray.
    bool parseIni(const NameValueText& text) override;

    std::uint16_t rtspPort = kDefaultPort;
};

} // namespace Vantora::Device
