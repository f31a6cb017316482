#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "pivra_wrapper/PivraWrapper.h"
#include "src/PivraConfig.h"
#include "src/PivraIotHub.h"
#include "src/PivraIotHubConnectionActionObserver.h"
#include "src/PivraIotHubObserver.h"

// The wrapper's state observer on the hub: turns hub events into the caller's callbacks.
class ClientPivraIotHubStateObserver : public pivrasdk::PivraIotHubStateObserver {
public:
    ClientPivraIotHubStateObserver(PivraStateCallback stateCallback, void* context);

    void OnConnected() override;
    void OnDisconnected() override;
    void OnMessageArrived(const std::string& topic, const std::string& payload) override;

    void SetStateCallback(PivraStateCallback callback, void* context);
    void SetMessageCallback(PivraMessageCallback callback);
    void SetContext(void* context);
    // Drops both callbacks: the hub may outlive the handle and must not reach the caller then.
    void ClearCallbacks();
    bool IsConnected() const { return mConnected.load(); }

private:
    void reportState(eCONNECTION_STATE state);

    // The callbacks are replaced on the caller's thread while the MQTT thread calls them.
    mutable std::mutex mLock;
    PivraStateCallback mStateCallback;
    PivraMessageCallback mMessageCallback;
    void* mContext;
    std::atomic<bool> mConnected{false};
};

// Result of one connect or disconnect of the wrapper.
class IotHubActionObserver : public pivrasdk::PivraIotHubConnectionActionObserver {
public:
    using ResultCallback = std::function<void(const std::string&, eACTION_RESULT)>;

    IotHubActionObserver(std::shared_ptr<pivrasdk::PivraIotHubStateObserver> stateObserver,
                         std::shared_ptr<pivrasdk::PivraIotHub> hub, ResultCallback resultCallback);

    void OnSuccess() override;
    void OnFailure(pivrasdk::PivraError error) override;

private:
    ResultCallback mResultCallback;
};

// The object behind the void* handle of the PIVRA functions.
struct PIVRA_HANDLE_tag {
    PIVRA_HANDLE_tag(std::map<std::string, std::string>& config, std::vector<std::string> denyIpAddresses,
                     std::vector<std::string> denyCandidates);
    ~PIVRA_HANDLE_tag();

    bool setConfig(std::map<std::string, std::string>& config);
    void setDenyIpAddresses(std::vector<std::string> list);
    void setDenyCandidates(std::vector<std::string> list);

    bool Init(PivraStateCallback stateCallback, void* context);
    bool ConnectIotHub(PivraStateCallback stateCallback, void* context);
    bool DisconnectIotHub();

    std::shared_ptr<pivrasdk::PivraConfig> mConfig;
    std::shared_ptr<pivrasdk::PivraIotHub> mIotHub;
    std::shared_ptr<ClientPivraIotHubStateObserver> mStateObserver;
};
