/*
 * Listener that the MQTT library calls with the outcome of one connect; it carries the hub and the
 * state observer with it, so both are still there when the result comes in.
 */
#pragma once

#include <memory>

#include <mqtt/iaction_listener.h>

#include "src/PivraIotHubObserver.h"

namespace pivrasdk {

class PivraIotHub;

// Listener of one connect started by PivraIotHub::Connect(observer).
class PivraIotHubConnectionActionObserver : public PivraIotHubActionObserver, public virtual mqtt::iaction_listener {
public:
    // Leaves the hub and the state observer null until the two setters fill them.
    PivraIotHubConnectionActionObserver() = default;
    PivraIotHubConnectionActionObserver(std::shared_ptr<PivraIotHubStateObserver> stateObserver,
                                        std::shared_ptr<PivraIotHub> hub);
    ~PivraIotHubConnectionActionObserver() override;

    std::shared_ptr<PivraIotHub> GetIotHub() const { return hub_; }
    void SetIotHub(std::shared_ptr<PivraIotHub> hub) { hub_ = std::move(hub); }
    void SetIotHubStateObserver(std::shared_ptr<PivraIotHubStateObserver> observer) {
        state_observer_ = std::move(observer);
    }

    void on_success(const mqtt::token& token) override;
    void on_failure(const mqtt::token& token) override;

protected:
    std::shared_ptr<PivraIotHubStateObserver> state_observer_;
    // Shared ownership: the hub cannot be destroyed while this is set, and SetIotHub(nullptr)
    // gives it up.
    std::shared_ptr<PivraIotHub> hub_;
};

} // namespace pivrasdk
