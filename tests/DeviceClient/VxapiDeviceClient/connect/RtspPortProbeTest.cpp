// The RTSP port check's OPTIONS request over the RTSP client's socket, against the
// project's gst-rtsp-server test server.
#include "ClientTestSupport.h"
#include "PeerProcess.h"
#include "RtspPortProbe.h"
#include "RtspTestServer.h"
#include "ScriptedTcpPeer.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

namespace {

using namespace Vantora;
using namespace Vantora::Device;
using namespace Vantora::Test;

constexpr const char* kMount = "/LiveChannel/0/media.smp";

bool StartRtspServer(RtspTestServer& server, TempDir& dir) {
    RtspTestServer::Options options;
    options.mounts = {{kMount, "( videotestsrc ! jpegenc ! rtpjpegpay name=pay0 pt=26 )"}};
    options.user = kSimUser;
    options.password = kSimPassword;
    const bool started = server.Start(options, dir.file("server.log"));
    EXPECT_TRUE(started) << server.error();
    return started;
}

TEST(RtspPortProbe, SucceedsOnlyWhenTheDeviceAnswersOptions) {
    VANTORA_REQUIRE_RTSP_TEST_SERVER();
    TempDir dir;
    RtspTestServer server;
    ASSERT_TRUE(StartRtspServer(server, dir));
    // A device that refuses every Authorization with a fresh challenge.
    ScriptedTcpPeer refusing([](ScriptedTcpPeer::Connection& connection, int) {
        for (std::string request = connection.ReadRequest(); !request.empty(); request = connection.ReadRequest()) {
            const auto at = request.find("CSeq: ");
            const std::string cseq = at == std::string::npos ? "0" : request.substr(at + 6, request.find("\r\n", at) - at - 6);
            connection.Write("RTSP/1.0 401 Unauthorized\r\nCSeq: " + cseq +
                             "\r\nWWW-Authenticate: Digest realm=\"rtsp\", nonce=\"" + cseq + "abc\"\r\n\r\n");
        }
    });
    Library::ThreadPool pool(2);
    pool.Start();
    // Bound but not listening: refused, and no other test can listen on it meanwhile.
    const PortReservation closed;
    struct Case {
        const char* name;
        std::string url;
        const char* password;
        bool reachable;
    };
    const Case cases[] = {
        {"answers", server.Url(kMount), kSimPassword, true},
        {"refuses the credentials after the digest retry",
         "rtsp://127.0.0.1:" + std::to_string(refusing.port()) + kMount, kSimPassword, false},
        {"nothing listens", "rtsp://127.0.0.1:" + std::to_string(closed.port()) + kMount, kSimPassword, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto probe = makeRtspSocketProbe(pool.ioContext(), c.url, kSimUser, c.password, 10, 554);
        auto results = std::make_shared<Inbox<RtspPortProbe::Result>>();
        probe->Options([results](const RtspPortProbe::Result& r) { results->Add(r); });
        ASSERT_TRUE(results->WaitFor(1));
        EXPECT_EQ(results->Items().front().isSuccess, c.reachable) << results->Items().front().message;
        probe->Close();
    }
    pool.Stop();
}

// A recorder reached through DDNS with the transport left to the client: the OPTIONS to
// its RTSP port decides.
TEST(RtspPortProbe, DecidesTheMediaTransportOfADdnsRecorder) {
    VANTORA_REQUIRE_RTSP_TEST_SERVER();
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "RTSP port answers" : "RTSP port closed");
        TempDir dir;
        RtspTestServer server;
        RecorderSim::SimConfig config;
        const PortReservation closed;
        if (running) {
            ASSERT_TRUE(StartRtspServer(server, dir));
            config.rtspPort = server.port();
        } else {
            // Bound but not listening: refused, and no other test can listen on it meanwhile.
            config.rtspPort = closed.port();
        }
        auto sim = StartRecorder(config);
        DdnsDirectoryPeer directory("BMSP/0.3 200 OK\r\nip: 127.0.0.1\r\nweb_port: " + std::to_string(sim->port()) +
                                       "\r\n\r\n");
        ClientHarness h;
        h.impl().SetDdnsDirectory(directory.settings());
        DeviceConnectInfo info;
        info.connectionType = DdnsOrP2P;
        info.connectedType = VantoraDDNS;
        info.host = "recorder-ddns-2";
        info.user = kSimUser;
        info.password = kSimPassword;
        info.mediaProtocolType = AUTO;
        const auto answer = AsConnectResponse(h.Connect(info));
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->errorCode, NoError) << responseErrorText(answer->errorCode);
        EXPECT_EQ(answer->device.connectInfo.rtspPort, config.rtspPort);
        EXPECT_EQ(answer->device.connectInfo.mediaProtocolType, running ? RTP_RTSP : RTSP_HTTP);
    }
}

} // namespace
