#pragma once

#include <chrono>
#include <cstdint>

namespace Vantora::Core {

// The time the service engine reads for the login lock-out and for the bounded wait for
// the device clients at stop. The default is the system's wall clock and a real sleep;
// tests drive their own.
class ServiceClock {
public:
    virtual ~ServiceClock() = default;
    // Whole seconds since 1970 UTC.
    virtual std::int64_t NowSeconds() const;
    virtual void SleepFor(std::chrono::milliseconds duration) const;
};

} // namespace Vantora::Core
