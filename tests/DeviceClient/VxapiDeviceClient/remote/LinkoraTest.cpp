// The tunnel object's own logic, without a tunnel: device information, ids, the
// configuration map and the idle state. The road through a real tunnel is in p2p/.
#include "AvailableTcpPort.h"
#include "HttpTestSupport.h"
#include "Linkora.h"
#include "LinkoraLogger.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

namespace {

using Vantora::Device::Linkora;

TEST(Linkora, DeviceInformationGivesThePortsOfItsStringMembers) {
    const struct {
        const char* title;
        const char* text;
        bool ok;
        unsigned short http, https, rtsp;  // starting from 1, 2, 3
    } cases[] = {
        {"text before the first brace is skipped", "deviceinfo:\r\n{\"http\":\"80\",\"https\":\"443\",\"rtsp\":\"554\"}",
         true, 80, 443, 554},
        {"missing members leave their ports", R"({"https":"8443","rtsp":"8554"})", true, 1, 8443, 8554},
        {"a number member counts as missing", R"({"http":"80","rtsp":554})", true, 80, 2, 3},
        {"empty and null members count as missing", R"({"http":"","https":null,"rtsp":"554"})", true, 1, 2, 554},
        {"leading blanks skipped, trailing text ignored", R"({"http":"  8080abc","rtsp":"554"})", true, 8080, 2, 554},
        {"no brace at all", "no json here", false, 1, 2, 3},
        {"broken json", R"({"http":"80",)", false, 1, 2, 3},
        {"not a number: ports converted before it keep their values", R"({"http":"80","rtsp":"x554"})", false, 80, 2,
         3},
        {"beyond the int range", R"({"http":"99999999999"})", false, 1, 2, 3},
        {"beyond the port range", R"({"http":"80","rtsp":"70000"})", false, 80, 2, 3},
        {"negative", R"({"https":"-1"})", false, 1, 2, 3},
    };
    Linkora linkora("parse");
    for (const auto& c : cases) {
        unsigned short http = 1, https = 2, rtsp = 3;
        EXPECT_EQ(linkora.parseDeviceInfoJson(c.text, http, https, rtsp), c.ok) << c.title;
        EXPECT_EQ(http, c.http) << c.title;
        EXPECT_EQ(https, c.https) << c.title;
        EXPECT_EQ(rtsp, c.rtsp) << c.title;
    }
}

TEST(Linkora, ProductP2PIdIsOneThatContainsThePrefixAnywhere) {
    Vantora::Test::LogCapture log;
    EXPECT_TRUE(Linkora::isValidProductP2PID("PIVRA_00:16:6c:ab:01:ff"));
    EXPECT_TRUE(Linkora::isValidProductP2PID("x-PIVRA_1"));
    EXPECT_FALSE(Linkora::isValidProductP2PID(""));
    EXPECT_FALSE(Linkora::isValidProductP2PID("pivra_00166cab01ff"));
    const std::string text = log.Text();
    EXPECT_NE(text.find("productP2PID is empty."), std::string::npos);
    EXPECT_NE(text.find("productID is invalid. productID = pivra_00166cab01ff"), std::string::npos);
}

TEST(Linkora, ConfigurationCarriesTheOptionalKeysOnlyWhenSet) {
    Vantora::Library::CloudP2PInfo info;
    info.deviceId = "device-1";
    info.mqttHost = "broker.test:8883";
    info.clientId = "viewer-t-abcdefgh";
    info.authId = "viewer";
    info.authPassword = "hub-secret";
    auto config = Linkora::BuildConfig(info);
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    ASSERT_GT(length, 0);
    std::string folder(self, static_cast<std::size_t>(length));
    folder.erase(folder.rfind('/'));
    EXPECT_EQ(config, (std::map<std::string, std::string>{
                          {"MQTT_HOST", "broker.test:8883"},
                          {"MQTT_CLIENT_ID", "viewer-t-abcdefgh"},
                          {"MQTT_AUTH_ID", "viewer"},
                          {"MQTT_AUTH_PW", "hub-secret"},
                          {"USE_SSL", "1"},
                          {"TRUST_STORE_FILE", folder + "/RootCA/ca-certificates.crt"},
                      }));

    info.turnUrl = "turn:127.0.0.1:3478";
    info.turnId = "relay-user";
    info.turnCredential = "relay-secret";
    info.stunUrl = "stun:127.0.0.1:3478";
    config = Linkora::BuildConfig(info);
    EXPECT_EQ(config.size(), 10u);
    EXPECT_EQ(config["TURN_URL"], "turn:127.0.0.1:3478");
    EXPECT_EQ(config["TURN_ID"], "relay-user");
    EXPECT_EQ(config["TURN_CREDENTIAL"], "relay-secret");
    EXPECT_EQ(config["STUN_URL"], "stun:127.0.0.1:3478");
}

TEST(Linkora, IdleObjectHasNoConnectionTypeAndStopsWithoutCallingTheLibrary) {
    Vantora::Test::LogCapture log;
    Linkora linkora("idle");
    EXPECT_EQ(linkora.GetConnectedType(), -1);
    EXPECT_TRUE(linkora.StopP2PService());
    EXPECT_EQ(log.Text().find("TUNNARA_"), std::string::npos) << log.Text();
}

TEST(AvailableTcpPort, GivesAPortThatCanBeBoundAtOnce) {
    unsigned short port = 0;
    ASSERT_TRUE(Vantora::Device::AvailableTcpPort::getInstance().getPort(port));
    EXPECT_NE(port, 0);
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

TEST(LinkoraLogger, LinesReachTheLatestCallbackAndAreDroppedWithoutOne) {
    auto& logger = Vantora::Device::LinkoraLogger::getInstance();
    std::vector<std::string> first;
    std::vector<std::string> second;
    logger.SetLog(0, [&first](char* line) { first.emplace_back(line); });
    char a[] = "line a";
    Vantora::Device::Log(a);
    logger.SetLog(0, [&second](char* line) { second.emplace_back(line); });
    char b[] = "line b";
    Vantora::Device::Log(b);
    logger.SetLog(0, nullptr);
    char c[] = "line c";
    Vantora::Device::Log(c);
    EXPECT_EQ(first, std::vector<std::string>{"line a"});
    EXPECT_EQ(second, std::vector<std::string>{"line b"});
}

} // namespace
