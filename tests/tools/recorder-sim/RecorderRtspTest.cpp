// The recorder's RTSP side: its URL grammar, its request reader, the clip it serves, and
// the whole exchange with ffmpeg's RTSP client as an independent peer.
#include "H264Clip.h"
#include "PeerProcess.h"
#include "RecorderRtspServer.h"
#include "RecorderStreamUrl.h"
#include "RtspRequestReader.h"
#include "RtspTestServer.h"
#include "SimTestSupport.h"
#include "TestHttpClient.h"
#include "TestPaths.h"

#include "ScriptedTcpPeer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>

namespace {

using namespace RecorderSim;
using namespace SimTest;

TEST(RecorderStreamUrl, Grammar) {
    struct Case {
        const char* url;
        // 0 means accepted, 400 a URL that breaks the grammar, 404 a kind, channel or file name
        // the recorder does not have.
        int status;
        StreamKind kind;
        int channel;
        const char* profile;
        const char* key;
        // -1 stands for "not given", which keeps it apart from an explicit overlap=0. The track
        // field uses -1 the same way.
        int overlap;
        bool substream;
        int track;
    };
    // Options follow media.smp after a slash and are joined by "&", with an optional trackID as
    // the last path element. A live URL takes profile but not overlap, a playback URL the reverse,
    // and a query string is refused. The scheme may be http or missing altogether. Rows with a
    // status other than 0 fill the remaining columns with unused values.
    const Case cases[] = {
        {"rtsp://h:554/LiveChannel/0/media.smp/profile=2&session=K", 0, StreamKind::Live, 0, "2", "K", -1, false, -1},
        {"rtsp://h:554/LiveChannel/3/media.smp", 0, StreamKind::Live, 3, "", "", -1, false, -1},
        {"rtsp://h/PlaybackChannel/2/media.smp/session=K&overlap=1", 0, StreamKind::Playback, 2, "", "K", 1, false, -1},
        {"rtsp://h/PlaybackChannel/1/media.smp/session=K&substream/trackID=0", 0, StreamKind::Playback, 1, "", "K", -1,
         true, 0},
        {"rtsp://h/BackupChannel/0/media.smp/session=K&overlap=0&substream/", 0, StreamKind::Backup, 0, "", "K", 0,
         true, -1},
        {"http://h:80/LiveChannel/0/media.smp/session=K/trackID=0", 0, StreamKind::Live, 0, "", "K", -1, false, 0},
        {"/LiveChannel/0/media.smp/profile=1", 0, StreamKind::Live, 0, "1", "", -1, false, -1},
        {"rtsp://h/LiveChannel/4/media.smp", 404, StreamKind::Live, 0, "", "", -1, false, -1},
        {"rtsp://h/RecordChannel/0/media.smp", 404, StreamKind::Live, 0, "", "", -1, false, -1},
        {"rtsp://h/LiveChannel/0/stream.smp", 404, StreamKind::Live, 0, "", "", -1, false, -1},
        {"rtsp://h/LiveChannel/x/media.smp", 400, StreamKind::Live, 0, "", "", -1, false, -1},
        {"rtsp://h/LiveChannel/0/media.smp/overlap=1", 400, StreamKind::Live, 0, "", "", -1, false, -1},
        {"rtsp://h/PlaybackChannel/0/media.smp/profile=1", 400, StreamKind::Live, 0, "", "", -1, false, -1},
        {"rtsp://h/LiveChannel/0/media.smp/session=", 400, StreamKind::Live, 0, "", "", -1, false, -1},
        {"rtsp://h/LiveChannel/0/media.smp/session=A&session=B", 400, StreamKind::Live, 0, "", "", -1, false, -1},
        {"rtsp://h/LiveChannel/0/media.smp/color=red", 400, StreamKind::Live, 0, "", "", -1, false, -1},
        {"rtsp://h/LiveChannel/0/media.smp?session=K", 400, StreamKind::Live, 0, "", "", -1, false, -1},
        {"rtsp://h", 400, StreamKind::Live, 0, "", "", -1, false, -1},
    };
    for (const auto& c : cases) {
        RecorderStreamUrl url;
        // The 4 is the number of channels, so index 3 is accepted and index 4 gives 404.
        EXPECT_EQ(ParseRecorderStreamUrl(c.url, 4, url), c.status) << c.url;
        if (c.status != 0) {
            continue;
        }
        EXPECT_EQ(url.kind, c.kind) << c.url;
        EXPECT_EQ(url.channelIndex, c.channel) << c.url;
        EXPECT_EQ(url.profile, c.profile) << c.url;
        EXPECT_EQ(url.sessionKey, c.key) << c.url;
        EXPECT_EQ(url.overlap, c.overlap) << c.url;
        EXPECT_EQ(url.substream, c.substream) << c.url;
        EXPECT_EQ(url.track, c.track) << c.url;
    }
    // SETUP names a track and PLAY the whole stream. Both must give the same streamPath, so that
    // the two requests can be matched to one stream.
    RecorderStreamUrl a;
    RecorderStreamUrl b;
    ASSERT_EQ(ParseRecorderStreamUrl("rtsp://h/LiveChannel/0/media.smp/session=K", 4, a), 0);
    ASSERT_EQ(ParseRecorderStreamUrl("rtsp://h/LiveChannel/0/media.smp/session=K/trackID=0", 4, b), 0);
    EXPECT_EQ(a.streamPath, b.streamPath);
}

TEST(RtspRequestReader, RequestsBetweenInterleavedFrames) {
    RtspRequestReader reader;
    // The explicit length 7 keeps the zero byte inside the string. The literal is split because
    // "\x03abc" would read on into the letters as further hex digits. The frame is "$", channel 1,
    // the two-byte length 3 and the payload "abc".
    const std::string bytes = std::string("$\x01\x00\x03" "abc", 7) +
                              "SETUP rtsp://h/x RTSP/1.0\r\nCSeq: 2\r\nTransport:  RTP/AVP/TCP;interleaved=0-1 \r\n\r\n" +
                              "SET_PARAMETER rtsp://h/x RTSP/1.0\r\nCSeq: 3\r\nContent-Length: 4\r\n\r\nab";
    reader.Feed(bytes.data(), bytes.size());
    RtspRequest request;
    std::uint8_t channel = 0;
    std::size_t size = 0;
    // Next hands out one item per call in the order of arrival, so one Feed can serve several
    // calls.
    ASSERT_EQ(reader.Next(request, channel, size), RtspRequestReader::Result::Interleaved);
    EXPECT_EQ(channel, 1);
    EXPECT_EQ(size, 3u);
    ASSERT_EQ(reader.Next(request, channel, size), RtspRequestReader::Result::Request);
    EXPECT_EQ(request.method, "SETUP");
    EXPECT_EQ(request.uri, "rtsp://h/x");
    // Header names are looked up without regard to case, and the blanks around the value are
    // trimmed.
    EXPECT_EQ(request.Header("transport"), "RTP/AVP/TCP;interleaved=0-1");
    // Content-Length is 4 and just "ab" has arrived. The reader must keep the partial request
    // until the next Feed completes it.
    EXPECT_EQ(reader.Next(request, channel, size), RtspRequestReader::Result::NeedMore);
    reader.Feed("cd", 2);
    ASSERT_EQ(reader.Next(request, channel, size), RtspRequestReader::Result::Request);
    EXPECT_EQ(request.body, "abcd");
}

TEST(RtspRequestReader, RefusesWhatIsNoRtsp) {
    // The last case has no end of header at all. It must be an error and not NeedMore, or a peer
    // could make the reader buffer without bound.
    const std::string cases[] = {
        "GET / HTTP/1.1\r\n\r\n",
        "DESCRIBE rtsp://h/x RTSP/1.0\r\nno colon here\r\n\r\n",
        "DESCRIBE rtsp://h/x RTSP/1.0\r\nContent-Length: 99999999\r\n\r\n",
        "DESCRIBE rtsp://h/x RTSP/1.0\r\nContent-Length: -1\r\n\r\n",
        "DESCRIBE rtsp://h/x RTSP/1.0\r\nX: " + std::string(9000, 'a'),
    };
    for (const auto& bytes : cases) {
        // Each case gets a new reader, so bytes left from a refused input cannot influence the
        // next one.
        RtspRequestReader reader;
        reader.Feed(bytes.data(), bytes.size());
        RtspRequest request;
        std::uint8_t channel = 0;
        std::size_t size = 0;
        EXPECT_EQ(reader.Next(request, channel, size), RtspRequestReader::Result::Error) << bytes.substr(0, 60);
    }
}

// The clip lasts 2 seconds at 25 frames per second, which is 50 frames, with a key frame every 25.
// It has no B-frames, so frames are stored in display order, and one slice per frame. The frame
// counts and the 40 ms steps in the tests below rest on these numbers.
std::string MakeAnnexBClip(const Vantora::Test::TempDir& dir) {
    const std::string path = dir.file("clip.h264");
    EXPECT_TRUE(Vantora::Test::MakeMediaFile(
        path, {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25", "-t", "2", "-c:v", "libx264", "-g", "25", "-bf",
               "0", "-pix_fmt", "yuv420p", "-x264-params", "slices=1", "-f", "h264"}))
        << Vantora::Test::ReadFile(path + ".log");
    return path;
}

// The clip is cut into one unit per frame, and its RTP packets give its NAL units back.
TEST(H264Clip, FramesAndPacketsOfAnFfmpegClip) {
    VANTORA_REQUIRE_PROGRAM("ffmpeg", "ffmpeg");
    Vantora::Test::TempDir dir;
    H264Clip clip;
    std::string error;
    ASSERT_TRUE(clip.Load(MakeAnnexBClip(dir), error)) << error;
    ASSERT_EQ(clip.units().size(), 50u);
    for (std::size_t i = 0; i < clip.units().size(); ++i) {
        // With a key frame interval of 25, frames 0 and 25 are the key frames.
        EXPECT_EQ(clip.units()[i].keyFrame, i % 25 == 0) << i;
    }
    // Three bytes, profile, constraints and level, written as six hex digits.
    EXPECT_EQ(clip.ProfileLevelId().size(), 6u);
    // The parameter sets are listed with commas between them, so a comma shows that there are at
    // least two.
    EXPECT_NE(clip.ParameterSets().find(','), std::string::npos);

    const auto& unit = clip.units().front();
    // Starting two below the limit of 16 bits makes the sequence number wrap within this frame as
    // soon as it needs three packets: 65534, 65535, 0.
    std::uint16_t sequence = 65534;
    // PacketizeH264 advances sequence by the packets it made, so the next frame can continue from
    // there.
    const auto packets = PacketizeH264(unit, sequence, 90000, 0x1234, 96, 200);
    std::vector<std::string> nals;
    std::string fragment;
    for (std::size_t i = 0; i < packets.size(); ++i) {
        const std::string& p = packets[i];
        ASSERT_GT(p.size(), 12u);
        // The top bit of the second byte is the RTP marker, which must be set on the last packet
        // of the frame and on no other.
        EXPECT_EQ(static_cast<unsigned char>(p[1]) & 0x80, i + 1 == packets.size() ? 0x80 : 0) << i;
        // The RTP header takes 12 bytes here, with neither CSRC entries nor an extension.
        const std::string payload = p.substr(12);
        // Type 28 is FU-A, one fragment of a NAL unit too large for a packet. Other types are
        // taken as a whole NAL unit.
        if ((payload[0] & 0x1f) == 28) {
            // The start bit opens a new unit. Its original header byte is not sent, so it is
            // rebuilt from the top three bits of the first byte and the type in the second: 0x7c
            // and 0x85 give 0x60 | 0x05 = 0x65.
            if (payload[1] & 0x80) {
                fragment = std::string(1, static_cast<char>((payload[0] & 0xe0) | (payload[1] & 0x1f)));
            }
            // The two FU-A bytes lead every fragment and are not part of the NAL unit.
            fragment += payload.substr(2);
            // The end bit completes the unit. Without this check fragments of neighbouring units
            // would run together.
            if (payload[1] & 0x40) {
                nals.push_back(fragment);
            }
        } else {
            nals.push_back(payload);
        }
    }
    EXPECT_EQ(nals, unit.nalUnits);
    // The cast wraps the sum as the sequence itself does: with 5 packets, 65539 becomes 3.
    EXPECT_EQ(sequence, static_cast<std::uint16_t>(65534 + packets.size()));
    // A start code followed by a lone parameter set byte holds no picture, so loading must fail.
    EXPECT_FALSE(clip.LoadBytes(std::string("\0\0\1\x67", 4), error));
}

// Asks over HTTP, on a connection of its own, for a key that the RTSP URLs carry. An empty string
// means the request failed or the reply had no key, and callers check for that where they need a
// usable key.
std::string FetchSessionKey(const Simulator& sim) {
    TestHttpClient client(sim.port());
    Response r;
    if (!client.Connect() || !client.DigestGet(CgiTarget("media", "sessionkey"), kUser, kPassword, r)) {
        return {};
    }
    const std::string body = r.body();
    const auto at = body.find("SessionKey=");
    // "SessionKey=" is 11 characters long. For "SessionKey=AB12\r\n" the line ends at 15 and 15 -
    // 0 - 11 = 4 characters are taken. Without a line end the count is huge and substr stops at
    // the end of the body.
    return at == std::string::npos ? std::string() : body.substr(at + 11, body.find_first_of("\r\n", at) - at - 11);
}

// ffmpeg's RTSP client, with the recorder's digest challenge, over interleaved TCP: the
// frames it receives from `url`, or -1 when it failed.
int FfmpegFrames(const std::string& url, const Vantora::Test::TempDir& dir, int frames) {
    const std::string out = dir.file("frames.framecrc");
    // -nostdin keeps ffmpeg from reading the terminal of the test run, and tcp makes it ask for
    // interleaved transport.
    const int rc = Vantora::Test::RunProgram({"ffmpeg", "-nostdin", "-loglevel", "error", "-rtsp_transport", "tcp",
                                              "-i", url, "-frames:v", std::to_string(frames), "-f", "framecrc", out},
                                             dir.file("ffmpeg.log"));
    if (rc != 0) {
        return -1;
    }
    std::ifstream in(out);
    std::string line;
    int count = 0;
    while (std::getline(in, line)) {
        // framecrc writes one line per packet, beginning with the stream index. Counting "0,"
        // skips the "#" header lines and any other stream.
        count += line.rfind("0,", 0) == 0 ? 1 : 0;
    }
    return count;
}

// ffmpeg plays a live stream of the recorder with a key it issued; a missing or unknown key
// and a channel the recorder lacks are refused with the recorder's statuses.
TEST(RecorderRtsp, ServesItsStreamsToAnIndependentClient) {
    VANTORA_REQUIRE_PROGRAM("ffmpeg", "ffmpeg");
    Vantora::Test::TempDir dir;
    SimConfig config;
    config.channels = 4;
    // Port 0 lets the system pick a free port, so the real one has to be read back with
    // rtspPort().
    config.rtspPort = 0;
    config.rtsp.enabled = true;
    config.rtsp.clipFile = MakeAnnexBClip(dir);
    auto sim = StartSimulator(config);
    ASSERT_NE(sim->rtsp(), nullptr);
    ASSERT_NE(sim->rtspPort(), 0);
    const std::string key = FetchSessionKey(*sim);
    ASSERT_FALSE(key.empty());
    const std::string base = "rtsp://" + std::string(kUser) + ":" + kPassword + "@127.0.0.1:" +
                             std::to_string(sim->rtspPort());

    EXPECT_EQ(FfmpegFrames(base + "/LiveChannel/1/media.smp/profile=1&session=" + key, dir, 30), 30)
        << Vantora::Test::ReadFile(dir.file("ffmpeg.log"));
    // ffmpeg has exited, but the server may not have removed its session yet. Waiting here
    // separates this run from the refusals.
    ASSERT_TRUE(sim->rtsp()->waitForSessionCount(0, kWait));

    struct Refusal {
        std::string path;
        std::string line;
    };
    // The log shows *** in place of a key, and PORT is filled in at run time. Without a valid key
    // the status is 562. The last row has a valid key, so its 404 is due to channel 9 not existing
    // among 4.
    const Refusal refusals[] = {
        {"/LiveChannel/0/media.smp/session=0000", "DESCRIBE rtsp://127.0.0.1:PORT/LiveChannel/0/media.smp/session=*** 562"},
        {"/LiveChannel/0/media.smp", "DESCRIBE rtsp://127.0.0.1:PORT/LiveChannel/0/media.smp 562"},
        {"/LiveChannel/9/media.smp/session=" + key, "DESCRIBE rtsp://127.0.0.1:PORT/LiveChannel/9/media.smp/session=*** 404"},
    };
    for (const auto& refusal : refusals) {
        EXPECT_EQ(FfmpegFrames(base + refusal.path, dir, 1), -1) << refusal.path;
        std::string expected = refusal.line;
        expected.replace(expected.find("PORT"), 4, std::to_string(sim->rtspPort()));
        // The refused DESCRIBE is the last thing ffmpeg sent, so its line is the newest one in the
        // log.
        const auto lines = sim->rtsp()->requestLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find(expected), std::string::npos) << lines.back();
    }
    // The key must not show up in any logged request, including those of the stream that played.
    for (const auto& line : sim->rtsp()->requestLines()) {
        EXPECT_EQ(line.find(key), std::string::npos) << line;
    }
    EXPECT_EQ(sim->rtsp()->sessionCount(), 0u);
}

// A password changed through the HTTP interface signs the RTSP requests from then on, as
// one account does on a recorder: the old one is refused there too.
TEST(RecorderRtsp, FollowsTheAccountsPasswordAfterAChange) {
    VANTORA_REQUIRE_PROGRAM("ffmpeg", "ffmpeg");
    Vantora::Test::TempDir dir;
    SimConfig config;
    config.rtspPort = 0;
    config.rtsp.enabled = true;
    config.rtsp.clipFile = MakeAnnexBClip(dir);
    auto sim = StartSimulator(config);
    ASSERT_NE(sim->rtsp(), nullptr);
    const std::string key = FetchSessionKey(*sim);
    ASSERT_FALSE(key.empty());
    const std::string changed = "Chang3d-pass";
    TestHttpClient client(sim->port());
    ASSERT_TRUE(client.Connect());
    Response r;
    // The change itself is signed with the old password, which is still valid at this point.
    ASSERT_TRUE(
        client.DigestGet(CgiTarget("security", "users", "update") + "&Index=1&UserID=" + kUser + "&Password=" + changed,
                         kUser, kPassword, r));
    ASSERT_EQ(r.body(), "OK\r\n");
    // Just the password varies. The session key, issued before the change, stays in use, so a
    // refusal is down to the password.
    const auto url = [&](const std::string& password) {
        return "rtsp://" + std::string(kUser) + ":" + password + "@127.0.0.1:" + std::to_string(sim->rtspPort()) +
               "/LiveChannel/0/media.smp/profile=1&session=" + key;
    };
    EXPECT_EQ(FfmpegFrames(url(changed), dir, 5), 5) << Vantora::Test::ReadFile(dir.file("ffmpeg.log"));
    ASSERT_TRUE(sim->rtsp()->waitForSessionCount(0, kWait));
    // ffmpeg reports the failure merely as a bad exit code. The 401 in the server's log shows that
    // the credentials were the reason.
    EXPECT_EQ(FfmpegFrames(url(kPassword), dir, 1), -1);
    const auto lines = sim->rtsp()->requestLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(" 401"), std::string::npos) << lines.back();
}

} // namespace

namespace {

// One RTSP connection to the simulator, signing its requests with the digest of its last
// challenge; interleaved media is skipped while reading replies.
class RtspProbe {
public:
    // A constructor cannot use ASSERT, so a failed connect is kept in m_connected and shows up as
    // -1 from the first Send.
    explicit RtspProbe(unsigned short port) : m_digest(port) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Bounds each recv to 20 seconds, so a silent server makes a test fail instead of hang.
        timeval bound{20, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RtspProbe() { ::close(m_fd); }

    // Sends the request (answering one challenge) and returns the reply's status.
    int Send(const std::string& method, const std::string& url, const std::string& headers = {}) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Each attempt takes a new CSeq. After a challenge, cseq() is therefore the number of
            // the signed request, the one the server acted on.
            std::string request = method + " " + url + " RTSP/1.0\r\nCSeq: " + std::to_string(++m_cseq) + "\r\n" + headers;
            // Once a challenge is known, later requests are signed at the first attempt and a 401
            // just refreshes it.
            if (!m_digest.challenge().empty()) {
                request += "Authorization: " + m_digest.Authorization(method, url, kUser, kPassword) + "\r\n";
            }
            request += "\r\n";
            // MSG_NOSIGNAL turns a write to a closed connection into an error. Otherwise SIGPIPE
            // would end the whole test program.
            if (!m_connected || ::send(m_fd, request.data(), request.size(), MSG_NOSIGNAL) < 0) {
                return -1;
            }
            const int status = ReadReply();
            // A 401 on the second attempt is handed to the caller, so wrong credentials do not
            // loop.
            if (status != 401 || attempt == 1) {
                return status;
            }
            m_digest.SetChallenge(Vantora::Test::HeaderValue(m_reply, "WWW-Authenticate"));
        }
        return -1;
    }
    // Reads from the latest reply only, so a value such as Session has to be fetched before the
    // next Send replaces it.
    std::string Header(const std::string& name) const { return Vantora::Test::HeaderValue(m_reply, name); }
    int cseq() const { return m_cseq; }

    // The interleaved packets (channel, RTP packet) received so far, reading until at least
    // `count` have come; fewer when the connection ends or stays silent for the bound.
    std::vector<std::pair<int, std::string>> Packets(std::size_t count) {
        // ReadReply(true) gives 0 for news of a packet. A reply's status or -1 ends the loop
        // early. With a count of 0 nothing is read from the socket and the packets stored so far
        // are returned.
        while (m_packets.size() < count && ReadReply(true) == 0) {
        }
        return m_packets;
    }
    // Both members are reset together, because ReadReply detects a new packet by comparing them.
    // Bytes still in m_buffer stay, so packets not yet parsed are not lost.
    void ForgetPackets() {
        m_packets.clear();
        m_packetsSeen = 0;
    }

private:
    // With `packetsOnly`, returns 0 after each packet instead of waiting for a reply.
    int ReadReply(bool packetsOnly = false) {
        while (true) {
            // Packets stored while an earlier reply was awaited count as news too, so the first
            // call after a Send may return without reading.
            if (packetsOnly && !m_packets.empty() && m_packetsSeen != m_packets.size()) {
                m_packetsSeen = m_packets.size();
                return 0;
            }
            if (!m_buffer.empty() && m_buffer[0] == '$') {
                if (m_buffer.size() >= 4) {
                    // The length is big-endian: 0x01 0x5c is 256 + 92 = 348 bytes. The casts keep
                    // bytes from 0x80 up from turning negative.
                    const std::size_t length = (static_cast<unsigned char>(m_buffer[2]) << 8) |
                                               static_cast<unsigned char>(m_buffer[3]);
                    // An incomplete frame falls through to recv. It must not be searched for a
                    // reply, since its payload could contain a blank line.
                    if (m_buffer.size() >= 4 + length) {
                        m_packets.emplace_back(static_cast<unsigned char>(m_buffer[1]), m_buffer.substr(4, length));
                        m_buffer.erase(0, 4 + length);
                        // Going round again lets the packetsOnly check above see the packet just
                        // stored.
                        continue;
                    }
                }
            } else if (const auto end = m_buffer.find("\r\n\r\n"); end != std::string::npos) {
                const std::string head = m_buffer.substr(0, end + 4);
                const std::string length = Vantora::Test::HeaderValue(head, "Content-Length");
                // The body is skipped, not kept. It has to be removed with the header, or its text
                // would be taken for the start of the next reply.
                const std::size_t body = length.empty() ? 0 : std::stoul(length);
                if (m_buffer.size() >= end + 4 + body) {
                    m_reply = head;
                    m_buffer.erase(0, end + 4 + body);
                    // "RTSP/1.0 " is 9 characters long, so the status number starts at offset 9.
                    return head.rfind("RTSP/1.0 ", 0) == 0 ? std::atoi(head.c_str() + 9) : -1;
                }
            }
            char chunk[4096];
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
            // 0 means the server closed the connection, a negative value an error or the receive
            // timeout.
            if (n <= 0) {
                return -1;
            }
            m_buffer.append(chunk, static_cast<std::size_t>(n));
        }
    }

    TestHttpClient m_digest;  // only its digest arithmetic
    int m_fd = -1;
    bool m_connected = false;
    int m_cseq = 0;
    std::string m_buffer;
    std::string m_reply;
    std::vector<std::pair<int, std::string>> m_packets;
    // The value of m_packets.size() when a new packet was last reported.
    std::size_t m_packetsSeen = 0;
};

// The recorder's rules, request by request: transports, the live and playback limits, keys
// bound to one kind of stream, the replay requirement, ranges and unknown sessions.
TEST(RecorderRtsp, SessionRulesAndStatuses) {
    VANTORA_REQUIRE_PROGRAM("ffmpeg", "ffmpeg");
    Vantora::Test::TempDir dir;
    SimConfig config;
    config.channels = 4;
    config.rtspPort = 0;
    config.rtsp.enabled = true;
    config.rtsp.clipFile = MakeAnnexBClip(dir);
    // With a limit of 1 each, the second session of a kind is refused while the first is open.
    // Live and playback are counted separately.
    config.rtsp.maxLiveSessions = 1;
    config.rtsp.maxPlaybackSessions = 1;
    auto sim = StartSimulator(config);
    // Two keys are needed because a key becomes bound to the kind of stream it is first used for:
    // k0 serves live, k1 playback.
    const std::string k0 = FetchSessionKey(*sim);
    const std::string k1 = FetchSessionKey(*sim);
    ASSERT_FALSE(k0.empty());
    ASSERT_NE(k0, k1);
    const std::string base = "rtsp://127.0.0.1:" + std::to_string(sim->rtspPort());
    const std::string live0 = base + "/LiveChannel/0/media.smp/session=" + k0;
    const std::string live1 = base + "/LiveChannel/1/media.smp/session=" + k0;
    const std::string play0 = base + "/PlaybackChannel/0/media.smp/session=" + k1;
    const std::string replay = "Require: onvif-replay\r\n";
    const std::string tcp = "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n";

    RtspProbe a(sim->rtspPort());
    EXPECT_EQ(a.Send("OPTIONS", live0), 200);
    EXPECT_EQ(a.Send("DESCRIBE", live0), 200);
    EXPECT_EQ(a.Header("Content-Base"), live0 + "/");
    // A UDP transport gets 461, and the same SETUP over TCP then succeeds on the same connection.
    EXPECT_EQ(a.Send("SETUP", live0 + "/trackID=0", "Transport: RTP/AVP;unicast;client_port=5000-5001\r\n"), 461);
    EXPECT_EQ(a.Send("SETUP", live0 + "/trackID=0", tcp), 200);
    // The Session header may carry parameters after a semicolon, which must not be sent back as
    // part of the identifier. If there is none, find gives npos and substr keeps everything.
    const std::string liveSession = a.Header("Session").substr(0, a.Header("Session").find(';'));
    EXPECT_EQ(a.Send("PLAY", live0, "Session: " + liveSession + "\r\nRange: npt=0.000-\r\n"), 200);

    // Probe a keeps its live session open from here on, which is what the live limit below runs
    // into.
    RtspProbe b(sim->rtspPort());
    struct Step {
        const char* name;
        std::string method;
        std::string url;
        std::string headers;
        int status;
    };
    // The rows run in order on one connection. The first four must leave no session behind, or the
    // final SETUP would meet the playback limit of 1.
    const Step steps[] = {
        {"second live session", "SETUP", live1 + "/trackID=0", tcp, 560},
        {"live key for playback", "SETUP", base + "/PlaybackChannel/0/media.smp/session=" + k0 + "/trackID=0",
         replay + tcp, 562},
        {"unknown key", "DESCRIBE", base + "/PlaybackChannel/0/media.smp/session=FFFF", replay, 562},
        {"playback without replay", "SETUP", play0 + "/trackID=0", tcp, 551},
        {"playback", "SETUP", play0 + "/trackID=0", replay + tcp, 200},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(b.Send(step.method, step.url, step.headers), step.status) << step.name;
    }
    // Taken from the reply to the last row, the one SETUP that succeeded on this probe.
    const std::string playSession = "Session: " + b.Header("Session").substr(0, b.Header("Session").find(';')) + "\r\n";
    // A clock range needs date and time, so a bare date gives 457. A Scale that is no number gives
    // 400. The session survives both refusals, as the next PLAY succeeds.
    EXPECT_EQ(b.Send("PLAY", play0, playSession + replay + "Range: clock=2021-03-04-\r\n"), 457);
    EXPECT_EQ(b.Send("PLAY", play0, playSession + replay + "Range: clock=20210304T050607Z-\r\nScale: fast\r\n"), 400);
    EXPECT_EQ(b.Send("PLAY", play0,
                     playSession + replay + "Range: clock=20210304T050607Z-\r\nScale: +0.0\r\nRate-Control: yes\r\n"
                                            "Immediate: yes\r\n"),
              200);
    EXPECT_EQ(b.Header("Range"), "clock=20210304T050607Z-");
    // The key is the right one for playback, so this 561 comes from the playback limit and not
    // from the 562 rule.
    EXPECT_EQ(b.Send("SETUP", base + "/PlaybackChannel/1/media.smp/session=" + k1 + "/trackID=0", replay + tcp), 561);
    EXPECT_EQ(b.Send("PLAY", play0, "Session: 0000\r\n" + replay), 454);
    // One live session of probe a and one playback session of probe b. The refused requests have
    // added none.
    EXPECT_EQ(sim->rtsp()->sessionCount(), 2u);
    EXPECT_EQ(b.Send("TEARDOWN", play0, playSession), 200);
    EXPECT_EQ(sim->rtsp()->sessionCount(), 1u);

    // Just the two accepted PLAY requests are recorded: the live one of probe a, then the playback
    // one. The values are kept as sent, which is why scale is still "+0.0".
    const auto plays = sim->rtsp()->plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].kind, "playback");
    EXPECT_EQ(plays[1].scale, "+0.0");
    EXPECT_EQ(plays[1].rateControl, "yes");
    EXPECT_EQ(plays[1].immediate, "yes");
}

} // namespace

namespace {

// Reads four bytes in network order. The caller must make sure that at + 4 does not pass the end
// of the string. The cast stops bytes such as 0xAB from being sign-extended over the others.
std::uint32_t Word(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// What the replay header extension of one packet says: the time in milliseconds since 1970
// and the CSeq byte; time -1 when the packet has no such extension.
struct Replay {
    long long msec = -1;
    int cseq = -1;
};

Replay ReplayOf(const std::string& packet) {
    Replay replay;
    // 28 bytes are the RTP header (12), the extension's head (4) and its three words (12). Bit
    // 0x10 announces an extension, 0xABAC identifies this one and 3 is its length in words. The
    // fixed offsets hold for packets without CSRC entries.
    if (packet.size() < 28 || (static_cast<unsigned char>(packet[0]) & 0x10) == 0 ||
        static_cast<unsigned char>(packet[12]) != 0xAB || static_cast<unsigned char>(packet[13]) != 0xAC ||
        packet[14] != 0 || packet[15] != 3) {
        return replay;
    }
    // The extension counts seconds from 1900, and 2208988800 is the distance to 1970.
    const long long seconds = static_cast<long long>(Word(packet, 16)) - 2208988800LL;
    // The fraction is in units of 1/2^32 second: 0x40000000 gives 250 ms. Adding half a unit
    // rounds to the nearest millisecond. Plain truncation would turn 40 ms, stored slightly low,
    // into 39.
    const long long fraction = (static_cast<long long>(Word(packet, 20)) * 1000 + (1LL << 31)) >> 32;
    replay.msec = seconds * 1000 + fraction;
    // Offset 25 follows the 8 bytes of time and one byte of flags. A single byte holds the low 8
    // bits of the CSeq.
    replay.cseq = static_cast<unsigned char>(packet[25]);
    return replay;
}

// A recorded stream's packets carry the time from the PLAY's Range on, one frame period
// further per frame, and the CSeq byte of that PLAY; the mu-law track the switch adds
// carries the same. A later PLAY restarts both.
TEST(RecorderRtsp, RecordedStreamsCarryTheReplayExtension) {
    VANTORA_REQUIRE_PROGRAM("ffmpeg", "ffmpeg");
    Vantora::Test::TempDir dir;
    SimConfig config;
    config.channels = 1;
    config.rtspPort = 0;
    config.rtsp.enabled = true;
    // Adds trackID=1, the audio track, next to the video in trackID=0.
    config.rtsp.audio = true;
    config.rtsp.clipFile = MakeAnnexBClip(dir);
    auto sim = StartSimulator(config);
    const std::string key = FetchSessionKey(*sim);
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(sim->rtspPort()) +
                            "/PlaybackChannel/0/media.smp/session=" + key;
    const std::string replay = "Require: onvif-replay\r\n";
    RtspProbe probe(sim->rtspPort());
    ASSERT_EQ(probe.Send("SETUP", url + "/trackID=0", replay + "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n"),
              200);
    const std::string session = "Session: " + probe.Header("Session").substr(0, probe.Header("Session").find(';')) +
                                "\r\n";
    // The second track joins the session of the first by naming it, and uses channels 2 and 3 so
    // that its packets can be told apart.
    ASSERT_EQ(probe.Send("SETUP", url + "/trackID=1",
                         session + replay + "Transport: RTP/AVP/TCP;unicast;interleaved=2-3\r\n"),
              200);
    // A track that is already set up cannot be set up again, even on other channels.
    EXPECT_EQ(probe.Send("SETUP", url + "/trackID=1",
                         session + replay + "Transport: RTP/AVP/TCP;unicast;interleaved=4-5\r\n"),
              455);

    struct Play {
        std::string range;
        long long startMsec;  // 2021-03-04 05:06:07.250 UTC and 06:00:00
    };
    for (const Play& play : {Play{"clock=20210304T050607.250Z-", 1614834367250LL},
                             Play{"clock=20210304T060000Z-", 1614837600000LL}}) {
        SCOPED_TRACE(play.range);
        // The first round starts from a fresh session. The second has to pause the running stream
        // before it can play from another time.
        if (play.startMsec != 1614834367250LL) {
            ASSERT_EQ(probe.Send("PAUSE", url, session), 200);
        }
        ASSERT_EQ(probe.Send("PLAY", url, session + replay + "Range: " + play.range + "\r\n"), 200);
        // Read after Send, which takes a new number per attempt, and cut to the one byte the
        // packets can carry.
        const int cseq = probe.cseq() & 0xff;
        // Send stops reading at the PLAY's reply, so the packets stored by now came before it and
        // belong to the earlier PLAY. Packets of the new one are still unread, so nothing of it is
        // dropped.
        probe.ForgetPackets();
        const auto packets = probe.Packets(60);
        ASSERT_GE(packets.size(), 60u);
        std::vector<long long> videoTimes;
        std::vector<long long> audioTimes;
        for (const auto& [channel, packet] : packets) {
            const Replay seen = ReplayOf(packet);
            ASSERT_GE(seen.msec, 0) << "channel " << channel;
            EXPECT_EQ(seen.cseq, cseq);
            if (channel == 0) {
                // A frame may take several packets that share one time. Only a change of time
                // counts as a new frame.
                if (videoTimes.empty() || videoTimes.back() != seen.msec) {
                    videoTimes.push_back(seen.msec);
                }
            } else {
                // Besides channel 0, audio on channel 2 is the only traffic expected. A packet on
                // a control channel, 1 or 3, would fail here.
                ASSERT_EQ(channel, 2);
                EXPECT_EQ(static_cast<unsigned char>(packet[1]) & 0x7f, 0);  // PCMU
                // RTP header, replay extension, then one byte per mu-law sample: 8000 * 0.040 =
                // 320.
                EXPECT_EQ(packet.size(), 12u + 16u + 320u);                  // 40 ms at 8000 Hz
                audioTimes.push_back(seen.msec);
            }
        }
        ASSERT_GE(videoTimes.size(), 3u);
        ASSERT_GE(audioTimes.size(), 3u);
        for (std::size_t i = 0; i < videoTimes.size(); ++i) {
            // 25 frames per second make 40 ms per frame: frame 2 of the first PLAY is at
            // 1614834367330. A lost or repeated time shifts the rest and fails.
            EXPECT_EQ(videoTimes[i], play.startMsec + 40 * static_cast<long long>(i));
        }
        EXPECT_EQ(audioTimes.front(), play.startMsec);
        EXPECT_EQ(audioTimes[1], play.startMsec + 40);
    }
}

// A backup stream with "Rate-Control: no" sends its whole range unpaced and then nothing
// more; the stop switch ends it midway, or lets it send nothing at all.
TEST(RecorderRtsp, BackupStreamsEndAfterTheirRangeOrWhereTheSwitchStopsThem) {
    VANTORA_REQUIRE_PROGRAM("ffmpeg", "ffmpeg");
    Vantora::Test::TempDir dir;
    SimConfig config;
    config.channels = 1;
    config.rtspPort = 0;
    config.rtsp.enabled = true;
    config.rtsp.clipFile = MakeAnnexBClip(dir);
    auto sim = StartSimulator(config);
    const std::string replay = "Require: onvif-replay\r\n";
    constexpr long long kStart = 1614834367000LL;  // 2021-03-04 05:06:07 UTC
    struct Case {
        long long stopAfter;  // -1: off
        std::size_t frames;   // frame times start, start + 40, ...
    };
    // The range spans 2000 ms with both ends included, so 2000 / 40 + 1 = 51 frames, one more than
    // the clip holds. Stopping after 400 ms leaves times 0 to 360, which is 10 frames. Stopping
    // after 0 leaves none.
    for (const Case& c : {Case{-1, 51}, Case{400, 10}, Case{0, 0}}) {
        SCOPED_TRACE(c.stopAfter);
        // Set before the PLAY, so the new stream starts under it. Being a setting of the server,
        // it has to be set again in each round.
        sim->rtsp()->setBackupStopAfter(c.stopAfter);
        const std::string url = "rtsp://127.0.0.1:" + std::to_string(sim->rtspPort()) +
                                "/BackupChannel/0/media.smp/session=" + FetchSessionKey(*sim);
        RtspProbe probe(sim->rtspPort());
        ASSERT_EQ(probe.Send("SETUP", url + "/trackID=0", replay + "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n"),
                  200);
        const std::string session =
            "Session: " + probe.Header("Session").substr(0, probe.Header("Session").find(';')) + "\r\n";
        ASSERT_EQ(probe.Send("PLAY", url,
                             session + replay +
                                 "Range: clock=20210304T050607.000Z-20210304T050609.000Z\r\nRate-Control: no\r\n"),
                  200);
        // A set reduces the packets of one frame to one entry and keeps the times in order for the
        // comparison at the end.
        std::set<long long> times;
        const auto collect = [&](const std::vector<std::pair<int, std::string>>& packets) {
            // Packets returns everything since the start, not just the new ones, so the set is
            // rebuilt each time.
            times.clear();
            for (const auto& [channel, packet] : packets) {
                if (channel == 0) {
                    times.insert(ReplayOf(packet).msec);
                }
            }
        };
        // Waits for one packet more than seen so far, until enough frames have begun. With 0
        // frames expected the loop is skipped, since waiting for a packet would run into the
        // timeout.
        for (std::size_t seen = 0; times.size() < c.frames;) {
            const auto packets = probe.Packets(seen + 1);
            ASSERT_GT(packets.size(), seen) << "the stream ended after " << times.size() << " frames";
            seen = packets.size();
            collect(packets);
        }
        // A reply read after the last frame: whatever the stream still sent came before it.
        ASSERT_EQ(probe.Send("OPTIONS", url, session), 200);
        // Packets(0) does not read. It returns what was stored, including packets that arrived
        // while Send waited for the reply.
        collect(probe.Packets(0));
        // The loop above ensures at least this many frames. Equality here also catches a stream
        // that ran past its end or the stop.
        ASSERT_EQ(times.size(), c.frames);
        long long expected = kStart;
        for (const long long time : times) {
            // The first time must be the start of the range and each later one 40 ms on, so a gap
            // fails even when the count is right.
            EXPECT_EQ(time, expected);
            expected += 40;
        }
    }
}

} // namespace
