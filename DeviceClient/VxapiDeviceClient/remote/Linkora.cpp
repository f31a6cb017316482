#include "Linkora.h"

#include "AvailableTcpPort.h"
#include "BoundedJson.h"
#include "Logging.h"
#include "SecretMask.h"
#include "tunnara.h"

#include <rapidjson/document.h>

#include <unistd.h>

#include <chrono>
#include <climits>
#include <exception>
#include <stdexcept>
#include <thread>

namespace Vantora::Device {
namespace {

constexpr const char* kLocalAddress = "127.0.0.1";
constexpr const char* kTrustStore = "/RootCA/ca-certificates.crt";
constexpr int kConnectionTypeAttempts = 5;

bool isSecretKey(const std::string& key) { return key == "MQTT_AUTH_PW" || key == "TURN_CREDENTIAL"; }

std::string memberText(const rapidjson::Document& document, const char* name) {
    const auto member = document.FindMember(name);
    if (member == document.MemberEnd() || !member->value.IsString()) {
        return {};
    }
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

// std::stoi, and a port must fit its 16 bits: a wider value would silently name another port.
unsigned short toPort(const std::string& text) {
    const int value = std::stoi(text);
    if (value < 0 || value > USHRT_MAX) {
        throw std::out_of_range("port out of range");
    }
    return static_cast<unsigned short>(value);
}

} // namespace

Linkora::Linkora(const std::string& id) : m_prefix("[Linkora](" + id + ")") {}

Linkora::~Linkora() { StopP2PService(); }

bool Linkora::isValidProductP2PID(const std::string& id) {
    if (id.find("PIVRA_") != std::string::npos) {
        return true;
    }
    if (id.empty()) {
        VLOG_DEBUG(kNoTag, "productP2PID is empty.");
    } else {
        VLOG_DEBUG(kNoTag, "productID is invalid. productID = {}", id);
    }
    return false;
}

std::string Linkora::ApplicationDirectory() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0) {
        return ".";
    }
    const std::string program(path, static_cast<std::size_t>(length));
    const auto slash = program.rfind('/');
    return slash == std::string::npos ? std::string(".") : program.substr(0, slash);
}

std::map<std::string, std::string> Linkora::BuildConfig(const Library::CloudP2PInfo& p2pInfo) {
    std::map<std::string, std::string> config{
        {"MQTT_HOST", p2pInfo.mqttHost},
        {"MQTT_CLIENT_ID", p2pInfo.clientId},
        {"MQTT_AUTH_ID", p2pInfo.authId},
        {"MQTT_AUTH_PW", p2pInfo.authPassword},
        {"USE_SSL", "1"},
        {"TRUST_STORE_FILE", ApplicationDirectory() + kTrustStore},
    };
    const std::pair<const char*, const std::string*> optional[] = {
        {"TURN_URL", &p2pInfo.turnUrl},
        {"TURN_ID", &p2pInfo.turnId},
        {"TURN_CREDENTIAL", &p2pInfo.turnCredential},
        {"STUN_URL", &p2pInfo.stunUrl},
    };
    for (const auto& [key, value] : optional) {
        if (!value->empty()) {
            config.emplace(key, *value);
        }
    }
    return config;
}

bool Linkora::GetIpAndPort(DeviceConnectInfo& info, const Library::CloudP2PInfo& p2pInfo) {
    const char* prefix = m_prefix.c_str();
    VLOG_INFO(prefix, "GetIpAndPortFromP2PServer - start");
    const auto config = BuildConfig(p2pInfo);
    VLOG_TRACE(prefix, "----- P2P CONNECTION INFO START------");
    for (const auto& [key, value] : config) {
        VLOG_TRACE(prefix, "----- KEY={},VALUE={}", key, isSecretKey(key) ? std::string(Library::kMaskedSecret) : value);
    }
    VLOG_TRACE(prefix, "----- deviceId={}", p2pInfo.deviceId);
    VLOG_TRACE(prefix, "----- P2P CONNECTION INFO END------");

    StopP2PService();
    m_uid = p2pInfo.deviceId;

    VLOG_DEBUG(prefix, "TUNNARA_Open - Start");
    try {
        m_tunnel = TUNNARA_Open(m_uid, config);
    } catch (tavosip::Exception_t code) {
        if (code == tavosip::EXC_SESSION_EXCEED_MAX_CLIENT) {
            VLOG_INFO(prefix, "Failed to open TUNNARA_Open. UID={}, Exception=EXC_SESSION_EXCEED_MAX_CLIENT",
                      info.host);
        } else {
            VLOG_INFO(prefix, "Failed to open TUNNARA_Open. UID={}, Exception={}", info.host, static_cast<int>(code));
        }
        return false;
    } catch (const std::exception& e) {
        // Anything else the library lets out ends this connect, never the device thread.
        VLOG_INFO(prefix, "Failed to open TUNNARA_Open. UID={}, Exception={}", info.host, e.what());
        return false;
    }
    if (!m_tunnel) {
        VLOG_INFO(prefix, "Failed to open TUNNARA_Open. UID={}", info.host);
        return false;
    }
    VLOG_DEBUG(prefix, "TUNNARA_Open - Success");

    VLOG_DEBUG(prefix, "TUNNARA_GetDeviceInfo - start");
    std::string deviceInfo;
    if (!TUNNARA_GetDeviceInfo(m_uid, std::string(), deviceInfo)) {
        VLOG_INFO(prefix, "Failed to get TUNNARA_GetDeviceInfo. UID={}", info.host);
        return false;
    }
    VLOG_DEBUG(prefix, "TUNNARA_GetDeviceInfo - Success");

    unsigned short http = 0;
    unsigned short https = 0;
    unsigned short rtsp = 0;
    if (!parseDeviceInfoJson(deviceInfo, http, https, rtsp)) {
        VLOG_INFO(prefix, "Failed to parse deviceinfo on TUNNARA. UID={}", info.host);
        return false;
    }
    if (http == 0 && https == 0) {
        VLOG_ERROR(prefix, "Unknown DevicePort And HttpsPort . UID={}", info.host);
        return false;
    }
    if (rtsp == 0) {
        VLOG_ERROR(prefix, "Unknown RtspPort . UID={}", info.host);
        return false;
    }
    VLOG_DEBUG(prefix, "parseDeviceInfoJson - Success DevicePort:{}, HttpsPort:{}, RtspPort:{}", http, https, rtsp);

    switch (GetConnectedType()) {
    case 1:
        info.connectedType = P2PRelay;
        VLOG_DEBUG(prefix, "TUNNARA_GetConnectionType - ConnectedType : RELAY");
        break;
    case 0:
        info.connectedType = P2P;
        VLOG_DEBUG(prefix, "TUNNARA_GetConnectionType - ConnectedType : P2P");
        break;
    default:
        VLOG_DEBUG(prefix, "TUNNARA_GetConnectionType - ConnectedType : Unkown");
        info.connectedType = P2P;
        break;
    }

    unsigned short localHttp = 0;
    unsigned short localHttps = 0;
    unsigned short localRtsp = 0;
    if (http != 0 &&
        !startProxy(m_httpProxy, http, localHttp, "getAvailableTcpPort for DevicePort - Available Port:",
                    "TUNNARA_StartServer devicePort - start", "TUNNARA_StartServerfor Device Port failed",
                    "TUNNARA_StartServer devicePort - SUCCESS")) {
        return false;
    }
    if (https != 0 &&
        !startProxy(m_httpsProxy, https, localHttps, "getAvailableTcpPort for HttpsPort - Available Port:",
                    "TUNNARA_StartServer httpsPort - start", "TUNNARA_StartServerfor Https Port failed",
                    "TUNNARA_StartServer httpsPort - SUCCESS")) {
        return false;
    }
    if (!startProxy(m_rtspProxy, rtsp, localRtsp, "getAvailableTcpPort for RTSP Port - Available Port:",
                    "TUNNARA_StartServer rtspPort - start", "TUNNARA_StartServer for RTSP Port failed",
                    "TUNNARA_StartServer rtspPort - SUCCESS")) {
        return false;
    }

    info.ip = kLocalAddress;
    info.port = localHttp;
    if (https != 0) {
        info.sslPort = localHttps;
    }
    info.rtspPort = localRtsp;
    if (http == 0) {
        info.isSSL = true;
    }
    VLOG_INFO(prefix, "GetIpAndPortFromP2PServer Result: IP:{}, Device PORT:{}, RTSP PORT: {}, isSSL: {}", info.ip,
              info.port, info.rtspPort, info.isSSL);
    return true;
}

bool Linkora::startProxy(void*& handle, unsigned short devicePort, unsigned short& localPort, const char* portLine,
                         const char* startLine, const char* failLine, const char* successLine) {
    const char* prefix = m_prefix.c_str();
    if (!AvailableTcpPort::getInstance().getPort(localPort)) {
        VLOG_ERROR(prefix, "Failed to get Available TCP Port.");
        return false;
    }
    VLOG_DEBUG(prefix, "{}{}", portLine, localPort);
    VLOG_DEBUG(prefix, "{}", startLine);
    handle = TUNNARA_StartServer(m_tunnel, std::string(), localPort, devicePort);
    if (!handle) {
        VLOG_ERROR(prefix, "{}", failLine);
        return false;
    }
    VLOG_DEBUG(prefix, "{}", successLine);
    return true;
}

bool Linkora::parseDeviceInfoJson(const std::string& json, unsigned short& httpPort, unsigned short& httpsPort,
                                  unsigned short& rtspPort) {
    const char* prefix = m_prefix.c_str();
    const auto start = json.find('{');
    if (start == std::string::npos) {
        VLOG_DEBUG(prefix, "Invalid Json format in TUNNARA_deviceInfo message.");
        return false;
    }
    const std::string text = json.substr(start);
    VLOG_DEBUG(prefix, "Json of TUNNARA_GetDeviceInfo: {}", text);

    rapidjson::Document document;
    std::string error;
    if (!Library::ParseBoundedJson(document, text, &error)) {
        VLOG_ERROR(prefix, "Failed to parse Json of TUNNARA_GetDeviceInfo. {}", error);
        return false;
    }
    std::string http;
    std::string https;
    std::string rtsp;
    if (document.IsObject()) {
        http = memberText(document, "http");
        https = memberText(document, "https");
        rtsp = memberText(document, "rtsp");
    }
    try {
        if (!http.empty()) {
            httpPort = toPort(http);
        }
        if (!rtsp.empty()) {
            rtspPort = toPort(rtsp);
        }
        if (!https.empty()) {
            httpsPort = toPort(https);
        }
    } catch (const std::exception& e) {
        VLOG_ERROR(prefix, "Invalid value in http({}) or rtsp({} or https({}), Exception={}", http, rtsp, https,
                   e.what());
        return false;
    }
    return true;
}

int Linkora::GetConnectedType() {
    if (!m_tunnel) {
        return -1;
    }
    const char* prefix = m_prefix.c_str();
    for (int count = 0; count < kConnectionTypeAttempts; ++count) {
        VLOG_DEBUG(prefix, "TUNNARA_GetConnectionType - Start : count={}", count);
        const int type = TUNNARA_GetConnectionType(m_tunnel);
        VLOG_DEBUG(prefix, "TUNNARA_GetConnectionType - Success : type={}", type);
        if (type != -1) {
            return type;
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    return -1;
}

void Linkora::stopProxy(void*& handle, const char* name) {
    if (!handle) {
        return;
    }
    const char* prefix = m_prefix.c_str();
    VLOG_DEBUG(prefix, "TUNNARA_StopServer {} - start", name);
    try {
        if (TUNNARA_StopServer(handle)) {
            VLOG_DEBUG(prefix, "TUNNARA_StopServer {} - SUCCESS", name);
        } else {
            VLOG_ERROR(prefix, "Failed to stop TUNNARA_Stop for {}", name);
        }
    } catch (const std::exception& e) {
        VLOG_ERROR(prefix, "TUNNARA_StopServer {} Exception: {}", name, e.what());
    }
    handle = nullptr;
}

bool Linkora::StopP2PService() {
    stopProxy(m_httpProxy, "devicePort");
    stopProxy(m_rtspProxy, "rtspPort");
    stopProxy(m_httpsProxy, "httpsPort");
    if (m_tunnel) {
        const char* prefix = m_prefix.c_str();
        VLOG_DEBUG(prefix, "TUNNARA_Close - start");
        try {
            if (TUNNARA_Close(m_tunnel)) {
                VLOG_DEBUG(prefix, "TUNNARA_Close - SUCCESS");
            } else {
                VLOG_ERROR(prefix, "Failed to close TUNNARA_Close.");
            }
        } catch (const std::exception& e) {
            VLOG_ERROR(prefix, "TUNNARA_Close Exception: {}", e.what());
        }
        m_tunnel = nullptr;
    }
    return true;
}

} // namespace Vantora::Device
