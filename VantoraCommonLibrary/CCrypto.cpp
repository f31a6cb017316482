#include "CCrypto.h"

#include "Logging.h"

#include <QTextCodec>

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <cstdint>
#include <cstring>

namespace Vantora::Library {
namespace {

// The cipher's lines carry no component tag.
constexpr const char* kTag = kNoTag;

constexpr std::uint32_t kSaltWords[2] = {0x4E2A17C5u, 0x9B03D86Fu};
constexpr int kRounds = 5;
constexpr int kSlack = 128;

// Two 32-bit words, each little-endian, whatever the host's byte order: every build
// must derive the same key from the same pass phrase.
struct Salt {
    unsigned char bytes[8];
    Salt() {
        for (int w = 0; w < 2; ++w) {
            for (int b = 0; b < 4; ++b) {
                bytes[w * 4 + b] = static_cast<unsigned char>((kSaltWords[w] >> (8 * b)) & 0xFFu);
            }
        }
    }
};

} // namespace

CCrypto::CCrypto() = default;

CCrypto::~CCrypto() { release(); }

void CCrypto::release() {
    if (m_initialized) {
        EVP_CIPHER_CTX_free(m_encrypt);
        EVP_CIPHER_CTX_free(m_decrypt);
    }
    m_encrypt = nullptr;
    m_decrypt = nullptr;
    m_initialized = false;
}

int CCrypto::Init(const unsigned char* keyData, int length) {
    release();
    if (length < 0 || (length > 0 && keyData == nullptr)) {
        VLOG_DEBUG(kTag, "Couldn't initialize AES cipher");
        return -1;
    }

    static const Salt salt;
    unsigned char key[EVP_MAX_KEY_LENGTH] = {};
    unsigned char iv[EVP_MAX_IV_LENGTH] = {};
    const int keySize = EVP_BytesToKey(EVP_aes_256_cbc(), EVP_sha1(), salt.bytes, keyData, length, kRounds, key, iv);
    if (keySize != 32) {
        VLOG_DEBUG(kTag, "Key size is {} bits - should be 256 bits", keySize * 8);
        VLOG_DEBUG(kTag, "Couldn't initialize AES cipher");
        return -1;
    }

    EVP_CIPHER_CTX* enc = EVP_CIPHER_CTX_new();
    EVP_CIPHER_CTX* dec = EVP_CIPHER_CTX_new();
    bool ok = enc != nullptr && dec != nullptr;
    if (!ok) {
        VLOG_DEBUG(kTag, "EVP_CIPHER_CTX_new() failed");
    } else {
        ok = EVP_EncryptInit_ex(enc, EVP_aes_256_cbc(), nullptr, key, iv) == 1 &&
             EVP_DecryptInit_ex(dec, EVP_aes_256_cbc(), nullptr, key, iv) == 1;
    }
    OPENSSL_cleanse(key, sizeof(key));
    OPENSSL_cleanse(iv, sizeof(iv));
    if (!ok) {
        EVP_CIPHER_CTX_free(enc);
        EVP_CIPHER_CTX_free(dec);
        ERR_clear_error();
        VLOG_DEBUG(kTag, "Couldn't initialize AES cipher");
        return -1;
    }
    m_encrypt = enc;
    m_decrypt = dec;
    m_initialized = true;
    return 0;
}

int CCrypto::Init(const QString& passPhrase) {
    const QByteArray utf8 = passPhrase.toUtf8();
    const int n = passPhrase.size();
    QByteArray material(n, '\0');
    const int copied = qMin(n - 1, utf8.size());
    if (copied > 0) {
        std::memcpy(material.data(), utf8.constData(), static_cast<std::size_t>(copied));
    }
    const int rc = Init(reinterpret_cast<const unsigned char*>(material.constData()), n);
    material.fill('\0');
    return rc;
}

unsigned char* CCrypto::run(bool encrypt, const unsigned char* data, int* length, bool quiet) {
    if (length == nullptr) {
        return nullptr;
    }
    const int inLength = *length;
    *length = 0;
    if (!m_initialized || inLength < 0 || inLength > INT_MAX - kSlack || (inLength > 0 && data == nullptr)) {
        return nullptr;
    }
    static const unsigned char kNothing = 0;
    const unsigned char* in = inLength > 0 ? data : &kNothing;

    EVP_CIPHER_CTX* ctx = encrypt ? m_encrypt : m_decrypt;
    auto* out = new unsigned char[static_cast<std::size_t>(inLength) + kSlack]();
    int updated = 0;
    int finished = 0;
    // Re-initialising without key or IV restarts the chain from the derived IV.
    if (EVP_CipherInit_ex(ctx, nullptr, nullptr, nullptr, nullptr, encrypt ? 1 : 0) != 1 ||
        EVP_CipherUpdate(ctx, out, &updated, in, inLength) != 1) {
        ERR_clear_error();
        delete[] out;
        return nullptr;
    }
    if (EVP_CipherFinal_ex(ctx, out + updated, &finished) != 1) {
        ERR_clear_error();
        if (!encrypt && inLength == 0) {
            // Nothing stored is nothing to read, not a wrong key.
            return out;
        }
        // A failed padding check means a wrong key or damaged data: the blocks before it
        // would be garbage to the caller.
        if (!quiet) {
            VLOG_ERROR(kTag, "Decryption failed: wrong key or damaged data ({} bytes)", inLength);
        }
        delete[] out;
        return nullptr;
    }
    *length = updated + finished;
    return out;
}

unsigned char* CCrypto::aes_encrypt(const unsigned char* data, int* length) { return run(true, data, length); }

unsigned char* CCrypto::aes_decrypt(const unsigned char* data, int* length) { return run(false, data, length); }

char* CCrypto::Encrypt(const char* data, int* length) {
    return reinterpret_cast<char*>(run(true, reinterpret_cast<const unsigned char*>(data), length));
}

char* CCrypto::Decrypt(const char* data, int* length) {
    return reinterpret_cast<char*>(run(false, reinterpret_cast<const unsigned char*>(data), length));
}

QByteArray CCrypto::Encrypt(const QString& text) {
    const QByteArray plain = text.toUtf8();
    int length = plain.size();
    char* out = Encrypt(plain.constData(), &length);
    if (out == nullptr) {
        return {};
    }
    QByteArray cipher(out, length);
    delete[] out;
    return cipher;
}

QString CCrypto::Decrypt(const QByteArray& cipher) {
    QString text;
    decryptText(cipher, text, false);
    return text;
}

bool CCrypto::TryDecrypt(const QByteArray& cipher, QString& text) { return decryptText(cipher, text, true); }

bool CCrypto::decryptText(const QByteArray& cipher, QString& text, bool quiet) {
    text.clear();
    int length = cipher.size();
    char* out = reinterpret_cast<char*>(run(false, reinterpret_cast<const unsigned char*>(cipher.constData()), &length, quiet));
    if (out == nullptr) {
        return false;
    }
    // A wrong key that happens to pass the padding check still rarely gives UTF-8.
    QTextCodec::ConverterState state;
    text = QTextCodec::codecForMib(106)->toUnicode(out, length, &state); // 106: UTF-8
    const bool ok = state.invalidChars == 0 && state.remainingChars == 0;
    if (!ok) {
        if (!quiet) {
            VLOG_ERROR(kTag, "Decryption failed: the plain text is no UTF-8 ({} bytes)", length);
        }
        text.clear();
    }
    std::memset(out, 0, static_cast<std::size_t>(length));
    delete[] out;
    return ok;
}

} // namespace Vantora::Library
