/*
 * Feeds short session descriptions to the parser and compares the session fields and the list of
 * media sections it fills. Lines before the first m= set fields of the parser itself; each m= line
 * opens a section, and the attribute lines after it apply to that section. Tables cover payload
 * types, section kinds and broken input, while separate tests cover attributes, fmtp parameters
 * and a parser used twice. The results live in the parser object, so each table row builds a fresh
 * one.
 */
#include "SdpParser.h"

#include <gtest/gtest.h>

using Vantora::Rtsp::SdpParser;

namespace {

// The texts are written with bare LF and each becomes CRLF. A text that already held a CR would
// end up with two.
std::string Crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

// The codec h264 comes back as H264 and the key Profile-Level-Id in lower case, while fmtp values
// keep their case. An rtpmap without a channel part gives 1 channel.
TEST(SdpParser, ReadsVideoSectionWithRtpmapFmtpAndControl) {
    SdpParser parser;
    ASSERT_TRUE(parser.Parse(Crlf("v=0\ns=Session\ni=Info\nc=IN IP4 0.0.0.0\na=control:*\na=range:npt=0-\n"
                                  "m=video 0 RTP/AVP 96\n"
                                  "a=rtpmap:96 h264/90000\n"
                                  "a=fmtp:96 packetization-mode=1; Profile-Level-Id=42e01f; sprop-parameter-sets=Z0LgH9oCgL0=,aM4wpIA=\n"
                                  "a=control:trackID=1\n")));
    EXPECT_EQ(parser.sessionName, "Session");
    EXPECT_EQ(parser.sessionInfo, "Info");
    EXPECT_EQ(parser.connection, "IN IP4 0.0.0.0");
    EXPECT_EQ(parser.control, "*");
    EXPECT_EQ(parser.range, "0-");
    ASSERT_EQ(parser.mediaStreams.size(), 1u);
    const auto& m = parser.mediaStreams[0];
    EXPECT_EQ(m.mediaType, "video");
    EXPECT_EQ(m.port, 0);
    EXPECT_EQ(m.protocol, "RTP/AVP");
    EXPECT_EQ(m.payloadType, 96);
    EXPECT_EQ(m.codecName, "H264");
    EXPECT_EQ(m.clockRate, 90000);
    EXPECT_EQ(m.channels, 1);
    EXPECT_EQ(m.control, "trackID=1");
    ASSERT_EQ(m.fmtp.size(), 3u);
    EXPECT_EQ(m.fmtp.at("packetization-mode"), "1");
    EXPECT_EQ(m.fmtp.at("profile-level-id"), "42e01f");
    // Values may contain '=' themselves, so an item splits at its first '=' only and the trailing
    // padding survives.
    EXPECT_EQ(m.fmtp.at("sprop-parameter-sets"), "Z0LgH9oCgL0=,aM4wpIA=");
}

// The fields from codec on describe the first section; with no sections they are not compared.
struct SectionCase {
    const char* name;
    const char* sdp;  // LF line ends, turned into CRLF
    bool result;
    std::size_t sections;
    const char* codec;
    int clockRate;
    int channels;
    int payloadType;
    int port;
};

// Static payload types without rtpmap take their RFC 3551 codec; several formats on one
// m= line take the first.
const SectionCase kSections[] = {
    {"other payload's rtpmap changes nothing", "m=video 0 RTP/AVP 96\na=rtpmap:97 H265/90000\n", true, 1, "", 0, 1, 96, 0},
    {"rtpmap with channels", "m=audio 0 RTP/AVP 97\na=rtpmap:97 L16/8000/2\n", true, 1, "L16", 8000, 2, 97, 0},
    {"static PCMU without rtpmap", "m=audio 0 RTP/AVP 0\n", true, 1, "PCMU", 8000, 1, 0, 0},
    {"static PCMA without rtpmap", "m=audio 0 RTP/AVP 8\n", true, 1, "PCMA", 8000, 1, 8, 0},
    {"static JPEG without rtpmap", "m=video 0 RTP/AVP 26\n", true, 1, "JPEG", 90000, 1, 26, 0},
    {"explicit rtpmap wins over the static table", "m=audio 0 RTP/AVP 0\na=rtpmap:0 pcmu/8000\n", true, 1, "PCMU", 8000, 1, 0, 0},
    {"port with count", "m=video 5000/2 RTP/AVP 96\n", true, 1, "", 0, 1, 96, 5000},
    {"several formats take the first", "m=audio 0 RTP/AVP 0 8 101\na=rtpmap:101 telephone-event/8000\n", true, 1, "PCMU", 8000, 1, 0, 0},
    {"several dynamic formats", "m=video 0 RTP/AVP 96 97\na=rtpmap:96 H264/90000\na=rtpmap:97 H265/90000\n", true, 1, "H264", 90000, 1, 96, 0},
    {"media line too short fails, earlier sections kept", "m=video 0 RTP/AVP 96\nm=audio 0 RTP/AVP\nm=audio 0 RTP/AVP 0\n", false, 1, "", 0, 1, 96, 0},
    {"blank line before the first m= ends the parse", "v=0\n\nm=video 0 RTP/AVP 96\n", true, 0, "", 0, 1, 0, 0},
};

TEST(SdpParser, SectionTable) {
    for (const auto& c : kSections) {
        SCOPED_TRACE(c.name);
        SdpParser parser;
        // Parse stops at a bad media line: of video, a short audio line and a good audio line,
        // only the video section remains and the result is false.
        EXPECT_EQ(parser.Parse(Crlf(c.sdp)), c.result);
        ASSERT_EQ(parser.mediaStreams.size(), c.sections);
        if (c.sections > 0) {
            const auto& m = parser.mediaStreams[0];
            EXPECT_EQ(m.codecName, c.codec);
            EXPECT_EQ(m.clockRate, c.clockRate);
            EXPECT_EQ(m.channels, c.channels);
            EXPECT_EQ(m.payloadType, c.payloadType);
            EXPECT_EQ(m.port, c.port);
        }
    }
}

// A section the client cannot read stays in the list as "unknown", without an invented
// codec; the fixed payload table is the audio and video profile's only.
TEST(SdpParser, KindOfEachSection) {
    const struct {
        const char* sdp;
        const char* kind;
        const char* codec;
        int clockRate;
    } cases[] = {
        {"m=video 0 RTP/AVP 96\na=rtpmap:96 H264/90000\n", "video", "H264", 90000},
        {"m=audio 0 RTP/AVP 0\n", "audio", "PCMU", 8000},
        {"m=application 0 RTP/AVP 107\na=rtpmap:107 vnd.onvif.metadata/90000\n", "application", "VND.ONVIF.METADATA",
         90000},
        {"m=application 0 RTP/AVP smart/1/90000\n", "unknown", "", 0},
        {"m=application 0 RTP/AVP 0\n", "unknown", "", 0},
        {"m=application 0 RTP/AVP 98\na=rtpmap:98 smart/1/90000\n", "unknown", "", 0},
        {"m=text 0 RTP/AVP 98\na=rtpmap:98 t140/1000\n", "unknown", "", 0},
        {"m=audio 0 RTP/AVP x8\n", "unknown", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sdp);
        SdpParser parser;
        // Each case follows a readable JPEG section, so the section under test is element 1, and
        // an unreadable one must neither fail the parse nor disturb its neighbour.
        ASSERT_TRUE(parser.Parse(Crlf("m=video 0 RTP/AVP 26\n") + Crlf(c.sdp)));
        ASSERT_EQ(parser.mediaStreams.size(), 2u);
        EXPECT_EQ(parser.mediaStreams[0].kind, "video");
        const auto& m = parser.mediaStreams[1];
        EXPECT_EQ(m.kind, c.kind);
        EXPECT_EQ(m.codecName, c.codec);
        EXPECT_EQ(m.clockRate, c.clockRate);
    }
}

// The second section holds near misses: rtcp-mux-x and sendonlyx must not count as the shorter
// attributes, whereas the blank after sendonly in the first is tolerated.
TEST(SdpParser, AttributesOfAMediaSection) {
    SdpParser parser;
    ASSERT_TRUE(parser.Parse(Crlf("i=MetaImageSession\n"
                                  "m=video 0 RTP/AVP 26\n"
                                  "b=AS:512\n"
                                  "a=framesize:26 1280-720\n"
                                  "a=x-framerate:7.5\n"
                                  "a=range:clock=20210301T093005Z-\n"
                                  "a=rtcp-mux\n"
                                  "a=sendonly \n"
                                  "i=MetaImageSession\n"
                                  "m=video 0 RTP/AVP 96\n"
                                  "a=framesize:96 1280x720\n"
                                  "a=x-dimensions:640,480\n"
                                  "a=framerate:25\n"
                                  "a=rtcp-mux-x\n"
                                  "a=sendonlyx\n")));
    EXPECT_EQ(parser.sessionInfo, "MetaImageSession");
    ASSERT_EQ(parser.mediaStreams.size(), 2u);
    const auto& first = parser.mediaStreams[0];
    EXPECT_EQ(first.bandwidth, 512);
    EXPECT_EQ(first.width, 1280);
    EXPECT_EQ(first.height, 720);
    EXPECT_FLOAT_EQ(first.frameRate, 7.5f);
    EXPECT_EQ(first.range, "20210301T093005Z-");
    EXPECT_TRUE(first.rtcpMux);
    EXPECT_TRUE(first.sendOnly);
    EXPECT_TRUE(first.metaImage);
    const auto& second = parser.mediaStreams[1];
    // The dimensions that stand are those of x-dimensions, 640,480, not the 1280x720 of the
    // framesize line above it.
    EXPECT_EQ(second.width, 640);
    EXPECT_EQ(second.height, 480);
    EXPECT_FLOAT_EQ(second.frameRate, 25.0f);
    EXPECT_FALSE(second.rtcpMux);
    EXPECT_FALSE(second.sendOnly);
    // The session's own i= line has the same text, so false here shows that a section does not
    // inherit the mark from the session.
    EXPECT_FALSE(second.metaImage);
}

TEST(SdpParser, FmtpKeysLowerCasedValuesKeptAndLaterValuesReplace) {
    SdpParser parser;
    ASSERT_TRUE(parser.Parse(Crlf("m=audio 0 RTP/AVP 97\n"
                                  "a=fmtp:97 StreamType=5; Config=1408;mode=AAC-hbr;;flag\n"
                                  "a=fmtp:97 config=1588;\n"
                                  "a=fmtp:98 config=ignored\n")));
    // The first line sets config to 1408 and the second replaces it with 1588, leaving the other
    // keys; the line for 98 is skipped because the section's payload type is 97.
    const auto& fmtp = parser.mediaStreams.at(0).fmtp;
    EXPECT_EQ(fmtp.at("streamtype"), "5");
    EXPECT_EQ(fmtp.at("config"), "1588");
    EXPECT_EQ(fmtp.at("mode"), "AAC-hbr");
    // An item without '=' is kept with an empty value, and empty items share one entry under the
    // empty key.
    EXPECT_EQ(fmtp.at("flag"), "");
    EXPECT_EQ(fmtp.count(""), 1u);
}

TEST(SdpParser, BlankLinesBetweenSectionsAndSecondParse) {
    SdpParser parser;
    // One blank line between sections is skipped, but two in a row end the parse, so the third
    // section is not read and the result is still true.
    ASSERT_TRUE(parser.Parse(Crlf("m=video 0 RTP/AVP 96\n\nm=audio 0 RTP/AVP 0\n\n\nm=audio 0 RTP/AVP 8\n")));
    EXPECT_EQ(parser.mediaStreams.size(), 2u);
    // A second parse starts with an empty list: 1 section, not 3.
    ASSERT_TRUE(parser.Parse(Crlf("m=audio 0 RTP/AVP 8\n")));
    EXPECT_EQ(parser.mediaStreams.size(), 1u);
}

} // namespace
