#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <utility>

namespace Vantora::Library {

// The keys that name an alarm port wherever a single text must (the event-rule editor's
// trees): a device's alarm input or alarm output by its device id, "_" and its id
// ("device_alarm", "device_output"), and a recorder channel's network alarm input by its
// device id, "_", its channel id, "_" and its id ("device_channel_alarm"). A device id may
// hold "_" itself, while channel and alarm ids never do (the device client numbers them), so
// a key splits at its last "_", and the channel form at its last two.
class AlarmKey {
public:
    AlarmKey() = default;

    // "device_alarm" and "device_output": an invalid key for text without "_", or with an
    // empty device or alarm id.
    static AlarmKey parse(std::string_view key);
    static AlarmKey parse(const QString& key);
    // "device_channel_alarm": an invalid key for text with fewer than two "_", or with an
    // empty device, channel or alarm id.
    static AlarmKey parseWithChannel(std::string_view key);
    static AlarmKey parseWithChannel(const QString& key);
    // The keys as every stored key was made, whatever the ids hold.
    static std::string join(std::string_view deviceID, std::string_view alarmID);
    static std::string join(std::string_view deviceID, std::string_view channelID, std::string_view alarmID);

    bool isValid() const { return !m_deviceID.empty(); }
    bool hasChannel() const { return !m_channelID.empty(); }
    const std::string& deviceID() const { return m_deviceID; }
    const std::string& channelID() const { return m_channelID; }
    const std::string& alarmID() const { return m_alarmID; }

private:
    AlarmKey(std::string deviceID, std::string channelID, std::string alarmID)
        : m_deviceID(std::move(deviceID)),
          m_channelID(std::move(channelID)),
          m_alarmID(std::move(alarmID)) {}

    std::string m_deviceID;
    std::string m_channelID;
    std::string m_alarmID;
};

} // namespace Vantora::Library
