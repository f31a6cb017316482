#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantora::Library {

// HTTP Digest state of one connection (RFC 2617 / RFC 7616), owned by the HTTP session or
// the RTSP socket and touched only on its owner's strand.
struct DigestAuthState {
    std::string userName;
    std::string password;
    std::string qop;        // "auth" or empty
    std::string algorithm;  // upper-cased once accepted; "MD5" when the challenge names none
    std::string realm;
    std::string nonce;
    std::string cnonce;
    std::string opaque;
    std::string authorization;  // last built Authorization value, without the header name
    bool isMD5 = false;
    bool hasChallenge = false;
    std::uint32_t nonceCount = 0;
    std::uint32_t retryCount = 0;  // values built with a qop since the last parse

    std::uint32_t GetRetryCount() const { return retryCount; }
};

// Reads one "WWW-Authenticate" value into `state`; true when the challenge is accepted.
// Refused: under 6 characters, no "Digest", an algorithm other than MD5/SHA-256, a qop
// list without "auth", or no parameters at all.
bool parseDigestChallenge(DigestAuthState& state, const std::string& challenge, const std::string& user,
                          const std::string& password);

// The challenge to answer among the "WWW-Authenticate" values of one reply, in their
// order: a Digest one with SHA-256 first, then any other Digest one; a Basic or unknown
// scheme offered beside them never wins. Empty when no Digest challenge is offered.
std::string pickDigestChallenge(const std::vector<std::string>& offered);

// Builds the Authorization value for one request into state.authorization. `method` and
// `uri` are exactly as written in the request line.
void makeDigestAuthorization(DigestAuthState& state, const std::string& method, const std::string& uri);

// 8 to 32 lower-case hex characters from /dev/urandom.
std::string makeRandomCnonce();

std::string md5Hex(const std::string& text);
std::string sha256Hex(const std::string& text);

} // namespace Vantora::Library
