#include "CloudHttps.h"

#include "BoundedJson.h"
#include "JsonArchiveReader.h"
#include "Logging.h"
#include "SecretMask.h"
#include "TextCodec.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cctype>
#include <initializer_list>
#include <stdexcept>

namespace Vantora::Library {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = boost::asio::ip::tcp;

const std::string CloudHttps::USER_URI = "/v1.0/user-management/user";
const std::string CloudHttps::TOKEN_URI = "/v1.0/oauth2/token";
const std::string CloudHttps::DEVICE_URI = "/v1.0/device-management/user/device";
const std::string CloudHttps::DEVICES_URI = "/v1.0/device-management/user/devices";
const std::string CloudHttps::TURN_URI = "/v1.0/turn/token";
const std::string CloudHttps::CLIENT_ID = "4c7e2a19-8d3b-4f60-a5e1-93b0d6c2f748";

namespace {

constexpr const char* kPrefix = "[CLOUD] ";

bool isSuccess(int status) { return status == 200 || status == 201; }

// Pretty-printed JSON object of string members, in the order given.
std::string jsonObject(std::initializer_list<std::pair<const char*, const std::string*>> members) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [name, value] : members) {
        writer.Key(name);
        writer.String(value->c_str(), static_cast<rapidjson::SizeType>(value->size()));
    }
    writer.EndObject();
    return buffer.GetString();
}

// The rId goes into the query unencoded: only ASCII letters and digits pass.
bool isPlainRid(const std::string& rId) {
    for (char c : rId) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// Runs one asynchronous operation on the exchange's own context to completion.
template <typename Start>
boost::system::error_code runOne(asio::io_context& io, Start&& start) {
    boost::system::error_code result = asio::error::would_block;
    start([&result](boost::system::error_code ec, auto&&...) { result = ec; });
    io.restart();
    io.run();
    return result;
}

// links.self, required in every answer of the service.
void readLinks(JsonArchiveReader& reader, std::string& links) {
    reader.SelectMember("links").EnterObject().SelectMember("self").ReadString(links).LeaveObject();
}

} // namespace

CloudHttps::CloudHttps(boost::asio::io_context& ioContext, CloudHttpConnectionInfo const& info)
    : m_ioContext(ioContext), m_apiUrl(info.apiUrl), m_authUrl(info.authUrl), m_turnUrl(info.turnUrl),
      m_port(info.port) {
    VLOG_DEBUG(kPrefix, "CloudHttps::CloudHttps()");
}

CloudHttps::~CloudHttps() { VLOG_DEBUG(kPrefix, "CloudHttps::~CloudHttps()"); }

void CloudHttps::requestPost(http::verb verb, std::string const& host, std::string const& target,
                             std::string const& token, std::string const& body, int& status,
                             std::string& response, std::string const& contentType) {
    VLOG_DEBUG(kPrefix, "CloudHttps::requestPost - START, host={}", host);
    try {
        const auto deadline = std::chrono::steady_clock::now() + m_timeout;

        asio::ssl::context context(asio::ssl::context::tlsv12_client);
        SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
        SSL_CTX_set_max_proto_version(context.native_handle(), TLS1_2_VERSION);

        VLOG_DEBUG(kPrefix, "CloudHttps::requestPost - set_default_verify_paths");
        boost::system::error_code ec;
        context.set_default_verify_paths(ec);
        if (ec) {
            throw boost::system::system_error(ec, "set_default_verify_paths");
        }

        VLOG_DEBUG(kPrefix, "CloudHttps::requestPost - set_verify_mode");
        context.set_verify_mode(asio::ssl::verify_peer);
        context.set_verify_callback(asio::ssl::host_name_verification(host));

        // The connection runs on a context of its own so that every step can be bounded
        // by the deadline; the caller's context only resolves.
        tcp::resolver resolver(m_ioContext);
        asio::io_context io;
        beast::ssl_stream<beast::tcp_stream> stream(io, context);

        VLOG_DEBUG(kPrefix, "CloudHttps::requestPost - SSL_set_tlsext_host_name");
        if (!SSL_set_tlsext_host_name(stream.native_handle(), host.c_str())) {
            throw boost::system::system_error(
                boost::system::error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category()));
        }

        VLOG_DEBUG(kPrefix, "CloudHttps::requestPost - resolve");
        const auto endpoints = resolver.resolve(host, m_port, tcp::resolver::address_configured);

        VLOG_DEBUG(kPrefix, "CloudHttps::requestPost - connect");
        auto& tcpStream = beast::get_lowest_layer(stream);
        tcpStream.expires_at(deadline);
        ec = runOne(io, [&](auto handler) { tcpStream.async_connect(endpoints, std::move(handler)); });
        if (ec) {
            throw boost::system::system_error(ec, "connect");
        }

        VLOG_DEBUG(kPrefix, "CloudHttps::requestPost - handshake");
        tcpStream.expires_at(deadline);
        ec = runOne(io, [&](auto handler) { stream.async_handshake(asio::ssl::stream_base::client, std::move(handler)); });
        if (ec) {
            throw boost::system::system_error(ec, "handshake");
        }

        http::request<http::string_body> request{verb, target, VERSION};
        request.set(http::field::host, host);
        request.set(http::field::user_agent, "Boost.Beast/306");
        if (!token.empty()) {
            request.set(http::field::authorization, "Bearer " + token);
        }
        if (!body.empty()) {
            request.set(http::field::content_length, std::to_string(body.size()));
            request.set(http::field::content_type, contentType);
            request.body() = body;
        }

        VLOG_DEBUG(kPrefix, "CloudHttps::requestPost - write");
        tcpStream.expires_at(deadline);
        ec = runOne(io, [&](auto handler) { http::async_write(stream, request, std::move(handler)); });
        if (ec) {
            throw boost::system::system_error(ec, "write");
        }

        beast::flat_buffer buffer;
        http::response<http::string_body> reply;
        tcpStream.expires_at(deadline);
        ec = runOne(io, [&](auto handler) { http::async_read(stream, buffer, reply, std::move(handler)); });
        if (ec) {
            throw boost::system::system_error(ec, "read");
        }

        VLOG_DEBUG(kPrefix, "CloudHttps::requestPost - Respone");
        status = static_cast<int>(reply.result_int());
        if (!reply.body().empty()) {
            VLOG_DEBUG(kPrefix, "CloudHttps::requestPost - Respone Body size = {}", reply.body().size());
            response = reply.body();
        }

        tcpStream.socket().shutdown(tcp::socket::shutdown_both, ec);
        tcpStream.close();
        if (ec && ec != asio::error::eof && ec != asio::error::not_connected) {
            throw boost::system::system_error(ec, "shutdown");
        }
    } catch (const std::exception& e) {
        VLOG_ERROR(kPrefix, "Error = {}", e.what());
    }
}

bool CloudHttps::CreateUser(CloudUserInfo const& user) {
    VLOG_DEBUG(kPrefix, "CloudHttps::CreateUser - START");
    const std::string body = jsonObject({{"wid", &user.userName}, {"password", &user.password}});
    int status = 0;
    std::string response;
    requestPost(http::verb::post, m_apiUrl, USER_URI, {}, body, status, response);
    if (isSuccess(status)) {
        VLOG_INFO(kPrefix, "CreateUser Succeeded - username={}", user.userName);
        return true;
    }
    VLOG_ERROR(kPrefix, "CreateUser Failed - status={}", MaskSecrets(response));
    return false;
}

int CloudHttps::GetToken(CloudUserInfo const& user, std::string& accessToken, std::string& userId,
                         std::string& accessTokenIotHub) {
    // The password grant goes in a form body (RFC 6749 4.3.2), never in the request target,
    // so that no proxy, server log or our own log line can keep it.
    const std::string body = "grant_type=password&username=" + PercentEncodeValue(user.userName) +
                             "&password=" + PercentEncodeValue(user.password) +
                             "&client_id=" + PercentEncodeValue(CLIENT_ID);
    VLOG_DEBUG(kPrefix, "target = {}", TOKEN_URI);
    int status = 0;
    std::string response;
    requestPost(http::verb::post, m_authUrl, TOKEN_URI, {}, body, status, response,
                "application/x-www-form-urlencoded");
    if (!isSuccess(status)) {
        VLOG_ERROR(kPrefix, "GetToken Failed - status={}", MaskSecrets(response));
        return status;
    }

    std::string access;
    std::string iotHub;
    std::string id;
    JsonArchiveReader reader(response.c_str());
    reader.EnterObject()
        .SelectMember("access_token").ReadString(access)
        .SelectMember("access_token_iothub").ReadString(iotHub)
        .SelectMember("userId").ReadString(id)
        .LeaveObject();
    if (reader.HasError() || access.empty() || iotHub.empty() || id.empty()) {
        VLOG_ERROR(kPrefix, "GetToken Failed - status={} without access_token, access_token_iothub or userId",
                   status);
        return 0;
    }
    accessToken = access;
    accessTokenIotHub = iotHub;
    userId = id;
    VLOG_TRACE(kPrefix, "GetToken Succeeded - userId = {}", userId);
    return status;
}

int CloudHttps::RegisterDevice(std::string const& token, CloudDeviceRegisterInfo const& info,
                               std::string& deviceId) {
    const std::string body = jsonObject(
        {{"rId", &info.rId}, {"deviceUser", &info.deviceUser}, {"devicePassword", &info.devicePassword}});
    int status = 0;
    std::string response;
    requestPost(http::verb::post, m_apiUrl, DEVICE_URI, token, body, status, response);

    if (isSuccess(status)) {
        std::string links;
        std::string id;
        JsonArchiveReader reader(response.c_str());
        reader.EnterObject();
        readLinks(reader, links);
        reader.SelectMember("data").EnterObject().SelectMember("deviceId").ReadString(id).LeaveObject().LeaveObject();
        if (reader.HasError() || id.empty()) {
            VLOG_ERROR(kPrefix, "RegisterDevice Failed - status={} without data.deviceId", status);
            return 0;
        }
        deviceId = id;
        VLOG_INFO(kPrefix, "Successfully registered device. DeviceId={}", deviceId);
        return status;
    }

    std::int32_t code = 0;
    std::string message;
    JsonArchiveReader reader(response.c_str());
    reader.EnterObject().SelectMember("code").ReadInt(code).SelectMember("message").ReadString(message);
    VLOG_ERROR(kPrefix, "RegisterDevice Failed - status={}", MaskSecrets(response));
    return code;
}

bool CloudHttps::GetDevices(std::string const& token, std::string const& rId, CloudDevicesInfo& devices) {
    if (!isPlainRid(rId)) {
        VLOG_ERROR(kPrefix, "GetDevices Failed - rId must be letters and digits only");
        return false;
    }

    CloudDevicesInfo result;
    std::int32_t page = 0;  // 0: the first page, asked for without a page number
    for (int pages = 0;; ++pages) {
        if (pages == kMaxDevicePages) {
            VLOG_ERROR(kPrefix, "GetDevices Failed - more than {} pages", kMaxDevicePages);
            return false;
        }
        std::string target = DEVICES_URI;
        std::string separator = "?";
        if (!rId.empty()) {
            target += separator + "rId=" + rId;
            separator = "&";
        }
        if (page > 0) {
            target += separator + "pageNumber=" + std::to_string(page);
        }

        int status = 0;
        std::string response;
        requestPost(http::verb::get, m_apiUrl, target, token, {}, status, response);
        if (!isSuccess(status)) {
            VLOG_ERROR(kPrefix, "GetDevices Failed - status={}", MaskSecrets(response));
            return false;
        }

        std::string links;
        std::int32_t nextPage = 0;
        std::size_t count = 0;
        std::vector<CloudDeviceInfo> entries;
        JsonArchiveReader reader(response.c_str());
        reader.EnterObject();
        readLinks(reader, links);
        reader.SelectMember("data").EnterObject().SelectMember("nextPageNumber").ReadInt(nextPage);
        reader.SelectMember("devices").EnterArray(&count);
        if (!reader.HasError()) {
            entries.resize(count);
        }
        for (auto& entry : entries) {
            reader.EnterObject()
                .SelectMember("deviceId").ReadString(entry.deviceId)
                .SelectMember("firmware").ReadString(entry.firmware)
                .SelectMember("model").ReadString(entry.model)
                .SelectMember("maxChannels").ReadInt(entry.maxChannels)
                .SelectMember("rId").ReadString(entry.rId)
                .SelectMember("latestIssuedDeviceId").ReadBool(entry.latestIssuedDeviceId)
                .LeaveObject();
        }
        reader.LeaveArray().LeaveObject().LeaveObject();
        if (reader.HasError()) {
            VLOG_ERROR(kPrefix, "GetDevices Failed - status={} with an unreadable device list", status);
            return false;
        }

        if (pages == 0) {
            result.links = links;
        }
        result.nextPageNumber = nextPage;
        result.devices.insert(result.devices.end(), entries.begin(), entries.end());
        if (nextPage <= 0) {
            break;
        }
        if (nextPage <= page) {
            VLOG_ERROR(kPrefix, "GetDevices Failed - page {} names page {} as the next", page, nextPage);
            return false;
        }
        page = nextPage;
    }

    VLOG_DEBUG(kPrefix, "devices size = {}", result.devices.size());
    for (const auto& entry : result.devices) {
        VLOG_DEBUG(kPrefix, "Device Info - deviceId = {}", entry.deviceId);
        VLOG_DEBUG(kPrefix, "Device Info - frimware = {}", entry.firmware);
        VLOG_DEBUG(kPrefix, "Device Info - model = {}", entry.model);
        VLOG_DEBUG(kPrefix, "Device Info - maxChannels = {}", entry.maxChannels);
    }
    devices = std::move(result);
    return true;
}

bool CloudHttps::GetTurnConfig(std::string const& token, CloudTurnInfo& turn) {
    int status = 0;
    std::string response;
    requestPost(http::verb::post, m_turnUrl, TURN_URI, token, {}, status, response);
    if (!isSuccess(status)) {
        VLOG_ERROR(kPrefix, "GetTurnConfig Failed - status={}", MaskSecrets(response));
        return false;
    }

    // "username" and "credential" are optional per entry (a STUN server has neither); the
    // archive reader cannot look ahead, so their presence is taken from a first parse.
    std::vector<std::pair<bool, bool>> optional;
    {
        rapidjson::Document document;
        if (ParseBoundedJson(document, std::string_view(response.c_str())) && document.IsObject() && document.HasMember("data") &&
            document["data"].IsObject() && document["data"].HasMember("iceServers") &&
            document["data"]["iceServers"].IsArray()) {
            for (const auto& entry : document["data"]["iceServers"].GetArray()) {
                optional.emplace_back(entry.IsObject() && entry.HasMember("username"),
                                      entry.IsObject() && entry.HasMember("credential"));
            }
        }
    }

    CloudTurnInfo result;
    std::size_t count = 0;
    JsonArchiveReader reader(response.c_str());
    reader.EnterObject();
    readLinks(reader, result.links);
    reader.SelectMember("data").EnterObject().SelectMember("iceServers").EnterArray(&count);
    if (!reader.HasError() && count == optional.size()) {
        result.iceServers.resize(count);
    }
    for (std::size_t i = 0; i < result.iceServers.size(); ++i) {
        CloudIceServer& server = result.iceServers[i];
        std::size_t urls = 0;
        reader.EnterObject().SelectMember("urls").EnterArray(&urls);
        if (reader.HasError()) {
            break;
        }
        server.urls.resize(urls);
        for (auto& url : server.urls) {
            reader.ReadString(url);
        }
        reader.LeaveArray();
        if (optional[i].first) {
            reader.SelectMember("username").ReadString(server.username);
        }
        if (optional[i].second) {
            reader.SelectMember("credential").ReadString(server.credential);
        }
        reader.LeaveObject();
    }
    reader.LeaveArray().LeaveObject().LeaveObject();
    if (reader.HasError() || count != optional.size()) {
        VLOG_ERROR(kPrefix, "GetTurnConfig Failed - status={} with an unreadable ICE server list", status);
        return false;
    }

    VLOG_DEBUG(kPrefix, "iceServers size = {}", result.iceServers.size());
    for (const auto& server : result.iceServers) {
        VLOG_DEBUG(kPrefix, "IceServer Info - url size = {}", server.urls.size());
        for (const auto& url : server.urls) {
            VLOG_DEBUG(kPrefix, "  IceServer Info - url = {}", url);
        }
        VLOG_DEBUG(kPrefix, "IceServer Info - username = {}", server.username);
    }
    turn = std::move(result);
    return true;
}

bool CloudHttps::GetTurnConfig2(std::string const& token, CloudTurnInfo2& turn) {
    int status = 0;
    std::string response;
    requestPost(http::verb::post, m_turnUrl, TURN_URI, token, {}, status, response);
    if (!isSuccess(status)) {
        VLOG_ERROR(kPrefix, "GetTurnConfig2 Failed - status={}", MaskSecrets(response));
        return false;
    }

    CloudTurnInfo2 result;
    JsonArchiveReader reader(response.c_str());
    reader.EnterObject();
    readLinks(reader, result.links);
    reader.SelectMember("data").EnterObject()
        .SelectMember("stunAddress").ReadString(result.stunAddress)
        .SelectMember("turnAddress").ReadString(result.turnAddress)
        .SelectMember("turnUserName").ReadString(result.turnUserName)
        .SelectMember("turnCredential").ReadString(result.turnCredential)
        .LeaveObject()
        .LeaveObject();
    if (reader.HasError()) {
        VLOG_ERROR(kPrefix, "GetTurnConfig2 Failed - status={} with an unreadable TURN configuration", status);
        return false;
    }

    VLOG_DEBUG(kPrefix, "stunAddress = {}", result.stunAddress);
    VLOG_DEBUG(kPrefix, "turnAddress = {}", result.turnAddress);
    VLOG_DEBUG(kPrefix, "turnUserName = {}", result.turnUserName);
    turn = std::move(result);
    return true;
}

bool CloudHttps::DeleteDevices(std::string const& token, CloudDeleteDevicesInfo const& info) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("deviceIds");
    writer.StartArray();
    for (const auto& id : info.deviceIds) {
        writer.String(id.c_str(), static_cast<rapidjson::SizeType>(id.size()));
    }
    writer.EndArray();
    writer.EndObject();
    const std::string body = buffer.GetString();

    VLOG_INFO(kPrefix, "DeleteDevices request = {}", body);
    int status = 0;
    std::string response;
    requestPost(http::verb::delete_, m_apiUrl, DEVICES_URI, token, body, status, response);
    if (isSuccess(status)) {
        VLOG_INFO(kPrefix, "Successfully DeleteDevice. Response={}", MaskSecrets(response));
        return true;
    }
    VLOG_ERROR(kPrefix, "DeleteDevice Failed - status={}", MaskSecrets(response));
    return false;
}

} // namespace Vantora::Library
