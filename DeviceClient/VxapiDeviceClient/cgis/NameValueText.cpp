#include "NameValueText.h"

#include "Logging.h"
#include "MaskedText.h"
#include "TextCodec.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <tuple>

namespace Vantora::Device {

NameValueText::NameValueText(unsigned bucketCount) {
    if (bucketCount > 0) {
        m_valueMap.reserve(bucketCount);
    }
}

const std::unordered_map<std::string, std::string>& NameValueText::valueMap() const {
    if (m_mapped > pairList.size()) {
        m_valueMap.clear();
        m_mapped = 0;
    }
    for (; m_mapped < pairList.size(); ++m_mapped) {
        const auto& [key, value] = pairList[m_mapped];
        m_valueMap.try_emplace(key, value);  // the first value of a key stays
    }
    return m_valueMap;
}

bool NameValueText::Read(const std::string& text) {
    VLOG_TRACE(kNoTag, "Start of a content");
    // One entry per line at most: room for all of them at once, not grown line by line.
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    pairList.reserve(pairList.size() + lines);
    const bool trace = spdlog::default_logger_raw()->should_log(spdlog::level::trace);
    const std::string_view all(text);
    std::size_t start = 0;
    while (start < all.size()) {
        auto end = all.find('\n', start);
        if (end == std::string_view::npos) {
            end = all.size();
        }
        const std::string_view line = all.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line[0] == '"') {
            VLOG_DEBUG(kNoTag, "Comment line : {}", masked(std::string(line)));
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) {
            continue;
        }
        const std::string_view key = Library::Trim(line.substr(0, eq));
        const std::string_view value = Library::Trim(line.substr(eq + 1));
        if (trace) {
            VLOG_TRACE(kNoTag, "KEY:{}=VALUE:{}", key,
                       Library::IsSecretName(std::string(key)) ? Library::kMaskedSecret : value);
        }
        pairList.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple(value));
    }
    VLOG_TRACE(kNoTag, "End of a content");
    return true;
}

void NameValueText::Clear() {
    m_valueMap.clear();
    m_mapped = 0;
    pairList.clear();
}

std::optional<std::string> NameValueText::getStringValue(const std::string& key) const {
    const auto& map = valueMap();
    const auto it = map.find(key);
    if (it == map.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::string NameValueText::getString(const std::string& key) const { return getStringValue(key).value_or(""); }

std::optional<int> NameValueText::getIntValue(const std::string& key) const {
    const auto& map = valueMap();
    const auto it = map.find(key);
    if (it == map.end()) {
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
    const auto& map = valueMap();
    const auto it = map.find(key);
    if (it == map.end()) {
        return std::nullopt;
    }
    return Library::EqualsNoCase(it->second, "TRUE");
}

bool NameValueText::getBool(const std::string& key, bool defaultValue) const {
    return getBoolValue(key).value_or(defaultValue);
}

} // namespace Vantora::Device
