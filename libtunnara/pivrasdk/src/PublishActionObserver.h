#pragma once

#include <atomic>

#include <mqtt/iaction_listener.h>

#include "src/PivraIotHubObserver.h"

namespace pivrasdk {

// Listener of one publish with an observer; kept by the hub until the library reported it.
class PublishActionObserver : public virtual mqtt::iaction_listener {
public:
    explicit PublishActionObserver(PivraIotHubActionObserver* observer) : cb_(observer) {}

    void on_success(const mqtt::token& token) override;
    void on_failure(const mqtt::token& token) override;
    bool done() const { return done_; }

private:
    PivraIotHubActionObserver* cb_;
    std::atomic<bool> done_{false};
};

} // namespace pivrasdk
