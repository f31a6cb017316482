// The replies of real cameras and recorders, each with what the client must read from it:
// status, CSeq, the session and its timeout, and for a session description every media
// section with its codec, payload type, clock rate, channels and control, and the URL the
// SETUP of each track set up goes to.
#include "RtpSession.h"
#include "RtspMessageReader.h"
#include "RtspSession.h"
#include "RtspSessionTestAccess.h"
#include "SdpParser.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace Vantora::Rtsp;

namespace {

constexpr const char* kRequestUrl = "rtsp://192.0.2.10/stream";
// Above every timeout the captures declare, so that the one a reply declares shows.
constexpr uint32_t kKeepAliveBefore = 3600;

// What one media section must read as. Entries stand in the order of the description, because the
// test pairs them with the parser's streams by index. A section that is not set up still needs its
// row, since the parser must report it all the same.
struct Track {
    const char* media;
    const char* codec;
    int payloadType;
    int clockRate;
    int channels;
    const char* control;
    const char* url;  // null: no depacketiser for the codec, so no track is set up
};

// What the reply read as a SETUP answer must give. None means ParseSetupResponse has to refuse it.
// Udp means it is accepted but leaves the track's interleaved channel as it was.
enum class Transport { None, Interleaved, Udp };

// One row per capture file. A row with an empty session must also hold kKeepAliveBefore and
// Transport::None, which the test checks, because nothing is run that could change them.
struct Capture {
    const char* file;
    int status;             // 0: a bare session description, not a reply
    int cSeq;
    const char* session;    // "": no Session header
    uint32_t keepAlive;     // the keep-alive the session's timeout leaves
    Transport transport;
    int rtpChannel;         // Interleaved: the channel the reply names
    // Empty ends the test before any description is parsed, which suits SETUP and PLAY replies and
    // refusals.
    std::vector<Track> tracks;
};

// GoogleTest finds this by argument-dependent lookup and names the file in its output; without it
// a failing row would print as raw bytes.
void PrintTo(const Capture& c, std::ostream* os) { *os << c.file; }

// Shortens the common video row. The parser is expected to report one channel for video too, hence
// the fixed 1.
Track H264(const char* control, const char* url, int pt = 96) { return {"video", "H264", pt, 90000, 1, control, url}; }

// The rows are the single source for both the parameterised test and the check against the folder.
// Adding a row without its file, or a file without its row, fails NamesEveryCapture.
const std::vector<Capture> kCaptures = {
    {"anjvision_describe.txt", 200, 1, "", kKeepAliveBefore, Transport::None, 0,
     // A Content-Base without a scheme is taken as it stands.
     {{"video", "H265", 96, 90000, 1, "trackID=1", "192.168.1.10:554/stream0/trackID=1"}}},
    {"anpviz_sdp.txt", 0, 0, "", kKeepAliveBefore, Transport::None, 0,
     {H264("trackID=1", "rtsp://192.0.2.10/stream/trackID=1"),
      // The rtpmap renames the fixed payload type 0.
      {"audio", "MPEG4-GENERIC", 0, 16000, 2, "trackID=2", "rtsp://192.0.2.10/stream/trackID=2"}}},
    {"bad_rtptime.txt", 200, 3, "551045787", 60, Transport::None, 0, {}},
    {"bunny_describe.txt", 200, 1, "1642021126", 60, Transport::None, 0,
     {{"audio", "MPEG4-GENERIC", 96, 12000, 2, "trackID=1",
       "rtsp://wowzaec2demo.streamlock.net/vod/mp4:BigBuckBunny_115k.mov/trackID=1"},
      H264("trackID=2", "rtsp://wowzaec2demo.streamlock.net/vod/mp4:BigBuckBunny_115k.mov/trackID=2", 97)}},
    {"bunny_play.txt", 200, 3, "551045787", 60, Transport::None, 0, {}},
    {"bunny_setup.txt", 200, 2, "1642021126", 60, Transport::Interleaved, 0, {}},
    {"dahua_describe_h264_aac_onvif.txt", 200, 3, "", kKeepAliveBefore, Transport::None, 0,
     {H264("trackID=0",
           "rtsp://192.168.5.111:554/cam/realmonitor?channel=1&subtype=1&unicast=true&proto=Onvif/trackID=0"),
      {"audio", "MPEG4-GENERIC", 97, 48000, 1, "trackID=1",
       "rtsp://192.168.5.111:554/cam/realmonitor?channel=1&subtype=1&unicast=true&proto=Onvif/trackID=1"},
      {"application", "VND.ONVIF.METADATA", 107, 90000, 1, "trackID=4",
       "rtsp://192.168.5.111:554/cam/realmonitor?channel=1&subtype=1&unicast=true&proto=Onvif/trackID=4"}}},
    {"dahua_describe_h265_pcma.txt", 200, 3, "", kKeepAliveBefore, Transport::None, 0,
     {{"video", "H265", 98, 90000, 1, "trackID=0",
       "rtsp://cam-driveway/cam/realmonitor?channel=1&subtype=2/trackID=0"},
      {"audio", "PCMA", 8, 8000, 1, "trackID=1", nullptr}}},
    {"dahua_options.txt", 200, 5, "136527041864", kKeepAliveBefore, Transport::None, 0, {}},
    {"dahua_play.txt", 200, 7, "634214684047", kKeepAliveBefore, Transport::None, 0, {}},
    {"dahua_setup.txt", 200, 4, "634214675641", 60, Transport::Interleaved, 0, {}},
    {"foscam_describe.txt", 200, 2, "", kKeepAliveBefore, Transport::None, 0,
     {H264("track1", "rtsp://192.168.5.107:65534/videoMain/track1"),
      // No rtpmap: the fixed payload type 0 of the audio/video profile.
      {"audio", "PCMU", 0, 8000, 1, "track2", "rtsp://192.168.5.107:65534/videoMain/track2"}}},
    {"geovision_sdp.txt", 0, 0, "", kKeepAliveBefore, Transport::None, 0,
     {H264("rtsp://192.168.5.237/media/video1/video", "rtsp://192.168.5.237/media/video1/video", 105),
      {"application", "VND.ONVIF.METADATA", 107, 90000, 1, "rtsp://192.168.5.237/media/video1/metadata",
       "rtsp://192.168.5.237/media/video1/metadata"}}},
    {"gw_main_describe.txt", 200, 1, "", kKeepAliveBefore, Transport::None, 0,
     {H264("video", "rtsp://192.168.1.110:5050/H264?channel=1&subtype=0&unicast=true&proto=Onvif/video"),
      // Payload type 8 whose rtpmap says PCMU: the rtpmap wins.
      {"audio", "PCMU", 8, 8000, 1, "audio",
       "rtsp://192.168.1.110:5050/H264?channel=1&subtype=0&unicast=true&proto=Onvif/audio"}}},
    {"gw_main_play.txt", 200, 4, "9a90de54", 120, Transport::None, 0, {}},
    {"gw_main_setup_audio.txt", 200, 3, "9a90de54", 60, Transport::Interleaved, 2, {}},
    {"gw_main_setup_video.txt", 200, 2, "9a90de54", 60, Transport::Interleaved, 0, {}},
    {"gw_sub_describe.txt", 200, 1, "", kKeepAliveBefore, Transport::None, 0,
     {H264("video", "rtsp://192.168.1.110:5049/H264?channel=1&subtype=1&unicast=true&proto=Onvif/video")}},
    {"gw_sub_play.txt", 200, 3, "9b0d0e54", 120, Transport::None, 0, {}},
    {"gw_sub_setup.txt", 200, 2, "9b0d0e54", 60, Transport::Interleaved, 0, {}},
    {"h264dvr_describe.txt", 200, 3, "", kKeepAliveBefore, Transport::None, 0,
     {H264("trackID=3", "rtsp://127.0.0.1:554/camera/trackID=3"), {"audio", "PCMA", 8, 8000, 1, "trackID=4", nullptr}}},
    {"h264dvr_play.txt", 200, 6, "231970", kKeepAliveBefore, Transport::None, 0, {}},
    {"h264dvr_setup_audio.txt", 200, 5, "231980", 60, Transport::Udp, 0, {}},
    {"h264dvr_setup_video.txt", 200, 4, "231970", 60, Transport::Udp, 0, {}},
    {"ipcam_describe.txt", 200, 1, "", kKeepAliveBefore, Transport::None, 0,
     {H264("trackID=1", "rtsp://192.0.2.10/stream/trackID=1")}},
    {"laureii_play.txt", 200, 5, "1234567890", kKeepAliveBefore, Transport::None, 0, {}},
    {"longse_unauthorized.txt", 401, 1, "", kKeepAliveBefore, Transport::None, 0, {}},
    {"luckfox_rkipc_setup_tcp.txt", 200, 2, "12345678", kKeepAliveBefore, Transport::Interleaved, 0, {}},
    {"luckfox_rkipc_setup_udp.txt", 200, 2, "12345678", kKeepAliveBefore, Transport::Udp, 0, {}},
    {"macrovideo_describe.txt", 200, 1, "", kKeepAliveBefore, Transport::None, 0,
     {H264("track1", "rtsp://192.0.2.10/stream/track1")}},
    {"missing_content_type_describe.txt", 200, 1, "l0TtlUFSR", kKeepAliveBefore, Transport::None, 0,
     {H264("streamid=0", "rtsp://192.0.2.10/stream/streamid=0"),
      {"audio", "MPEG4-GENERIC", 97, 48000, 2, "streamid=1", "rtsp://192.0.2.10/stream/streamid=1"}}},
    {"vstarcam_describe.txt", 200, 2, "", kKeepAliveBefore, Transport::None, 0,
     {H264("track0", "rtsp://192.0.2.10/stream/track0"), {"audio", "PCMA", 8, 8000, 1, "track1", nullptr}}},
};

// Calls the parsing functions directly. The io_context is handed to the sessions but the fixture
// never runs it, so no camera or connection is needed.
class CapturedReplies : public ::testing::TestWithParam<Capture> {
protected:
    // A skip raised in SetUp also keeps the test body from running, so the body can rely on m_dir
    // being set.
    void SetUp() override {
        m_dir = Vantora::Test::SharedTestData("rtsp-replies");
        if (m_dir.empty()) {
            GTEST_SKIP() << "shared captures absent";
        }
    }
    // Builds a fresh session for each stage, so that nothing read in the SETUP stage shows in the
    // DESCRIBE stage. The keep-alive is preset to 3600: a reply with timeout 60 must bring it down
    // to 60, and one that declares none must leave 3600.
    std::shared_ptr<RtspSession> Make() {
        auto session = std::make_shared<RtspSession>(m_io);
        session->Initialize(Live, kRequestUrl, TransportMethod::TcpInterleaved, "", "", 10, "");
        RtspSessionTestAccess::SetKeepAliveTimeout(*session, kKeepAliveBefore);
        return session;
    }

    std::string m_dir;
    // The sessions refer to this context. They are locals of the test body, so the test's own
    // references are gone before the fixture destroys it.
    boost::asio::io_context m_io;
};

// Takes a capture through up to three stages: framing as an RTSP message, the session and
// transport as SETUP reads them, and the description, first through the parser alone and then
// through a session that picks its tracks.
TEST_P(CapturedReplies, ReadAsTheDeviceMeantThem) {
    const Capture& c = GetParam();
    const std::string text = Vantora::Test::ReadFile(m_dir + "/" + c.file);
    ASSERT_FALSE(text.empty());

    auto reply = std::make_shared<RtspSocketResponse>();
    // A bare description is wrapped as a successful reply without headers, so that the later
    // stages need no second path.
    if (c.status == 0) {
        reply->isSuccess = true;
        reply->content = text;
    } else {
        auto message = RtspMessageReader::Next(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        ASSERT_EQ(message.kind, RtspMessageReader::Kind::Reply);
        // The whole file must be used up. Bytes left over would mean that the body length was
        // misread.
        EXPECT_EQ(message.consumed, text.size());
        EXPECT_EQ(message.statusCode, c.status);
        EXPECT_TRUE(message.hasCSeq);
        EXPECT_EQ(message.cSeq, static_cast<uint32_t>(c.cSeq));
        // Only 200 counts as success. The 401 row has neither a session nor tracks, so its test
        // ends after the checks on the message itself.
        reply->isSuccess = message.statusCode == 200;
        reply->statusCode = message.statusCode;
        reply->headers = message.headers;
        reply->content = message.body;
    }

    // The session header is read where SETUP replies are read; any other reply lacks a
    // Transport and is refused there, after its session was taken.
    if (*c.session != '\0') {
        auto session = Make();
        // Channel 6 is a value no row names, so a change is visible: gw_main_setup_audio must turn
        // it into 2, while a UDP or refused reply must leave 6.
        RtspSessionTestAccess::AddInterleavedTrack(*session, 6);
        // Parsing gets its own copy, because a DESCRIBE reply with a Session header, such as
        // missing_content_type_describe, goes on to the description stage with the original.
        auto copy = std::make_shared<RtspSocketResponse>(*reply);
        EXPECT_EQ(session->ParseSetupResponse(0, nullptr, copy), c.transport != Transport::None);
        EXPECT_EQ(session->SessionId(), c.session);
        EXPECT_EQ(session->KeepAliveTimeoutSec(), c.keepAlive);
        const auto& track = *session->Tracks().at(0);
        EXPECT_EQ(track.sessionId, c.session);
        EXPECT_EQ(track.rtpChannel, c.transport == Transport::Interleaved ? static_cast<uint32_t>(c.rtpChannel) : 6u);
    } else {
        // Checks the row rather than the client: without a Session header no SETUP parsing ran, so
        // a timeout or transport entered here would go untested unnoticed.
        EXPECT_EQ(c.keepAlive, kKeepAliveBefore);
        EXPECT_EQ(c.transport, Transport::None);
    }

    if (c.tracks.empty()) {
        return;
    }
    SdpParser sdp;
    ASSERT_TRUE(sdp.Parse(reply->content));
    // Must stop the test on a mismatch, since the loop below indexes both lists with the same
    // number.
    ASSERT_EQ(sdp.mediaStreams.size(), c.tracks.size());
    std::vector<std::string> setUpUrls;
    for (std::size_t i = 0; i < c.tracks.size(); ++i) {
        // Adds the section's index to a failure message, as the comparisons alone would not tell
        // which section failed.
        SCOPED_TRACE(i);
        const Track& want = c.tracks[i];
        const MediaStreamInfo& info = sdp.mediaStreams[i];
        EXPECT_EQ(info.mediaType, want.media);
        EXPECT_EQ(info.codecName, want.codec);
        EXPECT_EQ(info.payloadType, want.payloadType);
        EXPECT_EQ(info.clockRate, want.clockRate);
        EXPECT_EQ(info.channels, want.channels);
        EXPECT_EQ(info.control, want.control);
        // Collects the expected SETUP targets in section order. The dahua_describe_h265_pcma row
        // has two sections but gives one URL, for its video.
        if (want.url != nullptr) {
            setUpUrls.push_back(want.url);
        }
    }

    auto session = Make();
    auto item = std::make_shared<RtspCommandItem>();
    // The first three flags ask for video, audio and metadata, so a section can be missing from
    // the tracks only because the client cannot read it, not because it was not wanted.
    item->setupParam = RtspSetupParam{true, true, true, false};
    ASSERT_TRUE(session->ParseDescribeResponse(item, reply)) << reply->message;
    std::vector<std::string> urls;
    for (const auto& track : session->Tracks()) {
        urls.push_back(track->url);
        // The URL is already in the list, so size minus one is the track's index: channels 0, 2,
        // 4, with the odd one after each left for RTCP. Counting goes by tracks set up, so a
        // skipped section leaves no gap.
        EXPECT_EQ(track->rtpChannel, 2 * (urls.size() - 1)) << track->url;
    }
    // Comparing the whole lists catches an extra, a missing and a reordered track at once.
    EXPECT_EQ(urls, setUpUrls);
}

// The test name is the file name up to its first dot, so "gw_sub_play.txt" runs as gw_sub_play.
// GoogleTest wants these names unique and made of letters, digits and underscores, which limits
// how a capture may be named.
INSTANTIATE_TEST_SUITE_P(RealDevices, CapturedReplies, ::testing::ValuesIn(kCaptures), [](const auto& info) {
    std::string name = info.param.file;
    name = name.substr(0, name.find('.'));
    return name;
});

// A capture added to the folder gets its row too.
TEST(CapturedRepliesTable, NamesEveryCapture) {
    const std::string dir = Vantora::Test::SharedTestData("rtsp-replies");
    if (dir.empty()) {
        GTEST_SKIP() << "shared captures absent";
    }
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix. Licence texts lie beside the captures and need no row.
        if (entry.path().extension() == ".txt" && name.rfind("LICENSE", 0) != 0) {
            files.insert(name);
        }
    }
    std::set<std::string> rows;
    for (const auto& c : kCaptures) {
        rows.insert(c.file);
    }
    // Fails in both directions, for a file without a row and for a row whose file is gone.
    EXPECT_EQ(files, rows);
}

} // namespace
