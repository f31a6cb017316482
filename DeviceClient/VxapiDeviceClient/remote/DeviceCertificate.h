#pragma once

#include <openssl/asn1.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Vantora::Device {

// Results of CheckDeviceCertificate.
inline constexpr const char* kSelfSignedCertificate = "Self Signed Certificate";
inline constexpr const char* kUnknownCertificate = "Unknown Certificate";
inline constexpr const char* kDeviceCertificateExpired = "Device Certificate expired";
inline constexpr const char* kInvalidDeviceCertificateChain = "Invalid Xqv Device Certificate chain";
inline constexpr const char* kDeviceCertified = "Xqv device certified";
// Root-CA errors, which stand for every maker certificate's result while no root is loaded.
inline constexpr const char* kInvalidRootCA = "Invalid root CA";
inline constexpr const char* kExpiredRootCA = "Expired root CA";
inline constexpr const char* kRootCAStoreFailed = "Xqv root CA stored fail";

// Who the maker is to the checker: its company name (the issuer of its device
// certificates is "<companyName> Private Root CA") and the SHA-1 fingerprints, 40
// lower-case hex digits each, of its root certificates. They belong to the build:
// define VANTORA_MAKER_COMPANY_NAME, VANTORA_MAKER_ROOT_CA_SHA1 and
// VANTORA_MAKER_ROOT_CA_2_SHA1 to set them; without fingerprints no root is accepted.
struct MakerIdentity {
    std::string companyName;
    std::vector<std::string> rootFingerprints;

    static MakerIdentity Default();
    std::string RootCaName() const { return companyName + " Private Root CA"; }
};

// Classifies the certificate a device presents in a TLS handshake against the maker's
// root certificates, and reads the MAC address a maker certificate carries. One checker
// per process (getInstance); the service loads the roots into it once at start.
// CheckDeviceCertificate may run on many threads at once.
class DeviceCertificate {
public:
    static DeviceCertificate& getInstance();

    explicit DeviceCertificate(MakerIdentity identity = MakerIdentity::Default());
    ~DeviceCertificate();
    DeviceCertificate(const DeviceCertificate&) = delete;
    DeviceCertificate& operator=(const DeviceCertificate&) = delete;

    void SetRootCA(std::vector<std::string> paths);
    // Loads every listed root that is one of the maker's, unexpired and a CA. The error is
    // empty as soon as one root is loaded, whatever the order or fate of the other files.
    void CheckRootCA();
    std::string RootCAError() const;

    // Empty on success, else "Xqv root CA stored fail".
    std::string AddRootCAToStore(X509* certificate);
    // One of the result texts above, or the root-CA error. `macAddress` is written for a
    // maker certificate (issuer named after the maker's private root), whatever the result.
    std::string CheckDeviceCertificate(X509* certificate, std::string& macAddress);
    // "Xqv device certified" when the certificate chains to a loaded root, else
    // "Invalid Xqv Device Certificate chain".
    std::string VerifyDeviceCertification(X509* certificate);
    // Takes the key and certificate of a PKCS#12 file when the certificate verifies and no
    // key pair is held yet.
    void ExportKey(std::string path, std::string password);
    bool HasKeyPair() const;

    const MakerIdentity& identity() const { return identity_; }

    // SHA-256 of the DER certificate as 64 lower-case hex digits; empty when none.
    static std::string Fingerprint(X509* certificate);

private:
    struct KeyPair;

    const MakerIdentity identity_;
    mutable std::mutex mutex_;  // guards the paths, the error and the loaded count
    std::vector<std::string> root_ca_paths_;
    std::string root_ca_error_;
    std::size_t loadedRoots_ = 0;
    X509_STORE* store_ = nullptr;
    std::unique_ptr<KeyPair> key_pair_;
};

// The issuer's one-line name contains "<company> Private Root CA" (of the build's maker
// when no name is given).
bool IsXQVDeviceCerificate(X509* certificate);
bool IsXQVDeviceCerificate(X509* certificate, const std::string& rootCaName);
// The common name after "Device/CN=" in the subject's one-line name, up to its first '.';
// empty when the subject has none.
std::string GetMacAddressByCertificate(X509* certificate);
// True when now lies outside the validity period (or the period cannot be read).
bool IsExpired(X509* certificate);
// An ASN.1 UTCTime or GeneralizedTime as seconds since the epoch, its fields taken as UTC.
std::optional<std::int64_t> CertificateTimeToEpoch(const ASN1_TIME* time);

} // namespace Vantora::Device
