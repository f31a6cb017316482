#include "CgiRequest.h"

#include <cctype>

namespace RecorderSim {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool IsSecretName(std::string_view name) {
    std::string lower;
    for (char c : name) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower.find("password") != std::string::npos || lower.find("passwd") != std::string::npos;
}

} // namespace

bool CgiRequest::Has(const std::string& name) const {
    for (const auto& p : params) {
        if (p.first == name) {
            return true;
        }
    }
    return false;
}

std::string CgiRequest::Param(const std::string& name) const {
    for (const auto& p : params) {
        if (p.first == name) {
            return p.second;
        }
    }
    return {};
}

bool PercentDecode(std::string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size()) {
            return false;
        }
        const int hi = HexValue(text[i + 1]);
        const int lo = HexValue(text[i + 2]);
        if (hi < 0 || lo < 0) {
            return false;
        }
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

bool ParseCgiTarget(std::string_view target, CgiRequest& out) {
    out = CgiRequest{};
    if (target.empty() || target.front() != '/') {
        return false;
    }
    const auto q = target.find('?');
    const std::string_view path = target.substr(0, q);
    const std::string_view query = q == std::string_view::npos ? std::string_view() : target.substr(q + 1);
    out.path = std::string(path);

    static constexpr std::string_view kPrefix = "/qjx-cgi/";
    static constexpr std::string_view kSuffix = ".cgi";
    if (path.size() > kPrefix.size() + kSuffix.size() && path.substr(0, kPrefix.size()) == kPrefix &&
        path.substr(path.size() - kSuffix.size()) == kSuffix) {
        const std::string_view name = path.substr(kPrefix.size(), path.size() - kPrefix.size() - kSuffix.size());
        if (name.find('/') == std::string_view::npos) {
            out.isCgi = true;
            out.cgi = std::string(name);
        }
    }

    std::string_view rest = query;
    while (!rest.empty()) {
        const auto amp = rest.find('&');
        const std::string_view piece = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        if (piece.empty()) {
            continue;
        }
        const auto eq = piece.find('=');
        std::string key;
        std::string value;
        if (!PercentDecode(piece.substr(0, eq), key)) {
            return false;
        }
        if (eq != std::string_view::npos && !PercentDecode(piece.substr(eq + 1), value)) {
            return false;
        }
        out.params.emplace_back(std::move(key), std::move(value));
    }
    out.submenu = out.Param("msubmenu");
    out.action = out.Param("action");
    return true;
}

std::string MaskSecrets(std::string_view target) {
    const auto q = target.find('?');
    if (q == std::string_view::npos) {
        return std::string(target);
    }
    std::string out(target.substr(0, q + 1));
    std::string_view rest = target.substr(q + 1);
    bool first = true;
    while (true) {
        const auto amp = rest.find('&');
        const std::string_view piece = rest.substr(0, amp);
        if (!first) {
            out += '&';
        }
        first = false;
        const auto eq = piece.find('=');
        std::string decodedName;
        if (eq != std::string_view::npos &&
            (IsSecretName(piece.substr(0, eq)) ||
             (PercentDecode(piece.substr(0, eq), decodedName) && IsSecretName(decodedName)))) {
            out += piece.substr(0, eq + 1);
            out += "***";
        } else {
            out += piece;
        }
        if (amp == std::string_view::npos) {
            break;
        }
        rest = rest.substr(amp + 1);
    }
    return out;
}

} // namespace RecorderSim
