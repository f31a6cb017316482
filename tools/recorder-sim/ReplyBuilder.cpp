/*
 * Builds the bodies of the simulated device's replies as key=value text, XML or JSON. The text
 * replies append to a string through Line, with ChannelKey naming the per-channel keys; Attributes
 * grows a pugixml tree through small helpers and serialises it at the end; NgJson writes through
 * rapidjson. The configuration is held by reference and read when a reply is built, so it must
 * outlive the builder. Channel numbers in keys are 0-based, while alarm inputs and outputs count
 * from 1. Several replies state the same facts as the attributes document, so a change to one can
 * make the device contradict itself.
 */
#include "ReplyBuilder.h"

#include <pugixml.hpp>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <ctime>
#include <sstream>

namespace RecorderSim {

namespace {

// The capitalised spelling is shared by the text replies and the attributes document, so changing
// it here changes both.
const char* Flag(bool value) { return value ? "True" : "False"; }

// Writes key and value as they are, with no escaping: a value containing a line break would show
// up as an additional line of the reply.
void Line(std::string& out, const std::string& key, const std::string& value) {
    out += key;
    out += '=';
    out += value;
    out += "\r\n";
}

// ChannelKey(2, "State") gives "Channel.2.State".
std::string ChannelKey(int channel, const char* field) {
    return "Channel." + std::to_string(channel) + "." + field;
}

// Pads to at least two digits and never cuts: 7 gives "07", 100 gives "100". The buffer has room
// for any int.
std::string TwoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// Breaks the time down in UTC whatever the host's time zone. gmtime_r fills the caller's struct,
// so concurrent calls share no static buffer.
std::tm UtcParts(std::chrono::system_clock::time_point t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return parts;
}

// pugixml helpers for the attributes document.
void Attribute(pugi::xml_node parent, const char* name, const std::string& value) {
    // An xml_node is a light handle, so passing it by value still appends to the caller's
    // document. The name and value are copied into the tree, which lets callers pass temporaries.
    auto node = parent.append_child("attribute");
    node.append_attribute("name") = name;
    node.append_attribute("value") = value.c_str();
}

// The std::string wrapper is essential. A bare const char* converts to bool in preference to
// std::string, so without it this overload would call itself endlessly. For the same reason,
// callers with a text value must pass a std::string, or the document would say "True" instead of
// the text.
void Attribute(pugi::xml_node parent, const char* name, bool value) { Attribute(parent, name, std::string(Flag(value))); }

void Attribute(pugi::xml_node parent, const char* name, int value) {
    Attribute(parent, name, std::to_string(value));
}

// Group, Category, Channel and Named each append a new element and return it, so calls can be
// nested from parent to child. None of them looks for an existing element: asking twice for the
// same name makes two siblings.
pugi::xml_node Group(pugi::xml_node attributes, const char* name) {
    auto g = attributes.append_child("group");
    g.append_attribute("name") = name;
    return g;
}

pugi::xml_node Category(pugi::xml_node group, const char* name) {
    auto c = group.append_child("category");
    c.append_attribute("name") = name;
    return c;
}

pugi::xml_node Channel(pugi::xml_node category, int number) {
    auto c = category.append_child("channel");
    c.append_attribute("number") = number;
    return c;
}

pugi::xml_node Named(pugi::xml_node parent, const char* element, const char* name) {
    auto n = parent.append_child(element);
    n.append_attribute("name") = name;
    return n;
}

// Builds parameter/dataType/enum with one entry per value, in the order given. The parameter name
// and the values are plain C strings, copied into the tree.
void EnumParameter(pugi::xml_node action, const char* name, std::initializer_list<const char*> values) {
    auto e = Named(action, "parameter", name).append_child("dataType").append_child("enum");
    for (const char* v : values) {
        e.append_child("entry").append_attribute("value") = v;
    }
}

void IntParameter(pugi::xml_node action, const char* name, int min, int max) {
    auto i = Named(action, "parameter", name).append_child("dataType").append_child("int");
    i.append_attribute("min") = min;
    i.append_attribute("max") = max;
}

} // namespace

// tm_year counts from 1900 and tm_mon from 0, hence the two offsets: 124 and 0 become "2024-01".
// Fractions of a second do not appear in the text.
std::string ReplyBuilder::DateText(std::chrono::system_clock::time_point t) {
    const std::tm p = UtcParts(t);
    return std::to_string(p.tm_year + 1900) + "-" + TwoDigits(p.tm_mon + 1) + "-" + TwoDigits(p.tm_mday) + " " +
           TwoDigits(p.tm_hour) + ":" + TwoDigits(p.tm_min) + ":" + TwoDigits(p.tm_sec);
}

// Same UTC fields as DateText, but joined by "T" and closed with "Z", so the text itself states
// its zone.
std::string ReplyBuilder::EventTimeText(std::chrono::system_clock::time_point t) {
    const std::tm p = UtcParts(t);
    return std::to_string(p.tm_year + 1900) + "-" + TwoDigits(p.tm_mon + 1) + "-" + TwoDigits(p.tm_mday) + "T" +
           TwoDigits(p.tm_hour) + ":" + TwoDigits(p.tm_min) + ":" + TwoDigits(p.tm_sec) + "Z";
}

// The type text comes from the caller rather than the configuration, so a reply can report another
// type than the configured one while the remaining lines stay the same.
std::string ReplyBuilder::DeviceInfo(const std::string& deviceTypeText) const {
    std::string out;
    Line(out, "Model", m_config.model);
    Line(out, "FirmwareVersion", m_config.firmwareVersion);
    Line(out, "DeviceType", deviceTypeText);
    Line(out, "ConnectedMACAddress", m_config.macAddress);
    Line(out, "CGIVersion", m_config.cgiVersion);
    Line(out, "DeviceName", m_config.deviceName);
    Line(out, "PasswordStrength", "Strong");
    return out;
}

std::string ReplyBuilder::NetworkInterface(const std::string& ipv4Address) const {
    std::string out;
    Line(out, "InterfaceName", "Network1");
    Line(out, "MACAddress", m_config.macAddress);
    Line(out, "IPv4Address", ipv4Address);
    return out;
}

std::string ReplyBuilder::SystemDate(std::chrono::system_clock::time_point now) const {
    std::string out;
    // One text serves both lines below, because the device claims zone UTC0 without daylight
    // saving. A different zone would need a separately computed local time.
    const std::string text = DateText(now);
    Line(out, "LocalTime", text);
    Line(out, "UTCTime", text);
    Line(out, "DSTEnable", Flag(false));
    Line(out, "POSIXTimeZone", "UTC0");
    return out;
}

std::string ReplyBuilder::NetworkRtsp() const {
    std::string out;
    Line(out, "Port", std::to_string(m_config.rtspPort));
    return out;
}

// Describes the device in two parts: "attributes" holds what it supports and its limits, "cgis"
// lists requests with their parameters and value ranges. Channel count, alarm counts, device kind,
// event format and session key support come from the configuration; the rest is fixed.
std::string ReplyBuilder::Attributes() const {
    const int n = m_config.channels;
    const bool recorder = m_config.isRecorder();
    pugi::xml_document doc;
    // The declaration is appended first because nodes are saved in document order, and XML allows
    // it only at the very start.
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    auto capabilities = doc.append_child("capabilities");
    auto attributes = capabilities.append_child("attributes");

    {
        auto g = Group(attributes, "System");
        auto s = Category(g, "Support");
        Attribute(s, "FWUpdate", true);
        Attribute(s, "ConfigBackup", true);
        Attribute(s, "ConfigRestore", true);
        Attribute(s, "Shutdown", false);
        auto l = Category(g, "Limit");
        // An int argument selects the numeric overload, so 4 channels are written as "4"; the
        // literals above select the bool overload and come out as "True" or "False".
        Attribute(l, "MaxChannel", n);
    }
    {
        auto g = Group(attributes, "Media");
        auto s = Category(g, "Support");
        for (int c = 0; c < n; ++c) {
            auto ch = Channel(s, c);
            Attribute(ch, "ChannelAudioOutput", false);
            Attribute(ch, "AudioIn", true);
            Attribute(ch, "VideoSetting", true);
            Attribute(ch, "Live", true);
            Attribute(ch, "Stream.Metadata", false);
        }
        // Channel elements are made anew under Limit; those under Support belong to another
        // category and are not shared.
        auto l = Category(g, "Limit");
        for (int c = 0; c < n; ++c) {
            Attribute(Channel(l, c), "MaxProfile", 10);
        }
    }
    {
        auto g = Group(attributes, "Image");
        auto s = Category(g, "Support");
        for (int c = 0; c < n; ++c) {
            auto ch = Channel(s, c);
            // The focus and defog features are announced for a camera and denied for a recorder,
            // except ResetFocus, which is denied for both.
            Attribute(ch, "Defog", !recorder);
            Attribute(ch, "SimpleFocus", !recorder);
            Attribute(ch, "ResetFocus", false);
            Attribute(ch, "AutoFocus", !recorder);
        }
    }
    {
        auto g = Group(attributes, "IO");
        auto s = Category(g, "Support");
        // Support flags and limits derive from the same count, so they cannot disagree: with 0
        // outputs the reply says "False" here and "0" in the limit below.
        Attribute(s, "AlarmOutput", m_config.alarmOutputs > 0);
        Attribute(s, "Aux", false);
        Attribute(s, "ConfigurableIO", false);
        Attribute(s, "AlarmReset", m_config.alarmOutputs > 0);
        auto l = Category(g, "Limit");
        Attribute(l, "MaxAlarmOutput", m_config.alarmOutputs);
        Attribute(l, "MaxAux", 0);
        Attribute(l, "MaxConfigurableIO", 0);
    }
    {
        // The first channel carries a PTZ camera; the others are fixed.
        auto g = Group(attributes, "PTZSupport");
        auto s = Category(g, "Support");
        for (int c = 0; c < n; ++c) {
            auto ch = Channel(s, c);
            // Channel numbers start at 0, so this selects the first channel. The flags that follow
            // it describe the same camera and change together.
            const bool ptz = c == 0;
            Attribute(ch, "RealPTZ", ptz);
            Attribute(ch, "Preset", ptz);
            Attribute(ch, "Home", ptz);
            Attribute(ch, "AreaZoom", false);
            Attribute(ch, "Continuous.Pan", ptz);
            Attribute(ch, "Continuous.Tilt", ptz);
            Attribute(ch, "Continuous.Zoom", ptz);
            Attribute(ch, "Continuous.Focus", ptz);
            Attribute(ch, "Continuous.Iris", false);
            // Both branches are string literals, so the std::string wrapper is needed to reach the
            // text overload; fixed channels get an empty value rather than no attribute.
            Attribute(ch, "AuxCommands", std::string(ptz ? "WiperOn,WiperOff" : ""));
        }
        auto l = Category(g, "Limit");
        Attribute(Channel(l, 0), "MaxPreset", 255);
    }
    {
        auto g = Group(attributes, "Recording");
        auto s = Category(g, "Support");
        Attribute(s, "Overlapped", recorder);
        Attribute(s, "SearchPeriod", recorder);
        Attribute(s, "SearchByUTCTime", true);
        Attribute(s, "DualTrackRecording", false);
        Attribute(s, "ManualRecordingStart", recorder);
        Attribute(s, "PlaybackSpeed", std::string("-8x,-4x,-2x,-1x,1x,2x,4x,8x"));
        for (int c = 0; c < n; ++c) {
            auto ch = Channel(s, c);
            Attribute(ch, "Backup", true);
            Attribute(ch, "SearchCalendar", true);
            Attribute(ch, "SearchTimeline", true);
            Attribute(ch, "SearchEvent", true);
        }
        auto l = Category(g, "Limit");
        // Capped at 16: a device with 4 channels announces 4, one with 64 announces 16.
        Attribute(l, "MaxPlaybackChannels", n < 16 ? n : 16);
    }
    {
        auto g = Group(attributes, "Eventsource");
        auto s = Category(g, "Support");
        Attribute(s, "AlarmInput", m_config.alarmInputs > 0);
        Attribute(s, "NetworkAlarmInput", recorder);
        for (int c = 0; c < n; ++c) {
            Attribute(Channel(s, c), "Tracking", false);
        }
        auto l = Category(g, "Limit");
        Attribute(l, "MaxAlarmInput", m_config.alarmInputs);
        // One network alarm input per channel, which matches the one line per channel that
        // NetworkAlarmInput writes.
        Attribute(l, "MaxNetworkAlarmInput", recorder ? n : 0);
    }

    // In this part nested Named calls read from the inside out: the innermost makes the cgi, the
    // next its submenu, the outermost the action, and the result is the innermost XML element,
    // ready for parameters.
    auto cgis = capabilities.append_child("cgis");
    {
        auto users = Named(Named(cgis, "cgi", "security"), "submenu", "users");
        Named(Named(users, "action", "add/update"), "parameter", "IsPasswordEncrypted");
    }
    {
        auto cgi = Named(cgis, "cgi", "eventstatus");
        auto monitor = Named(Named(cgi, "submenu", "eventstatus"), "action", "monitordiff");
        Named(monitor, "parameter", "IncludeTimestamp");
        // The schema parameter and the schema submenu are announced together, and only for the
        // JSON event format, so a client is not pointed to a schema the text format lacks.
        if (m_config.eventFormat == EventFormat::Json) {
            Named(monitor, "parameter", "SchemaBased");
            Named(Named(cgi, "submenu", "eventstatusschema"), "action", "view");
        }
    }
    {
        auto cgi = Named(cgis, "cgi", "media");
        // Without session keys the submenu is left out altogether, so its absence is what tells a
        // client that the feature is missing.
        if (m_config.sessionKeys) {
            Named(Named(cgi, "submenu", "sessionkey"), "action", "view");
        }
        if (recorder) {
            Named(Named(cgi, "submenu", "cameraregister"), "action", "view");
        }
        Named(Named(cgi, "submenu", "audiooutput"), "action", "view");
    }
    {
        auto control = Named(Named(Named(cgis, "cgi", "ptzcontrol"), "submenu", "continuous"), "action", "control");
        Named(control, "parameter", "NormalizedSpeed");
        IntParameter(control, "Pan", -100, 100);
        IntParameter(control, "Tilt", -100, 100);
        IntParameter(control, "Zoom", -100, 100);
    }
    {
        auto set = Named(Named(Named(cgis, "cgi", "image"), "submenu", "imageenhancements"), "action", "set");
        EnumParameter(set, "DefogMode", {"Off", "Auto", "Manual"});
        IntParameter(set, "DefogLevel", 1, 8);
    }
    {
        auto view = Named(Named(Named(cgis, "cgi", "eventrules"), "submenu", "dynamicrules"), "action", "view");
        // Both names also occur in the EventStatusSchema list; adding an event to one does not add
        // it to the other.
        EnumParameter(view, "Rule.#.EventSource.#.DynamicEventName", {"LineCrossing", "Loitering"});
    }
    {
        auto view = Named(Named(Named(cgis, "cgi", "recording"), "submenu", "timeline"), "action", "view");
        EnumParameter(view, "Type",
                      {"Normal", "AlarmInput", "MotionDetection", "VideoAnalysis", "Manual", "videoloss"});
    }

    // Saved as indented UTF-8, matching the encoding named in the declaration. The stream copy
    // means the returned string does not depend on the document.
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

std::string ReplyBuilder::VideoSource() const {
    std::string out;
    for (int c = 0; c < m_config.channels; ++c) {
        // The key is 0-based but the display name counts from 1: channel 0 is "CH01", channel 11
        // is "CH12".
        Line(out, ChannelKey(c, "Name"), "CH" + TwoDigits(c + 1));
        Line(out, ChannelKey(c, "State"), "On");
    }
    return out;
}

// With 4 channels, an empty parameter covers 0 to 3, "2" yields the three lines of channel 2, and
// "4", "-1" or "abc" yield no value. A device without channels gives an empty text for an empty
// parameter, which is still a value.
std::optional<std::string> ReplyBuilder::VideoProfilePolicy(const std::string& channelParam) const {
    int first = 0;
    int last = m_config.channels - 1;
    if (!channelParam.empty()) {
        // Checked before stoi, which throws on text without digits or on overflow. At most three
        // digits limits the number to 999, and refusing signs keeps it from being negative, so
        // only the upper bound is left to test. Leading zeros pass: "007" means channel 7.
        if (channelParam.size() > 3 || channelParam.find_first_not_of("0123456789") != std::string::npos) {
            return std::nullopt;
        }
        const int c = std::stoi(channelParam);
        if (c >= m_config.channels) {
            return std::nullopt;
        }
        first = last = c;
    }
    std::string out;
    for (int c = first; c <= last; ++c) {
        Line(out, ChannelKey(c, "LiveProfile"), "1");
        Line(out, ChannelKey(c, "RecordProfile"), "1");
        Line(out, ChannelKey(c, "NetworkProfile"), "2");
    }
    return out;
}

std::string ReplyBuilder::RecordingStorage() const {
    std::string out;
    Line(out, "Enable", Flag(true));
    Line(out, "OverWrite", Flag(true));
    Line(out, "AutoDeleteEnable", Flag(false));
    return out;
}

std::string ReplyBuilder::RecordingGeneral() const {
    std::string out;
    for (int c = 0; c < m_config.channels; ++c) {
        Line(out, ChannelKey(c, "NormalMode"), "Continuous");
        Line(out, ChannelKey(c, "EventMode"), "Event");
        Line(out, ChannelKey(c, "SubStreamEnable"), Flag(false));
    }
    return out;
}

std::string ReplyBuilder::AudioOutput() const {
    std::string out;
    for (int c = 0; c < m_config.channels; ++c) {
        // Disabled on each channel, in line with the "ChannelAudioOutput" attribute, which is
        // False as well.
        Line(out, ChannelKey(c, "Enable"), Flag(false));
        Line(out, ChannelKey(c, "SampleRate"), "8000");
        Line(out, ChannelKey(c, "Bitrate"), "64000");
        Line(out, ChannelKey(c, "Gain"), "5");
        Line(out, ChannelKey(c, "Mode"), "Speaker");
        Line(out, ChannelKey(c, "DecodingType"), "G711");
    }
    return out;
}

std::string ReplyBuilder::AlarmInput() const {
    std::string out;
    // Inputs are numbered from 1, unlike channels: 2 inputs give AlarmInput.1 and AlarmInput.2,
    // and 0 inputs give an empty body.
    for (int i = 1; i <= m_config.alarmInputs; ++i) {
        Line(out, "AlarmInput." + std::to_string(i) + ".Enable", Flag(true));
        Line(out, "AlarmInput." + std::to_string(i) + ".State", "NormallyOpen");
    }
    return out;
}

std::string ReplyBuilder::AlarmOutput() const {
    std::string out;
    for (int i = 1; i <= m_config.alarmOutputs; ++i) {
        Line(out, "AlarmOutput." + std::to_string(i) + ".Type", "Alarmout");
        Line(out, "AlarmOutput." + std::to_string(i) + ".IdleState", "NormallyOpen");
    }
    return out;
}

std::string ReplyBuilder::EventStatusSchema() const {
    std::string out;
    static const char* names[] = {"MotionDetection", "Tampering", "Videoloss", "AlarmInput", "LineCrossing",
                                  "Loitering"};
    int i = 0;
    for (const char* name : names) {
        // The index is the position in the list, from EventSchema.0 for MotionDetection to
        // EventSchema.5 for Loitering, so inserting a name in the middle renumbers those after it.
        Line(out, "EventSchema." + std::to_string(i++) + ".Name", name);
    }
    return out;
}

std::string ReplyBuilder::SessionKey(const std::string& key) const {
    std::string out;
    Line(out, "SessionKey", key);
    return out;
}

std::string ReplyBuilder::CameraRegister() const {
    std::string out;
    for (int c = 0; c < m_config.channels; ++c) {
        Line(out, ChannelKey(c, "Model"), "SIM-CAM");
        // Documentation addresses: the registered cameras are never reached.
        Line(out, ChannelKey(c, "IPAddress"), "192.0.2." + std::to_string(c + 1));
        Line(out, ChannelKey(c, "IsBypassSupported"), Flag(false));
    }
    return out;
}

std::string ReplyBuilder::NetworkAlarmInput() const {
    std::string out;
    for (int c = 0; c < m_config.channels; ++c) {
        Line(out, ChannelKey(c, "Enable"), Flag(false));
    }
    return out;
}

// For code 600 the lines are "NG", "Error Code: 600", "Error Details" and the details text, which
// goes in unescaped and should therefore be a single line.
std::string ReplyBuilder::NgText(int code, const std::string& details) {
    return "NG\r\nError Code: " + std::to_string(code) + "\r\nError Details\r\n" + details + "\r\n";
}

std::string ReplyBuilder::NgJson(int code, const std::string& details) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key("Response");
    w.String("Fail");
    w.Key("Error");
    w.StartObject();
    w.Key("Code");
    w.Int(code);
    w.Key("Details");
    // The writer escapes quotes and control characters, so any details text keeps the JSON well
    // formed. The explicit length avoids a second scan for the terminator.
    w.String(details.c_str(), static_cast<rapidjson::SizeType>(details.size()));
    w.EndObject();
    w.EndObject();
    // The buffer owns its characters, so they are copied out before it goes away.
    return std::string(buffer.GetString(), buffer.GetSize()) + "\r\n";
}

} // namespace RecorderSim
