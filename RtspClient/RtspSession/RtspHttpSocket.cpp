#include "RtspHttpSocket.h"

#include "Logging.h"
#include "RtspLogMask.h"
#include "SecurityUtil.h"
#include "TextCodec.h"

#include <boost/asio/dispatch.hpp>

#include <cstring>

namespace Vantora::Rtsp {
namespace {

constexpr const char* kLog = "[RTSP-HTTP] ";

uint16_t HttpStatus(const RtspHeaderTable& table) {
    const std::string text(Library::Trim(RtspMessageReader::FirstValue(table, "reply")));
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) {
        return 0;
    }
    const unsigned long value = std::stoul(text);
    return value > 65535 ? 0 : static_cast<uint16_t>(value);
}

} // namespace

RtspHttpSocket::RtspHttpSocket(boost::asio::io_context& context, const std::string& url_, const std::string& user_,
                               const std::string& password_)
    : RtspSocket(context, url_, user_, password_) {
    VLOG_DEBUG(kLog, "RtspHttpSocket() : {}", logUrl);
}

RtspHttpSocket::~RtspHttpSocket() { VLOG_DEBUG(kLog, "~RtspHttpSocket(), url={}", logUrl); }

bool RtspHttpSocket::Initialize(uint32_t timeout, uint16_t defaultPort, TransportMethod method) {
    const bool parsed = RtspSocket::Initialize(timeout, defaultPort, method);
    nextCSeq = 2;
    useSsl = false;
    return parsed;
}

bool RtspHttpSocket::IsConnected() { return writeSocket && readSocket && writeSocket->is_open() && readSocket->is_open(); }

void RtspHttpSocket::MakeHttpGetMessage(std::ostringstream& out) {
    out << "GET " << urlPath << " HTTP/1.1\r\n";
    out << "CSeq: " << static_cast<unsigned>(nextCSeq++) << "\r\n";
    out << "User-Agent: " << userAgent << "\r\n";
    out << "Host: " << host << "\r\n";
    out << "x-sessioncookie: " << sessionCookie << "\r\n";
    out << "Accept: application/x-rtsp-tunnelled\r\n";
    if (m_auth.hasChallenge) {
        Library::makeDigestAuthorization(m_auth, "GET", urlPath);
        out << "Authorization: " << m_auth.authorization << "\r\n";
    }
    out << "Pragma: no-cache\r\n";
    out << "Cache-Control: no-cache\r\n";
    out << "\r\n";
}

void RtspHttpSocket::MakeHttpPostMessage(std::ostringstream& out) {
    out << "POST " << urlPath << " HTTP/1.1\r\n";
    out << "CSeq: " << static_cast<unsigned>(nextCSeq++) << "\r\n";
    out << "User-Agent: " << userAgent << "\r\n";
    out << "Host: " << host << "\r\n";
    out << "x-sessioncookie: " << sessionCookie << "\r\n";
    out << "Content-Type: application/x-rtsp-tunnelled\r\n";
    if (m_auth.hasChallenge) {
        Library::makeDigestAuthorization(m_auth, "POST", urlPath);
        out << "Authorization: " << m_auth.authorization << "\r\n";
    }
    out << "Pragma: no-cache\r\n";
    out << "Cache-Control: no-cache\r\n";
    out << "Content-Length: 32767\r\n";
    out << "Expires: Sun, 9 Jan 1972 00:00:00 GMT\r\n";
    out << "\r\n";
}

void RtspHttpSocket::MakeRequest(const std::shared_ptr<RtspSocketRequest>& request, std::ostringstream& out) {
    std::ostringstream plain;
    RtspSocket::MakeRequest(request, plain);
    lastRequestText = Library::Base64Encode(plain.str());
    out << lastRequestText;
}

std::string RtspHttpSocket::EncodeControlText(const std::string& plain) { return Library::Base64Encode(plain); }

void RtspHttpSocket::SendCurrentRequest() {
    VLOG_TRACE(Tag(), "RtspHttpSocket::SendCurrentRequest() : START");
    auto text = std::make_shared<const std::string>(lastRequestText);
    QueueWrite(text, [weak = WeakSelf()](const boost::system::error_code& ec, std::size_t) {
        auto self = std::static_pointer_cast<RtspHttpSocket>(weak.lock());
        if (!self || self->closed || !ec) {
            return;
        }
        VLOG_INFO(kLog, "RtspHttpSocket::SendCurrentRequest() : async_write() error! url={}, error={}, message={}",
                  self->LogUrl(), ec.value(), ec.message());
        self->ErrorComplete(ec);
    });
}

void RtspHttpSocket::Connect() {
    VLOG_DEBUG(kLog, "Connect(), url={}", logUrl);
    if (!retryingConnect) {
        httpAuthRetried = false;
    }
    retryingConnect = false;
    auto get = std::make_shared<TcpSocket>(ioContext);
    readSocket = get;
    writeSocket = std::make_shared<TcpSocket>(ioContext);
    readBuffer->consume(readBuffer->size());
    ConnectTcp(*get, [weak = WeakSelf(), get](const boost::system::error_code& ec) {
        auto self = std::static_pointer_cast<RtspHttpSocket>(weak.lock());
        if (!self || self->closed || self->readSocket != get) {
            return;
        }
        self->HandleAsyncConnect(ec);
    });
}

void RtspHttpSocket::HandleAsyncConnect(const boost::system::error_code& ec) {
    VLOG_TRACE(kLog, "RtspHttpSocket::HandleAsyncConnect(), url={}", logUrl);
    if (ec) {
        VLOG_INFO(kLog, "RtspHttpSocket::HandleAsyncConnect() error! url={}, error={}, message={}", logUrl, ec.value(),
                  ec.message());
        link = Link::Idle;
        ErrorComplete(ec);
        return;
    }
    boost::system::error_code optionError;
    readSocket->set_option(boost::asio::socket_base::receive_buffer_size(1024000), optionError);
    if (optionError) {
        VLOG_DEBUG(kLog, "HandleAsyncConnect() : socket set_option(receive_buffer_size) failed() ignore it, url={}",
                   logUrl);
    }
    WriteHttpGet();
}

void RtspHttpSocket::WriteHttpGet() {
    sessionCookie = SecurityUtil::GetRandomStringMD5().substr(0, 22);
    std::ostringstream out;
    MakeHttpGetMessage(out);
    auto text = std::make_shared<const std::string>(out.str());
    WriteRequestLog(*text);
    auto done = [weak = WeakSelf(), text](const boost::system::error_code& ec, std::size_t) {
        auto self = std::static_pointer_cast<RtspHttpSocket>(weak.lock());
        if (!self || self->closed) {
            return;
        }
        if (ec) {
            VLOG_WARN(self->Tag(), "async_write(recv) failed.. url={}, error={}, message={}", self->LogUrl(),
                      ec.value(), ec.message());
            self->link = Link::Idle;
            self->ErrorComplete(ec);
            return;
        }
        self->ReadHttpAnswer();
    };
    if (useSsl) {
        boost::asio::async_write(*readSslStream, boost::asio::buffer(*text),
                                 boost::asio::bind_executor(strand, HoldingStream(readSslStream, std::move(done))));
    } else {
        boost::asio::async_write(*readSocket, boost::asio::buffer(*text), boost::asio::bind_executor(strand, done));
    }
}

void RtspHttpSocket::ReadHttpAnswer() {
    static constexpr char kEnd[] = "\r\n\r\n";
    const auto* begin = reinterpret_cast<const char*>(readBuffer->data());
    const std::string_view buffered(begin, readBuffer->size());
    const auto end = buffered.find(kEnd);
    if (end != std::string_view::npos) {
        const std::string header(buffered.substr(0, end + 4));
        readBuffer->consume(end + 4);
        HandleHttpAnswer(header);
        return;
    }
    if (readBuffer->size() >= limits.maxHeaderBytes) {
        link = Link::Idle;
        ErrorComplete(boost::asio::error::message_size, true);
        return;
    }
    std::size_t room = 4096;
    uint8_t* target = readBuffer->prepare(room);
    AsyncReadSome(target, room, 1,
                  [weak = WeakSelf(), buffer = readBuffer](const boost::system::error_code& ec, std::size_t bytes) {
                      auto self = std::static_pointer_cast<RtspHttpSocket>(weak.lock());
                      if (!self || self->closed) {
                          return;
                      }
                      buffer->commit(bytes);
                      if (ec) {
                          VLOG_WARN(self->Tag(), "RtspHttpSocket::async_read_until(recv) failed.. url={}, error={}, message={}",
                                    self->LogUrl(), ec.value(), ec.message());
                          self->link = Link::Idle;
                          self->ErrorComplete(ec);
                          return;
                      }
                      self->ReadHttpAnswer();
                  });
}

void RtspHttpSocket::HandleHttpAnswer(const std::string& headerText) {
    WriteResponseLog(headerText);
    RtspHeaderTable table;
    std::istringstream in(headerText);
    ParseResponse(in, table);
    const uint16_t status = HttpStatus(table);
    if (status == 200) {
        if (RetriesHttpDigest()) {
            m_auth.retryCount = 0;
        }
        ConnectPost();
        return;
    }
    // One authorised attempt after a challenge, never a loop (also for challenges without qop).
    if (status == 401 && RetriesHttpDigest() && m_auth.GetRetryCount() == 0 && !httpAuthRetried) {
        VLOG_DEBUG(kLog, "HandleAsyncConnect() nStatusCode == RTSP_Unauthorized && m_auth.GetRetryCount() == 0, url={}",
                   logUrl);
        std::vector<std::string> offered;
        const auto range = table.equal_range("www-authenticate");
        for (auto it = range.first; it != range.second; ++it) {
            offered.push_back(it->second);
        }
        const std::string challenge = Library::pickDigestChallenge(offered);
        m_auth.hasChallenge = false;
        m_auth.authorization.clear();
        Library::parseDigestChallenge(m_auth, challenge, user, password);
        httpAuthRetried = true;
        retryingConnect = true;
        Connect();
        return;
    }
    link = Link::Idle;
    if (!pendingRequest) {
        return;
    }
    auto response = std::make_shared<RtspSocketResponse>();
    response->cSeq = 1;
    response->isSuccess = false;
    response->message = "invalid http response";
    response->statusCode = status;
    Complete(response, pendingRequest);
}

void RtspHttpSocket::ConnectPost() {
    auto post = writeSocket;
    ConnectTcp(*post, [weak = WeakSelf(), post](const boost::system::error_code& ec) {
        auto self = std::static_pointer_cast<RtspHttpSocket>(weak.lock());
        if (!self || self->closed || self->writeSocket != post) {
            return;
        }
        self->HandleAsyncConnect2(ec);
    });
}

void RtspHttpSocket::HandleAsyncConnect2(const boost::system::error_code& ec) {
    VLOG_TRACE(kLog, "RtspHttpSocket::HandleAsyncConnect2()");
    if (ec) {
        VLOG_INFO(kLog, "RtspHttpSocket::HandleAsyncConnect2 error! url={}, error={}, message={}", logUrl, ec.value(),
                  ec.message());
        link = Link::Idle;
        ErrorComplete(ec);
        return;
    }
    TunnelEstablished(kLog, "RtspHttpSocket::HTTP connection has been established...url={}");
}

void RtspHttpSocket::TunnelEstablished(const char* logPrefix, const char* logLine) {
    std::ostringstream out;
    MakeHttpPostMessage(out);
    auto text = std::make_shared<const std::string>(out.str());
    WriteRequestLog(*text);
    QueueWrite(text, [weak = WeakSelf(), logPrefix, logLine](const boost::system::error_code& ec, std::size_t) {
        auto self = std::static_pointer_cast<RtspHttpSocket>(weak.lock());
        if (!self || self->closed) {
            return;
        }
        if (ec) {
            VLOG_INFO(logPrefix, "async_write(send) failed.. url={} error={}, message={}", self->LogUrl(), ec.value(),
                      ec.message());
            self->link = Link::Idle;
            self->ErrorComplete(ec);
            return;
        }
        VLOG_DEBUG(logPrefix, fmt::runtime(logLine), self->LogUrl());
        self->link = Link::Established;
        self->SendCurrentRequest();
        self->ReadStart();
    });
}

void RtspHttpSocket::CloseSockets() {
    boost::system::error_code ignored;
    if (writeSocket && writeSocket->is_open()) {
        writeSocket->shutdown(TcpSocket::shutdown_both, ignored);
        writeSocket->close(ignored);
    }
    if (readSocket && readSocket->is_open()) {
        readSocket->shutdown(TcpSocket::shutdown_both, ignored);
        readSocket->close(ignored);
    }
}

void RtspHttpSocket::Close() {
    VLOG_DEBUG(Tag(), "Close(), url={}", logUrl);
    boost::asio::dispatch(strand, [weak = WeakSelf()]() {
        auto self = std::static_pointer_cast<RtspHttpSocket>(weak.lock());
        if (!self) {
            return;
        }
        self->closed.exchange(true);
        if (self->IsConnected()) {
            VLOG_DEBUG(self->Tag(), "CloseInternal(), url={}", self->LogUrl());
        }
        // Also a half-made tunnel: nothing of it may stay open.
        self->CloseSockets();
        self->requestTimer.cancel();
        self->pendingRequest.reset();
        self->eventCallback = nullptr;
        self->ClearWriteQueue();
    });
}

} // namespace Vantora::Rtsp
