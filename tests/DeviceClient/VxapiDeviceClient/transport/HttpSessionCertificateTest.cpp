// The device's TLS certificate decides whether anything, credentials above all, is sent.
#include "DeviceCertificate.h"
#include "HttpTestSupport.h"
#include "ScriptedTcpPeer.h"
#include "ScriptedTlsPeer.h"
#include "TestCertificates.h"
#include "TestPaths.h"

#include <openssl/pem.h>

#include <gtest/gtest.h>

namespace {

using namespace Vantora;
using namespace Vantora::Test;
using Device::CertificateExpectation;
using Device::DeviceCertificate;

// Ends with its own line break because HttpReply is handed finished header lines.
const std::string kChallenge = "WWW-Authenticate: Digest realm=\"cam\", nonce=\"n1\", qop=\"auth\"\r\n";

std::string FingerprintOf(const TestCertificate& certificate) {
    // The BIO reads the PEM text in place without copying it. The parsed X509 does not depend on
    // it, so the BIO can go at once, while the X509 needs its own free.
    BIO* bio = BIO_new_mem_buf(certificate.certPem.data(), static_cast<int>(certificate.certPem.size()));
    X509* x509 = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    const std::string fingerprint = DeviceCertificate::Fingerprint(x509);
    X509_free(x509);
    return fingerprint;
}

// Loads a fresh maker root into the process-wide checker and returns it.
TestCertificate TrustedMakerRoot(const std::string& dir, const std::string& stem) {
    // Built from the checker's own root name, so the certificate counts as the maker's by name.
    // The store is shared by the process, so the root stays loaded for tests that run later.
    const std::string name = "Vantora Test " + DeviceCertificate::getInstance().identity().RootCaName();
    auto root = MakeCertificate(dir, stem, {"Xqv", "", name, true});
    BIO* bio = BIO_new_mem_buf(root.certPem.data(), static_cast<int>(root.certPem.size()));
    X509* x509 = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    EXPECT_EQ(DeviceCertificate::getInstance().AddRootCAToStore(x509), "");
    X509_free(x509);
    return root;
}

// Challenges every request without Authorization, answers the others; the device closes
// each connection after an authorised reply.
void DeviceScript(ScriptedTlsPeer::Connection& c, int) {
    // An empty request means that the client sent nothing more. One that leaves right after the
    // handshake therefore ends the script without a reply.
    for (std::string request = c.ReadRequest(); !request.empty(); request = c.ReadRequest()) {
        if (HeaderValue(request, "Authorization").empty()) {
            c.Write(HttpReply(401, "", kChallenge));
        } else {
            // Closing here forces the next request into a new handshake, which is where a changed
            // certificate can appear.
            c.Write(HttpReply(200, "ok", "Connection: close\r\n"));
            return;
        }
    }
}

Device::HttpResponse GetOnce(SessionHarness& h) {
    auto replies = Replies::Make();
    h.session->HttpGetRequest("/qjx-cgi/a.cgi", false, Replies::Into(replies), 10);
    EXPECT_TRUE(replies->WaitFinals());
    return replies->Final();
}

TEST(HttpSessionCertificate, RefusedCertificateGetsNoRequestAndTrustedOneIsPinned) {
    TempDir dir;
    const auto root = TrustedMakerRoot(dir.path(), "root");
    const std::string name = "Vantora Test " + DeviceCertificate::getInstance().identity().RootCaName();
    // Bears the same name as the loaded root but has another key, so only the check of the
    // signature can tell the two apart.
    const auto strayRoot = MakeCertificate(dir.path(), "stray", {"Xqv", "", name, true});
    const auto self = MakeCertificate(dir.path(), "self", {"Cam", "", "camera", true});
    const auto other = MakeCertificate(dir.path(), "other", {"Cam", "", "camera", true});
    // The common name carries the MAC as bare hex digits, which the checker compares with the MAC
    // the device reported.
    const auto maker = MakeCertificate(dir.path(), "maker", {"Xqv", "Device", "0011AABBCCDD.xqv"}, &root);
    // A self-signed certificate is accepted on first use, when it equals the pin, or while
    // registering. One from the maker is judged by chain, dates and MAC: 00:11:aa:bb:cc:dd matches
    // 0011AABBCCDD despite colons and case, and a differing pin does not matter.
    struct Case {
        const char* name;
        TestCertificate server;
        CertificateExpectation expectation;
        bool trusted;
        // Says what kind of certificate was seen, not whether it was accepted: the same
        // self-signed text appears in trusted and refused cases.
        const char* result;
    } const cases[] = {
        {"self-signed, first use", self, {}, true, "Self Signed Certificate"},
        {"self-signed, pinned", self, {"", FingerprintOf(self), false}, true, "Self Signed Certificate"},
        {"self-signed, another pinned", self, {"", FingerprintOf(other), false}, false, "Self Signed Certificate"},
        {"self-signed, registering", self, {"", FingerprintOf(other), true}, true, "Self Signed Certificate"},
        {"maker, MAC as reported", maker, {"00:11:aa:bb:cc:dd", FingerprintOf(other), false}, true,
         "Xqv device certified"},
        {"maker, another MAC", maker, {"00:11:AA:BB:CC:00", "", false}, false, "Xqv device certified"},
        {"maker, expired",
         MakeCertificate(dir.path(), "old", {"Xqv", "Device", "0011AABBCCEE.xqv", false, -30, -1}, &root), {}, false,
         "Device Certificate expired"},
        {"maker, no loaded root", MakeCertificate(dir.path(), "bad", {"Xqv", "Device", "0011AABBCCFF.xqv"}, &strayRoot),
         {}, false, "Invalid Xqv Device Certificate chain"},
    };
    // A new peer and a new session for each case, so no pin or challenge carries over from the one
    // before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedTlsPeer peer({{c.server.certFile, c.server.keyFile}}, DeviceScript);
        ASSERT_TRUE(peer.ok());
        SessionHarness h;
        h.Connect(peer.port(), "admin", "secret", true);
        // Has to be in place before the first request, whose outcome depends on it.
        h.session->SetCertificateExpectation(c.expectation);
        const auto r = GetOnce(h);
        EXPECT_EQ(r.certificate.result, c.result);
        if (c.trusted) {
            EXPECT_FALSE(r.failed) << r.error.message();
            EXPECT_EQ(r.body, "ok");
            // The accepted certificate's fingerprint is handed back, so that the caller can pin
            // it.
            EXPECT_EQ(r.certificate.fingerprint, FingerprintOf(c.server));
        } else {
            EXPECT_TRUE(r.failed);
            EXPECT_EQ(r.error, make_error_code(Device::HttpSessionError::CertificateRefused)) << r.error.message();
            // The peer received no request, so this 200 is not the device's answer; only failed
            // and error show the refusal.
            EXPECT_EQ(r.status, 200);
            // The refused peer saw the handshake and not one byte after it.
            for (const auto& received : peer.Received()) {
                EXPECT_EQ(received, "");
            }
            // A refusal reports the old pin and not the certificate just seen, so a caller that
            // stores this value does not adopt the refused one.
            EXPECT_EQ(r.certificate.fingerprint, c.expectation.pinnedFingerprint);
        }
    }
}

// The session holds a challenge, so its next request would carry Authorization at once:
// a device that now shows another certificate gets nothing, on every later attempt too.
TEST(HttpSessionCertificate, ChangedCertificateGetsNoCredentials) {
    TempDir dir;
    const auto first = MakeCertificate(dir.path(), "first", {"Cam", "", "camera", true});
    const auto second = MakeCertificate(dir.path(), "second", {"Cam", "", "camera", true});
    // The first connection shows the first certificate and later ones the second.
    ScriptedTlsPeer peer({{first.certFile, first.keyFile}, {second.certFile, second.keyFile}}, DeviceScript);
    ASSERT_TRUE(peer.ok());
    SessionHarness h;
    h.Connect(peer.port(), "admin", "secret", true);
    // No expectation is set, so this first use accepts the certificate and pins it. The 401 and
    // the authorised resend share one connection.
    const auto accepted = GetOnce(h);
    ASSERT_FALSE(accepted.failed) << accepted.error.message();
    EXPECT_EQ(accepted.certificate.fingerprint, FingerprintOf(first));

    // Tried twice, because a refusal that replaced the pin would let the second attempt through.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto refused = GetOnce(h);
        EXPECT_TRUE(refused.failed);
        EXPECT_EQ(refused.error, make_error_code(Device::HttpSessionError::CertificateRefused));
        EXPECT_EQ(refused.certificate.fingerprint, FingerprintOf(first));
    }
    const auto received = peer.Received();
    // One entry per connection: the accepted request with its resend, then two handshakes after
    // which nothing was sent.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_NE(received[0].find("Authorization: Digest"), std::string::npos);
    EXPECT_EQ(received[1], "");
    EXPECT_EQ(received[2], "");
}

} // namespace
