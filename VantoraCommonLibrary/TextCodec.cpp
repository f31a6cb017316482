#include "TextCodec.h"

#include <algorithm>
#include <cstdint>

namespace Vantora::Library {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kHexLower[] = "0123456789abcdef";
constexpr char kHexUpper[] = "0123456789ABCDEF";

// The 6-bit value of a Base64 character; -1 outside the alphabet.
int base64Value(unsigned char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

// Collects 6-bit values into bytes.
struct Base64Bytes {
    explicit Base64Bytes(std::size_t characters) { bytes.reserve(characters * 3 / 4); }

    void Add(int value) {
        bits = ((bits << 6) | static_cast<std::uint32_t>(value)) & 0xFFFFFFu;
        pending += 6;
        if (pending >= 8) {
            pending -= 8;
            bytes += static_cast<char>((bits >> pending) & 0xFF);
        }
    }
    bool StrayBits() const { return pending > 0 && (bits & ((1u << pending) - 1)) != 0; }

    std::string bytes;
    std::uint32_t bits = 0;
    int pending = 0;
};

bool isAsciiAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isHexDigit(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

bool isUnreserved(char c) {
    return isAsciiAlnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' || c == '~';
}

void appendEscape(std::string& out, char c, const char* digits) {
    const auto u = static_cast<unsigned char>(c);
    out += '%';
    out += digits[u >> 4];
    out += digits[u & 0x0f];
}

} // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            v = (v << 8) | (k < n ? static_cast<std::uint8_t>(bytes[i + k]) : 0u);
        }
        // n bytes fill n + 1 characters; "=" pads the group to four.
        for (std::size_t k = 0; k < 4; ++k) {
            out += k <= n ? kAlphabet[(v >> (18 - 6 * k)) & 0x3F] : '=';
        }
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    }
    const std::string_view data = text.substr(0, text.size() - padding);
    Base64Bytes out(data.size());
    for (const char c : data) {
        const int v = base64Value(static_cast<unsigned char>(c));
        if (v < 0) {
            return std::nullopt;
        }
        out.Add(v);
    }
    // Bits left below the last whole byte must be zero, or two texts would decode alike.
    if (out.StrayBits()) {
        return std::nullopt;
    }
    return std::move(out.bytes);
}

std::string Base64DecodeLenient(std::string_view text) {
    Base64Bytes out(text.size());
    for (const char c : text) {
        const int v = base64Value(static_cast<unsigned char>(c));
        if (v >= 0) {
            out.Add(v);
        } else if (c != '=' && kAsciiSpace.find(c) == std::string_view::npos) {
            break;
        }
    }
    return std::move(out.bytes);
}

std::string HexLower(const unsigned char* data, std::size_t size) {
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out += kHexLower[data[i] >> 4];
        out += kHexLower[data[i] & 0x0f];
    }
    return out;
}

bool IsRequestTargetChar(char c) {
    if (isAsciiAlnum(static_cast<unsigned char>(c))) {
        return true;
    }
    switch (c) {
    case '!': case '$': case '&': case '-': case '.': case '/': case ':': case ';':
    case '=': case '?': case '@': case '[': case '\\': case ']': case '_': case '~':
        return true;
    default:
        return false;
    }
}

std::string PercentEncodeTarget(std::string_view text, Escapes escapes) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (escapes == Escapes::Keep && c == '%' && i + 2 < text.size() && isHexDigit(text[i + 1]) &&
            isHexDigit(text[i + 2])) {
            out.append(text.substr(i, 3));
            i += 2;
        } else if (IsRequestTargetChar(c)) {
            out += c;
        } else {
            appendEscape(out, c, kHexLower);
        }
    }
    return out;
}

std::string PercentEncodeValue(std::string_view text, HexCase hexCase) {
    const char* digits = hexCase == HexCase::Upper ? kHexUpper : kHexLower;
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (isUnreserved(c)) {
            out += c;
        } else {
            appendEscape(out, c, digits);
        }
    }
    return out;
}

char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

char ToUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) { return ToLowerAscii(c); });
    return out;
}

std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) { return ToUpperAscii(c); });
    return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

std::string_view Trim(std::string_view text, std::string_view space) {
    // Most texts have nothing to trim: two tests of their ends, not a search of `space` for
    // every byte.
    const bool ascii = space == kAsciiSpace;
    const auto isSpace = [&](char c) {
        return ascii ? (c == ' ' || (c >= '\t' && c <= '\r')) : space.find(c) != std::string_view::npos;
    };
    std::size_t first = 0;
    std::size_t end = text.size();
    while (first < end && isSpace(text[first])) {
        ++first;
    }
    if (first == end) {
        return {};
    }
    while (isSpace(text[end - 1])) {
        --end;
    }
    return text.substr(first, end - first);
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The length of the sequence and the range of its second byte, which rules out
        // overlong forms, surrogates and values above U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (text.size() - i < length) {
            return false;
        }
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high) {
            return false;
        }
        for (std::size_t k = 2; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next < 0x80 || next > 0xBF) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

} // namespace Vantora::Library
