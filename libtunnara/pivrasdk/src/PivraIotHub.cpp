#include "src/PivraIotHub.h"

#include <arpa/inet.h>

#include <thread>
#include <utility>

#include "src/DisconnectionActionObserver.h"
#include "src/PivraIotHubConnectionActionObserver.h"
#include "src/PivraIotHubInternalCallback.h"
#include "webrtc/PivraLogger.h"
#include "src/PivraSessionInternalObserver.h"
#include "src/PublishActionObserver.h"
#include "src/message/PivraMessage.h"
#include "src/message/PivraSecretMask.h"

namespace pivrasdk {

namespace {

constexpr auto kAlreadyDisconnectedDelay = std::chrono::milliseconds(300);
constexpr auto kListenerSettleTime = std::chrono::milliseconds(50);

// Host part of a broker address such as "tcp://127.0.0.1:1883", "[::1]:1883" or "localhost".
std::string BrokerHost(const std::string& url) {
    std::string rest = url;
    const auto scheme = rest.find("://");
    if (scheme != std::string::npos) {
        rest = rest.substr(scheme + 3);
    }
    rest = rest.substr(0, rest.find('/'));
    if (!rest.empty() && rest.front() == '[') {
        const auto close = rest.find(']');
        return close == std::string::npos ? std::string() : rest.substr(1, close - 1);
    }
    const auto colon = rest.find(':');
    if (colon != std::string::npos && rest.find(':', colon + 1) == std::string::npos) {
        return rest.substr(0, colon);
    }
    return rest;
}

bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost") {
        return true;
    }
    in_addr v4{};
    if (::inet_pton(AF_INET, host.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    if (::inet_pton(AF_INET6, host.c_str(), &v6) == 1) {
        return IN6_IS_ADDR_LOOPBACK(&v6);
    }
    return false;
}

} // namespace

class ConnectListenerRelay : public virtual mqtt::iaction_listener {
public:
    explicit ConnectListenerRelay(PivraIotHub* hub) : hub_(hub) {}

    void Arm(mqtt::iaction_listener* target) {
        std::lock_guard<std::mutex> lock(lock_);
        target_ = target;
    }
    void on_success(const mqtt::token& token) override {
        PivraIotHub::ListenerScope scope(hub_);
        if (auto* target = Take()) {
            target->on_success(token);
        }
    }
    void on_failure(const mqtt::token& token) override {
        PivraIotHub::ListenerScope scope(hub_);
        if (auto* target = Take()) {
            target->on_failure(token);
        }
    }

private:
    mqtt::iaction_listener* Take() {
        std::lock_guard<std::mutex> lock(lock_);
        return std::exchange(target_, nullptr);
    }

    PivraIotHub* hub_;
    std::mutex lock_;
    mqtt::iaction_listener* target_ = nullptr;
};

std::shared_ptr<PivraIotHub> PivraIotHub::Create(PivraConfig::IotHub config) {
    try {
        return std::shared_ptr<PivraIotHub>(new PivraIotHub(std::move(config)));
    } catch (const std::exception& e) {
        PIVRA_LOG_ERROR("IotHub creation failed : {}", e.what());
        return nullptr;
    }
}

PivraIotHub::PivraIotHub(PivraConfig::IotHub config)
    : config_(std::move(config)), connect_relay_(std::make_unique<ConnectListenerRelay>(this)) {
    if (config_.use_ssl) {
        config_.url = "ssl://" + config_.url;
    }
    connect_options_.set_user_name(config_.auth_name);
    connect_options_.set_password(config_.auth_password);
    PIVRA_LOG_DEBUG("IotHub constructor. url : {}, client id : {}", config_.url, config_.id);
    client_ = std::make_shared<mqtt::async_client>(config_.url, config_.id, nullptr);
}

PivraIotHub::~PivraIotHub() {
    // The library's threads hold plain pointers to the client and to the listeners below:
    // stop the client, let running listener calls return, then free it.
    if (client_) {
        try {
            client_->disable_callbacks();
        } catch (...) {
        }
        try {
            if (!disconnect_token_ && client_->is_connected()) {
                disconnect_token_ = client_->disconnect();
            }
            if (disconnect_token_) {
                disconnect_token_->wait_for(std::chrono::seconds(2));
            }
        } catch (...) {
        }
        std::unique_lock<std::mutex> lock(gate_lock_);
        gate_cv_.wait_for(lock, std::chrono::seconds(5), [this] { return active_listeners_ == 0; });
        // After a listener returns, the library still files away the operation's token in the
        // client; give it that moment before the client goes.
        const auto settle = last_listener_exit_ + kListenerSettleTime;
        lock.unlock();
        if (std::chrono::steady_clock::now() < settle) {
            std::this_thread::sleep_until(settle);
        }
        client_.reset();
    }
}

PivraIotHub::ListenerScope::ListenerScope(PivraIotHub* hub) : hub_(hub) {
    if (hub_ != nullptr) {
        std::lock_guard<std::mutex> lock(hub_->gate_lock_);
        ++hub_->active_listeners_;
    }
}

PivraIotHub::ListenerScope::~ListenerScope() {
    if (hub_ != nullptr) {
        std::lock_guard<std::mutex> lock(hub_->gate_lock_);
        --hub_->active_listeners_;
        hub_->last_listener_exit_ = std::chrono::steady_clock::now();
        hub_->gate_cv_.notify_all();
    }
}

std::string PivraIotHub::GetServerUri() const { return client_ ? client_->get_server_uri() : std::string(); }

std::string PivraIotHub::StateText() const { return std::to_string(static_cast<int>(state_.load())); }

int PivraIotHub::Init(std::shared_ptr<PivraIotHubStateObserver> observer) {
    PIVRA_LOG_DEBUG("Setting the iothub connection configuration.");
    connect_options_.set_connect_timeout(config_.connect_timeout_sec);
    connect_options_.set_keep_alive_interval(config_.keep_alive_interval_sec);
    connect_options_.set_clean_session(config_.clean_session);
    connect_options_.set_mqtt_version(MQTTVERSION_3_1_1);
    if (config_.use_ssl) {
        PIVRA_LOG_INFO("Use the SSL protocol.");
        mqtt::ssl_options ssl;
        if (config_.trust_store_file.empty()) {
            PIVRA_LOG_ERROR("Invalid trust store file path");
            return -1;
        }
        ssl.set_trust_store(config_.trust_store_file);
        if (!config_.key_store_file.empty()) {
            ssl.set_key_store(config_.key_store_file);
        }
        // The library checks neither the broker's host name nor the protocol floor by default.
        ssl.set_enable_server_cert_auth(true);
        ssl.set_verify(true);
        ssl.set_ssl_version(MQTT_SSL_VERSION_TLS_1_2);
        connect_options_.set_ssl(ssl);
    } else {
        const std::string host = BrokerHost(config_.url);
        if (!IsLoopbackHost(host)) {
            PIVRA_LOG_ERROR("Refused MQTT without TLS to a broker off loopback : {}", config_.url);
            return -1;
        }
        PIVRA_LOG_WARN("MQTT without TLS to the loopback broker {}: for tests only", config_.url);
    }
    {
        std::lock_guard<std::mutex> lock(observer_lock_);
        state_observer_ = std::move(observer);
    }
    if (disconnection_observer_) {
        retired_disconnection_observers_.push_back(std::move(disconnection_observer_));
    }
    disconnection_observer_ = std::make_unique<DisconnectionActionObserver>();
    PIVRA_LOG_DEBUG("Set up the IotHub internal callback.");
    if (internal_callback_) {
        retired_callbacks_.push_back(internal_callback_);
    }
    internal_callback_ = std::make_shared<PivraIotHubInternalCallback>(this);
    try {
        client_->set_callback(*internal_callback_);
    } catch (const std::exception& e) {
        PIVRA_LOG_ERROR("Setting the IotHub callback failed : {}", e.what());
        return -1;
    }
    return 0;
}

int PivraIotHub::Connect(PivraIotHubConnectionActionObserver& observer) {
    if (!GetIotHubStateObserver()) {
        PIVRA_LOG_ERROR("IotHub state observer is not registered.");
        return -2;
    }
    if (!client_) {
        PIVRA_LOG_ERROR("client_ is nullptr");
        return -1;
    }
    connect_start_ = std::chrono::steady_clock::now().time_since_epoch().count();
    PIVRA_LOG_INFO("Connecting to IotHub(+) : {}", config_.url);
    // The state moves before the library starts, so that a quick result is not overwritten.
    const IotHubState previous = SetState(IotHubState::CONNECTING);
    try {
        connect_relay_->Arm(&observer);
        client_->connect(connect_options_, nullptr, *connect_relay_);
    } catch (const std::exception& e) {
        connect_relay_->Arm(nullptr);
        SetState(previous);
        PIVRA_LOG_ERROR("Connected failed : {}\nurl : {}, id : {}", e.what(), config_.url, config_.id);
        return -1;
    }
    PIVRA_LOG_INFO("Connecting to IotHub(-)");
    return 0;
}

int PivraIotHub::Connect() {
    if (!GetIotHubStateObserver()) {
        PIVRA_LOG_ERROR("IotHub state observer is not registered.");
        return -1;
    }
    if (!client_ || !internal_callback_) {
        PIVRA_LOG_ERROR("client_ is nullptr");
        return -1;
    }
    PIVRA_LOG_INFO("Connecting to IotHub (+) : {}", config_.url);
    const IotHubState previous = SetState(IotHubState::CONNECTING);
    try {
        connect_relay_->Arm(internal_callback_.get());
        client_->connect(connect_options_, nullptr, *connect_relay_);
    } catch (const std::exception& e) {
        connect_relay_->Arm(nullptr);
        SetState(previous);
        PIVRA_LOG_ERROR("Connected failed : {}\nurl : {}, id : {}", e.what(), config_.url, config_.id);
        return -1;
    }
    PIVRA_LOG_INFO("Connecting to IotHub (-)");
    return 0;
}

int PivraIotHub::ConnectWithWilling(const std::string& topic, const std::string& payload) {
    PIVRA_LOG_DEBUG("Connect to iothub with willing message.");
    connect_options_.set_will(mqtt::will_options(topic, payload, 0, true));
    return Connect();
}

int PivraIotHub::Disconnect(PivraIotHubActionObserver& observer) {
    PIVRA_LOG_INFO("PivraIotHub::Disconnect(+)");
    if (GetState() == IotHubState::DISCONNECTED) {
        PIVRA_LOG_DEBUG("IotHub is already disconnected");
        std::this_thread::sleep_for(kAlreadyDisconnectedDelay);
        return -1;
    }
    if (!client_) {
        PIVRA_LOG_ERROR("IotHub::Disconnect. object nullptr");
        return -1;
    }
    if (!disconnection_observer_) {
        disconnection_observer_ = std::make_unique<DisconnectionActionObserver>();
    }
    disconnection_observer_->SetIotHub(this);
    disconnection_observer_->SetIotHubActionObserver(&observer);
    try {
        client_->disconnect(nullptr, *disconnection_observer_);
    } catch (const std::exception& e) {
        PIVRA_LOG_ERROR("Disconnected failed. url : {}\n{}", config_.url, e.what());
        return -1;
    }
    PIVRA_LOG_INFO("PivraIotHub::Disconnect(-)");
    return 0;
}

int PivraIotHub::Disconnect() {
    PIVRA_LOG_DEBUG("PivraIotHub::Disconnect (+)");
    if (GetState() == IotHubState::DISCONNECTED) {
        PIVRA_LOG_WARN("Iothub is already disconnected.");
        std::this_thread::sleep_for(kAlreadyDisconnectedDelay);
        return -1;
    }
    PIVRA_LOG_DEBUG("Process the disconnect call without callback");
    try {
        if (client_) {
            disconnect_token_ = client_->disconnect();
        }
    } catch (const std::exception& e) {
        PIVRA_LOG_ERROR("Disconnected failed. url : {}\n{}", config_.url, e.what());
        return -1;
    }
    SetState(IotHubState::DISCONNECTED);
    PIVRA_LOG_DEBUG("PivraIotHub::Disconnect (-)");
    return 0;
}

int PivraIotHub::Publish(const std::string& topic, const std::string& payload, int qos) {
    if (GetState() != IotHubState::CONNECTED || !client_) {
        PIVRA_LOG_ERROR("Can't publish messages while not connected to iothub. url : {} state : {}", config_.url,
                        StateText());
        return -1;
    }
    PIVRA_LOG_INFO("publish to topic : {}, message length : {}", topic, payload.size());
    auto message = mqtt::make_message(topic, payload);
    message->set_qos(qos);
    client_->publish(message);
    return 0;
}

int PivraIotHub::Publish(const std::string& topic, const std::string& payload, PivraIotHubActionObserver& observer,
                         int qos) {
    if (GetState() != IotHubState::CONNECTED || !client_) {
        PIVRA_LOG_ERROR("Can't publish messages while not connected to iothub. url : {} state : {}", config_.url,
                        StateText());
        return -1;
    }
    PIVRA_LOG_DEBUG("publish to topic : {}, message length : {}", topic, payload.size());
    auto message = mqtt::make_message(topic, payload);
    message->set_qos(qos);
    PublishActionObserver* listener = nullptr;
    {
        std::lock_guard<std::mutex> lock(publish_lock_);
        publish_observers_.remove_if([](const auto& o) { return o->done(); });
        publish_observers_.push_back(std::make_unique<PublishActionObserver>(&observer, this));
        listener = publish_observers_.back().get();
    }
    try {
        client_->publish(message, nullptr, *listener);
    } catch (...) {
        std::lock_guard<std::mutex> lock(publish_lock_);
        publish_observers_.remove_if([listener](const auto& o) { return o.get() == listener; });
        throw;
    }
    return 0;
}

int PivraIotHub::SubscribeTopic(const std::string& topic, int qos) {
    if (GetState() != IotHubState::CONNECTED || !client_) {
        PIVRA_LOG_ERROR("Can't subscribe while not connected to iothub. url : {} state : {}", config_.url,
                        StateText());
        return -1;
    }
    PIVRA_LOG_DEBUG("Subscribe topic : {}", topic);
    client_->subscribe(topic, qos);
    return 0;
}

int PivraIotHub::Unsubscribe(const std::string& topic) {
    if (GetState() != IotHubState::CONNECTED || !client_) {
        PIVRA_LOG_ERROR("Can't unsubscribe while not connected to iothub. url : {} state : {}", config_.url,
                        StateText());
        return -1;
    }
    client_->unsubscribe(topic);
    return 0;
}

int PivraIotHub::_Reconnect() { return 0; }

void PivraIotHub::SetIotHubObserver(std::shared_ptr<PivraIotHubStateObserver> observer) {
    std::lock_guard<std::mutex> lock(observer_lock_);
    state_observer_ = std::move(observer);
}

std::shared_ptr<PivraIotHubStateObserver> PivraIotHub::GetIotHubStateObserver() const {
    std::lock_guard<std::mutex> lock(observer_lock_);
    return state_observer_;
}

void PivraIotHub::SetSessionObserver(std::shared_ptr<PivraSessionInternalObserver> observer) {
    std::lock_guard<std::mutex> lock(observer_lock_);
    session_observer_ = std::move(observer);
}

std::shared_ptr<PivraSessionInternalObserver> PivraIotHub::GetSessionObserver() const {
    std::lock_guard<std::mutex> lock(observer_lock_);
    return session_observer_;
}

void PivraIotHub::OnConnectedEvent() {
    const auto start = std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(connect_start_.load()));
    PIVRA_LOG_DEBUG("Perf : IotHub connection time = {} ms",
                    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                        .count());
    SetState(IotHubState::CONNECTED);
    const auto stateObserver = GetIotHubStateObserver();
    const auto sessionObserver = GetSessionObserver();
    if (sessionObserver) {
        sessionObserver->OnConnected(
            [](PivraIotHubStateObserver* observer) {
                if (observer != nullptr) {
                    observer->OnConnected();
                }
            },
            stateObserver.get());
    } else if (stateObserver) {
        stateObserver->OnConnected();
    }
}

void PivraIotHub::OnConnectionLost(const std::string& cause) {
    PIVRA_LOG_WARN("Connection losted.\nurl {} id : {} cause : {}", config_.url, config_.id, cause);
    SetState(IotHubState::DISCONNECTED);
    if (const auto stateObserver = GetIotHubStateObserver()) {
        stateObserver->OnDisconnected();
    }
}

void PivraIotHub::OnMessage(const std::string& topic, const std::string& payload) {
    const PivraMessageType type = PivraMessage(payload).GetType();
    if (type == PivraMessageType::Unknown) {
        return;
    }
    const auto stateObserver = GetIotHubStateObserver();
    if (type == PivraMessageType::CheckPassword) {
        if (stateObserver) {
            stateObserver->OnMessageArrived(topic, payload);
        }
        return;
    }
    if (type == PivraMessageType::SignalingClose) {
        PIVRA_LOG_WARN("Ignore signaling close message");
        return;
    }
    if (const auto sessionObserver = GetSessionObserver()) {
        sessionObserver->OnMessageArrived(
            [](PivraIotHubStateObserver* observer, const std::string& t, const std::string& p) {
                if (observer != nullptr) {
                    observer->OnMessageArrived(t, p);
                }
            },
            stateObserver.get(), topic, payload);
    } else if (stateObserver) {
        stateObserver->OnMessageArrived(topic, payload);
    } else {
        PIVRA_LOG_WARN("IotHubStateObserver  is nullptr");
    }
}

// ---- library callbacks -------------------------------------------------------------------
// Nothing may escape into the library's thread: an exception there would end the process.

void PivraIotHubInternalCallback::connected(const std::string& /*cause*/) {
    PivraIotHub::ListenerScope scope(hub_);
    if (hub_ == nullptr) {
        PIVRA_LOG_ERROR("InternalCallback::connected. hub nullptr");
        return;
    }
    try {
        hub_->OnConnectedEvent();
    } catch (const std::exception& e) {
        PIVRA_LOG_ERROR("Connected event handling failed : {}", e.what());
    } catch (...) {
        PIVRA_LOG_ERROR("Connected event handling failed");
    }
}

void PivraIotHubInternalCallback::connection_lost(const std::string& cause) {
    PivraIotHub::ListenerScope scope(hub_);
    if (hub_ == nullptr) {
        PIVRA_LOG_ERROR("connection losted. hub nullptr");
        return;
    }
    try {
        hub_->OnConnectionLost(cause);
    } catch (const std::exception& e) {
        PIVRA_LOG_ERROR("Connection-lost handling failed : {}", e.what());
    } catch (...) {
        PIVRA_LOG_ERROR("Connection-lost handling failed");
    }
}

void PivraIotHubInternalCallback::message_arrived(mqtt::const_message_ptr message) {
    PivraIotHub::ListenerScope scope(hub_);
    if (!message) {
        return;
    }
    try {
        const std::string& topic = message->get_topic();
        const std::string& payload = message->get_payload_str();
        if (payload.size() > PivraIotHub::kMaxPayloadSize) {
            PIVRA_LOG_ERROR("Dropped a message of {} bytes on {}: larger than {} bytes", payload.size(), topic,
                            PivraIotHub::kMaxPayloadSize);
            return;
        }
        PIVRA_LOG_INFO("Received topic : {}\n{}", topic, MaskSecretsForLog(payload));
        if (hub_ == nullptr) {
            PIVRA_LOG_ERROR("PivraIotHubInternalCallback::message_arrived. hub nullptr");
            return;
        }
        hub_->OnMessage(topic, payload);
    } catch (const std::exception& e) {
        PIVRA_LOG_ERROR("Dropped a message that could not be handled : {}", e.what());
    } catch (...) {
        PIVRA_LOG_ERROR("Dropped a message that could not be handled");
    }
}

void PivraIotHubInternalCallback::on_success(const mqtt::token& /*token*/) {
    PivraIotHub::ListenerScope scope(hub_);
    if (hub_ == nullptr) {
        PIVRA_LOG_ERROR("InternalCallback::on_success. hub nullptr");
        return;
    }
    PIVRA_LOG_DEBUG("Connected successfully. - in on_success callback");
    hub_->SetState(IotHubState::CONNECTED);
}

void PivraIotHubInternalCallback::on_failure(const mqtt::token& token) {
    PivraIotHub::ListenerScope scope(hub_);
    if (hub_ == nullptr) {
        PIVRA_LOG_ERROR("PivraIotHubInternalCallback::on_failure. hub nullptr");
        return;
    }
    try {
        PIVRA_LOG_ERROR("on_failure - Connection failed.");
        PIVRA_LOG_ERROR("Connect to {} failed : return code {}", hub_->GetConfig().url, token.get_return_code());
        hub_->SetState(IotHubState::DISCONNECTED);
        if (const auto stateObserver = hub_->GetIotHubStateObserver()) {
            stateObserver->OnDisconnected();
        }
    } catch (...) {
        PIVRA_LOG_ERROR("Connect failure handling failed");
    }
}

} // namespace pivrasdk
