/*
 * Runs one table of alarm keys through both parsers and through the join that rebuilds the text. A
 * key is cut at its last underscore, or at its last two when it names a channel, so whatever
 * stands before them, underscores included, is the device ID. The text alone does not tell which
 * form it has; the caller picks the parser.
 */
#include "AlarmKey.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

using namespace Vantora::Library;

namespace {

struct KeyCase {
    const char* key;
    bool withChannel; // the "device_channel_alarm" form, else "device_alarm" / "device_output"
    bool valid;
    // An invalid key has to leave all three IDs empty, not partly filled.
    const char* device;
    const char* channel;
    const char* alarm;
};

class AlarmKeyParse : public ::testing::TestWithParam<KeyCase> {};

// Both parsers (std::string and QString) read a key alike, and a valid key joins back to the
// very text it was read from, so stored keys keep their form.
TEST_P(AlarmKeyParse, SplitsFromTheEndByTheFormOfTheKey) {
    const KeyCase& c = GetParam();
    const AlarmKey key =
        c.withChannel ? AlarmKey::parseWithChannel(std::string(c.key)) : AlarmKey::parse(std::string(c.key));
    const AlarmKey fromQt = c.withChannel ? AlarmKey::parseWithChannel(QString::fromUtf8(c.key))
                                          : AlarmKey::parse(QString::fromUtf8(c.key));
    for (const AlarmKey* parsed : {&key, &fromQt}) {
        EXPECT_EQ(parsed->isValid(), c.valid);
        EXPECT_EQ(parsed->deviceID(), c.device);
        EXPECT_EQ(parsed->channelID(), c.channel);
        EXPECT_EQ(parsed->alarmID(), c.alarm);
        // The channel counts as present exactly when its ID is not empty.
        EXPECT_EQ(parsed->hasChannel(), *c.channel != '\0');
    }
    // Only valid keys are joined, as an invalid one has lost its text: its IDs are empty.
    if (c.valid) {
        EXPECT_EQ(c.withChannel ? AlarmKey::join(key.deviceID(), key.channelID(), key.alarmID())
                                : AlarmKey::join(key.deviceID(), key.alarmID()),
                  c.key);
    }
}

// "a___3_1" with channel: the last underscore splits off 1, the one before it 3, and "a__" is
// left. "d1__1" has two underscores but nothing between them, so its channel would be empty and
// the key is invalid; "a__3", read without channel, is valid and gives "a_" and "3".
INSTANTIATE_TEST_SUITE_P(Keys, AlarmKeyParse,
                         ::testing::Values(
                             // a device's alarm input or output
                             KeyCase{"d1_1", false, true, "d1", "", "1"},
                             KeyCase{"3f2a9c4e-7b1d-4e55-9a0c-1b2c3d4e5f60_16", false, true,
                                     "3f2a9c4e-7b1d-4e55-9a0c-1b2c3d4e5f60", "", "16"},
                             KeyCase{"nvr_a_1", false, true, "nvr_a", "", "1"},
                             KeyCase{"site_1_nvr_2_12", false, true, "site_1_nvr_2", "", "12"},
                             KeyCase{"a__3", false, true, "a_", "", "3"}, KeyCase{"d2_o1", false, true, "d2", "", "o1"},
                             KeyCase{"k\xc3\xa4m_\xc3\xbc_2", false, true, "k\xc3\xa4m_\xc3\xbc", "", "2"},
                             // a channel's network alarm input
                             KeyCase{"d1_3_1", true, true, "d1", "3", "1"},
                             KeyCase{"nvr_a_3_1", true, true, "nvr_a", "3", "1"},
                             KeyCase{"site_1_nvr_2_16_2", true, true, "site_1_nvr_2", "16", "2"},
                             KeyCase{"a___3_1", true, true, "a__", "3", "1"},
                             // malformed: too few "_", or an empty id
                             KeyCase{"", false, false, "", "", ""}, KeyCase{"d1", false, false, "", "", ""},
                             KeyCase{"d1_", false, false, "", "", ""}, KeyCase{"_1", false, false, "", "", ""},
                             KeyCase{"_", false, false, "", "", ""}, KeyCase{"", true, false, "", "", ""},
                             KeyCase{"d1_1", true, false, "", "", ""}, KeyCase{"d1__1", true, false, "", "", ""},
                             KeyCase{"d1_3_", true, false, "", "", ""}, KeyCase{"_3_1", true, false, "", "", ""}));

} // namespace
