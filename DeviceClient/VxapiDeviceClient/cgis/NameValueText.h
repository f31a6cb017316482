#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vantora::Device {

// The key=value lines of a CGI reply, read once and looked up by whole key. The lines are
// held once, in pairList; the map of keys is made from them at its first use after a Read,
// so a reply that is only walked line by line (the per-channel replies) is never copied.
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
    const std::unordered_map<std::string, std::string>& valueMap() const;
    // Every accepted line in reply order, repeated keys included; filled by Read only.
    std::vector<std::pair<std::string, std::string>> pairList;

private:
    mutable std::unordered_map<std::string, std::string> m_valueMap;
    mutable std::size_t m_mapped = 0;  // the leading lines of pairList already in m_valueMap
};

} // namespace Vantora::Device
