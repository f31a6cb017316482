#pragma once

#include <memory>
#include <string>

namespace pivrasdk {

class PivraDataChannel;

// The application's observer of its peers: a link up or lost, and channels the peer opened.
class PivraPeerConnectionStateObserver {
public:
    virtual ~PivraPeerConnectionStateObserver() = default;
    virtual void OnConnected(const std::string& peerId) = 0;
    virtual void OnDisconnected(const std::string& peerId) = 0;
    virtual void OnDataChannel(const std::string& peerId, std::shared_ptr<PivraDataChannel> channel) = 0;
};

} // namespace pivrasdk
