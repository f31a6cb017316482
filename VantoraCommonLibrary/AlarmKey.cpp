/*
 * Joins device, optional channel and alarm ids with underscores and splits such keys again.
 * Splitting runs from the right, so a device id may itself contain underscores. A key that does
 * not fit gives a default-constructed AlarmKey.
 */
#include "AlarmKey.h"

namespace Vantora::Library {

namespace {
constexpr char kSeparator = '_';

// Splits at the last "_" into a head and a non-empty id; false without one.
bool splitLast(std::string_view key, std::string_view& head, std::string_view& id) {
    const std::size_t separator = key.rfind(kSeparator);
    // Refuses "cam" and "cam_" alike: no separator, or nothing after it.
    if (separator == std::string_view::npos || separator + 1 == key.size()) {
        return false;
    }
    head = key.substr(0, separator);
    id = key.substr(separator + 1);
    return true;
}
} // namespace

AlarmKey AlarmKey::parse(std::string_view key) {
    std::string_view device;
    std::string_view alarm;
    if (!splitLast(key, device, alarm) || device.empty()) {
        return AlarmKey();
    }
    return AlarmKey(std::string(device), std::string(), std::string(alarm));
}

AlarmKey AlarmKey::parse(const QString& key) {
    return parse(key.toStdString());
}

AlarmKey AlarmKey::parseWithChannel(std::string_view key) {
    std::string_view head;
    std::string_view alarm;
    std::string_view device;
    std::string_view channel;
    // "cam_1_2_5" gives alarm 5, channel 2 and device "cam_1"; parse would take "cam_1_2" as the
    // device.
    if (!splitLast(key, head, alarm) || !splitLast(head, device, channel) || device.empty()) {
        return AlarmKey();
    }
    return AlarmKey(std::string(device), std::string(channel), std::string(alarm));
}

AlarmKey AlarmKey::parseWithChannel(const QString& key) {
    return parseWithChannel(key.toStdString());
}

std::string AlarmKey::join(std::string_view deviceID, std::string_view alarmID) {
    std::string key;
    key.reserve(deviceID.size() + 1 + alarmID.size());
    key.append(deviceID).append(1, kSeparator).append(alarmID);
    return key;
}

std::string AlarmKey::join(std::string_view deviceID, std::string_view channelID, std::string_view alarmID) {
    // Joining "cam_1", "2" and "5" goes through "cam_1_2" to "cam_1_2_5", the form
    // parseWithChannel takes apart.
    return join(join(deviceID, channelID), alarmID);
}

} // namespace Vantora::Library
