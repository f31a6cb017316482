#include "RtspSession.h"

#include "BackChannelRtpSink.h"
#include "Logging.h"
#include "RtpSession.h"
#include "RtpUdpSocket.h"
#include "RtspHttpSocket.h"
#include "RtspHttpSslSocket.h"
#include "RtspLogMask.h"
#include "TextCodec.h"

#include <boost/asio/post.hpp>

#include <exception>

namespace Vantora::Rtsp {
namespace {

constexpr const char* kLog = "[RTSP-SESS] ";

using Library::StartsWithNoCase;

// Replaces the first occurrence of `from` (any case) by `to`.
void ReplaceFirstNoCase(std::string& text, const std::string& from, const std::string& to) {
    const auto pos = Library::ToLowerAscii(text).find(from);
    if (pos != std::string::npos) {
        text.replace(pos, from.size(), to);
    }
}

} // namespace

bool LoadVxapiCameraUrl(const std::string& url, VxapiCameraPlabackInfo& info) {
    if (url.size() <= 8) {
        return false;
    }
    const auto play = url.rfind("/play.smp");
    if (play == std::string::npos) {
        return false;
    }
    const auto recording = url.find("/recording/");
    if (recording == std::string::npos || recording > play) {
        return false;
    }
    try {
        info.urlPrefix = url.substr(0, recording);
        const auto overlapped = url.find("/OverlappedID=");
        if (overlapped != std::string::npos && overlapped > recording && overlapped < play) {
            info.overlappedPart = url.substr(overlapped, play - overlapped);
        }
        info.playbackUrl = url;
    } catch (const std::exception& e) {
        info = VxapiCameraPlabackInfo{};
        VLOG_DEBUG(kLog, "{}", e.what());
        return false;
    }
    return true;
}

RtspSession::RtspSession(boost::asio::io_context& context)
    : ioContext(context), strand(boost::asio::make_strand(context)), keepAliveTimer(context) {
    VLOG_DEBUG(kLog, "RtspSession()");
    createdTime = std::chrono::steady_clock::now();
}

RtspSession::~RtspSession() { VLOG_DEBUG(kLog, "~RtspSession()"); }

bool RtspSession::Initialize(RtspPlayControlType type, const std::string& url_, TransportMethod method,
                             const std::string& user, const std::string& password, unsigned timeoutSec,
                             const std::string& bindIp) {
    playControlType = type;
    url = url_;
    logUrl = MaskRtspLog(url_);
    transportMethod = method;

    baseUrl = url;
    if (StartsWithNoCase(baseUrl, "http://")) {
        ReplaceFirstNoCase(baseUrl, "http://", "rtsp://");
    } else if (StartsWithNoCase(baseUrl, "https://")) {
        ReplaceFirstNoCase(baseUrl, "https://", "rtsp://");
    }
    if (!StartsWithNoCase(baseUrl, "rtsp://")) {
        baseUrl = "rtsp://" + baseUrl;
    }

    uint16_t defaultPort = 554;
    if (method == TransportMethod::HttpsTunnel) {
        socket = std::make_shared<RtspHttpSslSocket>(ioContext, baseUrl, user, password);
        defaultPort = 443;
    } else if (method == TransportMethod::HttpTunnel) {
        socket = std::make_shared<RtspHttpSocket>(ioContext, baseUrl, user, password);
        defaultPort = 80;
    } else {
        socket = std::make_shared<RtspSocket>(ioContext, baseUrl, user, password);
    }
    socket->Initialize(timeoutSec, defaultPort, method);
    socket->SetBindIp(bindIp);
    VLOG_DEBUG(kLog, "RtspSession initialized :: url={}, baseUrl={}", logUrl, MaskRtspLog(baseUrl));
    return true;
}

void RtspSession::SetTlsVerifier(std::shared_ptr<RtspTlsVerifier> verifier) {
    if (auto tls = std::dynamic_pointer_cast<RtspHttpSslSocket>(socket)) {
        tls->SetTlsVerifier(std::move(verifier));
    }
}

void RtspSession::SetIntermediateCallback(const RtspEventCallback& eventCallback,
                                          const MediaSourceFrameHandler& frameHandler) {
    frameCallback = frameHandler;
    if (socket) {
        socket->SetEventCallback(eventCallback);
    }
}

void RtspSession::ExecuteRtspCommand(const std::shared_ptr<RtspCommandItem>& item,
                                     const RtspResponseCallback& callback) {
    boost::asio::post(strand, [weak = weak_from_this(), item, callback]() {
        auto self = weak.lock();
        if (!self || !item) {
            return;
        }
        switch (item->commandType) {
        case RtspCommandType::Setup:
            VLOG_INFO(kLog, "Setup command, url={}", self->logUrl);
            self->ExecuteSetup(item, callback);
            break;
        case RtspCommandType::SetupBackChannel:
            VLOG_INFO(kLog, "Setup backchannel command, url={}", self->logUrl);
            self->ExecuteSetup(item, callback);
            break;
        case RtspCommandType::Play:
            VLOG_INFO(kLog, "Play command, url={}", self->logUrl);
            self->ExecutePlay(item, callback);
            break;
        case RtspCommandType::Pause:
            VLOG_INFO(kLog, "Pause command, url={}", self->logUrl);
            self->ExecutePause(item, callback);
            break;
        case RtspCommandType::Teardown:
            VLOG_INFO(kLog, "Teardown command, url={}", self->logUrl);
            self->ExecuteTeardown(callback);
            break;
        default:
            VLOG_INFO(kLog, "Invalid commandType:: {}, url={}", static_cast<int>(item->commandType), self->logUrl);
            break;
        }
    });
}

void RtspSession::WriteCommand(const std::string& method, const std::string& requestUrl, const std::string& headers,
                               const std::shared_ptr<RtspCommandItem>& item, const RtspResponseCallback& callback,
                               std::function<void(const std::shared_ptr<RtspSocketResponse>&)> handler) {
    (void)item;
    if (!socket) {
        FailLocally(callback, "RTSP session not initialised");
        return;
    }
    commandOutstanding = true;
    socket->Write(method, requestUrl, headers,
                  [weak = weak_from_this(), handler = std::move(handler)](
                      const std::shared_ptr<RtspSocketResponse>& response) {
                      auto self = weak.lock();
                      if (!self) {
                          return;
                      }
                      boost::asio::post(self->strand, [weak, handler, response]() {
                          auto session = weak.lock();
                          if (!session || session->isClosed) {
                              return;
                          }
                          session->commandOutstanding = false;
                          handler(response);
                      });
                  });
}

void RtspSession::FailLocally(const RtspResponseCallback& callback, const std::string& message) {
    auto response = std::make_shared<RtspSocketResponse>();
    response->cSeq = 1;
    response->isSuccess = false;
    response->statusCode = kStatusLocalFailure;
    response->message = message;
    Complete(callback, response, false);
}

void RtspSession::ExecuteSetup(const std::shared_ptr<RtspCommandItem>& item, const RtspResponseCallback& callback) {
    if (playControlType == CameraPlayback || playControlType == CameraPlaybackByUrl) {
        if (!LoadVxapiCameraUrl(baseUrl, playbackUrlInfo)) {
            VLOG_ERROR(kLog, "Failed to tokenize vxapi camera url for playback, url={}", logUrl);
            FailLocally(callback, "Invalid Vxapi Camera RTSP URL:" + url);
            return;
        }
    }
    // The reply handlers run only while the session lives (WriteCommand checks), so they
    // may use `this`.
    WriteCommand("DESCRIBE", baseUrl, MakeRtspDescribeMessage(item), item, callback,
                 [this, item, callback](const std::shared_ptr<RtspSocketResponse>& response) {
                     RtspDescribeResponse(item, callback, response);
                 });
}

void RtspSession::RtspDescribeResponse(const std::shared_ptr<RtspCommandItem>& item,
                                       const RtspResponseCallback& callback,
                                       const std::shared_ptr<RtspSocketResponse>& response) {
    VLOG_DEBUG(kLog, "RtspDescribeResponse(), url={}", logUrl);
    if (!response->isSuccess) {
        Complete(callback, response, false);
        return;
    }
    bool parsed = false;
    try {
        parsed = ParseDescribeResponse(item, response);
    } catch (const std::exception& e) {
        FailLocally(callback, std::string("RTP transport set-up failed: ") + e.what());
        return;
    }
    if (!parsed) {
        Complete(callback, response, false);
        return;
    }
    SendSetup(0, item, callback);
}

void RtspSession::SendSetup(int index, const std::shared_ptr<RtspCommandItem>& item,
                            const RtspResponseCallback& callback) {
    const auto& track = rtpSessions[static_cast<std::size_t>(index)];
    WriteCommand("SETUP", track->url, MakeRtspSetupMessage(track, item), item, callback,
                 [this, index, item, callback](const std::shared_ptr<RtspSocketResponse>& response) {
                     RtspSetupResponse(index, item, callback, response);
                 });
}

void RtspSession::RtspSetupResponse(int index, const std::shared_ptr<RtspCommandItem>& item,
                                    const RtspResponseCallback& callback,
                                    const std::shared_ptr<RtspSocketResponse>& response) {
    VLOG_DEBUG(kLog, "RtspSendResponse(), Index={}, url={}", index, logUrl);
    if (!response->isSuccess) {
        Complete(callback, response, false);
        return;
    }
    bool parsed = false;
    try {
        parsed = ParseSetupResponse(index, item, response);
    } catch (const std::exception& e) {
        FailLocally(callback, std::string("RTP transport set-up failed: ") + e.what());
        return;
    }
    if (!parsed) {
        Complete(callback, response, false);
        return;
    }
    if (static_cast<std::size_t>(index) + 1 < rtpSessions.size()) {
        SendSetup(index + 1, item, callback);
        return;
    }
    for (const auto& track : rtpSessions) {
        track->StartPlaying();
    }
    if (keepAliveTimeoutSec != 0) {
        boost::asio::post(strand, [weak = weak_from_this()]() {
            if (auto self = weak.lock()) {
                self->StartKeepAliveTimer();
            }
        });
    }
    Complete(callback, response, true);
}

void RtspSession::Complete(const RtspResponseCallback& callback, const std::shared_ptr<RtspSocketResponse>& response,
                           bool success) {
    auto result = std::make_shared<RtspResponse>();
    result->isSuccess = success;
    result->cSeq = response->cSeq;
    result->statusCode = response->statusCode;
    result->details = response->message;
    if (!success) {
        VLOG_INFO(kLog, "Complete(), rtsp responose is failed, statusCode={}, details={}", result->statusCode,
                  MaskRtspLog(result->details));
    }
    if (callback) {
        callback(result);
    }
}

// ---- playback control ----

void RtspSession::ExecutePlay(const std::shared_ptr<RtspCommandItem>& item, const RtspResponseCallback& callback) {
    std::string requestUrl;
    const std::string headers = MakeRtspPlayMessage(item, requestUrl);
    WriteCommand("PLAY", requestUrl, headers, item, callback,
                 [this, item, callback](const std::shared_ptr<RtspSocketResponse>& response) {
                     RtspPlayResponse(item, callback, response);
                 });
}

void RtspSession::RtspPlayResponse(const std::shared_ptr<RtspCommandItem>& item, const RtspResponseCallback& callback,
                                   const std::shared_ptr<RtspSocketResponse>& response) {
    (void)item;
    VLOG_DEBUG(kLog, "RtspPlayResponse, url={}", logUrl);
    if (!response->isSuccess) {
        Complete(callback, response, false);
        return;
    }
    if (playControlType == Live) {
        const auto it = response->headers.find("date");
        if (it != response->headers.end()) {
            const std::string date = it->second;
            for (const auto& track : rtpSessions) {
                track->SetStartTimeWithPlayResponse(date);
            }
        } else {
            VLOG_WARN(kLog, "Can not find Date field in PLAY response, url={}", logUrl);
        }
    }
    Complete(callback, response, true);
}

void RtspSession::ExecutePause(const std::shared_ptr<RtspCommandItem>& item, const RtspResponseCallback& callback) {
    WriteCommand("PAUSE", GetBaseUrl(baseUrl, contentBase), MakeRtspPauseMessage(), item, callback,
                 [this, item, callback](const std::shared_ptr<RtspSocketResponse>& response) {
                     RtspPauseResponse(item, callback, response);
                 });
}

void RtspSession::RtspPauseResponse(const std::shared_ptr<RtspCommandItem>& item,
                                    const RtspResponseCallback& callback,
                                    const std::shared_ptr<RtspSocketResponse>& response) {
    (void)item;
    VLOG_DEBUG(kLog, "RtspSendPauseResponse, url={}", logUrl);
    Complete(callback, response, response->isSuccess);
}

void RtspSession::ExecuteTeardown(const RtspResponseCallback& callback) {
    const std::string requestUrl = (playControlType == CameraPlayback || playControlType == CameraPlaybackByUrl)
                                       ? playbackUrlInfo.playbackUrl
                                       : GetBaseUrl(baseUrl, contentBase);
    WriteCommand("TEARDOWN", requestUrl, MakeRtspTeardownMessage(), nullptr, callback,
                 [this, callback](const std::shared_ptr<RtspSocketResponse>& response) {
                     RtspTeardownResponse(nullptr, callback, response);
                 });
}

void RtspSession::RtspTeardownResponse(const std::shared_ptr<RtspCommandItem>& item,
                                       const RtspResponseCallback& callback,
                                       const std::shared_ptr<RtspSocketResponse>& response) {
    (void)item;
    VLOG_DEBUG(kLog, "RtspSendTeardownResponse, url={}", logUrl);
    Complete(callback, response, response->isSuccess);
}

// ---- keep-alive ----

uint32_t RtspSession::KeepAlivePeriodSec(uint32_t timeoutSec) {
    if (timeoutSec == 0) {
        return 0;
    }
    if (timeoutSec <= 5) {
        return 1;
    }
    return timeoutSec / 2;
}

void RtspSession::StartKeepAliveTimer() {
    if (keepAliveTimeoutSec == 0 || disableGetParameter) {
        return;
    }
    keepAliveTimer.expires_after(std::chrono::seconds(KeepAlivePeriodSec(keepAliveTimeoutSec)));
    keepAliveTimer.async_wait([weak = weak_from_this()](const boost::system::error_code& ec) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        if (ec == boost::asio::error::operation_aborted) {
            VLOG_DEBUG(kLog, "KeepAlive timer aborted, url={}", self->logUrl);
            return;
        }
        if (ec) {
            return;
        }
        boost::asio::post(self->strand, [weak]() {
            auto session = weak.lock();
            if (!session || session->isClosed) {
                return;
            }
            session->RtspSendGetParameter();
            session->StartKeepAliveTimer();
        });
    });
}

void RtspSession::RtspSendGetParameter() {
    VLOG_DEBUG(kLog, "RtspSession::RtspSendGetParameter(), url={}", logUrl);
    if (commandOutstanding) {
        // The command's own request keeps the session alive; the next period tries again.
        VLOG_DEBUG(kLog, "RtspSendGetParameter() deferred while a command waits, url={}", logUrl);
        return;
    }
    std::string headers;
    if (!sessionId.empty()) {
        headers = "Session: " + sessionId + "\r\n";
    }
    socket->Write("GET_PARAMETER", GetBaseUrl(baseUrl, contentBase), headers,
                  [weak = weak_from_this()](const std::shared_ptr<RtspSocketResponse>&) {
                      if (auto self = weak.lock()) {
                          ++self->keepAliveReplies;
                          VLOG_DEBUG(kLog, "RtspSendGetParameter() response, url={}", self->logUrl);
                      }
                  });
}

// ---- back channel ----

void RtspSession::TransferBackChannelData(const std::shared_ptr<BackChannelData>& data) {
    boost::asio::post(strand, [weak = weak_from_this(), data]() {
        auto self = weak.lock();
        if (!self || !self->backChannelSession || !data) {
            return;
        }
        const auto& track = self->backChannelSession;
        const auto& sink = track->backChannelSink;
        if (!sink) {
            return;
        }
        const auto channel = static_cast<uint8_t>(track->rtpChannel & 0xFF);
        sink->BuildPackets(data->data, data->size);
        for (const auto& packet : sink->Packets()) {
            if (track->isInterleaved) {
                self->socket->WriteBackChannelData(channel, packet->data.get(), packet->size);
            } else if (track->rtpSocket) {
                track->rtpSocket->WriteBackChannelData(packet->data.get(), packet->size);
            }
        }
        sink->ClearPakcets();
    });
}

// ---- close ----

void RtspSession::Close() {
    boost::asio::post(strand, [weak = weak_from_this()]() {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        self->keepAliveTimer.cancel();
        self->CloseInternal();
    });
}

void RtspSession::CloseInternal() {
    VLOG_DEBUG(kLog, "RtspSession::CloseInternal() START url={}----", logUrl);
    isClosed.exchange(true);
    if (socket) {
        socket->Close();
    }
    for (const auto& track : rtpSessions) {
        track->Close();
    }
    rtpSessions.clear();
    if (backChannelSession) {
        backChannelSession->Close();
        backChannelSession.reset();
    }
    frameCallback = nullptr;
    closeFinished = true;
    VLOG_DEBUG(kLog, "CloseInternal() END url={}----", logUrl);
}

} // namespace Vantora::Rtsp
