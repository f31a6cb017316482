#include "NetworkCgi.h"

#include "DeviceRequests.h"
#include "Logging.h"

#include <sstream>

namespace Vantora::Device {

NetworkInterfaceView::NetworkInterfaceView(const std::string& logPrefix)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::make_shared<DeviceConnectResponse>(), false, false) {}

std::string NetworkInterfaceView::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "network", "interface", "view");
    return out.str();
}

bool NetworkInterfaceView::parseIni(const NameValueText& text) {
    std::string mac;
    for (const auto& [key, value] : text.pairList) {
        VLOG_DEBUG(logPrefix.c_str(), "NetworkInterfaceView first:{} second:{} ", key, value);
        if (key == "MACAddress") {
            mac = value;
        } else if (key == "IPv4Address") {
            // The first address of an interface stays.
            viewResult.interfaceAddresses.emplace(mac, value);
        }
    }
    return true;
}

NetworkRtspView::NetworkRtspView(const std::string& logPrefix)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::make_shared<DeviceConnectResponse>(), false, false) {}

std::string NetworkRtspView::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "network", "rtsp", "view");
    return out.str();
}

bool NetworkRtspView::parseIni(const NameValueText& text) {
    const auto port = text.getIntValue("Port");
    if (port && *port > 0 && *port <= 65535) {
        rtspPort = static_cast<std::uint16_t>(*port);
    } else {
        VLOG_WARN(logPrefix.c_str(), "No usable RTSP port in the reply, keeping {}", rtspPort);
    }
    return true;
}

} // namespace Vantora::Device
