/*
 * Drives one WebRTC peer connection between the signaling layer and the engine. The calling side
 * starts with OpenPeerConnection, the called side with ProcessSignalingOffer; both give the engine
 * a PivraCreateSessionDescriptionObserver, which applies the created SDP locally and sends it
 * through the internal observer cb_. Remote answers and candidates come in through the Process
 * methods, and engine events go out through cb_. InitializePeerConnection must succeed first, as
 * there is nothing to negotiate with while peer_connection_ is null. mutex_ guards the tids, the
 * observers, the hello channel and start_time_, and is released before an observer is called.
 */
#include "src/PivraPeerConnection.h"

#include "webrtc/PivraLogger.h"
#include "src/message/PivraSecretMask.h"
#include "src/message/UuidGenerator.h"

namespace pivrasdk {

namespace {

const char* SignalingName(pivrartc::SignalingState state) {
    switch (state) {
    case pivrartc::SignalingState::kStable: return "STABLE";
    case pivrartc::SignalingState::kHaveLocalOffer: return "HAVE_LOCAL_OFFER";
    case pivrartc::SignalingState::kHaveLocalPrAnswer: return "HAVE_LOCAL_PRANSWER";
    case pivrartc::SignalingState::kHaveRemoteOffer: return "HAVE_REMOTE_OFFER";
    case pivrartc::SignalingState::kHaveRemotePrAnswer: return "HAVE_REMOTE_PRANSWER";
    case pivrartc::SignalingState::kClosed: return "CLOSED";
    }
    return "UNKNOWN";
}

} // namespace

// ---- session-description observers ------------------------------------------------------

PivraCreateSessionDescriptionObserver::PivraCreateSessionDescriptionObserver(
    std::weak_ptr<PivraPeerConnection> connection, std::string tid)
    : peer_conn_(std::move(connection)), tid_(std::move(tid)) {}

// Both links are weak: the engine may hold this object longer than the caller's observer lives,
// and a strong link to the connection, which stores this object in sdp_observer_, would keep both
// alive in a cycle.
PivraCreateSessionDescriptionObserver::PivraCreateSessionDescriptionObserver(
    std::weak_ptr<PivraPeerConnection> connection, std::weak_ptr<PivraActionObserver> observer, std::string tid)
    : peer_conn_(std::move(connection)), observer_(std::move(observer)), tid_(std::move(tid)) {}

void PivraCreateSessionDescriptionObserver::Fail() {
    if (auto observer = observer_.lock()) {
        observer->OnFailure();
    }
}

// Runs when the engine has built the offer or answer. The SDP is applied locally and then sent
// under tid_; OnSuccess on the action observer means that the message was handed over without
// error, not that the peers are connected.
void PivraCreateSessionDescriptionObserver::OnSuccess(std::unique_ptr<pivrartc::SessionDescription> description) {
    PIVRA_LOG_DEBUG("The offer/answer SDP has been created successfully.");
    const auto connection = peer_conn_.lock();
    if (!connection || !connection->peer_connection_ || !description) {
        PIVRA_LOG_ERROR("[tid : {}] Error: peer_conn_ is nullptr.", tid_);
        Fail();
        return;
    }
    // The text has to be taken first, as description is moved into SetLocalDescription and cannot
    // be used afterwards.
    std::string sdp;
    description->ToString(&sdp);
    connection->peer_connection_->SetLocalDescription(std::make_shared<PivraInternalSetSessionDescriptionObserver>(),
                                                      std::move(description));
    PIVRA_LOG_DEBUG("SDP : \n{}", MaskSecretsForLog(sdp));
    const auto observer = observer_.lock();
    const auto internal = connection->GetPeerConnectionInternalObserver();
    // The locked shared_ptr keeps the observer alive while its raw pointer is in use; the pointer
    // is null when no observer was given. Without an internal observer nothing can be sent, and -1
    // leads to the failure path.
    const int result = internal ? internal->SendSdpMessage(connection->GetPeerId(), sdp, tid_, observer.get()) : -1;
    if (result != 0) {
        PIVRA_LOG_ERROR("Pivra SDP Message transmission failed.");
        if (observer) {
            observer->OnFailure();
        }
        return;
    }
    PIVRA_LOG_INFO("SDP Observer - OnSuccess");
    if (observer) {
        observer->OnSuccess();
    }
}

void PivraCreateSessionDescriptionObserver::OnFailure(pivrartc::RtcError error) {
    PIVRA_LOG_ERROR("Failed to created sdp. error : {}", error.message());
    Fail();
}

void PivraInternalSetSessionDescriptionObserver::OnSuccess() {
    PIVRA_LOG_DEBUG("SetSessionDescriptionObserver OnSuccess");
}

// The result of setting a description ends here in the log, so a rejected local or remote SDP does
// not reach the code that called the Process methods.
void PivraInternalSetSessionDescriptionObserver::OnFailure(pivrartc::RtcError error) {
    PIVRA_LOG_ERROR("Error : {} - {}", pivrartc::ToString(error.type()), error.message());
}

// ---- the connection ------------------------------------------------------------------------

PivraPeerConnection::PivraPeerConnection(PivraConfig::P2p config) : config_(std::move(config)) {}

// The object has to live in a shared_ptr, since weak_from_this() gives the engine and the SDP
// observers their link back to it; with any other ownership that link would be empty.
std::shared_ptr<PivraPeerConnection> PivraPeerConnection::Create(PivraConfig::P2p config) {
    return std::shared_ptr<PivraPeerConnection>(new PivraPeerConnection(std::move(config)));
}

PivraPeerConnection::~PivraPeerConnection() {
    PIVRA_LOG_DEBUG("~PivraPeerConnection destructor(+)");
    StopGatheringStats();
    if (gathering_thread_.joinable()) {
        // The last reference may be dropped on the gathering thread itself. A thread that joins
        // itself gets a std::system_error, so it is detached there; leaving it joinable would end
        // in std::terminate when the std::thread member is destroyed.
        if (gathering_thread_.get_id() == std::this_thread::get_id()) {
            gathering_thread_.detach();
        } else {
            gathering_thread_.join();
        }
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        hello_channel_.reset();
        sdp_observer_.reset();
        cb_.reset();
    }
    peer_connection_.reset();
    PIVRA_LOG_DEBUG("~PivraPeerConnection destructor(-)");
}

bool PivraPeerConnection::InitializePeerConnection(
    const std::string& peer_id, std::shared_ptr<pivrartc::PeerConnectionFactoryInterface> factory,
    std::shared_ptr<PivraPeerConnectionInternalObserverInterface> observer) {
    gathering_.store(false);
    // One engine connection per object: a second call fails while peer_connection_ is set, and
    // ClosePeerConnection does not clear it. After a failed creation the pointer is null and the
    // call can be repeated.
    if (!factory || peer_connection_) {
        PIVRA_LOG_ERROR("Failed to create the PeerConnection Object.");
        return false;
    }
    peer_id_ = peer_id;
    peer_connection_factory_ = std::move(factory);
    {
        // cb_ has to be in place before the engine connection exists, since engine events look it
        // up and would be dropped without it.
        std::lock_guard<std::mutex> lock(mutex_);
        cb_ = std::move(observer);
    }
    if (!CreateWebRtcConnection()) {
        PIVRA_LOG_ERROR("Failed to create the PeerConnection Object.");
        StopGatheringStats();
        if (peer_connection_) {
            peer_connection_->Close();
        }
        return false;
    }
    return true;
}

bool PivraPeerConnection::CreateWebRtcConnection() {
    PIVRA_LOG_INFO("PeerConnection::CreatePeerConnection.(+)");
    pivrartc::RtcConfiguration configuration;
    configuration.sdp_semantics = pivrartc::SdpSemantics::kUnifiedPlan;
    configuration.enable_dtls_srtp = true;
    if (!config_.stun_url.empty()) {
        pivrartc::IceServer server;
        server.urls.push_back(config_.stun_url);
        configuration.servers.push_back(server);
        PIVRA_LOG_DEBUG("Use the stun server. url : {}", config_.stun_url);
    }
    if (!config_.turn.url.empty()) {
        pivrartc::IceServer server;
        server.urls.push_back(config_.turn.url);
        server.username = config_.turn.id;
        server.password = config_.turn.credential;
        configuration.servers.push_back(server);
        PIVRA_LOG_DEBUG("Use the turn server. url : {}", config_.turn.url);
    }
    PIVRA_LOG_DEBUG("Create the peerconnection with PeerConnectionFactory.");
    pivrartc::RtcError error;
    // weak_from_this() avoids a cycle, since this object owns the engine connection that reports
    // back to it.
    peer_connection_ = peer_connection_factory_->CreatePeerConnection(configuration, weak_from_this(), &error);
    if (!peer_connection_) {
        PIVRA_LOG_ERROR("The engine refused the connection : {}", error.message());
        return false;
    }
    PIVRA_LOG_DEBUG("The PeerConnection was created successfully. : {}", peer_id_);
    PIVRA_LOG_INFO("PeerConnection::CreatePeerConnection.(-)");
    return true;
}

// Puts the configured buffer limits on channels from both directions, those opened here and those
// announced by the remote side, before they are handed out. The hello channel does not go through
// here.
std::shared_ptr<PivraDataChannel> PivraPeerConnection::Wrap(std::shared_ptr<pivrartc::DataChannelInterface> channel) {
    auto wrapped = std::make_shared<PivraDataChannel>(std::move(channel));
    wrapped->SetMaxSendBufferSize(config_.max_send_buffer_size);
    wrapped->SetBusySendBufferSize(config_.busy_send_buffer_size);
    return wrapped;
}

int PivraPeerConnection::OpenPeerConnection() { return OpenPeerConnection(nullptr); }

// Starts an offer and does not wait for it to be sent: 0 means that creating it has begun, -1 that
// the connection is not initialized or the hello channel could not be opened. Later results arrive
// through observer, if one was given.
int PivraPeerConnection::OpenPeerConnection(std::shared_ptr<PivraActionObserver> observer) {
    PIVRA_LOG_INFO("PeerConnection connecting...");
    if (!peer_connection_) {
        PIVRA_LOG_ERROR("For an offer, the Peerconnection must be initialized.");
        return -1;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        start_time_ = std::chrono::steady_clock::now();
    }
    // An offer describes only the media and channels that exist when it is made, so the hello
    // channel comes first and gives it a data section even when no track was added.
    if (!_CreateHelloDataChannel()) {
        return -1;
    }
    const std::string tid = UuidGenerator::Generate();
    auto sdpObserver = observer ? std::make_shared<PivraCreateSessionDescriptionObserver>(weak_from_this(), observer, tid)
                                : std::make_shared<PivraCreateSessionDescriptionObserver>(weak_from_this(), tid);
    {
        // Recorded before CreateOffer, because the SDP is sent from the engine's callback and the
        // answer is matched by this tid. The map holds weak references, so it does not prolong the
        // observer's life.
        std::lock_guard<std::mutex> lock(mutex_);
        if (observer) {
            action_observers_.emplace(tid, observer);
        }
        sdp_observer_ = sdpObserver;
        offer_tid_ = tid;
    }
    PIVRA_LOG_DEBUG("Generate Tid : {}", tid);
    PIVRA_LOG_INFO("CreateOffer...");
    peer_connection_->CreateOffer(sdpObserver, pivrartc::OfferAnswerOptions());
    return 0;
}

bool PivraPeerConnection::_CreateHelloDataChannel() {
    if (!peer_connection_) {
        return false;
    }
    auto hello = peer_connection_->CreateDataChannel(HELLO_CHANNEL_NAME, nullptr);
    std::lock_guard<std::mutex> lock(mutex_);
    hello_channel_ = hello;
    return hello_channel_ != nullptr;
}

// Parses the offer, sets it as the remote description and only then asks for an answer, since an
// answer can only be made to an offer already set. It goes out under the offer's tid, so the other
// side can match the two. 0 means the steps were started; a later failure is only logged, as no
// action observer is attached.
int PivraPeerConnection::ProcessSignalingOffer(const std::string& tid, const std::string& sdp) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        start_time_ = std::chrono::steady_clock::now();
    }
    PIVRA_LOG_DEBUG("ProcessSignalingOffer. tid : {}", tid);
    if (!peer_connection_) {
        PIVRA_LOG_ERROR("For an answer, the Peerconnection must be initialized.");
        return -1;
    }
    pivrartc::SdpParseError error;
    auto offer = pivrartc::SessionDescription::Create(pivrartc::SdpType::kOffer, sdp, &error);
    if (!offer) {
        PIVRA_LOG_ERROR("Can't parse received session description message.\nSdpParseError : {}", error.description);
        return -1;
    }
    PIVRA_LOG_DEBUG("SetRemoteDescription...");
    peer_connection_->SetRemoteDescription(std::make_shared<PivraInternalSetSessionDescriptionObserver>(),
                                           std::move(offer));
    PIVRA_LOG_DEBUG("CreateAnswer call.");
    auto sdpObserver = std::make_shared<PivraCreateSessionDescriptionObserver>(weak_from_this(), tid);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        sdp_observer_ = sdpObserver;
    }
    peer_connection_->CreateAnswer(sdpObserver, pivrartc::OfferAnswerOptions());
    PIVRA_LOG_DEBUG("Process signaling offer end...");
    return 0;
}

void PivraPeerConnection::ForgetAction(const std::string& tid) {
    std::lock_guard<std::mutex> lock(mutex_);
    action_observers_.erase(tid);
}

int PivraPeerConnection::ProcessSignalingAnswer(const std::string& tid, const std::string& sdp) {
    if (!peer_connection_) {
        ForgetAction(tid);
        return -1;
    }
    PIVRA_LOG_DEBUG("ProcessSignalingAnswer tid : {}, singlaing state : {}", tid,
                    SignalingName(peer_connection_->signaling_state()));
    pivrartc::SdpParseError error;
    auto answer = pivrartc::SessionDescription::Create(pivrartc::SdpType::kAnswer, sdp, &error);
    // The observer already heard that the offer went out; the answer itself does not concern it.
    ForgetAction(tid);
    {
        // ForgetAction locks mutex_ itself and a std::mutex is not recursive, so it cannot be
        // called inside this block. The tid is cleared even when the SDP did not parse, so a
        // second answer no longer counts as outstanding.
        std::lock_guard<std::mutex> lock(mutex_);
        offer_tid_.clear();  // one answer per offer
    }
    if (!answer) {
        PIVRA_LOG_ERROR("Can't parse received session description message.\nSdpParseError was: {}",
                        error.description);
        return -1;
    }
    peer_connection_->SetRemoteDescription(std::make_shared<PivraInternalSetSessionDescriptionObserver>(),
                                           std::move(answer));
    PIVRA_LOG_INFO("Answer SetRemoteDescription.");
    return 0;
}

// Reports a failed answer to the observer stored for tid. The entry is taken out under the lock,
// so a repeated error finds nothing and is only logged. An observer can get OnSuccess for the sent
// offer and OnFailure here afterwards.
void PivraPeerConnection::ProcessSignalingAnswerError(const std::string& tid, const std::string&) {
    std::shared_ptr<PivraActionObserver> observer;
    bool found = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = action_observers_.find(tid);
        if (it != action_observers_.end()) {
            found = true;
            observer = it->second.lock();
            action_observers_.erase(it);
        }
    }
    if (!found) {
        PIVRA_LOG_WARN("Not found callback");
        return;
    }
    PIVRA_LOG_INFO("Error OnFailure callback");
    // Called without the lock, so the observer may call back into this object. It is null when the
    // entry was found but its owner is gone.
    if (observer) {
        observer->OnFailure();
    }
}

// 0 means that the candidate was parsed and passed to the engine, even if AddIceCandidate refused
// it; -1 stands for a missing or closed connection or an unreadable candidate.
int PivraPeerConnection::ProcessCandidate(const std::string& sdp_mid, int sdp_mline_index,
                                          const std::string& candidate) {
    PIVRA_LOG_INFO("Pivra::ProcessCandidate(Received) (+) - mid {}, mline_index, {}, candidate : [{}]", sdp_mid,
                   sdp_mline_index, candidate);
    if (!peer_connection_) {
        PIVRA_LOG_ERROR("For candidate processing, the Peerconnection must be connected.");
        return -1;
    }
    const auto signaling = peer_connection_->signaling_state();
    PIVRA_LOG_DEBUG("signaling state : {}", SignalingName(signaling));
    if (signaling == pivrartc::SignalingState::kClosed) {
        PIVRA_LOG_ERROR("PeerConnection is alreay closed");
        return -1;
    }
    pivrartc::SdpParseError error;
    auto ice = pivrartc::IceCandidate::Create(sdp_mid, sdp_mline_index, candidate, &error);
    if (!ice) {
        PIVRA_LOG_ERROR("Can't parse received candidate message.\nSdpParseError was: {}", error.description);
        return -1;
    }
    if (peer_connection_->AddIceCandidate(ice.get())) {
        PIVRA_LOG_DEBUG("AddIceCandidate true. {}", candidate);
    } else {
        PIVRA_LOG_WARN("AddIceCandidate false. {}", candidate);
    }
    PIVRA_LOG_INFO("PivraPeerConnection::ProcessCandidate (-)");
    return 0;
}

// Returns null when there is no connection or the engine refuses. HELLO_CHANNEL_NAME is not for
// use here: a remote side running OnDataChannel would keep a channel with that label to itself and
// not report it.
std::shared_ptr<PivraDataChannel> PivraPeerConnection::OpenDataChannel(const std::string& label) {
    PIVRA_LOG_DEBUG("Open the Data Channel : {}", label);
    auto channel = peer_connection_ ? peer_connection_->CreateDataChannel(label, nullptr) : nullptr;
    if (!channel) {
        PIVRA_LOG_ERROR("Failed to create the DataChannel.");
        return nullptr;
    }
    PIVRA_LOG_INFO("Create the DataChannel successfully.");
    return Wrap(std::move(channel));
}

// peer_connection_ stays set, so later calls still reach the closed engine connection, and
// ProcessCandidate turns candidates away by its kClosed state.
void PivraPeerConnection::ClosePeerConnection() {
    StopGatheringStats();
    if (peer_connection_) {
        peer_connection_->Close();
    }
}

// Adds one video track; with a sender already present the call only logs. It belongs before
// OpenPeerConnection or ProcessSignalingOffer, since a track added after the SDP was created needs
// a new negotiation.
void PivraPeerConnection::AddTracks(std::shared_ptr<pivrartc::VideoTrackSourceInterface> source) {
    if (!peer_connection_) {
        return;
    }
    if (peer_connection_->SenderCount() > 0) {
        PIVRA_LOG_ERROR("Already added tracks.");
        return;
    }
    if (!source) {
        PIVRA_LOG_ERROR("video device is nullptr");
        return;
    }
    auto track = peer_connection_factory_->CreateVideoTrack("video_label", source);
    const auto error = peer_connection_->AddTrack(track, {"stream_id"});
    if (!error.ok()) {
        PIVRA_LOG_ERROR("Failed to add video track to PeerConnection: {}", error.message());
    }
}

// Adds a send-and-receive video section without supplying a track, so that the SDP can negotiate
// video before a source exists.
void PivraPeerConnection::AddTransceiverWithDummy() {
    if (peer_connection_) {
        peer_connection_->AddVideoTransceiver(pivrartc::RtpTransceiverDirection::kSendRecv);
    }
}

// Hands out a strong copy, so callers can use the observer after the lock is released, and a
// concurrent Set or Release cannot destroy it in the middle of a call.
std::shared_ptr<PivraPeerConnectionInternalObserverInterface>
PivraPeerConnection::GetPeerConnectionInternalObserver() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return cb_;
}

void PivraPeerConnection::SetPeerConnectioninternalObserver(
    std::shared_ptr<PivraPeerConnectionInternalObserverInterface> observer) {
    std::lock_guard<std::mutex> lock(mutex_);
    cb_ = std::move(observer);
}

void PivraPeerConnection::ReleasePeerConnectioninternalObserver() {
    std::lock_guard<std::mutex> lock(mutex_);
    cb_.reset();
}

bool PivraPeerConnection::IsOutstandingOffer(const std::string& tid) const {
    std::lock_guard<std::mutex> lock(mutex_);
    // offer_tid_ is empty before the first offer and after an answer, so without the first test an
    // empty tid would then pass as a match.
    return !tid.empty() && tid == offer_tid_;
}

std::string PivraPeerConnection::OutstandingOfferTid() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return offer_tid_;
}

void PivraPeerConnection::SetTid(std::string tid) {
    std::lock_guard<std::mutex> lock(mutex_);
    tid_ = std::move(tid);
}

std::string PivraPeerConnection::GetTid() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return tid_;
}

bool PivraPeerConnection::HasRemoteDescription() const {
    return peer_connection_ && peer_connection_->HasRemoteDescription();
}

// ---- engine events ---------------------------------------------------------------------------

void PivraPeerConnection::OnSignalingChange(pivrartc::SignalingState state) {
    PIVRA_LOG_INFO("SignalingState : {}", SignalingName(state));
    if (state == pivrartc::SignalingState::kStable) {
        PIVRA_LOG_DEBUG("There is no offer/answer exchange in progress.");
    }
}

void PivraPeerConnection::OnIceGatheringChange(pivrartc::IceGatheringState state) {
    if (state == pivrartc::IceGatheringState::kGathering) {
        PIVRA_LOG_INFO("IceGatheringState : GATHERING");
    } else if (state == pivrartc::IceGatheringState::kComplete) {
        PIVRA_LOG_INFO("IceGatheringState : COMPLETE");
    }
}

void PivraPeerConnection::OnDataChannel(std::shared_ptr<pivrartc::DataChannelInterface> channel) {
    if (!channel) {
        return;
    }
    PIVRA_LOG_DEBUG("OnDataChannel. label : {}, id : {}", channel->label(), channel->id());
    const int id = channel->id();
    if (channel->label() == HELLO_CHANNEL_NAME) {
        // The lock stays within this branch; the other one calls
        // GetPeerConnectionInternalObserver, which locks the same mutex.
        std::lock_guard<std::mutex> lock(mutex_);
        hello_channel_ = channel;
    } else {
        auto wrapped = Wrap(channel);
        if (auto internal = GetPeerConnectionInternalObserver()) {
            internal->OnDataChannel(peer_id_, wrapped);
        }
    }
    PIVRA_LOG_DEBUG("Registered data channel observer. channel id : {}", id);
}

void PivraPeerConnection::OnIceCandidate(const pivrartc::IceCandidate* candidate) {
    std::string line;
    if (candidate == nullptr || !candidate->ToString(&line)) {
        PIVRA_LOG_ERROR("Failed to serialize candidate");
        return;
    }
    PIVRA_LOG_INFO("OnIceCandidate() - sdp index : {}, index : {}, sdp : [{}]", candidate->sdp_mid(),
                   candidate->sdp_mline_index(), line);
    // A deny entry matches anywhere in the candidate line: "typ relay" would hold back the relayed
    // candidates. The filter covers local candidates only; ProcessCandidate does not apply it to
    // remote ones.
    for (const auto& deny : config_.deny_candidates) {
        if (line.find(deny) != std::string::npos) {
            PIVRA_LOG_WARN("Deny candidate : {}", line);
            return;
        }
    }
    if (auto internal = GetPeerConnectionInternalObserver()) {
        internal->OnCandidate(peer_id_, candidate->sdp_mid(), candidate->sdp_mline_index(), line);
    }
}

// Works in two steps: translate the engine's state and drop unknown or repeated values, then act
// on the change. COMPLETED is stored but not reported.
void PivraPeerConnection::OnIceConnectionChange(pivrartc::IceConnectionState iceState) {
    PivraPeerConnectionState state;
    switch (iceState) {
    case pivrartc::IceConnectionState::kNew:
        state = PivraPeerConnectionState::NEW;
        PIVRA_LOG_INFO("IceConnection state : NEW");
        break;
    case pivrartc::IceConnectionState::kChecking:
        state = PivraPeerConnectionState::CHECKING;
        PIVRA_LOG_INFO("IceConnection state : CHECKING");
        break;
    case pivrartc::IceConnectionState::kConnected:
        state = PivraPeerConnectionState::CONNECTED;
        PIVRA_LOG_INFO("IceConnection state : CONNECTED");
        PIVRA_LOG_DEBUG("A usable pairing of local and remote candidates has been found for all components of the "
                        "connection, and the connection has been established.");
        break;
    case pivrartc::IceConnectionState::kCompleted:
        state = PivraPeerConnectionState::COMPLETED;
        PIVRA_LOG_INFO("IceConnection state : COMPLETED");
        break;
    case pivrartc::IceConnectionState::kFailed:
        state = PivraPeerConnectionState::FAILED;
        PIVRA_LOG_ERROR("IceConnection state : FAILED");
        PIVRA_LOG_DEBUG("The ICE candidate has checked all candidates pairs against one another and has failed to "
                        "find compatible matches for all components of the connection.");
        break;
    case pivrartc::IceConnectionState::kDisconnected:
        state = PivraPeerConnectionState::DISCONNECTED;
        PIVRA_LOG_INFO("IceConnection state : DISCONNECTED");
        break;
    case pivrartc::IceConnectionState::kClosed:
        state = PivraPeerConnectionState::CLOSED;
        PIVRA_LOG_INFO("IceConnection state : CLOSED");
        break;
    default:
        PIVRA_LOG_ERROR("Invalid state : {}", static_cast<int>(iceState));
        return;
    }
    if (state_.load() == state) {
        PIVRA_LOG_WARN("same state : {}", static_cast<int>(state));
        return;
    }
    state_.store(state);
    const auto internal = GetPeerConnectionInternalObserver();
    switch (state) {
    case PivraPeerConnectionState::NEW:
    case PivraPeerConnectionState::CHECKING:
        if (internal) {
            internal->OnStateChange(peer_id_, state);
        }
        break;
    // After CONNECTED, COMPLETED, CONNECTED the repeat passes the same-state check, since state_
    // held COMPLETED, and connected_ is already true when it is reported. The time counts from the
    // last offer made or received, so on a later return to CONNECTED it includes the time spent
    // connected.
    case PivraPeerConnectionState::CONNECTED: {
        std::chrono::steady_clock::time_point start;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            start = start_time_;
        }
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        PIVRA_LOG_INFO("Connected : Perf : P2P connection time = {} ms, {}", elapsed, peer_id_);
        // Reported before the flag is set: the session tells a repeated report by the flag.
        if (internal) {
            internal->OnStateChange(peer_id_, PivraPeerConnectionState::CONNECTED);
        }
        connected_.store(true);
        break;
    }
    case PivraPeerConnectionState::COMPLETED:
        PIVRA_LOG_INFO("IceConnectionState : completed.");
        break;
    case PivraPeerConnectionState::FAILED:
    case PivraPeerConnectionState::DISCONNECTED:
    case PivraPeerConnectionState::CLOSED:
        // Cleared before the report, so the next CONNECTED counts as a new connection.
        connected_.store(false);
        StopGatheringStats();
        last_connection_type_.store(0);
        if (internal) {
            internal->OnStateChange(peer_id_, state);
        }
        break;
    }
}

void PivraPeerConnection::OnAddTrack(std::shared_ptr<pivrartc::RtpReceiverInterface> receiver) {
    PIVRA_LOG_DEBUG("OnAddTrack - created track.");
    if (!receiver) {
        return;
    }
    PIVRA_LOG_DEBUG("receiver id : {}", receiver->id());
    auto track = receiver->track();
    // Only video is passed on; a track of another kind is ignored.
    if (track && track->kind() == "video") {
        if (auto internal = GetPeerConnectionInternalObserver()) {
            internal->OnAddVideoTrack(track);
        }
    }
}

void PivraPeerConnection::OnRemoveTrack(std::shared_ptr<pivrartc::RtpReceiverInterface>) {
    PIVRA_LOG_DEBUG("OnRemoveTrack removed");
}

} // namespace pivrasdk
