#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace RecorderSim {

// One RTSP request as the recorder reads it.
struct RtspRequest {
    std::string method;
    std::string uri;
    std::string version;
    std::map<std::string, std::string> headers;  // names lower-cased, values trimmed
    std::string body;

    // The value of a header, empty when absent (name in any case).
    std::string Header(const std::string& name) const;
};

// Reads RTSP requests out of a TCP byte stream that may also carry interleaved binary
// frames ('$', channel, 16-bit length, payload) from the client: RTCP reports, or RTP on a
// back channel. Bounded: a header over 8 KiB or a body over 64 KiB is a protocol error.
class RtspRequestReader {
public:
    enum class Result {
        NeedMore,     // nothing complete yet
        Request,      // `request` holds the next request
        Interleaved,  // a binary frame was skipped (its channel and size in the out values)
        Error,        // the bytes are no RTSP; the connection should be closed
    };

    static constexpr std::size_t kMaxHeader = 8192;
    static constexpr std::size_t kMaxBody = 65536;

    void Feed(const char* data, std::size_t size) { m_buffer.append(data, size); }
    Result Next(RtspRequest& request, std::uint8_t& channel, std::size_t& frameSize);

private:
    std::string m_buffer;
};

// Parses a request head ("METHOD uri RTSP/1.0" and header lines); false when malformed.
bool ParseRtspHead(std::string_view head, RtspRequest& out);

} // namespace RecorderSim
