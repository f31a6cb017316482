#include "EventStatusDispatcher.h"

#include "Logging.h"

#include <string_view>
#include <vector>

namespace Vantora::Device {

namespace {

std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string joined(const std::vector<std::string_view>& pieces, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < pieces.size(); ++i) {
        if (i > from) {
            out += '.';
        }
        out.append(pieces[i]);
    }
    return out;
}

// The device's spelling of "Disappearing" in analytics keys.
std::string_view disappearing(std::string_view piece) {
    return piece == "Disappering" ? std::string_view("Disappearing") : piece;
}

bool isChannelStorageItem(std::string_view item) {
    return item == "SDFormat" || item == "SDFail" || item == "SDFull" || item == "SDInsert" || item == "SDRemove" ||
           item == "LowFps";
}

std::string concat(std::string_view a, std::string_view b) {
    std::string out(a);
    out += '.';
    out.append(b);
    return out;
}

} // namespace

EventStatusDispatcher::EventStatusDispatcher(const std::string& logPrefix) : IEventStatusDispatcher(logPrefix) {}

void EventStatusDispatcher::ParseNewEvent(const std::string& part) {
    long long eventTime = 0;
    const std::string_view text(part);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        start = end == std::string_view::npos ? text.size() : end + 1;
        if (line.empty() || line.find('=') == std::string_view::npos) {
            continue;
        }
        if (line.find("Timestamp") != std::string_view::npos) {
            eventTime = parseEventTime(std::string(splitAt(line, '=')[1]));
            continue;
        }
        if (line.find("ChangedConfigURI") != std::string_view::npos) {
            // The notice text follows "ChangedConfigURI" and one more character, the "=".
            const std::string uri(line.size() > 17 ? line.substr(17) : std::string_view());
            if (m_configUriHandler) {
                m_configUriHandler(uri);
            }
            continue;
        }
        const std::size_t equals = line.find('=');
        if (line.find('=', equals + 1) != std::string_view::npos) {
            continue;
        }
        const bool state = line.substr(equals + 1) != "False";
        ParseAndSendAlarm(eventTime, std::string(line.substr(0, equals)), state);
    }
}

void EventStatusDispatcher::ParseAndSendAlarm(const long long& deviceUtcTimeMsec, const std::string& key,
                                              bool state) {
    const auto p = splitAt(key, '.');
    const std::size_t n = p.size();
    if (n < 2) {
        return;
    }
    std::string type;
    std::string channel;
    std::string deviceOutputID;
    std::map<std::string, std::string> source;
    bool isDevice = false;
    bool isChannel = false;
    bool startEndItem = false;

    if (p[0] == "SystemEvent") {
        type = concat("SystemEvent", p[1]);
        isDevice = true;
        if (n >= 3) {
            source.emplace("SystemID", p[2]);
        }
    } else if (p[0] == "AlarmInput") {
        type = "AlarmInput";
        isDevice = true;
        source.emplace("SystemID", p[1]);
    } else if (p[0] == "AlarmOutput") {
        type = "AlarmOutput";
        deviceOutputID = std::string(p[1]);
    } else if (p[0] == "POS") {
        type = "POS";
        channel = std::string(p[1]);
    } else if (p[0] == "Channel" && n >= 3) {
        const std::string_view item = p[2];
        channel = std::string(p[1]);
        isChannel = true;
        switch (n) {
        case 3:
            if (isChannelStorageItem(item)) {
                type = concat("SystemEvent", item);
                channel.clear();
                isDevice = true;
                isChannel = false;
                source.emplace("ChannelID", toOneBasedId(std::string(p[1])));
            } else if (item == "Videoloss" || item == "Tracking") {
                type = concat(item, state ? "Start" : "End");
                startEndItem = true;
            } else {
                type = std::string(item);
            }
            break;
        case 4:
            type = concat(item, disappearing(p[3]));
            break;
        case 5:
            if (item == "Profile") {
                type = std::string(p[4]);
            } else if (item == "MotionDetection") {
                type = "MotionDetection";
                source.emplace(p[3], p[4]);
            } else {
                type = concat(concat(item, p[3]), p[4]);
            }
            break;
        case 6:
            type = concat(item, disappearing(p[3]));
            source.emplace(p[4], p[5]);
            break;
        case 7:
            if (item == "ObjectDetection" && p[3] == "Detail") {
                type = concat("ObjectDetection", p[4]);
                source.emplace(p[5], p[6]);
            } else {
                type = joined(p, 2);
            }
            break;
        default:
            type = joined(p, 2);
            break;
        }
    }
    if (type.empty()) {
        VLOG_WARN(m_logPrefix.c_str(), "Unknown Event Type = {}", key);
        return;
    }
    if (startEndItem) {
        const auto known = m_lastEventStates.find(key);
        if (known != m_lastEventStates.end()) {
            known->second = state;
        } else if (m_lastEventStates.size() < kMaxTrackedKeys) {
            m_lastEventStates.emplace(key, state);
            if (!state) {
                return;
            }
        }
    }
    auto record =
        CreateDeviceEventBase(type, deviceUtcTimeMsec, isDevice, isChannel, channel, deviceOutputID, source, state);
    if (record && m_eventHandler) {
        m_eventHandler(record);
    }
}

std::shared_ptr<DeviceEventBase> EventStatusDispatcher::CreateDeviceEventBase(
    const std::string& type, const long long& deviceUtcTimeMsec, bool isDevice, bool isChannel,
    const std::string& channel, const std::string& deviceOutputID,
    const std::map<std::string, std::string>& sourceParameters, const bool& state) {
    if (type == "AlarmOutput") {
        auto record = std::make_shared<AlarmOutputStatusEvent>();
        record->serviceUtcTimeMsec = currentUtcTimeMsec();
        record->deviceUtcTimeMsec = deviceUtcTimeMsec;
        record->deviceID = currentDeviceId();
        record->deviceOutputID = deviceOutputID;
        record->status = state;
        if (m_alarmOutputStatusHandler) {
            m_alarmOutputStatusHandler(deviceOutputID, state);
        }
        if (debugEnabled()) {
            VLOG_DEBUG(m_logPrefix.c_str(), "AlarmOutputStatus = {}", record->ToString());
        }
        return record;
    }
    if (!isSupportedEvent(type)) {
        return nullptr;
    }
    auto record = std::make_shared<DeviceAlarmEvent>();
    record->serviceUtcTimeMsec = currentUtcTimeMsec();
    record->deviceUtcTimeMsec = deviceUtcTimeMsec;
    record->type = type;
    record->isDevice = isDevice;
    record->isChannel = isChannel;
    record->deviceID = currentDeviceId();
    if (!channel.empty()) {
        record->channelID = toOneBasedId(channel);
    }
    record->data = state;
    record->sourceParameters = sourceParameters;
    if (debugEnabled()) {
        VLOG_DEBUG(m_logPrefix.c_str(), "DeviceAlarm : {}", record->ToString());
    }
    return record;
}

} // namespace Vantora::Device
