#include "MacConverter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using omnaro::CMacConverter;

TEST(MacConverter, CrcMatchesItsCheckValue) {
    EXPECT_EQ(omnaro::crc16_ccitt("123456789", 9), 0x29B1);
    EXPECT_EQ(omnaro::crc16_ccitt("", 0), 0xFFFF);
    EXPECT_EQ(omnaro::crc16tab[1], 0x1021);
    EXPECT_EQ(omnaro::crc16tab[2], 0x2042);
}

TEST(MacConverter, WorkedExampleRoundTrips) {
    const std::string serial = omnaro::GenerateSerialNumber("00:00:5E:00:53:01");
    EXPECT_EQ(serial, "AAA1AFV8AAFCDAB6");
    const std::string uid = omnaro::ToUid("00:00:5E:00:53:01");
    EXPECT_EQ(uid, "sips:AAA1AFV8AAFCDAB6.NVR.STAVLOR@" + omnaro::GetSipDomain());
    EXPECT_EQ(omnaro::ToMac(uid), "00:00:5E:00:53:01");
}

struct SerialCase {
    const char* mac;
    const char* serial;  // empty when the MAC does not convert
};

TEST(MacConverter, SerialNumbersOfMacTexts) {
    const std::string upper = omnaro::GenerateSerialNumber("0A1B2C3D4E5F");
    const SerialCase cases[] = {
        {"00005E005301", "AAA1AFV8AAFCDAB6"},
        {"00:00:5e:00:53:01", "AAA1AFV8AAFCDAB6"},  // lower case, colons
        {"0a1b2c3d4e5f", upper.c_str()},
        {"00-00-5E-00-53-01", ""},                    // only colons are removed
        {"00005E00530G", ""},
        {"00005E00530", ""},
        {"00005E0053011", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(omnaro::GenerateSerialNumber(c.mac), c.serial) << c.mac;
    }
    CMacConverter converter;
    EXPECT_STREQ(converter.ConvertToSN(nullptr), "");
}

TEST(MacConverter, DigitFBecomesWAndBack) {
    EXPECT_EQ(omnaro::transform_mac_char('F'), 'W');
    EXPECT_EQ(omnaro::transform_mac_char('f'), 'W');
    EXPECT_EQ(omnaro::transform_sn_char('W'), 'F');
    EXPECT_EQ(omnaro::transform_mac_char('G'), 0);
    EXPECT_EQ(omnaro::transform_sn_char('K'), 0);
    CMacConverter converter;
    const std::string serial = converter.ConvertToSN("FFFFFFFFFFFF");
    EXPECT_EQ(serial.substr(0, 3), "WWW");
    EXPECT_STREQ(converter.ConvertToMAC(serial.c_str()), "FFFFFFFFFFFF");
}

TEST(MacConverter, SerialsThatDoNotCheckGiveNoMac) {
    CMacConverter converter;
    const char* cases[] = {
        "AAA1AFV8AAFcDAB6",  // check character typed in lower case
        "AAA1AFV8AAFCDAB",   // 15 characters
        "AAA1AFV8AAFCDAB6A", // 17 characters
        "AAA1AFV8AAFCDAC6",  // one data character changed
    };
    for (const char* serial : cases) {
        EXPECT_STREQ(converter.ConvertToMAC(serial), "") << serial;
    }
    EXPECT_STREQ(converter.ConvertToMAC(nullptr), "");
}

TEST(MacConverter, UidsThatDoNotParse) {
    std::string serial = "kept", second, third, domain;
    EXPECT_FALSE(omnaro::ParseUserID("sip:AAA1AFV8AAFCDAB6.NVR.STAVLOR@x", serial, second, third, domain));
    EXPECT_EQ(serial, "kept");
    EXPECT_FALSE(omnaro::ParseUserID("sips:AAA1AFV8AAFCDAB6.NVR.STAVLOR", serial, second, third, domain));
    EXPECT_EQ(omnaro::ToMac("AAA1AFV8AAFCDAB6"), "");
    EXPECT_EQ(omnaro::ToMac("sips:AAA1AFV8AAFCDAC6.NVR.STAVLOR@d"), "");
    EXPECT_EQ(omnaro::ToUid("00:00:5E:00:53:0G"), "sips:.NVR.STAVLOR@" + omnaro::GetSipDomain());

    ASSERT_TRUE(omnaro::ParseUserID("sips:S.NVR.STAVLOR@dom.example", serial, second, third, domain));
    EXPECT_EQ(serial, "S");
    EXPECT_EQ(second, "NVR");
    EXPECT_EQ(third, "STAVLOR");
    EXPECT_EQ(domain, "dom.example");
}

} // namespace
