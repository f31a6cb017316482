#pragma once

#include "ServiceTimer.h"

#include <boost/asio/io_context.hpp>

#include <chrono>
#include <cstdint>
#include <memory>

namespace Vantora::Core {

// The time the service engine reads for the login lock-out, the bounded wait for the
// device clients at stop and the log retention, and the timers of its maintenance jobs.
// The default is the system's wall clock, a real sleep and steady timers; tests drive
// their own.
class ServiceClock {
public:
    virtual ~ServiceClock() = default;
    // Whole seconds since 1970 UTC.
    virtual std::int64_t NowSeconds() const;
    virtual void SleepFor(std::chrono::milliseconds duration) const;
    // Milliseconds since 1970 UTC.
    virtual std::int64_t NowUtcMsec() const;
    // A timer whose handlers run on the context's threads.
    virtual std::unique_ptr<ServiceTimer> MakeTimer(boost::asio::io_context& context) const;
};

} // namespace Vantora::Core
