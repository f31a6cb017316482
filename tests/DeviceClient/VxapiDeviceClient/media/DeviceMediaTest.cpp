// Media streams through the device client against the recorder simulator's RTSP side.
#include "ClientTestSupport.h"
#include "DeviceEvents.h"
#include "HttpTestSupport.h"
#include "MediaTestSupport.h"
#include "PeerProcess.h"
#include "RecorderRtspServer.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

using namespace Vantora;
using namespace Vantora::Device;
using namespace Vantora::Test;

struct DeviceMediaTest : ::testing::Test {
    void SetUp() override {
        VANTORA_REQUIRE_PROGRAM("ffmpeg", "ffmpeg");
        const std::string clip = dir.file("clip.h264");
        ASSERT_TRUE(MakeH264Clip(clip, 4, true)) << ReadFile(clip + ".log");
        RecorderSim::SimConfig config;
        config.channels = 4;
        config.rtspPort = 0;
        config.rtsp.enabled = true;
        config.rtsp.clipFile = clip;
        sim = StartRecorder(config);
        ASSERT_TRUE(sim->rtsp());
        const auto answer = h.Connect(SimConnectInfo(*sim));
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->errorCode, NoError) << responseErrorText(answer->errorCode);
        ASSERT_EQ(sim->issuedSessionKeys().size(), 5u);
    }
    void TearDown() override {
        if (HasFailure() && sim && sim->rtsp()) {
            for (const auto& line : sim->rtsp()->requestLines()) {
                std::cout << "recorder: " << line << "\n";
            }
        }
        if (sim) {
            for (const auto& key : sim->issuedSessionKeys()) {
                EXPECT_EQ(logs.Text().find(key), std::string::npos) << "session key in the log";
            }
        }
    }

    std::shared_ptr<Answers> Open(const std::string& mediaID, const std::string& channel = "1",
                                  StreamType type = LiveHigh, const std::string& session = {},
                                  const std::string& profile = "1") {
        auto request = std::make_shared<DeviceMediaOpenRequest>();
        request->deviceID = kDeviceId;
        request->channelID = channel;
        request->mediaID = mediaID;
        request->mediaRequestInfo.streamType = type;
        request->mediaRequestInfo.profileId = profile;
        request->mediaRequestInfo.sessionId = session;
        request->mediaRequestInfo.mediaStreamHandler = frames.Viewer(mediaID);
        if (IsRecorded(type)) {
            request->mediaRequestInfo.startTime = 1614834367000;
        }
        auto answers = std::make_shared<Answers>();
        h.client->DeviceMediaOpen(request, Into(answers));
        return answers;
    }
    static bool IsRecorded(StreamType type) { return type >= PlaybackHigh; }
    ErrorCode OpenAndWait(const std::string& mediaID, const std::string& channel = "1", StreamType type = LiveHigh,
                          const std::string& session = {}) {
        return Code(Open(mediaID, channel, type, session));
    }
    ErrorCode Close(const std::string& mediaID, const std::string& channel = "1") {
        auto request = std::make_shared<DeviceMediaCloseRequest>();
        request->channelID = channel;
        request->mediaID = mediaID;
        auto answers = std::make_shared<Answers>();
        h.client->DeviceMediaClose(request, Into(answers));
        return Code(answers);
    }
    ErrorCode Control(const std::string& mediaID, ControlType type, std::int64_t timeMsec, float speed = 1.0f) {
        auto request = std::make_shared<DeviceMediaControlRequest>();
        request->channelID = "1";
        request->mediaID = mediaID;
        request->controlType = type;
        request->time = timeMsec;
        request->speed = speed;
        auto answers = std::make_shared<Answers>();
        h.client->DeviceMediaControl(request, Into(answers));
        return Code(answers);
    }
    static ErrorCode Code(const std::shared_ptr<Answers>& answers) {
        if (!answers->WaitFor(1)) {
            ADD_FAILURE() << "no answer";
            return UnrecognizedError;
        }
        EXPECT_EQ(answers->Size(), 1u);
        return answers->Items().front()->errorCode;
    }
    std::vector<std::string> KeyHolders() {
        std::vector<std::string> holders;
        for (const auto& key : h.impl().sessionKeysInUse()) {
            holders.push_back(key.sessionID);
        }
        return holders;
    }
    std::size_t RequestsLike(const std::string& text) {
        std::size_t n = 0;
        for (const auto& line : sim->rtsp()->requestLines()) {
            n += line.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    TempDir dir;
    LogCapture logs;
    std::unique_ptr<RecorderSim::Simulator> sim;
    FrameLog frames;
    ClientHarness h;
};

// Live video of channel 1 of a 4-channel recorder: the URL with its profile and the first
// key, at least one key frame, and after the close no session is left on the recorder.
TEST_F(DeviceMediaTest, LiveVideoOfChannelOneArrivesAndCloseEndsTheSession) {
    ASSERT_EQ(OpenAndWait("m1"), NoError);
    EXPECT_TRUE(frames.WaitForKeyFrame("m1"));
    EXPECT_EQ(sim->rtsp()->sessionCount(), 1u);
    EXPECT_EQ(RequestsLike("DESCRIBE rtsp://127.0.0.1:" + std::to_string(sim->rtspPort()) +
                           "/LiveChannel/0/media.smp/profile=1&session=*** 200"),
              1u);
    const auto first = frames.Entries().front().second;
    EXPECT_EQ(first->getMediaType(), Media::MediaTypeVideo);
    EXPECT_EQ(static_cast<const Media::VideoSourceFrame&>(*first).codecType, Media::VideoCodecType::H264);

    EXPECT_EQ(Close("m1"), NoError);
    EXPECT_TRUE(sim->rtsp()->waitForSessionCount(0, kBound));
    EXPECT_EQ(h.impl().mediaAgentCount(), 0u);
    EXPECT_EQ(KeyHolders(), std::vector<std::string>(5, ""));
}

// Two viewers of one stream, the second asking while the first open is under way, share
// one RTSP session and both get the same answer and every frame; the first to leave leaves
// the stream running for the other.
TEST_F(DeviceMediaTest, TwoViewersOfOneStreamShareOneRtspSession) {
    const auto first = Open("viewer-b");
    const auto second = Open("viewer-a");
    EXPECT_EQ(Code(first), NoError);
    EXPECT_EQ(Code(second), NoError);
    ASSERT_TRUE(frames.WaitFor("viewer-a", 10));
    EXPECT_EQ(sim->rtsp()->sessionCount(), 1u);
    EXPECT_EQ(RequestsLike(" SETUP "), 1u);
    EXPECT_EQ(h.impl().mediaAgentCount(), 1u);
    const auto entries = frames.Entries();
    for (std::size_t i = 0; i + 1 < entries.size(); i += 2) {
        EXPECT_EQ(entries[i].first, "viewer-a");
        EXPECT_EQ(entries[i].second.get(), entries[i + 1].second.get());
    }
    // A third viewer of the running stream is answered at once, without RTSP traffic.
    const std::size_t requests = sim->rtsp()->requestLines().size();
    EXPECT_EQ(OpenAndWait("viewer-c"), NoError);
    EXPECT_EQ(sim->rtsp()->requestLines().size(), requests);

    EXPECT_EQ(Close("viewer-b"), NoError);
    EXPECT_EQ(Close("viewer-c"), NoError);
    EXPECT_EQ(Close("nobody"), NoError);
    EXPECT_EQ(Control("nobody", ControlType::Pause, 0), InvalidRequest);
    const int before = frames.Count("viewer-a");
    ASSERT_TRUE(frames.WaitFor("viewer-a", before + 10));
    EXPECT_EQ(sim->rtsp()->sessionCount(), 1u);
    EXPECT_EQ(Close("viewer-a"), NoError);
    EXPECT_TRUE(sim->rtsp()->waitForSessionCount(0, kBound));
    EXPECT_EQ(h.impl().mediaAgentCount(), 0u);
}

// The recorder's refusals reach every waiting opener as error codes; the failed stream is
// gone and a later open makes a new one.
TEST_F(DeviceMediaTest, RtspRefusalsReachEveryWaitingOpener) {
    struct Case {
        const char* method;
        int status;
        ErrorCode code;
    };
    const Case cases[] = {
        {"SETUP", 403, PermissionDenied}, {"DESCRIBE", 560, UserFull}, {"PLAY", 562, UserFull},
        {"PLAY", 454, NetworkError},      {"DESCRIBE", 404, NetworkError},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.status));
        sim->rtsp()->setStatus(c.method, c.status);
        const std::string a = "a" + std::to_string(n), b = "b" + std::to_string(n++);
        const auto first = Open(a);
        const auto second = Open(b);
        EXPECT_EQ(Code(first), c.code);
        EXPECT_EQ(Code(second), c.code);
        EXPECT_EQ(h.impl().mediaAgentCount(), 0u);
        sim->rtsp()->setStatus(c.method, 0);
    }
    EXPECT_EQ(OpenAndWait("after"), NoError);
    EXPECT_TRUE(frames.WaitFor("after", 1));
    EXPECT_EQ(Close("after"), NoError);
}

// Playback sessions get the middle keys, highest first; a playback open refused by the
// channel limit gives back the key it was lent; play controls reach the recorder's PLAY.
TEST_F(DeviceMediaTest, PlaybackKeysLimitAndControls) {
    // Session s1 plays all four channels: the recorder's limit of four playback channels.
    for (const char* channel : {"1", "2", "3", "4"}) {
        ASSERT_EQ(OpenAndWait(std::string("s1-") + channel, channel, PlaybackHigh, "s1"), NoError) << channel;
    }
    EXPECT_EQ(KeyHolders(), (std::vector<std::string>{"", "", "", "s1", ""}));
    EXPECT_EQ(OpenAndWait("s2-1", "1", PlaybackHigh, "s2"), UserFull);
    EXPECT_EQ(KeyHolders(), (std::vector<std::string>{"", "", "", "s1", ""})) << "the refused session kept its key";
    // Live and backup streams are not limited by it.
    EXPECT_EQ(OpenAndWait("live", "1"), NoError);
    EXPECT_EQ(OpenAndWait("backup", "2", BackupHigh, "b1"), NoError);

    EXPECT_EQ(Close("s1-4", "4"), NoError);
    EXPECT_EQ(OpenAndWait("s2-1", "1", PlaybackHigh, "s2"), NoError);
    EXPECT_EQ(KeyHolders(), (std::vector<std::string>{"", "", "s2", "s1", ""}));

    const auto plays = sim->rtsp()->plays();
    ASSERT_FALSE(plays.empty());
    const auto& play = plays.back();
    EXPECT_EQ(play.kind, "playback");
    EXPECT_EQ(play.range, "clock=20210304T050607Z-");
    EXPECT_EQ(play.rateControl, "yes");

    // Steps move one second from the last; the recorder sees each PLAY.
    const std::int64_t t = 1614834400000;
    EXPECT_EQ(Control("s2-1", ControlType::Pause, 0), NoError);
    EXPECT_EQ(Control("s2-1", ControlType::StepForward, t), NoError);
    EXPECT_EQ(Control("s2-1", ControlType::StepForward, t), NoError);
    EXPECT_EQ(Control("s2-1", ControlType::Play, t, 2.0f), NoError);
    const auto after = sim->rtsp()->plays();
    ASSERT_GE(after.size(), 3u);
    EXPECT_EQ(after[after.size() - 3].range, "clock=20210304T050641Z-");
    EXPECT_EQ(after[after.size() - 3].scale, "+0.0");
    EXPECT_EQ(after[after.size() - 2].range, "clock=20210304T050642Z-");
    EXPECT_EQ(after[after.size() - 1].range, "clock=20210304T050640Z-");
    EXPECT_EQ(after[after.size() - 1].scale, "2.000");

    for (const char* id : {"s1-1", "s1-2", "s1-3"}) {
        EXPECT_EQ(Close(id, "1"), NoError);
    }
    EXPECT_EQ(KeyHolders(), (std::vector<std::string>{"", "", "s2", "", ""}));
    for (const char* id : {"s2-1", "live", "backup"}) {
        EXPECT_EQ(Close(id), NoError);
    }
    EXPECT_EQ(KeyHolders(), std::vector<std::string>(5, ""));
    EXPECT_TRUE(sim->rtsp()->waitForSessionCount(0, kBound));
}

// A dropped stream is reported once per viewer; a new open of the same stream does not
// join the dead one but gets an RTSP session of its own.
TEST_F(DeviceMediaTest, DroppedStreamIsReportedAndNotJoinedAgain) {
    ASSERT_EQ(OpenAndWait("m1"), NoError);
    ASSERT_EQ(OpenAndWait("m2"), NoError);
    ASSERT_TRUE(frames.WaitFor("m2", 1));
    sim->rtsp()->dropConnections();
    ASSERT_TRUE(h.events->WaitFor(2));
    std::vector<std::string> dropped;
    for (const auto& event : h.events->Items()) {
        auto media = std::dynamic_pointer_cast<MediaDisconnectedEvent>(event);
        ASSERT_TRUE(media);
        EXPECT_EQ(media->deviceID, kDeviceId);
        EXPECT_EQ(media->channelID, "1");
        dropped.push_back(media->mediaID);
    }
    EXPECT_EQ(dropped, (std::vector<std::string>{"m1", "m2"}));

    ASSERT_EQ(OpenAndWait("m3"), NoError);
    EXPECT_TRUE(frames.WaitFor("m3", 5));
    EXPECT_EQ(h.impl().mediaAgentCount(), 2u);
    EXPECT_EQ(sim->rtsp()->sessionCount(), 1u);
    // A viewer that opens again under its old media id leaves the dead stream.
    ASSERT_EQ(OpenAndWait("m1"), NoError);
    EXPECT_EQ(Close("m2"), NoError);
    EXPECT_EQ(h.impl().mediaAgentCount(), 1u);
    EXPECT_EQ(Close("m1"), NoError);
    EXPECT_EQ(Close("m3"), NoError);
    EXPECT_EQ(h.impl().mediaAgentCount(), 0u);
    EXPECT_TRUE(sim->rtsp()->waitForSessionCount(0, kBound));
}

// A disconnect closes every stream, and an open still waiting for its RTSP answer is
// answered instead of forgotten.
TEST_F(DeviceMediaTest, DisconnectClosesEveryStream) {
    ASSERT_EQ(OpenAndWait("m1"), NoError);
    const auto waiting = Open("m2", "2");
    h.Disconnect();
    EXPECT_EQ(Code(waiting), NetworkError);
    EXPECT_TRUE(sim->rtsp()->waitForSessionCount(0, kBound));
    EXPECT_EQ(h.impl().mediaAgentCount(), 0u);
}

} // namespace

namespace {

// Over an HTTPS tunnel the device's certificate is judged like the HTTP transport's: the
// self-signed certificate the recorder showed at connect is accepted for the tunnel (the
// process-wide checker, which trusts no such certificate, is not asked), so the tunnel
// reaches the recorder's web server.
TEST(DeviceMediaTunnel, HttpsTunnelJudgesTheDeviceCertificateLikeTheHttpTransport) {
    RecorderSim::SimConfig config;
    config.channels = 4;
    config.enableTls = true;
    auto sim = StartRecorder(config);
    LogCapture logs;
    ClientHarness h;
    DeviceConnectInfo info = SimConnectInfo(*sim, true);
    info.mediaProtocolType = RTSP_HTTP;
    const auto connected = h.Connect(info);
    ASSERT_TRUE(connected);
    ASSERT_EQ(connected->errorCode, NoError);
    sim->clearRequestLog();

    auto request = std::make_shared<DeviceMediaOpenRequest>();
    request->channelID = "1";
    request->mediaID = "m1";
    request->mediaRequestInfo.streamType = LiveHigh;
    request->mediaRequestInfo.profileId = "1";
    request->mediaRequestInfo.mediaStreamHandler = [](const FramePtr&) {};
    auto answers = std::make_shared<Answers>();
    h.client->DeviceMediaOpen(request, Into(answers));
    ASSERT_TRUE(answers->WaitFor(1));
    // The simulated recorder has no RTSP tunnel: the open fails, past the TLS handshake.
    EXPECT_NE(answers->Items().front()->errorCode, NoError);
    ASSERT_TRUE(sim->waitForRequests(1, kBound));
    const auto lines = sim->requestLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find(" https GET /LiveChannel/0/media.smp/profile=1&session="), std::string::npos)
        << lines.front();
    EXPECT_EQ(logs.Text().find("Certificate of the device refused"), std::string::npos);
    EXPECT_EQ(h.impl().mediaAgentCount(), 0u);
}

} // namespace
