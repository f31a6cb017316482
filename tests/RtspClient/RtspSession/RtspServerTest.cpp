// End-to-end sessions against the project's gst-rtsp-server test server, with ffmpeg's
// RTSP client as the reference for what should arrive.

#include "MediaSourceFrame.h"
#include "PeerProcess.h"
#include "RtspClient.h"
#include "RtspSession.h"
#include "RtspTestPeer.h"
#include "RtspTestServer.h"
#include "RtspTlsVerifier.h"
#include "TestPaths.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <thread>

using namespace Vantora::Test;
using namespace Vantora::Rtsp;

namespace {

using ResponsePtr = std::shared_ptr<RtspResponse>;

// Counts the frames a client delivers, by kind.
class FrameCounter {
public:
    // Runs on the client's threads while the test thread waits or reads, so every access goes
    // through m_mutex. The width is that of the latest video frame.
    void Add(const std::shared_ptr<Vantora::Media::MediaSourceFrameBase>& frame) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_counts[frame->getMediaType()];
        if (frame->getMediaType() == Vantora::Media::MediaTypeVideo) {
            auto video = std::static_pointer_cast<Vantora::Media::VideoSourceFrame>(frame);
            m_keyFrames += video->frameType == Vantora::Media::VideoFrameType::Key ? 1 : 0;
            m_width = video->width;
        }
        m_cv.notify_all();
    }
    bool WaitFor(int mediaType, int count, std::chrono::milliseconds bound = 20s) {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate is evaluated with the lock held. A kind not seen yet reads as 0, because
        // the map creates its entry on first access.
        return WaitUntil(m_cv, lock, [&] { return m_counts[mediaType] >= count; }, bound);
    }
    int Count(int mediaType) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_counts[mediaType];
    }
    int KeyFrames() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_keyFrames;
    }
    int Width() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_width;
    }

private:
    // Guards the counts, the key frame total and the width; m_cv signals each change to them.
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::map<int, int> m_counts;
    int m_keyFrames = 0;
    int m_width = 0;
};

constexpr int kVideoFrames = 50;  // 2 s at 25 frames per second

// Describes one clip: how ffmpeg makes it, and the GStreamer pipeline with which the server sends
// it.
struct Media {
    const char* name;
    std::vector<std::string> ffmpegArgs;
    // The extension selects ffmpeg's output container, which must fit the demuxer named in launch:
    // mp4 with qtdemux, mkv with matroskademux.
    const char* file;
    const char* launch;  // %s: the file
    int mediaType;
    // Set for video clips only, since FfmpegVideoPackets counts just the video stream.
    bool ffmpegReference;
};

// Two seconds at 25 frames per second give the 50 frames of kVideoFrames. A key frame interval of
// 25 places key frames at 0 and 25, and without B-frames the frames are sent in display order.
// Motion JPEG gets the full-range pixel format.
std::vector<std::string> VideoArgs(const std::string& codec) {
    return {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25", "-t", "2", "-c:v", codec, "-g", "25", "-bf", "0",
            "-pix_fmt", codec == "mjpeg" ? "yuvj420p" : "yuv420p"};
}

// The live tests rely on the payloader names: pay0 carries the video and becomes stream=0, pay1
// carries the audio and becomes stream=1. A config-interval of -1 repeats the parameter sets with
// every key frame, so a client can start decoding at any of them.
const Media kH264Aac{"H.264 and AAC",
                     {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25", "-f", "lavfi", "-i",
                      "sine=frequency=440:sample_rate=16000", "-t", "2", "-c:v", "libx264", "-g", "25", "-bf", "0",
                      "-pix_fmt", "yuv420p", "-c:a", "aac", "-ar", "16000", "-ac", "1"},
                     "clip.mp4",
                     "( filesrc location=%s ! qtdemux name=d d.video_0 ! queue ! h264parse ! rtph264pay name=pay0 "
                     "pt=96 config-interval=-1 d.audio_0 ! queue ! aacparse ! rtpmp4gpay name=pay1 pt=97 )",
                     Vantora::Media::MediaTypeVideo, true};

std::string Launch(const char* pattern, const std::string& file) {
    std::string text = pattern;
    // Replaces the first placeholder only. The pattern must contain one, as replace throws when
    // find comes back empty-handed.
    text.replace(text.find("%s"), 2, file);
    return text;
}

// Video packets ffmpeg's own RTSP client receives from `url`.
int FfmpegVideoPackets(const std::string& url, const std::string& transport, const std::string& dir) {
    const std::string out = dir + "/reference.framecrc";
    // Stream copy writes one line per received packet without decoding, so the count does not
    // depend on a decoder.
    const int rc = RunProgram({"ffmpeg", "-nostdin", "-loglevel", "error", "-rtsp_transport", transport, "-i", url,
                               "-map", "0:v", "-c", "copy", "-f", "framecrc", out},
                              dir + "/ffmpeg.log");
    if (rc != 0) {
        // No frame count can equal -1, so a failed reference run fails the comparison instead of
        // passing as zero packets.
        return -1;
    }
    std::ifstream in(out);
    std::string line;
    int packets = 0;
    while (std::getline(in, line)) {
        // Packet lines start with the stream index, 0 for the one mapped stream; header lines
        // start with a hash sign and are passed over.
        packets += line.rfind("0,", 0) == 0 ? 1 : 0;
    }
    return packets;
}

// Waits until `path` holds at least `size` bytes.
bool WaitForFileSize(const std::string& path, off_t size, std::chrono::milliseconds bound = 15s) {
    return WaitUntil(
        [&] {
            struct stat st {};
            // A file that does not exist yet counts as too small, so waiting may begin before the
            // server creates it.
            return ::stat(path.c_str(), &st) == 0 && st.st_size >= size;
        },
        bound);
}

// Gives each test its own directory, server, log capture and client threads. A test makes a clip
// if it needs one, starts the server on it, then builds a client whose callbacks feed frames and
// events.
struct RtspServerTest : ::testing::Test {
    void SetUp() override {
        VANTORA_REQUIRE_PROGRAM("ffmpeg", "ffmpeg");
        VANTORA_REQUIRE_RTSP_TEST_SERVER();
    }
    // The verifier is shared by the whole process. Clearing it keeps the test CA of one case from
    // applying to the next.
    void TearDown() override { SetRtspTlsVerifier(nullptr); }

    std::string MakeMedia(const Media& media) {
        const std::string path = dir.file(media.file);
        // A fatal assertion is possible only in a function that returns void, so a failure is
        // recorded here and the path is returned all the same.
        EXPECT_TRUE(MakeMediaFile(path, media.ffmpegArgs)) << ReadFile(path + ".log");
        return path;
    }
    bool StartServer(RtspTestServer::Options options) {
        const bool started = server.Start(options, dir.file("server.log"));
        EXPECT_TRUE(started) << server.error();
        // The caller asserts on this result, which ends the test; the expectation above only
        // records the reason.
        return started;
    }
    // Callbacks are in place before the client is returned, so no frame of a later Setup or Play
    // is missed. They capture the fixture and run on its threads, so tests close the client before
    // they end.
    std::shared_ptr<RtspClient> MakeClient(RtspPlayControlType type, const std::string& url, TransportMethod method,
                                           const std::string& user = {}, const std::string& password = {}) {
        auto client = std::make_shared<RtspClient>(threads.io());
        client->Initialize(type, url, method, user, password, 10, "");
        client->SetIntermediateCallback([this](const std::shared_ptr<RtspEvent>& e) { events.Set(e->eventType); },
                                        [this](const std::shared_ptr<Vantora::Media::MediaSourceFrameBase>& f) {
                                            frames.Add(f);
                                        });
        return client;
    }
    static RtspResponseCallback Into(Latch<ResponsePtr>& latch) {
        // The latch is captured by copy, yet the test waits on its own object: copies must share
        // one state for the answer to arrive.
        return [latch](const ResponsePtr& r) { latch.Set(r); };
    }

    TempDir dir;
    LogCapture logs{spdlog::level::debug};
    RtspTestServer server;
    FrameCounter frames;
    Latch<int> events;
    // Declared last and therefore destroyed first, while the frames and events that callbacks
    // write to still exist.
    ClientThreads threads{4};
};

struct TransportCase {
    const char* name;
    TransportMethod method;
    // Not read for a TLS case, which has no reference run.
    const char* ffmpegTransport;  // the reference's transport
    bool tls;
};

// Runs the fixture once per transport, each time with a new directory, server and client.
class RtspServerTransportTest : public RtspServerTest, public ::testing::WithParamInterface<TransportCase> {};

// DESCRIBE, SETUP of video and audio, PLAY, the keep-alive at half the session time-out,
// TEARDOWN: every video frame the reference receives arrives.
TEST_P(RtspServerTransportTest, LiveSessionEndToEnd) {
    const auto& c = GetParam();
    const std::string file = MakeMedia(kH264Aac);
    RtspTestServer::Options options;
    options.mounts = {{"/live", Launch(kH264Aac.launch, file)}};
    // A time-out of 4 seconds gives a keep-alive period of 1 second, so a reply comes well within
    // the 15 seconds allowed below.
    options.sessionTimeout = 4;
    if (c.tls) {
        ASSERT_TRUE(MakeTestCertificates(dir.path())) << ReadFile(dir.file("openssl.log"));
        options.certFile = dir.file("server.pem");
        options.keyFile = dir.file("server.key");
        // Installed before the client is made. The handshake succeeds only because this CA signed
        // the server's certificate.
        SetRtspTlsVerifier(std::make_shared<DefaultRtspTlsVerifier>(dir.file("ca.pem")));
    }
    ASSERT_TRUE(StartServer(options));

    auto client = MakeClient(Live, server.Url("/live"), c.method);
    Latch<ResponsePtr> setup, play, teardown;
    // Play is queued without waiting for the setup answer; the client must keep the order. The
    // setup answer is still checked first, because its details and the server log tell more than a
    // failed Play would.
    client->Setup(RtspSetupParam{true, true, false, false}, Into(setup));
    client->Play(std::nullopt, Into(play));
    auto setupAnswer = setup.Wait(0);
    ASSERT_TRUE(setupAnswer);
    ASSERT_TRUE(setupAnswer.value()->isSuccess) << setupAnswer.value()->statusCode << " "
                                                << setupAnswer.value()->details << "\n"
                                                << server.LogText();
    auto playAnswer = play.Wait(0);
    ASSERT_TRUE(playAnswer);
    ASSERT_TRUE(playAnswer.value()->isSuccess);

    // 50 frames are the whole video of the clip, so reaching them means that none was lost.
    EXPECT_TRUE(frames.WaitFor(Vantora::Media::MediaTypeVideo, kVideoFrames)) << frames.Count(Vantora::Media::MediaTypeVideo);
    EXPECT_TRUE(frames.WaitFor(Vantora::Media::MediaTypeAudio, 1));
    // With a key frame every 25 frames, 50 frames hold two.
    EXPECT_GE(frames.KeyFrames(), 2);
    EXPECT_EQ(frames.Width(), 320);
    // The clip lasts 2 seconds, so this may wait past its end for the first keep-alive reply.
    EXPECT_TRUE(WaitUntil([&] { return client->Session()->KeepAliveReplies() >= 1; }, 15s));

    client->Teardown(Into(teardown));
    auto teardownAnswer = teardown.Wait(0);
    ASSERT_TRUE(teardownAnswer);
    EXPECT_TRUE(teardownAnswer.value()->isSuccess);
    client->Close();
    // Close returns before the session has finished closing, so the end is polled for.
    ASSERT_TRUE(WaitUntil([&] { return client->Session()->CloseFinished(); }, 15s));

    const std::string log = server.LogText();
    // GET_PARAMETER is the keep-alive; the other names are the steps of the session itself.
    for (const char* line : {"REQUEST DESCRIBE", "REQUEST SETUP", "REQUEST PLAY", "REQUEST GET_PARAMETER",
                             "REQUEST TEARDOWN"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    }
    // One SETUP for video and one for audio, with no repetition.
    EXPECT_EQ(CountOf(log, "REQUEST SETUP"), 2u);
    // A session that goes well and is closed by the client reports no event.
    EXPECT_EQ(events.Count(), 0u);

    if (!c.tls) {
        const int reference = FfmpegVideoPackets(server.Url("/live"), c.ffmpegTransport, dir.path());
        // Compared after Close, when the count is final. It must be equal, so a duplicated frame
        // fails as well as a lost one.
        EXPECT_EQ(frames.Count(Vantora::Media::MediaTypeVideo), reference);
    }
}

// The name becomes part of the test's name, where GoogleTest allows only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Transports, RtspServerTransportTest,
                         ::testing::Values(TransportCase{"Tcp", TransportMethod::TcpInterleaved, "tcp", false},
                                           TransportCase{"Udp", TransportMethod::UdpUnicast, "udp", false},
                                           TransportCase{"Http", TransportMethod::HttpTunnel, "http", false},
                                           TransportCase{"Https", TransportMethod::HttpsTunnel, "tcp", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bytes the client writes, as the test server receives them through a recording proxy.
TEST_F(RtspServerTest, ExactRequestBytesOnTheWire) {
    const std::string file = MakeMedia(kH264Aac);
    RtspTestServer::Options options;
    options.mounts = {{"/live", Launch(kH264Aac.launch, file)}};
    ASSERT_TRUE(StartServer(options));
    RecordingProxy proxy(server.port());
    // The client is given the proxy's address, so that address appears in every request line
    // below.
    const std::string url = proxy.Url("/live");
    auto client = MakeClient(Live, url, TransportMethod::TcpInterleaved);
    Latch<ResponsePtr> setup, play, teardown;
    client->Setup(RtspSetupParam{true, true, false, false}, Into(setup));
    client->Play(std::nullopt, Into(play));
    ASSERT_TRUE(play.Wait(0));
    ASSERT_TRUE(play.Wait(0).value()->isSuccess);
    // Sent right after PLAY is answered, which leaves no time for a keep-alive request to add
    // bytes to the record.
    client->Teardown(Into(teardown));
    ASSERT_TRUE(teardown.Wait(0));
    client->Close();

    const std::string replies = proxy.ServerBytes();
    // The server picks the id, so it is taken from the reply to the first SETUP, which has CSeq 2,
    // and cut before its time-out parameter.
    std::string session = HeaderValue(replies.substr(replies.find("CSeq: 2")), "Session");
    session = session.substr(0, session.find(';'));
    // An empty id would make the expected text meaningless, so the test stops here.
    ASSERT_FALSE(session.empty());
    const std::string ua = "User-Agent: Vantora viewer\r\n";
    // CSeq rises by one per request across all methods. The first SETUP has no Session line and
    // the second does, and the channel pairs go 0-1, then 2-3.
    const std::string expected =
        "DESCRIBE " + url + " RTSP/1.0\r\nCSeq: 1\r\n" + ua + "Accept: application/sdp\r\n\r\n" +
        "SETUP " + url + "/stream=0 RTSP/1.0\r\nCSeq: 2\r\n" + ua + "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n\r\n" +
        "SETUP " + url + "/stream=1 RTSP/1.0\r\nCSeq: 3\r\n" + ua +
        "Transport: RTP/AVP/TCP;unicast;interleaved=2-3\r\nSession: " + session + "\r\n\r\n" +
        "PLAY " + url + " RTSP/1.0\r\nCSeq: 4\r\n" + ua + "Session: " + session + "\r\nRange: npt=0.000-\r\n\r\n" +
        "TEARDOWN " + url + " RTSP/1.0\r\nCSeq: 5\r\n" + ua + "Session: " + session + "\r\n\r\n";
    EXPECT_EQ(proxy.ClientBytes(), expected);
}

TEST_F(RtspServerTest, DigestAuthenticationWithOneRetry) {
    const std::string file = MakeMedia(kH264Aac);
    RtspTestServer::Options options;
    options.mounts = {{"/live", Launch(kH264Aac.launch, file)}};
    options.user = "admin";
    options.password = "s3cret";
    ASSERT_TRUE(StartServer(options));
    const std::pair<const char*, TransportMethod> cases[] = {{"s3cret", TransportMethod::TcpInterleaved},
                                                             {"wrong", TransportMethod::TcpInterleaved},
                                                             {"s3cret", TransportMethod::HttpTunnel},
                                                             {"wrong", TransportMethod::HttpTunnel}};
    for (const auto& [password, method] : cases) {
        SCOPED_TRACE(std::string(password) + (method == TransportMethod::HttpTunnel ? " over HTTP" : " over TCP"));
        // The log capture spans all four cases, so each one counts only the lines added since this
        // point.
        const int before = logs.Count("DESCRIBE " + server.Url("/live"));
        auto client = MakeClient(Live, server.Url("/live"), method, "admin", password);
        Latch<ResponsePtr> setup;
        client->Setup(RtspSetupParam{true, false, false, false}, Into(setup));
        auto answer = setup.Wait(0);
        ASSERT_TRUE(answer);
        const bool right = std::string(password) == "s3cret";
        EXPECT_EQ(answer.value()->isSuccess, right) << answer.value()->statusCode;
        if (!right) {
            // The second 401 is final and is handed to the caller instead of starting another
            // attempt.
            EXPECT_EQ(answer.value()->statusCode, 401);
        }
        // The first DESCRIBE and exactly one authorised repetition.
        EXPECT_EQ(logs.Count("DESCRIBE " + server.Url("/live")) - before, 2);
        client->Close();
    }
    // Logs are captured at debug level, and even there the right password must not show up.
    EXPECT_EQ(logs.Text().find("s3cret"), std::string::npos);
}

TEST_F(RtspServerTest, HttpsTunnelRefusesCertificatesItCannotTrust) {
    const std::string file = MakeMedia(kH264Aac);
    ASSERT_TRUE(MakeTestCertificates(dir.path())) << ReadFile(dir.file("openssl.log"));
    // The first certificate fails on its chain. The second has a good chain and fails on the host
    // name, so both checks are exercised.
    const struct {
        const char* name;
        const char* cert;
        const char* key;
    } cases[] = {
        {"self-signed", "rogue.pem", "rogue.key"},
        {"signed by the CA for another host name", "other.pem", "other.key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A server per case, since the certificate is fixed at start. The fixture's own server
        // stays unused.
        RtspTestServer tls;
        RtspTestServer::Options options;
        options.mounts = {{"/live", Launch(kH264Aac.launch, file)}};
        options.certFile = dir.file(c.cert);
        options.keyFile = dir.file(c.key);
        ASSERT_TRUE(tls.Start(options, dir.file(std::string("tls-") + c.cert + ".log"))) << tls.error();
        auto client = MakeClient(Live, tls.Url("/live"), TransportMethod::HttpsTunnel);
        // Set on this one client, unlike the process-wide verifier of the transport test.
        client->SetTlsVerifier(std::make_shared<DefaultRtspTlsVerifier>(dir.file("ca.pem")));
        Latch<ResponsePtr> setup;
        client->Setup(RtspSetupParam{true, false, false, false}, Into(setup));
        auto answer = setup.Wait(0);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer.value()->isSuccess);
        // The handshake ends before any RTSP reply, so there is no status to report and the reason
        // is found in the details.
        EXPECT_EQ(answer.value()->statusCode, 0);
        EXPECT_NE(answer.value()->details.find("certificate verify failed"), std::string::npos)
            << answer.value()->details;
        client->Close();
        // No request may leave the client before the certificate is accepted.
        EXPECT_EQ(CountOf(tls.LogText(), "REQUEST DESCRIBE"), 0u);
    }
}

TEST_F(RtspServerTest, TalkReachesTheOnvifBackChannel) {
    const std::string received = dir.file("talk.raw");
    RtspTestServer::Options options;
    // Only the back channel is set up: the media's own stream stays unlinked. A source that
    // stops on that (a file's demuxer) errors the whole media, back channel included, as
    // soon as it runs; the tee keeps a live source running unlinked.
    options.mounts = {{"/live", "( audiotestsrc is-live=true wave=silence ! mulawenc ! tee allow-not-linked=true ! "
                                "rtppcmupay name=pay0 pt=0 )"}};
    // The server strips the RTP headers and writes the raw mu-law bytes to a file. The sink is
    // unbuffered so that the file grows as packets arrive, which is what the test polls.
    options.backchannel =
        "( capsfilter caps=\"application/x-rtp, media=audio, payload=0, clock-rate=8000, encoding-name=PCMU\" "
        "name=depay_backchannel ! rtppcmudepay ! filesink async=false buffer-mode=unbuffered location=" + received + " )";
    ASSERT_TRUE(StartServer(options));

    auto client = MakeClient(BackChannel, server.Url("/live"), TransportMethod::TcpInterleaved);
    Latch<ResponsePtr> setup, play;
    client->SetupBackChannel(Into(setup));
    auto answer = setup.Wait(0);
    ASSERT_TRUE(answer);
    ASSERT_TRUE(answer.value()->isSuccess) << answer.value()->statusCode << " " << answer.value()->details << "\n"
                                           << server.LogText() << logs.Text();
    client->Play(std::nullopt, Into(play));
    ASSERT_TRUE(play.Wait(0));
    ASSERT_TRUE(play.Wait(0).value()->isSuccess);
    // 100 ms chunks of mu-law silence at a microphone's pace, until the server has 1 s.
    std::vector<uint8_t> chunk(800, 0xFF);
    // At 8000 one-byte samples per second, a chunk of 800 bytes lasts 100 ms and ten chunks make
    // the 8000 bytes. Up to 100 are sent, about 10 seconds, so sound lost while the server starts
    // up does no harm. A bound of 0 ms makes the check a single look.
    for (int i = 0; i < 100 && !WaitForFileSize(received, 8000, 0ms); ++i) {
        client->SendBackChannelData(chunk.data(), static_cast<unsigned>(chunk.size()));
        std::this_thread::sleep_for(100ms);
    }
    // Waits with the default bound for chunks that are still on their way.
    EXPECT_TRUE(WaitForFileSize(received, 8000)) << server.LogText();
    client->Close();
}

struct CodecCase {
    const char* name;
    Media media;
};

// Runs the same fixture once per codec, over interleaved TCP each time.
class RtspServerCodecTest : public RtspServerTest, public ::testing::WithParamInterface<CodecCase> {};

// Each codec the test server can send arrives as frames of the right kind, as many as
// ffmpeg's client receives.
TEST_P(RtspServerCodecTest, FramesArriveAsTheReferenceReceivesThem) {
    const auto& media = GetParam().media;
    const std::string file = MakeMedia(media);
    RtspTestServer::Options options;
    options.mounts = {{"/m", Launch(media.launch, file)}};
    ASSERT_TRUE(StartServer(options));
    auto client = MakeClient(Live, server.Url("/m"), TransportMethod::TcpInterleaved);
    Latch<ResponsePtr> setup, play;
    // Both kinds are asked for, so the same steps serve clips with video, audio or both.
    client->Setup(RtspSetupParam{true, true, false, false}, Into(setup));
    client->Play(std::nullopt, Into(play));
    auto answer = setup.Wait(0);
    ASSERT_TRUE(answer);
    ASSERT_TRUE(answer.value()->isSuccess) << answer.value()->details;
    // Video must arrive complete. For audio, the number of frames depends on how the server packs
    // samples, so ten are enough to show that they flow.
    const int expected = media.mediaType == Vantora::Media::MediaTypeVideo ? kVideoFrames : 10;
    EXPECT_TRUE(frames.WaitFor(media.mediaType, expected)) << frames.Count(media.mediaType);
    client->Close();
    if (media.ffmpegReference) {
        // The client is closed first, so its count no longer changes while ffmpeg plays the clip
        // from a session of its own.
        EXPECT_EQ(frames.Count(media.mediaType), FfmpegVideoPackets(server.Url("/m"), "tcp", dir.path()));
    }
}

// Takes the first list by value, so it can be extended and returned without touching the caller's.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The outer name goes into the test name and must be plain, as in H265; the inner one may be
// written H.265. The H.264 clip also carries audio, but only its video frames are counted.
INSTANTIATE_TEST_SUITE_P(
    Codecs, RtspServerCodecTest,
    ::testing::Values(
        CodecCase{"H264", kH264Aac},
        CodecCase{"H265",
                  {"H.265", Concat(VideoArgs("libx265"), {"-x265-params", "log-level=error"}), "clip.mkv",
                   "( filesrc location=%s ! matroskademux ! h265parse ! rtph265pay name=pay0 pt=96 config-interval=-1 )",
                   Vantora::Media::MediaTypeVideo, true}},
        CodecCase{"Jpeg",
                  {"JPEG", VideoArgs("mjpeg"), "clip.avi",
                   "( filesrc location=%s ! avidemux ! jpegparse ! rtpjpegpay name=pay0 )", Vantora::Media::MediaTypeVideo,
                   true}},
        CodecCase{"Pcmu",
                  {"G.711", {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=8000", "-t", "2", "-c:a", "pcm_mulaw"},
                   "tone.wav", "( filesrc location=%s ! wavparse ! rtppcmupay name=pay0 )", Vantora::Media::MediaTypeAudio,
                   false}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
