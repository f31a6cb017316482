#pragma once

#include <QByteArray>
#include <QString>

// Seals short secrets of the local settings with AES-256-GCM under a random 256-bit key kept
// in an owner-only file beside the settings. A sealed value is the version mark and then a
// fresh 12-byte nonce, the cipher text and the 16-byte tag; without the key file (a settings file
// copied elsewhere) nothing opens. The sealed bytes are written as URL-safe Base64 after the mark, so
// that the settings file holds them as plain text without quoting.
class SealedSecret {
public:
    static const QByteArray kMark;

    explicit SealedSecret(QString keyFile);

    // Empty when no key can be read or made.
    QByteArray Seal(const QString& text) const;
    // False when the value is not marked, the key is missing or the value was changed.
    bool Open(const QByteArray& sealed, QString& text) const;

    static bool IsMarked(const QByteArray& value) { return value.startsWith(kMark); }
    const QString& keyFile() const { return m_keyFile; }

private:
    // The key of the file, made (owner-only) when `create` is set and the file is absent.
    QByteArray key(bool create) const;

    QString m_keyFile;
};
