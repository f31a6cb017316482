#pragma once

// An engine double for the send-cap, deny-list and state tables: the test plays the engine's
// signalling thread and calls the observers itself.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "PivraTestSupport.h"
#include "webrtc/ObserverSlot.h"
#include "webrtc/PeerConnectionInterface.h"

namespace pivratest {

class FakeDataChannel : public pivrartc::DataChannelInterface {
public:
    explicit FakeDataChannel(std::string label, int id = 1) : label_(std::move(label)), id_(id) {}

    void RegisterObserver(pivrartc::DataChannelObserver* observer) override { observer_.Set(observer); }
    void UnregisterObserver() override { observer_.Set(nullptr); }
    std::string label() const override { return label_; }
    int id() const override { return id_; }
    pivrartc::DataState state() const override { return state_.load(); }
    uint64_t buffered_amount() const override { return buffered_.load(); }
    bool Send(const pivrartc::DataBuffer& buffer) override;
    void Close() override;

    // Engine side.
    void SetState(pivrartc::DataState state);
    void Deliver(const pivrartc::DataBuffer& buffer);
    std::vector<pivrartc::DataBuffer> Sent() const;

    std::atomic<uint64_t> buffered_{0};
    std::atomic<bool> refuse_{false};
    std::atomic<int> closes_{0};
    // While held, Close blocks until ReleaseClose (an engine slow to close).
    void HoldClose();
    void ReleaseClose();
    bool WaitInClose();

private:
    std::string label_;
    int id_;
    std::atomic<pivrartc::DataState> state_{pivrartc::DataState::kConnecting};
    pivrartc::ObserverSlot<pivrartc::DataChannelObserver> observer_;
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    bool hold_close_ = false;
    bool in_close_ = false;
    std::vector<pivrartc::DataBuffer> sent_;
};

class FakePeerConnection : public pivrartc::PeerConnectionInterface {
public:
    std::shared_ptr<pivrartc::DataChannelInterface> CreateDataChannel(const std::string& label,
                                                                      const pivrartc::DataChannelInit*) override;
    void CreateOffer(std::shared_ptr<pivrartc::CreateSessionDescriptionObserver> observer,
                     const pivrartc::OfferAnswerOptions&) override;
    void CreateAnswer(std::shared_ptr<pivrartc::CreateSessionDescriptionObserver> observer,
                      const pivrartc::OfferAnswerOptions&) override;
    void SetLocalDescription(std::shared_ptr<pivrartc::SetSessionDescriptionObserver>,
                             std::unique_ptr<pivrartc::SessionDescription> description) override;
    void SetRemoteDescription(std::shared_ptr<pivrartc::SetSessionDescriptionObserver>,
                              std::unique_ptr<pivrartc::SessionDescription> description) override;
    bool AddIceCandidate(const pivrartc::IceCandidate* candidate) override;
    bool HasRemoteDescription() const override;
    void GetStats(std::shared_ptr<pivrartc::StatsCollectorCallback> callback) override;
    pivrartc::SignalingState signaling_state() const override { return signaling_.load(); }
    pivrartc::IceConnectionState ice_connection_state() const override { return pivrartc::IceConnectionState::kNew; }
    size_t SenderCount() const override { return 0; }
    pivrartc::RtcError AddTrack(std::shared_ptr<pivrartc::MediaStreamTrackInterface>,
                                const std::vector<std::string>&) override {
        return pivrartc::RtcError(pivrartc::RtcErrorType::kUnsupportedOperation, "no media");
    }
    pivrartc::RtcError AddVideoTransceiver(pivrartc::RtpTransceiverDirection) override {
        return pivrartc::RtcError::OK();
    }
    void Close() override;

    mutable std::mutex mutex;
    pivrartc::RtcConfiguration configuration;
    std::vector<std::shared_ptr<FakeDataChannel>> channels;
    std::shared_ptr<pivrartc::CreateSessionDescriptionObserver> pending_offer;
    std::shared_ptr<pivrartc::CreateSessionDescriptionObserver> pending_answer;
    std::string local_sdp;
    std::string remote_sdp;
    std::vector<std::string> added_candidates;
    std::shared_ptr<const pivrartc::RtcStatsReport> stats;
    std::atomic<pivrartc::SignalingState> signaling_{pivrartc::SignalingState::kStable};
    std::atomic<int> closes{0};
    Events events;
};

class FakeFactory : public pivrartc::PeerConnectionFactoryInterface {
public:
    std::shared_ptr<pivrartc::PeerConnectionInterface> CreatePeerConnection(
        const pivrartc::RtcConfiguration& configuration, std::weak_ptr<pivrartc::PeerConnectionObserver> observer,
        pivrartc::RtcError* error) override;
    std::shared_ptr<pivrartc::MediaStreamTrackInterface> CreateVideoTrack(
        const std::string&, std::shared_ptr<pivrartc::VideoTrackSourceInterface>) override {
        return nullptr;
    }

    std::mutex mutex;
    bool refuse = false;
    std::vector<std::shared_ptr<FakePeerConnection>> connections;
    std::shared_ptr<FakePeerConnection> Last();
};

// A description that passes the structural checks.
std::string MinimalSdp();
// A report whose selected pair has these candidate types.
std::shared_ptr<pivrartc::RtcStatsReport> PairReport(const std::string& localType, const std::string& remoteType);

} // namespace pivratest
