/*
 * Checks how a decoded picture travels from the frame that owns its memory, through the video
 * buffer, into the QVideoFrame a source emits, without its planes being copied. It also pins down
 * the defaults of sources, parameters and controls, and how a control passes output settings on to
 * its source. Pictures are real av_malloc blocks filled with one byte value, so pointer
 * comparisons show whether memory was copied, and a memory checker can see whether it is freed
 * exactly once. Two small subclasses stand in for a concrete source and control: one records the
 * settings it receives, the other owns that source or has none.
 */
#include "Base/MediaControlBase.h"
#include "Base/FrameSourceBase.h"
#include "VideoOutput/VantoraVideoBuffer.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
#include <libavutil/pixfmt.h>
}

#include <QSignalSpy>
#include <QUuid>

#include <cstring>
#include <vector>

using namespace Vantora::Media;

namespace {

// A picture laid out as the scaler makes it: one av_malloc block owned through planes[0].
std::shared_ptr<VideoOutputFrame> MakePicture(int width, int height, int avFormat) {
    auto frame = std::make_shared<VideoOutputFrame>();
    frame->width = width;
    frame->height = height;
    frame->pixelFormat = avFormat;
    // A format number outside libavutil's range still needs a block of some size, so the layout
    // falls back to YUV420P while the frame keeps the number it was given.
    const AVPixelFormat layout = avFormat >= 0 && avFormat < AV_PIX_FMT_NB ? static_cast<AVPixelFormat>(avFormat)
                                                                            : AV_PIX_FMT_YUV420P;
    // Alignment 1 packs the rows without padding. A 64x36 YUV420P picture is 2304 bytes of luma
    // plus two chroma planes of 576, so 3456 in all.
    const int size = av_image_get_buffer_size(layout, width, height, 1);
    auto* block = static_cast<uint8_t*>(av_malloc(size));
    std::memset(block, 0x5a, size);
    // This only points planes and lineSizes into the block. planes[0] is the block's start and
    // therefore the pointer to free; the other planes must never be freed on their own.
    av_image_fill_arrays(frame->planes, frame->lineSizes, block, layout, width, height, 1);
    frame->size = size;
    frame->planeCount = 0;
    // Planes the format does not use are null, so counting stops at the first one: NV12 gives 2
    // and BGRA gives 1.
    for (int i = 0; i < 4 && frame->planes[i] != nullptr; ++i) {
        ++frame->planeCount;
    }
    frame->ptsMsec = 123456;
    return frame;
}

struct FormatCase {
    const char* name;
    int avFormat;
    QVideoFrame::PixelFormat qtFormat;
    // Full-range colour is reported apart from the pixel format: YUVJ420P and YUV420P both map to
    // Format_YUV420P and differ only in this flag.
    bool jpeg;
    // The number map() must return. Formats without a Qt match are reported as invalid but still
    // map all their planes.
    int planes;
};

std::ostream& operator<<(std::ostream& os, const FormatCase& c) {
    return os << c.name;
}

const FormatCase kFormatCases[] = {
    {"Yuv420p", AV_PIX_FMT_YUV420P, QVideoFrame::Format_YUV420P, false, 3},
    {"Yuvj420pIsFullRange", AV_PIX_FMT_YUVJ420P, QVideoFrame::Format_YUV420P, true, 3},
    {"Nv12", AV_PIX_FMT_NV12, QVideoFrame::Format_NV12, false, 2},
    {"Bgra", AV_PIX_FMT_BGRA, QVideoFrame::Format_BGRA32, false, 1},
    {"Rgb24IsInvalid", AV_PIX_FMT_RGB24, QVideoFrame::Format_Invalid, false, 1},
    {"Yuv444pIsInvalid", AV_PIX_FMT_YUV444P, QVideoFrame::Format_Invalid, false, 3},
};

class VideoBufferFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(VideoBufferFormatTest, MapsThePlanesInPlace) {
    const FormatCase& c = GetParam();
    auto picture = MakePicture(64, 36, c.avFormat);
    uint8_t* planes[4];
    // The addresses and line sizes are saved first, because the buffer takes the block over and
    // clears planes[0] in the picture.
    std::memcpy(planes, picture->planes, sizeof planes);
    std::vector<int> lines(picture->lineSizes, picture->lineSizes + 4);

    VantoraVideoBuffer buffer(picture);
    EXPECT_EQ(buffer.pixelFormat(), c.qtFormat);
    EXPECT_EQ(buffer.useJpegColorSpace(), c.jpeg);
    EXPECT_EQ(buffer.ptsTimeMsec(), 123456);
    EXPECT_EQ(picture->planes[0], nullptr) << "the block is the buffer's now";
    EXPECT_EQ(buffer.mapMode(), QAbstractVideoBuffer::NotMapped);

    int numBytes = -1;
    int bytesPerLine[4] = {0, 0, 0, 0};
    uchar* data[4] = {nullptr, nullptr, nullptr, nullptr};
    ASSERT_EQ(buffer.map(QAbstractVideoBuffer::ReadOnly, &numBytes, bytesPerLine, data), c.planes);
    // The picture's size field stays readable after the takeover; what moved is the memory, not
    // the description.
    EXPECT_EQ(numBytes, picture->size);
    EXPECT_EQ(buffer.mapMode(), QAbstractVideoBuffer::ReadOnly);
    for (int i = 0; i < c.planes; ++i) {
        EXPECT_EQ(data[i], planes[i]) << "plane " << i << " copied";
        EXPECT_EQ(bytesPerLine[i], lines[i]);
    }
    buffer.unmap();
    EXPECT_EQ(buffer.mapMode(), QAbstractVideoBuffer::NotMapped);

    // A null byte count still maps the planes.
    uchar* again[4] = {nullptr, nullptr, nullptr, nullptr};
    // Mapping again after unmap() must give the same addresses, so unmap() may not release the
    // block.
    EXPECT_EQ(buffer.map(QAbstractVideoBuffer::ReadOnly, nullptr, bytesPerLine, again), c.planes);
    EXPECT_EQ(again[0], planes[0]);
}

INSTANTIATE_TEST_SUITE_P(Formats, VideoBufferFormatTest, ::testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Under ASan a double free or a use after free of the picture block fails this test: the
// frame goes first, then the buffer is read through the last QVideoFrame copy.
TEST(VideoBufferTest, BlockLivesWithTheLastVideoFrameAndIsFreedOnce) {
    auto picture = MakePicture(32, 16, AV_PIX_FMT_YUV420P);
    QVideoFrame copy;
    {
        // QVideoFrame takes ownership of the buffer, and its copies share it. When this block
        // ends, copy is the last holder and the buffer has to stay alive through it.
        QVideoFrame frame(new VantoraVideoBuffer(picture), QSize(32, 16), QVideoFrame::Format_YUV420P);
        copy = frame;
    }
    // Wrapping the taken-over frame again yields no block to map.
    VantoraVideoBuffer second(picture);
    uchar* data[4] = {nullptr, nullptr, nullptr, nullptr};
    int lines[4];
    // The block already belongs to the first buffer, so this one has nothing to expose and also
    // nothing to free when it is destroyed.
    second.map(QAbstractVideoBuffer::ReadOnly, nullptr, lines, data);
    EXPECT_EQ(data[0], nullptr);
    // Destroying the picture must not free the block either, since its ownership has moved on; the
    // reads below would otherwise touch freed memory.
    picture.reset();

    ASSERT_TRUE(copy.map(QAbstractVideoBuffer::ReadOnly));
    EXPECT_EQ(copy.bits(0)[0], 0x5a);
    // Index 511 is the last luma byte of the 32x16 picture, so the first and last bytes show the
    // plane is intact from end to end.
    EXPECT_EQ(copy.bits(0)[32 * 16 - 1], 0x5a);
    copy.unmap();
}

// Records each setting that reaches the source and opens the base's delivery step to the tests.
class TestFrameSource : public FrameSourceBase {
public:
    void setOutputSize(QSize size) override { outputSizes.push_back(size); }
    void setKeepOriginalSize(bool keep) override { keeps.push_back(keep); }
    void deliver(const std::shared_ptr<VideoOutputFrame>& picture) { deliverVideoFrame(picture); }

    std::vector<QSize> outputSizes;
    std::vector<bool> keeps;
};

// Owns its source. Built with false it has none, which is the case in which the base must keep
// settings without anyone to pass them to.
class TestControl : public MediaControlBase {
public:
    explicit TestControl(bool withSource) : m_source(withSource ? new TestFrameSource : nullptr) {}
    ~TestControl() override { delete m_source; }
    FrameSourceBase* source() const override { return m_source; }
    TestFrameSource* testSource() const { return m_source; }
    void open() override {}
    void close() override {}
    void setSpeed(float, qint64) override {}
    void seek(qint64) override {}
    void play(qint64) override {}
    void pause() override {}
    void step(bool, qint64) override {}

private:
    TestFrameSource* m_source;
};

TEST(FrameSourceBaseTest, DeliveryHandsTheDecodedPlanesOnAndKeepsTheLastFrame) {
    TestFrameSource source;
    QSignalSpy spy(&source, &FrameSourceBase::newVideoFrame);
    auto picture = MakePicture(48, 32, AV_PIX_FMT_YUVJ420P);
    // Kept purely for comparing addresses; the block itself is owned by the picture until
    // delivery.
    const uint8_t* block = picture->planes[0];
    source.deliver(picture);
    // The test's reference goes before the emitted frame is read, so the frame has to keep the
    // pixels alive by itself.
    picture.reset();

    ASSERT_EQ(spy.count(), 1);
    auto frame = spy.at(0).at(0).value<QVideoFrame>();
    EXPECT_EQ(frame.size(), QSize(48, 32));
    EXPECT_EQ(frame.pixelFormat(), QVideoFrame::Format_YUV420P);
    // The signal carries the frame, its time in milliseconds and the full-range flag, because
    // QVideoFrame's pixel format cannot express the last one.
    EXPECT_EQ(spy.at(0).at(1).toLongLong(), 123456);
    EXPECT_TRUE(spy.at(0).at(2).toBool());
    ASSERT_TRUE(frame.map(QAbstractVideoBuffer::ReadOnly));
    EXPECT_EQ(frame.bits(0), block) << "the picture was copied on its way";
    frame.unmap();
    // The source also keeps the last frame with its time and colour flag, so they can be read
    // after the signal has passed.
    EXPECT_EQ(source.lastVideoFrameTime, 123456);
    EXPECT_TRUE(source.lastVideoFrameJpeg);
    EXPECT_EQ(source.lastVideoFrame.size(), QSize(48, 32));
}

TEST(FrameSourceBaseTest, FreshSourceDefaults) {
    TestFrameSource source;
    EXPECT_FALSE(QUuid(source.sourceId).isNull());
    EXPECT_FALSE(source.sourceId.startsWith('{'));
    EXPECT_TRUE(source.supportVideoIn);
    EXPECT_TRUE(source.supportAudioIn);
    // Every listed capability and permission starts out false and has to be granted explicitly; a
    // fresh source supports just video and audio input.
    const bool others[] = {source.supportAudioOut, source.supportDualStreamLive, source.supportDualStreamPlayback,
                           source.supportPanTilt, source.supportZoom, source.supportZoom1x, source.supportAreaZoom,
                           source.supportPtzHome, source.supportPreset, source.supportSimpleFocus,
                           source.supportResetFocus, source.supportAutoFocus, source.supportDefog,
                           source.supportFocus, source.supportIris, source.enablePtz, source.supportLive,
                           source.supportPlayback, source.supportBackup, source.supportDuration,
                           source.supportTimeline, source.permissionPlayback, source.permissionLocalRecording,
                           source.permissionPtzControl, source.permissionAudioIn, source.audioOutEnabled};
    for (bool value : others) {
        EXPECT_FALSE(value);
    }
    EXPECT_EQ(source.videoCodec, "None");
    EXPECT_EQ(source.audioCodec, "None");
    EXPECT_EQ(source.videoProfile, "None");
    EXPECT_FALSE(source.videoSize.isValid());
    EXPECT_FLOAT_EQ(source.speed, 1.0f);
    EXPECT_EQ(source.streamType, VantoraMediaParam::PlaybackHigh);
    EXPECT_EQ(source.status.load(), FrameSourceBase::NoMedia);
    EXPECT_FALSE(source.lastVideoFrame.isValid());

    QSignalSpy spy(&source, &FrameSourceBase::mediaNameChanged);
    source.setMediaName("Gate 1");
    source.setMediaName("Gate 1");
    // Setting the same name twice signals once, so a repeated update causes no work in the
    // receivers.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(source.mediaNameStd, "Gate 1");
}

TEST(MediaParamTest, FreshParamIsLiveAuto) {
    VantoraMediaParam param;
    EXPECT_EQ(param.streamType(), VantoraMediaParam::LiveAuto);
    EXPECT_EQ(param.sourceType(), VantoraMediaParam::Unknown);
    EXPECT_TRUE(param.isLive());
    // The same answer has to be reachable by property name through Qt's meta-object system, where
    // a renamed property would be noticed only at run time.
    EXPECT_TRUE(param.property("isLive").toBool());
    EXPECT_DOUBLE_EQ(param.speed(), 1.0);
    EXPECT_EQ(param.trackId(), -1);
    const struct {
        VantoraMediaParam::StreamType type;
        bool live;
    } kinds[] = {{VantoraMediaParam::LiveAuto, true},       {VantoraMediaParam::PlaybackAuto, false},
                 {VantoraMediaParam::LiveLow, true},        {VantoraMediaParam::LiveHigh, true},
                 {VantoraMediaParam::PlaybackLow, false},   {VantoraMediaParam::PlaybackHigh, false},
                 {VantoraMediaParam::BackupLow, false},     {VantoraMediaParam::BackupHigh, false}};
    for (const auto& kind : kinds) {
        // isLive() is worked out from the stream type at each call, so changing the type directly
        // is enough.
        param.data.streamType = kind.type;
        EXPECT_EQ(param.isLive(), kind.live) << kind.type;
    }
}

// The source gets the size multiplied by the pixel ratio, with a ratio below 1 treated as 1:
// 640x360 at 2.0 becomes 1280x720, but at 0.5 it stays 640x360. At 1.5, 333x111 gives 499.5x166.5,
// which is cut to 499x166.
TEST(MediaControlBaseTest, OutputSizeReachesTheSourceInDevicePixels) {
    const struct {
        double ratio;
        int width, height;
        QSize expected;
    } cases[] = {
        {2.0, 640, 360, {1280, 720}}, {1.0, 640, 360, {640, 360}}, {0.5, 640, 360, {640, 360}},
        {1.5, 333, 111, {499, 166}},  // truncated, not rounded
    };
    for (const auto& c : cases) {
        TestControl control(true);
        control.updateOutputParam(c.ratio, c.width, c.height);
        // The control itself keeps the unscaled size and the ratio as given; only the value sent
        // to the source is scaled.
        EXPECT_EQ(control.outputSize, QSize(c.width, c.height));
        EXPECT_DOUBLE_EQ(control.screenPixelRatio, c.ratio);
        ASSERT_EQ(control.testSource()->outputSizes.size(), 1u);
        EXPECT_EQ(control.testSource()->outputSizes[0], c.expected) << "ratio " << c.ratio;
    }
    // Without a source both calls must still store their values and not reach through the null
    // pointer.
    TestControl bare(false);
    bare.updateOutputParam(2.0, 640, 360);
    bare.setKeepOriginalSize(true);
    EXPECT_EQ(bare.outputSize, QSize(640, 360));
    EXPECT_TRUE(bare.keepOriginalSize);
}

TEST(MediaControlBaseTest, DefaultsAndParamCopy) {
    TestControl control(true);
    EXPECT_FALSE(QUuid(control.mediaId).isNull());
    EXPECT_EQ(control.outputSize, QSize(1920, 1080));
    // The optional operations of the base answer false or empty, so a control that does not
    // override them reports them as not done.
    EXPECT_FALSE(control.checkDualStream());
    EXPECT_FALSE(control.changeStreamType(VantoraMediaParam::LiveHigh));
    EXPECT_FALSE(control.switchingOpen(nullptr));
    EXPECT_FALSE(control.setLocalRecording(true, "/tmp", "clip", 5));
    EXPECT_TRUE(control.getTimeline().isEmpty());

    control.setKeepOriginalSize(true);
    EXPECT_TRUE(control.keepOriginalSize);
    EXPECT_EQ(control.testSource()->keeps, std::vector<bool>{true});

    VantoraMediaParam param;
    param.data.deviceId = "dev-7";
    param.data.streamType = VantoraMediaParam::PlaybackHigh;
    param.data.startTime = 1000;
    control.setMediaParam(&param);
    EXPECT_EQ(control.mediaParam.deviceId, "dev-7");
    EXPECT_EQ(control.mediaParam.streamType, VantoraMediaParam::PlaybackHigh);
    EXPECT_EQ(control.mediaParam.startTime, 1000);
}

} // namespace
