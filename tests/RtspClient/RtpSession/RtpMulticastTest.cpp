// RTP over UDP multicast, as a SETUP reply with a multicast group sets a track up. Loopback
// has no MULTICAST flag, so the exchange runs between two network namespaces joined by a
// veth pair: ffmpeg sends to the group from one, this binary receives in the other.
#include "RtpSession.h"
#include "RtspClient.h"

#include "../RtpSource/RtpTestSupport.h"
#include "../RtspSession/RtspTestPeer.h"
#include "PeerProcess.h"
#include "TestPaths.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <tuple>

using namespace Vantora;
using namespace Vantora::Rtsp;
using namespace Vantora::Test::Rtp;

namespace {

constexpr const char* kGroup = "239.255.42.1";
constexpr const char* kGroupInIgmpTable = "012AFFEF";  // /proc/net/igmp's form of the group
constexpr uint16_t kRtpPort = 5004;                     // the namespaces are the test's own
// The clip is 4 s at 25 frames per second, 4 * 25 = 100, so this and the encoder's arguments below
// have to stay in step.
constexpr size_t kClipFrames = 100;

// Returns std::system's wait status, which is 0 only when the shell ran and the command exited
// with 0. Callers rely on nothing but that comparison.
int Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

// A receiving and a sending namespace on 10.232.0.0/24, each routing multicast to its veth.
struct MulticastNamespaces {
    // The process id keeps two runs on one machine apart. Members are initialized in the order
    // declared, so the tag has to stay first. Linux allows 15 characters in an interface name,
    // which leaves room for only a short prefix on r and s.
    std::string tag = std::to_string(::getpid());
    std::string receiver = "vmr" + tag, sender = "vms" + tag;
    std::string r = "mr" + tag, s = "ms" + tag;  // the veth ends
    bool ok = false;

    MulticastNamespaces() {
        // The chain stops at the first command that fails and leaves ok false. Nothing is thrown
        // for a failed command, so the object is complete and its destructor removes whatever had
        // been made by then.
        ok = Shell("ip netns add " + receiver) == 0 && Shell("ip netns add " + sender) == 0 &&
             Shell("ip link add " + r + " type veth peer name " + s) == 0 &&
             Shell("ip link set " + r + " netns " + receiver) == 0 &&
             Shell("ip link set " + s + " netns " + sender) == 0;
        const std::tuple<std::string, std::string, const char*> ends[] = {{receiver, r, "10.232.0.1/24"},
                                                                          {sender, s, "10.232.0.2/24"}};
        for (const auto& [ns, dev, address] : ends) {
            ok = ok && Shell("ip -n " + ns + " addr add " + address + " dev " + dev) == 0 &&
                 Shell("ip -n " + ns + " link set dev " + dev + " multicast on") == 0 &&
                 Shell("ip -n " + ns + " link set dev " + dev + " up") == 0 &&
                 Shell("ip -n " + ns + " link set dev lo up") == 0 &&
                 Shell("ip -n " + ns + " route add 224.0.0.0/4 dev " + dev) == 0;
        }
    }
    // Deleting a namespace destroys the veth end inside it, and losing one end removes the other.
    // The statuses are ignored because some of these names do not exist after a partial setup.
    ~MulticastNamespaces() {
        Shell("ip netns del " + receiver);
        Shell("ip netns del " + sender);
        Shell("ip link del " + r);  // only left behind when it never reached its namespace
    }
};

} // namespace

TEST(NamespaceMulticast, H264FramesSentToTheGroupArriveWholeInTheJoinedTrack) {
    if (std::getenv("VANTORA_INNER_NETNS")) {
        GTEST_SKIP() << "outer test only";
    }
    if (::geteuid() != 0 || Vantora::Test::FindProgram("ip").empty()) {
        GTEST_SKIP() << "network namespaces need root and the ip program";
    }
    VANTORA_REQUIRE_PROGRAM("ffmpeg", "ffmpeg");
    MulticastNamespaces ns;
    if (!ns.ok) {
        GTEST_SKIP() << "network namespaces cannot be made here";
    }
    Vantora::Test::TempDir dir;
    const std::string clip = dir.file("clip.h264");
    // The inner test depends on these arguments: -g 25 puts key frames at 0, 25, 50 and 75, -bf 0
    // leaves out B-frames so that coding order is display order, and 320x240 is the size each
    // received frame has to report.
    ASSERT_EQ(RunProgram({"ffmpeg", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                          "testsrc2=size=320x240:rate=25:duration=4", "-c:v", "libx264", "-preset", "ultrafast", "-g",
                          "25", "-bf", "0", "-pix_fmt", "yuv420p", clip},
                         dir.file("encode.log")),
              0)
        << Vantora::Test::ReadFile(dir.file("encode.log"));

    // The receiving half runs inside the receiving namespace, as this same test binary.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // Assignments in front of a command go into its environment, and ip netns exec hands them on
    // to the test binary. Only the network is separate, so the clip's path is valid in both
    // namespaces.
    const std::string command = "VANTORA_INNER_NETNS=1 VANTORA_MULTICAST_SENDER=" + ns.sender +
                                " VANTORA_MULTICAST_CLIP=" + clip + " ip netns exec " + ns.receiver + " " + self +
                                " --gtest_filter=NamespaceMulticastInner.* 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    // Drains the pipe before pclose waits: a child blocked on a full pipe would not exit.
    while (std::fgets(buffer, sizeof(buffer), pipe)) {
        output += buffer;
    }
    EXPECT_EQ(::pclose(pipe), 0) << output;
    // Skipped tests also leave the exit status at 0 but are not counted as passed, so this text is
    // what proves that both inner tests ran. The 2 has to follow the number of
    // NamespaceMulticastInner tests.
    EXPECT_NE(output.find("[  PASSED  ] 2 tests"), std::string::npos) << output;
}

TEST(NamespaceMulticastInner, ReceivesTheGroupFromTheOtherNamespace) {
    const char* sender = std::getenv("VANTORA_MULTICAST_SENDER");
    const char* clipPath = std::getenv("VANTORA_MULTICAST_CLIP");
    if (!std::getenv("VANTORA_INNER_NETNS") || !sender || !clipPath) {
        GTEST_SKIP() << "runs inside the namespaces made by NamespaceMulticast";
    }
    const std::string clip = clipPath;
    Vantora::Test::TempDir dir;
    const auto expected = FfmpegFrameHashes({"-i", clip}, {"-an"}, dir.path());
    ASSERT_EQ(expected.size(), kClipFrames);

    boost::asio::io_context io;
    auto guard = boost::asio::make_work_guard(io);
    std::thread runner([&] { io.run(); });
    FrameCollector frames;
    MediaStreamInfo info;
    info.codecName = "H264";
    info.clockRate = 90000;
    auto track = std::make_shared<RtpSession>(io);
    track->Initialize("rtsp://10.232.0.2/track1", Live, info, frames.Handler());
    track->CreateUDPSocket(false, kRtpPort);
    // The SETUP reply's transport: multicast, destination the group, port=5004-5005.
    track->SetupUDPSocket(true, false, kGroup, kRtpPort, kRtpPort + 1, kRtpPort, kRtpPort + 1);
    // The table is read as soon as the setup call returns, so the join has to be complete by then.
    // /proc/net shows the namespace of the process that reads it, here the receiving one.
    EXPECT_NE(Vantora::Test::ReadFile("/proc/net/igmp").find(kGroupInIgmpTable), std::string::npos)
        << Vantora::Test::ReadFile("/proc/net/igmp");
    ASSERT_TRUE(track->CreateRtpSource(std::chrono::steady_clock::now()));
    // Reception has to start before the sender does. UDP does not repeat what came too early, and
    // without the first key frame the 24 frames that follow could not be decoded correctly.
    track->StartPlaying();

    const std::string log = dir.file("sender.log");
    // The raw H.264 file carries no frame times, so -framerate supplies them, and -readrate 4
    // spreads the 4 s clip over about 1 s instead of sending it in one burst. With pkt_size=1200
    // the packets stay under the usual 1500-byte MTU, so large pictures are split by RTP and not
    // by IP.
    const int status = RunProgram({"ip", "netns", "exec", sender, "ffmpeg", "-hide_banner", "-loglevel", "error",
                                   "-nostdin", "-readrate", "4", "-framerate", "25", "-i", clip, "-c", "copy", "-f",
                                   "rtp", std::string("rtp://") + kGroup + ":" + std::to_string(kRtpPort) +
                                              "?ttl=1&pkt_size=1200"},
                                  log);
    EXPECT_EQ(status, 0) << Vantora::Test::ReadFile(log);
    // The last packets leave the reordering window with its next flush.
    EXPECT_TRUE(frames.WaitFor(kClipFrames, std::chrono::seconds(10))) << frames.Count() << " frames arrived";
    // The track is closed while the io thread still runs. Once that thread is joined, no handler
    // can add a frame while the results are read below.
    track->Close();
    guard.reset();
    io.stop();
    runner.join();

    const auto got = frames.As<Media::VideoSourceFrame>();
    ASSERT_EQ(got.size(), kClipFrames);
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i]->frameType, i % 25 == 0 ? Media::VideoFrameType::Key : Media::VideoFrameType::Other) << i;
        EXPECT_EQ(got[i]->width, 320) << i;
        EXPECT_EQ(got[i]->height, 240) << i;
    }
    const std::string received = dir.file("received.h264");
    WriteFrames(received, frames.Frames());
    EXPECT_EQ(FfmpegFrameHashes({"-f", "h264", "-i", received}, {"-an"}, dir.path()), expected);
}

// The same group through the RTSP conversation: the SETUP reply names the group and the
// port, and the track receives on that port, whatever ports the request proposed.
TEST(NamespaceMulticastInner, SetupReplyGroupAndPortAreWhereTheTrackReceives) {
    const char* sender = std::getenv("VANTORA_MULTICAST_SENDER");
    const char* clipPath = std::getenv("VANTORA_MULTICAST_CLIP");
    if (!std::getenv("VANTORA_INNER_NETNS") || !sender || !clipPath) {
        GTEST_SKIP() << "runs inside the namespaces made by NamespaceMulticast";
    }
    const std::string clip = clipPath;
    Vantora::Test::TempDir dir;
    const auto expected = FfmpegFrameHashes({"-i", clip}, {"-an"}, dir.path());
    ASSERT_EQ(expected.size(), kClipFrames);
    // 5006, with 5007 for RTCP. The test gives the client this pair nowhere but in the SETUP
    // reply.
    const uint16_t groupPort = kRtpPort + 2;

    Vantora::Test::ScriptedTcpPeer peer;
    Vantora::Test::ClientThreads threads;
    FrameCollector frames;
    const std::string url = peer.Url("/live");
    auto client = std::make_shared<RtspClient>(threads.io());
    client->Initialize(Live, url, TransportMethod::UdpMulticast, "", "", 10, "");
    client->SetIntermediateCallback([](const std::shared_ptr<RtspEvent>&) {}, frames.Handler());
    Vantora::Test::Latch<std::shared_ptr<RtspResponse>> setup, play;
    // Setup and Play are both requested before the peer has accepted a connection. The peer then
    // answers three messages in turn, numbered 1, 2 and 3: the stream description, the SETUP and
    // the PLAY.
    client->Setup(RtspSetupParam{true, false, false, false},
                  [setup](const std::shared_ptr<RtspResponse>& r) { setup.Set(r); });
    client->Play(std::nullopt, [play](const std::shared_ptr<RtspResponse>& r) { play.Set(r); });
    auto conn = peer.Accept();
    ASSERT_TRUE(conn);
    conn->ReadMessage();
    conn->Send(Vantora::Test::Reply(200, 1, "Content-Base: " + url + "/\r\n",
                                    "v=0\r\ns=Test\r\nm=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n"
                                    "a=control:trackID=1\r\n"));
    const std::string request = conn->ReadMessage();
    EXPECT_NE(request.find("multicast;"), std::string::npos) << request;
    conn->Send(Vantora::Test::Reply(200, 2,
                                    std::string("Session: ABCD\r\nTransport: RTP/AVP;multicast;destination=") + kGroup +
                                        ";port=" + std::to_string(groupPort) + "-" + std::to_string(groupPort + 1) +
                                        ";ttl=1\r\n"));
    auto setupAnswer = setup.Wait(0);
    ASSERT_TRUE(setupAnswer);
    ASSERT_TRUE(setupAnswer.value()->isSuccess);
    conn->ReadMessage();
    conn->Send(Vantora::Test::Reply(200, 3, "Session: ABCD\r\n"));
    ASSERT_TRUE(play.Wait(0));
    EXPECT_NE(Vantora::Test::ReadFile("/proc/net/igmp").find(kGroupInIgmpTable), std::string::npos);

    const std::string log = dir.file("sender.log");
    const int status = RunProgram({"ip", "netns", "exec", sender, "ffmpeg", "-hide_banner", "-loglevel", "error",
                                   "-nostdin", "-readrate", "4", "-framerate", "25", "-i", clip, "-c", "copy", "-f",
                                   "rtp", std::string("rtp://") + kGroup + ":" + std::to_string(groupPort) +
                                              "?ttl=1&pkt_size=1200"},
                                  log);
    EXPECT_EQ(status, 0) << Vantora::Test::ReadFile(log);
    EXPECT_TRUE(frames.WaitFor(kClipFrames, std::chrono::seconds(10))) << frames.Count() << " frames arrived";
    client->Close();
    const std::string received = dir.file("received.h264");
    WriteFrames(received, frames.Frames());
    EXPECT_EQ(FfmpegFrameHashes({"-f", "h264", "-i", received}, {"-an"}, dir.path()), expected);
}
