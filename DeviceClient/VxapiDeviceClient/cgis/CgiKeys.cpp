#include "CgiKeys.h"

#include "TextCodec.h"

#include <climits>
#include <cstdint>

namespace Vantora::Device::CgiKeys {

KeyParts split(std::string_view key, char separator) {
    KeyParts parts;
    std::size_t start = 0;
    while (true) {
        const auto end = key.find(separator, start);
        const std::string_view part = key.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (parts.m_count < KeyParts::kKept) {
            parts.m_parts[parts.m_count] = part;
        }
        ++parts.m_count;
        parts.m_last = part;
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

bool leadingInt(std::string_view text, int& value) {
    // What strtol in base 10 accepts, then the int range: white space as isspace in the C
    // locale, one sign, at least one digit.
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    const std::size_t digits = at;
    std::int64_t magnitude = 0;
    constexpr std::int64_t kBeyond = std::int64_t(INT_MAX) + 2;  // past either end of the range
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        if (magnitude < kBeyond) {
            magnitude = magnitude * 10 + (text[at] - '0');
        }
        ++at;
    }
    if (at == digits) {
        return false;
    }
    const std::int64_t parsed = negative ? -magnitude : magnitude;
    if (parsed < INT_MIN || parsed > INT_MAX) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

int leadingIntOr(std::string_view text, int fallback) {
    int value = 0;
    return leadingInt(text, value) ? value : fallback;
}

bool flag(std::string_view value) { return Library::EqualsNoCase(value, "true"); }

} // namespace Vantora::Device::CgiKeys
