// The RTP sources' frame assembly buffer, and the frame records copied out of it.
#include "H264RtpSource.h"
#include "H265RtpSource.h"
#include "MediaSourceFrame.h"
#include "RtpSource.h"
#include "RtpTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Vantora::Media;
using Vantora::Test::Rtp::Bytes;
using Vantora::Test::Rtp::FrameCollector;
using Vantora::Test::Rtp::MakeRtp;

// A frame record built from a pointer and a length must keep its bytes after the buffer is reset
// and filled again. The second append needs 5 bytes in a buffer made for 4, so it also covers a
// buffer that has to grow.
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

// Starting from 8, a need of 20 bytes gives a capacity of 40. An append that would pass
// kMaxFrameSize is refused as a whole: the length stays 20, and the overflow mark remains until
// Reset clears it.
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

// A frame leaves the assembly buffer without a copy, with the zeroed tail a decoder may
// read past its end, however stale the buffer's bytes were.
TEST(MediaFrame, TakePayloadHandsOverTheBytesZeroPaddedAndStartsAnEmptyBuffer) {
    Vantora::Rtsp::MediaFrame buffer(4);
    // Leaves 0xAB behind the three bytes written later, so the padding check fails unless the tail
    // is actually zeroed.
    const std::vector<uint8_t> stale(100, 0xAB);
    ASSERT_TRUE(buffer.Append(stale.data(), stale.size()));
    buffer.Reset();
    const uint8_t bytes[] = {1, 2, 3};
    ASSERT_TRUE(buffer.Append(bytes, sizeof bytes));
    // Read before TakePayload, which leaves the buffer empty. Passing buffer.length in the same
    // call would depend on the order in which the arguments are evaluated.
    const size_t size = buffer.length;
    VideoSourceFrame frame(buffer.TakePayload(), size);
    ASSERT_EQ(frame.dataSize, 3u);
    EXPECT_EQ(std::vector<uint8_t>(frame.data, frame.data + 3), std::vector<uint8_t>({1, 2, 3}));
    EXPECT_EQ(std::vector<uint8_t>(frame.data + 3, frame.data + 3 + MediaSourceFrameBase::kAdoptedPadding),
              std::vector<uint8_t>(MediaSourceFrameBase::kAdoptedPadding, 0));
    EXPECT_TRUE(buffer.Empty());
    // The frame now owns the old memory; if the buffer still pointed there, the next append would
    // overwrite a delivered frame.
    EXPECT_NE(buffer.data, frame.data);
    ASSERT_TRUE(buffer.Append(bytes, 2));
    EXPECT_EQ(buffer.data[1], 2);
}

// Fragmented units whose header the depacketizer rebuilds in the packet: read in place (the
// receive paths) or from a read-only copy, the frames are the same bytes.
TEST(RtpSource, PacketsReadInPlaceGiveTheFramesOfTheirReadOnlyCopies) {
    // H264: 0x7C marks an FU-A fragment and 0x85 means start of type 5, so the rebuilt NAL header
    // is 0x60 | 5 = 0x65. H265: 0x62 is type 49, a fragment, and 0x93 means start of type 19, so
    // the first header byte becomes 19 << 1 = 0x26. The second header byte 0x01 is kept. Bit 0x40
    // in the last fragment marks the end, and a four-byte start code precedes the unit.
    struct Case {
        const char* codec;
        std::vector<Bytes> payloads;
        Bytes frame;
    } cases[] = {
        {"H264",
         {{0x7C, 0x85, 1, 2}, {0x7C, 0x05, 3, 4}, {0x7C, 0x45, 5, 6}},
         {0, 0, 0, 1, 0x65, 1, 2, 3, 4, 5, 6}},
        {"H265",
         {{0x62, 0x01, 0x93, 1, 2}, {0x62, 0x01, 0x13, 3}, {0x62, 0x01, 0x53, 4}},
         {0, 0, 0, 1, 0x26, 0x01, 1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codec);
        std::vector<uint8_t> got[2];
        for (int inPlace = 0; inPlace < 2; ++inPlace) {
            // Both passes get a new source and collector, so sequence numbers can begin at 10
            // again without counting as late packets.
            FrameCollector frames;
            std::shared_ptr<Vantora::Rtsp::RtpSource> source;
            if (std::string(c.codec) == "H264") {
                source = std::make_shared<Vantora::Rtsp::H264RtpSource>();
            } else {
                source = std::make_shared<Vantora::Rtsp::H265RtpSource>();
            }
            Vantora::Rtsp::MediaStreamInfo info;
            info.codecName = c.codec;
            info.clockRate = 90000;
            source->Initialize("rtsp://127.0.0.1/video", Vantora::Rtsp::Live, frames.Handler(), 1024);
            source->Setup(info);
            for (size_t i = 0; i < c.payloads.size(); ++i) {
                // Built anew for each pass, because reading in place may change the packet's
                // bytes. The shared time stamp keeps the fragments in one frame, and the marker is
                // set on the last.
                Bytes packet = MakeRtp(static_cast<uint16_t>(10 + i), 3000, i + 1 == c.payloads.size(), c.payloads[i]);
                if (inPlace == 1) {
                    source->ReadPacketInPlace(packet.data(), packet.size());
                } else {
                    const Bytes& readOnly = packet;
                    source->ReadData(readOnly.data(), readOnly.size());
                }
            }
            ASSERT_EQ(frames.Count(), 1u);
            const auto f = frames.Frames()[0];
            got[inPlace].assign(f->data, f->data + f->dataSize);
        }
        EXPECT_EQ(got[0], c.frame);
        EXPECT_EQ(got[1], c.frame);
    }
}
