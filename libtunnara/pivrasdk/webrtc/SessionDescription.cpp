#include "webrtc/SessionDescription.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace pivrartc {

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        start = end + 1;
    }
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

bool Fail(SdpParseError* error, const std::string& line, const std::string& description) {
    if (error != nullptr) {
        error->line = line;
        error->description = description;
    }
    return false;
}

bool AllDigits(const std::string& text, size_t maxLength) {
    return !text.empty() && text.size() <= maxLength &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

std::unique_ptr<SessionDescription> SessionDescription::Create(SdpType type, const std::string& sdp,
                                                               SdpParseError* error) {
    if (sdp.size() > kMaxSize) {
        Fail(error, "", "The session description is too long.");
        return nullptr;
    }
    const auto lines = SplitLines(sdp);
    if (lines.empty() || lines.front() != "v=0") {
        Fail(error, lines.empty() ? "" : lines.front(), "Expect line: v=0");
        return nullptr;
    }
    bool origin = false;
    bool name = false;
    std::vector<std::string> mids;
    for (const auto& line : lines) {
        if (line.size() < 2 || line[1] != '=' || !std::islower(static_cast<unsigned char>(line[0]))) {
            Fail(error, line, "Invalid SDP line.");
            return nullptr;
        }
        if (line[0] == 'o') {
            origin = true;
        } else if (line[0] == 's') {
            name = true;
        } else if (line[0] == 'm') {
            if (line.size() < 3) {
                Fail(error, line, "Invalid media line.");
                return nullptr;
            }
            mids.emplace_back();
        } else if (line.rfind("a=mid:", 0) == 0 && !mids.empty()) {
            mids.back() = line.substr(6);
        }
    }
    if (!origin) {
        Fail(error, "", "Expect line: o=");
        return nullptr;
    }
    if (!name) {
        Fail(error, "", "Expect line: s=");
        return nullptr;
    }
    return std::unique_ptr<SessionDescription>(new SessionDescription(type, sdp, std::move(mids)));
}

bool SessionDescription::ToString(std::string* out) const {
    if (out == nullptr) {
        return false;
    }
    *out = sdp_;
    return true;
}

std::unique_ptr<IceCandidate> IceCandidate::Create(const std::string& sdpMid, int sdpMLineIndex,
                                                   const std::string& line, SdpParseError* error) {
    if (line.size() > kMaxLineSize) {
        Fail(error, "", "The candidate line is too long.");
        return nullptr;
    }
    std::string text = line;
    if (text.rfind("a=", 0) == 0) {
        text = text.substr(2);
    }
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    static const std::string kPrefix = "candidate:";
    if (text.rfind(kPrefix, 0) != 0) {
        Fail(error, line, "Expect line: candidate:<candidate-str>");
        return nullptr;
    }
    std::istringstream in(text.substr(kPrefix.size()));
    std::vector<std::string> fields;
    for (std::string field; in >> field;) {
        fields.push_back(field);
    }
    if (fields.size() < 8 || fields[6] != "typ") {
        Fail(error, line, "Expect at least 8 fields and \"typ\" as the seventh.");
        return nullptr;
    }
    const std::string& foundation = fields[0];
    if (foundation.empty() || foundation.size() > 32 ||
        !std::all_of(foundation.begin(), foundation.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0 || c == '+' || c == '/'; })) {
        Fail(error, line, "Invalid foundation.");
        return nullptr;
    }
    if (!AllDigits(fields[1], 3) || std::stoi(fields[1]) < 1 || std::stoi(fields[1]) > 256) {
        Fail(error, line, "Invalid component id.");
        return nullptr;
    }
    const std::string protocol = Lower(fields[2]);
    if (protocol != "udp" && protocol != "tcp" && protocol != "ssltcp") {
        Fail(error, line, "Unsupported transport type.");
        return nullptr;
    }
    if (!AllDigits(fields[3], 10) || std::stoull(fields[3]) > 0xFFFFFFFFull) {
        Fail(error, line, "Invalid priority.");
        return nullptr;
    }
    const std::string& address = fields[4];
    if (address.size() > 255) {
        Fail(error, line, "Invalid connection address.");
        return nullptr;
    }
    if (!AllDigits(fields[5], 5) || std::stoi(fields[5]) > 65535) {
        Fail(error, line, "Invalid port.");
        return nullptr;
    }
    const std::string& type = fields[7];
    if (type != "host" && type != "srflx" && type != "prflx" && type != "relay") {
        Fail(error, line, "Unsupported candidate type.");
        return nullptr;
    }
    if ((fields.size() - 8) % 2 != 0) {
        Fail(error, line, "Extension attributes must come in name and value pairs.");
        return nullptr;
    }
    std::unique_ptr<IceCandidate> candidate(new IceCandidate());
    candidate->sdp_mid_ = sdpMid;
    candidate->sdp_mline_index_ = sdpMLineIndex;
    candidate->line_ = text;
    candidate->type_ = type;
    candidate->address_ = address;
    candidate->port_ = std::stoi(fields[5]);
    candidate->protocol_ = protocol;
    return candidate;
}

bool IceCandidate::ToString(std::string* out) const {
    if (out == nullptr) {
        return false;
    }
    *out = line_;
    return true;
}

} // namespace pivrartc
