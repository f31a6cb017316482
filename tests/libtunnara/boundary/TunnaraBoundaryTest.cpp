// The tunnel library as the client program uses it: linked as the shared object, called only
// through its exported functions, its exception caught by type. The device end is the
// device-end emulator behind the library's own device role (also exported), signalled
// through a TLS mosquitto broker on loopback.

#include "tunnara.h"

#include "MosquittoBroker.h"
#include "PeerProcess.h"
#include "TestPaths.h"
#include "DeviceEmulator.h"
#include "PivraDeviceEnd.h"
#include "TcpServiceRelay.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <future>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace {

using tunnaratest::DeviceEmulator;
using tunnaratest::PivraDeviceEnd;
using Vantora::Test::FreeLoopbackPort;
using Vantora::Test::MosquittoBroker;
using Map = std::map<std::string, std::string>;

const char kInfo[] = R"({"http":"80","https":"443","rtsp":"554"})";

MosquittoBroker::Options BrokerOptions() {
    MosquittoBroker::Options options;
    options.accounts = {{"viewer", "viewer-pw"}, {"devP", "device-pw"}};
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

std::mutex gLinesLock;
std::vector<std::string> gLines;
void CollectLine(char* line) {
    std::lock_guard<std::mutex> lock(gLinesLock);
    gLines.emplace_back(line);
}

class TunnaraBoundary : public ::testing::Test {
protected:
    void SetUp() override {
        VANTORA_REQUIRE_PROGRAM("mosquitto", "mosquitto");
        VANTORA_REQUIRE_PROGRAM("openssl", "openssl");
        ASSERT_TRUE(broker.Start()) << broker.error();
        TUNNARA_SetLogLevel("", 0x3FF, &CollectLine);
    }
    void TearDown() override { TUNNARA_SetLogLevel("", 0, nullptr); }

    Map Account(const std::string& id, const std::string& password) {
        return {{"MQTT_HOST", "localhost:" + std::to_string(broker.port())},
                {"MQTT_CLIENT_ID", id},
                {"MQTT_AUTH_ID", id},
                {"MQTT_AUTH_PW", password},
                {"USE_SSL", "1"},
                {"TRUST_STORE_FILE", broker.caFile()}};
    }

    MosquittoBroker broker{BrokerOptions()};
};

TEST_F(TunnaraBoundary, ProxiedConnectionsReachServersBehindTheDeviceByteForByte) {
    VANTORA_REQUIRE_PROGRAM("python3", "python3");
    Vantora::Test::TempDir site;
    const std::string page = "<html>through the peer connection " + std::string(20000, 'p') + "</html>\n";
    std::ofstream(site.file("index.html")) << page;
    // Held until the server is gone: no other test can take the port before it listens.
    const Vantora::Test::PortReservation reserved;
    const unsigned short httpPort = reserved.port();
    Vantora::Test::PeerProcess http;
    ASSERT_TRUE(http.Start({"python3", "-m", "http.server", std::to_string(httpPort), "--bind", "127.0.0.1",
                            "--directory", site.path()}, {}, site.file("http.log")))
        << http.error();
    ASSERT_TRUE(http.WaitForTcpPort(httpPort)) << http.LogText();
    tunnaratest::LoopbackEchoServer echo;
    DeviceEmulator::Options deviceOptions;
    deviceOptions.deviceInfo = kInfo;
    DeviceEmulator emulator(deviceOptions);
    tunnaratest::TcpServiceRelay relay(emulator, {{80, httpPort}, {443, echo.port()}, {554, echo.port()}});
    emulator.setService(&relay);
    PivraDeviceEnd device(emulator, Account("devP", "device-pw"), "devP");
    ASSERT_TRUE(device.Start());

    void* tunnel = TUNNARA_Open("devP", Account("viewer", "viewer-pw"));
    ASSERT_NE(tunnel, nullptr);
    std::string info;
    ASSERT_TRUE(TUNNARA_GetDeviceInfo("devP", "", info));
    EXPECT_EQ(info, kInfo);
    EXPECT_EQ(TUNNARA_GetConnectionType(tunnel), 0);  // host candidates on loopback: direct
    EXPECT_TRUE(TUNNARA_IsAlive("devP"));

    struct Server {
        int devicePort;
        int localPort;
        void* proxy;
    } servers[] = {{80, FreeLoopbackPort(), nullptr}, {443, FreeLoopbackPort(), nullptr}, {554, FreeLoopbackPort(), nullptr}};
    for (auto& server : servers) {
        server.proxy = TUNNARA_StartServer(tunnel, "", server.localPort, server.devicePort);
        ASSERT_NE(server.proxy, nullptr) << server.devicePort;
    }

    std::string bytes(400000, '\0');
    std::mt19937 gen(11);
    for (auto& c : bytes) {
        c = static_cast<char>(gen());
    }
    const int rtsp = tunnaratest::ConnectLoopback(servers[2].localPort);
    ASSERT_GE(rtsp, 0);
    auto sender = std::async(std::launch::async, [&] { return tunnaratest::SendAll(rtsp, bytes); });
    const std::string echoed = tunnaratest::ReadBytes(rtsp, bytes.size());
    EXPECT_TRUE(sender.get());
    EXPECT_TRUE(echoed == bytes) << "echoed " << echoed.size() << " of " << bytes.size() << " bytes, or other bytes";

    const int https = tunnaratest::ConnectLoopback(servers[1].localPort);
    ASSERT_GE(https, 0);
    ASSERT_TRUE(tunnaratest::SendAll(https, "hello"));
    EXPECT_EQ(tunnaratest::ReadBytes(https, 5), "hello");
    ::close(https);

    const int web = tunnaratest::ConnectLoopback(servers[0].localPort);
    ASSERT_GE(web, 0);
    ASSERT_TRUE(tunnaratest::SendAll(web, "GET /index.html HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n"));
    const std::string reply = tunnaratest::ReadToEnd(web);
    ::close(web);
    EXPECT_EQ(reply.rfind("HTTP/1.0 200", 0), 0u) << reply.substr(0, 200);
    EXPECT_EQ(reply.substr(reply.size() >= page.size() ? reply.size() - page.size() : 0), page);

    EXPECT_FALSE(TUNNARA_Close(tunnel));  // servers still run
    for (auto& server : servers) {
        EXPECT_TRUE(TUNNARA_StopServer(server.proxy));
    }
    EXPECT_TRUE(tunnaratest::WaitForClose(rtsp));
    ::close(rtsp);
    EXPECT_TRUE(TUNNARA_Close(tunnel));
    EXPECT_FALSE(TUNNARA_IsAlive("devP"));

    std::lock_guard<std::mutex> lock(gLinesLock);
    for (const auto& line : gLines) {
        EXPECT_EQ(line.find("viewer-pw"), std::string::npos) << line;
    }
}

TEST_F(TunnaraBoundary, FullDeviceReachesTheCallerAsCode20) {
    DeviceEmulator::Options full;
    full.maxClients = true;
    DeviceEmulator emulator(full);
    PivraDeviceEnd device(emulator, Account("devP", "device-pw"), "devP");
    ASSERT_TRUE(device.Start());

    int code = 0;
    bool other = false;
    try {
        TUNNARA_Open("devP", Account("viewer", "viewer-pw"));
    } catch (tavosip::Exception_t caught) {
        code = caught;
    } catch (...) {
        other = true;
    }
    EXPECT_FALSE(other) << "the library's exception did not keep its type across the boundary";
    EXPECT_EQ(code, tavosip::EXC_SESSION_EXCEED_MAX_CLIENT);
    EXPECT_FALSE(TUNNARA_IsAlive("devP"));
}

} // namespace
