#include "src/message/PivraCandidateMessage.h"

#include <exception>

#include "webrtc/PivraLogger.h"

namespace pivrasdk {

PivraCandidateMessage::PivraCandidateMessage() {
    SetCommand(COMMAND_LIVE);
    SetType(COMMAND_TYPE_CANDIDATE);
}

PivraCandidateMessage::PivraCandidateMessage(const std::string& text) : PivraMessage(text) {}

int PivraCandidateMessage::SetMsg(PivraCandidateMsg& msg) {
    const PivraCandidate candidate = msg.GetCandidate();
    Json::Value inner(Json::objectValue);
    inner[SDP_MID] = candidate.GetSdpMid();
    inner[SDP_MLINE_INDEX] = candidate.GetSdpMLineIndex();
    inner[CANDIDATE] = candidate.GetCandidate();
    Json::Value body(Json::objectValue);
    body[CANDIDATE_KEY] = inner;
    root_[MESSAGE] = body;
    return 0;
}

int PivraCandidateMessage::GetMsg(PivraCandidateMsg& msg) const {
    try {
        const Json::Value* body = Member(root_, MESSAGE);
        if (body == nullptr) {
            PIVRA_LOG_ERROR("'{}' key does not exist in the json message.", MESSAGE);
            return -1;
        }
        const Json::Value* inner = Member(*body, CANDIDATE_KEY);
        if (inner == nullptr) {
            PIVRA_LOG_ERROR("'{}' key does not exist in the json message.", CANDIDATE_KEY);
            return -1;
        }
        for (const char* key : {SDP_MID, SDP_MLINE_INDEX, CANDIDATE}) {
            if (Member(*inner, key) == nullptr) {
                PIVRA_LOG_ERROR("'{}' key does not exist in the json message.", key);
                return -1;
            }
        }
        const std::string sdpMid = (*inner)[SDP_MID].asString();
        const std::string line = (*inner)[CANDIDATE].asString();
        const int index = (*inner)[SDP_MLINE_INDEX].asInt();
        msg.SetCandidate(PivraCandidate(sdpMid, index, line));
        return 0;
    } catch (const std::exception& e) {
        PIVRA_LOG_ERROR("{}", e.what());
        return -1;
    }
}

} // namespace pivrasdk
