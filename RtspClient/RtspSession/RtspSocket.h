#pragma once

#include "DigestAuth.h"
#include "RtspMessageReader.h"
#include "RtspTypes.h"

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Vantora::Rtsp {

class RtpSession;

// One reply of the device, or a failure made locally (time-out, closed connection).
struct RtspSocketResponse {
    uint8_t cSeq = 1;
    bool isSuccess = false;
    std::string message;
    std::string content;
    uint16_t statusCode = 0;
    RtspHeaderTable headers;
};

using RtspSocketResponseCallback = std::function<void(const std::shared_ptr<RtspSocketResponse>&)>;

// A request waiting for its reply.
struct RtspSocketRequest {
    std::string method;
    std::string url;
    std::string extraHeaders;
    RtspSocketResponseCallback callback;
    // CSeq of the latest composition: only a reply with this CSeq answers the request.
    uint8_t cSeq = 0;
    // The request was already repeated with credentials once.
    bool digestRetried = false;
};

// The receive buffer of a connection: bytes are appended at the back and consumed from
// the front; it never grows beyond its maximum.
class AsioStreamBuf {
public:
    explicit AsioStreamBuf(std::size_t maxSize);
    ~AsioStreamBuf();
    AsioStreamBuf(const AsioStreamBuf&) = delete;
    AsioStreamBuf& operator=(const AsioStreamBuf&) = delete;

    const uint8_t* data() const { return m_storage.data() + m_begin; }
    std::size_t size() const { return m_end - m_begin; }
    std::size_t maxSize() const { return m_maxSize; }
    // Writable space of `count` bytes at the back (less when the maximum is reached).
    uint8_t* prepare(std::size_t& count);
    void commit(std::size_t count) { m_end += count; }
    void consume(std::size_t count);
    void reserve(std::size_t count);

private:
    std::vector<uint8_t> m_storage;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    std::size_t m_maxSize;
};

bool SocketWasClosed(const boost::system::error_code& ec);
bool OperationAborted(const boost::system::error_code& ec);

// True when `text` holds a byte that cannot stand in a request line or header value.
bool HasControlCharacters(const std::string& text);

// The transport of one RTSP session: one TCP connection on which requests go out one at a
// time and replies and interleaved RTP/RTCP come back. The tunnels derive from it.
class RtspSocket : public std::enable_shared_from_this<RtspSocket> {
public:
    using Strand = boost::asio::strand<boost::asio::io_context::executor_type>;
    using TcpSocket = boost::asio::ip::tcp::socket;
    using SslStream = boost::asio::ssl::stream<TcpSocket>;

    RtspSocket(boost::asio::io_context& ioContext, const std::string& url, const std::string& user,
               const std::string& password);
    virtual ~RtspSocket();
    RtspSocket(const RtspSocket&) = delete;
    RtspSocket& operator=(const RtspSocket&) = delete;

    virtual bool Initialize(uint32_t timeoutSec, uint16_t defaultPort, TransportMethod method);
    virtual void Close();
    virtual bool IsConnected();
    // Whether a Close has run on the strand.
    bool IsClosed() const { return closed; }

    static bool ParseUrl(const std::string& url, uint16_t defaultPort, std::string& host, uint16_t& port,
                         std::string& urlPath);

    void SetUserAgentString(const std::string& agent);
    void SetBindIp(const std::string& ip);
    void SetEventCallback(const RtspEventCallback& callback);
    void SetInterleavedRtpSessionPtr(const std::shared_ptr<RtpSession>& session);
    // The receivers of one interleaved channel pair (RTP on even, RTCP on odd channels).
    void SetInterleavedReceiver(uint32_t rtpChannel, uint32_t rtcpChannel,
                                std::function<void(const uint8_t*, std::size_t)> rtp,
                                std::function<void(const uint8_t*, std::size_t)> rtcp,
                                std::shared_ptr<void> owner = {});

    // Queues one request; the callback gets its reply, the time-out or the failure, unless
    // a newer request replaces it or the socket is closed first.
    void Write(const std::string& method, const std::string& url, const std::string& extraHeaders,
               const RtspSocketResponseCallback& callback);
    // One talk RTP packet in a '$' frame on the connection, in order with the requests.
    void WriteBackChannelData(uint8_t channel, const uint8_t* data, std::size_t size);

    const std::string& GetHost() const { return host; }
    uint16_t GetPort() const { return port; }
    const std::string& GetUrlPath() const { return urlPath; }

    static bool ParseResponse(std::istream& in, RtspHeaderTable& table) {
        return RtspMessageReader::ParseResponse(in, table);
    }

protected:
    enum class Link { Idle, Connecting, Established };

    struct InterleavedReceiver {
        std::function<void(const uint8_t*, std::size_t)> rtp;
        std::function<void(const uint8_t*, std::size_t)> rtcp;
        std::shared_ptr<void> owner;
        // Takes RTP in place (the bytes lie in this socket's read buffer), instead of `rtp`.
        std::function<void(uint8_t*, std::size_t)> rtpInPlace;
    };

    void InstallReceiver(uint32_t rtpChannel, uint32_t rtcpChannel, const InterleavedReceiver& receiver);

    using WriteDone = std::function<void(const boost::system::error_code&, std::size_t)>;

    void WriteStart(const std::shared_ptr<RtspSocketRequest>& request);
    virtual void MakeRequest(const std::shared_ptr<RtspSocketRequest>& request, std::ostringstream& out);
    void StartTimer(const std::shared_ptr<RtspSocketRequest>& request);
    virtual void Connect();
    virtual void HandleAsyncConnect(const boost::system::error_code& ec);
    // Hands a locally made answer to `request` if it is still the one waiting.
    void Complete(const std::shared_ptr<RtspSocketResponse>& response,
                  const std::shared_ptr<RtspSocketRequest>& request);
    // Hands a device reply to the waiting request when its CSeq is that request's.
    void CompleteReply(const std::shared_ptr<RtspSocketResponse>& response, bool hasCSeq, uint32_t cSeq);
    // A transport failure: answers the waiting request or raises the connection event;
    // closes the socket when the peer closed it or when `closeAfter` is set.
    void ErrorComplete(const boost::system::error_code& ec, bool closeAfter = false);
    void DigestLogin(const std::shared_ptr<RtspSocketRequest>& request);
    void WriteRequestLog(const std::string& text);
    void WriteResponseLog(const std::string& text);

    // The reader (one read outstanding for the life of the connection).
    void ReadStart();
    void ReadMore(std::size_t atLeast);
    void HandleAsyncReadStart(const boost::system::error_code& ec, std::size_t bytesTransferred);
    void ProcessReadBuffer();
    void HandleRtpData(uint8_t channel, const uint8_t* data, std::size_t size);
    void HandleReply(RtspMessageReader::Message& message);
    // A request from the server: answered (501, the client serves no method), never taken
    // for the reply of the pending request even when its CSeq is the same.
    void AnswerServerRequest(const RtspMessageReader::Message& message);
    // The bytes that carry one plain RTSP message on the write side.
    virtual std::string EncodeControlText(const std::string& plain) { return plain; }

    // Outgoing bytes on the write side go through one queue, one write at a time.
    void QueueWrite(std::shared_ptr<const std::string> text, WriteDone done);
    void StartNextWrite();
    void ClearWriteQueue();

    // Opens and binds `socket` to bindIp when set, and starts connecting it to host:port.
    template <typename Handler>
    void ConnectTcp(TcpSocket& socket, Handler&& handler);

    template <typename Handler>
    void AsyncReadSome(uint8_t* data, std::size_t size, std::size_t atLeast, Handler&& handler);
    template <typename Handler>
    void AsyncWriteAll(const std::shared_ptr<const std::string>& text, Handler&& handler);

    std::weak_ptr<RtspSocket> WeakSelf() { return weak_from_this(); }
    const std::string& LogUrl() const { return logUrl; }

    boost::asio::io_context& ioContext;
    Strand strand;
    std::string url;
    std::string logUrl;
    std::string user;
    std::string password;
    std::string bindIp;
    std::string userAgent = "Vantora viewer";
    uint32_t timeoutSec = 10;
    std::string host;
    std::string urlPath;
    uint16_t port = 0;
    uint8_t nextCSeq = 0;
    std::shared_ptr<TcpSocket> writeSocket;
    std::shared_ptr<TcpSocket> readSocket;
    std::shared_ptr<SslStream> readSslStream;
    std::shared_ptr<SslStream> writeSslStream;
    bool useSsl = false;
    Library::DigestAuthState m_auth;
    TransportMethod transportMethod = TransportMethod::TcpInterleaved;
    std::shared_ptr<AsioStreamBuf> readBuffer;
    std::shared_ptr<RtspSocketRequest> pendingRequest;
    RtspEventCallback eventCallback;
    std::string lastRequestText;
    std::map<uint32_t, InterleavedReceiver> interleavedSessions;
    boost::asio::steady_timer requestTimer;
    std::atomic<bool> closed{false};
    // The connection ended from the device's side (or could not be trusted further).
    bool closedByPeer = false;
    Link link = Link::Idle;
    RtspMessageLimits limits;

private:
    struct WriteItem {
        std::shared_ptr<const std::string> text;
        WriteDone done;
    };
    std::deque<WriteItem> m_writeQueue;
    bool m_writing = false;
};

} // namespace Vantora::Rtsp

namespace Vantora::Rtsp {

template <typename Handler>
void RtspSocket::ConnectTcp(TcpSocket& socket, Handler&& handler) {
    boost::system::error_code ec;
    boost::asio::ip::tcp::resolver resolver(ioContext);
    const auto endpoints = resolver.resolve(host, std::to_string(port), ec);
    if (!ec && endpoints.empty()) {
        ec = boost::asio::error::host_not_found;
    }
    if (!ec && !bindIp.empty()) {
        const auto local = boost::asio::ip::make_address(bindIp, ec);
        if (!ec) {
            // A bound socket must connect with its own protocol: a range connect would
            // close and reopen it, losing the binding.
            boost::asio::ip::tcp::endpoint target;
            bool found = false;
            for (const auto& entry : endpoints) {
                if (entry.endpoint().address().is_v4() == local.is_v4()) {
                    target = entry.endpoint();
                    found = true;
                    break;
                }
            }
            if (!found) {
                ec = boost::asio::error::address_family_not_supported;
            } else {
                socket.open(local.is_v4() ? boost::asio::ip::tcp::v4() : boost::asio::ip::tcp::v6(), ec);
                if (!ec) {
                    socket.bind(boost::asio::ip::tcp::endpoint(local, 0), ec);
                }
                if (!ec) {
                    socket.async_connect(target, boost::asio::bind_executor(strand, std::forward<Handler>(handler)));
                    return;
                }
            }
        }
    }
    if (ec) {
        boost::asio::post(strand, [handler = std::forward<Handler>(handler), ec]() mutable { handler(ec); });
        return;
    }
    boost::asio::async_connect(socket, endpoints,
                               boost::asio::bind_executor(strand, [handler = std::forward<Handler>(handler)](
                                                                      const boost::system::error_code& error,
                                                                      const boost::asio::ip::tcp::endpoint&) mutable {
                                   handler(error);
                               }));
}

// A TLS stream must outlive every operation on it (the operation works in the stream's own
// buffers), so its handlers hold it: the socket may be destroyed while a read is pending.
template <typename Stream, typename Handler>
auto HoldingStream(std::shared_ptr<Stream> stream, Handler&& handler) {
    return [stream = std::move(stream), handler = std::forward<Handler>(handler)](auto&&... args) mutable {
        handler(std::forward<decltype(args)>(args)...);
    };
}

template <typename Handler>
void RtspSocket::AsyncReadSome(uint8_t* data, std::size_t size, std::size_t atLeast, Handler&& handler) {
    if (useSsl && readSslStream) {
        boost::asio::async_read(*readSslStream, boost::asio::buffer(data, size), boost::asio::transfer_at_least(atLeast),
                                boost::asio::bind_executor(
                                    strand, HoldingStream(readSslStream, std::forward<Handler>(handler))));
        return;
    }
    auto bound = boost::asio::bind_executor(strand, std::forward<Handler>(handler));
    if (!useSsl && readSocket) {
        boost::asio::async_read(*readSocket, boost::asio::buffer(data, size), boost::asio::transfer_at_least(atLeast),
                                std::move(bound));
    }
}

template <typename Handler>
void RtspSocket::AsyncWriteAll(const std::shared_ptr<const std::string>& text, Handler&& handler) {
    if (useSsl && writeSslStream) {
        boost::asio::async_write(
            *writeSslStream, boost::asio::buffer(*text),
            boost::asio::bind_executor(strand, HoldingStream(writeSslStream, std::forward<Handler>(handler))));
        return;
    }
    auto bound = boost::asio::bind_executor(strand, std::forward<Handler>(handler));
    if (!useSsl && writeSocket) {
        boost::asio::async_write(*writeSocket, boost::asio::buffer(*text), std::move(bound));
    } else {
        boost::asio::post(strand, [bound = std::move(bound)]() mutable {
            bound(boost::asio::error::not_connected, std::size_t{0});
        });
    }
}

} // namespace Vantora::Rtsp
