#include "SchemaBasedEventStatusDispatcher.h"

#include "Logging.h"

#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>

#include <sstream>
#include <string_view>

namespace Vantora::Device {

namespace {

// Iterative: the parser keeps its nesting on the heap, so no document can exhaust the stack.
// Stop when done: a part may carry several documents one after another.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseStopWhenDoneFlag;

const rapidjson::Value* member(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) {
        return nullptr;
    }
    const auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

std::string textOf(const rapidjson::Value& value) { return std::string(value.GetString(), value.GetStringLength()); }

bool isJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool isStorageName(const std::string& name) {
    return name == "SDFormat" || name == "SDFail" || name == "SDFull" || name == "SDInsert" || name == "SDRemove" ||
           name == "LowFps";
}

} // namespace

std::string valueToString(const rapidjson::Value& value) {
    switch (value.GetType()) {
    case rapidjson::kNullType:
        return std::string();
    case rapidjson::kObjectType:
        return "Unknown-Object";
    case rapidjson::kArrayType:
        return "Unknown-Array";
    case rapidjson::kFalseType:
        return "False";
    case rapidjson::kTrueType:
        return "True";
    case rapidjson::kStringType:
        return textOf(value);
    case rapidjson::kNumberType:
        if (value.IsInt64()) {
            return std::to_string(value.GetInt64());
        }
        if (value.IsUint64()) {
            return std::to_string(value.GetUint64());
        }
        {
            std::ostringstream out;
            out << value.GetDouble();
            return out.str();
        }
    }
    return "Unknown-Type";
}

SchemaBasedEventStatusDispatcher::SchemaBasedEventStatusDispatcher(const std::string& logPrefix)
    : IEventStatusDispatcher(logPrefix) {}

void SchemaBasedEventStatusDispatcher::ParseNewEvent(const std::string& part) {
    const std::size_t brace = part.find('{');
    if (brace == std::string::npos) {
        VLOG_WARN(m_logPrefix.c_str(), "Not found json start character Event String: {}", part);
        return;
    }
    const std::string_view json(part.data() + brace, part.size() - brace);
    if (json.size() > kMaxJsonSize) {
        VLOG_WARN(m_logPrefix.c_str(), "Json String too long, size={}, limit={}", json.size(), kMaxJsonSize);
        return;
    }
    if (debugEnabled()) {
        VLOG_DEBUG(m_logPrefix.c_str(), "Json String: {}", json);
    }
    // An event document fits in these buffers; larger ones take more from the heap.
    char valueBuffer[16384];
    char parseBuffer[2048];
    std::size_t offset = 0;
    while (true) {
        rapidjson::MemoryStream memory(json.data() + offset, json.size() - offset);
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(memory);
        rapidjson::MemoryPoolAllocator<> valueAllocator(valueBuffer, sizeof valueBuffer);
        rapidjson::MemoryPoolAllocator<> parseAllocator(parseBuffer, sizeof parseBuffer);
        rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::MemoryPoolAllocator<>, rapidjson::MemoryPoolAllocator<>>
            document(&valueAllocator, sizeof parseBuffer, &parseAllocator);
        document.ParseStream<kParseFlags, rapidjson::UTF8<>>(input);
        if (document.HasParseError()) {
            VLOG_ERROR(m_logPrefix.c_str(), "json parse error.. ErrorOffset={}, ErrorMessage={}",
                       offset + document.GetErrorOffset(), rapidjson::GetParseError_En(document.GetParseError()));
            return;
        }
        offset += memory.Tell();
        dispatchDocument(document);
        while (offset < json.size() && isJsonSpace(json[offset])) {
            ++offset;
        }
        if (offset == json.size()) {
            return;
        }
        if (json[offset] != '{') {
            VLOG_ERROR(m_logPrefix.c_str(), "json parse error.. ErrorOffset={}, ErrorMessage={}", offset,
                       rapidjson::GetParseError_En(rapidjson::kParseErrorDocumentRootNotSingular));
            return;
        }
    }
}

void SchemaBasedEventStatusDispatcher::dispatchDocument(const rapidjson::Value& root) {
    const rapidjson::Value* status = root.IsObject() ? member(root, "EventStatus") : nullptr;
    if (status == nullptr) {
        VLOG_WARN(m_logPrefix.c_str(), "Not found EventStatus element");
        return;
    }
    if (!status->IsArray()) {
        VLOG_WARN(m_logPrefix.c_str(), "EventStatus isn't array.");
        return;
    }
    for (const auto& item : status->GetArray()) {
        dispatchItem(item);
    }
}

void SchemaBasedEventStatusDispatcher::dispatchItem(const rapidjson::Value& item) {
    if (!item.IsObject()) {
        VLOG_DEBUG(m_logPrefix.c_str(), "EventStatus item isn't object.");
        return;
    }
    const rapidjson::Value* nameValue = member(item, "EventName");
    const rapidjson::Value* timeValue = member(item, "Time");
    if (nameValue == nullptr || timeValue == nullptr) {
        VLOG_DEBUG(m_logPrefix.c_str(), "EvnetName or Time isn't in a member.");
        return;
    }
    if (!nameValue->IsString() || !timeValue->IsString()) {
        VLOG_DEBUG(m_logPrefix.c_str(), "EvnetName or Time isn't a string.");
        return;
    }
    const std::string name = textOf(*nameValue);
    std::string time = textOf(*timeValue);
    VLOG_DEBUG(m_logPrefix.c_str(), "EventName = {}", name);
    VLOG_DEBUG(m_logPrefix.c_str(), "Time = {}", time);

    if (name == "AlarmOutput") {
        TriggerAlarmOutput(time, &item);
    } else if (name == "ConfigChange") {
        TriggerConfigChange(&item);
    } else if (!isSupportedEvent(name)) {
        VLOG_DEBUG(m_logPrefix.c_str(), "Not Supported Event = {}", name);
    } else if (name.compare(0, 12, "SystemEvent.") == 0) {
        TriggerSystemEvent(name, time, &item);
    } else if (isStorageName(name)) {
        TriggerSystemEvent("SystemEvent." + name, time, &item);
    } else if (name == "AlarmInput") {
        TriggerAlarmIn(name, time, &item);
    } else {
        TriggerChannel(name, time, &item);
    }
}

void SchemaBasedEventStatusDispatcher::TriggerAlarmOutput(const std::string& time, const rapidjson::Value* item) {
    const rapidjson::Value* source = member(*item, "Source");
    if (source == nullptr || !source->IsObject()) {
        VLOG_WARN(m_logPrefix.c_str(), "Source isn't object");
        return;
    }
    const rapidjson::Value* channel = member(*source, "Channel");
    if (channel == nullptr || !channel->IsInt()) {
        VLOG_WARN(m_logPrefix.c_str(), "Channel isn't int.");
        return;
    }
    const rapidjson::Value* data = member(*item, "Data");
    if (data == nullptr || !data->IsObject()) {
        VLOG_WARN(m_logPrefix.c_str(), "Data isn't object.");
        return;
    }
    const rapidjson::Value* state = member(*data, "State");
    if (state == nullptr || !state->IsBool()) {
        VLOG_WARN(m_logPrefix.c_str(), "State isn't bool.");
        return;
    }
    auto record = std::make_shared<AlarmOutputStatusEvent>();
    record->serviceUtcTimeMsec = currentUtcTimeMsec();
    record->deviceUtcTimeMsec = parseEventTime(time);
    record->deviceID = currentDeviceId();
    record->deviceOutputID = valueToString(*channel);
    record->status = state->GetBool();
    if (m_alarmOutputStatusHandler) {
        m_alarmOutputStatusHandler(record->deviceOutputID, record->status);
    }
    if (debugEnabled()) {
        VLOG_DEBUG(m_logPrefix.c_str(), "AlarmOutputStatus = {}", record->ToString());
    }
    if (m_eventHandler) {
        m_eventHandler(record);
    }
}

void SchemaBasedEventStatusDispatcher::TriggerConfigChange(const rapidjson::Value* item) {
    const rapidjson::Value* source = member(*item, "Source");
    if (source == nullptr || !source->IsObject()) {
        VLOG_WARN(m_logPrefix.c_str(), "Source isn't object");
        return;
    }
    const rapidjson::Value* uri = member(*source, "ChangedConfigURI");
    if (uri == nullptr || !uri->IsString()) {
        VLOG_WARN(m_logPrefix.c_str(), "ChangedConfigURI isn't string.");
        return;
    }
    const std::string text = textOf(*uri);
    VLOG_DEBUG(m_logPrefix.c_str(), "ChangedConfigURI = {}", text);
    if (m_configUriHandler) {
        m_configUriHandler(text);
    }
}

void SchemaBasedEventStatusDispatcher::TriggerSystemEvent(const std::string& name, std::string& time,
                                                          const rapidjson::Value* item) {
    triggerDeviceLevel(name, time, item);
}

void SchemaBasedEventStatusDispatcher::TriggerAlarmIn(const std::string& name, std::string& time,
                                                      const rapidjson::Value* item) {
    triggerDeviceLevel(name, time, item);
}

void SchemaBasedEventStatusDispatcher::triggerDeviceLevel(const std::string& name, const std::string& time,
                                                          const rapidjson::Value* item) {
    auto record = std::make_shared<DeviceAlarmEvent>();
    record->serviceUtcTimeMsec = currentUtcTimeMsec();
    record->deviceUtcTimeMsec = parseEventTime(time);
    record->deviceID = currentDeviceId();
    record->type = name;
    record->isDevice = true;
    record->isChannel = false;

    const rapidjson::Value* source = member(*item, "Source");
    if (source == nullptr) {
        VLOG_WARN(m_logPrefix.c_str(), "Source isn't in a member");
        return;
    }
    if (!source->IsObject()) {
        VLOG_WARN(m_logPrefix.c_str(), "Source isn't object");
        return;
    }
    const rapidjson::Value* channel = member(*source, "Channel");
    if (channel == nullptr) {
        VLOG_WARN(m_logPrefix.c_str(), "Channel isn't in a member");
        return;
    }
    if (!channel->IsInt()) {
        VLOG_WARN(m_logPrefix.c_str(), "Channel isn't int.");
        return;
    }
    record->sourceParameters.emplace("SystemID", toOneBasedId(valueToString(*channel)));

    const rapidjson::Value* data = member(*item, "Data");
    if (data == nullptr) {
        VLOG_WARN(m_logPrefix.c_str(), "Data isn't in a member");
        return;
    }
    if (!data->IsObject()) {
        VLOG_WARN(m_logPrefix.c_str(), "Data isn't object.");
        return;
    }
    const rapidjson::Value* state = member(*data, "State");
    if (state == nullptr) {
        VLOG_WARN(m_logPrefix.c_str(), "State isn't in a member");
        return;
    }
    if (!state->IsBool()) {
        VLOG_WARN(m_logPrefix.c_str(), "State isn't bool.");
        return;
    }
    record->data = state->GetBool();
    if (debugEnabled()) {
        VLOG_DEBUG(m_logPrefix.c_str(), "DeviceAlarm : {}", record->ToString());
    }
    if (m_eventHandler) {
        m_eventHandler(record);
    }
}

void SchemaBasedEventStatusDispatcher::TriggerChannel(const std::string& name, std::string& time,
                                                      const rapidjson::Value* item) {
    auto record = std::make_shared<DeviceAlarmEvent>();
    record->serviceUtcTimeMsec = currentUtcTimeMsec();
    record->deviceUtcTimeMsec = parseEventTime(time);
    record->deviceID = currentDeviceId();
    record->type = name;
    record->isDevice = false;
    record->isChannel = true;

    const rapidjson::Value* source = member(*item, "Source");
    if (source == nullptr) {
        VLOG_WARN(m_logPrefix.c_str(), "Source isn't in a member");
        return;
    }
    if (!source->IsObject()) {
        VLOG_WARN(m_logPrefix.c_str(), "Source isn't object");
        return;
    }
    for (const auto& entry : source->GetObject()) {
        const std::string key = textOf(entry.name);
        if (key == "Channel") {
            record->channelID = toOneBasedId(valueToString(entry.value));
        } else {
            record->sourceParameters.emplace(key, valueToString(entry.value));
        }
    }

    const rapidjson::Value* data = member(*item, "Data");
    if (data == nullptr) {
        VLOG_WARN(m_logPrefix.c_str(), "Data isn't in a member");
        return;
    }
    if (!data->IsObject()) {
        VLOG_WARN(m_logPrefix.c_str(), "Data isn't object");
        return;
    }
    // "State" decides start or end wherever it stands; without it, any data means the
    // condition holds.
    const rapidjson::Value* state = nullptr;
    bool otherData = false;
    for (const auto& entry : data->GetObject()) {
        const std::string key = textOf(entry.name);
        if (key == "State") {
            state = &entry.value;
        } else {
            otherData = true;
            record->dataParameters.emplace(key, valueToString(entry.value));
        }
    }
    if (state != nullptr && !state->IsBool()) {
        VLOG_WARN(m_logPrefix.c_str(), "State isn't bool.");
        return;
    }
    record->data = state != nullptr ? state->GetBool() : otherData;

    if (record->type == "Videoloss") {
        record->type = record->data ? "Videoloss.Start" : "Videoloss.End";
    } else if (record->type == "Tracking") {
        record->type = record->data ? "Tracking.Start" : "Tracking.End";
    }
    if (debugEnabled()) {
        VLOG_DEBUG(m_logPrefix.c_str(), "DeviceAlarm : {}", record->ToString());
    }
    if (m_eventHandler) {
        m_eventHandler(record);
    }
}

} // namespace Vantora::Device
