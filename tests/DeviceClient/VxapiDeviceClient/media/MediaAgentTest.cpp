// MediaAgent on a real RTSP session: the gst-rtsp-server test server for live media, a
// scripted peer for refusals and the PLAY requests of play controls.
#include "HttpTestSupport.h"
#include "MediaAgent.h"
#include "MediaTestSupport.h"
#include "PeerProcess.h"
#include "RtspClient.h"
#include "TestPaths.h"
#include "ThreadPool.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <future>

namespace {

using namespace Vantora;
using namespace Vantora::Device;
using namespace Vantora::Test;
using ResponsePtr = std::shared_ptr<Rtsp::RtspResponse>;

constexpr auto kWait = std::chrono::seconds(30);

struct MediaAgentTest : ::testing::Test {
    void SetUp() override {
        VANTORA_REQUIRE_PROGRAM("ffmpeg", "ffmpeg");
        VANTORA_REQUIRE_RTSP_TEST_SERVER();
        streaming.Start();
    }
    void TearDown() override { streaming.Stop(); }

    void StartServer(const std::string& user = {}, const std::string& password = {}) {
        const std::string clip = dir.file("clip.mp4");
        ASSERT_TRUE(MakeH264Clip(clip, 30)) << ReadFile(clip + ".log");
        RtspTestServer::Options options;
        options.mounts = {{"/live", H264Launch(clip)}};
        options.user = user;
        options.password = password;
        ASSERT_TRUE(server.Start(options, dir.file("server.log"))) << server.error();
    }
    std::shared_ptr<MediaAgent> MakeAgent(const std::string& channel = "1", StreamType type = LiveHigh) {
        std::string device = "device", profile = "1", session;
        return std::make_shared<MediaAgent>(streaming.ioContext(), device, channel, type, profile, session);
    }
    // Starts the agent's session and waits for the answer of its SETUP or PLAY.
    ResponsePtr InitPlay(const std::shared_ptr<MediaAgent>& agent, const std::string& url,
                         const std::string& password = {}, Rtsp::RtspPlayControlType type = Rtsp::Live) {
        auto answer = std::make_shared<std::promise<ResponsePtr>>();
        auto future = answer->get_future();
        agent->RtspClientInitPlay(type, Rtsp::TransportMethod::TcpInterleaved, url, password.empty() ? "" : "admin",
                                  password, std::nullopt, [answer](const ResponsePtr& r) { answer->set_value(r); });
        if (future.wait_for(kWait) != std::future_status::ready) {
            ADD_FAILURE() << "no answer to the RTSP open";
            return nullptr;
        }
        return future.get();
    }

    TempDir dir;
    RtspTestServer server;
    Library::ThreadPool streaming{2};
    FrameLog frames;
};

// Viewers registered B first get each frame A first, then B, as the same object; a second
// registration of a media id replaces its handler.
TEST_F(MediaAgentTest, FansEveryFrameOutInMediaIdOrderAsOneObject) {
    StartServer();
    auto agent = MakeAgent();
    agent->AddMediaStreamHandler("B", frames.Viewer("B"));
    agent->AddMediaStreamHandler("A", frames.Viewer("replaced"));
    agent->AddMediaStreamHandler("A", frames.Viewer("A"));
    EXPECT_EQ(agent->MediaIds(), (std::vector<std::string>{"A", "B"}));
    const auto answer = InitPlay(agent, server.Url("/live"));
    ASSERT_TRUE(answer);
    ASSERT_TRUE(answer->isSuccess) << answer->statusCode;
    ASSERT_TRUE(frames.WaitFor("B", 20));
    agent->close();

    const auto entries = frames.Entries();
    EXPECT_EQ(frames.Count("replaced"), 0);
    ASSERT_GE(entries.size(), 40u);
    for (std::size_t i = 0; i + 1 < entries.size(); i += 2) {
        EXPECT_EQ(entries[i].first, "A") << i;
        EXPECT_EQ(entries[i + 1].first, "B") << i;
        EXPECT_EQ(entries[i].second.get(), entries[i + 1].second.get()) << i;
    }
}

// Once close returns, no handler of the agent runs again, while another agent of the same
// stream goes on receiving.
TEST_F(MediaAgentTest, CloseStopsEveryHandlerAtOnce) {
    StartServer();
    auto closing = MakeAgent();
    auto going = MakeAgent();
    closing->AddMediaStreamHandler("closing", frames.Viewer("closing"));
    going->AddMediaStreamHandler("going", frames.Viewer("going"));
    ASSERT_TRUE(InitPlay(closing, server.Url("/live"))->isSuccess);
    ASSERT_TRUE(InitPlay(going, server.Url("/live"))->isSuccess);
    ASSERT_TRUE(frames.WaitFor("closing", 5));
    closing->close();
    const int atClose = frames.Count("closing");
    bool emptied = false;
    closing->RemoveMediaStreamHandler("closing", emptied);
    EXPECT_TRUE(emptied);
    ASSERT_TRUE(frames.WaitFor("going", frames.Count("going") + 25));
    EXPECT_EQ(frames.Count("closing"), atClose);
    going->close();
}

// A dropped connection is reported once per registered media id, in ascending order; the
// handlers stay registered.
TEST_F(MediaAgentTest, DropIsReportedOncePerMediaId) {
    StartServer();
    auto agent = MakeAgent();
    auto silent = MakeAgent();
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> reported;
    agent->SetMediaDisconnectedHandler([&](const std::string& id) {
        std::lock_guard<std::mutex> lock(mutex);
        reported.push_back(id);
        changed.notify_all();
    });
    for (const char* id : {"m3", "m1", "m2"}) {
        agent->AddMediaStreamHandler(id, frames.Viewer(id));
    }
    silent->AddMediaStreamHandler("silent", frames.Viewer("silent"));
    ASSERT_TRUE(InitPlay(agent, server.Url("/live"))->isSuccess);
    ASSERT_TRUE(InitPlay(silent, server.Url("/live"))->isSuccess);
    ASSERT_TRUE(frames.WaitFor("m1", 1));
    EXPECT_FALSE(agent->IsDisconnected());
    server.Stop();
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(WaitUntil(changed, lock, [&] { return reported.size() >= 3; }, kWait));
        EXPECT_EQ(reported, (std::vector<std::string>{"m1", "m2", "m3"}));
    }
    EXPECT_TRUE(agent->IsDisconnected());
    EXPECT_TRUE(agent->CheckMediaUUID("m2"));
    // The agent without a handler reports nothing, and its drop is still noticed.
    EXPECT_TRUE(WaitUntil([&] { return silent->IsDisconnected(); }, kWait));
    agent->close();
    silent->close();
}

// SETUP refused: the caller gets that answer and no PLAY is sent. SETUP accepted and PLAY
// refused: the caller gets the PLAY's answer.
TEST_F(MediaAgentTest, AnswersTheFailedSetupOrThePlay) {
    StartServer("admin", "right-password");
    auto refused = MakeAgent();
    const auto setup = InitPlay(refused, server.Url("/live"), "wrong-password");
    ASSERT_TRUE(setup);
    EXPECT_FALSE(setup->isSuccess);
    EXPECT_EQ(setup->statusCode, 401);
    refused->close();
    EXPECT_EQ(CountOf(server.LogText(), "REQUEST PLAY"), 0u);

    ScriptedRtspPeer peer;
    peer.SetStatus("PLAY", 454);
    auto agent = MakeAgent();
    const auto play = InitPlay(agent, peer.Url("/live"));
    ASSERT_TRUE(play);
    EXPECT_FALSE(play->isSuccess);
    EXPECT_EQ(play->statusCode, 454);
    EXPECT_EQ(peer.RequestsOf("SETUP").size(), 1u);
    EXPECT_EQ(peer.RequestsOf("PLAY").size(), 1u);
    agent->close();
}

// Steps in one direction move one second per step from the last; any other control in
// between makes the next step use the time it is given again.
TEST_F(MediaAgentTest, RepeatedStepsAdvanceOneSecondFromTheLast) {
    ScriptedRtspPeer peer;
    auto agent = MakeAgent("1", PlaybackHigh);
    ASSERT_TRUE(InitPlay(agent, peer.Url("/PlaybackChannel/0/media.smp"), {}, Rtsp::RecorderPlayback)->isSuccess);

    struct Step {
        ControlType type;
        std::int64_t startTime;  // what the device client passes
        const char* range;       // what the PLAY asks for; empty for a PAUSE
    };
    const Step steps[] = {
        {ControlType::StepForward, 101, "clock=19700101T000141Z-"},
        {ControlType::StepForward, 101, "clock=19700101T000142Z-"},
        {ControlType::StepForward, 101, "clock=19700101T000143Z-"},
        {ControlType::Pause, 0, ""},
        {ControlType::StepForward, 101, "clock=19700101T000141Z-"},
        {ControlType::Play, 200, "clock=19700101T000320Z-"},
        {ControlType::StepBackward, 99, "clock=19700101T000139Z-"},
        {ControlType::StepBackward, 99, "clock=19700101T000138Z-"},
    };
    const std::size_t playsBefore = peer.RequestsOf("PLAY").size();
    for (const auto& step : steps) {
        Rtsp::RtspPlaybackParam param;
        param.rateControl = true;
        param.startTime = step.startTime;
        param.speed = step.type == ControlType::StepForward    ? 100000.0f
                      : step.type == ControlType::StepBackward ? -100000.0f
                                                               : 1.0f;
        auto answer = std::make_shared<std::promise<ResponsePtr>>();
        auto future = answer->get_future();
        agent->RtspClientPlayControl(step.type, param, [answer](const ResponsePtr& r) { answer->set_value(r); });
        ASSERT_EQ(future.wait_for(kWait), std::future_status::ready);
        EXPECT_TRUE(future.get()->isSuccess);
    }
    const auto plays = peer.RequestsOf("PLAY");
    ASSERT_EQ(plays.size() - playsBefore, 7u);
    std::size_t play = playsBefore;
    for (const auto& step : steps) {
        if (step.type == ControlType::Pause) {
            continue;
        }
        EXPECT_EQ(HeaderValue(plays[play], "Range"), step.range) << play;
        ++play;
    }
    EXPECT_EQ(peer.RequestsOf("PAUSE").size(), 1u);
    agent->close();
}

// Opens still waiting when the agent closes learn it: a closed RTSP client answers nothing.
TEST_F(MediaAgentTest, CloseAnswersOpensStillWaiting) {
    auto agent = MakeAgent();
    std::vector<ErrorCode> codes;
    for (int i = 0; i < 2; ++i) {
        agent->AddMediaOpenResponseHandler(
            [&codes](const std::shared_ptr<ResponseBase>& r) { codes.push_back(r->errorCode); });
    }
    EXPECT_EQ(agent->GetMediaOpenResponseHandlerCount(), 2);
    agent->close();
    EXPECT_EQ(codes, (std::vector<ErrorCode>{NetworkError, NetworkError}));
    EXPECT_EQ(agent->GetMediaOpenResponseHandlerCount(), 0);
}

} // namespace
