/*
 * Supplies the certificate checker that HTTPS tunnels share. One process-wide pointer, guarded by
 * a mutex, holds the checker. The default one loads trust anchors into a context and later judges
 * each certificate the handshake presents.
 */
#include "RtspTlsVerifier.h"

#include "Logging.h"

#include <boost/asio/ssl/host_name_verification.hpp>

#include <mutex>

namespace Vantora::Rtsp {
namespace {

std::mutex g_verifierMutex;
std::shared_ptr<RtspTlsVerifier> g_verifier;

} // namespace

DefaultRtspTlsVerifier::DefaultRtspTlsVerifier(std::string caFile) : m_caFile(std::move(caFile)) {}

void DefaultRtspTlsVerifier::Prepare(boost::asio::ssl::context& context) {
    boost::system::error_code ec;
    if (m_caFile.empty()) {
        context.set_default_verify_paths(ec);
    } else {
        context.load_verify_file(m_caFile, ec);
    }
    if (ec) {
        VLOG_WARN("[RTSP-HTTPS] ", "Cannot load the trusted certificates: {}", ec.message());
    }
}

bool DefaultRtspTlsVerifier::Verify(bool preverified, boost::asio::ssl::verify_context& context,
                                    const std::string& host) {
    // Boost's check refuses a certificate that failed preverification and compares the host only
    // with the leaf, so certificates higher in the chain keep OpenSSL's result.
    return boost::asio::ssl::host_name_verification(host)(preverified, context);
}

void SetRtspTlsVerifier(std::shared_ptr<RtspTlsVerifier> verifier) {
    std::lock_guard<std::mutex> lock(g_verifierMutex);
    g_verifier = std::move(verifier);
}

std::shared_ptr<RtspTlsVerifier> GetRtspTlsVerifier() {
    std::lock_guard<std::mutex> lock(g_verifierMutex);
    // Created on first use; setting a null verifier therefore brings the default back.
    if (!g_verifier) {
        g_verifier = std::make_shared<DefaultRtspTlsVerifier>();
    }
    return g_verifier;
}

} // namespace Vantora::Rtsp
