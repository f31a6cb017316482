#include "SecurityUtil.h"

#include <gtest/gtest.h>

using Vantora::Rtsp::SecurityUtil;

namespace {

TEST(SecurityUtil, Base64EncodingPadsToFourCharacters) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                 {std::string("\x24\x01\x00\xC8", 4), "JAEAyA=="}, {"\xff\xfe", "//4="}};
    for (const auto& c : cases) {
        EXPECT_EQ(SecurityUtil::Base64Encoding(c.in), c.out);
        EXPECT_EQ(SecurityUtil::Base64Decoding(c.out), c.in);
    }
}

TEST(SecurityUtil, Base64DecodingIsLenient) {
    const struct {
        const char* in;
        std::string out;
    } cases[] = {
        {"Zm9v\r\nYmFy", "foobar"},   // line breaks anywhere
        {"Zm 9v\tYg==", "foob"},      // blanks
        {"Zm9v=YmFy", "foobar"},      // "=" in the middle is skipped
        {"Zm9v-YmFy", "foo"},         // stops at the URL-safe alphabet
        {"Zm9v_YmFy", "foo"},
        {"Zm9v\x80YmFy", "foo"},      // and at any byte above 0x7f
        {"Zm9vY", "foo"},             // incomplete last group dropped
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SecurityUtil::Base64Decoding(c.in), c.out) << c.in;
    }
}

TEST(SecurityUtil, Md5HexAndRandomTokens) {
    EXPECT_EQ(SecurityUtil::GetStringMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(SecurityUtil::GetStringMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    const std::string a = SecurityUtil::GetRandomStringMD5();
    const std::string b = SecurityUtil::GetRandomStringMD5();
    EXPECT_NE(a, b);
    for (const auto& token : {a, b}) {
        ASSERT_EQ(token.size(), 32u);
        EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
    }
}

} // namespace
