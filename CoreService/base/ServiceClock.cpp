/*
 * Supplies wall-clock time in seconds and milliseconds, a sleep that blocks the calling thread,
 * and steady timers that changes of the wall clock do not affect.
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

std::int64_t ServiceClock::NowUtcMsec() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::unique_ptr<ServiceTimer> ServiceClock::MakeTimer(boost::asio::io_context& context) const {
    // The caller owns the timer and must keep the context alive longer than it.
    return std::make_unique<SteadyServiceTimer>(context);
}

} // namespace Vantora::Core
