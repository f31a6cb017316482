#include "DigestAuth.h"

#include "TextCodec.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace Vantora::Library {
namespace {

// The blanks a challenge may carry around its parameters.
constexpr std::string_view kBlank = " \t\r\n";

// Splits at commas outside double quotes, so that a quoted realm or nonce holding a comma
// stays whole.
std::vector<std::string> splitParameters(const std::string& text) {
    std::vector<std::string> pieces;
    std::string current;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            if (!current.empty()) {
                pieces.push_back(current);
            }
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.empty()) {
        pieces.push_back(current);
    }
    return pieces;
}

// A qop value is a list ("auth,auth-int"); we speak only "auth".
bool pickQop(const std::string& list, std::string& qop) {
    if (Trim(list, kBlank).empty()) {
        qop.clear();
        return true;
    }
    std::size_t start = 0;
    while (start <= list.size()) {
        const auto comma = list.find(',', start);
        const std::string item(
            Trim(std::string_view(list).substr(start, comma == std::string::npos ? std::string::npos : comma - start), kBlank));
        if (item == "auth") {
            qop = "auth";
            return true;
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    qop = list;
    return false;
}

std::string digestHex(const EVP_MD* md, const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, md, nullptr);
    return HexLower(digest, length);
}

// The algorithm fetched from the default provider once: EVP_md5() and EVP_sha256() are
// fetched again by every digest, most of the work of hashing a short text. Null when the
// provider lacks it; the implicit fetch then answers as it always did.
const EVP_MD* fetched(const char* name, const EVP_MD* implicit) {
    EVP_MD* md = EVP_MD_fetch(nullptr, name, nullptr);
    return md != nullptr ? md : implicit;
}

} // namespace

std::string pickDigestChallenge(const std::vector<std::string>& offered) {
    std::string chosen;
    for (const auto& value : offered) {
        const std::string_view text = Trim(value, kBlank);
        const bool digest = StartsWithNoCase(text, "Digest") && (text.size() == 6 || text[6] == ' ' || text[6] == '\t');
        if (!digest) {
            continue;
        }
        if (ToUpperAscii(std::string(text)).find("SHA-256") != std::string::npos) {
            return std::string(text);
        }
        if (chosen.empty()) {
            chosen = std::string(text);
        }
    }
    return chosen;
}

bool parseDigestChallenge(DigestAuthState& state, const std::string& challenge, const std::string& user,
                          const std::string& password) {
    if (challenge.size() < 6 || challenge.find("Digest") == std::string::npos) {
        return false;
    }
    state.algorithm = "MD5";
    state.qop.clear();
    state.nonceCount = 0;
    state.retryCount = 0;

    const std::string parameters = challenge.size() > 7 ? challenge.substr(7) : std::string();
    std::string qopList;
    bool anyParameter = false;
    for (const auto& raw : splitParameters(parameters)) {
        std::string piece(Trim(raw, kBlank));
        piece.erase(std::remove(piece.begin(), piece.end(), '"'), piece.end());
        const auto eq = piece.find('=');
        if (eq == std::string::npos) {
            continue;
        }
        const std::string name = ToLowerAscii(piece.substr(0, eq));
        const std::string value = piece.substr(eq + 1);
        anyParameter = true;
        if (name == "algorithm") {
            state.algorithm = value;
        } else if (name == "realm") {
            state.realm = value;
        } else if (name == "qop") {
            qopList = value;
        } else if (name == "nonce") {
            state.nonce = value;
        } else if (name == "opaque") {
            state.opaque = value;
        }
    }
    if (!anyParameter) {
        return false;
    }

    const std::string upper = ToUpperAscii(state.algorithm);
    if (upper == "MD5") {
        state.isMD5 = true;
    } else if (upper == "SHA-256") {
        state.isMD5 = false;
    } else {
        return false;
    }
    state.algorithm = upper;
    if (!pickQop(qopList, state.qop)) {
        return false;
    }

    state.userName = user;
    state.password = password;
    state.cnonce = makeRandomCnonce();
    state.hasChallenge = true;
    return true;
}

void makeDigestAuthorization(DigestAuthState& state, const std::string& method, const std::string& uri) {
    auto H = [&state](const std::string& text) { return state.isMD5 ? md5Hex(text) : sha256Hex(text); };
    const std::string ha1 = H(state.userName + ":" + state.realm + ":" + state.password);
    const std::string ha2 = H(method + ":" + uri);
    std::string nc;
    std::string response;
    if (!state.qop.empty()) {
        ++state.nonceCount;
        ++state.retryCount;
        char buffer[9];
        std::snprintf(buffer, sizeof(buffer), "%08x", state.nonceCount);
        nc = buffer;
        response = H(ha1 + ":" + state.nonce + ":" + nc + ":" + state.cnonce + ":auth:" + ha2);
    } else {
        response = H(ha1 + ":" + state.nonce + ":" + ha2);
    }

    std::string value = "Digest username=\"" + state.userName + "\", realm=\"" + state.realm + "\", nonce=\"" +
                        state.nonce + "\", uri=\"" + uri + "\"";
    if (!state.cnonce.empty()) {
        value += ", cnonce=\"" + state.cnonce + "\"";
    }
    if (!state.qop.empty()) {
        value += ", nc=" + nc;
    }
    if (!state.opaque.empty()) {
        value += ", opaque=" + state.opaque;
    }
    value += ", response=\"" + response + "\"";
    if (!state.qop.empty()) {
        value += ", qop=\"auth\"";
    }
    // Without it an RFC 7616 server takes the response for MD5 and refuses it.
    if (!state.isMD5) {
        value += ", algorithm=SHA-256";
    }
    state.authorization = std::move(value);
}

std::string makeRandomCnonce() {
    static thread_local std::random_device device("/dev/urandom");
    unsigned int lengthBits = 0;
    do {
        lengthBits = device() & 0x1f;
    } while (lengthBits > 24);
    const std::size_t length = lengthBits + 8;
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        out += hex[device() & 0x0f];
    }
    return out;
}

std::string md5Hex(const std::string& text) {
    static const EVP_MD* const md = fetched("MD5", EVP_md5());
    return digestHex(md, text);
}

std::string sha256Hex(const std::string& text) {
    static const EVP_MD* const md = fetched("SHA256", EVP_sha256());
    return digestHex(md, text);
}

} // namespace Vantora::Library
