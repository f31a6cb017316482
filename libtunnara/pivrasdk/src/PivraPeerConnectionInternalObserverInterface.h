#pragma once

#include <memory>
#include <string>

#include "webrtc/PeerConnectionInterface.h"

namespace pivrasdk {

class PivraActionObserver;
class PivraDataChannel;

// The SDK's view of the ICE connection state.
enum class PivraPeerConnectionState : int {
    NEW = 0,
    CHECKING = 1,
    CONNECTED = 2,
    FAILED = 3,
    DISCONNECTED = 4,
    CLOSED = 5,
    COMPLETED = 6,
};

// What a peer connection reports to its signalling session.
class PivraPeerConnectionInternalObserverInterface {
public:
    virtual ~PivraPeerConnectionInternalObserverInterface() = default;
    virtual void OnStateChange(const std::string& peer_id, PivraPeerConnectionState state) = 0;
    // Sends the offer (client side) or the answer (device side); 0 when sent.
    virtual int SendSdpMessage(const std::string& peer_id, const std::string& sdp, const std::string& tid,
                               PivraActionObserver* observer) = 0;
    virtual void OnCandidate(const std::string& peer_id, const std::string& sdp_mid, int sdp_mline_index,
                             const std::string& candidate) = 0;
    virtual void OnAddVideoTrack(std::shared_ptr<pivrartc::MediaStreamTrackInterface> track) = 0;
    virtual void OnDataChannel(const std::string& peer_id, std::shared_ptr<PivraDataChannel> channel) = 0;
};

} // namespace pivrasdk
