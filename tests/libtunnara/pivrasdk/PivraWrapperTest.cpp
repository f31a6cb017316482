/*
 * Exercises the PIVRA_ functions through their opaque handles, both without a broker and against a
 * real one over TLS and plain TCP. A broker test builds a settings map, opens a Handle on it and
 * connects with callbacks that record what they receive as strings. Expected reports are waited
 * for, because they may come from another thread. What a plain true or false does not show is
 * checked in the captured log, so the capture has to exist before the call whose lines it should
 * hold.
 */
#include <gtest/gtest.h>

#include <spdlog/spdlog.h>

#include "PivraBrokerFixture.h"
#include "pivra_wrapper/PivraWrapper.h"

using namespace pivratest;
using Vantora::Test::MosquittoBroker;

namespace {

using Map = std::map<std::string, std::string>;

// All settings are strings, flags and ports included. Tests start from this working TLS map and
// change single entries to get their variants.
Map BrokerMap(const MosquittoBroker& broker, const std::string& id, const std::string& password) {
    return {{"MQTT_HOST", "localhost:" + std::to_string(broker.port())},
            {"MQTT_CLIENT_ID", id},
            {"MQTT_AUTH_ID", id},
            {"MQTT_AUTH_PW", password},
            {"USE_SSL", "1"},
            {"TRUST_STORE_FILE", broker.caFile()}};
}

// What the state and message callbacks of one handle receive, with the context they got.
struct Callbacks {
    Events states;
    Events messages;
    PivraStateCallback State() {
        return [this](const std::string& source, eCONNECTION_STATE state, void* context) {
            states.Push(source + " " + std::to_string(state) + (context == this ? " own" : " other"));
        };
    }
    PivraMessageCallback Message() {
        return [this](const std::string& topic, const std::string& payload, void* context) {
            messages.Push(topic + " " + payload + (context == this ? " own" : " other"));
        };
    }
};

// A handle that is always finalised.
struct Handle {
    void* h = nullptr;
    // A refused initialisation leaves h null, which the destructor skips, so tests assert it
    // before they use the handle.
    explicit Handle(Map map) : h(PIVRA_Initialize(map, {}, {})) {}
    ~Handle() {
        if (h != nullptr) {
            PIVRA_Finalize(h);
        }
    }
};

const std::string kClientTopic = "devices/devP/subdevices/devP/users/userA/signaling";

} // namespace

TEST(PivraWrapper, NullHandleIsRefusedEverywhere) {
    // The full mask is needed for the entry lines marked (+). They are expected with "(nil)", so
    // they are written before the null handle is turned away.
    auto log = CaptureWrapperLog(0xFFFF);
    EXPECT_FALSE(PIVRA_Finalize(nullptr));
    EXPECT_FALSE(PIVRA_ConnectIotHub(nullptr, nullptr, nullptr));
    EXPECT_FALSE(PIVRA_DisconnectIotHub(nullptr));
    EXPECT_FALSE(PIVRA_IsIotHubConnected(nullptr));
    EXPECT_FALSE(PIVRA_Subscribe(nullptr, "t", 0, nullptr, nullptr));
    EXPECT_FALSE(PIVRA_Unsubscribe(nullptr, "t"));
    EXPECT_FALSE(PIVRA_Publish(nullptr, "t", "p", 0));
    EXPECT_TRUE(log.Contains("PIVRA_Subscribe: pivra:(nil) topic:t (+)"));
    EXPECT_TRUE(log.Contains("PIVRA_Publish: pivra:(nil) topic:t(+)"));
}

// Mask 32 leaves the SDK logger off, 256 gives debug, and 0xFF00 contains the 256 bit and gives
// debug too; the full 0xFFFF gives trace. The "pivra" logger is shared by the process, so each new
// handle must replace the level set by the previous one.
TEST(PivraWrapper, SdkLogLevelFollowsTheTunnelMask) {
    const struct {
        int mask;
        const char* text;
        spdlog::level::level_enum level;
    } cases[] = {
        {0, "off", spdlog::level::off},
        {32, "off", spdlog::level::off},
        {256, "debug", spdlog::level::debug},
        {0xFF00, "debug", spdlog::level::debug},
        {0xFFFF, "trace", spdlog::level::trace},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        // The mask has to be in place before the handle is created, because initialising is what
        // reads it and sets the level.
        auto log = CaptureWrapperLog(c.mask);
        Handle handle({{"USE_SSL", "0"}, {"MQTT_HOST", "127.0.0.1:1"}});
        ASSERT_NE(handle.h, nullptr);
        EXPECT_TRUE(log.Contains(std::string("PIVRA LOG LEVEL: ") + c.text));
        EXPECT_EQ(spdlog::get("pivra")->level(), c.level);
    }
}

// Settings fail in two ways with the same null result: Init turns them down, or a number
// conversion throws and the wrapper catches it. The log line tells the two apart. The first row
// leaves USE_SSL out and is still treated as TLS, so the absent trust store is enough to refuse
// it.
TEST(PivraWrapper, InitializeRefusesUnusableSettings) {
    const struct {
        const char* name;
        Map map;
        const char* line;
    } cases[] = {
        {"TLS without trust store", {{"MQTT_HOST", "broker:8883"}}, "handle->Init failed"},
        {"plain MQTT off loopback", {{"USE_SSL", "0"}, {"MQTT_HOST", "tcp://192.0.2.1:1883"}}, "handle->Init failed"},
        {"non-numeric USE_SSL", {{"USE_SSL", "on"}}, "Exception occurred what: stol"},
        {"non-numeric keep-alive", {{"USE_SSL", "0"}, {"MQTT_KEEPALIVE", "x"}}, "Exception occurred what: stoi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto log = CaptureWrapperLog(0);
        Map map = c.map;
        EXPECT_EQ(PIVRA_Initialize(map, {}, {}), nullptr);
        EXPECT_TRUE(log.Contains(c.line));
    }
}

TEST(PivraWrapper, WorksWithoutABrokerAsFarAsItCan) {
    // With mask 0 the failure line checked at the end is still captured, so it does not depend on
    // the mask.
    auto log = CaptureWrapperLog(0);
    Handle handle({{"USE_SSL", "0"}, {"MQTT_HOST", "127.0.0.1:1"}});
    ASSERT_NE(handle.h, nullptr);
    EXPECT_FALSE(PIVRA_IsIotHubConnected(handle.h));
    // A publish the hub refuses is reported as failed.
    EXPECT_FALSE(PIVRA_Publish(handle.h, kClientTopic, "{}", 0));
    EXPECT_FALSE(PIVRA_Subscribe(handle.h, kClientTopic, 0, nullptr, nullptr));
    EXPECT_FALSE(PIVRA_DisconnectIotHub(handle.h));
    EXPECT_TRUE(log.Contains("mIotHub->Disconnect failed."));
}

TEST(PivraWrapper, ConnectSubscribePublishAndDisconnect) {
    MosquittoBroker broker(BrokerOptions());
    START_BROKER(broker);
    auto log = CaptureWrapperLog(0);
    Callbacks client;
    Callbacks device;
    Handle clientHandle(BrokerMap(broker, "userA", "pwA"));
    Handle deviceHandle(BrokerMap(broker, "devP", "pwP"));
    ASSERT_NE(clientHandle.h, nullptr);
    ASSERT_NE(deviceHandle.h, nullptr);

    ASSERT_TRUE(PIVRA_ConnectIotHub(clientHandle.h, client.State(), &client)) << broker.LogText();
    ASSERT_TRUE(PIVRA_ConnectIotHub(deviceHandle.h, device.State(), &device));
    // The true result of the connect call and the state report are separate signals, so the report
    // is waited for.
    ASSERT_TRUE(client.states.WaitForEvent("iothub 1 own"));
    ASSERT_TRUE(device.states.WaitForEvent("iothub 1 own"));
    EXPECT_TRUE(PIVRA_IsIotHubConnected(clientHandle.h));
    EXPECT_TRUE(log.Contains("[id:iothub] actMock.on_success"));

    // The subscription's context replaces the one given at connect, for both callbacks.
    Callbacks other;
    ASSERT_TRUE(PIVRA_Subscribe(clientHandle.h, kClientTopic, 1, client.Message(), &other));
    const std::string payload = R"({"command":"signaling","type":"answer","tid":"t"})";
    // The recorded text ends in "other" because the message function belongs to client while the
    // context given with the subscription is the address of other.
    ASSERT_TRUE(SendUntilSeen([&] { return PIVRA_Publish(deviceHandle.h, kClientTopic, payload, 1); },
                              client.messages, kClientTopic + " " + payload + " other"));
    // MQTT defines QoS 0 to 2 only. The 3 makes the client library throw, and the wrapper must
    // turn that into false instead of letting the exception escape.
    EXPECT_FALSE(PIVRA_Publish(deviceHandle.h, kClientTopic, payload, 3));
    EXPECT_TRUE(log.Contains("Exception occurred what: "));
    EXPECT_TRUE(PIVRA_Unsubscribe(clientHandle.h, kClientTopic));

    ASSERT_TRUE(PIVRA_DisconnectIotHub(clientHandle.h));
    // The state function is still the one given at connect, so the report lands in client.states,
    // but it now carries the subscription's context.
    EXPECT_TRUE(client.states.WaitForEvent("iothub 2 other"));
    EXPECT_FALSE(PIVRA_IsIotHubConnected(clientHandle.h));
}

// The log and the empty state list are checked without waiting, since the connect call returns
// false only after the attempt has failed.
TEST(PivraWrapper, FailedConnectsReturnFalseWithoutStateReports) {
    MosquittoBroker broker(BrokerOptions());
    START_BROKER(broker);
    // Bound but not listening: refused, and no other test can listen on it meanwhile.
    const Vantora::Test::PortReservation closed;
    const unsigned short closedPort = closed.port();
    Map refused = BrokerMap(broker, "userA", "wrong");
    Map unreachable = BrokerMap(broker, "userA", "pwA");
    unreachable["MQTT_HOST"] = "localhost:" + std::to_string(closedPort);
    const struct {
        const char* name;
        Map map;
    } cases[] = {{"refused credentials", refused}, {"nothing listening", unreachable}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto log = CaptureWrapperLog(0);
        Callbacks callbacks;
        Handle handle(c.map);
        ASSERT_NE(handle.h, nullptr);
        EXPECT_FALSE(PIVRA_ConnectIotHub(handle.h, callbacks.State(), &callbacks));
        EXPECT_TRUE(log.Contains("[id:iothub] actMock.on_failure"));
        EXPECT_FALSE(PIVRA_IsIotHubConnected(handle.h));
        EXPECT_TRUE(callbacks.states.All().empty());
    }
}

TEST(PivraWrapper, LostConnectionReachesTheStateCallback) {
    MosquittoBroker broker(BrokerOptions());
    START_BROKER(broker);
    Callbacks callbacks;
    Handle handle(BrokerMap(broker, "userA", "pwA"));
    ASSERT_TRUE(PIVRA_ConnectIotHub(handle.h, callbacks.State(), &callbacks));
    ASSERT_TRUE(callbacks.states.WaitForEvent("iothub 1 own"));
    broker.Stop();
    // A lost broker gives the same state 2 as a requested disconnect. The context is still "own"
    // here, as no subscription has replaced it.
    ASSERT_TRUE(callbacks.states.WaitForEvent("iothub 2 own"));
    EXPECT_FALSE(PIVRA_IsIotHubConnected(handle.h));
}

// Plain MQTT is accepted for a loopback host, the counterpart of the refused row in
// InitializeRefusesUnusableSettings. The trust store entry is removed to show that it is not
// needed without TLS.
TEST(PivraWrapper, PlainMqttReachesALoopbackBroker) {
    MosquittoBroker broker(BrokerOptions(false));
    START_BROKER(broker);
    Callbacks callbacks;
    Map map = BrokerMap(broker, "userA", "pwA");
    map["USE_SSL"] = "0";
    map.erase("TRUST_STORE_FILE");
    map["MQTT_HOST"] = "tcp://127.0.0.1:" + std::to_string(broker.port());
    Handle handle(map);
    ASSERT_NE(handle.h, nullptr);
    ASSERT_TRUE(PIVRA_ConnectIotHub(handle.h, callbacks.State(), &callbacks)) << broker.LogText();
    EXPECT_TRUE(callbacks.states.WaitForEvent("iothub 1 own"));
}
