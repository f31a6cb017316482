/*
 * Checks how a decoded picture becomes an output frame: the planned filter, size and pixel format,
 * the bytes themselves, and who frees the buffer. A table of cases drives the main test, which
 * asks for the plan first, then has a scaler produce the frame and compares it with ffmpeg's own
 * raw or scaled output. The other scaler tests read the captured log to see when a scale context
 * is rebuilt and how a failed allocation ends. The last tests cover handing over a frame's buffer
 * and the layout of an audio frame.
 */
#include "Decoder/VideoScaler.h"

#include "LogCapture.h"
#include "MediaClips.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

#include <climits>
#include <cmath>
#include <string>

using namespace Vantora::Media;
using namespace Vantora::Test;

namespace {

struct ScaleCase {
    const char* name;
    int pictureWidth, pictureHeight;
    const char* pictureFormat;
    // In the rows this reads: keep the original size, width, height, format code. Code 0 forces
    // nothing, so yuv444p becomes yuv420p while nv12 stays; 2, 3 and 4 give YUVJ420P, NV12 and
    // BGRA.
    VideoOutParam param;
    // expected
    int flags;  // 0: no scaling
    int outWidth, outHeight;
    int outFormat;
    const char* ffmpegFlags;  // the scale filter's name for the same filter, or null
};

// GoogleTest prints a failing parameter through this operator; without it the struct would appear
// as raw bytes.
std::ostream& operator<<(std::ostream& os, const ScaleCase& c) {
    return os << c.name;
}

// The percentages are the tile's share of the picture's area: 320x180 of 1920x1080 is 57,600 /
// 2,073,600, about 2.8%. Nearest still holds at 6.25%, and at 25% the picture is no longer scaled.
// In the portrait row the long side 500 goes up to 512, a multiple of 16, and the width follows
// the picture's shape: 512 * 1080 / 1920 = 288, not the requested 300.
const ScaleCase kScaleCases[] = {
    {"TileOf2_8PercentNearest", 1920, 1080, "yuv420p", {false, 320, 180, 0}, SWS_POINT, 320, 180, AV_PIX_FMT_YUV420P, "neighbor"},
    {"TileOf6_25PercentNearest", 1920, 1080, "yuv420p", {false, 480, 270, 0}, SWS_POINT, 480, 270, AV_PIX_FMT_YUV420P, nullptr},
    {"TileOf11PercentFastBilinear", 1920, 1080, "yuv420p", {false, 640, 360, 0}, SWS_FAST_BILINEAR, 640, 360, AV_PIX_FMT_YUV420P, "fast_bilinear"},
    {"TileOf17PercentBilinear", 1920, 1080, "yuv420p", {false, 800, 450, 0}, SWS_BILINEAR, 800, 450, AV_PIX_FMT_YUV420P, "bilinear"},
    {"TileOf25PercentFullSize", 1920, 1080, "yuv420p", {false, 960, 540, 0}, 0, 1920, 1080, AV_PIX_FMT_YUV420P, nullptr},
    {"PortraitLongSideTo16", 1080, 1920, "yuv420p", {false, 300, 500, 0}, SWS_FAST_BILINEAR, 288, 512, AV_PIX_FMT_YUV420P, nullptr},
    {"ZeroRequestFullSize", 1920, 1080, "yuv420p", {false, 0, 0, 0}, 0, 1920, 1080, AV_PIX_FMT_YUV420P, nullptr},
    {"KeepOriginalSize", 1920, 1080, "yuv420p", {true, 320, 180, 0}, 0, 1920, 1080, AV_PIX_FMT_YUV420P, nullptr},
    {"Yuv444BecomesYuv420", 640, 360, "yuv444p", {false, 600, 300, 0}, 0, 640, 360, AV_PIX_FMT_YUV420P, nullptr},
    {"Nv12StaysNv12", 640, 360, "nv12", {false, 600, 300, 0}, 0, 640, 360, AV_PIX_FMT_NV12, nullptr},
    {"ForcedBgra", 640, 360, "yuv420p", {false, 0, 0, 4}, 0, 640, 360, AV_PIX_FMT_BGRA, nullptr},
    {"ForcedNv12Scaled", 1920, 1080, "yuv420p", {false, 320, 180, 3}, SWS_POINT, 320, 180, AV_PIX_FMT_NV12, nullptr},
    {"ForcedYuvj420", 640, 360, "yuv420p", {false, 0, 0, 2}, 0, 640, 360, AV_PIX_FMT_YUVJ420P, nullptr},
};

// PSNR over all bytes of two pictures of one size and format.
double psnr(const uint8_t* a, const uint8_t* b, size_t size) {
    double squared = 0;
    for (size_t i = 0; i < size; ++i) {
        const double d = double(a[i]) - double(b[i]);
        squared += d * d;
    }
    // Identical pictures have no error, and the formula below would divide by zero; 99 stands for
    // a perfect match.
    if (squared == 0) {
        return 99.0;
    }
    return 10.0 * std::log10(255.0 * 255.0 / (squared / double(size)));
}

class VideoScalerTable : public ::testing::TestWithParam<ScaleCase> {};

} // namespace

TEST_P(VideoScalerTable, FilterSizeAndFormatFollowTheTile) {
    const ScaleCase& c = GetParam();
    const auto plan = VideoScaler::plan(c.pictureWidth, c.pictureHeight, av_get_pix_fmt(c.pictureFormat), c.param);
    // The flag speaks of size only: the yuv444p row expects false here although its pixel format
    // still changes.
    EXPECT_EQ(plan.scale, c.flags != 0);
    if (c.flags != 0) {
        EXPECT_EQ(plan.flags, c.flags);
    }

    const PicturePtr picture = RawPicture(c.pictureWidth, c.pictureHeight, c.pictureFormat);
    ASSERT_TRUE(picture) << "ffmpeg made no picture; see " << MediaWorkDir() << "/ffmpeg.log";
    VideoScaler scaler;
    const auto frame = scaler.getScaledData(picture.get(), c.param);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width, c.outWidth);
    EXPECT_EQ(frame->height, c.outHeight);
    EXPECT_EQ(frame->pixelFormat, c.outFormat);
    EXPECT_EQ(frame->ptsMsec, 0);
    // Alignment 1 means rows without padding, so 320x180 in yuv420p is 57,600 + 2 * 14,400 =
    // 86,400 bytes.
    const int expectedSize = av_image_get_buffer_size(static_cast<AVPixelFormat>(c.outFormat), c.outWidth, c.outHeight, 1);
    EXPECT_EQ(frame->size, expectedSize);
    EXPECT_EQ(frame->dataSize(), static_cast<size_t>(expectedSize));
    const int planes = av_pix_fmt_count_planes(static_cast<AVPixelFormat>(c.outFormat));
    EXPECT_EQ(frame->planeCount, planes);
    // Planes the format lacks must read as null: yuv420p fills three, nv12 two and BGRA one.
    // Indexes outside 0 to 3 give null too.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(frame->data(i) != nullptr, i < planes) << "plane " << i;
    }
    EXPECT_EQ(frame->data(4), nullptr);
    EXPECT_EQ(frame->data(-1), nullptr);

    if (c.flags == 0 && c.outFormat == picture->format) {
        // The plain copy: exactly ffmpeg's own raw picture.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(frame->planes[0]), frame->size),
                  ReadFile(RawPicturePath(c.pictureWidth, c.pictureHeight, c.pictureFormat)));
    }
    // The reference is always written as yuv420p, so only rows with that output format can name an
    // ffmpeg filter.
    if (c.ffmpegFlags != nullptr) {
        const std::string reference = MediaWorkDir() + "/scaled-" + c.name + ".raw";
        const std::string size = std::to_string(c.pictureWidth) + "x" + std::to_string(c.pictureHeight);
        ASSERT_EQ(RunFfmpeg({"-f", "rawvideo", "-pix_fmt", c.pictureFormat, "-s", size, "-i",
                             RawPicturePath(c.pictureWidth, c.pictureHeight, c.pictureFormat), "-vf",
                             "scale=" + std::to_string(c.outWidth) + ":" + std::to_string(c.outHeight) +
                                 ":flags=" + c.ffmpegFlags,
                             "-pix_fmt", "yuv420p", "-f", "rawvideo", reference},
                            MediaWorkDir() + "/ffmpeg.log"),
                  0);
        const std::string expected = ReadFile(reference);
        // Must stop the test on a mismatch, since psnr reads this many bytes from both buffers.
        ASSERT_EQ(expected.size(), static_cast<size_t>(frame->size));
        // 35 dB allows a mean squared error of about 20.6, some 4.5 levels per byte, so small
        // rounding differences pass while a different picture does not.
        EXPECT_GT(psnr(frame->planes[0], reinterpret_cast<const uint8_t*>(expected.data()), expected.size()), 35.0);
    }
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique,
// hence 2_8 for 2.8 in the table.
INSTANTIATE_TEST_SUITE_P(Cases, VideoScalerTable, ::testing::ValuesIn(kScaleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VideoScaler, OneContextWhileInputAndOutputStay) {
    const PicturePtr picture = RawPicture(1920, 1080, "yuv420p");
    ASSERT_TRUE(picture);
    VideoScaler scaler;
    LogCapture log;
    // Counts over the whole capture, so the expected numbers below add up from step to step. The
    // capture has to exist before the first scaling call.
    const auto resets = [&] { return log.Count("Reset Scale context::"); };
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(scaler.getScaledData(picture.get(), {false, 320, 180, 0}));
    }
    EXPECT_EQ(resets(), 1);
    EXPECT_TRUE(log.Contains("Reset Scale context:: srcFormat=yuv420p, outFormat=yuv420p, src=1920x1080, "
                             "outSize=320x180, outParam=320x180, scaleOpt=16"));
    // 321 rounds up to 336: another output, another context.
    ASSERT_TRUE(scaler.getScaledData(picture.get(), {false, 321, 180, 0}));
    EXPECT_EQ(resets(), 2);
    // 330 rounds up to 336 as well: the context stays.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(scaler.getScaledData(picture.get(), {false, 330, 180, 0}));
    }
    EXPECT_EQ(resets(), 2);
    // A plain copy needs no context and leaves the kept one alone.
    ASSERT_TRUE(scaler.getScaledData(picture.get(), {false, 960, 540, 0}));
    ASSERT_TRUE(scaler.getScaledData(picture.get(), {false, 330, 180, 0}));
    EXPECT_EQ(resets(), 2);
    // Releasing drops the kept context, so the very request that reused it a moment ago has to
    // build a new one.
    scaler.release();
    ASSERT_TRUE(scaler.getScaledData(picture.get(), {false, 330, 180, 0}));
    EXPECT_EQ(resets(), 3);
}

TEST(VideoScaler, PictureBufferThatCannotBeAllocatedGivesNoFrame) {
    // Made before the limit is set, as its own buffers are far larger than 1000 bytes.
    const PicturePtr picture = RawPicture(640, 360, "yuv420p");
    ASSERT_TRUE(picture);
    VideoScaler scaler;
    LogCapture log;
    av_max_alloc(1000);  // libavutil's allocation limit: every larger av_malloc fails
    const auto copied = scaler.getScaledData(picture.get(), {true, 0, 0, 0});
    // The limit holds for the whole process, so it goes back to libavutil's default before
    // anything else allocates. The last call then shows that the same scaler works again after the
    // failure.
    av_max_alloc(INT_MAX);
    EXPECT_FALSE(copied);
    EXPECT_TRUE(log.Contains("cannot allocate the picture buffer"));
    EXPECT_TRUE(scaler.getScaledData(picture.get(), {true, 0, 0, 0}));
}

TEST(VideoOutputFrame, OwnsItsBufferUntilATakerClearsTheFirstPlane) {
    const PicturePtr picture = RawPicture(64, 48, "yuv420p");
    ASSERT_TRUE(picture);
    VideoScaler scaler;
    uint8_t* taken = nullptr;
    {
        auto frame = scaler.getScaledData(picture.get(), {true, 0, 0, 0});
        ASSERT_TRUE(frame);
        // The display's video buffer takes the planes over this way and frees them itself.
        taken = frame->planes[0];
        // A null first plane tells the frame's destructor that the buffer now belongs to someone
        // else.
        frame->planes[0] = nullptr;
    }
    ASSERT_NE(taken, nullptr);
    taken[0] = 1;  // still ours: ASan reports a use after free if the frame freed it
    // The planes lie in one allocation that starts at the first plane, so a single av_free
    // releases the whole picture.
    av_free(taken);
    // Not taken: the frame frees it (LeakSanitizer reports it otherwise).
    EXPECT_TRUE(scaler.getScaledData(picture.get(), {true, 0, 0, 0}));
}

TEST(AudioOutputFrame, HoldsItsFormatAndABufferOfItsSize) {
    QAudioFormat format;
    format.setSampleRate(8000);
    format.setChannelCount(1);
    format.setSampleSize(16);
    // 320 bytes are 160 mono samples of 2 bytes, 20 ms at 8000 Hz.
    AudioOutputFrame frame(format, 320);
    EXPECT_EQ(frame.dataSize(), 320u);
    ASSERT_NE(frame.data(0), nullptr);
    // Audio has a single buffer, so a higher plane index leads to the same address, unlike a video
    // frame's null.
    EXPECT_EQ(frame.data(3), frame.data(0));
    // Writes the last valid byte; AddressSanitizer would report a buffer shorter than the stated
    // size.
    frame.data(0)[319] = 7;
    EXPECT_EQ(frame.format.sampleRate(), 8000);
    EXPECT_EQ(frame.ptsMsec, 0);
}
