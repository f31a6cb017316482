#pragma once

#include <openssl/x509.h>

#include <mutex>
#include <string>

namespace Vantora::Device {

// Who the maker is to the checker: the issuer of its device certificates is named
// "<companyName> Private Root CA".
struct MakerIdentity {
    std::string companyName = "Xqv";
    std::string RootCaName() const { return companyName + " Private Root CA"; }
};

// Classifies the certificate a device presents after a TLS handshake. One checker per
// process; the service loads the maker's root certificates into it at start.
class DeviceCertificate {
public:
    static DeviceCertificate& getInstance();
    const MakerIdentity& identity() const { return identity_; }

    DeviceCertificate(const DeviceCertificate&) = delete;
    DeviceCertificate& operator=(const DeviceCertificate&) = delete;

    // Trusts `certificate` (a root of the maker) from now on. Empty on success.
    std::string AddRootCAToStore(X509* certificate);

    // "Self Signed Certificate", "Unknown Certificate", "Device Certificate expired", the
    // root-CA error text, "Invalid Xqv Device Certificate chain" or "Xqv device certified".
    // `macAddress` receives the MAC address carried by a certificate of the maker.
    std::string CheckDeviceCertificate(X509* certificate, std::string& macAddress);

    std::string VerifyDeviceCertification(X509* certificate);

private:
    DeviceCertificate();
    ~DeviceCertificate();

    const MakerIdentity identity_;
    X509_STORE* store_ = nullptr;
    std::string root_ca_error_;
    std::mutex mutex_;  // guards store_ against a root added while sessions verify
};

bool IsXQVDeviceCerificate(X509* certificate);
// The common name after "Device/CN=" in the subject, up to its first '.'.
std::string GetMacAddressByCertificate(X509* certificate);
bool IsExpired(X509* certificate);

} // namespace Vantora::Device
