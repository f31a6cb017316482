#pragma once

#include <string>

namespace Vantora::Rtsp {

// Masks what an RTSP message, URL or SDP text may carry that must not reach a log line:
// credentials in URLs and query texts, Authorization values, and the session keys of
// "Session" and "x-sessioncookie" headers, and the "session=" key of recorder URLs.
std::string MaskRtspLog(const std::string& text);

} // namespace Vantora::Rtsp
