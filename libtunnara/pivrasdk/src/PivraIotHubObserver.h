#pragma once

#include <cstdint>
#include <string>

namespace pivrasdk {

struct PivraError {
    PivraError() = default;
    PivraError(int32_t errorCode, const std::string& errorMessage) : code(errorCode), message(errorMessage) {}
    int32_t code = 0;
    std::string message;
};

// What the hub tells its owner about the broker connection and the messages that arrive.
class PivraIotHubStateObserver {
public:
    virtual ~PivraIotHubStateObserver() = default;
    virtual void OnConnected() = 0;
    virtual void OnDisconnected() = 0;
    virtual void OnMessageArrived(const std::string& topic, const std::string& payload) = 0;
};

// Result of one asynchronous hub action.
class PivraIotHubActionObserver {
public:
    virtual ~PivraIotHubActionObserver() = default;
    virtual void OnSuccess() {}
    virtual void OnFailure(PivraError error) {}
};

} // namespace pivrasdk
