#include "BackChannelRtpSink.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Vantora::Rtsp;
using Bytes = std::vector<uint8_t>;

namespace {

struct TalkClock {
    std::chrono::system_clock::time_point now{std::chrono::seconds(1700000000)};
    BackChannelRtpSink::Clock Fn() {
        return [this] { return now; };
    }
};

Bytes Header(const RtpPacket& p) { return Bytes(p.data.get(), p.data.get() + 12); }

} // namespace

TEST(BackChannelRtpSink, PacketsCarryTheExactHeaderBytes) {
    struct Case {
        size_t chunk;
        std::vector<size_t> sizes;
        std::vector<bool> markers;
    } cases[] = {
        {1444, {1456}, {true}},
        {1445, {1456, 13}, {false, true}},
        {3000, {1456, 1456, 124}, {false, false, true}},
        {1, {13}, {true}},
        {0, {}, {}},
    };
    for (const auto& c : cases) {
        TalkClock clock;
        BackChannelRtpSink sink(0, 8000, clock.Fn());
        Bytes chunk(c.chunk);
        for (size_t i = 0; i < chunk.size(); ++i) {
            chunk[i] = static_cast<uint8_t>(i);
        }
        sink.BuildPackets(chunk.data(), chunk.size());
        ASSERT_EQ(sink.Packets().size(), c.sizes.size()) << c.chunk;
        size_t offset = 0;
        for (size_t i = 0; i < c.sizes.size(); ++i) {
            const RtpPacket& p = *sink.Packets()[i];
            EXPECT_EQ(p.size, c.sizes[i]);
            const auto seq = static_cast<uint16_t>(2000 + i);
            EXPECT_EQ(p.sequenceNumber, seq);
            const Bytes expected = {0x80, static_cast<uint8_t>(c.markers[i] ? 0x80 : 0x00), static_cast<uint8_t>(seq >> 8),
                                    static_cast<uint8_t>(seq), 0x00, 0x00, 0x27, 0x10, 0x48, 0x1A, 0xD8, 0xD6};
            EXPECT_EQ(Header(p), expected) << c.chunk << " packet " << i;
            EXPECT_EQ(Bytes(p.data.get() + 12, p.data.get() + p.size),
                      Bytes(chunk.begin() + static_cast<long>(offset), chunk.begin() + static_cast<long>(offset + p.size - 12)));
            offset += p.size - 12;
        }
    }
}

TEST(BackChannelRtpSink, TimestampFollowsTheTimeBetweenChunks) {
    TalkClock clock;
    BackChannelRtpSink sink(97, 8000, clock.Fn());
    const uint8_t byte = 0;
    sink.BuildPackets(&byte, 1);
    clock.now += std::chrono::milliseconds(20);
    sink.BuildPackets(&byte, 1);
    clock.now += std::chrono::microseconds(999);  // below a whole millisecond: no samples
    sink.BuildPackets(nullptr, 0);               // builds nothing but moves the time
    clock.now += std::chrono::milliseconds(10);
    sink.BuildPackets(&byte, 1);
    auto& packets = sink.Packets();
    ASSERT_EQ(packets.size(), 3u);  // both chunks' packets stay until cleared
    auto ts = [](const RtpPacket& p) {
        return (uint32_t(p.data[4]) << 24) | (uint32_t(p.data[5]) << 16) | (uint32_t(p.data[6]) << 8) | p.data[7];
    };
    EXPECT_EQ(ts(*packets[0]), 10000u);
    EXPECT_EQ(ts(*packets[1]), 10160u);
    EXPECT_EQ(ts(*packets[2]), 10240u);
    EXPECT_EQ(packets[2]->data[1], 0x80 | 97);
    sink.ClearPakcets();
    EXPECT_TRUE(sink.Packets().empty());
}

TEST(BackChannelRtpSink, SequenceNumberWrapsAfter65535) {
    TalkClock clock;
    BackChannelRtpSink sink(0, 8000, clock.Fn());
    const uint8_t byte = 0;
    for (int i = 0; i < 65536 - 2000 + 1; ++i) {
        sink.ClearPakcets();
        sink.BuildPackets(&byte, 1);
    }
    const auto& last = *sink.Packets().back();
    EXPECT_EQ(last.sequenceNumber, 0);
    EXPECT_EQ(last.data[2], 0);
    EXPECT_EQ(last.data[3], 0);
}
