// A device reached over HTTPS keeps the certificate it was registered with.
#include "ClientTestSupport.h"
#include "DeviceCertificate.h"
#include "TestCertificates.h"
#include "TestPaths.h"

#include <openssl/pem.h>

#include <gtest/gtest.h>

namespace {

using namespace Vantora;
using namespace Vantora::Device;
using namespace Vantora::Test;
using RecorderSim::SimConfig;

// The BIO only reads from pem's own buffer, so pem has to stay alive until parsing is done. The
// parsed X509 belongs to this function, and it is freed only after the fingerprint has been taken
// from it.
std::string FingerprintOfPem(const std::string& pem) {
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    X509* x509 = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    const std::string fingerprint = DeviceCertificate::Fingerprint(x509);
    X509_free(x509);
    return fingerprint;
}

// Builds a new ClientHarness for each connect, so whatever the caller wants remembered between
// connects has to travel in info, above all the fingerprint. The result is null when no answer
// came, a response carrying just the error code when the connect failed, and the converted answer
// when it succeeded. Callers therefore check for null first, then errorCode, and only then look at
// device.
std::shared_ptr<DeviceConnectResponse> ConnectOnce(const DeviceConnectInfo& info, bool addingDevice) {
    ClientHarness h;
    const auto answer = h.Connect(info, addingDevice);
    if (!answer) {
        return nullptr;
    }
    if (answer->errorCode != NoError) {
        auto failed = std::make_shared<DeviceConnectResponse>();
        failed->errorCode = answer->errorCode;
        return failed;
    }
    return AsConnectResponse(answer);
}

TEST(DeviceCertificateConnect, RegisteredCertificateIsKeptAndAnotherRefusedUntilRegisteredAgain) {
    SimConfig config;
    config.enableTls = true;
    auto sim = StartRecorder(config);
    const std::string simFingerprint = FingerprintOfPem(sim->certificatePem());
    ASSERT_EQ(simFingerprint.size(), 64u);
    // Same length as a real fingerprint, so the refusal further down comes from the content and
    // not from a malformed value.
    const std::string otherFingerprint(64, '0');

    // Registration trusts the self-signed certificate shown now and hands it to the record.
    DeviceConnectInfo info = SimConnectInfo(*sim, true);
    // Registration starts with a fingerprint that does not match. It has to be replaced by the one
    // the simulator shows, not compared with it.
    info.certificateFingerprint = otherFingerprint;
    auto registered = ConnectOnce(info, true);
    ASSERT_TRUE(registered);
    ASSERT_EQ(registered->errorCode, NoError) << responseErrorText(registered->errorCode);
    EXPECT_EQ(registered->device.connectInfo.certificateFingerprint, simFingerprint);
    EXPECT_EQ(registered->device.certificateResult, "Self Signed Certificate");

    // A later connect with the kept fingerprint goes through.
    info.certificateFingerprint = simFingerprint;
    auto again = ConnectOnce(info, false);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->errorCode, NoError) << responseErrorText(again->errorCode);
    EXPECT_EQ(again->device.connectInfo.certificateFingerprint, simFingerprint);

    // A device kept with another certificate is refused before anything is sent to it.
    const std::size_t requestsBefore = sim->requestLines().size();
    info.certificateFingerprint = otherFingerprint;
    auto refused = ConnectOnce(info, false);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->errorCode, DeviceMismatch) << responseErrorText(refused->errorCode);
    // An unchanged count of request lines proves that the refusal came before any HTTP request
    // reached the simulator.
    EXPECT_EQ(sim->requestLines().size(), requestsBefore);
}

// The device's MAC is known only from its own reply: a maker certificate naming another one
// ends the connect there, before any further request carries credentials.
TEST(DeviceCertificateConnect, MakerCertificateOfAnotherDeviceEndsTheConnect) {
    TempDir dir;
    const std::string rootName = "Vantora Test " + DeviceCertificate::getInstance().identity().RootCaName();
    const auto root = MakeCertificate(dir.path(), "root", {"Xqv", "", rootName, true});
    {
        BIO* bio = BIO_new_mem_buf(root.certPem.data(), static_cast<int>(root.certPem.size()));
        X509* x509 = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
        BIO_free(bio);
        // The root goes into the shared instance and has to be there before the loop connects,
        // because the "own MAC" case expects a certified result. An empty string means that adding
        // it worked.
        ASSERT_EQ(DeviceCertificate::getInstance().AddRootCAToStore(x509), "");
        X509_free(x509);
    }
    struct Case {
        const char* name;
        const char* commonName;
        ErrorCode code;
    } const cases[] = {
        {"own MAC", "02005E102030.xqv", NoError},
        {"another MAC", "0011AABBCCDD.xqv", DeviceMismatch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first letter of the case name picks the file name: "own MAC" gives "own", "another
        // MAC" gives "other". A further case starting with 'o' would write to the same name as the
        // first.
        const auto certificate = MakeCertificate(dir.path(), c.name[0] == 'o' ? "own" : "other",
                                                 {"Xqv", "Device", c.commonName}, &root);
        SimConfig config;
        config.enableTls = true;
        config.certFile = certificate.certFile;
        config.keyFile = certificate.keyFile;
        auto sim = StartRecorder(config);
        // Both cases connect as a registration, so the second also shows that registering does not
        // excuse a certificate with a foreign MAC.
        auto answer = ConnectOnce(SimConnectInfo(*sim, true), true);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->errorCode, c.code) << responseErrorText(answer->errorCode);
        const auto wire = sim->wireSequence();
        // Stops the test on an empty list, since back() below needs at least one element.
        ASSERT_FALSE(wire.empty());
        if (c.code == NoError) {
            EXPECT_EQ(answer->device.certificateResult, "Device is certified");
        } else {
            EXPECT_EQ(wire.back(), "GET " + Cgi("network", "interface") + " auth");
        }
    }
}

} // namespace
