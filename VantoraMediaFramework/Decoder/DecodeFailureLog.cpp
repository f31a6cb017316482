/*
 * Limits repeated failure messages by keeping a short list of exact reason texts, each with the
 * time it was last logged.
 */
#include "Decoder/DecodeFailureLog.h"

#include <algorithm>

namespace Vantora::Media {

bool DecodeFailureLog::shouldLog(const std::string& reason, TimePoint now) {
    const auto found =
        std::find_if(m_causes.begin(), m_causes.end(), [&](const Cause& c) { return c.reason == reason; });
    if (found != m_causes.end()) {
        // A suppressed repeat leaves loggedAt unchanged: a cause seen at 0, 3 and 5 s is logged at
        // 0 and 5 s.
        if (now - found->loggedAt < kRepeatAfter) {
            return false;
        }
        found->loggedAt = now;
        return true;
    }
    // Runs only for a new cause, and the list cannot be empty here, as min_element needs.
    if (m_causes.size() >= kMaxCauses) {
        // The cause logged longest ago makes room.
        m_causes.erase(std::min_element(m_causes.begin(), m_causes.end(),
                                        [](const Cause& a, const Cause& b) { return a.loggedAt < b.loggedAt; }));
    }
    m_causes.push_back({reason, now});
    return true;
}

std::string DecodeFailureLog::Reason(const std::string& error) {
    return error.empty() ? std::string("the decoder gave no reason") : error;
}

} // namespace Vantora::Media
