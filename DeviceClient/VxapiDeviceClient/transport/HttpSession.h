#pragma once

#include "DeviceCertificateTrust.h"
#include "DigestAuth.h"
#include "MultipartLines.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/buffer_body.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/optional.hpp>
#include <boost/system/error_code.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vantora::Device {

enum class HttpTaskKind : std::int32_t {
    Get = 0,
    Monitor = 1,
    Download = 2,
    FirmwareUpload = 3,
    EncodedUpload = 4,
    EncodedData = 5,
};

// Errors of the session itself (beside the system, TLS and HTTP library errors).
enum class HttpSessionError {
    // The device answered a POST before its body was sent (it never challenged us).
    BodyNotSent = 1,
    // The device's TLS certificate is not trusted: nothing was sent to it.
    CertificateRefused = 2,
};
const boost::system::error_category& httpSessionCategory();
boost::system::error_code make_error_code(HttpSessionError e);

// The device's TLS certificate as the session knew it when it answered.
struct HttpCertificateInfo {
    // Classification and MAC address of the certificate of the last handshake that showed one.
    std::string macAddress;
    std::string result;
    // SHA-256 of the certificate last trusted on this session (or the pin it was given);
    // the device keeps it from one connection to the next.
    std::string fingerprint;
};

// What every callback of a session receives, once per reply.
struct HttpResponse {
    std::string uri;
    bool failed = false;
    boost::system::error_code error;
    std::int32_t status = 200;
    std::string contentType;
    std::string body;
    std::string location;
    bool intermediate = false;
    // Filled on the strand, so that no other thread reads the session's own copy.
    HttpCertificateInfo certificate;
};

using HttpResponseCallback = std::function<void(const std::shared_ptr<HttpResponse>&)>;

struct HttpRequestTask {
    HttpTaskKind kind = HttpTaskKind::Get;
    std::int32_t lastStatus = 200;
    std::string uri;
    std::int32_t timeoutSec = 0;
    std::int32_t retryCount = 0;
    bool acceptJson = false;
    HttpResponseCallback callback;
    std::string filePath;
    // Opened for the uploads only: a stream per request would cost every request its
    // construction.
    std::optional<std::ifstream> uploadStream;
    std::int64_t fileSize = 0;
    std::string data;

    // The session dropped the task (close, reset, a newer event stream): whatever its
    // pending operation yields, it ends with one aborted reply and touches nothing else.
    bool cancelled = false;
    // The final reply was handed over; nothing more reaches the callback.
    bool answered = false;
    // The connection the task's operations run on, so that a late failure never closes
    // a newer connection.
    std::uint64_t connectionId = 0;
    // The request last written carried the POST body.
    bool bodySent = false;
    // The connection on which the task last answered a challenge, and whether it has
    // answered the one fresh challenge a new connection may bring.
    std::uint64_t challengedOn = 0;
    bool challengeRenewed = false;
};

struct HttpIoStruct : std::enable_shared_from_this<HttpIoStruct> {
    using Strand = boost::asio::strand<boost::asio::io_context::executor_type>;
    using TcpStream = boost::beast::tcp_stream;
    using SslStream = boost::beast::ssl_stream<boost::beast::tcp_stream>;
    using Clock = std::chrono::steady_clock;

    static constexpr std::size_t kReadBufferSize = 64 * 1024;

    explicit HttpIoStruct(const Strand& strand);

    TcpStream& tcpStream();
    bool isOpen();

    // The timeout of a plain request (its write and its whole reply): a deadline for `task`
    // that one timer keeps. A request only moves the deadline; the timer waits again when
    // it finds a later one, so back-to-back requests re-arm nothing. When it passes, the
    // connection closes as the stream's own timer would close it.
    void armDeadline(const std::shared_ptr<HttpRequestTask>& task, std::chrono::seconds timeout);
    // Ends `task`'s deadline; true when it had passed (its operation ends with a timeout).
    bool takeDeadline(const std::shared_ptr<HttpRequestTask>& task);
    // The stream's own per-operation timeout, for the connect, the handshake, uploads and
    // the event stream.
    void streamExpiresAfter(std::chrono::seconds timeout);
    void streamExpiresNever();
    // A new stream starts without a timeout.
    void streamReplaced() { streamTimerSet = false; }

    bool isSSL = false;
    // A copy, not a reference: the I/O state may outlive its session in a late handler.
    Strand executor;
    std::shared_ptr<TcpStream> stream;
    std::shared_ptr<SslStream> sslStream;
    std::shared_ptr<boost::asio::ssl::context> sslContext;
    boost::beast::http::request<boost::beast::http::string_body> request;
    // `request` holds the fields every GET to `getFieldsHost` has (Host, User-Agent, Connection).
    bool getFieldsReady = false;
    std::string getFieldsHost;
    boost::beast::http::request<boost::beast::http::buffer_body> uploadRequest;
    std::vector<char> uploadChunk;
    // Reserved once (kReadBufferSize): Beast reads as much as the free room, so an unreserved
    // buffer reads a reply 512 bytes at a time.
    boost::beast::flat_buffer buffer;
    boost::beast::http::response<boost::beast::http::string_body> response;
    boost::optional<boost::beast::http::response_parser<boost::beast::http::empty_body>> headerParser;
    boost::optional<boost::beast::http::response_parser<boost::beast::http::string_body>> bodyParser;
    // Bumped by every connect and close; see HttpRequestTask::connectionId.
    std::uint64_t connectionId = 0;

private:
    void waitForDeadline();
    void onDeadline();

    boost::asio::steady_timer deadlineTimer;
    Clock::time_point deadline = Clock::time_point::max();
    std::weak_ptr<HttpRequestTask> deadlineTask;
    std::uint64_t deadlineWait = 0;  // the wait in progress; an earlier one's completion is stale
    bool deadlineWaiting = false;
    bool deadlineExpired = false;
    bool streamTimerSet = false;
};

// HTTP/1.1 client of one device over one kept-alive TCP or TLS connection. Requests are
// queued and sent one at a time; every handler runs on the session's strand.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    using Callback = HttpResponseCallback;
    using Strand = HttpIoStruct::Strand;

    static const std::string monitorDiffUri;
    static const std::string userAgent;
    static const std::string uploadBoundary;
    static const std::string uploadClosingDelimiter;
    static constexpr std::size_t kUploadChunkSize = 512000;
    // The bound on one reply's body, set on every parser that reads one.
    static constexpr std::size_t kMaxReplyBody = 8 * 1024 * 1024;
    // An event stream has no body limit; a single line of it still has one.
    static constexpr std::size_t kMaxStreamLine = 8 * 1024 * 1024;

    explicit HttpSession(boost::asio::io_context& context);
    // A session whose handlers run on its owner's strand: the owner's handlers and the
    // session's then follow one another with no hand-over between two strands, and a call
    // made on that strand takes effect at once, in the order of the calls.
    HttpSession(boost::asio::io_context& context, const Strand& ownerStrand);
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    void SetConnection(const std::string& host, std::uint16_t port, const std::string& user,
                       const std::string& password, const bool& isSSL, int connectTimeoutSec);
    void Close();

    void HttpGetRequest(const std::string& uri, bool acceptJson, const Callback& callback, int timeoutSec);
    void HttpGetDownload(const std::string& uri, const std::string& filePath, const Callback& callback,
                         int timeoutSec);
    void HttpPostEncodedUpload(const std::string& uri, const std::string& filePath, const Callback& callback,
                               int timeoutSec);
    void HttpPostUpdateFirmware(const std::string& uri, const std::string& filePath, const Callback& callback,
                                int timeoutSec);
    void HttpPostEncodedData(const std::string& uri, const std::string& data, const Callback& callback,
                             int timeoutSec);
    void HttpMonitorRequest(bool schemaBased, bool includeTimestamp, const Callback& callback, int timeoutSec);

    // What the device's TLS certificate must show before anything is written to it: every
    // handshake is judged with JudgeDeviceCertificate, and a refused one ends its task with
    // CertificateRefused. Kept across SetConnection; without a pin the first self-signed
    // certificate is trusted and pinned.
    // Every reply carries the outcome (HttpResponse::certificate).
    void SetCertificateExpectation(const CertificateExpectation& expectation);

private:
    using Task = std::shared_ptr<HttpRequestTask>;
    using Serializer = boost::beast::http::request_serializer<boost::beast::http::buffer_body>;

    class RequestQueue {
    public:
        RequestQueue(HttpSession& owner, const std::string& logPrefix) : owner(owner), logPrefix(logPrefix) {}
        void Request(const Task& task);
        // Ends `task` when it is the one in flight and starts the next.
        void Done(const Task& task);
        // Drops every task and hands them back, the one in flight first.
        std::deque<Task> CancelAll();
        bool IsFront(const Task& task) const { return !tasks.empty() && tasks.front() == task; }

    private:
        HttpSession& owner;
        const std::string& logPrefix;
        std::deque<Task> tasks;
    };

    void queueTask(const Task& task);
    void closeInternal(bool reset);
    void cancelTask(const Task& task);
    void answerCancelled(const Task& task);
    // True when a completion of `task` must stop: the session dropped it meanwhile.
    bool stopIfCancelled(const Task& task);

    void startRequest(const Task& task);
    bool openUploadFileStream(const Task& task);
    void asyncResolve(const Task& task);
    void asyncConnect(const Task& task);
    // Classifies and judges the peer certificate of the handshake just done; false when
    // nothing may be written to this peer.
    bool judgePeerCertificate();
    void asyncWrite(const Task& task, bool reused);
    void fail(boost::system::error_code error, const Task& task, unsigned status);
    // Takes the body by value: a whole reply moves its parsed body in, uncopied.
    void success(const Task& task, const std::string& contentType, std::string body, bool intermediate);
    static bool isConnectionClosedError(const boost::system::error_code& error);
    void closeConnectionOf(const Task& task);

    void asyncRead(const Task& task);
    void asyncReadHeader(const Task& task);
    void asyncReadAll(const Task& task);
    void onReply(const Task& task, bool fromAsyncRead);
    void answerChallenge(const Task& task);

    void asyncReadMultipart(const Task& task);
    bool parseMultipartData(std::vector<MultipartPart>& parts);

    void asyncFileUplaodHeader(const Task& task);
    std::string getMultipartContentHeader(const Task& task) const;
    void asyncFileUplaodContent(const Task& task, const std::shared_ptr<Serializer>& sr);

    template <typename Operation>
    void withStream(Operation&& operation);

    boost::asio::io_context& context;
    HttpIoStruct::Strand strand;
    boost::asio::ip::tcp::resolver resolver;
    std::vector<boost::asio::ip::tcp::endpoint> endpoints;
    std::string host;
    std::string port;
    std::string user;
    std::string password;
    std::int32_t connectTimeoutSec = 0;
    bool isSSL = false;
    CertificateExpectation certExpectation;
    // Written after each TLS handshake in which the device shows a certificate.
    HttpCertificateInfo certificate;
    Library::DigestAuthState digest;
    std::string logPrefix = "[HTTP] ";
    RequestQueue requestQueue;
    std::atomic<int> postedTasks{0};  // queued tasks posted to the strand and not yet in the queue
    std::string streamData;
    std::string streamBoundary;
    std::string partContentType;
    std::shared_ptr<HttpIoStruct> io;
    // The running event stream, outside the queue.
    Task monitorTask;
};

// Runs `operation` on the current stream: TLS when the connection is TLS, else plain TCP.
template <typename Operation>
void HttpSession::withStream(Operation&& operation) {
    if (io->isSSL && io->sslStream) {
        operation(*io->sslStream);
    } else if (io->stream) {
        operation(*io->stream);
    } else {
        operation(*io->sslStream);
    }
}

} // namespace Vantora::Device

namespace boost::system {
template <>
struct is_error_code_enum<Vantora::Device::HttpSessionError> : std::true_type {};
} // namespace boost::system
