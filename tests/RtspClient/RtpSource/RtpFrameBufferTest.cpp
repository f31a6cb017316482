// The RTP sources' frame assembly buffer, and the frame records copied out of it.
#include "MediaSourceFrame.h"
#include "RtpSource.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Vantora::Media;

TEST(MediaSourceFrame, RecordsOwnSeparateCopiesOfTheAssemblyBuffer) {
    Vantora::Rtsp::MediaFrame buffer(4);
    const uint8_t first[] = {1, 2, 3};
    buffer.Append(first, sizeof first);
    VideoSourceFrame a(buffer.data, buffer.length);
    buffer.Reset();
    const uint8_t second[] = {9, 9, 9, 9, 9};
    buffer.Append(second, sizeof second);
    VideoSourceFrame b(buffer.data, buffer.length);
    ASSERT_EQ(a.dataSize, 3u);
    EXPECT_EQ(a.data[0], 1);
    EXPECT_EQ(a.data[2], 3);
    EXPECT_EQ(b.dataSize, 5u);
    EXPECT_NE(a.data, b.data);
}

TEST(MediaFrame, GrowsToTwiceTheNeedAndStopsAtTheBound) {
    Vantora::Rtsp::MediaFrame buffer(8);
    std::vector<uint8_t> bytes(20, 0xAB);
    ASSERT_TRUE(buffer.Append(bytes.data(), bytes.size()));
    EXPECT_EQ(buffer.capacity, 40u);
    EXPECT_EQ(buffer.length, 20u);
    std::vector<uint8_t> huge(Vantora::Rtsp::MediaFrame::kMaxFrameSize, 0);
    EXPECT_FALSE(buffer.Append(huge.data(), huge.size()));
    EXPECT_TRUE(buffer.overflowed);
    EXPECT_EQ(buffer.length, 20u);
    buffer.Reset();
    EXPECT_FALSE(buffer.overflowed);
    EXPECT_TRUE(buffer.Empty());
}
