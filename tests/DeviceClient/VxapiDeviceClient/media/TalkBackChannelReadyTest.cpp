// Talk audio reaches gst-rtsp-server's ONVIF back channel whole, whenever the microphone
// starts: audio sent during the set-up is held until PLAY has started the session (the server
// takes audio only then) and goes first; audio after the start's answer follows it at once.
#include "ClientTestSupport.h"
#include "MediaTestSupport.h"
#include "PeerProcess.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace Vantora;
using namespace Vantora::Device;
using namespace Vantora::Test;

constexpr int kRuns = 20;
constexpr int kChunks = 150;
constexpr std::size_t kChunkBytes = 160; // 20 ms of 8 kHz mu-law

off_t FileSize(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_size : 0;
}

// 150 chunks whose bytes differ from chunk to chunk, so that a lost, repeated or reordered
// chunk shows in the bytes the server writes.
std::string TalkBytes() {
    std::string bytes;
    for (int chunk = 0; chunk < kChunks; ++chunk) {
        for (std::size_t i = 0; i < kChunkBytes; ++i) {
            bytes += static_cast<char>((chunk * 31 + i * 7) & 0xFF);
        }
    }
    return bytes;
}

TEST(TalkBackChannelReady, AudioFromTheStartRequestOnArrivesByteExactInEveryRun) {
    VANTORA_REQUIRE_RTSP_TEST_SERVER();
    const std::string sent = TalkBytes();
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        TempDir dir;
        const PortReservation reserved;  // no other test takes it before the server listens
        const unsigned short port = reserved.port();
        RecorderSim::SimConfig config;
        config.channels = 4;
        config.rtspPort = port;
        auto sim = StartRecorder(config);
        ClientHarness h;
        const auto connected = h.Connect(SimConnectInfo(*sim));
        ASSERT_TRUE(connected);
        ASSERT_EQ(connected->errorCode, NoError);

        RtspTestServer server;
        RtspTestServer::Options options;
        options.port = port;
        options.mounts = {{"/LiveChannel/0/media.smp/profile=1&session=" + sim->issuedSessionKeys().at(0),
                           "( audiotestsrc is-live=true wave=silence ! mulawenc ! tee allow-not-linked=true ! "
                           "rtppcmupay name=pay0 pt=0 )"}};
        const std::string received = dir.file("talk.raw");
        options.backchannel =
            "( capsfilter caps=\"application/x-rtp, media=audio, payload=0, clock-rate=8000, encoding-name=PCMU\" "
            "name=depay_backchannel ! rtppcmudepay ! filesink async=false buffer-mode=unbuffered location=" +
            received + " )";
        ASSERT_TRUE(server.Start(options, dir.file("server.log"))) << server.error();

        auto send = [&](int from, int to) {
            for (int chunk = from; chunk < to; ++chunk) {
                auto data = std::make_shared<DeviceSendTalkDataRequest>();
                data->channelID = "1";
                const auto* bytes = reinterpret_cast<const std::uint8_t*>(sent.data()) + chunk * kChunkBytes;
                data->talkData = std::make_shared<Media::AudioSourceFrame>(bytes, kChunkBytes);
                h.client->DeviceSendTalkData(data, nullptr);
            }
        };
        // A microphone starts with the start request: the first half is sent while the back
        // channel is being set up, the rest the moment the start is answered.
        auto request = std::make_shared<DeviceTalkRequest>();
        request->channelID = "1";
        request->talkStart = true;
        auto answers = std::make_shared<Answers>();
        h.client->DeviceTalk(request, Into(answers));
        send(0, kChunks / 2);
        ASSERT_TRUE(answers->WaitFor(1));
        ASSERT_EQ(answers->Items().front()->errorCode, NoError) << server.LogText();
        send(kChunks / 2, kChunks);
        EXPECT_TRUE(WaitUntil([&] { return FileSize(received) >= static_cast<off_t>(sent.size()); }, kBound))
            << "received " << FileSize(received) << " of " << sent.size() << "\n"
            << server.LogText();
        EXPECT_TRUE(ReadFile(received) == sent) << "the bytes differ from those sent";
        server.Stop();
    }
}

} // namespace
