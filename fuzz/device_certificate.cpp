// The checks on a device's TLS certificate (DER or PEM from the handshake): the maker's
// identity, the MAC address taken from the subject, and the chain to the loaded roots.
#include <cstddef>
#include <cstdint>
#include <string>

#include <openssl/pem.h>
#include <openssl/x509.h>

#include "DeviceCertificate.h"

using namespace Vantora::Device;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    X509* certificate = nullptr;
    if (size > 0 && data[0] == '-') {
        BIO* bio = BIO_new_mem_buf(data, static_cast<int>(size));
        certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
        BIO_free(bio);
    } else {
        const unsigned char* in = data;
        certificate = d2i_X509(nullptr, &in, static_cast<long>(size));
    }
    if (certificate == nullptr) {
        return 0;
    }
    static DeviceCertificate checker(MakerIdentity{"Marqen Stavlor", {}});
    std::string macAddress;
    checker.CheckDeviceCertificate(certificate, macAddress);
    checker.VerifyDeviceCertification(certificate);
    // A MAC address is at most six bytes written out with separators.
    if (macAddress.size() > 64) {
        __builtin_trap();
    }
    X509_free(certificate);
    return 0;
}
