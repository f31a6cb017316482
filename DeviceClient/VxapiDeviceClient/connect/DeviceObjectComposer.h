#pragma once

#include "AttributesCgi.h"
#include "ConfigUriComposer.h"
#include "DeviceRecords.h"
#include "DeviceStatusEvents.h"
#include "EventSourcesCgi.h"
#include "EventStatusCgi.h"
#include "IoCgi.h"
#include "MediaCgi.h"
#include "NetworkCgi.h"
#include "RecordingCgi.h"
#include "SystemCgi.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantora::Device {

// What a configuration change makes the client send: the status event alone when present,
// else the channel event and then the profile event, each when present.
struct ConfigUriEvents {
    std::shared_ptr<DeviceStatusEvent> deviceStatusEvent;
    std::shared_ptr<ChannelStatusEvent> channelStatusEvent;
    std::shared_ptr<DeviceProfileInfoEvent> profileInfoEvent;
};

// Collects the replies of one device's connect steps and composes its Device, DeviceStatus
// and DeviceProfileInfo from them. Not locked: used only on the owning client's strand.
class DeviceObjectComposer {
public:
    void setSystemDeviceInfoView(const SystemDeviceInfoViewResult& value) { m_deviceInfo = value; }
    void setNetworkInterfaceView(const NetworkInterfaceViewResult& value) { m_networkInterfaces = value; }
    void setSystemDateView(const SystemDateViewResult& value) { m_systemDate = value; }
    void setMediaVideoSourceView(const MediaVideoSourceViewResult& value) { m_videoSources = value; }
    void setMediaVideoProfileView(const MediaVideoProfileViewResult& value) { m_videoProfiles = value; }
    void setMediaVideoProfilePolicyView(const MediaVideoProfilePolicyViewResult& value) { m_profilePolicies = value; }
    void setRecordingStorageView(const RecordingStorageViewResult& value) { m_recordingStorage = value; }
    void setRecordingGeneralView(const RecordingGeneralViewResult& value) { m_recordingGeneral = value; }
    void setAlarmOutputView(const IoAlarmOutputViewResult& value) { m_alarmOutputs = value; }
    void setAlarmInputView(const EventSourcesAlarmInputViewResult& value) { m_alarmInputs = value; }
    void setNetworkAlarmInputView(const EventSourcesNetworkAlarmInputViewResult& value) { m_networkAlarmInputs = value; }
    void setMediaAudioOutputView(const MediaAudioOutputViewResult& value) { m_audioOutputs = value; }
    void setMediaCameraRegisterView(const MediaCameraRegisterViewResult& value) { m_cameraRegistrations = value; }
    void setAttributes(const AttributesResult& value) { m_attributes = value; }
    void setEventStatusSchema(const EventStatusSchemaViewResult& value) {
        m_dynamicEventNames = value.dynamicEventNames;
    }

    // A key already held only changes holder; a new key is appended.
    void setSessionKey(const DevcieSessionKey& key);
    // Frees the first key lent to `sessionID`.
    void releaseSessionKey(const std::string& sessionID);
    const std::vector<DevcieSessionKey>& sessionKeys() const { return m_sessionKeys; }

    // The kept status takes `status`; every channel then shows no video.
    void setDisconnected(DeviceStatusType status);
    void setDeviceCertificateResult(bool sameMacAddress, std::string result);

    void rebuildDevice(const std::string& deviceID, const DeviceConnectInfo& info);
    void rebuildProfileInfo(const std::string& deviceID);
    ConfigUriEvents rebuildDeviceWithConfigUri(const std::shared_ptr<ConfigUriComposer>& change);

    void setDeviceCapability(Device::DeviceCapability& capability) const;
    void setChannelCapability(Device::Channel& channel) const;

    const Device& device() const { return m_device; }
    const DeviceStatus& status() const { return m_status; }
    const DeviceProfileInfo& profileInfo() const { return m_profileInfo; }
    const AttributesResult& attributes() const { return m_attributes; }
    const MediaVideoProfileViewResult& videoProfileView() const { return m_videoProfiles; }
    const MediaVideoProfilePolicyViewResult& videoProfilePolicyView() const { return m_profilePolicies; }
    SystemDeviceInfoViewResult deviceInfoView() const { return m_deviceInfo; }
    const std::string& certificateResult() const { return m_certificateResult; }

    bool isRecorder() const { return m_deviceInfo.deviceType == Recorder; }
    bool isCamera() const { return m_deviceInfo.deviceType == Camera; }

private:
    // Channel status of the device's channel `index` (from 0); with `needProfile` a channel
    // with video but no video profile counts as no video.
    int channelStatusOf(int index, bool needProfile) const;

    std::vector<DevcieSessionKey> m_sessionKeys;
    SystemDeviceInfoViewResult m_deviceInfo;
    NetworkInterfaceViewResult m_networkInterfaces;
    SystemDateViewResult m_systemDate;
    MediaVideoSourceViewResult m_videoSources;
    MediaVideoProfileViewResult m_videoProfiles;
    MediaVideoProfilePolicyViewResult m_profilePolicies;
    AttributesResult m_attributes;
    RecordingStorageViewResult m_recordingStorage;
    RecordingGeneralViewResult m_recordingGeneral;
    IoAlarmOutputViewResult m_alarmOutputs;
    EventSourcesAlarmInputViewResult m_alarmInputs;
    EventSourcesNetworkAlarmInputViewResult m_networkAlarmInputs;
    MediaAudioOutputViewResult m_audioOutputs;
    MediaCameraRegisterViewResult m_cameraRegistrations;
    std::vector<std::string> m_dynamicEventNames;
    std::string m_certificateResult;
    Device m_device;
    DeviceStatus m_status;
    DeviceProfileInfo m_profileInfo;
};

} // namespace Vantora::Device
