/*
 * Reads the wall clock in whole seconds, which can jump when the system time is set, and sleeps by
 * blocking the calling thread.
 */
#include "ServiceClock.h"

#include <thread>

namespace Vantora::Core {

std::int64_t ServiceClock::NowSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void ServiceClock::SleepFor(std::chrono::milliseconds duration) const {
    std::this_thread::sleep_for(duration);
}

} // namespace Vantora::Core
