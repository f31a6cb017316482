#include "VxapiDeviceClientImpl.h"

#include "Logging.h"
#include "MaskedText.h"
#include "TextCodec.h"
#include "WeakCallback.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/error.hpp>

#include <future>

namespace Vantora::Device {

namespace asio = boost::asio;

struct VxapiDeviceClientImpl::PendingRequest {
    std::shared_ptr<HttpSession> session;
    std::shared_ptr<BaseCommand> command;
    Callback response;
    std::function<void()> onSuccess;
    AsyncRequestType type = AsyncRequestType::Get;
    bool force = false;
    ErrorHook onError;
    // Redirects to HTTPS already followed for this command; one is enough to reach the
    // device's TLS port, more would be a device sending the client round in circles.
    int redirects = 0;
};

ErrorCode HttpResponseToErrorCode(const HttpResponse& reply) {
    VLOG_DEBUG(kNoTag, "Vantora::ErrorCode HttpResponseToErrorCode():: {} {} {}", reply.status, reply.error.value(),
               reply.error.message());
    switch (reply.status) {
    case 200:
        if (!reply.error) {
            return NetworkError;
        }
        if (reply.error == boost::beast::error::timeout) {
            return NoResponse;
        }
        if (reply.error == make_error_code(HttpSessionError::CertificateRefused)) {
            // The peer is not the device that was registered.
            return DeviceMismatch;
        }
        if (reply.error.message() == "tlsv13 alert certificate required") {
            return MutualAuthenticationError;
        }
        return NetworkError;
    case 301:
    case 302:
        return MovedPermanently;
    case 401:
    case 403:
        return AuthenticationFailed;
    case 490:
    case 491:
        return AccountBlocked;
    case 702:
        return SystemMenuUsed;
    default:
        return NetworkError;
    }
}

bool ParseSSLPortFromUrl(const std::string& location, std::uint16_t& port) {
    std::string rest = location;
    const auto scheme = rest.find("https://");
    if (scheme != std::string::npos) {
        rest.erase(scheme, 8);
    }
    const std::string hostPort = rest.substr(0, rest.find('/'));
    std::vector<std::string> pieces;
    std::string piece;
    bool inSeparator = false;
    for (char c : hostPort) {
        if (c == ':') {
            if (!inSeparator) {
                pieces.push_back(piece);
                piece.clear();
            }
            inSeparator = true;
        } else {
            piece += c;
            inSeparator = false;
        }
    }
    pieces.push_back(piece);
    if (pieces.size() != 2) {
        return false;
    }
    std::string digits = pieces[1];
    if (!digits.empty() && digits[0] == '+') {
        digits.erase(0, 1);
    }
    unsigned long value = 0;
    bool ok = !digits.empty() && digits.size() <= 5;
    for (char c : digits) {
        ok = ok && c >= '0' && c <= '9';
        value = value * 10 + static_cast<unsigned long>(c - '0');
    }
    // Port 0 names no port that a connection could use.
    if (!ok || value == 0 || value > 65535) {
        VLOG_DEBUG(kNoTag, "ParseSSLPortFromUrl():: bad lexical cast()");
        return false;
    }
    port = static_cast<std::uint16_t>(value);
    return true;
}

VxapiDeviceClientImpl::VxapiDeviceClientImpl(asio::io_context& deviceContext,
                                             std::function<asio::io_context&()> streamContexts,
                                             std::string id, std::shared_ptr<Library::CloudService> cloud,
                                             long long keepAlive, bool relay)
    : strand(asio::make_strand(deviceContext)),
      deviceIoContext(deviceContext),
      streamIoContext(std::move(streamContexts)),
      deviceId(std::move(id)),
      logPrefix("[VxapiClient](" + deviceId + ") "),
      // The request and answer sessions run on the client's strand: a reply is handled, and
      // the next request sent, with no hand-over between strands. The event stream and the
      // transfers keep strands of their own: a stream's handshake or a long upload runs beside
      // the client's work, not in its turn.
      commandSession(std::make_shared<HttpSession>(deviceContext, strand)),
      eventSession(std::make_shared<HttpSession>(deviceContext)),
      ptzSession(std::make_shared<HttpSession>(deviceContext, strand)),
      transferSession(std::make_shared<HttpSession>(deviceContext)),
      objectComposer(std::make_shared<DeviceObjectComposer>()),
      linkora(deviceId),
      cloudService(std::move(cloud)),
      keepAliveTimer(deviceContext),
      m_configUriTimer(deviceContext),
      m_firmwareSettleTimer(deviceContext),
      keepAliveTime(keepAlive),
      allowRelay(relay),
      dispatcherFactory(&makeEventStatusDispatcher),
      rtspProbeFactory(&makeRtspSocketProbe) {
    VLOG_DEBUG(logPrefix.c_str(), "Create a new VxapiDeviceClient instance");
}

VxapiDeviceClientImpl::~VxapiDeviceClientImpl() {
    VLOG_DEBUG(logPrefix.c_str(), "Destroy a VxapiDeviceClient instance");
}

void VxapiDeviceClientImpl::SetDeviceEventHandler(const DeviceEventHandler& handler) {
    deviceEventHandler = handler;
    StartKeepAliveTimer(0);
}

void VxapiDeviceClientImpl::eventHandler(const std::shared_ptr<DeviceEventBase>& event) {
    if (deviceEventHandler) {
        deviceEventHandler(event);
    }
}

void VxapiDeviceClientImpl::setHttpConnection(const std::shared_ptr<HttpSession>& session,
                                              const DeviceConnectInfo& info, int connectTimeoutSec) {
    logPrefix = "[VxapiClient](" + deviceId + ")(" + info.host + ") ";
    VLOG_DEBUG(logPrefix.c_str(), "setHttpConnection ip:{}, isSSL:{}, port:{}, sslPort:{}, id:{}", info.host,
               info.isSSL, info.port, info.sslPort, info.user);
    session->SetConnection(info.ip, info.isSSL ? info.sslPort : info.port, info.user, info.password, info.isSSL,
                           connectTimeoutSec);
    session->SetCertificateExpectation({objectComposer->device().macAddress, info.certificateFingerprint, false});
}

// ---- device command requests ------------------------------------------------------

std::shared_ptr<VxapiDeviceClientImpl::PendingRequest> VxapiDeviceClientImpl::makeRequest(
    std::shared_ptr<HttpSession> session, std::shared_ptr<BaseCommand> command, const Callback& response,
    std::function<void()> onSuccess, AsyncRequestType type, bool force, ErrorHook onError) {
    auto request = std::make_shared<PendingRequest>();
    request->session = std::move(session);
    request->command = std::move(command);
    request->response = response;
    request->onSuccess = std::move(onSuccess);
    request->type = type;
    request->force = force;
    request->onError = std::move(onError);
    return request;
}

void VxapiDeviceClientImpl::asyncRequest(std::shared_ptr<HttpSession> session, std::shared_ptr<BaseCommand> command,
                                         const Callback& response, std::function<void()> onSuccess,
                                         AsyncRequestType type, bool force, ErrorHook onError) {
    issue(makeRequest(std::move(session), std::move(command), response, std::move(onSuccess), type, force,
                      std::move(onError)));
}

void VxapiDeviceClientImpl::chainRequest(std::shared_ptr<HttpSession> session, std::shared_ptr<BaseCommand> command,
                                         const Callback& response, std::function<void()> onSuccess,
                                         ErrorHook onError) {
    auto request = makeRequest(std::move(session), std::move(command), response, std::move(onSuccess),
                               AsyncRequestType::Get, true, std::move(onError));
    if (strand.running_in_this_thread()) {
        startRequest(request);
    } else {
        issue(request);
    }
}

void VxapiDeviceClientImpl::issue(const std::shared_ptr<PendingRequest>& request) {
    // Always posted, also from the strand, so that the caller's handler has returned first.
    std::weak_ptr<VxapiDeviceClientImpl> weak = weak_from_this();
    asio::post(strand, [weak, request] {
        if (auto self = weak.lock()) {
            self->startRequest(request);
        }
    });
}

void VxapiDeviceClientImpl::startRequest(const std::shared_ptr<PendingRequest>& request) {
    auto& command = *request->command;
    auto answer = [&](ErrorCode code) {
        if (!command.response) {
            command.response = std::make_shared<ResponseBase>();
        }
        command.response->errorCode = code;
        if (request->response) {
            request->response(command.response);
        }
    };
    const std::string uri = command.RequestUri();
    if (command.invalidChannel) {
        // Written anyway, the request would name another channel of the device.
        VLOG_ERROR(logPrefix.c_str(), "Refused: the request names no channel :: url={})", masked(uri));
        answer(InvalidRequest);
        return;
    }
    if (!request->force && objectComposer->status().status != Connected) {
        VLOG_ERROR(logPrefix.c_str(), "Already disconnected :: url={})", masked(uri));
        answer(NetworkError);
        return;
    }
    std::weak_ptr<VxapiDeviceClientImpl> weak = weak_from_this();
    HttpSession::Callback onHttpReply = [weak, request](const std::shared_ptr<HttpResponse>& reply) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        auto handle = [weak, request, reply] {
            if (auto client = weak.lock()) {
                client->onReply(request, reply);
            }
        };
        // The sessions run on the client's strand and hand a final reply over as the last
        // thing they do: it is handled at once. A part of a running upload is handed over
        // from inside the session's read loop, so it waits for that loop to return.
        if (reply->intermediate) {
            asio::post(self->strand, std::move(handle));
        } else {
            asio::dispatch(self->strand, std::move(handle));
        }
    };
    auto& session = *request->session;
    switch (request->type) {
    case AsyncRequestType::Get:
        session.HttpGetRequest(uri, command.parser != nullptr && command.parser->kind == Json, onHttpReply, 10);
        return;
    case AsyncRequestType::GetDownload:
        session.HttpGetDownload(uri, command.FilePath(), onHttpReply, 60);
        return;
    case AsyncRequestType::PostEncodedUpload:
        session.HttpPostEncodedUpload(uri, command.FilePath(), onHttpReply, 60);
        return;
    case AsyncRequestType::PostEncodedData:
        session.HttpPostEncodedData(uri, command.PostData(), onHttpReply, 10);
        return;
    case AsyncRequestType::PostUpdateFirmware:
        session.HttpPostUpdateFirmware(uri, command.FilePath(), onHttpReply, 120);
        return;
    }
    VLOG_ERROR(logPrefix.c_str(), "Unkown AsyncRequestType :: (url={})", masked(uri));
    answer(InvalidRequest);
}

void VxapiDeviceClientImpl::onReply(const std::shared_ptr<PendingRequest>& request,
                                    const std::shared_ptr<HttpResponse>& reply) {
    auto& command = *request->command;
    if (request->session == commandSession) {
        commandCertificate = reply->certificate;
    }
    if (!command.response) {
        command.response = std::make_shared<ResponseBase>();
    }
    command.RenewResponse();
    command.SetContinue(reply->intermediate);
    const std::string uri = command.RequestUri();

    ErrorCode code = NoError;
    if (reply->failed) {
        code = HttpResponseToErrorCode(*reply);
    }
    if (!reply->failed || command.parseOnHttpError) {
        lastReplyTime = steadyNow();
        const CgiParseResult result = command.ParseContent(reply->contentType, reply->body);
        if (result.isSuccess || (command.acceptParseFailure && !command.invalidValue)) {
            const auto record = command.ProcessPost();
            if (!record) {
                if (request->onSuccess) {
                    request->onSuccess();
                }
            } else if (record->errorCode != NoError) {
                VLOG_ERROR(logPrefix.c_str(), "Failed to process PostProcessing:: (url={}, error={}, status={})",
                           masked(uri), masked(result.details), result.code);
                if (request->response) {
                    request->response(record);
                }
            } else {
                if (request->response) {
                    request->response(record);
                }
                if (request->onSuccess) {
                    request->onSuccess();
                }
            }
            return;
        }
        VLOG_ERROR(logPrefix.c_str(), "Failed to find a value:: (url={}, error={}, status={})", masked(uri),
                   masked(result.details), result.code);
        // A refused reply is a failure also when the parse found no code for it: the caller
        // must never read it as success.
        command.response->errorCode = result.errorCode != NoError ? result.errorCode : InvalidRequest;
        if (request->response) {
            request->response(command.response);
        }
        return;
    }

    std::uint16_t sslPort = 0;
    if ((reply->status == 301 || reply->status == 302) && Library::StartsWith(reply->location, "https://") &&
        request->redirects == 0 && ParseSSLPortFromUrl(reply->location, sslPort)) {
        VLOG_INFO(logPrefix.c_str(), "Retry to connect with SSL port. {}", masked(reply->location));
        request->session->Close();
        connectInfo.isSSL = true;
        if (connectInfo.connectedType != P2P && connectInfo.connectedType != P2PRelay) {
            connectInfo.sslPort = sslPort;
        }
        setHttpConnection(request->session, connectInfo, 10);
        auto retry = std::make_shared<PendingRequest>(*request);
        retry->onError = nullptr;
        retry->redirects = request->redirects + 1;
        issue(retry);
        return;
    }
    VLOG_ERROR(logPrefix.c_str(), "Failed to request a command:: (url={}, error={}, status={})", masked(uri),
               reply->error.message(), reply->status);
    if (request->onError) {
        VLOG_INFO(logPrefix.c_str(), "Proceed with additional actions for connection failure");
        request->onError(code);
        return;
    }
    command.response->errorCode = code;
    if (request->response) {
        request->response(command.response);
    }
}

// ---- operations of other parts of the client --------------------------------------

void VxapiDeviceClientImpl::answerUnavailable(const std::shared_ptr<ResponseBase>& response,
                                              const Callback& callback) {
    if (!callback) {
        return;
    }
    asio::post(strand, weak_callback(weak_from_this(), [this, response, callback] {
                   VLOG_WARN(logPrefix.c_str(), "Device operation not available in this client");
                   response->errorCode = InvalidRequest;
                   callback(response);
               }));
}

void VxapiDeviceClientImpl::changeAlarmOuputStatus(const std::string& alarmOutputId, bool on) {
    alarmOutputStates[alarmOutputId] = on;
}

// ---- settings and seams -----------------------------------------------------------

void VxapiDeviceClientImpl::SetDdnsDirectory(const DynaraDirectory& directory) { ddnsDirectory = directory; }

void VxapiDeviceClientImpl::SetEventDispatcherFactory(EventStatusDispatcherFactory factory) {
    dispatcherFactory = std::move(factory);
}

void VxapiDeviceClientImpl::SetRtspProbeFactory(RtspPortProbeFactory factory) {
    rtspProbeFactory = std::move(factory);
}

void VxapiDeviceClientImpl::SetClocks(SteadyClock steadyNowFn, WallClock wallNowFn) {
    steadyClock = std::move(steadyNowFn);
    wallClock = std::move(wallNowFn);
}

std::chrono::steady_clock::time_point VxapiDeviceClientImpl::steadyNow() const {
    return steadyClock ? steadyClock() : std::chrono::steady_clock::now();
}

std::int64_t VxapiDeviceClientImpl::wallNow() const {
    if (wallClock) {
        return wallClock();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

namespace {
template <typename Result, typename Strand, typename Read>
Result readOnStrand(const Strand& strand, Read read) {
    if (strand.running_in_this_thread()) {
        return read();
    }
    std::promise<Result> promise;
    auto future = promise.get_future();
    asio::post(strand, [&] { promise.set_value(read()); });
    return future.get();
}
} // namespace

DeviceStatusType VxapiDeviceClientImpl::deviceStatus() const {
    return readOnStrand<DeviceStatusType>(strand, [this] { return objectComposer->status().status; });
}

DeviceConnectInfo VxapiDeviceClientImpl::currentConnectInfo() const {
    return readOnStrand<DeviceConnectInfo>(strand, [this] { return connectInfo; });
}

std::shared_ptr<DeviceStatusEvent> VxapiDeviceClientImpl::makeStatusEvent() const {
    auto event = std::make_shared<DeviceStatusEvent>();
    event->deviceID = deviceId;
    event->serviceUtcTimeMsec =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return event;
}

} // namespace Vantora::Device
