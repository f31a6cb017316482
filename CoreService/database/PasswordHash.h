#pragma once

#include <QByteArray>

#include <cstdint>
#include <string>

namespace Vantora::Core {

// Stored form of a login password: a salted PBKDF2-HMAC-SHA256 hash. One BLOB holds the
// tag "PBK2", the iteration count (4 bytes, big-endian), a 16-byte random salt and the
// 32-byte hash: 56 bytes, never a multiple of the 16-byte cipher block, so it cannot be
// mistaken for an AES-encrypted value of an older file.
class PasswordHash {
public:
    static constexpr std::uint32_t kIterations = 600000;
    static constexpr int kSaltSize = 16;
    static constexpr int kHashSize = 32;
    static constexpr int kStoredSize = 4 + 4 + kSaltSize + kHashSize;

    // A new hash with a fresh salt; empty when the random generator or the digest fails.
    static QByteArray Make(const std::string& password);
    // True when the stored value is a hash of this password; compared in constant time.
    // Malformed values (wrong size or tag, absurd iteration counts) never match.
    static bool Verify(const std::string& password, const QByteArray& stored);
    // True when the value has the stored form above.
    static bool IsHash(const QByteArray& stored);

private:
    static bool Derive(const std::string& password, const unsigned char* salt, std::uint32_t iterations,
                       unsigned char* out);
};

} // namespace Vantora::Core
