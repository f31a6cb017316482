/*
 * Gives media loops a real thread sleep and one shared clock, created on the first call.
 */
#include "MediaClock.h"

#include <thread>

namespace Vantora::Media {

void MediaClock::sleepFor(std::chrono::milliseconds duration) const {
    std::this_thread::sleep_for(duration);
}

std::shared_ptr<const MediaClock> MediaClock::System() {
    static const auto clock = std::make_shared<const MediaClock>();
    return clock;
}

} // namespace Vantora::Media
