#pragma once

// The process-wide bridge over a scripted service for the device media tests, and a clock
// that moves only when a loop sleeps.
#include "MediaClock.h"
#include "ScriptedCoreService.h"

#include "QCoreServiceManager.h"

#include <atomic>
#include <chrono>
#include <memory>

namespace Vantora::Test::Live {

ScriptedCoreService& Service();
QCoreServiceManager& Bridge();
// Sends the event through the bridge and runs both queues dry.
void Send(const std::shared_ptr<EventBase>& event);
// Runs the service's worker and the GUI thread's queue dry.
void Settle();
// Runs the Qt events already posted to the calling thread.
void RunPostedEvents();

// Time starts at an arbitrary point and advances by exactly what a loop sleeps.
class ManualClock : public Media::MediaClock {
public:
    TimePoint now() const override { return TimePoint(std::chrono::microseconds(m_usec.load())); }
    void sleepFor(std::chrono::milliseconds duration) const override {
        m_usec += std::chrono::duration_cast<std::chrono::microseconds>(duration).count();
    }
    // Milliseconds since the clock was made.
    long long elapsedMsec() const { return (m_usec.load() - kStartUsec) / 1000; }

private:
    static constexpr long long kStartUsec = 1000000000;
    mutable std::atomic<long long> m_usec{kStartUsec};
};

} // namespace Vantora::Test::Live
