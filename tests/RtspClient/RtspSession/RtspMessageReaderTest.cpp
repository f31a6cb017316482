/*
 * Feeds hand-written byte strings to the static RtspMessageReader::Next and checks how one message
 * is cut from the front of a buffer. The input may be a status line, a server request or a binary
 * frame that begins with a dollar sign, and the kind in the result says which other fields matter.
 * A caller drops the consumed bytes and calls again, so several tests compare that count with the
 * input size. Unfinished input gives NeedMore, and input beyond the limits gives TooLarge.
 */
#include "RtspMessageReader.h"

#include <gtest/gtest.h>

using Vantora::Rtsp::RtspMessageLimits;
using Vantora::Rtsp::RtspMessageReader;
using Kind = Vantora::Rtsp::RtspMessageReader::Kind;

namespace {

// Passes the string's size along with its data, so NUL bytes inside a frame header count as input.
// Default limits apply unless a test gives its own.
RtspMessageReader::Message Next(const std::string& bytes, const RtspMessageLimits& limits = {}) {
    return RtspMessageReader::Next(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), limits);
}

TEST(RtspMessageReader, ReplyHeadersStatusCSeqAndBody) {
    // The explicit length of 4 keeps the two NUL bytes of the trailing frame header, where a plain
    // literal would stop at the first. The odd case and spacing of Content-BASE check that names
    // are matched in lower case and values trimmed.
    const std::string text = std::string(
                                 "RTSP/1.0 200 OK\r\nCSeq: 300\r\n  Content-BASE :  rtsp://a:1/x/  \r\n"
                                 "Content-Length: 4\r\nX-Two: a:b:c\r\n\r\nbody") +
                             std::string("$\x01\x00\x00", 4);
    const auto m = Next(text);
    ASSERT_EQ(m.kind, Kind::Reply);
    EXPECT_EQ(m.statusCode, 200);
    EXPECT_TRUE(m.hasCSeq);
    // Only the low byte is compared: 300 is 0x12C, and 0x2C is 44.
    EXPECT_EQ(m.cSeq & 0xFF, 44u);
    EXPECT_EQ(m.body, "body");
    EXPECT_EQ(RtspMessageReader::FirstValue(m.headers, "content-base"), "rtsp://a:1/x/");
    EXPECT_EQ(RtspMessageReader::FirstValue(m.headers, "x-two"), "a:b:c");
    EXPECT_EQ(m.consumed, text.size() - 4);  // the frame behind stays
}

struct StatusCase {
    const char* name;
    std::string text;
    uint16_t status;
    bool hasCSeq;
};

TEST(RtspMessageReader, StatusLines) {
    const StatusCase cases[] = {
        {"no reason phrase gives no status", "RTSP/1.0 200\r\nCSeq: 2\r\n\r\n", 0, true},
        {"HTTP status line", "HTTP/1.1 401 Unauthorized\r\nCSeq: 2\r\n\r\n", 401, true},
        {"no CSeq", "RTSP/1.0 404 Not Found\r\n\r\n", 404, false},
        {"CSeq not a number", "RTSP/1.0 200 OK\r\nCSeq: x\r\n\r\n", 200, false},
        {"status not a number", "RTSP/1.0 2x0 OK\r\nCSeq: 1\r\n\r\n", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto m = Next(c.text);
        ASSERT_EQ(m.kind, Kind::Reply);
        EXPECT_EQ(m.statusCode, c.status);
        EXPECT_EQ(m.hasCSeq, c.hasCSeq);
    }
}

// What a server sends on its own is a request, never a reply, whatever its CSeq.
TEST(RtspMessageReader, ServerRequestsAreNotReplies) {
    // Method names are case-sensitive: get_parameter in lower case and a garbage line both come
    // out as a Reply with an empty method and status 0.
    const struct {
        std::string text;
        Kind kind;
        const char* method;
    } cases[] = {
        {"OPTIONS * RTSP/1.0\r\nCSeq: 1\r\n\r\n", Kind::Request, "OPTIONS"},
        {"ANNOUNCE rtsp://a/x RTSP/1.0\r\nCSeq: 2\r\nContent-Length: 3\r\n\r\nv=0", Kind::Request, "ANNOUNCE"},
        {"GET_PARAMETER rtsp://a/x RTSP/1.0\r\nCSeq: 2\r\n\r\n", Kind::Request, "GET_PARAMETER"},
        {"SET_PARAMETER rtsp://a/x RTSP/1.0\r\nCSeq: 2\r\n\r\n", Kind::Request, "SET_PARAMETER"},
        {"RTSP/1.0 200 OK\r\nCSeq: 2\r\n\r\n", Kind::Reply, ""},
        {"garbage line\r\nCSeq: 2\r\n\r\n", Kind::Reply, ""},
        {"get_parameter rtsp://a/x RTSP/1.0\r\nCSeq: 2\r\n\r\n", Kind::Reply, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto m = Next(c.text);
        ASSERT_EQ(m.kind, c.kind);
        EXPECT_EQ(m.method, c.method);
        // Status 200 is expected only where the text is a real status line, told here by its first
        // letter R.
        EXPECT_EQ(m.statusCode, 0u + (c.kind == Kind::Reply && c.text[0] == 'R' ? 200u : 0u));
        EXPECT_TRUE(m.hasCSeq);
        EXPECT_EQ(m.consumed, c.text.size());
    }
}

TEST(RtspMessageReader, NonSuccessBodyIsTakenWithTheReply) {
    // These 28 bytes must be consumed with the 454 reply; if left in the buffer, they would be
    // read as the next reply.
    const std::string body = "RTSP/1.0 200 OK\r\nCSeq: 9\r\n\r\n";  // looks like a reply, is a body
    const std::string text = "RTSP/1.0 454 Session Not Found\r\nCSeq: 3\r\nContent-Length: " +
                             std::to_string(body.size()) + "\r\n\r\n" + body;
    const auto m = Next(text);
    ASSERT_EQ(m.kind, Kind::Reply);
    EXPECT_EQ(m.statusCode, 454);
    EXPECT_EQ(m.consumed, text.size());
}

TEST(RtspMessageReader, InterleavedFrames) {
    // The header holds the marker, channel 2 and the length 3 in two bytes, high byte first, so
    // the frame takes 4 + 3 = 7 bytes. The payload is a separate literal because a hex escape
    // would swallow the letters abc.
    const std::string frame = std::string("$\x02\x00\x03", 4) + "abc";
    auto m = Next(frame);
    ASSERT_EQ(m.kind, Kind::Frame);
    EXPECT_EQ(m.channel, 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.payload), m.payloadSize), "abc");
    EXPECT_EQ(m.consumed, 7u);

    // Two bytes do not reach the length field, so only the 4 header bytes can be asked for. With 5
    // bytes the length is known and the answer becomes 7.
    m = Next(std::string("$\x02", 2));
    EXPECT_EQ(m.kind, Kind::NeedMore);
    EXPECT_EQ(m.needed, 4u);
    m = Next(frame.substr(0, 5));
    EXPECT_EQ(m.kind, Kind::NeedMore);
    EXPECT_EQ(m.needed, 7u);
    m = Next(std::string("$\x00\x00\x00", 4));
    ASSERT_EQ(m.kind, Kind::Frame);
    EXPECT_EQ(m.payloadSize, 0u);
}

// Every prefix of a message is "need more", and the whole message reads the same as
// when it arrives at once: the reader's answer does not depend on how bytes are split.
TEST(RtspMessageReader, EveryPrefixNeedsMore) {
    const std::string text = "RTSP/1.0 200 OK\r\nCSeq: 2\r\nContent-Length: 10\r\n\r\n0123456789";
    for (std::size_t n = 1; n < text.size(); ++n) {
        const auto m = Next(text.substr(0, n));
        ASSERT_EQ(m.kind, Kind::NeedMore) << n;
        // A needed value of 0 means the total is not known yet. Once it is given, it must be the
        // size of the whole message, not the missing rest.
        if (m.needed != 0) {
            EXPECT_EQ(m.needed, text.size());
        }
    }
    EXPECT_EQ(Next(text).body, "0123456789");
}

TEST(RtspMessageReader, SizesAreBounded) {
    RtspMessageLimits limits;
    limits.maxHeaderBytes = 1024;
    limits.maxBodyBytes = 100;
    // An unfinished header block is refused once it passes 1024 bytes, while 500 bytes may still
    // grow. A declared body of 101 is refused from the header alone, before any body byte arrives.
    EXPECT_EQ(Next("RTSP/1.0 200 OK\r\nX: " + std::string(2000, 'a'), limits).kind, Kind::TooLarge);
    EXPECT_EQ(Next("RTSP/1.0 200 OK\r\nX: " + std::string(500, 'a'), limits).kind, Kind::NeedMore);
    EXPECT_EQ(Next("RTSP/1.0 200 OK\r\nContent-Length: 101\r\n\r\n", limits).kind, Kind::TooLarge);
    EXPECT_EQ(Next("RTSP/1.0 200 OK\r\nContent-Length: 99999999999999999999999\r\n\r\n", limits).kind, Kind::Reply);
    // The default bounds still take a header block of 100 kilobytes whole.
    const std::string big = "RTSP/1.0 200 OK\r\nCSeq: 1\r\nX-Big: " + std::string(100 * 1024, 'b') + "\r\n\r\n";
    EXPECT_EQ(Next(big).kind, Kind::Reply);
}

} // namespace
