/*
 * Checks how device certificates are classified and how that class, the MAC and the kept
 * fingerprint decide whether a device is accepted. A shell script fills one shared temporary
 * directory with certificates, and the fixture's helpers load them by base name and build checkers
 * from chosen roots. A checker turns a certificate into a result text and a MAC, and
 * JudgeDeviceCertificate turns these, plus the fingerprint, into a verdict. The time and verdict
 * tables at the end use neither the fixture nor its files.
 */
#include "DeviceCertificate.h"
#include "DeviceCertificateTrust.h"

#include "PeerProcess.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <openssl/pem.h>

#include <cstdlib>
#include <fstream>
#include <memory>

namespace {

using namespace Vantora::Device;
using Vantora::Test::ReadFile;
using Vantora::Test::TempDir;

// Passed both to the script that makes the certificates and to the MakerIdentity of the checkers,
// so the two sides agree on the maker.
constexpr const char* kMaker = "Xqv Vision Ltd";
constexpr const char* kMac = "00166CAB01FF";
// Put into the MAC before a check to tell "not written" from "written as empty": the no-mac
// certificate yields an empty MAC, a self-signed one leaves this text in place.
constexpr const char* kUntouched = "<untouched>";

// Lets unique_ptr release certificates through OpenSSL. It is not called for a null pointer, so a
// failed load needs no special handling.
struct X509Deleter {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
using Certificate = std::unique_ptr<X509, X509Deleter>;

// The certificate set, made once per test program by the openssl command line.
class DeviceCertificateTest : public ::testing::Test {
protected:
    // Records the outcome in made and leaves reporting to SetUp, which runs before each test. If
    // openssl is not found, the && skips the script and made stays false.
    static void SetUpTestSuite() {
        dir = new TempDir();
        const std::string script =
            std::string(VANTORA_SOURCE_DIR) + "/tests/DeviceClient/VxapiDeviceClient/remote/make_device_certificates.sh";
        made = !Vantora::Test::FindProgram("openssl").empty() &&
               std::system(("bash '" + script + "' '" + dir->path() + "' '" + kMaker + "'").c_str()) == 0;
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    void SetUp() override {
        // Comes before the check of made, because a missing program also leaves made false and
        // would otherwise be reported as a failure of the script.
        VANTORA_REQUIRE_PROGRAM("openssl", "openssl");
        ASSERT_TRUE(made) << "openssl could not make the certificate set";
    }

    static std::string Path(const std::string& name) { return dir->file(name); }
    // A file that cannot be opened records a test failure but does not stop the test; the caller
    // then gets a null certificate. The file is closed on return.
    static Certificate Load(const std::string& name) {
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(Path(name + ".crt").c_str(), "r"),
                                                             &std::fclose);
        EXPECT_TRUE(file) << name;
        return Certificate(file ? PEM_read_X509(file.get(), nullptr, nullptr, nullptr) : nullptr);
    }
    static std::string Sha1(const std::string& name) {
        std::string text = ReadFile(Path(name + ".sha1"));
        // Cuts trailing newlines: in "AB12\n" the last other character is at index 3, so erasing
        // starts at 4. For an empty or all-newline text npos + 1 wraps to 0 and the result is
        // empty.
        text.erase(text.find_last_not_of("\n") + 1);
        return text;
    }
    // A checker of the test maker that accepts the fingerprints of the named roots.
    static std::unique_ptr<DeviceCertificate> Checker(std::vector<std::string> accepted,
                                                      std::vector<std::string> rootFiles) {
        MakerIdentity identity{kMaker, {}};
        for (const auto& name : accepted) {
            identity.rootFingerprints.push_back(Sha1(name));
        }
        auto checker = std::make_unique<DeviceCertificate>(identity);
        // Turns the names into full paths in place. The vector was passed by value, so the
        // caller's table of names is not changed.
        for (auto& file : rootFiles) {
            file = Path(file);
        }
        checker->SetRootCA(rootFiles);
        // Has to follow SetRootCA, as it examines the files named there. Until it has run,
        // certificates issued by an accepted root do not verify, which a test below relies on.
        checker->CheckRootCA();
        return checker;
    }
    // Loads the named certificate and returns its class. The MAC is handed out only if the caller
    // asks for it, and it starts as kUntouched so that a test can see whether the checker wrote to
    // it.
    static std::string Classify(DeviceCertificate& checker, const std::string& name, std::string* mac = nullptr) {
        Certificate certificate = Load(name);
        std::string macAddress = kUntouched;
        const std::string result = checker.CheckDeviceCertificate(certificate.get(), macAddress);
        if (mac != nullptr) {
            *mac = macAddress;
        }
        return result;
    }

    // Static because GoogleTest creates a new fixture object for each test, while the certificates
    // are made once for all of them.
    static inline TempDir* dir = nullptr;
    static inline bool made = false;
};

TEST_F(DeviceCertificateTest, ClassifiesTheCertificateSetAndTheClassificationDecides) {
    auto checker = Checker({"root", "root2"}, {"root.crt", "root2.crt"});
    // With no usable root, maker certificates would be reported as a root error and the table
    // below would say nothing about the certificates themselves.
    ASSERT_EQ(checker->RootCAError(), "");

    // What each certificate is, and whether a device that reported 00:16:6c:ab:01:ff, with
    // no certificate kept yet and not being registered, gets its credentials.
    struct Case {
        const char* file;
        const char* result;
        const char* mac;
        bool trusted;
        const char* status;
    };
    // Result and status differ only for certified rows, where the MAC still has to match. The
    // no-mac certificate has a good chain but is refused, because its empty MAC does not equal the
    // reported one. The forged one has its MAC read although its chain fails.
    const Case cases[] = {
        {"device", kDeviceCertified, kMac, true, kDeviceIsCertified},
        {"device-dot", kDeviceCertified, kMac, true, kDeviceIsCertified},
        {"device2", kDeviceCertified, kMac, true, kDeviceIsCertified},
        {"expired", kDeviceCertificateExpired, kMac, false, kDeviceCertificateExpired},
        {"forged", kInvalidDeviceCertificateChain, "AABBCCDDEEFF", false, kInvalidDeviceCertificateChain},
        {"no-mac", kDeviceCertified, "", false, kDeviceCertificateMacInvalid},
        {"maker-ca", kSelfSignedCertificate, kUntouched, true, kSelfSignedCertificate},
        {"self-signed", kSelfSignedCertificate, kUntouched, true, kSelfSignedCertificate},
        {"self-signed-leaf", kUnknownCertificate, kUntouched, true, kUnknownCertificate},
        {"unknown", kUnknownCertificate, kUntouched, true, kUnknownCertificate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Certificate certificate = Load(c.file);
        CertificateFindings findings;
        findings.macAddress = kUntouched;
        findings.result = checker->CheckDeviceCertificate(certificate.get(), findings.macAddress);
        findings.fingerprint = DeviceCertificate::Fingerprint(certificate.get());
        EXPECT_EQ(findings.result, c.result);
        EXPECT_EQ(findings.macAddress, c.mac);
        EXPECT_EQ(findings.fingerprint.size(), 64u);

        // The expectation holds the reported MAC, the kept fingerprint and whether the device is
        // being registered. 00:16:6c:ab:01:ff has to equal 00166CAB01FF, so case and colons do not
        // count.
        const CertificateVerdict verdict = JudgeDeviceCertificate(findings, {"00:16:6c:ab:01:ff", "", false});
        EXPECT_EQ(verdict.trusted, c.trusted);
        EXPECT_EQ(verdict.status, c.status);
        // An accepted certificate hands over its own fingerprint. A refused one leaves the kept
        // value, which is empty here.
        EXPECT_EQ(verdict.fingerprint, c.trusted ? findings.fingerprint : "");
    }
}

TEST_F(DeviceCertificateTest, RootCaOutcomeDoesNotDependOnFileOrder) {
    // Fingerprints of the non-CA and the expired root are accepted too, so that their own
    // faults are what refuses them.
    const std::vector<std::string> accepted = {"root", "root2", "not-a-ca", "expired-root"};
    // Creates a file that exists but holds no certificate, a different failure from missing.crt,
    // which cannot be opened.
    std::ofstream(Path("empty.crt")).flush();
    struct Case {
        std::vector<std::string> files;
        const char* error;
        const char* device;   // result of the certificate issued by root
        const char* device2;  // result of the certificate issued by root2
    };
    // One usable root is enough for an empty error, and then only certificates issued by that root
    // verify. Without a usable root, an expired one decides the error over a missing one in either
    // order. forger.crt is refused here because its fingerprint is not among the accepted ones.
    const Case cases[] = {
        {{"root.crt", "root2.crt"}, "", kDeviceCertified, kDeviceCertified},
        {{"root.crt", "missing.crt"}, "", kDeviceCertified, kInvalidDeviceCertificateChain},
        {{"missing.crt", "root2.crt"}, "", kInvalidDeviceCertificateChain, kDeviceCertified},
        {{"not-a-ca.crt", "root.crt"}, "", kDeviceCertified, kInvalidDeviceCertificateChain},
        {{"root.crt", "not-a-ca.crt"}, "", kDeviceCertified, kInvalidDeviceCertificateChain},
        {{"root.crt", "empty.crt"}, "", kDeviceCertified, kInvalidDeviceCertificateChain},
        {{"expired-root.crt", "root2.crt"}, "", kInvalidDeviceCertificateChain, kDeviceCertified},
        {{"missing.crt"}, kInvalidRootCA, kInvalidRootCA, kInvalidRootCA},
        {{"empty.crt"}, kInvalidRootCA, kInvalidRootCA, kInvalidRootCA},
        {{}, kInvalidRootCA, kInvalidRootCA, kInvalidRootCA},
        {{"forger.crt"}, kInvalidRootCA, kInvalidRootCA, kInvalidRootCA},
        {{"expired-root.crt", "missing.crt"}, kExpiredRootCA, kExpiredRootCA, kExpiredRootCA},
        {{"missing.crt", "expired-root.crt"}, kExpiredRootCA, kExpiredRootCA, kExpiredRootCA},
    };
    for (const Case& c : cases) {
        std::string names;
        for (const auto& f : c.files) {
            names += f + " ";
        }
        SCOPED_TRACE(names);
        auto checker = Checker(accepted, c.files);
        EXPECT_EQ(checker->RootCAError(), c.error);
        EXPECT_EQ(Classify(*checker, "device"), c.device);
        EXPECT_EQ(Classify(*checker, "device2"), c.device2);
        EXPECT_EQ(Classify(*checker, "self-signed"), kSelfSignedCertificate) << "no root needed";
    }
}

TEST_F(DeviceCertificateTest, WithoutTheRootCheckMakerCertificatesDoNotVerify) {
    // Built directly instead of through Checker, so no root file is set or examined. An accepted
    // fingerprint alone does not make a chain verify.
    DeviceCertificate checker(MakerIdentity{kMaker, {Sha1("root")}});
    std::string mac;
    EXPECT_EQ(Classify(checker, "device", &mac), kInvalidDeviceCertificateChain);
    // The MAC is filled in even though the chain failed, so a MAC by itself proves nothing; the
    // result has to be looked at first.
    EXPECT_EQ(mac, kMac);
}

TEST_F(DeviceCertificateTest, ExportKeyKeepsOnlyAVerifiedKeyPair) {
    auto withoutRoot = Checker({"root"}, {});
    // File and password are the ones that succeed below, so the absent root is the only reason no
    // key pair is kept.
    withoutRoot->ExportKey(Path("device.p12"), "p12-pass");
    EXPECT_FALSE(withoutRoot->HasKeyPair());

    auto checker = Checker({"root"}, {"root.crt"});
    // Three failures in turn: no such file, a file that is not PKCS#12, and a wrong password. They
    // precede the successful export because HasKeyPair would be true after it, and they also show
    // that earlier failures do not block a later success.
    checker->ExportKey(Path("missing.p12"), "p12-pass");
    checker->ExportKey(Path("root.crt"), "p12-pass");
    checker->ExportKey(Path("device.p12"), "wrong");
    EXPECT_FALSE(checker->HasKeyPair());
    checker->ExportKey(Path("device.p12"), "p12-pass");
    EXPECT_TRUE(checker->HasKeyPair());
}

TEST(DeviceCertificateTime, ReadsUtcAndGeneralizedTimes) {
    struct Case {
        int type;
        const char* text;
        // Optional because -1 is a real time, one second before the epoch, and cannot double as
        // the sign of a failure.
        std::optional<std::int64_t> seconds;
    };
    // 2147483648 is one more than a signed 32-bit integer holds, so the result needs 64 bits. The
    // rows without a value have missing seconds and no Z, a letter among the digits, month 13, a
    // two-digit year in the type that needs four, and a string type that is not a time.
    const Case cases[] = {
        {V_ASN1_UTCTIME, "700101000000Z", 0},
        {V_ASN1_UTCTIME, "690101000000Z", 3124224000},  // 2069
        {V_ASN1_UTCTIME, "991231235959Z", 946684799},
        {V_ASN1_UTCTIME, "000229120000Z", 951825600},
        {V_ASN1_GENERALIZEDTIME, "20380119031408Z", 2147483648},
        {V_ASN1_GENERALIZEDTIME, "19691231235959Z", -1},
        {V_ASN1_UTCTIME, "7001010000", std::nullopt},
        {V_ASN1_UTCTIME, "70010100000aZ", std::nullopt},
        {V_ASN1_UTCTIME, "701301000000Z", std::nullopt},
        {V_ASN1_GENERALIZEDTIME, "700101000000Z", std::nullopt},
        {V_ASN1_OCTET_STRING, "700101000000Z", std::nullopt},
    };
    for (const Case& c : cases) {
        ASN1_STRING* time = ASN1_STRING_type_new(c.type);
        // A length of -1 makes OpenSSL measure the text with strlen.
        ASSERT_EQ(ASN1_STRING_set(time, c.text, -1), 1);
        EXPECT_EQ(CertificateTimeToEpoch(time), c.seconds) << c.text;
        ASN1_STRING_free(time);
    }
    EXPECT_EQ(CertificateTimeToEpoch(nullptr), std::nullopt);
}

TEST(DeviceCertificateTrust, JudgesBeforeCredentialsGoOut) {
    // No certificate is needed here: the judgement works on texts alone, so two different strings
    // of equal length are enough.
    const std::string pin = std::string(64, 'a');
    const std::string other = std::string(64, 'b');
    struct Case {
        const char* name;
        CertificateFindings findings;
        CertificateExpectation expectation;
        bool trusted;
        const char* status;
        // The presented fingerprint if the certificate is accepted, otherwise the one from the
        // expectation, so a refusal never replaces what was kept.
        std::string keptFingerprint;
    };
    // A certified result is accepted even against another kept fingerprint, which it replaces, as
    // long as the reported MAC matches or is still unknown. Self-signed and unknown certificates
    // depend on the kept fingerprint: none or the same passes, another is refused unless the
    // device is being registered. Registering does not help an expired certificate, a broken
    // chain, a wrong MAC or an empty result.
    const Case cases[] = {
        {"certified, MAC not reported yet", {kDeviceCertified, kMac, other}, {"", pin, false}, true, kDeviceCertified,
         other},
        {"certified, MAC differs only in case and colons", {kDeviceCertified, "00166cab01ff", other},
         {"00:16:6C:AB:01:FF", "", false}, true, kDeviceIsCertified, other},
        {"certified, another MAC", {kDeviceCertified, kMac, other}, {"00:16:6C:AB:01:FE", pin, true}, false,
         kDeviceCertificateMacInvalid, pin},
        {"expired maker certificate, even when registering", {kDeviceCertificateExpired, kMac, other},
         {"", "", true}, false, kDeviceCertificateExpired, ""},
        {"no chain to a loaded root", {kInvalidDeviceCertificateChain, kMac, other}, {"", "", true}, false,
         kInvalidDeviceCertificateChain, ""},
        {"root-CA error", {kInvalidRootCA, kMac, other}, {"", "", false}, false, kInvalidRootCA, ""},
        {"self-signed at registration", {kSelfSignedCertificate, "", pin}, {"", other, true}, true,
         kSelfSignedCertificate, pin},
        {"self-signed, none kept yet", {kSelfSignedCertificate, "", pin}, {"", "", false}, true,
         kSelfSignedCertificate, pin},
        {"self-signed, the kept one", {kSelfSignedCertificate, "", pin}, {"", pin, false}, true,
         kSelfSignedCertificate, pin},
        {"self-signed, another than kept", {kSelfSignedCertificate, "", other}, {"", pin, false}, false,
         kDeviceCertificateChanged, pin},
        {"unknown issuer, another than kept", {kUnknownCertificate, "", other}, {"00:16:6C:AB:01:FF", pin, false},
         false, kDeviceCertificateChanged, pin},
        {"unknown issuer after a certified one", {kUnknownCertificate, "", other}, {"", pin, false}, false,
         kDeviceCertificateChanged, pin},
        {"empty result", {"", "", other}, {"", "", true}, false, "", ""},
    };
    for (const Case& c : cases) {
        const CertificateVerdict verdict = JudgeDeviceCertificate(c.findings, c.expectation);
        EXPECT_EQ(verdict.trusted, c.trusted) << c.name;
        EXPECT_EQ(verdict.status, c.status) << c.name;
        EXPECT_EQ(verdict.fingerprint, c.keptFingerprint) << c.name;
    }
}

} // namespace
