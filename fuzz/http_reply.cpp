// An HTTP reply as the device sessions read it with Beast: status line and headers, the
// Content-Type, and for a multipart reply the boundary taken from it and the body walked
// part by part.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <boost/beast/http.hpp>

#include "HttpSession.h"
#include "MultipartLines.h"
#include "TextCodec.h"

namespace http = boost::beast::http;
using namespace Vantora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    http::response_parser<http::string_body> parser;
    parser.body_limit(Device::HttpSession::kMaxReplyBody);
    boost::beast::error_code ec;
    std::size_t used = 0;
    auto feed = [&] {
        while (used < size && !ec && !parser.is_done()) {
            const std::size_t n = parser.put(boost::asio::buffer(data + used, size - used), ec);
            if (n == 0) {
                break;
            }
            used += n;
            if (parser.is_header_done() && !parser.eager()) {
                break;
            }
        }
    };
    // The header first, as the sessions read it: a declared length over the sessions' bound
    // is refused before a body is made for it (Boost 1.74 reserves a declared length whole).
    parser.eager(false);
    feed();
    if (!parser.is_header_done()) {
        return 0;
    }
    const auto declared = parser.content_length();
    if (declared && *declared > Device::HttpSession::kMaxReplyBody) {
        return 0;
    }
    parser.eager(true);
    feed();
    const auto& reply = parser.get();
    const unsigned status = reply.result_int();
    if (status > 999) {
        __builtin_trap();
    }
    const auto field = reply.find(http::field::content_type);
    const std::string contentType = field == reply.end() ? std::string() : std::string(field->value());
    if (!Library::StartsWith(contentType, "multipart/")) {
        return 0;
    }
    const auto at = contentType.find("boundary=");
    std::string boundary = at == std::string::npos ? std::string() : contentType.substr(at + 9);
    boundary = std::string(Library::Trim(boundary));
    if (boundary.empty()) {
        return 0;
    }
    std::string stream = reply.body();
    std::string partContentType;
    std::vector<Device::MultipartPart> parts;
    Device::parseMultipartLines(stream, "--" + boundary, partContentType, parts);
    return 0;
}
