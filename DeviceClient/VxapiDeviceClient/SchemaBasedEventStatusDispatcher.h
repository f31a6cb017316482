#pragma once

#include "IEventStatusDispatcher.h"

#include <rapidjson/document.h>

#include <cstddef>
#include <string>

namespace Vantora::Device {

// The dispatcher of JSON event streams: each part holds {"EventStatus":[...]} documents whose
// items name an event, its time, its source and its data. Keeps nothing between parts.
class SchemaBasedEventStatusDispatcher : public IEventStatusDispatcher {
public:
    // Larger parts are dropped unread: event parts are a few kilobytes, and the bound keeps a
    // hostile device from making the parser's memory grow without end.
    static constexpr std::size_t kMaxJsonSize = 1024 * 1024;

    explicit SchemaBasedEventStatusDispatcher(const std::string& logPrefix);

    void ParseNewEvent(const std::string& part) override;

    void TriggerAlarmOutput(const std::string& time, const rapidjson::Value* item);
    void TriggerConfigChange(const rapidjson::Value* item);
    void TriggerSystemEvent(const std::string& name, std::string& time, const rapidjson::Value* item);
    void TriggerAlarmIn(const std::string& name, std::string& time, const rapidjson::Value* item);
    void TriggerChannel(const std::string& name, std::string& time, const rapidjson::Value* item);

private:
    void dispatchDocument(const rapidjson::Value& root);
    void dispatchItem(const rapidjson::Value& item);
    // System events and alarm inputs: the device as a whole, "Channel" the unit index.
    void triggerDeviceLevel(const std::string& name, const std::string& time, const rapidjson::Value* item);
};

// A JSON value as parameter text: strings as they are, integers in decimal, other numbers as
// a stream writes a double, "True"/"False", "" for null, "Unknown-Object"/"Unknown-Array".
std::string valueToString(const rapidjson::Value& value);

} // namespace Vantora::Device
