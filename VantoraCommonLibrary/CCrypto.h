#pragma once

#include <QByteArray>
#include <QString>

typedef struct evp_cipher_ctx_st EVP_CIPHER_CTX;

namespace Vantora::Library {

// AES-256-CBC with PKCS#7 padding; key and IV come from a pass phrase through
// EVP_BytesToKey (SHA-1, fixed salt, 5 rounds). Every call restarts from the derived IV,
// so equal plain texts give equal cipher texts: stored values depend on that.
// Not safe for concurrent use: each owner keeps its own instance.
class CCrypto {
public:
    CCrypto();
    ~CCrypto();
    CCrypto(const CCrypto&) = delete;
    CCrypto& operator=(const CCrypto&) = delete;

    // 0 on success, -1 on failure (the instance is then not initialised).
    int Init(const unsigned char* keyData, int length);
    // Key material: as many bytes as the pass phrase has UTF-16 code units, namely the
    // first n - 1 bytes of its UTF-8 form and one zero byte. Stored data depend on this.
    int Init(const QString& passPhrase);

    // Newly allocated arrays of length + 128 bytes (release with delete[]); *length becomes
    // the output length. Before a successful Init, or on bad arguments: nullptr, *length 0.
    char* Encrypt(const char* data, int* length);
    char* Decrypt(const char* data, int* length);
    unsigned char* aes_encrypt(const unsigned char* data, int* length);
    unsigned char* aes_decrypt(const unsigned char* data, int* length);

    // Raw cipher bytes of the text's UTF-8 form (no Base64, no hex).
    QByteArray Encrypt(const QString& text);
    // A bad last block (wrong key, damaged data) or a plain text that is no UTF-8 is logged
    // and gives an empty text.
    QString Decrypt(const QByteArray& cipher);
    // The same without the log line: false when the key does not read `cipher`, for a caller
    // that tries more than one key and reports the failure itself.
    bool TryDecrypt(const QByteArray& cipher, QString& text);

    bool IsInitialized() const { return m_initialized; }

private:
    void release();
    unsigned char* run(bool encrypt, const unsigned char* data, int* length, bool quiet = false);
    bool decryptText(const QByteArray& cipher, QString& text, bool quiet);

    EVP_CIPHER_CTX* m_encrypt = nullptr;
    EVP_CIPHER_CTX* m_decrypt = nullptr;
    bool m_initialized = false;
};

} // namespace Vantora::Library
