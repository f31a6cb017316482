#include "H264RtpSource.h"
#include "PeerProcess.h"
#include "RtpTestSupport.h"
#include "TextCodec.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace Vantora;
using namespace Vantora::Rtsp;
using namespace Vantora::Test::Rtp;

namespace {

// SPS of a 1920x1080 progressive High-profile stream (crop bottom 4 for 1088 -> 1080).
const Bytes kSps1080 = {0x67, 0x64, 0x00, 0x28, 0xAC, 0xD9, 0x40, 0x78, 0x02, 0x27, 0xE5, 0xC0, 0x44, 0x00, 0x00,
                        0x03, 0x00, 0x04, 0x00, 0x00, 0x03, 0x00, 0xC8, 0x3C, 0x60, 0xC6, 0x58};
const Bytes kPps = {0x68, 0xEB, 0xE3, 0xCB};

struct H264Fixture {
    FrameCollector frames;
    std::shared_ptr<H264RtpSource> source = std::make_shared<H264RtpSource>();
    uint16_t seq = 1;

    explicit H264Fixture(std::map<std::string, std::string> fmtp = {}) {
        MediaStreamInfo info;
        info.codecName = "H264";
        info.clockRate = 90000;
        info.fmtp = std::move(fmtp);
        source->Initialize("rtsp://127.0.0.1/h264", OnvifReplay, frames.Handler(), 512000);
        source->Setup(info);
    }
    void Send(const Bytes& payload, bool marker, uint32_t ts = 3000) {
        const Bytes packet = MakeRtp(seq++, ts, marker, payload);
        source->ReadData(packet.data(), packet.size());
    }
    std::shared_ptr<Media::VideoSourceFrame> Frame(size_t i) { return frames.As<Media::VideoSourceFrame>().at(i); }
};

Bytes AnnexB(std::initializer_list<Bytes> nals) {
    Bytes out;
    for (const auto& nal : nals) {
        out.insert(out.end(), {0, 0, 0, 1});
        out.insert(out.end(), nal.begin(), nal.end());
    }
    return out;
}

Bytes FrameBytes(const Media::MediaSourceFrameBase& f) { return Bytes(f.data, f.data + f.dataSize); }

// The units of a one-picture Annex-B stream in testdata/, made with
//   ffmpeg -f lavfi -i testsrc=size=WxH:rate=5 -frames:v 1 -pix_fmt yuv420p -c:v libx264
//          -preset ultrafast -qp 51 -bsf:v h264_mp4toannexb -f h264 WxH.h264
// (SPS, PPS, SEI, IDR).
std::vector<Bytes> UnitsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const Bytes all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<Bytes> units;
    size_t begin = 0;
    for (size_t i = 0; i + 3 <= all.size(); ++i) {
        if (all[i] == 0 && all[i + 1] == 0 && all[i + 2] == 1) {
            if (begin != 0) {
                // A four-byte start code leaves its leading zero on the unit before.
                const size_t end = i - (all[i - 1] == 0 ? 1 : 0);
                units.emplace_back(all.begin() + static_cast<long>(begin), all.begin() + static_cast<long>(end));
            }
            begin = i + 3;
        }
    }
    if (begin != 0) {
        units.emplace_back(all.begin() + static_cast<long>(begin), all.end());
    }
    return units;
}

std::vector<Bytes> Units(const std::string& name) {
    return UnitsOf(std::string(VANTORA_SOURCE_DIR) + "/tests/RtspClient/RtpSource/testdata/" + name);
}

std::string Base64(const Bytes& b) { return Library::Base64Encode(std::string(b.begin(), b.end())); }

} // namespace

TEST(H264RtpSource, SingleUnitsSpsPpsIdrMakeOneKeyFrameWithTheSpsSize) {
    H264Fixture h;
    const Bytes idr = {0x65, 0x88, 0x84, 0x21};
    h.Send(kSps1080, false);
    h.Send(kPps, false);
    h.Send(idr, true);
    ASSERT_EQ(h.frames.Count(), 1u);
    auto f = h.Frame(0);
    EXPECT_EQ(FrameBytes(*f), AnnexB({kSps1080, kPps, idr}));
    EXPECT_EQ(f->frameType, Media::VideoFrameType::Key);
    EXPECT_EQ(f->codecType, Media::VideoCodecType::H264);
    EXPECT_EQ(f->width, 1920);
    EXPECT_EQ(f->height, 1080);
}

TEST(H264RtpSource, SlicesOfOnePictureStayOneFrameUntilTheMarker) {
    H264Fixture h;
    const Bytes slice1 = {0x41, 0x9A, 0x01}, slice2 = {0x41, 0x9A, 0x02}, slice3 = {0x41, 0x9A, 0x03};
    h.Send(slice1, false, 3000);
    h.Send(slice2, false, 3000);
    h.Send(slice3, true, 3000);
    ASSERT_EQ(h.frames.Count(), 1u);
    EXPECT_EQ(FrameBytes(*h.Frame(0)), AnnexB({slice1, slice2, slice3}));
    EXPECT_EQ(h.Frame(0)->frameType, Media::VideoFrameType::Other);
}

TEST(H264RtpSource, PictureWithoutMarkerEndsWhereTheNextTimeStampBegins) {
    H264Fixture h;
    const Bytes p1 = {0x41, 0x01}, p2 = {0x41, 0x02};
    h.Send(p1, false, 3000);
    h.Send(p2, false, 6600);
    ASSERT_EQ(h.frames.Count(), 1u);
    EXPECT_EQ(FrameBytes(*h.Frame(0)), AnnexB({p1}));
}

TEST(H264RtpSource, FuAFragmentsJoinIntoOneUnitWithItsRebuiltHeader) {
    H264Fixture h;
    // IDR (nal header 0x65) cut into three FU-A fragments.
    h.Send({0x7C, 0x85, 0xAA, 0xBB}, false);
    h.Send({0x7C, 0x05, 0xCC}, false);
    h.Send({0x7C, 0x45, 0xDD}, true);
    ASSERT_EQ(h.frames.Count(), 1u);
    EXPECT_EQ(FrameBytes(*h.Frame(0)), AnnexB({{0x65, 0xAA, 0xBB, 0xCC, 0xDD}}));
    EXPECT_EQ(h.Frame(0)->frameType, Media::VideoFrameType::Key);
}

TEST(H264RtpSource, StapAIsSplitIntoItsUnits) {
    H264Fixture h;
    const Bytes idr = {0x65, 0x11, 0x22};
    Bytes stap = {0x78};
    for (const Bytes* nal : {&kSps1080, &kPps, &idr}) {
        stap.push_back(static_cast<uint8_t>(nal->size() >> 8));
        stap.push_back(static_cast<uint8_t>(nal->size()));
        stap.insert(stap.end(), nal->begin(), nal->end());
    }
    h.Send(stap, true);
    ASSERT_EQ(h.frames.Count(), 1u);
    EXPECT_EQ(FrameBytes(*h.Frame(0)), AnnexB({kSps1080, kPps, idr}));
    EXPECT_EQ(h.Frame(0)->width, 1920);
}

TEST(H264RtpSource, AggregationUnitsLongerThanThePacketAreCutAtItsEnd) {
    H264Fixture h;
    h.Send({0x78, 0x00, 0x40, 0x65, 0x01}, true);  // declares 64 bytes, holds 2
    h.Send({0x78, 0x00}, true);                    // no room for a unit header
    ASSERT_EQ(h.frames.Count(), 1u);
    EXPECT_EQ(FrameBytes(*h.Frame(0)), AnnexB({{0x65, 0x01}}));
}

TEST(H264RtpSource, SdpParameterSetsPrecedeIdrWhileTheStreamSendsNone) {
    // SPS and PPS above in Base64.
    H264Fixture h(std::map<std::string, std::string>{{"sprop-parameter-sets", "Z2QAKKzZQHgCJ+XARAAAAwAEAAADAMg8YMZY,aOvjyw=="}});
    const Bytes idr = {0x65, 0x01}, p = {0x41, 0x02};
    h.Send(idr, true, 3000);
    h.Send(p, true, 6600);
    ASSERT_EQ(h.frames.Count(), 2u);
    EXPECT_EQ(FrameBytes(*h.Frame(0)), AnnexB({kSps1080, kPps, idr}));
    EXPECT_EQ(h.Frame(0)->width, 1920);
    EXPECT_EQ(FrameBytes(*h.Frame(1)), AnnexB({p}));
}

// A picture of several IDR slices gets the SDP's sets once, before its first slice, and
// every later key frame gets them again; SEI and AUD stay where the stream put them.
TEST(H264RtpSource, SdpParameterSetsGoOncePerKeyFrameBeforeItsFirstSlice) {
    const Bytes aud = {0x09, 0xF0}, sei = {0x06, 0x05, 0x01, 0x80};
    const Bytes s1 = {0x65, 0x88, 0x01}, s2 = {0x65, 0x9A, 0x02}, s3 = {0x65, 0xB4, 0x03}, s4 = {0x65, 0xC2, 0x04};
    const Bytes p = {0x41, 0x9A, 0x05};
    const struct {
        std::vector<Bytes> units;
        Bytes expected;
    } pictures[] = {
        {{s1, s2, s3, s4}, AnnexB({kSps1080, kPps, s1, s2, s3, s4})},
        {{p}, AnnexB({p})},
        {{aud, sei, s1, s2}, AnnexB({aud, sei, kSps1080, kPps, s1, s2})},
        {{s1, s2, s3, s4}, AnnexB({kSps1080, kPps, s1, s2, s3, s4})},
    };
    H264Fixture h(std::map<std::string, std::string>{{"sprop-parameter-sets", Base64(kSps1080) + "," + Base64(kPps)}});
    uint32_t ts = 0;
    for (const auto& picture : pictures) {
        ts += 3600;
        for (size_t i = 0; i < picture.units.size(); ++i) {
            h.Send(picture.units[i], i + 1 == picture.units.size(), ts);
        }
    }
    ASSERT_EQ(h.frames.Count(), std::size(pictures));
    for (size_t i = 0; i < std::size(pictures); ++i) {
        EXPECT_TRUE(FrameBytes(*h.Frame(i)) == pictures[i].expected) << i;
    }
}

TEST(H264RtpSource, RefusedPayloadsLeaveTheFrameBeingAssembled) {
    H264Fixture h;
    h.Send({0x41, 0x01}, false, 3000);
    h.Send({}, false, 3000);        // empty payload
    h.Send({0x7C}, false, 3000);    // FU-A of one byte
    h.Send({0x41, 0x02}, true, 3000);
    ASSERT_EQ(h.frames.Count(), 1u);
    EXPECT_EQ(FrameBytes(*h.Frame(0)), AnnexB({{0x41, 0x01}, {0x41, 0x02}}));
}

TEST(BitStream, ExpGolombCodes) {
    struct Case {
        uint8_t byte;
        bool isSigned;
        int64_t expected;
    } cases[] = {{0x80, false, 0}, {0x40, false, 1}, {0x38, false, 6}, {0x40, true, 1}, {0x60, true, -1}};
    for (const auto& c : cases) {
        BitStream bits;
        bits.Reset(&c.byte, 1);
        const int64_t value = c.isSigned ? bits.ReadSE() : static_cast<int64_t>(bits.ReadExponentialGolombCode());
        EXPECT_EQ(value, c.expected) << int(c.byte);
    }
}

TEST(BitStream, ReadsPastTheEndYieldZerosAndNeverTouchFurtherBytes) {
    const uint8_t zeros[2] = {0, 0};
    BitStream bits;
    bits.Reset(zeros, 1);
    bits.ReadExponentialGolombCode();
    EXPECT_TRUE(bits.Overrun());
    EXPECT_EQ(bits.ReadBits(32), 0u);
}

TEST(H264RtpSource, TruncatedSpsKeepsTheSize) {
    H264Fixture h;
    EXPECT_TRUE(h.source->GetResolution(kSps1080.data(), kSps1080.size()));
    EXPECT_FALSE(h.source->GetResolution(kSps1080.data(), 6));
    EXPECT_FALSE(h.source->GetResolution(kPps.data(), kPps.size()));
    EXPECT_EQ(h.source->Width(), 1920);
    EXPECT_EQ(h.source->Height(), 1080);
}

// ffmpeg encodes a clip with four slices per picture, sends it with `-f rtp` and its sender
// reports; every picture must arrive as one frame, and the frames must decode to the
// clip's own frame hashes, from the first and from a later key frame. Sent a second time
// without its parameter sets, which then come from the SDP alone.
TEST(H264RtpSource, FfmpegStreamArrivesFramePerPictureWithTheClipsHashes) {
    VANTORA_REQUIRE_PROGRAM("ffmpeg", "ffmpeg");
    Vantora::Test::TempDir dir;
    const std::string clip = dir.file("clip.h264");
    ASSERT_EQ(RunProgram({"ffmpeg", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                          "testsrc2=size=1280x720:rate=25:duration=10", "-c:v", "libx264", "-preset", "ultrafast",
                          "-g", "25", "-keyint_min", "25", "-sc_threshold", "0", "-bf", "0", "-slices", "4",
                          "-pix_fmt", "yuv420p", clip},
                         dir.file("encode.log")),
              0)
        << Vantora::Test::ReadFile(dir.file("encode.log"));
    const auto expected = FfmpegFrameHashes({"-i", clip}, {"-an"}, dir.path());
    ASSERT_EQ(expected.size(), 250u);
    std::string sprop;
    for (const auto& unit : UnitsOf(clip)) {
        if (!unit.empty() && ((unit[0] & 0x1F) == 7 || (unit[0] & 0x1F) == 8) && sprop.find(',') == std::string::npos) {
            sprop += (sprop.empty() ? "" : ",") + Base64(unit);
        }
    }
    ASSERT_NE(sprop.find(','), std::string::npos);

    // The sender drops SPS and PPS from the stream itself in the second case.
    const struct {
        const char* name;
        std::vector<std::string> filter;
        std::map<std::string, std::string> fmtp;
    } cases[] = {{"sets in band", {}, {}},
                 {"sets in the SDP only", {"-bsf:v", "filter_units=remove_types=7|8"}, {{"sprop-parameter-sets", sprop}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MediaStreamInfo info;
        info.codecName = "H264";
        info.clockRate = 90000;
        info.fmtp = c.fmtp;
        std::vector<std::string> sender = {"-readrate", "4", "-framerate", "25", "-i", clip, "-c", "copy"};
        sender.insert(sender.end(), c.filter.begin(), c.filter.end());
        const auto run = ReceiveFromFfmpeg(info, Live, sender, AtLeast(expected.size()), dir.path());
        ASSERT_TRUE(run.ok) << run.error;
        ASSERT_EQ(run.frames.size(), expected.size());

        const size_t synced = FirstWallClockFrame(run.frames);
        ASSERT_LE(synced, 2u);
        for (size_t i = 0; i < run.frames.size(); ++i) {
            auto f = std::dynamic_pointer_cast<Media::VideoSourceFrame>(run.frames[i]);
            ASSERT_TRUE(f);
            EXPECT_EQ(f->frameType, i % 25 == 0 ? Media::VideoFrameType::Key : Media::VideoFrameType::Other) << i;
            EXPECT_EQ(f->codecType, Media::VideoCodecType::H264);
            EXPECT_EQ(f->width, 1280);
            EXPECT_EQ(f->height, 720);
            EXPECT_EQ(f->sourceType, 1);
            EXPECT_EQ(f->dtsMsec, -1);
            if (i > synced) {
                // Sender reports give wall-clock times 40 ms apart (within their ms rounding).
                const auto delta = f->ptsMsec - run.frames[synced]->ptsMsec;
                EXPECT_NEAR(static_cast<double>(delta), 40.0 * static_cast<double>(i - synced), 2.0) << i;
            }
        }

        const std::string received = dir.file("received.h264");
        WriteFrames(received, run.frames);
        EXPECT_EQ(FfmpegFrameHashes({"-f", "h264", "-i", received}, {"-an"}, dir.path()), expected);
        const std::string later = dir.file("later.h264");
        WriteFrames(later, {run.frames.begin() + 100, run.frames.end()});
        EXPECT_EQ(FfmpegFrameHashes({"-f", "h264", "-i", later}, {"-an"}, dir.path()),
                  std::vector<std::string>(expected.begin() + 100, expected.end()));
    }
}

// The SDP announces a 640x480 stream; mid-stream the camera switches to 1280x720 and sends
// its new parameter sets in band. From there on frames carry the new size, and later key
// frames that come without parameter sets get the stream's latest ones, never the SDP's
// stale ones.
TEST(H264RtpSource, NewSpsMidStreamGivesTheFollowingFramesItsSizeAndNoStaleParameterSets) {
    const auto small = Units("640x480.h264"), large = Units("1280x720.h264");
    ASSERT_EQ(small.size(), 4u);
    ASSERT_EQ(large.size(), 4u);
    ASSERT_TRUE(is_h264_sps(small[0][0]) && is_h264_sps(large[0][0]));
    ASSERT_NE(small[0], large[0]);
    H264Fixture h(
        std::map<std::string, std::string>{{"sprop-parameter-sets", Base64(small[0]) + "," + Base64(small[1])}});
    const Bytes p = {0x41, 0x9A, 0x01};
    uint32_t ts = 0;
    auto picture = [&](const std::vector<Bytes>& units) {
        ts += 3600;
        for (size_t i = 0; i < units.size(); ++i) {
            h.Send(units[i], i + 1 == units.size(), ts);
        }
    };
    picture({small[3]});                               // IDR without parameter sets: the SDP's go first
    picture({p});
    picture(large);                                    // SPS, PPS, SEI, IDR of the new size
    picture({p});
    picture({large[3]});                               // a later IDR without parameter sets
    struct Expected {
        Bytes bytes;
        int width, height;
    } expected[] = {
        {AnnexB({small[0], small[1], small[3]}), 640, 480},
        {AnnexB({p}), 640, 480},
        {AnnexB({large[0], large[1], large[2], large[3]}), 1280, 720},
        {AnnexB({p}), 1280, 720},
        {AnnexB({large[0], large[1], large[3]}), 1280, 720},
    };
    ASSERT_EQ(h.frames.Count(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto f = h.Frame(i);
        EXPECT_TRUE(FrameBytes(*f) == expected[i].bytes) << i;
        EXPECT_EQ(f->width, expected[i].width) << i;
        EXPECT_EQ(f->height, expected[i].height) << i;
    }
}
