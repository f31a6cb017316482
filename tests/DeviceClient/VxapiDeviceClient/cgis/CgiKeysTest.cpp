// The key rules of the per-channel replies: split at every dot with empty parts kept, and
// the leading integer read exactly as strtol in base 10 reads it, within int32.
#include "CgiKeys.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace Vantora::Device;

TEST(CgiKeys, SplitKeepsEveryPartAndCountsBeyondTheKeptOnes) {
    const struct {
        std::string key;
        std::vector<std::string> parts;
    } cases[] = {
        {"Channel.0.Name", {"Channel", "0", "Name"}},
        {"", {""}},
        {"..", {"", "", ""}},
        {"A.", {"A", ""}},
        {"Channel.1.Profile.2.Name", {"Channel", "1", "Profile", "2", "Name"}},
        {"a.b.c.d.e.f.g.h.i.j", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const CgiKeys::KeyParts parts = CgiKeys::split(c.key);
        ASSERT_EQ(parts.size(), c.parts.size());
        for (std::size_t i = 0; i < parts.size() && i < CgiKeys::KeyParts::kKept; ++i) {
            EXPECT_EQ(parts[i], c.parts[i]) << i;
        }
        EXPECT_EQ(parts.back(), c.parts.back());
    }
    EXPECT_EQ(CgiKeys::split("1920x1080", 'x').size(), 2u);
}

TEST(CgiKeys, LeadingIntReadsAsStrtolWithinInt32) {
    const std::string texts[] = {"0", "12", "-7", "+5", "3a", " \t\n\v\f\r42x", "  -", "+", "-", "", "abc", "x1",
                                 "2147483647", "2147483648", "-2147483648", "-2147483649", "99999999999999999999999",
                                 "-99999999999999999999999", "0012", "--1", "+-1", " 1 2", "\x01" "1",
                                 std::string("12\0" "34", 5), std::string("\0" "5", 2)};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const char* begin = text.c_str();
        char* end = nullptr;
        errno = 0;
        const long parsed = std::strtol(begin, &end, 10);
        const bool expected = end != begin && errno != ERANGE && parsed >= INT_MIN && parsed <= INT_MAX;
        int value = -99;
        EXPECT_EQ(CgiKeys::leadingInt(text, value), expected);
        if (expected) {
            EXPECT_EQ(value, parsed);
        }
        EXPECT_EQ(CgiKeys::leadingIntOr(text, -99), expected ? static_cast<int>(parsed) : -99);
    }
}

} // namespace
