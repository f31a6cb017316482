/*
 * Loads the maker's root certificates into an OpenSSL store and sorts device certificates by
 * issuer name, validity period and chain to that store. SetRootCA only records paths; CheckRootCA
 * then fills the store, and ExportKey has to come after it because the key pair's certificate is
 * verified against the same roots. Until CheckRootCA runs, the root error is empty, and an empty
 * store makes verification answer with the chain text. The mutex covers the paths, root error,
 * loaded count and key pair, while chain verification runs without taking it. Validity checks use
 * the file's own ASN.1 time parser.
 */
#include "DeviceCertificate.h"

#include "Logging.h"
#include "TextCodec.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <openssl/pkcs12.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iostream>

#ifndef VANTORA_MAKER_COMPANY_NAME
#define VANTORA_MAKER_COMPANY_NAME "Xqv Vision Ltd"
#endif
#ifndef VANTORA_MAKER_ROOT_CA_SHA1
#define VANTORA_MAKER_ROOT_CA_SHA1 ""
#endif
#ifndef VANTORA_MAKER_ROOT_CA_2_SHA1
#define VANTORA_MAKER_ROOT_CA_2_SHA1 ""
#endif

namespace Vantora::Device {
namespace {

constexpr const char* kPrefix = "[DEVICE_CERT] ";
constexpr int kNameLength = 256;  // one-line names are cut at 255 characters

// unique_ptr skips the deleter for a null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Gives the slash-separated form, such as "/O=Acme/CN=Root", that the issuer match and the MAC
// lookup search. Text beyond the buffer is dropped, so a marker located there is not found.
std::string oneLine(const X509_NAME* name) {
    char text[kNameLength] = {};
    if (name == nullptr || X509_NAME_oneline(name, text, sizeof(text)) == nullptr) {
        return {};
    }
    return text;
}

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Counts years from March, which puts the leap day at the end of the year. 1970-01-01 becomes
    // y 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted by 399 first to round down and
    // keep yoe within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Both end seconds count as inside. A date that cannot be parsed counts as outside, so callers
// report it, like a certificate that is not valid yet, as expired.
bool insideValidity(X509* certificate) {
    const auto start = CertificateTimeToEpoch(X509_get0_notBefore(certificate));
    const auto end = CertificateTimeToEpoch(X509_get0_notAfter(certificate));
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    return start && end && now >= *start && now <= *end;
}

} // namespace

MakerIdentity MakerIdentity::Default() {
    MakerIdentity identity;
    identity.companyName = VANTORA_MAKER_COMPANY_NAME;
    identity.rootFingerprints = {VANTORA_MAKER_ROOT_CA_SHA1, VANTORA_MAKER_ROOT_CA_2_SHA1};
    return identity;
}

// Owns both pointers. The OpenSSL free functions accept null, so a pair that was only partly
// filled can be destroyed too.
struct DeviceCertificate::KeyPair {
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    ~KeyPair() {
        EVP_PKEY_free(key);
        X509_free(certificate);
    }
};

DeviceCertificate& DeviceCertificate::getInstance() {
    static DeviceCertificate instance;
    return instance;
}

DeviceCertificate::DeviceCertificate(MakerIdentity identity)
    : identity_(std::move(identity)), store_(X509_STORE_new()) {
    VLOG_DEBUG(kPrefix, "DeviceCertificate::DeviceCertificate()");
}

// Defined here and not in the header because destroying key_pair_ needs the complete KeyPair type.
DeviceCertificate::~DeviceCertificate() { X509_STORE_free(store_); }

// Replaces the list without loading anything; roots already in the store stay there.
void DeviceCertificate::SetRootCA(std::vector<std::string> paths) {
    std::lock_guard<std::mutex> lock(mutex_);
    root_ca_paths_ = std::move(paths);
}

std::string DeviceCertificate::RootCAError() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return root_ca_error_;
}

// CheckRootCA calls this while holding mutex_, which is not recursive, so taking that lock here
// would deadlock. The store takes its own reference on success, and the caller still has to free
// its certificate.
std::string DeviceCertificate::AddRootCAToStore(X509* certificate) {
    if (store_ == nullptr || certificate == nullptr || X509_STORE_add_cert(store_, certificate) != 1) {
        // OpenSSL's error queue belongs to the thread; an entry left behind could be mistaken for
        // the failure of a later TLS call on it.
        ERR_clear_error();
        return kRootCAStoreFailed;
    }
    return {};
}

void DeviceCertificate::CheckRootCA() {
    std::lock_guard<std::mutex> lock(mutex_);
    root_ca_error_.clear();
    // Each file is judged on its own; the outcome is not the last file's but whether any
    // root is loaded, so that a missing or bad second file cannot undo a good first one.
    bool sawExpired = false;
    bool sawStoreFailure = false;
    for (const auto& path : root_ca_paths_) {
        File file(std::fopen(path.c_str(), "r"));
        if (!file) {
            VLOG_WARN(kPrefix, "DeviceCertificate::CheckRootCA() {} : {}", path, kInvalidRootCA);
            continue;
        }
        VLOG_DEBUG(kPrefix, "DeviceCertificate::CheckRootCA() path: {}", path);
        X509* certificate = PEM_read_X509(file.get(), nullptr, nullptr, nullptr);
        if (certificate == nullptr) {
            ERR_clear_error();
            VLOG_WARN(kPrefix, "DeviceCertificate::CheckRootCA() {} : {}", path, kInvalidRootCA);
            continue;
        }
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        const EVP_MD* sha1 = EVP_get_digestbyname("sha1");
        const bool digested = sha1 != nullptr && X509_digest(certificate, sha1, digest, &length) == 1;
        // The lookup below is an exact string match, so this must have the same lower-case form as
        // the fingerprints in identity_.
        const std::string hex = digested ? Library::HexLower(digest, length) : std::string();

        std::string outcome;
        // The order decides the reported reason: a certificate that is not one of the maker's
        // roots is invalid even if it has also expired, so sawExpired speaks of genuine maker
        // roots.
        if (!digested || X509_check_ca(certificate) == 0) {
            outcome = kInvalidRootCA;
        } else if (std::find(identity_.rootFingerprints.begin(), identity_.rootFingerprints.end(), hex) ==
                   identity_.rootFingerprints.end()) {
            outcome = kInvalidRootCA;
        } else if (!insideValidity(certificate)) {
            outcome = kExpiredRootCA;
            sawExpired = true;
        } else {
            outcome = AddRootCAToStore(certificate);
            if (outcome.empty()) {
                // The count is not reset between runs, just as the store keeps its earlier roots.
                // A later run in which each file fails therefore leaves the error empty.
                ++loadedRoots_;
            } else {
                sawStoreFailure = true;
            }
        }
        if (!outcome.empty()) {
            VLOG_WARN(kPrefix, "DeviceCertificate::CheckRootCA() {} : {}", path, outcome);
        }
        X509_free(certificate);
    }
    // With no root loaded, expiry outranks a store failure and both outrank an invalid file: one
    // missing file plus one expired root gives "Expired root CA". An empty path list gives
    // "Invalid root CA".
    if (loadedRoots_ == 0) {
        root_ca_error_ = sawExpired ? kExpiredRootCA : sawStoreFailure ? kRootCAStoreFailed : kInvalidRootCA;
    }
    VLOG_DEBUG(kPrefix, "DeviceCertificate::CheckRootCA() {}", root_ca_error_);
}

std::string DeviceCertificate::CheckDeviceCertificate(X509* certificate, std::string& macAddress) {
    if (certificate == nullptr) {
        VLOG_DEBUG(kPrefix, "CheckDeviceCertificate SSL_STATUS_UNKNOWN_CERTIFICATE");
        return kUnknownCertificate;
    }
    // Tests whether the certificate can act as a CA, without comparing issuer and subject. A
    // self-signed certificate that is not a CA goes on to the issuer check instead.
    if (X509_check_ca(certificate) != 0) {
        VLOG_DEBUG(kPrefix, "CheckDeviceCertificate SSL_STATUS_SUPPORT_SELF_SIGNED_CERTIFICATE");
        return kSelfSignedCertificate;
    }
    if (!IsXQVDeviceCerificate(certificate, identity_.RootCaName())) {
        VLOG_DEBUG(kPrefix, "CheckDeviceCertificate SSL_STATUS_UNKNOWN_CERTIFICATE");
        return kUnknownCertificate;
    }
    // Written before the remaining checks so that the caller can name the device even when its
    // certificate is refused. The earlier returns leave macAddress as it was.
    macAddress = GetMacAddressByCertificate(certificate);
    VLOG_DEBUG(kPrefix, "CDeviceCertificate::CheckDeviceCertificate resultMacAddress={}", macAddress);
    // Chain verification would refuse an expired certificate as well, but with the chain text;
    // testing here first gives expiry its own result.
    if (!insideValidity(certificate)) {
        VLOG_DEBUG(kPrefix, "CheckDeviceCertificate SSL_STATUS_XQV_DEVICE_CERTIFICATE_EXPIRED");
        return kDeviceCertificateExpired;
    }
    // RootCAError takes and releases mutex_ itself, so this method must not be holding it here.
    if (std::string error = RootCAError(); !error.empty()) {
        return error;
    }
    return VerifyDeviceCertification(certificate);
}

std::string DeviceCertificate::VerifyDeviceCertification(X509* certificate) {
    // Starts as a failure, so a context that cannot be created or initialised ends as an invalid
    // chain. No intermediates are handed to the context, so the chain has to be built from
    // certificates in store_.
    int error = X509_V_ERR_UNSPECIFIED;
    if (X509_STORE_CTX* context = X509_STORE_CTX_new()) {
        if (certificate != nullptr && X509_STORE_CTX_init(context, store_, certificate, nullptr) == 1) {
            X509_verify_cert(context);
            error = X509_STORE_CTX_get_error(context);
        }
        X509_STORE_CTX_free(context);
    }
    ERR_clear_error();
    if (error != X509_V_OK) {
        VLOG_DEBUG(kPrefix, "CheckDeviceCertificate SSL_STATUS_INVALID_XQV_DEVICE_CERTIFICATE_CHAIN");
        return kInvalidDeviceCertificateChain;
    }
    VLOG_DEBUG(kPrefix, "CheckDeviceCertificate Xqv device certified");
    return kDeviceCertified;
}

// Reads a key pair into this object; nothing is written to path. Each failure is logged and leaves
// the held pair as it was, so callers learn the outcome through HasKeyPair.
void DeviceCertificate::ExportKey(std::string path, std::string password) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        VLOG_WARN(kPrefix, "CheckDeviceCertificate ExportKey : Error opening file: {}", path);
        return;
    }
    PKCS12* p12 = d2i_PKCS12_fp(file.get(), nullptr);
    if (p12 == nullptr) {
        std::cerr << "Error reading PKCS#12 file\n";
        ERR_print_errors_fp(stderr);
        VLOG_WARN(kPrefix, "CheckDeviceCertificate Error reading PKCS#12 file ");
        return;
    }
    auto pair = std::make_unique<KeyPair>();
    STACK_OF(X509)* chain = nullptr;
    const int parsed = PKCS12_parse(p12, password.c_str(), &pair->key, &pair->certificate, &chain);
    PKCS12_free(p12);
    // Additional certificates in the file are not kept. A null chain is accepted here, which is
    // why this can precede the check of parsed.
    sk_X509_pop_free(chain, X509_free);
    if (parsed != 1) {
        std::cerr << "Error parsing PKCS#12 file\n";
        ERR_print_errors_fp(stderr);
        VLOG_WARN(kPrefix, "CheckDeviceCertificate Error parsing PKCS#12 file ");
        return;
    }
    if (VerifyDeviceCertification(pair->certificate) == kDeviceCertified) {
        std::lock_guard<std::mutex> lock(mutex_);
        // The first verified pair wins; a later one is freed when pair goes out of scope.
        if (!key_pair_) {
            key_pair_ = std::move(pair);
            VLOG_DEBUG(kPrefix, "CheckDeviceCertificate Success");
        }
    } else {
        VLOG_DEBUG(kPrefix, "CheckDeviceCertificate VerifyDeviceCertification Fail : ");
    }
}

bool DeviceCertificate::HasKeyPair() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return key_pair_ != nullptr;
}

std::string DeviceCertificate::Fingerprint(X509* certificate) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (certificate == nullptr || X509_digest(certificate, EVP_sha256(), digest, &length) != 1) {
        ERR_clear_error();
        return {};
    }
    return Library::HexLower(digest, length);
}

bool IsXQVDeviceCerificate(X509* certificate) {
    return IsXQVDeviceCerificate(certificate, MakerIdentity::Default().RootCaName());
}

bool IsXQVDeviceCerificate(X509* certificate, const std::string& rootCaName) {
    if (certificate == nullptr) {
        return false;
    }
    return oneLine(X509_get_issuer_name(certificate)).find(rootCaName) != std::string::npos;
}

std::string GetMacAddressByCertificate(X509* certificate) {
    if (certificate == nullptr) {
        return {};
    }
    // The marker spans two name parts, the end of one value and the CN after it.
    // "/OU=Device/CN=AABBCCDDEEFF.local" gives "AABBCCDDEEFF"; without a '.', the whole remainder
    // is returned.
    static const std::string kMarker = "Device/CN=";
    const std::string subject = oneLine(X509_get_subject_name(certificate));
    const auto at = subject.find(kMarker);
    if (at == std::string::npos) {
        return {};
    }
    const std::string rest = subject.substr(at + kMarker.size());
    return rest.substr(0, rest.find('.'));
}

bool IsExpired(X509* certificate) { return certificate == nullptr || !insideValidity(certificate); }

std::optional<std::int64_t> CertificateTimeToEpoch(const ASN1_TIME* time) {
    if (time == nullptr) {
        return std::nullopt;
    }
    const int type = ASN1_STRING_type(time);
    const unsigned char* text = ASN1_STRING_get0_data(time);
    const int length = ASN1_STRING_length(time);
    // Ten more digits follow the year, two each for month, day, hour, minute and second. The
    // length check, 12 or 14 characters, keeps number() within the text; whatever follows the
    // seconds is ignored.
    const int yearDigits = type == V_ASN1_GENERALIZEDTIME ? 4 : type == V_ASN1_UTCTIME ? 2 : 0;
    if (yearDigits == 0 || text == nullptr || length < yearDigits + 10) {
        return std::nullopt;
    }
    int position = 0;
    // Advances the shared position, so the calls below must stay in field order. A non-digit stops
    // it there, and the later fields then fail as well.
    const auto number = [&](int digits) -> std::optional<int> {
        int value = 0;
        for (int i = 0; i < digits; ++i, ++position) {
            if (text[position] < '0' || text[position] > '9') {
                return std::nullopt;
            }
            value = value * 10 + (text[position] - '0');
        }
        return value;
    };
    auto year = number(yearDigits);
    const auto month = number(2);
    const auto day = number(2);
    const auto hour = number(2);
    const auto minute = number(2);
    const auto second = number(2);
    if (!year || !month || !day || !hour || !minute || !second || *month < 1 || *month > 12 || *day < 1 ||
        *day > 31 || *hour > 23 || *minute > 59 || *second > 60) {
        return std::nullopt;
    }
    if (yearDigits == 2) {
        *year += *year < 70 ? 2000 : 1900;
    }
    const std::int64_t days = daysFromCivil(*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day));
    // days is 64-bit, so the sum does not overflow in 2038. A leap second of 60 is accepted and
    // lands on the first second of the next minute.
    return days * 86400 + *hour * 3600 + *minute * 60 + *second;
}

} // namespace Vantora::Device
