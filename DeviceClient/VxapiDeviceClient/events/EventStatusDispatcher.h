#pragma once

#include "IEventStatusDispatcher.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>

namespace Vantora::Device {

// The dispatcher of text event streams: each part is a block of key=value lines such as
// "Channel.0.MotionDetection=True", optionally after a "Timestamp=" line.
class EventStatusDispatcher : public IEventStatusDispatcher {
public:
    // Keys are the device's text: past this many, further keys are not tracked and their
    // ends are all reported, rather than the table growing without end.
    static constexpr std::size_t kMaxTrackedKeys = 4096;

    explicit EventStatusDispatcher(const std::string& logPrefix);

    void ParseNewEvent(const std::string& part) override;

    // One key=value item; `key` is the whole key text.
    void ParseAndSendAlarm(const long long& deviceUtcTimeMsec, const std::string& key, bool state);

    // The record of one item, or an empty pointer when the name is filtered out. An
    // alarm-output item also goes to the alarm-output handler.
    std::shared_ptr<DeviceEventBase> CreateDeviceEventBase(const std::string& type, const long long& deviceUtcTimeMsec,
                                                           bool isDevice, bool isChannel, const std::string& channel,
                                                           const std::string& deviceOutputID,
                                                           const std::map<std::string, std::string>& sourceParameters,
                                                           const bool& state);

private:
    // The last state each video-loss and tracking key reported in this stream. A key's
    // first report is the device's snapshot: an end there ended nothing and is dropped,
    // while every end after it (a start included) is reported.
    std::map<std::string, bool> m_lastEventStates;
};

} // namespace Vantora::Device
