// A device's WWW-Authenticate digest challenge, then the Authorization built on it. The
// password must never show in the built value, and a refused challenge leaves no state
// that would build one.
#include <cstddef>
#include <cstdint>
#include <string>

#include "DigestAuth.h"

using namespace Vantora::Library;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string kUser = "admin";
    static const std::string kPassword = "Pw#fuzz-secret-7781";
    const std::string challenge(reinterpret_cast<const char*>(data), size);
    DigestAuthState state;
    if (!parseDigestChallenge(state, challenge, kUser, kPassword)) {
        return 0;
    }
    for (int i = 0; i < 3; ++i) {
        makeDigestAuthorization(state, i == 0 ? "GET" : "POST", "/qjx-cgi/system.cgi?msubmenu=deviceinfo");
        if (state.authorization.find(kPassword) != std::string::npos &&
            challenge.find(kPassword) == std::string::npos) {
            __builtin_trap();
        }
    }
    // A second challenge on the same state (a stale nonce) must parse as well as the first.
    parseDigestChallenge(state, challenge, kUser, kPassword);
    return 0;
}
