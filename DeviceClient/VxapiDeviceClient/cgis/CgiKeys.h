#pragma once

#include <string>
#include <vector>

// The rules by which per-channel key=value replies are read: keys split at every ".",
// numbers inside keys read as their leading decimal integer, flags true for "True".
namespace Vantora::Device::CgiKeys {

// Every part between dots, empty parts included ("Channel.0.Name" -> Channel, 0, Name).
std::vector<std::string> split(const std::string& key, char separator = '.');

// The leading decimal integer of `text` (leading white space and a sign allowed, anything
// after the digits ignored); false when it does not start with one or leaves int32 range.
bool leadingInt(const std::string& text, int& value);

// leadingInt, or `fallback` when the text does not convert.
int leadingIntOr(const std::string& text, int fallback);

// True exactly when `value` is "True" in any letter case.
bool flag(const std::string& value);

} // namespace Vantora::Device::CgiKeys

#include "NameValueText.h"

namespace Vantora::Device::CgiKeys {

// Walks the lines "<prefix>.<n>.<field>" of a reply in order and calls
// `handle(n, field, value)` for each whose number converts; the handler decides whether
// the field is one of its own. Lines of any other shape are passed over.
template <typename Handler>
void forEachIndexedField(const NameValueText& text, const char* prefix, Handler&& handle) {
    for (const auto& [key, value] : text.pairList) {
        const auto parts = split(key);
        int number = 0;
        if (parts.size() != 3 || parts[0] != prefix || !leadingInt(parts[1], number)) {
            continue;
        }
        handle(number, parts[2], value);
    }
}

} // namespace Vantora::Device::CgiKeys
