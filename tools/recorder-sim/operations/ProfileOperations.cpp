/*
 * Keeps video profiles and H.264 sizes per channel and serves the profile list, the codec
 * capabilities and the profile add from them. Handle picks the operation by submenu and action,
 * and each operation takes the mutex itself, because the helpers expect it to be held already.
 * Default entries are filled in on first use, so everything that reads or replaces the maps calls
 * ensureDefaults first. An add is checked completely before it is written both to the channel's
 * profiles, where later lists show it, and to the log that Adds returns.
 */
#include "ProfileOperations.h"

#include <set>

namespace RecorderSim {

namespace {

constexpr int kNgInvalid = 604;
// Applied per channel and only when a request adds a profile; SetProfiles can store a longer list.
constexpr std::size_t kMaxProfiles = 10;

OperationReply Ng(const std::string& details) {
    OperationReply reply;
    reply.ng = true;
    reply.ngCode = kNgInvalid;
    reply.details = details;
    return reply;
}

void Line(std::string& out, const std::string& key, const std::string& value) {
    out += key + "=" + value + "\r\n";
}

// A decimal number of at most six digits, nothing else.
bool SmallNumber(const std::string& text, int& value) {
    // Six digits, at most 999999, fit an int, so std::stoi cannot throw here. Signs and spaces
    // fail the digit test, and value stays untouched on failure.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    value = std::stoi(text);
    return true;
}

std::string SizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

} // namespace

void ProfileOperations::ensureDefaults() {
    // The flag makes the fill happen once, so a channel later set to an empty list stays empty and
    // does not get its defaults back.
    if (m_initialised) {
        return;
    }
    m_initialised = true;
    for (int c = 0; c < m_config.channels; ++c) {
        if (m_profiles.count(c) == 0) {
            m_profiles[c] = {{1, "H.264", "H264", 1920, 1080, 30, 4096}, {2, "H.264 Low", "H264", 640, 360, 15, 1024}};
        }
        if (m_resolutions.count(c) == 0) {
            m_resolutions[c] = {{1920, 1080}, {1280, 720}, {640, 360}, {320, 180}};
        }
    }
}

std::optional<OperationReply> ProfileOperations::Handle(const CgiRequest& request) {
    if (request.cgi != "media") {
        return std::nullopt;
    }
    if (request.submenu == "videoprofile" && request.action == "view") {
        return View();
    }
    if (request.submenu == "videoprofile" && request.action == "add") {
        return Add(request);
    }
    if (request.submenu == "videocodecinfo" && request.action == "view") {
        return CodecInfo(request);
    }
    return std::nullopt;
}

OperationReply ProfileOperations::View() {
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureDefaults();
    OperationReply reply;
    for (const auto& [channel, profiles] : m_profiles) {
        for (const auto& p : profiles) {
            // Channels count from 0 but profile numbers from 1, so the first default line reads
            // "Channel.0.Profile.1.Name=H.264".
            const std::string key = "Channel." + std::to_string(channel) + ".Profile." + std::to_string(p.number) + ".";
            Line(reply.body, key + "Name", p.name);
            Line(reply.body, key + "EncodingType", p.encodingType);
            Line(reply.body, key + "Resolution", SizeText(p.width, p.height));
            Line(reply.body, key + "FrameRate", std::to_string(p.frameRate));
            Line(reply.body, key + "Bitrate", std::to_string(p.bitrate));
            Line(reply.body, key + "CompressionLevel", "10");
            // The stored profile has no GOV length, so the frame rate is reported in its place: a
            // 30 fps H264 profile shows "H264.GOVLength=30". The value sent with an add is kept in
            // the add log alone.
            Line(reply.body, key + p.encodingType + ".GOVLength", std::to_string(p.frameRate));
            Line(reply.body, key + p.encodingType + ".Profile", "High");
            Line(reply.body, key + p.encodingType + ".BitrateControlType", "VBR");
        }
    }
    return reply;
}

// A channel exists when m_profiles has an entry for it, even an empty one, so ensureDefaults must
// have run before. SetProfiles on a channel beyond the configured count makes that channel valid
// too.
bool ProfileOperations::validChannel(const std::string& text, int& channel) const {
    return SmallNumber(text, channel) && m_profiles.count(channel) != 0;
}

OperationReply ProfileOperations::CodecInfo(const CgiRequest& request) {
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureDefaults();
    for (const auto& [key, value] : request.params) {
        if (key != "msubmenu" && key != "action" && key != "Channel") {
            return Ng("Invalid parameter " + key);
        }
    }
    int channel = 0;
    if (!validChannel(request.Param("Channel"), channel)) {
        return Ng("Invalid channel");
    }
    const std::string prefix = "Channel." + std::to_string(channel) + ".";
    OperationReply reply;
    // Order carries meaning here: the size lines name the codec but not the channel, as in
    // "H264.General.640x360.Width=640", so they belong to the EncodingType line written before
    // them.
    auto codec = [&](const std::string& name, const std::vector<SimResolution>& sizes) {
        Line(reply.body, prefix + "EncodingType", name);
        Line(reply.body, prefix + "ViewMode", "Overview");
        for (const auto& size : sizes) {
            const std::string key = name + ".General." + SizeText(size.width, size.height) + ".";
            Line(reply.body, key + "Width", std::to_string(size.width));
            Line(reply.body, key + "Height", std::to_string(size.height));
        }
    };
    // The H.265 sizes are the device's too, but no H.264 profile can use them.
    codec("H265", {{3840, 2160}, {640, 360}});
    // A channel that got its profiles from SetProfiles but has no sizes yields an H264 section
    // without size lines.
    codec("H264", m_resolutions[channel]);
    codec("MJPEG", {{1920, 1080}});
    return reply;
}

OperationReply ProfileOperations::Add(const CgiRequest& request) {
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureDefaults();
    static const std::set<std::string> kKeys = {"msubmenu",  "action",  "Channel",          "Name",
                                                "Resolution", "EncodingType", "H264.GOVLength", "FrameRate",
                                                "Bitrate",    "H264.BitrateControlType"};
    for (const auto& [key, value] : request.params) {
        // Unknown keys are refused before any value is read, so a misspelt key is reported by its
        // name and not as a missing value.
        if (kKeys.count(key) == 0) {
            return Ng("Invalid parameter " + key);
        }
    }
    int channel = 0;
    if (!validChannel(request.Param("Channel"), channel)) {
        return Ng("Invalid channel");
    }
    SimProfileAdd add;
    add.channel = channel;
    add.profile.name = request.Param("Name");
    add.profile.encodingType = request.Param("EncodingType");
    add.bitrateControlType = request.Param("H264.BitrateControlType");
    // The name limit counts bytes, not characters, so a UTF-8 name with multi-byte characters
    // reaches 32 sooner.
    if (add.profile.name.empty() || add.profile.name.size() > 32 || add.profile.encodingType != "H264") {
        return Ng("Invalid name or encoding");
    }
    // An empty value fails, while 0 passes, since only the form of the number is checked.
    if (!SmallNumber(request.Param("FrameRate"), add.profile.frameRate) ||
        !SmallNumber(request.Param("Bitrate"), add.profile.bitrate) ||
        !SmallNumber(request.Param("H264.GOVLength"), add.govLength)) {
        return Ng("Invalid number");
    }
    const std::string resolution = request.Param("Resolution");
    bool offered = false;
    for (const auto& size : m_resolutions[channel]) {
        // Compared as text, so the request must use the exact form "1280x720"; "01280x720" is
        // refused. Width and height come from the matching table entry, which saves parsing the
        // request.
        if (SizeText(size.width, size.height) == resolution) {
            offered = true;
            add.profile.width = size.width;
            add.profile.height = size.height;
        }
    }
    if (!offered) {
        return Ng("Resolution not supported");
    }
    auto& profiles = m_profiles[channel];
    if (profiles.size() >= kMaxProfiles) {
        return Ng("No more profiles");
    }
    // The new number is one above the highest in use, and gaps are not filled: numbers 1 and 5
    // give 6, and an empty list gives 1.
    int number = 1;
    for (const auto& p : profiles) {
        if (p.name == add.profile.name) {
            return Ng("Name in use");
        }
        number = std::max(number, p.number + 1);
    }
    add.profile.number = number;
    // Nothing has been stored up to here, so each refusal above leaves the profiles and the log as
    // they were.
    profiles.push_back(add.profile);
    m_adds.push_back(add);
    OperationReply reply;
    reply.body = "OK\r\n";
    return reply;
}

void ProfileOperations::SetProfiles(int channel, std::vector<SimVideoProfile> profiles) {
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureDefaults();
    // Replaces the whole list, defaults included, and leaves the add log alone. The profile
    // numbers are taken as given.
    m_profiles[channel] = std::move(profiles);
}

void ProfileOperations::SetH264Resolutions(int channel, std::vector<SimResolution> resolutions) {
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureDefaults();
    m_resolutions[channel] = std::move(resolutions);
}

std::vector<SimVideoProfile> ProfileOperations::Profiles(int channel) {
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureDefaults();
    return m_profiles[channel];
}

std::vector<SimProfileAdd> ProfileOperations::Adds() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_adds;
}

} // namespace RecorderSim
