// The talk back channel through the device client: the gst-rtsp-server test server's ONVIF
// back channel behind a simulated recorder's RTSP port, and a scripted peer for the races.
#include "ClientTestSupport.h"
#include "HttpTestSupport.h"
#include "MediaTestSupport.h"
#include "PeerProcess.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

using namespace Vantora;
using namespace Vantora::Device;
using namespace Vantora::Test;

off_t FileSize(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_size : 0;
}

// The size of a file the peer writes once it has not grown for `quiet`; -1 when it still
// grows at the bound.
off_t SizeOnceQuiet(const std::string& path, std::chrono::milliseconds quiet = std::chrono::seconds(1),
                    std::chrono::seconds bound = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    off_t size = FileSize(path);
    auto since = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const off_t now = FileSize(path);
        if (now != size) {
            size = now;
            since = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - since >= quiet) {
            return size;
        }
    }
    return -1;
}

struct DeviceTalkTest : ::testing::Test {
    // A recorder whose network/rtsp names `rtspPort`, connected.
    void ConnectRecorder(unsigned short rtspPort) {
        RecorderSim::SimConfig config;
        config.channels = 4;
        config.rtspPort = rtspPort;
        sim = StartRecorder(config);
        const auto answer = h.Connect(SimConnectInfo(*sim));
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->errorCode, NoError);
    }
    // The test server on `port`, serving channel 1's live URL of profile 1 with an ONVIF back
    // channel that writes what it receives to talk.raw.
    void StartBackChannel(unsigned short port, const std::string& password = {}) {
        VANTORA_REQUIRE_RTSP_TEST_SERVER();
        RtspTestServer::Options options;
        options.port = port;
        // During a talk only the back channel is set up: the media's own stream stays
        // unlinked, and a source that stops on that would end the whole media, back channel
        // included; the tee keeps the live source running.
        options.mounts = {{"/LiveChannel/0/media.smp/profile=1&session=" + sim->issuedSessionKeys().at(0),
                           "( audiotestsrc is-live=true wave=silence ! mulawenc ! tee allow-not-linked=true ! "
                           "rtppcmupay name=pay0 pt=0 )"}};
        options.backchannel =
            "( capsfilter caps=\"application/x-rtp, media=audio, payload=0, clock-rate=8000, encoding-name=PCMU\" "
            "name=depay_backchannel ! rtppcmudepay ! filesink async=false buffer-mode=unbuffered location=" +
            dir.file("talk.raw") + " )";
        if (!password.empty()) {
            options.user = kSimUser;
            options.password = password;
        }
        ASSERT_TRUE(server.Start(options, dir.file("server.log"))) << server.error();
    }
    std::shared_ptr<Answers> Talk(const std::string& channel, bool start) {
        auto request = std::make_shared<DeviceTalkRequest>();
        request->channelID = channel;
        request->talkStart = start;
        auto answers = std::make_shared<Answers>();
        h.client->DeviceTalk(request, Into(answers));
        return answers;
    }
    static ErrorCode Code(const std::shared_ptr<Answers>& answers) {
        if (!answers->WaitFor(1)) {
            ADD_FAILURE() << "no answer";
            return UnrecognizedError;
        }
        EXPECT_EQ(answers->Size(), 1u);
        return answers->Items().front()->errorCode;
    }
    void SendAudio(const std::string& channel, const std::vector<std::uint8_t>& bytes) {
        auto request = std::make_shared<DeviceSendTalkDataRequest>();
        request->channelID = channel;
        request->talkData = std::make_shared<Media::AudioSourceFrame>(bytes.data(), bytes.size());
        h.client->DeviceSendTalkData(request, [](const std::shared_ptr<ResponseBase>&) {
            ADD_FAILURE() << "talk data is never answered";
        });
    }

    // The recorder's media session keys travel in the back channel's URL: never in a log line.
    void ExpectNoSessionKeyLogged() {
        for (const auto& key : sim->issuedSessionKeys()) {
            EXPECT_EQ(logs.Text().find(key), std::string::npos) << "session key in the log";
        }
    }

    TempDir dir;
    LogCapture logs;
    RtspTestServer server;
    std::unique_ptr<RecorderSim::Simulator> sim;
    ClientHarness h;
};

// Two starts in a row share one back channel and both learn its outcome; the audio sent
// reaches the device's back channel; a stop ends it and later audio is dropped.
TEST_F(DeviceTalkTest, AudioReachesTheOnvifBackChannel) {
    // Held until the test ends: no other test can take the port while the server is down.
    const PortReservation reserved;
    const unsigned short port = reserved.port();
    ConnectRecorder(port);
    StartBackChannel(port);
    const auto first = Talk("1", true);
    const auto second = Talk("1", true);
    ASSERT_EQ(Code(first), NoError) << server.LogText();
    EXPECT_EQ(Code(second), NoError);
    EXPECT_EQ(h.impl().talkClientCount(), 1u);
    EXPECT_EQ(CountOf(server.LogText(), "REQUEST SETUP"), 1u);

    // 100 ms chunks of mu-law silence at a microphone's pace, until the device has 1 s.
    const std::string received = dir.file("talk.raw");
    const std::vector<std::uint8_t> chunk(800, 0xFF);
    for (int i = 0; i < 100 && FileSize(received) < 8000; ++i) {
        SendAudio("1", chunk);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_GE(FileSize(received), 8000) << server.LogText();
    EXPECT_EQ(Code(Talk("1", false)), NoError);
    EXPECT_EQ(h.impl().talkClientCount(), 0u);
    EXPECT_EQ(Code(Talk("1", false)), NoError);
    EXPECT_EQ(Code(Talk("01", false)), NoError);

    // What was sent before the stop lands; after it nothing more reaches the device.
    const off_t afterStop = SizeOnceQuiet(received);
    ASSERT_GE(afterStop, 8000);
    for (int i = 0; i < 5; ++i) {
        SendAudio("1", chunk);
    }
    EXPECT_EQ(SizeOnceQuiet(received), afterStop);
    EXPECT_EQ(h.impl().talkClientCount(), 0u);
    const std::string audio = ReadFile(received);
    EXPECT_EQ(audio.find_first_not_of('\xFF'), std::string::npos) << "the payload arrives as sent";
    ExpectNoSessionKeyLogged();
}

// A refused set-up is answered with its mapped code, to every start waiting for it, and
// forgotten: the channel can be started again, with a new RTSP session.
TEST_F(DeviceTalkTest, RefusedSetupIsAnsweredAndForgotten) {
    struct Case {
        const char* name;
        const char* channel;      // channel 2 has no mount on the server
        const char* password;     // the server's, against the recorder's credentials
        ErrorCode code;
    };
    const Case cases[] = {
        {"no such stream", "2", "", NetworkError},
        {"credentials refused", "1", "not-the-recorders", PermissionDenied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PortReservation reserved;
        const unsigned short port = reserved.port();
        ConnectRecorder(port);
        StartBackChannel(port, c.password);
        // A second start while the first sets up learns the same outcome, not a success.
        const auto first = Talk(c.channel, true);
        const auto second = Talk(c.channel, true);
        EXPECT_EQ(Code(first), c.code);
        EXPECT_EQ(Code(second), c.code);
        EXPECT_EQ(h.impl().talkClientCount(), 0u);
        const std::size_t describes = CountOf(logs.Text(), "\nDESCRIBE rtsp://");
        EXPECT_EQ(Code(Talk(c.channel, true)), c.code);
        EXPECT_GT(CountOf(logs.Text(), "\nDESCRIBE rtsp://"), describes);
        EXPECT_NE(logs.Text().find("DeviceTalk() Setup failed"), std::string::npos);
        ExpectNoSessionKeyLogged();
        server.Stop();
        h.Disconnect();
    }
}

// A back channel whose connection drops loses its entry, so that the next start sets up a
// new one; a disconnect of the device removes every entry.
TEST_F(DeviceTalkTest, DropAndDisconnectRemoveTheBackChannel) {
    // Held until the test ends: no other test can take the port while the server is down.
    const PortReservation reserved;
    const unsigned short port = reserved.port();
    ConnectRecorder(port);
    StartBackChannel(port);
    ASSERT_EQ(Code(Talk("1", true)), NoError) << server.LogText() << logs.Text();
    server.Stop();
    EXPECT_TRUE(WaitUntil([&] { return h.impl().talkClientCount() == 0; }, kBound));
    EXPECT_EQ(Code(Talk("1", true)), NetworkError) << "nothing listens any more";

    StartBackChannel(port);
    ASSERT_EQ(Code(Talk("1", true)), NoError);
    EXPECT_EQ(h.impl().talkClientCount(), 1u);
    h.Disconnect();
    EXPECT_TRUE(WaitUntil([&] { return h.impl().talkClientCount() == 0; }, kBound));
}

// A new connect of the device ends the back channels of the earlier connection: their
// entries go, and the next start sets up a new RTSP session.
TEST_F(DeviceTalkTest, ReconnectRemovesTheBackChannel) {
    ScriptedRtspPeer peer;
    peer.OfferBackChannel();
    ConnectRecorder(peer.port());
    ASSERT_EQ(Code(Talk("1", true)), NoError);
    EXPECT_EQ(h.impl().talkClientCount(), 1u);

    const auto answer = h.Connect(SimConnectInfo(*sim));
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->errorCode, NoError);
    EXPECT_EQ(h.impl().talkClientCount(), 0u);
    EXPECT_EQ(Code(Talk("1", true)), NoError);
    EXPECT_EQ(h.impl().talkClientCount(), 1u);
    EXPECT_EQ(peer.RequestsOf("DESCRIBE").size(), 2u);
    ExpectNoSessionKeyLogged();
}

// The late failure of a back channel that a stop and a new start replaced meanwhile
// concerns only itself: the new back channel keeps its entry.
TEST_F(DeviceTalkTest, LateFailureRemovesOnlyItsOwnClient) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The first connection's DESCRIBE is held until released, then refused.
    ScriptedRtspPeer peer([released](int connection, const std::string& method, int& status) {
        if (connection == 0 && method == "DESCRIBE") {
            released.wait();
            status = 403;
        }
    });
    peer.OfferBackChannel();
    ConnectRecorder(peer.port());

    const auto first = Talk("1", true);
    ASSERT_TRUE(peer.WaitForRequests("DESCRIBE", 1));
    // Hold the client's strand, queue a stop and a new start behind it, then let the first
    // set-up fail so that its outcome queues up after them.
    std::promise<void> unblock;
    std::shared_future<void> unblocked = unblock.get_future().share();
    std::promise<void> holding;
    boost::asio::post(h.impl().executor(), [unblocked, &holding] {
        holding.set_value();
        unblocked.wait();
    });
    holding.get_future().wait();
    const auto stop = Talk("1", false);
    const auto second = Talk("1", true);
    const auto outcomes = h.impl().talkOutcomesPosted();
    release.set_value();
    // The failure's outcome queues up on the held strand.
    ASSERT_TRUE(WaitUntil([&] { return h.impl().talkOutcomesPosted() > outcomes; }, kBound));
    unblock.set_value();

    EXPECT_EQ(Code(first), NetworkError) << "the stop ended the set-up it waited for";
    EXPECT_EQ(Code(stop), NoError);
    EXPECT_EQ(Code(second), NoError);
    EXPECT_EQ(h.impl().talkClientCount(), 1u);
    EXPECT_EQ(first->Size(), 1u);
    EXPECT_EQ(logs.Text().find("DeviceTalk() Setup failed"), std::string::npos);
    EXPECT_EQ(peer.RequestsOf("PLAY").size(), 1u);
    EXPECT_EQ(Code(Talk("1", false)), NoError);
}

} // namespace
