#include "HttpSession.h"

#include "DeviceCertificate.h"
#include "Logging.h"
#include "MaskedText.h"
#include "TextCodec.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/write.hpp>

#include <openssl/ssl.h>

#include <cstdio>
#include <cstdlib>

namespace Vantora::Device {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using boost::system::error_code;

namespace {

class HttpSessionCategory final : public boost::system::error_category {
public:
    const char* name() const noexcept override { return "vantora.http"; }
    std::string message(int value) const override {
        switch (static_cast<HttpSessionError>(value)) {
        case HttpSessionError::BodyNotSent:
            return "the device answered before the request body was sent";
        case HttpSessionError::CertificateRefused:
            return "the device's certificate is not trusted";
        }
        return "unknown HTTP session error";
    }
};

bool isPostKind(HttpTaskKind kind) {
    return kind == HttpTaskKind::FirmwareUpload || kind == HttpTaskKind::EncodedUpload ||
           kind == HttpTaskKind::EncodedData;
}

// Upload sources and download targets that cannot be opened or written end with this.
error_code fileError() { return http::make_error_code(http::error::bad_method); }

} // namespace

const boost::system::error_category& httpSessionCategory() {
    static const HttpSessionCategory category;
    return category;
}

boost::system::error_code make_error_code(HttpSessionError e) {
    return {static_cast<int>(e), httpSessionCategory()};
}

const std::string HttpSession::monitorDiffUri =
    "/qjx-cgi/eventstatus.cgi?msubmenu=eventstatus&action=monitordiff";
const std::string HttpSession::userAgent = "Vantora Vxapi Agent(Boost.Beast/306)";
const std::string HttpSession::uploadBoundary = "+=================marqen_vantora_viewer==+";
const std::string HttpSession::uploadClosingDelimiter = "\r\n--" + HttpSession::uploadBoundary + "--\r\n";

HttpIoStruct::HttpIoStruct(const Strand& strand)
    : executor(strand), stream(std::make_shared<TcpStream>(strand)), deadlineTimer(strand) {
    buffer.reserve(kReadBufferSize);
    uploadRequest.body().data = nullptr;
    uploadRequest.body().size = 0;
    uploadRequest.body().more = true;
    response.version(11);
    response.result(http::status::ok);
}

HttpIoStruct::TcpStream& HttpIoStruct::tcpStream() {
    return stream ? *stream : beast::get_lowest_layer(*sslStream);
}

bool HttpIoStruct::isOpen() { return (stream || sslStream) && tcpStream().socket().is_open(); }

void HttpIoStruct::armDeadline(const std::shared_ptr<HttpRequestTask>& task, std::chrono::seconds timeout) {
    if (streamTimerSet) {
        tcpStream().expires_never();
        streamTimerSet = false;
    }
    deadline = Clock::now() + timeout;
    deadlineTask = task;
    deadlineExpired = false;
    // A wait for a later time is moved; one for an earlier time finds this deadline then.
    if (!deadlineWaiting || deadlineTimer.expiry() > deadline) {
        waitForDeadline();
    }
}

bool HttpIoStruct::takeDeadline(const std::shared_ptr<HttpRequestTask>& task) {
    if (deadlineTask.lock() != task) {
        return false;
    }
    const bool expired = deadlineExpired;
    deadlineTask.reset();
    deadline = Clock::time_point::max();
    deadlineExpired = false;
    return expired;
}

void HttpIoStruct::streamExpiresAfter(std::chrono::seconds timeout) {
    tcpStream().expires_after(timeout);
    streamTimerSet = true;
}

void HttpIoStruct::streamExpiresNever() {
    tcpStream().expires_never();
    streamTimerSet = false;
}

void HttpIoStruct::waitForDeadline() {
    deadlineTimer.expires_at(deadline);
    deadlineWaiting = true;
    const std::uint64_t wait = ++deadlineWait;
    // The timer runs on the strand, as every other handler of the session.
    deadlineTimer.async_wait([weak = weak_from_this(), wait](const error_code& ec) {
        const auto self = weak.lock();
        if (!self || wait != self->deadlineWait) {
            return;
        }
        self->deadlineWaiting = false;
        if (!ec) {
            self->onDeadline();
        }
    });
}

void HttpIoStruct::onDeadline() {
    const auto task = deadlineTask.lock();
    if (!task || task->answered || task->cancelled || deadline == Clock::time_point::max()) {
        return;  // nothing in flight: the next request arms the timer again
    }
    if (Clock::now() < deadline) {
        waitForDeadline();
        return;
    }
    deadlineExpired = true;
    deadline = Clock::time_point::max();
    if (stream || sslStream) {
        tcpStream().close();  // the pending operation ends; its handler reports the timeout
    }
}

HttpSession::HttpSession(asio::io_context& context)
    : context(context),
      strand(asio::make_strand(context)),
      resolver(strand),
      requestQueue(*this, logPrefix),
      io(std::make_shared<HttpIoStruct>(strand)) {
    VLOG_DEBUG(logPrefix.c_str(), "HttpSession::HttpSession()");
}

HttpSession::HttpSession(asio::io_context& context, const Strand& ownerStrand)
    : context(context),
      strand(ownerStrand),
      resolver(strand),
      requestQueue(*this, logPrefix),
      io(std::make_shared<HttpIoStruct>(strand)) {
    VLOG_DEBUG(logPrefix.c_str(), "HttpSession::HttpSession()");
}

HttpSession::~HttpSession() {
    VLOG_DEBUG(logPrefix.c_str(), "HttpSession::~HttpSession()");
    // A released session leaves no connection behind, also when a read still waits on it.
    asio::post(strand, [io = io] {
        if (io->stream || io->sslStream) {
            error_code ignored;
            io->tcpStream().socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
            io->tcpStream().close();
        }
    });
}

// ---- public operations -------------------------------------------------------------

void HttpSession::SetConnection(const std::string& newHost, std::uint16_t newPort, const std::string& newUser,
                                const std::string& newPassword, const bool& newIsSSL, int newConnectTimeoutSec) {
    // The caller's thread may not read the session's own prefix, which the strand rewrites.
    const std::string prefix = "[HTTP](" + newHost + ") ";
    VLOG_DEBUG(prefix.c_str(), "Set HTTP connection info :: host={}, port={}, isSSL={}", newHost, newPort, newIsSSL);
    std::weak_ptr<HttpSession> weak = weak_from_this();
    asio::dispatch(strand, [weak, newHost, newPort, newUser, newPassword, ssl = newIsSSL, newConnectTimeoutSec] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        self->closeInternal(true);
        self->logPrefix = "[HTTP](" + newHost + ") ";
        self->host = newHost;
        self->port = std::to_string(newPort);
        self->user = newUser;
        self->password = newPassword;
        self->isSSL = ssl;
        self->connectTimeoutSec = newConnectTimeoutSec;
    });
}

void HttpSession::SetCertificateExpectation(const CertificateExpectation& expectation) {
    std::weak_ptr<HttpSession> weak = weak_from_this();
    asio::dispatch(strand, [weak, expectation] {
        if (auto self = weak.lock()) {
            self->certExpectation = expectation;
            self->certificate.fingerprint = expectation.pinnedFingerprint;
        }
    });
}

void HttpSession::Close() {
    std::weak_ptr<HttpSession> weak = weak_from_this();
    asio::dispatch(strand, [weak] {
        if (auto self = weak.lock()) {
            self->closeInternal(true);
        }
    });
}

namespace {
std::shared_ptr<HttpRequestTask> makeTask(HttpTaskKind kind, const std::string& uri,
                                          const HttpSession::Callback& callback, int timeoutSec) {
    auto task = std::make_shared<HttpRequestTask>();
    task->kind = kind;
    task->lastStatus = 200;
    // Escapes already there stay: parameter values encoded one by one by the command that
    // wrote them reach the device as written, and an encoded '&' or '=' never splits a value.
    task->uri = Library::PercentEncodeTarget(uri, Library::Escapes::Keep);
    task->callback = callback;
    task->timeoutSec = timeoutSec;
    return task;
}
} // namespace

void HttpSession::HttpGetRequest(const std::string& uri, bool acceptJson, const Callback& callback, int timeoutSec) {
    auto task = makeTask(HttpTaskKind::Get, uri, callback, timeoutSec);
    task->acceptJson = acceptJson;
    queueTask(task);
}

void HttpSession::HttpGetDownload(const std::string& uri, const std::string& filePath, const Callback& callback,
                                  int timeoutSec) {
    auto task = makeTask(HttpTaskKind::Download, uri, callback, timeoutSec);
    task->filePath = filePath;
    queueTask(task);
}

void HttpSession::HttpPostEncodedUpload(const std::string& uri, const std::string& filePath,
                                        const Callback& callback, int timeoutSec) {
    auto task = makeTask(HttpTaskKind::EncodedUpload, uri, callback, timeoutSec);
    task->filePath = filePath;
    queueTask(task);
}

void HttpSession::HttpPostUpdateFirmware(const std::string& uri, const std::string& filePath,
                                         const Callback& callback, int timeoutSec) {
    auto task = makeTask(HttpTaskKind::FirmwareUpload, uri, callback, timeoutSec);
    task->filePath = filePath;
    queueTask(task);
}

void HttpSession::HttpPostEncodedData(const std::string& uri, const std::string& data, const Callback& callback,
                                      int timeoutSec) {
    auto task = makeTask(HttpTaskKind::EncodedData, uri, callback, timeoutSec);
    task->data = data;
    queueTask(task);
}

void HttpSession::HttpMonitorRequest(bool schemaBased, bool includeTimestamp, const Callback& callback,
                                     int timeoutSec) {
    auto task = std::make_shared<HttpRequestTask>();
    task->kind = HttpTaskKind::Monitor;
    task->acceptJson = schemaBased;
    task->uri = monitorDiffUri;
    if (includeTimestamp) {
        task->uri += "&IncludeTimestamp=True";
    }
    if (schemaBased) {
        task->uri += "&SchemaBased=True";
    }
    task->callback = callback;
    task->timeoutSec = timeoutSec;
    std::weak_ptr<HttpSession> weak = weak_from_this();
    asio::post(strand, [weak, task] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        // The event stream always runs alone on a fresh connection.
        if (self->monitorTask) {
            self->cancelTask(self->monitorTask);
        }
        self->monitorTask = task;
        self->closeInternal(false);
        self->asyncResolve(task);
    });
}

void HttpSession::queueTask(const Task& task) {
    // On the strand a GET over the open connection joins the queue at once: nothing on its
    // way to the socket can answer it there, so its callback still never runs inside this
    // call, and it is one hand-over less per request. An upload may fail on its file at once
    // and a new connection replaces the stream, so those are posted; while one is on its
    // way, a later request is posted behind it so that the queue keeps the order of calls.
    if (!isPostKind(task->kind) && strand.running_in_this_thread() && io->isOpen() && postedTasks.load() == 0) {
        requestQueue.Request(task);
        return;
    }
    ++postedTasks;
    std::weak_ptr<HttpSession> weak = weak_from_this();
    asio::post(strand, [weak, task] {
        if (auto self = weak.lock()) {
            --self->postedTasks;
            self->requestQueue.Request(task);
        }
    });
}

// ---- queue, close and cancel ------------------------------------------------------

void HttpSession::RequestQueue::Request(const Task& task) {
    tasks.push_back(task);
    VLOG_DEBUG(logPrefix.c_str(), "HTTP Request Start:: queue count = {}", tasks.size());
    if (tasks.size() == 1) {
        owner.startRequest(task);
    }
}

void HttpSession::RequestQueue::Done(const Task& task) {
    if (tasks.empty() || tasks.front() != task) {
        return;
    }
    tasks.pop_front();
    VLOG_DEBUG(logPrefix.c_str(), "HTTP Request Done:: queue count = {}", tasks.size());
    if (!tasks.empty()) {
        owner.startRequest(tasks.front());
    }
}

std::deque<HttpSession::Task> HttpSession::RequestQueue::CancelAll() {
    if (tasks.empty()) {
        return {};
    }
    VLOG_DEBUG(logPrefix.c_str(), "Clear all request queue, count={}", tasks.size());
    std::deque<Task> dropped;
    dropped.swap(tasks);
    return dropped;
}

void HttpSession::closeInternal(bool reset) {
    VLOG_DEBUG(logPrefix.c_str(), "Close internally HTTP session :: host={}, port={}, isSSL={}, reset={}", host,
               port, isSSL, reset);
    if (reset) {
        for (const auto& task : requestQueue.CancelAll()) {
            cancelTask(task);
        }
        if (monitorTask) {
            cancelTask(monitorTask);
            monitorTask.reset();
        }
    }
    if (io->stream || io->sslStream) {
        error_code ignored;
        io->tcpStream().socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        io->tcpStream().close();
    }
    ++io->connectionId;
    if (reset) {
        digest.hasChallenge = false;
        digest.authorization.clear();
    } else {
        digest.retryCount = 0;
    }
    io->buffer.consume(io->buffer.size());
    streamData.clear();
}

// Every dropped task still gets its one answer, later on the strand and never inside the
// call that dropped it.
void HttpSession::cancelTask(const Task& task) {
    task->cancelled = true;
    std::weak_ptr<HttpSession> weak = weak_from_this();
    asio::post(strand, [weak, task] {
        if (auto self = weak.lock()) {
            self->answerCancelled(task);
        }
    });
}

void HttpSession::answerCancelled(const Task& task) {
    if (task->answered) {
        return;
    }
    task->answered = true;
    auto response = std::make_shared<HttpResponse>();
    response->uri = task->uri;
    response->failed = true;
    response->error = asio::error::operation_aborted;
    response->certificate = certificate;
    if (task->callback) {
        task->callback(response);
    }
}

bool HttpSession::stopIfCancelled(const Task& task) {
    if (!task->cancelled && !task->answered) {
        return false;
    }
    answerCancelled(task);
    return true;
}

void HttpSession::closeConnectionOf(const Task& task) {
    // A completion that arrives after its connection was replaced leaves the new one alone.
    if (task->connectionId == io->connectionId) {
        closeInternal(false);
    }
}

// ---- sending ---------------------------------------------------------------------

void HttpSession::startRequest(const Task& task) {
    if (task->kind == HttpTaskKind::FirmwareUpload || task->kind == HttpTaskKind::EncodedUpload) {
        if (!openUploadFileStream(task)) {
            closeInternal(false);
            fail(fileError(), task, 200);
            return;
        }
    }
    if (!io->isOpen()) {
        VLOG_DEBUG(logPrefix.c_str(), "startRequest()::asyncResolve() :: uri={}, is_open={}", masked(task->uri),
                   false);
        asyncResolve(task);
    } else {
        VLOG_DEBUG(logPrefix.c_str(), "startRequest()::asyncWrite() :: uri={}, is_open={}", masked(task->uri), true);
        task->connectionId = io->connectionId;
        asyncWrite(task, true);
    }
}

bool HttpSession::openUploadFileStream(const Task& task) {
    // A resent upload starts again from a freshly opened file.
    task->uploadStream.emplace(task->filePath, std::ios::in | std::ios::binary);
    std::ifstream& file = *task->uploadStream;
    if (file.is_open() && file.good()) {
        file.seekg(0, std::ios::end);
        const auto end = file.tellg();
        file.seekg(0, std::ios::beg);
        if (end >= 0 && file.good()) {
            task->fileSize = static_cast<std::int64_t>(end);
            return true;
        }
    }
    VLOG_WARN(logPrefix.c_str(), "Can not open upload filestream, path={}", task->filePath);
    return false;
}

void HttpSession::asyncResolve(const Task& task) {
    VLOG_TRACE(logPrefix.c_str(), "Start asyncResolve()");
    // A numeric address needs no look-up, and no trip to the resolver's thread and back.
    error_code notNumeric;
    const auto address = asio::ip::make_address(host, notNumeric);
    if (!notNumeric) {
        char* end = nullptr;
        const unsigned long number = std::strtoul(port.c_str(), &end, 10);
        if (end != port.c_str() && *end == '\0' && number <= 65535) {
            endpoints.assign(1, asio::ip::tcp::endpoint(address, static_cast<unsigned short>(number)));
            asyncConnect(task);
            return;
        }
    }
    std::weak_ptr<HttpSession> weak = weak_from_this();
    resolver.async_resolve(
        host, port, [weak, io = io, task](const error_code& ec, asio::ip::tcp::resolver::results_type results) {
            auto self = weak.lock();
            if (!self || self->stopIfCancelled(task)) {
                return;
            }
            if (ec) {
                VLOG_DEBUG(self->logPrefix.c_str(), "Failed async_resolve() :: uri={}, ec={}", masked(task->uri),
                           ec.message());
                self->fail(ec, task, 200);
                return;
            }
            self->endpoints.assign(results.begin(), results.end());
            self->asyncConnect(task);
        });
}

void HttpSession::asyncConnect(const Task& task) {
    io->stream.reset();
    io->sslStream.reset();
    io->sslContext.reset();
    io->isSSL = isSSL;
    // Nothing read on an earlier connection may be taken for a reply on this one.
    io->buffer.consume(io->buffer.size());
    ++io->connectionId;
    task->connectionId = io->connectionId;
    if (isSSL) {
        // Devices mostly present self-signed certificates: the handshake is not verified,
        // the certificate is classified afterwards and the device client decides.
        io->sslContext = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
        io->sslContext->set_verify_mode(asio::ssl::verify_none);
        error_code ignored;
        io->sslContext->set_default_verify_paths(ignored);
        io->sslStream = std::make_shared<HttpIoStruct::SslStream>(strand, *io->sslContext);
    } else {
        io->stream = std::make_shared<HttpIoStruct::TcpStream>(strand);
    }
    io->streamReplaced();
    io->streamExpiresAfter(std::chrono::seconds(connectTimeoutSec));
    std::weak_ptr<HttpSession> weak = weak_from_this();
    io->tcpStream().async_connect(endpoints, [weak, io = io, task](const error_code& ec,
                                                                   const asio::ip::tcp::endpoint&) {
        auto self = weak.lock();
        if (!self || self->stopIfCancelled(task)) {
            return;
        }
        if (ec) {
            VLOG_DEBUG(self->logPrefix.c_str(), "Failed async_connect() :: uri={}, ec={}", masked(task->uri),
                       ec.message());
            self->fail(ec, task, 200);
            return;
        }
        if (!io->isSSL || !io->sslStream) {
            self->asyncWrite(task, false);
            return;
        }
        VLOG_DEBUG(self->logPrefix.c_str(), "asyncConnect() :: Handshaking for SSL");
        error_code ignored;
        io->tcpStream().socket().set_option(asio::ip::tcp::no_delay(true), ignored);
        io->sslStream->async_handshake(asio::ssl::stream_base::client, [weak, io, task](const error_code& ec2) {
            auto self2 = weak.lock();
            if (!self2 || self2->stopIfCancelled(task)) {
                return;
            }
            if (ec2) {
                VLOG_DEBUG(self2->logPrefix.c_str(), "Failed async_handshake() :: uri={}, ec={}", masked(task->uri),
                           ec2.message());
                self2->fail(ec2, task, 200);
                return;
            }
            if (!self2->judgePeerCertificate()) {
                // Not even the request line goes out: with a challenge held it would carry
                // the device's credentials to whoever answers here.
                self2->closeConnectionOf(task);
                self2->fail(HttpSessionError::CertificateRefused, task, 200);
                return;
            }
            self2->asyncWrite(task, false);
        });
    });
}

bool HttpSession::judgePeerCertificate() {
    X509* peer = SSL_get1_peer_certificate(io->sslStream->native_handle());
    if (peer == nullptr) {
        VLOG_WARN(logPrefix.c_str(), "The device showed no TLS certificate");
        return false;
    }
    CertificateFindings findings;
    certificate.result = DeviceCertificate::getInstance().CheckDeviceCertificate(peer, certificate.macAddress);
    findings.result = certificate.result;
    findings.macAddress = certificate.macAddress;
    findings.fingerprint = DeviceCertificate::Fingerprint(peer);
    char subject[256] = {};
    X509_NAME_oneline(X509_get_subject_name(peer), subject, sizeof(subject));
    VLOG_DEBUG(logPrefix.c_str(), "HTTPS CERT X509 NAME::{}", subject);
    X509_free(peer);

    const CertificateVerdict verdict = JudgeDeviceCertificate(findings, certExpectation);
    if (!verdict.trusted) {
        return false;
    }
    // Later handshakes of this session must show the same certificate (or a maker one).
    certExpectation.pinnedFingerprint = verdict.fingerprint;
    certExpectation.registering = false;
    certificate.fingerprint = verdict.fingerprint;
    return true;
}

void HttpSession::asyncWrite(const Task& task, bool reused) {
    const bool post = isPostKind(task->kind);
    auto& request = io->request;
    // A GET keeps the fields every request has from the one before; a POST starts afresh.
    if (post || !io->getFieldsReady || io->getFieldsHost != host) {
        request = {};
        request.version(11);
        request.set(http::field::host, host);
        request.set(http::field::user_agent, userAgent);
        request.set(http::field::connection, "keep-alive");
        io->getFieldsReady = !post;
        io->getFieldsHost = host;
    } else {
        request.erase(http::field::accept);
        request.erase(http::field::authorization);
    }
    request.method(post ? http::verb::post : http::verb::get);
    request.target(task->uri);
    if (task->acceptJson) {
        request.set(http::field::accept, "application/json");
    }
    task->bodySent = false;
    if (digest.hasChallenge) {
        Library::makeDigestAuthorization(digest, post ? "POST" : "GET", task->uri);
        request.set(http::field::authorization, digest.authorization);
        if (task->kind == HttpTaskKind::EncodedUpload || task->kind == HttpTaskKind::EncodedData) {
            std::string raw;
            if (task->kind == HttpTaskKind::EncodedUpload) {
                raw.resize(static_cast<std::size_t>(task->fileSize));
                std::ifstream& file = *task->uploadStream;  // opened when the task started
                file.clear();
                file.seekg(0, std::ios::beg);
                file.read(raw.data(), static_cast<std::streamsize>(raw.size()));
                if (file.gcount() != static_cast<std::streamsize>(raw.size())) {
                    VLOG_WARN(logPrefix.c_str(), "Can not open upload filestream, path={}", task->filePath);
                    closeInternal(false);
                    fail(fileError(), task, 200);
                    return;
                }
            } else {
                raw = task->data;
            }
            std::string body = Library::PercentEncodeTarget(Library::Base64Encode(raw));
            request.content_length(body.size());
            request.set(http::field::content_type, "application/x-www-form-urlencoded; charset=utf-8");
            VLOG_DEBUG(logPrefix.c_str(), "Read encodedUpload ContentLength={}", body.size());
            request.body() = std::move(body);
            task->bodySent = true;
        } else if (task->kind == HttpTaskKind::FirmwareUpload) {
            task->bodySent = true;
            asyncFileUplaodHeader(task);
            return;
        }
    } else if (post) {
        // The body goes only with an Authorization header, on the resend after the challenge.
        request.content_length(0);
    }
    io->armDeadline(task, std::chrono::seconds(task->timeoutSec));
    std::weak_ptr<HttpSession> weak = weak_from_this();
    auto onWritten = [weak, io = io, task, reused](error_code ec, std::size_t) {
        auto self = weak.lock();
        // The deadline goes on over the reply; anything else ends it here.
        const bool readsOn = !ec && self && !task->cancelled && !task->answered && task->kind != HttpTaskKind::Monitor;
        if (!readsOn && io->takeDeadline(task)) {
            ec = beast::error::timeout;
        }
        if (!self || self->stopIfCancelled(task)) {
            return;
        }
        if (ec) {
            const bool current = task->connectionId == io->connectionId;
            const bool open = current && io->isOpen();
            const bool wasClosed = isConnectionClosedError(ec);
            const bool ovClosed = !open || wasClosed;
            VLOG_DEBUG(self->logPrefix.c_str(),
                       "http_async_write() failed :: uri={}, ec={}, open={}, wasClosed={}, ovClosed={}",
                       masked(task->uri), ec.message(), open, wasClosed, ovClosed);
            if (ovClosed && reused) {
                self->asyncConnect(task);
            } else {
                self->fail(ec, task, 200);
            }
            return;
        }
        if (task->kind == HttpTaskKind::Monitor) {
            self->asyncReadHeader(task);
        } else {
            self->asyncRead(task);
        }
    };
    withStream([&](auto& stream) { http::async_write(stream, io->request, std::move(onWritten)); });
}

// ---- results ---------------------------------------------------------------------

bool HttpSession::isConnectionClosedError(const error_code& error) {
    return error == http::error::end_of_stream || error == asio::error::eof ||
           error == asio::error::connection_reset || error == asio::error::connection_aborted ||
           error == asio::error::connection_refused;
}

void HttpSession::fail(error_code error, const Task& task, unsigned status) {
    if (stopIfCancelled(task)) {
        return;
    }
    const bool socketClosed = isConnectionClosedError(error);
    VLOG_DEBUG(logPrefix.c_str(), "Failed a HTTP request :: uri={}, ec={}, status={}, socketClosed={}/{}",
               masked(task->uri), error.message(), status, socketClosed, error == http::error::end_of_stream);
    if (socketClosed) {
        closeConnectionOf(task);
        VLOG_DEBUG(logPrefix.c_str(), "HTTP error::end_of_stream, check retry count={}", task->retryCount);
        if (task->retryCount == 0) {
            task->retryCount = 1;
            startRequest(task);
            return;
        }
    } else if (error) {
        // After a transport, TLS or parse error the stream may still hold part of a reply:
        // it is never reused, so a later request cannot read an old answer.
        closeConnectionOf(task);
    }
    if (isPostKind(task->kind)) {
        closeConnectionOf(task);
    }
    requestQueue.Done(task);
    if (monitorTask == task) {
        monitorTask.reset();
    }
    auto response = std::make_shared<HttpResponse>();
    response->uri = task->uri;
    response->failed = status != 200 || static_cast<bool>(error);
    response->error = error;
    response->status = static_cast<std::int32_t>(status);
    response->certificate = certificate;
    if (status == 301 || status == 302) {
        const auto location = io->response.find(http::field::location);
        if (location != io->response.end()) {
            response->location = std::string(location->value());
        }
    }
    task->answered = true;
    if (task->callback) {
        task->callback(response);
    }
}

void HttpSession::success(const Task& task, const std::string& contentType, std::string body,
                          bool intermediate) {
    if (stopIfCancelled(task)) {
        return;
    }
    VLOG_DEBUG(logPrefix.c_str(), "HTTP request returned OK :: contentType={}, uri={}", contentType,
               masked(task->uri));
    auto response = std::make_shared<HttpResponse>();
    response->uri = task->uri;
    response->contentType = contentType;
    response->intermediate = intermediate;
    response->certificate = certificate;
    if (task->kind == HttpTaskKind::Download) {
        std::FILE* file = std::fopen(task->filePath.c_str(), "wb");
        if (file == nullptr) {
            VLOG_WARN(logPrefix.c_str(), "Can not open file to write, path={}", task->filePath);
            response->failed = true;
            response->error = fileError();
        } else {
            // A download that did not reach the disk whole is not a success.
            const bool written = std::fwrite(body.data(), 1, body.size(), file) == body.size();
            const bool closed = std::fclose(file) == 0;
            if (!written || !closed) {
                VLOG_WARN(logPrefix.c_str(), "Can not open file to write, path={}", task->filePath);
                response->failed = true;
                response->error = fileError();
            }
        }
    } else {
        VLOG_TRACE(logPrefix.c_str(), "HTTP response={}{}", "\n", masked(body));
        response->body = std::move(body);
    }
    if (!intermediate && isPostKind(task->kind)) {
        closeConnectionOf(task);
    }
    if (!intermediate) {
        requestQueue.Done(task);
        if (monitorTask == task) {
            monitorTask.reset();
        }
        task->answered = true;
    }
    if (task->callback) {
        task->callback(response);
    }
}

} // namespace Vantora::Device
