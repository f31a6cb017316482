/*
 * Feeds encoded frames from generated clips to VideoDecoder and checks its result codes, pictures
 * and log lines. A clip becomes a list of source frames, these go one by one through decodeStart,
 * and the bytes of the resulting pictures are hashed and compared with ffmpeg's own decode of the
 * same clip. The decoder carries its state from call to call (open or closed, codec, size,
 * low-delay mode), so the order of the frames within a test is part of what is tested. Much of
 * that state shows only in the log, so a capture has to exist before the call whose lines it
 * counts.
 */
#include "Decoder/VideoDecoder.h"
#include "Decoder/FFmpegCodecParam.h"

#include "LogCapture.h"
#include "MediaClips.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libavutil/pixdesc.h>
}

#include <climits>
#include <random>
#include <string>
#include <vector>

using namespace Vantora::Media;
using namespace Vantora::Test;

namespace {

// One decodeStart call's answer. A result of 0 with an empty out is valid: the decoder took the
// packet but has no picture to give yet.
struct Decoded {
    int result = -1;
    std::shared_ptr<VideoOutputFrame> out;
    std::string error;
};

// Starts from a new Decoded on every call, so a picture or error text left from an earlier frame
// cannot satisfy a check on this one. The low-delay flag goes with the frame, apart from the one
// given to the constructor, which lets a test switch modes in mid-stream.
Decoded decode(VideoDecoder& decoder, const std::shared_ptr<VideoSourceFrame>& frame, bool lowDelay = false) {
    Decoded d;
    d.result = decoder.decodeStart(frame, d.out, lowDelay, d.error);
    return d;
}

std::vector<std::shared_ptr<VideoSourceFrame>> framesOf(const std::string& clip) {
    auto frames = ClipFrames(clip);
    // EXPECT rather than ASSERT, because a fatal gtest assertion cannot be used in a function that
    // returns a value. The caller still gets the empty list and has to check it before indexing.
    EXPECT_FALSE(frames.empty()) << "no frames of " << clip << "; see " << MediaWorkDir() << "/ffmpeg.log";
    return frames;
}

// Hashes one run of bytes from the first plane on, so a match with ffmpeg's hash needs all planes
// packed one after the other in that block, with no padding between rows.
std::string md5Of(const VideoOutputFrame& frame) {
    return Md5Hex(frame.planes[0], static_cast<size_t>(frame.size));
}

// A decoder that shows its pictures at their own size and format.
std::unique_ptr<VideoDecoder> makeDecoder(bool lowDelay = false) {
    auto decoder = std::make_unique<VideoDecoder>(nullptr, lowDelay);
    // The name is part of the expected log texts, such as "name=cam, new=480x272"; changing it
    // here breaks those counts.
    decoder->mediaName = "cam";
    decoder->setOutputSize(0, 0, true);
    return decoder;
}

} // namespace

TEST(VideoDecoder, CodecIdsOfTheCodecTypes) {
    // By libavcodec's enum names: the numbers move between its versions (AV1 is 226 in 5.1).
    const std::pair<VideoCodecType, const char*> cases[] = {
        {VideoCodecType::H265, "hevc"}, {VideoCodecType::H264, "h264"}, {VideoCodecType::MJPEG, "mjpeg"},
        {VideoCodecType::MPEG4, "mpeg4"}, {VideoCodecType::VP8, "vp8"}, {VideoCodecType::VP9, "vp9"},
        {VideoCodecType::AV1, "av1"},     {VideoCodecType::Unknown, "none"}, {static_cast<VideoCodecType>(8), "none"}};
    for (const auto& [type, name] : cases) {
        // libavcodec gives the name "none" only for id 0 and another text for an id it does not
        // know. So the last two rows prove that an unmapped type yields 0, not some stray number.
        EXPECT_STREQ(avcodec_get_name(static_cast<AVCodecID>(VideoDecoder::codecIdFor(type))), name)
            << static_cast<int>(type);
    }
    EXPECT_EQ(VideoDecoder::codecIdFor(VideoCodecType::Unknown), 0);
}

// libavcodec's own "av1" decoder needs a hardware accelerator to produce pictures, and the cuvid
// one wraps a GPU, so neither may pass as a software decoder.
TEST(VideoDecoder, NativeAv1AndHardwareWrappersAreNotSoftwareDecoders) {
    const std::pair<const char*, bool> cases[] = {
        {"av1", false}, {"h264_cuvid", false}, {"libdav1d", true}, {"h264", true}, {"hevc", true}, {"vp9", true}};
    for (const auto& [name, software] : cases) {
        const AVCodec* codec = avcodec_find_decoder_by_name(name);
        if (codec == nullptr) {
            continue;  // not built into this libavcodec
        }
        EXPECT_EQ(VideoDecoder::isSoftwareDecoder(codec), software) << name;
    }
    // A decoder that is not built in is skipped in the loop, but this one must be there: the AV1
    // clip further down expects to be decoded by it.
    EXPECT_NE(avcodec_find_decoder_by_name("libdav1d"), nullptr) << "install libdav1d for AV1";
}

// ---- Decoded planes against ffmpeg's own decode, frame for frame.

struct Md5Case {
    const char* name;
    const char* clip;
    bool lowDelay;
    // Pictures that may still sit in the decoder's frame threads after the last frame.
    size_t heldBack;
};
// gtest prints a parameter through this operator, so a failure shows the case name instead of raw
// bytes.
std::ostream& operator<<(std::ostream& os, const Md5Case& c) {
    return os << c.name;
}

class DecodedPlanes : public ::testing::TestWithParam<Md5Case> {};

TEST_P(DecodedPlanes, EqualFfmpegFramemd5FrameForFrame) {
    const Md5Case& c = GetParam();
    const auto frames = framesOf(c.clip);
    const auto reference = FfmpegFrameMd5(ClipPath(c.clip), MediaWorkDir());
    // Hashes and frames are paired by index below, which only makes sense if both sides see the
    // same number of pictures.
    ASSERT_EQ(frames.size(), reference.size());
    ASSERT_EQ(frames.front()->frameType, VideoFrameType::Key);

    // Made without low delay even for the low-delay rows; the mode arrives with each decode call
    // instead.
    auto decoder = makeDecoder();
    std::vector<std::shared_ptr<VideoOutputFrame>> pictures;
    for (const auto& frame : frames) {
        const Decoded d = decode(*decoder, frame, c.lowDelay);
        ASSERT_EQ(d.result, 0) << d.error;
        if (c.lowDelay) {
            ASSERT_TRUE(d.out) << "low delay: every frame leaves with its own picture";
        }
        if (d.out) {
            pictures.push_back(d.out);
        }
    }
    // Nothing drains the decoder after the last frame, so the tail may be missing. With 10 frames
    // and heldBack 1, 9 pictures are enough; with heldBack 0 all 10 must be out.
    ASSERT_GE(pictures.size() + c.heldBack, frames.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i]->width, frames[i]->width);
        EXPECT_EQ(pictures[i]->height, frames[i]->height);
        // Picture i must carry the timestamp of frame i. This catches a delayed picture that is
        // labelled with the time of the frame that pushed it out.
        EXPECT_EQ(pictures[i]->ptsMsec, frames[i]->ptsMsec) << "picture " << i;
        EXPECT_EQ(md5Of(*pictures[i]), reference[i]) << "picture " << i;
    }
}

// Low delay decodes on one thread, so nothing is held back, even at 2160p where HEVC would
// otherwise get 6. H.264 at 1080p without it gets 2 threads, and frame threading delays output by
// one picture less than the thread count, hence 1.
const Md5Case kMd5Cases[] = {
    {"H264_1080p_LowDelay", "h264-1080p.h264", true, 0},
    {"H264_1080p_TwoThreads", "h264-1080p.h264", false, 1},
    {"HEVC_2160p_LowDelay", "hevc-2160p.hevc", true, 0},
};
// The name field becomes part of the test name, so gtest requires it to be unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Clips, DecodedPlanes, ::testing::ValuesIn(kMd5Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- One open-and-decode row per codec type.

struct CodecCase {
    const char* name;
    const char* clip;
    const char* pixelFormat;  // what ffmpeg decodes the clip to
};
std::ostream& operator<<(std::ostream& os, const CodecCase& c) {
    return os << c.name;
}

class EveryCodec : public ::testing::TestWithParam<CodecCase> {};

TEST_P(EveryCodec, OpensAtTheFirstKeyFrameAndDecodesLikeFfmpeg) {
    const CodecCase& c = GetParam();
    const auto frames = framesOf(c.clip);
    ASSERT_FALSE(frames.empty());
    ASSERT_EQ(frames.front()->frameType, VideoFrameType::Key);
    const auto reference = FfmpegFrameMd5(ClipPath(c.clip), MediaWorkDir());

    LogCapture log;
    auto decoder = makeDecoder();
    std::vector<std::shared_ptr<VideoOutputFrame>> pictures;
    for (const auto& frame : frames) {
        const Decoded d = decode(*decoder, frame);
        ASSERT_EQ(d.result, 0) << d.error;
        if (d.out) {
            pictures.push_back(d.out);
        }
    }
    EXPECT_TRUE(decoder->isOpen());
    EXPECT_EQ(decoder->codecId(), VideoDecoder::codecIdFor(frames.front()->codecType));
    // Exactly one open for the whole clip: a later key frame of the same codec and size must not
    // open the decoder again.
    EXPECT_EQ(log.Count("Success to open video decoder, name=cam, codec="), 1) << log.Text();
    ASSERT_FALSE(pictures.empty());
    // Fewer pictures than reference hashes are accepted, since pictures still inside the decoder
    // at the end are not drained.
    ASSERT_LE(pictures.size(), reference.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        // The picture keeps the clip's own format. For MJPEG that is the full-range yuvj420p; a
        // conversion to yuv420p would fail here.
        EXPECT_EQ(pictures[i]->pixelFormat, av_get_pix_fmt(c.pixelFormat));
        EXPECT_EQ(md5Of(*pictures[i]), reference[i]) << "picture " << i;
    }
    if (frames.front()->codecType == VideoCodecType::AV1) {
        EXPECT_TRUE(log.Contains("AV1 decoder found, name=")) << log.Text();
        EXPECT_TRUE(log.Contains("codec=libdav1d")) << log.Text();
    }
}

const CodecCase kCodecCases[] = {
    {"H265", "hevc-small.hevc", "yuv420p"}, {"H264", "h264-small.h264", "yuv420p"},
    {"MJPEG", "mjpeg-small.mjpeg", "yuvj420p"}, {"MPEG4", "mpeg4-small.m4v", "yuv420p"},
    {"VP8", "vp8-small.ivf", "yuv420p"},     {"VP9", "vp9-small.ivf", "yuv420p"},
    {"AV1", "av1-small.ivf", "yuv420p"},
};
INSTANTIATE_TEST_SUITE_P(Codecs, EveryCodec, ::testing::ValuesIn(kCodecCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Thread count by picture size, as the decoder logs it.

TEST(VideoDecoder, ThreadCountFollowsThePictureSize) {
    // The pixel count decides, not the longer edge, and H.264 gets at most as many threads as
    // HEVC. For HEVC, 2000x1000 is 2,000,000 pixels and gives 2 threads, while 1999x1000 is
    // 1,999,000 and gives 1, so the limit itself belongs to the higher step. Low delay overrides
    // the size: 3840x2160 drops from 6 threads to 1.
    struct Case {
        const char* clip;
        int width, height;
        bool lowDelay;
        int threads;
    } cases[] = {
        {"hevc-small.hevc", 3840, 2160, false, 6}, {"h264-small.h264", 3840, 2160, false, 3},
        {"hevc-small.hevc", 5000, 5000, false, 8}, {"h264-small.h264", 5000, 5000, false, 6},
        {"hevc-small.hevc", 4000, 4000, false, 8}, {"h264-small.h264", 4000, 4000, false, 5},
        {"hevc-small.hevc", 4000, 3000, false, 6}, {"h264-small.h264", 4000, 3000, false, 4},
        {"hevc-small.hevc", 2500, 2000, false, 4}, {"h264-small.h264", 2500, 2000, false, 2},
        {"hevc-small.hevc", 2000, 1000, false, 2}, {"h264-small.h264", 1920, 1080, false, 2},
        {"hevc-small.hevc", 1999, 1000, false, 1}, {"h264-small.h264", 320, 240, false, 1},
        {"hevc-small.hevc", 3840, 2160, true, 1},
    };
    for (const auto& c : cases) {
        const auto frames = framesOf(c.clip);
        ASSERT_FALSE(frames.empty());
        // The size the stream announces decides, as a device's frame records carry it.
        auto key = CopyFrame(*frames.front(), frames.front()->data, frames.front()->dataSize);
        // Only the announced size changes; the payload is still the small clip's key frame, so
        // large sizes are covered without large clips.
        key->width = c.width;
        key->height = c.height;
        LogCapture log;
        auto decoder = makeDecoder(c.lowDelay);
        const Decoded d = decode(*decoder, key, c.lowDelay);
        // The picture itself is not checked, because with several threads the first call may well
        // return none.
        EXPECT_EQ(d.result, 0) << d.error;
        const std::string line = "Try with thread_count=" + std::to_string(c.threads);
        EXPECT_EQ(log.Count(line), 1) << c.clip << " " << c.width << "x" << c.height << "\n" << log.Text();
        EXPECT_TRUE(log.Contains("res=" + std::to_string(c.width) + "x" + std::to_string(c.height)));
        // The same rule asked directly, so that the logged number and the static function cannot
        // drift apart. The codec id is read after the decode, once the decoder has opened.
        EXPECT_EQ(VideoDecoder::threadCountFor(decoder->codecId(), uint32_t(c.width) * uint32_t(c.height), c.lowDelay),
                  c.threads);
    }
}

// ---- Lazy open, reopen and the low-delay switch.

// Frames before the first key frame cannot be decoded: each answers 2 with no reason, a wait
// the frame sources do not log as a fault.
TEST(VideoDecoder, FramesBeforeTheFirstKeyFrameAnswerTwoWithoutText) {
    const auto frames = framesOf("h264-small.h264");  // key frames at 0 and 5
    // The loop bounds and the expected count below depend on this exact layout: frames 1 to 4 lie
    // between the two key frames and give 4 skips.
    ASSERT_EQ(frames.size(), 10u);
    ASSERT_EQ(frames[5]->frameType, VideoFrameType::Key);
    LogCapture log;
    auto decoder = makeDecoder();
    for (size_t i = 1; i < 5; ++i) {
        const Decoded d = decode(*decoder, frames[i]);
        EXPECT_EQ(d.result, 2);
        EXPECT_EQ(d.error, "");
        EXPECT_FALSE(d.out);
        EXPECT_FALSE(decoder->isOpen());
    }
    EXPECT_EQ(log.Count("Not ready to init with key frame.. skip it."), 4);
    const Decoded d = decode(*decoder, frames[5]);
    EXPECT_EQ(d.result, 0) << d.error;
    // The picture comes at once even without low delay, since a 320x240 stream gets a single
    // thread.
    EXPECT_TRUE(d.out);
    EXPECT_TRUE(decoder->isOpen());
}

TEST(VideoDecoder, AnEmptyFrameIsSkippedAndTheStreamGoesOn) {
    const auto frames = framesOf("h264-small.h264");
    ASSERT_GE(frames.size(), 3u);
    auto decoder = makeDecoder();
    ASSERT_EQ(decode(*decoder, frames[0]).result, 0);
    auto empty = std::make_shared<VideoSourceFrame>(nullptr, 0);
    // Type, codec and size are copied from the real frame so that only the missing payload
    // differs. Another size or codec would make the decoder reset first and hide the answer to an
    // empty frame.
    empty->frameType = frames[1]->frameType;
    empty->codecType = frames[1]->codecType;
    empty->width = frames[1]->width;
    empty->height = frames[1]->height;
    const Decoded skipped = decode(*decoder, empty);
    EXPECT_EQ(skipped.result, 2);
    EXPECT_EQ(skipped.error, "empty frame");
    EXPECT_FALSE(skipped.out);
    // Starts again at frame 1, the one the empty frame stood in for, so the chain of reference
    // pictures is unbroken and every frame must give its picture.
    for (size_t i = 1; i < frames.size(); ++i) {
        const Decoded d = decode(*decoder, frames[i]);
        EXPECT_EQ(d.result, 0) << "frame " << i << ": " << d.error;
        EXPECT_TRUE(d.out) << "frame " << i;
    }
}

TEST(VideoDecoder, SizeChangeReopensAtItsKeyFrame) {
    const auto first = framesOf("h264-small.h264");
    const auto second = framesOf("h264-wide.h264");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    ASSERT_EQ(second.front()->width, 480);
    const auto reference = FfmpegFrameMd5(ClipPath("h264-wide.h264"), MediaWorkDir());
    auto decoder = makeDecoder();
    for (const auto& frame : first) {
        ASSERT_EQ(decode(*decoder, frame, true).result, 0);
    }
    // Captured only from here on, so the lines of the first clip's open stay out of the counts.
    LogCapture log;
    for (size_t i = 0; i < second.size(); ++i) {
        const Decoded d = decode(*decoder, second[i], true);
        ASSERT_EQ(d.result, 0) << d.error;
        ASSERT_TRUE(d.out);
        EXPECT_EQ(d.out->width, 480);
        EXPECT_EQ(d.out->height, 272);
        EXPECT_EQ(md5Of(*d.out), reference[i]);
    }
    EXPECT_EQ(log.Count("video resolution changed. name=cam, new=480x272, before=320x240"), 1);
    // One reset for the whole second clip: once reopened at 480x272, the frames that follow fit
    // and change nothing.
    EXPECT_EQ(log.Count("Video Frame is changed, reset decoder!, isKeyFrame=true"), 1);
    EXPECT_EQ(decoder->width(), 480);
}

TEST(VideoDecoder, SizeChangeWithoutKeyFrameClosesUntilTheNextKeyFrame) {
    const auto first = framesOf("h264-small.h264");
    const auto second = framesOf("h264-wide.h264");
    ASSERT_GE(second.size(), 3u);
    auto decoder = makeDecoder();
    ASSERT_EQ(decode(*decoder, first.front()).result, 0);
    LogCapture log;
    // The new size arrives on frames that are not key frames: the key frame was lost, and
    // they answer 2 without a reason until the next one.
    for (size_t i = 1; i < second.size(); ++i) {
        const Decoded d = decode(*decoder, second[i]);
        EXPECT_EQ(d.result, 2);
        EXPECT_EQ(d.error, "");
        EXPECT_FALSE(d.out);
        EXPECT_FALSE(decoder->isOpen());
    }
    EXPECT_EQ(log.Count("Video Frame is changed, reset decoder!, isKeyFrame=false"), 1);
    // All but the first frame are sent, and the first of those logs the reset instead of the skip.
    // For a clip of 10 frames that is 9 sent, 1 reset and 8 skips, hence size minus 2.
    EXPECT_EQ(log.Count("Not ready to init with key frame.. skip it."), static_cast<int>(second.size()) - 2);
    // The key frame held back until now opens the closed decoder at the new size.
    const Decoded d = decode(*decoder, second.front());
    EXPECT_EQ(d.result, 0) << d.error;
    ASSERT_TRUE(d.out);
    EXPECT_EQ(d.out->width, 480);
}

TEST(VideoDecoder, CodecChangeReopensAtItsKeyFrame) {
    const auto h264 = framesOf("h264-small.h264");
    const auto hevc = framesOf("hevc-small.hevc");
    auto decoder = makeDecoder();
    ASSERT_EQ(decode(*decoder, h264.front(), true).result, 0);
    LogCapture log;
    const Decoded d = decode(*decoder, hevc.front(), true);
    EXPECT_EQ(d.result, 0) << d.error;
    EXPECT_TRUE(d.out);
    // The new codec is named first, then the one it replaces.
    EXPECT_EQ(log.Count("video codec changed. name=cam, codec=hevc, h264"), 1);
    EXPECT_EQ(decoder->codecId(), AV_CODEC_ID_HEVC);
}

TEST(VideoDecoder, LowDelayChangeWaitsForTheNextKeyFrame) {
    const auto frames = framesOf("h264-small.h264");
    ASSERT_EQ(frames.size(), 10u);
    LogCapture log;
    auto decoder = makeDecoder();
    ASSERT_EQ(decode(*decoder, frames[0], false).result, 0);
    for (size_t i = 1; i < 5; ++i) {
        // These frames ask for low delay but refer to pictures the open decoder holds. Reopening
        // here would lose those pictures, so the frames decode in the old mode until frame 5.
        EXPECT_EQ(decode(*decoder, frames[i], true).result, 0);
        EXPECT_FALSE(decoder->lowDelay());
    }
    EXPECT_EQ(log.Count("reset decoder for nodelay changes"), 0);
    const Decoded d = decode(*decoder, frames[5], true);
    EXPECT_EQ(d.result, 0) << d.error;
    EXPECT_TRUE(d.out) << "low delay: the key frame leaves with its picture";
    EXPECT_TRUE(decoder->lowDelay());
    EXPECT_EQ(log.Count("reset decoder for nodelay changes, lowDelay=true"), 1);
    // Counted once because the first open ran without low delay; only the reopen asks for it.
    EXPECT_EQ(log.Count("Force low delay if possible!"), 1);
    EXPECT_EQ(log.Count("Try with thread_count=1"), 2);  // the first open (small) and the reopen
}

// A low-delay key frame answered with try-again is sent exactly twice.
TEST(VideoDecoder, TryAgainOnALowDelayKeyFrameIsRetriedOnce) {
    const auto frames = framesOf("h264-small.h264");
    ASSERT_FALSE(frames.empty());
    // The parameter sets of the key frame and an end of sequence, without the picture: the
    // decoder takes the packet and has nothing to give.
    const VideoSourceFrame& key = *frames.front();
    size_t cut = 0;
    for (size_t i = 0; i + 4 < key.dataSize; ++i) {
        // Looks for a 00 00 01 start code followed by a unit whose low five bits are 5, H.264's
        // type for a slice of an IDR picture. A header byte of 0x65, for instance, gives 0x65 &
        // 0x1f = 5. The loop bound keeps i + 3 inside the payload.
        if (key.data[i] == 0 && key.data[i + 1] == 0 && key.data[i + 2] == 1 && (key.data[i + 3] & 0x1f) == 5) {
            // A start code may have four bytes, 00 00 00 01. Stepping back over the extra zero
            // keeps it from trailing the parameter sets.
            cut = i > 0 && key.data[i - 1] == 0 ? i - 1 : i;
            break;
        }
    }
    // Zero means that no IDR slice was found or that nothing stands before it; either way there
    // are no parameter sets to send.
    ASSERT_GT(cut, 0u);
    std::vector<uint8_t> bytes(key.data, key.data + cut);
    bytes.insert(bytes.end(), {0, 0, 0, 1, 0x0a});
    const auto parametersOnly = CopyFrame(key, bytes.data(), bytes.size());
    struct Case {
        bool lowDelay;
        VideoFrameType type;
        int retries;
    } cases[] = {{true, VideoFrameType::Key, 1}, {false, VideoFrameType::Key, 0}};
    for (const auto& c : cases) {
        auto decoder = makeDecoder(c.lowDelay);
        parametersOnly->frameType = c.type;
        LogCapture log;
        const Decoded d = decode(*decoder, parametersOnly, c.lowDelay);
        // Having nothing to give is not a failure: the call answers 0 with no picture, whether or
        // not it retried.
        EXPECT_EQ(d.result, 0) << d.error;
        EXPECT_FALSE(d.out);
        EXPECT_EQ(log.Count("VIDEO DECODE EAGAIN, TRY just one time"), c.retries) << c.lowDelay;
        // The decoder stays usable: the next key frame decodes.
        const Decoded next = decode(*decoder, frames[5], c.lowDelay);
        EXPECT_EQ(next.result, 0) << next.error;
    }
}

TEST(VideoDecoder, OpensFromCodecParametersAndKeepsThemForLowDelay) {
    const auto frames = framesOf("h264-small.h264");
    AVCodecParameters* raw = avcodec_parameters_alloc();
    raw->codec_type = AVMEDIA_TYPE_VIDEO;
    raw->codec_id = AV_CODEC_ID_H264;
    raw->width = 320;
    raw->height = 240;
    const auto params = std::make_shared<FFmpegCodecParam>(raw, MediaTypeCodecParameter);
    // Freed before the decoder sees params, so everything after this line works on the copy that
    // params holds itself.
    avcodec_parameters_free(&raw);
    ASSERT_NE(params->codecParameters, nullptr);
    EXPECT_EQ(params->getMediaType(), 4);
    EXPECT_EQ(params->dataSize, 0u);

    LogCapture log;
    auto decoder = makeDecoder();
    EXPECT_EQ(decoder->openWithFFmpegCodecParam(params), 0);
    EXPECT_TRUE(log.Contains("openWithFFmpegCodecParam(), mediaName=cam"));
    // Opened from parameters, the decoder fits every frame, whatever size it announces.
    auto announced = CopyFrame(*frames[0], frames[0]->data, frames[0]->dataSize);
    // A decoder opened from a frame would take this as a size change and reset. This one must stay
    // at 320.
    announced->width = 1280;
    EXPECT_EQ(decode(*decoder, announced).result, 0);
    EXPECT_EQ(decoder->width(), 320);
    // The low-delay switch reopens from the kept parameters.
    EXPECT_EQ(decode(*decoder, frames[5], true).result, 0);
    EXPECT_EQ(log.Count("reset decoder for nodelay changes, lowDelay=true"), 1);
    EXPECT_EQ(decoder->width(), 320);

    decoder->release();
    // A key frame does not bring this decoder back after release, unlike one that was opened from
    // the frames themselves. It reports why instead of waiting silently.
    const Decoded closed = decode(*decoder, frames[5]);
    EXPECT_EQ(closed.result, 2);
    EXPECT_EQ(closed.error, "the decoder is not open for its codec parameters");
    EXPECT_TRUE(log.Contains("decodeStart() codec context or frame is nullptr"));

    const auto none = std::make_shared<FFmpegCodecParam>(nullptr, MediaTypeCodecParameter);
    // No parameters means codec id 0, answered with 3, a code distinct from the 2 of a failed
    // decode.
    EXPECT_EQ(decoder->openWithFFmpegCodecParam(none), 3);
    EXPECT_TRUE(log.Contains("Not support codec::0"));
    EXPECT_FALSE(decoder->isOpen());
}

TEST(VideoDecoder, UnsupportedCodecTypeFailsTheOpen) {
    const auto frames = framesOf("h264-small.h264");
    auto frame = CopyFrame(*frames[0], frames[0]->data, frames[0]->dataSize);
    frame->codecType = VideoCodecType::Unknown;
    LogCapture log;
    auto decoder = makeDecoder();
    const Decoded d = decode(*decoder, frame);
    EXPECT_EQ(d.result, 2);
    // The code is the same 2 that a frame waiting for a key frame gets. Only the text tells the
    // failure from the wait.
    EXPECT_EQ(d.error, "openInternal() failed");
    EXPECT_TRUE(log.Contains("Not support codec::0"));
    EXPECT_FALSE(decoder->isOpen());
}

TEST(VideoDecoder, ARefusedFrameFailsWithLibavcodecsReason) {
    const int logLevel = av_log_get_level();
    // The level is global to the process, so it is put back right after the decode, before the
    // checks run.
    av_log_set_level(AV_LOG_QUIET);
    const auto frames = framesOf("h264-small.h264");
    const std::vector<uint8_t> garbage(1000, 0x5a);
    auto decoder = makeDecoder();
    // The garbage goes out under the key frame's own type, codec and size, so the decoder opens
    // and it is the packet that is refused.
    const Decoded d = decode(*decoder, CopyFrame(*frames[0], garbage.data(), garbage.size()));
    av_log_set_level(logLevel);
    EXPECT_EQ(d.result, 2);
    EXPECT_EQ(d.error, "Error submitting a packet for decoding, err=Invalid data found when processing input");
    EXPECT_FALSE(d.out);
}

TEST(VideoDecoder, PictureBufferThatCannotBeAllocatedFailsTheFrame) {
    const auto frames = framesOf("h264-1080p.h264");
    ASSERT_FALSE(frames.empty());
    auto decoder = makeDecoder(true);
    // Below one 1080p YUV420P picture (3,110,400 bytes), above each of the decoder's own planes.
    av_max_alloc(3000000);
    const Decoded d = decode(*decoder, frames[0], true);
    av_max_alloc(INT_MAX);
    EXPECT_EQ(d.result, 2);
    EXPECT_EQ(d.error, "getScaledData() failed");
    EXPECT_FALSE(d.out);
    // Frame 1 follows without a new key frame, which shows that the failed output left the decoder
    // open with its reference picture intact.
    const Decoded next = decode(*decoder, frames[1], true);
    EXPECT_EQ(next.result, 0) << next.error;
    EXPECT_TRUE(next.out);
}

// ---- Statistics on the "stat" logger.

TEST(VideoDecoder, StatisticsLineAtTheReportInterval) {
    const auto frames = framesOf("h264-small.h264");
    for (const auto& [level, interval] : {std::pair{spdlog::level::debug, 300}, std::pair{spdlog::level::info, 1800}}) {
        LogCapture stat("stat", level);
        // Made after the capture has set the logger's level, because the report interval depends
        // on that level: 300 frames at debug, 1800 at info.
        auto decoder = makeDecoder();
        EXPECT_EQ(decoder->reportInterval(), interval);
        // Frames that are not key frames answer at once while closed; they count all the same.
        for (int i = 1; i < interval; ++i) {
            decode(*decoder, frames[1]);
        }
        EXPECT_EQ(stat.Count("Decoding/Scaling"), 0);
        decode(*decoder, frames[1]);
        EXPECT_EQ(stat.Count("Decoding/Scaling " + std::to_string(interval) + " frames avg elapsed MediaName=cam, AVG="), 1)
            << stat.Text();
        // No key frame was ever sent, so the decoder never opened and has no codec or size to
        // report.
        EXPECT_TRUE(stat.Contains("ms, CODEC=none, RES=0x0"));
    }
}

// ---- Damaged input under ASan: no read past a payload, no crash, the stream recovers.

TEST(VideoDecoder, DamagedFramesNeverReadPastTheirPayload) {
    // The decoders' complaints about the damage are expected; keep them off the test output.
    const int logLevel = av_log_get_level();
    av_log_set_level(AV_LOG_QUIET);
    // A fixed seed produces the same garbage on every run, so a failure can be repeated.
    std::mt19937 random(35);
    const auto garbage = [&](size_t size) {
        std::vector<uint8_t> bytes(size);
        for (auto& b : bytes) {
            b = static_cast<uint8_t>(random());
        }
        return bytes;
    };
    for (const auto& c : kCodecCases) {
        const auto frames = framesOf(c.clip);
        ASSERT_FALSE(frames.empty()) << c.name;
        auto decoder = makeDecoder();
        std::vector<std::shared_ptr<VideoSourceFrame>> damaged;
        for (size_t size : {size_t{1}, size_t{7}, size_t{300}, size_t{5000}}) {
            const auto bytes = garbage(size);
            damaged.push_back(CopyFrame(*frames[0], bytes.data(), bytes.size()));  // garbage marked key
        }
        // A key frame cut short, then every frame truncated to two thirds.
        damaged.push_back(CopyFrame(*frames[0], frames[0]->data, frames[0]->dataSize / 2));
        for (const auto& frame : frames) {
            // Integer arithmetic: 300 bytes become 200, but a single byte would become 0, and the
            // lower bound of 1 keeps this from turning into the empty-frame case.
            damaged.push_back(CopyFrame(*frame, frame->data, std::max<size_t>(1, frame->dataSize * 2 / 3)));
        }
        for (const auto& frame : damaged) {
            std::shared_ptr<VideoOutputFrame> out;
            std::string error;
            const int result = decoder->decodeStart(frame, out, false, error);
            // Either answer is fine, since libavcodec may reject a damaged packet or conceal the
            // damage and still give a picture.
            EXPECT_TRUE(result == 0 || result == 2) << c.name;
        }
        // Whole frames again: the decoder comes back at a key frame.
        bool pictured = false;
        // A second pass over the clip gives the decoder another key frame to recover at if the
        // first pass yields nothing.
        for (int round = 0; round < 2 && !pictured; ++round) {
            for (const auto& frame : frames) {
                std::shared_ptr<VideoOutputFrame> out;
                std::string error;
                // Low delay is on here but was off for the damaged frames, so the mode switch also
                // reopens a decoder that was still open, and a picture need not wait in frame
                // threads.
                decoder->decodeStart(frame, out, true, error);
                pictured = pictured || out != nullptr;
            }
        }
        EXPECT_TRUE(pictured) << c.name;
    }
    av_log_set_level(logLevel);
}
