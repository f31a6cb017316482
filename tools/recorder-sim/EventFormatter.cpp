/*
 * Turns a list of events into the body of an event-stream part, as key=value lines or as one JSON
 * document, and wraps a body in multipart framing. The functions keep no state; the caller picks
 * the form and passes the finished body to MultipartPart. Both forms treat ConfigChange apart,
 * because it carries a URI in place of a channel and a state.
 */
#include "EventFormatter.h"

#include "ReplyBuilder.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace RecorderSim {

namespace {

// rfind with position 0 can match only at the start, so this is a prefix test that does not search
// the rest of the name.
bool IsDeviceLevel(const std::string& name) {
    return name.rfind("SystemEvent.", 0) == 0 || name == "AlarmInput" || name == "AlarmOutput";
}

void WriteString(rapidjson::Writer<rapidjson::StringBuffer>& w, const std::string& s) {
    w.String(s.c_str(), static_cast<rapidjson::SizeType>(s.size()));
}

} // namespace

std::string TextEventLines(const std::vector<SimEvent>& events) {
    std::string out;
    for (const auto& e : events) {
        if (e.name == "ConfigChange") {
            out += "ChangedConfigURI=" + e.configUri + "\r\n";
            continue;
        }
        std::string key;
        // Device-level names take the number last and only if there is one: "AlarmInput" with
        // index 2 gives "AlarmInput.2=True". A channel event puts it first, as in
        // "Channel.2.<name>=True", with a negative index written as 0.
        if (IsDeviceLevel(e.name)) {
            key = e.name;
            if (e.index >= 0) {
                key += "." + std::to_string(e.index);
            }
        } else {
            key = "Channel." + std::to_string(e.index < 0 ? 0 : e.index) + "." + e.name;
        }
        out += key + "=" + (e.state ? "True" : "False") + "\r\n";
    }
    return out;
}

std::string JsonEventDocument(const std::vector<SimEvent>& events, std::chrono::system_clock::time_point now) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key("EventStatus");
    w.StartArray();
    for (const auto& e : events) {
        w.StartObject();
        w.Key("EventName");
        WriteString(w, e.name);
        w.Key("Time");
        WriteString(w, ReplyBuilder::EventTimeText(e.time ? *e.time : now));
        w.Key("Source");
        w.StartObject();
        if (e.name == "ConfigChange") {
            w.Key("ChangedConfigURI");
            WriteString(w, e.configUri);
            // Closes Source and then the event, since `continue` skips the closing calls at the
            // end of the loop.
            w.EndObject();
            w.EndObject();
            continue;
        }
        // The JSON stream numbers alarm inputs and system units from 0 where the text stream
        // writes them from 1; alarm outputs keep their number in both.
        int channel = e.index < 0 ? 0 : e.index;
        // An AlarmInput with index 1 becomes channel 0. Index 0 and a missing index also give 0,
        // never -1.
        if ((e.name == "AlarmInput" || e.name.rfind("SystemEvent.", 0) == 0) && e.index > 0) {
            channel = e.index - 1;
        }
        w.Key("Channel");
        w.Int(channel);
        w.EndObject();
        w.Key("Data");
        w.StartObject();
        w.Key("State");
        w.Bool(e.state);
        w.EndObject();
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::string MultipartPart(const std::string& boundary, const std::string& contentType, const std::string& content) {
    std::string out = "--" + boundary + "\r\n";
    out += "Content-Type: " + contentType + "\r\n\r\n";
    out += content;
    // Text bodies already end in a line break and JSON does not. Adding it only where absent makes
    // both end the same way, with one empty line before the next boundary.
    if (content.size() < 2 || content.compare(content.size() - 2, 2, "\r\n") != 0) {
        out += "\r\n";
    }
    out += "\r\n";
    return out;
}

} // namespace RecorderSim
