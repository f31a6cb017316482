#pragma once

#include <atomic>

#include <mqtt/iaction_listener.h>

#include "src/PivraIotHubObserver.h"

namespace pivrasdk {

class PivraIotHub;

// Listener of one publish with an observer; kept by the hub until the library reported it.
class PublishActionObserver : public virtual mqtt::iaction_listener {
public:
    PublishActionObserver(PivraIotHubActionObserver* observer, PivraIotHub* hub) : cb_(observer), hub_(hub) {}

    void on_success(const mqtt::token& token) override;
    void on_failure(const mqtt::token& token) override;
    bool done() const { return done_; }

private:
    PivraIotHubActionObserver* cb_;
    PivraIotHub* hub_;
    std::atomic<bool> done_{false};
};

} // namespace pivrasdk
