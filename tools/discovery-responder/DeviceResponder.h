#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace RecorderSim {

struct SimulatedDevice {
    std::string mac;
    std::string ip;
    std::string mask = "255.255.255.0";
    std::string gateway;
    std::string model = "MQS-NVR16";
    std::string longModel;
    int deviceKind = 3;       // 3 recorder, other values camera
    int networkMode = 0;
    int httpPort = 80;
    int httpsPort = 443;
    int devicePort = 4520;
    bool https = false;
    bool marker = true;
    bool encryption = true;  // supports the digest form and the RSA password
    bool passwordReset = false;
    std::string nonce = "n0nce";
    std::string user = "admin";
    std::string password;
};

// Answers the broadcast requests for a set of simulated devices. Every datagram it
// receives is appended to the wire log as one hex line, for byte-exact checks.
class DeviceResponder {
public:
    DeviceResponder(std::vector<SimulatedDevice> devices, int listenPort, int replyPort, std::string wireLog);
    ~DeviceResponder();
    bool Start(std::string& error);
    // The port it listens on: the one asked for, or the one the kernel gave for 0.
    int listenPort() const { return m_listenPort; }
    void Run();  // until SIGTERM

private:
    void handle(const std::vector<std::uint8_t>& datagram, const std::string& senderIp);
    void reply(const std::vector<std::uint8_t>& datagram, const std::string& senderIp);
    std::vector<std::uint8_t> discoveryReply(const SimulatedDevice& d) const;
    std::vector<std::uint8_t> settingsReply(std::uint8_t kind, const SimulatedDevice& d) const;

    std::vector<SimulatedDevice> m_devices;
    int m_listenPort;
    int m_replyPort;
    std::string m_wireLog;
    int m_fd = -1;
    void* m_key = nullptr;  // EVP_PKEY*
    std::string m_publicPem;  // PKCS#1 RSAPublicKey
};

} // namespace RecorderSim
