#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/system/error_code.hpp>
#include <boost/unordered_map.hpp>

#include <chrono>
#include <cstddef>
#include <istream>
#include <memory>
#include <string>

// Where the maker's DDNS directory is and how long and how much of it is waited for.
struct DynaraDirectory {
    static constexpr const char* kDefaultHost = "ddns.vantoracloud.example";

    std::string host = kDefaultHost;
    unsigned short primaryPort = 7026;
    unsigned short fallbackPort = 7016;
    // Bound of one exchange (connect, write and the whole reply).
    std::chrono::milliseconds timeout{10000};
    // A reply that reaches this size without its empty line is refused.
    std::size_t maxReplyBytes = 8192;
};

// Asks the maker's DDNS directory where a device registered by its DDNS id is now, and
// resolves the host of a device registered by URL. Made on the device context for one
// look-up and dropped after it; every operation blocks the calling thread.
class DynaraDDNS : public std::enable_shared_from_this<DynaraDDNS> {
public:
    using ResponseMap = boost::unordered_map<std::string, std::string>;

    explicit DynaraDDNS(boost::asio::io_context& ioContext, DynaraDirectory directory = DynaraDirectory());
    ~DynaraDDNS();
    DynaraDDNS(const DynaraDDNS&) = delete;
    DynaraDDNS& operator=(const DynaraDDNS&) = delete;

    // True when the directory knows the device: then ip, port and productP2PID hold its
    // answer and status is 200. Otherwise the outputs but status are untouched; status is
    // the directory's status, or 0 when no usable answer was read.
    bool GetDDNSAddress(const std::string& id, std::string& ip, unsigned short& port, std::string& productP2PID,
                        unsigned int& status);
    // One exchange with one directory address.
    bool GetDDNSAddressByIp(const std::string& server_ip, unsigned short server_port, const std::string& id,
                            std::string& ip, unsigned short& port, std::string& productP2PID, unsigned int& status);
    // The text of the first address of `host`.
    bool GetUrlDDNSAddress(const std::string& host, std::string& ip);
    // The text of the first address of the host of `url` ("scheme://host" or a bare host,
    // whose service is then "https" or "http"). A port or path after the host does not
    // resolve.
    bool GetUrlAddress(const std::string& url, std::string& ip, bool is_https);

    static void ParseResponse(std::istream& in, ResponseMap& map);

private:
    bool resolve(const std::string& host, const std::string& service, std::string& ip);

    boost::asio::io_context& m_ioContext;
    DynaraDirectory m_directory;
};

// The value for `key`, white space trimmed; empty when absent.
std::string getResponseMap(std::string key, const DynaraDDNS::ResponseMap& map);
bool SocketWasClosed(const boost::system::error_code& ec);
bool OperationAborted(const boost::system::error_code& ec);
