#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <unordered_map>

namespace Vantora::Rtsp {

using RtspHeaderTable = std::unordered_multimap<std::string, std::string>;

// Bounds on what one message from a device may make the client hold.
struct RtspMessageLimits {
    std::size_t maxHeaderBytes = 256 * 1024;
    std::size_t maxBodyBytes = 4 * 1024 * 1024;
};

// Splits the byte stream of an RTSP connection into replies, server requests and '$' interleaved frames
// (RFC 2326 section 10.12). It owns no bytes: it looks at the front of the caller's
// buffer and says what is there and how much of it the message takes.
class RtspMessageReader {
public:
    enum class Kind {
        NeedMore,  // the front message is incomplete; `needed` bytes make it whole (0: unknown)
        Frame,     // an interleaved frame: channel and payload (pointing into the caller's buffer)
        Reply,     // a reply header block and its body
        Request,   // a request the server sends (ANNOUNCE, GET_PARAMETER, ...): never a reply
        TooLarge,  // a header block or body beyond the limits: the stream cannot be trusted further
    };

    struct Message {
        Kind kind = Kind::NeedMore;
        std::size_t consumed = 0;  // bytes the message takes off the front (Frame, Reply)
        std::size_t needed = 0;    // NeedMore: bytes the whole front message needs, when known

        uint8_t channel = 0;
        const uint8_t* payload = nullptr;
        std::size_t payloadSize = 0;

        std::string headerText;
        RtspHeaderTable headers;
        uint16_t statusCode = 0;  // 0: no usable status line
        std::string method;       // Request: the method of its request line
        bool hasCSeq = false;
        uint32_t cSeq = 0;        // the reply's CSeq value when hasCSeq
        std::string body;         // Content-Length bytes, whatever the status
    };

    static Message Next(const uint8_t* data, std::size_t size, const RtspMessageLimits& limits = {});

    // Reads one header block into `table`: names lower-cased, names and values trimmed,
    // and one "reply" entry with the status code of each status line of three fields or
    // more. Always true.
    static bool ParseResponse(std::istream& in, RtspHeaderTable& table);

    // The first value the table yields for `name`, or empty.
    static std::string FirstValue(const RtspHeaderTable& table, const std::string& name);
};

} // namespace Vantora::Rtsp
