#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "../PivraTestSupport.h"
#include "webrtc/PeerConnectionInterface.h"

namespace pivratest {

// Records one data channel's events as "state:open", "text:abc", "binary:<size>:<bytes>".
class RecordingChannelObserver : public pivrartc::DataChannelObserver {
public:
    explicit RecordingChannelObserver(std::shared_ptr<pivrartc::DataChannelInterface> channel);
    ~RecordingChannelObserver() override;
    void OnStateChange() override;
    void OnMessage(const pivrartc::DataBuffer& buffer) override;

    std::shared_ptr<pivrartc::DataChannelInterface> channel;
    Events events;
};

// One engine peer with its own signalling thread. Candidates it gathers go to its partner,
// held back until the partner has a remote description.
class RtcTestPeer : public pivrartc::PeerConnectionObserver, public std::enable_shared_from_this<RtcTestPeer> {
public:
    static std::shared_ptr<RtcTestPeer> Make(const std::string& name, pivrartc::RtcConfiguration configuration = {});
    ~RtcTestPeer() override;

    void OnSignalingChange(pivrartc::SignalingState state) override;
    void OnDataChannel(std::shared_ptr<pivrartc::DataChannelInterface> channel) override;
    void OnIceConnectionChange(pivrartc::IceConnectionState state) override;
    void OnIceGatheringChange(pivrartc::IceGatheringState) override {}
    void OnIceCandidate(const pivrartc::IceCandidate* candidate) override;

    // Offer from this peer, answer from the partner; true once both descriptions are set.
    bool Negotiate(const std::shared_ptr<RtcTestPeer>& partner);
    bool WaitConnected();
    // The observer of the remote channel with this label once it has arrived.
    std::shared_ptr<RecordingChannelObserver> WaitRemoteChannel(const std::string& label);
    void ApplyRemote(const std::string& type, const std::string& sdp);

    std::string name;
    std::shared_ptr<pivrartc::RtcThread> thread;
    std::shared_ptr<pivrartc::PeerConnectionFactoryInterface> factory;
    std::shared_ptr<pivrartc::PeerConnectionInterface> pc;
    std::weak_ptr<RtcTestPeer> partner;
    Events events;

private:
    void DeliverCandidate(std::unique_ptr<pivrartc::IceCandidate> candidate);
    void FlushCandidates();

    std::mutex mutex_;
    std::deque<std::unique_ptr<pivrartc::IceCandidate>> pending_;
    std::vector<std::shared_ptr<RecordingChannelObserver>> remote_channels_;
};

std::string ToText(pivrartc::IceConnectionState state);

} // namespace pivratest
