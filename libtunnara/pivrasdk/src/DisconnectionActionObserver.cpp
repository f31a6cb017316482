#include "src/DisconnectionActionObserver.h"

#include <cassert>

#include "src/PivraIotHub.h"
#include "webrtc/PivraLogger.h"

namespace pivrasdk {

void DisconnectionActionObserver::on_success(const mqtt::token& /*token*/) {
    assert(hub_ != nullptr && cb_ != nullptr);
    PivraIotHub::ListenerScope scope(hub_);
    try {
        // The caller may free the hub once it has its result: take what the state
        // report needs first.
        PivraIotHubActionObserver* cb = cb_;
        const auto stateObserver = hub_->GetIotHubStateObserver();
        hub_->SetState(IotHubState::DISCONNECTED);
        cb->OnSuccess();
        if (stateObserver) {
            stateObserver->OnDisconnected();
        }
    } catch (...) {
        PIVRA_LOG_ERROR("Disconnect result handling failed");
    }
}

void DisconnectionActionObserver::on_failure(const mqtt::token& /*token*/) {
    assert(hub_ != nullptr && cb_ != nullptr);
    PivraIotHub::ListenerScope scope(hub_);
    try {
        cb_->OnFailure(PivraError(500, ""));
    } catch (...) {
        PIVRA_LOG_ERROR("Disconnect result handling failed");
    }
}

} // namespace pivrasdk
