#include "DynaraDDNS.h"

#include "Logging.h"
#include "TextCodec.h"

#include <boost/asio/error.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/tcp_stream.hpp>

#include <cstdint>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

namespace asio = boost::asio;
using tcp = boost::asio::ip::tcp;

constexpr const char* kPrefix = "[DDNS] ";

template <typename Start>
boost::system::error_code runOne(asio::io_context& io, Start&& start) {
    boost::system::error_code result = asio::error::would_block;
    start([&result](boost::system::error_code ec, auto&&...) { result = ec; });
    io.restart();
    io.run();
    return result;
}

// Only decimal digits, within `max`.
std::optional<std::uint64_t> decimal(const std::string& text, std::uint64_t max) {
    if (text.empty() || text.size() > 10) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value <= max ? std::optional<std::uint64_t>(value) : std::nullopt;
}

// An address a device can be reached at: a literal, neither unspecified, multicast nor
// the IPv4 broadcast address.
bool usableAddress(const std::string& text) {
    boost::system::error_code ec;
    const auto address = asio::ip::make_address(text, ec);
    if (ec || address.is_unspecified() || address.is_multicast()) {
        return false;
    }
    return !(address.is_v4() && address.to_v4() == asio::ip::address_v4::broadcast());
}

// The id goes into a line of the request: no control character may end that line early.
bool plainId(const std::string& id) {
    for (char c : id) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

} // namespace

DynaraDDNS::DynaraDDNS(boost::asio::io_context& ioContext, DynaraDirectory directory)
    : m_ioContext(ioContext), m_directory(std::move(directory)) {
    VLOG_INFO(kPrefix, "Create a new DynaraDDNS instance");
}

DynaraDDNS::~DynaraDDNS() { VLOG_INFO(kPrefix, "Destroy a DynaraDDNS instance"); }

bool DynaraDDNS::GetDDNSAddress(const std::string& id, std::string& ip, unsigned short& port,
                                std::string& productP2PID, unsigned int& status) {
    VLOG_INFO(kPrefix, "DynaraDDNS::GetAddress {} ", id);
    std::string server;
    if (!GetUrlDDNSAddress(m_directory.host, server)) {
        status = 0;
        return false;
    }
    if (GetDDNSAddressByIp(server, m_directory.primaryPort, id, ip, port, productP2PID, status)) {
        return true;
    }
    return GetDDNSAddressByIp(server, m_directory.fallbackPort, id, ip, port, productP2PID, status);
}

bool DynaraDDNS::GetDDNSAddressByIp(const std::string& server_ip, unsigned short server_port, const std::string& id,
                                    std::string& ip, unsigned short& port, std::string& productP2PID,
                                    unsigned int& status) {
    status = 0;
    if (!plainId(id)) {
        VLOG_ERROR(kPrefix, "DynaraDDNS::GetDDNSAddress() the DDNS id holds a control character");
        return false;
    }
    asio::io_context io;  // the exchange's own, so that each step is bounded
    boost::beast::tcp_stream stream(io);
    try {
        boost::system::error_code ec;
        const auto address = asio::ip::make_address(server_ip, ec);
        if (!ec) {
            stream.expires_after(m_directory.timeout);
            const tcp::endpoint endpoint(address, server_port);
            ec = runOne(io, [&](auto handler) { stream.async_connect(endpoint, std::move(handler)); });
        }
        if (ec) {
            VLOG_INFO(kPrefix, "DynaraDDNS::GetAddress connect_error.value({}) connect_error.message({}) ", ec.value(),
                      ec.message());
            stream.close();
            return false;
        }

        const std::string request = "DIRGETSVRINFO BMSP/0.3\r\nID: " + id + "\r\n\r\n";
        VLOG_INFO(kPrefix, "DynaraDDNS::GetAddress Connect IP:{}, PORT:{}, Request:{}", server_ip, server_port, request);
        ec = runOne(io, [&](auto handler) { asio::async_write(stream, asio::buffer(request), std::move(handler)); });
        if (ec) {
            VLOG_INFO(kPrefix, "DynaraDDNS::GetAddress SendMessage write_error.value({}) write_error.message({}) ",
                      ec.value(), ec.message());
        } else {
            VLOG_INFO(kPrefix, "DynaraDDNS::GetAddress SendMessage");
        }

        std::string reply;
        ec = runOne(io, [&](auto handler) {
            asio::async_read_until(stream, asio::dynamic_buffer(reply, m_directory.maxReplyBytes), "\r\n\r\n",
                                   std::move(handler));
        });
        if (ec) {
            throw boost::system::system_error(ec, ec == asio::error::not_found ? "reply too long" : "read");
        }

        ResponseMap map;
        std::istringstream in(reply);
        ParseResponse(in, map);
        const std::string replyIp = getResponseMap("ip", map);
        const std::string webPort = getResponseMap("web_port", map);
        const std::string replyStatus = getResponseMap("status", map);
        const std::string description = getResponseMap("description", map);
        VLOG_INFO(kPrefix, "DynaraDDNS::GetDDNSAddress() Response : ip={} port={} status={} productP2PID={}", replyIp,
                  webPort, replyStatus, description);
        stream.close();

        if (replyStatus == "200" && !webPort.empty() && webPort != "0" && !replyIp.empty()) {
            const auto number = decimal(webPort, 65535);
            if (!number || *number == 0) {
                throw std::invalid_argument("web_port is no TCP port: " + webPort);
            }
            if (!usableAddress(replyIp)) {
                VLOG_ERROR(kPrefix, "DynaraDDNS::GetDDNSAddress() ip is no usable address: {}", replyIp);
                status = 200;
                return false;
            }
            ip = replyIp;
            port = static_cast<unsigned short>(*number);
            productP2PID = description;
            status = 200;
            return true;
        }
        const auto number = decimal(replyStatus, 0xffffffffULL);
        if (!number) {
            throw std::invalid_argument("status is no number: " + replyStatus);
        }
        status = static_cast<unsigned int>(*number);
        return false;
    } catch (const std::exception& e) {
        VLOG_ERROR(kPrefix, "DynaraDDNS::GetDDNSAddress() exception = {}", e.what());
        status = 0;
        boost::system::error_code ignored;
        stream.socket().close(ignored);
        return false;
    }
}

bool DynaraDDNS::resolve(const std::string& host, const std::string& service, std::string& ip) {
    boost::system::error_code ec;
    tcp::resolver resolver(m_ioContext);
    const auto results = resolver.resolve(host, service, tcp::resolver::address_configured, ec);
    if (ec || results.empty()) {
        return false;
    }
    ip = results.begin()->endpoint().address().to_string();
    VLOG_INFO(kPrefix, "DynaraDDNS::GetUrlAddress ip:{} ", ip);
    return true;
}

bool DynaraDDNS::GetUrlDDNSAddress(const std::string& host, std::string& ip) {
    VLOG_INFO(kPrefix, "DynaraDDNS::GetUrlAddress url:{} ", host);
    return resolve(host, "", ip);
}

bool DynaraDDNS::GetUrlAddress(const std::string& url, std::string& ip, bool is_https) {
    VLOG_INFO(kPrefix, "DynaraDDNS::GetUrlAddress url:{} ", url);
    std::string service = is_https ? "https" : "http";
    std::string host = url;
    const auto at = url.find("://");
    if (at != std::string::npos && at > 0 && at + 3 < url.size()) {
        service = url.substr(0, at);
        host = url.substr(at + 3);
        VLOG_INFO(kPrefix, "DynaraDDNS::GetUrlAddress2 url:{} dest:{} spliter:{} tokenSize:{}", url, host, service, 0);
    }
    VLOG_INFO(kPrefix, "DynaraDDNS::GetUrlAddress3 url:{} dest:{} spliter:{} tokenSize:{}", url, host, service, 0);
    return resolve(host, service, ip);
}

void DynaraDDNS::ParseResponse(std::istream& in, ResponseMap& map) {
    std::string line;
    while (std::getline(in, line)) {
        VLOG_INFO(kPrefix, "DynaraDDNS::GetDDNSAddress() dataTemp= {}", line);
        if (Vantora::Library::StartsWith(line, "BMSP")) {
            std::vector<std::string> tokens(1);
            for (char c : line) {
                if (c == ' ' || c == '\t') {
                    tokens.emplace_back();
                } else {
                    tokens.back() += c;
                }
            }
            if (tokens.size() > 2) {
                map.emplace("status", tokens[1]);
            }
            continue;
        }
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        map.emplace(Vantora::Library::ToLowerAscii(Vantora::Library::Trim(std::string_view(line).substr(0, colon))),
                    std::string(Vantora::Library::Trim(std::string_view(line).substr(colon + 1))));
    }
}

std::string getResponseMap(std::string key, const DynaraDDNS::ResponseMap& map) {
    const auto it = map.find(key);
    return it == map.end() ? std::string() : std::string(Vantora::Library::Trim(it->second));
}

bool SocketWasClosed(const boost::system::error_code& ec) {
    return ec == boost::asio::error::eof || ec == boost::asio::error::connection_reset ||
           ec == boost::asio::error::connection_aborted;
}

bool OperationAborted(const boost::system::error_code& ec) { return ec == boost::asio::error::operation_aborted; }
