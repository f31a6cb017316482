#include "src/message/PivraSignalingOfferMessage.h"

#include <exception>

#include "webrtc/PivraLogger.h"

namespace pivrasdk {

PivraSignalingOfferMessage::PivraSignalingOfferMessage() {
    SetCommand(COMMAND_SIGNALING);
    SetType(COMMAND_TYPE_OFFER);
}

PivraSignalingOfferMessage::PivraSignalingOfferMessage(const std::string& text) : PivraMessage(text) {}

int PivraSignalingOfferMessage::SetMsg(PivraOfferMsg& msg) {
    Json::Value body(Json::objectValue);
    body[RTSP_ID] = msg.GetRtspId();
    body[RTSP_PW] = msg.GetRtspPassword();
    Json::Value servers(Json::nullValue);
    for (const auto& server : msg.GetIceServers()) {
        Json::Value entry(Json::objectValue);
        entry[ICESERVER_URL] = server.GetUrl();
        if (!server.GetUsername().empty()) {
            entry[ICESERVER_USERNAME] = server.GetUsername();
        }
        if (!server.GetCredential().empty()) {
            entry[ICESERVER_CREDENTIAL] = server.GetCredential();
        }
        servers.append(entry);
    }
    body[ICESERVERS] = servers;
    body[SDP] = msg.GetSdp();
    root_[MESSAGE] = body;
    return 0;
}

int PivraSignalingOfferMessage::GetMsg(PivraOfferMsg& msg) const {
    try {
        const Json::Value* body = Member(root_, MESSAGE);
        if (body == nullptr) {
            PIVRA_LOG_ERROR("'{}' key does not exist in the json message.", MESSAGE);
            return -1;
        }
        if (!body->isObject()) {
            PIVRA_LOG_ERROR("'{}' key is not an object in the json message.", MESSAGE);
            return -1;
        }
        PivraOfferMsg out;
        out.SetRtspId((*body)[RTSP_ID].asString());
        out.SetRtspPassword((*body)[RTSP_PW].asString());
        const Json::Value* servers = Member(*body, ICESERVERS);
        if (servers == nullptr) {
            PIVRA_LOG_WARN("'{}' key does not exist in the json message.", ICESERVERS);
        } else if (!servers->isNull() && !servers->isArray()) {
            PIVRA_LOG_ERROR("'{}' key is not an array in the json message.", ICESERVERS);
            return -1;
        } else {
            for (const auto& server : *servers) {
                const Json::Value* url = Member(server, ICESERVER_URL);
                if (url == nullptr) {
                    PIVRA_LOG_ERROR("'{}' key does not exist in the json message", ICESERVER_URL);
                    return -1;
                }
                out.AddIceServer(PivraIceServer(url->asString(), server[ICESERVER_USERNAME].asString(),
                                                server[ICESERVER_CREDENTIAL].asString()));
            }
        }
        const Json::Value* sdp = Member(*body, SDP);
        if (sdp == nullptr) {
            PIVRA_LOG_ERROR("'{}' key does not exist in the json message.", SDP);
            return -1;
        }
        out.SetSdp(sdp->asString());
        msg = out;
        return 0;
    } catch (const std::exception& e) {
        PIVRA_LOG_ERROR("{}", e.what());
        return -1;
    }
}

} // namespace pivrasdk
