#pragma once

#include <string>
#include <string_view>

#include "IEventStatusDispatcher.h"

#include <rapidjson/document.h>

#include <cstddef>
#include <memory>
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
    void parseDocuments(std::string_view json);
    void dispatchDocument(const rapidjson::Value& root);
    void dispatchItem(const rapidjson::Value& item);
    // System events and alarm inputs: the device as a whole, "Channel" the unit index.
    void triggerDeviceLevel(const std::string& name, const std::string& time, const rapidjson::Value* item);

    using ValueTest = bool (rapidjson::Value::*)() const;
    // The named member when present and passing `isExpected`; otherwise logs `message` and gives null.
    const rapidjson::Value* expectedMember(const rapidjson::Value& object, const char* name, ValueTest isExpected,
                                           const char* message) const;
    // As expectedMember, but a missing member is logged as such.
    const rapidjson::Value* requiredMember(const rapidjson::Value& object, const char* name, ValueTest isExpected,
                                           const char* wrongTypeMessage) const;
    std::shared_ptr<DeviceAlarmEvent> newDeviceAlarm(const std::string& name, const std::string& time,
                                                     bool isDevice) const;
    void emitDeviceAlarm(const std::shared_ptr<DeviceAlarmEvent>& record);

    // The unfinished end of a document whose lines arrived in pieces: the transport hands
    // over the lines of a part as they arrive, so a document can span several calls.
    std::string m_pending;
};

// A JSON value as parameter text: strings as they are, integers in decimal, other numbers as
// a stream writes a double, "True"/"False", "" for null, "Unknown-Object"/"Unknown-Array".
std::string valueToString(const rapidjson::Value& value);

} // namespace Vantora::Device
