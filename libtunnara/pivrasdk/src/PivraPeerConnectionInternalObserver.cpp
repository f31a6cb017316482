#include "src/PivraPeerConnectionInternalObserver.h"

#include <mutex>

#include "webrtc/PivraLogger.h"
#include "src/PivraSession.h"

namespace pivrasdk {

std::shared_ptr<PivraPeerConnectionInternalObserver> PivraPeerConnectionInternalObserver::Create(
    std::weak_ptr<PivraSession> session) {
    return std::make_shared<PivraPeerConnectionInternalObserver>(std::move(session));
}

PivraPeerConnectionInternalObserver::PivraPeerConnectionInternalObserver(std::weak_ptr<PivraSession> session)
    : session_(std::move(session)) {}

PivraPeerConnectionInternalObserver::~PivraPeerConnectionInternalObserver() {
    PIVRA_LOG_WARN("~PivraPeerConnectionInternalObserver");
}

int PivraPeerConnectionInternalObserver::SendSdpMessage(const std::string& peerId, const std::string& sdp,
                                                        const std::string& tid, PivraActionObserver* observer) {
    const auto session = session_.lock();
    if (!session) {
        return -1;
    }
    switch (session->GetSessionType()) {
    case SessionType::DEVICE:
        return session->SendSignalingAnswerMessage(peerId, sdp, tid, observer);
    case SessionType::CLIENT:
        return session->SendSignalingOfferMessage(peerId, sdp, tid, observer);
    }
    PIVRA_LOG_ERROR("Invalid session type");
    return -1;
}

void PivraPeerConnectionInternalObserver::OnCandidate(const std::string& peerId, const std::string& sdpMid,
                                                      int sdpMLineIndex, const std::string& candidate) {
    PIVRA_LOG_DEBUG("PivraSession::OnCandidate (+)");
    if (const auto session = session_.lock()) {
        session->SendCandidateMessage(peerId, sdpMid, sdpMLineIndex, candidate);
    }
    PIVRA_LOG_DEBUG("PivraSession::OnCandidate (-)");
}

void PivraPeerConnectionInternalObserver::OnAddVideoTrack(std::shared_ptr<pivrartc::MediaStreamTrackInterface>) {}

void PivraPeerConnectionInternalObserver::OnDataChannel(const std::string& peerId,
                                                        std::shared_ptr<PivraDataChannel> channel) {
    const auto session = session_.lock();
    if (!session) {
        return;
    }
    if (const auto observer = session->GetPeerConnectionStateObserver()) {
        observer->OnDataChannel(peerId, std::move(channel));
    }
}

void PivraPeerConnectionInternalObserver::OnStateChange(const std::string& peerId, PivraPeerConnectionState state) {
    PIVRA_LOG_INFO("Change the State. (+) peer id : {}, state : {}", peerId, static_cast<int>(state));
    const auto session = session_.lock();
    if (!session) {
        PIVRA_LOG_ERROR("session is nullptr. OnStateChange(-)");
        return;
    }
    const auto observer = session->GetPeerConnectionStateObserver();
    if (!observer) {
        return;
    }
    // The application is called with no lock of the session held.
    switch (state) {
    case PivraPeerConnectionState::CONNECTED:
        PIVRA_LOG_INFO("ConnectionInternalObserver : CONNECTED");
        if (session->IsConnected(peerId)) {
            PIVRA_LOG_WARN("Ignore the duplicated connection event.");
            break;
        }
        PIVRA_LOG_DEBUG("Notify for the connectivity.");
        session->CompleteConnectivity();
        session->SetAlreadyDisconnectCalled(false);
        observer->OnConnected(peerId);
        break;
    case PivraPeerConnectionState::FAILED:
        PIVRA_LOG_DEBUG("state : {} Connection (FAILED). ", static_cast<int>(state));
        session->CompleteConnectivity();
        PIVRA_LOG_DEBUG("Notify for the connectivity. (FAILED)");
        if (!session->TakeDisconnectReport()) {
            PIVRA_LOG_INFO("Ignore OnDisconnected call because it has already been called.");
            break;
        }
        session->PostClosePeerConnection(peerId);
        observer->OnDisconnected(peerId);
        break;
    case PivraPeerConnectionState::DISCONNECTED:
        PIVRA_LOG_DEBUG("state : {}, Disconnected..", static_cast<int>(state));
        PIVRA_LOG_DEBUG("Notify for the connectivity. (disconnected)");
        session->CompleteConnectivity();
        if (!session->TakeDisconnectReport()) {
            break;
        }
        session->PostClosePeerConnection(peerId);
        observer->OnDisconnected(peerId);
        break;
    case PivraPeerConnectionState::CLOSED:
        PIVRA_LOG_DEBUG("state : {} (CLOSED)", static_cast<int>(state));
        if (session->CompleteConnectivity()) {
            PIVRA_LOG_DEBUG("Notify for the connectivity. (CLOSED)");
        }
        if (!session->TakeDisconnectReport()) {
            PIVRA_LOG_INFO("Ingore OnDisconnected call because it has already been called.");
            break;
        }
        observer->OnDisconnected(peerId);
        break;
    case PivraPeerConnectionState::COMPLETED:
        PIVRA_LOG_INFO("ConnectionInternalObserver : COMPLETED");
        break;
    default:
        break;
    }
    PIVRA_LOG_INFO("Change the State. (-)");
}

namespace {
std::unique_ptr<PivraSessionSecurity>& SecurityInstance() {
    static std::unique_ptr<PivraSessionSecurity> instance;
    return instance;
}
} // namespace

PivraSessionSecurity* PivraSessionSecurity::GetInstance() {
    static std::once_flag once;
    std::call_once(once, [] { SecurityInstance().reset(new PivraSessionSecurity()); });
    return SecurityInstance().get();
}

PivraSessionSecurity::PivraSessionSecurity() {
    PIVRA_LOG_DEBUG("PivraSessionSecurity constructor");
    pivrartc::InitializeSSL();
}

PivraSessionSecurity::~PivraSessionSecurity() { pivrartc::CleanupSSL(); }

} // namespace pivrasdk
