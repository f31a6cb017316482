// The connect sequence of the device client against the recorder simulator.
#include "AttributesCgi.h"
#include "ClientTestSupport.h"
#include "HttpTestSupport.h"
#include "LogCapture.h"
#include "PeerProcess.h"
#include "ScriptedTcpPeer.h"
#include "TestCertificates.h"
#include "TestPaths.h"
#include "TlsServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

namespace {

using namespace Vantora;
using namespace Vantora::Device;
using namespace Vantora::Test;
using RecorderSim::SimConfig;

// Runs whole connects against a simulator, a scripted peer or a closed port, and checks the
// answer's error code, the device, status and profile records in it, and the requests the peer
// saw. Faults go into SimConfig before StartRecorder(), so they are in force from the first
// request on. The later tests put a DDNS directory on loopback in front and replace the RTSP probe
// with a fake; both must be set on the harness before Connect(). Several refusals also check that
// no event stream was opened.
const std::string kEventStream =
    "/qjx-cgi/eventstatus.cgi?msubmenu=eventstatus&action=monitordiff&IncludeTimestamp=True";

// What a recorder sees of a whole connect: every step on one kept-alive connection (the
// first request challenged), then the event stream on a connection of its own.
std::vector<std::string> ExpectedConnectWire(int sessionKeyRequests) {
    // deviceinfo goes out twice: without credentials, which draws the challenge, and then as the
    // first authorised step. The later steps are not challenged again, because they stay on the
    // same connection.
    std::vector<std::string> wire = {"GET " + Cgi("system", "deviceinfo") + " noauth"};
    const std::vector<std::string> steps = {
        Cgi("system", "deviceinfo"),        Cgi("network", "interface"),        Cgi("system", "date"),
        Cgi("network", "rtsp"),             "/qjx-cgi/attributes.cgi",          Cgi("media", "videosource"),
        Cgi("media", "videoprofile"),       Cgi("media", "videoprofilepolicy"), Cgi("recording", "storage"),
        Cgi("recording", "general"),        Cgi("media", "audiooutput"),        Cgi("eventsources", "alarminput"),
        Cgi("io", "alarmoutput"),
    };
    for (const auto& step : steps) {
        wire.push_back("GET " + step + " auth");
    }
    // The number of session key requests is a parameter, but their place is fixed: after
    // io/alarmoutput and before media/cameraregister.
    for (int i = 0; i < sessionKeyRequests; ++i) {
        wire.push_back("GET " + Cgi("media", "sessionkey") + " auth");
    }
    wire.push_back("GET " + Cgi("media", "cameraregister") + " auth");
    wire.push_back("GET " + Cgi("eventsources", "networkalarminput") + " auth");
    // A connection of its own means a challenge of its own, so the stream request shows up twice
    // as well.
    wire.push_back("GET " + kEventStream + " noauth");
    wire.push_back("GET " + kEventStream + " auth");
    return wire;
}

TEST(DeviceConnect, RecorderConnectsThroughTheFixedSequenceOverHttpAndHttps) {
    for (const bool tls : {false, true}) {
        SCOPED_TRACE(tls ? "https" : "http");
        SimConfig config;
        config.enableTls = tls;
        auto sim = StartRecorder(config);
        // Starts before the harness is built, so the search for secrets below covers the client's
        // log from its first line.
        LogCapture log;
        ClientHarness h;
        const auto answer = AsConnectResponse(h.Connect(SimConnectInfo(*sim, tls)));
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->errorCode, NoError) << responseErrorText(answer->errorCode);
        ASSERT_TRUE(sim->waitForEventStreams(1, kBound));

        EXPECT_EQ(sim->wireSequence(), ExpectedConnectWire(5));
        for (const auto& line : sim->requestLines()) {
            // A line starts like "#1 https GET", so the scheme must begin at the first space.
            // Comparing the positions also refuses a match further along the line.
            EXPECT_EQ(line.find(tls ? " https " : " http "), line.find(' ')) << line;
        }

        const Device::Device& device = answer->device;
        EXPECT_EQ(device.deviceID, kDeviceId);
        EXPECT_EQ(device.deviceType, Recorder);
        EXPECT_EQ(device.deviceName, "Recorder Simulator");
        EXPECT_EQ(device.macAddress, "02:00:5E:10:20:30");
        EXPECT_TRUE(device.supportWebSocket);
        // Filled over TLS alone; over plain HTTP there is no certificate to judge and the text
        // stays empty.
        EXPECT_EQ(device.certificateResult, tls ? "Self Signed Certificate" : "");
        EXPECT_EQ(device.connectInfo.ip, "127.0.0.1");
        EXPECT_EQ(device.connectInfo.connectedType, StaticIPv4);
        EXPECT_EQ(device.connectInfo.mediaProtocolType, RTP_RTSP);
        EXPECT_TRUE(device.deviceCapabilities.isRecorder);
        // Fatal, because at() below would throw on a missing channel. The keys are one-based
        // strings, "1" to "16".
        ASSERT_EQ(device.channels.size(), 16u);
        EXPECT_EQ(device.channels.at("1").channelName, "CH01");
        EXPECT_EQ(device.channels.at("16").channelID, "16");
        EXPECT_EQ(device.deviceInputs.size(), 4u);
        EXPECT_EQ(device.deviceOutputs.size(), 2u);
        EXPECT_EQ(device.deviceOutputs.at("1").outputType, 0);

        EXPECT_EQ(answer->deviceStatus.status, Connected);
        ASSERT_EQ(answer->deviceStatus.channelStatuses.size(), 16u);
        for (const auto& [id, status] : answer->deviceStatus.channelStatuses) {
            EXPECT_EQ(status.status, 2) << id;
        }
        ASSERT_EQ(answer->deviceProfileInfo.profiles.size(), 16u);
        const auto& channel1 = answer->deviceProfileInfo.profiles.at("1");
        ASSERT_EQ(channel1.size(), 3u);
        EXPECT_EQ(channel1.at("1").aliasName, "Record");
        EXPECT_EQ(channel1.at("3").aliasName, "Remote");
        // The map key and the profileID differ by one: entry "3" holds profile "2".
        EXPECT_EQ(channel1.at("3").profileID, "2");

        // The connect itself sends no status event: its caller reports the answer.
        EXPECT_EQ(h.events->Size(), 0u);
        const std::string text = log.Text();
        EXPECT_EQ(text.find(kSimPassword), std::string::npos);
        for (const auto& key : sim->issuedSessionKeys()) {
            EXPECT_EQ(text.find(key), std::string::npos) << "session key in the log";
        }
    }
}

TEST(DeviceConnect, RedirectToTheHttpsPortIsFollowedAndTheRestGoesOverTls) {
    SimConfig config;
    config.enableTls = true;
    config.faults = {"redirect-https"};
    auto sim = StartRecorder(config);
    ClientHarness h;
    // The caller asks for plain HTTP. The simulator has a TLS port as well and answers the first
    // request with a redirect to it.
    const auto answer = AsConnectResponse(h.Connect(SimConnectInfo(*sim, false)));
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->errorCode, NoError) << responseErrorText(answer->errorCode);
    // The answer reports the route that was taken, TLS and its port, not the one asked for.
    EXPECT_TRUE(answer->device.connectInfo.isSSL);
    EXPECT_EQ(answer->device.connectInfo.sslPort, sim->tlsPort());
    const auto lines = sim->requestLines();
    ASSERT_GE(lines.size(), 2u);
    // The redirect comes before any challenge, so the single request on the plain connection
    // carries no credentials.
    EXPECT_EQ(lines[0], "#1 http GET " + Cgi("system", "deviceinfo") + " noauth 302");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_NE(lines[i].find(" https "), std::string::npos) << lines[i];
    }
}

// This process's resident memory, from its own status file (0 when unreadable).
std::size_t ResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            // substr(6) skips "VmRSS:", and stoull passes over the blanks and stops at " kB". The
            // value counts units of 1024 bytes, so "VmRSS: 2048 kB" gives 2097152.
            return static_cast<std::size_t>(std::stoull(line.substr(6))) * 1024;
        }
    }
    return 0;
}

// A reply nested far deeper than any real one is refused as the reply's error, logged once,
// and the client is still there to connect to a sound device afterwards.
TEST(DeviceConnect, DeeplyNestedJsonReplyIsRefusedAndTheClientGoesOn) {
    for (const char* fault : {"deep-json=system/deviceinfo:200000", "deep-json=network/interface:100000"}) {
        SCOPED_TRACE(fault);
        SimConfig config;
        config.faults = {fault};
        auto hostile = StartRecorder(config);
        ClientHarness h;
        // New in each round, so the count of 1 below is per fault.
        LogCapture log;
        const auto answer = h.Connect(SimConnectInfo(*hostile));
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->errorCode, InvalidRequest) << responseErrorText(answer->errorCode);
        EXPECT_EQ(log.Count("nested too deep"), 1);
        EXPECT_EQ(hostile->eventStreamCount(), 0u);

        auto sound = StartRecorder();
        // The same client connects again, which shows that the refused reply left no connect
        // pending. If it had, the answer would be the InvalidRequest that a second connect gets
        // while one is running.
        const auto again = h.Connect(SimConnectInfo(*sound));
        ASSERT_TRUE(again);
        EXPECT_EQ(again->errorCode, NoError) << responseErrorText(again->errorCode);
    }
}

// An attributes reply announcing more channels than a recorder can have refuses the connect
// before a record is built for them: nothing comes back, no event stream, memory stays flat.
TEST(DeviceConnect, ChannelCountBeyondTheLimitRefusesTheConnect) {
    struct Case {
        long long maxChannel;
        ErrorCode code;
    };
    // The last two rows sit on both sides of the limit, and 2147483647 is the largest signed
    // 32-bit value.
    const Case cases[] = {
        {200000, InvalidRequest},
        {2147483647, InvalidRequest},
        {AttributesParser::kMaxDeviceChannels + 1, InvalidRequest},
        {AttributesParser::kMaxDeviceChannels, NoError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxChannel);
        SimConfig config;
        config.faults = {"max-channel=" + std::to_string(c.maxChannel)};
        auto sim = StartRecorder(config);
        ClientHarness h;
        LogCapture log;
        // Taken after the simulator and the harness exist, so the difference is what the connect
        // itself adds.
        const std::size_t before = ResidentBytes();
        const auto answer = AsConnectResponse(h.Connect(SimConnectInfo(*sim)));
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->errorCode, c.code) << responseErrorText(answer->errorCode);
        // Checked for the accepted row too, so a connect with the full number of channels must
        // also stay within 64 MiB.
        EXPECT_LT(ResidentBytes(), before + 64u * 1024 * 1024);
        if (c.code == NoError) {
            EXPECT_EQ(answer->device.channels.size(), static_cast<std::size_t>(c.maxChannel));
            continue;
        }
        // The refusal is logged once with the offending value and leaves channels and statuses
        // empty, not partly filled.
        EXPECT_EQ(log.Count("Invalid value MaxChannel=" + std::to_string(c.maxChannel)), 1);
        EXPECT_TRUE(answer->device.channels.empty());
        EXPECT_TRUE(answer->deviceStatus.channelStatuses.empty());
        EXPECT_EQ(sim->eventStreamCount(), 0u);
    }
}

// Each row of the error-code table, driven by the simulator's faults.
TEST(DeviceConnect, FaultsAnswerTheirErrorCodes) {
    struct Case {
        const char* fault;
        ErrorCode code;
    };
    // status-step fails a step by its HTTP status, ng-step by a device error in the reply. 702
    // becomes SystemMenuUsed either way, while device error 600 becomes InvalidRequest. HTTP
    // statuses 404 and 500 end as NetworkError. The 302 row ends in MovedPermanently, unlike the
    // redirect to the HTTPS port above, which is followed.
    const Case cases[] = {
        {"wrong-credentials", AuthenticationFailed},
        {"not-recorder=Recorder", NotSupportedDevice},
        {"status-step=system/deviceinfo:404", NetworkError},
        {"status-step=system/deviceinfo:302", MovedPermanently},
        {"status-step=system/deviceinfo:403", AuthenticationFailed},
        {"status-step=system/deviceinfo:490", AccountBlocked},
        {"status-step=system/deviceinfo:702", SystemMenuUsed},
        {"ng-step=system/deviceinfo:600", InvalidRequest},
        {"ng-step=network/interface:702", SystemMenuUsed},
        {"status-step=network/rtsp:500", NetworkError},
        {"status-step=media/videoprofile:404", NetworkError},
        {"ng-step=media/sessionkey:600", InvalidRequest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        SimConfig config;
        config.faults = {c.fault};
        auto sim = StartRecorder(config);
        ClientHarness h;
        const auto answer = h.Connect(SimConnectInfo(*sim));
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->errorCode, c.code) << responseErrorText(answer->errorCode);
        // Whichever step fails, the connect stops before it opens the event stream.
        EXPECT_EQ(sim->eventStreamCount(), 0u);
    }
}

TEST(DeviceConnect, DeviceThatNeverAnswersIsNoResponse) {
    SimConfig config;
    // The device is there but leaves the request unanswered. That is told apart from a port with
    // nothing behind it: NoResponse here, NetworkError in the next test.
    config.faults = {"silent=system/deviceinfo"};
    auto sim = StartRecorder(config);
    ClientHarness h;
    const auto answer = h.Connect(SimConnectInfo(*sim));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->errorCode, NoResponse);
}

TEST(DeviceConnect, NoDeviceOnThePortIsNetworkError) {
    ClientHarness h;
    DeviceConnectInfo info;
    info.host = "127.0.0.1";
    // Bound but not listening: refused, and no other test can listen on it meanwhile.
    const PortReservation closed;
    // The reservation has to live until the connect is over, or another process could take the
    // port in between.
    info.port = closed.port();
    const auto answer = h.Connect(info);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->errorCode, NetworkError);
}

TEST(DeviceConnect, DeviceDemandingAClientCertificateIsMutualAuthenticationError) {
    VANTORA_REQUIRE_PROGRAM("openssl", "openssl");
    TempDir dir;
    const auto ca = MakeCertificate(dir.path(), "ca", {"Cam", "", "Client CA", true});
    const auto server = MakeCertificate(dir.path(), "server", {"Cam", "", "camera", true});
    TlsServer peer;
    // Passing the CA as the third argument makes the server demand a client certificate, and the
    // client is given none.
    ASSERT_TRUE(peer.Start(server.certFile, server.keyFile, ca.certFile)) << peer.error();
    ClientHarness h;
    DeviceConnectInfo info;
    info.host = "127.0.0.1";
    info.isSSL = true;
    info.sslPort = peer.port();
    const auto answer = h.Connect(info);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->errorCode, MutualAuthenticationError) << responseErrorText(answer->errorCode);
}

// Steps whose failure the connect tolerates: it goes on and still completes.
TEST(DeviceConnect, TolerantStepsDoNotEndTheConnect) {
    // How a step fails matters as much as which one: a device error on media/videoprofile is
    // tolerated here, whereas HTTP 404 on the same step ends the connect in
    // FaultsAnswerTheirErrorCodes.
    for (const char* fault : {"status-step=recording/storage:404", "ng-step=media/audiooutput:600",
                              "status-step=eventsources/networkalarminput:500", "ng-step=media/videoprofile:600",
                              "ng-step=media/videoprofilepolicy:600"}) {
        SCOPED_TRACE(fault);
        SimConfig config;
        config.faults = {fault};
        auto sim = StartRecorder(config);
        ClientHarness h;
        const auto answer = h.Connect(SimConnectInfo(*sim));
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->errorCode, NoError) << responseErrorText(answer->errorCode);
    }
}

// A refusal that names no error code is still a refusal.
TEST(DeviceConnect, RefusalWithoutAnErrorCodeDoesNotConnect) {
    ScriptedTcpPeer peer([](ScriptedTcpPeer::Connection& connection, int) {
        // Gives the same reply to request after request on the connection until ReadRequest()
        // comes back empty.
        while (!connection.ReadRequest().empty()) {
            // Content-Length 4 covers "NG" and its line end. The HTTP status is 200, so the
            // refusal shows in the body alone.
            connection.Write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 4\r\n\r\nNG\r\n");
        }
    });
    ClientHarness h;
    DeviceConnectInfo info;
    info.host = "127.0.0.1";
    info.port = peer.port();
    const auto answer = h.Connect(info);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->errorCode, InvalidRequest);
}

TEST(DeviceConnect, DeviceThatIsNotARecorderIsRefusedWithItsRecords) {
    SimConfig config;
    config.deviceKind = RecorderSim::DeviceKind::Camera;
    auto sim = StartRecorder(config);
    ClientHarness h;
    const auto answer = AsConnectResponse(h.Connect(SimConnectInfo(*sim)));
    ASSERT_TRUE(answer);
    // The refusal comes with the records gathered up to then, so the caller can still see what
    // kind of device answered and its channels.
    EXPECT_EQ(answer->errorCode, NotSupportedDevice);
    EXPECT_EQ(answer->device.deviceType, Camera);
    ASSERT_EQ(answer->device.channels.size(), 1u);
    EXPECT_EQ(answer->deviceStatus.channelStatuses.at("1").status, 2);
    const auto wire = sim->wireSequence();
    EXPECT_EQ(std::count_if(wire.begin(), wire.end(),
                            [](const std::string& w) { return w.find("monitordiff") != std::string::npos; }),
              0);
}

TEST(DeviceConnect, SecondConnectWhileOneRunsIsRefusedAndTheFirstGoesOn) {
    auto sim = StartRecorder();
    ClientHarness h;
    auto request = std::make_shared<DeviceConnectRequest>();
    request->deviceID = kDeviceId;
    request->connectInfo = SimConnectInfo(*sim);
    auto first = std::make_shared<Answers>();
    auto second = std::make_shared<Answers>();
    // Both calls go out back to back with the same request object, so the second one arrives while
    // the first is still running.
    h.client->DeviceConnect(request, Into(first));
    h.client->DeviceConnect(request, Into(second));
    ASSERT_TRUE(second->WaitFor(1));
    EXPECT_EQ(second->Items().front()->errorCode, InvalidRequest);
    ASSERT_TRUE(first->WaitFor(1));
    EXPECT_EQ(first->Items().front()->errorCode, NoError);
    // Counted once both have answered: neither callback may be called twice, and the refusal of
    // the second must not reach the first.
    EXPECT_EQ(first->Size(), 1u);
    EXPECT_EQ(second->Size(), 1u);
}

TEST(DeviceConnect, SessionKeyStepGivesUpOnADeviceThatRepeatsItsKeys) {
    SimConfig config;
    config.faults = {"repeat-session-key=2"};
    auto sim = StartRecorder(config);
    ClientHarness h;
    const auto answer = h.Connect(SimConnectInfo(*sim));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->errorCode, NoError);
    const auto wire = sim->wireSequence();
    const auto asked = std::count(wire.begin(), wire.end(), "GET " + Cgi("media", "sessionkey") + " auth");
    // The simulator hands out two distinct keys and then repeats itself. The client stops after
    // kMaxRepeatedSessionKeys repeats, and the connect still succeeds with the keys it has.
    EXPECT_EQ(asked, 2 + VxapiDeviceClientImpl::kMaxRepeatedSessionKeys);
}

TEST(DeviceConnect, DeviceRtspPortIsTaken) {
    SimConfig config;
    config.rtspPort = 8554;
    auto sim = StartRecorder(config);
    ClientHarness h;
    const auto answer = AsConnectResponse(h.Connect(SimConnectInfo(*sim)));
    ASSERT_TRUE(answer);
    // The port the device reports replaces the default of 554.
    EXPECT_EQ(answer->device.connectInfo.rtspPort, 8554);
}

TEST(DeviceConnect, UrlRouteResolvesTheHostAfterTheScheme) {
    auto sim = StartRecorder();
    ClientHarness h;
    auto info = SimConnectInfo(*sim);
    info.connectionType = Url;
    info.host = "http://127.0.0.1";
    const auto answer = AsConnectResponse(h.Connect(info));
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->errorCode, NoError) << responseErrorText(answer->errorCode);
    EXPECT_EQ(answer->device.connectInfo.connectedType, HttpUrl);
    // The scheme is taken off for resolving, while host in the answer keeps the text as it was
    // entered.
    EXPECT_EQ(answer->device.connectInfo.ip, "127.0.0.1");
    EXPECT_EQ(answer->device.connectInfo.host, "http://127.0.0.1");
}

// ---- DDNS and P2P routes, with a DDNS directory on loopback ----

std::string Found(unsigned short port, const std::string& productP2PID = {}) {
    // web_port becomes the port the client connects to. The description line carries the P2P id
    // and is left out when there is none; with one, the client has a second route to try when the
    // device does not answer. The blank line at the end closes the reply.
    std::string reply = "BMSP/0.3 200 OK\r\nip: 127.0.0.1\r\nweb_port: " + std::to_string(port) + "\r\n";
    if (!productP2PID.empty()) {
        reply += "description: " + productP2PID + "\r\n";
    }
    return reply + "\r\n";
}

// An RTSP probe that answers as told and records where it was sent.
struct ProbeRecord {
    // The factory appends to urls under this lock while the client connects; the tests read the
    // list after the connect has answered.
    std::mutex mutex;
    std::vector<std::string> urls;
};

// The returned factory shares ownership of the record, so the record stays valid for as long as
// the client keeps the factory. Of its arguments it uses the context, to post on, and the URL, to
// record.
RtspPortProbeFactory FakeProbes(const std::shared_ptr<ProbeRecord>& record, bool reachable) {
    class Probe : public RtspPortProbe {
    public:
        Probe(boost::asio::io_context& context, bool ok) : m_context(context), m_ok(ok) {}
        void Options(const Completion& done) override {
            // Posting keeps done from running inside Options(). The flag is copied into the
            // handler, not read through this, so the completion works even if the probe is gone by
            // then.
            boost::asio::post(m_context, [done, ok = m_ok] { done(Result{ok, ok ? "OK" : "Connection refused"}); });
        }
        // There is nothing to stop: a completion already posted still runs after Close().
        void Close() override {}

    private:
        boost::asio::io_context& m_context;
        bool m_ok;
    };
    return [record, reachable](boost::asio::io_context& context, const std::string& url, const std::string&,
                               const std::string&, std::uint32_t, std::uint16_t) -> std::shared_ptr<RtspPortProbe> {
        std::lock_guard<std::mutex> lock(record->mutex);
        record->urls.push_back(url);
        return std::make_shared<Probe>(context, reachable);
    };
}

// No port is set here, because the directory's reply provides it.
DeviceConnectInfo DdnsInfo(const std::string& id) {
    DeviceConnectInfo info;
    info.connectionType = DdnsOrP2P;
    info.connectedType = VantoraDDNS;
    info.host = id;
    info.user = kSimUser;
    info.password = kSimPassword;
    return info;
}

TEST(DeviceConnect, DdnsRouteUsesThePlainPortTheDirectoryNamesAndProbesRtsp) {
    struct Case {
        const char* name;
        RecorderSim::DeviceKind kind;
        int channels;
        bool reachable;
        // The stream path the probe must ask for; it differs between the recorder, the one-channel
        // camera and the four-channel encoder.
        const char* path;
    };
    const Case cases[] = {
        {"recorder, RTSP port answers", RecorderSim::DeviceKind::Recorder, 16, true, "/LiveChannel/0/media.smp"},
        {"recorder, RTSP port closed", RecorderSim::DeviceKind::Recorder, 16, false, "/LiveChannel/0/media.smp"},
        {"camera of one channel", RecorderSim::DeviceKind::Camera, 1, true, "/0/H.264/media.smp"},
        {"encoder of four channels", RecorderSim::DeviceKind::Encoder, 4, true, "/H.264/media.smp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimConfig config;
        config.deviceKind = c.kind;
        config.channels = c.channels;
        auto sim = StartRecorder(config);
        // Needs the simulator's port for its reply, so the simulator has to start first.
        DdnsDirectoryPeer directory(Found(sim->port()));
        ClientHarness h;
        h.impl().SetDdnsDirectory(directory.settings());
        auto probes = std::make_shared<ProbeRecord>();
        h.impl().SetRtspProbeFactory(FakeProbes(probes, c.reachable));
        auto info = DdnsInfo("recorder-ddns-1");
        info.isSSL = true; // a device found through the directory is reached over plain HTTP
        info.mediaProtocolType = AUTO;
        const auto answer = AsConnectResponse(h.Connect(info));
        ASSERT_TRUE(answer);
        // Expects exactly one probe per connect, on port 554, whatever it answers. The camera and
        // the encoder are probed too although they are refused, which is why this check stands
        // ahead of the branch.
        EXPECT_EQ(probes->urls, std::vector<std::string>{std::string("rtsp://127.0.0.1:554") + c.path});
        if (c.kind != RecorderSim::DeviceKind::Recorder) {
            EXPECT_EQ(answer->errorCode, NotSupportedDevice);
            continue;
        }
        ASSERT_EQ(answer->errorCode, NoError) << responseErrorText(answer->errorCode);
        EXPECT_EQ(answer->device.connectInfo.connectedType, VantoraDDNS);
        EXPECT_FALSE(answer->device.connectInfo.isSSL);
        EXPECT_EQ(answer->device.connectInfo.port, sim->port());
        // AUTO becomes RTP_RTSP when the probe gets through and RTSP_HTTP when it does not; a
        // failed probe does not fail the connect.
        EXPECT_EQ(answer->device.connectInfo.mediaProtocolType, c.reachable ? RTP_RTSP : RTSP_HTTP);
    }
}

TEST(DeviceConnect, RtspProbeRunsOnlyForAutoOverDdns) {
    auto sim = StartRecorder();
    ClientHarness h;
    auto probes = std::make_shared<ProbeRecord>();
    h.impl().SetRtspProbeFactory(FakeProbes(probes, true));
    auto info = SimConnectInfo(*sim);
    info.mediaProtocolType = AUTO;
    const auto answer = AsConnectResponse(h.Connect(info));
    ASSERT_TRUE(answer);
    // With a directly given address AUTO is settled as RTP_RTSP without asking, so the fake must
    // stay unused.
    EXPECT_EQ(answer->device.connectInfo.mediaProtocolType, RTP_RTSP);
    EXPECT_TRUE(probes->urls.empty());
}

TEST(DeviceConnect, RouteFailuresAnswerTheirCodes) {
    // Bound but not listening: refused, and no other test can listen on it meanwhile.
    const PortReservation closed;
    const unsigned short closedPort = closed.port();
    struct Case {
        const char* name;
        std::string directoryReply;
        std::string host;
        ErrorCode code;
        // A lower bound, so a connect that looks the id up more than once still passes.
        int lookups;
    };
    // In the two rows that change routes, the answer carries the error of the last route tried,
    // not of the first: CloudConnectFailed after DDNS, IdNotExist after P2P.
    const Case cases[] = {
        {"directory does not know the id", "BMSP/0.3 400 Not Found\r\n\r\n", "recorder-x", IdNotExist, 1},
        {"directory answers nonsense", "nonsense\r\n\r\n", "recorder-x", DdnsError, 1},
        // Found through DDNS with a P2P id, the device does not answer: P2P is tried once,
        // the cloud is unavailable, and its error is the answer (never a third route).
        {"DDNS then P2P", Found(closedPort, "PIVRA_0016:6CAB01FF"), "recorder-x", CloudConnectFailed, 1},
        // A product P2P id as host: P2P first; the cloud error falls back to DDNS with the id.
        {"P2P then DDNS", "BMSP/0.3 400 Not Found\r\n\r\n", "PIVRA_0016:6CAB01FF", IdNotExist, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DdnsDirectoryPeer directory(c.directoryReply);
        ClientHarness h;
        h.impl().SetDdnsDirectory(directory.settings());
        const auto answer = h.Connect(DdnsInfo(c.host));
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->errorCode, c.code) << responseErrorText(answer->errorCode);
        EXPECT_GE(directory.lookups(), c.lookups);
    }
}

TEST(DeviceConnect, ProductP2PIdHostIsWrittenIntoTheRequestAndReachedThroughDdnsWithoutCloud) {
    auto sim = StartRecorder();
    DdnsDirectoryPeer directory(Found(sim->port()));
    ClientHarness h;
    h.impl().SetDdnsDirectory(directory.settings());
    // Built by hand and not through h.Connect(), because the test looks at the request object
    // again after the connect.
    auto request = std::make_shared<DeviceConnectRequest>();
    request->deviceID = kDeviceId;
    request->connectInfo = DdnsInfo("PIVRA_0016:6CAB01FF");
    auto answers = std::make_shared<Answers>();
    h.client->DeviceConnect(request, Into(answers));
    ASSERT_TRUE(answers->WaitFor(1));
    EXPECT_EQ(answers->Items().front()->errorCode, NoError) << responseErrorText(answers->Items().front()->errorCode);
    // Written into the caller's own request, and it says P2P although the device was reached
    // through DDNS in the end.
    EXPECT_EQ(request->connectInfo.connectedType, P2P);
    EXPECT_EQ(request->connectInfo.productP2PID, "PIVRA_0016:6CAB01FF");
}

} // namespace
