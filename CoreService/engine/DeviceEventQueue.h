#pragma once

#include "ServiceRecords.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vantora::Core {

// The events on their way to the request strand, in arrival order. A device can send events
// faster than the service stores, rules and shows them; the queue keeps that bounded by design:
//  - up to `foldDepth` waiting entries it is a plain queue: every event is kept as itself;
//  - beyond that, a device event folds into the newest waiting entry of its source (a
//    device's status, its channel statuses, its profiles, one alarm output, one alarm of one
//    channel or device, one media), which then holds the source's last state and a count of
//    the events folded into it. An alarm that started and ended meanwhile keeps its last
//    start before its last end, so the rules and the panel never miss that it happened; an
//    alarm reported as a start type and an end type ("Videoloss.Start", "Videoloss.End") is
//    one source, so that its last state is the device's last word;
//  - beyond `maxEntries`, a device alarm, output or media event that folds into nothing is
//    dropped and counted. Service events and device status events are never folded or
//    dropped: there are no more of them than operators and devices make.
// Thread-safe: pushed from any thread, taken on the request strand.
class DeviceEventQueue {
public:
    struct Limits {
        std::size_t foldDepth = 1024;
        std::size_t maxEntries = 16384;
    };
    struct Counts {
        std::uint64_t folded = 0;
        std::uint64_t dropped = 0;
    };
    struct Taken {
        std::shared_ptr<EventBase> event;
        std::uint64_t folded = 0; // events this one stands for besides itself
    };

    DeviceEventQueue() : DeviceEventQueue(Limits{}) {}
    explicit DeviceEventQueue(Limits limits);

    // Queues the event. True when the caller must schedule a drain: the queue had none
    // scheduled. A drain stays scheduled until Take finds the queue empty.
    bool Push(const std::shared_ptr<EventBase>& event);
    // Moves up to `max` entries, oldest first, to `out`; a folded alarm's start comes before
    // its end and counts as one. False when the queue is now empty (the drain ends).
    bool Take(std::vector<Taken>& out, std::size_t max);
    std::size_t Size() const;
    // What was folded and dropped since the last call.
    Counts TakeCounts();

    // The source an event folds by; empty for events that never fold.
    static std::string FoldKey(const EventBase& event);

private:
    struct Entry {
        std::shared_ptr<EventBase> latest;
        std::shared_ptr<EventBase> lastStart; // an alarm's last start, when `latest` ended it
        std::string key;
        std::uint64_t folded = 0;
    };

    static void fold(Entry& entry, const std::shared_ptr<EventBase>& newer);

    const Limits m_limits;
    mutable std::mutex m_mutex;
    std::deque<Entry> m_entries;
    std::uint64_t m_frontSequence = 0; // the sequence number of m_entries.front()
    // Source -> sequence number of its newest waiting entry.
    std::unordered_map<std::string, std::uint64_t> m_newest;
    Counts m_counts;
    bool m_drainScheduled = false;
};

} // namespace Vantora::Core
