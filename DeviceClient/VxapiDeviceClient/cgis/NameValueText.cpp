#include "NameValueText.h"

#include "Logging.h"
#include "MaskedText.h"
#include "TextCodec.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace Vantora::Device {

NameValueText::NameValueText(unsigned bucketCount) {
    if (bucketCount > 0) {
        valueMap.reserve(bucketCount);
    }
}

bool NameValueText::Read(const std::string& text) {
    VLOG_TRACE("", "Start of a content");
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line[0] == '"') {
            VLOG_DEBUG("", "Comment line : {}", masked(line));
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos) {
            continue;
        }
        std::string key(Library::Trim(std::string_view(line).substr(0, eq)));
        std::string value(Library::Trim(std::string_view(line).substr(eq + 1)));
        if (spdlog::default_logger_raw()->should_log(spdlog::level::trace)) {
            VLOG_TRACE("", "KEY:{}=VALUE:{}", key, Library::IsSecretName(key) ? Library::kMaskedSecret : value);
        }
        valueMap.emplace(key, value);
        pairList.emplace_back(std::move(key), std::move(value));
    }
    VLOG_TRACE("", "End of a content");
    return true;
}

void NameValueText::Clear() {
    valueMap.clear();
    pairList.clear();
}

std::optional<std::string> NameValueText::getStringValue(const std::string& key) const {
    const auto it = valueMap.find(key);
    if (it == valueMap.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::string NameValueText::getString(const std::string& key) const { return getStringValue(key).value_or(""); }

std::optional<int> NameValueText::getIntValue(const std::string& key) const {
    const auto it = valueMap.find(key);
    if (it == valueMap.end()) {
        return std::nullopt;
    }
    const char* begin = it->second.c_str();
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    if (end == begin || errno == ERANGE || value < INT_MIN || value > INT_MAX) {
        return -1;
    }
    return static_cast<int>(value);
}

int NameValueText::getInt(const std::string& key) const { return getIntValue(key).value_or(0); }

std::optional<bool> NameValueText::getBoolValue(const std::string& key) const {
    const auto it = valueMap.find(key);
    if (it == valueMap.end()) {
        return std::nullopt;
    }
    return Library::EqualsNoCase(it->second, "TRUE");
}

bool NameValueText::getBool(const std::string& key, bool defaultValue) const {
    return getBoolValue(key).value_or(defaultValue);
}

} // namespace Vantora::Device
