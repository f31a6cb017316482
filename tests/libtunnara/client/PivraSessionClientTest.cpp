// The session back-end on the peer SDK against real peers on loopback: a TLS mosquitto
// broker and the SDK's device role carrying the device-end emulator.

#include "LinkoraPivraClient.h"

#include "../pivrasdk/PivraBrokerFixture.h"
#include "PivraDeviceEnd.h"
#include "PivraTestSupport.h"
#include "pivra_wrapper/PivraConnector.h"
#include "pivra_wrapper/PivraHandle.h"
#include "pivra_wrapper/PivraWrapper.h"
#include "src/PivraDataChannel.h"
#include "../pivrasdk/webrtc/FakeRtcEngine.h"
#include "webrtc/PeerConnectionInterface.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>

namespace {

using tavosip::LinkoraPivraClient;
using tunnaratest::DeviceEmulator;
using tunnaratest::PivraDeviceEnd;
using Map = std::map<std::string, std::string>;

Vantora::Test::MosquittoBroker::Options Broker() {
    auto options = pivratest::BrokerOptions();
    options.accounts.push_back({"devQ", "pwQ"});
    return options;
}

// What a session's data callback received.
struct Received {
    pivratest::Events bytes;
    static void Collect(int, const char* data, int len, void* self) {
        static_cast<Received*>(self)->bytes.Push(std::string(data, static_cast<size_t>(len)));
    }
};

pivratest::Events gPeerCloses;
void RecordPeerClose(int sid, void* tag) {
    gPeerCloses.Push(std::string(static_cast<const char*>(tag)) + ":" + std::to_string(sid));
}

class PivraSessionClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        pivrartc::SetIceLocalAddresses({"127.0.0.1"});
        START_BROKER(broker);
    }

    Map HandleMap(const std::string& id, const std::string& password) {
        return {{"MQTT_HOST", "localhost:" + std::to_string(broker.port())},
                {"MQTT_CLIENT_ID", id},
                {"MQTT_AUTH_ID", id},
                {"MQTT_AUTH_PW", password},
                {"USE_SSL", "1"},
                {"TRUST_STORE_FILE", broker.caFile()}};
    }

    std::unique_ptr<PivraDeviceEnd> Device(DeviceEmulator& emulator, const std::string& id, const std::string& pw) {
        auto device = std::make_unique<PivraDeviceEnd>(emulator, HandleMap(id, pw), id);
        return device->Start() ? std::move(device) : nullptr;
    }

    std::unique_ptr<LinkoraPivraClient> Client() {
        auto client = std::make_unique<LinkoraPivraClient>(HandleMap("userA", "pwA"));
        client->initSipSystem();
        return client;
    }

    Vantora::Test::MosquittoBroker broker{Broker()};
    DeviceEmulator emulator;
    Vantora::Test::LogCapture log = pivratest::CaptureTunnelLog();
};

TEST_F(PivraSessionClientTest, SessionsOfOneDeviceShareItsPeerAndTheLastCloseDisconnectsIt) {
    auto device = Device(emulator, "devP", "pwP");
    ASSERT_NE(device, nullptr);
    auto client = Client();
    EXPECT_EQ(client->type(), 0);
    EXPECT_EQ(client->getDataSessionCount(), 1);
    ASSERT_TRUE(client->connectSipSystem());
    EXPECT_TRUE(client->isConnected());

    const int a = client->openSession("devP");
    const int b = client->openSession("devP");
    EXPECT_NE(a, b);
    EXPECT_EQ(log.Count("PIVRA_ConnectDevice (+)"), 1);
    EXPECT_TRUE(device->waitFor([](const std::vector<std::string>& labels, const std::vector<std::string>&) {
        return labels == std::vector<std::string>{"devP:1", "devP:1"};
    }));
    EXPECT_EQ(client->connectionType(a), 1);  // host candidates on loopback: direct
    EXPECT_TRUE(client->isAlive(a << 16));
    EXPECT_FALSE(client->isBusy(a << 16));
    EXPECT_FALSE(client->isAlive(0x7FFF << 16));
    EXPECT_EQ(client->getSessionIDs(), (std::map<std::string, std::vector<int>>{{"devP", {a, b}}}));

    // Bytes in order both ways: the device end answers the control command on the session.
    Received received;
    client->registDataCB(a, &Received::Collect, &received);
    ASSERT_EQ(client->writeChannel(a, 0, "ctrl", 4), 4);
    EXPECT_TRUE(received.bytes.WaitFor([](const std::vector<std::string>& all) {
        std::string joined;
        for (const auto& piece : all) {
            joined += piece;
        }
        return joined == std::string("#\0\0\x06" "ctrl:7", 10);
    }));

    client->closeSession(a);
    EXPECT_EQ(log.Count("Delete hConnector"), 0);
    EXPECT_TRUE(client->isAlive(b << 16));
    EXPECT_EQ(client->wrSession(a, "x", 1), -1);
    client->closeSession(b);
    EXPECT_EQ(log.Count("Delete hConnector"), 1);
    EXPECT_TRUE(client->getSessionIDs().empty());
    EXPECT_EQ(client->connectionType(b), 0);
    client->closeSession(b);
    EXPECT_TRUE(log.Contains("sid(" + std::to_string(b) + ") is already closed."));
}

TEST_F(PivraSessionClientTest, WithoutAnSdkHandleOpensThrowCode2) {
    LinkoraPivraClient client(HandleMap("userA", "pwA"));
    EXPECT_FALSE(client.connectSipSystem());
    int code = 0;
    try {
        client.openSession("devP");
    } catch (tavosip::Exception_t caught) {
        code = caught;
    }
    EXPECT_EQ(code, tavosip::EXC_SESSION_OPEN_FAIL);
    EXPECT_EQ(log.Count("PIVRA is not initalized."), 2);
}

TEST_F(PivraSessionClientTest, DeviceThatNeverAnswersFailsTheOpenWithinTheBound) {
    auto settings = LinkoraPivraClient::defaultSettings();
    const auto saved = settings;
    settings.peerStateWaitSec = 2;
    LinkoraPivraClient::setDefaultSettings(settings);
    auto client = Client();
    LinkoraPivraClient::setDefaultSettings(saved);
    ASSERT_TRUE(client->connectSipSystem());
    int code = 0;
    try {
        client->openSession("devQ");  // no device end: the offer stays unanswered
    } catch (tavosip::Exception_t caught) {
        code = caught;
    }
    EXPECT_EQ(code, tavosip::EXC_PEER_CONNECT_FAIL);
    EXPECT_TRUE(log.Contains("Can't connect peer(devQ), connState:2"));
    EXPECT_TRUE(client->getSessionIDs().empty());
}

TEST_F(PivraSessionClientTest, RemoteCloseReportsTheRegisteredPeerClosesOnce) {
    auto device = Device(emulator, "devP", "pwP");
    ASSERT_NE(device, nullptr);
    auto client = Client();
    ASSERT_TRUE(client->connectSipSystem());
    const int a = client->openSession("devP");
    const int b = client->openSession("devP");
    ASSERT_TRUE(device->waitFor([](const std::vector<std::string>& labels, const std::vector<std::string>&) {
        return labels.size() == 2;
    }));
    static char first[] = "first";
    static char second[] = "second";
    static char dropped[] = "dropped";
    client->registPeerClose(a, &RecordPeerClose, first);
    client->registPeerClose(a, &RecordPeerClose, second);  // the first registration stays
    client->registPeerClose(b, &RecordPeerClose, dropped);
    client->registPeerClose(b, nullptr, nullptr);  // no longer wanted: never called

    device->closeChannels();
    EXPECT_TRUE(gPeerCloses.WaitForEvent("first:" + std::to_string(a)));
    EXPECT_FALSE(client->isAlive(a << 16));
    client->closeSession(a);
    client->closeSession(b);
    EXPECT_TRUE(client->getSessionIDs().empty());
    EXPECT_EQ(gPeerCloses.Count("first:" + std::to_string(a)), 1u);
    EXPECT_FALSE(gPeerCloses.HasContaining("second"));
    EXPECT_FALSE(gPeerCloses.HasContaining("dropped"));
}

} // namespace

namespace tunnaratest {

// Plays the SDK's peer reports into a back-end.
struct PivraClientProbe {
    static void PeerState(LinkoraPivraClient& client, const std::string& uid, int state) {
        client.onPeerState(uid, state);
    }
    static int PeerStateWaits(const LinkoraPivraClient& client) { return client.m_peerStateWaits; }
    static void AddSession(LinkoraPivraClient& client, int sid, void* connector) {
        client.m_sessions.emplace(sid, connector);
    }
    static void ForgetSession(LinkoraPivraClient& client, int sid) { client.m_sessions.erase(sid); }
};

} // namespace tunnaratest

namespace {

TEST_F(PivraSessionClientTest, OnlyTheDevicesOwnReportEndsTheWaitOfItsOpen) {
    auto device = Device(emulator, "devP", "pwP");
    ASSERT_NE(device, nullptr);
    auto settings = LinkoraPivraClient::defaultSettings();
    const auto saved = settings;
    settings.closeWaitSec = 1;  // devQ's channel never opens: its close waits out the bound
    LinkoraPivraClient::setDefaultSettings(settings);
    auto client = Client();
    LinkoraPivraClient::setDefaultSettings(saved);
    ASSERT_TRUE(client->connectSipSystem());
    const int p = client->openSession("devP");
    static char lost[] = "lost";
    client->registPeerClose(p, &RecordPeerClose, lost);

    // devQ has no device end: nothing but the reports played here reach its open.
    auto opening = std::async(std::launch::async, [&] {
        try {
            return client->openSession("devQ");
        } catch (tavosip::Exception_t code) {
            return -static_cast<int>(code);
        }
    });
    // Counted under the lock that the report needs: once both are there, the open waits.
    ASSERT_TRUE(Vantora::Test::WaitUntil([&] { return tunnaratest::PivraClientProbe::PeerStateWaits(*client) == 2; }));
    tunnaratest::PivraClientProbe::PeerState(*client, "devP", 2);  // another device goes
    EXPECT_TRUE(gPeerCloses.WaitForEvent("lost:" + std::to_string(p)));
    tunnaratest::PivraClientProbe::PeerState(*client, "devQ", 1);  // then its own comes up
    const int result = opening.get();
    EXPECT_NE(result, -tavosip::EXC_PEER_CONNECT_FAIL);
    EXPECT_FALSE(log.Contains("Can't connect peer(devQ)"));
    if (result >= 0) {
        client->closeSession(result);
    }
    client->closeSession(p);
}

// A channel that has begun to close refuses every send while its session is still known; a
// write must say so instead of answering "would block", which the session writer retries
// without end (seen when a device's second channel closed right after it opened).
TEST_F(PivraSessionClientTest, AWriteOnAClosingChannelFailsInsteadOfWaiting) {
    Map config = HandleMap("userA", "pwA");
    void* handle = PIVRA_Initialize(config, {}, {});
    ASSERT_NE(handle, nullptr);
    int sid = -1;
    auto connector = std::make_unique<PIVRA_CONNECTOR_tag>(
        static_cast<PIVRA_HANDLE_tag*>(handle), pivrasdk::SessionType::CLIENT, "devP", nullptr,
        [](const std::string&, int id, void* context) { *static_cast<int*>(context) = id; }, &sid);
    auto fake = std::make_shared<pivratest::FakeDataChannel>("devP:1", 5);
    fake->SetState(pivrartc::DataState::kOpen);
    ASSERT_TRUE(connector->NewDataChannel("devP", std::make_shared<pivrasdk::PivraDataChannel>(fake)));
    ASSERT_GE(sid, 0);
    auto client = Client();
    tunnaratest::PivraClientProbe::AddSession(*client, sid, connector.get());
    EXPECT_EQ(client->wrSession(sid, "ping", 4), 4);

    fake->refuse_ = true;
    fake->SetState(pivrartc::DataState::kClosing);
    EXPECT_EQ(client->wrSession(sid, "ping", 4), -1);

    tunnaratest::PivraClientProbe::ForgetSession(*client, sid);
    client.reset();
    connector.reset();
    PIVRA_Finalize(handle);
}

} // namespace
