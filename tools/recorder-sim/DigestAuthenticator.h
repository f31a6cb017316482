#pragma once

#include "SimConfig.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace RecorderSim {

// The device's side of HTTP Digest authentication (qop "auth", MD5 and SHA-256): it issues
// nonces, and checks each Authorization value against the configured credentials.
// Used from one thread only.
class DigestAuthenticator {
public:
    enum class Verdict {
        Ok,
        Missing,       // no Authorization field
        Malformed,     // not a Digest value, or a parameter is missing or broken
        UnknownNonce,  // a nonce this device did not issue (or no longer keeps)
        Stale,         // right credentials, but the nonce may no longer be used here
        WrongUser,     // other user name or realm
        WrongUri,      // the uri parameter is not the request target
        BadResponse,   // the response digest does not match
        Replay,        // nc did not grow
    };

    DigestAuthenticator(std::string user, std::string password, std::string realm, DigestAlgorithm algorithm,
                        bool noncePerConnection);

    // A fresh challenge for the connection: one WWW-Authenticate value per offered
    // algorithm, in order of preference.
    std::vector<std::string> Challenge(std::uint64_t connectionId, bool stale);

    // Checks one request. `refuseAll` makes every value fail as with a wrong password;
    // `staleAfterUses` (> 0) retires a nonce after that many authorised requests.
    Verdict Verify(std::uint64_t connectionId, std::string_view method, std::string_view target,
                   std::string_view authorization, bool refuseAll = false, long long staleAfterUses = -1);

    void ForgetConnection(std::uint64_t connectionId);
    // The account's password changed on the device (a password update).
    void SetPassword(std::string password) { m_password = std::move(password); }

    static const char* VerdictText(Verdict v);

    // Parameters of a Digest Authorization value, names lower-cased; false when malformed.
    static bool ParseParameters(std::string_view value, std::map<std::string, std::string>& out);

private:
    struct NonceInfo {
        std::uint64_t connectionId = 0;
        bool md5 = false;
        bool sha256 = false;
        std::uint32_t lastNc = 0;
        long long uses = 0;
    };

    std::string NewNonce();

    std::string m_user;
    std::string m_password;
    std::string m_realm;
    DigestAlgorithm m_algorithm;
    bool m_noncePerConnection;
    std::string m_opaque;
    std::map<std::string, NonceInfo> m_nonces;
    std::deque<std::string> m_nonceOrder;
};

std::string HexDigest(std::string_view text, bool sha256);

} // namespace RecorderSim
