#pragma once

#include <mqtt/iaction_listener.h>

#include "src/PivraIotHubObserver.h"

namespace pivrasdk {

class PivraIotHub;

// Listener of a disconnect started by PivraIotHub::Disconnect(observer); owned by the hub.
class DisconnectionActionObserver : public virtual mqtt::iaction_listener {
public:
    void SetIotHub(PivraIotHub* hub) { hub_ = hub; }
    void SetIotHubActionObserver(PivraIotHubActionObserver* observer) { cb_ = observer; }

    void on_success(const mqtt::token& token) override;
    void on_failure(const mqtt::token& token) override;

private:
    PivraIotHub* hub_ = nullptr;
    PivraIotHubActionObserver* cb_ = nullptr;
};

} // namespace pivrasdk
