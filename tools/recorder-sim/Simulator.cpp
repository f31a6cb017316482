/*
 * Plays a recorder or camera over HTTP and HTTPS, with faults that can be switched on while it
 * runs. Accept makes a Connection per socket, which reads one request at a time, passes it to
 * Impl::Handle and carries out the Outcome it gets back. Connections, streams and held replies
 * belong to a single I/O thread, so the public calls reach them through RunOnIo; faults, session
 * keys and the stream count have mutexes of their own. Start has to succeed before anything is
 * served, and Stop is final.
 */
#include "Simulator.h"

#include "CgiRequest.h"
#include "DigestAuthenticator.h"
#include "EventScript.h"
#include "FaultSet.h"
#include "RecorderRtspServer.h"
#include "ReplyBuilder.h"
#include "SelfSignedCertificate.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <openssl/rand.h>
#include <openssl/ssl.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <type_traits>

namespace RecorderSim {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace {

// The attributes document with the first attribute `name` given `value`, everything else as built.
std::string WithAttributeValue(std::string body, const std::string& name, long long value) {
    // The key spans the name and the start of its value, so only an attribute written in this
    // order is found; a missing one leaves the body as it was. With MaxChannel and 64, value="16"
    // after that name becomes value="64".
    const std::string key = "name=\"" + name + "\" value=\"";
    const auto at = body.find(key);
    if (at != std::string::npos) {
        const auto begin = at + key.size();
        const auto end = body.find('"', begin);
        body.replace(begin, end - begin, std::to_string(value));
    }
    return body;
}

// Stands both in the Content-Type header of the multipart replies and in front of their parts; the
// two must agree or a client cannot split the stream.
constexpr const char* kBoundary = "SimEventBoundary";
// Passing this limit ends in a 431 answer, passing the body limit below in a 413; see OnRequest.
constexpr std::uint32_t kHeaderLimit = 8192;
constexpr std::uint64_t kBodyLimit = 8ull * 1024 * 1024;
constexpr auto kHandshakeTimeout = std::chrono::seconds(30);
// Bounds the wait for the peer's half of the TLS close, so a silent client cannot keep the
// connection alive.
constexpr auto kTlsCloseTimeout = std::chrono::seconds(2);

using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;
using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

// What Handle decides and OnRequest carries out. `response` is set for Answer and Hold only.
// Silent sends nothing but keeps the socket open, Drop closes without an answer, and Hold keeps a
// ready answer back until releaseHeldReplies.
struct Outcome {
    enum class Kind { Answer, Silent, Drop, Stream, Hold, Parts };
    Kind kind = Kind::Answer;
    std::shared_ptr<Response> response;
    std::vector<std::string> parts;  // Parts: the multipart reply's contents, then the end
    bool closeAfterWrite = false;
    bool streamJson = false;
    bool streamTimestamp = false;
};

// Writes 16 random bytes as two hex digits each, high half first, so 0xa7 gives "a7" and the key
// has 32 characters. The throw ends up in the I/O thread's catch, and that request gets no answer.
std::string RandomKey() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        throw std::runtime_error("no random bytes");
    }
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 0x0f];
    }
    return out;
}

std::string_view View(beast::string_view text) { return std::string_view(text.data(), text.size()); }

// An IPv6 address needs brackets in a URL, or its colons would run into the port: ::1 becomes
// [::1].
std::string HostForUrl(const asio::ip::address& address) {
    if (address.is_v6()) {
        return "[" + address.to_string() + "]";
    }
    return address.to_string();
}

} // namespace

// A connection without its stream type, so that plain and TLS ones can share the maps in Impl. It
// lives as long as a pending handler or heldReplies holds a shared pointer to it; the maps hold
// weak ones. Its calls come on the I/O thread, so its state needs no lock.
class ConnectionBase : public std::enable_shared_from_this<ConnectionBase> {
public:
    ConnectionBase(std::uint64_t id, bool tls) : id(id), tls(tls) {}
    virtual ~ConnectionBase() = default;

    virtual void Begin() = 0;
    virtual void Abort() = 0;
    virtual void Reset() = 0;
    virtual void StreamSend(std::string data) = 0;
    virtual void StreamEnd() = 0;
    virtual void ReleaseHeld() = 0;
    virtual asio::ip::address LocalAddress() = 0;

    const std::uint64_t id;
    const bool tls;
    // Set from the Stream outcome before the connection is registered; the push calls read it to
    // choose JSON or text for this client.
    bool streamJson = false;
    bool streamTimestamp = false;
    bool isStream = false;
};

// Members are built in the order of declaration, so `config` must stay first: log, operations,
// security and profiles are constructed from it.
struct Simulator::Impl {
    explicit Impl(SimConfig c) : config(std::move(c)), log(config.requestLogFile), operations(config) {}
    ~Impl() { Stop(); }

    bool Start(std::string* error);
    void Stop();
    void Accept(tcp::acceptor& acceptor, bool tls);
    Outcome Handle(ConnectionBase& connection, const Request& request);
    // How the body of this request is read: slowly only for a firmware upload while the
    // slow-read mode is on.
    SlowRead BodyPace(const http::request_parser<http::string_body>& parser);
    void LogBadRequest(ConnectionBase& connection, unsigned status);
    void StreamOpened(const std::shared_ptr<ConnectionBase>& connection);
    void ReplyHeld(const std::shared_ptr<ConnectionBase>& connection);
    void ConnectionFinished(ConnectionBase& connection);
    bool CloseAfterReached(std::size_t answered);
    std::string SessionKey(const FaultSet& faults);
    void UpdateStreamCount();

    // Runs `f` on the I/O thread and waits for it; does nothing once stopped.
    template <typename F>
    void RunOnIo(F&& f) {
        // Holding lifeMutex until the task is done keeps Stop from ending the I/O context
        // underneath it. For the same reason `f` must not call anything that takes lifeMutex, such
        // as running() or another RunOnIo: on the I/O thread that would wait for ever.
        std::lock_guard<std::mutex> lock(lifeMutex);
        if (!started || stopped) {
            return;
        }
        // The posted lambda may refer to this local task because get() does not return before it
        // has run; get() also rethrows in the caller whatever `f` threw.
        std::packaged_task<void()> task(std::forward<F>(f));
        auto done = task.get_future();
        asio::post(*ioc, [&task] { task(); });
        done.get();
    }

    SimConfig config;
    RequestLog log;
    DeviceOperations operations;
    MaintenanceOperations maintenance;
    SecurityOperations security{config.user};
    FirmwareOperations firmware;
    ProfileOperations profiles{config};

    mutable std::mutex faultMutex;
    FaultSet faults;

    // Guards the start and stop sequences as a whole. Stop joins the I/O thread while holding it,
    // so no handler may lock it.
    mutable std::mutex lifeMutex;
    bool started = false;
    bool stopped = false;

    // Declared before the I/O context: TLS streams refer to it until the context is gone.
    std::unique_ptr<ssl::context> sslContext;
    std::string certificatePem;
    std::unique_ptr<asio::io_context> ioc;
    std::unique_ptr<tcp::acceptor> plainAcceptor;
    std::unique_ptr<tcp::acceptor> tlsAcceptor;
    std::thread thread;
    // Atomic because port() and tlsPort() read without a lock; 0 until the acceptor is bound, and
    // tlsPort() stays 0 without TLS.
    std::atomic<unsigned short> httpPort{0};
    std::atomic<unsigned short> httpsPort{0};

    // I/O-thread state.
    std::unique_ptr<DigestAuthenticator> auth;
    std::unique_ptr<ReplyBuilder> replies;
    bool stopping = false;
    std::uint64_t nextConnection = 1;
    // Counts over all connections together; requests refused as malformed HTTP never reach Handle
    // and are not included.
    long long requestCount = 0;
    std::map<std::uint64_t, std::weak_ptr<ConnectionBase>> connections;
    std::map<std::uint64_t, std::weak_ptr<ConnectionBase>> streams;
    // In arrival order; held strongly, as nothing else is pending on such a connection.
    std::vector<std::shared_ptr<ConnectionBase>> heldReplies;

    // Guards sessionKeys: the I/O thread adds to it, while issuedSessionKeys() and the RTSP
    // server's issuedKeys callback copy it.
    mutable std::mutex keyMutex;
    std::vector<std::string> sessionKeys;

    std::unique_ptr<RecorderRtspServer> rtspServer;

    mutable std::mutex streamMutex;
    mutable std::condition_variable streamChanged;
    // A copy of streams.size() that other threads can read and wait on, as `streams` itself
    // belongs to the I/O thread.
    std::size_t streamCount = 0;
};

namespace {

// One client connection over a plain or a TLS stream. Each asynchronous handler captures Self(),
// which keeps the object alive until the last handler is gone. Answers and reads take turns; only
// an event stream reads and writes side by side, the read serving to notice that the client has
// left.
template <class Stream>
class Connection final : public ConnectionBase {
    static constexpr bool kTls = std::is_same_v<Stream, TlsStream>;

public:
    Connection(Simulator::Impl& impl, std::uint64_t id, Stream&& stream)
        : ConnectionBase(id, kTls),
          m_impl(impl),
          m_stream(std::move(stream)),
          m_paceTimer(beast::get_lowest_layer(m_stream).get_executor()) {}

    // Kept apart from the constructor because Self() works only once a shared_ptr owns the object.
    void Begin() override {
        if constexpr (kTls) {
            auto self = Self();
            Lowest().expires_after(kHandshakeTimeout);
            m_stream.async_handshake(ssl::stream_base::server, [self](beast::error_code ec) {
                // The handshake deadline would otherwise also cut short the later reads and
                // writes.
                self->Lowest().expires_never();
                if (ec) {
                    self->Finish();
                    return;
                }
                self->ReadRequest();
            });
        } else {
            ReadRequest();
        }
    }

    // Stop calls this while walking `connections`, so it leaves out Finish, whose
    // ConnectionFinished would erase entries from that map during the walk. With m_finished set, a
    // later Finish does nothing.
    void Abort() override {
        beast::error_code ec;
        Socket().close(ec);
        m_finished = true;
    }

    void Reset() override {
        if (m_finished) {
            return;
        }
        // Linger with a zero timeout makes close() discard unsent data and send a reset.
        // Finish(true) skips the shutdown, which would announce a normal end first.
        beast::error_code ec;
        Socket().set_option(asio::socket_base::linger(true, 0), ec);
        Finish(true);
    }

    // Starts a write only if none is running, as two overlapping writes could mix their bytes on
    // one stream. Data for a closing or finished connection is dropped without notice.
    void StreamSend(std::string data) override {
        if (m_finished || m_closing) {
            return;
        }
        m_queue.push_back(std::move(data));
        if (!m_writing) {
            WriteNext();
        }
    }

    void StreamEnd() override {
        if (m_finished || m_closing) {
            return;
        }
        StreamSend(std::string("--") + kBoundary + "--\r\n");
        // Setting the flag after StreamSend is early enough: a write's handler never runs inside
        // the call that starts it, so WriteNext sees the flag once the queue is empty.
        m_closeWhenWritten = true;
    }

    void ReleaseHeld() override {
        if (!m_held || m_finished) {
            return;
        }
        // Taken out first, so a second release finds nothing and cannot send the answer twice.
        auto response = std::move(m_held);
        m_held.reset();
        WriteResponse(response, m_heldClose);
    }

    asio::ip::address LocalAddress() override {
        beast::error_code ec;
        const auto endpoint = Socket().local_endpoint(ec);
        return ec ? asio::ip::make_address("127.0.0.1") : endpoint.address();
    }

private:
    std::shared_ptr<Connection> Self() { return std::static_pointer_cast<Connection>(shared_from_this()); }
    beast::tcp_stream& Lowest() { return beast::get_lowest_layer(m_stream); }
    tcp::socket& Socket() { return Lowest().socket(); }

    void ReadRequest() {
        auto self = Self();
        // A parser takes one message only, so each request gets a new one. m_buffer stays, as it
        // may already hold bytes of the next request.
        m_parser.emplace();
        m_parser->header_limit(kHeaderLimit);
        m_parser->body_limit(kBodyLimit);
        m_readPending = true;
        http::async_read_header(m_stream, m_buffer, *m_parser, [self](beast::error_code ec, std::size_t) {
            self->m_readPending = false;
            if (ec || self->m_parser->is_done()) {
                self->OnRequest(ec);
                return;
            }
            const SlowRead pace = self->m_impl.BodyPace(*self->m_parser);
            if (pace.pieceBytes > 0) {
                self->m_bodyBytes = 0;
                self->FeedBuffered(pace);
                return;
            }
            self->m_readPending = true;
            http::async_read(self->m_stream, self->m_buffer, *self->m_parser,
                             [self](beast::error_code ec2, std::size_t) {
                                 self->m_readPending = false;
                                 self->OnRequest(ec2);
                             });
        });
    }

    // The slow read: what the header read already buffered, then at most `pieceBytes` per
    // read with `delay` between reads.
    void FeedBuffered(SlowRead pace) {
        // put() may take only part of what it is offered, hence the loop; 0 bytes taken without an
        // error means it needs more input.
        while (m_buffer.size() > 0 && !m_parser->is_done()) {
            beast::error_code ec;
            const std::size_t used = m_parser->put(m_buffer.data(), ec);
            if (ec) {
                OnRequest(ec);
                return;
            }
            if (used == 0) {
                break;
            }
            m_buffer.consume(used);
            m_bodyBytes += used;
        }
        // Reports the running total of this body, not the size of the last piece.
        m_impl.firmware.NoteBodyBytes(m_bodyBytes);
        if (m_parser->is_done()) {
            OnRequest({});
            return;
        }
        ReadPiece(pace);
    }

    // Reads at most one piece, feeds it to the parser, waits and calls itself again. With
    // pieceBytes 1000 and 2500 body bytes still to come, that takes at least three reads with a
    // pause between each two; after the last byte OnRequest runs without a pause.
    void ReadPiece(SlowRead pace) {
        auto self = Self();
        m_piece.resize(pace.pieceBytes);
        m_readPending = true;
        m_stream.async_read_some(asio::buffer(m_piece), [self, pace](beast::error_code ec, std::size_t got) {
            self->m_readPending = false;
            if (ec || self->m_closing) {
                self->Finish();
                return;
            }
            std::size_t offset = 0;
            while (offset < got && !self->m_parser->is_done()) {
                beast::error_code putError;
                const std::size_t used = self->m_parser->put(asio::buffer(self->m_piece.data() + offset, got - offset),
                                                             putError);
                if (putError) {
                    self->OnRequest(putError);
                    return;
                }
                if (used == 0) {
                    break;
                }
                offset += used;
            }
            self->m_bodyBytes += offset;
            self->m_impl.firmware.NoteBodyBytes(self->m_bodyBytes);
            if (self->m_parser->is_done()) {
                self->OnRequest({});
                return;
            }
            self->m_paceTimer.expires_after(pace.delay);
            self->m_paceTimer.async_wait([self, pace](beast::error_code waitError) {
                // Closing the connection does not cancel the timer, so a wait can end afterwards;
                // m_finished stops the reading there.
                if (waitError || self->m_finished) {
                    return;
                }
                self->ReadPiece(pace);
            });
        });
    }

    void OnRequest(beast::error_code ec) {
        if (ec) {
            if (ec == http::error::header_limit || ec == http::error::body_limit) {
                Refuse(ec == http::error::body_limit ? http::status::payload_too_large
                                                     : http::status::request_header_fields_too_large);
                return;
            }
            // The category tells a malformed request from a network failure: errors of Beast's
            // HTTP category earn a 400, except end_of_stream and partial_message, where the peer
            // has stopped sending. A client that closes an idle connection gives end_of_stream and
            // is simply finished.
            const bool grammar = ec.category() == beast::error_code(http::error::bad_target).category();
            if (grammar && ec != http::error::end_of_stream && ec != http::error::partial_message) {
                Refuse(http::status::bad_request);
                return;
            }
            Finish();
            return;
        }
        // release() moves the message out, so m_parser must not be read again before ReadRequest
        // renews it.
        const Request request = m_parser->release();
        Outcome outcome = m_impl.Handle(*this, request);
        switch (outcome.kind) {
        case Outcome::Kind::Answer:
            WriteResponse(outcome.response, outcome.closeAfterWrite || !request.keep_alive());
            break;
        case Outcome::Kind::Silent:
            // The pending read keeps the unanswered connection alive and notices when the client
            // gives up.
            WatchForClose();
            break;
        case Outcome::Kind::Drop:
            Finish();
            break;
        case Outcome::Kind::Hold:
            // Nothing is read meanwhile: the client sends its next request only after this answer.
            m_held = outcome.response;
            // The request is gone by the time of the release, so whether to close is settled now.
            m_heldClose = outcome.closeAfterWrite || !request.keep_alive();
            m_impl.ReplyHeld(shared_from_this());
            break;
        case Outcome::Kind::Parts: {
            // No Content-Length is sent: the closing boundary and the end of the connection mark
            // the end. The connection is not entered in `streams`, so pushed events do not reach
            // it.
            std::string header = "HTTP/1.1 200 OK\r\n";
            header += std::string("Content-Type: multipart/x-mixed-replace; boundary=") + kBoundary + "\r\n";
            header += "Connection: close\r\n\r\n";
            // One write: a reader then never sees a part cut in two.
            for (const auto& part : outcome.parts) {
                header += MultipartPart(kBoundary, "text/plain", part);
            }
            header += std::string("--") + kBoundary + "--\r\n";
            StreamSend(std::move(header));
            m_closeWhenWritten = true;
            break;
        }
        case Outcome::Kind::Stream: {
            isStream = true;
            streamJson = outcome.streamJson;
            streamTimestamp = outcome.streamTimestamp;
            // Pushes run in a later handler on this same thread, so their parts follow the header
            // queued below.
            m_impl.StreamOpened(shared_from_this());
            std::string header = "HTTP/1.1 200 OK\r\n";
            header += std::string("Content-Type: multipart/x-mixed-replace; boundary=") + kBoundary + "\r\n";
            header += "Connection: close\r\n\r\n";
            StreamSend(std::move(header));
            WatchForClose();
            break;
        }
        }
    }

    // A request the server cannot read: answer once and close.
    void Refuse(http::status status) {
        m_impl.LogBadRequest(*this, static_cast<unsigned>(status));
        auto response = std::make_shared<Response>(status, 11);
        response->set(http::field::content_type, "text/plain");
        response->body() = std::string(http::obsolete_reason(status)) + "\r\n";
        response->keep_alive(false);
        response->prepare_payload();
        WriteResponse(response, true);
    }

    void WriteResponse(const std::shared_ptr<Response>& response, bool close) {
        auto self = Self();
        m_writing = true;
        // async_write keeps only a reference to the message, so the handler holds `response` until
        // the write is over.
        http::async_write(m_stream, *response, [self, response, close](beast::error_code ec, std::size_t) {
            self->m_writing = false;
            if (ec) {
                self->Finish();
                return;
            }
            ++self->m_answered;
            // Counts finished answers per connection, a 401 like any other: with closeAfter 2 the
            // connection closes after its second answer, even if the client asked to keep it.
            if (close || self->m_impl.CloseAfterReached(self->m_answered)) {
                self->GracefulClose();
                return;
            }
            self->ReadRequest();
        });
    }

    // Reads on after the last answer only to see the peer go.
    void WatchForClose() {
        auto self = Self();
        m_readPending = true;
        m_stream.async_read_some(asio::buffer(m_scratch), [self](beast::error_code ec, std::size_t) {
            self->m_readPending = false;
            // GracefulClose cancelled this read to get the TLS stream to itself; the close goes on
            // from here.
            if (self->m_closing) {
                self->StartTlsClose();
                return;
            }
            if (ec) {
                self->Finish();
                return;
            }
            self->WatchForClose();
        });
    }

    void WriteNext() {
        if (m_queue.empty()) {
            m_writing = false;
            if (m_closeWhenWritten) {
                GracefulClose();
            }
            return;
        }
        auto self = Self();
        m_writing = true;
        // The buffer refers to the front element. A deque keeps references valid while others are
        // appended, so StreamSend may add data during the write; the element is removed only once
        // it has been written.
        asio::async_write(m_stream, asio::buffer(m_queue.front()), [self](beast::error_code ec, std::size_t) {
            if (ec) {
                self->m_writing = false;
                self->Finish();
                return;
            }
            self->m_queue.pop_front();
            self->WriteNext();
        });
    }

    // Ends the connection the way a device does that closes on purpose: TLS close
    // notification first, then the TCP close.
    void GracefulClose() {
        if (m_finished || m_closing) {
            return;
        }
        m_closing = true;
        if constexpr (kTls) {
            // async_shutdown also reads, to wait for the peer's close notice, and must not share
            // the stream with another read.
            if (m_readPending) {
                // The pending read completes aborted and starts the TLS close from there.
                beast::error_code ec;
                Socket().cancel(ec);
                return;
            }
            StartTlsClose();
        } else {
            beast::error_code ec;
            Socket().shutdown(tcp::socket::shutdown_send, ec);
            Finish();
        }
    }

    void StartTlsClose() {
        if constexpr (kTls) {
            if (m_finished) {
                return;
            }
            auto self = Self();
            Lowest().expires_after(kTlsCloseTimeout);
            m_stream.async_shutdown([self](beast::error_code) { self->Finish(); });
        } else {
            Finish();
        }
    }

    // `reset`: close at once (with linger 0 set, the peer sees a reset instead of an end).
    void Finish(bool reset = false) {
        if (m_finished) {
            return;
        }
        // Set first so that the rest runs once: several handlers may see the same failure, but the
        // connection is to be unregistered a single time.
        m_finished = true;
        beast::error_code ec;
        if (!reset) {
            Socket().shutdown(tcp::socket::shutdown_both, ec);
        }
        // Pending reads and writes now complete with an error; their handlers still hold the
        // object, so it outlives this call.
        Socket().close(ec);
        m_impl.ConnectionFinished(*this);
    }

    Simulator::Impl& m_impl;
    Stream m_stream;
    beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::string_body>> m_parser;
    std::array<char, 512> m_scratch{};
    asio::steady_timer m_paceTimer;
    std::vector<char> m_piece;
    std::size_t m_bodyBytes = 0;
    std::deque<std::string> m_queue;
    std::shared_ptr<Response> m_held;
    bool m_heldClose = false;
    bool m_writing = false;
    bool m_readPending = false;
    // Asks WriteNext to close once the queue is empty; m_closing then marks the close as under
    // way, and m_finished the socket as closed.
    bool m_closeWhenWritten = false;
    bool m_closing = false;
    bool m_finished = false;
    std::size_t m_answered = 0;
};

// Follows the request's HTTP version and keep-alive wish. prepare_payload() sets Content-Length
// from the body, so the body must be in place before it and stay unchanged after; headers may
// still be added.
std::shared_ptr<Response> MakeResponse(const Request& request, http::status status, const std::string& contentType,
                                       std::string body) {
    auto response = std::make_shared<Response>(status, request.version());
    response->set(http::field::content_type, contentType);
    response->body() = std::move(body);
    response->keep_alive(request.keep_alive());
    response->prepare_payload();
    return response;
}

bool LoadPem(ssl::context& context, const std::string& certificate, const std::string& key, std::string& error) {
    beast::error_code ec;
    context.use_certificate_chain(asio::buffer(certificate), ec);
    if (!ec) {
        context.use_private_key(asio::buffer(key), ssl::context::pem, ec);
    }
    if (ec) {
        error = "cannot use the TLS certificate: " + ec.message();
        return false;
    }
    return true;
}

// False only when the file cannot be opened. An empty file counts as read and is refused later by
// LoadPem.
bool ReadWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

} // namespace

// Prepares everything on the caller's thread and starts the I/O thread last, so no handler runs
// during the setup. lifeMutex is held throughout, which makes running(), certificatePem() and
// RunOnIo wait for the outcome.
bool Simulator::Impl::Start(std::string* error) {
    auto fail = [&](const std::string& text) {
        if (error) {
            *error = text;
        }
        // The acceptors go before the I/O context they use, and the TLS context after it.
        plainAcceptor.reset();
        tlsAcceptor.reset();
        ioc.reset();
        sslContext.reset();
        return false;
    };
    std::lock_guard<std::mutex> lock(lifeMutex);
    if (started) {
        return fail("the simulator was started before");
    }
    // Has to come first: naming a certificate file turns TLS on in there, and the redirect-https
    // check below relies on that.
    const std::string problem = config.Normalise();
    if (!problem.empty()) {
        return fail(problem);
    }
    if (!log.fileOk()) {
        return fail("cannot write the request log " + config.requestLogFile);
    }
    {
        std::lock_guard<std::mutex> faultLock(faultMutex);
        for (const auto& rule : config.faults) {
            std::string text;
            if (!faults.Add(rule, &text)) {
                return fail(text);
            }
        }
        if (faults.redirectHttps && !config.enableTls) {
            return fail("redirect-https needs an HTTPS port");
        }
    }

    ioc = std::make_unique<asio::io_context>(1);
    beast::error_code ec;
    const auto address = asio::ip::make_address(config.bindAddress, ec);
    if (ec) {
        return fail("bad bind address " + config.bindAddress);
    }
    // Opens, binds and listens; after the first error the remaining steps are skipped and `ec`
    // carries it to the end. An empty text means success.
    auto bind = [&](unsigned short port, std::unique_ptr<tcp::acceptor>& acceptor) {
        acceptor = std::make_unique<tcp::acceptor>(*ioc);
        const tcp::endpoint endpoint(address, port);
        acceptor->open(endpoint.protocol(), ec);
        if (!ec) {
            acceptor->set_option(asio::socket_base::reuse_address(true), ec);
        }
        if (!ec) {
            acceptor->bind(endpoint, ec);
        }
        if (!ec) {
            acceptor->listen(asio::socket_base::max_listen_connections, ec);
        }
        if (ec) {
            return std::string("cannot listen on ") + config.bindAddress + ":" + std::to_string(port) + ": " +
                   ec.message();
        }
        return std::string();
    };

    if (std::string text = bind(config.httpPort, plainAcceptor); !text.empty()) {
        return fail(text);
    }
    // For port 0 this reads back the number the kernel has chosen.
    httpPort = plainAcceptor->local_endpoint().port();

    if (config.enableTls) {
        sslContext = std::make_unique<ssl::context>(ssl::context::tls_server);
        sslContext->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 |
                                ssl::context::no_sslv3 | ssl::context::single_dh_use);
        SSL_CTX_set_min_proto_version(sslContext->native_handle(), TLS1_2_VERSION);
        std::string certificate;
        std::string key;
        std::string text;
        // Normalise has made sure that both files are named or neither, so testing one is enough.
        if (!config.certFile.empty()) {
            if (!ReadWholeFile(config.certFile, certificate) || !ReadWholeFile(config.keyFile, key)) {
                return fail("cannot read the certificate or key file");
            }
        } else {
            PemPair pair;
            if (!MakeSelfSignedCertificate("RecorderSim", pair, text)) {
                return fail(text);
            }
            certificate = pair.certificate;
            key = pair.privateKey;
        }
        if (!LoadPem(*sslContext, certificate, key, text)) {
            return fail(text);
        }
        certificatePem = certificate;
        if (std::string bindError = bind(config.tlsPort, tlsAcceptor); !bindError.empty()) {
            return fail(bindError);
        }
        httpsPort = tlsAcceptor->local_endpoint().port();
    }

    if (config.rtsp.enabled) {
        RecorderRtspServer::Settings rtsp;
        rtsp.bindAddress = config.bindAddress;
        rtsp.port = config.rtspPort;
        rtsp.user = config.user;
        rtsp.password = config.password;
        rtsp.realm = config.realm;
        rtsp.algorithm = config.digestAlgorithm;
        rtsp.channels = config.channels;
        rtsp.sessionKeys = config.sessionKeys;
        rtsp.maxLiveSessions = config.rtsp.maxLiveSessions;
        // 0 means a limit after the channel count, at most 16: 4 channels allow 4 playbacks, 64
        // allow 16.
        rtsp.maxPlaybackSessions =
            config.rtsp.maxPlaybackSessions > 0 ? config.rtsp.maxPlaybackSessions : std::min(config.channels, 16);
        rtsp.frameRate = config.rtsp.frameRate;
        rtsp.clipFile = config.rtsp.clipFile;
        rtsp.audio = config.rtsp.audio;
        // Hands out a copy made under keyMutex, so the RTSP server can look through it while the
        // I/O thread adds keys.
        rtsp.issuedKeys = [this] {
            std::lock_guard<std::mutex> keyLock(keyMutex);
            return sessionKeys;
        };
        rtspServer = std::make_unique<RecorderRtspServer>(rtsp);
        std::string text;
        if (!rtspServer->Start(text)) {
            rtspServer.reset();
            return fail(text);
        }
        // The device reports the port it serves on.
        config.rtspPort = rtspServer->port();
    }

    auth = std::make_unique<DigestAuthenticator>(config.user, config.password, config.realm, config.digestAlgorithm,
                                                 config.noncePerConnection);
    // Created after Normalise and after the RTSP port is known, so the replies describe the device
    // as it runs.
    replies = std::make_unique<ReplyBuilder>(config);

    // The first accepts are queued before the thread starts, because run() returns at once when it
    // has no work.
    Accept(*plainAcceptor, false);
    if (tlsAcceptor) {
        Accept(*tlsAcceptor, true);
    }
    started = true;
    thread = std::thread([this] {
        // run() returns normally after Stop; an exception from a handler leaves it early, and the
        // loop goes back in for the other connections.
        while (true) {
            try {
                ioc->run();
                return;
            } catch (const std::exception& e) {
                // One bad request must not take the device down.
                std::cerr << "recorder-sim: request handler failed: " << e.what() << std::endl;
            }
        }
    });
    return true;
}

// Cleans up on the I/O thread, then joins it. Later calls return at once, and as `started` stays
// true the object cannot be started again.
void Simulator::Impl::Stop() {
    std::lock_guard<std::mutex> lock(lifeMutex);
    if (!started || stopped) {
        return;
    }
    stopped = true;
    asio::post(*ioc, [this] {
        stopping = true;
        beast::error_code ec;
        plainAcceptor->close(ec);
        if (tlsAcceptor) {
            tlsAcceptor->close(ec);
        }
        for (auto& [id, weak] : connections) {
            if (auto c = weak.lock()) {
                c->Abort();
            }
        }
        connections.clear();
        streams.clear();
        // These are strong pointers to connections whose sockets use the I/O context, so they must
        // be gone before it is destroyed.
        heldReplies.clear();
        UpdateStreamCount();
        ioc->stop();
    });
    thread.join();
    // Stopped after the join because a password change in Handle calls into it. The object itself
    // stays, so a pointer from rtsp() remains valid until the Simulator is destroyed.
    if (rtspServer) {
        rtspServer->Stop();
    }
    plainAcceptor.reset();
    tlsAcceptor.reset();
    // Destroying the context destroys the pending handlers and, with them, the connections.
    ioc.reset();
    sslContext.reset();
}

// Waits for one connection and rearms itself after each, also after a failed accept; only closing
// the acceptor or stopping ends the chain. `acceptor` is captured by reference and has to outlive
// the handler.
void Simulator::Impl::Accept(tcp::acceptor& acceptor, bool tls) {
    acceptor.async_accept(ioc->get_executor(), [this, &acceptor, tls](beast::error_code ec, tcp::socket socket) {
        if (stopping) {
            return;
        }
        if (ec == asio::error::operation_aborted) {
            return;
        }
        if (!ec) {
            const std::uint64_t id = nextConnection++;
            std::shared_ptr<ConnectionBase> connection;
            if (tls) {
                connection = std::make_shared<Connection<TlsStream>>(
                    *this, id, TlsStream(beast::tcp_stream(std::move(socket)), *sslContext));
            } else {
                connection = std::make_shared<Connection<PlainStream>>(*this, id, PlainStream(std::move(socket)));
            }
            // Finish removes its own entry; this sweep catches connections destroyed without it,
            // such as one whose handler threw.
            for (auto it = connections.begin(); it != connections.end();) {
                it = it->second.expired() ? connections.erase(it) : std::next(it);
            }
            connections[id] = connection;
            connection->Begin();
        }
        Accept(acceptor, tls);
    });
}

// Reads the live faults, not Handle's copy, so a rule set while an answer was on its way already
// counts. 0 or less turns it off.
bool Simulator::Impl::CloseAfterReached(std::size_t answered) {
    std::lock_guard<std::mutex> lock(faultMutex);
    return faults.closeAfter > 0 && static_cast<long long>(answered) >= faults.closeAfter;
}

// Hands out a new key per call, or repeats one when the fault asks for it. With
// repeatSessionKeyAfter 3, the first three calls get new keys and each later one gets the third
// again; repeats are recorded too.
std::string Simulator::Impl::SessionKey(const FaultSet& current) {
    std::lock_guard<std::mutex> lock(keyMutex);
    // A client that asks without end (a repeating device) must not grow the record without end.
    constexpr std::size_t kMaxRecordedKeys = 100000;
    if (sessionKeys.size() >= kMaxRecordedKeys) {
        // Spares the first repeatSessionKeyAfter entries, because the key to repeat is found there
        // by its index. With 3, entries 3 to 49999 go and 50003 remain.
        sessionKeys.erase(sessionKeys.begin() + (current.repeatSessionKeyAfter > 0 ? current.repeatSessionKeyAfter : 0),
                          sessionKeys.begin() + kMaxRecordedKeys / 2);
    }
    if (current.repeatSessionKeyAfter > 0 &&
        static_cast<int>(sessionKeys.size()) >= current.repeatSessionKeyAfter) {
        const std::string key = sessionKeys[static_cast<std::size_t>(current.repeatSessionKeyAfter) - 1];
        sessionKeys.push_back(key);
        return key;
    }
    std::string key = RandomKey();
    sessionKeys.push_back(key);
    return key;
}

void Simulator::Impl::LogBadRequest(ConnectionBase& connection, unsigned status) {
    RequestRecord record;
    record.connection = connection.id;
    record.tls = connection.tls;
    record.method = "-";
    record.target = "-";
    record.outcome = std::to_string(status);
    log.Add(record);
}

// Decides on one request in a fixed order: faults for the whole device, method and target, HTTPS
// redirect, login, faults for the request's step, then the real replies. Faults tied to a step
// therefore show only after a valid login. It writes nothing to the socket; each return goes
// through finish, which logs the request before the connection sends anything.
Outcome Simulator::Impl::Handle(ConnectionBase& connection, const Request& request) {
    FaultSet current;
    {
        // One copy serves the whole request, so a rule changed meanwhile cannot apply halfway
        // through.
        std::lock_guard<std::mutex> lock(faultMutex);
        current = faults;
    }
    ++requestCount;

    RequestRecord record;
    record.connection = connection.id;
    record.tls = connection.tls;
    record.method = std::string(request.method_string());
    record.target = MaskSecrets(View(request.target()));

    // Stays false until the login has passed, so 401 answers and redirects are not held; finish
    // reads it by reference.
    bool hold = false;
    auto finish = [&](Outcome outcome, bool authorised) {
        record.authorised = authorised;
        if (hold && outcome.kind == Outcome::Kind::Answer) {
            outcome.kind = Outcome::Kind::Hold;
        }
        switch (outcome.kind) {
        case Outcome::Kind::Answer:
            record.outcome = std::to_string(outcome.response->result_int());
            break;
        case Outcome::Kind::Silent:
            record.outcome = "silent";
            break;
        case Outcome::Kind::Drop:
            record.outcome = "dropped";
            break;
        case Outcome::Kind::Stream:
            record.outcome = "stream";
            break;
        case Outcome::Kind::Hold:
            record.outcome = std::to_string(outcome.response->result_int());
            break;
        case Outcome::Kind::Parts:
            record.outcome = "200";
            break;
        }
        log.Add(record);
        return outcome;
    };
    std::string extraLines; // the extra-line faults of the request's step
    auto answer = [&](http::status status, const std::string& contentType, std::string body, bool authorised) {
        // Error statuses and other content types stay as built. Text NG replies go out with status
        // 200 and so get the extra lines as well.
        if (status == http::status::ok && contentType == "text/plain") {
            body += extraLines;
        }
        Outcome o;
        o.response = MakeResponse(request, status, contentType, std::move(body));
        return finish(o, authorised);
    };
    auto kind = [](Outcome::Kind k) {
        Outcome o;
        o.kind = k;
        return o;
    };

    // dropAfter 2 lets two requests through and drops from the third on, 0 drops from the first,
    // and a negative value is off.
    if (current.dropAfter >= 0 && requestCount > current.dropAfter) {
        return finish(kind(Outcome::Kind::Drop), false);
    }
    if (current.SilentEverywhere()) {
        return finish(kind(Outcome::Kind::Silent), false);
    }
    if (current.DropEverywhere()) {
        return finish(kind(Outcome::Kind::Drop), false);
    }
    if (request.method() != http::verb::get && request.method() != http::verb::post) {
        return answer(http::status::method_not_allowed, "text/plain", "Method Not Allowed\r\n", false);
    }
    CgiRequest cgi;
    if (!ParseCgiTarget(View(request.target()), cgi)) {
        return answer(http::status::bad_request, "text/plain", "Bad Request\r\n", false);
    }

    // Comes before the login check, so a plain client is sent on without being challenged. The new
    // location keeps the address the client reached and the target, and changes the scheme and
    // port.
    if (current.redirectHttps && !connection.tls && tlsAcceptor) {
        Outcome o;
        o.response = MakeResponse(request, http::status::found, "text/plain", "Found\r\n");
        o.response->set(http::field::location, "https://" + HostForUrl(connection.LocalAddress()) + ":" +
                                                   std::to_string(httpsPort.load()) + std::string(request.target()));
        return finish(o, false);
    }

    const auto verdict = auth->Verify(connection.id, View(request.method_string()), View(request.target()),
                                      View(request[http::field::authorization]), current.wrongCredentials,
                                      current.staleNonceUses);
    if (verdict != DigestAuthenticator::Verdict::Ok) {
        Outcome o;
        o.response = MakeResponse(request, http::status::unauthorized, "text/plain", "Unauthorized\r\n");
        // insert() adds a header line per challenge, where set() would keep only the last. The
        // stale flag lets a client tell an outdated nonce from wrong credentials.
        for (const auto& value : auth->Challenge(connection.id, verdict == DigestAuthenticator::Verdict::Stale)) {
            o.response->insert(http::field::www_authenticate, value);
        }
        return finish(o, false);
    }

    const std::string& c = cgi.cgi;
    const std::string& s = cgi.submenu;
    const std::string& a = cgi.action;
    extraLines = current.ExtraLines(c, s, a);
    if (current.Silent(c, s, a)) {
        return finish(kind(Outcome::Kind::Silent), true);
    }
    if (current.Drop(c, s, a)) {
        return finish(kind(Outcome::Kind::Drop), true);
    }
    hold = current.Hold(c, s, a);
    // The status need not be one Beast knows: 503 goes out as 503 Service Unavailable, while 299
    // has no name there and becomes 299 Error.
    if (const auto status = current.Status(c, s, a)) {
        const auto st = static_cast<http::status>(*status);
        const bool known = http::int_to_status(static_cast<unsigned>(*status)) != http::status::unknown;
        const std::string reason = known ? std::string(http::obsolete_reason(st)) : std::string("Error");
        Outcome o;
        o.response = MakeResponse(request, st, "text/plain", std::to_string(*status) + " " + reason + "\r\n");
        o.response->reason(reason);
        return finish(o, true);
    }
    if (!cgi.isCgi) {
        return answer(http::status::not_found, "text/plain", "Not Found\r\n", true);
    }

    const bool acceptJson = request[http::field::accept].find("application/json") != beast::string_view::npos;
    // An NG reply is an error in the body of a 200 answer, so the log shows 200 for it. It is JSON
    // when the Accept header names application/json anywhere.
    auto ng = [&](int code, const std::string& details) {
        if (acceptJson) {
            return answer(http::status::ok, "application/json", ReplyBuilder::NgJson(code, details), true);
        }
        return answer(http::status::ok, "text/plain", ReplyBuilder::NgText(code, details), true);
    };
    if (const auto code = current.NgCode(c, s, a)) {
        return ng(*code, "Simulated failure");
    }
    auto text = [&](std::string body) { return answer(http::status::ok, "text/plain", std::move(body), true); };

    // Depth 3 gives [[[]]], valid JSON that is nothing but nesting.
    if (const auto depth = current.DeepJson(c, s, a)) {
        const auto n = static_cast<std::size_t>(*depth);
        return answer(http::status::ok, "application/json", std::string(n, '[') + std::string(n, ']'), true);
    }
    if (c == "attributes") {
        std::string body = operations.Attributes(replies->Attributes());
        // Applied before the list of attribute values, so an entry for MaxChannel there wins over
        // the override.
        if (current.maxChannelOverride) {
            body = WithAttributeValue(std::move(body), "MaxChannel", *current.maxChannelOverride);
        }
        for (const auto& [name, value] : current.attributeValues) {
            body = WithAttributeValue(std::move(body), name, value);
        }
        return answer(http::status::ok, "text/xml", std::move(body), true);
    }
    // Only opens the stream; the push calls add its parts later. JSON needs both a client that
    // asks for it and a device configured for it, so without SchemaBased=True the stream is text
    // even on a JSON device.
    if (c == "eventstatus" && s == "eventstatus" && a == "monitordiff") {
        const bool wantsJson = cgi.Param("SchemaBased") == "True";
        if (wantsJson && config.eventFormat != EventFormat::Json) {
            return ng(kNgInvalidParameter, "SchemaBased is not supported");
        }
        Outcome o = kind(Outcome::Kind::Stream);
        o.streamJson = wantsJson;
        o.streamTimestamp = cgi.Param("IncludeTimestamp") == "True";
        return finish(o, true);
    }
    // The operation handlers are asked in turn; one that returns nothing leaves the request to the
    // next, so the earlier one wins where two know the same request.
    if (auto reply = security.Handle(cgi, request.body())) {
        // Passed on before the reply is sent, so the client's next request is already checked
        // against the new password. The move into `auth` comes last, as the RTSP server needs the
        // string before it.
        if (auto password = security.TakeNewPassword()) {
            // One account signs both the HTTP and the RTSP requests.
            if (rtspServer) {
                rtspServer->setPassword(*password);
            }
            auth->SetPassword(std::move(*password));
        }
        if (reply->ng) {
            return ng(reply->ngCode, reply->details);
        }
        return answer(http::status::ok, reply->contentType, std::move(reply->body), true);
    }
    if (auto reply = maintenance.Handle(cgi, request.body())) {
        if (reply->ng) {
            return ng(reply->ngCode, reply->details);
        }
        return answer(http::status::ok, reply->contentType, std::move(reply->body), true);
    }
    if (FirmwareOperations::IsUpload(cgi)) {
        auto reply = firmware.Handle(cgi, std::string(request[http::field::content_type]), request.body());
        if (reply.ng) {
            return ng(reply.ngCode, reply.details);
        }
        Outcome o;
        o.kind = Outcome::Kind::Parts;
        o.parts = std::move(reply.parts);
        return finish(o, true);
    }
    if (auto reply = profiles.Handle(cgi)) {
        if (reply->ng) {
            return ng(reply->ngCode, reply->details);
        }
        return answer(http::status::ok, reply->contentType, std::move(reply->body), true);
    }
    if (auto reply = operations.Handle(cgi)) {
        if (reply->ng) {
            return ng(reply->ngCode, reply->details);
        }
        return answer(http::status::ok, reply->contentType, std::move(reply->body), true);
    }
    // Only view requests are served below; another action that no handler took ends here.
    if (a != "view") {
        return ng(kNgUnsupported, "Unsupported action");
    }
    const bool recorder = config.isRecorder();
    const std::string step = c + "/" + s;
    if (step == "system/deviceinfo") {
        return text(replies->DeviceInfo(current.deviceTypeOverride.value_or(DeviceTypeText(config.deviceKind))));
    }
    if (step == "network/interface") {
        // Reports the address the client really reached if it is IPv4; on an IPv6 connection the
        // configured bind address is given.
        const auto local = connection.LocalAddress();
        return text(replies->NetworkInterface(local.is_v4() ? local.to_string() : config.bindAddress));
    }
    if (step == "system/date") {
        return text(replies->SystemDate(config.now()));
    }
    if (step == "network/rtsp") {
        return text(replies->NetworkRtsp());
    }
    if (step == "media/videosource") {
        return text(replies->VideoSource());
    }
    if (step == "media/videoprofilepolicy") {
        auto body = replies->VideoProfilePolicy(cgi.Param("Channel"));
        if (!body) {
            return ng(kNgInvalidParameter, "Invalid channel");
        }
        return text(std::move(*body));
    }
    if (step == "recording/storage") {
        return text(replies->RecordingStorage());
    }
    if (step == "recording/general") {
        return text(replies->RecordingGeneral());
    }
    if (step == "media/audiooutput") {
        return text(replies->AudioOutput());
    }
    if (step == "eventsources/alarminput") {
        return text(replies->AlarmInput());
    }
    if (step == "io/alarmoutput") {
        return text(replies->AlarmOutput());
    }
    // When the extra condition fails, the request falls through to the NG at the end, as if the
    // device did not know the submenu. The same goes for session keys and the recorder-only
    // submenus below.
    if (step == "eventstatus/eventstatusschema" && config.eventFormat == EventFormat::Json) {
        return text(replies->EventStatusSchema());
    }
    if (step == "media/sessionkey" && config.sessionKeys) {
        return text(replies->SessionKey(SessionKey(current)));
    }
    if (step == "media/cameraregister" && recorder) {
        return text(replies->CameraRegister());
    }
    if (step == "eventsources/networkalarminput" && recorder) {
        return text(replies->NetworkAlarmInput());
    }
    return ng(kNgUnsupported, "Unsupported submenu");
}

// Runs between header and body, so only method, target and length are known. An upload without a
// Content-Length, or with length 0, gets the default pace like any other request.
SlowRead Simulator::Impl::BodyPace(const http::request_parser<http::string_body>& parser) {
    const auto& header = parser.get();
    CgiRequest cgi;
    if (header.method() != http::verb::post || !ParseCgiTarget(View(header.target()), cgi) ||
        !FirmwareOperations::IsUpload(cgi) || parser.content_length().value_or(0) == 0) {
        return {};
    }
    return firmware.slowRead();
}

void Simulator::Impl::StreamOpened(const std::shared_ptr<ConnectionBase>& connection) {
    streams[connection->id] = connection;
    UpdateStreamCount();
}

void Simulator::Impl::ReplyHeld(const std::shared_ptr<ConnectionBase>& connection) {
    heldReplies.push_back(connection);
}

// Called from Finish. The count changes and waiters wake only if this was an event stream.
void Simulator::Impl::ConnectionFinished(ConnectionBase& connection) {
    auth->ForgetConnection(connection.id);
    connections.erase(connection.id);
    if (streams.erase(connection.id) > 0) {
        UpdateStreamCount();
    }
}

void Simulator::Impl::UpdateStreamCount() {
    {
        // The lock is released before the notification, so a woken waiter can take the mutex at
        // once.
        std::lock_guard<std::mutex> lock(streamMutex);
        streamCount = streams.size();
    }
    streamChanged.notify_all();
}

// ---------------------------------------------------------------------------------------

Simulator::Simulator(SimConfig config) : m_impl(std::make_unique<Impl>(std::move(config))) {}

Simulator::~Simulator() { Stop(); }

bool Simulator::Start(std::string* error) { return m_impl->Start(error); }

void Simulator::Stop() { m_impl->Stop(); }

bool Simulator::running() const {
    std::lock_guard<std::mutex> lock(m_impl->lifeMutex);
    return m_impl->started && !m_impl->stopped;
}

unsigned short Simulator::port() const { return m_impl->httpPort; }

unsigned short Simulator::tlsPort() const { return m_impl->httpsPort; }

const SimConfig& Simulator::config() const { return m_impl->config; }

// The certificate the HTTPS port presents, whether read from a file or self-signed; empty without
// TLS.
std::string Simulator::certificatePem() const {
    std::lock_guard<std::mutex> lock(m_impl->lifeMutex);
    return m_impl->certificatePem;
}

std::vector<RequestRecord> Simulator::requests() const { return m_impl->log.Records(); }

std::vector<std::string> Simulator::requestLines() const { return m_impl->log.Lines(); }

std::vector<std::string> Simulator::wireSequence() const {
    std::vector<std::string> out;
    for (const auto& r : m_impl->log.Records()) {
        out.push_back(r.Wire());
    }
    return out;
}

// A request is logged before its answer is sent, so a true result does not mean that the client
// has the reply.
bool Simulator::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    return m_impl->log.WaitFor(count, timeout);
}

void Simulator::clearRequestLog() { m_impl->log.Clear(); }

bool Simulator::setFault(const std::string& rule, std::string* error) {
    std::lock_guard<std::mutex> lock(m_impl->faultMutex);
    // Tried on a copy, so a refused rule leaves the active faults untouched. Handle picks up the
    // change with the next request.
    FaultSet changed = m_impl->faults;
    if (!changed.Add(rule, error)) {
        return false;
    }
    if (changed.redirectHttps && !m_impl->config.enableTls) {
        if (error) {
            *error = "redirect-https needs an HTTPS port";
        }
        return false;
    }
    m_impl->faults = changed;
    return true;
}

void Simulator::clearFaults() {
    std::lock_guard<std::mutex> lock(m_impl->faultMutex);
    // Replies already held stay held until releaseHeldReplies.
    m_impl->faults.Clear();
}

std::size_t Simulator::eventStreamCount() const {
    std::lock_guard<std::mutex> lock(m_impl->streamMutex);
    return m_impl->streamCount;
}

// `count` is a minimum. The condition is tested before waiting, so streams already open give true
// at once; false means the time ran out.
bool Simulator::waitForEventStreams(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(m_impl->streamMutex);
    return m_impl->streamChanged.wait_for(lock, timeout, [&] { return m_impl->streamCount >= count; });
}

// Also true if no stream was ever opened, so a caller interested in the end of one has to see it
// open first.
bool Simulator::waitForNoEventStreams(std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(m_impl->streamMutex);
    return m_impl->streamChanged.wait_for(lock, timeout, [&] { return m_impl->streamCount == 0; });
}

// Gives the events to the registered streams, each in the form its client asked for, and returns
// how many there were, 0 when the simulator is not running. The data is queued at that point, not
// yet received.
std::size_t Simulator::pushEvents(const std::vector<SimEvent>& events) {
    std::size_t sent = 0;
    m_impl->RunOnIo([&] {
        const auto now = m_impl->config.now();
        for (auto& [id, weak] : m_impl->streams) {
            auto stream = weak.lock();
            if (!stream) {
                continue;
            }
            if (stream->streamJson) {
                stream->StreamSend(MultipartPart(kBoundary, "application/json", JsonEventDocument(events, now)));
            } else {
                std::string content;
                if (stream->streamTimestamp) {
                    // The first event's own time wins over the clock; an empty list or a first
                    // event without a time falls back to `now`.
                    const auto when = !events.empty() && events.front().time ? *events.front().time : now;
                    content = "Timestamp=" + ReplyBuilder::EventTimeText(when) + "\r\n";
                }
                content += TextEventLines(events);
                stream->StreamSend(MultipartPart(kBoundary, "text/plain", content));
            }
            ++sent;
        }
    });
    return sent;
}

// Puts all the parts into a single send per stream, so no other push can come between them.
std::size_t Simulator::pushEventParts(const std::vector<std::vector<SimEvent>>& parts) {
    std::size_t sent = 0;
    m_impl->RunOnIo([&] {
        const auto now = m_impl->config.now();
        for (auto& [id, weak] : m_impl->streams) {
            if (auto stream = weak.lock()) {
                stream->StreamSend(EventStreamParts(kBoundary, {stream->streamJson, stream->streamTimestamp}, parts, now));
                ++sent;
            }
        }
    });
    return sent;
}

std::size_t Simulator::releaseHeldReplies() {
    std::size_t released = 0;
    m_impl->RunOnIo([&] {
        // Emptied before the answers start, which leaves the list ready for newly held requests.
        // Answers are started in the order the requests arrived.
        auto held = std::move(m_impl->heldReplies);
        m_impl->heldReplies.clear();
        for (auto& connection : held) {
            connection->ReleaseHeld();
            ++released;
        }
    });
    return released;
}

// Counts on the I/O thread, as heldReplies has no mutex; gives 0 when the simulator is not
// running.
std::size_t Simulator::heldReplyCount() const {
    std::size_t count = 0;
    m_impl->RunOnIo([&] {
        count = m_impl->heldReplies.size();
    });
    return count;
}

// Sends type and content as given, whether the stream was opened for JSON or text.
std::size_t Simulator::pushPart(const std::string& contentType, const std::string& content) {
    std::size_t sent = 0;
    m_impl->RunOnIo([&] {
        for (auto& [id, weak] : m_impl->streams) {
            if (auto stream = weak.lock()) {
                stream->StreamSend(MultipartPart(kBoundary, contentType, content));
                ++sent;
            }
        }
    });
    return sent;
}

// Parts already queued are still written, then the closing boundary, and then the connection
// closes.
void Simulator::endEventStreams() {
    m_impl->RunOnIo([&] {
        auto streams = m_impl->streams;
        for (auto& [id, weak] : streams) {
            if (auto stream = weak.lock()) {
                stream->StreamEnd();
            }
        }
    });
}

// Unlike endEventStreams this loses queued data, and the client sees a reset instead of an end.
void Simulator::dropEventStreams() {
    m_impl->RunOnIo([&] {
        // The copy is needed: Reset calls Finish, which erases the stream from the map that would
        // otherwise be walked here.
        auto streams = m_impl->streams;
        for (auto& [id, weak] : streams) {
            if (auto stream = weak.lock()) {
                stream->Reset();
            }
        }
    });
}

// These hand out the very objects Handle asks, so a change made through them can show in later
// replies. The references last as long as the Simulator.
DeviceOperations& Simulator::operations() { return m_impl->operations; }
MaintenanceOperations& Simulator::maintenance() { return m_impl->maintenance; }
SecurityOperations& Simulator::security() { return m_impl->security; }
FirmwareOperations& Simulator::firmware() { return m_impl->firmware; }
ProfileOperations& Simulator::profiles() { return m_impl->profiles; }

// Includes repeats, oldest first; once the cap in Impl::SessionKey has been reached, some older
// keys are missing.
std::vector<std::string> Simulator::issuedSessionKeys() const {
    std::lock_guard<std::mutex> lock(m_impl->keyMutex);
    return m_impl->sessionKeys;
}

// Null when RTSP is off or Start has not brought it up.
RecorderRtspServer* Simulator::rtsp() const { return m_impl->rtspServer.get(); }

// The configured port until Start replaces it with the one in use; with RTSP off it stays as
// configured.
unsigned short Simulator::rtspPort() const { return m_impl->config.rtspPort; }

} // namespace RecorderSim
