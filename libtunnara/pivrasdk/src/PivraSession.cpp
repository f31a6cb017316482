#include "src/PivraSession.h"

#include <thread>

#include "webrtc/PivraLogger.h"
#include "src/PivraPeerConnectionInternalObserver.h"
#include "src/PivraSessionInternalObserver.h"

namespace pivrasdk {

namespace {

enum MessageId : uint32_t {
    kOffer = 0,
    kAnswer = 1,
    kCandidate = 3,
    kClose = 4,
};

// Peer ids become topic levels: a level separator or a wildcard would widen what is
// subscribed or published.
bool ValidPeerId(const std::string& id) {
    return !id.empty() && id.size() <= 256 && id.find_first_of(std::string("/+#\0", 4)) == std::string::npos;
}

} // namespace

std::shared_ptr<PivraSession> PivraSession::Create(PivraConfig config, SessionType type) {
    return std::shared_ptr<PivraSession>(new PivraSession(std::move(config), type));
}

PivraSession::PivraSession(PivraConfig config, SessionType type)
    : config_(std::move(config)),
      topic_util_(type != SessionType::DEVICE ? TopicType::Client : TopicType::Device),
      type_(type) {
    PIVRA_LOG_DEBUG("PivraSession constructor");
    PivraSessionSecurity::GetInstance();
    own_id_ = config_.iothub.id;
    message_thread_ = std::make_shared<pivrartc::RtcThread>("pivra-session");
    message_thread_->Start();
    _InitializePeerConnectionFactory();
    PivraThreads::Instance().Track(signaling_wait_);
    PivraThreads::Instance().Track(connectivity_wait_);
}

void PivraSession::_InitializePeerConnectionFactory() {
    PIVRA_LOG_DEBUG("PivraSession::InitializePeerConnectionFactory(+)");
    network_thread_ = std::make_shared<pivrartc::RtcThread>("pivra-network");
    worker_thread_ = std::make_shared<pivrartc::RtcThread>("pivra-worker");
    signaling_thread_ = std::make_shared<pivrartc::RtcThread>("pivra-signal");
    network_thread_->Start();
    worker_thread_->Start();
    signaling_thread_->Start();
    auto factory =
        pivrartc::CreatePeerConnectionFactory(network_thread_.get(), worker_thread_.get(), signaling_thread_);
    if (!factory) {
        PIVRA_LOG_ERROR("CreatePeerConnectionFactory failed: no WebRTC engine.");
    } else {
        PIVRA_LOG_DEBUG("CreatePeerConnectionFactory is created successfully.");
    }
    {
        std::lock_guard<std::mutex> lock(factory_mutex_);
        peer_connection_factory_ = std::move(factory);
    }
    PIVRA_LOG_DEBUG("PivraSession::InitializePeerConnectionFactory(-)");
}

PivraSession::~PivraSession() {
    PIVRA_LOG_DEBUG("~PivraSession destructor(+)");
    {
        std::lock_guard<std::mutex> lock(factory_mutex_);
        peer_connection_factory_.reset();
    }
    // Time-out threads still waiting end now instead of after their time-out.
    signaling_wait_->Cancel();
    connectivity_wait_->Cancel();
    std::map<std::string, std::shared_ptr<PivraPeerConnection>> connections;
    {
        std::lock_guard<std::mutex> lock(store_mutex_);
        connections.swap(pc_store_);
        PIVRA_LOG_DEBUG("~PivraSession Release peerconnections");
        candidate_map_.clear();
        PIVRA_LOG_DEBUG("~PivraSession Release candidate_map");
    }
    // Destroyed outside the lock: their engines may call back while they close.
    connections.clear();
    offer_channels_.clear();
    PIVRA_LOG_DEBUG("~PivraSession destructor(-)");
    signaling_thread_->Stop();
    worker_thread_->Stop();
    network_thread_->Stop();
    message_thread_->Stop();
}

int PivraSession::Init(std::shared_ptr<PivraIotHub>& hub) {
    PIVRA_LOG_DEBUG("PivraSession Initialize....");
    if (!hub || hub->GetState() == IotHubState::DISCONNECTED) {
        PIVRA_LOG_ERROR("IotHub is not connected. url : {}", hub ? hub->GetConfig().url : std::string());
        return -1;
    }
    hub_ = hub;
    PIVRA_LOG_DEBUG("PivraSession internal observer setting.");
    hub_->SetSessionObserver(std::make_shared<PivraSessionInternalObserver>(weak_from_this()));
    PIVRA_LOG_DEBUG("Subscribe the Topics.");
    switch (type_) {
    case SessionType::CLIENT:
        return 0;
    case SessionType::DEVICE:
        if (!SubscribeTopics(own_id_, "")) {
            PIVRA_LOG_ERROR("Failed to subscribe to topics. id : {}", own_id_);
            return -1;
        }
        return 0;
    }
    PIVRA_LOG_ERROR("Invalid type : {}", static_cast<int>(type_));
    return -1;
}

void PivraSession::SetPeerConnectionStateObserver(std::shared_ptr<PivraPeerConnectionStateObserver> observer) {
    std::lock_guard<std::mutex> lock(observer_mutex_);
    state_observer_ = std::move(observer);
}

std::shared_ptr<PivraPeerConnectionStateObserver> PivraSession::GetPeerConnectionStateObserver() const {
    std::lock_guard<std::mutex> lock(observer_mutex_);
    return state_observer_;
}

void PivraSession::Release() {
    PIVRA_LOG_INFO("Session Release (+)");
    std::map<std::string, std::shared_ptr<PivraPeerConnection>> connections;
    {
        std::lock_guard<std::mutex> lock(store_mutex_);
        connections.swap(pc_store_);
        candidate_map_.clear();
    }
    for (auto& [peer, connection] : connections) {
        if (connection) {
            connection->ClosePeerConnection();
        }
    }
    connections.clear();
    offer_channels_.clear();
    {
        std::lock_guard<std::mutex> lock(signaling_wait_->mutex);
        signaling_wait_->done = false;
    }
    signaling_thread_->Stop();
    worker_thread_->Stop();
    network_thread_->Stop();
    {
        std::lock_guard<std::mutex> lock(factory_mutex_);
        peer_connection_factory_.reset();
    }
    PIVRA_LOG_INFO("Session Release (-)");
}

bool PivraSession::SubscribeTopics(const std::string& ownId, const std::string& peerId) {
    if (!hub_) {
        PIVRA_LOG_ERROR("Not connected to iothub.");
        return false;
    }
    std::vector<std::string> topics;
    std::string topic;
    if (type_ == SessionType::DEVICE) {
        if (!topic_util_.MakeSignalingSubscribeTopic(ownId, "+", topic)) {
            return false;
        }
        topics.push_back(topic);
    } else {
        if (!topic_util_.MakeConnectionSubscribeTopic(peerId, topic)) {
            return false;
        }
        topics.push_back(topic);
        if (!topic_util_.MakeSignalingSubscribeTopic(peerId, ownId, topic)) {
            return false;
        }
        topics.push_back(topic);
    }
    for (const auto& each : topics) {
        try {
            if (hub_->SubscribeTopic(each, 0) != 0) {
                return false;
            }
        } catch (const std::exception& e) {
            PIVRA_LOG_ERROR("Subscribe failed : {}", e.what());
            return false;
        }
    }
    return true;
}

std::shared_ptr<PivraPeerConnection> PivraSession::CreatePeerConnection(const std::string& peerId) {
    PIVRA_LOG_INFO("CreatePeerConnection (+). for peer : {}", peerId);
    if (!GetPeerConnectionStateObserver()) {
        PIVRA_LOG_ERROR("The peerconnection observer is not registered.");
        return nullptr;
    }
    if (!ValidPeerId(peerId)) {
        PIVRA_LOG_ERROR("Invalid peer id : {}", peerId);
        return nullptr;
    }
    if (IsConnected(peerId)) {
        PIVRA_LOG_WARN("It is already connected. close an existing connection.");
        if (ClosePeerConnection(peerId) == -1) {
            return nullptr;
        }
    }
    if (!SubscribeTopics(own_id_, peerId)) {
        PIVRA_LOG_ERROR("Failed to subscribe to topics. id : {}, peer id : {}", own_id_, peerId);
        return nullptr;
    }
    auto observer = PivraPeerConnectionInternalObserver::Create(weak_from_this());
    auto connection = PivraPeerConnection::Create(config_.p2p);
    std::shared_ptr<pivrartc::PeerConnectionFactoryInterface> factory;
    {
        std::lock_guard<std::mutex> lock(factory_mutex_);
        factory = peer_connection_factory_;
    }
    if (!connection->InitializePeerConnection(peerId, factory, observer)) {
        PIVRA_LOG_ERROR("Failed to initialize PeerConnection. peer_id : {}", peerId);
        return nullptr;
    }
    PIVRA_LOG_DEBUG("Create the PeerConnection for peer successfully. {}", peerId);
    std::shared_ptr<PivraPeerConnection> replaced;
    {
        std::lock_guard<std::mutex> lock(store_mutex_);
        auto& entry = pc_store_[peerId];
        replaced = std::move(entry);
        entry = connection;
        PIVRA_LOG_DEBUG("CreatePeerConnection. after pc_store_ size : {}", pc_store_.size());
    }
    replaced.reset();
    already_disconnect_called_.store(false);
    PIVRA_LOG_INFO("CreatePeerConnection (-)");
    return connection;
}

bool PivraSession::IsConnected(const std::string& peerId) {
    std::lock_guard<std::mutex> lock(store_mutex_);
    const auto it = pc_store_.find(peerId);
    if (it == pc_store_.end() || !it->second) {
        PIVRA_LOG_DEBUG("Peer connection is not existed. peer id : {}", peerId);
        return false;
    }
    if (it->second->IsConnected()) {
        PIVRA_LOG_DEBUG("{} current connection state ; connect", peerId);
        return true;
    }
    PIVRA_LOG_DEBUG("{} current connection state ; disconnect", peerId);
    return false;
}

int PivraSession::ClosePeerConnection(const std::string& peerId) {
    PIVRA_LOG_INFO("Close the peerconnection. client : {}", peerId);
    std::shared_ptr<PivraPeerConnection> connection;
    {
        std::lock_guard<std::mutex> lock(store_mutex_);
        const auto it = pc_store_.find(peerId);
        if (it == pc_store_.end()) {
            PIVRA_LOG_ERROR("peerconnection for closing is not found : {}", peerId);
            return -1;
        }
        connection = it->second;
    }
    PIVRA_LOG_DEBUG("Close the previous peerconnection. peer_id : {}", peerId);
    if (connection) {
        connection->ClosePeerConnection();
    }
    std::shared_ptr<PivraPeerConnection> erased;
    {
        std::lock_guard<std::mutex> lock(store_mutex_);
        const auto it = pc_store_.find(peerId);
        // Only this connection: a new one registered meanwhile stays.
        if (it != pc_store_.end() && it->second == connection) {
            erased = std::move(it->second);
            pc_store_.erase(it);
        }
        PIVRA_LOG_DEBUG("after pc_store_ size : {}", pc_store_.size());
        candidate_map_.erase(peerId);
    }
    return 0;
}

void PivraSession::PostClosePeerConnection(std::string peerId) {
    message_thread_->Post(weak_from_this(), kClose, std::make_unique<PeerInfoMessage>(std::move(peerId)));
}

int PivraSession::GetRemainingCandidate(const std::string& peerId, PivraCandidate& out) {
    std::lock_guard<std::mutex> lock(store_mutex_);
    return TakeRemainingCandidateLocked(peerId, out);
}

int PivraSession::TakeRemainingCandidateLocked(const std::string& peerId, PivraCandidate& out) {
    const auto it = candidate_map_.find(peerId);
    if (it == candidate_map_.end()) {
        PIVRA_LOG_DEBUG("peer_id's candidate in map is not exist");
        return -1;
    }
    if (it->second.empty()) {
        PIVRA_LOG_DEBUG("Candidate vector is empty.");
        return -1;
    }
    out = it->second.back();
    it->second.pop_back();
    PIVRA_LOG_DEBUG("candidate vector's size : {}", it->second.size());
    return 0;
}

bool PivraSession::DrainCandidatesLocked(const std::string& peerId,
                                         const std::shared_ptr<PivraPeerConnection>& peerConnection) {
    PivraCandidate candidate;
    while (TakeRemainingCandidateLocked(peerId, candidate) == 0) {
        if (peerConnection->ProcessCandidate(candidate.GetSdpMid(), candidate.GetSdpMLineIndex(),
                                             candidate.GetCandidate()) != 0) {
            PIVRA_LOG_ERROR("Failed to process candidate message.\ncandidate : {}", candidate.GetCandidate());
            return false;
        }
    }
    candidate_map_.erase(peerId);
    return true;
}

void PivraSession::PostMessage(PivraMessageType type, const std::string& topic, const std::string& payload) {
    PIVRA_LOG_DEBUG("PivraSession::PostMessage (+)");
    if (!message_thread_) {
        PIVRA_LOG_ERROR("worker thread is invalid. Message is not processed.");
        return;
    }
    uint32_t id = 0;
    switch (type) {
    case PivraMessageType::SignalingOffer:
        id = kOffer;
        break;
    case PivraMessageType::SignalingAnswer:
        id = kAnswer;
        break;
    case PivraMessageType::Candidate:
        id = kCandidate;
        break;
    case PivraMessageType::DeviceStatus:
    case PivraMessageType::SignalingClose:
        PIVRA_LOG_DEBUG("PivraSession::PostMessage (-)");
        return;
    default:
        PIVRA_LOG_WARN("Unknown type : {}", static_cast<int>(type));
        PIVRA_LOG_DEBUG("PivraSession::PostMessage (-)");
        return;
    }
    message_thread_->Post(weak_from_this(), id, std::make_unique<PivraMessageData>(topic, payload));
    PIVRA_LOG_DEBUG("PivraSession::PostMessage (-)");
}

void PivraSession::OnMessage(pivrartc::RtcMessage* message) {
    PIVRA_LOG_DEBUG("PivraSession::OnMessage (+)");
    if (message == nullptr) {
        return;
    }
    switch (message->message_id) {
    case kOffer:
    case kAnswer:
    case kCandidate: {
        const auto* data = static_cast<PivraMessageData*>(message->pdata.get());
        if (data == nullptr) {
            break;
        }
        // Signalling work runs on a thread of its own that keeps the session alive while it runs.
        auto self = shared_from_this();
        const uint32_t id = message->message_id;
        try {
            PivraThreads::Instance().Start([self, id, topic = data->topic, payload = data->payload] {
                if (id == kOffer) {
                    self->ProcessSignalingOffer(topic, payload);
                } else if (id == kAnswer) {
                    self->ProcessSignalingAnswer(topic, payload);
                } else {
                    self->ProcessCandidate(topic, payload);
                }
            });
        } catch (const std::system_error& e) {
            PIVRA_LOG_ERROR("No thread for the message : {}", e.what());
        }
        break;
    }
    case kClose: {
        const auto* data = static_cast<PeerInfoMessage*>(message->pdata.get());
        if (data != nullptr) {
            PIVRA_LOG_INFO("Process the close message. peer id : {}", data->peer_id);
            ClosePeerConnection(data->peer_id);
        }
        break;
    }
    default:
        PIVRA_LOG_WARN("Unknown message type");
        break;
    }
    message->pdata.reset();
    PIVRA_LOG_DEBUG("PivraSession::OnMessage (-)");
}

void PivraSession::SetOfferChannelInfo(std::vector<PivraOfferChannel> channels) { offer_channels_ = std::move(channels); }

bool PivraSession::CompleteConnectivity() {
    bool wasOpen = false;
    {
        std::lock_guard<std::mutex> lock(connectivity_wait_->mutex);
        wasOpen = !connectivity_wait_->done;
        connectivity_wait_->done = true;
    }
    connectivity_wait_->cv.notify_all();
    return wasOpen;
}

} // namespace pivrasdk
