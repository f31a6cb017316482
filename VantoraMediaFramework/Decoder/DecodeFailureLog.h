#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace Vantora::Media {

// Which decode failures of one frame source reach the log: each cause (the decoder's reason
// text) once, and again only after 5 s of repeating, so that a damaged stream neither floods
// the log frame by frame nor hides a second cause behind the first.
class DecodeFailureLog {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    static constexpr std::chrono::milliseconds kRepeatAfter{5000};
    static constexpr std::size_t kMaxCauses = 16;

    // Whether the failure with this reason is to be logged now.
    bool shouldLog(const std::string& reason, TimePoint now);
    // Forgets the causes seen: a reopened stream reports its failures afresh.
    void reset() { m_causes.clear(); }

    // The reason as logged: the decoder's text, never empty.
    static std::string Reason(const std::string& error);

private:
    struct Cause {
        std::string reason;
        TimePoint loggedAt;
    };
    std::vector<Cause> m_causes;
};

} // namespace Vantora::Media
