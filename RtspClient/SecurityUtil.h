#pragma once

#include <string>

namespace Vantora::Rtsp {

// Text helpers shared by the tunnels (Base64 of what they write, the session cookie) and
// the depacketisers (Base64 parameter sets of the SDP).
class SecurityUtil {
public:
    SecurityUtil() = delete;

    // Standard Base64 with "=" padding and no line breaks.
    static std::string Base64Encoding(const std::string& bytes);
    // Lenient: "=" and white space are skipped anywhere, the first byte outside the
    // alphabet ends the decoding, an incomplete last group is dropped. Never fails.
    static std::string Base64Decoding(const std::string& text);
    // MD5 of the bytes as 32 lower-case hex digits.
    static std::string GetStringMD5(const std::string& text);
    // A fresh random token of 32 lower-case hex digits (MD5 of a random UUID's hex text).
    static std::string GetRandomStringMD5();
};

} // namespace Vantora::Rtsp
