#pragma once

#include "CCrypto.h"

#include <QByteArray>
#include <QString>

#include <string>

namespace Vantora::Core {

// The cipher of the stored password columns (devices, cloud account, web pages, and the
// users' passwords of files from before the hashed form). Values are sealed under the key;
// they read under the key or, for values written before the installation had a key of its
// own, under the former pass phrase. The next save of such a value seals it under the key.
// Not safe for concurrent use: one per database object, used on its thread.
class SecretCipher {
public:
    explicit SecretCipher(const QString& key, const QString& former = {});
    SecretCipher(const SecretCipher&) = delete;
    SecretCipher& operator=(const SecretCipher&) = delete;

    // Replaces both keys; an empty `former` reads under the key alone.
    void SetKeys(const QString& key, const QString& former);
    const QString& Key() const { return m_key; }
    const QString& Former() const { return m_former; }

    QByteArray Seal(const std::string& plain);
    // False when neither key reads `stored` (the plain text is then empty); nothing stored
    // reads as an empty text.
    bool Open(const QByteArray& stored, std::string& plain);
    // Open, with a failure logged (never the key, never the value) and read as empty.
    std::string OpenOrEmpty(const QByteArray& stored);

private:
    QString m_key;
    QString m_former;
    Library::CCrypto m_current;
    Library::CCrypto m_formerCrypto;
};

// Random key material for a new installation or backup: 32 bytes from the OpenSSL random
// generator in their Base64 form, whose 43 significant characters carry all 256 bits into
// the pass phrase the columns are sealed under. Empty when the generator fails.
QString NewSecretKey();

// The installation's key in `path` ("management.key" of the data folder): 32 raw bytes,
// made at the first start with NewSecretKey's generator in a file only its owner may read
// or write. Returns the key in NewSecretKey's form; empty, with the failure logged, when
// the file cannot be made or is not such a key (the stored passwords then stay unread,
// never read as garbage).
QString LoadOrCreateKeyFile(const QString& path);

} // namespace Vantora::Core
