#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/beast/http/verb.hpp>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace Vantora::Library {

// Hosts and port of the cloud REST service, from the [cloud] settings.
struct CloudHttpConnectionInfo {
    std::string apiUrl;   // "apiurl": user and device management
    std::string authUrl;  // "authurl": OAuth tokens
    std::string turnUrl;  // "turnurl": TURN/STUN configuration
    std::string port;     // "port": TCP service of every host
};

struct CloudUserInfo {
    std::string userName;
    std::string password;
};

struct CloudDeviceRegisterInfo {
    std::string rId;
    std::string deviceUser;
    std::string devicePassword;
};

struct CloudDeleteDevicesInfo {
    std::vector<std::string> deviceIds;
};

struct CloudDeviceInfo {
    std::string deviceId;
    std::string firmware;
    std::string model;
    std::int32_t maxChannels = 0;
    std::string rId;
    bool latestIssuedDeviceId = false;  // this entry carries the id issued last for its rId
};

struct CloudDevicesInfo {
    std::string links;  // links.self of the first page
    std::int32_t nextPageNumber = 0;
    std::vector<CloudDeviceInfo> devices;  // every page, in the service's order
};

struct CloudIceServer {
    std::vector<std::string> urls;
    std::string username;
    std::string credential;
};

struct CloudTurnInfo {
    std::string links;
    std::vector<CloudIceServer> iceServers;
};

struct CloudTurnInfo2 {
    std::string links;
    std::string stunAddress;
    std::string turnAddress;
    std::string turnUserName;
    std::string turnCredential;
};

// Synchronous HTTPS client of the cloud REST service: one exchange per call on a fresh,
// verified TLS 1.2 connection, blocking the calling thread. Never throws; a result is
// success only when the service answered 200 or 201 with every field the caller needs.
// Out arguments are written only on success.
class CloudHttps {
public:
    static const std::string USER_URI;
    static const std::string TOKEN_URI;
    static const std::string DEVICE_URI;
    static const std::string DEVICES_URI;
    static const std::string TURN_URI;
    static constexpr int VERSION = 11;
    // OAuth client id of the program (a public client: no secret goes with it).
    static const std::string CLIENT_ID;
    // Bound of one whole exchange (connect, handshake, write and read).
    static constexpr std::chrono::seconds kDefaultTimeout{30};
    // Pages followed by GetDevices before it gives up on a service that never ends a list.
    static constexpr int kMaxDevicePages = 1000;

    CloudHttps(boost::asio::io_context& ioContext, CloudHttpConnectionInfo const& info);
    ~CloudHttps();
    CloudHttps(const CloudHttps&) = delete;
    CloudHttps& operator=(const CloudHttps&) = delete;

    void SetTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    bool CreateUser(CloudUserInfo const& user);
    // OAuth 2.0 password grant. Returns the HTTP status; 0 when no usable answer was read
    // (no response, or a 200/201 without the three tokens).
    int GetToken(CloudUserInfo const& user, std::string& accessToken, std::string& userId,
                 std::string& accessTokenIotHub);
    // The HTTP status on 200/201 with a device id; else the cloud's error code from the
    // body (for example 401002), 0 when there is none.
    int RegisterDevice(std::string const& token, CloudDeviceRegisterInfo const& info, std::string& deviceId);
    // All devices of the account (of one rId when not empty), following every page.
    bool GetDevices(std::string const& token, std::string const& rId, CloudDevicesInfo& devices);
    bool GetTurnConfig(std::string const& token, CloudTurnInfo& turn);
    bool GetTurnConfig2(std::string const& token, CloudTurnInfo2& turn);
    bool DeleteDevices(std::string const& token, CloudDeleteDevicesInfo const& info);

    // One exchange. `status` and `response` are written only once a response was read.
    void requestPost(boost::beast::http::verb verb, std::string const& host, std::string const& target,
                     std::string const& token, std::string const& body, int& status, std::string& response,
                     std::string const& contentType = "application/json");

private:
    boost::asio::io_context& m_ioContext;
    std::string m_apiUrl;
    std::string m_authUrl;
    std::string m_turnUrl;
    std::string m_port;
    std::chrono::milliseconds m_timeout = kDefaultTimeout;
};

} // namespace Vantora::Library
