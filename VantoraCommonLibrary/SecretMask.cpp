#include "SecretMask.h"

#include "TextCodec.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace Vantora::Library {
namespace {

bool isNameChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || c == '-' || c == '.';
}

// Replaces text[from, to) by the mask.
void maskRange(std::string& text, std::size_t from, std::size_t to) {
    if (to > from) {
        text.replace(from, to - from, kMaskedSecret);
    }
}

} // namespace

bool IsSecretName(const std::string& name) {
    static constexpr std::array<std::string_view, 11> kSecretWords = {
        "password", "passwd", "pwd", "secret", "token", "credential", "sessionkey", "session_key",
        "authkey", "privatekey", "passphrase"};
    const std::string n = ToLowerAscii(name);
    for (auto word : kSecretWords) {
        if (n.find(word) != std::string::npos) {
            return true;
        }
    }
    return n == "pass" || n == "key" || n == "pw";
}

std::string MaskUrlQuery(const std::string& input) {
    std::string text = input;
    // user:password@host
    for (std::size_t scheme = text.find("://"); scheme != std::string::npos; scheme = text.find("://", scheme + 3)) {
        const std::size_t authorityStart = scheme + 3;
        const std::size_t authorityEnd = text.find_first_of("/?# \t\r\n", authorityStart);
        const std::size_t at = text.rfind('@', authorityEnd == std::string::npos ? text.size() : authorityEnd);
        if (at == std::string::npos || at < authorityStart) {
            continue;
        }
        const std::size_t colon = text.find(':', authorityStart);
        if (colon != std::string::npos && colon < at) {
            maskRange(text, colon + 1, at);
        }
    }
    // name=value
    for (std::size_t eq = text.find('='); eq != std::string::npos; eq = text.find('=', eq + 1)) {
        std::size_t nameStart = eq;
        while (nameStart > 0 && isNameChar(text[nameStart - 1])) {
            --nameStart;
        }
        if (nameStart == eq || !IsSecretName(text.substr(nameStart, eq - nameStart))) {
            continue;
        }
        std::size_t valueEnd = text.find_first_of("&; \t\r\n", eq + 1);
        if (valueEnd == std::string::npos) {
            valueEnd = text.size();
        }
        maskRange(text, eq + 1, valueEnd);
    }
    return text;
}

std::string MaskJson(const std::string& input) {
    std::string text = input;
    std::size_t pos = 0;
    while ((pos = text.find('"', pos)) != std::string::npos) {
        const std::size_t nameEnd = text.find('"', pos + 1);
        if (nameEnd == std::string::npos) {
            break;
        }
        const std::string name = text.substr(pos + 1, nameEnd - pos - 1);
        std::size_t cursor = nameEnd + 1;
        while (cursor < text.size() && std::isspace(static_cast<unsigned char>(text[cursor]))) {
            ++cursor;
        }
        if (cursor >= text.size() || text[cursor] != ':' || !IsSecretName(name)) {
            pos = nameEnd + 1;
            continue;
        }
        ++cursor;
        while (cursor < text.size() && std::isspace(static_cast<unsigned char>(text[cursor]))) {
            ++cursor;
        }
        if (cursor < text.size() && text[cursor] == '"') {
            std::size_t end = cursor + 1;
            while (end < text.size() && text[end] != '"') {
                end += text[end] == '\\' ? 2 : 1;
            }
            end = std::min(end, text.size());
            maskRange(text, cursor + 1, end);
            pos = cursor + 1 + std::string_view(kMaskedSecret).size() + 1;
        } else {
            // Numbers and other scalars: up to the next delimiter.
            std::size_t end = text.find_first_of(",}] \t\r\n", cursor);
            if (end == std::string::npos) {
                end = text.size();
            }
            if (cursor < text.size() && text[cursor] != '{' && text[cursor] != '[') {
                maskRange(text, cursor, end);
            }
            pos = cursor + 1;
        }
    }
    return text;
}

std::string MaskSdp(const std::string& input) {
    std::string text = input;
    static constexpr std::array<std::string_view, 3> kLines = {"a=ice-pwd:", "a=crypto:", "a=key-mgmt:"};
    for (auto prefix : kLines) {
        for (std::size_t pos = 0; pos < text.size(); ++pos) {
            if ((pos == 0 || text[pos - 1] == '\n' || text[pos - 1] == ' ' || text[pos - 1] == '"') &&
                StartsWithNoCase(std::string_view(text).substr(pos), prefix)) {
                const std::size_t from = pos + prefix.size();
                std::size_t end = text.find_first_of("\r\n\"\\", from);
                if (end == std::string::npos) {
                    end = text.size();
                }
                maskRange(text, from, end);
            }
        }
    }
    return text;
}

std::string MaskHeaders(const std::string& input) {
    std::string text = input;
    static constexpr std::array<std::string_view, 3> kHeaders = {"authorization:", "proxy-authorization:",
                                                                 "www-authenticate-info:"};
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (pos != 0 && text[pos - 1] != '\n') {
            continue;
        }
        for (auto header : kHeaders) {
            if (StartsWithNoCase(std::string_view(text).substr(pos), header)) {
                std::size_t from = pos + header.size();
                while (from < text.size() && text[from] == ' ') {
                    ++from;
                }
                // Keep the scheme word so logs still show how the request was authorised.
                const std::size_t blank = text.find(' ', from);
                std::size_t end = text.find_first_of("\r\n", from);
                if (end == std::string::npos) {
                    end = text.size();
                }
                if (blank != std::string::npos && blank < end) {
                    from = blank + 1;
                }
                maskRange(text, from, end);
                break;
            }
        }
    }
    return text;
}

std::string MaskSecrets(const std::string& text) {
    return MaskSdp(MaskJson(MaskUrlQuery(MaskHeaders(text))));
}

} // namespace Vantora::Library
