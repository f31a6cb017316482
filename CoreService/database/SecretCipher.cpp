#include "SecretCipher.h"

#include "Logging.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vantora::Core {

SecretCipher::SecretCipher(const QString& key, const QString& former) { SetKeys(key, former); }

void SecretCipher::SetKeys(const QString& key, const QString& former) {
    m_key = key;
    m_former = former == key ? QString() : former;
    m_current.Init(m_key);
    if (m_former.isEmpty()) {
        m_formerCrypto.Init(nullptr, -1); // leaves it uninitialised: nothing reads under it
    } else {
        m_formerCrypto.Init(m_former);
    }
}

QByteArray SecretCipher::Seal(const std::string& plain) { return m_current.Encrypt(QString::fromUtf8(plain.c_str())); }

bool SecretCipher::Open(const QByteArray& stored, std::string& plain) {
    plain.clear();
    QString text;
    if (m_current.TryDecrypt(stored, text) ||
        (m_formerCrypto.IsInitialized() && m_formerCrypto.TryDecrypt(stored, text))) {
        plain = text.toStdString();
        return true;
    }
    return false;
}

std::string SecretCipher::OpenOrEmpty(const QByteArray& stored) {
    std::string plain;
    if (!Open(stored, plain)) {
        VLOG_ERROR("[SERVICE_DB] ", "A stored password does not read under the installation's key ({} bytes)",
                   stored.size());
    }
    return plain;
}

namespace {

constexpr const char* kPrefix = "[SERVICE_DB] ";
constexpr std::size_t kKeyBytes = 32;

QString KeyText(const unsigned char* bytes) {
    QByteArray raw(reinterpret_cast<const char*>(bytes), kKeyBytes);
    const QString text = QString::fromLatin1(raw.toBase64());
    OPENSSL_cleanse(raw.data(), static_cast<std::size_t>(raw.size()));
    return text;
}

bool WriteAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

QString ReadKeyFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        VLOG_ERROR(kPrefix, "Cannot read the key file. path={}", path.toStdString());
        return {};
    }
    QByteArray raw = file.read(kKeyBytes + 1);
    QString text;
    if (static_cast<std::size_t>(raw.size()) == kKeyBytes) {
        text = KeyText(reinterpret_cast<const unsigned char*>(raw.constData()));
    } else {
        VLOG_ERROR(kPrefix, "The key file holds no key ({} bytes). path={}", raw.size(), path.toStdString());
    }
    OPENSSL_cleanse(raw.data(), static_cast<std::size_t>(raw.size()));
    return text;
}

} // namespace

QString NewSecretKey() {
    unsigned char bytes[kKeyBytes];
    if (RAND_bytes(bytes, sizeof(bytes)) != 1) {
        VLOG_ERROR(kPrefix, "The random generator gave no key");
        return {};
    }
    const QString text = KeyText(bytes);
    OPENSSL_cleanse(bytes, sizeof(bytes));
    return text;
}

QString LoadOrCreateKeyFile(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    // Owner-only from its first byte; O_EXCL keeps an existing key (and a link put in its
    // place) from being overwritten.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        if (errno == EEXIST) {
            return ReadKeyFile(path);
        }
        VLOG_ERROR(kPrefix, "Cannot create the key file. path={} error={}", path.toStdString(), std::strerror(errno));
        return {};
    }
    unsigned char bytes[kKeyBytes];
    bool ok = RAND_bytes(bytes, sizeof(bytes)) == 1 && WriteAll(fd, bytes, sizeof(bytes)) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    QString text;
    if (ok) {
        text = KeyText(bytes);
    } else {
        // A half-written key would seal values nothing can read at the next start.
        ::unlink(native.constData());
        VLOG_ERROR(kPrefix, "Cannot write the key file. path={}", path.toStdString());
    }
    OPENSSL_cleanse(bytes, sizeof(bytes));
    return text;
}

} // namespace Vantora::Core
