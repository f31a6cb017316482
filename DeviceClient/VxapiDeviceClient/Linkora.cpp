#include "Linkora.h"

#include "Logging.h"

namespace Vantora::Device {
namespace {
constexpr const char* kPrefix = "[P2P] ";
}

Linkora::Linkora(std::string deviceId) : m_deviceId(std::move(deviceId)) {}

Linkora::~Linkora() { StopP2PService(); }

bool Linkora::isValidProductP2PID(const std::string& id) {
    if (id.find("PIVRA_") != std::string::npos) {
        return true;
    }
    if (id.empty()) {
        VLOG_DEBUG(kPrefix, "productP2PID is empty.");
    } else {
        VLOG_DEBUG(kPrefix, "productID is invalid. productID = {}", id);
    }
    return false;
}

bool Linkora::GetIpAndPort(DeviceConnectInfo& info, const Library::CloudP2PInfo& p2pInfo) {
    (void)info;
    (void)p2pInfo;
    StopP2PService();
    VLOG_ERROR(kPrefix, "No P2P tunnel can be opened for the device, deviceUUID={}", m_deviceId);
    return false;
}

int Linkora::GetConnectedType() const { return -1; }

void Linkora::StopP2PService() {}

} // namespace Vantora::Device
