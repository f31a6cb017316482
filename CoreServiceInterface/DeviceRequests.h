#pragma once

#include "DeviceRecords.h"
#include "ServiceRecords.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vantora::Media {
class MediaSourceFrameBase;
}

// The request and answer records of the 34 device operations, in the order of IDeviceClient.
// Channel ids are 1-based decimal text, as in Device::Channel; times are milliseconds
// since 1970-01-01 UTC.
namespace Vantora::Device {

// ---- connect and disconnect ----

struct DeviceConnectRequest : DeviceRequestBase {
    // The connect registers a new device: a relayed P2P tunnel is accepted for now.
    bool addingDevice = false;
    // The connect may add the client's own low-resolution profile to a device that is not a
    // recorder; a recorder's own configuration is never changed by a connect.
    bool createLowProfile = false;
    // Read by the service only: reach the device through DDNS first.
    bool resetConnectedType = true;
    DeviceConnectInfo connectInfo;
};

struct DeviceConnectResponse : ResponseBase {
    Device device;
    DeviceStatus deviceStatus;
    DeviceProfileInfo deviceProfileInfo;
};

// Never answered by a device client: the outcome arrives as a DeviceStatusEvent.
struct DeviceDisconnectRequest : DeviceRequestBase {};

// ---- media and talk ----

// Scoped: its names are too common for the namespace.
enum class ControlType : std::int32_t {
    Pause = 0,
    Play = 1,
    StepForward = 2,
    StepBackward = 3,
};

struct MediaRequestInfo {
    StreamType streamType{};
    std::string profileId; // the device's profile number; may be empty
    std::function<void(const std::shared_ptr<Media::MediaSourceFrameBase>&)> mediaStreamHandler;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0; // 0: no end
    std::int32_t trackId = -1; // overlapped-recording track; -1 none
    std::string sessionId;     // viewing session grouping playback and backup opens
    float speed = 1.0f;
};

struct DeviceMediaOpenRequest : DeviceRequestBase {
    std::string channelID;
    std::string mediaID; // the caller's own id of this open
    MediaRequestInfo mediaRequestInfo;
};

struct DeviceMediaCloseRequest : DeviceRequestBase {
    std::string channelID;
    std::string mediaID;
    // An export's close: its file could not be made, which its audit entry tells.
    bool exportFailed = false;
};

struct DeviceMediaControlRequest : DeviceRequestBase {
    std::string channelID;
    std::string mediaID;
    ControlType controlType = ControlType::Pause;
    float speed = 0.0f;
    std::int64_t time = 0;
};

struct DeviceTalkRequest : DeviceRequestBase {
    std::string channelID;
    bool talkStart = false;
};

// Never answered.
struct DeviceSendTalkDataRequest : DeviceRequestBase {
    std::string channelID;
    std::shared_ptr<Media::MediaSourceFrameBase> talkData;
};

// ---- recording search ----

struct ChannelTimeline {
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::int32_t type = 0; // RecordingType bits
};

using RecordedDays = std::array<bool, 31>; // element i is day i + 1 of the month
using ChannelTimelines =
    std::unordered_map<std::string, std::unordered_map<std::int32_t, std::vector<ChannelTimeline>>>;

struct DeviceGetOverlappedIdRequest : DeviceRequestBase {
    std::vector<std::string> channelIDList;
    std::int64_t fromDate = 0;
    std::int64_t toDate = 0;
};

struct DeviceGetOverlappedIdResponse : ResponseBase {
    std::vector<std::int32_t> overlappedIDList;
    std::unordered_map<std::string, std::vector<std::int32_t>> channelOverlappedIDList;
};

struct DeviceCalendarSearchRequest : DeviceRequestBase {
    std::int64_t month = 0; // any moment of the month; 0 none
    std::vector<std::string> channelIDList;
    std::string primaryDeviceIPAddress; // empty: not sent
    bool ignoreChannelBasedResults = false;
};

struct DeviceCalendarSearchResponse : ResponseBase {
    RecordedDays recordedDays{};
    std::unordered_map<std::string, RecordedDays> channelRecordedDays;
};

struct DeviceGetTimelineRequest : DeviceRequestBase {
    std::int64_t fromDate = 0;
    std::int64_t toDate = 0;
    std::int32_t overlappedID = -1; // -1 none
    std::vector<std::string> channelIDList;
    std::string primaryDeviceIPAddress;
};

struct DeviceGetTimelineResponse : ResponseBase {
    ChannelTimelines channelTimelines;
};

struct DeviceGetRecordingPeriodRequest : DeviceRequestBase {};

struct DeviceGetRecordingPeriodResponse : ResponseBase {
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
};

struct DeviceGetAllPeriodTimelineRequest : DeviceRequestBase {
    std::vector<std::string> channelIDList;
    std::int64_t baseTime = 0; // 0 none; needed only when months are searched by calendar
    std::int32_t monthCount = 0;
};

struct DeviceGetAllPeriodTimelineResponse : ResponseBase {
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::vector<std::int32_t> overlappedIDList;
    std::unordered_map<std::string, std::vector<std::int32_t>> channelOverlappedIDList;
    ChannelTimelines channelTimelines;
};

// ---- maintenance ----

// Changes the password of the device account the client is connected with.
struct DeviceChangeUserPasswordRequest : DeviceRequestBase {
    std::string password;
};

struct DeviceSnapshotRequest : DeviceRequestBase {
    std::string channelID;
};

struct DeviceSnapshotResponse : ResponseBase {
    std::string format;
    std::vector<std::uint8_t> image;
};

struct DeviceConfigBackupRequest : DeviceRequestBase {
    std::string filePath; // local file receiving the configuration
};

struct DeviceConfigRestoreRequest : DeviceRequestBase {
    bool excludeNetwork = true; // the device keeps its network settings
    std::string filePath;
};

struct DeviceFirmwareUpdateRequest : DeviceRequestBase {
    std::string filePath;
    bool stop = false; // cancel the update running on the device; the path is then empty
};

// Answered once per progress report, with isContinue set on all but the last.
struct DeviceFirmwareUpdateResponse : ResponseBase {
    std::int32_t progressStatus = 0; // 0 sending, 1 device acknowledged, 2 other stage
    std::int32_t percent = 0;
};

// ---- PTZ, focus, presets ----

struct DevicePTZContinuousRequest : DeviceRequestBase {
    std::string channelID;
    std::int32_t pan = 0; // speeds -100..100, 0 none
    std::int32_t tilt = 0;
    std::int32_t zoom = 0;
    std::int32_t viewModeType = 0; // 0 none, 1 panorama, 2 double panorama
    std::int32_t subViewIndex = 0;
};

struct DevicePTZFocusRequest : DeviceRequestBase {
    std::string channelID;
    std::int32_t focusCommand = 0; // 1 near, 2 far, 3 stop
};

struct DevicePTZStopRequest : DeviceRequestBase {
    std::string channelID;
};

struct DeviceImageFocusModeRequest : DeviceRequestBase {
    std::string channelID;
    std::int32_t focusMode = 0; // 1 simple focus, 2 reset, 3 auto focus
};

struct DeviceGetPresetRequest : DeviceRequestBase {
    std::string channelID;
};

struct DeviceGetPresetResponse : ResponseBase {
    std::int32_t maxPreset = 0;
    std::map<std::uint32_t, std::string> presets; // number -> name
};

struct DeviceAddPresetRequest : DeviceRequestBase {
    std::string channelID;
    std::uint32_t preset = 0;
    std::string name;
    std::int32_t subViewIndex = 0;
};

struct DeviceRemovePresetRequest : DeviceRequestBase {
    std::string channelID;
    std::uint32_t preset = 0;
};

struct DeviceMovePresetRequest : DeviceRequestBase {
    std::string channelID;
    std::uint32_t preset = 0;
    std::int32_t subViewIndex = 0;
};

struct DevicePTZAuxControlRequest : DeviceRequestBase {
    std::string channelID;
    std::string auxCommand;
};

struct DeviceAreaZoomRequest : DeviceRequestBase {
    std::string channelID;
    std::int32_t profile = 0;
    // Corners of the area in the coordinates of a tile of tileWidth x tileHeight.
    std::int32_t x1 = 0;
    std::int32_t y1 = 0;
    std::int32_t x2 = 0;
    std::int32_t y2 = 0;
    std::int32_t tileWidth = 0;
    std::int32_t tileHeight = 0;
};

// ---- tracking, image, alarm outputs ----

struct DeviceGetAutoTrackingRequest : DeviceRequestBase {
    std::string channelID;
};

struct DeviceGetAutoTrackingResponse : ResponseBase {
    bool enable = false;
};

struct DeviceSetAutoTrackingRequest : DeviceRequestBase {
    std::string channelID;
    bool enable = false;
};

struct DeviceSetDigitalAutoTrackingRequest : DeviceRequestBase {
    std::string channelID;
    std::int32_t profile = 0;
    bool start = false;
};

struct DeviceSetTargetLockCoordinateRequest : DeviceRequestBase {
    std::string channelID;
    std::uint32_t x = 0;
    std::uint32_t y = 0;
};

enum class DefogMode : std::int32_t {
    Off = 0,
    Auto = 1,
    Manual = 2,
};

struct DeviceGetDefogRequest : DeviceRequestBase {
    std::string channelID;
};

struct DeviceGetDefogResponse : ResponseBase {
    DefogMode defogMode = DefogMode::Off;
    std::int32_t defogLevel = 0;
};

struct DeviceSetDefogRequest : DeviceRequestBase {
    std::string channelID;
    DefogMode defogMode = DefogMode::Off;
    std::int32_t defogLevel = 0;
};

struct DeviceSetAlarmOutputRequest : DeviceRequestBase {
    std::string alarmOutputID; // the device's own output number
    bool on = false;
};

} // namespace Vantora::Device
