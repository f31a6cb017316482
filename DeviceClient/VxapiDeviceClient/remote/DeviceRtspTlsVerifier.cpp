#include "DeviceRtspTlsVerifier.h"

#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

namespace Vantora::Device {

DeviceRtspTlsVerifier::DeviceRtspTlsVerifier(CertificateExpectation expectation)
    : m_expectation(std::move(expectation)) {}

void DeviceRtspTlsVerifier::Prepare(boost::asio::ssl::context& context) {
    // The chain is judged by the device checker below, not by OpenSSL's store.
    context.set_verify_mode(boost::asio::ssl::verify_peer);
}

bool DeviceRtspTlsVerifier::Verify(bool, boost::asio::ssl::verify_context& context, const std::string&) {
    X509_STORE_CTX* store = context.native_handle();
    if (X509_STORE_CTX_get_error_depth(store) != 0) {
        return true;  // intermediate and root certificates are judged through the leaf
    }
    X509* leaf = X509_STORE_CTX_get_current_cert(store);
    if (leaf == nullptr) {
        return false;
    }
    const CertificateVerdict verdict = JudgeDeviceCertificate(CertificateFindings::Of(leaf), m_expectation);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_verdict = verdict;
    return verdict.trusted;
}

CertificateVerdict DeviceRtspTlsVerifier::LastVerdict() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_verdict;
}

} // namespace Vantora::Device
