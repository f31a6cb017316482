/*
 * Makes and checks password records with PBKDF2 over HMAC-SHA-256. Make puts a tag, the iteration
 * count, a random salt and the derived hash into one byte array. Verify reads count and salt back
 * from that array, so records made with a different count still verify, and it calls IsHash before
 * it reads at any offset.
 */
#include "PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstring>

namespace Vantora::Core {
namespace {

constexpr char kTag[4] = {'P', 'B', 'K', '2'};
// Bounds a stored count so that a damaged or hostile row cannot stall a login for hours.
constexpr std::uint32_t kMaxIterations = 10000000;

// Bytes 00 01 86 A0 give 100000. Each byte is widened before the shift, since a first byte of 0x80
// or more would overflow a signed int.
std::uint32_t ReadBigEndian(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}

} // namespace

bool PasswordHash::Derive(const std::string& password, const unsigned char* salt, std::uint32_t iterations,
                          unsigned char* out) {
    return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, kSaltSize,
                             static_cast<int>(iterations), EVP_sha256(), kHashSize, out) == 1;
}

QByteArray PasswordHash::Make(const std::string& password) {
    QByteArray stored(kStoredSize, '\0');
    auto* p = reinterpret_cast<unsigned char*>(stored.data());
    std::memcpy(p, kTag, sizeof kTag);
    // Highest byte first, as ReadBigEndian expects.
    p[4] = static_cast<unsigned char>(kIterations >> 24);
    p[5] = static_cast<unsigned char>(kIterations >> 16);
    p[6] = static_cast<unsigned char>(kIterations >> 8);
    p[7] = static_cast<unsigned char>(kIterations);
    // Failure of either step gives an empty array, which callers must check for before storing it.
    if (RAND_bytes(p + 8, kSaltSize) != 1 || !Derive(password, p + 8, kIterations, p + 8 + kSaltSize)) {
        return QByteArray();
    }
    return stored;
}

bool PasswordHash::IsHash(const QByteArray& stored) {
    if (stored.size() != kStoredSize || std::memcmp(stored.constData(), kTag, sizeof kTag) != 0) {
        return false;
    }
    const std::uint32_t iterations = ReadBigEndian(reinterpret_cast<const unsigned char*>(stored.constData()) + 4);
    return iterations >= 1 && iterations <= kMaxIterations;
}

bool PasswordHash::Verify(const std::string& password, const QByteArray& stored) {
    if (!IsHash(stored)) {
        return false;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(stored.constData());
    unsigned char derived[kHashSize];
    // Takes equally long wherever the first difference lies, unlike memcmp.
    const bool ok = Derive(password, p + 8, ReadBigEndian(p + 4), derived) &&
                    CRYPTO_memcmp(derived, p + 8 + kSaltSize, kHashSize) == 0;
    // A plain memset could be optimized away here, as the array is not read again.
    OPENSSL_cleanse(derived, sizeof derived);
    return ok;
}

} // namespace Vantora::Core
