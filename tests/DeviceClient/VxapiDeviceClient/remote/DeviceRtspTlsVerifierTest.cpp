/*
 * Runs real TLS handshakes against a local server with a self-signed certificate and checks that
 * the verifier's verdict decides whether they complete. The first, registering verifier supplies
 * the fingerprint from which the later ones are built, so the steps depend on their order.
 */
#include "DeviceRtspTlsVerifier.h"

#include "TestCertificates.h"
#include "TestPaths.h"
#include "TlsServer.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>

#include <gtest/gtest.h>

namespace {

using namespace Vantora::Device;
namespace asio = boost::asio;

// One TLS handshake to `port` judged by `verifier`, as the RTSP tunnel performs it.
bool Handshake(unsigned short port, DeviceRtspTlsVerifier& verifier) {
    asio::io_context io;
    asio::ssl::context context(asio::ssl::context::tls_client);
    // Has to come before the stream is created, since an OpenSSL connection takes over the
    // context's settings at that moment.
    verifier.Prepare(context);
    asio::ssl::stream<asio::ip::tcp::socket> stream(io, context);
    stream.set_verify_callback(
        [&verifier](bool preverified, asio::ssl::verify_context& ctx) { return verifier.Verify(preverified, ctx, "127.0.0.1"); });
    boost::system::error_code ec;
    // A failed TCP connect returns false just like a refused certificate, so a false result alone
    // does not prove a refusal.
    stream.lowest_layer().connect({asio::ip::make_address("127.0.0.1"), port}, ec);
    if (ec) {
        return false;
    }
    stream.handshake(asio::ssl::stream_base::client, ec);
    return !ec;
}

TEST(DeviceRtspTlsVerifier, TunnelCertificateIsJudgedLikeTheHttpTransports) {
    Vantora::Test::TempDir dir;
    const auto selfSigned = Vantora::Test::MakeCertificate(dir.path(), "device", {"Unknown Maker", "", "127.0.0.1"});
    Vantora::Test::TlsServer server;
    ASSERT_TRUE(server.Start(selfSigned.certFile, selfSigned.keyFile)) << server.error();

    // First registration: a self-signed certificate is accepted and its fingerprint kept.
    DeviceRtspTlsVerifier registering({"", "", true});
    ASSERT_TRUE(Handshake(server.port(), registering));
    const CertificateVerdict first = registering.LastVerdict();
    EXPECT_TRUE(first.trusted);
    EXPECT_FALSE(first.fingerprint.empty());

    // Later the same certificate passes and another one is refused.
    DeviceRtspTlsVerifier pinned({"", first.fingerprint, false});
    EXPECT_TRUE(Handshake(server.port(), pinned));
    DeviceRtspTlsVerifier otherPin({"", std::string(first.fingerprint.size(), '0'), false});
    EXPECT_FALSE(Handshake(server.port(), otherPin));
    // The status confirms that the changed certificate ended the handshake, not a connection
    // error.
    EXPECT_EQ(otherPin.LastVerdict().status, kDeviceCertificateChanged);
}

} // namespace
