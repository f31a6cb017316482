#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vantora::Device {

// The key=value lines of a CGI reply, read once and looked up by whole key.
class NameValueText {
public:
    explicit NameValueText(unsigned bucketCount = 0);

    // Adds the lines of `text` to what is held; always true.
    bool Read(const std::string& text);
    void Clear();

    std::optional<std::string> getStringValue(const std::string& key) const;
    std::string getString(const std::string& key) const;
    // -1 when the value does not start with a decimal int.
    std::optional<int> getIntValue(const std::string& key) const;
    int getInt(const std::string& key) const;
    // True exactly when the value is "True" in any letter case.
    std::optional<bool> getBoolValue(const std::string& key) const;
    bool getBool(const std::string& key, bool defaultValue) const;

    // One entry per key: the value of its first line.
    std::unordered_map<std::string, std::string> valueMap;
    // Every accepted line in reply order, repeated keys included.
    std::vector<std::pair<std::string, std::string>> pairList;
};

} // namespace Vantora::Device
