#include "src/message/PivraMessage.h"
#include "src/message/PivraJsonLimits.h"

#include <memory>
#include <sstream>

#include <json/reader.h>
#include <json/writer.h>

#include "webrtc/PivraLogger.h"

namespace pivrasdk {

PivraMessage::PivraMessage() = default;

PivraMessage::PivraMessage(const std::string& command, const std::string& type, const std::string& tid) {
    root_[COMMAND] = command;
    root_[TYPE] = type;
    root_[TID] = tid;
}

PivraMessage::PivraMessage(const std::string& text) { StringToJson(text, root_); }

PivraMessage::~PivraMessage() = default;

std::string PivraMessage::ToJson() const { return JsonToString(root_); }

void PivraMessage::SetCommand(const std::string& command) { root_[COMMAND] = command; }
void PivraMessage::SetType(const std::string& type) { root_[TYPE] = type; }
void PivraMessage::SetTid(const std::string& tid) { root_[TID] = tid; }
void PivraMessage::SetProtocolVersion(const std::string& version) { root_[VERSION] = version; }

const Json::Value* PivraMessage::Member(const Json::Value& object, const char* key) {
    if (!object.isObject()) {
        return nullptr;
    }
    return object.find(key, key + std::char_traits<char>::length(key));
}

bool PivraMessage::StringMember(const char* key, std::string& out) const {
    const Json::Value* value = Member(root_, key);
    if (value == nullptr || !value->isString()) {
        return false;
    }
    out = value->asString();
    return true;
}

int PivraMessage::GetCommand(std::string& command) const {
    const Json::Value* value = Member(root_, COMMAND);
    if (value == nullptr) {
        PIVRA_LOG_ERROR("'{}' key does not exist in the json message.", COMMAND);
        return -1;
    }
    if (!value->isString()) {
        PIVRA_LOG_ERROR("'{}' key is not a string in the json message.", COMMAND);
        return -1;
    }
    command = value->asString();
    return 0;
}

int PivraMessage::GetType(std::string& type) const { return StringMember(TYPE, type) ? 0 : -1; }

int PivraMessage::GetProtocolVersion(std::string& version) const { return StringMember(VERSION, version) ? 0 : -1; }

std::string PivraMessage::GetTid() const {
    std::string tid;
    StringMember(TID, tid);
    return tid;
}

PivraMessageType PivraMessage::GetType() const {
    // A member that is missing or of another JSON type reads as empty, so a hostile payload
    // such as {"command":{}} is classified as unknown instead of throwing.
    std::string command;
    std::string type;
    StringMember(COMMAND, command);
    StringMember(TYPE, type);
    if (command == COMMAND_LIVE) {
        if (type == COMMAND_TYPE_OFFER) {
            return PivraMessageType::LiveOffer;
        }
        if (type == COMMAND_TYPE_ANSWER) {
            return PivraMessageType::LiveAnswer;
        }
        if (type == COMMAND_TYPE_CANDIDATE) {
            return PivraMessageType::Candidate;
        }
    } else if (command == COMMAND_DEVICE_CONNECTION) {
        if (type == COMMAND_TYPE_DEVICE) {
            return PivraMessageType::DeviceStatus;
        }
    } else if (command == COMMAND_SIGNALING) {
        if (type == COMMAND_TYPE_OFFER) {
            return PivraMessageType::SignalingOffer;
        }
        if (type == COMMAND_TYPE_ANSWER) {
            return PivraMessageType::SignalingAnswer;
        }
        if (type == COMMAND_TYPE_CLOSE) {
            return PivraMessageType::SignalingClose;
        }
        if (type == COMMAND_TYPE_CANDIDATE) {
            return PivraMessageType::Candidate;
        }
    } else if (command == COMMAND_CHECKPASSWORD) {
        return PivraMessageType::CheckPassword;
    }
    PIVRA_LOG_ERROR("Unknwon command : {}, type : {}", command, type);
    return PivraMessageType::Unknown;
}

std::string PivraMessage::JsonToString(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    return Json::writeString(builder, value);
}

bool PivraMessage::StringToJson(const std::string& text, Json::Value& value) {
    if (text.size() > kMaxMessageJsonSize) {
        PIVRA_LOG_ERROR("PivraMessage Parse error : message too large ({} bytes)", text.size());
        return false;
    }
    Json::CharReaderBuilder builder;
    ApplyMessageJsonLimits(builder);
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    bool ok = false;
    try {
        ok = reader->parse(text.data(), text.data() + text.size(), &value, &errors);
    } catch (const std::exception& e) {
        // Past the depth bound the reader throws halfway: keep none of what it read.
        value = Json::Value();
        errors = e.what();
    }
    if (!ok) {
        PIVRA_LOG_ERROR("PivraMessage Parse error : {}", errors);
        // The reader leaves what it took before the error in place: a broken message must
        // read as no message, not as the members it got through.
        value = Json::Value();
    }
    return ok;
}

} // namespace pivrasdk
