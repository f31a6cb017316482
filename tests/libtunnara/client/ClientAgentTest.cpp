#include "ClientAgent.h"
#include "ConnectionId.h"
#include "LinkoraSdkClient.h"
#include "PivraTestSupport.h"
#include "support/TunnelRig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <set>
#include <string>

namespace {

using tavosip::ClientAgentCB;
using tavosip::Exception_t;
using tunnaratest::DeviceEmulator;
using tunnaratest::DeviceSettingsScope;
using tunnaratest::PipeBackend;

const char kInfo[] = R"({"HTTP":80,"HTTPS":443,"RTSP":554})";

int CtrlCommands(DeviceEmulator& emulator) {
    int n = 0;
    for (const auto& command : emulator.snapshot().commands) {
        n += command == "ctrl";
    }
    return n;
}

class ClientAgentTest : public ::testing::Test {
protected:
    explicit ClientAgentTest(PipeBackend::Options options = {}, DeviceEmulator::Options device = {})
        : emulator(device), backend(emulator, options), agent(std::make_unique<ClientAgentCB>(backend)) {}
    ~ClientAgentTest() override { agent.reset(); }

    // Hands what the device end sent to the library.
    void Settle() {
        for (int sid : backend.sessionIds()) {
            ASSERT_TRUE(backend.waitToClientIdle(sid));
        }
    }

    DeviceSettingsScope settings{DeviceSettingsScope::Quiet()};
    DeviceEmulator emulator;
    PipeBackend backend;
    std::unique_ptr<ClientAgentCB> agent;
};

TEST_F(ClientAgentTest, OneDevicePerUidWhileItHasConnections) {
    const int a = agent->open("uid", 80, true, false);
    const int b = agent->open("uid", "", 554, true, false);
    EXPECT_NE(a, b);
    EXPECT_EQ(CtrlCommands(emulator), 1);

    agent->close(a);
    agent->close(a);  // unknown by now: nothing happens
    std::string info;
    EXPECT_TRUE(agent->getDeviceItem(b, "deviceinfo", "", info));
    EXPECT_EQ(info, kInfo);
    agent->close(b);
    EXPECT_EQ(agent->read(b, &info[0], 1), tavosip::ERR_DEVICE_NOT_FOUND);

    agent->open("uid", 80, true, false);
    EXPECT_EQ(CtrlCommands(emulator), 2);
}

TEST_F(ClientAgentTest, ReadAndWriteArguments) {
    auto log = pivratest::CaptureTunnelLog();
    char buf[8];
    EXPECT_EQ(agent->read(1, buf, 0), tavosip::ERR_INVALID_PARAMETER);
    EXPECT_EQ(agent->read(1, nullptr, 8), tavosip::ERR_INVALID_PARAMETER);
    EXPECT_EQ(agent->write(1, buf, -1), tavosip::ERR_INVALID_PARAMETER);
    EXPECT_TRUE(log.Contains("invalid parameter(buf:"));
    EXPECT_EQ(agent->read(12345, buf, 8), tavosip::ERR_DEVICE_NOT_FOUND);
    EXPECT_EQ(agent->write(12345, buf, 8), tavosip::ERR_DEVICE_NOT_FOUND);
    EXPECT_TRUE(log.Contains("Not found device(sid:12345)"));

    std::string info = "kept";
    EXPECT_FALSE(agent->getDeviceItem(12345, "deviceinfo", "", info));
    EXPECT_EQ(info, "kept");
}

TEST_F(ClientAgentTest, MovesBytesBothWays) {
    const int id = agent->open("uid", 80, true, false);
    ASSERT_EQ(agent->write(id, "GET /", 5), 5);
    ASSERT_TRUE(emulator.waitUntil([](const DeviceEmulator::State& s) {
        for (auto& c : s.channels) {
            if (c.second.received == "GET /") {
                return true;
            }
        }
        return false;
    }));
    Settle();
    char buf[16];
    ASSERT_EQ(agent->read(id, buf, sizeof(buf)), 5);
    EXPECT_EQ(std::string(buf, 5), "GET /");
}

TEST_F(ClientAgentTest, SelectReportsReadyConnections) {
    const int id = agent->open("uid", 80, true, false);
    std::set<int> reads, writes;
    EXPECT_EQ(agent->select(reads, writes, -1), 0);

    reads = {id, 999999};
    EXPECT_EQ(agent->select(reads, writes, -1), 0);
    EXPECT_TRUE(reads.empty());

    reads = {id, 999999};
    writes = {999999};
    emulator.sendData(emulator.linkOfChannel(tavosip::channelOfConnection(id)), tavosip::channelOfConnection(id),
                      "data");
    Settle();
    EXPECT_EQ(agent->select(reads, writes, -1), 1);
    EXPECT_EQ(reads, (std::set<int>{id}));
    EXPECT_TRUE(writes.empty());

    writes = {id};
    reads.clear();
    EXPECT_EQ(agent->select(reads, writes, -1), 1);
}

TEST_F(ClientAgentTest, SelectWakesOnArrival) {
    const int id = agent->open("uid", 80, true, false);
    const int chid = tavosip::channelOfConnection(id);
    auto waiting = std::async(std::launch::async, [&] {
        std::set<int> reads{id}, writes;
        const int n = agent->select(reads, writes, 0);
        return n == 1 && reads == std::set<int>{id};
    });
    emulator.sendData(emulator.linkOfChannel(chid), chid, "wake");
    ASSERT_EQ(waiting.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(waiting.get());
}

TEST_F(ClientAgentTest, ConcurrentSelectsAreBothWoken) {
    const int a = agent->open("uid", 80, true, false);
    const int b = agent->open("uid", 81, true, false);
    auto selectOn = [&](int id) {
        return std::async(std::launch::async, [this, id] {
            std::set<int> reads{id}, writes;
            return agent->select(reads, writes, 0);
        });
    };
    auto first = selectOn(a);
    auto second = selectOn(b);
    const int link = emulator.linkOfChannel(tavosip::channelOfConnection(a));
    emulator.sendData(link, tavosip::channelOfConnection(a), "a");
    emulator.sendData(link, tavosip::channelOfConnection(b), "b");
    const bool done = first.wait_for(std::chrono::seconds(10)) == std::future_status::ready &&
                      second.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!done) {
        // A waiter that nobody wakes would block forever; leave the objects to it.
        agent.release();
        FAIL() << "a select was never woken";
    }
    EXPECT_GE(first.get(), 0);
    EXPECT_GE(second.get(), 0);
}

TEST_F(ClientAgentTest, SelectWithNothingReadyTimesOutEmpty) {
    const int id = agent->open("uid", 80, true, false);
    std::set<int> reads{id}, writes;
    EXPECT_EQ(agent->select(reads, writes, 1), 0);
    EXPECT_TRUE(reads.empty());
}

TEST_F(ClientAgentTest, ReusedChannelIdReplacesTheDeadConnection) {
    const int first = agent->open("uid", 80, true, false);
    const int chid = tavosip::channelOfConnection(first);
    const int link = emulator.linkOfChannel(chid);
    // The device closes the channel; the local side has not drained it yet.
    emulator.closeChannel(link, chid);
    Settle();
    const int second = agent->open("uid", 81, true, false);
    ASSERT_EQ(second, first);
    emulator.sendData(link, chid, "fresh");
    Settle();
    char buf[8];
    ASSERT_EQ(agent->read(second, buf, sizeof(buf)), 5);
    EXPECT_EQ(std::string(buf, 5), "fresh");
}

TEST_F(ClientAgentTest, PeerCloseForgetsTheDevice) {
    auto log = pivratest::CaptureTunnelLog();
    const int id = agent->open("uid", 80, true, false);
    backend.reportPeerClose(0);
    EXPECT_TRUE(log.Contains("ServerDeviceCB::peerCloseCB(SID:0) (-)"));
    char buf[4];
    EXPECT_EQ(agent->read(id, buf, sizeof(buf)), tavosip::ERR_DEVICE_NOT_FOUND);
    agent->open("uid", 80, true, false);
    EXPECT_EQ(CtrlCommands(emulator), 2);
}

TEST_F(ClientAgentTest, ItemRequestThatTimesOutGivesFalse) {
    auto quick = DeviceSettingsScope::Quiet();
    quick.itemWaitSec = 1;
    DeviceSettingsScope scope(quick);
    const int id = agent->open("uid", 80, true, false);
    emulator.setSilent(true);
    auto log = pivratest::CaptureTunnelLog();
    std::string info = "kept";
    EXPECT_FALSE(agent->getDeviceItem(id, "deviceinfo", "", info));
    EXPECT_EQ(info, "kept");
    EXPECT_TRUE(log.Contains("Exception(13) occurred"));
}

class FullDeviceAgentTest : public ClientAgentTest {
protected:
    static DeviceEmulator::Options Full() {
        DeviceEmulator::Options options;
        options.maxClients = true;
        return options;
    }
    FullDeviceAgentTest() : ClientAgentTest({}, Full()) {}
};

TEST_F(FullDeviceAgentTest, DeviceRefusalReachesTheCallerWithItsCode) {
    auto log = pivratest::CaptureTunnelLog();
    int code = 0;
    try {
        agent->open("uid", 80, true, false);
    } catch (Exception_t e) {
        code = e;
    }
    EXPECT_EQ(code, tavosip::EXC_SESSION_EXCEED_MAX_CLIENT);
    EXPECT_TRUE(log.Contains("Exception:20"));
}

class OfflineAgentTest : public ClientAgentTest {
protected:
    static PipeBackend::Options Offline() {
        PipeBackend::Options options;
        options.connects = false;
        return options;
    }
    OfflineAgentTest() : ClientAgentTest(Offline()) {}
};

TEST_F(OfflineAgentTest, KeepsReconnectingTheSignallingSystem) {
    // Once from the constructor, then from the keep-connection thread about once a second.
    EXPECT_TRUE(backend.waitForConnectCalls(3));
}

} // namespace
