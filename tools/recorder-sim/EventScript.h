#pragma once

#include "EventFormatter.h"

#include <chrono>
#include <string>
#include <vector>

namespace RecorderSim {

// How one open event stream writes its parts: the form it was asked for and whether each
// text part starts with a time stamp line.
struct StreamForm {
    bool json = false;
    bool timestamp = false;
};

// One whole part of the stream (boundary line, headers, content) carrying the events in the
// stream's form; a text part's time stamp is the first event's time, else `now`.
std::string EventStreamPart(const std::string& boundary, const StreamForm& form, const std::vector<SimEvent>& events,
                            std::chrono::system_clock::time_point now);

// Several parts back to back, to go out in one write.
std::string EventStreamParts(const std::string& boundary, const StreamForm& form,
                             const std::vector<std::vector<SimEvent>>& parts, std::chrono::system_clock::time_point now);

} // namespace RecorderSim
