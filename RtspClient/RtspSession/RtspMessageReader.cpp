#include "RtspMessageReader.h"

#include "TextCodec.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <sstream>
#include <string_view>
#include <vector>

namespace Vantora::Rtsp {
namespace {

using Library::Trim;

template <typename T>
bool ParseUnsigned(std::string_view text, T& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    T value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) {
        return false;
    }
    out = value;
    return true;
}

const uint8_t* FindHeaderEnd(const uint8_t* data, std::size_t size) {
    static constexpr uint8_t kEnd[] = {'\r', '\n', '\r', '\n'};
    const uint8_t* it = std::search(data, data + size, std::begin(kEnd), std::end(kEnd));
    return it == data + size ? nullptr : it;
}

// "METHOD uri RTSP/1.0": the method of a request line, empty for anything else.
std::string RequestMethod(std::string_view head) {
    const auto lineEnd = head.find("\r\n");
    const std::string_view line = head.substr(0, lineEnd);
    const auto first = line.find(' ');
    const auto last = line.rfind(' ');
    if (first == std::string_view::npos || first == 0 || last == first ||
        !Library::StartsWith(line.substr(last + 1), "RTSP/")) {
        return {};
    }
    const std::string_view method = line.substr(0, first);
    for (const char c : method) {
        if (!((c >= 'A' && c <= 'Z') || c == '_' || c == '-')) {
            return {};
        }
    }
    return std::string(method);
}

} // namespace

std::string RtspMessageReader::FirstValue(const RtspHeaderTable& table, const std::string& name) {
    const auto it = table.find(name);
    return it == table.end() ? std::string() : it->second;
}

bool RtspMessageReader::ParseResponse(std::istream& in, RtspHeaderTable& table) {
    std::string line;
    while (std::getline(in, line)) {
        if (line == "\r") {
            break;
        }
        if (Library::StartsWith(line, "RTSP/") || Library::StartsWith(line, "HTTP/")) {
            std::vector<std::string_view> fields;
            std::string_view rest(line);
            std::size_t start = 0;
            while (true) {
                const auto pos = rest.find_first_of(" \t", start);
                fields.push_back(rest.substr(start, pos == std::string_view::npos ? std::string_view::npos : pos - start));
                if (pos == std::string_view::npos) {
                    break;
                }
                start = pos + 1;
            }
            if (fields.size() >= 3) {
                table.emplace("reply", std::string(fields[1]));
            }
            continue;
        }
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        std::string name = Library::ToLowerAscii(Trim(std::string_view(line).substr(0, colon)));
        table.emplace(std::move(name), std::string(Trim(std::string_view(line).substr(colon + 1))));
    }
    return true;
}

RtspMessageReader::Message RtspMessageReader::Next(const uint8_t* data, std::size_t size,
                                                   const RtspMessageLimits& limits) {
    Message msg;
    if (size == 0) {
        return msg;
    }
    if (data[0] == '$') {
        if (size < 4) {
            msg.needed = 4;
            return msg;
        }
        const std::size_t length = (static_cast<std::size_t>(data[2]) << 8) | data[3];
        if (size < 4 + length) {
            msg.needed = 4 + length;
            return msg;
        }
        msg.kind = Kind::Frame;
        msg.channel = data[1];
        msg.payload = data + 4;
        msg.payloadSize = length;
        msg.consumed = 4 + length;
        return msg;
    }

    const std::size_t window = std::min(size, limits.maxHeaderBytes);
    const uint8_t* end = FindHeaderEnd(data, window);
    if (end == nullptr) {
        if (size >= limits.maxHeaderBytes) {
            msg.kind = Kind::TooLarge;
        }
        return msg;
    }
    const std::size_t headerLength = static_cast<std::size_t>(end - data) + 4;

    RtspHeaderTable table;
    std::string headerText(reinterpret_cast<const char*>(data), headerLength);
    {
        std::istringstream in(headerText);
        ParseResponse(in, table);
    }
    std::size_t contentLength = 0;
    const auto lengthIt = table.find("content-length");
    if (lengthIt != table.end()) {
        uint64_t value = 0;
        if (ParseUnsigned(lengthIt->second, value)) {
            if (value > limits.maxBodyBytes) {
                msg.kind = Kind::TooLarge;
                return msg;
            }
            contentLength = static_cast<std::size_t>(value);
        }
    }
    if (size < headerLength + contentLength) {
        msg.needed = headerLength + contentLength;
        return msg;
    }

    msg.method = RequestMethod(headerText);
    msg.kind = msg.method.empty() ? Kind::Reply : Kind::Request;
    msg.consumed = headerLength + contentLength;
    ParseUnsigned(FirstValue(table, "reply"), msg.statusCode);
    msg.hasCSeq = ParseUnsigned(FirstValue(table, "cseq"), msg.cSeq);
    msg.body.assign(reinterpret_cast<const char*>(data) + headerLength, contentLength);
    msg.headerText = std::move(headerText);
    msg.headers = std::move(table);
    return msg;
}

} // namespace Vantora::Rtsp
