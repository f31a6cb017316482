#include "RtspHttpSslSocket.h"

#include "Logging.h"
#include "SecurityUtil.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ip/address.hpp>

#include <openssl/crypto.h>
#include <openssl/ssl.h>

namespace Vantora::Rtsp {
namespace {

constexpr const char* kLog = "[RTSP-HTTPS] ";

} // namespace

RtspHttpSslSocket::RtspHttpSslSocket(boost::asio::io_context& context, const std::string& url_,
                                     const std::string& user_, const std::string& password_)
    : RtspHttpSocket(context, url_, user_, password_),
      readSslContext(boost::asio::ssl::context::tls_client),
      writeSslContext(boost::asio::ssl::context::tls_client),
      m_verifier(GetRtspTlsVerifier()) {
    VLOG_DEBUG(kLog, "RtspHttpSslSocket : {}", logUrl);
}

RtspHttpSslSocket::~RtspHttpSslSocket() {
    VLOG_DEBUG(kLog, "~RtspHttpSslSocket(), url={}", logUrl);
    // A Close that was still queued found this object gone: the streams, which pending
    // operations hold, are closed on the strand so that those operations end.
    if (readSslStream || writeSslStream) {
        boost::asio::post(strand, [read = std::move(readSslStream), write = std::move(writeSslStream)] {
            boost::system::error_code ignored;
            for (const auto& stream : {read, write}) {
                if (stream && stream->lowest_layer().is_open()) {
                    stream->lowest_layer().close(ignored);
                }
            }
        });
    }
}

bool RtspHttpSslSocket::Initialize(uint32_t timeout, uint16_t defaultPort, TransportMethod method) {
    const bool parsed = RtspHttpSocket::Initialize(timeout, defaultPort, method);
    nextCSeq = 1;
    useSsl = true;
    return parsed;
}

bool RtspHttpSslSocket::IsConnected() {
    return readSslStream && writeSslStream && readSslStream->lowest_layer().is_open() &&
           writeSslStream->lowest_layer().is_open();
}

bool RtspHttpSslSocket::PrepareContext(boost::asio::ssl::context& context) {
    boost::system::error_code ec;
    context.set_options(boost::asio::ssl::context::default_workarounds | boost::asio::ssl::context::no_sslv2 |
                            boost::asio::ssl::context::no_sslv3,
                        ec);
    context.set_verify_mode(boost::asio::ssl::verify_peer, ec);
    if (m_verifier) {
        m_verifier->Prepare(context);
    }
    return !ec;
}

std::shared_ptr<RtspSocket::SslStream> RtspHttpSslSocket::MakeStream(boost::asio::ssl::context& context) {
    auto stream = std::make_shared<SslStream>(ioContext, context);
    boost::system::error_code ec;
    boost::asio::ip::make_address(host, ec);
    if (ec) {
        // Server name indication takes host names only, never addresses (RFC 6066).
        SSL_set_tlsext_host_name(stream->native_handle(), host.c_str());
    }
    stream->set_verify_mode(boost::asio::ssl::verify_peer, ec);
    stream->set_verify_callback(
        [weak = std::weak_ptr<RtspSocket>(WeakSelf())](bool preverified, boost::asio::ssl::verify_context& verify) {
            auto self = std::static_pointer_cast<RtspHttpSslSocket>(weak.lock());
            return self && self->GetCertificate(preverified, verify);
        },
        ec);
    return stream;
}

bool RtspHttpSslSocket::GetCertificate(bool preverified, boost::asio::ssl::verify_context& context) {
    return VerifyCertificate(preverified, context);
}

bool RtspHttpSslSocket::VerifyCertificate(bool preverified, boost::asio::ssl::verify_context& context) {
    if (!m_verifier) {
        return false;
    }
    const bool trusted = m_verifier->Verify(preverified, context, host);
    if (!trusted) {
        VLOG_WARN(kLog, "Certificate of the device refused, depth={}, url={}",
                  X509_STORE_CTX_get_error_depth(context.native_handle()), logUrl);
    }
    return trusted;
}

void RtspHttpSslSocket::Connect() {
    VLOG_DEBUG(kLog, "Connect(), SSL VER::{}, url={}", OpenSSL_version(OPENSSL_VERSION), logUrl);
    retryingConnect = false;
    if (!m_contextsPrepared) {
        PrepareContext(readSslContext);
        PrepareContext(writeSslContext);
        m_contextsPrepared = true;
    }
    readSslStream = MakeStream(readSslContext);
    writeSslStream = MakeStream(writeSslContext);
    readBuffer->consume(readBuffer->size());
    auto get = readSslStream;
    ConnectTcp(get->next_layer(), [weak = WeakSelf(), get](const boost::system::error_code& ec) {
        auto self = std::static_pointer_cast<RtspHttpSslSocket>(weak.lock());
        if (!self || self->closed || self->readSslStream != get) {
            return;
        }
        self->HandleAsyncConnect(ec);
    });
}

void RtspHttpSslSocket::HandleAsyncConnect(const boost::system::error_code& ec) {
    if (ec) {
        VLOG_INFO(kLog, "HandleAsyncConnect error! url={}, error={}, message={}", logUrl, ec.value(), ec.message());
        link = Link::Idle;
        ErrorComplete(ec);
        return;
    }
    VLOG_TRACE(kLog, "Connected");
    boost::system::error_code optionError;
    readSslStream->next_layer().set_option(boost::asio::ip::tcp::no_delay(true), optionError);
    readSslStream->next_layer().set_option(boost::asio::socket_base::receive_buffer_size(1024000), optionError);
    auto get = readSslStream;
    get->async_handshake(boost::asio::ssl::stream_base::client,
                         boost::asio::bind_executor(strand, [weak = WeakSelf(), get](const boost::system::error_code& error) {
                             auto self = std::static_pointer_cast<RtspHttpSslSocket>(weak.lock());
                             if (!self || self->closed || self->readSslStream != get) {
                                 return;
                             }
                             self->HandleAsyncReadForConnect2(error);
                         }));
}

void RtspHttpSslSocket::HandleAsyncReadForConnect2(const boost::system::error_code& ec) {
    if (ec) {
        VLOG_WARN(kLog, "HandleAsyncReadForConnect2() failed.. url={}, error={}, message={}", logUrl, ec.value(),
                  ec.message());
        link = Link::Idle;
        ErrorComplete(ec);
        return;
    }
    WriteHttpGet();
}

void RtspHttpSslSocket::ConnectPost() {
    auto post = writeSslStream;
    ConnectTcp(post->next_layer(), [weak = WeakSelf(), post](const boost::system::error_code& ec) {
        auto self = std::static_pointer_cast<RtspHttpSslSocket>(weak.lock());
        if (!self || self->closed || self->writeSslStream != post) {
            return;
        }
        self->HandleAsyncConnect2(ec);
    });
}

void RtspHttpSslSocket::HandleAsyncConnect2(const boost::system::error_code& ec) {
    VLOG_TRACE(kLog, "HandleAsyncConnect2()");
    if (ec) {
        VLOG_INFO(kLog, "HandleAsyncConnect2 error! url={} error={}, message={}", logUrl, ec.value(), ec.message());
        link = Link::Idle;
        ErrorComplete(ec);
        return;
    }
    boost::system::error_code optionError;
    writeSslStream->next_layer().set_option(boost::asio::ip::tcp::no_delay(true), optionError);
    auto post = writeSslStream;
    post->async_handshake(boost::asio::ssl::stream_base::client,
                          boost::asio::bind_executor(strand, [weak = WeakSelf(), post](const boost::system::error_code& error) {
                              auto self = std::static_pointer_cast<RtspHttpSslSocket>(weak.lock());
                              if (!self || self->closed || self->writeSslStream != post) {
                                  return;
                              }
                              self->HandleAsyncConnect3(error);
                          }));
}

void RtspHttpSslSocket::HandleAsyncConnect3(const boost::system::error_code& ec) {
    VLOG_TRACE(kLog, "HandleAsyncConnect3()");
    if (ec) {
        VLOG_INFO(kLog, "HandleAsyncConnect3() failed.. url={}, error={}, message={}", logUrl, ec.value(),
                  ec.message());
        link = Link::Idle;
        ErrorComplete(ec);
        return;
    }
    TunnelEstablished(kLog, "HTTPS connection has been established...url={}");
}

void RtspHttpSslSocket::Close() {
    VLOG_DEBUG(kLog, "Close(), url={}", logUrl);
    boost::asio::dispatch(strand, [weak = WeakSelf()]() {
        auto self = std::static_pointer_cast<RtspHttpSslSocket>(weak.lock());
        if (!self) {
            return;
        }
        self->closed.exchange(true);
        if (self->IsConnected()) {
            VLOG_DEBUG(kLog, "CloseInternal(), url={}", self->LogUrl());
        }
        boost::system::error_code ignored;
        for (const auto& stream : {self->readSslStream, self->writeSslStream}) {
            if (stream && stream->lowest_layer().is_open()) {
                stream->lowest_layer().shutdown(TcpSocket::shutdown_both, ignored);
                stream->lowest_layer().close(ignored);
            }
        }
        self->requestTimer.cancel();
        self->pendingRequest.reset();
        self->eventCallback = nullptr;
        self->ClearWriteQueue();
    });
}

} // namespace Vantora::Rtsp
