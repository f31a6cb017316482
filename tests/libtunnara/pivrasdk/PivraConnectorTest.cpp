// The PIVRA connector functions against real peers on loopback: a TLS mosquitto broker, our
// own device role, an independent device made of aiortc and paho-mqtt, and coturn.

#include <gtest/gtest.h>

#include "PivraBrokerFixture.h"
#include "TurnServer.h"
#include "pivra_wrapper/PivraConnector.h"
#include "pivra_wrapper/PivraHandle.h"
#include "pivra_wrapper/PivraWrapper.h"
#include "webrtc/PeerConnectionInterface.h"

using namespace pivratest;
using Vantora::Test::MosquittoBroker;
using Vantora::Test::PeerProcess;

namespace {

using Map = std::map<std::string, std::string>;

// Everything the callbacks of one side report, as "state:<peer>:<n>", "new:<peer>",
// "chan:<sid>:<state>" and "recv:<sid>:<bytes>".
struct Side {
    Events events;
    int lastNewSid = -1;

    PivraStateCallback State() {
        return [](const std::string& peer, eCONNECTION_STATE state, void* context) {
            static_cast<Side*>(context)->events.Push("state:" + peer + ":" + std::to_string(state));
        };
    }
    static void Recv(int sid, const char* data, int len, void* context) {
        static_cast<Side*>(context)->events.Push("recv:" + std::to_string(sid) + ":" +
                                                 std::string(data, static_cast<size_t>(len)));
    }
    static void ChannelState(int sid, const std::string&, pivrasdk::PivraDataChannelState state, void* context) {
        static_cast<Side*>(context)->events.Push("chan:" + std::to_string(sid) + ":" +
                                                 std::to_string(static_cast<int>(state)));
    }
    PivraNewChannelCallback NewChannel() {
        return [](const std::string& peer, int sid, void* context) {
            auto* side = static_cast<Side*>(context);
            side->lastNewSid = sid;
            side->events.Push("new:" + peer);
        };
    }
};

class PivraConnector : public ::testing::Test {
protected:
    void SetUp() override {
        pivrartc::SetIceLocalAddresses({"127.0.0.1"});
        START_BROKER(broker);
    }

    void TearDown() override {
        for (void* handle : handles) {
            PIVRA_Finalize(handle);
        }
    }

    Map HandleMap(const std::string& id, const std::string& password) {
        return {{"MQTT_HOST", "localhost:" + std::to_string(broker.port())},
                {"MQTT_CLIENT_ID", id},
                {"MQTT_AUTH_ID", id},
                {"MQTT_AUTH_PW", password},
                {"USE_SSL", "1"},
                {"TRUST_STORE_FILE", broker.caFile()}};
    }

    // A handle, not yet connected; `timeout` is the signalling and connectivity time-out.
    void* Handle(Map map, std::vector<std::string> deny = {}, int timeout = 60) {
        void* handle = PIVRA_Initialize(map, {}, std::move(deny));
        if (handle != nullptr) {
            handles.push_back(handle);
            static_cast<PIVRA_HANDLE_tag*>(handle)->mConfig->p2p.timeout_sec = timeout;
        }
        return handle;
    }

    // Connects every handle made so far. The log capture starts first: every handle made
    // renews the SDK logger, and no thread may write while the capture takes it over.
    bool ConnectAll() {
        log = std::make_unique<Vantora::Test::LogCapture>(kSdkLogger);
        for (void* handle : handles) {
            if (!PIVRA_ConnectIotHub(handle, nullptr, nullptr)) {
                return false;
            }
        }
        return true;
    }

    // The aiortc device, subscribed and ready, in the given mode.
    void StartEmulator(std::vector<std::string> mode = {}) {
        // Held until the device listens on it: no other test can take it before.
        const Vantora::Test::PortReservation reserved;
        const unsigned short ready = reserved.port();
        std::vector<std::string> argv = {"/usr/bin/python3",
                                         VANTORA_SOURCE_DIR "/tests/libtunnara/pivrasdk/emulator/device_emulator.py",
                                         "--port", std::to_string(broker.port()), "--ca", broker.caFile(), "--id",
                                         "devP", "--password", "pwP", "--ready-port", std::to_string(ready)};
        argv.insert(argv.end(), mode.begin(), mode.end());
        ASSERT_TRUE(emulator.Start(argv, {}, emulatorLog.file("emulator.log"))) << emulator.error();
        ASSERT_TRUE(emulator.WaitForTcpPort(ready, std::chrono::seconds(60)))
            << "the aiortc device did not come up (Debian packages python3-aiortc, python3-paho-mqtt)\n"
            << emulator.LogText();
    }

    // Opens a channel on a connected client connector and waits until it is open.
    int OpenChannel(void* connector, Side& side, const std::string& label) {
        const int sid = PIVRA_OpenChannel(connector, label, &Side::Recv, &Side::ChannelState, &side);
        if (sid >= 0 && !side.events.WaitForEvent("chan:" + std::to_string(sid) + ":1")) {
            return -1;
        }
        return sid;
    }

    MosquittoBroker broker{BrokerOptions()};
    std::vector<void*> handles;
    std::unique_ptr<Vantora::Test::LogCapture> log;
    Vantora::Test::TempDir emulatorLog;
    PeerProcess emulator;
};

TEST_F(PivraConnector, ClientAndOurDeviceRoleCarryChannelsBothWays) {
    void* deviceHandle = Handle(HandleMap("devP", "pwP"));
    void* clientHandle = Handle(HandleMap("userA", "pwA"));
    ASSERT_TRUE(deviceHandle && clientHandle && ConnectAll());
    Side device;
    Side client;
    void* deviceConnector = PIVRA_StartDevice(deviceHandle, "devP", device.State(), device.NewChannel(), &device);
    ASSERT_NE(deviceConnector, nullptr);
    void* connector = PIVRA_ConnectDevice(clientHandle, "devP", client.State(), &client);
    ASSERT_NE(connector, nullptr);
    ASSERT_TRUE(client.events.WaitForEvent("state:devP:1"));
    ASSERT_TRUE(device.events.WaitForEvent("state:userA:1"));

    const int sid = OpenChannel(connector, client, "tunnel");
    ASSERT_GE(sid, 0);
    ASSERT_TRUE(device.events.WaitForEvent("new:userA"));
    const int deviceSid = device.lastNewSid;
    EXPECT_NE(deviceSid, sid);
    ASSERT_TRUE(PIVRA_SetRecvMessageCB(deviceConnector, deviceSid, &Side::Recv, &device));
    ASSERT_TRUE(PIVRA_SetDataChannelStateCB(deviceConnector, deviceSid, &Side::ChannelState, &device));

    const std::string binary("\0\x01payload", 9);
    EXPECT_EQ(PIVRA_WriteChannel(connector, sid, binary.data(), static_cast<int>(binary.size())), 9);
    EXPECT_TRUE(device.events.WaitForEvent("recv:" + std::to_string(deviceSid) + ":" + binary));
    EXPECT_EQ(PIVRA_WriteChannel(deviceConnector, deviceSid, std::string("back")), 4);
    EXPECT_TRUE(client.events.WaitForEvent("recv:" + std::to_string(sid) + ":back"));
    EXPECT_EQ(PIVRA_GetChannelState(connector, sid), 1);
    EXPECT_FALSE(PIVRA_IsBusy(connector, sid));
    EXPECT_EQ(PIVRA_GetConnectionType(connector), 0);
    EXPECT_EQ(PIVRA_GetConnectionType(deviceConnector), -1);

    EXPECT_TRUE(PIVRA_CloseChannel(connector, sid));
    ASSERT_TRUE(client.events.WaitForEvent("chan:" + std::to_string(sid) + ":3"));
    EXPECT_TRUE(device.events.WaitForEvent("chan:" + std::to_string(deviceSid) + ":3"));
    EXPECT_EQ(PIVRA_WriteChannel(connector, sid, "x", 1), -1);
    EXPECT_EQ(PIVRA_GetChannelState(connector, sid), 3);
    EXPECT_TRUE(PIVRA_IsBusy(connector, sid));
    EXPECT_FALSE(PIVRA_CloseChannel(connector, sid));

    EXPECT_TRUE(PIVRA_DisconnectDevice(connector));
    EXPECT_TRUE(client.events.WaitForEvent("state:devP:2"));
    EXPECT_EQ(client.events.Count("state:devP:2"), 1u);
    EXPECT_TRUE(PIVRA_StopDevice(deviceConnector));
}

TEST_F(PivraConnector, HostCandidatesDeniedTheLinkIsReportedRelayed) {
    Vantora::Test::TurnServer turn;
    START_TURN_SERVER(turn);
    auto withTurn = [&](Map map) {
        map["TURN_URL"] = turn.TurnUrl();
        map["TURN_ID"] = turn.options().user;
        map["TURN_CREDENTIAL"] = turn.options().password;
        return map;
    };
    void* deviceHandle = Handle(withTurn(HandleMap("devP", "pwP")), {"typ host"});
    void* clientHandle = Handle(withTurn(HandleMap("userA", "pwA")), {"typ host"});
    ASSERT_TRUE(deviceHandle && clientHandle && ConnectAll());
    Side device;
    Side client;
    void* deviceConnector = PIVRA_StartDevice(deviceHandle, "devP", device.State(), device.NewChannel(), &device);
    void* connector = PIVRA_ConnectDevice(clientHandle, "devP", client.State(), &client);
    ASSERT_TRUE(deviceConnector && connector);
    ASSERT_TRUE(client.events.WaitForEvent("state:devP:1"));
    EXPECT_EQ(PIVRA_GetConnectionType(connector), 1);
    EXPECT_FALSE(log->Contains(turn.options().password)) << "the TURN credential reached a log line";
    EXPECT_TRUE(PIVRA_DisconnectDevice(connector));
    EXPECT_TRUE(client.events.WaitForEvent("state:devP:2"));
    EXPECT_TRUE(PIVRA_StopDevice(deviceConnector));
}

TEST_F(PivraConnector, IndependentAiortcDeviceEchoesOnTheChannel) {
    StartEmulator();
    void* clientHandle = Handle(HandleMap("userA", "pwA"));
    ASSERT_TRUE(clientHandle && ConnectAll());
    Side client;
    void* connector = PIVRA_ConnectDevice(clientHandle, "devP", client.State(), &client);
    ASSERT_NE(connector, nullptr);
    ASSERT_TRUE(client.events.WaitForEvent("state:devP:1")) << emulator.LogText();
    const int sid = OpenChannel(connector, client, "tunnel");
    ASSERT_GE(sid, 0) << emulator.LogText();
    EXPECT_EQ(PIVRA_WriteChannel(connector, sid, "bytes", 5), 5);
    EXPECT_EQ(PIVRA_WriteChannel(connector, sid, std::string("text")), 4);
    EXPECT_TRUE(client.events.WaitForEvent("recv:" + std::to_string(sid) + ":echo:bytes"));
    EXPECT_TRUE(client.events.WaitForEvent("recv:" + std::to_string(sid) + ":echo:text"));
    EXPECT_EQ(PIVRA_GetConnectionType(connector), 0);
    EXPECT_TRUE(PIVRA_CloseChannel(connector, sid));
    EXPECT_TRUE(client.events.WaitForEvent("chan:" + std::to_string(sid) + ":3"));
    EXPECT_TRUE(PIVRA_DisconnectDevice(connector));
    EXPECT_TRUE(client.events.WaitForEvent("state:devP:2"));
}

// The open ends, once, with the peer reported disconnected, however the device fails it.
TEST_F(PivraConnector, FailedOpensEndWithOneDisconnectedReport) {
    const struct {
        std::vector<std::string> mode;
        const char* line;
    } cases[] = {
        {{"--refuse", "404"}, "Failed - SignalingAnswer Response Code : 404"},
        {{"--garbage"}, "Failed to process signaling answer message."},
        {{"--silent"}, "Timeout occurred during a signaling offer. peer_id : devP"},
        {{"--no-ice"}, "Timeout occurred during a connectivity check. peer_id : devP"},
    };
    void* clientHandle = Handle(HandleMap("userA", "pwA"), {}, 2);
    ASSERT_TRUE(clientHandle && ConnectAll());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode.front());
        emulator.Stop();
        StartEmulator(c.mode);
        Side client;
        void* connector = PIVRA_ConnectDevice(clientHandle, "devP", client.State(), &client);
        ASSERT_NE(connector, nullptr);
        ASSERT_TRUE(client.events.WaitForEvent("state:devP:2")) << emulator.LogText();
        EXPECT_TRUE(log->WaitFor(c.line, 1, kEventBound));
        EXPECT_FALSE(client.events.Has("state:devP:1"));
        EXPECT_TRUE(PIVRA_DisconnectDevice(connector));
        EXPECT_EQ(client.events.Count("state:devP:2"), 1u);
    }
}

TEST(PivraConnectorApi, NullConnectorsAreRefused) {
    EXPECT_EQ(PIVRA_ConnectDevice(nullptr, "d", nullptr, nullptr), nullptr);
    EXPECT_EQ(PIVRA_StartDevice(nullptr, "d", nullptr, nullptr, nullptr), nullptr);
    EXPECT_FALSE(PIVRA_DisconnectDevice(nullptr));
    EXPECT_FALSE(PIVRA_StopDevice(nullptr));
    EXPECT_EQ(PIVRA_GetConnectionType(nullptr), -1);
    EXPECT_EQ(PIVRA_OpenChannel(nullptr, "l", nullptr, nullptr, nullptr), -1);
    EXPECT_FALSE(PIVRA_CloseChannel(nullptr, 0));
    EXPECT_EQ(PIVRA_WriteChannel(nullptr, 0, "x", 1), -1);
    EXPECT_EQ(PIVRA_GetChannelState(nullptr, 0), 3);
    EXPECT_TRUE(PIVRA_IsBusy(nullptr, 0));
    EXPECT_FALSE(PIVRA_SetRecvMessageCB(nullptr, 0, nullptr, nullptr));
}

} // namespace
