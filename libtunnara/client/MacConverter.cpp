#include "MacConverter.h"

#include <cstdio>
#include <cstring>
#include <mutex>

namespace omnaro {

namespace {

constexpr int kMacDigits = 12;
constexpr int kSerialLength = 16;

std::mutex gDomainLock;
std::string& domainSetting() {
    static std::string* domain = new std::string("sip.stavlor.local");
    return *domain;
}

bool isHexDigit(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

} // namespace

int crc16_ccitt(const void* data, int len) {
    uint16_t crc = 0xFFFF;
    if (!data || len <= 0) {
        return crc;
    }
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (int i = 0; i < len; ++i) {
        crc = static_cast<uint16_t>((crc << 8) ^ crc16tab[static_cast<size_t>(((crc >> 8) ^ bytes[i]) & 0xFF)]);
    }
    return crc;
}

unsigned char transform_mac_char(unsigned char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned char>(c + 17);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<unsigned char>('R' + (c - 'A'));
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<unsigned char>('R' + (c - 'a'));
    }
    return 0;
}

unsigned char transform_sn_char(unsigned char c) {
    if (c >= 'A' && c <= 'J') {
        return static_cast<unsigned char>('0' + (c - 'A'));
    }
    if (c >= 'R' && c <= 'W') {
        return static_cast<unsigned char>('A' + (c - 'R'));
    }
    return 0;
}

CMacConverter::CMacConverter() {
    std::memset(m_mac, 0, sizeof(m_mac));
    std::memset(m_serial, 0, sizeof(m_serial));
}

CMacConverter::~CMacConverter() = default;

const char* CMacConverter::ConvertToSN(const char* mac) {
    std::memset(m_serial, 0, sizeof(m_serial));
    if (!mac || std::strlen(mac) != kMacDigits) {
        return m_serial;
    }
    char data[kMacDigits];
    for (int i = 0; i < kMacDigits; ++i) {
        const unsigned char c = static_cast<unsigned char>(mac[i]);
        if (!isHexDigit(c)) {
            return m_serial;
        }
        data[i] = static_cast<char>(transform_mac_char(c));
    }
    char check[8];
    std::snprintf(check, sizeof(check), "%04X", static_cast<unsigned>(crc16_ccitt(data, kMacDigits)));
    for (int group = 0; group < 4; ++group) {
        std::memcpy(m_serial + group * 4, data + group * 3, 3);
        m_serial[group * 4 + 3] = check[group];
    }
    return m_serial;
}

const char* CMacConverter::ConvertToMAC(const char* serial) {
    std::memset(m_mac, 0, sizeof(m_mac));
    if (!serial || std::strlen(serial) != kSerialLength) {
        return m_mac;
    }
    char data[kMacDigits];
    char given[4];
    for (int group = 0; group < 4; ++group) {
        std::memcpy(data + group * 3, serial + group * 4, 3);
        given[group] = serial[group * 4 + 3];
    }
    char check[8];
    std::snprintf(check, sizeof(check), "%04X", static_cast<unsigned>(crc16_ccitt(data, kMacDigits)));
    if (std::memcmp(check, given, 4) != 0) {
        return m_mac;
    }
    for (int i = 0; i < kMacDigits; ++i) {
        const unsigned char digit = transform_sn_char(static_cast<unsigned char>(data[i]));
        if (!digit) {
            std::memset(m_mac, 0, sizeof(m_mac));
            return m_mac;
        }
        m_mac[i] = static_cast<char>(digit);
    }
    return m_mac;
}

void SetSipDomain(const std::string& domain) {
    std::lock_guard<std::mutex> lock(gDomainLock);
    domainSetting() = domain;
}

std::string GetSipDomain() {
    std::lock_guard<std::mutex> lock(gDomainLock);
    return domainSetting();
}

std::string GenerateSerialNumber(std::string mac) {
    std::string digits;
    for (char c : mac) {
        if (c != ':') {
            digits.push_back(c);
        }
    }
    CMacConverter converter;
    return converter.ConvertToSN(digits.c_str());
}

std::string ToUid(std::string mac) {
    return "sips:" + GenerateSerialNumber(mac) + ".NVR.STAVLOR" + "@" + GetSipDomain();
}

bool ParseUserID(std::string uid, std::string& serial, std::string& second, std::string& third, std::string& domain) {
    char a[100] = {0};
    char b[100] = {0};
    char c[100] = {0};
    char d[100] = {0};
    std::sscanf(uid.c_str(), "sips:%99[^.].%99[^.].%99[^@]@%99[^\n]", a, b, c, d);
    if (!a[0] || !b[0] || !c[0] || !d[0]) {
        return false;
    }
    serial = a;
    second = b;
    third = c;
    domain = d;
    return true;
}

std::string ToMac(std::string uid) {
    std::string serial, second, third, domain;
    if (!ParseUserID(uid, serial, second, third, domain)) {
        return std::string();
    }
    CMacConverter converter;
    const std::string digits = converter.ConvertToMAC(serial.c_str());
    if (digits.empty()) {
        return std::string();
    }
    std::string mac;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && i % 2 == 0) {
            mac.push_back(':');
        }
        mac.push_back(digits[i]);
    }
    return mac;
}

} // namespace omnaro
