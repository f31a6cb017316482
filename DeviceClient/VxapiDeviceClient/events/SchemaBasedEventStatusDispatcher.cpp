/*
 * Reassembles JSON documents from the parts of a device's event stream and turns the items of
 * their "EventStatus" arrays into alarm records, alarm-output changes or configuration notices.
 * ParseNewEvent joins a part to the text kept from earlier ones, keeps back an unfinished tail and
 * passes the finished documents on; these are parsed one by one, and their items are routed by
 * name. That tail carries over between calls, so parts must come in stream order. An item that
 * lacks a needed field is logged and dropped, and the items after it still go through. The
 * handlers run before the call returns.
 */
#include "SchemaBasedEventStatusDispatcher.h"

#include "BoundedJson.h"
#include "Logging.h"
#include "TextCodec.h"

#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>

#include <sstream>
#include <string_view>

namespace Vantora::Device {

namespace {

using Json = rapidjson::Value;

// Iterative: the parser keeps its nesting on the heap, so no document can exhaust the stack.
// Stop when done: a part may carry several documents one after another.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseStopWhenDoneFlag;

// FindMember requires an object, so the type is tested first and anything else counts as having no
// such member. The result points into the document and is valid only as long as that lives.
const rapidjson::Value* member(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) {
        return nullptr;
    }
    const auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

// The length is passed along because a JSON string may contain a zero character, which would end a
// plain C string early.
std::string textOf(const rapidjson::Value& value) { return std::string(value.GetString(), value.GetStringLength()); }

bool isJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Short names that dispatchItem reports with "SystemEvent." in front. They are compared whole, so
// a longer name that merely starts with one isn't matched.
bool isStorageName(const std::string& name) {
    return name == "SDFormat" || name == "SDFail" || name == "SDFull" || name == "SDInsert" || name == "SDRemove" ||
           name == "LowFps";
}

} // namespace

// Gives the text used for ids and parameters. Null becomes an empty text, and objects and arrays
// become fixed words, so nested content doesn't reach the record.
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
        // Whole numbers are printed exactly. Only those above the int64 range go on to the
        // unsigned test, and fractions go on to the stream below.
        if (value.IsInt64()) {
            return std::to_string(value.GetInt64());
        }
        if (value.IsUint64()) {
            return std::to_string(value.GetUint64());
        }
        {
            // A stream writes six significant digits by default: 0.25 gives "0.25", but 1234567.5
            // gives "1.23457e+06".
            std::ostringstream out;
            out << value.GetDouble();
            return out.str();
        }
    }
    return "Unknown-Type";
}

SchemaBasedEventStatusDispatcher::SchemaBasedEventStatusDispatcher(const std::string& logPrefix)
    : IEventStatusDispatcher(logPrefix) {}

namespace {

// Length of the prefix of `text` made of whole top-level JSON values (objects), judged by
// brace depth outside strings; what follows is an unfinished document.
std::size_t completeDocumentsLength(std::string_view text) {
    // For the text {"a":1}{"b": the depth is back at 0 after 7 characters and ends at 1, so the
    // result is 7 and {"b": is left over.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    std::size_t complete = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Braces inside a string don't count. The character after a backslash is passed over, so
        // an escaped quote doesn't end the string.
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // Braces and brackets share one counter; whether they pair up properly is left to the
            // parser. A closing one at depth 0 is ignored, so the depth can't go negative.
            ++depth;
        } else if ((c == '}' || c == ']') && depth > 0) {
            if (--depth == 0) {
                complete = i + 1;
            }
        }
    }
    // Balanced text is returned whole, with any trailing white space or stray characters, which
    // parseDocuments then skips or reports. The result is 0 when even the first document is
    // unfinished.
    return depth == 0 && !inString ? text.size() : complete;
}

} // namespace

void SchemaBasedEventStatusDispatcher::ParseNewEvent(const std::string& part) {
    std::string text;
    // Kept text means that this part continues a document, so it is appended as it stands. Looking
    // for a brace here would cut off the start of the continuation.
    if (!m_pending.empty()) {
        text = std::move(m_pending);
        // A moved-from string has no specified content; without this, old text could be joined to
        // the next part as well.
        m_pending.clear();
        text += part;
    } else {
        // With nothing kept, whatever precedes the first brace is skipped, and a part without a
        // brace is dropped.
        const std::size_t brace = part.find('{');
        if (brace == std::string::npos) {
            VLOG_WARN(m_logPrefix.c_str(), "Not found json start character Event String: {}", part);
            return;
        }
        text = part.substr(brace);
    }
    const std::size_t complete = completeDocumentsLength(text);
    if (complete < text.size()) {
        // Bounds the memory that a document without an end can take. Past the limit the tail is
        // dropped, but the finished documents before it are still parsed below.
        if (text.size() - complete > kMaxJsonSize) {
            VLOG_WARN(m_logPrefix.c_str(), "Json String too long, size={}, limit={}", text.size() - complete,
                      kMaxJsonSize);
        } else {
            m_pending = text.substr(complete);
        }
    }
    // The view points into `text`, which outlives the call. With 0 there is nothing to parse until
    // a later part completes the document.
    if (complete > 0) {
        parseDocuments(std::string_view(text.data(), complete));
    }
}

// Checks the whole text first, then parses and dispatches one document at a time. When a document
// is faulty, the ones before it have already reached the handlers, and the ones after it are
// dropped.
void SchemaBasedEventStatusDispatcher::parseDocuments(std::string_view json) {
    // A kept tail within the limit can still exceed it once the next part is joined on, so the
    // size is checked again here.
    if (json.size() > kMaxJsonSize) {
        VLOG_WARN(m_logPrefix.c_str(), "Json String too long, size={}, limit={}", json.size(), kMaxJsonSize);
        return;
    }
    // The depth is checked before parsing, so a document nested too deep causes the whole text to
    // be dropped with nothing dispatched.
    if (Library::CheckJsonBounds(json, kMaxJsonSize) == Library::JsonBound::TooDeep) {
        VLOG_WARN(m_logPrefix.c_str(), "Json String nested too deep, limit={}", Library::kMaxJsonDepth);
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
        // Both allocators start afresh on the same buffers in each round. That works because the
        // previous document is gone by then; within a round, the document is declared after them
        // and so destroyed before them.
        rapidjson::MemoryPoolAllocator<> valueAllocator(valueBuffer, sizeof valueBuffer);
        rapidjson::MemoryPoolAllocator<> parseAllocator(parseBuffer, sizeof parseBuffer);
        rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::MemoryPoolAllocator<>, rapidjson::MemoryPoolAllocator<>>
            document(&valueAllocator, sizeof parseBuffer, &parseAllocator);
        document.ParseStream<kParseFlags, rapidjson::UTF8<>>(input);
        // The parser counts from the start of its own document, so `offset` is added to give the
        // position in the whole text.
        if (document.HasParseError()) {
            VLOG_ERROR(m_logPrefix.c_str(), "json parse error.. ErrorOffset={}, ErrorMessage={}",
                       offset + document.GetErrorOffset(), rapidjson::GetParseError_En(document.GetParseError()));
            return;
        }
        // The parser stops right after the document, so the bytes taken from `memory` lead to what
        // follows it. White space between documents is skipped below, as the end test and the
        // brace test look at a single position.
        offset += memory.Tell();
        dispatchDocument(document);
        while (offset < json.size() && isJsonSpace(json[offset])) {
            ++offset;
        }
        if (offset == json.size()) {
            return;
        }
        // A further document must be an object too. Anything else is logged with the error the
        // parser itself gives for extra content after the root.
        if (json[offset] != '{') {
            VLOG_ERROR(m_logPrefix.c_str(), "json parse error.. ErrorOffset={}, ErrorMessage={}", offset,
                       rapidjson::GetParseError_En(rapidjson::kParseErrorDocumentRootNotSingular));
            return;
        }
    }
}

// A document without an "EventStatus" array is only logged; parseDocuments then goes on with the
// next one.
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
    // Not const, because several Trigger methods take the time by non-const reference, though none
    // of them changes it.
    std::string time = textOf(*timeValue);
    VLOG_DEBUG(m_logPrefix.c_str(), "EventName = {}", name);
    VLOG_DEBUG(m_logPrefix.c_str(), "Time = {}", time);

    // Must come before the isSupportedEvent test: "AlarmOutput" is among the names that test
    // rejects, so its items would never be reported.
    if (name == "AlarmOutput") {
        TriggerAlarmOutput(time, &item);
    } else if (name == "ConfigChange") {
        // Taken out ahead of the general path, which would otherwise treat the name as a channel
        // event.
        TriggerConfigChange(&item);
    } else if (!isSupportedEvent(name)) {
        VLOG_DEBUG(m_logPrefix.c_str(), "Not Supported Event = {}", name);
    } else if (Library::StartsWith(name, "SystemEvent.")) {
        TriggerSystemEvent(name, time, &item);
    } else if (isStorageName(name)) {
        // The filter above has seen the short name; the prefix is added only for the record, so
        // "SDFormat" is reported as "SystemEvent.SDFormat".
        TriggerSystemEvent("SystemEvent." + name, time, &item);
    } else if (name == "AlarmInput") {
        TriggerAlarmIn(name, time, &item);
    } else {
        // Every other name that passed the filter is taken for a channel event, so a new event
        // name from a device is reported without a change here.
        TriggerChannel(name, time, &item);
    }
}

// Needs "Source.Channel" as an int and "Data.State" as a bool. Both are checked before the record
// is built, so no handler sees half an event.
void SchemaBasedEventStatusDispatcher::TriggerAlarmOutput(const std::string& time, const rapidjson::Value* item) {
    const rapidjson::Value* source = expectedMember(*item, "Source", &Json::IsObject, "Source isn't object");
    if (source == nullptr) {
        return;
    }
    const rapidjson::Value* channel = expectedMember(*source, "Channel", &Json::IsInt, "Channel isn't int.");
    if (channel == nullptr) {
        return;
    }
    const rapidjson::Value* data = expectedMember(*item, "Data", &Json::IsObject, "Data isn't object.");
    if (data == nullptr) {
        return;
    }
    const rapidjson::Value* state = expectedMember(*data, "State", &Json::IsBool, "State isn't bool.");
    if (state == nullptr) {
        return;
    }
    auto record = std::make_shared<AlarmOutputStatusEvent>();
    record->serviceUtcTimeMsec = currentUtcTimeMsec();
    record->deviceUtcTimeMsec = parseEventTime(time);
    record->deviceID = currentDeviceId();
    // The device's number is kept as it is: channel 0 gives "0", while the device-level and
    // channel records count from 1.
    record->deviceOutputID = valueToString(*channel);
    record->status = state->GetBool();
    // The output's new state goes out before the event record, so code behind the event handler
    // can already rely on it.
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

// Only the URI is passed on: no event record is made and the item's time isn't used.
void SchemaBasedEventStatusDispatcher::TriggerConfigChange(const rapidjson::Value* item) {
    const rapidjson::Value* source = expectedMember(*item, "Source", &Json::IsObject, "Source isn't object");
    if (source == nullptr) {
        return;
    }
    const rapidjson::Value* uri =
        expectedMember(*source, "ChangedConfigURI", &Json::IsString, "ChangedConfigURI isn't string.");
    if (uri == nullptr) {
        return;
    }
    const std::string text = textOf(*uri);
    VLOG_DEBUG(m_logPrefix.c_str(), "ChangedConfigURI = {}", text);
    if (m_configUriHandler) {
        m_configUriHandler(text);
    }
}

// Differs from TriggerAlarmIn only in the names routed to it; both build the same device-level
// record.
void SchemaBasedEventStatusDispatcher::TriggerSystemEvent(const std::string& name, std::string& time,
                                                          const rapidjson::Value* item) {
    triggerDeviceLevel(name, time, item);
}

void SchemaBasedEventStatusDispatcher::TriggerAlarmIn(const std::string& name, std::string& time,
                                                      const rapidjson::Value* item) {
    triggerDeviceLevel(name, time, item);
}

// Returns the member only if it exists and has the wanted type, with one message for both
// failures. requiredMember tells the two apart in the log.
const rapidjson::Value* SchemaBasedEventStatusDispatcher::expectedMember(const rapidjson::Value& object,
                                                                         const char* name, ValueTest isExpected,
                                                                         const char* message) const {
    const rapidjson::Value* value = member(object, name);
    // The null test must stay first, since the type test is called through the pointer.
    if (value == nullptr || !(value->*isExpected)()) {
        VLOG_WARN(m_logPrefix.c_str(), "{}", message);
        return nullptr;
    }
    return value;
}

// The returned pointer, like that of expectedMember, belongs to the parsed document and must not
// be kept after the item is handled.
const rapidjson::Value* SchemaBasedEventStatusDispatcher::requiredMember(const rapidjson::Value& object,
                                                                         const char* name, ValueTest isExpected,
                                                                         const char* wrongTypeMessage) const {
    const rapidjson::Value* value = member(object, name);
    if (value == nullptr) {
        VLOG_WARN(m_logPrefix.c_str(), "{} isn't in a member", name);
        return nullptr;
    }
    if (!(value->*isExpected)()) {
        VLOG_WARN(m_logPrefix.c_str(), "{}", wrongTypeMessage);
        return nullptr;
    }
    return value;
}

// Fills what device-level and channel records share. A record is either for the device or for a
// channel, never both; ids, parameters and `data` are left to the caller.
std::shared_ptr<DeviceAlarmEvent> SchemaBasedEventStatusDispatcher::newDeviceAlarm(const std::string& name,
                                                                                   const std::string& time,
                                                                                   bool isDevice) const {
    auto record = std::make_shared<DeviceAlarmEvent>();
    record->serviceUtcTimeMsec = currentUtcTimeMsec();
    record->deviceUtcTimeMsec = parseEventTime(time);
    record->deviceID = currentDeviceId();
    record->type = name;
    record->isDevice = isDevice;
    record->isChannel = !isDevice;
    return record;
}

// The record's text is built only when debug lines are written, as this runs for each alarm.
// Without a handler the record is simply released.
void SchemaBasedEventStatusDispatcher::emitDeviceAlarm(const std::shared_ptr<DeviceAlarmEvent>& record) {
    if (debugEnabled()) {
        VLOG_DEBUG(m_logPrefix.c_str(), "DeviceAlarm : {}", record->ToString());
    }
    if (m_eventHandler) {
        m_eventHandler(record);
    }
}

// The record is filled step by step and emitted only at the end, so any early return discards it
// whole.
void SchemaBasedEventStatusDispatcher::triggerDeviceLevel(const std::string& name, const std::string& time,
                                                          const rapidjson::Value* item) {
    auto record = newDeviceAlarm(name, time, true);
    const rapidjson::Value* source = requiredMember(*item, "Source", &Json::IsObject, "Source isn't object");
    if (source == nullptr) {
        return;
    }
    const rapidjson::Value* channel = requiredMember(*source, "Channel", &Json::IsInt, "Channel isn't int.");
    if (channel == nullptr) {
        return;
    }
    // The channel number goes into the "SystemID" parameter and not into channelID, as the record
    // stands for the device. Channel 0 gives "1".
    record->sourceParameters.emplace("SystemID", toOneBasedId(valueToString(*channel)));

    const rapidjson::Value* data = requiredMember(*item, "Data", &Json::IsObject, "Data isn't object.");
    if (data == nullptr) {
        return;
    }
    const rapidjson::Value* state = requiredMember(*data, "State", &Json::IsBool, "State isn't bool.");
    if (state == nullptr) {
        return;
    }
    // Both states are emitted: true for a start and false for an end, even if no start came
    // before.
    record->data = state->GetBool();
    emitDeviceAlarm(record);
}

// Unlike triggerDeviceLevel, takes whatever members "Source" and "Data" hold, so parameters
// particular to one event type reach the record without code of their own.
void SchemaBasedEventStatusDispatcher::TriggerChannel(const std::string& name, std::string& time,
                                                      const rapidjson::Value* item) {
    auto record = newDeviceAlarm(name, time, false);
    const rapidjson::Value* source = requiredMember(*item, "Source", &Json::IsObject, "Source isn't object");
    if (source == nullptr) {
        return;
    }
    for (const auto& entry : source->GetObject()) {
        const std::string key = textOf(entry.name);
        if (key == "Channel") {
            // The type isn't tested here: 2 and "2" both give "3", and a value without a leading
            // number counts as index 0 and gives "1". Without a "Channel" member the channelID
            // stays as the new record had it.
            record->channelID = toOneBasedId(valueToString(entry.value));
        } else {
            record->sourceParameters.emplace(key, valueToString(entry.value));
        }
    }

    const rapidjson::Value* data = requiredMember(*item, "Data", &Json::IsObject, "Data isn't object");
    if (data == nullptr) {
        return;
    }
    // "State" decides start or end wherever it stands; without it, any data means the
    // condition holds.
    const rapidjson::Value* state = nullptr;
    // Noted during the loop but used only after it, because "State" may come after other members
    // and then overrides them.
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
    // A "State" that is present but not a bool, null included, drops the event; it doesn't fall
    // back to the rule for a missing one.
    if (state != nullptr && !state->IsBool()) {
        VLOG_WARN(m_logPrefix.c_str(), "State isn't bool.");
        return;
    }
    // Without "State", {"Count":2} gives true and an empty object gives false. With "State" false
    // the result is false, whatever else is there.
    record->data = state != nullptr ? state->GetBool() : otherData;

    // These two types carry start or end in their name as well, so this must follow the line that
    // sets `data`: "Tracking" with "State" false becomes "Tracking.End". Other types keep their
    // name and show the state in `data` alone.
    if (record->type == "Videoloss") {
        record->type = record->data ? "Videoloss.Start" : "Videoloss.End";
    } else if (record->type == "Tracking") {
        record->type = record->data ? "Tracking.Start" : "Tracking.End";
    }
    emitDeviceAlarm(record);
}

} // namespace Vantora::Device
