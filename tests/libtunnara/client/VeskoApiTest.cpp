#include "Vesko.h"

#include "ConnectionId.h"
#include "MacConverter.h"
#include "TavoUtil.h"
#include "ApiRig.h"
#include "PivraTestSupport.h"
#include "support/TunnelRig.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using tunnaratest::BackendScope;
using tunnaratest::DeviceEmulator;
using tunnaratest::DeviceSettingsScope;

constexpr auto kPivra = tavosip::LinkoraSdkClient::SIP_TYPE_PIVRA;
const char kMac[] = "00:00:5E:00:53:01";

std::string Uid() {
    return "sips:AAA1AFV8AAFCDAB6.NVR.STAVLOR@" + omnaro::GetSipDomain();
}

TEST(VeskoApi, NullHandleIsRefusedByEveryHandleFunction) {
    std::set<int> readIds{1};
    std::set<int> writeIds;
    std::string text;
    std::map<std::string, std::vector<int>> sessions;
    char buf[8];
    const struct {
        const char* what;
        std::function<int()> call;
        int expected;
    } cases[] = {
        {"OpenConnection", [] { return Vesko_OpenConnection(nullptr, "uid", 80, true, false); }, -1},
        {"OpenConnectionEx", [] { return Vesko_OpenConnectionEx(nullptr, "uid", "", 80, true, false); }, -1},
        {"Write", [] { return Vesko_Write(nullptr, 1, "x", 1); }, -1},
        {"Read", [&] { return Vesko_Read(nullptr, 1, buf, 8); }, -1},
        {"Select", [&] { return Vesko_Select(nullptr, readIds, writeIds, -1); }, -1},
        {"CloseHandle", [] { return int(Vesko_CloseHandle(nullptr)); }, 0},
        {"CloseConnection", [] { return int(Vesko_CloseConnection(nullptr, 1)); }, 0},
        {"GetDeviceInfo", [&] { return int(Vesko_GetDeviceInfo(nullptr, 1, "", text)); }, 0},
        {"GetConnectionType", [] { return Vesko_GetConnectionType(nullptr, 1); }, 0},
        {"IsAlive", [] { return int(Vesko_IsAlive(nullptr, 1)); }, 0},
        {"IsBusy", [] { return int(Vesko_IsBusy(nullptr, 1)); }, 0},
        {"GetSessionIDs", [&] { return int(Vesko_GetSessionIDs(nullptr, sessions)); }, 0},
        {"GetTurnServerAddress", [&] { return Vesko_GetTurnServerAddress(nullptr, text); }, 0},
        {"StopForcibly", [] { return Vesko_StopForcibly(nullptr); }, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.call(), c.expected) << c.what;
    }
}

TEST(VeskoApi, HandleOfAnUnsupportedTypeOrAFailedBackEndIsNull) {
    DeviceEmulator emulator;
    BackendScope backends(emulator);
    const auto other = static_cast<tavosip::LinkoraSdkClient::SipType_t>(1);
    VeskoConfig config{};
    {
        auto log = pivratest::CaptureTunnelLog();
        EXPECT_EQ(Vesko_OpenHandle(other, {}), nullptr);
        EXPECT_EQ(Vesko_OpenHandle_C(other, &config), nullptr);
        EXPECT_EQ(log.Count("Not support Linkora Client Type:1"), 2);
        EXPECT_EQ(log.Count("An exception occurred in LinkoraClient"), 2);
        EXPECT_EQ(Vesko_OpenHandle_C(kPivra, nullptr), nullptr);
    }
    backends.failBuilds(true);
    auto log = pivratest::CaptureTunnelLog();
    EXPECT_EQ(Vesko_OpenHandle(kPivra, {}), nullptr);
    EXPECT_TRUE(log.Contains("An exception(2) occurred in LinkoraClient"));
    EXPECT_TRUE(log.Contains("(-) hVesko:(nil)"));
    EXPECT_EQ(backends.built(), 0);
}

TEST(VeskoApi, HandleFromARecordTakesItsNonEmptyFields) {
    DeviceEmulator emulator;
    BackendScope backends(emulator);
    VeskoConfig config{};
    config.mqttHost = "127.0.0.1:8883";
    config.mqttClientId = "viewer";
    config.mqttAuthPw = "pw";
    config.turnUrl = "";  // empty: left out
    config.useSsl = "1";
    config.trustStoreFile = "/ca.pem";
    void* handle = Vesko_OpenHandle_C(kPivra, &config);
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(Vesko_CloseHandle(handle));
    ASSERT_EQ(backends.configs().size(), 1u);
    const LinkoraClient::Config expected{{"MQTT_HOST", "127.0.0.1:8883"},
                                         {"MQTT_CLIENT_ID", "viewer"},
                                         {"MQTT_AUTH_PW", "pw"},
                                         {"USE_SSL", "1"},
                                         {"TRUST_STORE_FILE", "/ca.pem"}};
    EXPECT_EQ(backends.configs()[0], expected);
    EXPECT_EQ(backends.destroyed(), 1);
}

class VeskoHandleTest : public ::testing::Test {
protected:
    VeskoHandleTest() : handle(Vesko_OpenHandle(kPivra, {{"MQTT_HOST", "127.0.0.1"}})) {}
    ~VeskoHandleTest() override { Vesko_CloseHandle(handle); }

    DeviceSettingsScope settings{DeviceSettingsScope::Quiet()};
    DeviceEmulator emulator;
    BackendScope backends{emulator};
    void* handle;
};

TEST_F(VeskoHandleTest, ConnectionCarriesBytesAndReportsItsSession) {
    ASSERT_NE(handle, nullptr);
    auto log = pivratest::CaptureTunnelLog();
    const int id = Vesko_OpenConnectionEx(handle, "uid", "cam-3", 80, true, false);
    ASSERT_GE(id, 0);
    EXPECT_TRUE(log.Contains("(-) SID:" + std::to_string(id) + " CH:" + std::to_string(id & 0xFF)));
    EXPECT_EQ(emulator.snapshot().commands.back().substr(0, 16), "request connect ");
    EXPECT_NE(emulator.snapshot().commands.back().find(" tcp 80 cam-3"), std::string::npos);

    ASSERT_EQ(Vesko_Write(handle, id, "hello", 5), 5);
    std::set<int> readIds{id};
    std::set<int> writeIds;
    ASSERT_EQ(Vesko_Select(handle, readIds, writeIds, 10), 1);
    char buf[16];
    EXPECT_EQ(Vesko_Read(handle, id, buf, sizeof(buf)), 5);
    EXPECT_EQ(std::string(buf, 5), "hello");

    EXPECT_EQ(Vesko_GetConnectionType(handle, id), 1);
    EXPECT_TRUE(Vesko_IsAlive(handle, id));
    EXPECT_FALSE(Vesko_IsBusy(handle, id));
    std::map<std::string, std::vector<int>> sessions{{"stale", {1}}};
    EXPECT_TRUE(Vesko_GetSessionIDs(handle, sessions));
    EXPECT_TRUE(sessions.empty());
    EXPECT_TRUE(Vesko_CloseConnection(handle, id));
    EXPECT_TRUE(emulator.waitUntil([](const DeviceEmulator::State& s) {
        return !s.channels.empty() && s.channels.begin()->second.closedByClient;
    }));
}

TEST_F(VeskoHandleTest, CallsOnIdsThatAreNotOpen) {
    ASSERT_NE(handle, nullptr);
    char buf[4];
    EXPECT_EQ(Vesko_Write(handle, 0x50001, "x", 1), tavosip::ERR_DEVICE_NOT_FOUND);
    EXPECT_EQ(Vesko_Read(handle, 0x50001, buf, 0), tavosip::ERR_INVALID_PARAMETER);
    EXPECT_TRUE(Vesko_CloseConnection(handle, 0x50001));
    std::string info = "stale";
    EXPECT_FALSE(Vesko_GetDeviceInfo(handle, 0x50001, nullptr, info));
    EXPECT_EQ(info, "");
    EXPECT_EQ(Vesko_GetConnectionType(handle, 0x50001), 0);
}

TEST(VeskoApi, FullDeviceReachesTheCallerAsCode20) {
    DeviceSettingsScope settings{DeviceSettingsScope::Quiet()};
    DeviceEmulator::Options full;
    full.maxClients = true;
    DeviceEmulator emulator(full);
    BackendScope backends(emulator);
    void* handle = Vesko_OpenHandle(kPivra, {});
    ASSERT_NE(handle, nullptr);
    int code = 0;
    try {
        Vesko_OpenConnection(handle, "uid", 55555, false, false);
    } catch (tavosip::Exception_t caught) {
        code = caught;
    }
    EXPECT_EQ(code, tavosip::EXC_SESSION_EXCEED_MAX_CLIENT);
    EXPECT_TRUE(Vesko_CloseHandle(handle));
}

TEST(VeskoConversions, ConvertOnlyTheSipsFormAndCheckTheBuffer) {
    EXPECT_EQ(std::string(Vesko_ToUid(SIP_TYPE_SIPS, kMac)), Uid());
    EXPECT_EQ(Vesko_ToUid2(SIP_TYPE_SIPS, kMac), Uid());
    EXPECT_EQ(std::string(Vesko_ToMac(SIP_TYPE_SIPS, Uid())), kMac);

    auto log = pivratest::CaptureTunnelLog();
    EXPECT_EQ(std::string(Vesko_ToMac(SIP_TYPE_NONE, Uid())), "");
    EXPECT_EQ(std::string(Vesko_ToUid(SIP_TYPE_NONE, kMac)), "");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(std::string(Vesko_ToMac(SIP_TYPE_SIPS, "")), "");
    EXPECT_TRUE(log.Contains("uid is empty."));
    EXPECT_EQ(Vesko_ToUid2(SIP_TYPE_SIPS, ""), "");
    EXPECT_TRUE(log.Contains("mac is empty."));

    const std::string uid = Uid();
    std::vector<char> buf(uid.size() + 1, 'z');
    EXPECT_FALSE(Vesko_ToUid_C(SIP_TYPE_SIPS, kMac, buf.data(), static_cast<int>(uid.size())));
    EXPECT_TRUE(log.Contains("UID Length(" + std::to_string(uid.size()) + ") is less than the real length(" +
                             std::to_string(uid.size()) + ")"));
    EXPECT_TRUE(Vesko_ToUid_C(SIP_TYPE_SIPS, kMac, buf.data(), static_cast<int>(buf.size())));
    EXPECT_EQ(std::string(buf.data()), uid);

    char mac[18];
    EXPECT_FALSE(Vesko_ToMac_C(SIP_TYPE_SIPS, uid.c_str(), mac, 17));
    EXPECT_TRUE(log.Contains("Mac Length(17) is less than then real length(17)"));
    EXPECT_TRUE(Vesko_ToMac_C(SIP_TYPE_SIPS, uid.c_str(), mac, 18));
    EXPECT_EQ(std::string(mac), kMac);
    EXPECT_TRUE(Vesko_ToMac_C(SIP_TYPE_NONE, uid.c_str(), mac, 1));  // empty result fits
    EXPECT_EQ(std::string(mac), "");
    EXPECT_FALSE(Vesko_ToMac_C(SIP_TYPE_SIPS, nullptr, mac, 18));
    EXPECT_FALSE(Vesko_ToUid_C(SIP_TYPE_SIPS, kMac, nullptr, 18));
    EXPECT_FALSE(Vesko_ToMac_C(SIP_TYPE_NONE, uid.c_str(), mac, 0));
}

TEST(VeskoConversions, LocalAddressFitsTheBufferOrIsRefused) {
    const std::string saved = tavoutil::localIpProbeAddress();
    tavoutil::setLocalIpProbeAddress("127.0.0.1");
    std::string ip;
    ASSERT_TRUE(Vesko_GetAvailableLocalIP(ip));
    EXPECT_EQ(ip, "127.0.0.1");
    auto log = pivratest::CaptureTunnelLog();
    char buf[16];
    EXPECT_FALSE(Vesko_GetAvailableLocalIP_C(buf, 9));
    EXPECT_TRUE(log.Contains("IP Length(9) is less than the real length(9)"));
    EXPECT_TRUE(Vesko_GetAvailableLocalIP_C(buf, 10));
    EXPECT_EQ(std::string(buf), "127.0.0.1");
    EXPECT_FALSE(Vesko_GetAvailableLocalIP_C(nullptr, 10));
    tavoutil::setLocalIpProbeAddress(saved);
}

} // namespace
