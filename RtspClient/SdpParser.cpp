/*
 * Turns SDP text into session-level strings and one record per media section. Parse walks the text
 * line by line; an "m=" line opens a section, and a builder bound to that record takes the lines
 * after it. When the section closes, the builder settles its kind and codec and the record moves
 * into mediaStreams. The helpers work on views into the input text, so whatever is kept is copied
 * into strings first. A malformed number leaves the field at its earlier value and does not stop
 * the parse.
 */
#include "SdpParser.h"

#include "Logging.h"
#include "TextCodec.h"

#include <charconv>
#include <optional>
#include <sstream>
#include <string_view>

namespace Vantora::Rtsp {
namespace {

constexpr const char* kLog = "[RTSP-SESS] ";

using Library::StartsWith;
using Library::Trim;

// Optional sign, then decimal digits, nothing after them.
bool ParseInt(std::string_view text, int64_t& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        // std::from_chars takes a minus sign but no plus, so the plus is removed here.
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    int64_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The pointer test refuses trailing text such as "90000x"; a value beyond 64 bits fails
    // through ec. In both cases out stays untouched.
    if (ec != std::errc() || ptr != text.data() + text.size()) {
        return false;
    }
    out = value;
    return true;
}

// Keeps the field's present value when the text is no number, so defaults such as one channel
// survive a bad line.
template <typename T>
void ParseIntInto(std::string_view text, T& field) {
    int64_t value = 0;
    if (ParseInt(text, value)) {
        field = static_cast<T>(value);
    }
}

bool ParseFloat(std::string_view text, float& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    float value = 0.0f;
    // std::from_chars ignores the locale, so "29.97" reads the same on a system that writes
    // decimals with a comma.
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) {
        return false;
    }
    out = value;
    return true;
}

// Keeps empty pieces and returns at least one, even for empty text; RtpMap reads parts[0] relying
// on that. "H264/90000" gives two pieces, "1920-" gives "1920" and an empty one.
std::vector<std::string_view> SplitEvery(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto pos = s.find(sep, start);
        if (pos == std::string_view::npos) {
            parts.push_back(s.substr(start));
            return parts;
        }
        parts.push_back(s.substr(start, pos - start));
        start = pos + 1;
    }
}

// Pieces as std::getline yields them: a trailing separator adds no empty piece.
std::vector<std::string_view> SplitLikeGetline(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start < s.size()) {
        const auto pos = s.find(sep, start);
        if (pos == std::string_view::npos) {
            parts.push_back(s.substr(start));
            break;
        }
        parts.push_back(s.substr(start, pos - start));
        start = pos + 1;
    }
    return parts;
}

// Splits at runs of whitespace, so repeated blanks give no empty token and blank text gives no
// tokens at all.
std::vector<std::string_view> Tokens(std::string_view s) {
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    while (true) {
        pos = s.find_first_not_of(Library::kAsciiSpace, pos);
        if (pos == std::string_view::npos) {
            return tokens;
        }
        const auto end = s.find_first_of(Library::kAsciiSpace, pos);
        tokens.push_back(s.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
        if (end == std::string_view::npos) {
            return tokens;
        }
        pos = end;
    }
}

struct StaticPayload {
    int32_t payloadType;
    const char* name;
    int32_t clockRate;
    int32_t channels;
};

// The audio/video profile's fixed payload types (RFC 3551), which an SDP may leave
// without an rtpmap line.
constexpr StaticPayload kStaticPayloads[] = {
    {0, "PCMU", 8000, 1},   {3, "GSM", 8000, 1},    {4, "G723", 8000, 1},    {5, "DVI4", 8000, 1},
    {6, "DVI4", 16000, 1},  {7, "LPC", 8000, 1},    {8, "PCMA", 8000, 1},    {9, "G722", 8000, 1},
    {10, "L16", 44100, 2},  {11, "L16", 44100, 1},  {12, "QCELP", 8000, 1},  {13, "CN", 8000, 1},
    {14, "MPA", 90000, 1},  {15, "G728", 8000, 1},  {16, "DVI4", 11025, 1},  {17, "DVI4", 22050, 1},
    {18, "G729", 8000, 1},  {25, "CELB", 90000, 1}, {26, "JPEG", 90000, 1},  {28, "NV", 90000, 1},
    {31, "H261", 90000, 1}, {32, "MPV", 90000, 1},  {33, "MP2T", 90000, 1},  {34, "H263", 90000, 1},
};

// Fills one section's record, held by reference, so the record must stay in place while the
// builder lives. PayloadField comes first because rtpmap and fmtp lines are matched against the
// payload type it stores; then Line for each attribute, and Finish once at the end.
class SectionBuilder {
public:
    explicit SectionBuilder(MediaStreamInfo& info) : m_info(info) {}

    // Each substr offset is the length of the prefix tested just before it, so the two must change
    // together. Lines with other prefixes are ignored, and a repeated attribute overwrites the
    // earlier value.
    void Line(std::string_view line) {
        if (StartsWith(line, "b=AS:")) {
            ParseIntInto(line.substr(5), m_info.bandwidth);
        } else if (StartsWith(line, "a=rtpmap:")) {
            RtpMap(line.substr(9));
        } else if (line == "a=rtcp-mux") {
            m_info.rtcpMux = true;
        } else if (line == "a=sendonly") {
            m_info.sendOnly = true;
        } else if (StartsWith(line, "a=fmtp:")) {
            Fmtp(line.substr(7));
        } else if (StartsWith(line, "a=control:")) {
            m_info.control = std::string(line.substr(10));
        } else if (StartsWith(line, "a=range:npt=")) {
            m_info.range = std::string(line.substr(12));
        } else if (StartsWith(line, "a=range:clock=")) {
            m_info.range = std::string(line.substr(14));
        } else if (StartsWith(line, "a=framerate:")) {
            ParseFloat(line.substr(12), m_info.frameRate);
        } else if (StartsWith(line, "a=x-framerate:")) {
            ParseFloat(line.substr(14), m_info.frameRate);
        } else if (StartsWith(line, "a=framesize:")) {
            // "a=framesize:96 1920-1080" yields the tokens "96" and "1920-1080"; the second gives
            // width 1920 and height 1080.
            const auto tokens = Tokens(line.substr(12));
            if (tokens.size() >= 2) {
                FrameSize(SplitEvery(tokens[1], '-'));
            }
        } else if (StartsWith(line, "a=x-dimensions:")) {
            FrameSize(SplitEvery(line.substr(15), ','));
        } else if (StartsWith(line, "i=MetaImageSession")) {
            m_info.metaImage = true;
        }
    }

    void PayloadField(std::string_view field) {
        int64_t value = 0;
        // RTP payload types have seven bits, hence 0 to 127. A format such as "*" leaves the flag
        // false, and Finish then marks the section unknown.
        m_payloadNumber = ParseInt(field, value) && value >= 0 && value <= 127;
        if (m_payloadNumber) {
            m_info.payloadType = static_cast<int32_t>(value);
        }
    }

    // Settles the section's kind; fills codec, clock rate and channels of a fixed audio or
    // video payload type that no rtpmap named.
    void Finish() {
        const std::string& type = m_info.mediaType;
        bool known = m_payloadNumber && (type == "video" || type == "audio" || type == "application");
        // The codec name was upper-cased by RtpMap, so this comparison holds however the device
        // wrote it.
        if (known && type == "application") {
            // The one application format with a depacketiser; a still image rides on video.
            known = m_info.codecName == "VND.ONVIF.METADATA" || m_info.metaImage;
        }
        // Resets what an rtpmap may already have filled in, so that an unknown section carries no
        // codec.
        if (!known) {
            m_info.kind = "unknown";
            m_info.codecName.clear();
            m_info.clockRate = 0;
            m_info.channels = 1;
            return;
        }
        m_info.kind = type;
        // An rtpmap outranks the fixed table. Without one, payload type 8 becomes PCMA at 8000 Hz
        // with one channel, while type 96 is not in the table and keeps its kind with an empty
        // codec name.
        if (m_rtpmapSeen || !m_info.codecName.empty()) {
            return;
        }
        for (const auto& entry : kStaticPayloads) {
            if (entry.payloadType == m_info.payloadType) {
                m_info.codecName = entry.name;
                m_info.clockRate = entry.clockRate;
                m_info.channels = entry.channels;
                return;
            }
        }
    }

private:
    // Compares as numbers. Only the first format of the "m=" line counts, so attributes of the
    // section's other formats are dropped.
    bool MatchesPayload(std::string_view token) const {
        int64_t pt = 0;
        return ParseInt(token, pt) && pt == m_info.payloadType;
    }

    void RtpMap(std::string_view rest) {
        const auto tokens = Tokens(rest);
        if (tokens.empty() || !MatchesPayload(tokens[0]) || tokens.size() < 2) {
            return;
        }
        // Set before the name is read, so even an rtpmap with an empty name keeps Finish from
        // using the fixed table.
        m_rtpmapSeen = true;
        const auto parts = SplitEvery(tokens[1], '/');
        m_info.codecName = Library::ToUpperAscii(Trim(parts[0]));
        // Rate and channels are optional: "97 MPEG4-GENERIC/48000/2" sets both, "96 H264/90000"
        // leaves channels at 1.
        if (parts.size() > 1 && !Trim(parts[1]).empty()) {
            ParseIntInto(parts[1], m_info.clockRate);
        }
        if (parts.size() > 2 && !Trim(parts[2]).empty()) {
            ParseIntInto(parts[2], m_info.channels);
        }
    }

    void Fmtp(std::string_view rest) {
        const auto start = rest.find_first_not_of(Library::kAsciiSpace);
        if (start == std::string_view::npos) {
            return;
        }
        const auto end = rest.find_first_of(Library::kAsciiSpace, start);
        const auto token = rest.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!MatchesPayload(token)) {
            return;
        }
        // Without anything after the payload type the view is empty, and the loop below adds no
        // entry.
        const std::string_view params = end == std::string_view::npos ? std::string_view() : rest.substr(end);
        for (auto part : SplitLikeGetline(params, ';')) {
            // Splits at the first "=" only, so Base64 padding at the end of a value survives.
            // "packetization-mode=1" maps that key to "1"; a bare word maps to an empty string.
            // Several fmtp lines of one payload type merge, the later value winning.
            const auto eq = part.find('=');
            if (eq == std::string_view::npos) {
                m_info.fmtp[Library::ToLowerAscii(Trim(part))] = std::string();
            } else {
                m_info.fmtp[Library::ToLowerAscii(Trim(part.substr(0, eq)))] = std::string(Trim(part.substr(eq + 1)));
            }
        }
    }

    void FrameSize(const std::vector<std::string_view>& parts) {
        // Both dimensions or neither: a list of any other length leaves width and height alone.
        if (parts.size() != 2) {
            return;
        }
        ParseIntInto(parts[0], m_info.width);
        ParseIntInto(parts[1], m_info.height);
    }

    MediaStreamInfo& m_info;
    // True once an rtpmap for this section's own payload type was read.
    bool m_rtpmapSeen = false;
    bool m_payloadNumber = false;
};

} // namespace

bool SdpParser::Parse(const std::string& text) {
    // Clears the previous result so that one parser can read several descriptions in turn.
    sessionName.clear();
    sessionInfo.clear();
    connection.clear();
    control.clear();
    range.clear();
    mediaStreams.clear();

    std::optional<MediaStreamInfo> current;
    std::optional<SectionBuilder> builder;
    // Does nothing when no section is open. The builder refers to the record, so it finishes and
    // goes away before the record is moved out.
    auto finishSection = [&] {
        if (current) {
            builder->Finish();
            builder.reset();
            mediaStreams.push_back(std::move(*current));
            current.reset();
        }
    };

    const std::string_view all(text);
    std::size_t start = 0;
    while (start <= all.size()) {
        const auto lf = all.find('\n', start);
        const std::string_view raw = all.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start);
        // Without a further line feed, start passes the end and the loop stops. Text ending in a
        // line feed gives one last empty piece, which is skipped below.
        start = lf == std::string_view::npos ? all.size() + 1 : lf + 1;

        // Tested on the raw line. A CRLF blank line closes the open section; with none open, it
        // ends the parse. A blank line of a bare line feed is merely skipped.
        if (raw == "\r") {
            if (!current) {
                return true;
            }
            finishSection();
            continue;
        }
        const std::string_view line = Trim(raw);
        if (line.empty()) {
            continue;
        }
        if (StartsWith(line, "m=")) {
            finishSection();
            // "m=<media> <port> <proto> <fmt> ...": the first format is the track's payload type.
            const auto fields = Tokens(line.substr(2));
            if (fields.size() < 4) {
                VLOG_DEBUG(kLog, "Invalid media stream info : {}", std::string(line));
                return false;
            }
            current.emplace();
            current->mediaType = std::string(fields[0]);
            const auto slash = fields[1].find('/');
            // The port may carry a count, as in "5000/2"; only 5000 is kept.
            ParseIntInto(slash == std::string_view::npos ? fields[1] : fields[1].substr(0, slash), current->port);
            current->protocol = std::string(fields[2]);
            // The record must exist before the builder binds to it.
            builder.emplace(*current);
            builder->PayloadField(fields[3]);
            continue;
        }
        // While a section is open, "a=control:" and "a=range:" belong to it and leave the
        // session's own values alone.
        if (current) {
            builder->Line(line);
            continue;
        }
        if (StartsWith(line, "s=")) {
            sessionName = std::string(line.substr(2));
        } else if (StartsWith(line, "i=")) {
            sessionInfo = std::string(line.substr(2));
        } else if (StartsWith(line, "c=")) {
            connection = std::string(line.substr(2));
        } else if (StartsWith(line, "a=control:")) {
            control = std::string(line.substr(10));
        } else if (StartsWith(line, "a=range:npt=")) {
            range = std::string(line.substr(12));
        } else if (StartsWith(line, "a=range:clock=")) {
            range = std::string(line.substr(14));
        }
    }
    // The last section usually ends with the text, not with a blank line, so it is closed here.
    finishSection();
    return true;
}

} // namespace Vantora::Rtsp
