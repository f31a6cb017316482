#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace RecorderSim {

// One event state as the device reports it on its event stream.
//   name "ConfigChange": a configuration-change notice carrying `configUri`;
//   names beginning "SystemEvent.", and "AlarmInput" / "AlarmOutput": device-level items,
//     `index` the unit or alarm number as the text stream writes it (-1: none);
//   any other name: a channel event of the 0-based channel `index`.
struct SimEvent {
    SimEvent() = default;
    SimEvent(std::string eventName, int eventIndex, bool eventState)
        : name(std::move(eventName)), index(eventIndex), state(eventState) {}

    std::string name;
    int index = -1;
    bool state = true;
    std::string configUri;
    std::optional<std::chrono::system_clock::time_point> time;  // none: the device's clock
};

// The key=value lines of a text event-stream part (each ending "\r\n"), without the time stamp.
std::string TextEventLines(const std::vector<SimEvent>& events);

// The JSON document of a schema-based part: {"EventStatus":[...]}.
std::string JsonEventDocument(const std::vector<SimEvent>& events, std::chrono::system_clock::time_point now);

// One part of the multipart stream: boundary line, Content-Type line, empty line, content.
std::string MultipartPart(const std::string& boundary, const std::string& contentType, const std::string& content);

} // namespace RecorderSim
