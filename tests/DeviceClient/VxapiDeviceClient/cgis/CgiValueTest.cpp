#include "CgiValue.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace Vantora::Device;

TEST(CgiValue, ChannelIdsBecomeZeroBasedIndexes) {
    struct Case {
        const char* id;
        int index;
    } cases[] = {{"1", 0}, {"4", 3}, {"16", 15}, {"0", -1}, {"2x", 1}, {" 3", 2}, {"+5", 4}, {"x2", 0}, {"", 0},
                 {"99999999999", 0}, {"-2147483648", 0}, {"2147483647", 2147483646}};
    for (const auto& c : cases) {
        EXPECT_EQ(toCgiChannel(c.id), c.index) << '"' << c.id << '"';
    }
}

TEST(CgiValue, OnlyPositiveNumbersReadAsChannels) {
    const struct {
        const char* id;
        bool reads;
        int index;
    } cases[] = {{"1", true, 0},   {"16", true, 15}, {"2147483647", true, 2147483646}, {"0", false, 0},
                 {"-1", false, 0}, {"+5", false, 0}, {" 3", false, 0},  {"2x", false, 0},
                 {"x2", false, 0}, {"", false, 0},   {"2147483648", false, 0}};
    for (const auto& c : cases) {
        int index = 0;
        EXPECT_EQ(readCgiChannel(c.id, index), c.reads) << '"' << c.id << '"';
        if (c.reads) {
            EXPECT_EQ(index, c.index) << '"' << c.id << '"';
        }
    }
}

TEST(CgiValue, EncodesAllButUnreservedBytesInUpperCase) {
    EXPECT_EQ(encodeCgiValue("aZ09-._~"), "aZ09-._~");
    EXPECT_EQ(encodeCgiValue("a b&c=d?e#f%/+"), "a%20b%26c%3Dd%3Fe%23f%25%2F%2B");
    EXPECT_EQ(encodeCgiValue(std::string("\r\n\0\xFF", 4)), "%0D%0A%00%FF");
}

TEST(CgiValue, IsoTextBothWays) {
    struct Case {
        const char* text;
        std::int64_t msec;
    } cases[] = {
        {"1970-01-01T00:00:00Z", 0},
        {"2024-05-01T13:45:00Z", 1714571100000},
        {"2024-02-29T23:59:59.999Z", 1709251199999},
        {"2024-05-01T15:45:00+02:00", 1714571100000},
        {"2024-05-01T08:15:00-0530", 1714571100000},
        {"2024-05-01T13:45:00.5Z", 1714571100500},
        {"1969-12-31T23:59:59Z", -1000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fromIsoText(c.text), c.msec) << c.text;
    }
    EXPECT_EQ(toIsoUtcText(1714571100999), "2024-05-01T13:45:00Z");
    EXPECT_EQ(toIsoUtcText(0), "1970-01-01T00:00:00Z");
    EXPECT_EQ(toIsoUtcText(-1), "1969-12-31T23:59:59Z");
    EXPECT_EQ(toIsoUtcText(1709251199999), "2024-02-29T23:59:59Z");
}

TEST(CgiValue, UnreadableIsoTextIsZero) {
    for (const char* text : {"", "2024-05-01", "2024-13-01T00:00:00Z", "2023-02-29T00:00:00Z", "2024-05-01T24:00:00Z",
                             "2024-05-01T00:00:00Q", "2024-05-01T00:00:00Z junk", "2024-05-01T00:00:00+2"}) {
        EXPECT_EQ(fromIsoText(text), 0) << text;
    }
}

TEST(CgiValue, IsoTextWithoutZoneIsLocalTime) {
    const char* old = std::getenv("TZ");
    const std::string saved = old != nullptr ? old : "";
    setenv("TZ", "UTC-3", 1); // three hours east of UTC
    tzset();
    EXPECT_EQ(fromIsoText("2024-05-01T16:45:00"), 1714571100000);
    if (old != nullptr) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST(CgiValue, SplitsKeepOrDropEmptyPieces) {
    EXPECT_EQ(splitKeepingEmpty("a..b.", '.'), (std::vector<std::string_view>{"a", "", "b", ""}));
    EXPECT_EQ(splitDroppingEmpty(".a..b.", '.'), (std::vector<std::string_view>{"a", "b"}));
}

} // namespace
