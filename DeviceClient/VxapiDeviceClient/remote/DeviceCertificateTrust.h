#pragma once

#include <openssl/x509.h>

#include <string>

namespace Vantora::Device {

// Certificate texts of a device record, besides the results of CheckDeviceCertificate
// that pass unchanged.
inline constexpr const char* kDeviceIsCertified = "Device is certified";
inline constexpr const char* kDeviceCertificateMacInvalid = "Device certicate's macaddress is invalid";
inline constexpr const char* kDeviceCertificateChanged = "Device certificate changed";

// What one TLS handshake showed of the device's certificate.
struct CertificateFindings {
    std::string result;       // CheckDeviceCertificate's text
    std::string macAddress;   // MAC carried by a maker certificate, else empty
    std::string fingerprint;  // DeviceCertificate::Fingerprint

    // Classifies `certificate` with the process-wide checker.
    static CertificateFindings Of(X509* certificate);
};

// What is known of the device before its credentials go out.
struct CertificateExpectation {
    std::string macAddress;         // as the device reported it (Device::macAddress); empty while unknown
    std::string pinnedFingerprint;  // kept with the device from its last accepted certificate
    bool registering = false;       // the operator is registering the device (again)
};

struct CertificateVerdict {
    bool trusted = false;     // credentials may be sent to this peer
    std::string status;       // the device's certificate text (Device::certificateResult)
    std::string fingerprint;  // to keep with the device from now on
};

// Decides whether a device whose handshake showed `findings` may be given credentials:
// - a maker certificate that verifies is trusted unless it names another MAC than the
//   device reported; while the MAC is not known yet it is trusted and judged again once
//   the device has reported it;
// - an expired maker certificate, one that chains to no loaded root, or a root-CA error
//   is refused;
// - a self-signed or unknown-issuer certificate is trusted when the device is being
//   registered or has no certificate kept yet, and its fingerprint is kept; later only
//   that same certificate is trusted, another is refused as changed until the operator
//   registers the device again.
// A refusal keeps the earlier fingerprint.
CertificateVerdict JudgeDeviceCertificate(const CertificateFindings& findings,
                                          const CertificateExpectation& expectation);

// The device reports its MAC with ':' between the bytes, the certificate without; letter
// case does not count.
bool SameMacAddress(const std::string& certificateMac, const std::string& reportedMac);

} // namespace Vantora::Device
