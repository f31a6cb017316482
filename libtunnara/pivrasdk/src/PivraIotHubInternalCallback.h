#pragma once

#include <string>

#include <mqtt/callback.h>
#include <mqtt/iaction_listener.h>

namespace pivrasdk {

class PivraIotHub;

// The hub's listener on the MQTT client: connection events, arriving messages and the
// result of a connect started without an observer. Runs on the library's callback thread.
class PivraIotHubInternalCallback : public virtual mqtt::callback, public virtual mqtt::iaction_listener {
public:
    explicit PivraIotHubInternalCallback(PivraIotHub* hub) : hub_(hub) {}
    ~PivraIotHubInternalCallback() override = default;

    void connected(const std::string& cause) override;
    void connection_lost(const std::string& cause) override;
    void message_arrived(mqtt::const_message_ptr message) override;
    void on_success(const mqtt::token& token) override;
    void on_failure(const mqtt::token& token) override;

private:
    PivraIotHub* hub_;
};

} // namespace pivrasdk
