#include "pivra_wrapper/PivraHandle.h"

#include <condition_variable>

#include "pivra_wrapper/PivraWrapperLog.h"
#include "src/message/PivraSecretMask.h"

namespace {

constexpr const char* kIotHubSource = "iothub";

// A key counts only when it is present with a non-empty value.
bool Lookup(const std::map<std::string, std::string>& config, const char* key, std::string& value) {
    const auto it = config.find(key);
    if (it == config.end() || it->second.empty()) {
        return false;
    }
    value = it->second;
    return true;
}

// Meeting point of a blocked caller and the result that arrives on the MQTT thread. Shared, so
// that the waking side never touches memory of a caller that has already returned.
struct ActionWait {
    std::mutex mutex;
    std::condition_variable cv;
    bool arrived = false;
    eACTION_RESULT result = ACTION_RESULT_FAILURE;
};

IotHubActionObserver::ResultCallback MakeResultCallback(const std::shared_ptr<ActionWait>& wait) {
    return [wait](const std::string& source, eACTION_RESULT result) {
        std::lock_guard<std::mutex> lock(wait->mutex);
        if (result == ACTION_RESULT_SUCCESS) {
            PIVRA_WLOG(WLOG_INF, "[id:%s] actMock.on_success", source.c_str());
        } else {
            PIVRA_WLOG(WLOG_INF, "[id:%s] actMock.on_failure", source.c_str());
        }
        wait->result = result;
        wait->arrived = true;
        wait->cv.notify_all();
    };
}

eACTION_RESULT WaitForResult(ActionWait& wait) {
    PIVRA_WLOG(WLOG_WRN, "Wait CB_RESULT (+)");
    std::unique_lock<std::mutex> lock(wait.mutex);
    wait.cv.wait(lock, [&wait] { return wait.arrived; });
    PIVRA_WLOG(WLOG_WRN, "Wait CB_RESULT (-)");
    return wait.result;
}

// One connect or disconnect: `start` hands the observer to the hub; then blocks until the
// result arrives. False when the hub refuses at once. `function` names the caller in the log.
template <class Start>
bool RunIotHubAction(const char* function, PIVRA_HANDLE_tag& handle, Start&& start, const char* refused) {
    const auto wait = std::make_shared<ActionWait>();
    IotHubActionObserver observer(handle.mStateObserver, handle.mIotHub, MakeResultCallback(wait));
    if (start(observer) != 0) {
        PIVRA_WLOG_AS(function, WLOG_ERR, "%s", refused);
        return false;
    }
    return WaitForResult(*wait) == ACTION_RESULT_SUCCESS;
}

void AppendDenyCandidates(const char* function, std::vector<std::string> list, std::vector<std::string>& target) {
    for (auto& entry : list) {
        PIVRA_WLOG_AS(function, WLOG_INF, "p2p.deny_candidates:%s", entry.c_str());
        target.push_back(std::move(entry));
    }
}

} // namespace

// ---- ClientPivraIotHubStateObserver ------------------------------------------------------

ClientPivraIotHubStateObserver::ClientPivraIotHubStateObserver(PivraStateCallback stateCallback, void* context)
    : mStateCallback(std::move(stateCallback)), mContext(context) {}

void ClientPivraIotHubStateObserver::OnConnected() {
    PIVRA_WLOG(WLOG_FAT, "Iot OnConnected");
    mConnected = true;
    reportState(CONNECTION_STATE_CONNECTED);
}

void ClientPivraIotHubStateObserver::OnDisconnected() {
    PIVRA_WLOG(WLOG_FAT, "Iot OnDisconnected");
    mConnected = false;
    reportState(CONNECTION_STATE_DISCONNECTED);
}

void ClientPivraIotHubStateObserver::reportState(eCONNECTION_STATE state) {
    PivraStateCallback callback;
    void* context = nullptr;
    {
        std::lock_guard<std::mutex> lock(mLock);
        callback = mStateCallback;
        context = mContext;
    }
    if (callback) {
        callback(kIotHubSource, state, context);
    }
}

void ClientPivraIotHubStateObserver::OnMessageArrived(const std::string& topic, const std::string& payload) {
    PivraMessageCallback callback;
    void* context = nullptr;
    {
        std::lock_guard<std::mutex> lock(mLock);
        callback = mMessageCallback;
        context = mContext;
    }
    if (callback) {
        callback(topic, payload, context);
    }
}

void ClientPivraIotHubStateObserver::SetStateCallback(PivraStateCallback callback, void* context) {
    std::lock_guard<std::mutex> lock(mLock);
    mStateCallback = std::move(callback);
    mContext = context;
}

void ClientPivraIotHubStateObserver::SetMessageCallback(PivraMessageCallback callback) {
    std::lock_guard<std::mutex> lock(mLock);
    mMessageCallback = std::move(callback);
}

void ClientPivraIotHubStateObserver::SetContext(void* context) {
    std::lock_guard<std::mutex> lock(mLock);
    mContext = context;
}

void ClientPivraIotHubStateObserver::ClearCallbacks() {
    std::lock_guard<std::mutex> lock(mLock);
    mStateCallback = nullptr;
    mMessageCallback = nullptr;
    mContext = nullptr;
}

// ---- IotHubActionObserver ----------------------------------------------------------------

IotHubActionObserver::IotHubActionObserver(std::shared_ptr<pivrasdk::PivraIotHubStateObserver> stateObserver,
                                           std::shared_ptr<pivrasdk::PivraIotHub> hub, ResultCallback resultCallback)
    : PivraIotHubConnectionActionObserver(std::move(stateObserver), std::move(hub)),
      mResultCallback(std::move(resultCallback)) {}

void IotHubActionObserver::OnSuccess() {
    if (mResultCallback) {
        const ResultCallback callback = mResultCallback;
        callback(kIotHubSource, ACTION_RESULT_SUCCESS);
    }
}

void IotHubActionObserver::OnFailure(pivrasdk::PivraError /*error*/) {
    if (mResultCallback) {
        const ResultCallback callback = mResultCallback;
        callback(kIotHubSource, ACTION_RESULT_FAILURE);
    }
}

// ---- PIVRA_HANDLE_tag --------------------------------------------------------------------

PIVRA_HANDLE_tag::PIVRA_HANDLE_tag(std::map<std::string, std::string>& config,
                                   std::vector<std::string> denyIpAddresses, std::vector<std::string> denyCandidates)
    : mConfig(std::make_shared<pivrasdk::PivraConfig>()) {
    setConfig(config);
    setDenyIpAddresses(std::move(denyIpAddresses));
    setDenyCandidates(std::move(denyCandidates));
}

PIVRA_HANDLE_tag::~PIVRA_HANDLE_tag() = default;

bool PIVRA_HANDLE_tag::setConfig(std::map<std::string, std::string>& config) {
    auto& hub = mConfig->iothub;
    auto& p2p = mConfig->p2p;
    std::string value;

    hub.use_ssl = true;
    if (Lookup(config, CONFIG_USE_SSL, value)) {
        hub.use_ssl = std::stol(value) != 0;
    }
    PIVRA_WLOG(WLOG_INF, "iothub.use_ssl:%d", hub.use_ssl ? 1 : 0);

    if (hub.use_ssl) {
        if (!Lookup(config, CONFIG_TRUST_STORE_FILE, value)) {
            PIVRA_WLOG(WLOG_ERR, "use_ssl is true. so CONFIG_TRUST_STORE_FILE should be set.");
            return false;
        }
        hub.trust_store_file = value;
        PIVRA_WLOG(WLOG_INF, "iothub.trust_store_file:%s", hub.trust_store_file.c_str());
    }
    if (Lookup(config, CONFIG_MQTT_HOST, value)) {
        hub.url = value;
        PIVRA_WLOG(WLOG_INF, "iothub.url:%s", hub.url.c_str());
    }
    if (Lookup(config, CONFIG_MQTT_KEEPALIVE, value)) {
        hub.keep_alive_interval_sec = std::stoi(value);
        PIVRA_WLOG(WLOG_INF, "iothub.keep_alive_interval_sec:%d", hub.keep_alive_interval_sec);
    }
    if (Lookup(config, CONFIG_MQTT_CLIENT_ID, value)) {
        hub.id = value;
        PIVRA_WLOG(WLOG_INF, "iothub.id:%s", hub.id.c_str());
    }
    if (Lookup(config, CONFIG_MQTT_DEVICE_ID, value)) {
        hub.id = value;
        PIVRA_WLOG(WLOG_INF, "iothub.id:%s", hub.id.c_str());
    }
    if (Lookup(config, CONFIG_MQTT_AUTH_ID, value)) {
        hub.auth_name = value;
        PIVRA_WLOG(WLOG_INF, "iothub.auth_name:%s", hub.auth_name.c_str());
    }
    if (Lookup(config, CONFIG_MQTT_AUTH_PW, value)) {
        hub.auth_password = value;
        PIVRA_WLOG(WLOG_INF, "iothub.auth_password:%s", pivrasdk::kMaskedSecret);
    }
    if (Lookup(config, CONFIG_STUN_URL, value)) {
        p2p.stun_url = value;
        PIVRA_WLOG(WLOG_INF, "p2p.stun_url:%s", p2p.stun_url.c_str());
    }
    if (Lookup(config, CONFIG_TURN_URL, value)) {
        p2p.turn.url = value;
        PIVRA_WLOG(WLOG_INF, "p2p.turn.url:%s", p2p.turn.url.c_str());
    }
    if (Lookup(config, CONFIG_TURN_ID, value)) {
        p2p.turn.id = value;
        PIVRA_WLOG(WLOG_INF, "p2p.turn.id:%s", p2p.turn.id.c_str());
    }
    if (Lookup(config, CONFIG_TURN_CREDENTIAL, value)) {
        p2p.turn.credential = value;
        PIVRA_WLOG(WLOG_INF, "p2p.turn.credential:%s", pivrasdk::kMaskedSecret);
    }
    return true;
}

void PIVRA_HANDLE_tag::setDenyIpAddresses(std::vector<std::string> list) {
    AppendDenyCandidates(__func__, std::move(list), mConfig->p2p.deny_candidates);
}

void PIVRA_HANDLE_tag::setDenyCandidates(std::vector<std::string> list) {
    AppendDenyCandidates(__func__, std::move(list), mConfig->p2p.deny_candidates);
}

bool PIVRA_HANDLE_tag::Init(PivraStateCallback stateCallback, void* context) {
    mIotHub = pivrasdk::PivraIotHub::Create(mConfig->iothub);
    if (!mIotHub) {
        PIVRA_WLOG(WLOG_ERR, "PivraIotHub::Create failed");
        return false;
    }
    mStateObserver = std::make_shared<ClientPivraIotHubStateObserver>(std::move(stateCallback), context);
    return mIotHub->Init(mStateObserver) == 0;
}

bool PIVRA_HANDLE_tag::ConnectIotHub(PivraStateCallback stateCallback, void* context) {
    return RunIotHubAction(
        __func__, *this,
        [&](IotHubActionObserver& observer) {
            mStateObserver->SetStateCallback(std::move(stateCallback), context);
            return mIotHub->Connect(observer);
        },
        "mIotHub->Connect failed.");
}

bool PIVRA_HANDLE_tag::DisconnectIotHub() {
    return RunIotHubAction(
        __func__, *this, [this](IotHubActionObserver& observer) { return mIotHub->Disconnect(observer); },
        "mIotHub->Disconnect failed.");
}
