#include "MediaSourceFrame.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Vantora::Media;

// libavcodec reads up to 64 bytes past its input; the record owns them, zeroed, so a decoder
// can read its payload in place. Under ASan a read past those bytes still faults.
TEST(MediaSourceFrame, PayloadIsFollowedByZeroedPaddingOutsideDataSize) {
    static_assert(MediaSourceFrameBase::kPayloadPadding == 64);
    for (size_t size : {size_t{1}, size_t{7}, size_t{4096}}) {
        const std::vector<uint8_t> bytes(size, 0xAB);
        VideoSourceFrame frame(bytes.data(), bytes.size());
        ASSERT_NE(frame.data, nullptr);
        EXPECT_EQ(frame.dataSize, size);
        EXPECT_EQ(std::vector<uint8_t>(frame.data, frame.data + size), bytes);
        for (size_t i = 0; i < MediaSourceFrameBase::kPayloadPadding; ++i) {
            ASSERT_EQ(frame.data[size + i], 0) << "size " << size << " padding byte " << i;
        }
    }
}
