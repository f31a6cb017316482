#include "src/message/PivraSignalingAnswerMessage.h"

#include <exception>

#include "webrtc/PivraLogger.h"

namespace pivrasdk {

PivraSignalingAnswerMessage::PivraSignalingAnswerMessage() {
    SetCommand(COMMAND_SIGNALING);
    SetType(COMMAND_TYPE_ANSWER);
}

PivraSignalingAnswerMessage::PivraSignalingAnswerMessage(const std::string& text) : PivraMessage(text) {}

int PivraSignalingAnswerMessage::SetMsg(PivraAnswerMsg& msg) {
    Json::Value body(Json::objectValue);
    body[RESPONSE_CODE] = msg.GetResponseCode();
    body[SDP] = msg.GetSdp();
    root_[MESSAGE] = body;
    return 0;
}

int PivraSignalingAnswerMessage::GetMsg(PivraAnswerMsg& msg) const {
    try {
        const Json::Value* body = Member(root_, MESSAGE);
        if (body == nullptr) {
            PIVRA_LOG_ERROR("'{}' key does not exist in the json message.", MESSAGE);
            return -1;
        }
        const Json::Value* code = Member(*body, RESPONSE_CODE);
        if (code == nullptr) {
            PIVRA_LOG_ERROR("'{}' key does not exist in the json message.", RESPONSE_CODE);
            return -1;
        }
        const int responseCode = code->asInt();
        const Json::Value* sdp = Member(*body, SDP);
        msg.SetResponseCode(responseCode);
        msg.SetSdp(sdp != nullptr ? sdp->asString() : std::string());
        return 0;
    } catch (const std::exception& e) {
        PIVRA_LOG_ERROR("{}", e.what());
        return -1;
    }
}

} // namespace pivrasdk
