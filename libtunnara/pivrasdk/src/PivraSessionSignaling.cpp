// The signalling exchange of a session: offer, answer, candidates, responses, and the
// signalling and connectivity time-outs.

#include "src/PivraSession.h"

#include <chrono>
#include <thread>

#include "webrtc/PivraLogger.h"
#include "src/PivraPeerConnectionInternalObserver.h"
#include "src/message/PivraDeviceStatusMessage.h"
#include "src/message/PivraResponseMessage.h"
#include "src/message/PivraSecretMask.h"
#include "src/message/PivraSignalingAnswerMessage.h"
#include "src/message/PivraSignalingCloseMessage.h"
#include "src/message/UuidGenerator.h"

namespace pivrasdk {

namespace {

constexpr int kOk = 200;
constexpr int kServerError = 500;

// Waits on the wait's start handshake: its time-out thread runs before what it guards is sent.
void WaitStarted(PivraSessionWait& wait, bool& started, const char* checkLine, bool signaling) {
    std::unique_lock<std::mutex> lock(wait.start_mutex);
    while (!started) {
        if (signaling) {
            PIVRA_LOG_WARN("init : {}", started);
        } else {
            PIVRA_LOG_INFO("{}", checkLine);
        }
        wait.start_cv.wait_for(lock, std::chrono::milliseconds(10), [&] { return started; });
    }
    if (!signaling) {
        PIVRA_LOG_WARN("inited break");
    }
}

// A message without a body is a response of the peer. It is never answered with another
// response: two peers that cannot read each other's responses would trade them without end.
bool IsResponse(const std::string& payload) {
    const PivraMessage message(payload);
    const Json::Value& root = message.root();
    return !root.isObject() || !root.isMember(MESSAGE);
}

} // namespace

bool PivraSession::MakeSidePublishTopic(const std::string& peerId, std::string& topic) const {
    switch (type_) {
    case SessionType::CLIENT:
        return topic_util_.MakeSignalingPublishTopic(peerId, peerId, own_id_, topic);
    case SessionType::DEVICE:
        return topic_util_.MakeSignalingPublishTopic(own_id_, own_id_, peerId, topic);
    }
    return false;
}

std::string PivraSession::PeerIdOf(const std::string& topic) const {
    std::string id;
    if (type_ == SessionType::CLIENT) {
        topic_util_.GetDeviceId(topic, id);
    } else {
        topic_util_.GetUserId(topic, id);
    }
    return id;
}

int PivraSession::Publish(const std::string& topic, const std::string& payload) {
    if (!hub_) {
        return -1;
    }
    try {
        return hub_->Publish(topic, payload, 0);
    } catch (const std::exception& e) {
        PIVRA_LOG_ERROR("Publish failed : {}", e.what());
        return -1;
    }
}

void PivraSession::StartWait(const std::shared_ptr<PivraSessionWait>& wait, bool signaling,
                             const std::string& peerId) {
    auto started = std::make_shared<bool>(false);
    auto weak = weak_from_this();
    const int timeout = config_.p2p.timeout_sec;
    PivraThreads::Instance().Start([weak, wait, started, peerId, timeout, signaling] {
        {
            std::lock_guard<std::mutex> lock(wait->start_mutex);
            *started = true;
        }
        wait->start_cv.notify_all();
        PIVRA_LOG_DEBUG("check_lock unlocked");
        if (signaling) {
            CheckSignalingTimeout(weak, wait, peerId, timeout);
        } else {
            CheckConnectivityTimeout(weak, wait, peerId, timeout);
        }
    });
    WaitStarted(*wait, *started, "inited false", signaling);
}

// ---- client: offer ------------------------------------------------------------------------

int PivraSession::SendSignalingOfferMessage(const std::string& peerId, const std::string& sdp, const std::string& tid,
                                            PivraActionObserver*) {
    std::string topic;
    MakeSidePublishTopic(peerId, topic);
    PIVRA_LOG_INFO("SendSignalingOfferMessage (+) - Publish topic : {} peer_id : {}", topic, peerId);
    {
        std::lock_guard<std::mutex> lock(signaling_wait_->mutex);
        signaling_wait_->done = false;
    }
    PivraSignalingOfferMessage message;
    message.SetCommand(COMMAND_SIGNALING);
    message.SetType(COMMAND_TYPE_OFFER);
    message.SetProtocolVersion(config_.protocol_version);
    message.SetTid(tid);
    PivraOfferMsg body("", "", sdp);
    if (!config_.p2p.stun_url.empty()) {
        body.AddIceServer(PivraIceServer(config_.p2p.stun_url));
    }
    if (!config_.p2p.turn.url.empty()) {
        body.AddIceServer(PivraIceServer(config_.p2p.turn.url, config_.p2p.turn.id, config_.p2p.turn.credential));
    }
    message.SetMsg(body);
    const std::string json = message.ToJson();
    StartWait(signaling_wait_, true, peerId);
    PIVRA_LOG_DEBUG("SendSignalingOfferMessage - message\n{}", MaskSecretsForLog(json));
    const int result = Publish(topic, json);
    PIVRA_LOG_INFO("SendSignalingOfferMessage (-)");
    return result == 0 ? 0 : 1;
}

void PivraSession::CheckSignalingTimeout(std::weak_ptr<PivraSession> session, std::shared_ptr<PivraSessionWait> wait,
                                         std::string peerId, int timeoutSec) {
    PIVRA_LOG_INFO("CheckSignalingTimeout (+)");
    bool answered = false;
    {
        std::unique_lock<std::mutex> lock(wait->mutex);
        if (timeoutSec > 0) {
            wait->cv.wait_for(lock, std::chrono::seconds(timeoutSec), [&] { return wait->done || wait->cancelled; });
        }
        if (wait->cancelled) {
            PIVRA_LOG_INFO("CheckSignalingTimeout (-)");
            return;
        }
        answered = wait->done;
    }
    if (!answered) {
        PIVRA_LOG_ERROR("Timeout occurred during a signaling offer. peer_id : {}", peerId);
        if (const auto self = session.lock()) {
            if (const auto observer = self->GetPeerConnectionStateObserver()) {
                observer->OnDisconnected(peerId);
            }
        }
    }
    PIVRA_LOG_INFO("CheckSignalingTimeout (-)");
}

// ---- device: offer in, answer out ---------------------------------------------------------

void PivraSession::ProcessSignalingOffer(const std::string& topic, const std::string& payload) {
    PIVRA_LOG_DEBUG("ProcessSignalingOffer (+) topic : {}", topic);
    std::string clientId;
    topic_util_.GetUserId(topic, clientId);
    std::shared_ptr<pivrartc::PeerConnectionFactoryInterface> factory;
    {
        std::lock_guard<std::mutex> lock(factory_mutex_);
        factory = peer_connection_factory_;
    }
    if (type_ == SessionType::CLIENT || !factory || clientId.empty()) {
        return;
    }
    std::shared_ptr<PivraPeerConnection> previous;
    {
        std::lock_guard<std::mutex> lock(store_mutex_);
        const auto it = pc_store_.find(clientId);
        if (it != pc_store_.end()) {
            previous = std::move(it->second);
            pc_store_.erase(it);
        }
        PIVRA_LOG_DEBUG("Remove previous conn (-). pc_store_ size : {}", pc_store_.size());
    }
    previous.reset();
    const PivraSignalingOfferMessage offerMessage(payload);
    auto observer = PivraPeerConnectionInternalObserver::Create(weak_from_this());
    auto connection = PivraPeerConnection::Create(config_.p2p);
    PIVRA_LOG_DEBUG("Create the PivraPeerConnection.");
    if (!connection->InitializePeerConnection(clientId, factory, observer)) {
        PIVRA_LOG_ERROR("Failed to initialize the PeerConnection.");
        return;
    }
    PIVRA_LOG_INFO("Create the PeerConnection successfully.");
    if (_ProcessSignalingOffer(connection, topic, offerMessage) != 0) {
        PIVRA_LOG_ERROR("Failed to process signaling offer.");
        SendResponseError(COMMAND_SIGNALING, COMMAND_TYPE_ANSWER, offerMessage.GetTid(), clientId, kServerError,
                          "Error : failed to process signaling offer.");
        return;
    }
    PIVRA_LOG_DEBUG("ProcessSignaingOffer (-) success");
}

int PivraSession::_ProcessSignalingOffer(const std::shared_ptr<PivraPeerConnection>& peerConnection,
                                         const std::string& topic, const PivraSignalingOfferMessage& offerMessage) {
    PIVRA_LOG_DEBUG("Process signaling offer message. topic : {}", topic);
    PivraOfferMsg body;
    if (offerMessage.GetMsg(body) != 0) {
        PIVRA_LOG_ERROR("Failed to parse the offer message.");
        return -1;
    }
    PIVRA_LOG_DEBUG("Received sdp.\n{}", MaskSecretsForLog(body.GetSdp()));
    const std::string tid = offerMessage.GetTid();
    if (peerConnection->ProcessSignalingOffer(tid, body.GetSdp()) != 0) {
        PIVRA_LOG_ERROR("Failed to process signaling offer message. tid : {}", tid);
        return -1;
    }
    const std::string clientId = peerConnection->GetPeerId();
    std::lock_guard<std::mutex> lock(store_mutex_);
    pc_store_[clientId] = peerConnection;
    PIVRA_LOG_DEBUG("Register peer connection in pc_store. client id : {}", clientId);
    PIVRA_LOG_DEBUG("pc_store_ size : {}", pc_store_.size());
    // Candidates that came before the offer go in now, under the same lock as the registration,
    // so that none can be queued after this drain and left behind.
    PIVRA_LOG_DEBUG("Process remining candidate");
    DrainCandidatesLocked(clientId, peerConnection);
    return 0;
}

int PivraSession::SendSignalingAnswerMessage(const std::string& peerId, const std::string& sdp, const std::string& tid,
                                             PivraActionObserver*) {
    std::string topic;
    MakeSidePublishTopic(peerId, topic);
    PivraSignalingAnswerMessage message;
    message.SetCommand(COMMAND_SIGNALING);
    message.SetType(COMMAND_TYPE_ANSWER);
    message.SetProtocolVersion(config_.protocol_version);
    message.SetTid(tid);
    PivraAnswerMsg body(kOk, sdp);
    message.SetMsg(body);
    const std::string json = message.ToJson();
    PIVRA_LOG_DEBUG("publish topic : {}", topic);
    PIVRA_LOG_DEBUG("message : {}", MaskSecretsForLog(json));
    return Publish(topic, json);
}

// ---- client: answer in --------------------------------------------------------------------

void PivraSession::ProcessSignalingAnswer(const std::string& topic, const std::string& payload) {
    if (type_ != SessionType::CLIENT) {
        PIVRA_LOG_WARN("A device session takes no answer. topic : {}", topic);
        return;
    }
    PIVRA_LOG_WARN("Notify for the signaling offer process.");
    {
        std::lock_guard<std::mutex> lock(signaling_wait_->mutex);
        signaling_wait_->done = true;
    }
    signaling_wait_->cv.notify_all();
    if (_ProcessSignalingAnswer(topic, payload) != 0) {
        const PivraMessage answer(payload);
        const std::string deviceId = PeerIdOf(topic);
        if (!IsResponse(payload)) {
            SendResponseError(COMMAND_SIGNALING, COMMAND_TYPE_ANSWER, answer.GetTid(), deviceId, kServerError,
                              "Error : failed to process signaling answer.");
        }
        FailOpen(deviceId);
    }
}

int PivraSession::_ProcessSignalingAnswer(const std::string& topic, const std::string& payload) {
    PIVRA_LOG_INFO("Process the answer message. (+)\ntopic : {}", topic);
    const PivraSignalingAnswerMessage message(payload);
    PivraAnswerMsg body;
    if (message.GetMsg(body) != 0) {
        PIVRA_LOG_ERROR("Failed to process signaling answer message. {}", MaskSecretsForLog(payload));
        return -1;
    }
    const std::string deviceId = PeerIdOf(topic);
    std::lock_guard<std::mutex> lock(store_mutex_);
    PIVRA_LOG_DEBUG("pc store size : {}", pc_store_.size());
    const auto it = pc_store_.find(deviceId);
    if (it == pc_store_.end() || !it->second) {
        PIVRA_LOG_ERROR("There is no peerconnection to process the answer message from peer id. {}", deviceId);
        return -1;
    }
    const auto connection = it->second;
    // Only the answer to our outstanding offer counts; a stale or forged one is dropped.
    if (!connection->IsOutstandingOffer(message.GetTid())) {
        PIVRA_LOG_WARN("Answer ignored: its tid does not match the outstanding offer. peer id : {}", deviceId);
        return 0;
    }
    PIVRA_LOG_DEBUG("response_code : {}", body.GetResponseCode());
    if (body.GetResponseCode() != kOk) {
        PIVRA_LOG_ERROR("Failed - SignalingAnswer Response Code : {}", body.GetResponseCode());
        connection->ProcessSignalingAnswerError(message.GetTid(), "Internal error");
        return -1;
    }
    PIVRA_LOG_INFO("Process the answer message......");
    {
        std::lock_guard<std::mutex> waitLock(connectivity_wait_->mutex);
        connectivity_wait_->done = false;
    }
    StartWait(connectivity_wait_, false, deviceId);
    PIVRA_LOG_INFO("PeerConnection::ProcessSignalingAnswer");
    const int result = connection->ProcessSignalingAnswer(message.GetTid(), body.GetSdp());
    if (result == 0) {
        // Candidates the device sent ahead of its answer were held until now.
        DrainCandidatesLocked(deviceId, connection);
    }
    PIVRA_LOG_INFO("Process the answer message. (-)");
    return result;
}

void PivraSession::FailOpen(const std::string& peerId) {
    bool registered = false;
    {
        std::lock_guard<std::mutex> lock(store_mutex_);
        registered = pc_store_.count(peerId) != 0;
    }
    if (!registered) {
        return;
    }
    CompleteConnectivity();
    if (!TakeDisconnectReport()) {
        return;
    }
    PostClosePeerConnection(peerId);
    if (const auto observer = GetPeerConnectionStateObserver()) {
        observer->OnDisconnected(peerId);
    }
}

void PivraSession::CheckConnectivityTimeout(std::weak_ptr<PivraSession> session,
                                            std::shared_ptr<PivraSessionWait> wait, std::string deviceId,
                                            int timeoutSec) {
    PIVRA_LOG_INFO("CheckConnectivityTimeout (+)");
    bool completed = false;
    {
        std::unique_lock<std::mutex> lock(wait->mutex);
        if (timeoutSec > 0) {
            wait->cv.wait_for(lock, std::chrono::seconds(timeoutSec), [&] { return wait->done || wait->cancelled; });
        }
        if (wait->cancelled) {
            PIVRA_LOG_INFO("CheckConnectivityTimeout (-)");
            return;
        }
        completed = wait->done;
    }
    if (completed) {
        PIVRA_LOG_INFO("connectivity_completed_ : {}", completed);
        PIVRA_LOG_INFO("CheckConnectivityTimeout (-)");
        return;
    }
    PIVRA_LOG_ERROR("Timeout occurred during a connectivity check. peer_id : {}", deviceId);
    const auto self = session.lock();
    const auto observer = self ? self->GetPeerConnectionStateObserver() : nullptr;
    if (!observer) {
        PIVRA_LOG_ERROR("CheckConnectivityTimeout: The peerconnection observer is nullptr. stop the thread");
        return;
    }
    if (self->TakeDisconnectReport()) {
        observer->OnDisconnected(deviceId);
    }
    PIVRA_LOG_INFO("CheckConnectivityTimeout (-)");
}

// ---- candidates ---------------------------------------------------------------------------

bool PivraSession::SendCandidateMessage(const std::string& peerId, const std::string& sdpMid, int sdpMLineIndex,
                                        const std::string& candidate) {
    std::string topic;
    MakeSidePublishTopic(peerId, topic);
    PivraCandidateMessage message;
    message.SetCommand(COMMAND_SIGNALING);
    message.SetType(COMMAND_TYPE_CANDIDATE);
    message.SetProtocolVersion(config_.protocol_version);
    message.SetTid(UuidGenerator::Generate());
    PivraCandidateMsg body;
    body.SetCandidate(PivraCandidate(sdpMid, sdpMLineIndex, candidate));
    message.SetMsg(body);
    if (!hub_) {
        return true;
    }
    return Publish(topic, message.ToJson()) != 0;
}

void PivraSession::ProcessCandidate(const std::string& topic, const std::string& payload) {
    PIVRA_LOG_INFO("ProcessCandidate (+)");
    const std::string peerId = PeerIdOf(topic);
    if (_ProcessCandidate(topic, payload, peerId) != 0 && !IsResponse(payload)) {
        const PivraMessage message(payload);
        SendResponseError(COMMAND_SIGNALING, COMMAND_TYPE_CANDIDATE, message.GetTid(), peerId, kServerError,
                          "Error : failed to process candidate message.");
    }
    PIVRA_LOG_INFO("ProcessCandidate (-)");
}

int PivraSession::_ProcessCandidate(const std::string& topic, const std::string& payload, const std::string& peerId) {
    PIVRA_LOG_INFO("topic : {}, peer_id : {}\n", topic, peerId);
    const PivraCandidateMessage message(payload);
    PivraCandidateMsg body;
    if (peerId.empty() || message.GetMsg(body) != 0) {
        PIVRA_LOG_ERROR("Failed to process candidate message. {}", MaskSecretsForLog(payload));
        return -1;
    }
    const PivraCandidate candidate = body.GetCandidate();
    PIVRA_LOG_DEBUG("candidate lock before");
    std::lock_guard<std::mutex> lock(store_mutex_);
    PIVRA_LOG_DEBUG("candidate lock after");
    PIVRA_LOG_DEBUG("Pc store size : {}", pc_store_.size());
    const auto it = pc_store_.find(peerId);
    const auto connection = it != pc_store_.end() ? it->second : nullptr;
    // Without the peer's remote description a candidate cannot be applied yet: it waits, and is
    // drained together with the description, under this lock.
    if (!connection || !connection->HasRemoteDescription()) {
        PIVRA_LOG_WARN("PeerConnection is not initialized yet, it just saves the candidate.");
        auto& queue = candidate_map_[peerId];
        // A peer that floods candidates before its description cannot grow the queue without end.
        if (queue.size() >= 256) {
            queue.pop_front();
        }
        queue.push_back(candidate);
        return 0;
    }
    if (!DrainCandidatesLocked(peerId, connection)) {
        return -1;
    }
    if (connection->ProcessCandidate(candidate.GetSdpMid(), candidate.GetSdpMLineIndex(), candidate.GetCandidate()) !=
        0) {
        PIVRA_LOG_ERROR("Failed to process candidate message.\n           candidate : {}", candidate.GetCandidate());
        return -1;
    }
    return 0;
}

// ---- responses, close, presence -----------------------------------------------------------

void PivraSession::SendResponseError(const std::string& command, const std::string& type, const std::string& tid,
                                     const std::string& peerId, int code, const std::string& text) {
    // A client answers on the device's signalling topic, where the device listens.
    std::string topic;
    if (!MakeSidePublishTopic(peerId, topic)) {
        return;
    }
    const PivraResponseMessage response(command, type, tid, code, text);
    Publish(topic, response.ToJson());
}

void PivraSession::SendResponseMessage(const std::string& peerId, const std::string& text, const std::string& tid) {
    std::string topic;
    if (!MakeSidePublishTopic(peerId, topic)) {
        return;
    }
    PivraSignalingAnswerMessage message;
    message.SetCommand(COMMAND_SIGNALING);
    message.SetType(COMMAND_TYPE_ANSWER);
    message.SetTid(tid);
    PivraAnswerMsg body(kServerError, text);
    message.SetMsg(body);
    Publish(topic, message.ToJson());
}

int PivraSession::SendSignalingCloseMessage(const std::string& peerId, const std::string& tid) {
    std::string topic;
    if (!MakeSidePublishTopic(peerId, topic)) {
        return -1;
    }
    PivraSignalingCloseMessage message;
    message.SetCommand(COMMAND_SIGNALING);
    message.SetType(COMMAND_TYPE_CLOSE);
    message.SetProtocolVersion(config_.protocol_version);
    message.SetTid(tid);
    const std::string json = message.ToJson();
    PIVRA_LOG_DEBUG("topic : {}, message : {}", topic, json);
    if (!hub_) {
        return -1;
    }
    return Publish(topic, json);
}

int PivraSession::_ProcessSignalingClose(const std::string& topic) {
    PIVRA_LOG_DEBUG("start");
    std::string userId;
    topic_util_.GetUserId(topic, userId);
    return ClosePeerConnection(userId);
}

std::string PivraSession::_MakeWillingMessage(int channelCount) {
    PivraDeviceStatusMessage message;
    PivraDeviceStatusMsg body("offLine", channelCount);
    for (int channel = 1; channel <= channelCount && channel <= 255; ++channel) {
        body.AddSubDevice(PivraSubDevice(static_cast<uint8_t>(channel), "offLine"));
    }
    message.SetMsg(body);
    return message.ToJson();
}

std::string PivraSession::_MakePresenceMessage(std::vector<bool> channels) {
    PivraDeviceStatusMessage message;
    PivraDeviceStatusMsg body("onLine", static_cast<int>(channels.size()));
    for (size_t i = 0; i < channels.size() && i < 255; ++i) {
        body.AddSubDevice(PivraSubDevice(static_cast<uint8_t>(i + 1), channels[i] ? "onLine" : "offLine"));
    }
    message.SetMsg(body);
    return message.ToJson();
}

bool PivraSession::SendPresenceMessage(std::vector<bool> channels) {
    std::string topic;
    if (!topic_util_.MakeConnectionPublishTopic(own_id_, topic)) {
        return true;
    }
    PIVRA_LOG_DEBUG("Publish to : {}", topic);
    const std::string body = _MakePresenceMessage(std::move(channels));
    PIVRA_LOG_DEBUG("Send message length : {}", body.size());
    return Publish(topic, body) != 0;
}

} // namespace pivrasdk
