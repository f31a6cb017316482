#include "ConnectionId.h"
#include "LinkoraSdkClient.h"
#include "PivraTestSupport.h"
#include "support/TunnelRig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using tavosip::Exception_t;
using tunnaratest::DeviceEmulator;
using tunnaratest::DeviceSettingsScope;
using tunnaratest::PipeBackend;
using tunnaratest::TunnelRig;
using tunnaratest::Wire;

int CodeOf(const std::function<void()>& action) {
    try {
        action();
    } catch (Exception_t code) {
        return code;
    }
    return 0;
}

class ServerDeviceTest : public ::testing::Test {
protected:
    DeviceSettingsScope settings{DeviceSettingsScope::Quiet()};
};

struct ConnectCase {
    const char* subID;
    int port;
    bool tcp;
    const char* command;
};

TEST_F(ServerDeviceTest, ControlCommandsOnTheWire) {
    const ConnectCase cases[] = {
        {"", 80, true, "request connect 9 tcp 80"},
        {"cam1", 554, false, "request connect 9 udp 554 cam1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        PipeBackend::Options options;
        options.firstSid = 1;
        TunnelRig rig(options);
        rig.emulator.setNextChid(3);
        auto& device = rig.open();
        EXPECT_EQ(device.controlPeerSessionId(), 7);
        EXPECT_EQ(device.getPeerSID(), (std::set<int>{9}));

        const int key = device.connect(c.subID, c.port, c.tcp, false);
        EXPECT_EQ(key, 2 * 65536 + 3);
        std::string info;
        device.getDeviceItem("deviceinfo", "", info);
        EXPECT_EQ(info, R"({"HTTP":80,"HTTPS":443,"RTSP":554})");
        device.getDeviceItem("deviceinfo", "cam1", info);

        EXPECT_EQ(rig.backend.written(1), Wire(0, "ctrl") + Wire(0, c.command) + Wire(0, "request get deviceinfo") +
                                              Wire(0, "request get deviceinfo cam1"));
        EXPECT_EQ(rig.backend.written(2), Wire(0, "data 7"));
    }
}

TEST_F(ServerDeviceTest, HeartbeatSendsKeepAlive) {
    auto quick = DeviceSettingsScope::Quiet();
    quick.heartbeatSec = 1;
    DeviceSettingsScope scope(quick);
    TunnelRig rig;
    rig.open();
    EXPECT_TRUE(rig.emulator.waitUntil([](const DeviceEmulator::State& s) { return s.keepAlives >= 1; }));
    EXPECT_NE(rig.backend.written(0).find(Wire(0, "keep-alive")), std::string::npos);
}

TEST_F(ServerDeviceTest, SetUpFailures) {
    {
        auto log = pivratest::CaptureTunnelLog();
        PipeBackend::Options options;
        options.failOpens = 1;
        TunnelRig rig(options);
        EXPECT_EQ(CodeOf([&] { rig.open(); }), tavosip::EXC_SESSION_OPEN_FAIL);
        EXPECT_TRUE(log.Contains("EXC_SESSION_OPEN_FAIL: SessionCnt:1"));
        EXPECT_TRUE(log.Contains("SIP Connection failed: exceptionCode:16"));
    }
    {
        auto log = pivratest::CaptureTunnelLog();
        DeviceEmulator::Options full;
        full.maxClients = true;
        TunnelRig rig({}, full);
        EXPECT_EQ(CodeOf([&] { rig.open(); }), tavosip::EXC_SESSION_EXCEED_MAX_CLIENT);
        EXPECT_TRUE(log.Contains("Exceed Max Client!"));
    }
}

TEST_F(ServerDeviceTest, StrangeRepliesAreRefused) {
    struct Case {
        const char* reply;
        const char* logged;
    } cases[] = {
        {"chid", "EXC_STRANGE_RESPONSE:1,chid/chid "},
        {"data:4", "EXC_STRANGE_RESPONSE:2,data/chid "},
        // Channel ids outside 1..255 would name the control channel or another connection.
        {"chid:0", "out of range"},
        {"chid:-1", "out of range"},
        {"chid:256", "out of range"},
    };
    TunnelRig rig;
    auto& device = rig.open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        auto log = pivratest::CaptureTunnelLog();
        rig.emulator.replyNextWith(c.reply);
        EXPECT_EQ(CodeOf([&] { device.connect("", 80, true, false); }), tavosip::EXC_STRANGE_RESPONSE);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(device.empty());
    }
    EXPECT_GT(device.connect("", 80, true, false), 0);
}

TEST_F(ServerDeviceTest, MissingOrOversizedReplyTimesOutAndTheNextExchangeWorks) {
    auto quick = DeviceSettingsScope::Quiet();
    quick.replyWaitSec = 1;
    quick.itemWaitSec = 1;
    DeviceSettingsScope scope(quick);
    TunnelRig rig;
    auto& device = rig.open();

    auto log = pivratest::CaptureTunnelLog();
    rig.emulator.setSilent(true);
    EXPECT_EQ(CodeOf([&] { device.connect("", 80, true, false); }), tavosip::EXC_RESPONSE_TIMEOUT);
    EXPECT_TRUE(log.Contains("[chid] EXC_RESPONSE_TIMEOUT"));
    rig.emulator.setSilent(false);
    EXPECT_GT(device.connect("", 80, true, false), 0);

    std::string info = "kept";
    rig.emulator.replyNextWith(std::string(201, 'x'));
    EXPECT_EQ(CodeOf([&] { device.getDeviceItem("deviceinfo", "", info); }), tavosip::EXC_RESPONSE_TIMEOUT);
    EXPECT_EQ(info, "kept");
    device.getDeviceItem("deviceinfo", "", info);
    EXPECT_EQ(info, R"({"HTTP":80,"HTTPS":443,"RTSP":554})");

    // A reply of exactly 200 bytes is taken.
    rig.emulator.replyNextWith(std::string(200, 'y'));
    device.getDeviceItem("deviceinfo", "", info);
    EXPECT_EQ(info, std::string(200, 'y'));
}

TEST_F(ServerDeviceTest, FullSessionRefusesUntilAChannelGoes) {
    auto small = DeviceSettingsScope::Quiet();
    small.ringCapacity = 16;
    DeviceSettingsScope scope(small);
    TunnelRig rig;
    auto& device = rig.open();
    std::vector<int> keys;
    for (int i = 0; i < 255; ++i) {
        keys.push_back(device.connect("", 80, true, false));
    }
    EXPECT_EQ(std::set<int>(keys.begin(), keys.end()).size(), 255u);
    EXPECT_EQ(CodeOf([&] { device.connect("", 80, true, false); }), tavosip::EXC_SESSION_FULL);

    device.disconnect(keys[10]);
    const int freed = tavosip::channelOfConnection(keys[10]);
    ASSERT_TRUE(rig.emulator.waitUntil([&](const DeviceEmulator::State& s) {
        auto it = s.channels.find({1, freed});
        return it != s.channels.end() && it->second.closedByClient;
    }));
    EXPECT_EQ(device.connect("", 80, true, false), keys[10]);
}

TEST_F(ServerDeviceTest, NewChannelGoesToTheLeastLoadedDataSession) {
    PipeBackend::Options options;
    options.dataSessions = 2;
    TunnelRig rig(options);
    auto& device = rig.open();
    std::vector<int> sessions;
    for (int i = 0; i < 9; ++i) {
        sessions.push_back(tavosip::sessionOfConnection(device.connect("", 80, true, false)));
    }
    EXPECT_EQ(sessions, (std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2, 1}));
}

TEST_F(ServerDeviceTest, DeviceClosedChannelDrainsThenGoes) {
    TunnelRig rig;
    auto& device = rig.open();
    const int key = device.connect("", 80, true, false);
    const int chid = tavosip::channelOfConnection(key);
    rig.backend.holdToClient(1, true);
    rig.emulator.sendRaw(1, Wire(chid, "rest") + Wire(chid, ""));
    rig.backend.holdToClient(1, false);
    ASSERT_TRUE(rig.settle());
    char buf[16];
    ASSERT_EQ(device.read(key, buf, sizeof(buf)), 4);
    EXPECT_EQ(std::string(buf, 4), "rest");
    EXPECT_EQ(device.read(key, buf, sizeof(buf)), tavosip::ERR_CHANNEL_CLOSED);
    EXPECT_EQ(device.read(key, buf, sizeof(buf)), tavosip::ERR_CHANNEL_NOT_FOUND);
    EXPECT_EQ(device.write(key, "x", 1), tavosip::ERR_CHANNEL_NOT_FOUND);
    EXPECT_TRUE(device.empty());
    // Nothing was sent back for the channel the device closed.
    EXPECT_EQ(rig.backend.written(1), Wire(0, "data 7"));
}

TEST_F(ServerDeviceTest, DisconnectSendsPendingBytesThenTheCloseNotice) {
    TunnelRig rig;
    auto& device = rig.open();
    const int key = device.connect("", 80, true, false);
    const int chid = tavosip::channelOfConnection(key);
    ASSERT_EQ(device.write(key, "0123456789", 10), 10);
    device.disconnect(key);
    ASSERT_TRUE(rig.emulator.waitUntil([&](const DeviceEmulator::State& s) {
        auto it = s.channels.find({1, chid});
        return it != s.channels.end() && it->second.closedByClient;
    }));
    EXPECT_EQ(rig.backend.written(1), Wire(0, "data 7") + Wire(chid, "0123456789") + Wire(chid, ""));
}

TEST_F(ServerDeviceTest, DestructionSendsTheControlCloseBeforeAnySessionCloses) {
    TunnelRig rig;
    rig.open();
    rig.device.reset();
    const auto events = rig.backend.events();
    size_t zeroFrame = events.size();
    size_t firstClose = events.size();
    for (size_t i = 0; i < events.size(); ++i) {
        if (!events[i].close && events[i].sid == 0 && events[i].bytes == Wire(0, "")) {
            zeroFrame = std::min(zeroFrame, i);
        }
        if (events[i].close) {
            firstClose = std::min(firstClose, i);
        }
    }
    ASSERT_LT(zeroFrame, events.size());
    EXPECT_LT(zeroFrame, firstClose);
    EXPECT_TRUE(rig.emulator.waitUntil([](const DeviceEmulator::State& s) { return s.ctrlClosed; }));
    EXPECT_TRUE(rig.backend.sessionIds().empty());
}

TEST_F(ServerDeviceTest, ZeroLengthControlFrameClosesTheControlSession) {
    TunnelRig rig;
    auto& device = rig.open();
    rig.emulator.sendRaw(0, Wire(0, ""));
    ASSERT_TRUE(rig.backend.waitToClientIdle(0));
    EXPECT_EQ(device.controlSessionId(), -1);
    EXPECT_EQ(rig.backend.sessionIds(), (std::vector<int>{1}));
}

TEST_F(ServerDeviceTest, ConcurrentExchangesNeverTakeEachOthersReply) {
    TunnelRig rig;
    auto& device = rig.open();
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int round = 0; round < 10; ++round) {
                try {
                    std::string info;
                    device.getDeviceItem("deviceinfo", "", info);
                    if (info != R"({"HTTP":80,"HTTPS":443,"RTSP":554})") {
                        ++failures;
                    }
                    const int key = device.connect("", 80, true, false);
                    if (tavosip::sessionOfConnection(key) != 1 || tavosip::channelOfConnection(key) == 0) {
                        ++failures;
                    }
                } catch (Exception_t) {
                    ++failures;
                }
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(device.size(), 40);
}

TEST_F(ServerDeviceTest, ConnectionIdsStayPositiveForHighSessionIds) {
    {
        PipeBackend::Options options;
        options.firstSid = tavosip::kMaxKeyedSessionId - 1;
        TunnelRig rig(options);
        auto& device = rig.open();
        const int key = device.connect("", 80, true, false);
        EXPECT_GT(key, 0);
        EXPECT_EQ(tavosip::sessionOfConnection(key), tavosip::kMaxKeyedSessionId);
        ASSERT_EQ(device.write(key, "ping", 4), 4);
        char buf[4];
        ASSERT_TRUE(rig.emulator.waitUntil([](const DeviceEmulator::State& s) {
            for (auto& c : s.channels) {
                if (c.second.received == "ping") {
                    return true;
                }
            }
            return false;
        }));
        ASSERT_TRUE(rig.settle());
        EXPECT_EQ(device.read(key, buf, sizeof(buf)), 4);
    }
    {
        // A data session whose id cannot be part of a connection id is not used.
        auto log = pivratest::CaptureTunnelLog();
        PipeBackend::Options options;
        options.firstSid = tavosip::kMaxKeyedSessionId;
        TunnelRig rig(options);
        EXPECT_EQ(CodeOf([&] { rig.open(); }), tavosip::EXC_SESSION_OPEN_FAIL);
        EXPECT_TRUE(log.Contains("cannot carry channels"));
    }
}

// The whole life of a channel under different chunkings and write acceptance: the same
// bytes arrive, in order, on both ends.
struct Transport {
    int toDevice;
    int toClient;
    int accept;
    int bytes;
    int ring;  // rings smaller than the write make the blocking write wait for the sender
};

class ChunkingTest : public ::testing::TestWithParam<Transport> {
protected:
    static tavosip::ServerDevice::Settings Ring() {
        auto settings = DeviceSettingsScope::Quiet();
        settings.ringCapacity = GetParam().ring;
        return settings;
    }
    DeviceSettingsScope settings{Ring()};
};

TEST_P(ChunkingTest, EchoedChannelCarriesEveryByte) {
    const Transport t = GetParam();
    PipeBackend::Options options;
    options.toDeviceChunk = t.toDevice;
    options.toClientChunk = t.toClient;
    options.acceptPerCall = t.accept;
    TunnelRig rig(options);
    auto& device = rig.open();
    const int key = device.connect("", 554, true, true);
    std::string data(static_cast<size_t>(t.bytes), '\0');
    for (size_t i = 0; i < data.size(); ++i) {
        data[i] = static_cast<char>((i * 31) ^ (i >> 8));
    }
    std::thread writer([&] { EXPECT_EQ(device.write(key, data.data(), t.bytes), t.bytes); });
    std::string echoed;
    char buf[4096];
    while (echoed.size() < data.size()) {
        const int n = device.read(key, buf, sizeof(buf));
        if (n <= 0) {
            ADD_FAILURE() << "read returned " << n;
            break;
        }
        echoed.append(buf, static_cast<size_t>(n));
    }
    writer.join();
    EXPECT_TRUE(echoed == data);
    EXPECT_EQ(rig.emulator.snapshot().framingErrors, 0);
    EXPECT_EQ(rig.backend.written(0), Wire(0, "ctrl") + Wire(0, "request connect 9 tcp 554"));
}

INSTANTIATE_TEST_SUITE_P(Transports, ChunkingTest,
                         ::testing::Values(Transport{0, 0, 0, 300000, 2000000}, Transport{1, 1, 1, 3000, 2000000},
                                           Transport{3, 7, 2, 20000, 2000000},
                                           Transport{4096, 1000, 999, 200000, 2000000},
                                           Transport{0, 0, 0, 300000, 4096}));

} // namespace
