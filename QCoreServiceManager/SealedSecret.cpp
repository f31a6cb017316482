/*
 * Encrypts short texts with AES-256-GCM through OpenSSL and decrypts them again, reading the key
 * from its file on every call. Seal may create that file, while Open only reads it. Both must
 * agree on the layout (nonce, cipher text, tag) and on feeding the mark in as authenticated data,
 * or nothing opens. Failures come back as an empty array or false.
 */
#include "SealedSecret.h"

#include "Logging.h"

#include <QFile>
#include <QFileInfo>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <memory>

namespace {

constexpr const char* kTag = "[SETTINGS] ";
// These sizes are part of the stored format: Open cuts a value apart by them, so a change makes
// existing values unreadable.
constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
// No '+', '/' or '=': QSettings writes such a value unquoted.
constexpr QByteArray::Base64Options kEncoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The smart pointer frees the context on every return path, failures included.
CipherContext newContext() { return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free); }

const unsigned char* bytes(const QByteArray& data) { return reinterpret_cast<const unsigned char*>(data.constData()); }
// data() detaches a shared QByteArray before giving write access, so a copy made elsewhere is not
// changed.
unsigned char* bytes(QByteArray& data) { return reinterpret_cast<unsigned char*>(data.data()); }

} // namespace

// Serves both as the visible prefix and as authenticated data, so values sealed under one mark do
// not open under another.
const QByteArray SealedSecret::kMark = QByteArrayLiteral("VS2:");

SealedSecret::SealedSecret(QString keyFile) : m_keyFile(std::move(keyFile)) {}

QByteArray SealedSecret::key(bool create) const {
    QFile file(m_keyFile);
    if (file.open(QIODevice::ReadOnly)) {
        // One byte more than a key is asked for, so that a file that is too long shows up as 33
        // bytes instead of passing as a cut-off key.
        QByteArray key = file.read(kKeySize + 1);
        if (key.size() == kKeySize) {
            return key;
        }
        VLOG_WARN(kTag, "the settings key file has the wrong size: {}", m_keyFile.toStdString());
        return {};
    }
    // A file that exists but cannot be opened is never replaced: a new key would make every value
    // sealed with the old one unreadable.
    if (!create || QFileInfo::exists(m_keyFile)) {
        return {};
    }
    // A fixed array rather than the QByteArray: GCC cannot see the latter's size at the write.
    std::array<unsigned char, kKeySize> raw{};
    if (RAND_bytes(raw.data(), kKeySize) != 1) {
        return {};
    }
    // Created owner-only from the start: no moment in which others could read it.
    const QByteArray path = QFile::encodeName(m_keyFile);
    // O_EXCL makes the call fail if the file has appeared since the check above, so a key written
    // by another process is not overwritten.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        VLOG_WARN(kTag, "cannot create the settings key file: {}", m_keyFile.toStdString());
        return {};
    }
    const bool written = ::write(fd, raw.data(), kKeySize) == kKeySize;
    ::close(fd);
    // A partial file is removed, because later calls would refuse it for its size and never make a
    // new one.
    if (!written) {
        ::unlink(path.constData());
        return {};
    }
    return QByteArray(reinterpret_cast<const char*>(raw.data()), kKeySize);
}

QByteArray SealedSecret::Seal(const QString& text) const {
    const QByteArray secretKey = key(true);
    if (secretKey.isEmpty()) {
        return {};
    }
    const QByteArray plain = text.toUtf8();
    QByteArray nonce(kNonceSize, '\0');
    // GCM must not use a nonce twice with the same key, so each call draws a new one; the same
    // text therefore seals to a different value each time.
    if (RAND_bytes(bytes(nonce), kNonceSize) != 1) {
        return {};
    }
    // GCM adds no padding, so the cipher text is exactly as long as the UTF-8 text.
    QByteArray cipher(plain.size(), '\0');
    QByteArray tag(kTagSize, '\0');
    CipherContext ctx = newContext();
    int length = 0;
    int final = 0;
    // The order is fixed: nonce length before the nonce, mark before the text, and the tag only
    // after the final step. The null output pointer marks the input as authenticated data that is
    // not encrypted.
    const bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
                    EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, bytes(secretKey), bytes(nonce)) == 1 &&
                    // The mark is authenticated too: a value cannot be passed off as another version.
                    EVP_EncryptUpdate(ctx.get(), nullptr, &length, bytes(kMark), kMark.size()) == 1 &&
                    EVP_EncryptUpdate(ctx.get(), bytes(cipher), &length, bytes(plain), plain.size()) == 1 &&
                    EVP_EncryptFinal_ex(ctx.get(), bytes(cipher) + length, &final) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1;
    if (!ok) {
        return {};
    }
    // An 8-byte text gives 12 + 8 + 16 = 36 bytes, thus 48 Base64 characters and 52 with the mark.
    return kMark + (nonce + cipher + tag).toBase64(kEncoding);
}

// `text` is written only on success, so a caller's earlier value survives a failure.
bool SealedSecret::Open(const QByteArray& sealed, QString& text) const {
    if (!IsMarked(sealed)) {
        return false;
    }
    const auto decoded = QByteArray::fromBase64Encoding(sealed.mid(kMark.size()), kEncoding | QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray& raw = decoded.decoded;
    // 28 bytes, a nonce and a tag, is the length of a sealed empty text; anything shorter would
    // break the cuts below.
    if (!decoded || raw.size() < kNonceSize + kTagSize) {
        return false;
    }
    const QByteArray secretKey = key(false);
    if (secretKey.isEmpty()) {
        return false;
    }
    const QByteArray nonce = raw.left(kNonceSize);
    const QByteArray cipher = raw.mid(kNonceSize, raw.size() - kNonceSize - kTagSize);
    QByteArray tag = raw.right(kTagSize);
    QByteArray plain(cipher.size(), '\0');
    CipherContext ctx = newContext();
    int length = 0;
    int final = 0;
    // The tag must be set before the final step, which compares it. The bytes in `plain` are
    // unverified until that step succeeds, so they are not used before `ok` is known.
    const bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
                    EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, bytes(secretKey), bytes(nonce)) == 1 &&
                    EVP_DecryptUpdate(ctx.get(), nullptr, &length, bytes(kMark), kMark.size()) == 1 &&
                    EVP_DecryptUpdate(ctx.get(), bytes(plain), &length, bytes(cipher), cipher.size()) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1 &&
                    EVP_DecryptFinal_ex(ctx.get(), bytes(plain) + length, &final) == 1;
    if (!ok) {
        return false;
    }
    text = QString::fromUtf8(plain);
    return true;
}
