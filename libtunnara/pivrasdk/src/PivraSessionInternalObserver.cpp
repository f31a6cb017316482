#include "src/PivraSessionInternalObserver.h"

#include "src/PivraLogger.h"
#include "src/message/PivraMessage.h"

namespace pivrasdk {

PivraSessionInternalObserver::PivraSessionInternalObserver(PivraSession* session) : session_(session) {}

PivraSessionInternalObserver::~PivraSessionInternalObserver() { session_ = nullptr; }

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
        if (session_ == nullptr) {
            PIVRA_LOG_DEBUG("No session for the message on {}", topic);
        }
        return;
    default:
        PIVRA_LOG_ERROR("Unsupported command {}", static_cast<int>(type));
        return;
    }
}

} // namespace pivrasdk
