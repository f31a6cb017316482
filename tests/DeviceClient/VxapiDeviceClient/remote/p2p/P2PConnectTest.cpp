// A recorder registered by its product P2P id, reached the whole way: the cloud's HTTPS
// stand-in hands out the broker and TURN credentials, the tunnel library signals through a
// TLS mosquitto broker to the device end of the tunnel (both ends given coturn's TURN and
// STUN addresses), and the device end forwards each tunnelled connection to the recorder simulator's HTTP,
// HTTPS or RTSP port. Everything listens on 127.0.0.1.
#include "ClientTestSupport.h"
#include "CloudMock.h"
#include "DeviceEmulator.h"
#include "HttpTestSupport.h"
#include "Linkora.h"
#include "LinkoraLogger.h"
#include "Logging.h"
#include "MediaTestSupport.h"
#include "MosquittoBroker.h"
#include "PivraDeviceEnd.h"
#include "RecorderRtspServer.h"
#include "TcpServiceRelay.h"
#include "TurnServer.h"
#include "tunnara.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <system_error>

// The WebRTC engine allocates through OpenSSL, which has no frame pointers: the fast unwinder
// stops there, and what GLib and GStreamer keep for the life of the process no longer matches
// the project's leak suppressions. This program unwinds every allocation in full.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }

// Peers on loopback always find a direct path, and the tunnel offers no relay-only policy:
// while a test sets it, the library's answer for an established link reads as relayed.
std::atomic<bool> gReportRelayed{false};

extern "C" int TUNNARA_GetConnectionType(void* handle) {
    using Real = int (*)(void*);
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "TUNNARA_GetConnectionType"));
    const int type = real ? real(handle) : -1;
    return type != -1 && gReportRelayed ? 1 : type;
}

// While a test sets it, the tunnel open lets out an exception of the C++ library (as a
// thread it cannot start would), not one of the tunnel's own codes.
std::atomic<bool> gOpenThrows{false};

extern "C" void* TUNNARA_Open(const std::string& uid, const std::map<std::string, std::string>& config) {
    using Real = void* (*)(const std::string&, const std::map<std::string, std::string>&);
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "TUNNARA_Open"));
    if (gOpenThrows) {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again), "tunnel thread");
    }
    return real ? real(uid, config) : nullptr;
}

namespace {

using namespace Vantora;
using namespace Vantora::Device;
using namespace Vantora::Test;
using tunnaratest::DeviceEmulator;

constexpr const char* kProductId = "PIVRA_00:16:6c:ab:01:ff";
constexpr const char* kTunnelUid = "devP";  // the cloud's device id of the recorder
constexpr const char* kHubUser = "viewer";
constexpr const char* kHubPassword = "viewer-hub-secret";
constexpr const char* kDevicePassword = "device-hub-secret";
constexpr const char* kAllPorts = R"({"http":"80","https":"443","rtsp":"554"})";

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tunnel reads the broker's trust store from "RootCA/ca-certificates.crt" beside the
// program. Test processes run side by side: each holds the folder's lock while its own
// broker's CA is that file.
class TrustStoreFile {
public:
    bool Take(const std::string& caFile) {
        const std::string folder = Linkora::ApplicationDirectory() + "/RootCA";
        ::mkdir(folder.c_str(), 0755);
        m_fd = ::open((folder + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (m_fd < 0 || ::flock(m_fd, LOCK_EX) != 0) {
            return false;
        }
        std::ofstream(folder + "/ca-certificates.crt", std::ios::trunc) << ReadAll(caFile);
        return true;
    }
    ~TrustStoreFile() {
        if (m_fd >= 0) {
            ::close(m_fd);  // drops the lock
        }
    }

private:
    int m_fd = -1;
};

MosquittoBroker::Options BrokerOptions() {
    MosquittoBroker::Options options;
    options.accounts = {{kHubUser, kHubPassword}, {kTunnelUid, kDevicePassword}};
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

// A device client that asks the given cloud service for P2P information.
class P2PClient {
public:
    P2PClient(std::shared_ptr<Library::CloudService> cloud, bool allowRelay) : m_devicePool(4), m_streamPool(1) {
        m_devicePool.Start();
        m_streamPool.Start();
        client = std::make_shared<VxapiDeviceClient>(m_devicePool.ioContext(), m_streamPool.ioContext(), kDeviceId,
                                                     std::move(cloud), 3600, allowRelay);
        client->SetDeviceEventHandler([](const std::shared_ptr<DeviceEventBase>&) {});
    }
    ~P2PClient() {
        client->Release();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!client->IsReleased() && std::chrono::steady_clock::now() < until) {
            std::this_thread::yield();
        }
        client.reset();
        m_devicePool.Stop();
        m_streamPool.Stop();
    }

    std::shared_ptr<ResponseBase> Connect() {
        auto request = std::make_shared<DeviceConnectRequest>();
        request->deviceID = kDeviceId;
        request->connectInfo.connectionType = DdnsOrP2P;
        request->connectInfo.host = kProductId;
        request->connectInfo.user = kSimUser;
        request->connectInfo.password = kSimPassword;
        auto answers = std::make_shared<Answers>();
        client->DeviceConnect(request, Into(answers));
        if (!answers->WaitFor(1, std::chrono::seconds(120))) {
            ADD_FAILURE() << "no connect answer";
            return nullptr;
        }
        return answers->Items().front();
    }

    DeviceConnectInfo Info() { return client->impl()->currentConnectInfo(); }

    std::shared_ptr<VxapiDeviceClient> client;

private:
    Library::ThreadPool m_devicePool;
    Library::ThreadPool m_streamPool;
};

bool Refused(unsigned short port) {
    const int fd = tunnaratest::ConnectLoopback(port);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return true;
}

// One HTTPS request to 127.0.0.1:port, trusting only `certificatePem`; the reply's status line.
std::string HttpsStatusLine(unsigned short port, const std::string& certificatePem) {
    namespace asio = boost::asio;
    asio::io_context io;
    asio::ssl::context tls(asio::ssl::context::tls_client);
    boost::system::error_code error;
    tls.add_certificate_authority(asio::buffer(certificatePem), error);
    tls.set_verify_mode(asio::ssl::verify_peer);
    asio::ssl::stream<asio::ip::tcp::socket> stream(io, tls);
    stream.next_layer().connect({asio::ip::make_address("127.0.0.1"), port}, error);
    if (!error) {
        stream.handshake(asio::ssl::stream_base::client, error);
    }
    if (error) {
        return "error: " + error.message();
    }
    const std::string request = "GET /qjx-cgi/system.cgi?msubmenu=deviceinfo&action=view HTTP/1.1\r\n"
                                "Host: 127.0.0.1\r\nConnection: close\r\n\r\n";
    asio::write(stream, asio::buffer(request), error);
    asio::streambuf reply;
    asio::read_until(stream, reply, "\r\n", error);
    std::istream in(&reply);
    std::string line;
    std::getline(in, line);
    return line;
}

class P2PConnect : public ::testing::Test {
protected:
    void SetUp() override {
        VANTORA_REQUIRE_PROGRAM("mosquitto", "mosquitto");
        VANTORA_REQUIRE_PROGRAM("openssl", "openssl");
        VANTORA_REQUIRE_PROGRAM("ffmpeg", "ffmpeg");
        START_TURN_SERVER(turn);
        ASSERT_TRUE(broker.Start()) << broker.error();
        ASSERT_TRUE(trustStore.Take(broker.caFile()));
        // Library lines reach the program's log, where the secrets must not show.
        LinkoraLogger::getInstance().SetLog(0x3FF, [](char* line) {
            VLOG_DEBUG("", "[LINKORA] ---- {}", line);
        });

        const std::string token = std::string(R"({"access_token": "access-1", "access_token_iothub": ")") +
                                  kHubPassword + R"(", "refresh_token": "refresh-1", "token_type": "bearer",
            "expires_in": 3600, "userId": ")" + kHubUser + R"(", "jti": "access-1", "scope": "all",
            "sessionToken": "session-1"})";
        // Scripted answers: the same broker account on every token, the recorder already
        // registered, and the TURN server of this test.
        const std::string devices = std::string(R"({"links": {"self": "/"}, "data": {"nextPageNumber": 0, "devices": [
            {"deviceId": ")") + kTunnelUid + R"(", "firmware": "", "model": "", "maxChannels": 0,
             "rId": "00166cab01ff", "latestIssuedDeviceId": true}]}})";
        const std::string turnInfo = R"({"links": {"self": "/"}, "data": {"stunAddress": ")" + turn.StunUrl() +
                                     R"(", "turnAddress": ")" + turn.TurnUrl() + R"(", "turnUserName": ")" +
                                     turn.options().user + R"(", "turnCredential": ")" + turn.options().password +
                                     R"("}})";
        auto scripted = [](const char* method, const char* path, const std::string& body) {
            return std::string(R"({"method": ")") + method + R"(", "path": ")" + path +
                   R"(", "times": -1, "status": 200, "body": )" + body + "}";
        };
        const std::string scenario = "{\"scripted\": [" + scripted("POST", "/v1.0/oauth2/token", token) + ", " +
                                     scripted("GET", "/v1.0/device-management/user/devices", devices) + ", " +
                                     scripted("POST", "/v1.0/turn/token", turnInfo) + "]}";
        const std::string error = cloudMock.Start(scenario);
        ASSERT_TRUE(error.empty()) << error;
        cloud->SetWait(std::chrono::milliseconds(0));
        cloud->Start({{"iothuburl", "localhost:" + std::to_string(broker.port())},
                      {"apiurl", cloudMock.host()},
                      {"authurl", cloudMock.host()},
                      {"turnurl", cloudMock.host()},
                      {"port", cloudMock.port()}},
                     {"6f1c0f1e-2b1f-4a57-9e7c-2f4d8b9a0c11", "0123456789abcdef0123456789abcdef",
                      "00112233445566778899aabbccddeeffvQ7-"},
                     [](const Library::CloudUser&) {});

        const std::string clip = dir.file("clip.h264");
        ASSERT_TRUE(MakeH264Clip(clip, 2, true)) << ReadFile(clip + ".log");
        RecorderSim::SimConfig config;
        config.channels = 4;
        config.enableTls = true;
        config.rtspPort = 0;
        config.rtsp.enabled = true;
        config.rtsp.clipFile = clip;
        sim = StartRecorder(config);
        ASSERT_TRUE(sim->running() && sim->rtsp());
    }

    void TearDown() override {
        gReportRelayed = false;
        gOpenThrows = false;
        StopDevice();
        cloud->Stop();
        const std::string text = logs.Text();
        for (const std::string& secret : {std::string(kHubPassword), turn.options().password}) {
            EXPECT_EQ(text.find(secret), std::string::npos) << "a secret reached the log";
        }
        LinkoraLogger::getInstance().SetLog(0, nullptr);
    }

    // The device end of the tunnel answering with `deviceInfo` (refusing every client when
    // `full`).
    void StartDevice(const std::string& deviceInfo, bool full = false) {
        DeviceEmulator::Options options;
        options.deviceInfo = deviceInfo;
        options.maxClients = full;
        emulator = std::make_unique<DeviceEmulator>(options);
        relay = std::make_unique<tunnaratest::TcpServiceRelay>(
            *emulator, std::map<int, int>{{80, sim->port()}, {443, sim->tlsPort()}, {554, sim->rtspPort()}});
        emulator->setService(relay.get());
        const std::map<std::string, std::string> account{
            {"MQTT_HOST", "localhost:" + std::to_string(broker.port())},
            {"MQTT_CLIENT_ID", kTunnelUid},
            {"MQTT_AUTH_ID", kTunnelUid},
            {"MQTT_AUTH_PW", kDevicePassword},
            {"USE_SSL", "1"},
            {"TRUST_STORE_FILE", broker.caFile()},
            {"TURN_URL", turn.TurnUrl()},
            {"TURN_ID", turn.options().user},
            {"TURN_CREDENTIAL", turn.options().password}};
        device = std::make_unique<tunnaratest::PivraDeviceEnd>(*emulator, account, kTunnelUid);
        ASSERT_TRUE(device->Start());
    }

    void StopDevice() {
        device.reset();
        relay.reset();
        emulator.reset();
    }

    TempDir dir;
    LogCapture logs;
    TurnServer turn;
    MosquittoBroker broker{BrokerOptions()};
    TrustStoreFile trustStore;
    CloudMock cloudMock;
    std::shared_ptr<Library::CloudService> cloud = std::make_shared<Library::CloudService>();
    std::unique_ptr<RecorderSim::Simulator> sim;
    std::unique_ptr<DeviceEmulator> emulator;
    std::unique_ptr<tunnaratest::TcpServiceRelay> relay;
    std::unique_ptr<tunnaratest::PivraDeviceEnd> device;
};

TEST_F(P2PConnect, RecorderIsReachedOverHttpHttpsAndRtspThroughTheLocalProxyPorts) {
    StartDevice(kAllPorts);
    P2PClient p2p(cloud, false);
    const auto answer = p2p.Connect();
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->errorCode, NoError) << responseErrorText(answer->errorCode);
    EXPECT_TRUE(TUNNARA_IsAlive(kTunnelUid));

    const DeviceConnectInfo info = p2p.Info();
    EXPECT_EQ(info.connectedType, P2P);  // host candidates on loopback: direct
    EXPECT_EQ(info.ip, "127.0.0.1");
    EXPECT_FALSE(info.isSSL);
    EXPECT_NE(info.port, sim->port());
    EXPECT_NE(info.sslPort, sim->tlsPort());
    EXPECT_NE(info.rtspPort, sim->rtspPort());
    EXPECT_FALSE(sim->requestLines().empty()) << "the connect's requests reached the recorder";

    // RTSP: live video of channel 1 through the local RTSP port.
    FrameLog frames;
    auto request = std::make_shared<DeviceMediaOpenRequest>();
    request->channelID = "1";
    request->mediaID = "m1";
    request->mediaRequestInfo.streamType = LiveHigh;
    request->mediaRequestInfo.profileId = "1";
    request->mediaRequestInfo.mediaStreamHandler = frames.Viewer("m1");
    auto opened = std::make_shared<Answers>();
    p2p.client->DeviceMediaOpen(request, Into(opened));
    ASSERT_TRUE(opened->WaitFor(1));
    EXPECT_EQ(opened->Items().front()->errorCode, NoError);
    EXPECT_TRUE(frames.WaitForKeyFrame("m1"));
    bool describedThroughTunnel = false;
    for (const auto& line : sim->rtsp()->requestLines()) {
        describedThroughTunnel |=
            line.find("DESCRIBE rtsp://127.0.0.1:" + std::to_string(info.rtspPort) + "/LiveChannel/0/") !=
            std::string::npos;
    }
    EXPECT_TRUE(describedThroughTunnel);

    // HTTPS: the recorder's own certificate answers on the local HTTPS port.
    EXPECT_EQ(HttpsStatusLine(info.sslPort, sim->certificatePem()).rfind("HTTP/1.1 ", 0), 0u);

    // The disconnect stops the proxies and closes the tunnel.
    p2p.client->DeviceDisconnect(std::make_shared<DeviceDisconnectRequest>(), nullptr);
    const auto until = std::chrono::steady_clock::now() + kBound;
    while (TUNNARA_IsAlive(kTunnelUid) && std::chrono::steady_clock::now() < until) {
        std::this_thread::yield();
    }
    EXPECT_FALSE(TUNNARA_IsAlive(kTunnelUid));
    EXPECT_TRUE(Refused(info.port));
    EXPECT_TRUE(Refused(info.rtspPort));
    EXPECT_TRUE(Refused(info.sslPort));
}

TEST_F(P2PConnect, DeviceWithoutHttpPortIsConnectedOverTheTunnelledHttpsPort) {
    StartDevice(R"({"https":"443","rtsp":"554"})");
    P2PClient p2p(cloud, false);
    const auto answer = p2p.Connect();
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->errorCode, NoError) << responseErrorText(answer->errorCode);
    const DeviceConnectInfo info = p2p.Info();
    EXPECT_TRUE(info.isSSL);
    EXPECT_EQ(info.port, 0);
    EXPECT_NE(info.sslPort, sim->tlsPort());
    const auto lines = sim->requestLines();
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) {
        EXPECT_NE(line.find(" https "), std::string::npos) << line;
    }
}

TEST_F(P2PConnect, RelayedTunnelIsRefusedWhenRelayIsNotAllowed) {
    StartDevice(kAllPorts);
    gReportRelayed = true;
    P2PClient p2p(cloud, false);
    const auto answer = p2p.Connect();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->errorCode, P2PConnectFailed);
    EXPECT_TRUE(logs.Contains("TUNNARA_GetConnectionType - ConnectedType : RELAY"));
    EXPECT_FALSE(TUNNARA_IsAlive(kTunnelUid)) << "the refused tunnel is closed";
    EXPECT_TRUE(sim->requestLines().empty());
}

TEST_F(P2PConnect, RelayedTunnelIsUsedWhenRelayIsAllowed) {
    StartDevice(kAllPorts);
    gReportRelayed = true;
    P2PClient p2p(cloud, true);
    const auto answer = p2p.Connect();
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->errorCode, NoError) << responseErrorText(answer->errorCode);
    EXPECT_EQ(p2p.Info().connectedType, P2PRelay);
    EXPECT_FALSE(sim->requestLines().empty());
}

// An exception the connect does not know ends that connect as a failure; the device's
// thread lives on and the next connect goes through.
TEST_F(P2PConnect, UnknownExceptionFromTheTunnelOpenFailsTheConnectAndTheNextOneSucceeds) {
    StartDevice(kAllPorts);
    P2PClient p2p(cloud, false);
    gOpenThrows = true;
    auto answer = p2p.Connect();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->errorCode, P2PConnectFailed);
    EXPECT_TRUE(logs.Contains("Failed to open TUNNARA_Open. UID=PIVRA_00:16:6c:ab:01:ff, Exception=tunnel thread: "))
        << logs.Text();
    EXPECT_FALSE(TUNNARA_IsAlive(kTunnelUid));

    gOpenThrows = false;
    answer = p2p.Connect();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->errorCode, NoError) << responseErrorText(answer->errorCode);
    EXPECT_FALSE(sim->requestLines().empty());
}

struct TunnelFailure {
    const char* name;
    const char* deviceInfo;
    bool full;
    const char* line;
};

void PrintTo(const TunnelFailure& failure, std::ostream* out) { *out << failure.name; }

class P2PTunnelFailure : public P2PConnect, public ::testing::WithParamInterface<TunnelFailure> {};

// Each failure after the tunnel opened closes it again; nothing reaches the recorder.
TEST_P(P2PTunnelFailure, AnswersP2PConnectFailedAndLeavesNoTunnelOpen) {
    const TunnelFailure& c = GetParam();
    StartDevice(c.deviceInfo, c.full);
    P2PClient p2p(cloud, false);
    const auto answer = p2p.Connect();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->errorCode, P2PConnectFailed);
    EXPECT_TRUE(logs.Contains(c.line));
    EXPECT_FALSE(TUNNARA_IsAlive(kTunnelUid));
    EXPECT_TRUE(sim->requestLines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, P2PTunnelFailure,
    ::testing::Values(
        TunnelFailure{"NoRtspPort", R"({"http":"80","https":"443"})", false,
                      "Unknown RtspPort . UID=PIVRA_00:16:6c:ab:01:ff"},
        TunnelFailure{"NoWebPort", R"({"rtsp":"554"})", false,
                      "Unknown DevicePort And HttpsPort . UID=PIVRA_00:16:6c:ab:01:ff"},
        TunnelFailure{"NoDeviceInformation", "not json", false, "Failed to parse deviceinfo on TUNNARA."},
        TunnelFailure{"DeviceServesItsMaximumOfClients", kAllPorts, true,
                      "Failed to open TUNNARA_Open. UID=PIVRA_00:16:6c:ab:01:ff, "
                      "Exception=EXC_SESSION_EXCEED_MAX_CLIENT"}),
    [](const ::testing::TestParamInfo<TunnelFailure>& info) { return std::string(info.param.name); });

} // namespace
