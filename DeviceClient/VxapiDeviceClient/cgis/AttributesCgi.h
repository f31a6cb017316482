#pragma once

#include "BaseCommand.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Vantora::Device {

struct RecordingChannelSupport {
    bool backup = false;
    bool searchCalendar = false;
    bool searchTimeline = false;
    bool searchEvent = false;
};

struct MediaChannelSupport {
    bool channelAudioOutput = false;
    bool audioIn = false;
    bool videoSetting = false;
    bool live = false;
    bool metadata = false;
    int maxProfile = 0;
};

struct ImageChannelSupport {
    bool defog = false;
    bool simpleFocus = false;
    bool resetFocus = false;
    bool autoFocus = false;
    bool irLed = false;
    bool dis = false;
    bool pIris = false;
    bool iris = false;
    bool dewarpedView = false;
    bool profileBasedDewarpedView = false;
    bool multiImager = false;
    bool thermalFeatures = false;
};

struct PtzChannelSupport {
    bool realPtz = false;
    bool preset = false;
    bool group = false;
    bool home = false;
    bool areaZoom = false;
    bool continuousPan = false;
    bool continuousTilt = false;
    bool continuousZoom = false;
    bool continuousFocus = false;
    bool continuousIris = false;
    bool panTiltOnly = false;
    bool zoomOnly = false;
    std::vector<std::string> auxCommands;
    int maxPreset = 0;
    int maxGroupCount = 0;
};

// What a device says it can do, from "/qjx-cgi/attributes.cgi". Channel tables are keyed by
// the device's 0-based channel number.
struct AttributesResult {
    bool fwUpdate = false;
    bool configBackup = false;
    bool configRestore = false;
    bool shutdown = false;
    int maxChannel = 0;
    bool alarmOutput = false;
    bool aux = false;
    bool configurableIO = false;
    bool alarmReset = false;
    int maxAlarmOutput = 0;
    int maxAux = 0;
    int maxConfigurableIO = 0;
    std::unordered_map<int, RecordingChannelSupport> recordingChannels;
    bool overlapped = false;
    bool searchPeriod = false;
    bool searchByUTCTime = false;
    bool dualTrackRecording = false;
    bool manualRecordingStart = false;
    std::vector<std::string> playbackSpeeds;
    int maxPlaybackChannels = 0;
    std::unordered_map<int, bool> trackingChannels;
    bool alarmInput = false;
    bool networkAlarmInput = false;
    int maxAlarmInput = 0;
    int maxNetworkAlarmInput = 0;
    std::unordered_map<int, MediaChannelSupport> mediaChannels;
    std::unordered_map<int, ImageChannelSupport> imageChannels;
    std::unordered_map<int, PtzChannelSupport> ptzChannels;

    bool usersAddUpdate = false;
    bool passwordEncrypted = false;
    std::vector<std::string> defogModes;
    int defogLevelMin = 0;
    int defogLevelMax = 0;
    bool includeTimestamp = false;
    bool schemaBased = false;
    bool cameraRegister = false;
    bool audioOutput = false;
    bool sessionKey = false;
    bool normalizedSpeed = false;
    int panMin = 0;
    int panMax = 0;
    int tiltMin = 0;
    int tiltMax = 0;
    int zoomMin = 0;
    int zoomMax = 0;
    bool areaZoomProfile = false;
    bool digitalAutoTrackingProfile = false;
    std::vector<std::string> dynamicEventNames;
    std::vector<int> recordingTypes;
};

// The capability document of a device.
class AttributesParser : public BaseCommand, public XmlParser {
public:
    // The most channels a recorder announces (MaxChannel, ChannelExpansionLimit).
    static constexpr int kMaxDeviceChannels = 256;

    AttributesParser(const std::string& logPrefix, std::shared_ptr<ResponseBase> response);

    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override;
    bool parseXml(const pugi::xml_document& document) override;

    AttributesResult result;

private:
    bool countsWithinLimits() const;
    void parseCgis(const pugi::xml_node& cgis);
    void logSummary() const;
};

} // namespace Vantora::Device
