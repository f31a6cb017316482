#pragma once

#include <atomic>
#include <condition_variable>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "src/PivraActionObserver.h"
#include "src/PivraConfig.h"
#include "src/PivraIotHub.h"
#include "src/PivraIotHubTopicUtil.h"
#include "src/PivraPeerConnection.h"
#include "src/PivraPeerConnectionStateObserver.h"
#include "src/PivraThreads.h"
#include "src/message/PivraCandidateMessage.h"
#include "src/message/PivraMessage.h"
#include "src/message/PivraSignalingOfferMessage.h"
#include "webrtc/PeerConnectionInterface.h"
#include "webrtc/RtcThread.h"

namespace pivrasdk {

enum class SessionType : int {
    DEVICE = 0,
    CLIENT = 1,
};

enum class PivraStreamType : int {
    LIVE = 0,
    PLAYBACK = 1,
};

// A channel offered to a device; stored only.
struct PivraOfferChannel {
    PivraOfferChannel() = default;
    PivraOfferChannel(std::string channelId, PivraStreamType stream, std::string media)
        : id(std::move(channelId)), stream_type(stream), media_type(std::move(media)) {}
    std::string id;
    PivraStreamType stream_type = PivraStreamType::LIVE;
    std::string media_type;
};

// One arrived signalling message on its way to the session's message thread.
class PivraMessageData : public pivrartc::RtcMessageData {
public:
    PivraMessageData(std::string t, std::string p) : topic(std::move(t)), payload(std::move(p)) {}
    std::string topic;
    std::string payload;
};

class PeerInfoMessage : public pivrartc::RtcMessageData {
public:
    explicit PeerInfoMessage(std::string peer) : peer_id(std::move(peer)) {}
    std::string peer_id;
};

// The signalling end of one side of a peer-to-peer link: one peer connection per peer id,
// its messages over the IoT hub, its engine threads.
class PivraSession : public pivrartc::RtcMessageHandler, public std::enable_shared_from_this<PivraSession> {
public:
    static std::shared_ptr<PivraSession> Create(PivraConfig config, SessionType type);
    ~PivraSession() override;
    PivraSession(const PivraSession&) = delete;
    PivraSession& operator=(const PivraSession&) = delete;

    int Init(std::shared_ptr<PivraIotHub>& hub);
    void SetPeerConnectionStateObserver(std::shared_ptr<PivraPeerConnectionStateObserver> observer);
    std::shared_ptr<PivraPeerConnectionStateObserver> GetPeerConnectionStateObserver() const;
    SessionType GetSessionType() const { return type_; }
    const std::string& GetOwnId() const { return own_id_; }
    void Release();

    bool SubscribeTopics(const std::string& ownId, const std::string& peerId);
    std::shared_ptr<PivraPeerConnection> CreatePeerConnection(const std::string& peerId);
    bool IsConnected(const std::string& peerId);
    int ClosePeerConnection(const std::string& peerId);
    void PostClosePeerConnection(std::string peerId);
    int GetRemainingCandidate(const std::string& peerId, PivraCandidate& out);

    void PostMessage(PivraMessageType type, const std::string& topic, const std::string& payload);
    void OnMessage(pivrartc::RtcMessage* message) override;

    void SetOfferChannelInfo(std::vector<PivraOfferChannel> channels);
    void AddVideoTrack(std::shared_ptr<pivrartc::MediaStreamTrackInterface>) {}
    void ProcessSignalingClose(const std::string&, const std::string&) {}
    void SendMessage(const std::string&) {}

    // Signalling exchange.
    int SendSignalingOfferMessage(const std::string& peerId, const std::string& sdp, const std::string& tid,
                                  PivraActionObserver* observer);
    int SendSignalingAnswerMessage(const std::string& peerId, const std::string& sdp, const std::string& tid,
                                   PivraActionObserver* observer);
    bool SendCandidateMessage(const std::string& peerId, const std::string& sdpMid, int sdpMLineIndex,
                              const std::string& candidate);
    int SendSignalingCloseMessage(const std::string& peerId, const std::string& tid);
    void SendResponseError(const std::string& command, const std::string& type, const std::string& tid,
                           const std::string& peerId, int code, const std::string& text);
    void SendResponseMessage(const std::string& peerId, const std::string& text, const std::string& tid);
    bool SendPresenceMessage(std::vector<bool> channels);
    std::string _MakeWillingMessage(int channelCount);
    std::string _MakePresenceMessage(std::vector<bool> channels);

    void ProcessSignalingOffer(const std::string& topic, const std::string& payload);
    int _ProcessSignalingOffer(const std::shared_ptr<PivraPeerConnection>& peerConnection, const std::string& topic,
                               const PivraSignalingOfferMessage& offerMessage);
    void ProcessSignalingAnswer(const std::string& topic, const std::string& payload);
    int _ProcessSignalingAnswer(const std::string& topic, const std::string& payload);
    void ProcessCandidate(const std::string& topic, const std::string& payload);
    int _ProcessCandidate(const std::string& topic, const std::string& payload, const std::string& peerId);
    int _ProcessSignalingClose(const std::string& topic);

    // Time-out threads: they report the peer disconnected unless their wait ends first.
    static void CheckSignalingTimeout(std::weak_ptr<PivraSession> session, std::shared_ptr<PivraSessionWait> wait,
                                      std::string peerId, int timeoutSec);
    static void CheckConnectivityTimeout(std::weak_ptr<PivraSession> session, std::shared_ptr<PivraSessionWait> wait,
                                         std::string peerId, int timeoutSec);

    // Used by the peer-connection observer.
    void SetAlreadyDisconnectCalled(bool value) { already_disconnect_called_.store(value); }
    bool IsAlreadyDisconnectCalled() const { return already_disconnect_called_.load(); }
    // Sets the flag and returns whether it was clear: true for the first disconnected report.
    bool TakeDisconnectReport() { return !already_disconnect_called_.exchange(true); }
    // Ends the connectivity wait; false when it had already ended.
    bool CompleteConnectivity();

private:
    PivraSession(PivraConfig config, SessionType type);
    void _InitializePeerConnectionFactory();
    bool MakeSidePublishTopic(const std::string& peerId, std::string& topic) const;
    int Publish(const std::string& topic, const std::string& payload);
    // The peer's own id from an arrived topic: the device id on a client, the user id on a device.
    std::string PeerIdOf(const std::string& topic) const;
    void StartWait(const std::shared_ptr<PivraSessionWait>& wait, bool signaling, const std::string& peerId);
    // Under store_mutex_: applies the peer's queued candidates; false at the first one refused.
    bool DrainCandidatesLocked(const std::string& peerId, const std::shared_ptr<PivraPeerConnection>& peerConnection);
    int TakeRemainingCandidateLocked(const std::string& peerId, PivraCandidate& out);
    // A refused or unreadable answer: the open ends, the application hears the peer is gone.
    void FailOpen(const std::string& peerId);

    PivraConfig config_;
    std::string own_id_;
    std::shared_ptr<PivraIotHub> hub_;
    mutable std::mutex observer_mutex_;
    std::shared_ptr<PivraPeerConnectionStateObserver> state_observer_;

    std::mutex store_mutex_;
    std::map<std::string, std::shared_ptr<PivraPeerConnection>> pc_store_;
    std::map<std::string, std::list<PivraCandidate>> candidate_map_;

    PivraIotHubTopicUtil topic_util_;
    SessionType type_;
    std::vector<PivraOfferChannel> offer_channels_;

    std::shared_ptr<pivrartc::PeerConnectionFactoryInterface> peer_connection_factory_;
    std::mutex factory_mutex_;
    std::shared_ptr<pivrartc::RtcThread> message_thread_;
    std::shared_ptr<pivrartc::RtcThread> network_thread_;
    std::shared_ptr<pivrartc::RtcThread> worker_thread_;
    std::shared_ptr<pivrartc::RtcThread> signaling_thread_;

    std::atomic<bool> already_disconnect_called_{false};
    std::shared_ptr<PivraSessionWait> signaling_wait_ = std::make_shared<PivraSessionWait>();
    std::shared_ptr<PivraSessionWait> connectivity_wait_ = std::make_shared<PivraSessionWait>();
};

} // namespace pivrasdk
