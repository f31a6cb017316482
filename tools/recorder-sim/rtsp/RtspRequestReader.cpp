/*
 * Splits a TCP byte stream into RTSP requests and binary frames. Bytes gather in m_buffer through
 * Feed, and Next takes at most one item off its front per call, so a caller repeats Next until it
 * returns NeedMore. An item is erased only once it is complete; NeedMore and Error leave the
 * buffer as it was. ParseRtspHead does the text work on a view of that buffer and copies what it
 * keeps.
 */
#include "RtspRequestReader.h"

#include <algorithm>
#include <cctype>

namespace RecorderSim {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// Accepts only non-empty text of bytes 33 to 126, so spaces, control characters and non-ASCII
// bytes are refused.
bool IsToken(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 32 || u >= 127) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string RtspRequest::Header(const std::string& name) const {
    const auto found = headers.find(Lower(name));
    return found == headers.end() ? std::string() : found->second;
}

bool ParseRtspHead(std::string_view head, RtspRequest& out) {
    out = RtspRequest();
    std::size_t lineEnd = head.find("\r\n");
    const std::string_view requestLine = head.substr(0, lineEnd);
    // Splitting at the first and last space puts any extra space inside the URI, where IsToken
    // refuses it.
    const std::size_t first = requestLine.find(' ');
    const std::size_t last = requestLine.rfind(' ');
    if (first == std::string_view::npos || last == first) {
        return false;
    }
    out.method = std::string(requestLine.substr(0, first));
    out.uri = std::string(requestLine.substr(first + 1, last - first - 1));
    out.version = std::string(requestLine.substr(last + 1));
    if (!IsToken(out.method) || !IsToken(out.uri) || out.version != "RTSP/1.0") {
        return false;
    }
    // lineEnd stands on the CRLF before the next line. The last line may lack its own CRLF: it
    // then runs to the end of head and the loop stops.
    while (lineEnd != std::string_view::npos) {
        const std::size_t from = lineEnd + 2;
        lineEnd = head.find("\r\n", from);
        const std::string_view line = head.substr(from, lineEnd == std::string_view::npos ? head.npos : lineEnd - from);
        if (line.empty()) {
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0 || !IsToken(line.substr(0, colon))) {
            return false;
        }
        // A repeated header replaces the earlier value, so the last one wins.
        out.headers[Lower(line.substr(0, colon))] = std::string(Trim(line.substr(colon + 1)));
    }
    return true;
}

RtspRequestReader::Result RtspRequestReader::Next(RtspRequest& request, std::uint8_t& channel,
                                                  std::size_t& frameSize) {
    if (m_buffer.empty()) {
        return Result::NeedMore;
    }
    if (m_buffer[0] == '$') {
        if (m_buffer.size() < 4) {
            return Result::NeedMore;
        }
        // The length is big-endian: bytes 0x01 0x02 give 258. The casts keep a byte of 0x80 or
        // more from being sign-extended where char is signed.
        const std::size_t length = (static_cast<unsigned char>(m_buffer[2]) << 8) | static_cast<unsigned char>(m_buffer[3]);
        if (m_buffer.size() < 4 + length) {
            return Result::NeedMore;
        }
        channel = static_cast<std::uint8_t>(m_buffer[1]);
        frameSize = length;
        m_buffer.erase(0, 4 + length);
        return Result::Interleaved;
    }
    const std::size_t headEnd = m_buffer.find("\r\n\r\n");
    if (headEnd == std::string::npos) {
        // Without this limit a peer that never sends the blank line would grow the buffer
        // endlessly.
        return m_buffer.size() > kMaxHeader ? Result::Error : Result::NeedMore;
    }
    if (headEnd + 4 > kMaxHeader) {
        return Result::Error;
    }
    RtspRequest parsed;
    if (!ParseRtspHead(std::string_view(m_buffer).substr(0, headEnd + 2), parsed)) {
        return Result::Error;
    }
    std::size_t bodySize = 0;
    const std::string length = parsed.Header("Content-Length");
    if (!length.empty()) {
        // At most six digits and nothing else, so std::stoul can neither throw nor overflow; the
        // real limit is checked after it.
        if (length.size() > 6 || !std::all_of(length.begin(), length.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return Result::Error;
        }
        bodySize = std::stoul(length);
        if (bodySize > kMaxBody) {
            return Result::Error;
        }
    }
    // The head stays buffered and is parsed again on the next call, until the whole body has
    // arrived.
    if (m_buffer.size() < headEnd + 4 + bodySize) {
        return Result::NeedMore;
    }
    parsed.body = m_buffer.substr(headEnd + 4, bodySize);
    m_buffer.erase(0, headEnd + 4 + bodySize);
    request = std::move(parsed);
    return Result::Request;
}

} // namespace RecorderSim
