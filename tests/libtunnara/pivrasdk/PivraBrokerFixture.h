#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MosquittoBroker.h"
#include "PivraTestSupport.h"
#include "src/PivraConfig.h"
#include "src/PivraIotHub.h"
#include "src/PivraIotHubConnectionActionObserver.h"
#include "src/PivraIotHubObserver.h"

namespace pivratest {

// Accounts of the test broker: two clients and one device; the ACL allows each client id
// only the signalling topics of its own side and id.
inline Vantora::Test::MosquittoBroker::Options BrokerOptions(bool tls = true,
                                                             const std::string& certHost = "localhost") {
    Vantora::Test::MosquittoBroker::Options options;
    options.tls = tls;
    options.certHost = certHost;
    options.accounts = {{"userA", "pwA"}, {"userB", "pwB"}, {"devP", "pwP"}};
    options.acl = {
        "pattern write corvela/devices/+/subdevices/+/users/%c/signaling",
        "pattern read devices/+/subdevices/+/users/%c/signaling",
        "pattern read devices/+/connection",
        "pattern read corvela/devices/%c/subdevices/+/users/+/signaling",
        "pattern write devices/%c/subdevices/+/users/+/signaling",
        "pattern write devices/%c/connection",
    };
    return options;
}

inline pivrasdk::PivraConfig::IotHub HubConfig(const Vantora::Test::MosquittoBroker& broker, const std::string& id,
                                               const std::string& password) {
    pivrasdk::PivraConfig::IotHub config;
    config.url = "localhost:" + std::to_string(broker.port());
    config.id = id;
    config.auth_name = id;
    config.auth_password = password;
    config.trust_store_file = broker.caFile();
    config.connect_timeout_sec = 10;
    return config;
}

// A state observer that records what the hub tells it.
class RecordingStateObserver : public pivrasdk::PivraIotHubStateObserver {
public:
    void OnConnected() override { events.Push("connected"); }
    void OnDisconnected() override { events.Push("disconnected"); }
    void OnMessageArrived(const std::string& topic, const std::string& payload) override {
        topics.Push(topic);
        messages.Push(payload);
    }
    Events events;
    Events messages;
    Events topics;
};

// The result of one connect or disconnect.
class RecordingActionObserver : public pivrasdk::PivraIotHubConnectionActionObserver {
public:
    using PivraIotHubConnectionActionObserver::PivraIotHubConnectionActionObserver;
    void OnSuccess() override { results.Push("success"); }
    void OnFailure(pivrasdk::PivraError error) override { results.Push("failure " + std::to_string(error.code)); }
    Events results;
};

// A hub with its state observer, connected (or not) to the test broker.
struct HubUnderTest {
    std::shared_ptr<pivrasdk::PivraIotHub> hub;
    std::shared_ptr<RecordingStateObserver> observer = std::make_shared<RecordingStateObserver>();

    explicit HubUnderTest(const pivrasdk::PivraConfig::IotHub& config) : hub(pivrasdk::PivraIotHub::Create(config)) {}

    // "success" or "failure 500" once the broker answered.
    std::string Connect() {
        if (!hub || hub->Init(observer) != 0) {
            return "init failed";
        }
        RecordingActionObserver action(observer, hub);
        if (hub->Connect(action) != 0) {
            return "not started";
        }
        if (!action.results.WaitFor([](const auto& all) { return !all.empty(); })) {
            return "no result";
        }
        return action.results.All().front();
    }
};

} // namespace pivratest

#define START_BROKER(broker)                                                   \
    VANTORA_REQUIRE_PROGRAM("mosquitto", "mosquitto");                         \
    VANTORA_REQUIRE_PROGRAM("openssl", "openssl");                             \
    ASSERT_TRUE((broker).Start()) << (broker).error()
