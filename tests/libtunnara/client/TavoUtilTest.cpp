#include "TavoUtil.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TokenCase {
    std::string text;
    char sep;
    std::vector<std::string> expected;
};

TEST(TavoUtil, GetTokensSplitsAtTheSeparatorAndLineBreaks) {
    const TokenCase cases[] = {
        {"ctrl:12", ':', {"ctrl", "12"}},
        {"a::b\r\n", ':', {"a", "b"}},
        {"chid", ':', {"chid"}},
        {"", ':', {}},
        {"x\ty z", ' ', {"x", "y", "z"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> out{"kept"};
        tavoutil::getTokens(c.text, out, c.sep);
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(out, expected) << c.text;
    }
}

TEST(TavoUtil, CompleteStringWithNullJoinsChunks) {
    std::string pending;
    EXPECT_EQ(tavoutil::completeStringWithNull("ab", 2, pending), "");
    EXPECT_EQ(pending, "ab");
    const char chunk[] = {'c', '\0', 'd', 'e'};
    EXPECT_EQ(tavoutil::completeStringWithNull(chunk, 4, pending), "abc");
    EXPECT_EQ(pending, "de");
}

TEST(TavoUtil, CaseConversionAndTimeValues) {
    std::string text = "Tcp-UDP";
    tavoutil::strToupper(text);
    EXPECT_EQ(text, "TCP-UDP");
    tavoutil::strTolower(text);
    EXPECT_EQ(text, "tcp-udp");
    timeval tv{};
    EXPECT_EQ(tavoutil::initTimevalue(250, tv), 250000);
    EXPECT_EQ(tv.tv_sec, 0);
    EXPECT_GE(tavoutil::getUptime(), 0);
}

TEST(TavoUtil, SockReadReturnsWhatCameBeforeTheEnd) {
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    ASSERT_EQ(tavoutil::sockWrite(fds[1], "abc", 3), 3);
    ::close(fds[1]);
    char buf[10];
    EXPECT_EQ(tavoutil::sockRead(fds[0], buf, 10), 3);
    ::close(fds[0]);
}

TEST(TavoUtil, SockWriteToAGonePeerFailsWithoutSignal) {
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    ::close(fds[1]);
    // Without MSG_NOSIGNAL this raises SIGPIPE and ends the test program.
    EXPECT_LT(tavoutil::sockWrite(fds[0], "abc", 3), 0);
    ::close(fds[0]);
}

TEST(TavoUtil, TcpConnectReachesALoopbackListener) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    socklen_t len = sizeof(addr);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    const int port = ntohs(addr.sin_port);

    const int sock = tavoutil::tcpConnect("127.0.0.1", port, -1);
    ASSERT_GE(sock, 0);
    const int peer = ::accept(listener, nullptr, nullptr);
    ASSERT_GE(peer, 0);
    ASSERT_EQ(tavoutil::sockWrite(sock, "hello", 5), 5);
    char buf[5];
    EXPECT_EQ(tavoutil::sockRead(peer, buf, 5), 5);
    EXPECT_EQ(std::string(buf, 5), "hello");
    tavoutil::sockClose(sock);
    ::close(peer);
    ::close(listener);

    EXPECT_LT(tavoutil::tcpConnect("not an address", port, -1), 0);
}

TEST(TavoUtil, LocalAddressProbeUsesTheConfiguredTarget) {
    const std::string saved = tavoutil::localIpProbeAddress();
    tavoutil::setLocalIpProbeAddress("127.0.0.1");
    std::string ip;
    EXPECT_TRUE(tavoutil::getAvailableLocalIP(ip));
    EXPECT_EQ(ip, "127.0.0.1");
    tavoutil::setLocalIpProbeAddress("bad");
    EXPECT_FALSE(tavoutil::getAvailableLocalIP(ip));
    tavoutil::setLocalIpProbeAddress(saved);
}

} // namespace
