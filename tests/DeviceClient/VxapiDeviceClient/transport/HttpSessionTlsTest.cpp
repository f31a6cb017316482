// HttpSession over TLS against openssl s_server, and the classification of the device's
// certificate after each handshake.
#include "DeviceCertificate.h"
#include "HttpTestSupport.h"
#include "TestCertificates.h"
#include "TlsServer.h"

#include <openssl/pem.h>

#include <gtest/gtest.h>

namespace {

using namespace Vantora;
using namespace Vantora::Test;

X509* ReadCertificate(const std::string& pem) {
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    return cert;
}

TEST(HttpSession, ClassifiesTheDeviceCertificateAfterEachHandshake) {
    VANTORA_REQUIRE_PROGRAM("openssl", "openssl");
    TempDir dir;
    const std::string makerRoot = "Vantora Test " + Device::DeviceCertificate::getInstance().identity().RootCaName();
    const auto trustedRoot = MakeCertificate(dir.path(), "root", {"Xqv", "", makerRoot, true});
    const auto untrustedRoot = MakeCertificate(dir.path(), "root2", {"Xqv", "", makerRoot, true});
    const auto otherCa = MakeCertificate(dir.path(), "other", {"Elsewhere", "", "Elsewhere CA", true});
    {
        X509* root = ReadCertificate(trustedRoot.certPem);
        ASSERT_EQ(Device::DeviceCertificate::getInstance().AddRootCAToStore(root), "");
        X509_free(root);
    }
    struct Case {
        const char* name;
        TestCertificate server;
        const char* result;
        const char* mac;
        bool trusted;
    } const cases[] = {
        {"self-signed", MakeCertificate(dir.path(), "self", {"Cam", "", "camera", true}), "Self Signed Certificate", "",
         true},
        {"other CA", MakeCertificate(dir.path(), "o", {"Cam", "Device", "00AA11BB22CC.cam"}, &otherCa),
         "Unknown Certificate", "", true},
        {"maker", MakeCertificate(dir.path(), "good", {"Xqv", "Device", "0011AABBCCDD.xqv"}, &trustedRoot),
         "Xqv device certified", "0011AABBCCDD", true},
        {"maker, expired", MakeCertificate(dir.path(), "old", {"Xqv", "Device", "0011AABBCCEE.xqv", false, -30, -1},
                                           &trustedRoot),
         "Device Certificate expired", "0011AABBCCEE", false},
        {"maker, unknown root", MakeCertificate(dir.path(), "bad", {"Xqv", "Device", "0011AABBCCFF.xqv"}, &untrustedRoot),
         "Invalid Xqv Device Certificate chain", "0011AABBCCFF", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TlsServer server;
        ASSERT_TRUE(server.Start(c.server.certFile, c.server.keyFile)) << server.error();
        SessionHarness h;
        h.Connect(server.port(), "admin", "secret", true);
        auto replies = Replies::Make();
        h.session->HttpGetRequest("/qjx-cgi/a.cgi", false, Replies::Into(replies), 10);
        ASSERT_TRUE(replies->WaitFinals());
        const auto r = replies->Final();
        EXPECT_EQ(r.status, 200);
        if (c.trusted) {
            EXPECT_FALSE(r.failed) << r.error.message();
            EXPECT_NE(r.body.find("s_server"), std::string::npos);
        } else {
            EXPECT_TRUE(r.failed);
            EXPECT_EQ(r.error, make_error_code(Device::HttpSessionError::CertificateRefused)) << r.error.message();
        }
        EXPECT_EQ(r.certificate.result, c.result);
        EXPECT_EQ(r.certificate.macAddress, c.mac);
    }
}

TEST(HttpSession, FailsWhenTheDeviceDemandsAClientCertificate) {
    VANTORA_REQUIRE_PROGRAM("openssl", "openssl");
    TempDir dir;
    const auto ca = MakeCertificate(dir.path(), "ca", {"Cam", "", "Client CA", true});
    const auto server = MakeCertificate(dir.path(), "server", {"Cam", "", "camera", true});
    TlsServer peer;
    ASSERT_TRUE(peer.Start(server.certFile, server.keyFile, ca.certFile)) << peer.error();
    SessionHarness h;
    h.Connect(peer.port(), "admin", "secret", true);
    // Both requests fail on their own connection; the second never reads what the first left.
    for (int i = 0; i < 2; ++i) {
        auto replies = Replies::Make();
        h.session->HttpGetRequest("/qjx-cgi/a.cgi", false, Replies::Into(replies), 10);
        ASSERT_TRUE(replies->WaitFinals());
        const auto r = replies->Final();
        EXPECT_TRUE(r.failed);
        EXPECT_TRUE(r.error) << i;
        EXPECT_EQ(r.status, 200);
        EXPECT_TRUE(r.body.empty());
    }
}

} // namespace
