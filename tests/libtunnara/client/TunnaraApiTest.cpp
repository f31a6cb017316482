#include "tunnara.h"

#include "DebugLog.h"
#include "PeerProcess.h"
#include "TestPaths.h"
#include "ApiRig.h"
#include "PivraTestSupport.h"
#include "TcpServiceRelay.h"
#include "support/TunnelRig.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <random>
#include <string>
#include <vector>

namespace {

using tunnaratest::BackendScope;
using tunnaratest::DeviceEmulator;
using tunnaratest::DeviceSettingsScope;
using tunnaratest::PipeBackend;
using tunnaratest::TcpServiceRelay;
using Vantora::Test::FreeLoopbackPort;

const char kInfo[] = R"({"http":"80","https":"443","rtsp":"554"})";

// The map the client program hands over.
std::map<std::string, std::string> ClientConfig() {
    return {{"MQTT_HOST", "127.0.0.1:8883"}, {"MQTT_CLIENT_ID", "viewer-1"}, {"MQTT_AUTH_ID", "viewer"},
            {"MQTT_AUTH_PW", "s3cret-pw"},   {"USE_SSL", "1"},             {"TRUST_STORE_FILE", "/nonexistent"}};
}

DeviceEmulator::Options DeviceWithInfo() {
    DeviceEmulator::Options options;
    options.deviceInfo = kInfo;
    return options;
}

tavosip::ServerDevice::Settings QuickDevice() {
    auto settings = DeviceSettingsScope::Quiet();
    settings.itemWaitSec = 1;
    settings.replyWaitSec = 2;
    return settings;
}

std::string RandomBytes(size_t n) {
    std::mt19937 gen(7);
    std::string out(n, '\0');
    for (auto& c : out) {
        c = static_cast<char>(gen());
    }
    return out;
}

class TunnaraApiTest : public ::testing::Test {
protected:
    ~TunnaraApiTest() override {
        for (void* proxy : proxies) {
            TUNNARA_StopServer(proxy);
        }
        for (int i = 0; tunnel && i < 4 && !TUNNARA_Close(tunnel); ++i) {
        }
    }

    void* Open() {
        tunnel = TUNNARA_Open("uid", ClientConfig());
        return tunnel;
    }

    void* Serve(int devicePort, int& localPort) {
        localPort = FreeLoopbackPort();
        void* proxy = TUNNARA_StartServer(tunnel, "", localPort, devicePort);
        if (proxy) {
            proxies.push_back(proxy);
        }
        return proxy;
    }

    bool Stop(void* proxy) {
        proxies.erase(std::remove(proxies.begin(), proxies.end(), proxy), proxies.end());
        return TUNNARA_StopServer(proxy);
    }

    DeviceSettingsScope settings{QuickDevice()};
    DeviceEmulator emulator{DeviceWithInfo()};
    BackendScope backends{emulator};
    void* tunnel = nullptr;
    std::vector<void*> proxies;
};

TEST_F(TunnaraApiTest, RelaysEchoAndHttpToServersBehindTheDeviceThenStopsAndCloses) {
    VANTORA_REQUIRE_PROGRAM("python3", "python3");
    Vantora::Test::TempDir site;
    const std::string page = "<html>tunnelled page " + std::string(5000, 'x') + "</html>\n";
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
    ASSERT_GT(echo.port(), 0);
    TcpServiceRelay relay(emulator, {{80, httpPort}, {443, echo.port()}, {554, echo.port()}});
    emulator.setService(&relay);
    auto log = pivratest::CaptureTunnelLog();

    ASSERT_NE(Open(), nullptr);
    std::string info;
    ASSERT_TRUE(TUNNARA_GetDeviceInfo("uid", "", info));
    EXPECT_EQ(info, kInfo);
    EXPECT_EQ(TUNNARA_GetConnectionType(tunnel), 0);
    EXPECT_TRUE(TUNNARA_IsAlive("uid"));

    int webPort = 0;
    int tlsPort = 0;
    int rtspPort = 0;
    void* web = Serve(80, webPort);
    void* tls = Serve(443, tlsPort);
    void* rtsp = Serve(554, rtspPort);
    ASSERT_NE(web, nullptr);
    ASSERT_NE(tls, nullptr);
    ASSERT_NE(rtsp, nullptr);

    const int tlsClient = tunnaratest::ConnectLoopback(tlsPort);
    ASSERT_GE(tlsClient, 0);
    ASSERT_TRUE(tunnaratest::SendAll(tlsClient, "hello"));
    EXPECT_EQ(tunnaratest::ReadBytes(tlsClient, 5), "hello");
    ::close(tlsClient);

    // Byte for byte, in both directions at once.
    const std::string bytes = RandomBytes(300000);
    const int echoClient = tunnaratest::ConnectLoopback(rtspPort);
    ASSERT_GE(echoClient, 0);
    auto sender = std::async(std::launch::async, [&] { return tunnaratest::SendAll(echoClient, bytes); });
    const std::string echoed = tunnaratest::ReadBytes(echoClient, bytes.size());
    EXPECT_TRUE(sender.get());
    EXPECT_TRUE(echoed == bytes) << "echoed " << echoed.size() << " of " << bytes.size() << " bytes, or other bytes";

    const int webClient = tunnaratest::ConnectLoopback(webPort);
    ASSERT_GE(webClient, 0);
    ASSERT_TRUE(tunnaratest::SendAll(webClient, "GET /index.html HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n"));
    const std::string reply = tunnaratest::ReadToEnd(webClient);
    EXPECT_EQ(reply.rfind("HTTP/1.0 200", 0), 0u) << reply.substr(0, 200);
    EXPECT_EQ(reply.substr(reply.size() >= page.size() ? reply.size() - page.size() : 0), page);
    ::close(webClient);

    EXPECT_TRUE(Stop(web));
    EXPECT_TRUE(Stop(tls));
    EXPECT_TRUE(Stop(rtsp));
    EXPECT_TRUE(tunnaratest::WaitForClose(echoClient));
    ::close(echoClient);
    EXPECT_TRUE(TUNNARA_Close(tunnel));
    tunnel = nullptr;
    EXPECT_TRUE(emulator.waitUntil([](const DeviceEmulator::State& s) { return s.ctrlClosed; }));
    EXPECT_EQ(backends.destroyed(), 1);
    EXPECT_FALSE(TUNNARA_IsAlive("uid"));
    EXPECT_EQ(log.Count("s3cret-pw"), 0);
}

TEST_F(TunnaraApiTest, SecondOpenSharesTheTunnelUntilTheLastClose) {
    void* first = Open();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TUNNARA_Open("uid", {}), first);
    EXPECT_EQ(backends.built(), 1);

    EXPECT_FALSE(TUNNARA_Close(first));  // one reference remains
    EXPECT_TRUE(TUNNARA_IsAlive("uid"));
    EXPECT_TRUE(TUNNARA_Close(first));
    tunnel = nullptr;
    EXPECT_FALSE(TUNNARA_IsAlive("uid"));
    EXPECT_EQ(backends.destroyed(), 1);
    EXPECT_FALSE(TUNNARA_Close(first));  // no entry holds it any more
}

TEST_F(TunnaraApiTest, CloseIsRefusedWhileAServerOfTheUidRuns) {
    ASSERT_NE(Open(), nullptr);
    int port = 0;
    void* proxy = Serve(80, port);
    ASSERT_NE(proxy, nullptr);
    auto log = pivratest::CaptureTunnelLog();

    EXPECT_FALSE(TUNNARA_Close(tunnel));
    EXPECT_EQ(log.Count("Remain TUNNARA Server(Cnt:1)"), 1);
    EXPECT_EQ(log.Count("=============================="), 2);
    EXPECT_TRUE(TUNNARA_IsAlive("uid"));

    EXPECT_TRUE(Stop(proxy));
    EXPECT_TRUE(TUNNARA_Close(tunnel));  // the refused close took no reference
    tunnel = nullptr;
}

TEST_F(TunnaraApiTest, StartServerRefusesWhatItCannotServe) {
    ASSERT_NE(Open(), nullptr);
    const int busy = FreeLoopbackPort();
    int taken = 0;
    ASSERT_NE(Serve(80, taken), nullptr);
    int stranger = 0;
    struct Case {
        const char* what;
        void* handle;
        int localPort;
        int devicePort;
        const char* line;
    } cases[] = {
        {"dummy port", tunnel, busy, 55555, "devPort:55555 is reserved for TUNNARA dummy port."},
        {"unknown handle", &stranger, busy, 80, "Not found UID (hVesko:"},
        {"null handle", nullptr, busy, 80, "Not found UID (hVesko:"},
        {"device port out of range", tunnel, busy, 70000, "devPort:70000 is out of range."},
        {"local port in use", tunnel, taken, 554, "[SIP] socket bind("},
        {"local port out of range", tunnel, 70000, 554, "[SIP] socket bind(70000) failed"},
    };
    for (const auto& c : cases) {
        auto log = pivratest::CaptureTunnelLog();
        EXPECT_EQ(TUNNARA_StartServer(c.handle, "", c.localPort, c.devicePort), nullptr) << c.what;
        EXPECT_TRUE(log.Contains(c.line)) << c.what;
    }
}

TEST_F(TunnaraApiTest, StopServerFailsForNullUnknownAndStoppedHandles) {
    ASSERT_NE(Open(), nullptr);
    int port = 0;
    void* proxy = Serve(80, port);
    ASSERT_NE(proxy, nullptr);
    int stranger = 0;

    EXPECT_FALSE(TUNNARA_StopServer(nullptr));
    EXPECT_FALSE(TUNNARA_StopServer(&stranger));
    EXPECT_TRUE(Stop(proxy));
    EXPECT_FALSE(TUNNARA_StopServer(proxy));  // found by address, never read through it
    EXPECT_FALSE(Vantora::Test::TcpPortAnswers(static_cast<unsigned short>(port)));
}

TEST_F(TunnaraApiTest, ConnectionTypeMapsTheSessionKinds) {
    ASSERT_NE(Open(), nullptr);
    const struct {
        int session;
        int api;
    } cases[] = {{1, 0}, {2, 1}, {0, -1}, {7, -1}};
    for (const auto& c : cases) {
        backends.setConnectionType(c.session);
        EXPECT_EQ(TUNNARA_GetConnectionType(tunnel), c.api) << c.session;
    }
    int stranger = 0;
    EXPECT_EQ(TUNNARA_GetConnectionType(&stranger), -1);
    EXPECT_EQ(TUNNARA_GetConnectionType(nullptr), -1);
}

TEST_F(TunnaraApiTest, DeviceInfoIsAFailureWhenNoDeviceAnswers) {
    ASSERT_NE(Open(), nullptr);
    std::string info = "stale";
    EXPECT_FALSE(TUNNARA_GetDeviceInfo("other", "", info));

    emulator.setSilent(true);
    auto log = pivratest::CaptureTunnelLog();
    info = "stale";
    EXPECT_FALSE(TUNNARA_GetDeviceInfo("uid", "", info));
    EXPECT_EQ(info, "");
    EXPECT_TRUE(log.Contains("Exception(13) occurred"));

    emulator.setSilent(false);
    EXPECT_TRUE(TUNNARA_GetDeviceInfo("uid", "nvr-2", info));
    EXPECT_EQ(info, kInfo);
    EXPECT_EQ(emulator.snapshot().commands.back(), "request get deviceinfo nvr-2");
}

TEST_F(TunnaraApiTest, ReconnectReplacesTheDummyConnection) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(TUNNARA_Reconnect("uid"));
    EXPECT_TRUE(TUNNARA_IsAlive("uid"));
    EXPECT_FALSE(TUNNARA_Reconnect("other"));
    int connects = 0;
    for (const auto& command : emulator.snapshot().commands) {
        connects += command.find("udp 55555") != std::string::npos;
    }
    EXPECT_EQ(connects, 2);
}

TEST(TunnaraOpen, FailuresReachTheCallerAndLeaveNoTunnel) {
    DeviceSettingsScope settings{QuickDevice()};
    struct Case {
        const char* what;
        bool maxClients;
        int failOpens;
        const char* ctrlReply;
        int code;  // 0: a null handle, no exception
    } cases[] = {
        {"device serves its maximum of clients", true, 0, nullptr, tavosip::EXC_SESSION_EXCEED_MAX_CLIENT},
        {"fewer than two sessions", false, 2, nullptr, tavosip::EXC_SESSION_OPEN_FAIL},
        {"reply of another form", false, 0, "what?", tavosip::EXC_STRANGE_RESPONSE},
    };
    for (const auto& c : cases) {
        DeviceEmulator::Options device;
        device.maxClients = c.maxClients;
        DeviceEmulator emulator(device);
        if (c.ctrlReply) {
            emulator.replyNextWith(c.ctrlReply);
        }
        PipeBackend::Options options;
        options.failOpens = c.failOpens;
        BackendScope backends(emulator, options);
        int caught = 0;
        try {
            EXPECT_EQ(TUNNARA_Open("uid", ClientConfig()), nullptr) << c.what;
        } catch (tavosip::Exception_t code) {
            caught = code;
        }
        EXPECT_EQ(caught, c.code) << c.what;
        EXPECT_EQ(backends.built(), 1) << c.what;
        EXPECT_EQ(backends.destroyed(), 1) << c.what;  // the handle was closed once
        EXPECT_FALSE(TUNNARA_IsAlive("uid")) << c.what;
    }

    DeviceEmulator emulator;
    BackendScope backends(emulator);
    backends.failBuilds(true);
    auto log = pivratest::CaptureTunnelLog();
    EXPECT_EQ(TUNNARA_Open("uid", ClientConfig()), nullptr);
    EXPECT_TRUE(log.Contains("Vesko_OpenHandle failed"));
    EXPECT_TRUE(log.Contains("proxy_getSession failed"));
}

std::vector<std::string>* gLines = nullptr;
void CollectLine(char* line) {
    if (gLines) {
        gLines->emplace_back(line);
    }
}

TEST(TunnaraSetLogLevel, SendsLinesOfTheMaskToTheCallback) {
    std::vector<std::string> lines;
    gLines = &lines;
    TUNNARA_SetLogLevel("", VeskoLogger::VESKO_LOG_ERR, &CollectLine);
    EXPECT_FALSE(TUNNARA_StopServer(nullptr));  // an INF entry line and an ERR line
    TUNNARA_SetLogLevel("", 0, nullptr);
    EXPECT_FALSE(TUNNARA_StopServer(nullptr));
    gLines = nullptr;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Invalid arg"), std::string::npos);
}

} // namespace
