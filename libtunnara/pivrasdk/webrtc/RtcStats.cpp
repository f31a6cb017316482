#include "webrtc/RtcStats.h"

#include <cstdio>

namespace pivrartc {

namespace {

std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

std::string Text(const RtcStats::Value& value, bool quoted) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return quoted ? Quote(*text) : *text;
    }
    if (const auto* number = std::get_if<int64_t>(&value)) {
        return std::to_string(*number);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.17g", *real);
        return buffer;
    }
    return std::get<bool>(value) ? "true" : "false";
}

} // namespace

std::string RtcStats::GetString(const std::string& name) const {
    const auto it = members_.find(name);
    return it == members_.end() ? std::string() : Text(it->second, false);
}

std::string RtcStats::ToJson() const {
    std::string out = "{\"type\":" + Quote(type_) + ",\"id\":" + Quote(id_) +
                      ",\"timestamp\":" + std::to_string(timestamp_us_);
    for (const auto& [name, value] : members_) {
        out += "," + Quote(name) + ":" + Text(value, true);
    }
    return out + "}";
}

void RtcStatsReport::Add(RtcStats stats) {
    const std::string id = stats.id();
    stats_.insert_or_assign(id, std::move(stats));
}

const RtcStats* RtcStatsReport::Get(const std::string& id) const {
    const auto it = stats_.find(id);
    return it == stats_.end() ? nullptr : &it->second;
}

} // namespace pivrartc
