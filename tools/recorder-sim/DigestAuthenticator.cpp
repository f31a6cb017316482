/*
 * Issues random nonces in digest challenges and judges the Authorization values that come back.
 * Challenge records each nonce with its connection and offered algorithms; Verify parses the
 * value, looks that record up, recomputes the response hash from the stored credentials and then
 * applies the reuse rules. The nonce map and the order queue describe the same nonces, so whatever
 * adds to or removes from one must do so in the other. A nonce's counters move on only when a
 * request ends in Ok.
 */
#include "DigestAuthenticator.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <stdexcept>

namespace RecorderSim {

namespace {

// Bounds memory when clients keep asking for challenges: issuing nonce 4097 drops the oldest, and
// a later request with that one gets UnknownNonce.
constexpr std::size_t kMaxNonces = 4096;
constexpr std::size_t kMaxAuthorizationLength = 4096;

std::string ToHex(const unsigned char* data, std::size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 0x0f];
    }
    return out;
}

// Returns two hex characters per random byte, so 16 bytes give 32 characters. If OpenSSL's
// generator reports failure, the buffer is filled from std::random_device instead.
std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> buf(bytes);
    if (RAND_bytes(buf.data(), static_cast<int>(buf.size())) != 1) {
        std::random_device rd;
        for (auto& b : buf) {
            b = static_cast<unsigned char>(rd());
        }
    }
    return ToHex(buf.data(), buf.size());
}

std::string Lower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char above 127 can be.
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Accepts printable ASCII except blanks and the listed separators. As '=', ',' and '"' are
// separators, a scan over token characters stops at the end of a name or an unquoted value.
bool IsTokenChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 32 || u >= 127) {
        return false;
    }
    static const std::string separators = "()<>@,;:\\\"/[]?={}";
    return separators.find(c) == std::string::npos;
}

// CRYPTO_memcmp takes the same time wherever the first difference lies, so timing does not tell
// how much of a response was right. It needs equal lengths, hence the check before it; the length
// of a hex digest is no secret.
bool ConstantTimeEqual(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Takes exactly eight hex digits of either case, so the value fills 32 bits at most and cannot
// overflow: "0000001f" gives 1 * 16 + 15 = 31. `out` is left alone on failure.
bool ParseNc(const std::string& text, std::uint32_t& out) {
    if (text.size() != 8) {
        return false;
    }
    std::uint32_t value = 0;
    for (char c : text) {
        int d = -1;
        if (c >= '0' && c <= '9') {
            d = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            d = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            d = c - 'A' + 10;
        }
        if (d < 0) {
            return false;
        }
        value = value * 16 + static_cast<std::uint32_t>(d);
    }
    out = value;
    return true;
}

} // namespace

// Gives 32 lower-case hex characters for MD5 and 64 for SHA-256. It throws when OpenSSL cannot
// compute the hash, and Verify lets that exception through.
std::string HexDigest(std::string_view text, bool sha256) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), md, &size, sha256 ? EVP_sha256() : EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("digest computation failed");
    }
    return ToHex(md, size);
}

DigestAuthenticator::DigestAuthenticator(std::string user, std::string password, std::string realm,
                                         DigestAlgorithm algorithm, bool noncePerConnection)
    : m_user(std::move(user)),
      m_password(std::move(password)),
      m_realm(std::move(realm)),
      m_algorithm(algorithm),
      m_noncePerConnection(noncePerConnection),
      m_opaque(RandomHex(8)) {}

std::string DigestAuthenticator::NewNonce() { return RandomHex(16); }

std::vector<std::string> DigestAuthenticator::Challenge(std::uint64_t connectionId, bool stale) {
    const std::string nonce = NewNonce();
    NonceInfo info;
    info.connectionId = connectionId;
    // Written as "not the other one", so that a setting naming neither single algorithm offers
    // both. Verify later accepts only what was noted here for the nonce.
    info.md5 = m_algorithm != DigestAlgorithm::Sha256;
    info.sha256 = m_algorithm != DigestAlgorithm::Md5;
    m_nonces[nonce] = info;
    m_nonceOrder.push_back(nonce);
    while (m_nonceOrder.size() > kMaxNonces) {
        m_nonces.erase(m_nonceOrder.front());
        m_nonceOrder.pop_front();
    }

    // Both values carry the same nonce, so the client may answer with either algorithm and they
    // share one use count.
    auto value = [&](const char* algorithm) {
        std::string v = "Digest realm=\"" + m_realm + "\", nonce=\"" + nonce + "\", qop=\"auth\", algorithm=" +
                        algorithm + ", opaque=\"" + m_opaque + "\"";
        if (stale) {
            v += ", stale=true";
        }
        return v;
    };
    std::vector<std::string> out;
    if (info.sha256) {
        out.push_back(value("SHA-256"));
    }
    if (info.md5) {
        out.push_back(value("MD5"));
    }
    return out;
}

bool DigestAuthenticator::ParseParameters(std::string_view value, std::map<std::string, std::string>& out) {
    out.clear();
    if (value.size() > kMaxAuthorizationLength) {
        return false;
    }
    std::size_t i = 0;
    auto skipSpace = [&] {
        while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) {
            ++i;
        }
    };
    skipSpace();
    const std::size_t schemeStart = i;
    while (i < value.size() && IsTokenChar(value[i])) {
        ++i;
    }
    if (Lower(value.substr(schemeStart, i - schemeStart)) != "digest") {
        return false;
    }
    if (i >= value.size() || (value[i] != ' ' && value[i] != '\t')) {
        return false;
    }
    // Each round reads one name=value pair. Runs of commas and blanks before a name are skipped,
    // so `Digest a=1,, b="x"` yields two parameters, and a trailing comma is accepted.
    while (true) {
        skipSpace();
        while (i < value.size() && value[i] == ',') {
            ++i;
            skipSpace();
        }
        if (i >= value.size()) {
            break;
        }
        const std::size_t nameStart = i;
        while (i < value.size() && IsTokenChar(value[i])) {
            ++i;
        }
        if (i == nameStart) {
            return false;
        }
        std::string name = Lower(value.substr(nameStart, i - nameStart));
        skipSpace();
        if (i >= value.size() || value[i] != '=') {
            return false;
        }
        ++i;
        skipSpace();
        std::string v;
        if (i < value.size() && value[i] == '"') {
            ++i;
            bool closed = false;
            while (i < value.size()) {
                const char c = value[i++];
                // A backslash takes the next character literally, so an escaped quote does not end
                // the string; a backslash with nothing after it is malformed.
                if (c == '\\') {
                    if (i >= value.size()) {
                        return false;
                    }
                    v += value[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    v += c;
                }
            }
            if (!closed) {
                return false;
            }
        } else {
            const std::size_t start = i;
            while (i < value.size() && IsTokenChar(value[i])) {
                ++i;
            }
            v = std::string(value.substr(start, i - start));
        }
        if (out.count(name)) {
            return false;  // a repeated parameter makes the value ambiguous
        }
        out.emplace(std::move(name), std::move(v));
        skipSpace();
        // Only a comma or the end may follow a value. This also catches an unquoted value that
        // stopped at a character not allowed in a token.
        if (i < value.size() && value[i] != ',') {
            return false;
        }
    }
    return true;
}

// The order of checks decides which verdict a request with several faults gets. Form comes first,
// then the nonce, user and target, then the hash, and only after that staleness and replay. Stale
// therefore implies that the client knew the password.
DigestAuthenticator::Verdict DigestAuthenticator::Verify(std::uint64_t connectionId, std::string_view method,
                                                         std::string_view target, std::string_view authorization,
                                                         bool refuseAll, long long staleAfterUses) {
    if (authorization.empty()) {
        return Verdict::Missing;
    }
    std::map<std::string, std::string> p;
    if (!ParseParameters(authorization, p)) {
        return Verdict::Malformed;
    }
    for (const char* required : {"username", "realm", "nonce", "uri", "response", "qop", "nc", "cnonce"}) {
        if (!p.count(required)) {
            return Verdict::Malformed;
        }
    }
    if (p["qop"] != "auth" || p["cnonce"].empty()) {
        return Verdict::Malformed;
    }
    std::uint32_t nc = 0;
    if (!ParseNc(p["nc"], nc)) {
        return Verdict::Malformed;
    }
    auto found = m_nonces.find(p["nonce"]);
    if (found == m_nonces.end()) {
        return Verdict::UnknownNonce;
    }
    NonceInfo& info = found->second;
    if (p["username"] != m_user || p["realm"] != m_realm) {
        return Verdict::WrongUser;
    }
    if (p["uri"] != target) {
        return Verdict::WrongUri;
    }
    if (p.count("opaque") && p["opaque"] != m_opaque) {
        return Verdict::Malformed;
    }

    bool tryMd5 = info.md5;
    bool trySha = info.sha256;
    if (p.count("algorithm")) {
        const std::string a = Lower(p["algorithm"]);
        if (a == "md5") {
            trySha = false;
        } else if (a == "sha-256") {
            tryMd5 = false;
        } else {
            return Verdict::Malformed;
        }
        // Reached when the client names an algorithm the nonce was not offered with, for example
        // SHA-256 on an MD5-only nonce.
        if (!tryMd5 && !trySha) {
            return Verdict::Malformed;
        }
    }

    bool matched = false;
    // Pass 0 tries MD5 and pass 1 SHA-256. Both can run only if the client named no algorithm and
    // the nonce was offered with both.
    for (int pass = 0; pass < 2 && !matched; ++pass) {
        const bool sha = pass == 1;
        if ((sha && !trySha) || (!sha && !tryMd5)) {
            continue;
        }
        const std::string ha1 = HexDigest(m_user + ":" + m_realm + ":" + m_password, sha);
        const std::string ha2 = HexDigest(std::string(method) + ":" + std::string(target), sha);
        const std::string expected =
            HexDigest(ha1 + ":" + p["nonce"] + ":" + p["nc"] + ":" + p["cnonce"] + ":auth:" + ha2, sha);
        // Lower-case hex is what the digest is written in; compare that exact text.
        matched = ConstantTimeEqual(expected, Lower(p["response"]));
    }
    // `refuseAll` is applied after the earlier checks, so a malformed value or unknown nonce still
    // gets its own verdict.
    if (refuseAll || !matched) {
        return Verdict::BadResponse;
    }
    if (m_noncePerConnection && info.connectionId != connectionId) {
        return Verdict::Stale;
    }
    // With a limit of 2, requests see 0 and 1 earlier uses and pass; the third sees 2 and is
    // stale. Refused requests do not count.
    if (staleAfterUses > 0 && info.uses >= staleAfterUses) {
        return Verdict::Stale;
    }
    // Counts may skip ahead but must grow. As lastNc starts at 0, an nc of 00000000 is refused
    // even on a fresh nonce.
    if (nc <= info.lastNc) {
        return Verdict::Replay;
    }
    info.lastNc = nc;
    ++info.uses;
    return Verdict::Ok;
}

// Does nothing when nonces are shared between connections, since another connection may still use
// them. Otherwise it removes the connection's nonces from both the map and the queue.
void DigestAuthenticator::ForgetConnection(std::uint64_t connectionId) {
    if (!m_noncePerConnection) {
        return;
    }
    for (auto it = m_nonceOrder.begin(); it != m_nonceOrder.end();) {
        auto n = m_nonces.find(*it);
        if (n == m_nonces.end() || n->second.connectionId == connectionId) {
            if (n != m_nonces.end()) {
                m_nonces.erase(n);
            }
            it = m_nonceOrder.erase(it);
        } else {
            ++it;
        }
    }
}

const char* DigestAuthenticator::VerdictText(Verdict v) {
    switch (v) {
    case Verdict::Ok:
        return "ok";
    case Verdict::Missing:
        return "missing";
    case Verdict::Malformed:
        return "malformed";
    case Verdict::UnknownNonce:
        return "unknown-nonce";
    case Verdict::Stale:
        return "stale";
    case Verdict::WrongUser:
        return "wrong-user";
    case Verdict::WrongUri:
        return "wrong-uri";
    case Verdict::BadResponse:
        return "bad-response";
    case Verdict::Replay:
        return "replay";
    }
    // Reached only by a value outside the enumeration, as each enumerator returns above.
    return "unknown";
}

} // namespace RecorderSim
