// What happens to audio sent after a talk stop: the gst-rtsp-server test server's ONVIF
// back channel behind a simulated recorder's RTSP port, appending all it receives to one file.
#include "ClientTestSupport.h"
#include "HttpTestSupport.h"
#include "MediaTestSupport.h"
#include "PeerProcess.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using namespace Vantora;
using namespace Vantora::Device;
using namespace Vantora::Test;

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Holds(const std::vector<std::uint8_t>& bytes, std::uint8_t value) {
    return std::find(bytes.begin(), bytes.end(), value) != bytes.end();
}

struct TalkStopTest : ::testing::Test {
    void SetUp() override {
        VANTORA_REQUIRE_RTSP_TEST_SERVER();
        const unsigned short port = reserved.port();
        RecorderSim::SimConfig config;
        config.channels = 4;
        config.rtspPort = port;
        sim = StartRecorder(config);
        const auto answer = h.Connect(SimConnectInfo(*sim));
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->errorCode, NoError);

        RtspTestServer::Options options;
        options.port = port;
        // The tee keeps the live source running while only the back channel is linked.
        options.mounts = {{"/LiveChannel/0/media.smp/profile=1&session=" + sim->issuedSessionKeys().at(0),
                           "( audiotestsrc is-live=true wave=silence ! mulawenc ! tee allow-not-linked=true ! "
                           "rtppcmupay name=pay0 pt=0 )"}};
        // Every session appends to the one file, so that a later session does not wipe what
        // an earlier one received.
        options.backchannel =
            "( capsfilter caps=\"application/x-rtp, media=audio, payload=0, clock-rate=8000, encoding-name=PCMU\" "
            "name=depay_backchannel ! rtppcmudepay ! filesink async=false append=true buffer-mode=unbuffered "
            "location=" +
            received + " )";
        ASSERT_TRUE(server.Start(options, dir.file("server.log"))) << server.error();
    }

    ErrorCode Talk(bool start) {
        auto request = std::make_shared<DeviceTalkRequest>();
        request->channelID = "1";
        request->talkStart = start;
        auto answers = std::make_shared<Answers>();
        h.client->DeviceTalk(request, Into(answers));
        if (!answers->WaitFor(1)) {
            ADD_FAILURE() << "no talk answer";
            return UnrecognizedError;
        }
        return answers->Items().front()->errorCode;
    }

    void SendAudio(std::uint8_t value) {
        const std::vector<std::uint8_t> chunk(800, value);  // 100 ms of mu-law
        auto request = std::make_shared<DeviceSendTalkDataRequest>();
        request->channelID = "1";
        request->talkData = std::make_shared<Media::AudioSourceFrame>(chunk.data(), chunk.size());
        h.client->DeviceSendTalkData(request, nullptr);
    }

    // Sends chunks of `value` at a microphone's pace until the device has some of them.
    bool SendUntilReceived(std::uint8_t value) {
        for (int i = 0; i < 100; ++i) {
            SendAudio(value);
            const auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
            while (std::chrono::steady_clock::now() < next) {
                if (Holds(ReadBytes(received), value)) {
                    return true;
                }
                std::this_thread::yield();
            }
        }
        return false;
    }

    TempDir dir;
    // Kept for the whole test: no other test takes the server's port before it listens.
    PortReservation reserved;
    const std::string received = dir.file("talk.raw");
    LogCapture logs;
    RtspTestServer server;
    std::unique_ptr<RecorderSim::Simulator> sim;
    ClientHarness h;
};

// Audio sent between a stop and the next start is dropped: once audio of the new talk has
// arrived, the device has received nothing of what was sent in between.
TEST_F(TalkStopTest, AudioSentAfterTheStopNeverReachesTheDevice) {
    constexpr std::uint8_t kBefore = 0x11, kBetween = 0x33, kMarker = 0xAA;
    ASSERT_EQ(Talk(true), NoError) << server.LogText();
    ASSERT_TRUE(SendUntilReceived(kBefore)) << server.LogText();
    ASSERT_EQ(Talk(false), NoError);
    for (int i = 0; i < 10; ++i) {
        SendAudio(kBetween);
    }
    ASSERT_EQ(Talk(true), NoError) << server.LogText();
    ASSERT_TRUE(SendUntilReceived(kMarker)) << server.LogText();
    EXPECT_EQ(Talk(false), NoError);
    const auto bytes = ReadBytes(received);
    EXPECT_TRUE(Holds(bytes, kBefore));
    EXPECT_FALSE(Holds(bytes, kBetween)) << "audio sent after the stop reached the device";
    EXPECT_EQ(CountOf(server.LogText(), "REQUEST SETUP"), 2u) << "the second start set up a new session";
}

} // namespace
