#include "src/PivraSessionInternalObserver.h"

#include "webrtc/PivraLogger.h"
#include "src/PivraSession.h"
#include "src/message/PivraMessage.h"

namespace pivrasdk {

PivraSessionInternalObserver::PivraSessionInternalObserver(std::weak_ptr<PivraSession> session)
    : session_(std::move(session)) {}

PivraSessionInternalObserver::PivraSessionInternalObserver(PivraSession* session)
    : session_(session != nullptr ? session->weak_from_this() : std::weak_ptr<PivraSession>()) {}

PivraSessionInternalObserver::~PivraSessionInternalObserver() { session_.reset(); }

void PivraSessionInternalObserver::OnConnected(ConnectedCallback callback, PivraIotHubStateObserver* observer) {
    PIVRA_LOG_DEBUG("OnConnected. IotHub connected successfully.");
    PIVRA_LOG_DEBUG("Call the callback_func\n");
    if (callback) {
        callback(observer);
    }
}

void PivraSessionInternalObserver::OnMessageArrived(MessageCallback /*callback*/, PivraIotHubStateObserver* /*observer*/,
                                                    std::string topic, std::string payload) {
    PIVRA_LOG_DEBUG("PivraSessionInternalObserver : OnMessageArrived (+)");
    const PivraMessageType type = PivraMessage(payload).GetType();
    switch (type) {
    case PivraMessageType::DeviceStatus:
    case PivraMessageType::Candidate:
    case PivraMessageType::SignalingOffer:
    case PivraMessageType::SignalingAnswer:
        if (auto session = session_.lock()) {
            session->PostMessage(type, topic, payload);
        } else {
            PIVRA_LOG_DEBUG("No session for the message on {}", topic);
        }
        return;
    default:
        PIVRA_LOG_ERROR("Unsupported command {}", static_cast<int>(type));
        return;
    }
}

} // namespace pivrasdk
