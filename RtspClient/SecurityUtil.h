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
    // Inline: the depacketisers use it without the rest of this library.
    static std::string Base64Decoding(const std::string& text) {
        std::string out;
        out.reserve(text.size() * 3 / 4);
        unsigned bits = 0;
        int pending = 0;
        for (unsigned char c : text) {
            int v;
            if (c >= 'A' && c <= 'Z') {
                v = c - 'A';
            } else if (c >= 'a' && c <= 'z') {
                v = c - 'a' + 26;
            } else if (c >= '0' && c <= '9') {
                v = c - '0' + 52;
            } else if (c == '+') {
                v = 62;
            } else if (c == '/') {
                v = 63;
            } else if (c == '=' || c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r') {
                continue;
            } else {
                break;
            }
            bits = ((bits << 6) | static_cast<unsigned>(v)) & 0xFFFFFFu;
            pending += 6;
            if (pending >= 8) {
                pending -= 8;
                out.push_back(static_cast<char>((bits >> pending) & 0xFF));
            }
        }
        return out;
    }
    // MD5 of the bytes as 32 lower-case hex digits.
    static std::string GetStringMD5(const std::string& text);
    // A fresh random token of 32 lower-case hex digits (MD5 of a random UUID's hex text).
    static std::string GetRandomStringMD5();
};

} // namespace Vantora::Rtsp
