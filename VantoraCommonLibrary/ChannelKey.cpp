#include "ChannelKey.h"

namespace Vantora::Library {

namespace {
constexpr char kSeparator = '_';

bool isChannelNumber(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}
} // namespace

ChannelKey ChannelKey::parse(std::string_view key) {
    const std::size_t separator = key.rfind(kSeparator);
    if (separator == std::string_view::npos || separator == 0) {
        return ChannelKey();
    }
    const std::string_view channel = key.substr(separator + 1);
    if (!isChannelNumber(channel)) {
        return ChannelKey();
    }
    return ChannelKey(std::string(key.substr(0, separator)), std::string(channel));
}

ChannelKey ChannelKey::parse(const QString& key) { return parse(key.toStdString()); }

std::string ChannelKey::join(std::string_view deviceID, std::string_view channelID) {
    std::string key;
    key.reserve(deviceID.size() + 1 + channelID.size());
    key.append(deviceID).append(1, kSeparator).append(channelID);
    return key;
}

QString ChannelKey::join(const QString& deviceID, const QString& channelID) {
    return deviceID + QLatin1Char(kSeparator) + channelID;
}

std::string ChannelKey::toString() const { return isValid() ? join(m_deviceID, m_channelID) : std::string(); }

} // namespace Vantora::Library
