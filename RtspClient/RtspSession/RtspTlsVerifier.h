#pragma once

#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/verify_context.hpp>

#include <memory>
#include <string>

namespace Vantora::Rtsp {

// How the HTTPS tunnel decides whether a device's certificate is to be trusted. The
// device client installs the checker of its HTTP transport here, so that both
// transports judge a device's certificate alike.
class RtspTlsVerifier {
public:
    virtual ~RtspTlsVerifier() = default;
    // Loads the trust anchors into a TLS client context before its handshake.
    virtual void Prepare(boost::asio::ssl::context& context) = 0;
    // One certificate of the chain, in OpenSSL's verify-callback order; `host` is the
    // name or address the tunnel connected to.
    virtual bool Verify(bool preverified, boost::asio::ssl::verify_context& context, const std::string& host) = 0;
};

// The system's trust store (or the CA file given), then the host name or address
// against the certificate (RFC 6125).
class DefaultRtspTlsVerifier : public RtspTlsVerifier {
public:
    explicit DefaultRtspTlsVerifier(std::string caFile = {});
    void Prepare(boost::asio::ssl::context& context) override;
    bool Verify(bool preverified, boost::asio::ssl::verify_context& context, const std::string& host) override;

private:
    std::string m_caFile;
};

// The verifier every new HTTPS tunnel takes; DefaultRtspTlsVerifier until one is set.
void SetRtspTlsVerifier(std::shared_ptr<RtspTlsVerifier> verifier);
std::shared_ptr<RtspTlsVerifier> GetRtspTlsVerifier();

} // namespace Vantora::Rtsp
