/*
 * Checks frame records as they come from their constructors, without any stream or decoder: what
 * payload they own, which values their fields start with, and how codec values turn into text.
 */
#include "MediaSourceFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace Vantora::Media;

TEST(MediaSourceFrame, NullOrEmptyRangeOwnsNothing) {
    const uint8_t byte = 7;
    // Pointer and size must both be usable: a null pointer with size 5 and a valid pointer with
    // size 0 each give no data and a dataSize of 0, not the size passed in.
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

TEST(MediaSourceFrame, CodecNamesOfTheConversion) {
    const std::pair<VideoCodecType, const char*> cases[] = {
        {VideoCodecType::Unknown, "UNKNOWN"}, {VideoCodecType::H265, "H265"}, {VideoCodecType::H264, "H264"},
        {VideoCodecType::MJPEG, "MJPEG"},     {VideoCodecType::MPEG4, "MPEG4"}, {VideoCodecType::VP8, "VP8"},
        {VideoCodecType::VP9, "VP9"},         {VideoCodecType::AV1, "AV1"},   {static_cast<VideoCodecType>(42), "UNKNOWN"}};
    // The last pair is cast from a plain 42 and must read UNKNOWN as well, so the conversion needs
    // an answer for values it does not list.
    for (const auto& [codec, name] : cases) {
        EXPECT_STREQ(VideoCodecName(codec), name);
    }
}
