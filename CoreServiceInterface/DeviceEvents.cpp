#include "DeviceEvents.h"

namespace Vantora::Device {

namespace {

void appendPiece(std::string& out, const char* name, const std::string& value) {
    out += name;
    out += value;
    out += ',';
}

void appendParameters(std::string& out, const char* label, const std::map<std::string, std::string>& parameters) {
    for (const auto& [key, value] : parameters) {
        out += label;
        out += key;
        out += '=';
        out += value;
        out += ',';
    }
}

} // namespace

std::string DeviceAlarmEvent::ToString() const {
    std::string out;
    appendPiece(out, "eventType=", EventTypeName());
    appendPiece(out, "serviceID=", serviceID);
    appendPiece(out, "serviceUtcTimeMsec=", std::to_string(serviceUtcTimeMsec));
    appendPiece(out, "deviceID=", deviceID);
    appendPiece(out, "deviceUtcTimeMsec=", std::to_string(deviceUtcTimeMsec));
    appendPiece(out, "type=", type);
    appendPiece(out, "channelID=", channelID);
    appendPiece(out, "data=", data ? "1" : "0");
    appendParameters(out, "Source Parameter: ", sourceParameters);
    appendParameters(out, "Data Parameter: ", dataParameters);
    return out;
}

std::string AlarmOutputStatusEvent::ToString() const {
    std::string out;
    appendPiece(out, "serviceID=", serviceID);
    appendPiece(out, "serviceUtcTimeMsec=", std::to_string(serviceUtcTimeMsec));
    appendPiece(out, "deviceID=", deviceID);
    appendPiece(out, "deviceUtcTimeMsec=", std::to_string(deviceUtcTimeMsec));
    appendPiece(out, "eventType=", EventTypeName());
    appendPiece(out, "deviceOutputID=", deviceOutputID);
    appendPiece(out, "status=", status ? "1" : "0");
    return out;
}

} // namespace Vantora::Device
