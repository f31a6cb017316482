#include <gtest/gtest.h>

#include <map>
#include <string>

#include "PivraTestSupport.h"
#include "pivra_wrapper/PivraHandle.h"

using pivratest::CaptureWrapperLog;

namespace {

using Map = std::map<std::string, std::string>;

// The handle applies the map in its constructor; Init (the hub) is not run here.
pivrasdk::PivraConfig Apply(Map map, std::vector<std::string> ips = {}, std::vector<std::string> candidates = {}) {
    PIVRA_HANDLE_tag handle(map, std::move(ips), std::move(candidates));
    return *handle.mConfig;
}

} // namespace

TEST(PivraConfig, DefaultsBeforeAnyKey) {
    const pivrasdk::PivraConfig config;
    EXPECT_EQ(config.iothub.connect_timeout_sec, 30);
    EXPECT_TRUE(config.iothub.use_ssl);
    EXPECT_EQ(config.iothub.keep_alive_interval_sec, 300);
    EXPECT_TRUE(config.iothub.clean_session);
    EXPECT_EQ(config.p2p.timeout_sec, 60);
    EXPECT_EQ(config.p2p.max_send_buffer_size, 12582912u);
    EXPECT_EQ(config.p2p.busy_send_buffer_size, 2097152u);
    EXPECT_EQ(config.p2p.stats_interval_ms, 1000u);
    EXPECT_EQ(config.protocol_version, "1.5");
}

TEST(PivraConfig, AppliesTheKeyMap) {
    auto log = CaptureWrapperLog(0);
    const Map full = {{"MQTT_HOST", "broker:8883"},   {"MQTT_CLIENT_ID", "client"}, {"MQTT_AUTH_ID", "name"},
                      {"MQTT_AUTH_PW", "secret-pw"},  {"MQTT_KEEPALIVE", "45"},     {"STUN_URL", "stun:s"},
                      {"TURN_URL", "turn:t"},         {"TURN_ID", "tid"},           {"TURN_CREDENTIAL", "secret-cred"},
                      {"USE_SSL", "1"},               {"TRUST_STORE_FILE", "/ca.crt"}};
    struct Case {
        const char* name;
        Map map;
        bool useSsl;
        std::string url;
        std::string id;
        int keepAlive;
    };
    Map plain = full;
    plain["USE_SSL"] = "0";
    plain.erase("TRUST_STORE_FILE");
    Map noTrust = full;
    noTrust.erase("USE_SSL");
    noTrust.erase("TRUST_STORE_FILE");
    Map emptySsl = full;
    emptySsl["USE_SSL"] = "";
    Map two = full;
    two["USE_SSL"] = "2";
    two["MQTT_DEVICE_ID"] = "device";
    Map trailing = full;
    trailing["MQTT_KEEPALIVE"] = "60s";
    trailing.erase("MQTT_CLIENT_ID");
    Map emptyHost = full;
    emptyHost["MQTT_HOST"] = "";
    emptyHost.erase("MQTT_KEEPALIVE");
    const Case cases[] = {
        {"all keys", full, true, "broker:8883", "client", 45},
        {"plain without trust store", plain, false, "broker:8883", "client", 45},
        {"TLS by default without trust store", noTrust, true, "", "", 300},
        {"empty USE_SSL keeps TLS on", emptySsl, true, "broker:8883", "client", 45},
        {"USE_SSL 2 and a device id", two, true, "broker:8883", "device", 45},
        {"leading digits of the keep-alive", trailing, true, "broker:8883", "", 60},
        {"empty value counts as absent", emptyHost, true, "", "client", 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto config = Apply(c.map);
        EXPECT_EQ(config.iothub.use_ssl, c.useSsl);
        EXPECT_EQ(config.iothub.url, c.url);
        EXPECT_EQ(config.iothub.id, c.id);
        EXPECT_EQ(config.iothub.keep_alive_interval_sec, c.keepAlive);
    }
    const auto config = Apply(full);
    EXPECT_EQ(config.iothub.auth_name, "name");
    EXPECT_EQ(config.iothub.auth_password, "secret-pw");
    EXPECT_EQ(config.iothub.trust_store_file, "/ca.crt");
    EXPECT_EQ(config.p2p.stun_url, "stun:s");
    EXPECT_EQ(config.p2p.turn.url, "turn:t");
    EXPECT_EQ(config.p2p.turn.id, "tid");
    EXPECT_EQ(config.p2p.turn.credential, "secret-cred");

    EXPECT_TRUE(log.Contains("iothub.auth_password:******"));
    EXPECT_TRUE(log.Contains("p2p.turn.credential:******"));
    EXPECT_TRUE(log.Contains("use_ssl is true. so CONFIG_TRUST_STORE_FILE should be set."));
    EXPECT_TRUE(log.Contains("iothub.id:client"));
    EXPECT_TRUE(log.Contains("iothub.id:device"));
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.find("secret-"), std::string::npos) << line;
    }
}

TEST(PivraConfig, NonNumericSettingsThrow) {
    for (const char* key : {"USE_SSL", "MQTT_KEEPALIVE"}) {
        SCOPED_TRACE(key);
        Map map = {{"TRUST_STORE_FILE", "/ca.crt"}, {key, "yes"}};
        EXPECT_THROW(Apply(map), std::invalid_argument);
    }
    Map huge = {{"TRUST_STORE_FILE", "/ca.crt"}, {"MQTT_KEEPALIVE", "99999999999"}};
    EXPECT_THROW(Apply(huge), std::out_of_range);
}

TEST(PivraConfig, DenyListsKeepAddressesFirst) {
    auto log = CaptureWrapperLog(0);
    const auto config = Apply({{"USE_SSL", "0"}}, {"10.0.0.1", "10.0.0.1"}, {"typ relay"});
    EXPECT_EQ(config.p2p.deny_candidates, (std::vector<std::string>{"10.0.0.1", "10.0.0.1", "typ relay"}));
    EXPECT_TRUE(log.Contains("p2p.deny_candidates:typ relay"));
}
