#include "CgiKeys.h"

#include "TextCodec.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace Vantora::Device::CgiKeys {

std::vector<std::string> split(const std::string& key, char separator) {
    std::vector<std::string> parts;
    parts.reserve(static_cast<std::size_t>(std::count(key.begin(), key.end(), separator)) + 1);
    std::size_t start = 0;
    while (true) {
        const auto end = key.find(separator, start);
        if (end == std::string::npos) {
            parts.push_back(key.substr(start));
            return parts;
        }
        parts.push_back(key.substr(start, end - start));
        start = end + 1;
    }
}

bool leadingInt(const std::string& text, int& value) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long parsed = std::strtol(begin, &end, 10);
    if (end == begin || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

int leadingIntOr(const std::string& text, int fallback) {
    int value = 0;
    return leadingInt(text, value) ? value : fallback;
}

bool flag(const std::string& value) { return Library::EqualsNoCase(value, "true"); }

} // namespace Vantora::Device::CgiKeys
