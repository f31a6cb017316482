#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The rules by which per-channel key=value replies are read: keys split at every ".",
// numbers inside keys read as their leading decimal integer, flags true for "True".
namespace Vantora::Device::CgiKeys {

// The parts of a key between its separators, as views into the key (which must outlive
// them), empty parts included: "Channel.0.Name" gives Channel, 0 and Name. size() counts
// every part; the first kKept of them and the last are held, which is all a reader of a
// key of known shape looks at. Nothing is copied or allocated.
class KeyParts {
public:
    static constexpr std::size_t kKept = 8;

    std::size_t size() const { return m_count; }
    // `index` below size() and kKept.
    std::string_view operator[](std::size_t index) const { return m_parts[index]; }
    std::string_view back() const { return m_last; }

private:
    friend KeyParts split(std::string_view key, char separator);
    std::array<std::string_view, kKept> m_parts{};
    std::string_view m_last;
    std::size_t m_count = 0;
};

KeyParts split(std::string_view key, char separator = '.');

// The leading decimal integer of `text` (leading white space and a sign allowed, anything
// after the digits ignored); false when it does not start with one or leaves int32 range.
bool leadingInt(std::string_view text, int& value);

// leadingInt, or `fallback` when the text does not convert.
int leadingIntOr(std::string_view text, int fallback);

// True exactly when `value` is "True" in any letter case.
bool flag(std::string_view value);

} // namespace Vantora::Device::CgiKeys

#include "NameValueText.h"

namespace Vantora::Device::CgiKeys {

// Walks the lines "<prefix>.<n>.<field>" of a reply in order and calls
// `handle(n, field, value)` for each whose number converts; the handler decides whether
// the field is one of its own. Lines of any other shape are passed over.
template <typename Handler>
void forEachIndexedField(const NameValueText& text, const char* prefix, Handler&& handle) {
    for (const auto& [key, value] : text.pairList) {
        const KeyParts parts = split(key);
        int number = 0;
        if (parts.size() != 3 || parts[0] != prefix || !leadingInt(parts[1], number)) {
            continue;
        }
        handle(number, parts[2], value);
    }
}

} // namespace Vantora::Device::CgiKeys
