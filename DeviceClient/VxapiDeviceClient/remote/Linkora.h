#pragma once

#include "CloudService.h"
#include "DeviceRecords.h"

#include <map>
#include <string>

namespace Vantora::Device {

// The peer-to-peer tunnel of one device client: the tunnel library opens a tunnel to the
// device and relays local proxy ports on 127.0.0.1 to the device's HTTP, HTTPS and RTSP
// ports. Used only on the device client's strand; every call into the library blocks it.
class Linkora {
public:
    explicit Linkora(const std::string& id);
    // Releases whatever is still open.
    ~Linkora();
    Linkora(const Linkora&) = delete;
    Linkora& operator=(const Linkora&) = delete;

    // True for a product P2P id (it contains "PIVRA_").
    static bool isValidProductP2PID(const std::string& id);

    // Opens the tunnel, starts one proxy per device port and rewrites `info` to the local
    // ports; false (with one log line) when any step fails. What a failed call opened stays
    // held until the next call or StopP2PService.
    bool GetIpAndPort(DeviceConnectInfo& info, const Library::CloudP2PInfo& p2pInfo);
    // Stops the proxies, then closes the tunnel; always true.
    bool StopP2PService();
    // Reads the ports of the device information text (from its first '{'); only the ports
    // whose members are present are written.
    bool parseDeviceInfoJson(const std::string& json, unsigned short& httpPort, unsigned short& httpsPort,
                             unsigned short& rtspPort);
    // 0 peer-to-peer, 1 relayed, -1 unknown or no tunnel; waits up to about 5 s while the
    // library cannot tell.
    int GetConnectedType();

    // The tunnel library's configuration map for `p2pInfo` (the broker's trust store is the
    // file "RootCA/ca-certificates.crt" beside the program).
    static std::map<std::string, std::string> BuildConfig(const Library::CloudP2PInfo& p2pInfo);
    // The folder of the running program.
    static std::string ApplicationDirectory();

private:
    bool startProxy(void*& handle, unsigned short devicePort, unsigned short& localPort, const char* portLine,
                    const char* startLine, const char* failLine, const char* successLine);
    void stopProxy(void*& handle, const char* name);

    std::string m_prefix;
    std::string m_uid;
    void* m_tunnel = nullptr;
    void* m_httpProxy = nullptr;
    void* m_httpsProxy = nullptr;
    void* m_rtspProxy = nullptr;
};

} // namespace Vantora::Device
