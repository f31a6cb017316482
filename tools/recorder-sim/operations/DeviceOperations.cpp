/*
 * Answers the simulated recorder's CGI operations and keeps the state they change. Handle picks
 * one handler by cgi, submenu and action; the handler checks the parameters, takes m_mutex where
 * it needs shared state, and builds a reply from Ok, Ng and Line. Searches read m_recordings,
 * which a host program fills through AddRecording and AddRecordingSeries, while other setters make
 * the device page, refuse or misanswer on purpose. The mutex is not recursive and handlers hold it
 * until they return, so a handler must not call a public method that locks it again.
 */
#include "DeviceOperations.h"

#include <algorithm>
#include <climits>
#include <set>

namespace RecorderSim {

namespace {

// The one code given to every refusal; only the details text tells the causes apart.
constexpr int kNgInvalid = 604;

// A small grey 8x8 JPEG image.
const char kSnapshot[] =
    "\xFF\xD8\xFF\xE0\x00\x10\x4A\x46\x49\x46\x00\x01\x02\x00\x00\x01\x00\x01\x00\x00\xFF\xDB\x00\x43"
    "\x00\x08\x14\x14\x17\x14\x17\x1B\x1B\x1B\x1B\x1B\x1B\x20\x1E\x20\x21\x21\x21\x20\x20\x20\x20\x21"
    "\x21\x21\x24\x24\x24\x2A\x2A\x2A\x24\x24\x24\x21\x21\x24\x24\x28\x28\x2A\x2A\x2E\x2F\x2E\x2B\x2B"
    "\x2A\x2B\x2F\x2F\x32\x32\x32\x3C\x3C\x39\x39\x46\x46\x48\x56\x56\x67\xFF\xC4\x00\x4A\x00\x01\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x11\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xC0\x00"
    "\x11\x08\x00\x08\x00\x08\x03\x01\x22\x00\x02\x11\x00\x03\x11\x00\xFF\xDA\x00\x0C\x03\x01\x00\x02"
    "\x11\x03\x11\x00\x3F\x00\x00\x0F\xFF\xD9";

// The default body stands in only when no argument is passed. Ok(out) with an empty out sends an
// empty body, not "OK", as when a preset view finds no presets.
OperationReply Ok(std::string body = "OK\r\n") {
    OperationReply reply;
    reply.body = std::move(body);
    return reply;
}

OperationReply Ng(const std::string& details) {
    OperationReply reply;
    reply.ng = true;
    reply.ngCode = kNgInvalid;
    reply.details = details;
    return reply;
}

// Appends one "key=value" line. Nothing is escaped, so a value holding CR or LF would break into
// extra lines; PtzConfig refuses such preset names for this reason.
void Line(std::string& out, const std::string& key, const std::string& value) {
    out += key;
    out += '=';
    out += value;
    out += "\r\n";
}

// A whole decimal number within [min, max].
bool ParseInt(const std::string& text, long long min, long long max, long long& value) {
    if (text.empty() || text.size() > 19) {
        return false;
    }
    // Only a leading minus is taken as a sign, and a lone "-" fails. A plus sign, a space or any
    // other character fails in the digit loop, while leading zeros pass: "007" gives 7.
    std::size_t at = text[0] == '-' ? 1 : 0;
    if (at == text.size()) {
        return false;
    }
    long long number = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') {
            return false;
        }
        number = number * 10 + (text[at] - '0');
    }
    // The value is written before the range test, so after a range failure it holds the number
    // that was refused. Use it only when the result is true.
    value = text[0] == '-' ? -number : number;
    return value >= min && value <= max;
}

// Narrows the result for int callers and leaves value untouched on failure. Both bounds must fit
// in an int, or the cast could change the number. With a max below min, such as channels - 1 when
// there are no channels, every number is refused.
bool ParseInt(const std::string& text, long long min, long long max, int& value) {
    long long wide = 0;
    if (!ParseInt(text, min, max, wide)) {
        return false;
    }
    value = static_cast<int>(wide);
    return true;
}

// The match is exact and case-sensitive: "true" does not pass for "True".
bool OneOf(const std::string& value, std::initializer_list<const char*> allowed) {
    return std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return value == a; });
}

// Only the named parameters, each at most once: a strict device refuses anything else.
std::optional<std::string> CheckParameters(const CgiRequest& request, std::initializer_list<const char*> allowed) {
    std::set<std::string> seen;
    for (const auto& [key, value] : request.params) {
        // These two select the operation and are part of the request itself, so the handlers leave
        // them out of their own lists.
        if (key == "msubmenu" || key == "action") {
            continue;
        }
        if (!OneOf(key, allowed)) {
            return "Unknown parameter " + key;
        }
        // Without this a second Channel=1 after Channel=0 would be accepted, and which one counts
        // would depend on the lookup.
        if (!seen.insert(key).second) {
            return "Repeated parameter " + key;
        }
    }
    return std::nullopt;
}

// An address literal: IPv4 or IPv6 characters only.
bool AddressLiteral(const std::string& text) {
    // Tests length and characters, not the structure of an address. The handlers use the result
    // only to accept or refuse; the address does not affect the search.
    return !text.empty() && text.size() <= 45 && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '.' || c == ':';
    });
}

// "0,3,5" as channel indexes below `channels`.
bool ParseChannelList(const std::string& text, int channels, std::vector<int>& out) {
    // Cuts at each comma and parses the piece between. "0,3,5" gives the pieces "0", "3" and "5";
    // an empty piece fails, so "", "3," and "0,,3" are all refused. Order and duplicates are kept.
    // On failure out may already hold the earlier channels, so the caller must drop it.
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        const std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int channel = 0;
        if (!ParseInt(piece, 0, channels - 1, channel)) {
            return false;
        }
        out.push_back(channel);
        if (comma == std::string::npos) {
            return true;
        }
        start = comma + 1;
    }
}

std::string Join(const std::vector<int>& numbers) {
    std::string out;
    for (const int n : numbers) {
        if (!out.empty()) {
            out += ',';
        }
        out += std::to_string(n);
    }
    return out;
}

std::string DaysText(const std::vector<bool>& days) {
    std::string out;
    for (const bool d : days) {
        out += d ? '1' : '0';
    }
    return out;
}

}  // namespace

// Matches the exact combination of cgi, submenu and action. An empty result means "not served
// here" and differs from an NG reply, which means the operation is known but its parameters were
// refused. The handlers rely on this filter: their last branch takes whatever submenu or action is
// left, so a name added here needs its own branch there.
std::optional<OperationReply> DeviceOperations::Handle(const CgiRequest& request) {
    const std::string& c = request.cgi;
    const std::string& s = request.submenu;
    const std::string& a = request.action;
    if (c == "image" && ((s == "imageenhancements" && (a == "view" || a == "set")) || (s == "focus" && a == "control"))) {
        return Image(request);
    }
    if (c == "ptzcontrol" && a == "control" &&
        OneOf(s, {"continuous", "stop", "aux", "areazoom", "digitalautotracking", "preset"})) {
        return PtzControl(request);
    }
    if (c == "ptzconfig" && s == "preset" && OneOf(a, {"view", "add", "remove"})) {
        return PtzConfig(request);
    }
    if (c == "eventsources" && s == "autotracking" && OneOf(a, {"view", "set", "control"})) {
        return AutoTrackingOperation(request);
    }
    if (c == "recording" && a == "view" && OneOf(s, {"overlapped", "calendarsearch", "searchrecordingperiod"})) {
        return Recording(request);
    }
    if (c == "recording" && s == "timeline" && a == "view") {
        return Timeline(request);
    }
    if (c == "io" && s == "alarmoutput" && a == "control") {
        return AlarmOutputControl(request);
    }
    if (c == "video" && s == "snapshot" && a == "view") {
        return Snapshot(request);
    }
    return std::nullopt;
}

// Serves focus commands and the defog view and set. Focus is checked and acknowledged but leaves
// no state behind.
OperationReply DeviceOperations::Image(const CgiRequest& request) {
    int channel = 0;
    if (!ParseInt(request.Param("Channel"), 0, m_config.channels - 1, channel)) {
        return Ng("Invalid channel");
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (request.submenu == "focus") {
        if (auto bad = CheckParameters(request, {"Channel", "Mode"})) {
            return Ng(*bad);
        }
        if (!OneOf(request.Param("Mode"), {"SimpleFocus", "Reset", "AutoFocus"})) {
            return Ng("Invalid Mode");
        }
        return Ok();
    }
    if (request.action == "view") {
        if (auto bad = CheckParameters(request, {"Channel"})) {
            return Ng(*bad);
        }
        // Indexing creates the entry for a channel that was never set, so a first view reports the
        // DefogSetting defaults: mode "Off" and level 0.
        const auto& setting = m_defog[channel];
        std::string out;
        const std::string key = "Channel." + std::to_string(channel) + ".";
        Line(out, key + "DefogMode", setting.mode);
        Line(out, key + "DefogLevel", std::to_string(setting.level));
        return Ok(out);
    }
    if (auto bad = CheckParameters(request, {"Channel", "DefogMode", "DefogLevel"})) {
        return Ng(*bad);
    }
    // The new setting is built in a local and stored only after every check, so a refused request
    // leaves the old one in place.
    DefogSetting setting;
    setting.mode = request.Param("DefogMode");
    if (!OneOf(setting.mode, {"Off", "Auto", "Manual"})) {
        return Ng("Invalid DefogMode");
    }
    // The level is read only when defog is on. DefogMode=Off with DefogLevel=99 is accepted and
    // stores level 0, whereas Auto or Manual needs a level from 1 to 8.
    if (setting.mode != "Off" && !ParseInt(request.Param("DefogLevel"), 1, 8, setting.level)) {
        return Ng("Invalid DefogLevel");
    }
    m_defog[channel] = setting;
    return Ok();
}

// Checks PTZ commands for the one PTZ channel. No movement is modelled: an accepted command
// changes nothing, and only preset recall looks at stored state, so only that branch takes the
// lock.
OperationReply DeviceOperations::PtzControl(const CgiRequest& request) {
    int channel = 0;
    if (!ParseInt(request.Param("Channel"), 0, m_config.channels - 1, channel)) {
        return Ng("Invalid channel");
    }
    if (channel != kPtzChannel) {
        return Ng("No PTZ on this channel");
    }
    const std::string& s = request.submenu;
    int number = 0;
    // An absent parameter passes; a present one must parse within the range. The number variable
    // is shared scratch space, so each call may overwrite what an earlier parse left there.
    auto optionalInt = [&](const char* key, long long min, long long max) {
        return !request.Has(key) || ParseInt(request.Param(key), min, max, number);
    };
    if (s == "continuous") {
        if (auto bad = CheckParameters(request, {"Channel", "NormalizedSpeed", "Pan", "Tilt", "Zoom", "Focus",
                                                 "ViewModeType", "SubViewIndex"})) {
            return Ng(*bad);
        }
        const bool normalized = request.Has("NormalizedSpeed");
        // The parameter is either absent or exactly "True"; sending "False" is refused.
        if (normalized && request.Param("NormalizedSpeed") != "True") {
            return Ng("Invalid NormalizedSpeed");
        }
        // The flag widens the speed range. Pan=50 is accepted with NormalizedSpeed=True but
        // refused without it, where pan and tilt run from -6 to 6 and zoom from -4 to 4.
        const int panTilt = normalized ? 100 : 6;
        const int zoom = normalized ? 100 : 4;
        if (!optionalInt("Pan", -panTilt, panTilt) || !optionalInt("Tilt", -panTilt, panTilt) ||
            !optionalInt("Zoom", -zoom, zoom) || !optionalInt("SubViewIndex", 0, 16)) {
            return Ng("Invalid speed");
        }
        if (request.Has("Focus") && !OneOf(request.Param("Focus"), {"Near", "Far", "Stop"})) {
            return Ng("Invalid Focus");
        }
        if (request.Has("ViewModeType") && !OneOf(request.Param("ViewModeType"), {"Panorama", "DoublePanorama"})) {
            return Ng("Invalid ViewModeType");
        }
        return Ok();
    }
    if (s == "stop") {
        if (auto bad = CheckParameters(request, {"Channel", "OperationType"})) {
            return Ng(*bad);
        }
        return OneOf(request.Param("OperationType"), {"All", "PanTilt", "Zoom"}) ? Ok() : Ng("Invalid OperationType");
    }
    if (s == "aux") {
        if (auto bad = CheckParameters(request, {"Channel", "Command"})) {
            return Ng(*bad);
        }
        return OneOf(request.Param("Command"), {"WiperOn", "WiperOff"}) ? Ok() : Ng("Invalid Command");
    }
    if (s == "areazoom") {
        if (auto bad = CheckParameters(request, {"Channel", "Type", "X1", "Y1", "X2", "Y2", "TileWidth", "TileHeight",
                                                 "Profile"})) {
            return Ng(*bad);
        }
        // All six values are required, unlike Profile below. The loop names the first one that
        // fails; the parsed numbers are then dropped, and the corners are not compared with each
        // other.
        for (const char* key : {"X1", "Y1", "X2", "Y2", "TileWidth", "TileHeight"}) {
            if (!ParseInt(request.Param(key), 0, 100000, number)) {
                return Ng(std::string("Invalid ") + key);
            }
        }
        if (!OneOf(request.Param("Type"), {"ZoomIn", "ZoomOut"}) || !optionalInt("Profile", 1, 10)) {
            return Ng("Invalid area zoom");
        }
        return Ok();
    }
    if (s == "digitalautotracking") {
        if (auto bad = CheckParameters(request, {"Channel", "Profile", "Mode"})) {
            return Ng(*bad);
        }
        if (!OneOf(request.Param("Mode"), {"Start", "Stop"}) || !optionalInt("Profile", 0, 10)) {
            return Ng("Invalid digital auto-tracking");
        }
        return Ok();
    }
    // preset recall
    if (auto bad = CheckParameters(request, {"Channel", "Preset", "SubViewIndex"})) {
        return Ng(*bad);
    }
    // Preset must be present and valid, while SubViewIndex is optional. When given, SubViewIndex
    // overwrites number, so the preset cannot be taken from it after this line.
    if (!ParseInt(request.Param("Preset"), 1, kMaxPreset, number) || !optionalInt("SubViewIndex", 0, 16)) {
        return Ng("Invalid Preset");
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Parsed again from the text for that reason. The check above has already accepted it as 1 to
    // kMaxPreset, so stoi cannot throw here.
    const int preset = std::stoi(request.Param("Preset"));
    if (m_presets[channel].count(static_cast<unsigned>(preset)) == 0) {
        return Ng("No such preset");
    }
    return Ok();
}

// Lists, stores and removes the presets that PtzControl recalls. The lock is taken before the map
// is indexed, because the presets reference points into shared state and is used until the return.
OperationReply DeviceOperations::PtzConfig(const CgiRequest& request) {
    int channel = 0;
    if (!ParseInt(request.Param("Channel"), 0, m_config.channels - 1, channel)) {
        return Ng("Invalid channel");
    }
    if (channel != kPtzChannel) {
        return Ng("No PTZ on this channel");
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& presets = m_presets[channel];
    if (request.action == "view") {
        if (auto bad = CheckParameters(request, {"Channel"})) {
            return Ng(*bad);
        }
        std::string out;
        // The map is ordered by number, so the lines come out in ascending preset order whatever
        // order they were added in.
        for (const auto& [number, name] : presets) {
            Line(out, "Channel." + std::to_string(channel) + ".Preset." + std::to_string(number) + ".Name", name);
        }
        return Ok(out);
    }
    int number = 0;
    if (request.action == "add") {
        if (auto bad = CheckParameters(request, {"Channel", "Preset", "Name", "SubViewIndex"})) {
            return Ng(*bad);
        }
        const std::string name = request.Param("Name");
        if (!ParseInt(request.Param("Preset"), 1, kMaxPreset, number)) {
            return Ng("Invalid Preset");
        }
        // The name goes unescaped into a line of the view reply, so CR and LF must stay out. The
        // limit of 64 counts bytes, not characters.
        if (name.empty() || name.size() > 64 || name.find_first_of("\r\n") != std::string::npos) {
            return Ng("Invalid Name");
        }
        // Adding an existing number replaces its name and is not an error.
        presets[static_cast<unsigned>(number)] = name;
        return Ok();
    }
    if (auto bad = CheckParameters(request, {"Channel", "Preset"})) {
        return Ng(*bad);
    }
    // The test also does the removal: erase returns 0 when the number is not stored. A malformed
    // number and an unknown one therefore get the same answer, and removing the same preset twice
    // fails the second time.
    if (!ParseInt(request.Param("Preset"), 1, kMaxPreset, number) || presets.erase(static_cast<unsigned>(number)) == 0) {
        return Ng("No such preset");
    }
    return Ok();
}

// View and set work on the stored flag of the channel; control only checks a target point and
// leaves the flag alone.
OperationReply DeviceOperations::AutoTrackingOperation(const CgiRequest& request) {
    int channel = 0;
    if (!ParseInt(request.Param("Channel"), 0, m_config.channels - 1, channel)) {
        return Ng("Invalid channel");
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (request.action == "view") {
        if (auto bad = CheckParameters(request, {"Channel"})) {
            return Ng(*bad);
        }
        std::string out;
        Line(out, "Channel." + std::to_string(channel) + ".Enable", m_autoTracking[channel] ? "True" : "False");
        return Ok(out);
    }
    if (request.action == "set") {
        if (auto bad = CheckParameters(request, {"Channel", "Enable"})) {
            return Ng(*bad);
        }
        const std::string enable = request.Param("Enable");
        if (!OneOf(enable, {"True", "False"})) {
            return Ng("Invalid Enable");
        }
        m_autoTracking[channel] = enable == "True";
        return Ok();
    }
    if (auto bad = CheckParameters(request, {"Channel", "TargetLockCoordinate"})) {
        return Ng(*bad);
    }
    const std::string point = request.Param("TargetLockCoordinate");
    const auto comma = point.find(',');
    int x = 0;
    int y = 0;
    // Splits at the first comma: "120,45" gives x = 120 and y = 45. In "1,2,3" the second part is
    // "2,3", which is no number, so it is refused. The point is not stored.
    if (comma == std::string::npos || !ParseInt(point.substr(0, comma), 0, 100000, x) ||
        !ParseInt(point.substr(comma + 1), 0, 100000, y)) {
        return Ng("Invalid TargetLockCoordinate");
    }
    return Ok();
}

// Serves three searches that share the channel list. The list is parsed before the parameter names
// are checked, so a malformed ChannelIDList is reported as such even for the period search, which
// does not allow that parameter at all.
OperationReply DeviceOperations::Recording(const CgiRequest& request) {
    const int channels = m_config.channels;
    std::vector<int> channelList;
    if (request.Has("ChannelIDList") && !ParseChannelList(request.Param("ChannelIDList"), channels, channelList)) {
        return Ng("Invalid ChannelIDList");
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string out;
    if (request.submenu == "searchrecordingperiod") {
        if (auto bad = CheckParameters(request, {"ResultsInUTC"})) {
            return Ng(*bad);
        }
        const auto period = m_recordings.Period();
        // With no period to report, both keys are still written, with empty values, and the reply
        // is not a refusal.
        Line(out, "StartTime", period ? UtcText(period->first) : "");
        Line(out, "EndTime", period ? UtcText(period->second) : "");
        return Ok(out);
    }
    if (request.submenu == "overlapped") {
        if (auto bad = CheckParameters(request, {"ChannelIDList", "FromDate", "ToDate"})) {
            return Ng(*bad);
        }
        const auto from = ParseUtcText(request.Param("FromDate"));
        const auto to = ParseUtcText(request.Param("ToDate"));
        if (!from || !to) {
            return Ng("Invalid date");
        }
        const auto byChannel = m_recordings.OverlappedIds(channelList, *from, *to);
        // Merges the ids of all channels, sorted and without repeats. If channel 0 has 1,2 and
        // channel 3 has 2,5, the first line lists 1,2,5 and the channel lines keep their own ids.
        std::set<int> all;
        for (const auto& [channel, ids] : byChannel) {
            all.insert(ids.begin(), ids.end());
        }
        Line(out, "OverlappedIDList", Join(std::vector<int>(all.begin(), all.end())));
        for (const auto& [channel, ids] : byChannel) {
            Line(out, "Channel." + std::to_string(channel) + ".OverlappedIDList", Join(ids));
        }
        return Ok(out);
    }
    // calendar search
    if (auto bad = CheckParameters(request, {"Month", "ChannelIDList", "IgnoreChannelBasedResults",
                                             "PrimaryDeviceIPAddress"})) {
        return Ng(*bad);
    }
    if (request.Has("PrimaryDeviceIPAddress") && !AddressLiteral(request.Param("PrimaryDeviceIPAddress"))) {
        return Ng("Invalid PrimaryDeviceIPAddress");
    }
    const bool deviceWideOnly = request.Param("IgnoreChannelBasedResults") == "True";
    // Like NormalizedSpeed, this may be absent or "True"; any other value is refused.
    if (request.Has("IgnoreChannelBasedResults") && !deviceWideOnly) {
        return Ng("Invalid IgnoreChannelBasedResults");
    }
    int year = 0;
    int month = 0;
    if (request.Has("Month")) {
        const std::string text = request.Param("Month");
        // Accepts exactly the form "2024-03". The length is tested first so that reading text[4]
        // and cutting at 5 stay within the string.
        if (text.size() != 7 || text[4] != '-' || !ParseInt(text.substr(0, 4), 1970, 9999, year) ||
            !ParseInt(text.substr(5), 1, 12, month)) {
            return Ng("Invalid Month");
        }
    } else {
        // Without Month the current month is used, taken from the configured clock and not
        // directly from the system clock. The cuts below rely on UtcText putting the year in
        // characters 0 to 3 and the month in 5 and 6.
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(m_config.now().time_since_epoch()).count();
        const std::string text = UtcText(now);
        year = std::stoi(text.substr(0, 4));
        month = std::stoi(text.substr(5, 2));
    }
    // No list, or none given, means every channel. This must come before the search, as the list
    // also decides which channel lines are written.
    if (channelList.empty()) {
        for (int c = 0; c < channels; ++c) {
            channelList.push_back(c);
        }
    }
    const auto days = m_recordings.RecordedDays(channelList, year, month);
    // A day counts for the device if any listed channel has it. The row is 31 flags long whatever
    // the month, and each channel's row must have at least 31 entries because it is indexed that
    // far.
    std::vector<bool> deviceWide(31, false);
    for (const auto& [channel, channelDays] : days) {
        for (std::size_t d = 0; d < deviceWide.size(); ++d) {
            deviceWide[d] = deviceWide[d] || channelDays[d];
        }
    }
    Line(out, "Result", DaysText(deviceWide));
    if (!deviceWideOnly) {
        // Walks the requested list, not the search result, so a channel with no entry still gets
        // its line, filled with 31 zeros, in the order the client asked for.
        for (const int channel : channelList) {
            const auto found = days.find(channel);
            Line(out, "Channel." + std::to_string(channel) + ".Result",
                 DaysText(found != days.end() ? found->second : std::vector<bool>(31, false)));
        }
    }
    return Ok(out);
}

// Searches the store for one time range and returns at most one page of entries. All parameter
// checks come before the lock and the request count.
OperationReply DeviceOperations::Timeline(const CgiRequest& request) {
    if (auto bad = CheckParameters(request, {"FromDate", "ToDate", "Type", "OverlappedID", "ChannelIDList",
                                             "PrimaryDeviceIPAddress"})) {
        return Ng(*bad);
    }
    std::vector<int> channelList;
    if (request.Has("ChannelIDList") &&
        !ParseChannelList(request.Param("ChannelIDList"), m_config.channels, channelList)) {
        return Ng("Invalid ChannelIDList");
    }
    if (request.Has("PrimaryDeviceIPAddress") && !AddressLiteral(request.Param("PrimaryDeviceIPAddress"))) {
        return Ng("Invalid PrimaryDeviceIPAddress");
    }
    auto from = ParseUtcText(request.Param("FromDate"));
    const auto to = ParseUtcText(request.Param("ToDate"));
    if (!from || !to) {
        return Ng("Invalid date");
    }
    const std::string type = request.Param("Type");
    if (type.empty()) {
        return Ng("Invalid Type");
    }
    // Left empty when the client names no OverlappedID, which keeps "not given" distinct from id
    // 0.
    std::optional<int> overlappedId;
    if (request.Has("OverlappedID")) {
        int id = 0;
        if (!ParseInt(request.Param("OverlappedID"), 0, INT_MAX, id)) {
            return Ng("Invalid OverlappedID");
        }
        overlappedId = id;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Counted only here, so malformed requests do not move the number that
    // SetTimelineRefusedRequest waits for. Counting before comparing makes the first request
    // number 1, which leaves 0 free to mean none.
    ++m_timelineRequests;
    if (m_timelineRequests == m_timelineRefusedRequest ||
        (m_timelineRefusedChannel >= 0 &&
         std::find(channelList.begin(), channelList.end(), m_timelineRefusedChannel) != channelList.end())) {
        return Ng("Timeline search failed");
    }
    // Replaces the requested start with one far in the past, so a client that moves FromDate
    // forward to get the next page receives the first entries again.
    if (m_timelineIgnoresFromDate) {
        from = LLONG_MIN / 2;
    }
    // The search gets no limit because the type filter runs afterwards. With a page of 2 and the
    // found types Normal, Motion, Normal, a request for Normal returns both matches; cutting to 2
    // first would return one.
    auto found = m_recordings.Search(channelList, overlappedId, *from, *to, SIZE_MAX);
    if (type != "All") {
        found.erase(std::remove_if(found.begin(), found.end(), [&](const auto& f) { return f.span->type != type; }),
                    found.end());
    }
    // The page limits the whole reply, not each channel, so entries of one channel can use up the
    // room of another. The reply carries no sign that it was cut.
    if (found.size() > m_timelinePage) {
        found.resize(m_timelinePage);
    }
    std::string out;
    // Only a size estimate to save reallocations; the string grows if the lines are longer.
    out.reserve(found.size() * 150);
    // The next result index of each channel, starting at 0. Entries for channels 0, 1, 0 become
    // Channel.0.Result.0, Channel.1.Result.0 and Channel.0.Result.1.
    std::map<int, int> numbers;
    for (const auto& f : found) {
        const std::string key =
            "Channel." + std::to_string(f.channel) + ".Result." + std::to_string(numbers[f.channel]++) + ".";
        Line(out, key + "StartTime", UtcText(f.span->start));
        Line(out, key + "EndTime", UtcText(f.span->end));
        Line(out, key + "Type", f.span->type);
    }
    return Ok(out);
}

// Switches one output. The output number is part of the parameter name, so the fixed name lists of
// CheckParameters cannot be used and the name is taken apart here.
OperationReply DeviceOperations::AlarmOutputControl(const CgiRequest& request) {
    // One parameter besides the path: AlarmOutput.<n>.State=On|Off
    std::vector<std::pair<std::string, std::string>> params;
    for (const auto& param : request.params) {
        if (param.first != "msubmenu" && param.first != "action") {
            params.push_back(param);
        }
    }
    if (params.size() != 1) {
        return Ng("One alarm output at a time");
    }
    const std::string& key = params[0].first;
    const std::string prefix = "AlarmOutput.";
    const std::string suffix = ".State";
    int number = 0;
    // For "AlarmOutput.2.State" the length is 19, the prefix 12 and the suffix 6, which leaves one
    // character, "2". The length test must come first: it refuses an empty number and keeps the
    // unsigned subtractions below from wrapping. Outputs count from 1 up to and including
    // alarmOutputs.
    if (key.size() <= prefix.size() + suffix.size() || key.compare(0, prefix.size(), prefix) != 0 ||
        key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0 ||
        !ParseInt(key.substr(prefix.size(), key.size() - prefix.size() - suffix.size()), 1, m_config.alarmOutputs,
                  number)) {
        return Ng("Invalid alarm output");
    }
    if (!OneOf(params[0].second, {"On", "Off"})) {
        return Ng("Invalid State");
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_alarmOutputs[number] = params[0].second == "On";
    return Ok();
}

// Answers according to the snapshot mode once the request is valid. The odd modes are not NG
// replies: the client has to notice from the content type or the body that it got no image.
OperationReply DeviceOperations::Snapshot(const CgiRequest& request) {
    if (auto bad = CheckParameters(request, {"Channel", "Profile"})) {
        return Ng(*bad);
    }
    int channel = 0;
    if (!ParseInt(request.Param("Channel"), 0, m_config.channels - 1, channel)) {
        return Ng("Invalid channel");
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    OperationReply reply;
    reply.contentType = "image/jpeg";
    switch (m_snapshotMode) {
    case SnapshotMode::Jpeg:
        reply.body = SnapshotJpeg();
        break;
    // The body stays empty while the content type still says JPEG.
    case SnapshotMode::EmptyJpeg:
        break;
    case SnapshotMode::NotJpeg:
        reply.body = "<html><body>Camera busy</body></html>";
        break;
    case SnapshotMode::Text:
        reply.contentType = "text/plain";
        reply.body = "OK\r\n";
        break;
    }
    return reply;
}

// The length is passed explicitly because the image contains zero bytes, at which a plain C string
// would end. The minus 1 drops the terminator the compiler adds to the literal. It uses no shared
// state, so Snapshot may call it while holding the lock.
std::string DeviceOperations::SnapshotJpeg() { return std::string(kSnapshot, sizeof kSnapshot - 1); }

void DeviceOperations::AddRecording(int channel, int overlappedId, RecordingSpan span) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recordings.Add(channel, overlappedId, std::move(span));
}

void DeviceOperations::AddRecordingSeries(int channel, int overlappedId, std::int64_t first, std::int64_t length,
                                          std::int64_t every, std::size_t count,
                                          const std::vector<std::string>& types) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recordings.AddSeries(channel, overlappedId, first, length, every, count, types);
}

void DeviceOperations::ClearRecordings() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recordings.Clear();
}

// Takes effect from the next timeline request. A page of 0 makes every accepted timeline reply
// empty.
void DeviceOperations::SetTimelinePage(std::size_t entries) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_timelinePage = entries;
}

void DeviceOperations::SetTimelineIgnoresFromDate(bool ignore) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_timelineIgnoresFromDate = ignore;
}

void DeviceOperations::SetTimelineRefusedChannel(int channel) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_timelineRefusedChannel = channel;
}

// Resetting the count and setting the target under one lock keeps a concurrent timeline request
// from being counted between the two. After a call with 2, the next valid timeline request is
// served, the second is refused and later ones are served again.
void DeviceOperations::SetTimelineRefusedRequest(std::size_t number) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_timelineRequests = 0;
    m_timelineRefusedRequest = number;
}

// Changes only what Attributes reports; Recording does not consult this flag.
void DeviceOperations::SetSearchPeriod(bool supported) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searchPeriod = supported;
}

// Works on the caller's copy of the document. The text is matched literally and only its first
// occurrence is changed; a document that spells the attribute differently, or lacks it, comes back
// as it was.
std::string DeviceOperations::Attributes(std::string document) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_searchPeriod) {
        const std::string offered = "name=\"SearchPeriod\" value=\"True\"";
        const auto at = document.find(offered);
        if (at != std::string::npos) {
            document.replace(at, offered.size(), "name=\"SearchPeriod\" value=\"False\"");
        }
    }
    return document;
}

void DeviceOperations::SetSnapshotMode(SnapshotMode mode) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_snapshotMode = mode;
}

// Returns a copy, so the caller can read it without the lock. It uses find because indexing would
// add an entry, which a const method cannot do; the getters below do the same.
std::map<unsigned, std::string> DeviceOperations::Presets(int channel) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_presets.find(channel);
    return found != m_presets.end() ? found->second : std::map<unsigned, std::string>{};
}

// Stores directly, without the range, name and channel checks of a preset request. Presets on a
// channel other than kPtzChannel can be read through Presets but not through requests.
void DeviceOperations::SetPreset(int channel, unsigned number, const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_presets[channel][number] = name;
}

// A channel nobody has set reports the defaults, the same answer Image gives for a view.
DefogSetting DeviceOperations::Defog(int channel) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_defog.find(channel);
    return found != m_defog.end() ? found->second : DefogSetting{};
}

bool DeviceOperations::AutoTracking(int channel) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_autoTracking.find(channel);
    return found != m_autoTracking.end() && found->second;
}

// Writes the same flag as an auto-tracking set request, so a later view reports it; the channel
// number is not checked here.
void DeviceOperations::SetAutoTracking(int channel, bool enable) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_autoTracking[channel] = enable;
}

// An output that was never switched reads as off, and so does a number the device does not have.
bool DeviceOperations::AlarmOutput(int number) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_alarmOutputs.find(number);
    return found != m_alarmOutputs.end() && found->second;
}

}  // namespace RecorderSim
