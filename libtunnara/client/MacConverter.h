#pragma once

// Conversions between a recorder's MAC address, its serial number (the MAC's digits
// re-lettered, with a CRC-16 spread over four check characters) and its uid.

#include <array>
#include <cstdint>
#include <string>

namespace omnaro {

// CRC-16 with polynomial 0x1021, initial value 0xFFFF, no reflection, no final XOR.
constexpr std::array<uint16_t, 256> makeCrc16Table() {
    std::array<uint16_t, 256> table{};
    for (int n = 0; n < 256; ++n) {
        uint16_t crc = static_cast<uint16_t>(n << 8);
        for (int bit = 0; bit < 8; ++bit) {
            crc = static_cast<uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : (crc << 1));
        }
        table[static_cast<size_t>(n)] = crc;
    }
    return table;
}
inline constexpr std::array<uint16_t, 256> crc16tab = makeCrc16Table();

int crc16_ccitt(const void* data, int len);
unsigned char transform_mac_char(unsigned char c);
unsigned char transform_sn_char(unsigned char c);

class CMacConverter {
public:
    CMacConverter();
    virtual ~CMacConverter();

    // Results stay valid until the next conversion of the same kind on this object.
    const char* ConvertToSN(const char* mac);
    const char* ConvertToMAC(const char* serial);

private:
    char m_mac[1024];
    char m_serial[1024];
};

// The SIP domain appended to uids; a setting.
void SetSipDomain(const std::string& domain);
std::string GetSipDomain();

std::string GenerateSerialNumber(std::string mac);
std::string ToUid(std::string mac);
bool ParseUserID(std::string uid, std::string& serial, std::string& second, std::string& third, std::string& domain);
std::string ToMac(std::string uid);

} // namespace omnaro
