/*
 * Feeds hand-built RTP packets with RFC 2435 payloads to MjpegRtpSource and RtpMetaImageSource and
 * compares the JPEG images they deliver with expected bytes at fixed offsets. A payload is put
 * together from a main header, optional tables and scan bytes; the fixture wraps it in a numbered
 * packet and hands it to the source, and finished frames come back through the collector's
 * handler. The quantisation tables are also checked directly through the static MakeTables. The
 * last test receives a real ffmpeg stream and compares its decoded pictures with those of the clip
 * that was sent.
 */
#include "MjpegRtpSource.h"
#include "PeerProcess.h"
#include "RtpTestSupport.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Vantora;
using namespace Vantora::Rtsp;
using namespace Vantora::Test::Rtp;

namespace {

// RFC 2435 main header: type-specific, 24-bit fragment offset, type, Q, width/8, height/8.
Bytes JpegHeader(uint32_t offset, uint8_t type, uint8_t q, uint8_t width8, uint8_t height8) {
    // The offset goes out high byte first, so 3 becomes 0, 0, 3 after the type-specific byte.
    // Sizes count blocks of eight pixels: 80 and 60 stand for 640x480.
    return {0, static_cast<uint8_t>(offset >> 16), static_cast<uint8_t>(offset >> 8), static_cast<uint8_t>(offset),
            type, q, width8, height8};
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

template <typename Source>
struct JpegFixture {
    // Declared ahead of source, so it exists before its handler is handed out and is destroyed
    // after the fixture's own reference to the source is released.
    FrameCollector frames;
    std::shared_ptr<Source> source = std::make_shared<Source>();
    uint16_t seq = 1;

    JpegFixture() {
        MediaStreamInfo info;
        info.payloadType = 26;  // no codec name: the base names it JPEG
        source->Initialize("rtsp://127.0.0.1/jpeg", RecorderPlayback, frames.Handler(), 512000);
        source->Setup(info);
    }
    void Send(const Bytes& payload, bool marker, const Bytes& extension = {}) {
        // Numbers rise by one per call, so the source sees no gap; the time stamp stays 0 for the
        // whole test.
        const Bytes packet = MakeRtp(seq++, 0, marker, payload, extension, 26);
        source->ReadData(packet.data(), packet.size());
    }
};

size_t Find(const Bytes& haystack, const Bytes& needle, size_t from = 0) {
    auto it = std::search(haystack.begin() + static_cast<long>(from), haystack.end(), needle.begin(), needle.end());
    // A miss comes back as npos, which can't equal any offset the tests expect, so a missing
    // segment fails the same comparison as a misplaced one.
    return it == haystack.end() ? std::string::npos : static_cast<size_t>(it - haystack.begin());
}

} // namespace

TEST(MjpegRtpSource, TwoFragmentsMakeOneImageBehindTheRebuiltHeader) {
    JpegFixture<MjpegRtpSource> j;
    const Bytes scan1 = {0x11, 0x22, 0x33}, scan2 = {0x44, 0x55};
    j.Send(Concat({JpegHeader(0, 1, 75, 80, 60), scan1}), false);
    // The fragment offset 3 is the number of scan bytes already sent by the first packet; the
    // marker on this packet ends the image.
    j.Send(Concat({JpegHeader(3, 1, 75, 80, 60), scan2}), true);
    ASSERT_EQ(j.frames.Count(), 1u);
    auto f = j.frames.As<Media::VideoSourceFrame>()[0];
    EXPECT_EQ(f->width, 640);
    EXPECT_EQ(f->height, 480);
    EXPECT_EQ(f->frameType, Media::VideoFrameType::Key);
    EXPECT_EQ(f->codecType, Media::VideoCodecType::MJPEG);
    const Bytes image(f->data, f->data + f->dataSize);
    // 623 header bytes, five scan bytes from the two fragments, and the two-byte EOI marker that
    // the payloads did not contain.
    ASSERT_EQ(image.size(), 623u + 5 + 2);
    uint8_t tables[128];
    MjpegRtpSource::MakeTables(75, tables);
    const Bytes dqt0 = Concat({{0xFF, 0xDB, 0x00, 0x43, 0x00}, Bytes(tables, tables + 64)});
    const Bytes dqt1 = Concat({{0xFF, 0xDB, 0x00, 0x43, 0x01}, Bytes(tables + 64, tables + 128)});
    // Each DQT segment takes 69 bytes: marker 2, length 2, table id 1, entries 64. The first one
    // at 20 therefore puts the second at 89 and the SOF0 at 158.
    EXPECT_EQ(Find(image, dqt0), 20u);
    EXPECT_EQ(Find(image, dqt1), 89u);
    // Height comes before width: 0x01E0 is 480 and 0x0280 is 640. The sampling byte 0x22 of the
    // first component follows from JPEG type 1, which is 4:2:0.
    const Bytes sof = {0xFF, 0xC0, 0x00, 0x11, 0x08, 0x01, 0xE0, 0x02, 0x80, 0x03,
                       0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01};
    EXPECT_EQ(Find(image, sof), 158u);
    // The 19-byte SOF0 ends at 177, which leaves 432 bytes up to the SOS, the room four standard
    // Huffman tables take in separate segments (33 + 183 + 33 + 183).
    EXPECT_EQ(Bytes(image.begin() + 609, image.begin() + 623),
              Bytes({0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00}));
    EXPECT_EQ(Bytes(image.begin() + 623, image.end()), Bytes({0x11, 0x22, 0x33, 0x44, 0x55, 0xFF, 0xD9}));
}

TEST(MjpegRtpSource, QuantisationTablesFromTheQFactor) {
    uint8_t tables[128];
    // Q 50 gives a scale of 100 percent, so the base tables come out unchanged. Entries 0 to 63
    // are the luma table and 64 to 127 the chroma table.
    MjpegRtpSource::MakeTables(50, tables);
    EXPECT_EQ(tables[0], 16);
    EXPECT_EQ(tables[63], 99);
    EXPECT_EQ(tables[64], 17);
    // Q 1 scales by 5000 percent. Even a base entry of 10 would become 500, so everything is held
    // at 255, the largest 8-bit entry.
    MjpegRtpSource::MakeTables(1, tables);
    EXPECT_TRUE(std::all_of(tables, tables + 128, [](uint8_t v) { return v == 255; }));
    MjpegRtpSource::MakeTables(99, tables);  // scale 2: small entries are held at 1
    EXPECT_EQ(tables[0], 1);
    // 99 * 2 percent is 1.98, which rounds to 2, while 16 * 2 percent is 0.32 and would round to 0
    // without the lower limit.
    EXPECT_EQ(tables[63], 2);
}

TEST(MjpegRtpSource, HeaderVariantsOfTheFirstFragment) {
    const Bytes inBandTables = [] {
        // Quantisation table header that follows the main header when Q is 255: a reserved byte,
        // precision 0 for 8-bit entries, and the length 0x0080, which is 128. The entries run from
        // 1 to 128, so the second table has to start with 65.
        Bytes t = {0x00, 0x00, 0x00, 0x80};
        for (int i = 0; i < 128; ++i) {
            t.push_back(static_cast<uint8_t>(i + 1));
        }
        return t;
    }();
    // Each payload is a complete image in one packet. The restart case uses type 64, whose four
    // extra bytes give interval 4, and expects the DRI segment at 20, ahead of the quantisation
    // tables. The zero-size case expects 0x0800, or 2048, for both height and width.
    struct Case {
        const char* what;
        Bytes payload;
        Bytes expectedPart;
        size_t expectedAt;
    } cases[] = {
        {"in-band tables in two DQT segments", Concat({JpegHeader(0, 0, 255, 80, 60), inBandTables, {0xEE}}),
         Concat({{0xFF, 0xDB, 0x00, 0x43, 0x00, 1, 2, 3}}), 20},
        {"second table", Concat({JpegHeader(0, 0, 255, 80, 60), inBandTables, {0xEE}}),
         Concat({{0xFF, 0xDB, 0x00, 0x43, 0x01, 65, 66}}), 89},
        {"restart interval", Concat({JpegHeader(0, 64, 50, 80, 60), {0x00, 0x04, 0xFF, 0xFF}, {0xEE}}),
         {0xFF, 0xDD, 0x00, 0x04, 0x00, 0x04}, 20},
        {"width byte 0 is 2048", Concat({JpegHeader(0, 1, 50, 0, 0), {0xEE}}),
         {0xFF, 0xC0, 0x00, 0x11, 0x08, 0x08, 0x00, 0x08, 0x00}, 158},
    };
    for (const auto& c : cases) {
        JpegFixture<MjpegRtpSource> j;
        j.Send(c.payload, true);
        ASSERT_EQ(j.frames.Count(), 1u) << c.what;
        auto f = j.frames.Frames()[0];
        const Bytes image(f->data, f->data + f->dataSize);
        EXPECT_EQ(Find(image, c.expectedPart), c.expectedAt) << c.what;
        // The last two bytes are the EOI marker, so the single scan byte sits third from the end.
        EXPECT_EQ(image[image.size() - 3], 0xEE) << c.what;  // scan data follows the tables
    }
}

TEST(MjpegRtpSource, TableLengthsThatDoNotFitAreRefused) {
    JpegFixture<MjpegRtpSource> j;
    // Declared 200 table bytes, 10 present; then 600 bytes present (more than a header holds).
    j.Send(Concat({JpegHeader(0, 0, 255, 80, 60), {0x00, 0x00, 0x00, 200}, Bytes(10, 1)}), true);
    // 0x0258 is 600, so the declared length matches the bytes present and it is the size itself
    // that gets the packet refused.
    j.Send(Concat({JpegHeader(0, 0, 255, 80, 60), {0x00, 0x00, 0x02, 0x58}, Bytes(600, 1), {0xEE}}), true);
    j.Send({0x00, 0x00, 0x00, 0x00, 64, 50, 80}, true);           // too short for the main header
    j.Send(Concat({JpegHeader(0, 64, 50, 80, 60), {0x00}}), true);  // no room for the restart header
    EXPECT_EQ(j.frames.Count(), 0u);
}

TEST(MjpegRtpSource, ExtensionSofAndSosReplaceTheBuiltSegments) {
    JpegFixture<MjpegRtpSource> j;
    // This SOF0 says 1280x720 (0x0500 by 0x02D0) with sampling 0x21, while the payload header says
    // 640x480 and type 1. The expected frame size shows that the extension wins.
    const Bytes sof = {0xFF, 0xC0, 0x00, 0x11, 0x08, 0x02, 0xD0, 0x05, 0x00, 0x03,
                       0x01, 0x21, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01};
    const Bytes sos = {0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00};
    Bytes data = Concat({sof, sos, {0x00}});  // 32 data bytes: FFD8 form with SOF0 and SOS
    j.Send(Concat({JpegHeader(0, 1, 50, 80, 60), {0xEE}}), true, Extension(0xFFD8, data));
    ASSERT_EQ(j.frames.Count(), 1u);
    auto f = j.frames.As<Media::VideoSourceFrame>()[0];
    EXPECT_EQ(f->width, 1280);
    EXPECT_EQ(f->height, 720);
    const Bytes image(f->data, f->data + f->dataSize);
    EXPECT_EQ(Find(image, sof), 158u);
    // The extension holds the first 12 bytes of the SOS followed by a zero. The image still ends
    // the segment with 0x3F, 0x00, so those two bytes are not copied from the extension.
    EXPECT_EQ(Find(image, Concat({sos, {0x3F, 0x00, 0xEE}})), 609u);
}

TEST(RtpMetaImageSource, BestShotsCarryTheLatestImageNumber) {
    JpegFixture<RtpMetaImageSource> j;
    const Bytes image = Concat({JpegHeader(0, 1, 50, 40, 30), {0xEE, 0xFF, 0xD9}});
    // The four bytes are a big-endian number: 0x0001E240 is 123456. The next image has no
    // extension and is expected to repeat it.
    j.Send(image, true, Extension(0xFFDD, {0x00, 0x01, 0xE2, 0x40}));
    j.Send(image, true);
    j.Send(image, true, Extension(0xFFDD, {0xFF, 0xFF, 0xFF, 0xFE}));
    j.Send(image, true, Extension(0xFFDD, {}));  // too short to carry a number
    auto frames = j.frames.As<Media::MetadataSourceFrame>();
    ASSERT_EQ(frames.size(), 4u);
    const uint32_t expected[] = {123456, 123456, 0xFFFFFFFE, 0xFFFFFFFE};
    for (size_t i = 0; i < frames.size(); ++i) {
        ASSERT_TRUE(frames[i]);
        EXPECT_EQ(frames[i]->metadataType, Media::MetadataType::BestShotJpeg);
        EXPECT_EQ(frames[i]->imageValue, expected[i]) << i;
        EXPECT_EQ(frames[i]->sourceType, 1);
        EXPECT_EQ(frames[i]->data[0], 0xFF);
        EXPECT_EQ(frames[i]->data[frames[i]->dataSize - 1], 0xD9);  // the image's own EOI, not doubled
        // With a second EOI appended, this position would hold 0xD9 instead of the scan byte.
        EXPECT_EQ(frames[i]->data[frames[i]->dataSize - 3], 0xEE);
    }
}

TEST(MjpegRtpSource, FfmpegStreamDecodesToTheClipsFrames) {
    VANTORA_REQUIRE_PROGRAM("ffmpeg", "ffmpeg");
    VANTORA_REQUIRE_PROGRAM("ffprobe", "ffmpeg");
    Vantora::Test::TempDir dir;
    const std::string clip = dir.file("clip.mkv");
    // RTP/JPEG does not transmit Huffman tables, so the clip has to be encoded with the default
    // ones that the receiver rebuilds. 25 frames per second for 3 seconds make the 75 frames
    // checked below.
    ASSERT_EQ(RunProgram({"ffmpeg", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                          "testsrc2=size=640x480:rate=25:duration=3", "-c:v", "mjpeg", "-huffman", "default",
                          "-pix_fmt", "yuvj420p", "-q:v", "5", clip},
                         dir.file("encode.log")),
              0)
        << Vantora::Test::ReadFile(dir.file("encode.log"));
    const auto expected = FfmpegFrameHashes({"-i", clip}, {"-an"}, dir.path());
    ASSERT_EQ(expected.size(), 75u);

    MediaStreamInfo info;
    info.payloadType = 26;
    info.clockRate = 90000;
    const auto run =
        ReceiveFromFfmpeg(info, Live, {"-readrate", "4", "-i", clip, "-c", "copy"}, AtLeast(expected.size()), dir.path());
    ASSERT_TRUE(run.ok) << run.error;
    ASSERT_EQ(run.frames.size(), expected.size());
    for (const auto& frame : run.frames) {
        auto f = std::dynamic_pointer_cast<Media::VideoSourceFrame>(frame);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->codecType, Media::VideoCodecType::MJPEG);
        EXPECT_EQ(f->frameType, Media::VideoFrameType::Key);
        EXPECT_EQ(f->width, 640);
        EXPECT_EQ(f->height, 480);
    }
    const std::string one = dir.file("one.jpg");
    // A single frame written alone must already be a complete JPEG file that ffprobe can open.
    WriteFrames(one, {run.frames[10]});
    EXPECT_EQ(RunProgram({"ffprobe", "-v", "error", "-show_entries", "stream=codec_name,width,height", one},
                         dir.file("probe.log")),
              0);
    EXPECT_NE(Vantora::Test::ReadFile(dir.file("probe.log")).find("width=640"), std::string::npos)
        << Vantora::Test::ReadFile(dir.file("probe.log"));
    const std::string received = dir.file("received.mjpeg");
    WriteFrames(received, run.frames);
    // The stream was copied, not re-encoded, so decoding both sides to the same pixel format has
    // to give equal hashes frame by frame.
    EXPECT_EQ(FfmpegFrameHashes({"-f", "mjpeg", "-i", received}, {"-an", "-pix_fmt", "yuvj420p"}, dir.path()),
              FfmpegFrameHashes({"-i", clip}, {"-an", "-pix_fmt", "yuvj420p"}, dir.path()));
}
