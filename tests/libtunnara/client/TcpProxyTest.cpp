#include "TcpAcceptor.h"
#include "Vesko.h"

#include "PeerProcess.h"
#include "ApiRig.h"
#include "PivraTestSupport.h"
#include "TcpServiceRelay.h"
#include "support/TunnelRig.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <future>
#include <string>

namespace {

using tunnara::TcpAcceptor;
using tunnaratest::BackendScope;
using tunnaratest::ConnectLoopback;
using tunnaratest::DeviceEmulator;
using tunnaratest::DeviceSettingsScope;
using tunnaratest::ReadBytes;
using tunnaratest::SendAll;
using tunnaratest::WaitForClose;
using Vantora::Test::FreeLoopbackPort;

// Open channels of the device end that the client has not closed.
int OpenChannels(const DeviceEmulator::State& s) {
    int n = 0;
    for (const auto& entry : s.channels) {
        n += !entry.second.closedByClient;
    }
    return n;
}

// One proxy server on a session-API handle over the pipe back-end; the device end echoes.
class TcpProxyTest : public ::testing::Test {
protected:
    TcpProxyTest() {
        vesko = Vesko_OpenHandle(tavosip::LinkoraSdkClient::SIP_TYPE_PIVRA, {});
        acceptor = std::make_unique<TcpAcceptor>(vesko, "uid", "", port, 80);
    }
    ~TcpProxyTest() override {
        acceptor.reset();
        Vesko_CloseHandle(vesko);
    }

    DeviceSettingsScope settings{DeviceSettingsScope::Quiet()};
    DeviceEmulator emulator;
    BackendScope backends{emulator};
    int port = FreeLoopbackPort();
    void* vesko = nullptr;
    std::unique_ptr<TcpAcceptor> acceptor;
};

TEST_F(TcpProxyTest, StartFailsWhenRunningAlreadyOrThePortIsTaken) {
    ASSERT_NE(vesko, nullptr);
    ASSERT_TRUE(acceptor->Start());
    auto log = pivratest::CaptureTunnelLog();
    EXPECT_FALSE(acceptor->Start());
    EXPECT_TRUE(log.Contains("TcpProxyServer is already running!"));

    TcpAcceptor second(vesko, "uid", "", port, 80);
    EXPECT_FALSE(second.Start());
    EXPECT_TRUE(log.Contains("[SIP] socket bind(" + std::to_string(port) + ") failed(errno:"));

    // The first server still serves.
    const int fd = ConnectLoopback(port);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(SendAll(fd, "ping"));
    EXPECT_EQ(ReadBytes(fd, 4), "ping");
    ::close(fd);
}

TEST_F(TcpProxyTest, ClientThatClosesAtOnceHasItsTunnelConnectionClosed) {
    ASSERT_TRUE(acceptor->Start());
    auto log = pivratest::CaptureTunnelLog();
    const int fd = ConnectLoopback(port);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_TRUE(emulator.waitUntil([](const DeviceEmulator::State& s) {
        return !s.channels.empty() && OpenChannels(s) == 0;
    }));
    EXPECT_TRUE(log.WaitFor("CLOSE CONNECTION"));
}

TEST_F(TcpProxyTest, DeviceCloseDeliversTheRemainingBytesFirst) {
    ASSERT_TRUE(acceptor->Start());
    const int fd = ConnectLoopback(port);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(emulator.waitUntil([](const DeviceEmulator::State& s) { return OpenChannels(s) == 1; }));
    const auto channel = emulator.snapshot().channels.begin()->first;

    // More than the pump's ring and the channel's ring hold together, unread at first.
    std::string bytes(4500000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i * 131 + i / 7);
    }
    auto device = std::async(std::launch::async, [&] {
        emulator.sendData(channel.first, channel.second, bytes);
        emulator.closeChannel(channel.first, channel.second);
    });
    const std::string got = ReadBytes(fd, bytes.size() + 1);
    device.get();
    EXPECT_EQ(got.size(), bytes.size());
    EXPECT_TRUE(got == bytes);
    EXPECT_TRUE(WaitForClose(fd));
    ::close(fd);
}

// The pump reads the client's socket whenever it is readable and, while the tunnel's ring is
// full, waits for room instead of pausing: more than the rings hold goes through the echo
// whole and in order.
TEST_F(TcpProxyTest, ClientBytesBeyondTheRingsAreEchoedWholeAndInOrder) {
    ASSERT_TRUE(acceptor->Start());
    const int fd = ConnectLoopback(port);
    ASSERT_GE(fd, 0);
    std::string bytes(4500000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i * 131 + i / 7);
    }
    auto sender = std::async(std::launch::async, [&] { return SendAll(fd, bytes); });
    const std::string got = ReadBytes(fd, bytes.size());
    EXPECT_TRUE(sender.get());
    EXPECT_EQ(got.size(), bytes.size());
    EXPECT_TRUE(got == bytes);
    ::close(fd);
}

TEST_F(TcpProxyTest, FailedTunnelOpenClosesTheSocketAndTheNextClientIsServed) {
    ASSERT_TRUE(acceptor->Start());
    // The device exists already, so the refusal below answers the connect request.
    const int warm = ConnectLoopback(port);
    ASSERT_GE(warm, 0);
    ASSERT_TRUE(emulator.waitUntil([](const DeviceEmulator::State& s) { return OpenChannels(s) == 1; }));

    auto log = pivratest::CaptureTunnelLog();
    emulator.replyNextWith("chid:-1");
    const int refused = ConnectLoopback(port);
    ASSERT_GE(refused, 0);
    EXPECT_TRUE(WaitForClose(refused));
    ::close(refused);
    EXPECT_TRUE(log.Contains("OpenSIP(UID:uid devicePort:80) failed"));

    const int next = ConnectLoopback(port);
    ASSERT_GE(next, 0);
    ASSERT_TRUE(SendAll(next, "after"));
    EXPECT_EQ(ReadBytes(next, 5), "after");
    ::close(next);
    ::close(warm);
}

TEST_F(TcpProxyTest, StopClosesEveryConnectionAndEndsTheAcceptThreadOnce) {
    ASSERT_TRUE(acceptor->Start());
    int clients[3];
    for (int& fd : clients) {
        fd = ConnectLoopback(port);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(SendAll(fd, "up"));
        ASSERT_EQ(ReadBytes(fd, 2), "up");
    }
    auto log = pivratest::CaptureTunnelLog();
    EXPECT_TRUE(acceptor->Stop());
    for (int fd : clients) {
        EXPECT_TRUE(WaitForClose(fd));
        ::close(fd);
    }
    EXPECT_EQ(log.Count("[SIP] accept("), 1);
    EXPECT_TRUE(emulator.waitUntil([](const DeviceEmulator::State& s) { return OpenChannels(s) == 0; }));
    EXPECT_FALSE(Vantora::Test::TcpPortAnswers(static_cast<unsigned short>(port)));
}

} // namespace
