#include "src/PivraIotHubConnectionActionObserver.h"

#include "src/PivraIotHub.h"
#include "webrtc/PivraLogger.h"

namespace pivrasdk {

PivraIotHubConnectionActionObserver::PivraIotHubConnectionActionObserver(
    std::shared_ptr<PivraIotHubStateObserver> stateObserver, std::shared_ptr<PivraIotHub> hub)
    : state_observer_(std::move(stateObserver)), hub_(std::move(hub)) {}

PivraIotHubConnectionActionObserver::~PivraIotHubConnectionActionObserver() = default;

// The owner may free this observer as soon as it hears the result, so the result is told
// last and nothing of this object is touched afterwards.
void PivraIotHubConnectionActionObserver::on_success(const mqtt::token& /*token*/) {
    // A plain pointer: a reference held here could make this thread the hub's last owner.
    PivraIotHub* hub = hub_.get();
    PivraIotHub::ListenerScope scope(hub);
    try {
        if (hub == nullptr) {
            PIVRA_LOG_ERROR("IotHubConnectionActionObserver::on_success. iothub nullptr");
            return;
        }
        PIVRA_LOG_INFO("action on_success. IotHubState::CONNECTED");
        hub->SetState(IotHubState::CONNECTED);
        OnSuccess();
    } catch (const std::exception& e) {
        PIVRA_LOG_ERROR("Connect result handling failed : {}", e.what());
    } catch (...) {
        PIVRA_LOG_ERROR("Connect result handling failed");
    }
}

void PivraIotHubConnectionActionObserver::on_failure(const mqtt::token& token) {
    PivraIotHub* hub = hub_.get();
    PivraIotHub::ListenerScope scope(hub);
    try {
        PIVRA_LOG_DEBUG("PivraIotHubConnectionActionObserver::on_failure(+)");
        const auto stateObserver = state_observer_;
        if (hub == nullptr || !stateObserver) {
            PIVRA_LOG_ERROR("IotHubConnectionActionObserver::on_failure. iothub nullptr");
            return;
        }
        PIVRA_LOG_ERROR("Connect to {} failed : return code {}", hub->GetConfig().url, token.get_return_code());
        const IotHubState old = hub->SetState(IotHubState::DISCONNECTED);
        OnFailure(PivraError(500, "Error : Failed to connect the IotHub."));
        if (old == IotHubState::CONNECTED) {
            stateObserver->OnDisconnected();
        }
        PIVRA_LOG_DEBUG("PivraIotHubConnectionActionObserver::on_failure(-)");
    } catch (const std::exception& e) {
        PIVRA_LOG_ERROR("Connect result handling failed : {}", e.what());
    } catch (...) {
        PIVRA_LOG_ERROR("Connect result handling failed");
    }
}

} // namespace pivrasdk
