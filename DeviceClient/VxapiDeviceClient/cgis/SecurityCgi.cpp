#include "SecurityCgi.h"

#include "Logging.h"
#include "TextCodec.h"

#include <openssl/decoder.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <sstream>
#include <vector>

namespace Vantora::Device {

namespace {

// Pieces of `text` between runs of `separator`.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text) {
        if (c == separator) {
            if (!piece.empty()) {
                pieces.push_back(piece);
            }
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) {
        pieces.push_back(piece);
    }
    return pieces;
}

// "&<key>=<value>", the value percent-encoded with upper-case digits, as the device reads
// the account's name and password.
void writeAccountParameter(std::ostream& out, const std::string& key, const std::string& value) {
    out << '&' << key << '=' << Library::PercentEncodeValue(value, Library::HexCase::Upper);
}

} // namespace

SecurityRsa::SecurityRsa(const std::string& logPrefix, std::shared_ptr<DeviceChangeUserPasswordRequest> request)
    // Whatever the device answers, or fails to, the chain goes on with the key it read, if
    // any: a device without RSA takes the plain form.
    : BaseCommand(static_cast<JsonParser*>(this), logPrefix, std::make_shared<ResponseBase>(), true, true),
      m_request(std::move(request)) {}

std::string SecurityRsa::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "security", "rsa", "view");
    return out.str();
}

bool SecurityRsa::parseJson(const rapidjson::Document& document) {
    if (!document.IsObject()) {
        return true;
    }
    const auto key = document.FindMember("PublicKey");
    if (key != document.MemberEnd() && key->value.IsString()) {
        publicKey.assign(key->value.GetString(), key->value.GetStringLength());
    }
    return true;
}

std::string SecurityRsa::EncryptPassword(std::string publicKey, std::string password) {
    VLOG_INFO(kNoTag, "{}", publicKey);
    EVP_PKEY* key = nullptr;
    // The device's PKCS#1 RSAPublicKey block, or an X.509 SubjectPublicKeyInfo one: a key
    // that can encrypt the password is never passed over for the plain form.
    OSSL_DECODER_CTX* decoder = OSSL_DECODER_CTX_new_for_pkey(&key, "PEM", "type-specific", "RSA",
                                                              EVP_PKEY_PUBLIC_KEY, nullptr, nullptr);
    if (decoder == nullptr) {
        VLOG_ERROR(kNoTag, "BIO is null...");
        return {};
    }
    const auto* data = reinterpret_cast<const unsigned char*>(publicKey.data());
    std::size_t length = publicKey.size();
    const bool decoded = OSSL_DECODER_from_data(decoder, &data, &length) == 1 && key != nullptr;
    OSSL_DECODER_CTX_free(decoder);
    if (!decoded) {
        VLOG_ERROR(kNoTag, "RSA is null...");
        EVP_PKEY_free(key);
        return {};
    }
    std::string result;
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new(key, nullptr);
    std::size_t outLength = 0;
    if (context != nullptr && EVP_PKEY_encrypt_init(context) == 1 &&
        EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING) == 1 &&
        EVP_PKEY_encrypt(context, nullptr, &outLength, reinterpret_cast<const unsigned char*>(password.data()),
                         password.size()) == 1) {
        result.resize(outLength);
        if (EVP_PKEY_encrypt(context, reinterpret_cast<unsigned char*>(result.data()), &outLength,
                             reinterpret_cast<const unsigned char*>(password.data()), password.size()) == 1) {
            result.resize(outLength);
        } else {
            result.clear();
        }
    }
    if (result.empty()) {
        VLOG_ERROR(kNoTag, "Failed to encrypt a password.");
    }
    EVP_PKEY_CTX_free(context);
    EVP_PKEY_free(key);
    return result;
}

SecurityUserView::SecurityUserView(const std::string& logPrefix,
                                   std::shared_ptr<DeviceChangeUserPasswordRequest> request, std::string user)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::make_shared<ResponseBase>(), false, false),
      userID(std::move(user)),
      m_request(std::move(request)) {}

std::string SecurityUserView::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "security", "users", "view");
    writeAccountParameter(out, "UserID", userID);
    return out.str();
}

bool SecurityUserView::parseIni(const NameValueText& text) {
    for (const auto& [key, value] : text.pairList) {
        const auto fields = split(value, '/');
        if (fields.empty()) {
            VLOG_ERROR(logPrefix.c_str(), "Failed to find a exact value : {}", value);
            continue;
        }
        const auto keyPieces = split(key, '.');
        if (keyPieces.size() != 2) {
            VLOG_ERROR(logPrefix.c_str(), "Failed to find a exact index : {}", key);
            continue;
        }
        if (userIndexes.emplace(fields[0], keyPieces[1]).second) {
            VLOG_INFO(logPrefix.c_str(), "Index of {} is {}", fields[0], keyPieces[1]);
        }
    }
    return true;
}

std::shared_ptr<ResponseBase> SecurityUserView::ProcessPost() {
    if (userIndexes.count(userID) != 0) {
        return nullptr;
    }
    response->errorCode = InvalidRequest;
    return response;
}

SecurityUserUpdate::SecurityUserUpdate(const std::string& logPrefix,
                                       std::shared_ptr<DeviceChangeUserPasswordRequest> request, std::string idx,
                                       std::string user, bool encrypted, std::string secret)
    : BaseCommand(nullptr, logPrefix, std::make_shared<ResponseBase>(), false, false),
      index(std::move(idx)),
      userID(std::move(user)),
      isPasswordEncrypted(encrypted),
      password(std::move(secret)),
      m_request(std::move(request)) {}

std::string SecurityUserUpdate::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "security", "users", "update");
    writeCgiParameter(out, "Index", index);
    writeAccountParameter(out, "UserID", userID);
    if (isPasswordEncrypted) {
        writeCgiParameter(out, "IsPasswordEncrypted", "True");
    } else {
        // The plain form: the device takes the password from the query only. Every log line
        // that shows a request URL masks it.
        writeAccountParameter(out, "Password", password);
    }
    return out.str();
}

std::shared_ptr<ResponseBase> SecurityUserUpdate::ProcessPost() {
    response->errorCode = NoError;
    return response;
}

} // namespace Vantora::Device
