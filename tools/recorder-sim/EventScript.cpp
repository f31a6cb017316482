/*
 * Builds whole parts for an event stream by choosing the body form from the stream's settings and
 * passing the result to MultipartPart. The time stamp setting affects text parts only, as JSON
 * events carry their own times.
 */
#include "EventScript.h"

#include "ReplyBuilder.h"

namespace RecorderSim {

std::string EventStreamPart(const std::string& boundary, const StreamForm& form, const std::vector<SimEvent>& events,
                            std::chrono::system_clock::time_point now) {
    if (form.json) {
        return MultipartPart(boundary, "application/json", JsonEventDocument(events, now));
    }
    std::string content;
    if (form.timestamp) {
        // The emptiness check must come before front(), which is undefined on an empty list. A
        // part without events can thus still carry a time stamp line with `now`.
        const auto when = !events.empty() && events.front().time ? *events.front().time : now;
        content = "Timestamp=" + ReplyBuilder::EventTimeText(when) + "\r\n";
    }
    content += TextEventLines(events);
    return MultipartPart(boundary, "text/plain", content);
}

std::string EventStreamParts(const std::string& boundary, const StreamForm& form,
                             const std::vector<std::vector<SimEvent>>& parts,
                             std::chrono::system_clock::time_point now) {
    std::string out;
    for (const auto& events : parts) {
        out += EventStreamPart(boundary, form, events, now);
    }
    return out;
}

} // namespace RecorderSim
