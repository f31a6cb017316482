#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <utility>

namespace Vantora::Library {

// The key that names one camera channel wherever a single text must: its device id, "_" and
// its channel id ("d1_2"). Mapping items, tree rows, drag payloads and the filters of the
// lists all use it. A device id may hold "_" itself and a channel id is a channel number
// (digits only), so the key splits at its last "_".
class ChannelKey {
public:
    ChannelKey() = default;

    // The ids of key; an invalid key for text without "_", with an empty device id, or with a
    // channel id that is empty or holds anything but the digits 0-9.
    static ChannelKey parse(std::string_view key);
    static ChannelKey parse(const QString& key);
    // The key of a device id and a channel id as every stored key was made, whatever they hold.
    static std::string join(std::string_view deviceID, std::string_view channelID);
    static QString join(const QString& deviceID, const QString& channelID);

    bool isValid() const { return !m_deviceID.empty(); }
    const std::string& deviceID() const { return m_deviceID; }
    const std::string& channelID() const { return m_channelID; }
    QString deviceId() const { return QString::fromStdString(m_deviceID); }
    QString channelId() const { return QString::fromStdString(m_channelID); }
    // The joined key; empty for an invalid key.
    std::string toString() const;

private:
    ChannelKey(std::string deviceID, std::string channelID)
        : m_deviceID(std::move(deviceID)), m_channelID(std::move(channelID)) {}

    std::string m_deviceID;
    std::string m_channelID;
};

} // namespace Vantora::Library
