/*
 * Feeds chunks of audio to a sink and checks the RTP packets it builds, down to the raw header
 * bytes. The sink carries its sequence number, time stamp and packet list from one BuildPackets
 * call to the next, so each case starts with a fresh sink, whose first packet has sequence number
 * 2000 and time stamp 10000. Packets pile up until ClearPakcets, which empties the list but leaves
 * the numbering running.
 */
#include "BackChannelRtpSink.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Vantora::Rtsp;
using Bytes = std::vector<uint8_t>;

namespace {

// Bytes 4 to 7 hold the time stamp, highest byte first. Each is widened before the shift, as a
// byte of 0x80 or more moved up by 24 would not fit an int.
uint32_t Timestamp(const RtpPacket& p) {
    return (uint32_t(p.data[4]) << 24) | (uint32_t(p.data[5]) << 16) | (uint32_t(p.data[6]) << 8) | p.data[7];
}

Bytes Header(const RtpPacket& p) { return Bytes(p.data.get(), p.data.get() + 12); }

} // namespace

// A packet holds at most 1444 payload bytes after its 12 header bytes, 1456 in all. So 3000 bytes
// split into 1444, 1444 and 112, giving a last packet of 124, and an empty chunk gives no packet.
TEST(BackChannelRtpSink, PacketsCarryTheExactHeaderBytes) {
    struct Case {
        size_t chunk;
        std::vector<size_t> sizes;
        std::vector<bool> markers;
    } cases[] = {
        {1444, {1456}, {true}},
        {1445, {1456, 13}, {true, false}},
        {3000, {1456, 1456, 124}, {true, false, false}},
        {1, {13}, {true}},
        {0, {}, {}},
    };
    for (const auto& c : cases) {
        BackChannelRtpSink sink(0, 8000);
        Bytes chunk(c.chunk);
        // The pattern repeats every 256 bytes and 1444 is no multiple of that, so the second
        // packet starts with 164 and a payload cut at the wrong offset shows.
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
            const auto ts = static_cast<uint32_t>(10000 + offset);  // one G.711 sample per byte
            const Bytes expected = {0x80, static_cast<uint8_t>(c.markers[i] ? 0x80 : 0x00), static_cast<uint8_t>(seq >> 8),
                                    static_cast<uint8_t>(seq), static_cast<uint8_t>(ts >> 24), static_cast<uint8_t>(ts >> 16),
                                    static_cast<uint8_t>(ts >> 8), static_cast<uint8_t>(ts), 0x48, 0x1A, 0xD8, 0xD6};
            EXPECT_EQ(Header(p), expected) << c.chunk << " packet " << i;
            EXPECT_EQ(Bytes(p.data.get() + 12, p.data.get() + p.size),
                      Bytes(chunk.begin() + static_cast<long>(offset), chunk.begin() + static_cast<long>(offset + p.size - 12)));
            offset += p.size - 12;
        }
    }
}

// Time stamps count the samples sent, whatever the pace of the chunks; only the first
// packet of the talk has the marker bit.
TEST(BackChannelRtpSink, TimestampCountsTheSamplesSentAndTheMarkerStartsTheSpurt) {
    // Fractions of a sample must carry over between chunks. At 3 bits a sample, one byte is 2.67
    // samples and two are 5.33, hence 10002 and 10005; rounding each chunk down would give 10004.
    const struct {
        const char* codec;
        int channels;
        std::vector<size_t> chunks;
        std::vector<uint32_t> timestamps;
    } cases[] = {
        {"PCMU", 1, {160, 160, 3000}, {10000, 10160, 10320, 11764, 13208}},
        {"G726-32", 1, {80, 80}, {10000, 10160}},
        {"G726-24", 1, {1, 1, 1}, {10000, 10002, 10005}},  // 8 samples every 3 bytes
        {"G726-40", 1, {5, 5}, {10000, 10008}},
        {"L16", 2, {640, 640}, {10000, 10160}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codec);
        // The bits must cover all channels: 640 bytes of two-channel L16 are 160 samples only at
        // 32 bits each.
        BackChannelRtpSink sink(97, 8000, BackChannelRtpSink::BitsPerSample(c.codec, c.channels));
        for (const size_t n : c.chunks) {
            const Bytes chunk(n);
            sink.BuildPackets(chunk.data(), chunk.size());
        }
        auto& packets = sink.Packets();  // every chunk's packets stay until cleared
        ASSERT_EQ(packets.size(), c.timestamps.size());
        for (size_t i = 0; i < packets.size(); ++i) {
            EXPECT_EQ(Timestamp(*packets[i]), c.timestamps[i]) << i;
            EXPECT_EQ(packets[i]->data[1], (i == 0 ? 0x80 : 0x00) | 97) << i;
        }
        sink.ClearPakcets();
        EXPECT_TRUE(sink.Packets().empty());
    }
}

TEST(BackChannelRtpSink, SequenceNumberWrapsAfter65535) {
    BackChannelRtpSink sink(0, 8000);
    const uint8_t byte = 0;
    // Numbers 2000 to 65535 take 63536 packets, and the one extra must be 0. Clearing first keeps
    // the list at one packet.
    for (int i = 0; i < 65536 - 2000 + 1; ++i) {
        sink.ClearPakcets();
        sink.BuildPackets(&byte, 1);
    }
    const auto& last = *sink.Packets().back();
    EXPECT_EQ(last.sequenceNumber, 0);
    EXPECT_EQ(last.data[2], 0);
    EXPECT_EQ(last.data[3], 0);
}
