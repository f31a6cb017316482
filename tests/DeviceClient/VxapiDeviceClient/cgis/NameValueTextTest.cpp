#include "NameValueText.h"

#include <gtest/gtest.h>

namespace {

using Vantora::Device::NameValueText;

TEST(NameValueText, ReadsKeyValueLines) {
    NameValueText text;
    EXPECT_TRUE(text.Read("A=1\r\nB = x=y \r\n=5\r\nA=2\r\n\"Comment=1\r\nChannel\r\nLast=end"));
    EXPECT_EQ(text.getString("A"), "1");
    EXPECT_EQ(text.getString("B"), "x=y");
    EXPECT_EQ(text.getString(""), "5");
    EXPECT_EQ(text.getString("Last"), "end");
    EXPECT_FALSE(text.getStringValue("\"Comment").has_value());
    EXPECT_FALSE(text.getStringValue("Channel").has_value());
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"A", "1"}, {"B", "x=y"}, {"", "5"}, {"A", "2"}, {"Last", "end"}};
    EXPECT_EQ(text.pairList, pairs);
    EXPECT_TRUE(text.Read(""));
    EXPECT_EQ(text.pairList.size(), pairs.size());
    text.Clear();
    EXPECT_TRUE(text.valueMap().empty());
    EXPECT_TRUE(text.pairList.empty());
}

TEST(NameValueText, ConvertsValuesWithDefinedDefaults) {
    NameValueText text;
    text.Read("Neg=-7\nMixed=12abc\nWord=abc\nEmpty=\nHuge=99999999999\nUpper=TRUE\nLower=true\nOne=1\nLonger=Truex\n");
    struct IntCase {
        const char* key;
        std::optional<int> value;
        int plain;
    } const ints[] = {{"Neg", -7, -7},  {"Mixed", 12, 12}, {"Word", -1, -1},
                      {"Empty", -1, -1}, {"Huge", -1, -1}, {"Absent", std::nullopt, 0}};
    for (const auto& c : ints) {
        EXPECT_EQ(text.getIntValue(c.key), c.value) << c.key;
        EXPECT_EQ(text.getInt(c.key), c.plain) << c.key;
    }
    struct BoolCase {
        const char* key;
        std::optional<bool> value;
    } const bools[] = {{"Upper", true},  {"Lower", true},  {"One", false},
                       {"Longer", false}, {"Empty", false}, {"Absent", std::nullopt}};
    for (const auto& c : bools) {
        EXPECT_EQ(text.getBoolValue(c.key), c.value) << c.key;
    }
    EXPECT_TRUE(text.getBool("Absent", true));
    EXPECT_FALSE(text.getBool("Absent", false));
    EXPECT_FALSE(text.getBool("One", true));
}

// The map of keys is made when first asked for; a later Read adds its lines to it, and a
// key's first value stays, whichever Read it came from.
TEST(NameValueText, LookupsSeeEveryReadSinceTheLastClear) {
    NameValueText text;
    text.Read("A=1\nB=2");
    EXPECT_EQ(text.getString("A"), "1");
    text.Read("A=3\nC=4");
    EXPECT_EQ(text.getString("A"), "1");
    EXPECT_EQ(text.getString("C"), "4");
    EXPECT_EQ(text.valueMap().size(), 3u);
    text.Clear();
    text.Read("C=5");
    EXPECT_EQ(text.getString("C"), "5");
    EXPECT_FALSE(text.getStringValue("A").has_value());
}

} // namespace
