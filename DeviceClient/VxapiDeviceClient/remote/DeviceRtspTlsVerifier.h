#pragma once

#include "DeviceCertificateTrust.h"
#include "RtspTlsVerifier.h"

#include <mutex>

namespace Vantora::Device {

// Judges the certificate of a device's RTSP-over-HTTPS tunnel with the same checker and
// the same rules as its HTTP transport, instead of the system trust store: devices carry
// maker-issued or self-signed certificates, not public ones.
class DeviceRtspTlsVerifier : public Rtsp::RtspTlsVerifier {
public:
    explicit DeviceRtspTlsVerifier(CertificateExpectation expectation);

    void Prepare(boost::asio::ssl::context& context) override;
    bool Verify(bool preverified, boost::asio::ssl::verify_context& context, const std::string& host) override;

    // The verdict of the last handshake's device certificate.
    CertificateVerdict LastVerdict() const;

private:
    CertificateExpectation m_expectation;
    mutable std::mutex m_mutex;
    CertificateVerdict m_verdict;
};

} // namespace Vantora::Device
