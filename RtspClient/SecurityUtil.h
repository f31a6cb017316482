#pragma once

#include <string>

namespace Vantora::Rtsp {

// The HTTP tunnels' session cookie.
class SecurityUtil {
public:
    SecurityUtil() = delete;

    // A fresh random token of 32 lower-case hex digits (MD5 of a random UUID's hex text).
    static std::string GetRandomStringMD5();
};

} // namespace Vantora::Rtsp
