#pragma once

#include <chrono>
#include <memory>

namespace Vantora::Media {

// The time a media loop paces by and the pause between its passes. The loops take it from
// outside, so that their timing can be driven step by step.
class MediaClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~MediaClock() = default;
    virtual TimePoint now() const { return std::chrono::steady_clock::now(); }
    virtual void sleepFor(std::chrono::milliseconds duration) const;

    // The steady clock and a real sleep; shared by every loop.
    static std::shared_ptr<const MediaClock> System();
};

} // namespace Vantora::Media
