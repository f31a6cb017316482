#pragma once

#include "DeviceEvents.h"
#include "DeviceObjectComposer.h"
#include "IEventStatusDispatcher.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantora::Device::Testing {

// One line per handler call, in call order:
//   "config <uri>", "alarmout <id> <0|1>", or the record as
//   "<type> ch=<channelID> dev=<0|1> chan=<0|1> data=<0|1> t=<deviceUtcTimeMsec> [src k=v ...] [dat k=v ...]"
//   for alarms and "AlarmOutStatusEvent out=<id> status=<0|1> t=<ms>" for alarm outputs.
inline std::string describe(const DeviceEventBase& event) {
    auto flag = [](bool b) { return b ? "1" : "0"; };
    if (const auto* alarm = dynamic_cast<const DeviceAlarmEvent*>(&event)) {
        std::string out = alarm->type + " ch=" + alarm->channelID + " dev=" + flag(alarm->isDevice) +
                          " chan=" + flag(alarm->isChannel) + " data=" + flag(alarm->data) +
                          " t=" + std::to_string(alarm->deviceUtcTimeMsec);
        for (const auto& [k, v] : alarm->sourceParameters) {
            out += " src " + k + "=" + v;
        }
        for (const auto& [k, v] : alarm->dataParameters) {
            out += " dat " + k + "=" + v;
        }
        return out;
    }
    if (const auto* output = dynamic_cast<const AlarmOutputStatusEvent*>(&event)) {
        return output->EventTypeName() + " out=" + output->deviceOutputID + " status=" + flag(output->status) +
               " t=" + std::to_string(output->deviceUtcTimeMsec);
    }
    return event.EventTypeName();
}

// Wires a dispatcher's three handlers and a composer whose device is "dev-1".
class EventDispatchProbe {
public:
    explicit EventDispatchProbe(IEventStatusDispatcher& dispatcher) {
        auto composer = std::make_shared<DeviceObjectComposer>();
        composer->rebuildDevice("dev-1", DeviceConnectInfo{});
        dispatcher.SetDeviceObjectComposer(composer);
        dispatcher.SetEventHandlers(
            [this](const std::shared_ptr<DeviceEventBase>& event) {
                records.push_back(event);
                calls.push_back(describe(*event));
            },
            [this](const std::string& uri) { calls.push_back("config " + uri); },
            [this](const std::string& id, bool on) { calls.push_back("alarmout " + id + (on ? " 1" : " 0")); });
    }

    std::vector<std::string> calls;
    std::vector<std::shared_ptr<DeviceEventBase>> records;
};

} // namespace Vantora::Device::Testing
