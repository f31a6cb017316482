#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "webrtc/DataChannelInterface.h"
#include "webrtc/RtcStats.h"
#include "webrtc/RtcThread.h"
#include "webrtc/RtcTypes.h"
#include "webrtc/SessionDescription.h"

namespace pivrartc {

// The WebRTC engine as the SDK sees it. Every observer call of a connection and of its
// channels arrives on the signalling thread its factory was made with; observers are held
// weakly or through slots, so nothing reaches an observer that is gone.

class CreateSessionDescriptionObserver {
public:
    virtual ~CreateSessionDescriptionObserver() = default;
    virtual void OnSuccess(std::unique_ptr<SessionDescription> description) = 0;
    virtual void OnFailure(RtcError error) = 0;
};

class SetSessionDescriptionObserver {
public:
    virtual ~SetSessionDescriptionObserver() = default;
    virtual void OnSuccess() = 0;
    virtual void OnFailure(RtcError error) = 0;
};

class StatsCollectorCallback {
public:
    virtual ~StatsCollectorCallback() = default;
    virtual void OnStatsDelivered(const std::shared_ptr<const RtcStatsReport>& report) = 0;
};

// Media: the engine carries data channels; video sources and tracks are opaque handles.
class VideoTrackSourceInterface {
public:
    virtual ~VideoTrackSourceInterface() = default;
};

class MediaStreamTrackInterface {
public:
    virtual ~MediaStreamTrackInterface() = default;
    virtual std::string id() const = 0;
    virtual std::string kind() const = 0;
};

class RtpReceiverInterface {
public:
    virtual ~RtpReceiverInterface() = default;
    virtual std::string id() const = 0;
    virtual std::shared_ptr<MediaStreamTrackInterface> track() const = 0;
};

enum class RtpTransceiverDirection : int {
    kSendRecv = 0,
    kSendOnly,
    kRecvOnly,
    kInactive,
};

class PeerConnectionObserver {
public:
    virtual ~PeerConnectionObserver() = default;
    virtual void OnSignalingChange(SignalingState state) = 0;
    virtual void OnDataChannel(std::shared_ptr<DataChannelInterface> channel) = 0;
    virtual void OnIceConnectionChange(IceConnectionState state) {}
    virtual void OnIceGatheringChange(IceGatheringState state) = 0;
    virtual void OnIceCandidate(const IceCandidate* candidate) = 0;
    virtual void OnAddTrack(std::shared_ptr<RtpReceiverInterface> receiver) {}
    virtual void OnRemoveTrack(std::shared_ptr<RtpReceiverInterface> receiver) {}
};

class PeerConnectionInterface {
public:
    virtual ~PeerConnectionInterface() = default;

    // Channels made before the first offer are negotiated with it; later ones are announced
    // to the peer in-band and reach its OnDataChannel.
    virtual std::shared_ptr<DataChannelInterface> CreateDataChannel(const std::string& label,
                                                                    const DataChannelInit* init) = 0;
    virtual void CreateOffer(std::shared_ptr<CreateSessionDescriptionObserver> observer,
                             const OfferAnswerOptions& options) = 0;
    virtual void CreateAnswer(std::shared_ptr<CreateSessionDescriptionObserver> observer,
                              const OfferAnswerOptions& options) = 0;
    virtual void SetLocalDescription(std::shared_ptr<SetSessionDescriptionObserver> observer,
                                     std::unique_ptr<SessionDescription> description) = 0;
    virtual void SetRemoteDescription(std::shared_ptr<SetSessionDescriptionObserver> observer,
                                      std::unique_ptr<SessionDescription> description) = 0;
    // False when the connection is closed, has no remote description yet, or the candidate
    // names no media section of it.
    virtual bool AddIceCandidate(const IceCandidate* candidate) = 0;
    virtual bool HasRemoteDescription() const = 0;
    // Delivers one report on the signalling thread.
    virtual void GetStats(std::shared_ptr<StatsCollectorCallback> callback) = 0;
    virtual SignalingState signaling_state() const = 0;
    virtual IceConnectionState ice_connection_state() const = 0;

    virtual size_t SenderCount() const = 0;
    virtual RtcError AddTrack(std::shared_ptr<MediaStreamTrackInterface> track,
                              const std::vector<std::string>& streamIds) = 0;
    virtual RtcError AddVideoTransceiver(RtpTransceiverDirection direction) = 0;

    // Closes every channel (their observers hear CLOSING and CLOSED) and reports the
    // closed signalling and ICE states before it returns.
    virtual void Close() = 0;
};

class PeerConnectionFactoryInterface {
public:
    virtual ~PeerConnectionFactoryInterface() = default;
    // Null when the configuration is refused (error filled) or the engine is missing.
    virtual std::shared_ptr<PeerConnectionInterface> CreatePeerConnection(
        const RtcConfiguration& configuration, std::weak_ptr<PeerConnectionObserver> observer, RtcError* error) = 0;
    virtual std::shared_ptr<MediaStreamTrackInterface> CreateVideoTrack(
        const std::string& id, std::shared_ptr<VideoTrackSourceInterface> source) = 0;
};

using PeerConnectionFactoryMaker = std::function<std::shared_ptr<PeerConnectionFactoryInterface>(
    RtcThread* network, RtcThread* worker, std::shared_ptr<RtcThread> signaling)>;

// The engine of new factories; an empty maker restores the GStreamer engine.
void SetPeerConnectionFactoryMaker(PeerConnectionFactoryMaker maker);
std::shared_ptr<PeerConnectionFactoryInterface> CreatePeerConnectionFactory(RtcThread* network, RtcThread* worker,
                                                                            std::shared_ptr<RtcThread> signaling);

// Host addresses ICE gathers on; empty (the default) means every interface.
void SetIceLocalAddresses(std::vector<std::string> addresses);
std::vector<std::string> IceLocalAddresses();

// Sets up the engine's TLS (DTLS) layer once per process.
bool InitializeSSL();
bool CleanupSSL();

} // namespace pivrartc
