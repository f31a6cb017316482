#include "TextCodec.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace Vantora::Library;

namespace {

TEST(TextCodec, Base64RoundTripsTheRfc4648Vectors) {
    const struct {
        std::string bytes;
        const char* text;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\x24\x01\x00\xC8", 4), "JAEAyA=="},  // an interleaved frame header
        {"\xff\xfe", "//4="},
        {std::string("\0\0\0", 3), "AAAA"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(c.bytes), c.text);
        EXPECT_EQ(Base64Decode(c.text), std::optional<std::string>(c.bytes)) << c.text;
        EXPECT_EQ(Base64DecodeLenient(c.text), c.bytes) << c.text;
    }
}

TEST(TextCodec, StrictBase64RefusesMalformedText) {
    const std::string cases[] = {
        "Zg",                              // no padding
        "Zg=",                             // short padding
        "Z===",                            // one character cannot make a byte
        "====",
        "=Zm9",                            // padding in front
        "Zm9v=YmF",                        // padding inside
        "Zm9vYg==Zm9v",                    // data after the padding
        "Zm9v\r\nYmFy",                    // line break
        "Zm 9",                            // blank
        "Zm9v-YmF",                        // URL-safe alphabet
        "Zm9v_w==",
        std::string("Zm9v\x80YmF", 8),     // byte above 0x7f
        std::string("Zm9\0", 4),
        "Zh==",                            // stray bits under the padding
        "Zm9=",
    };
    for (const auto& text : cases) {
        EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
    }
}

// Devices write SDP parameter sets with breaks, blanks and missing padding; the depacketisers
// take what can be read.
TEST(TextCodec, LenientBase64TakesWhatCanBeRead) {
    const struct {
        std::string text;
        std::string bytes;
    } cases[] = {
        {"Zm9v\r\nYmFy", "foobar"},         // line breaks anywhere
        {"Zm 9v\tYg==", "foob"},            // blanks
        {"Zm9v=YmFy", "foobar"},            // "=" in the middle is skipped
        {"Zm9v-YmFy", "foo"},               // stops at the URL-safe alphabet
        {"Zm9v_YmFy", "foo"},
        {"Zm9v\x80YmFy", "foo"},            // and at any byte above 0x7f
        {"Zm9vY", "foo"},                   // incomplete last group dropped
        {"Zg", "f"},                        // padding may be missing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64DecodeLenient(c.text), c.bytes) << c.text;
    }
}

TEST(TextCodec, HexIsLowerCaseTwoDigitsAByte) {
    const unsigned char bytes[] = {0x00, 0x0f, 0xa0, 0xff, 0x5c};
    EXPECT_EQ(HexLower(bytes, sizeof bytes), "000fa0ff5c");
    EXPECT_EQ(HexLower(std::string_view()), "");
    EXPECT_EQ(HexLower(std::string("\x01\xAB", 2)), "01ab");
}

TEST(TextCodec, PercentEncodingOfTargetsAndValues) {
    const struct {
        std::string text;
        const char* target;       // PercentEncodeTarget
        const char* targetKeep;   // PercentEncodeTarget, Escapes::Keep
        const char* value;        // PercentEncodeValue
        const char* valueUpper;   // PercentEncodeValue, HexCase::Upper
    } cases[] = {
        {"aZ09-._~", "aZ09-._~", "aZ09-._~", "aZ09-._~", "aZ09-._~"},
        {"/a?b=c&d", "/a?b=c&d", "/a?b=c&d", "%2fa%3fb%3dc%26d", "%2Fa%3Fb%3Dc%26d"},
        {"a&b=c/d e~", "a&b=c/d%20e~", "a&b=c/d%20e~", "a%26b%3dc%2fd%20e~", "a%26b%3Dc%2Fd%20e~"},
        {"a b,c/d?e=f", "a%20b%2cc/d?e=f", "a%20b%2cc/d?e=f", "a%20b%2cc%2fd%3fe%3df", "a%20b%2Cc%2Fd%3Fe%3Df"},
        {"!$:;@[\\]", "!$:;@[\\]", "!$:;@[\\]", "%21%24%3a%3b%40%5b%5c%5d", "%21%24%3A%3B%40%5B%5C%5D"},
        {"+#%", "%2b%23%25", "%2b%23%25", "%2b%23%25", "%2B%23%25"},
        {"%ab", "%25ab", "%ab", "%25ab", "%25ab"},
        {"%2F%zz%4", "%252F%25zz%254", "%2F%25zz%254", "%252F%25zz%254", "%252F%25zz%254"},
        {"\xc3\xa9", "%c3%a9", "%c3%a9", "%c3%a9", "%C3%A9"},  // UTF-8 bytes one by one
        {std::string("\r\n\0\x7f", 4), "%0d%0a%00%7f", "%0d%0a%00%7f", "%0d%0a%00%7f", "%0D%0A%00%7F"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PercentEncodeTarget(c.text), c.target) << c.text;
        EXPECT_EQ(PercentEncodeTarget(c.text, Escapes::Keep), c.targetKeep) << c.text;
        EXPECT_EQ(PercentEncodeValue(c.text), c.value) << c.text;
        EXPECT_EQ(PercentEncodeValue(c.text, HexCase::Upper), c.valueUpper) << c.text;
    }
}

TEST(TextCodec, CaseFoldsAsciiOnly) {
    const struct {
        const char* a;
        const char* b;
        bool equal;
        bool prefix;  // StartsWithNoCase(a, b)
    } cases[] = {
        {"true", "TRUE", true, true},
        {"Digest", "dIGEST", true, true},
        {"", "", true, true},
        {"https://h", "HTTPS://", false, true},
        {"htt", "http", false, false},
        {"true", "tru", false, true},
        {"\xc3\xa9", "\xc3\x89", false, false},  // é and É: no folding beyond ASCII
        {"[", "{", false, false},                // neighbours of the letters stay apart
        {"@", "`", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EqualsNoCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(StartsWithNoCase(c.a, c.b), c.prefix) << c.a << " / " << c.b;
    }
    EXPECT_EQ(ToUpperAscii("00:16:6c:aa"), "00:16:6C:AA");
    EXPECT_EQ(ToLowerAscii("Content-Type: H264"), "content-type: h264");
    EXPECT_EQ(ToLowerAscii("\xc3\x89"), "\xc3\x89");
    EXPECT_TRUE(StartsWith("multipart/mixed", "multipart/"));
    EXPECT_FALSE(StartsWith("Multipart/mixed", "multipart/"));
    EXPECT_FALSE(StartsWith("SDF", "SDFull"));
}

TEST(TextCodec, TrimRemovesAsciiSpaceAtBothEnds) {
    const struct {
        const char* text;
        const char* trimmed;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {" \t\r\n\v\f", ""},
        {" a b ", "a b"},
        {"\ta\n", "a"},
        {"a", "a"},
        {"\xa0x\xa0", "\xa0x\xa0"},  // a non-ASCII byte is no space
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Trim(c.text), c.trimmed) << c.text;
    }
    EXPECT_EQ(Trim("\v a\r\n", " \t\r\n"), "\v a");
}

} // namespace
