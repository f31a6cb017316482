/*
 * Runs a table of byte strings through IsValidUtf8 and compares each verdict with the expected
 * one. The valid rows cover every sequence length and the top code point, the invalid ones
 * overlong forms, surrogates, values out of range and broken sequences.
 */
#include "TextCodec.h"

#include <gtest/gtest.h>

namespace {

using Vantora::Library::IsValidUtf8;

TEST(Utf8Validity, WellFormedOnlyAsRfc3629Says) {
    const struct {
        const char* title;
        // A std::string carries its own length, so the row with an embedded NUL keeps all three
        // bytes.
        std::string text;
        bool valid;
    } cases[] = {
        {"empty", "", true},
        {"ASCII with NUL", std::string("a\0b", 3), true},
        {"two, three and four bytes", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", true},
        {"highest code point", "\xf4\x8f\xbf\xbf", true},
        {"lone continuation", "\x80", false},
        {"overlong slash", "\xc0\xaf", false},
        {"overlong three bytes", "\xe0\x80\xaf", false},
        {"overlong four bytes", "\xf0\x80\x80\xaf", false},
        {"surrogate", "\xed\xa0\x80", false},
        {"above U+10FFFF", "\xf4\x90\x80\x80", false},
        {"lead byte F5", "\xf5\x80\x80\x80", false},
        {"cut at the end", "ok\xe2\x82", false},
        {"bad continuation", "\xe2\x28\xa1", false},
        {"0xFF", "'\xff'", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.title;
    }
}

} // namespace
