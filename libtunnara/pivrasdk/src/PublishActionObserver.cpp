#include "src/PublishActionObserver.h"

#include <cassert>

#include "src/PivraIotHub.h"
#include "webrtc/PivraLogger.h"

namespace pivrasdk {

void PublishActionObserver::on_success(const mqtt::token& /*token*/) {
    assert(cb_ != nullptr);
    PivraIotHub::ListenerScope scope(hub_);
    try {
        cb_->OnSuccess();
    } catch (...) {
        PIVRA_LOG_ERROR("Publish result handling failed");
    }
    done_ = true;
}

void PublishActionObserver::on_failure(const mqtt::token& /*token*/) {
    assert(cb_ != nullptr);
    PivraIotHub::ListenerScope scope(hub_);
    try {
        cb_->OnFailure(PivraError(500, ""));
    } catch (...) {
        PIVRA_LOG_ERROR("Publish result handling failed");
    }
    done_ = true;
}

} // namespace pivrasdk
