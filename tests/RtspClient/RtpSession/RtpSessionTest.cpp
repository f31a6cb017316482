/*
 * Drives single RtpSession tracks by direct calls, with no server and no running io_context, so
 * whatever a test checks has to happen inside the call itself. Hand-built RTP and RTCP bytes go in
 * through ReadRawRtpData and ReadRawRtcpData, frames come out in a FrameCollector, and their
 * ptsMsec shows which clock the track took. For that path a track is initialized, given its source
 * with CreateRtpSource, and only then fed. The other tests cover the choice of source by codec,
 * the NTP and date conversions, the local sockets around SETUP, and the packetizer of a talk
 * track.
 */
#include "AacRtpSource.h"
#include "H264RtpSource.h"
#include "H265RtpSource.h"
#include "MjpegRtpSource.h"
#include "RtpMetaDataSource.h"
#include "RtpSession.h"
#include "RtpUdpSocket.h"

#include "../RtpSource/RtpTestSupport.h"

#include <gtest/gtest.h>

#include <typeinfo>

using namespace Vantora;
using namespace Vantora::Rtsp;
using namespace Vantora::Test::Rtp;

namespace {

// The clock rate is 90000 for audio codecs too, so in the timing tests 90000 RTP ticks are one
// second whatever the codec. Without a collector the track gets an empty frame handler.
std::shared_ptr<RtpSession> MakeTrack(boost::asio::io_context& io, const std::string& codec, RtspPlayControlType type,
                                      FrameCollector* frames = nullptr, int payloadType = 96, bool metaImage = false) {
    MediaStreamInfo info;
    info.codecName = codec;
    info.payloadType = payloadType;
    info.clockRate = 90000;
    info.metaImage = metaImage;
    auto track = std::make_shared<RtpSession>(io);
    track->Initialize("rtsp://127.0.0.1/track", type, info, frames ? frames->Handler() : MediaSourceFrameHandler{});
    return track;
}

// Network byte order: 90000 is 0x00015F90 and becomes 00 01 5F 90.
Bytes Word(uint32_t w) {
    return {static_cast<uint8_t>(w >> 24), static_cast<uint8_t>(w >> 16), static_cast<uint8_t>(w >> 8),
            static_cast<uint8_t>(w)};
}

// Sender report with NTP 2024-01-15 00:00:00 and RTP time 90000; `blocks` is the claimed count.
Bytes SenderReport(uint8_t blocks = 0) {
    // 0x80 is RTP version 2, and the low five bits hold the block count. The length field counts
    // 32-bit words less one: 28 bytes are 7 words, hence 6. Claimed blocks change only the header,
    // as no block bytes are added.
    Bytes p = {static_cast<uint8_t>(0x80 | blocks), 200, 0x00, 0x06};
    for (uint32_t w : {0x11111111u, 0xE94EF400u, 0u, 90000u, 10u, 1000u}) {
        auto b = Word(w);
        p.insert(p.end(), b.begin(), b.end());
    }
    return p;
}
Bytes Packet(uint8_t type, uint8_t count, size_t bodyWords) {
    // The header is one word itself, so the length field, words less one, equals bodyWords. Only
    // its low byte is written, which limits bodyWords to 255. The body is filler.
    Bytes p = {static_cast<uint8_t>(0x80 | count), type, 0x00, static_cast<uint8_t>(bodyWords)};
    p.resize(4 + 4 * bodyWords, 0x33);
    return p;
}
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

} // namespace

TEST(RtpSession, DepacketizerIsChosenByCodecName) {
    boost::asio::io_context io;
    // A null source means that CreateRtpSource has to return false and leave rtpSource empty. The
    // rows with payload type 26 show JPEG picked by its static number when the name does not
    // decide, and the metaImage row shows that flag winning over the name H264.
    struct Case {
        const char* codec;
        int payloadType;
        bool metaImage;
        const std::type_info* source;
    } cases[] = {
        {"H264", 96, false, &typeid(H264RtpSource)},
        {"H265", 96, false, &typeid(H265RtpSource)},
        {"JPEG", 96, false, &typeid(MjpegRtpSource)},
        {"", 26, false, &typeid(MjpegRtpSource)},
        {"UNKNOWN", 26, false, &typeid(MjpegRtpSource)},
        {"H264", 96, true, &typeid(RtpMetaImageSource)},
        {"MPEG4-GENERIC", 97, false, &typeid(AacRtpSource)},
        {"PCMU", 0, false, &typeid(RtpAudioSource)},
        {"DVI4", 5, false, &typeid(RtpAudioSource)},
        {"G726-16", 97, false, &typeid(RtpAudioSource)},
        {"G726-40", 97, false, &typeid(RtpAudioSource)},
        {"VND.ONVIF.METADATA", 107, false, &typeid(RtpMetaDataSource)},
        {"PCMA", 8, false, nullptr},
        {"H.264", 96, false, nullptr},
        {"H264X", 96, false, nullptr},
        {"h264", 96, false, nullptr},  // the SDP parser upper-cases; the track compares exactly
    };
    for (const auto& c : cases) {
        auto track = MakeTrack(io, c.codec, Live, nullptr, c.payloadType, c.metaImage);
        const bool made = track->CreateRtpSource(std::chrono::steady_clock::now());
        EXPECT_EQ(made, c.source != nullptr) << c.codec;
        if (c.source != nullptr && made) {
            // typeid on the dereferenced pointer gives the object's real class and matches it
            // exactly, so a class derived from the expected one would fail. The condition above
            // keeps a null pointer from being dereferenced here.
            EXPECT_EQ(typeid(*track->rtpSource), *c.source) << c.codec;
        } else {
            EXPECT_FALSE(track->rtpSource) << c.codec;
        }
    }
}

TEST(RtpSession, RtcpCompoundWalkTakesEverySenderReportItCanReach) {
    // synchronized tells whether the walk is expected to reach a usable sender report. A zero
    // length field ends the walk, so a report behind it is not seen, while a report in front of a
    // broken tail still counts. A report with a 4-word body is too short, since the sender
    // information needs 6.
    struct Case {
        const char* what;
        Bytes rtcp;
        bool synchronized;
    } cases[] = {
        {"SR + SDES", Concat({SenderReport(), Packet(202, 1, 3)}), true},
        {"RR + SDES", Concat({Packet(201, 0, 1), Packet(202, 1, 3)}), false},
        {"APP then SR", Concat({Packet(204, 0, 3), SenderReport()}), true},
        {"SR claiming more blocks than it holds", SenderReport(3), true},
        {"three bytes", {0x80, 200, 0x00}, false},
        {"length field 0", Concat({Packet(201, 0, 0), SenderReport()}), false},
        {"body past the end", [] {
             Bytes sr = SenderReport();
             // Claims 41 words, 164 bytes, where only 28 are present.
             sr[3] = 40;
             return sr;
         }(),
         false},
        {"SR body shorter than sender info", Packet(200, 0, 4), false},
        {"SR before a broken tail", Concat({SenderReport(), {0x80, 202}}), true},
        {"first packet of another type", Concat({Packet(203, 1, 1), SenderReport()}), true},
    };
    for (const auto& c : cases) {
        boost::asio::io_context io;
        FrameCollector frames;
        auto track = MakeTrack(io, "PCMU", Live, &frames);
        ASSERT_TRUE(track->CreateRtpSource(std::chrono::steady_clock::now()));
        // The PLAY reply's date, 2 s before the sender report's time: a frame shows which one it took.
        track->SetStartTimeWithPlayResponse("Sun, 14 Jan 2024 23:59:58 GMT");
        track->ReadRawRtcpData(c.rtcp.data(), c.rtcp.size());
        // The packet's RTP time is 180000, one second after the report's 90000. A track that took
        // the report gives 1705276800000 + 1000; one that did not starts its first frame at the
        // PLAY date, 1705276798000. The date is set before the report, so this also shows the
        // report replacing it.
        const Bytes rtp = MakeRtp(1, 90000 + 90000, true, {0xFF}, {}, 0);
        track->ReadRawRtpData(rtp.data(), rtp.size());
        ASSERT_EQ(frames.Count(), 1u) << c.what;
        EXPECT_EQ(frames.Frames()[0]->ptsMsec, c.synchronized ? 1705276800000 + 1000 : 1705276798000) << c.what;
    }
}

// The packet has the same RTP time as the report, so a live track would give 1705276800000 here. A
// playback track uses neither the report nor the PLAY date and starts at 0.
TEST(RtpSession, SenderReportsTimeOnlyLiveTracks) {
    boost::asio::io_context io;
    FrameCollector frames;
    auto track = MakeTrack(io, "PCMU", RecorderPlayback, &frames);
    ASSERT_TRUE(track->CreateRtpSource(std::chrono::steady_clock::now()));
    const Bytes sr = SenderReport();
    track->ReadRawRtcpData(sr.data(), sr.size());
    track->SetStartTimeWithPlayResponse("Mon, 15 Jan 2024 00:00:00 GMT");
    const Bytes rtp = MakeRtp(1, 90000, true, {0xFF}, {}, 0);
    track->ReadRawRtpData(rtp.data(), rtp.size());
    EXPECT_EQ(frames.Frames().at(0)->ptsMsec, 0);
}

TEST(RtpSession, NtpFractionsToMilliseconds) {
    // 2208988800 is the number of seconds from 1900 to 1970. The expected values fit a fraction
    // rounded to microseconds and then cut to milliseconds: 0xFFBE76C8 is a hair under 999 ms and
    // would give 998 if cut directly, while 0xFFFFF79C would give 1000 if rounded directly to
    // milliseconds.
    struct Case {
        uint32_t seconds;
        uint32_t fraction;
        int64_t expected;
    } cases[] = {
        {2208988800u, 0, 0},
        {2208988800u, 0x80000000u, 500},
        {2208988800u + 1705276800u, 0xFFBE76C8u, 1705276800999},  // 999.000 ms
        {2208988800u, 0xFFFFF79Cu, 999},                          // 999999.4995: stays below a million
        {2208988800u, 0xFFFFFFFFu, 1000},                         // rounds up to the next second
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RtpSession::NtpToUnixMsec(c.seconds, c.fraction), c.expected) << std::hex << c.fraction;
    }
}

TEST(RtpSession, PlayDateInTheFourFormsGivesTheSameStart) {
    const char* same[] = {"Mon, 15 Jan 2024 00:00:00 GMT", "Mon Jan 15 00:00:00 2024", "Monday, 15-Jan-24 00:00:00 GMT",
                          "Mon, Jan 15 2024 00:00:00 GMT"};
    for (const char* date : same) {
        int64_t msec = 0;
        ASSERT_TRUE(RtpSession::ParseHttpDate(date, msec)) << date;
        EXPECT_EQ(msec, 1705276800000) << date;
    }
    // A date that cannot be parsed has to leave the output as it was, so it starts from a value no
    // parse here would give.
    int64_t msec = 42;
    EXPECT_FALSE(RtpSession::ParseHttpDate("2024-01-15T00:00:00Z", msec));
    EXPECT_FALSE(RtpSession::ParseHttpDate("", msec));
    EXPECT_EQ(msec, 42);
}

TEST(RtpSession, PlayDateStartsTheLiveClock) {
    boost::asio::io_context io;
    FrameCollector frames;
    auto track = MakeTrack(io, "PCMU", Live, &frames);
    ASSERT_TRUE(track->CreateRtpSource(std::chrono::steady_clock::now()));
    track->SetStartTimeWithPlayResponse("Mon, 15 Jan 2024 00:00:00 GMT");
    track->SetStartTimeWithPlayResponse("yesterday");  // warned about, changes nothing
    for (uint16_t seq = 1; seq <= 2; ++seq) {
        // The first packet's RTP time, 90000, is tied to the PLAY date, and the second, 90000
        // ticks later, lands 1000 ms after it.
        const Bytes rtp = MakeRtp(seq, 90000u * seq, true, {0xFF}, {}, 0);
        track->ReadRawRtpData(rtp.data(), rtp.size());
    }
    auto f = frames.Frames();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0]->ptsMsec, 1705276800000);
    EXPECT_EQ(f[1]->ptsMsec, 1705276801000);
}

TEST(RtpSession, UdpPortsBeforeSetup) {
    boost::asio::io_context io;
    {
        auto track = MakeTrack(io, "H264", Live);
        track->CreateUDPSocket(false, 0);
        EXPECT_EQ(track->RtpLocalPort() % 2, 0);
        // Zero is even too, so the check above would also pass for a socket that was not bound.
        EXPECT_NE(track->RtpLocalPort(), 0);
        EXPECT_NE(track->rtpSocket, track->rtcpSocket);
        // The port above, or the fallback when another socket holds it.
        EXPECT_TRUE(track->RtcpLocalPort() == track->RtpLocalPort() + 1 || track->RtcpLocalPort() == 0);
    }
    {
        auto track = MakeTrack(io, "H264", Live);
        track->CreateUDPSocket(true, 0);
        EXPECT_EQ(track->rtpSocket, track->rtcpSocket);
    }
    {
        // A media port from the SDP: even for RTP, odd for RTCP.
        auto probe = MakeTrack(io, "H264", Live);
        // The probe finds an even port that is free at the moment. It has to release both sockets
        // before the next track asks for them, or that bind would fail. Asking for the odd port of
        // the pair, say 40001, has to give 40000 for RTP and 40001 for RTCP.
        probe->CreateUDPSocket(false, 0);
        const uint16_t even = probe->RtpLocalPort();
        probe->Close();
        probe.reset();
        auto track = MakeTrack(io, "H264", Live);
        track->CreateUDPSocket(false, static_cast<uint16_t>(even + 1));
        EXPECT_EQ(track->RtpLocalPort(), even);
        EXPECT_EQ(track->RtcpLocalPort(), even + 1);
    }
}

TEST(RtpSession, SetupReplyKeepsOrRemakesTheSockets) {
    boost::asio::io_context io;
    auto track = MakeTrack(io, "H264", Live);
    track->CreateUDPSocket(false, 0);
    // These copies keep the first sockets alive, so a remade socket cannot turn up at the same
    // address and pass for the old one in the comparisons below.
    auto rtp = track->rtpSocket;
    auto rtcp = track->rtcpSocket;
    // The reply repeats the local ports and stays unmultiplexed, so the sockets are kept and only
    // their destinations are set to the server's ports.
    track->SetupUDPSocket(false, false, "127.0.0.1", track->RtpLocalPort(), track->RtcpLocalPort(), 6970, 6971);
    EXPECT_EQ(track->rtpSocket, rtp);
    EXPECT_EQ(track->rtcpSocket, rtcp);
    EXPECT_TRUE(track->rtcpSocket->isRtcp);
    EXPECT_EQ(track->rtpSocket->destinationEndpoint.port(), 6970);
    EXPECT_EQ(track->rtcpSocket->destinationEndpoint.port(), 6971);

    const uint16_t port = track->RtpLocalPort();
    track->SetupUDPSocket(false, true, "127.0.0.1", port, port, 6970, 6970);  // now multiplexed
    EXPECT_NE(track->rtpSocket, rtp);
    EXPECT_EQ(track->rtpSocket, track->rtcpSocket);
    EXPECT_TRUE(track->rtpSocket->rtcpMuxed);
    track->Close();
    EXPECT_FALSE(track->rtpSocket);
    EXPECT_TRUE(track->rtcpSocket);  // the same socket, closed once
}

TEST(RtpSession, MulticastGroupThatDoesNotParseFailsTheSetup) {
    boost::asio::io_context io;
    auto track = MakeTrack(io, "H264", Live);
    track->CreateUDPSocket(false, 0);
    // The failure comes as an exception and not as a return value, so a caller that passes on a
    // server's group has to be ready for it.
    EXPECT_THROW(track->SetupUDPSocket(true, false, "not-a-group", track->RtpLocalPort(), track->RtcpLocalPort(),
                                       5000, 5001),
                 boost::system::system_error);
}

TEST(RtpSession, InterleavedTrackHasNoSocketsAndDropsPacketsWithoutSource) {
    boost::asio::io_context io;
    auto track = MakeTrack(io, "PCMA", Live);
    track->SetupTcpInterleaved(2, 3);
    EXPECT_TRUE(track->isInterleaved);
    EXPECT_EQ(track->rtpChannel, 2u);
    EXPECT_EQ(track->rtcpChannel, 3u);
    // No source is made for PCMA, so the packet below meets an empty rtpSource and has to be
    // dropped. StartPlaying and Close also have to cope with a track that has no sockets.
    EXPECT_FALSE(track->CreateRtpSource(std::chrono::steady_clock::now()));
    const Bytes rtp = MakeRtp(1, 0, true, {0xFF});
    track->ReadRawRtpData(rtp.data(), rtp.size());
    track->StartPlaying();
    track->Close();
    EXPECT_FALSE(track->rtpSocket);
}

TEST(RtpSession, TalkTrackGetsAPacketizer) {
    boost::asio::io_context io;
    MediaStreamInfo info;
    info.codecName = "PCMU";
    // 0x100 & 0xFF is 0, so the second header byte checked at the end is the marker bit alone,
    // 0x80 | 0.
    info.payloadType = 0x100;  // only the low 8 bits are used
    info.clockRate = 8000;
    info.sendOnly = true;
    auto track = std::make_shared<RtpSession>(io);
    track->Initialize("rtsp://127.0.0.1/talk", BackChannel, info, {});
    EXPECT_TRUE(track->CreateRtpSink());
    ASSERT_TRUE(track->backChannelSink);
    const uint8_t chunk[1] = {0xD5};
    track->backChannelSink->BuildPackets(chunk, 1);
    ASSERT_EQ(track->backChannelSink->Packets().size(), 1u);
    EXPECT_EQ(track->backChannelSink->Packets()[0]->data[1], 0x80);  // marker, payload type 0
}
