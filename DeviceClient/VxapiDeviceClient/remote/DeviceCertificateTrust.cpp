/*
 * Turns the checker's result for a handshake certificate into a decision on whether the device may
 * receive credentials. Of gathers the findings through the process-wide checker, whose roots
 * should be loaded beforehand, and JudgeDeviceCertificate weighs them against the reported MAC and
 * the kept fingerprint without storing anything itself. The caller keeps the returned fingerprint
 * and passes it back next time.
 */
#include "DeviceCertificateTrust.h"

#include "DeviceCertificate.h"
#include "Logging.h"
#include "TextCodec.h"

#include <cstring>

namespace Vantora::Device {
namespace {

constexpr const char* kPrefix = "[DEVICE_CERT] ";

bool is(const std::string& text, const char* constant) { return text == constant; }

} // namespace

CertificateFindings CertificateFindings::Of(X509* certificate) {
    CertificateFindings findings;
    findings.result = DeviceCertificate::getInstance().CheckDeviceCertificate(certificate, findings.macAddress);
    findings.fingerprint = DeviceCertificate::Fingerprint(certificate);
    return findings;
}

// Strips ':' from the reported side alone, so "aa:bb:cc" matches a certificate's "AABBCC".
bool SameMacAddress(const std::string& certificateMac, const std::string& reportedMac) {
    std::string reported;
    for (char c : reportedMac) {
        if (c != ':') {
            reported += c;
        }
    }
    return Library::EqualsNoCase(certificateMac, reported);
}

CertificateVerdict JudgeDeviceCertificate(const CertificateFindings& findings,
                                          const CertificateExpectation& expectation) {
    CertificateVerdict verdict;
    verdict.fingerprint = expectation.pinnedFingerprint;
    verdict.status = findings.result;

    if (is(findings.result, kDeviceCertified)) {
        // With no reported MAC the status stays "Xqv device certified"; a later match changes it
        // to "Device is certified". A certificate that carries no MAC fails against a reported
        // one.
        if (expectation.macAddress.empty()) {
            verdict.trusted = true;
        } else if (SameMacAddress(findings.macAddress, expectation.macAddress)) {
            verdict.trusted = true;
            verdict.status = kDeviceIsCertified;
        } else {
            verdict.status = kDeviceCertificateMacInvalid;
        }
    } else if (is(findings.result, kSelfSignedCertificate) || is(findings.result, kUnknownCertificate)) {
        verdict.trusted = expectation.registering || expectation.pinnedFingerprint.empty() ||
                          expectation.pinnedFingerprint == findings.fingerprint;
        if (!verdict.trusted) {
            verdict.status = kDeviceCertificateChanged;
        }
    }
    // Everything else (expired, no chain to a loaded root, a root-CA error) is refused.

    if (verdict.trusted) {
        // Maker certificates replace the kept fingerprint too, so a renewed one is accepted
        // without registering again.
        verdict.fingerprint = findings.fingerprint;
    } else {
        VLOG_WARN(kPrefix, "Device certificate refused: {} (certificate MAC={}, reported MAC={})", verdict.status,
                  findings.macAddress, expectation.macAddress);
    }
    return verdict;
}

} // namespace Vantora::Device
