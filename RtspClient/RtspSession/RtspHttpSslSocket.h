#pragma once

#include "RtspHttpSocket.h"
#include "RtspTlsVerifier.h"

#include <boost/asio/ssl/context.hpp>

namespace Vantora::Rtsp {

// The HTTP tunnel with each of its two connections carried over TLS. The device's
// certificate chain and host name are verified, and the host name goes out as SNI.
class RtspHttpSslSocket : public RtspHttpSocket {
public:
    RtspHttpSslSocket(boost::asio::io_context& ioContext, const std::string& url, const std::string& user,
                      const std::string& password);
    ~RtspHttpSslSocket() override;

    bool Initialize(uint32_t timeoutSec, uint16_t defaultPort, TransportMethod method) override;
    bool IsConnected() override;
    void Close() override;

    // Replaces the process-wide verifier for this socket.
    void SetTlsVerifier(std::shared_ptr<RtspTlsVerifier> verifier) { m_verifier = std::move(verifier); }

protected:
    void Connect() override;
    void HandleAsyncConnect(const boost::system::error_code& ec) override;
    void HandleAsyncConnect2(const boost::system::error_code& ec) override;
    void ConnectPost() override;
    bool RetriesHttpDigest() const override { return false; }
    const char* Tag() const override { return "[RTSP-HTTPS] "; }

    void HandleAsyncReadForConnect2(const boost::system::error_code& ec);
    void HandleAsyncConnect3(const boost::system::error_code& ec);
    bool GetCertificate(bool preverified, boost::asio::ssl::verify_context& context);
    bool VerifyCertificate(bool preverified, boost::asio::ssl::verify_context& context);

private:
    std::shared_ptr<SslStream> MakeStream(boost::asio::ssl::context& context);
    bool PrepareContext(boost::asio::ssl::context& context);

    boost::asio::ssl::context readSslContext;
    boost::asio::ssl::context writeSslContext;
    std::shared_ptr<RtspTlsVerifier> m_verifier;
    bool m_contextsPrepared = false;
};

} // namespace Vantora::Rtsp
