// The pure media rules: stream URLs, session-key lending, play parameters, transports,
// RTSP status mapping and the masking of recorder keys in log lines.
#include "MediaStreamRules.h"
#include "RtspLogMask.h"

#include <gtest/gtest.h>

namespace {

using namespace Vantora;
using namespace Vantora::Device;
using Rtsp::TransportMethod;

// The three ports differ so that the port in an expected URL shows which field was read: 80 for
// HttpTunnel, 443 for HttpsTunnel, 554 for interleaved TCP and UDP.
DeviceConnectInfo Address() {
    DeviceConnectInfo info;
    info.ip = "127.0.0.1";  // only written into URLs, never contacted
    info.port = 80;
    info.sslPort = 443;
    info.rtspPort = 554;
    return info;
}

// Times and speed are left for the caller to set, as the URL rules are tested without them. A
// trackId of -1 stands for no track: no overlap part appears in the URL for it.
MediaRequestInfo Request(StreamType type, const std::string& profile, int trackId) {
    MediaRequestInfo request;
    request.streamType = type;
    request.profileId = profile;
    request.trackId = trackId;
    return request;
}

// A camera's URL names the profile for live streams and the track for recordings; the transport
// picks scheme and port. A stream type outside the enum still yields scheme, host and port, with
// no path.
TEST(MediaStreamRules, CameraUrls) {
    struct Case {
        StreamType type;
        std::string profile;
        // Written as OverlappedID when it is 3, left out for 0 and -1. The recorder's URLs differ
        // here: they do write overlap=0.
        int trackId;
        TransportMethod transport;
        // Decides whether the path starts with a channel index. Channel "1" gives /profile2 on a
        // one-channel camera but /0/profile2 on one with four; channel "3" of four becomes /2, and
        // the unreadable "x" falls back to /0.
        std::size_t channels;
        std::string channel;
        std::string url;
    };
    const Case cases[] = {
        {LiveHigh, "2", -1, TransportMethod::TcpInterleaved, 1, "1", "rtsp://127.0.0.1:554/profile2/media.smp"},
        {LiveHigh, "2", -1, TransportMethod::TcpInterleaved, 4, "1", "rtsp://127.0.0.1:554/0/profile2/media.smp"},
        {LiveLow, "3", -1, TransportMethod::UdpUnicast, 4, "3", "rtsp://127.0.0.1:554/2/profile3/media.smp"},
        {LiveHigh, "2", -1, TransportMethod::TcpInterleaved, 4, "x", "rtsp://127.0.0.1:554/0/profile2/media.smp"},
        {PlaybackHigh, "", 3, TransportMethod::TcpInterleaved, 1, "1", "rtsp://127.0.0.1:554/recording/OverlappedID=3/play.smp"},
        {PlaybackHigh, "", 0, TransportMethod::TcpInterleaved, 1, "1", "rtsp://127.0.0.1:554/recording/play.smp"},
        {BackupLow, "", -1, TransportMethod::TcpInterleaved, 1, "1", "rtsp://127.0.0.1:554/recording/play.smp"},
        {LiveHigh, "1", -1, TransportMethod::HttpTunnel, 1, "1", "http://127.0.0.1:80/profile1/media.smp"},
        {LiveHigh, "1", -1, TransportMethod::HttpsTunnel, 1, "1", "https://127.0.0.1:443/profile1/media.smp"},
        {static_cast<StreamType>(9), "1", -1, TransportMethod::TcpInterleaved, 1, "1", "rtsp://127.0.0.1:554"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CameraRtspUrl(Request(c.type, c.profile, c.trackId), c.transport, c.channel, Address(), c.channels),
                  c.url);
    }
}

// A recorder's path carries the zero-based channel index even for the first channel. Parameters
// follow media.smp, the first after a slash and later ones after an ampersand, so leaving one out
// changes the separator of the next. Live puts profile before session; playback and backup put
// session first, then overlap, then substream.
TEST(MediaStreamRules, RecorderUrls) {
    struct Case {
        StreamType type;
        std::string profile;
        int trackId;
        TransportMethod transport;
        std::string channel;
        // An empty key drops the session parameter altogether instead of writing an empty one.
        std::string key;
        // Adds substream to the low playback and backup streams. The LiveLow row sets it too and
        // shows that live ignores it, along with the track id.
        bool dualTrack;
        std::string url;
    };
    // For example, BackupLow on channel "16" with track 2 and dualTrack gives BackupChannel/15,
    // then session=K, overlap=2 and substream. The playback row with profile "7" shows that a
    // profile is not written for recordings.
    const Case cases[] = {
        {LiveHigh, "2", -1, TransportMethod::TcpInterleaved, "1", "K", false,
         "rtsp://127.0.0.1:554/LiveChannel/0/media.smp/profile=2&session=K"},
        {PlaybackHigh, "", 1, TransportMethod::TcpInterleaved, "3", "K", false,
         "rtsp://127.0.0.1:554/PlaybackChannel/2/media.smp/session=K&overlap=1"},
        {PlaybackHigh, "", 1, TransportMethod::HttpTunnel, "3", "K", false,
         "http://127.0.0.1:80/PlaybackChannel/2/media.smp/session=K&overlap=1"},
        {PlaybackHigh, "7", -1, TransportMethod::TcpInterleaved, "2", "K", false,
         "rtsp://127.0.0.1:554/PlaybackChannel/1/media.smp/session=K"},
        {PlaybackHigh, "", 0, TransportMethod::TcpInterleaved, "2", "K", false,
         "rtsp://127.0.0.1:554/PlaybackChannel/1/media.smp/session=K&overlap=0"},
        {PlaybackLow, "", -1, TransportMethod::TcpInterleaved, "2", "K", true,
         "rtsp://127.0.0.1:554/PlaybackChannel/1/media.smp/session=K&substream"},
        {PlaybackLow, "", -1, TransportMethod::TcpInterleaved, "2", "K", false,
         "rtsp://127.0.0.1:554/PlaybackChannel/1/media.smp/session=K"},
        {BackupLow, "", 2, TransportMethod::TcpInterleaved, "16", "K", true,
         "rtsp://127.0.0.1:554/BackupChannel/15/media.smp/session=K&overlap=2&substream"},
        {LiveLow, "", 5, TransportMethod::TcpInterleaved, "1", "", true, "rtsp://127.0.0.1:554/LiveChannel/0/media.smp"},
        {LiveLow, "3", -1, TransportMethod::TcpInterleaved, "1", "", false,
         "rtsp://127.0.0.1:554/LiveChannel/0/media.smp/profile=3"},
        {LiveHigh, "1", -1, TransportMethod::HttpsTunnel, "4", "K", false,
         "https://127.0.0.1:443/LiveChannel/3/media.smp/profile=1&session=K"},
        {static_cast<StreamType>(0), "1", -1, TransportMethod::TcpInterleaved, "1", "K", false, "rtsp://127.0.0.1:554"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NvrRtspUrl(Request(c.type, c.profile, c.trackId), c.transport, c.channel, Address(), c.key,
                             c.dualTrack),
                  c.url);
    }
    // An IPv6 address needs brackets, since its own colons would otherwise run into the one before
    // the port. With neither profile nor key, nothing follows media.smp, not even the slash.
    DeviceConnectInfo v6 = Address();
    v6.ip = "::1";
    EXPECT_EQ(NvrRtspUrl(Request(LiveHigh, "", -1), TransportMethod::TcpInterleaved, "1", v6, "", false),
              "rtsp://[::1]:554/LiveChannel/0/media.smp");
}

// The text must be a whole positive number that fits, and the index is one less: "16" gives 15.
// Otherwise the first channel is used, so "3b" gives 0 and not 2, "0" does not become -1, and an
// overflowing number does not wrap.
TEST(MediaStreamRules, ChannelIndex) {
    const std::pair<const char*, int> cases[] = {{"1", 0}, {"16", 15}, {"01", 0}, {"0", 0},  {"", 0},
                                                 {"a", 0}, {"3b", 0},  {"-2", 0}, {"99999999999", 0}};
    for (const auto& [text, index] : cases) {
        EXPECT_EQ(ChannelIndex(text), index) << text;
    }
}

// Keys are named by their position, key0 upward, and start with no holder, so the n-th entry of a
// holders list belongs to the key numbered n.
DeviceObjectComposer KeysOf(int count) {
    DeviceObjectComposer composer;
    for (int i = 0; i < count; ++i) {
        composer.setSessionKey(DevcieSessionKey{"key" + std::to_string(i), ""});
    }
    return composer;
}

// A run of picks on one recorder: what each pick returns and who holds the keys afterwards.
TEST(MediaStreamRules, SessionKeyLending) {
    // Picks depend on the ones before them: a playback pick with a session id may lend a key,
    // which changes what later sessions can get.
    struct Pick {
        StreamType type;
        std::string session;
        std::string key;
    };
    struct Case {
        const char* name;
        int keys;
        std::vector<Pick> picks;
        std::vector<std::string> holders;  // sessionID of each key after the picks
    };
    // With five keys, key0 serves live and key4 backup, both without a holder, which leaves key3,
    // key2 and key1 for playback. Sessions s1, s2 and s3 take them in that order, s4 finds none
    // free and gets an empty key, and s2 asking again gets its own key2 back.
    const Case cases[] = {
        {"four keys lend nothing", 4,
         {{LiveHigh, "", ""}, {PlaybackHigh, "s1", ""}, {BackupHigh, "b", ""}},
         {"", "", "", ""}},
        {"live and backup share the outer keys unlent", 5,
         {{LiveHigh, "", "key0"}, {LiveLow, "", "key0"}, {BackupHigh, "b1", "key4"}, {BackupLow, "b2", "key4"}},
         {"", "", "", "", ""}},
        {"playback sessions take the highest free middle key first", 5,
         {{PlaybackHigh, "s1", "key3"}, {PlaybackLow, "s1", "key3"}, {PlaybackHigh, "s2", "key2"},
          {PlaybackHigh, "s3", "key1"}, {PlaybackHigh, "s4", ""}, {PlaybackHigh, "s2", "key2"}},
         {"", "s3", "s2", "s1", ""}},
        {"an empty session id takes a free key without lending it", 5,
         {{PlaybackHigh, "", "key3"}, {PlaybackHigh, "", "key3"}},
         {"", "", "", "", ""}},
        {"no stream kind gets no key", 5, {{static_cast<StreamType>(7), "s", ""}}, {"", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh composer per case, since PickSessionKey records the holder in the one it is
        // given and loans would carry over.
        DeviceObjectComposer composer = KeysOf(c.keys);
        for (const auto& pick : c.picks) {
            EXPECT_EQ(PickSessionKey(composer, pick.type, pick.session), pick.key) << pick.session;
        }
        // Checked apart from the returned keys, because a pick can return a key without lending
        // it: an empty session id gets key3 twice and leaves it free.
        std::vector<std::string> holders;
        for (const auto& key : composer.sessionKeys()) {
            holders.push_back(key.sessionID);
        }
        EXPECT_EQ(holders, c.holders);
    }
}

// The rows 559 and 563 pin both edges of the 560 to 562 range that means UserFull. Codes without a
// mapping of their own, including 0 and the largest unsigned short, end as NetworkError; 10002 is
// told apart as NoResponse.
TEST(MediaStreamRules, RtspStatusToErrorCode) {
    const std::pair<unsigned short, ErrorCode> cases[] = {
        {200, NoError},       {401, PermissionDenied}, {403, PermissionDenied}, {560, UserFull},
        {561, UserFull},      {562, UserFull},         {563, NetworkError},     {559, NetworkError},
        {404, NetworkError},  {454, NetworkError},     {10002, NoResponse},     {10003, NetworkError},
        {0, NetworkError},    {65535, NetworkError},
    };
    for (const auto& [status, code] : cases) {
        EXPECT_EQ(RtspStatusToErrorCode(status), code) << status;
    }
}

// The SSL flag matters for RTSP_HTTP, where it turns the HTTP tunnel into an HTTPS one. RTP_RTSP
// stays interleaved TCP even with the flag set.
TEST(MediaStreamRules, TransportFollowsTheMediaProtocol) {
    struct Case {
        MediaProtocolType protocol;
        bool ssl;
        TransportMethod transport;
    };
    const Case cases[] = {
        {RTP_UDP, false, TransportMethod::UdpUnicast},       {RTSP_HTTP, false, TransportMethod::HttpTunnel},
        {RTSP_HTTP, true, TransportMethod::HttpsTunnel},     {RTP_RTSP, true, TransportMethod::TcpInterleaved},
        {AUTO, false, TransportMethod::TcpInterleaved},
    };
    for (const auto& c : cases) {
        DeviceConnectInfo info;
        info.mediaProtocolType = c.protocol;
        info.isSSL = c.ssl;
        EXPECT_EQ(MediaTransport(info), c.transport) << c.protocol << c.ssl;
    }
}

// The stream type decides rate control and whether the times apply; the device type picks the
// playback dialect. A device that is neither recorder nor camera gets the Live control type for
// playback, yet keeps the requested times and speed.
TEST(MediaStreamRules, PlaySettingsOfAnOpen) {
    struct Case {
        StreamType type;
        DeviceType device;
        Rtsp::RtspPlayControlType control;
        bool rateControl;
        bool immediate;
        std::int64_t start;
        std::int64_t end;
        float speed;
    };
    const Case cases[] = {
        {PlaybackHigh, Recorder, Rtsp::RecorderPlayback, true, false, 1614834367, 1614837967, 2.0f},
        {PlaybackLow, Camera, Rtsp::CameraPlayback, true, false, 1614834367, 1614837967, 2.0f},
        {BackupHigh, Recorder, Rtsp::RecorderPlayback, false, false, 1614834367, 1614837967, 2.0f},
        {PlaybackHigh, Other, Rtsp::Live, true, false, 1614834367, 1614837967, 2.0f},
        {LiveHigh, Recorder, Rtsp::Live, true, true, 0, 0, 0.0f},
    };
    for (const auto& c : cases) {
        MediaRequestInfo request = Request(c.type, "1", -1);
        // The 999 ms would show up as a start of 1614834368 if the conversion rounded. The live
        // row gets the same request and must still come out with zero times and speed.
        request.startTime = 1614834367999;  // truncated to whole seconds
        request.endTime = 1614837967001;
        request.speed = 2.0f;
        const MediaPlaySettings settings = PlaySettingsOf(request, c.device);
        EXPECT_EQ(settings.controlType, c.control) << c.type;
        EXPECT_EQ(settings.param.rateControl, c.rateControl) << c.type;
        EXPECT_EQ(settings.param.immediate, c.immediate) << c.type;
        EXPECT_EQ(settings.param.startTime, c.start) << c.type;
        EXPECT_EQ(settings.param.endTime, c.end) << c.type;
        EXPECT_FALSE(settings.param.resume);
        EXPECT_EQ(settings.param.speed, c.speed) << c.type;
        EXPECT_EQ(settings.param.framesType, 0);
    }
}

// Play resumes from the given time at the given speed. Steps go one second either way at a fixed
// speed whose sign is the direction, ignoring the 4.0 passed in; a pause carries neither time nor
// speed.
TEST(MediaStreamRules, PlayControlParameters) {
    struct Case {
        ControlType type;
        std::int64_t start;
        float speed;
        bool resume;
        bool immediate;
    };
    const Case cases[] = {
        {ControlType::Pause, 0, 0.0f, false, true},
        {ControlType::Play, 100, 4.0f, true, false},
        {ControlType::StepForward, 101, 100000.0f, false, true},
        {ControlType::StepBackward, 99, -100000.0f, false, true},
    };
    for (const auto& c : cases) {
        Rtsp::RtspPlaybackParam param;
        // The time is in milliseconds: 100999 becomes 100 s, so a step forward starts at 101 and a
        // step back at 99. An assertion, because the checks below read what the call filled in.
        ASSERT_TRUE(ControlParamOf(c.type, 4.0f, 100999, param));
        EXPECT_EQ(param.startTime, c.start);
        EXPECT_EQ(param.speed, c.speed);
        EXPECT_EQ(param.resume, c.resume);
        EXPECT_EQ(param.immediate, c.immediate);
        EXPECT_TRUE(param.rateControl);
        EXPECT_EQ(param.endTime, 0);
    }
    // A control type outside the enum is reported by the return value, so a caller has to check it
    // before using the parameters.
    Rtsp::RtspPlaybackParam param;
    EXPECT_FALSE(ControlParamOf(static_cast<ControlType>(4), 1.0f, 0, param));
}

// The name matches in either case but not as the tail of a longer word, so mysession stays
// readable. In a URL the mask runs to the next ampersand or space; a slash does not end it, so
// "k/x/trackID=0" is hidden as a whole. In a Session header the timeout is hidden with the id.
TEST(MediaStreamRules, RecorderSessionKeysAreMaskedInLogLines) {
    const std::pair<std::string, std::string> cases[] = {
        {"rtsp://127.0.0.1:554/LiveChannel/0/media.smp/profile=2&session=0a1b2c",
         "rtsp://127.0.0.1:554/LiveChannel/0/media.smp/profile=2&session=******"},
        {"url=rtsp://127.0.0.1:554/PlaybackChannel/1/media.smp/session=K9&overlap=1",
         "url=rtsp://127.0.0.1:554/PlaybackChannel/1/media.smp/session=******&overlap=1"},
        {"SETUP rtsp://a/BackupChannel/0/media.smp/SESSION=k/x/trackID=0 RTSP/1.0",
         "SETUP rtsp://a/BackupChannel/0/media.smp/SESSION=****** RTSP/1.0"},
        {"Session: 5A17C0DE;timeout=60", "Session: ******"},
        {"mysession=visible", "mysession=visible"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(Rtsp::MaskRtspLog(text), shown);
    }
}

} // namespace
