#include "RecorderStreamUrl.h"

#include <vector>

namespace RecorderSim {

namespace {

// A decimal number of at most six digits; false otherwise.
bool SmallNumber(std::string_view text, int& value) {
    if (text.empty() || text.size() > 6) {
        return false;
    }
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    return true;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? text.npos : at - from));
        if (at == std::string_view::npos) {
            return parts;
        }
        from = at + 1;
    }
}

} // namespace

const char* StreamKindText(StreamKind kind) {
    switch (kind) {
    case StreamKind::Live:
        return "live";
    case StreamKind::Playback:
        return "playback";
    case StreamKind::Backup:
        return "backup";
    }
    return "?";
}

int ParseRecorderStreamUrl(std::string_view url, int channels, RecorderStreamUrl& out) {
    out = RecorderStreamUrl();
    std::string_view path = url;
    if (const std::size_t scheme = path.find("://"); scheme != std::string_view::npos) {
        const std::size_t slash = path.find('/', scheme + 3);
        if (slash == std::string_view::npos) {
            return 400;
        }
        path.remove_prefix(slash);
    }
    if (path.empty() || path.front() != '/') {
        return 400;
    }
    if (const std::size_t query = path.find('?'); query != std::string_view::npos) {
        return 400;
    }
    std::vector<std::string_view> segments = Split(path.substr(1), '/');
    if (!segments.empty() && segments.back().empty()) {
        segments.pop_back();  // a trailing "/" (a content base with the track appended later)
    }
    if (!segments.empty() && segments.back().substr(0, 8) == "trackID=") {
        if (!SmallNumber(segments.back().substr(8), out.track)) {
            return 400;
        }
        segments.pop_back();
    }
    if (segments.size() < 3 || segments.size() > 4 || segments[2] != "media.smp") {
        return segments.empty() ? 400 : 404;
    }
    if (segments[0] == "LiveChannel") {
        out.kind = StreamKind::Live;
    } else if (segments[0] == "PlaybackChannel") {
        out.kind = StreamKind::Playback;
    } else if (segments[0] == "BackupChannel") {
        out.kind = StreamKind::Backup;
    } else {
        return 404;
    }
    if (!SmallNumber(segments[1], out.channelIndex)) {
        return 400;
    }
    if (out.channelIndex >= channels) {
        return 404;
    }
    if (segments.size() == 4) {
        for (std::string_view parameter : Split(segments[3], '&')) {
            const std::size_t eq = parameter.find('=');
            const std::string_view name = parameter.substr(0, eq);
            const std::string_view value = eq == std::string_view::npos ? std::string_view() : parameter.substr(eq + 1);
            if (name == "profile" && eq != std::string_view::npos && out.kind == StreamKind::Live) {
                int profile = 0;
                if (!SmallNumber(value, profile) || !out.profile.empty()) {
                    return 400;
                }
                out.profile = std::string(value);
            } else if (name == "session" && eq != std::string_view::npos) {
                if (value.empty() || value.size() > 128 || !out.sessionKey.empty()) {
                    return 400;
                }
                out.sessionKey = std::string(value);
            } else if (name == "overlap" && eq != std::string_view::npos && out.kind != StreamKind::Live) {
                if (!SmallNumber(value, out.overlap)) {
                    return 400;
                }
            } else if (name == "substream" && eq == std::string_view::npos && out.kind != StreamKind::Live) {
                out.substream = true;
            } else {
                return 400;
            }
        }
    }
    std::string stream = "/";
    for (std::size_t i = 0; i < segments.size(); ++i) {
        stream += std::string(segments[i]) + (i + 1 < segments.size() ? "/" : "");
    }
    out.streamPath = stream;
    return 0;
}

} // namespace RecorderSim
