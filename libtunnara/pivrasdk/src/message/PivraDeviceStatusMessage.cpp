#include "src/message/PivraDeviceStatusMessage.h"

#include <exception>

#include "webrtc/PivraLogger.h"

namespace pivrasdk {

PivraDeviceStatusMessage::PivraDeviceStatusMessage() {
    SetCommand(COMMAND_DEVICE_CONNECTION);
    SetType(COMMAND_TYPE_DEVICE);
}

PivraDeviceStatusMessage::PivraDeviceStatusMessage(const std::string& text) : PivraMessage(text) {}

int PivraDeviceStatusMessage::SetMsg(PivraDeviceStatusMsg& msg) {
    Json::Value body(Json::objectValue);
    body[DEVICE_STATUS] = msg.GetDevice();
    body[MAX_CHANNEL] = msg.GetMaxChannel();
    Json::Value subs(Json::nullValue);
    for (const auto& sub : msg.GetSubDevices()) {
        Json::Value entry(Json::objectValue);
        entry[SUBDEVICE_CHANNEL] = static_cast<int>(sub.GetChannel());
        entry[SUBDEVICE_STATUS] = sub.GetStatus();
        subs.append(entry);
    }
    body[SUBDEVICES] = subs;
    root_[MESSAGE] = body;
    return 0;
}

int PivraDeviceStatusMessage::GetMsg(PivraDeviceStatusMsg& msg) const {
    // Missing members read as empty; a member of the wrong JSON type fails the read
    // instead of letting the JSON library's exception reach the broker's thread.
    try {
        const Json::Value* found = Member(root_, MESSAGE);
        const Json::Value body = found != nullptr ? *found : Json::Value(Json::objectValue);
        PivraDeviceStatusMsg out;
        out.SetMaxChannel(body[MAX_CHANNEL].asInt());
        out.SetDevice(body[DEVICE_STATUS].asString());
        for (const auto& sub : body[SUBDEVICES]) {
            out.AddSubDevice(PivraSubDevice(static_cast<uint8_t>(sub[SUBDEVICE_CHANNEL].asInt() & 0xFF),
                                            sub[SUBDEVICE_STATUS].asString()));
        }
        msg = out;
        return 0;
    } catch (const std::exception& e) {
        PIVRA_LOG_ERROR("{}", e.what());
        return -1;
    }
}

} // namespace pivrasdk
