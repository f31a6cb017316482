#include "DynaraDDNS.h"

#include "PeerProcess.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/write.hpp>

#include <gtest/gtest.h>

#include <list>
#include <mutex>
#include <sstream>
#include <thread>

namespace {

namespace asio = boost::asio;
using tcp = boost::asio::ip::tcp;

constexpr const char* kId = "recorder-42";

// A DDNS directory on 127.0.0.1: reads each request up to its empty line, records it and
// then answers as told (a reply then close, nothing, an endless header, or half a reply).
class DirectoryFixture {
public:
    enum class Mode { Reply, Stall, Flood, CloseEarly };

    explicit DirectoryFixture(Mode mode, std::string reply = {})
        : m_mode(mode), m_reply(std::move(reply)), m_acceptor(m_io, tcp::endpoint(asio::ip::address_v4::loopback(), 0)) {
        accept();
        m_thread = std::thread([this] { m_io.run(); });
    }
    ~DirectoryFixture() {
        m_io.stop();
        m_thread.join();
    }
    unsigned short port() const { return m_acceptor.local_endpoint().port(); }
    std::vector<std::string> requests() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }

private:
    struct Connection {
        explicit Connection(asio::io_context& io) : socket(io) {}
        tcp::socket socket;
        std::string in;
        std::string out;
    };

    void accept() {
        auto& connection = m_connections.emplace_back(m_io);
        m_acceptor.async_accept(connection.socket, [this, &connection](boost::system::error_code ec) {
            if (ec) {
                return;
            }
            asio::async_read_until(connection.socket, asio::dynamic_buffer(connection.in), "\r\n\r\n",
                                   [this, &connection](boost::system::error_code, std::size_t) { answer(connection); });
            accept();
        });
    }

    void answer(Connection& connection) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(connection.in);
        }
        switch (m_mode) {
        case Mode::Stall:
            return;
        case Mode::Flood:
            for (int i = 0; i < 4096; ++i) {
                connection.out += "filler: " + std::to_string(i) + "\r\n";
            }
            asio::async_write(connection.socket, asio::buffer(connection.out), [](boost::system::error_code, std::size_t) {});
            return;
        case Mode::CloseEarly:
            connection.out = "BMSP/0.3 200 OK\r\nip: 203.0.113.7\r\n";
            break;
        case Mode::Reply:
            connection.out = m_reply;
            break;
        }
        asio::async_write(connection.socket, asio::buffer(connection.out),
                          [&connection](boost::system::error_code, std::size_t) {
                              boost::system::error_code ignored;
                              connection.socket.shutdown(tcp::socket::shutdown_both, ignored);
                              connection.socket.close(ignored);
                          });
    }

    Mode m_mode;
    std::string m_reply;
    asio::io_context m_io;
    tcp::acceptor m_acceptor;
    std::list<Connection> m_connections;
    std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};

struct Lookup {
    bool found = false;
    std::string ip = "untouched";
    unsigned short port = 1;
    std::string productP2PID = "untouched";
    unsigned int status = 12345;
};

DynaraDirectory LoopbackDirectory(unsigned short primary, unsigned short fallback) {
    DynaraDirectory directory;
    directory.host = "127.0.0.1";
    directory.primaryPort = primary;
    directory.fallbackPort = fallback;
    directory.timeout = std::chrono::milliseconds(500);
    return directory;
}

TEST(DynaraDDNS, DirectoryRepliesAreReadAndValidated) {
    struct Case {
        const char* name;
        DirectoryFixture::Mode mode;
        std::string reply;
        bool found;
        unsigned int status;
        const char* ip = "";
        unsigned short port = 0;
        const char* productP2PID = "";
    };
    using M = DirectoryFixture::Mode;
    const Case cases[] = {
        {"found, keys in capitals", M::Reply,
         "BMSP/0.3 200 OK\r\nIP: 203.0.113.7\r\nWeb_Port: 8080\r\nDESCRIPTION: PIVRA_00:16:6C:AB:01:FF\r\n\r\n", true,
         200, "203.0.113.7", 8080, "PIVRA_00:16:6C:AB:01:FF"},
        {"IPv6 address, first ip wins", M::Reply,
         "BMSP/0.3 200 OK\r\nip: 2001:db8::7\r\nip: 203.0.113.9\r\nweb_port: 80\r\n\r\n", true, 200, "2001:db8::7", 80,
         ""},
        {"unknown id", M::Reply, "BMSP/0.3 400 Not Found\r\n\r\n", false, 400},
        {"status line of two tokens", M::Reply, "BMSP/0.3 200\r\nip: 203.0.113.7\r\nweb_port: 80\r\n\r\n", false, 0},
        {"web port 0", M::Reply, "BMSP/0.3 200 OK\r\nip: 203.0.113.7\r\nweb_port: 0\r\n\r\n", false, 200},
        {"no ip", M::Reply, "BMSP/0.3 200 OK\r\nweb_port: 80\r\n\r\n", false, 200},
        {"web port out of range", M::Reply, "BMSP/0.3 200 OK\r\nip: 203.0.113.7\r\nweb_port: 70000\r\n\r\n", false, 0},
        {"web port not a number", M::Reply, "BMSP/0.3 200 OK\r\nip: 203.0.113.7\r\nweb_port: 80x\r\n\r\n", false, 0},
        {"web port 00", M::Reply, "BMSP/0.3 200 OK\r\nip: 203.0.113.7\r\nweb_port: 00\r\n\r\n", false, 0},
        {"ip is a host name", M::Reply, "BMSP/0.3 200 OK\r\nip: evil.example\r\nweb_port: 80\r\n\r\n", false, 200},
        {"ip unspecified", M::Reply, "BMSP/0.3 200 OK\r\nip: 0.0.0.0\r\nweb_port: 80\r\n\r\n", false, 200},
        {"ip broadcast", M::Reply, "BMSP/0.3 200 OK\r\nip: 255.255.255.255\r\nweb_port: 80\r\n\r\n", false, 200},
        {"ip multicast", M::Reply, "BMSP/0.3 200 OK\r\nip: 239.1.2.3\r\nweb_port: 80\r\n\r\n", false, 200},
        {"status not a number", M::Reply, "BMSP/0.3 OK fine\r\n\r\n", false, 0},
        {"no status line", M::Reply, "ip: 203.0.113.7\r\nweb_port: 80\r\n\r\n", false, 0},
        {"server closes before the empty line", M::CloseEarly, "", false, 0},
        {"oversized reply", M::Flood, "", false, 0},
        {"stalling server", M::Stall, "", false, 0},
    };
    asio::io_context io;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DirectoryFixture directory(c.mode, c.reply);
        DynaraDDNS ddns(io, LoopbackDirectory(directory.port(), directory.port()));
        Lookup r;
        r.found = ddns.GetDDNSAddressByIp("127.0.0.1", directory.port(), kId, r.ip, r.port, r.productP2PID, r.status);
        EXPECT_EQ(r.found, c.found);
        EXPECT_EQ(r.status, c.status);
        if (c.found) {
            EXPECT_EQ(r.ip, c.ip);
            EXPECT_EQ(r.port, c.port);
            EXPECT_EQ(r.productP2PID, c.productP2PID);
        } else {
            EXPECT_EQ(r.ip + "/" + r.productP2PID, "untouched/untouched");
            EXPECT_EQ(r.port, 1);
        }
        EXPECT_EQ(directory.requests(), std::vector<std::string>{"DIRGETSVRINFO BMSP/0.3\r\nID: recorder-42\r\n\r\n"});
    }
}

TEST(DynaraDDNS, RefusedPrimaryPortFallsBackToTheSecond) {
    asio::io_context io;
    DirectoryFixture fallback(DirectoryFixture::Mode::Reply,
                              "BMSP/0.3 200 OK\r\nip: 198.51.100.4\r\nweb_port: 8443\r\ndescription: PIVRA_x\r\n\r\n");
    // Bound but not listening: refused, and no other test can listen on it meanwhile.
    const Vantora::Test::PortReservation held;
    const unsigned short refused = held.port();
    DynaraDDNS ddns(io, LoopbackDirectory(refused, fallback.port()));
    Lookup r;
    EXPECT_TRUE(ddns.GetDDNSAddress(kId, r.ip, r.port, r.productP2PID, r.status));
    EXPECT_EQ(r.status, 200u);
    EXPECT_EQ(r.ip, "198.51.100.4");
    EXPECT_EQ(r.port, 8443);
    EXPECT_EQ(r.productP2PID, "PIVRA_x");
    EXPECT_EQ(fallback.requests().size(), 1u);
}

TEST(DynaraDDNS, FailedPrimaryExchangeTriesTheSecondAndKeepsItsOutcome) {
    asio::io_context io;
    DirectoryFixture primary(DirectoryFixture::Mode::Reply, "BMSP/0.3 200 OK\r\nip: 198.51.100.4\r\nweb_port: 80\r\n\r\n");
    DirectoryFixture fallback(DirectoryFixture::Mode::Reply, "BMSP/0.3 400 Bad Request\r\n\r\n");
    {
        DynaraDDNS ddns(io, LoopbackDirectory(fallback.port(), primary.port()));
        Lookup r;
        EXPECT_TRUE(ddns.GetDDNSAddress(kId, r.ip, r.port, r.productP2PID, r.status)) << "400, then found";
        EXPECT_EQ(r.ip, "198.51.100.4");
    }
    {
        DynaraDDNS ddns(io, LoopbackDirectory(primary.port(), fallback.port()));
        Lookup r;
        EXPECT_TRUE(ddns.GetDDNSAddress(kId, r.ip, r.port, r.productP2PID, r.status)) << "found at once";
    }
    EXPECT_EQ(primary.requests().size(), 2u);
    EXPECT_EQ(fallback.requests().size(), 1u);

    // Bound but not listening: refused, and no other test can listen on it meanwhile.
    const Vantora::Test::PortReservation held;
    const unsigned short refused = held.port();
    DynaraDDNS ddns(io, LoopbackDirectory(refused, fallback.port()));
    Lookup r;
    EXPECT_FALSE(ddns.GetDDNSAddress(kId, r.ip, r.port, r.productP2PID, r.status));
    EXPECT_EQ(r.status, 400u) << "the last exchange's status";

    DynaraDDNS none(io, LoopbackDirectory(refused, refused));
    EXPECT_FALSE(none.GetDDNSAddress(kId, r.ip, r.port, r.productP2PID, r.status));
    EXPECT_EQ(r.status, 0u);

    DynaraDirectory unnamed = LoopbackDirectory(refused, refused);
    unnamed.host = "";
    DynaraDDNS unresolved(io, unnamed);
    r.status = 7;
    EXPECT_FALSE(unresolved.GetDDNSAddress(kId, r.ip, r.port, r.productP2PID, r.status));
    EXPECT_EQ(r.status, 0u);
}

TEST(DynaraDDNS, IdWithLineBreaksIsNotSent) {
    asio::io_context io;
    DirectoryFixture directory(DirectoryFixture::Mode::Reply, "BMSP/0.3 200 OK\r\nip: 198.51.100.4\r\nweb_port: 80\r\n\r\n");
    DynaraDDNS ddns(io, LoopbackDirectory(directory.port(), directory.port()));
    Lookup r;
    EXPECT_FALSE(ddns.GetDDNSAddress("a\r\nID: b", r.ip, r.port, r.productP2PID, r.status));
    EXPECT_EQ(r.status, 0u);
    EXPECT_TRUE(directory.requests().empty());
}

TEST(DynaraDDNS, ParsesReplyLines) {
    std::istringstream in("BMSP/0.3  200\tOK\r\n"
                          "no colon here\r\n"
                          "  Web_Port :  8080 \r\n"
                          "ip: 2001:db8::1\r\n"
                          "IP: 203.0.113.1\r\n"
                          "BMSP/0.3 500 later\r\n"
                          "description:\r\n"
                          "last: line without end");
    DynaraDDNS::ResponseMap map;
    DynaraDDNS::ParseResponse(in, map);
    EXPECT_EQ(getResponseMap("status", map), "") << "two blanks make an empty second token";
    EXPECT_EQ(getResponseMap("web_port", map), "8080");
    EXPECT_EQ(getResponseMap("ip", map), "2001:db8::1");
    EXPECT_EQ(map.count("description"), 1u);
    EXPECT_EQ(getResponseMap("description", map), "");
    EXPECT_EQ(getResponseMap("last", map), "line without end");
    EXPECT_EQ(getResponseMap("missing", map), "");
    EXPECT_EQ(map.size(), 5u);
}

TEST(DynaraDDNS, ResolvesUrlHostsWithTheirScheme) {
    struct Case {
        const char* url;
        bool https;
        bool ok;
    };
    const Case cases[] = {
        {"localhost", true, true},
        {"https://localhost", false, true},
        {"http://127.0.0.1", true, true},
        {"127.0.0.1", false, true},
        {"nosuchscheme://127.0.0.1", true, false},
    };
    asio::io_context io;
    DynaraDDNS ddns(io);
    for (const Case& c : cases) {
        std::string ip = "untouched";
        EXPECT_EQ(ddns.GetUrlAddress(c.url, ip, c.https), c.ok) << c.url;
        if (c.ok) {
            EXPECT_TRUE(ip == "127.0.0.1" || ip == "::1") << c.url << " " << ip;
        } else {
            EXPECT_EQ(ip, "untouched") << c.url;
        }
    }
    std::string ip;
    EXPECT_TRUE(ddns.GetUrlDDNSAddress("127.0.0.1", ip));
    EXPECT_EQ(ip, "127.0.0.1");
}

TEST(DynaraDDNS, ClosedAndAbortedErrorsAreRecognised) {
    EXPECT_TRUE(SocketWasClosed(asio::error::eof));
    EXPECT_TRUE(SocketWasClosed(asio::error::connection_reset));
    EXPECT_TRUE(SocketWasClosed(asio::error::connection_aborted));
    EXPECT_FALSE(SocketWasClosed(asio::error::operation_aborted));
    EXPECT_TRUE(OperationAborted(asio::error::operation_aborted));
    EXPECT_FALSE(OperationAborted(asio::error::eof));
}

} // namespace
