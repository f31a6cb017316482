/*
 * Runs one RTSP connection on which requests, replies, requests from the device and interleaved
 * media frames share a single byte stream. Write puts a request into the one pending slot and
 * sends it through a write queue, connecting first when needed. The read loop hands frames to the
 * installed receivers and replies to HandleReply, which repeats the request with digest
 * credentials or completes it. Reply, time-out and error all compete for the pending slot, and the
 * first to empty it on the strand calls the callback. State is changed on the strand without
 * locks, and asynchronous handlers hold weak references, so the socket may disappear while they
 * wait.
 */
#include "RtspSocket.h"

#include "Logging.h"
#include "RtpSession.h"
#include "RtspLogMask.h"
#include "TextCodec.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/ssl/error.hpp>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace Vantora::Rtsp {
namespace {

constexpr const char* kLog = "[RTSP-SOCK] ";

// Big enough for the largest interleaved frame and the bounded reply with its body.
std::size_t ReadBufferLimit(const RtspMessageLimits& limits) {
    // 65539 is the four-byte frame header plus the 65535 bytes a 16-bit length can name.
    return limits.maxHeaderBytes + limits.maxBodyBytes + 65539;
}

// Makes a reply on this side, for cases where the device gave none. Callers get it through the
// same callback as a real reply and tell the cases apart by the status.
std::shared_ptr<RtspSocketResponse> LocalFailure(uint16_t status, const std::string& message) {
    auto response = std::make_shared<RtspSocketResponse>();
    response->cSeq = 1;
    response->isSuccess = false;
    response->statusCode = status;
    response->message = message;
    return response;
}

// Header lines as the request builders write them: each ends in CR LF, none is empty,
// none holds another control character.
bool ValidHeaderBlock(const std::string& block) {
    std::size_t pos = 0;
    while (pos < block.size()) {
        const auto end = block.find("\r\n", pos);
        // An empty line would end the header section early, and what follows would no longer be
        // read as headers. An empty block is fine: the loop does not run.
        if (end == std::string::npos || end == pos) {
            return false;
        }
        for (std::size_t i = pos; i < end; ++i) {
            const auto c = static_cast<unsigned char>(block[i]);
            // A CR or LF on its own falls under this test too; the tab is the one control
            // character let through.
            if ((c < 0x20 && c != '\t') || c == 0x7F) {
                return false;
            }
        }
        pos = end + 2;
    }
    return true;
}

// The space is refused as well, because spaces separate the method, URL and version on the request
// line. Bytes above 0x7F pass.
bool ValidRequestToken(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    return std::none_of(text.begin(), text.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

} // namespace

// The unread bytes lie between m_begin and m_end in m_storage. A read goes through prepare, then
// commit, and the parser then gives bytes back with consume. Another prepare may move or
// reallocate the storage, so a pointer from an earlier call is no longer valid after it.
AsioStreamBuf::AsioStreamBuf(std::size_t maxSize) : m_maxSize(maxSize) {
    m_storage.reserve(128);
    VLOG_DEBUG(kLog, "AsioStreamBuf()");
}

AsioStreamBuf::~AsioStreamBuf() { VLOG_DEBUG(kLog, "~AsioStreamBuf()"); }

void AsioStreamBuf::reserve(std::size_t count) { m_storage.reserve(std::min(count, m_maxSize)); }

// `count` goes both ways: the caller asks for a size and gets back what the maximum still allows.
// With a maximum of 100 and 90 unread bytes, a request for 20 comes back as 10, so the caller has
// to check it, as ReadMore does.
uint8_t* AsioStreamBuf::prepare(std::size_t& count) {
    if (m_begin > 0) {
        // Move the unread bytes to the front so that the buffer does not creep forward.
        std::memmove(m_storage.data(), m_storage.data() + m_begin, m_end - m_begin);
        m_end -= m_begin;
        m_begin = 0;
    }
    // The inner min keeps the unsigned subtraction from wrapping.
    count = std::min(count, m_maxSize - std::min(m_maxSize, m_end));
    if (m_storage.size() < m_end + count) {
        m_storage.resize(m_end + count);
    }
    return m_storage.data() + m_end;
}

// Moves an index and leaves the bytes in place. Once everything is read both indices return to 0,
// which spares the next prepare its memmove.
void AsioStreamBuf::consume(std::size_t count) {
    m_begin += std::min(count, m_end - m_begin);
    if (m_begin == m_end) {
        m_begin = m_end = 0;
    }
}

// These errors mean that the other side has gone, so ErrorComplete reports kStatusConnectionClosed
// and closes. stream_truncated belongs here because a TLS peer may drop the connection without its
// closing message.
bool SocketWasClosed(const boost::system::error_code& ec) {
    return ec == boost::asio::error::eof || ec == boost::asio::error::connection_reset ||
           ec == boost::asio::error::connection_aborted || ec == boost::asio::error::connection_refused ||
           ec == boost::asio::ssl::error::stream_truncated;
}

bool OperationAborted(const boost::system::error_code& ec) { return ec == boost::asio::error::operation_aborted; }

// Stricter than ValidHeaderBlock: a tab is refused here too. It guards single values that
// MakeRequest puts into a header line.
bool HasControlCharacters(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

RtspSocket::RtspSocket(boost::asio::io_context& context, const std::string& url_, const std::string& user_,
                       const std::string& password_)
    : ioContext(context),
      strand(boost::asio::make_strand(context)),
      url(url_),
      logUrl(MaskRtspLog(url_)),
      user(user_),
      password(password_),
      readBuffer(std::make_shared<AsioStreamBuf>(ReadBufferLimit(RtspMessageLimits{}))),
      requestTimer(context) {
    VLOG_DEBUG(kLog, "RtspSocket() : {}", logUrl);
}

RtspSocket::~RtspSocket() { VLOG_DEBUG(kLog, "~RtspSocket() : {}", logUrl); }

// Belongs before the first Write. It clears bindIp, so SetBindIp has to come after it. It does not
// reset `closed`: a socket that was closed stays closed.
bool RtspSocket::Initialize(uint32_t timeout, uint16_t defaultPort, TransportMethod method) {
    timeoutSec = timeout;
    transportMethod = method;
    nextCSeq = 1;
    useSsl = false;
    bindIp.clear();
    readBuffer->reserve(64000);
    return ParseUrl(url, defaultPort, host, port, urlPath);
}

// Splits "cam:8554//live/ch1/" into host "cam", port 8554 and path "/live/ch1/". A URL without a
// path gives an empty pathOut, and one without a port keeps defaultPort.
bool RtspSocket::ParseUrl(const std::string& text, uint16_t defaultPort, std::string& hostOut, uint16_t& portOut,
                          std::string& pathOut) {
    portOut = defaultPort;
    std::string rest = text;
    // The lower-case copy serves only to find the scheme; the pieces are cut from the original
    // text, so the path keeps its case.
    const std::string lowered = Library::ToLowerAscii(rest);
    const auto scheme = lowered.find("rtsp://");
    if (scheme != std::string::npos) {
        rest.erase(scheme, 7);
    }
    // Pieces between '/' separators; runs of '/' count as one, a trailing '/' leaves an
    // empty last piece.
    std::vector<std::string> pieces;
    std::size_t pos = 0;
    while (true) {
        const auto slash = rest.find('/', pos);
        if (slash == std::string::npos) {
            pieces.push_back(rest.substr(pos));
            break;
        }
        pieces.push_back(rest.substr(pos, slash - pos));
        pos = slash;
        while (pos < rest.size() && rest[pos] == '/') {
            ++pos;
        }
    }
    if (pieces.empty()) {
        return false;
    }
    pathOut.clear();
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        pathOut += "/" + pieces[i];
    }
    hostOut = pieces[0];
    const auto colon = hostOut.find(':');
    if (colon != std::string::npos) {
        const auto second = hostOut.find(':', colon + 1);
        // The port text ends at a second colon, if there is one.
        const std::string portText(Library::Trim(
            std::string_view(hostOut).substr(colon + 1, second == std::string::npos ? std::string::npos : second - colon - 1)));
        if (!portText.empty()) {
            // Anything but a decimal number in range keeps the default port.
            const bool digits = std::all_of(portText.begin(), portText.end(), [](unsigned char c) {
                return std::isdigit(c);
            });
            // The length test comes before stoul so that a long run of digits cannot make it
            // throw. A value such as 99999 passes the length test, fails the range test and leaves
            // the default.
            if (digits && portText.size() <= 5 && std::stoul(portText) <= 65535) {
                portOut = static_cast<uint16_t>(std::stoul(portText));
            }
        }
        hostOut = hostOut.substr(0, colon);
    }
    VLOG_DEBUG(kLog, "Source Url : {}  retIp : {}", MaskRtspLog(text), hostOut);
    return true;
}

void RtspSocket::SetUserAgentString(const std::string& agent) {
    // The agent goes into each request as part of a header line of its own, outside the block
    // ValidHeaderBlock checks, so it is filtered here. A refused or empty text keeps the previous
    // agent.
    if (!agent.empty() && !HasControlCharacters(agent)) {
        userAgent = agent;
    }
}

void RtspSocket::SetBindIp(const std::string& ip) {
    if (!ip.empty()) {
        bindIp = ip;
    }
}

void RtspSocket::SetEventCallback(const RtspEventCallback& callback) { eventCallback = callback; }

// The lambdas hold a raw pointer; the shared pointer stored beside them keeps the track alive as
// long as its entry stays in the map. Channel numbers are read during this call, so the track must
// have its final ones already.
void RtspSocket::SetInterleavedRtpSessionPtr(const std::shared_ptr<RtpSession>& session) {
    if (!session) {
        return;
    }
    RtpSession* track = session.get();
    InterleavedReceiver receiver{[track](const uint8_t* data, std::size_t size) { track->ReadRawRtpData(data, size); },
                                 [track](const uint8_t* data, std::size_t size) { track->ReadRawRtcpData(data, size); },
                                 session,
                                 [track](uint8_t* data, std::size_t size) { track->ReadRtpPacketInPlace(data, size); }};
    InstallReceiver(session->rtpChannel, session->rtcpChannel, receiver);
}

void RtspSocket::SetInterleavedReceiver(uint32_t rtpChannel, uint32_t rtcpChannel,
                                        std::function<void(const uint8_t*, std::size_t)> rtp,
                                        std::function<void(const uint8_t*, std::size_t)> rtcp,
                                        std::shared_ptr<void> owner) {
    // Filled while a stream is set up, before its PLAY; the reader reads it on the strand.
    InstallReceiver(rtpChannel, rtcpChannel, InterleavedReceiver{std::move(rtp), std::move(rtcp), std::move(owner), {}});
}

// Handlers queued on the strand run in order, so a receiver installed before the PLAY is written
// is in place when the first frame is read. Both channels get the same record, and HandleRtpData
// picks the function by parity. Installing a channel again replaces its entry.
void RtspSocket::InstallReceiver(uint32_t rtpChannel, uint32_t rtcpChannel, const InterleavedReceiver& receiver) {
    boost::asio::dispatch(strand, [weak = WeakSelf(), rtpChannel, rtcpChannel, receiver]() {
        if (auto self = weak.lock()) {
            self->interleavedSessions[rtpChannel] = receiver;
            self->interleavedSessions[rtcpChannel] = receiver;
        }
    });
}

// An open socket is not yet a connected one, since it is already open while the connection attempt
// runs. WriteStart therefore tests `link` as well.
bool RtspSocket::IsConnected() { return writeSocket && writeSocket->is_open(); }

// The request is built on the caller's thread, and everything that touches the socket's state is
// posted to the strand. There is one pending slot: a second Write before the first reply takes it
// over, and the first callback is then not called. Callers therefore send one command at a time.
void RtspSocket::Write(const std::string& method, const std::string& requestUrl, const std::string& extraHeaders,
                       const RtspSocketResponseCallback& callback) {
    auto request = std::make_shared<RtspSocketRequest>();
    request->method = method;
    request->url = requestUrl;
    request->extraHeaders = extraHeaders;
    request->callback = callback;
    boost::asio::post(strand, [weak = WeakSelf(), request]() {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        // After a Close from this side the request is dropped without a callback; after the device
        // has closed, the callback gets kStatusConnectionClosed.
        if (self->closed) {
            // A device that closed the connection is reported, so that no command waits for ever.
            if (self->closedByPeer && request->callback) {
                request->callback(LocalFailure(kStatusConnectionClosed, "connection closed by the device"));
            }
            return;
        }
        // A keep-alive must not open a connection of its own accord, so without one it is dropped,
        // also without a callback.
        if (request->method == "GET_PARAMETER" && !self->IsConnected()) {
            VLOG_INFO(kLog, "GET_PARAMETER will be ignored because socket already closed.., url={}", self->logUrl);
            return;
        }
        // Text from the caller or the device must not be able to add lines to the request.
        if (!ValidRequestToken(request->method) || !ValidRequestToken(request->url) ||
            !ValidHeaderBlock(request->extraHeaders) || HasControlCharacters(self->user) ||
            self->user.find('"') != std::string::npos) {
            VLOG_WARN(kLog, "Write() refused a request with control characters, method={}, url={}",
                      MaskRtspLog(request->method), self->logUrl);
            if (request->callback) {
                request->callback(LocalFailure(kStatusLocalFailure, "request refused: control characters in request"));
            }
            return;
        }
        // The slot is filled before sending, because the completion paths look there for the
        // request and do nothing when it is empty.
        self->pendingRequest = request;
        self->WriteStart(request);
    });
}

// Sends at once on a live connection, leaves the text for a connection attempt already running, or
// starts one. MakeRequest comes first because HandleAsyncConnect sends the lastRequestText it
// leaves behind.
void RtspSocket::WriteStart(const std::shared_ptr<RtspSocketRequest>& request) {
    std::ostringstream out;
    MakeRequest(request, out);
    // Started before any connecting, so the request's time covers the connection attempt as well
    // as the reply.
    StartTimer(request);
    if (link == Link::Established && IsConnected()) {
        auto text = std::make_shared<const std::string>(out.str());
        VLOG_TRACE(kLog, "Write() -- async_write(), REQUEST size={}", text->size());
        QueueWrite(text, [weak = WeakSelf()](const boost::system::error_code& ec, std::size_t bytes) {
            auto self = weak.lock();
            if (!self || self->closed) {
                return;
            }
            VLOG_TRACE(kLog, "Write() -- async_write() byteTransferred={}", bytes);
            if (ec) {
                VLOG_INFO(kLog, "Write() -- async_write() error! error={}, message={}, url={}", ec.value(),
                          ec.message(), self->logUrl);
                self->ErrorComplete(ec);
            }
        });
    } else if (link == Link::Connecting) {
        // The text waits in lastRequestText; the connection writes it once it is up.
    } else {
        link = Link::Connecting;
        Connect();
    }
}

// Every call takes a new CSeq, also when DigestLogin repeats a request, so request->cSeq is the
// number written last. That is how CompleteReply recognises an answer to an older attempt.
void RtspSocket::MakeRequest(const std::shared_ptr<RtspSocketRequest>& request, std::ostringstream& out) {
    out << request->method << ' ' << request->url << " RTSP/1.0\r\n";
    request->cSeq = nextCSeq;
    out << "CSeq: " << static_cast<unsigned>(nextCSeq) << "\r\n";
    ++nextCSeq;
    // The digest covers the method, so it is computed anew for each request. The challenge is
    // kept, which lets later requests carry credentials at once instead of going through another
    // 401.
    if (m_auth.hasChallenge) {
        // The digest uri is the session's URL, as the devices expect it.
        Library::makeDigestAuthorization(m_auth, request->method, url);
        out << "Authorization: " << m_auth.authorization << "\r\n";
    }
    out << "User-Agent: " << userAgent << "\r\n";
    out << request->extraHeaders;
    // The blank line ends the header section; without it the device would go on waiting for
    // headers.
    out << "\r\n";
    lastRequestText = out.str();
    WriteRequestLog(lastRequestText);
}

// TEARDOWN waits just half a second, so that a silent device does not hold up closing; a
// timeoutSec of 10 gives other requests 10000 ms. Setting a new expiry cancels the earlier wait,
// whose handler then arrives with operation_aborted and does nothing.
void RtspSocket::StartTimer(const std::shared_ptr<RtspSocketRequest>& request) {
    const uint32_t msec = request->method == "TEARDOWN" ? 500u : timeoutSec * 1000u;
    requestTimer.expires_after(std::chrono::milliseconds(msec));
    requestTimer.async_wait(boost::asio::bind_executor(
        strand, [weak = WeakSelf(), msec, weakRequest = std::weak_ptr<RtspSocketRequest>(request)](
                    const boost::system::error_code& ec) {
            auto self = weak.lock();
            if (!self || self->closed) {
                return;
            }
            if (OperationAborted(ec)) {
                VLOG_TRACE(kLog, "Write() Timer operation was canceled...do nothing");
                return;
            }
            VLOG_INFO(kLog, "Write() HandleTimeOut:: msec={}, url={}", msec, self->logUrl);
            auto timedOut = weakRequest.lock();
            if (!timedOut) {
                return;
            }
            auto response = std::make_shared<RtspSocketResponse>();
            response->cSeq = 1;
            response->statusCode = kStatusTimeout;
            // Passing the timed-out request makes Complete check that it is still the pending one.
            // An expiry that was already queued when the reply came in, or when a newer request
            // took the slot, has no effect.
            self->Complete(response, timedOut);
        }));
}

// Reading and writing use the same socket object. The handler holds it, so it outlives the
// attempt, and compares it with writeSocket, so that the result of an attempt since replaced is
// ignored.
void RtspSocket::Connect() {
    VLOG_TRACE(kLog, "Connect()--START");
    auto socket = std::make_shared<TcpSocket>(ioContext);
    writeSocket = socket;
    readSocket = socket;
    ConnectTcp(*socket, [weak = WeakSelf(), socket](const boost::system::error_code& ec) {
        auto self = weak.lock();
        if (!self || self->closed || self->writeSocket != socket) {
            return;
        }
        self->HandleAsyncConnect(ec);
    });
}

void RtspSocket::HandleAsyncConnect(const boost::system::error_code& ec) {
    VLOG_TRACE(kLog, "HandleAsyncConnect()--START");
    if (ec) {
        VLOG_DEBUG(kLog, "HandleAsyncConnect() : Connect error! error={} message={} url={}", ec.value(), ec.message(),
                   logUrl);
        // A failed attempt leaves nothing half-open: the next request connects anew.
        link = Link::Idle;
        boost::system::error_code ignored;
        writeSocket->close(ignored);
        ErrorComplete(ec);
        return;
    }
    link = Link::Established;
    boost::system::error_code optionError;
    // Both buffer sizes are wishes: the system may refuse them, and the connection works without
    // them.
    writeSocket->set_option(boost::asio::socket_base::receive_buffer_size(1024000), optionError);
    if (optionError) {
        VLOG_DEBUG(kLog, "HandleAsyncConnect() : socket set_option(receive_buffer_size) failed() ignore it, url={}",
                   logUrl);
    }
    writeSocket->set_option(boost::asio::socket_base::send_buffer_size(200), optionError);
    if (optionError) {
        VLOG_DEBUG(kLog, "HandleAsyncConnect() : socket set_option(send_buffer_size) failed() ignore it, url={}",
                   logUrl);
    }
    // Sends the newest request text. If another request was made while the connection came up,
    // that one goes out and the earlier text does not.
    auto text = std::make_shared<const std::string>(lastRequestText);
    VLOG_TRACE(kLog, "RtspSocket::HandleAsyncConnect()--async_write() REQUEST, size={}", text->size());
    QueueWrite(text, [weak = WeakSelf()](const boost::system::error_code& error, std::size_t bytes) {
        VLOG_TRACE(kLog, "RtspSocket::HandleAsyncConnect()--async_write() RESPONSE, byte={}", bytes);
        auto self = weak.lock();
        if (!self || self->closed || !error) {
            return;
        }
        VLOG_DEBUG(kLog, "RtspSocket::HandleAsyncConnect()--async_write() error! error={} message={} url={}",
                   error.value(), error.message(), self->logUrl);
        self->ErrorComplete(error);
    });
    // Reading starts without waiting for the write to finish. From here on the read loop keeps
    // itself going until an error or Close.
    ReadStart();
}

// Completes the pending request with a response that did not come from the device's reply. A null
// `request` matches whatever is pending. The check runs inside the posted handler because the slot
// may change hands before the handler's turn.
void RtspSocket::Complete(const std::shared_ptr<RtspSocketResponse>& response,
                          const std::shared_ptr<RtspSocketRequest>& request) {
    VLOG_TRACE(kLog, "RtspSocket::Complete()");
    boost::asio::post(strand, [weak = WeakSelf(), response, request]() {
        auto self = weak.lock();
        if (!self || !self->pendingRequest || (request && self->pendingRequest != request)) {
            return;
        }
        self->requestTimer.cancel();
        // The slot is emptied before the callback runs, so a second completion finds nothing to
        // answer and the callback is called once.
        auto answered = std::move(self->pendingRequest);
        self->pendingRequest.reset();
        if (answered->callback) {
            answered->callback(response);
        }
    });
}

void RtspSocket::CompleteReply(const std::shared_ptr<RtspSocketResponse>& response, bool hasCSeq, uint32_t cSeq) {
    VLOG_TRACE(kLog, "RtspSocket::Complete()");
    boost::asio::post(strand, [weak = WeakSelf(), response, hasCSeq, cSeq]() {
        auto self = weak.lock();
        if (!self || !self->pendingRequest) {
            return;
        }
        // A late reply to an earlier (timed-out or replaced) request must not answer this one.
        if (hasCSeq && static_cast<uint8_t>(cSeq & 0xFF) != self->pendingRequest->cSeq) {
            VLOG_DEBUG(kLog, "RtspSocket::Complete() dropped a reply with CSeq={} while CSeq={} waits, url={}", cSeq,
                       static_cast<unsigned>(self->pendingRequest->cSeq), self->logUrl);
            return;
        }
        self->requestTimer.cancel();
        auto answered = std::move(self->pendingRequest);
        self->pendingRequest.reset();
        if (answered->callback) {
            answered->callback(response);
        }
    });
}

// Reports a failure to the waiting request or, when none waits, to the event callback as an event
// of type 0. Aborted operations are left out because they stem from a close or cancel on this
// side. Other errors leave the socket open unless the peer has gone or `closeAfter` is set.
void RtspSocket::ErrorComplete(const boost::system::error_code& ec, bool closeAfter) {
    if (OperationAborted(ec)) {
        VLOG_DEBUG(kLog, "RtspSocket::operation was aborted..., url={}", logUrl);
        return;
    }
    boost::asio::post(strand, [weak = WeakSelf(), ec, closeAfter]() {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        const bool peerClosed = SocketWasClosed(ec);
        if (self->pendingRequest) {
            auto response = LocalFailure(kStatusLocalFailure, ec.message());
            if (peerClosed) {
                VLOG_DEBUG(kLog, "RtspSocket::Socket was closed..., url={}", self->logUrl);
                response->statusCode = kStatusConnectionClosed;
            }
            self->requestTimer.cancel();
            auto answered = std::move(self->pendingRequest);
            self->pendingRequest.reset();
            if (answered->callback) {
                answered->callback(response);
            }
        } else if (self->eventCallback && !self->closed) {
            auto event = std::make_shared<RtspEvent>();
            event->eventType = 0;
            self->eventCallback(event);
        }
        if (peerClosed || closeAfter) {
            // Set before Close so that later calls to Write get an answer instead of being dropped
            // silently.
            self->closedByPeer = true;
            self->Close();
        }
    });
}

// Repeats the pending request with the credentials HandleReply has just prepared. The request may
// have timed out or been replaced in the meantime, hence the check. The timer is not restarted:
// both attempts share the time of the first.
void RtspSocket::DigestLogin(const std::shared_ptr<RtspSocketRequest>& request) {
    boost::asio::post(strand, [weak = WeakSelf(), request]() {
        auto self = weak.lock();
        if (!self || self->closed || !self->pendingRequest || self->pendingRequest != request) {
            return;
        }
        std::ostringstream out;
        self->MakeRequest(request, out);
        auto text = std::make_shared<const std::string>(out.str());
        VLOG_TRACE(kLog, "RtspSocket::DigestLogin()::async_write() for AUTH, byte = {}, url={}", text->size(),
                   self->logUrl);
        self->QueueWrite(text, [weak](const boost::system::error_code& ec, std::size_t bytes) {
            auto owner = weak.lock();
            if (!owner || owner->closed) {
                return;
            }
            VLOG_TRACE(kLog, "RtspSocket::DigestLogin()::async_write() success for AUTH, byteTransferred={}", bytes);
            if (ec) {
                VLOG_INFO(kLog, "RtspSocket::DigestLogin()::async_write() for AUTH error! error={}, message={}, url={}",
                          ec.value(), ec.message(), owner->logUrl);
                owner->ErrorComplete(ec);
            }
        });
    });
}

// Masked first, because the request text can hold an Authorization line.
void RtspSocket::WriteRequestLog(const std::string& text) {
    VLOG_DEBUG(kLog, "[RTSP REQUEST]::{}\n{}\n", logUrl, MaskRtspLog(text));
}

void RtspSocket::WriteResponseLog(const std::string& text) {
    VLOG_DEBUG(kLog, "[RTSP RESPONSE]::{}\n{}\n", logUrl, MaskRtspLog(text));
}

// Runs at once when already on the strand, otherwise when its turn comes. A request still pending
// is dropped without its callback, which is why ErrorComplete answers first and closes afterwards.
// Calling it again does no harm: the socket is no longer open and the queue is empty.
void RtspSocket::Close() {
    VLOG_DEBUG(kLog, "RtspSocket::Close(), url={}", logUrl);
    boost::asio::dispatch(strand, [weak = WeakSelf()]() {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        // Set before the socket is closed, so that handlers woken by the closing see it and
        // return.
        self->closed.exchange(true);
        if (self->IsConnected()) {
            VLOG_DEBUG(kLog, "RtspSocket::CloseInternal(), url={}", self->logUrl);
            boost::system::error_code ignored;
            self->writeSocket->shutdown(TcpSocket::shutdown_both, ignored);
            self->writeSocket->close(ignored);
        }
        self->requestTimer.cancel();
        self->pendingRequest.reset();
        self->ClearWriteQueue();
    });
}

void RtspSocket::WriteBackChannelData(uint8_t channel, const uint8_t* data, std::size_t size) {
    if (size > 0xFFFF) {
        // The frame's 16-bit length could not describe it; sent anyway it would break the stream.
        VLOG_INFO(kLog, "HandleAsyncWriteBackChannelData refused a packet of {} bytes, url={}", size, logUrl);
        return;
    }
    std::string frame;
    // The header is '$', the channel, then the length with its high byte first: 300 bytes on
    // channel 2 start with '$', 0x02, 0x01, 0x2C.
    frame.reserve(size + 4);
    frame.push_back('$');
    frame.push_back(static_cast<char>(channel));
    frame.push_back(static_cast<char>((size >> 8) & 0xFF));
    frame.push_back(static_cast<char>(size & 0xFF));
    if (data != nullptr && size > 0) {
        frame.append(reinterpret_cast<const char*>(data), size);
    }
    // The tunnel methods carry this direction as text, so header and payload are encoded together
    // as one piece.
    if (transportMethod == TransportMethod::HttpTunnel || transportMethod == TransportMethod::HttpsTunnel) {
        frame = Library::Base64Encode(frame);
    }
    auto text = std::make_shared<const std::string>(std::move(frame));
    // Through the socket's one write queue, so that a frame never lands inside a request.
    boost::asio::post(strand, [weak = WeakSelf(), text]() {
        auto self = weak.lock();
        // Talk data that comes before the connection is up is dropped, not kept for later.
        if (!self || self->closed || self->link != Link::Established) {
            return;
        }
        self->QueueWrite(text, [weak](const boost::system::error_code& ec, std::size_t) {
            auto owner = weak.lock();
            if (owner && ec && !owner->closed) {
                VLOG_INFO(kLog, "HandleAsyncWriteBackChannelData error! error={}, message={}, url={}", ec.value(),
                          ec.message(), owner->logUrl);
            }
        });
    });
}

// Must run on the strand. One write is under way at a time, because overlapping writes on one
// stream could mix their bytes; the rest wait here in order.
void RtspSocket::QueueWrite(std::shared_ptr<const std::string> text, WriteDone done) {
    m_writeQueue.push_back(WriteItem{std::move(text), std::move(done)});
    if (!m_writing) {
        StartNextWrite();
    }
}

void RtspSocket::StartNextWrite() {
    if (m_writeQueue.empty() || closed) {
        m_writing = false;
        return;
    }
    m_writing = true;
    auto text = m_writeQueue.front().text;
    // The handler captures `text` so that the bytes stay valid until the write ends, even if
    // ClearWriteQueue has removed the item by then.
    AsyncWriteAll(text, [weak = WeakSelf(), text](const boost::system::error_code& ec, std::size_t bytes) {
        auto self = weak.lock();
        if (!self || self->closed || self->m_writeQueue.empty()) {
            return;
        }
        // The item leaves the queue and m_writing is cleared before `done` runs, because `done`
        // may queue more or close the socket. If it has started the next write itself, m_writing
        // is true again and the test below prevents a second one.
        auto done = std::move(self->m_writeQueue.front().done);
        self->m_writeQueue.pop_front();
        self->m_writing = false;
        if (done) {
            done(ec, bytes);
        }
        if (!self->m_writing) {
            self->StartNextWrite();
        }
    });
}

// Callbacks of the removed items are not called; whoever waits for a result gets it through the
// pending request instead.
void RtspSocket::ClearWriteQueue() {
    m_writeQueue.clear();
    m_writing = false;
}

// ---- reader ----

void RtspSocket::ReadStart() {
    // Bytes already buffered (such as a reply right behind a tunnel's HTTP answer) are
    // taken at once instead of waiting for more to arrive.
    ProcessReadBuffer();
}

// `atLeast` is what the current message still lacks. Asking for 16384 bytes or more of room lets
// one read fetch several small messages. The target stays valid because no other prepare happens
// until this read has ended.
void RtspSocket::ReadMore(std::size_t atLeast) {
    std::size_t room = std::max<std::size_t>(atLeast, 16384);
    uint8_t* target = readBuffer->prepare(room);
    if (room < atLeast || room == 0) {
        // Cannot happen within the limits the reader enforces; stop rather than overrun.
        ErrorComplete(boost::asio::error::no_buffer_space, true);
        return;
    }
    // The handler holds the buffer too, so the memory being read into survives the socket.
    AsyncReadSome(target, room, atLeast,
                  [weak = WeakSelf(), buffer = readBuffer](const boost::system::error_code& ec, std::size_t bytes) {
                      auto self = weak.lock();
                      if (!self || self->closed) {
                          return;
                      }
                      buffer->commit(bytes);
                      self->HandleAsyncReadStart(ec, bytes);
                  });
}

// After an error no further read is started, which ends the read loop.
void RtspSocket::HandleAsyncReadStart(const boost::system::error_code& ec, std::size_t bytesTransferred) {
    VLOG_TRACE(kLog, "HandleAsyncReadStart::byteTransferred={}, buffer={}", bytesTransferred, readBuffer->size());
    if (ec) {
        VLOG_DEBUG(kLog, "RtspSocket::HandleAsyncReadStart() error! error={} message={}, url={}", ec.value(),
                   ec.message(), logUrl);
        ErrorComplete(ec);
        return;
    }
    VLOG_TRACE(kLog, "HandleAsyncReadStart::do next!!");
    ProcessReadBuffer();
}

// Works through every complete message in the buffer before reading again. Each pass either
// consumes a message or starts one read and returns, so two reads are not under way together.
// `closed` is tested on every pass because a callback may have closed the socket.
void RtspSocket::ProcessReadBuffer() {
    // A frame or reply callback may release the last owner of this socket.
    auto self = shared_from_this();
    auto buffer = readBuffer;
    while (!closed) {
        if (buffer->size() == 0) {
            ReadMore(1);
            return;
        }
        auto message = RtspMessageReader::Next(buffer->data(), buffer->size(), limits);
        switch (message.kind) {
        case RtspMessageReader::Kind::NeedMore:
            if (buffer->data()[0] != '$' && message.needed == 0) {
                VLOG_TRACE(kLog, "RtspSocket::HandleAsyncReadStart() :: async_read_until NEW LINE");
            }
            // `needed` is the full length of the message: a frame of 1004 bytes with 300 buffered
            // asks for 704 more. A reply whose end is not yet known asks for at least one byte.
            ReadMore(message.needed > buffer->size() ? message.needed - buffer->size() : 1);
            return;
        case RtspMessageReader::Kind::TooLarge:
            VLOG_INFO(kLog, "RtspSocket::HandleAsyncReadRtspResponse() message over the size limit, url={}", logUrl);
            // With a message this large left unread, the start of the next one cannot be found, so
            // the connection is given up.
            ErrorComplete(boost::asio::error::message_size, true);
            return;
        case RtspMessageReader::Kind::Frame:
            // The payload points into the buffer, so the frame is handled before it is consumed.
            HandleRtpData(message.channel, message.payload, message.payloadSize);
            buffer->consume(message.consumed);
            break;
        case RtspMessageReader::Kind::Reply:
            if (buffer->data()[0] != 'R') {
                VLOG_ERROR(kLog, "RtspSocket::RTSP RESPONSE did not start with 'R', continue anyway..., url={}",
                           logUrl);
            }
            buffer->consume(message.consumed);
            HandleReply(message);
            break;
        case RtspMessageReader::Kind::Request:
            buffer->consume(message.consumed);
            AnswerServerRequest(message);
            break;
        }
    }
}

// A frame on a channel without a receiver is dropped, and the caller consumes it so that the
// stream goes on. Tracks installed by SetInterleavedRtpSessionPtr get the writable in-place call;
// receivers from SetInterleavedReceiver have none and get the read-only one.
void RtspSocket::HandleRtpData(uint8_t channel, const uint8_t* data, std::size_t size) {
    VLOG_TRACE(kLog, "HandleAsyncReadRtpData::{}, buffer::{}, channel={}, dataSize={}", size, readBuffer->size(),
               static_cast<unsigned>(channel), size);
    const auto it = interleavedSessions.find(channel);
    if (it == interleavedSessions.end()) {
        VLOG_DEBUG(kLog, "RtspSocket::Critical Error!!, check please.. Invalid RTP Channel::{}, url={}",
                   static_cast<unsigned>(channel), logUrl);
        return;
    }
    // Parity alone tells RTCP (odd) from RTP (even).
    const auto& receiver = it->second;
    if (channel % 2 == 1) {
        if (receiver.rtcp) {
            receiver.rtcp(data, size);
        }
    } else if (receiver.rtpInPlace) {
        // The frame lies in readBuffer, which this socket owns and consumes right after.
        receiver.rtpInPlace(const_cast<uint8_t*>(data), size);
    } else if (receiver.rtp) {
        receiver.rtp(data, size);
    }
}

// Answers a request from the device so that it is not left waiting. The device's own CSeq is sent
// back for it to match; the pending request and this side's numbering are not touched.
void RtspSocket::AnswerServerRequest(const RtspMessageReader::Message& message) {
    WriteResponseLog(message.headerText);
    VLOG_DEBUG(kLog, "RtspSocket::server request {} answered 501, url={}", message.method, logUrl);
    if (link != Link::Established) {
        return;
    }
    std::string answer = "RTSP/1.0 501 Not Implemented\r\n";
    if (message.hasCSeq) {
        answer += "CSeq: " + std::to_string(message.cSeq) + "\r\n";
    }
    answer += "User-Agent: " + userAgent + "\r\n\r\n";
    WriteRequestLog(answer);
    auto text = std::make_shared<const std::string>(EncodeControlText(answer));
    QueueWrite(text, [weak = WeakSelf()](const boost::system::error_code& ec, std::size_t) {
        auto self = weak.lock();
        if (self && ec && !self->closed) {
            VLOG_INFO(kLog, "RtspSocket::server request answer failed, error={}, url={}", ec.message(), self->logUrl);
        }
    });
}

// Sorts replies three ways: 200 completes as a success, a first 401 leads to a repetition with
// credentials, and any other status completes as a failure with the device's code. Whether the
// reply fits the pending request is checked again in CompleteReply.
void RtspSocket::HandleReply(RtspMessageReader::Message& message) {
    VLOG_TRACE(kLog, "RtspSocket::HandleAsyncReadRtspResponse(), size={}", message.consumed - message.body.size());
    WriteResponseLog(message.headerText);
    const uint8_t cSeq = message.hasCSeq ? static_cast<uint8_t>(message.cSeq & 0xFF) : 1;
    const bool answersPending =
        pendingRequest && (!message.hasCSeq || cSeq == pendingRequest->cSeq);

    if (message.statusCode == 200) {
        m_auth.retryCount = 0;
        auto record = std::make_shared<RtspSocketResponse>();
        record->cSeq = cSeq;
        record->isSuccess = true;
        record->statusCode = 200;
        record->headers = std::move(message.headers);
        record->content = std::move(message.body);
        if (!record->content.empty()) {
            VLOG_DEBUG(kLog, "RTSP RESPONSE(DESCRIBE) Content\n{}\n", MaskRtspLog(record->content));
        }
        CompleteReply(record, message.hasCSeq, message.cSeq);
        return;
    }

    // One repetition with credentials per request, whatever the challenge's qop.
    if (message.statusCode == 401 && m_auth.GetRetryCount() == 0 && answersPending &&
        !pendingRequest->digestRetried) {
        std::vector<std::string> offered;
        // A device may send several WWW-Authenticate headers, for instance Basic and Digest, so
        // all of them are gathered before one is picked.
        const auto range = message.headers.equal_range("www-authenticate");
        for (auto it = range.first; it != range.second; ++it) {
            offered.push_back(it->second);
        }
        const std::string challenge = Library::pickDigestChallenge(offered);
        // The old challenge is cleared first, so that its nonce does not linger when a new one is
        // read.
        m_auth.hasChallenge = false;
        m_auth.authorization.clear();
        Library::parseDigestChallenge(m_auth, challenge, user, password);
        pendingRequest->digestRetried = true;
        DigestLogin(pendingRequest);
        return;
    }

    auto record = std::make_shared<RtspSocketResponse>();
    record->cSeq = cSeq;
    record->isSuccess = false;
    record->statusCode = message.statusCode;
    CompleteReply(record, message.hasCSeq, message.cSeq);
}

} // namespace Vantora::Rtsp
