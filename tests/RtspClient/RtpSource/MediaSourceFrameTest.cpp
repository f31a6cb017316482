/*
 * Checks the media frame records handed to consumers and the growing buffer in which a frame is
 * assembled. Bytes are appended to the buffer, a record is built from its data and length, and the
 * buffer is then reset for the next frame. That reuse works only because a record holds its own
 * copy.
 */
#include "MediaSourceFrame.h"
#include "RtpSource.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Vantora::Media;

// A null pointer with size 5 must also report size 0, so that dataSize never promises bytes that
// data lacks.
TEST(MediaSourceFrame, NullOrEmptyRangeOwnsNothing) {
    const uint8_t byte = 7;
    struct Case {
        const uint8_t* bytes;
        size_t size;
    } cases[] = {{nullptr, 0}, {nullptr, 5}, {&byte, 0}};
    for (const auto& c : cases) {
        VideoSourceFrame frame(c.bytes, c.size);
        EXPECT_EQ(frame.data, nullptr);
        EXPECT_EQ(frame.dataSize, 0u);
    }
}

TEST(MediaSourceFrame, FreshRecordsCarryConstructionValues) {
    auto video = std::make_shared<VideoSourceFrame>(nullptr, 0);
    EXPECT_EQ(video->getMediaType(), 1);
    EXPECT_EQ(video->frameType, VideoFrameType::Undecided);
    EXPECT_EQ(video->dtsMsec, -1);
    EXPECT_FALSE(video->timeJump);
    EXPECT_EQ(video->sourceType, 0);
    AudioSourceFrame audio(nullptr, 0);
    EXPECT_EQ(audio.getMediaType(), 2);
    EXPECT_EQ(audio.rtpTimeMsec, 0u);
    EXPECT_EQ(audio.cSeq, 0);
    MetadataSourceFrame meta(nullptr, 0);
    EXPECT_EQ(meta.getMediaType(), 3);
    EXPECT_EQ(meta.imageValue, 0u);
}

TEST(MediaSourceFrame, RecordsOwnSeparateCopiesOfTheAssemblyBuffer) {
    Vantora::Rtsp::MediaFrame buffer(4);
    const uint8_t first[] = {1, 2, 3};
    buffer.Append(first, sizeof first);
    VideoSourceFrame a(buffer.data, buffer.length);
    buffer.Reset();
    const uint8_t second[] = {9, 9, 9, 9, 9};
    // Five bytes exceed the initial capacity of 4, so the buffer has to grow after its reset while
    // record a must still read 1 and 3.
    buffer.Append(second, sizeof second);
    VideoSourceFrame b(buffer.data, buffer.length);
    ASSERT_EQ(a.dataSize, 3u);
    EXPECT_EQ(a.data[0], 1);
    EXPECT_EQ(a.data[2], 3);
    EXPECT_EQ(b.dataSize, 5u);
    EXPECT_NE(a.data, b.data);
}

TEST(MediaSourceFrame, CodecNamesOfTheConversion) {
    const std::pair<VideoCodecType, const char*> cases[] = {
        {VideoCodecType::Unknown, "UNKNOWN"}, {VideoCodecType::H265, "H265"}, {VideoCodecType::H264, "H264"},
        {VideoCodecType::MJPEG, "MJPEG"},     {VideoCodecType::MPEG4, "MPEG4"}, {VideoCodecType::VP8, "VP8"},
        {VideoCodecType::VP9, "VP9"},         {VideoCodecType::AV1, "AV1"},   {static_cast<VideoCodecType>(42), "UNKNOWN"}};
    for (const auto& [codec, name] : cases) {
        EXPECT_STREQ(VideoCodecName(codec), name);
    }
}

TEST(MediaFrame, GrowsToTwiceTheNeedAndStopsAtTheBound) {
    Vantora::Rtsp::MediaFrame buffer(8);
    std::vector<uint8_t> bytes(20, 0xAB);
    ASSERT_TRUE(buffer.Append(bytes.data(), bytes.size()));
    // The need is 20 bytes, more than the initial 8, so capacity becomes 2 * 20 = 40.
    EXPECT_EQ(buffer.capacity, 40u);
    EXPECT_EQ(buffer.length, 20u);
    std::vector<uint8_t> huge(Vantora::Rtsp::MediaFrame::kMaxFrameSize, 0);
    // With 20 bytes already held, this would pass the bound. The append is refused whole: length
    // stays 20, and the overflow flag stays set until Reset.
    EXPECT_FALSE(buffer.Append(huge.data(), huge.size()));
    EXPECT_TRUE(buffer.overflowed);
    EXPECT_EQ(buffer.length, 20u);
    buffer.Reset();
    EXPECT_FALSE(buffer.overflowed);
    EXPECT_TRUE(buffer.Empty());
}
