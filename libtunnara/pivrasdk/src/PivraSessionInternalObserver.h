#pragma once

#include <functional>
#include <memory>
#include <string>

namespace pivrasdk {

class PivraSession;
class PivraIotHubStateObserver;

// A signalling session's listener on the hub: once attached it receives the hub's connected
// event and the signalling messages, and posts them into the session's message loop. It
// holds the session weakly: the hub keeps it after the session is gone.
class PivraSessionInternalObserver {
public:
    using ConnectedCallback = std::function<void(PivraIotHubStateObserver*)>;
    using MessageCallback = std::function<void(PivraIotHubStateObserver*, const std::string&, const std::string&)>;

    explicit PivraSessionInternalObserver(std::weak_ptr<PivraSession> session);
    // For a session owned by a shared pointer (every session is), or none.
    explicit PivraSessionInternalObserver(PivraSession* session);
    virtual ~PivraSessionInternalObserver();

    virtual void OnConnected(ConnectedCallback callback, PivraIotHubStateObserver* observer);
    virtual void OnMessageArrived(MessageCallback callback, PivraIotHubStateObserver* observer, std::string topic,
                                  std::string payload);

protected:
    std::weak_ptr<PivraSession> session_;
};

} // namespace pivrasdk
