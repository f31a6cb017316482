/*
 * Builds RTP payloads by hand, feeds them to an H265RtpSource and compares the frames it hands
 * back with expected Annex-B bytes, frame type and size. The helpers make plain units, fragments
 * and aggregation packets, and the fixture wraps each payload in an RTP packet with a rising
 * sequence number. A picture is a run of payloads that share a timestamp, with the marker bit on
 * the last one, so a test controls frame boundaries through the marker and timestamp it passes to
 * Send. The last test takes its packets from ffmpeg instead and compares decoded frame hashes.
 */
#include "H265RtpSource.h"
#include "PeerProcess.h"
#include "RtpTestSupport.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

using namespace Vantora;
using namespace Vantora::Rtsp;
using namespace Vantora::Test::Rtp;

namespace {

// Parameter sets of a 1920x1080 stream from x265; the SPS holds 00 00 03 in its first bytes.
const Bytes kVps = {0x40, 0x01, 0x0C, 0x01, 0xFF, 0xFF, 0x01, 0x60, 0x00, 0x00, 0x03, 0x00,
                    0x90, 0x00, 0x00, 0x03, 0x00, 0x00, 0x03, 0x00, 0x78, 0x95, 0x94, 0x09};
// The 03 after two zero bytes is an emulation prevention byte. It has to be skipped when the size
// is parsed, yet must still be present in the delivered frame.
const Bytes kSps = {0x42, 0x01, 0x01, 0x01, 0x60, 0x00, 0x00, 0x03, 0x00, 0x90, 0x00, 0x00, 0x03, 0x00, 0x00,
                    0x03, 0x00, 0x78, 0xA0, 0x03, 0xC0, 0x80, 0x11, 0x07, 0xCB, 0x96, 0x56, 0x54, 0xA4, 0xC2,
                    0xF0, 0x16, 0x80, 0x80, 0x00, 0x00, 0x03, 0x00, 0x80, 0x00, 0x00, 0x0C, 0x84};
const Bytes kPps = {0x44, 0x01, 0xC0, 0x73, 0xC1, 0x89};

// Puts the two-byte H.265 header before the body: the type sits in bits 1 to 6 of the first byte,
// and 0x01 means layer 0, lowest temporal layer. Type 19 gives 26 01.
Bytes Nal(uint8_t type, Bytes body) {
    Bytes nal = {static_cast<uint8_t>(type << 1), 0x01};
    nal.insert(nal.end(), body.begin(), body.end());
    return nal;
}

Bytes AnnexB(std::initializer_list<Bytes> nals) {
    Bytes out;
    for (const auto& nal : nals) {
        out.insert(out.end(), {0, 0, 0, 1});
        out.insert(out.end(), nal.begin(), nal.end());
    }
    return out;
}

// FU fragments of one NAL unit (payload header type 49, FU header with S/E and the type).
std::vector<Bytes> Fragments(const Bytes& nal, size_t piece) {
    std::vector<Bytes> out;
    const uint8_t type = (nal[0] >> 1) & 0x3F;
    for (size_t at = 2; at < nal.size(); at += piece) {
        const bool first = at == 2, last = at + piece >= nal.size();
        Bytes fu = {static_cast<uint8_t>((nal[0] & 0x81) | (49 << 1)), nal[1],
                    static_cast<uint8_t>((first ? 0x80 : 0) | (last ? 0x40 : 0) | type)};
        fu.insert(fu.end(), nal.begin() + static_cast<long>(at),
                  nal.begin() + static_cast<long>(std::min(nal.size(), at + piece)));
        out.push_back(fu);
    }
    return out;
}

// Each unit follows a 16-bit big-endian length, so a unit must stay below 65536 bytes. No decoding
// order numbers are written.
Bytes Aggregate(std::initializer_list<Bytes> nals) {
    Bytes ap = {48 << 1, 0x01};
    for (const auto& nal : nals) {
        ap.push_back(static_cast<uint8_t>(nal.size() >> 8));
        ap.push_back(static_cast<uint8_t>(nal.size()));
        ap.insert(ap.end(), nal.begin(), nal.end());
    }
    return ap;
}

// The collector is declared before the source, so it is destroyed after it and the handler given
// to the source does not outlive its target while the fixture holds the last reference.
struct H265Fixture {
    FrameCollector frames;
    std::shared_ptr<H265RtpSource> source = std::make_shared<H265RtpSource>();
    uint16_t seq = 1;

    // Parameter sets and other SDP attributes reach the source through fmtp in Setup, before any
    // packet is sent.
    explicit H265Fixture(std::map<std::string, std::string> fmtp = {}) {
        MediaStreamInfo info;
        info.codecName = "H265";
        info.fmtp = std::move(fmtp);
        source->Initialize("rtsp://127.0.0.1/h265", OnvifReplay, frames.Handler(), 512000);
        source->Setup(info);
    }
    void Send(const Bytes& payload, bool marker, uint32_t ts = 3000) {
        const Bytes packet = MakeRtp(seq++, ts, marker, payload);
        source->ReadData(packet.data(), packet.size());
    }
    std::vector<std::shared_ptr<Media::VideoSourceFrame>> Frames() { return frames.As<Media::VideoSourceFrame>(); }
};

Bytes FrameBytes(const Media::MediaSourceFrameBase& f) { return Bytes(f.data, f.data + f.dataSize); }

} // namespace

TEST(H265RtpSource, FirstFrameBeginsWithTheSdpParameterSets) {
    H265Fixture h({{"sprop-vps", "QAEMAf//AWAAAAMAkAAAAwAAAwB4lZQJ"},
                   {"sprop-sps", "QgEBAWAAAAMAkAAAAwAAAwB4oAPAgBEHy5ZWVKTC8BaAgAAAAwCAAAAMhA=="},
                   {"sprop-pps", "RAHAc8GJ"}});
    const Bytes idr = Nal(19, {0xAF, 0x01});
    h.seq = 31000;  // streams begin at any sequence number
    h.Send(idr, true);
    ASSERT_EQ(h.frames.Count(), 1u);
    EXPECT_EQ(FrameBytes(*h.Frames()[0]), AnnexB({kVps, kSps, kPps, idr}));
    // The first delivered frame is expected to carry number 2, whatever RTP sequence number the
    // stream began with.
    EXPECT_EQ(h.Frames()[0]->frameSequence, 2u);
    EXPECT_EQ(h.Frames()[0]->frameType, Media::VideoFrameType::Key);
    EXPECT_EQ(h.Frames()[0]->codecType, Media::VideoCodecType::H265);
}

TEST(H265RtpSource, IdrInFragmentsAfterInBandSetsIsOneKeyFrameWithTheSpsSize) {
    H265Fixture h;
    const Bytes idr = Nal(19, {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70});
    h.Send(kVps, false);
    h.Send(kSps, false);
    h.Send(kPps, false);
    // Seven body bytes in pieces of 3 give three fragments, so one in the middle has neither the S
    // nor the E bit. All packets keep the default timestamp, which joins the parameter sets and
    // the IDR into one frame.
    const auto fragments = Fragments(idr, 3);
    for (size_t i = 0; i < fragments.size(); ++i) {
        h.Send(fragments[i], i + 1 == fragments.size());
    }
    ASSERT_EQ(h.frames.Count(), 1u);
    auto f = h.Frames()[0];
    EXPECT_EQ(FrameBytes(*f), AnnexB({kVps, kSps, kPps, idr}));
    EXPECT_EQ(f->frameType, Media::VideoFrameType::Key);
    EXPECT_EQ(f->width, 1920);
    EXPECT_EQ(f->height, 1080);
}

// Sets known from the SDP or sent once in band go before the first slice of every later
// IRAP picture that brings none, once per picture; the SDP's SPS gives the size at once.
TEST(H265RtpSource, KnownParameterSetsPrecedeEveryIrapPictureOnce) {
    // The top bit of the first body byte marks the first slice of a picture: it is set in AF and
    // A0 but clear in 2F. So s2 continues the picture that s1 began and must not get the parameter
    // sets again.
    const Bytes s1 = Nal(19, {0xAF, 0x01}), s2 = Nal(19, {0x2F, 0x02}), p = Nal(1, {0xA0, 0x03});
    const Bytes cra = Nal(21, {0xAF, 0x04});
    const std::map<std::string, std::string> sdp = {{"sprop-vps", "QAEMAf//AWAAAAMAkAAAAwAAAwB4lZQJ"},
                                                    {"sprop-sps", "QgEBAWAAAAMAkAAAAwAAAwB4oAPAgBEHy5ZWVKTC8BaAgAAAAwCAAAAMhA=="},
                                                    {"sprop-pps", "RAHAc8GJ"}};
    const struct {
        const char* name;
        std::map<std::string, std::string> fmtp;
        bool inBandFirst;
    } cases[] = {{"from the SDP", sdp, false}, {"sent once in band", {}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        H265Fixture h(c.fmtp);
        // Without SDP sets the size is unknown until the in-band SPS arrives, so it is checked
        // here for the SDP case alone.
        if (!c.fmtp.empty()) {
            EXPECT_EQ(h.source->Width(), 1920);
            EXPECT_EQ(h.source->Height(), 1080);
        }
        uint32_t ts = 0;
        auto picture = [&](std::vector<Bytes> units) {
            ts += 3600;
            for (size_t i = 0; i < units.size(); ++i) {
                h.Send(units[i], i + 1 == units.size(), ts);
            }
        };
        if (c.inBandFirst) {
            picture({kVps, kSps, kPps, s1, s2});
        } else {
            picture({s1, s2});
        }
        picture({p});
        picture({s1, s2});
        picture({cra});
        // Both cases expect the same frames: sets that arrive in band with the first picture must
        // not be doubled by inserted ones.
        const Bytes expected[] = {AnnexB({kVps, kSps, kPps, s1, s2}), AnnexB({p}), AnnexB({kVps, kSps, kPps, s1, s2}),
                                  AnnexB({kVps, kSps, kPps, cra})};
        ASSERT_EQ(h.frames.Count(), std::size(expected));
        for (size_t i = 0; i < std::size(expected); ++i) {
            EXPECT_TRUE(FrameBytes(*h.Frames()[i]) == expected[i]) << i;
            EXPECT_EQ(h.Frames()[i]->width, 1920) << i;
        }
    }
}

// Types 16 to 23 are the IRAP range in H.265; 16 is a BLA, 19 and 20 are IDR and 21 is a CRA
// picture. Types 0 and 1 are ordinary trailing pictures. The type has to be taken from the FU
// header, since the payload header says 49 for all of them.
TEST(H265RtpSource, KeyFrameFollowsTheIrapTypesWithoutParameterSets) {
    struct Case {
        uint8_t type;
        Media::VideoFrameType expected;
    } cases[] = {{19, Media::VideoFrameType::Key}, {20, Media::VideoFrameType::Key}, {21, Media::VideoFrameType::Key},
                 {16, Media::VideoFrameType::Key}, {1, Media::VideoFrameType::Other}, {0, Media::VideoFrameType::Other}};
    for (const auto& c : cases) {
        H265Fixture h;
        h.Send(Nal(1, {0x01}), true, 0);  // a frame before, so that this one starts fresh
        for (const auto& fu : Fragments(Nal(c.type, {0x01, 0x02, 0x03, 0x04}), 2)) {
            // The E bit doubles as the marker, so the frame closes with the last fragment.
            h.Send(fu, fu[2] & 0x40, 3000);
        }
        ASSERT_EQ(h.frames.Count(), 2u) << int(c.type);
        EXPECT_EQ(h.Frames()[1]->frameType, c.expected) << int(c.type);
    }
}

// The E bit ends a unit, not a picture. The second unit has the same timestamp and carries the
// marker, so both land in one frame.
TEST(H265RtpSource, FragmentsWithoutMarkerWaitForTheMarker) {
    H265Fixture h;
    for (const auto& fu : Fragments(Nal(1, {0x01, 0x02, 0x03, 0x04}), 2)) {
        h.Send(fu, false);
    }
    EXPECT_EQ(h.frames.Count(), 0u);
    h.Send(Nal(1, {0x05}), true);
    ASSERT_EQ(h.frames.Count(), 1u);
    EXPECT_EQ(FrameBytes(*h.Frames()[0]), AnnexB({Nal(1, {0x01, 0x02, 0x03, 0x04}), Nal(1, {0x05})}));
}

TEST(H265RtpSource, AggregationPacketIsSplitIntoStartCodedUnits) {
    H265Fixture h;
    h.Send(Nal(1, {0x09}), true, 0);
    h.Send(Aggregate({kVps, kSps, kPps}), false);
    // Still just the frame sent at timestamp 0: an aggregate without the marker leaves its picture
    // open.
    EXPECT_EQ(h.frames.Count(), 1u);
    const Bytes idr = Nal(19, {0x01});
    h.Send(idr, true);
    ASSERT_EQ(h.frames.Count(), 2u);
    EXPECT_EQ(FrameBytes(*h.Frames()[1]), AnnexB({kVps, kSps, kPps, idr}));
    EXPECT_EQ(h.Frames()[1]->width, 1920);
}

// A value above 0 means a two-byte DONL follows the payload header, so 02 01 D0 0E AA BB becomes
// 02 01 AA BB. A leading blank or plus sign is accepted, and text that is no number counts as not
// announced.
TEST(H265RtpSource, DecodingOrderNumbersAreSkippedWhenTheSdpAnnouncesThem) {
    struct Case {
        const char* key;
        const char* value;
        bool donl;
    } cases[] = {{"sprop-max-don-diff", "0", false},
                 {"sprop-max-don-diff", " 2", true},
                 {"sprop-depack-buf-nalus", "+1", true},
                 {"sprop-max-don-diff", "x", false}};
    for (const auto& c : cases) {
        H265Fixture h(std::map<std::string, std::string>{{c.key, c.value}});
        const Bytes body = {0xD0, 0x0E, 0xAA, 0xBB};  // DONL D0 0E when announced
        h.Send(Nal(1, body), true);
        ASSERT_EQ(h.frames.Count(), 1u) << c.value;
        const Bytes expected = c.donl ? AnnexB({Nal(1, {0xAA, 0xBB})}) : AnnexB({Nal(1, body)});
        EXPECT_EQ(FrameBytes(*h.Frames()[0]), expected) << c.value;
    }
}

TEST(H265RtpSource, TooShortPayloadsAreRefused) {
    H265Fixture h;
    // In order: half a unit header, an FU without its FU header, a start fragment with one body
    // byte and no end, an aggregate with half a length field, and one whose length is followed by
    // no bytes.
    for (const Bytes& payload : {Bytes{0x02}, Bytes{49 << 1, 0x01}, Bytes{49 << 1, 0x01, 0x81, 0x00},
                                 Bytes{48 << 1, 0x01, 0x00}, Bytes{48 << 1, 0x01, 0x00, 0x09}}) {
        h.Send(payload, true);
    }
    EXPECT_EQ(h.frames.Count(), 0u);
    // The unit claims 9 bytes but 3 remain, so it is cut to 02 01 AB. The timestamp is that of the
    // refused payloads, so bytes kept from them would show up in this frame.
    h.Send({48 << 1, 0x01, 0x00, 0x09, 0x02, 0x01, 0xAB}, true);  // unit declared past the packet end
    ASSERT_EQ(h.frames.Count(), 1u);
    EXPECT_EQ(FrameBytes(*h.Frames()[0]), AnnexB({Nal(1, {0xAB})}));
}

// x265 with an open GOP of 25: later key frames are CRA pictures without parameter sets.
// Frames decode to the clip's hashes from the first and from a later key frame.
TEST(H265RtpSource, FfmpegStreamArrivesFramePerPictureWithTheClipsHashes) {
    VANTORA_REQUIRE_PROGRAM("ffmpeg", "ffmpeg");
    Vantora::Test::TempDir dir;
    const std::string clip = dir.file("clip.hevc");
    // With scene cuts and B-frames off, key pictures fall exactly on multiples of 25 and pictures
    // are sent in display order, so frame i can be matched with hash i.
    ASSERT_EQ(RunProgram({"ffmpeg", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                          "testsrc2=size=1280x720:rate=25:duration=6", "-c:v", "libx265", "-preset", "ultrafast",
                          "-x265-params", "keyint=25:min-keyint=25:scenecut=0:bframes=0:log-level=error",
                          "-pix_fmt", "yuv420p", clip},
                         dir.file("encode.log")),
              0)
        << Vantora::Test::ReadFile(dir.file("encode.log"));
    // The reference is the decoded clip, not the test pattern, because the encoding is lossy.
    const auto expected = FfmpegFrameHashes({"-i", clip}, {"-an"}, dir.path());
    ASSERT_EQ(expected.size(), 150u);

    MediaStreamInfo info;
    info.codecName = "H265";
    info.clockRate = 90000;
    // Copying the stream keeps the coded pictures unchanged. The raw clip has no timestamps, so
    // the input frame rate supplies them; the read rate sends it at four times real time.
    const auto run = ReceiveFromFfmpeg(info, Live, {"-readrate", "4", "-framerate", "25", "-i", clip, "-c", "copy"},
                                       AtLeast(expected.size()), dir.path());
    ASSERT_TRUE(run.ok) << run.error;
    ASSERT_EQ(run.frames.size(), expected.size());
    for (size_t i = 0; i < run.frames.size(); ++i) {
        auto f = std::dynamic_pointer_cast<Media::VideoSourceFrame>(run.frames[i]);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->frameType, i % 25 == 0 ? Media::VideoFrameType::Key : Media::VideoFrameType::Other) << i;
        EXPECT_EQ(f->codecType, Media::VideoCodecType::H265);
        EXPECT_EQ(f->width, 1280);
        EXPECT_EQ(f->height, 720);
        // At 25 pictures per second the RTP clock advances 90000 / 25 = 3600 ticks, or 40 ms, per
        // frame.
        EXPECT_EQ(f->rtpTimeMsec - run.frames[0]->rtpTimeMsec, 40u * i) << i;
    }
    const std::string received = dir.file("received.hevc");
    WriteFrames(received, run.frames);
    EXPECT_EQ(FfmpegFrameHashes({"-f", "hevc", "-i", received}, {"-an"}, dir.path()), expected);
    // The clip brings its parameter sets once, with the first picture: a later key frame
    // decodes as well, with the sets kept from then.
    const std::string later = dir.file("later.hevc");
    // The cut must fall on a key frame: 50 is a multiple of 25, so decoding can start there.
    WriteFrames(later, {run.frames.begin() + 50, run.frames.end()});
    EXPECT_EQ(FfmpegFrameHashes({"-f", "hevc", "-i", later}, {"-an"}, dir.path()),
              std::vector<std::string>(expected.begin() + 50, expected.end()));
}
