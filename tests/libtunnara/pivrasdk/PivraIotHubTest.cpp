#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "PivraBrokerFixture.h"
#include "src/PivraSessionInternalObserver.h"

using namespace pivratest;
using pivrasdk::IotHubState;
using pivrasdk::PivraIotHub;
using Vantora::Test::MosquittoBroker;

namespace {

// A loopback TCP port that accepts connections into its backlog and never answers.
class SilentListener {
public:
    SilentListener() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        ::listen(m_fd, 4);
        socklen_t len = sizeof(addr);
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
    }
    ~SilentListener() { ::close(m_fd); }
    unsigned short port() const { return m_port; }

private:
    int m_fd = -1;
    unsigned short m_port = 0;
};

const std::string kClientTopic = "devices/devP/subdevices/devP/users/userA/signaling";

} // namespace

TEST(PivraIotHub, ConnectsOverVerifiedTlsAndReportsBothResults) {
    MosquittoBroker broker(BrokerOptions());
    START_BROKER(broker);
    HubUnderTest client(HubConfig(broker, "userA", "pwA"));
    EXPECT_EQ(client.hub->GetServerUri(), "ssl://localhost:" + std::to_string(broker.port()));
    ASSERT_EQ(client.Connect(), "success") << broker.LogText();
    EXPECT_TRUE(client.observer->events.WaitForEvent("connected"));
    EXPECT_EQ(client.hub->GetState(), IotHubState::CONNECTED);
}

TEST(PivraIotHub, RefusedConnectFailsWith500AndNoDisconnect) {
    struct Case {
        const char* name;
        std::string user;
        std::string password;
        std::string certHost;
    };
    const Case cases[] = {
        {"wrong password", "userA", "wrong", "localhost"},
        {"unknown account", "nobody", "pwA", "localhost"},
        {"certificate for another host", "userA", "pwA", "other.example"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MosquittoBroker broker(BrokerOptions(true, c.certHost));
        START_BROKER(broker);
        HubUnderTest client(HubConfig(broker, c.user, c.password));
        EXPECT_EQ(client.Connect(), "failure 500");
        EXPECT_EQ(client.hub->GetState(), IotHubState::DISCONNECTED);
        EXPECT_FALSE(client.observer->events.Has("connected"));
        EXPECT_FALSE(client.observer->events.Has("disconnected"));
    }
}

TEST(PivraIotHub, UnansweredConnectEndsAtTheConnectTimeout) {
    Vantora::Test::LogCapture log(pivratest::kSdkLogger);
    SilentListener silent;
    Vantora::Test::TempDir dir;
    pivrasdk::PivraConfig::IotHub config;
    config.url = "127.0.0.1:" + std::to_string(silent.port());
    config.id = "userA";
    config.trust_store_file = dir.file("none.crt");
    config.connect_timeout_sec = 1;
    HubUnderTest client(config);
    ASSERT_EQ(client.hub->Init(client.observer), 0);
    RecordingActionObserver action(client.observer, client.hub);
    ASSERT_EQ(client.hub->Connect(action), 0);
    // Still connecting: the hub refuses work and names state 1.
    EXPECT_EQ(client.hub->Publish("t", "x", 0), -1);
    EXPECT_TRUE(log.Contains("Can't publish messages while not connected to iothub. url : ssl://127.0.0.1:" +
                        std::to_string(silent.port()) + " state : 1"));
    EXPECT_TRUE(action.results.WaitForEvent("failure 500"));
    EXPECT_EQ(client.hub->GetState(), IotHubState::DISCONNECTED);
    EXPECT_FALSE(client.observer->events.Has("disconnected"));
}

TEST(PivraIotHub, InitChecksTransportSettings) {
    struct Case {
        const char* name;
        bool useSsl;
        std::string url;
        std::string trustStore;
        int init;
        std::string serverUri;
        std::string logLine;
    };
    const Case cases[] = {
        {"TLS without trust store", true, "broker:8883", "", -1, "ssl://broker:8883", "Invalid trust store file path"},
        {"TLS with trust store", true, "broker:8883", "/tmp/ca.crt", 0, "ssl://broker:8883", "Use the SSL protocol."},
        {"plain to loopback", false, "tcp://127.0.0.1:1883", "", 0, "tcp://127.0.0.1:1883", "for tests only"},
        {"plain to localhost", false, "localhost:1883", "", 0, "localhost:1883", "for tests only"},
        {"plain to IPv6 loopback", false, "tcp://[::1]:1883", "", 0, "tcp://[::1]:1883", "for tests only"},
        {"plain off loopback", false, "tcp://192.0.2.10:1883", "", -1, "tcp://192.0.2.10:1883",
         "Refused MQTT without TLS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vantora::Test::LogCapture log(pivratest::kSdkLogger);
        pivrasdk::PivraConfig::IotHub config;
        config.use_ssl = c.useSsl;
        config.url = c.url;
        config.id = "userA";
        config.trust_store_file = c.trustStore;
        HubUnderTest client(config);
        ASSERT_TRUE(client.hub);
        EXPECT_EQ(client.hub->GetServerUri(), c.serverUri);
        EXPECT_EQ(client.hub->Init(client.observer), c.init);
        EXPECT_TRUE(log.Contains(c.logLine));
        if (c.init != 0) {
            EXPECT_FALSE(client.hub->GetIotHubStateObserver());
            RecordingActionObserver action(client.observer, client.hub);
            EXPECT_EQ(client.hub->Connect(action), -2);
        }
    }
}

TEST(PivraIotHub, RefusesWorkWhileDisconnected) {
    Vantora::Test::LogCapture log(pivratest::kSdkLogger);
    pivrasdk::PivraConfig::IotHub config;
    config.url = "broker:8883";
    config.trust_store_file = "/tmp/ca.crt";
    HubUnderTest client(config);
    ASSERT_EQ(client.hub->Init(client.observer), 0);
    EXPECT_EQ(client.hub->Publish("t", "x", 0), -1);
    EXPECT_EQ(client.hub->SubscribeTopic("t", 0), -1);
    EXPECT_EQ(client.hub->Unsubscribe("t"), -1);
    EXPECT_TRUE(log.Contains("Can't publish messages while not connected to iothub. url : ssl://broker:8883 state : 0"));
    EXPECT_TRUE(log.Contains("Can't subscribe while not connected to iothub."));
    EXPECT_TRUE(log.Contains("Can't unsubscribe while not connected to iothub."));
    EXPECT_EQ(client.hub->Disconnect(), -1);
    EXPECT_TRUE(log.Contains("Iothub is already disconnected."));
}

namespace {

// A session's listener that records what the hub hands it instead of posting it.
class RecordingSessionObserver : public pivrasdk::PivraSessionInternalObserver {
public:
    RecordingSessionObserver() : PivraSessionInternalObserver(nullptr) {}
    void OnConnected(ConnectedCallback callback, pivrasdk::PivraIotHubStateObserver* observer) override {
        PivraSessionInternalObserver::OnConnected(std::move(callback), observer);
    }
    void OnMessageArrived(MessageCallback, pivrasdk::PivraIotHubStateObserver*, std::string, std::string payload) override {
        messages.Push(payload);
    }
    Events messages;
};

std::string Envelope(const std::string& command, const std::string& type) {
    return "{\"command\":\"" + command + "\",\"type\":\"" + type + "\",\"tid\":\"t\"}";
}

} // namespace

TEST(PivraIotHub, RoutesArrivingMessagesByType) {
    MosquittoBroker broker(BrokerOptions());
    START_BROKER(broker);
    HubUnderTest client(HubConfig(broker, "userA", "pwA"));
    HubUnderTest device(HubConfig(broker, "devP", "pwP"));
    ASSERT_EQ(client.Connect(), "success");
    ASSERT_EQ(device.Connect(), "success");
    ASSERT_TRUE(client.observer->events.WaitForEvent("connected"));
    ASSERT_TRUE(device.observer->events.WaitForEvent("connected"));
    const auto session = std::make_shared<RecordingSessionObserver>();

    struct Case {
        const char* name;
        std::string payload;
        bool toState;   // reaches the state observer without a session
        bool toSession; // reaches the session observer once attached
    };
    const Case cases[] = {
        {"device status", Envelope("deviceConnection", "device"), true, true},
        {"live offer", Envelope("live", "offer"), true, true},
        {"live answer", Envelope("live", "answer"), true, true},
        {"live candidate", Envelope("live", "candidate"), true, true},
        {"signalling offer", Envelope("signaling", "offer"), true, true},
        {"signalling answer", Envelope("signaling", "answer"), true, true},
        {"signalling candidate", Envelope("signaling", "candidate"), true, true},
        {"check password", Envelope("checkPassword", "whatever"), true, false},
        {"signalling close", Envelope("signaling", "close"), false, false},
        {"capitalised command", Envelope("Signaling", "offer"), false, false},
        {"command of object type", "{\"command\":{}}", false, false},
        {"type of number type", "{\"command\":\"signaling\",\"type\":7}", false, false},
        {"array", "[1,2]", false, false},
        {"number", "5", false, false},
        {"not JSON", "{\"command\":\"signaling\"", false, false},
        {"oversized", "{\"command\":\"checkPassword\",\"pad\":\"" + std::string(PivraIotHub::kMaxPayloadSize, 'x') +
                          "\"}",
         false, false},
    };
    // One subscription for both passes. Unsubscribe and subscribe are not awaited: had each
    // pass subscribed anew, the broker could take the next pass's `ready` while the previous
    // subscription still stood and then drop what came between the unsubscribe and the
    // subscribe.
    ASSERT_EQ(client.hub->SubscribeTopic(kClientTopic, 1), 0);
    for (const bool withSession : {false, true}) {
        SCOPED_TRACE(withSession ? "session attached" : "no session");
        const std::string pass = withSession ? "session" : "plain";
        const std::string ready = Envelope("checkPassword", "ready-" + pass);
        const std::string sentinel = Envelope("checkPassword", "sentinel-" + pass);
        client.hub->SetSessionObserver(withSession ? session : nullptr);
        // The subscription is in place once a message published after it arrives.
        ASSERT_TRUE(SendUntilSeen([&] { return device.hub->Publish(kClientTopic, ready, 1) == 0; },
                                  client.observer->messages, ready));
        // Extra copies of `ready` still on their way are left out of the comparison below.
        const size_t before = client.observer->messages.All().size();
        const size_t sessionBefore = session->messages.All().size();
        for (const auto& c : cases) {
            ASSERT_EQ(device.hub->Publish(kClientTopic, c.payload, 1), 0) << c.name;
        }
        ASSERT_EQ(device.hub->Publish(kClientTopic, sentinel, 1), 0);
        ASSERT_TRUE(client.observer->messages.WaitFor(
            [&](const auto& all) { return all.size() > before && all.back() == sentinel; }));

        std::vector<std::string> expectState;
        std::vector<std::string> expectSession;
        for (const auto& c : cases) {
            if (withSession ? (c.toState && !c.toSession) : c.toState) {
                expectState.push_back(c.payload);
            }
            if (withSession && c.toSession) {
                expectSession.push_back(c.payload);
            }
        }
        expectState.push_back(sentinel);
        auto state = client.observer->messages.All();
        state.erase(std::remove(state.begin() + before, state.end(), ready), state.end());
        EXPECT_EQ(std::vector<std::string>(state.begin() + before, state.end()), expectState);
        const auto sessionGot = session->messages.All();
        EXPECT_EQ(std::vector<std::string>(sessionGot.begin() + sessionBefore, sessionGot.end()), expectSession);
    }
    ASSERT_EQ(client.hub->Unsubscribe(kClientTopic), 0);
}

TEST(PivraIotHub, LogsArrivingMessagesWithSecretsMasked) {
    MosquittoBroker broker(BrokerOptions());
    START_BROKER(broker);
    HubUnderTest client(HubConfig(broker, "userA", "pwA"));
    HubUnderTest device(HubConfig(broker, "devP", "pwP"));
    ASSERT_EQ(client.Connect(), "success");
    ASSERT_EQ(device.Connect(), "success");
    ASSERT_TRUE(client.observer->events.WaitForEvent("connected"));
    ASSERT_TRUE(device.observer->events.WaitForEvent("connected"));
    Vantora::Test::LogCapture log(pivratest::kSdkLogger);
    const std::string offer =
        "{\"command\":\"signaling\",\"type\":\"offer\",\"tid\":\"t1\",\"message\":{\"id\":\"admin\","
        "\"password\":\"rtsp-secret\",\"iceServers\":[{\"url\":\"turn:relay\",\"id\":\"u\","
        "\"credential\":\"turn-secret\"}],\"sdp\":\"v=0\\r\\na=ice-ufrag:abcd\\r\\na=ice-pwd:ice-secret\\r\\n\"}}";
    ASSERT_EQ(client.hub->SubscribeTopic(kClientTopic, 1), 0);
    ASSERT_TRUE(SendUntilSeen([&] { return device.hub->Publish(kClientTopic, offer, 1) == 0; },
                              client.observer->messages, offer));
    ASSERT_TRUE(log.Contains("Received topic : " + kClientTopic));
    for (const auto& line : log.Lines()) {
        for (const char* secret : {"rtsp-secret", "turn-secret", "ice-secret"}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
    EXPECT_TRUE(log.Contains("a=ice-pwd:******"));
    EXPECT_TRUE(log.Contains("a=ice-ufrag:abcd"));
}

TEST(PivraIotHub, AclKeepsEachClientToItsOwnTopics) {
    MosquittoBroker broker(BrokerOptions());
    START_BROKER(broker);
    HubUnderTest userA(HubConfig(broker, "userA", "pwA"));
    HubUnderTest device(HubConfig(broker, "devP", "pwP"));
    ASSERT_EQ(userA.Connect(), "success");
    ASSERT_EQ(device.Connect(), "success");
    ASSERT_TRUE(userA.observer->events.WaitForEvent("connected"));
    ASSERT_TRUE(device.observer->events.WaitForEvent("connected"));

    // Publishing: userA may write only below users/userA.
    const std::string deviceTopic = "corvela/devices/devP/subdevices/+/users/+/signaling";
    ASSERT_EQ(device.hub->SubscribeTopic(deviceTopic, 1), 0);
    const std::string own = Envelope("signaling", "offer");
    const std::string forged = Envelope("signaling", "answer");
    ASSERT_TRUE(SendUntilSeen(
        [&] {
            return userA.hub->Publish("corvela/devices/devP/subdevices/devP/users/userB/signaling", forged, 1) == 0 &&
                   userA.hub->Publish("corvela/devices/devP/subdevices/devP/users/userA/signaling", own, 1) == 0;
        },
        device.observer->messages, own));
    EXPECT_FALSE(device.observer->messages.Has(forged));
    EXPECT_TRUE(device.observer->topics.Has("corvela/devices/devP/subdevices/devP/users/userA/signaling"));

    // Subscribing: userA's subscription to userB's topic is refused by the broker.
    ASSERT_EQ(userA.hub->SubscribeTopic("devices/devP/subdevices/+/users/userB/signaling", 1), 0);
    ASSERT_EQ(userA.hub->SubscribeTopic(kClientTopic, 1), 0);
    const std::string forB = Envelope("signaling", "candidate");
    const std::string forA = Envelope("deviceConnection", "device");
    ASSERT_TRUE(SendUntilSeen(
        [&] {
            return device.hub->Publish("devices/devP/subdevices/devP/users/userB/signaling", forB, 1) == 0 &&
                   device.hub->Publish(kClientTopic, forA, 1) == 0;
        },
        userA.observer->messages, forA));
    EXPECT_FALSE(userA.observer->messages.Has(forB));
}

TEST(PivraIotHub, LostConnectionIsReportedAndNotRepaired) {
    MosquittoBroker broker(BrokerOptions());
    START_BROKER(broker);
    HubUnderTest client(HubConfig(broker, "userA", "pwA"));
    ASSERT_EQ(client.Connect(), "success");
    ASSERT_TRUE(client.observer->events.WaitForEvent("connected"));
    broker.Stop();
    ASSERT_TRUE(client.observer->events.WaitForEvent("disconnected"));
    EXPECT_EQ(client.hub->GetState(), IotHubState::DISCONNECTED);
    EXPECT_EQ(client.hub->Publish(kClientTopic, "{}", 0), -1);
    EXPECT_EQ(client.observer->events.Count("connected"), 1u);
}
