#include "AttributesCgi.h"

#include "DeviceLimits.h"
#include "Logging.h"
#include "RecordingType.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string_view>

namespace Vantora::Device {
namespace {

pugi::xml_node named(const pugi::xml_node& parent, const char* element, const char* name) {
    return parent.find_child_by_attribute(element, "name", name);
}

// The "attribute" children of one element by the names they carry, read in one walk. A
// lookup finds what a search from the first child finds: the first "attribute" child with a
// "name" of that value, whose "value" it gives. Reused from one element to the next, so
// that a channel's dozen lookups cost one walk and no allocation.
class NamedAttributes {
public:
    const NamedAttributes& of(const pugi::xml_node& owner) {
        m_entries.clear();
        for (pugi::xml_node child = owner.first_child(); child; child = child.next_sibling()) {
            if (std::strcmp(child.name(), "attribute") != 0) {
                continue;
            }
            for (pugi::xml_attribute a = child.first_attribute(); a; a = a.next_attribute()) {
                if (std::strcmp(a.name(), "name") == 0) {
                    m_entries.push_back({a.value(), child});
                }
            }
        }
        return *this;
    }

    pugi::xml_attribute valueOf(std::string_view name) const {
        for (const auto& entry : m_entries) {
            if (entry.name == name) {
                return entry.node.attribute("value");
            }
        }
        return {};
    }

    // pugixml's own conversion: true for a value starting with 1, t, T, y or Y.
    bool flag(std::string_view name) const { return valueOf(name).as_bool(false); }

    int number(std::string_view name, int absent) const {
        const auto value = valueOf(name);
        return value ? value.as_int(absent) : absent;
    }

private:
    struct Entry {
        std::string_view name;
        pugi::xml_node node;
    };
    std::vector<Entry> m_entries;
};

// Split at every ','; adjacent commas count as one.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    std::string current;
    for (char c : text) {
        if (c == ',') {
            if (!current.empty()) {
                items.push_back(current);
            }
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) {
        items.push_back(current);
    }
    return items;
}

template <typename Record, typename Read>
void readChannels(const pugi::xml_node& category, NamedAttributes& index, std::unordered_map<int, Record>& table,
                  Read read) {
    for (const auto& channel : category.children("channel")) {
        const auto numberAttribute = channel.attribute("number");
        if (!numberAttribute) {
            continue;
        }
        table[numberAttribute.as_int()] = read(index.of(channel));
    }
}

template <typename Record, typename Update>
void updateChannels(const pugi::xml_node& category, NamedAttributes& index, std::unordered_map<int, Record>& table,
                    Update update) {
    for (const auto& channel : category.children("channel")) {
        const auto numberAttribute = channel.attribute("number");
        if (!numberAttribute) {
            continue;
        }
        const auto it = table.find(numberAttribute.as_int());
        if (it != table.end()) {
            update(index.of(channel), it->second);
        }
    }
}

// cgi / submenu / action / parameter ..., each the first child of that element with the name.
pugi::xml_node path(const pugi::xml_node& cgi, std::initializer_list<const char*> names) {
    static const char* kElements[] = {"submenu", "action", "parameter"};
    pugi::xml_node node = cgi;
    std::size_t depth = 0;
    for (const char* name : names) {
        node = named(node, kElements[depth < 3 ? depth : 2], name);
        ++depth;
    }
    return node;
}

template <typename Add>
void forEachEntry(const pugi::xml_node& parameter, Add add) {
    for (const auto& entry : parameter.child("dataType").child("enum").children("entry")) {
        add(std::string(entry.attribute("value").as_string()));
    }
}

std::string list(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) {
        out += ":" + item;
    }
    return out;
}

} // namespace

AttributesParser::AttributesParser(const std::string& logPrefix, std::shared_ptr<ResponseBase> response)
    : BaseCommand(static_cast<XmlParser*>(this), logPrefix, std::move(response), false, false) {}

std::string AttributesParser::RequestUri() { return "/qjx-cgi/attributes.cgi"; }

std::shared_ptr<ResponseBase> AttributesParser::ProcessPost() { return nullptr; }

bool AttributesParser::parseXml(const pugi::xml_document& document) {
    const auto capabilities = document.child("capabilities");
    const auto attributes = capabilities.child("attributes");
    if (!capabilities || !attributes) {
        VLOG_DEBUG(logPrefix.c_str(), "AttributesParser::parseXml() can not find attributes");
        return false;
    }
    const auto group = [&](const char* name) { return named(attributes, "group", name); };
    const auto category = [](const pugi::xml_node& g, const char* name) { return named(g, "category", name); };
    NamedAttributes index;

    const auto system = group("System");
    if (const auto support = category(system, "Support")) {
        const auto& supportValues = index.of(support);
        result.fwUpdate = supportValues.flag("FWUpdate");
        result.configBackup = supportValues.flag("ConfigBackup");
        result.configRestore = supportValues.flag("ConfigRestore");
        result.shutdown = supportValues.flag("Shutdown");
    }
    if (const auto limit = category(system, "Limit")) {
        const auto& limitValues = index.of(limit);
        // The client makes one channel record and status per announced channel: a count beyond
        // what a recorder can have refuses the reply before anything is built for it. Each count
        // is checked on its own, so that a negative one cannot hide behind the larger of the two.
        const int maxChannel = limitValues.number("MaxChannel", 1);
        const int expansionLimit = limitValues.number("ChannelExpansionLimit", 0);
        if (!DeviceLimits::Within(logPrefix, "MaxChannel", maxChannel, kMaxDeviceChannels) ||
            !DeviceLimits::Within(logPrefix, "ChannelExpansionLimit", expansionLimit, kMaxDeviceChannels)) {
            result = AttributesResult();
            return false;
        }
        result.maxChannel = std::max(maxChannel, expansionLimit);
    }

    const auto media = group("Media");
    readChannels(category(media, "Support"), index, result.mediaChannels, [](const NamedAttributes& ch) {
        MediaChannelSupport s;
        s.channelAudioOutput = ch.flag("ChannelAudioOutput");
        s.audioIn = ch.flag("AudioIn");
        s.videoSetting = ch.flag("VideoSetting");
        s.live = ch.flag("Live");
        s.metadata = ch.flag("Stream.Metadata");
        return s;
    });
    updateChannels(category(media, "Limit"), index, result.mediaChannels,
                   [](const NamedAttributes& ch, MediaChannelSupport& s) { s.maxProfile = ch.number("MaxProfile", 1); });

    readChannels(category(group("Image"), "Support"), index, result.imageChannels, [](const NamedAttributes& ch) {
        ImageChannelSupport s;
        s.defog = ch.flag("Defog");
        s.simpleFocus = ch.flag("SimpleFocus");
        s.resetFocus = ch.flag("ResetFocus");
        s.autoFocus = ch.flag("AutoFocus");
        s.irLed = ch.flag("IRLED");
        s.dis = ch.flag("DIS");
        s.pIris = ch.flag("P-Iris");
        s.iris = ch.flag("Iris");
        s.dewarpedView = ch.flag("DewarpedView");
        s.profileBasedDewarpedView = ch.flag("ProfileBasedDewarpedView");
        s.multiImager = ch.flag("MultiImager");
        s.thermalFeatures = ch.flag("ThermalFeatures");
        return s;
    });

    const auto io = group("IO");
    if (const auto support = category(io, "Support")) {
        const auto& supportValues = index.of(support);
        result.alarmOutput = supportValues.flag("AlarmOutput");
        result.aux = supportValues.flag("Aux");
        result.configurableIO = supportValues.flag("ConfigurableIO");
        result.alarmReset = supportValues.flag("AlarmReset");
    }
    if (const auto limit = category(io, "Limit")) {
        const auto& limitValues = index.of(limit);
        result.maxAlarmOutput = limitValues.number("MaxAlarmOutput", 0);
        result.maxAux = limitValues.number("MaxAux", 0);
        result.maxConfigurableIO = limitValues.number("MaxConfigurableIO", 0);
    }

    const auto ptz = group("PTZSupport");
    readChannels(category(ptz, "Support"), index, result.ptzChannels, [](const NamedAttributes& ch) {
        PtzChannelSupport s;
        s.realPtz = ch.flag("RealPTZ");
        s.preset = ch.flag("Preset");
        s.group = ch.flag("Group");
        s.home = ch.flag("Home");
        s.areaZoom = ch.flag("AreaZoom");
        s.continuousPan = ch.flag("Continuous.Pan");
        s.continuousTilt = ch.flag("Continuous.Tilt");
        s.continuousZoom = ch.flag("Continuous.Zoom");
        s.continuousFocus = ch.flag("Continuous.Focus");
        s.continuousIris = ch.flag("Continuous.Iris");
        s.panTiltOnly = ch.flag("PanTiltOnly");
        s.zoomOnly = ch.flag("ZoomOnly");
        s.auxCommands = splitList(ch.valueOf("AuxCommands").as_string());
        return s;
    });
    updateChannels(category(ptz, "Limit"), index, result.ptzChannels, [](const NamedAttributes& ch, PtzChannelSupport& s) {
        s.maxPreset = ch.number("MaxPreset", 0);
        s.maxGroupCount = ch.number("MaxGroupCount", 0);
    });

    const auto recording = group("Recording");
    const auto recordingSupport = category(recording, "Support");
    if (recordingSupport) {
        const auto& recordingSupportValues = index.of(recordingSupport);
        result.overlapped = recordingSupportValues.flag("Overlapped");
        result.searchPeriod = recordingSupportValues.flag("SearchPeriod");
        result.searchByUTCTime = recordingSupportValues.flag("SearchByUTCTime");
        result.dualTrackRecording = recordingSupportValues.flag("DualTrackRecording");
        result.manualRecordingStart = recordingSupportValues.flag("ManualRecordingStart");
        const auto speeds = recordingSupportValues.valueOf("PlaybackSpeed");
        result.playbackSpeeds = splitList(speeds ? speeds.as_string() : "-1x,-2x,-4x,-8x,1x,2x,4x,8x");
    }
    if (const auto limit = category(recording, "Limit")) {
        const auto& limitValues = index.of(limit);
        result.maxPlaybackChannels = limitValues.number("MaxPlaybackChannels", 1);
    }
    readChannels(recordingSupport, index, result.recordingChannels, [](const NamedAttributes& ch) {
        RecordingChannelSupport s;
        s.backup = ch.flag("Backup");
        s.searchCalendar = ch.flag("SearchCalendar");
        s.searchTimeline = ch.flag("SearchTimeline");
        s.searchEvent = ch.flag("SearchEvent");
        return s;
    });

    const auto eventSource = group("Eventsource");
    const auto eventSupport = category(eventSource, "Support");
    if (eventSupport) {
        const auto& eventSupportValues = index.of(eventSupport);
        result.alarmInput = eventSupportValues.flag("AlarmInput");
        result.networkAlarmInput = eventSupportValues.flag("NetworkAlarmInput");
    }
    if (const auto limit = category(eventSource, "Limit")) {
        const auto& limitValues = index.of(limit);
        result.maxAlarmInput = limitValues.number("MaxAlarmInput", 1);
        result.maxNetworkAlarmInput = limitValues.number("MaxNetworkAlarmInput", 0);
    }
    readChannels(eventSupport, index, result.trackingChannels,
                 [](const NamedAttributes& ch) { return ch.flag("Tracking"); });
    if (!countsWithinLimits()) {
        result = AttributesResult();
        return false;
    }

    if (const auto cgis = capabilities.child("cgis")) {
        parseCgis(cgis);
    }
    if (spdlog::default_logger_raw()->should_log(spdlog::level::debug)) {
        logSummary();
    }
    return true;
}

bool AttributesParser::countsWithinLimits() const {
    // The device record gets one entry per alarm input, output and profile the device
    // reports, presets are offered up to MaxPreset and playback sessions counted against
    // MaxPlaybackChannels: counts no recorder has, negative ones too, refuse the reply.
    using namespace DeviceLimits;
    const auto& r = result;
    if (!Within(logPrefix, "MaxAlarmInput", r.maxAlarmInput, kMaxAlarmInputs) ||
        !Within(logPrefix, "MaxNetworkAlarmInput", r.maxNetworkAlarmInput, kMaxDeviceChannels) ||
        !Within(logPrefix, "MaxAlarmOutput", r.maxAlarmOutput, kMaxAlarmOutputs) ||
        !Within(logPrefix, "MaxPlaybackChannels", r.maxPlaybackChannels, AttributesParser::kMaxDeviceChannels)) {
        return false;
    }
    for (const auto& [number, channel] : r.mediaChannels) {
        if (!Within(logPrefix, "MaxProfile", channel.maxProfile, kMaxProfiles)) {
            return false;
        }
    }
    for (const auto& [number, channel] : r.ptzChannels) {
        if (!Within(logPrefix, "MaxPreset", channel.maxPreset, kMaxPresets)) {
            return false;
        }
    }
    return true;
}

void AttributesParser::parseCgis(const pugi::xml_node& cgis) {
    const auto cgi = [&](const char* name) { return named(cgis, "cgi", name); };

    const auto security = cgi("security");
    result.usersAddUpdate = static_cast<bool>(path(security, {"users", "add/update"}));
    result.passwordEncrypted = static_cast<bool>(path(security, {"users", "add/update", "IsPasswordEncrypted"}));

    const auto eventStatus = cgi("eventstatus");
    result.includeTimestamp = static_cast<bool>(path(eventStatus, {"eventstatus", "monitordiff", "IncludeTimestamp"}));
    result.schemaBased = static_cast<bool>(path(eventStatus, {"eventstatus", "monitordiff", "SchemaBased"}));

    const auto media = cgi("media");
    result.cameraRegister = static_cast<bool>(path(media, {"cameraregister"}));
    result.audioOutput = static_cast<bool>(path(media, {"audiooutput"}));
    result.sessionKey = static_cast<bool>(path(media, {"sessionkey"}));

    const auto ptzcontrol = cgi("ptzcontrol");
    result.normalizedSpeed = static_cast<bool>(path(ptzcontrol, {"continuous", "control", "NormalizedSpeed"}));
    const auto range = [&](const char* parameter, int& min, int& max) {
        const auto bounds = path(ptzcontrol, {"continuous", "control", parameter}).child("dataType").child("int");
        min = bounds.attribute("min").as_int();
        max = bounds.attribute("max").as_int();
    };
    range("Pan", result.panMin, result.panMax);
    range("Tilt", result.tiltMin, result.tiltMax);
    range("Zoom", result.zoomMin, result.zoomMax);
    result.areaZoomProfile = static_cast<bool>(path(ptzcontrol, {"areazoom", "control", "Profile"}));
    result.digitalAutoTrackingProfile =
        static_cast<bool>(path(ptzcontrol, {"digitalautotracking", "control", "Profile"}));

    const auto image = cgi("image");
    forEachEntry(path(image, {"imageenhancements", "set", "DefogMode"}),
                 [&](const std::string& value) { result.defogModes.push_back(value); });
    const auto defogLevel = path(image, {"imageenhancements", "set", "DefogLevel"}).child("dataType").child("int");
    result.defogLevelMin = defogLevel.attribute("min").as_int();
    result.defogLevelMax = defogLevel.attribute("max").as_int();

    forEachEntry(path(cgi("eventrules"), {"dynamicrules", "view", "Rule.#.EventSource.#.DynamicEventName"}),
                 [&](const std::string& value) { result.dynamicEventNames.push_back(value); });
    forEachEntry(path(cgi("recording"), {"timeline", "view", "Type"}),
                 [&](const std::string& value) { result.recordingTypes.push_back(convertRecordingType(value)); });
}

void AttributesParser::logSummary() const {
    const auto& r = result;
    std::ostringstream s;
    s << "[SYSTEM SUPPORT/LIMIT]\n"
      << "fwUpdate=" << r.fwUpdate << " configBackup=" << r.configBackup << " configRestore=" << r.configRestore
      << " shutdown=" << r.shutdown << " maxChannel=" << r.maxChannel << "\n";
    s << "[IO SUPPORT/LIMIT]\n"
      << "alarmOutput=" << r.alarmOutput << " aux=" << r.aux << " configurableIO=" << r.configurableIO
      << " alarmReset=" << r.alarmReset << " maxAlarmOutput=" << r.maxAlarmOutput << " maxAux=" << r.maxAux
      << " maxConfigurableIO=" << r.maxConfigurableIO << "\n";
    s << "[EVENTSOURCE SUPPORT/LIMIT]\n"
      << "alarmInput=" << r.alarmInput << " networkAlarmInput=" << r.networkAlarmInput
      << " maxAlarmInput=" << r.maxAlarmInput << " maxNetworkAlarmInput=" << r.maxNetworkAlarmInput << "\n";
    for (const auto& [channel, tracking] : r.trackingChannels) {
        s << "    channel[" << channel << "] tracking=" << tracking << "\n";
    }
    s << "[RECORDING SUPPORT/LIMIT]\n"
      << "overlapped=" << r.overlapped << " searchPeriod=" << r.searchPeriod << " searchByUTCTime=" << r.searchByUTCTime
      << " dualTrackRecording=" << r.dualTrackRecording << " manualRecordingStart=" << r.manualRecordingStart
      << " maxPlaybackChannels=" << r.maxPlaybackChannels << " playbackSpeeds=" << list(r.playbackSpeeds) << "\n";
    for (const auto& [channel, c] : r.recordingChannels) {
        s << "    channel[" << channel << "] backup=" << c.backup << " searchCalendar=" << c.searchCalendar
          << " searchTimeline=" << c.searchTimeline << " searchEvent=" << c.searchEvent << "\n";
    }
    s << "[MEDIA SUPPORT/LIMIT]\n";
    for (const auto& [channel, c] : r.mediaChannels) {
        s << "    channel[" << channel << "] channelAudioOutput=" << c.channelAudioOutput << " audioIn=" << c.audioIn
          << " videoSetting=" << c.videoSetting << " live=" << c.live << " metadata=" << c.metadata
          << " maxProfile=" << c.maxProfile << "\n";
    }
    s << "[IMAGE SUPPORT/LIMIT]\n";
    for (const auto& [channel, c] : r.imageChannels) {
        s << "    channel[" << channel << "] defog=" << c.defog << " simpleFocus=" << c.simpleFocus
          << " resetFocus=" << c.resetFocus << " autoFocus=" << c.autoFocus << " irLed=" << c.irLed << " dis=" << c.dis
          << " pIris=" << c.pIris << " iris=" << c.iris << " dewarpedView=" << c.dewarpedView
          << " profileBasedDewarpedView=" << c.profileBasedDewarpedView << " multiImager=" << c.multiImager
          << " thermalFeatures=" << c.thermalFeatures << "\n";
    }
    s << "[PTZ SUPPORT/LIMIT]\n";
    for (const auto& [channel, c] : r.ptzChannels) {
        s << "    channel[" << channel << "] realPtz=" << c.realPtz << " preset=" << c.preset << " group=" << c.group
          << " home=" << c.home << " areaZoom=" << c.areaZoom << " continuousPan=" << c.continuousPan
          << " continuousTilt=" << c.continuousTilt << " continuousZoom=" << c.continuousZoom
          << " continuousFocus=" << c.continuousFocus << " continuousIris=" << c.continuousIris
          << " panTiltOnly=" << c.panTiltOnly << " zoomOnly=" << c.zoomOnly << " maxPreset=" << c.maxPreset
          << " maxGroupCount=" << c.maxGroupCount << " auxCommands=" << list(c.auxCommands) << "\n";
    }
    s << "[EVENT STATUS CGI SUPPORT]\n"
      << "includeTimestamp=" << r.includeTimestamp << " schemaBased=" << r.schemaBased << "\n";
    s << "[MEDIA CGI SUPPORT]\n"
      << "cameraRegister=" << r.cameraRegister << " audioOutput=" << r.audioOutput << " sessionKey=" << r.sessionKey
      << "\n";
    s << "[PTZCONFIG CGI SUPPORT]\n"
      << "normalizedSpeed=" << r.normalizedSpeed << " pan=" << r.panMin << ".." << r.panMax << " tilt=" << r.tiltMin
      << ".." << r.tiltMax << " zoom=" << r.zoomMin << ".." << r.zoomMax << " areaZoomProfile=" << r.areaZoomProfile
      << " digitalAutoTrackingProfile=" << r.digitalAutoTrackingProfile << "\n";
    s << "[EVENTRULE CGI VIEW]\n"
      << "dynamicEventNames=" << list(r.dynamicEventNames) << "\n";
    VLOG_DEBUG(logPrefix.c_str(), "============== Attribute Debugging Information START ============={}{}", "\n",
               s.str());
    VLOG_DEBUG(logPrefix.c_str(), "============== Attribute Debugging Information END =============");
}

} // namespace Vantora::Device
