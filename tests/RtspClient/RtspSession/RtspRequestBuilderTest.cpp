/*
 * Checks the header text, URLs and tracks that an RtspSession works out, by calling its message
 * builders and reply parsers directly. No server is involved and the io_context is never run.
 * State that a real exchange would have left behind, such as a session id or content base, is
 * planted through RtspSessionTestAccess before the call that depends on it. Headers are compared
 * as whole strings, so their order and number format are part of what is checked.
 */
#include "RtpSession.h"
#include "RtspSession.h"
#include "RtspSessionTestAccess.h"

#include <gtest/gtest.h>

using namespace Vantora::Rtsp;

namespace {

// Unix seconds in UTC. Midnight of that day is 1614556800, and 9 h 30 min 5 s add 34205. The
// second value lies 1795 seconds later and serves as the end of closed ranges.
constexpr int64_t k20210301T093005Z = 1614591005;
constexpr int64_t k20210301T100000Z = 1614592800;

// Each test gets its own io_context. Sessions and tracks are locals of the test bodies, so they
// are gone before the io they were built on.
struct RtspSessionTest : ::testing::Test {
    // Initialize has already run on return, so the base URL and the socket's port can be read at
    // once. The session has no session id yet, which is why a test that expects a Session header
    // must plant one.
    std::shared_ptr<RtspSession> Make(RtspPlayControlType type, TransportMethod method = TransportMethod::TcpInterleaved,
                                      const std::string& url = "rtsp://10.0.0.2/profile2/media.smp") {
        auto session = std::make_shared<RtspSession>(io);
        session->Initialize(type, url, method, "", "", 10, "");
        return session;
    }
    // The flags are positional: video, audio, metadata, best shot. The command type stays at its
    // default, unlike in PlayItem.
    static std::shared_ptr<RtspCommandItem> SetupItem(bool video, bool audio, bool metadata, bool bestShot) {
        auto item = std::make_shared<RtspCommandItem>();
        item->setupParam = RtspSetupParam{video, audio, metadata, bestShot};
        return item;
    }
    static std::shared_ptr<RtspCommandItem> PlayItem(const RtspPlaybackParam& p) {
        auto item = std::make_shared<RtspCommandItem>();
        item->commandType = RtspCommandType::Play;
        item->playbackParam = p;
        return item;
    }
    // Builds a successful reply by hand. Without a contentBase the header is left out altogether,
    // which makes the session resolve track URLs against its own URL.
    static std::shared_ptr<RtspSocketResponse> Describe(const std::string& sdp, const std::string& contentBase = {}) {
        auto response = std::make_shared<RtspSocketResponse>();
        response->isSuccess = true;
        response->statusCode = 200;
        response->content = sdp;
        if (!contentBase.empty()) {
            response->headers.emplace("content-base", contentBase);
        }
        return response;
    }
    boost::asio::io_context io;
};

TEST_F(RtspSessionTest, NormalisesTheUrlAndPicksTheSocketByTransport) {
    // A missing scheme becomes rtsp, and http or https is replaced by it whatever its case, while
    // an existing RTSP prefix keeps its spelling. A port in the URL wins, as 8443 does; otherwise
    // the transport decides: 554 for TCP and UDP, 80 for the HTTP tunnel, 443 for HTTPS.
    const struct {
        const char* url;
        TransportMethod method;
        const char* base;
        uint16_t port;
    } cases[] = {
        {"10.0.0.2/live", TransportMethod::TcpInterleaved, "rtsp://10.0.0.2/live", 554},
        {"HTTP://10.0.0.2/live", TransportMethod::HttpTunnel, "rtsp://10.0.0.2/live", 80},
        {"https://10.0.0.2:8443/live", TransportMethod::HttpsTunnel, "rtsp://10.0.0.2:8443/live", 8443},
        {"RTSP://10.0.0.2/live", TransportMethod::UdpUnicast, "RTSP://10.0.0.2/live", 554},
        {"rtsp://10.0.0.2/live", TransportMethod::HttpsTunnel, "rtsp://10.0.0.2/live", 443},
    };
    for (const auto& c : cases) {
        auto session = Make(Live, c.method, c.url);
        EXPECT_EQ(session->BaseUrl(), c.base) << c.url;
        EXPECT_EQ(session->Socket()->GetPort(), c.port) << c.url;
    }
}

TEST_F(RtspSessionTest, DescribeHeaders) {
    // The best-shot flag adds its Require line for Live and RecorderPlayback, but CameraPlayback
    // and OnvifReplay ignore it. BackChannel and QzfReplay bring a Require line of their own
    // without the flag. Require comes before Accept throughout.
    const struct {
        RtspPlayControlType type;
        bool bestShot;
        const char* expected;
    } cases[] = {
        {Live, false, "Accept: application/sdp\r\n"},
        {Live, true, "Require: Bestshot\r\nAccept: application/sdp\r\n"},
        {RecorderPlayback, true, "Require: Bestshot\r\nAccept: application/sdp\r\n"},
        {BackChannel, false, "Require: www.onvif.org/ver20/backchannel\r\nAccept: application/sdp\r\n"},
        {QzfReplay, false, "Require: qzf-replay\r\nAccept: application/sdp\r\n"},
        {CameraPlayback, true, "Accept: application/sdp\r\n"},
        {OnvifReplay, true, "Accept: application/sdp\r\n"},
    };
    for (const auto& c : cases) {
        auto session = Make(c.type);
        EXPECT_EQ(session->MakeRtspDescribeMessage(SetupItem(true, true, false, c.bestShot)), c.expected) << c.type;
    }
}

TEST_F(RtspSessionTest, SetupHeadersByTransportAndKind) {
    auto tcp = Make(Live);
    auto track = std::make_shared<RtpSession>(io);
    track->SetupTcpInterleaved(0, 1);
    EXPECT_EQ(tcp->MakeRtspSetupMessage(track, nullptr), "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n");
    track->SetupTcpInterleaved(2, 3);
    // The first SETUP has no id to send, since the server hands it out in its reply. Later ones
    // must name it so that their tracks join the same session.
    RtspSessionTestAccess::SetSessionId(*tcp, "ABC123");
    EXPECT_EQ(tcp->MakeRtspSetupMessage(track, nullptr),
              "Transport: RTP/AVP/TCP;unicast;interleaved=2-3\r\nSession: ABC123\r\n");

    // These sessions have no id, so just the Require line varies. CameraPlayback asks for the
    // time-zone feature here but for onvif-replay in PLAY, as the play cases below show, so the
    // two builders cannot share one table.
    const struct {
        RtspPlayControlType type;
        const char* require;
    } requires[] = {{Live, ""},
                    {BackChannel, "Require: www.onvif.org/ver20/backchannel\r\n"},
                    {CameraPlayback, "Require: orlenta-replay-timezone\r\n"},
                    {CameraPlaybackByUrl, "Require: orlenta-replay-timezone\r\n"},
                    {RecorderPlayback, "Require: onvif-replay\r\n"},
                    {OnvifReplay, "Require: onvif-replay\r\n"},
                    {QzfReplay, "Require: qzf-replay\r\n"}};
    // The track is reused from above and still holds channels 2 and 3.
    for (const auto& r : requires) {
        auto session = Make(r.type);
        EXPECT_EQ(session->MakeRtspSetupMessage(track, nullptr),
                  std::string("Transport: RTP/AVP/TCP;unicast;interleaved=2-3\r\n") + r.require);
    }

    // Multicast differs from unicast by one word here and still sends the client's own ports.
    for (auto method : {TransportMethod::UdpUnicast, TransportMethod::UdpMulticast}) {
        auto udp = Make(Live, method);
        auto udpTrack = std::make_shared<RtpSession>(io);
        udpTrack->CreateUDPSocket(false, 0);
        // The port numbers are not known beforehand, so the expected text is built from what the
        // track reports after opening its sockets.
        const std::string ports =
            std::to_string(udpTrack->RtpLocalPort()) + "-" + std::to_string(udpTrack->RtcpLocalPort());
        // By RTP convention the RTP port is even and RTCP takes the odd one above it.
        EXPECT_EQ(udpTrack->RtpLocalPort() % 2, 0);
        EXPECT_EQ(udp->MakeRtspSetupMessage(udpTrack, nullptr),
                  std::string("Transport: RTP/AVP;") +
                      (method == TransportMethod::UdpMulticast ? "multicast;" : "unicast;") + "client_port=" + ports +
                      "\r\n");
        udpTrack->Close();
    }
}

struct PlayCase {
    const char* name;
    RtspPlayControlType type;
    // Filled by position. The cases show the effect: the first flag sets Rate-Control to yes or
    // no, the second adds Immediate, then come the begin and end in Unix seconds, and the sixth
    // value is the speed. The last picks the Frames header: 0 for none, 1 all, 2 intra, 3
    // predicted.
    RtspPlaybackParam param;
    const char* expected;
};

TEST_F(RtspSessionTest, PlayHeadersOfEveryKind) {
    // A speed of 100000 stands for a single frame step. RecorderPlayback and QzfReplay turn it
    // into a scale of +0.0, and -100000 into -0.0. OnvifReplay has no such rule and prints
    // 100000.000 like an ordinary speed.
    const RtspPlaybackParam step{true, false, k20210301T093005Z, 0, false, 100000.0f, 2};
    // A begin of 0 gives npt=0.000-, a begin alone an open clock range, and both times a closed
    // one. Without rate control only the direction of the speed survives: 4.0 becomes 1.0, -2.0
    // becomes -1.0, and 0 sends no Scale. CameraPlayback writes the plain speed first and then the
    // Scale that follows this rule, hence two such headers. CameraPlaybackByUrl keeps npt=0.000-
    // even with a begin, because its position goes into the URL.
    const PlayCase cases[] = {
        {"live", Live, {}, "Session: S1\r\nRange: npt=0.000-\r\n"},
        {"talk", BackChannel, {}, "Session: S1\r\nRequire: www.onvif.org/ver20/backchannel\r\n"},
        {"recorder step forward", RecorderPlayback, step,
         "Session: S1\r\nRequire: onvif-replay\r\nRange: clock=20210301T093005Z-\r\nFrames: intra\r\n"
         "Rate-Control: yes\r\nScale: +0.0\r\n"},
        {"recorder step backward, immediate", RecorderPlayback,
         {true, true, k20210301T093005Z, 0, false, -100000.0f, 0},
         "Session: S1\r\nRequire: onvif-replay\r\nRange: clock=20210301T093005Z-\r\nRate-Control: yes\r\n"
         "Scale: -0.0\r\nImmediate: yes\r\n"},
        {"onvif replay has no frame steps", OnvifReplay, step,
         "Session: S1\r\nRequire: onvif-replay\r\nRange: clock=20210301T093005Z-\r\nFrames: intra\r\n"
         "Rate-Control: yes\r\nScale: 100000.000\r\n"},
        {"qzf replay steps, closed range", QzfReplay,
         {true, false, k20210301T093005Z, k20210301T100000Z, false, 100000.0f, 1},
         "Session: S1\r\nRequire: qzf-replay\r\nRange: clock=20210301T093005Z-20210301T100000Z\r\nFrames: all\r\n"
         "Rate-Control: yes\r\nScale: +0.0\r\n"},
        {"download at full speed", RecorderPlayback, {false, false, k20210301T093005Z, k20210301T100000Z, false, 4.0f, 3},
         "Session: S1\r\nRequire: onvif-replay\r\nRange: clock=20210301T093005Z-20210301T100000Z\r\n"
         "Frames: predicted\r\nRate-Control: no\r\nScale: 1.0\r\n"},
        {"backwards download", RecorderPlayback, {false, false, 0, 0, false, -2.0f, 0},
         "Session: S1\r\nRequire: onvif-replay\r\nRange: npt=0.000-\r\nRate-Control: no\r\nScale: -1.0\r\n"},
        {"no scale at speed 0 without rate control", OnvifReplay, {false, false, 0, 0, false, 0.0f, 0},
         "Session: S1\r\nRequire: onvif-replay\r\nRange: npt=0.000-\r\nRate-Control: no\r\n"},
        {"camera playback carries two scales", CameraPlayback, {false, false, k20210301T093005Z, 0, false, 2.0f, 0},
         "Session: S1\r\nRequire: onvif-replay\r\nRange: clock=20210301T093005Z-\r\nScale: 2.000\r\n"
         "Rate-Control: no\r\nScale: 1.0\r\n"},
        {"camera playback by URL", CameraPlaybackByUrl, {true, false, k20210301T093005Z, 0, false, -2.0f, 0},
         "Session: S1\r\nRequire: orlenta-replay-timezone\r\nRange: npt=0.000-\r\nScale: -2.000\r\n"
         "Rate-Control: yes\r\nScale: -2.000\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto session = Make(c.type);
        RtspSessionTestAccess::SetSessionId(*session, "S1");
        // The builder also hands back the request URL through this argument. It is not checked
        // here; the next test does that.
        std::string url;
        EXPECT_EQ(session->MakeRtspPlayMessage(PlayItem(c.param), url), c.expected);
    }
}

TEST_F(RtspSessionTest, PlayUrlsAndBaseUrls) {
    auto live = Make(Live);
    std::string url;
    live->MakeRtspPlayMessage(PlayItem({}), url);
    EXPECT_EQ(url, "rtsp://10.0.0.2/profile2/media.smp");
    // With a content base the live URL comes from it, less its closing slash, so the result equals
    // the one before.
    RtspSessionTestAccess::SetContentBase(*live, "rtsp://10.0.0.2/profile2/media.smp/");
    live->MakeRtspPlayMessage(PlayItem({}), url);
    EXPECT_EQ(url, "rtsp://10.0.0.2/profile2/media.smp");
    // Just one slash is taken off the end: two become one.
    EXPECT_EQ(live->GetBaseUrl("rtsp://a/b", "rtsp://c/d//"), "rtsp://c/d/");

    // A recorder keeps the URL it was opened with, even when the server names another base.
    auto recorder = Make(RecorderPlayback);
    RtspSessionTestAccess::SetContentBase(*recorder, "rtsp://other/base/");
    recorder->MakeRtspPlayMessage(PlayItem({true, false, 0, 0, false, 1.0f, 0}), url);
    EXPECT_EQ(url, "rtsp://10.0.0.2/profile2/media.smp");

    // The camera's playback URL travels with the position.
    const std::string setupUrl =
        "rtsp://10.0.0.3/recording/20210301090000-20210301100000/OverlappedID=0/play.smp";
    auto byUrl = Make(CameraPlaybackByUrl, TransportMethod::TcpInterleaved, setupUrl);
    // Stores the parts of the URL, from which the play builder puts together a new one for each
    // position.
    RtspSessionTestAccess::SetPlaybackInfo(*byUrl, setupUrl);
    // A begin of 0 means no position is asked for, so the setup URL goes out with its whole time
    // range.
    byUrl->MakeRtspPlayMessage(PlayItem({true, false, 0, 0, false, 1.0f, 0}), url);
    EXPECT_EQ(url, setupUrl);
    // The range segment is replaced by the single time 20210301093005, while the prefix and the
    // OverlappedID part stay. The new URL is also stored in the session, where later calls find
    // it.
    byUrl->MakeRtspPlayMessage(PlayItem({true, false, k20210301T093005Z, 0, false, 1.0f, 0}), url);
    EXPECT_EQ(url, "rtsp://10.0.0.3/recording/20210301093005/OverlappedID=0/play.smp");
    EXPECT_EQ(byUrl->PlaybackUrlInfo().playbackUrl, url);
    // With the fifth parameter set, the stored URL is sent again and the new begin of 10:00:00
    // does not enter it.
    byUrl->MakeRtspPlayMessage(PlayItem({true, false, k20210301T100000Z, 0, true, 1.0f, 0}), url);
    EXPECT_EQ(url, "rtsp://10.0.0.3/recording/20210301093005/OverlappedID=0/play.smp");
}

TEST_F(RtspSessionTest, PauseAndTeardownHeaders) {
    auto live = Make(Live);
    // Before a SETUP reply there is no id, and the header text is empty rather than a Session line
    // without a value.
    EXPECT_EQ(live->MakeRtspPauseMessage(), "");
    RtspSessionTestAccess::SetSessionId(*live, "S9");
    EXPECT_EQ(live->MakeRtspPauseMessage(), "Session: S9\r\n");
    EXPECT_EQ(live->MakeRtspTeardownMessage(), "Session: S9\r\n");
    auto talk = Make(BackChannel);
    RtspSessionTestAccess::SetSessionId(*talk, "S9");
    // The back channel repeats its Require line in TEARDOWN, after the Session line.
    EXPECT_EQ(talk->MakeRtspTeardownMessage(), "Session: S9\r\nRequire: www.onvif.org/ver20/backchannel\r\n");
}

TEST(RtspSessionHelpers, CameraUrlsTimesAndPorts) {
    VxapiCameraPlabackInfo info;
    // The prefix is what stands before /recording/, and the overlapped part is what lies between
    // the time and /play.smp, with its leading slash. Keeping that slash lets an absent part be an
    // empty string, as in the next URL.
    EXPECT_TRUE(LoadVxapiCameraUrl("rtsp://c/x/recording/20210301T0900/OverlappedID=3/play.smp", info));
    EXPECT_EQ(info.urlPrefix, "rtsp://c/x");
    EXPECT_EQ(info.overlappedPart, "/OverlappedID=3");
    VxapiCameraPlabackInfo plain;
    EXPECT_TRUE(LoadVxapiCameraUrl("rtsp://c/recording/20210301T0900/play.smp", plain));
    EXPECT_EQ(plain.overlappedPart, "");
    // Each URL lacks /recording/ or /play.smp, or has them in the wrong order.
    for (const char* bad : {"rtsp://c/recording/x", "rtsp://c/x/play.smp", "rtsp://c/play.smp/recording/x", "a/play.smp"}) {
        VxapiCameraPlabackInfo refused;
        EXPECT_FALSE(LoadVxapiCameraUrl(bad, refused)) << bad;
    }

    // The form with T and Z is used in clock ranges, the bare digits in camera playback URLs.
    EXPECT_EQ(GetAbsTimeString(k20210301T093005Z, true), "20210301T093005Z");
    EXPECT_EQ(GetAbsTimeString(k20210301T093005Z, false), "20210301093005");
    EXPECT_TRUE(float_compare_same(100000.0f, 100000.0f));
    // A speed just below the step value must stay an ordinary speed.
    EXPECT_FALSE(float_compare_same(100000.0f, 99999.0f));

    const struct {
        const char* text;
        uint16_t first;
        uint16_t second;
    } ports[] = {{"5000-5001", 5000, 5001}, {"6970", 6970, 6970}, {"", 1, 2}, {" 7 - 9 ", 7, 9}, {"x-9", 1, 9}};
    for (const auto& p : ports) {
        // The starting values 1 and 2 show which outputs were written. Empty text leaves both
        // alone, x-9 changes just the second, and a single port such as 6970 fills both.
        uint16_t a = 1;
        uint16_t b = 2;
        GetPortFromTransportParams(p.text, a, b);
        EXPECT_EQ(a, p.first) << p.text;
        EXPECT_EQ(b, p.second) << p.text;
    }

    // From 6 seconds on, the period is half the time-out, rounded down, so 11 gives 5. Time-outs
    // from 1 to 5 give 1 second, and 0 gives 0.
    const std::pair<uint32_t, uint32_t> periods[] = {{0, 0}, {1, 1}, {4, 1}, {5, 1}, {6, 3}, {10, 5}, {11, 5}, {60, 30}};
    for (const auto& [timeout, period] : periods) {
        EXPECT_EQ(RtspSession::KeepAlivePeriodSec(timeout), period) << timeout;
    }
}

// Covers a relative control URL, a codec that gets dropped and an absolute control URL. The audio
// has no rtpmap, as payload type 0 is statically assigned to PCMU.
const char* kThreeTracks =
    "v=0\r\n"
    "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\na=control:trackID=1\r\n"
    "m=video 0 RTP/AVP 98\r\na=rtpmap:98 VP8/90000\r\na=control:trackID=2\r\n"
    "m=audio 0 RTP/AVP 0\r\na=control:rtsp://10.0.0.9/abs/track3\r\n";

TEST_F(RtspSessionTest, DescribeReplyMakesTracksWithUrlsAndChannels) {
    auto session = Make(Live);
    auto response = Describe(kThreeTracks, "rtsp://10.0.0.2/base/");
    ASSERT_TRUE(session->ParseDescribeResponse(SetupItem(true, true, false, false), response));
    const auto& tracks = session->Tracks();
    ASSERT_EQ(tracks.size(), 2u);  // VP8 has no depacketiser
    EXPECT_EQ(tracks[0]->url, "rtsp://10.0.0.2/base/trackID=1");
    EXPECT_EQ(tracks[0]->rtpChannel, 0u);
    EXPECT_EQ(tracks[1]->url, "rtsp://10.0.0.9/abs/track3");
    // Channels follow the position in the SDP, not in the track list. The audio is the third
    // media, index 2, so it gets 2 * 2 = 4 and 5, and the dropped VP8 leaves 2 and 3 unused.
    EXPECT_EQ(tracks[1]->rtpChannel, 4u);
    EXPECT_EQ(tracks[1]->rtcpChannel, 5u);

    auto noBase = Make(Live);
    ASSERT_TRUE(noBase->ParseDescribeResponse(SetupItem(true, false, false, false), Describe(kThreeTracks)));
    ASSERT_EQ(noBase->Tracks().size(), 1u);
    EXPECT_EQ(noBase->Tracks()[0]->url, "rtsp://10.0.0.2/profile2/media.smp/trackID=1");

    // A base without a closing slash gets one before the relative control value is added;
    // otherwise the two would run together.
    auto baseWithoutSlash = Make(Live);
    ASSERT_TRUE(baseWithoutSlash->ParseDescribeResponse(SetupItem(true, false, false, false),
                                                        Describe(kThreeTracks, "rtsp://10.0.0.2/base")));
    EXPECT_EQ(baseWithoutSlash->Tracks()[0]->url, "rtsp://10.0.0.2/base/trackID=1");
}

TEST_F(RtspSessionTest, DescribeReplyFiltersTracks) {
    // Direction separates the two audio entries: recvonly is sound to listen to, sendonly is the
    // talk channel. The MetaImageSession line marks a track that is announced as video but is not
    // treated as the camera picture.
    const char* sdp =
        "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\na=control:v\r\n"
        "m=video 0 RTP/AVP 26\r\ni=MetaImageSession\r\na=control:best\r\n"
        "m=audio 0 RTP/AVP 0\r\na=recvonly\r\na=control:a\r\n"
        "m=audio 0 RTP/AVP 0\r\na=sendonly\r\na=control:talk\r\n"
        "m=application 0 RTP/AVP 107\r\na=rtpmap:107 vnd.onvif.metadata/90000\r\na=control:meta\r\n";
    auto videoOff = Make(Live);
    // Only metadata is asked for. The MetaImageSession track comes along although video is off, so
    // it does not depend on the video flag.
    ASSERT_TRUE(videoOff->ParseDescribeResponse(SetupItem(false, false, true, false), Describe(sdp)));
    std::vector<std::string> urls;
    for (const auto& t : videoOff->Tracks()) {
        urls.push_back(t->url.substr(t->url.rfind('/') + 1));
    }
    EXPECT_EQ(urls, (std::vector<std::string>{"best", "meta"}));

    auto talk = Make(BackChannel);
    auto item = std::make_shared<RtspCommandItem>();
    // This command type selects the sendonly audio without any setup parameters and gives the
    // track a sink to write sound into.
    item->commandType = RtspCommandType::SetupBackChannel;
    ASSERT_TRUE(talk->ParseDescribeResponse(item, Describe(sdp)));
    ASSERT_EQ(talk->Tracks().size(), 1u);
    EXPECT_TRUE(talk->Tracks()[0]->backChannelSink != nullptr);
    EXPECT_EQ(talk->Tracks()[0]->url.substr(talk->Tracks()[0]->url.rfind('/') + 1), "talk");

    auto nothing = Make(Live);
    auto response = Describe(sdp);
    EXPECT_FALSE(nothing->ParseDescribeResponse(SetupItem(false, false, false, false), Describe("m=audio 0 RTP/AVP 0\r\n")));
    // The item carries no setup parameters, so no track is made even from a full SDP. The failure
    // is written into the response itself, turning its isSuccess from true to false and setting
    // the message.
    EXPECT_FALSE(nothing->ParseDescribeResponse(std::make_shared<RtspCommandItem>(), response));
    EXPECT_FALSE(response->isSuccess);
    EXPECT_EQ(response->message, "Create RTP Source failed");
}

TEST_F(RtspSessionTest, SetupReplySessionAndTransport) {
    // The id ends before the time-out parameter. A missing or unreadable time-out gives 60, and
    // 120 also comes out as 60. A value of 0 is kept, for which KeepAlivePeriodSec gives 0 as
    // well.
    const struct {
        const char* session;
        const char* id;
        uint32_t timeout;
    } cases[] = {{"ABC;timeout=30", "ABC", 30},
                 {"ABC;timeout=120", "ABC", 60},
                 {"ABC", "ABC", 60},
                 {"ABC; timeout = 10 ", "ABC", 60},
                 {"ABC;timeout=x", "ABC", 60},
                 {"ABC;timeout=0", "ABC", 0},
                 {"ABC;x=1;timeout=30", "ABC;x=1;timeout=30", 60}};
    for (const auto& c : cases) {
        auto session = Make(Live);
        RtspSessionTestAccess::AddInterleavedTrack(*session, 0);
        auto reply = std::make_shared<RtspSocketResponse>();
        reply->isSuccess = true;
        reply->headers.emplace("session", c.session);
        reply->headers.emplace("transport", "RTP/AVP/TCP;unicast;interleaved=2-3");
        ASSERT_TRUE(session->ParseSetupResponse(0, nullptr, reply)) << c.session;
        EXPECT_EQ(session->SessionId(), c.id) << c.session;
        EXPECT_EQ(session->KeepAliveTimeoutSec(), c.timeout) << c.session;
        EXPECT_EQ(session->Tracks()[0]->sessionId, c.id);
        // The channels in the server's reply win over those the track was set up with.
        EXPECT_EQ(session->Tracks()[0]->rtpChannel, 2u);
        EXPECT_EQ(session->Tracks()[0]->rtcpChannel, 3u);
    }

    auto session = Make(Live);
    RtspSessionTestAccess::AddInterleavedTrack(*session, 0);
    auto reply = std::make_shared<RtspSocketResponse>();
    reply->isSuccess = true;
    reply->headers.emplace("session", "XYZ;timeout=20");
    // The Session header is read before Transport, so a reply without Transport fails but still
    // leaves the id and time-out in the session.
    EXPECT_FALSE(session->ParseSetupResponse(0, nullptr, reply));
    EXPECT_FALSE(reply->isSuccess);
    EXPECT_EQ(reply->message, "Can not find Transport field");
    EXPECT_EQ(session->SessionId(), "XYZ");
    EXPECT_EQ(session->KeepAliveTimeoutSec(), 20u);
}

} // namespace
