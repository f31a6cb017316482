#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "src/PivraActionObserver.h"
#include "src/PivraConfig.h"
#include "src/PivraDataChannel.h"
#include "src/PivraPeerConnectionInternalObserverInterface.h"
#include "src/PivraStats.h"
#include "webrtc/PeerConnectionInterface.h"

namespace pivrasdk {

inline constexpr const char* HELLO_CHANNEL_NAME = "hello";

class PivraPeerConnection;

// Makes the local offer or answer, sets it and hands its text to the internal observer.
class PivraCreateSessionDescriptionObserver : public pivrartc::CreateSessionDescriptionObserver {
public:
    PivraCreateSessionDescriptionObserver(std::weak_ptr<PivraPeerConnection> connection, std::string tid);
    PivraCreateSessionDescriptionObserver(std::weak_ptr<PivraPeerConnection> connection,
                                          std::weak_ptr<PivraActionObserver> observer, std::string tid);

    void OnSuccess(std::unique_ptr<pivrartc::SessionDescription> description) override;
    void OnFailure(pivrartc::RtcError error) override;

private:
    void Fail();

    // Weak: the answer of the engine may come after the connection is gone.
    std::weak_ptr<PivraPeerConnection> peer_conn_;
    std::weak_ptr<PivraActionObserver> observer_;
    std::string tid_;
};

class PivraInternalSetSessionDescriptionObserver : public pivrartc::SetSessionDescriptionObserver {
public:
    void OnSuccess() override;
    void OnFailure(pivrartc::RtcError error) override;
};

// Collects one statistics report; the waiting side shares the wait state, never the connection.
class StatsCallback : public pivrartc::StatsCollectorCallback {
public:
    struct Sync {
        std::mutex mutex;
        std::condition_variable cond;
        uint64_t deliveries = 0;
    };
    explicit StatsCallback(std::shared_ptr<Sync> sync) : cond_(std::move(sync)) {}

    void OnStatsDelivered(const std::shared_ptr<const pivrartc::RtcStatsReport>& report) override;
    // Under the sync mutex.
    bool delivered() const { return delivered_; }
    std::shared_ptr<const pivrartc::RtcStatsReport> report() const { return report_; }

private:
    std::shared_ptr<const pivrartc::RtcStatsReport> report_;
    bool delivered_ = false;
    std::shared_ptr<Sync> cond_;
};

// One WebRTC peer connection to one remote peer.
class PivraPeerConnection : public pivrartc::PeerConnectionObserver,
                            public std::enable_shared_from_this<PivraPeerConnection> {
public:
    static std::shared_ptr<PivraPeerConnection> Create(PivraConfig::P2p config);
    ~PivraPeerConnection() override;
    PivraPeerConnection(const PivraPeerConnection&) = delete;
    PivraPeerConnection& operator=(const PivraPeerConnection&) = delete;

    bool InitializePeerConnection(const std::string& peer_id,
                                  std::shared_ptr<pivrartc::PeerConnectionFactoryInterface> factory,
                                  std::shared_ptr<PivraPeerConnectionInternalObserverInterface> observer);
    int OpenPeerConnection(std::shared_ptr<PivraActionObserver> observer);
    int OpenPeerConnection();
    int ProcessSignalingOffer(const std::string& tid, const std::string& sdp);
    int ProcessSignalingAnswer(const std::string& tid, const std::string& sdp);
    void ProcessSignalingAnswerError(const std::string& tid, const std::string& message);
    int ProcessCandidate(const std::string& sdp_mid, int sdp_mline_index, const std::string& candidate);
    std::shared_ptr<PivraDataChannel> OpenDataChannel(const std::string& label);
    void ClosePeerConnection();

    void AddTracks(std::shared_ptr<pivrartc::VideoTrackSourceInterface> source);
    void AddTransceiverWithDummy();
    bool _CreateHelloDataChannel();

    PivraPeerConnectionState GetState() const { return state_.load(); }
    const std::string& GetPeerId() const { return peer_id_; }
    std::shared_ptr<pivrartc::PeerConnectionInterface> GetPeerConnection() const { return peer_connection_; }
    std::shared_ptr<PivraPeerConnectionInternalObserverInterface> GetPeerConnectionInternalObserver() const;
    void SetPeerConnectioninternalObserver(std::shared_ptr<PivraPeerConnectionInternalObserverInterface> observer);
    void ReleasePeerConnectioninternalObserver();
    void SetTid(std::string tid);
    std::string GetTid() const;
    // True from ICE connected until it fails, disconnects or closes.
    bool IsConnected() const { return connected_.load(); }
    // Whether remote candidates can be applied yet.
    bool HasRemoteDescription() const;

    // Statistics of the selected candidate pair.
    int GetLastConnectionType();
    void StartGatheringStats();
    void StopGatheringStats();
    bool IsGatheringStats() const { return gathering_.load(); }
    void DoGatheringStats(std::function<void()> fn, unsigned int interval_ms);
    PivraStats GetStats();
    std::string GetSelectedLocalCandidate() const;
    std::string GetSelectedRemoteCandidate() const;
    void ShowPeerConnectionState();

    // Engine events, on the signalling thread.
    void OnSignalingChange(pivrartc::SignalingState state) override;
    void OnDataChannel(std::shared_ptr<pivrartc::DataChannelInterface> channel) override;
    void OnIceConnectionChange(pivrartc::IceConnectionState state) override;
    void OnIceGatheringChange(pivrartc::IceGatheringState state) override;
    void OnIceCandidate(const pivrartc::IceCandidate* candidate) override;
    void OnAddTrack(std::shared_ptr<pivrartc::RtpReceiverInterface> receiver) override;
    void OnRemoveTrack(std::shared_ptr<pivrartc::RtpReceiverInterface> receiver) override;

private:
    friend class PivraCreateSessionDescriptionObserver;
    explicit PivraPeerConnection(PivraConfig::P2p config);
    bool CreateWebRtcConnection();
    std::shared_ptr<PivraDataChannel> Wrap(std::shared_ptr<pivrartc::DataChannelInterface> channel);
    void ForgetAction(const std::string& tid);

    PivraConfig::P2p config_;
    std::string peer_id_;
    std::shared_ptr<pivrartc::PeerConnectionInterface> peer_connection_;
    std::shared_ptr<pivrartc::PeerConnectionFactoryInterface> peer_connection_factory_;

    // Guards the fields below, which the signalling thread and the message threads share.
    mutable std::mutex mutex_;
    std::shared_ptr<PivraCreateSessionDescriptionObserver> sdp_observer_;
    std::map<std::string, std::weak_ptr<PivraActionObserver>> action_observers_;
    std::shared_ptr<PivraPeerConnectionInternalObserverInterface> cb_;
    std::shared_ptr<pivrartc::DataChannelInterface> hello_channel_;
    std::string tid_;
    std::chrono::steady_clock::time_point start_time_;

    std::atomic<PivraPeerConnectionState> state_{PivraPeerConnectionState::NEW};
    std::atomic<bool> connected_{false};

    // Statistics.
    std::atomic<int> last_connection_type_{0};
    mutable std::mutex selected_mutex_;
    std::string selected_local_candidate_;
    std::string selected_remote_candidate_;
    std::shared_ptr<StatsCallback::Sync> stats_sync_ = std::make_shared<StatsCallback::Sync>();
    std::atomic<bool> gathering_{false};
    // The collection thread is joined when gathering stops, so it never outlives the connection.
    std::mutex gathering_mutex_;
    std::condition_variable gathering_cv_;
    std::thread gathering_thread_;
};

} // namespace pivrasdk
