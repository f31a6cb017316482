/*
 * Answers the "security" CGI requests of the simulated device: the RSA key view, the user list and
 * the account update. The constructor makes one key pair for the object's life; the view hands out
 * its public half, and an update can bring a password encrypted with it. An accepted password
 * waits in m_newPassword until the owner collects it with TakeNewPassword, which empties the slot.
 * m_mutex guards what the setters and the update change, while m_user and m_key stay as the
 * constructor left them.
 */
#include "SecurityOperations.h"

#include "MaintenanceOperations.h"

#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace RecorderSim {

namespace {

constexpr int kNgInvalid = 604;
constexpr const char* kUserIndex = "1";

// A refusal travels as a reply with the ng flag and code set, so a caller can tell it from
// std::nullopt, which means the request belongs to someone else.
OperationReply Ng(const std::string& details) {
    OperationReply reply;
    reply.ng = true;
    reply.ngCode = kNgInvalid;
    reply.details = details;
    return reply;
}

// "type-specific" writes the PKCS#1 RSAPublicKey block, "SubjectPublicKeyInfo" the X.509 one.
std::string PublicKeyPem(EVP_PKEY* key, const char* structure = "type-specific") {
    std::string text;
    OSSL_ENCODER_CTX* encoder = OSSL_ENCODER_CTX_new_for_pkey(key, EVP_PKEY_PUBLIC_KEY, "PEM", structure, nullptr);
    unsigned char* data = nullptr;
    std::size_t length = 0;
    // Any failure leaves the text empty, and the key view takes an empty text as "RSA is not
    // supported".
    if (encoder != nullptr && OSSL_ENCODER_to_data(encoder, &data, &length) == 1) {
        text.assign(reinterpret_cast<char*>(data), length);
    }
    // OPENSSL_free accepts null, so the failure path needs no branch of its own.
    OPENSSL_free(data);
    OSSL_ENCODER_CTX_free(encoder);
    return text;
}

} // namespace

SecurityOperations::SecurityOperations(std::string user) : m_user(std::move(user)) {
    // If no key can be made, m_key stays null and the object still works: the key view and
    // encrypted updates answer "NG", while plain updates go through.
    m_key = EVP_RSA_gen(2048);
    if (m_key != nullptr) {
        m_publicKeyText = PublicKeyPem(m_key);
    }
}

SecurityOperations::~SecurityOperations() { EVP_PKEY_free(m_key); }

std::optional<OperationReply> SecurityOperations::Handle(const CgiRequest& request, const std::string& body) {
    if (request.cgi != "security") {
        return std::nullopt;
    }
    if (request.submenu == "rsa" && request.action == "view") {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_rsa || m_publicKeyText.empty()) {
            return Ng("RSA is not supported");
        }
        // Tested after the support check, so a device set to have no RSA refuses the view even
        // when a canned reply is stored.
        if (m_rsaReply) {
            OperationReply reply;
            reply.contentType = "application/json";
            reply.body = *m_rsaReply;
            return reply;
        }
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
        w.StartObject();
        w.Key("PublicKey");
        w.String(m_publicKeyText.c_str(), static_cast<rapidjson::SizeType>(m_publicKeyText.size()));
        w.EndObject();
        OperationReply reply;
        reply.contentType = "application/json";
        reply.body = buffer.GetString();
        return reply;
    }
    if (request.submenu == "users" && request.action == "view") {
        OperationReply reply;
        reply.body = "Users." + std::string(kUserIndex) + "=" + m_user + "/Administrator/True\r\n" +
                     "Users.2=operator/User/True\r\n";
        return reply;
    }
    if (request.submenu == "users" && request.action == "update") {
        return Update(request, body);
    }
    return std::nullopt;
}

OperationReply SecurityOperations::Update(const CgiRequest& request, const std::string& body) {
    // Runs before the lock is taken, which works because m_user is not written after construction.
    if (request.Param("Index") != kUserIndex || request.Param("UserID") != m_user) {
        return Ng("Unknown user");
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string password;
    if (request.Has("Password")) {
        // The plain form: the password in the query, nothing else about it.
        if (request.Has("IsPasswordEncrypted")) {
            return Ng("A plain password is not encrypted");
        }
        password = request.Param("Password");
        m_lastForm = "plain";
    } else if (request.Param("IsPasswordEncrypted") == "True") {
        std::string secret;
        if (!DecodeFormBody(body, secret)) {
            return Ng("The password is not encoded");
        }
        if (m_key == nullptr) {
            return Ng("RSA is not supported");
        }
        // Decryption takes two calls. The first, with a null output, reports the room needed,
        // which for the 2048-bit key is 256 bytes; the second writes the text and sets length to
        // its real size.
        EVP_PKEY_CTX* context = EVP_PKEY_CTX_new(m_key, nullptr);
        std::size_t length = 0;
        bool ok = context != nullptr && EVP_PKEY_decrypt_init(context) == 1 &&
                  EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING) == 1 &&
                  EVP_PKEY_decrypt(context, nullptr, &length, reinterpret_cast<const unsigned char*>(secret.data()),
                                   secret.size()) == 1;
        if (ok) {
            password.resize(length);
            ok = EVP_PKEY_decrypt(context, reinterpret_cast<unsigned char*>(password.data()), &length,
                                  reinterpret_cast<const unsigned char*>(secret.data()), secret.size()) == 1;
            // Cuts the buffer to the decrypted length: an 8-character password shrinks it from 256
            // bytes to 8. Without this the password would carry trailing zero bytes.
            password.resize(length);
        }
        // Freed before the result is tested, so both outcomes release the context.
        EVP_PKEY_CTX_free(context);
        if (!ok) {
            return Ng("The password can not be decrypted");
        }
        m_lastForm = "encrypted";
    } else {
        return Ng("No password");
    }
    if (password.empty()) {
        return Ng("Empty password");
    }
    // A second update before TakeNewPassword replaces the first; the caller sees just the latest
    // password.
    m_newPassword = password;
    OperationReply reply;
    reply.body = "OK\r\n";
    return reply;
}

std::optional<std::string> SecurityOperations::TakeNewPassword() {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto taken = std::move(m_newPassword);
    // Moving out of an optional leaves it engaged with a moved-from string, so without the reset
    // the next call would return a password again.
    m_newPassword.reset();
    return taken;
}

void SecurityOperations::SetRsaSupported(bool supported) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rsa = supported;
}

void SecurityOperations::SetPublicKeyText(std::string text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_publicKeyText = std::move(text);
}

std::string SecurityOperations::PublicKeyText() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_publicKeyText;
}

std::string SecurityOperations::SubjectPublicKeyInfoText() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Encoded from the key pair at each call, so a text set with SetPublicKeyText does not show
    // here.
    return m_key != nullptr ? PublicKeyPem(m_key, "SubjectPublicKeyInfo") : std::string();
}

void SecurityOperations::SetRsaReply(std::optional<std::string> json) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rsaReply = std::move(json);
}

std::string SecurityOperations::LastUpdateForm() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastForm;
}

} // namespace RecorderSim
