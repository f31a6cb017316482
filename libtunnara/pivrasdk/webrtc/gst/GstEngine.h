#pragma once

// The engine behind the adapter: GStreamer's webrtcbin with libnice. webrtcbin emits its
// signals on its own threads; every one is turned into a task on the connection's
// signalling thread, which is where all observers are called.

#include <algorithm>
#include <atomic>
#include <functional>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "webrtc/ObserverSlot.h"
#include "webrtc/PeerConnectionInterface.h"

typedef struct _GstElement GstElement;
typedef struct _GstWebRTCDataChannel GstWebRTCDataChannel;
typedef struct _NiceAgent NiceAgent;

namespace pivrartc::gst {

// Initialises GStreamer once; false when webrtcbin or its ICE agent is not installed.
bool EnsureInitialized();

// Keeps a signal handler's target reachable from GLib's threads without a strong reference.
template <class Target>
struct SignalBridge {
    std::weak_ptr<Target> target;
    std::shared_ptr<RtcThread> thread;
};

class GstDataChannel : public DataChannelInterface, public std::enable_shared_from_this<GstDataChannel> {
public:
    // Takes a reference to the channel and connects its signals at once (no message lost).
    static std::shared_ptr<GstDataChannel> Wrap(GstWebRTCDataChannel* channel, std::shared_ptr<RtcThread> signaling);
    ~GstDataChannel() override;

    void RegisterObserver(DataChannelObserver* observer) override;
    void UnregisterObserver() override;
    std::string label() const override { return label_; }
    int id() const override;
    DataState state() const override { return state_.load(); }
    uint64_t buffered_amount() const override;
    bool Send(const DataBuffer& buffer) override;
    void Close() override;

    // On the signalling thread: the state webrtcbin reports now (a channel the peer
    // opened arrives already open), and the close of the whole connection.
    void SyncState();
    void CloseFromConnection();

private:
    using Bridge = SignalBridge<GstDataChannel>;
    GstDataChannel(GstWebRTCDataChannel* channel, std::shared_ptr<RtcThread> signaling);
    void ConnectSignals();
    void DisconnectSignals();

    static void OnReadyStateNotify(void* object, void* spec, void* data);
    static void OnMessageData(GstWebRTCDataChannel* channel, void* bytes, void* data);
    static void OnMessageString(GstWebRTCDataChannel* channel, const char* text, void* data);
    static void OnError(GstWebRTCDataChannel* channel, void* error, void* data);
    static void OnOpen(GstWebRTCDataChannel* channel, void* data);
    static void OnClose(GstWebRTCDataChannel* channel, void* data);
    static void PostState(void* data, DataState state);

    void HandleState(DataState state);
    // Tells the observer the current state when it has not heard it yet.
    void Report();
    void HandleMessage(DataBuffer buffer);
    void Flush();

    // Received messages are held for at most this many bytes while no observer is registered.
    static constexpr size_t kMaxPendingBytes = 16 * 1024 * 1024;

    GstWebRTCDataChannel* channel_;
    std::shared_ptr<RtcThread> thread_;
    std::shared_ptr<Bridge> bridge_;
    std::vector<unsigned long> handlers_;
    std::string label_;
    std::atomic<DataState> state_{DataState::kConnecting};
    std::atomic<bool> closed_by_connection_{false};
    ObserverSlot<DataChannelObserver> observer_;
    // Touched on the signalling thread only.
    DataState reported_state_ = DataState::kConnecting;
    std::deque<DataBuffer> pending_;
    size_t pending_bytes_ = 0;
};

class GstPeerConnection : public PeerConnectionInterface, public std::enable_shared_from_this<GstPeerConnection> {
public:
    static std::shared_ptr<GstPeerConnection> Create(const RtcConfiguration& configuration,
                                                     std::weak_ptr<PeerConnectionObserver> observer,
                                                     std::shared_ptr<RtcThread> signaling, RtcError* error);
    ~GstPeerConnection() override;

    std::shared_ptr<DataChannelInterface> CreateDataChannel(const std::string& label,
                                                            const DataChannelInit* init) override;
    void CreateOffer(std::shared_ptr<CreateSessionDescriptionObserver> observer,
                     const OfferAnswerOptions& options) override;
    void CreateAnswer(std::shared_ptr<CreateSessionDescriptionObserver> observer,
                      const OfferAnswerOptions& options) override;
    void SetLocalDescription(std::shared_ptr<SetSessionDescriptionObserver> observer,
                             std::unique_ptr<SessionDescription> description) override;
    void SetRemoteDescription(std::shared_ptr<SetSessionDescriptionObserver> observer,
                              std::unique_ptr<SessionDescription> description) override;
    bool AddIceCandidate(const IceCandidate* candidate) override;
    bool HasRemoteDescription() const override;
    void GetStats(std::shared_ptr<StatsCollectorCallback> callback) override;
    SignalingState signaling_state() const override;
    IceConnectionState ice_connection_state() const override { return ice_state_.load(); }
    size_t SenderCount() const override;
    RtcError AddTrack(std::shared_ptr<MediaStreamTrackInterface> track,
                      const std::vector<std::string>& streamIds) override;
    RtcError AddVideoTransceiver(RtpTransceiverDirection direction) override;
    void Close() override;

    struct CandidateInfo {
        std::string foundation;
        std::string type;
        std::string ip;
        int port = 0;
        std::string protocol;
        uint32_t priority = 0;
    };

private:
    using Bridge = SignalBridge<GstPeerConnection>;
    GstPeerConnection(std::weak_ptr<PeerConnectionObserver> observer, std::shared_ptr<RtcThread> signaling);
    bool Build(const RtcConfiguration& configuration, RtcError* error);
    void Teardown();
    void Post(std::function<void(GstPeerConnection&)> work);
    void CreateDescription(bool offer, std::shared_ptr<CreateSessionDescriptionObserver> observer);
    void SetDescription(bool local, std::shared_ptr<SetSessionDescriptionObserver> observer,
                        std::unique_ptr<SessionDescription> description);
    std::shared_ptr<GstDataChannel> Track(std::shared_ptr<GstDataChannel> channel);

    static void OnIceCandidateSignal(GstElement* webrtc, unsigned mline, const char* candidate, void* data);
    static void OnDataChannelSignal(GstElement* webrtc, GstWebRTCDataChannel* channel, void* data);
    static void OnSignalingStateNotify(void* object, void* spec, void* data);
    static void OnComponentState(NiceAgent* agent, unsigned stream, unsigned component, unsigned state, void* data);
    static void OnSelectedPair(NiceAgent* agent, unsigned stream, unsigned component, void* local, void* remote,
                               void* data);
    static void OnGatheringDone(NiceAgent* agent, unsigned stream, void* data);

    void HandleIceCandidate(unsigned mline, const std::string& line);
    void HandleNiceState(unsigned state);
    void SetIceState(IceConnectionState state);
    void HandleDataChannel(std::shared_ptr<GstDataChannel> channel);
    void HandleSignalingState(SignalingState state);
    void HandleGathering(IceGatheringState state);
    void CloseOnSignalingThread(bool notifyConnection);

    template <class Fn>
    void Notify(Fn&& fn) {
        if (auto observer = observer_.lock()) {
            fn(*observer);
        }
    }

    GstElement* pipeline_ = nullptr;
    GstElement* webrtc_ = nullptr;
    NiceAgent* agent_ = nullptr;
    std::weak_ptr<PeerConnectionObserver> observer_;
    std::shared_ptr<RtcThread> thread_;
    std::shared_ptr<Bridge> bridge_;
    std::vector<std::pair<void*, unsigned long>> handlers_;
    std::string relay_protocol_ = "udp";

    // Held while webrtcbin is called, so that teardown never frees it under a call.
    std::mutex element_mutex_;
    mutable std::mutex mutex_;
    std::vector<std::string> local_mids_;
    std::vector<std::string> remote_mids_;
    bool remote_description_set_ = false;
    std::vector<std::weak_ptr<GstDataChannel>> channels_;
    std::optional<std::pair<CandidateInfo, CandidateInfo>> selected_;
    size_t transceivers_ = 0;

    std::atomic<bool> closed_{false};
    std::atomic<IceConnectionState> ice_state_{IceConnectionState::kNew};
    bool was_connected_ = false;
    std::atomic<SignalingState> last_signaling_{SignalingState::kStable};
};

class GstPeerConnectionFactory : public PeerConnectionFactoryInterface {
public:
    explicit GstPeerConnectionFactory(std::shared_ptr<RtcThread> signaling) : signaling_(std::move(signaling)) {}

    std::shared_ptr<PeerConnectionInterface> CreatePeerConnection(const RtcConfiguration& configuration,
                                                                  std::weak_ptr<PeerConnectionObserver> observer,
                                                                  RtcError* error) override;
    std::shared_ptr<MediaStreamTrackInterface> CreateVideoTrack(
        const std::string& id, std::shared_ptr<VideoTrackSourceInterface> source) override;

private:
    std::shared_ptr<RtcThread> signaling_;
};

// webrtcbin's forms of the ICE server URLs ("stun://host:port", "turn://user:pass@host:port");
// nullopt for a URL of no supported scheme or without a host.
std::optional<std::string> ToGstStunUri(const std::string& url);
std::optional<std::string> ToGstTurnUri(const std::string& url, const std::string& username,
                                        const std::string& password);

} // namespace pivrartc::gst
