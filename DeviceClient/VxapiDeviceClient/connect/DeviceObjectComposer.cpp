#include "DeviceObjectComposer.h"

#include "Logging.h"
#include "TextCodec.h"

#include <chrono>
#include <cstdlib>

namespace Vantora::Device {
namespace {

constexpr const char* kPrefix = "[VxapiClient] ";

std::int64_t nowMsec() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int codecOf(const std::string& encodingType) {
    const std::string type = Library::ToLowerAscii(encodingType);
    if (type == "mjpeg") {
        return 3;
    }
    if (type == "h264") {
        return 2;
    }
    if (type == "h265") {
        return 1;
    }
    if (type == "mpeg4") {
        return 4;
    }
    return 0;
}

// "-8x" -> -8, " 2x " -> 2; a text that is not a whole number gives -1.
float playbackSpeedOf(std::string text) {
    std::string stripped;
    for (char c : text) {
        if (c != 'x') {
            stripped += c;
        }
    }
    stripped = std::string(Library::Trim(stripped));
    if (stripped.empty()) {
        return -1.0f;
    }
    char* end = nullptr;
    const float value = std::strtof(stripped.c_str(), &end);
    if (end != stripped.c_str() + stripped.size()) {
        return -1.0f;
    }
    return value;
}

void copySettings(VideoProfile& profile, const MediaVideoProfileViewResult::VideoProfileInfo& info) {
    profile.name = info.name;
    profile.codec = codecOf(info.encodingType);
    profile.width = info.width;
    profile.height = info.height;
    profile.frameRate = info.frameRate;
    profile.bitrate = info.bitrate;
    profile.compressionLevel = info.compressionLevel;
    profile.govLength = info.govLength;
    profile.codecProfile = info.codecProfile;
    profile.bitrateControlType = info.bitrateControlType;
}

void logProfile(const VideoProfile& p) {
    if (spdlog::default_logger_raw()->should_log(spdlog::level::debug)) {
        VLOG_DEBUG(kPrefix, "DEVICE={}, CHANNEL={}, PROFILE={}, NAME={}, ALIAS({}:{}), CODEC={}, Resolution={}x{}, Framerate={}",
                   p.deviceID, p.channelID, p.profileID, p.name, p.aliasID, p.aliasName, p.codec, p.width, p.height,
                   p.frameRate);
    }
}

template <typename Map>
const typename Map::mapped_type* find(const Map& map, int key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

} // namespace

void DeviceObjectComposer::setSessionKey(const DevcieSessionKey& key) {
    for (auto& held : m_sessionKeys) {
        if (held.sessionKey == key.sessionKey) {
            held.sessionID = key.sessionID;
            return;
        }
    }
    m_sessionKeys.push_back(key);
}

void DeviceObjectComposer::releaseSessionKey(const std::string& sessionID) {
    for (auto& held : m_sessionKeys) {
        if (held.sessionID == sessionID) {
            held.sessionID.clear();
            return;
        }
    }
}

void DeviceObjectComposer::setDisconnected(DeviceStatusType status) {
    m_status.status = status;
    for (auto& [id, channel] : m_status.channelStatuses) {
        channel.status = 0;
    }
}

void DeviceObjectComposer::setDeviceCertificateResult(bool sameMacAddress, std::string result) {
    VLOG_DEBUG(kPrefix, "DeviceObjectComposer::setDeviceCertificateResult sameMacAddress{} tempResult:{}",
               sameMacAddress, result);
    if (result == "Xqv device certified") {
        m_certificateResult =
            sameMacAddress ? "Device is certified" : "Device certicate's macaddress is invalid";
    } else {
        m_certificateResult = std::move(result);
    }
    VLOG_DEBUG(kPrefix, "DeviceObjectComposer::setDeviceCertificateResult finalResult:{}", m_certificateResult);
}

int DeviceObjectComposer::channelStatusOf(int index, bool needProfile) const {
    if (isCamera()) {
        return 2;
    }
    const auto* source = find(m_videoSources.channels, index);
    if (source == nullptr) {
        return 0;
    }
    const std::string state = Library::ToLowerAscii(source->state);
    int status = 0;
    if (state == "off") {
        status = isRecorder() ? 0 : 3;
    } else if (state.empty() || state == "on" || state == "plugin") {
        status = 2;
    } else if (state == "covert1" || state == "covert2" || state == "deactive") {
        status = 3;
    }
    if (needProfile && status == 2 && m_videoProfiles.channels.count(index) == 0) {
        status = 0;
    }
    return status;
}

void DeviceObjectComposer::rebuildDevice(const std::string& deviceID, const DeviceConnectInfo& info) {
    const auto start = std::chrono::steady_clock::now();
    VLOG_DEBUG(kPrefix, "[CONFIG] rebuildDeviceObject() START, uuid={}", deviceID);

    Device device;
    device.deviceID = deviceID;
    device.connectInfo = info;
    device.model = m_deviceInfo.model;
    device.deviceName = m_deviceInfo.deviceName;
    device.macAddress = m_deviceInfo.connectedMacAddress;
    device.firmwareVersion = m_deviceInfo.firmwareVersion;
    device.deviceType = m_deviceInfo.deviceType;
    device.supportWebSocket = m_deviceInfo.isSupportedWebsocket;
    device.certificateResult = m_certificateResult;
    DeviceStatus status;
    status.deviceID = deviceID;
    status.status = Connected;

    setDeviceCapability(device.deviceCapabilities);

    for (int i = 0; i < m_attributes.maxChannel; ++i) {
        Device::Channel channel;
        channel.deviceID = deviceID;
        channel.channelID = std::to_string(i + 1);
        ChannelStatus channelStatus;
        channelStatus.deviceID = deviceID;
        channelStatus.channelID = channel.channelID;
        channelStatus.status = channelStatusOf(i, true);
        if (!isCamera()) {
            if (const auto* source = find(m_videoSources.channels, i)) {
                channel.channelName = source->name;
                VLOG_DEBUG(kPrefix, "[CONFIG] rebuildDevice() START, name={} status={} source={}", source->name,
                           channelStatus.status, source->state);
            }
        }
        setChannelCapability(channel);
        if (isRecorder() && m_networkAlarmInputs.channels.count(i) != 0) {
            channel.networkAlarmInputs.emplace("1", Device::Channel::ChannelInput{deviceID, channel.channelID, "1"});
        }
        const std::string id = channel.channelID;
        device.channels.emplace(id, std::move(channel));
        status.channelStatuses.emplace(id, std::move(channelStatus));
    }
    for (const auto& [number, input] : m_alarmInputs.alarmInputs) {
        const std::string id = std::to_string(number);
        device.deviceInputs[id] = Device::DeviceInput{deviceID, id};
    }
    for (const auto& [number, output] : m_alarmOutputs.alarmOutputs) {
        const std::string id = std::to_string(number);
        device.deviceOutputs[id] = Device::DeviceOutput{deviceID, id, output.type == "Alarmout" ? 0 : 1};
    }
    rebuildProfileInfo(deviceID);
    m_device = std::move(device);
    m_status = std::move(status);

    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    VLOG_DEBUG(kPrefix,
               "[CONFIG] rebuildDeviceObject() Elapsed: {:.3} seconds, channel={}, deviceInput={}, deviceOutput={}",
               elapsed.count(), m_device.channels.size(), m_device.deviceInputs.size(), m_device.deviceOutputs.size());
}

void DeviceObjectComposer::setDeviceCapability(Device::DeviceCapability& cap) const {
    const auto& a = m_attributes;
    cap.supportConfigBackup = a.configBackup;
    cap.supportConfigRestore = a.configRestore;
    cap.supportFirmwareUpdate = a.fwUpdate;
    cap.supportUserUpdate = a.usersAddUpdate;
    cap.supportManualRecording = a.manualRecordingStart;
    cap.supportSearchByUTCTime = a.searchByUTCTime;
    cap.supportSearchPeriod = a.searchPeriod;
    cap.supportDualTrackRecording = a.dualTrackRecording;
    cap.supportPlaybackSpeed = !a.playbackSpeeds.empty();
    cap.isRecorder = isRecorder();
    cap.isNonRecorder = !isRecorder();
    for (const auto& speed : a.playbackSpeeds) {
        cap.playbackSpeeds.push_back(playbackSpeedOf(speed));
    }
    const auto& names = m_dynamicEventNames.empty() ? a.dynamicEventNames : m_dynamicEventNames;
    cap.dynamicEventNames.insert(cap.dynamicEventNames.end(), names.begin(), names.end());
    cap.recordingTypes.insert(cap.recordingTypes.end(), a.recordingTypes.begin(), a.recordingTypes.end());
}

void DeviceObjectComposer::setChannelCapability(Device::Channel& ch) const {
    int number = 0;
    char* end = nullptr;
    const long parsed = std::strtol(ch.channelID.c_str(), &end, 10);
    if (end != ch.channelID.c_str() && parsed > INT32_MIN && parsed <= INT32_MAX) {
        number = static_cast<int>(parsed);
    }
    const int index = number > 0 ? number - 1 : 0;
    const auto& a = m_attributes;
    static const MediaChannelSupport kNoMedia;
    static const RecordingChannelSupport kNoRecording;
    static const PtzChannelSupport kNoPtz;
    static const ImageChannelSupport kNoImage;
    const auto* media = find(a.mediaChannels, index);
    const auto* recording = find(a.recordingChannels, index);
    const auto* ptz = find(a.ptzChannels, index);
    const auto* image = find(a.imageChannels, index);
    const auto* tracking = find(a.trackingChannels, index);
    const auto& m = media ? *media : kNoMedia;
    const auto& r = recording ? *recording : kNoRecording;
    const auto& p = ptz ? *ptz : kNoPtz;
    const auto& im = image ? *image : kNoImage;

    ch.supportLive = m.live;
    ch.supportAudioIn = m.audioIn;
    ch.supportAudioOut = m.channelAudioOutput;
    ch.supportPlayback = r.searchTimeline;
    ch.supportTimeline = r.searchTimeline;
    ch.supportBackup = r.backup;
    ch.supportDualStreamPlayback = a.dualTrackRecording;
    ch.supportPanTilt = p.continuousPan && p.continuousTilt;
    ch.supportZoom = p.continuousZoom;
    ch.supportFocus = p.continuousFocus;
    ch.supportIris = p.continuousIris;
    ch.supportPtzHome = p.home;
    ch.supportAreaZoom = p.areaZoom;
    ch.supportPreset = p.preset;
    ch.ptzAuxCommands = p.auxCommands;
    ch.supportAutoTracking = tracking ? *tracking : false;
    ch.supportSimpleFocus = im.simpleFocus;
    ch.supportResetFocus = im.resetFocus;
    ch.supportAutoFocus = im.autoFocus;
    ch.supportDefog = im.defog;
}

void DeviceObjectComposer::rebuildProfileInfo(const std::string& deviceID) {
    VLOG_DEBUG(kPrefix, "[CONFIG] rebuildProfileInfo(), deviceID={}", deviceID);
    DeviceProfileInfo info;
    info.deviceID = deviceID;
    if (isRecorder()) {
        struct Alias {
            const char* id;
            const char* name;
            std::int32_t MediaVideoProfilePolicyViewResult::VideoProfilePolicyInfo::*profile;
        };
        using Policy = MediaVideoProfilePolicyViewResult::VideoProfilePolicyInfo;
        static const Alias kAliases[] = {
            {"1", "Record", &Policy::recordProfile},
            {"2", "Live", &Policy::liveProfile},
            {"3", "Remote", &Policy::networkProfile},
        };
        for (const auto& [channelNumber, policy] : m_profilePolicies.channels) {
            const std::string channelID = std::to_string(static_cast<long long>(channelNumber) + 1);
            const auto profiles = m_videoProfiles.channels.find(channelNumber);
            if (profiles == m_videoProfiles.channels.end()) {
                VLOG_INFO(kPrefix, "deviceUUID={}, Can not find profileview in channel={}", deviceID, channelNumber);
                continue;
            }
            for (std::size_t position = 0; position < 3; ++position) {
                const Alias& alias = kAliases[position];
                const std::int32_t number = policy.*alias.profile;
                VLOG_DEBUG(kPrefix, "[CONFIG] rebuildProfileInfo= {} - {}, deviceID={}, channel={}", position, number,
                           deviceID, channelID);
                VideoProfile profile;
                profile.deviceID = deviceID;
                profile.channelID = channelID;
                profile.profileID = std::to_string(number);
                profile.aliasID = alias.id;
                profile.aliasName = alias.name;
                const auto found = profiles->second.find(number);
                if (found != profiles->second.end()) {
                    copySettings(profile, found->second);
                } else {
                    VLOG_INFO(kPrefix, "Can not find profileID={}", number);
                }
                logProfile(profile);
                info.profiles[channelID][alias.id] = std::move(profile);
            }
        }
    } else {
        for (const auto& [channelNumber, profiles] : m_videoProfiles.channels) {
            const std::string channelID = std::to_string(static_cast<long long>(channelNumber) + 1);
            for (const auto& [number, settings] : profiles) {
                VideoProfile profile;
                profile.deviceID = deviceID;
                profile.channelID = channelID;
                profile.profileID = std::to_string(number);
                profile.aliasID = profile.profileID;
                copySettings(profile, settings);
                logProfile(profile);
                info.profiles[channelID][profile.aliasID] = std::move(profile);
            }
        }
    }
    m_profileInfo = std::move(info);
}

ConfigUriEvents DeviceObjectComposer::rebuildDeviceWithConfigUri(const std::shared_ptr<ConfigUriComposer>& change) {
    ConfigUriEvents events;
    if (!change) {
        return events;
    }
    const std::string deviceID = m_device.deviceID;
    VLOG_DEBUG(kPrefix, "[CONFIG] DeviceObjectComposer::rebuildDeviceWithConfigUri() START, uuid={}", deviceID);
    std::shared_ptr<DeviceStatusEvent> statusEvent;
    std::shared_ptr<ChannelStatusEvent> channelEvent;
    std::shared_ptr<DeviceProfileInfoEvent> profileEvent;

    if (change->systemDateView) {
        VLOG_DEBUG(kPrefix, "[CONFIG] DATE UPDATE, uuid={}", deviceID);
    }
    if (change->attributes) {
        VLOG_DEBUG(kPrefix, "[CONFIG] ATTRIBUTE UPDATE, uuid={}", deviceID);
        statusEvent = std::make_shared<DeviceStatusEvent>();
        m_attributes = *change->attributes;
    }
    if (change->videoSourceView) {
        VLOG_DEBUG(kPrefix, "[CONFIG] VIDEO SOURCE UPDATE, uuid={}", deviceID);
        m_videoSources = *change->videoSourceView;
        if (!change->attributes) {
            channelEvent = std::make_shared<ChannelStatusEvent>();
        }
    }
    if (change->videoProfileView) {
        VLOG_DEBUG(kPrefix, "[CONFIG] VIDEO PROFILE UPDATE, uuid={}", deviceID);
        m_videoProfiles = *change->videoProfileView;
    }
    if (change->videoProfilePolicyView) {
        VLOG_DEBUG(kPrefix, "[CONFIG] VIDEO PROFILE POLICY UPDATE, uuid={}", deviceID);
        m_profilePolicies = *change->videoProfilePolicyView;
    }
    if ((change->videoProfileView || change->videoProfilePolicyView) && !change->attributes) {
        profileEvent = std::make_shared<DeviceProfileInfoEvent>();
    }
    if (change->recordingStorageView) {
        VLOG_DEBUG(kPrefix, "[CONFIG] RECORDING STORAGE UPDATE, uuid={}", deviceID);
        m_recordingStorage = *change->recordingStorageView;
    }
    if (change->recordingGeneralView) {
        VLOG_DEBUG(kPrefix, "[CONFIG] RECORDING GENERAL UPDATE, uuid={}", deviceID);
        m_recordingGeneral = *change->recordingGeneralView;
    }

    if (statusEvent) {
        VLOG_DEBUG(kPrefix, "[CONFIG] NEW DEVICE STATUS EVENT, uuid={}", deviceID);
        rebuildDevice(deviceID, m_device.connectInfo);
        statusEvent->deviceID = deviceID;
        statusEvent->device = m_device;
        statusEvent->deviceStatus = m_status;
        statusEvent->profileInfo = m_profileInfo;
        statusEvent->serviceUtcTimeMsec = nowMsec();
        events.deviceStatusEvent = std::move(statusEvent);
        return events;
    }
    if (profileEvent) {
        VLOG_DEBUG(kPrefix, "[CONFIG] NEW PROFILE INFO EVENT, uuid={}", deviceID);
        rebuildProfileInfo(deviceID);
        profileEvent->deviceID = deviceID;
        profileEvent->profileInfo = m_profileInfo;
        profileEvent->serviceUtcTimeMsec = nowMsec();
        events.profileInfoEvent = std::move(profileEvent);
    }
    if (channelEvent) {
        const bool needProfile = static_cast<bool>(events.profileInfoEvent);
        for (int i = 0; i < m_attributes.maxChannel; ++i) {
            const std::string id = std::to_string(i + 1);
            auto kept = m_status.channelStatuses.find(id);
            if (kept == m_status.channelStatuses.end()) {
                ChannelStatus fresh;
                fresh.deviceID = deviceID;
                fresh.channelID = id;
                kept = m_status.channelStatuses.emplace(id, fresh).first;
            }
            const int newStatus = channelStatusOf(i, needProfile);
            if (newStatus == kept->second.status) {
                continue;
            }
            ChannelStatus entry;
            entry.deviceID = deviceID;
            entry.channelID = id;
            entry.status = newStatus;
            if (newStatus == 2 || newStatus == 4) {
                Device::Channel channel;
                channel.deviceID = deviceID;
                channel.channelID = id;
                setChannelCapability(channel);
                if (isRecorder()) {
                    auto& keptChannel = m_device.channels[id];
                    if (keptChannel.channelID.empty()) {
                        keptChannel.deviceID = deviceID;
                        keptChannel.channelID = id;
                    }
                    channel.networkAlarmInputs = keptChannel.networkAlarmInputs;
                }
                entry.channel = channel;
                m_device.channels[id] = std::move(channel);
            }
            channelEvent->channelStatuses[id] = std::move(entry);
            ChannelStatus keptEntry;
            keptEntry.deviceID = deviceID;
            keptEntry.channelID = id;
            keptEntry.status = newStatus;
            kept->second = std::move(keptEntry);
        }
        channelEvent->deviceID = deviceID;
        channelEvent->serviceUtcTimeMsec = nowMsec();
        VLOG_DEBUG(kPrefix, "[CONFIG] NEW CHANNEL STATUS EVENT, uuid={}, num_channels={}", deviceID,
                   channelEvent->channelStatuses.size());
        if (!channelEvent->channelStatuses.empty()) {
            events.channelStatusEvent = std::move(channelEvent);
        }
    }
    return events;
}

} // namespace Vantora::Device
