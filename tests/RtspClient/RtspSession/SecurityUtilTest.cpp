/*
 * Draws two random tokens and expects them to differ, each being 32 characters long, the length of
 * an MD5 digest in lower-case hex.
 */
#include "SecurityUtil.h"

#include <gtest/gtest.h>

using Vantora::Rtsp::SecurityUtil;

namespace {

TEST(SecurityUtil, RandomTokensAreFreshLowerCaseHex) {
    const std::string a = SecurityUtil::GetRandomStringMD5();
    const std::string b = SecurityUtil::GetRandomStringMD5();
    EXPECT_NE(a, b);
    for (const auto& token : {a, b}) {
        ASSERT_EQ(token.size(), 32u);
        EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
    }
}

} // namespace
