#include "DeviceCertificate.h"

#include "Logging.h"

#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

namespace Vantora::Device {
namespace {

constexpr const char* kPrefix = "";

std::string oneLine(const X509_NAME* name) {
    char buffer[256] = {};
    if (name == nullptr || X509_NAME_oneline(name, buffer, sizeof(buffer)) == nullptr) {
        return {};
    }
    return buffer;
}

} // namespace

DeviceCertificate& DeviceCertificate::getInstance() {
    static DeviceCertificate instance;
    return instance;
}

DeviceCertificate::DeviceCertificate() : store_(X509_STORE_new()) {
    VLOG_DEBUG(kPrefix, "DeviceCertificate::DeviceCertificate()");
}

DeviceCertificate::~DeviceCertificate() { X509_STORE_free(store_); }

std::string DeviceCertificate::AddRootCAToStore(X509* certificate) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (certificate == nullptr || X509_STORE_add_cert(store_, certificate) != 1) {
        return "Xqv root CA stored fail";
    }
    return {};
}

std::string DeviceCertificate::CheckDeviceCertificate(X509* certificate, std::string& macAddress) {
    if (certificate == nullptr) {
        VLOG_DEBUG(kPrefix, "CheckDeviceCertificate SSL_STATUS_UNKNOWN_CERTIFICATE");
        return "Unknown Certificate";
    }
    if (X509_check_ca(certificate) != 0) {
        VLOG_DEBUG(kPrefix, "CheckDeviceCertificate SSL_STATUS_SUPPORT_SELF_SIGNED_CERTIFICATE");
        return "Self Signed Certificate";
    }
    if (!IsXQVDeviceCerificate(certificate)) {
        VLOG_DEBUG(kPrefix, "CheckDeviceCertificate SSL_STATUS_UNKNOWN_CERTIFICATE");
        return "Unknown Certificate";
    }
    macAddress = GetMacAddressByCertificate(certificate);
    VLOG_DEBUG(kPrefix, "CDeviceCertificate::CheckDeviceCertificate resultMacAddress={}", macAddress);
    if (IsExpired(certificate)) {
        VLOG_DEBUG(kPrefix, "CheckDeviceCertificate SSL_STATUS_XQV_DEVICE_CERTIFICATE_EXPIRED");
        return "Device Certificate expired";
    }
    if (!root_ca_error_.empty()) {
        return root_ca_error_;
    }
    return VerifyDeviceCertification(certificate);
}

std::string DeviceCertificate::VerifyDeviceCertification(X509* certificate) {
    int error = X509_V_ERR_UNSPECIFIED;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        X509_STORE_CTX* context = X509_STORE_CTX_new();
        if (context != nullptr && X509_STORE_CTX_init(context, store_, certificate, nullptr) == 1) {
            X509_verify_cert(context);
            error = X509_STORE_CTX_get_error(context);
        }
        X509_STORE_CTX_free(context);
    }
    if (error != X509_V_OK) {
        VLOG_DEBUG(kPrefix, "CheckDeviceCertificate SSL_STATUS_INVALID_XQV_DEVICE_CERTIFICATE_CHAIN");
        return "Invalid Xqv Device Certificate chain";
    }
    VLOG_DEBUG(kPrefix, "CheckDeviceCertificate Xqv device certified");
    return "Xqv device certified";
}

bool IsXQVDeviceCerificate(X509* certificate) {
    return certificate != nullptr &&
           oneLine(X509_get_issuer_name(certificate)).find(DeviceCertificate::getInstance().identity().RootCaName()) !=
               std::string::npos;
}

std::string GetMacAddressByCertificate(X509* certificate) {
    if (certificate == nullptr) {
        return {};
    }
    const std::string subject = oneLine(X509_get_subject_name(certificate));
    static const std::string kMarker = "Device/CN=";
    const auto at = subject.find(kMarker);
    const std::string rest = at == std::string::npos ? subject : subject.substr(at + kMarker.size());
    return rest.substr(0, rest.find('.'));
}

bool IsExpired(X509* certificate) {
    return X509_cmp_current_time(X509_get0_notBefore(certificate)) >= 0 ||
           X509_cmp_current_time(X509_get0_notAfter(certificate)) <= 0;
}

} // namespace Vantora::Device
