#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <mqtt/async_client.h>

#include "src/PivraConfig.h"
#include "src/PivraIotHubObserver.h"

namespace pivrasdk {

class PivraIotHubConnectionActionObserver;
class PivraIotHubInternalCallback;
class PivraSessionInternalObserver;
class DisconnectionActionObserver;
class PublishActionObserver;
class ConnectListenerRelay;

enum class IotHubState : int {
    DISCONNECTED = 0,
    CONNECTING = 1,
    CONNECTED = 2,
};

// The SDK's MQTT 3.1.1 client of the broker (the IoT hub).
class PivraIotHub {
public:
    // Arriving payloads above this size are dropped unread.
    static constexpr size_t kMaxPayloadSize = 256 * 1024;

    static std::shared_ptr<PivraIotHub> Create(PivraConfig::IotHub config);
    virtual ~PivraIotHub();
    PivraIotHub(const PivraIotHub&) = delete;
    PivraIotHub& operator=(const PivraIotHub&) = delete;

    int Init(std::shared_ptr<PivraIotHubStateObserver> observer);
    int Connect();
    int Connect(PivraIotHubConnectionActionObserver& observer);
    int ConnectWithWilling(const std::string& topic, const std::string& payload);
    int Disconnect();
    int Disconnect(PivraIotHubActionObserver& observer);
    int Publish(const std::string& topic, const std::string& payload, int qos);
    int Publish(const std::string& topic, const std::string& payload, PivraIotHubActionObserver& observer, int qos);
    int SubscribeTopic(const std::string& topic, int qos);
    int Unsubscribe(const std::string& topic);
    int _Reconnect();

    void SetIotHubObserver(std::shared_ptr<PivraIotHubStateObserver> observer);
    std::shared_ptr<PivraIotHubStateObserver> GetIotHubStateObserver() const;
    void SetSessionObserver(std::shared_ptr<PivraSessionInternalObserver> observer);
    std::shared_ptr<PivraSessionInternalObserver> GetSessionObserver() const;

    IotHubState GetState() const { return state_.load(); }
    const PivraConfig::IotHub& GetConfig() const { return config_; }
    std::string GetServerUri() const;

    // Marks a listener call of the library in progress: the hub is not torn down under it.
    class ListenerScope {
    public:
        explicit ListenerScope(PivraIotHub* hub);
        ~ListenerScope();
        ListenerScope(const ListenerScope&) = delete;
        ListenerScope& operator=(const ListenerScope&) = delete;

    private:
        PivraIotHub* hub_;
    };

private:
    friend class PivraIotHubConnectionActionObserver;
    friend class PivraIotHubInternalCallback;
    friend class DisconnectionActionObserver;
    friend class ConnectListenerRelay;

    explicit PivraIotHub(PivraConfig::IotHub config);

    // Sets the state and returns the one before.
    IotHubState SetState(IotHubState state) { return state_.exchange(state); }
    void OnConnectedEvent();
    void OnConnectionLost(const std::string& cause);
    void OnMessage(const std::string& topic, const std::string& payload);
    std::string StateText() const;

    PivraConfig::IotHub config_;
    std::shared_ptr<mqtt::async_client> client_;
    mqtt::connect_options connect_options_;
    std::shared_ptr<PivraIotHubStateObserver> state_observer_;
    std::shared_ptr<PivraIotHubInternalCallback> internal_callback_;
    std::shared_ptr<PivraSessionInternalObserver> session_observer_;
    std::atomic<IotHubState> state_{IotHubState::DISCONNECTED};
    std::atomic<std::chrono::steady_clock::rep> connect_start_{0};
    std::unique_ptr<DisconnectionActionObserver> disconnection_observer_;

    // Guards the observer pointers, which the callback thread reads while the owner replaces them.
    mutable std::mutex observer_lock_;
    // Listeners the library may still call: replaced ones live on until the hub goes.
    std::vector<std::shared_ptr<PivraIotHubInternalCallback>> retired_callbacks_;
    std::vector<std::unique_ptr<DisconnectionActionObserver>> retired_disconnection_observers_;
    // The library may report a connect result more than once, the second time from its
    // connected callback: results reach the caller's observer through this relay, once.
    std::unique_ptr<ConnectListenerRelay> connect_relay_;
    mqtt::token_ptr disconnect_token_;
    std::mutex gate_lock_;
    std::condition_variable gate_cv_;
    int active_listeners_ = 0;
    std::chrono::steady_clock::time_point last_listener_exit_{};
    std::mutex publish_lock_;
    std::list<std::unique_ptr<PublishActionObserver>> publish_observers_;
};

} // namespace pivrasdk
