#include "RtspClient.h"

#include "Logging.h"
#include "RtspSession.h"

#include <boost/asio/post.hpp>

namespace Vantora::Rtsp {
namespace {

constexpr const char* kLog = "[RTSP-CLNT] ";

} // namespace

RtspClient::RtspClient(boost::asio::io_context& ioContext)
    : m_ioContext(ioContext),
      m_strand(boost::asio::make_strand(ioContext)),
      m_session(std::make_shared<RtspSession>(ioContext)) {
    VLOG_DEBUG(kLog, "RtspClient():: Create a instance");
}

RtspClient::~RtspClient() { VLOG_DEBUG(kLog, "~RtspClient():: Destroy a instance"); }

bool RtspClient::Initialize(RtspPlayControlType type, const std::string& url, TransportMethod method,
                            const std::string& user, const std::string& password, unsigned timeoutSec,
                            const std::string& bindIp) {
    return m_session->Initialize(type, url, method, user, password, timeoutSec, bindIp);
}

void RtspClient::SetIntermediateCallback(const RtspEventCallback& eventCallback,
                                         const MediaSourceFrameHandler& frameHandler) {
    m_session->SetIntermediateCallback(eventCallback, frameHandler);
}

void RtspClient::SetDisableGetParameter(bool disable) { m_session->SetDisableGetParameter(disable); }

void RtspClient::SetTlsVerifier(std::shared_ptr<RtspTlsVerifier> verifier) {
    m_session->SetTlsVerifier(std::move(verifier));
}

void RtspClient::Setup(const RtspSetupParam& param, const RtspResponseCallback& callback) {
    VLOG_DEBUG(kLog, "Setup()");
    auto item = std::make_shared<RtspCommandItem>();
    item->commandType = RtspCommandType::Setup;
    item->callback = callback;
    item->setupParam = param;
    Queue(item);
}

void RtspClient::Play(std::optional<RtspPlaybackParam> param, const RtspResponseCallback& callback) {
    VLOG_DEBUG(kLog, "Play()");
    auto item = std::make_shared<RtspCommandItem>();
    item->commandType = RtspCommandType::Play;
    item->callback = callback;
    item->playbackParam = param;
    Queue(item);
}

void RtspClient::Pause(const RtspResponseCallback& callback) {
    VLOG_DEBUG(kLog, "Pause()");
    auto item = std::make_shared<RtspCommandItem>();
    item->commandType = RtspCommandType::Pause;
    item->callback = callback;
    Queue(item);
}

void RtspClient::Teardown(const RtspResponseCallback& callback) {
    VLOG_DEBUG(kLog, "Teardown()");
    auto item = std::make_shared<RtspCommandItem>();
    item->commandType = RtspCommandType::Teardown;
    item->callback = callback;
    Queue(item);
}

void RtspClient::SetupBackChannel(const RtspResponseCallback& callback) {
    VLOG_DEBUG(kLog, "SetupBackChannel()");
    auto item = std::make_shared<RtspCommandItem>();
    item->commandType = RtspCommandType::SetupBackChannel;
    item->callback = callback;
    Queue(item);
}

void RtspClient::Queue(const std::shared_ptr<RtspCommandItem>& item) {
    std::weak_ptr<RtspClient> weak = shared_from_this();
    boost::asio::post(m_strand, [weak, item]() {
        if (auto self = weak.lock()) {
            self->pushRequest(item);
        }
    });
}

void RtspClient::pushRequest(const std::shared_ptr<RtspCommandItem>& item) {
    const bool wasEmpty = m_queue.empty();
    m_queue.push_back(item);
    m_queued = m_queue.size();
    VLOG_DEBUG(kLog, "RTSP push request:: queue count = {}", m_queue.size());
    if (wasEmpty) {
        executeRequest(item);
    }
}

void RtspClient::executeRequest(const std::shared_ptr<RtspCommandItem>& item) {
    VLOG_DEBUG(kLog, "RTSP execute request");
    std::weak_ptr<RtspClient> weak = shared_from_this();
    m_session->ExecuteRtspCommand(item, [weak, item](const std::shared_ptr<RtspResponse>& response) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        self->completeRequest();
        if (item->callback) {
            item->callback(response);
        }
    });
}

void RtspClient::completeRequest() {
    std::weak_ptr<RtspClient> weak = shared_from_this();
    boost::asio::post(m_strand, [weak]() {
        auto self = weak.lock();
        if (!self || self->m_queue.empty()) {
            return;
        }
        self->m_queue.pop_front();
        self->m_queued = self->m_queue.size();
        ++self->m_completed;
        VLOG_DEBUG(kLog, "RTSP complete request:: queue count = {}", self->m_queue.size());
        if (!self->m_queue.empty()) {
            self->executeRequest(self->m_queue.front());
        }
    });
}

void RtspClient::cancelAllRequest() {
    if (m_queue.empty()) {
        return;
    }
    VLOG_DEBUG(kLog, "Clear all RTSP request queue, count={}", m_queue.size());
    m_dropped += m_queue.size();
    m_queue.clear();
    m_queued = 0;
}

void RtspClient::Close() {
    VLOG_DEBUG(kLog, "Close()");
    std::weak_ptr<RtspClient> weak = shared_from_this();
    boost::asio::post(m_strand, [weak]() {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        VLOG_DEBUG(kLog, "CloseInternal()");
        self->cancelAllRequest();
        self->m_session->Close();
    });
}

bool RtspClient::SendBackChannelData(const uint8_t* data, unsigned size) {
    VLOG_TRACE(kLog, "SendBackChannelData()");
    m_session->TransferBackChannelData(std::make_shared<BackChannelData>(data, size));
    return true;
}

} // namespace Vantora::Rtsp
