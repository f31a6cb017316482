#include "ChannelKey.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

using namespace Vantora::Library;

namespace {

struct KeyCase {
    const char* key;
    bool valid;
    const char* device;
    const char* channel;
};

class ChannelKeyParse : public ::testing::TestWithParam<KeyCase> {};

// Both parsers (std::string and QString) read a key alike, and a valid key joins back to the
// very text it was read from, so stored keys keep their form.
TEST_P(ChannelKeyParse, SplitsAtTheLastUnderscoreBeforeTheChannelNumber) {
    const KeyCase& c = GetParam();
    const ChannelKey key = ChannelKey::parse(std::string(c.key));
    EXPECT_EQ(key.isValid(), c.valid);
    EXPECT_EQ(key.deviceID(), c.device);
    EXPECT_EQ(key.channelID(), c.channel);

    const ChannelKey fromQt = ChannelKey::parse(QString::fromUtf8(c.key));
    EXPECT_EQ(fromQt.isValid(), c.valid);
    EXPECT_EQ(fromQt.deviceId(), QString::fromUtf8(c.device));
    EXPECT_EQ(fromQt.channelId(), QString::fromUtf8(c.channel));

    if (c.valid) {
        EXPECT_EQ(ChannelKey::join(key.deviceID(), key.channelID()), c.key);
        EXPECT_EQ(ChannelKey::join(fromQt.deviceId(), fromQt.channelId()), QString::fromUtf8(c.key));
        EXPECT_EQ(key.toString(), c.key);
    } else {
        EXPECT_TRUE(key.toString().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ChannelKeyParse,
    ::testing::Values(
        // plain ids
        KeyCase{"d1_1", true, "d1", "1"},
        KeyCase{"3f2a9c4e-7b1d-4e55-9a0c-1b2c3d4e5f60_16", true, "3f2a9c4e-7b1d-4e55-9a0c-1b2c3d4e5f60", "16"},
        // device ids holding one and several "_"
        KeyCase{"nvr_a_1", true, "nvr_a", "1"},
        KeyCase{"site_1_nvr_2_12", true, "site_1_nvr_2", "12"},
        KeyCase{"a__3", true, "a_", "3"},
        KeyCase{"__7", true, "_", "7"},
        KeyCase{"cam_", false, "", ""},
        // channel 0 and large, leading zeros kept as written
        KeyCase{"d1_0", true, "d1", "0"},
        KeyCase{"d1_007", true, "d1", "007"},
        KeyCase{"d1_18446744073709551616", true, "d1", "18446744073709551616"},
        // malformed: no "_", empty device, no or non-digit channel
        KeyCase{"", false, "", ""},
        KeyCase{"d1", false, "", ""},
        KeyCase{"_1", false, "", ""},
        KeyCase{"_", false, "", ""},
        KeyCase{"d1_", false, "", ""},
        KeyCase{"d1_1a", false, "", ""},
        KeyCase{"d1_a1", false, "", ""},
        KeyCase{"d1_1_x", false, "", ""},
        KeyCase{"d1_-1", false, "", ""},
        KeyCase{"d1_+1", false, "", ""},
        KeyCase{"d1_ 1", false, "", ""},
        KeyCase{"d1_1 ", false, "", ""},
        KeyCase{"d1_\xd9\xa1", false, "", ""}));  // an Arabic-Indic one is no channel number

// join puts the ids together as every stored key was made, whatever they hold.
TEST(ChannelKey, JoinKeepsTheIdsAsTheyAre) {
    EXPECT_EQ(ChannelKey::join(std::string("nvr_a"), std::string("1")), "nvr_a_1");
    EXPECT_EQ(ChannelKey::join(std::string("d1"), std::string()), "d1_");
    EXPECT_EQ(ChannelKey::join(QStringLiteral("k\u00e4m_\u00fc"), QStringLiteral("2")),
              QStringLiteral("k\u00e4m_\u00fc_2"));
    EXPECT_FALSE(ChannelKey().isValid());
}

} // namespace
