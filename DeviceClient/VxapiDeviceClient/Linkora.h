#pragma once

#include "CloudService.h"
#include "DeviceRecords.h"

#include <string>

namespace Vantora::Device {

// The peer-to-peer tunnel of one device client: local proxy ports on 127.0.0.1 that the
// tunnel library relays to the device. Until the tunnel library's proxy functions are part
// of the build no tunnel opens, so every P2P attempt fails and the routes fall back or
// answer P2PConnectFailed.
class Linkora {
public:
    explicit Linkora(std::string deviceId);
    ~Linkora();
    Linkora(const Linkora&) = delete;
    Linkora& operator=(const Linkora&) = delete;

    // True for a product P2P id (it contains "PIVRA_").
    static bool isValidProductP2PID(const std::string& id);

    // Opens the tunnel and rewrites `info` to the local proxy ports; false when no tunnel,
    // device information or proxy server can be had.
    bool GetIpAndPort(DeviceConnectInfo& info, const Library::CloudP2PInfo& p2pInfo);
    // 0 direct, 1 relayed, -1 no tunnel open.
    int GetConnectedType() const;
    void StopP2PService();

private:
    std::string m_deviceId;
};

} // namespace Vantora::Device
