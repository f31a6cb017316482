/*
 * Pins down the rules that the RTP sources share: which packets are accepted, how frames are
 * numbered, and where their times come from. Most cases run on a PCMU track, where one packet
 * makes one frame; the metadata and H264 sources serve where a frame spans several packets. Live
 * frames are timed from the local clock, a start date or a sender report, and replay frames from
 * the header extension. Date or sender report has to be set before the packets it should affect.
 */
#include "H264RtpSource.h"
#include "RtpAudioSource.h"
#include "RtpMetaDataSource.h"
#include "RtpTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace Vantora;
using namespace Vantora::Rtsp;
using namespace Vantora::Test::Rtp;

namespace {

// Seconds from 1900, where NTP time begins, to 1970. Added to a Unix time it gives the seconds
// field of a replay extension.
constexpr uint32_t kNtpUnixEpoch = 2208988800u;

// One PCMU track: every packet is one frame, so the base's rules show frame by frame.
struct AudioTrack {
    FrameCollector frames;
    std::shared_ptr<RtpAudioSource> source = std::make_shared<RtpAudioSource>();

    explicit AudioTrack(RtspPlayControlType type = Live, int clockRate = 8000, const char* codec = "PCMU") {
        MediaStreamInfo info;
        info.codecName = codec;
        info.clockRate = clockRate;
        source->Initialize("rtsp://127.0.0.1/audio", type, frames.Handler(), 10240);
        source->Setup(info);
    }
    void Read(const Bytes& packet) { source->ReadData(packet.data(), packet.size()); }
    std::vector<std::shared_ptr<Media::AudioSourceFrame>> Frames() { return frames.As<Media::AudioSourceFrame>(); }
};

} // namespace

TEST(RtpSource, ShortOrEmptyPacketsDeliverNothing) {
    AudioTrack t;
    const Bytes eleven(11, 0x80);
    // One byte short of the fixed 12-byte RTP header; 0x80 is a valid first byte for version 2, so
    // it is the length that is refused.
    t.Read(eleven);
    t.Read(MakeRtp(1, 0, true, {}));                    // 12 bytes, no payload
    t.Read(MakeRtp(2, 0, true, {}, {}, 0, 2));           // only padding
    Bytes wrongVersion = MakeRtp(3, 0, true, {0x01});
    // The top two bits hold the version, and 0x40 makes it 1.
    wrongVersion[0] = 0x40;
    t.Read(wrongVersion);
    EXPECT_EQ(t.frames.Count(), 0u);
    // Sequence number 3 is used again and accepted, so the refused packet did not take it up. The
    // three padding bytes are removed, leaving two bytes of data.
    t.Read(MakeRtp(3, 0, true, {0x01, 0x02}, {}, 0, 3));
    ASSERT_EQ(t.frames.Count(), 1u);
    EXPECT_EQ(t.Frames()[0]->dataSize, 2u);
}

TEST(RtpSource, FrameSequenceShowsGapsAndWrapsWithTheSequenceNumber) {
    // A gap raises the frame number by one extra step, however many packets are missing: from 2 to
    // 5 the frames go from 2 to 4. The step from 65535 to 0 is not a gap.
    struct Case {
        std::vector<uint16_t> sequence;
        std::vector<uint32_t> frameSequence;
    } cases[] = {
        {{1, 2, 3}, {1, 2, 3}},
        {{7, 8}, {2, 3}},                // the first packet is compared with 1
        {{1, 2, 5, 6}, {1, 2, 4, 5}},    // gap of two packets
        {{65534, 65535, 0, 1}, {2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        AudioTrack t;
        for (uint16_t s : c.sequence) {
            t.Read(MakeRtp(s, 160u * s, true, {0xFF}));
        }
        std::vector<uint32_t> got;
        for (auto& f : t.Frames()) {
            got.push_back(f->frameSequence);
        }
        EXPECT_EQ(got, c.frameSequence);
    }
}

TEST(RtpSource, DuplicateOrLatePacketDoesNotDestroyTheFrame) {
    FrameCollector frames;
    auto source = std::make_shared<RtpMetaDataSource>();
    MediaStreamInfo info;
    info.codecName = "VND.ONVIF.METADATA";
    info.clockRate = 90000;
    source->Initialize("rtsp://127.0.0.1/meta", Live, frames.Handler(), 10240);
    source->Setup(info);
    const Bytes p1 = MakeRtp(1, 0, false, {'<', 'a'});
    const Bytes p2 = MakeRtp(2, 0, false, {'b', '>'});
    const Bytes p3 = MakeRtp(3, 0, true, {'!'});
    // Repeats the second packet, then the first, before the marker packet, and sends that one
    // twice as well. Late copies must neither add bytes nor drop what is gathered, and the last
    // one must not deliver a second frame.
    for (const Bytes* p : {&p1, &p2, &p2, &p1, &p3, &p3}) {
        source->ReadData(p->data(), p->size());
    }
    ASSERT_EQ(frames.Count(), 1u);
    auto f = frames.Frames()[0];
    EXPECT_EQ(std::string(f->data, f->data + f->dataSize), "<ab>!");
    EXPECT_EQ(f->frameSequence, 1u);
}

TEST(RtpSource, LiveTimeFollowsThePlayDateAndRtpDeltas) {
    AudioTrack t(Live, 90000, "PCMU");
    const int64_t start = 1705276800000;  // Mon, 15 Jan 2024 00:00:00 GMT
    t.source->SetCurrentTimveVal(start);
    uint16_t seq = 1;
    for (uint32_t ts : {90000u, 93000u, 96000u}) {
        t.Read(MakeRtp(seq++, ts, true, {0xFF}));
    }
    auto f = t.Frames();
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0]->ptsMsec, start);
    EXPECT_EQ(f[1]->ptsMsec, start + 33);
    // 6000 ticks at 90 kHz are 66.67 ms. Measuring from the first packet and rounding gives 67,
    // whereas adding 33 twice would give 66.
    EXPECT_EQ(f[2]->ptsMsec, start + 67);
}

TEST(RtpSource, LiveFramesBeforeThePlayDateAreStampedWithTheLocalClock) {
    AudioTrack t(Live, 90000, "PCMU");
    const auto nowMsec = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    const int64_t before = nowMsec();
    t.Read(MakeRtp(1, 90000, true, {0xFF}));
    t.Read(MakeRtp(2, 93000, true, {0xFF}));
    const int64_t after = nowMsec();
    const int64_t date = 1705276800000;
    t.source->SetCurrentTimveVal(date);  // the PLAY reply handled after the first packets
    t.Read(MakeRtp(3, 96000, true, {0xFF}));
    auto f = t.Frames();
    ASSERT_EQ(f.size(), 3u);
    // The local clock is read before and after the packets, so the stamp can be bounded without
    // knowing its exact value.
    EXPECT_GE(f[0]->ptsMsec, before);
    EXPECT_LE(f[0]->ptsMsec, after);
    // Only the first frame needs the clock; the second is placed 3000 ticks after it, however
    // quickly the packets were read.
    EXPECT_EQ(f[1]->ptsMsec, f[0]->ptsMsec + 33);
    // The date replaces the local time and belongs to the next packet read, not to the first one
    // of the stream.
    EXPECT_EQ(f[2]->ptsMsec, date);
}

TEST(RtpSource, SenderReportGivesWallClockTimes) {
    AudioTrack t(Live, 90000);
    const int64_t wall = 1705276800123;
    const uint32_t r = 4000000000u;
    t.source->SetSynchronizedUsingRTCP(wall, r);
    // Ticks relative to the report: 90000 is one second, 45 is half a millisecond and adds
    // nothing, and 903600 is 10040 ms. The fourth packet lies before the report, so the difference
    // has to be taken as signed.
    const uint32_t cases[] = {r, r + 90000, r + 45, r - 90000, r + 900000 + 3600};
    uint16_t seq = 1;
    for (uint32_t ts : cases) {
        t.Read(MakeRtp(seq++, ts, true, {0xFF}));
    }
    auto f = t.Frames();
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0]->ptsMsec, wall);
    EXPECT_EQ(f[1]->ptsMsec, wall + 1000);  // across the 32-bit wrap of the time stamp
    EXPECT_EQ(f[2]->ptsMsec, wall);
    EXPECT_EQ(f[3]->ptsMsec, wall - 1000);
    EXPECT_EQ(f[4]->ptsMsec, wall + 10040);
}

TEST(RtpSource, TimeStampWrapDoesNotJumpTheLiveClock) {
    // The 90 kHz stream wraps on its fourth step, the 8 kHz one on its first, and the 44100 Hz one
    // lands exactly on 0 after four steps of 1024. An unsigned jump at that point would move the
    // clock by hours.
    struct Case {
        int clockRate;
        uint32_t firstTimestamp;
        uint32_t step;
    } cases[] = {{90000, 0xFFFFFFFFu - 3 * 3600, 3600}, {8000, 0xFFFFFFFFu - 100, 160}, {44100, 0xFFFFF000u, 1024}};
    for (const auto& c : cases) {
        AudioTrack t(Live, c.clockRate);
        t.source->SetCurrentTimveVal(1000000);
        uint32_t ts = c.firstTimestamp;
        for (uint16_t seq = 1; seq <= 10; ++seq, ts += c.step) {
            t.Read(MakeRtp(seq, ts, true, {0xFF}));
        }
        auto f = t.Frames();
        ASSERT_EQ(f.size(), 10u);
        for (size_t i = 1; i < f.size(); ++i) {
            const double expected = 1000000 + static_cast<double>(i) * c.step * 1000.0 / c.clockRate;
            EXPECT_NEAR(static_cast<double>(f[i]->ptsMsec), expected, 1.0) << c.clockRate << " frame " << i;
        }
    }
}

TEST(RtpSource, ClockRateOf44100HzDoesNotDrift) {
    AudioTrack t(Live, 44100, "MPEG4-GENERIC");
    // Zero counts as a real start time here; taken as "not set", it would bring in the local clock
    // and miss the expected end by far.
    t.source->SetCurrentTimveVal(0);
    uint32_t ts = 12345;
    for (uint16_t seq = 1; seq <= 1000; ++seq, ts += 1024) {
        t.Read(MakeRtp(seq, ts, true, {0x21}));
    }
    auto f = t.Frames();
    ASSERT_EQ(f.size(), 1000u);
    // 999 AAC frames of 1024 samples: 23197.28 ms (a whole-kHz divisor of 44 would say 23247).
    EXPECT_NEAR(static_cast<double>(f.back()->ptsMsec), 999 * 1024 * 1000.0 / 44100, 1.0);
}

TEST(RtpSource, ReplayExtensionTimesAndRequestByte) {
    // For 0xABAC and 0xABAD the fraction is a share of 2^32, so 0x80000000 is 500 ms. For 0x4D48
    // it counts microseconds, and 999999 is cut to 999 ms. Minutes are added as a signed offset:
    // ten hours less 540 minutes leave one hour, 3600000 ms.
    struct Case {
        RtspPlayControlType type;
        uint16_t id;
        uint32_t seconds;
        uint32_t fraction;
        int16_t minutes;
        int64_t expected;
    } cases[] = {
        {RecorderPlayback, 0xABAC, kNtpUnixEpoch, 0, 0, 0},
        {RecorderPlayback, 0xABAD, kNtpUnixEpoch, 0x80000000u, 0, 500},
        {OnvifReplay, 0xABAC, kNtpUnixEpoch + 1705276800u, 0x40000000u, 0, 1705276800250},
        {CameraPlayback, 0xABAC, kNtpUnixEpoch + 36000, 0, -540, 36000000 - 9 * 3600000},
        {CameraPlaybackByUrl, 0xABAC, kNtpUnixEpoch, 0, 60, 3600000},
        {RecorderPlayback, 0x4D48, kNtpUnixEpoch + 10, 250000, 0, 10250},  // microseconds
        {QzfReplay, 0x4D48, kNtpUnixEpoch, 999999, 0, 999},
        {RecorderPlayback, 0x1234, kNtpUnixEpoch + 10, 0, 0, 0},  // other identifiers carry no time
    };
    for (const auto& c : cases) {
        AudioTrack t(c.type);
        t.Read(MakeRtp(1, 0, true, {0xFF}, ReplayExtension(c.id, c.seconds, c.fraction, 0x9C, c.minutes)));
        auto f = t.Frames();
        ASSERT_EQ(f.size(), 1u) << c.id;
        EXPECT_EQ(f[0]->ptsMsec, c.expected) << c.type << " " << c.id;
        ASSERT_EQ(f[0]->dataSize, 1u);
        EXPECT_EQ(f[0]->data[0], 0xFF);
        // The request byte is read together with the time; an extension with another identifier
        // leaves it at 0.
        EXPECT_EQ(t.source->CSeq(), c.id == 0x1234 ? 0 : 0x9C);
    }
}

TEST(RtpSource, LiveStreamsIgnoreTheReplayExtension) {
    AudioTrack t(Live);
    const int64_t date = 1705276800000;
    t.source->SetCurrentTimveVal(date);
    // The extension would give 100 seconds after 1970 and request byte 7. The date and 0 must be
    // seen instead.
    t.Read(MakeRtp(1, 0, true, {0xFF}, ReplayExtension(0xABAC, kNtpUnixEpoch + 100, 0, 7)));
    EXPECT_EQ(t.Frames().at(0)->ptsMsec, date);
    EXPECT_EQ(t.source->CSeq(), 0);
}

TEST(RtpSource, HeaderExtensionsAreSkippedOrThePacketDropped) {
    struct Case {
        const char* what;
        Bytes packet;
        size_t frames;
    } cases[] = {
        {"other length, fits", MakeRtp(1, 0, true, {0xAA}, Extension(0x1000, Bytes(8, 0x11))), 1},
        {"empty extension", MakeRtp(1, 0, true, {0xAA}, Extension(0x1000, {})), 1},
        {"declared past the end", [] {
             Bytes p = MakeRtp(1, 0, true, {0xAA}, Extension(0x1000, Bytes(4, 0x11)));
             // The low byte of the extension length, counted in 32-bit words: 40 words claim 160
             // bytes where 5 remain.
             p[15] = 40;
             return p;
         }(),
         0},
        {"no room for the extension header", [] {
             Bytes p = MakeRtp(1, 0, true, {0xAA, 0xBB});
             // Sets the extension bit, so the two payload bytes stand where a four-byte extension
             // header is needed.
             p[0] |= 0x10;
             return p;
         }(),
         0},
        {"CSRC count past the end", [] {
             Bytes p = MakeRtp(1, 0, true, {0xAA, 0xBB});
             // Claims 15 CSRC entries, which would take 60 bytes.
             p[0] |= 0x0F;
             return p;
         }(),
         0},
    };
    for (const auto& c : cases) {
        // A playback type, because live sources leave the replay extension unread.
        AudioTrack t(RecorderPlayback);
        t.Read(c.packet);
        auto f = t.Frames();
        ASSERT_EQ(f.size(), c.frames) << c.what;
        if (c.frames == 1) {
            ASSERT_EQ(f[0]->dataSize, 1u) << c.what;
            EXPECT_EQ(f[0]->data[0], 0xAA) << c.what;
        }
    }
}

TEST(RtpSource, CloseDiscardsTheFrameAndKeepsTheSequence) {
    AudioTrack t;
    t.Read(MakeRtp(1, 0, true, {0xFF}));
    t.source->Close();
    t.Read(MakeRtp(2, 160, true, {0xFF}));
    EXPECT_EQ(t.frames.Count(), 1u);
    // A packet read after Close does not advance the frame number either.
    EXPECT_EQ(t.source->FrameSequence(), 1u);
    EXPECT_TRUE(t.source->IsClosed());
}

TEST(RtpSource, ContinuationWithoutItsStartIsDropped) {
    FrameCollector frames;
    auto source = std::make_shared<H264RtpSource>();
    MediaStreamInfo info;
    info.codecName = "H264";
    source->Initialize("rtsp://127.0.0.1/v", OnvifReplay, frames.Handler(), 1024);
    source->Setup(info);
    // The start and the end of one fragmented unit, both with the marker set. The start alone
    // gives no frame because the unit is still open, and the end can't complete it once packets
    // are missing between them.
    for (const Bytes& payload : {Bytes{0x7C, 0x85, 0x01}, Bytes{0x7C, 0x45, 0x02}}) {
        // The start fragment is lost (sequence 2 missing): the end fragment starts nothing.
        static uint16_t seq = 1;
        const Bytes packet = MakeRtp(seq, 0, true, payload);
        // Leaves one number out between the two packets. The counter is static because it is
        // declared inside the loop body and has to survive from one pass to the next.
        seq += 2;
        source->ReadData(packet.data(), packet.size());
    }
    EXPECT_EQ(frames.Count(), 0u);
    // No clock rate was set in the stream info, so this is the source's own default.
    EXPECT_EQ(source->ClockRate(), 90000u);
}
