#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Texts the system stores in its log database and compares at run time, byte for byte
// (case-sensitive, no trimming), irregular spellings included. Inline variables: they are
// initialised before any later static of a file that includes this header, so static
// tables elsewhere may be built from them.
namespace Vantora::Core {

// Action types of the audit log (its ACTION_TYPE column).
namespace AuditLogTypeNames {
inline const std::string UserLogin = "User Login";
inline const std::string BackupSettings = "Backup Settings";
inline const std::string RestoreSettings = "Restore Settings";
inline const std::string InitializeSettings = "Initialize Settings";
inline const std::string LogSettings = "Log Settings";
inline const std::string UserSettings = "User Settings";
inline const std::string UserGroupSettings = "User Group Settings";
inline const std::string EventRuleSettings = "Event Rule Settings";
inline const std::string ScheduleSettings = "Schedule Settings";
inline const std::string DeviceSettings = "Device Settings";
inline const std::string ChannelSettings = "Channel Settings";
inline const std::string DeviceStatus = "Device Status";
inline const std::string PTZControl = "PTZ Control";
inline const std::string WatchingLive = "Watching Live";
inline const std::string WatchingPlayback = "Watching Playback";
inline const std::string ExportingVideo = "Exporting Video";

inline const std::vector<std::string> All = {
    UserLogin,       BackupSettings,    RestoreSettings,  InitializeSettings,
    LogSettings,     UserSettings,      UserGroupSettings, EventRuleSettings,
    ScheduleSettings, DeviceSettings,   ChannelSettings,  DeviceStatus,
    PTZControl,      WatchingLive,      WatchingPlayback, ExportingVideo,
};
} // namespace AuditLogTypeNames

namespace EventTypeNames {

// System events that recorders report. The short "SDFull", "SDFail" and "LowFps" are
// event names of their own beside the prefixed ones.
namespace DeviceSystemEventNames {
inline const std::string DualSMPSFail = "SystemEvent.DualSMPSFail";
inline const std::string ConfigChange = "SystemEvent.ConfigChange";
inline const std::string TimeChange = "SystemEvent.TimeChange";
inline const std::string FactoryReset = "SystemEvent.FactoryReset";
inline const std::string ConfigurationRestore = "SystemEvent.ConfigurationRestore";
inline const std::string FanError = "SystemEvent.FanError";
inline const std::string CPUFanError = "SystemEvent.CPUFanError";
inline const std::string FrameFanError = "SystemEvent.FrameFanError";
inline const std::string LeftFanError = "SystemEvent.LeftFanError";
inline const std::string RightFanError = "SystemEvent.RightFanError";
inline const std::string HDDFull = "SystemEvent.HDDFull";
inline const std::string SDFull = "SystemEvent.SDFull";
inline const std::string ShortSDFull = "SDFull";
inline const std::string NASFull = "SystemEvent.NASFull";
inline const std::string HDDNone = "SystemEvent.HDDNone";
inline const std::string HDDFail = "SystemEvent.HDDFail";
inline const std::string SDFail = "SystemEvent.SDFail";
inline const std::string NASFail = "SystemEvent.NASFail";
inline const std::string ShortSDFail = "SDFail";
inline const std::string HDDError = "SystemEvent.HDDError";
inline const std::string RAIDDegrade = "SystemEvent.RAIDDegrade";
inline const std::string RAIDRebuildStart = "SystemEvent.RAIDRebuildStart";
inline const std::string RAIDFail = "SystemEvent.RAIDFail";
inline const std::string iSCSIDisconnect = "SystemEvent.iSCSIDisconnect";
inline const std::string NASDisconnect = "SystemEvent.NASDisconnect";
inline const std::string RecordFiltering = "SystemEvent.RecordFiltering";
inline const std::string RecordingError = "SystemEvent.RecordingError";
inline const std::string CpuOverload = "SystemEvent.CpuOverload";
inline const std::string NetTxTrafficOverflow = "SystemEvent.NetTxTrafficOverflow";
inline const std::string NetCamTrafficOverFlow = "SystemEvent.NetCamTrafficOverFlow";
inline const std::string VPUError = "SystemEvent.VPUError";
inline const std::string MemoryError = "SystemEvent.MemoryError";
inline const std::string LowFps = "SystemEvent.LowFps";
inline const std::string ShortLowFps = "LowFps";
inline const std::string NewFWAvailable = "SystemEvent.NewFWAvailable";

inline const std::vector<std::string> All = {
    DualSMPSFail,   ConfigChange,         TimeChange,    FactoryReset,  ConfigurationRestore,
    FanError,       CPUFanError,          FrameFanError, LeftFanError,  RightFanError,
    HDDFull,        SDFull,               ShortSDFull,   NASFull,       HDDNone,
    HDDFail,        SDFail,               NASFail,       ShortSDFail,   HDDError,
    RAIDDegrade,    RAIDRebuildStart,     RAIDFail,      iSCSIDisconnect, NASDisconnect,
    RecordFiltering, RecordingError,      CpuOverload,   NetTxTrafficOverflow, NetCamTrafficOverFlow,
    VPUError,       MemoryError,          LowFps,        ShortLowFps,   NewFWAvailable,
};
} // namespace DeviceSystemEventNames

// Events of a camera channel.
namespace ChannelEventNames {
inline const std::string MotionDetection = "MotionDetection";
inline const std::string FaceDetection = "FaceDetection";
inline const std::string Videoloss = "Videoloss";
inline const std::string VideolossStart = "Videoloss.Start";
inline const std::string VideolossEnd = "Videoloss.End";
inline const std::string Tampering = "Tampering";
inline const std::string AudioDetection = "AudioDetection";
inline const std::string VideoAnalytics = "VideoAnalytics";
inline const std::string VideoAnalyticsPassing = "VideoAnalytics.Passing";
inline const std::string VideoAnalyticsIntrusion = "VideoAnalytics.Intrusion";
inline const std::string VideoAnalyticsEntering = "VideoAnalytics.Entering";
inline const std::string VideoAnalyticsExiting = "VideoAnalytics.Exiting";
inline const std::string VideoAnalyticsAppearing = "VideoAnalytics.Appearing";
inline const std::string VideoAnalyticsDisappearing = "VideoAnalytics.Disappearing";
inline const std::string VideoAnalyticsLoitering = "VideoAnalytics.Loitering";
inline const std::string Tracking = "Tracking";
inline const std::string TrackingStart = "Tracking.Start";
inline const std::string TrackingEnd = "Tracking.End";
inline const std::string DefocusDetection = "DefocusDetection";
inline const std::string FogDetection = "FogDetection";
inline const std::string AudioAnalytics = "AudioAnalytics";
inline const std::string AudioAnalyticsScream = "AudioAnalytics.Scream";
inline const std::string AudioAnalyticsGunshot = "AudioAnalytics.Gunshot";
inline const std::string AudioAnalyticsExplosion = "AudioAnalytics.Explosion";
inline const std::string AudioAnalyticsGlassBreak = "AudioAnalytics.GlassBreak";
inline const std::string NetworkAlarmInput = "NetworkAlarmInput";
inline const std::string AlarmInput = "AlarmInput";
inline const std::string CustomButton = "CustomButton";
inline const std::string AlertAlarm = "AlertAlarm";
inline const std::string DynamicEvent = "DynamicEvent";

inline const std::vector<std::string> All = {
    MotionDetection,        FaceDetection,          Videoloss,
    VideolossStart,         VideolossEnd,           Tampering,
    AudioDetection,         VideoAnalytics,         VideoAnalyticsPassing,
    VideoAnalyticsIntrusion, VideoAnalyticsEntering, VideoAnalyticsExiting,
    VideoAnalyticsAppearing, VideoAnalyticsDisappearing, VideoAnalyticsLoitering,
    Tracking,               TrackingStart,          TrackingEnd,
    DefocusDetection,       FogDetection,           AudioAnalytics,
    AudioAnalyticsScream,   AudioAnalyticsGunshot,  AudioAnalyticsExplosion,
    AudioAnalyticsGlassBreak, NetworkAlarmInput,    AlarmInput,
    CustomButton,           AlertAlarm,             DynamicEvent,
};

// The events the device client reports as two types, one for the start and one for the
// end; a start and its end are states of one event.
inline const std::vector<std::pair<std::string, std::string>> StartEndPairs = {
    {VideolossStart, VideolossEnd},
    {TrackingStart, TrackingEnd},
};
} // namespace ChannelEventNames

// System events the service raises itself; the device-status ones name a change to the
// DeviceStatusType value in the comment.
namespace ServiceSystemEventNames {
inline const std::string FirmwareUpgrade = "SystemEvent.CoreService.FirmwareUpgrade";
inline const std::string DeviceConnected = "SystemEvent.CoreService.DeviceConnected"; // 4
inline const std::string DeviceDisconnectedByService =
    "SystemEvent.CoreService.DeviceDisconnectedByService"; // 0
inline const std::string DeviceDisconnectedWithError =
    "SystemEvent.CoreService.DeviceDisconnectedWithError"; // 1
inline const std::string DeviceDisconnectedWithUnauthorized =
    "SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized"; // 3
inline const std::string DeviceDisconnectedWithRestriction =
    "SystemEvent.CoreService.DeviceDisconnectedWithRestriction"; // 2

inline const std::vector<std::string> All = {
    FirmwareUpgrade,
    DeviceConnected,
    DeviceDisconnectedByService,
    DeviceDisconnectedWithError,
    DeviceDisconnectedWithUnauthorized,
    DeviceDisconnectedWithRestriction,
};
} // namespace ServiceSystemEventNames

} // namespace EventTypeNames

// The event groups that event rules and the rule editor work with; twelve are spelled
// like the channel event of the same name.
namespace EventGroupNames {
inline const std::string DevicePowerStatus = "DevicePowerStatus";
inline const std::string DeviceFanStatus = "DeviceFanStatus";
inline const std::string DeviceStorageStatus = "DeviceStorageStatus";
inline const std::string DeviceRecordingStatus = "DeviceRecordingStatus";
inline const std::string DeviceSystemStatus = "DeviceSystemStatus";
inline const std::string MotionDetection = "MotionDetection";
inline const std::string FaceDetection = "FaceDetection";
inline const std::string Videoloss = "Videoloss";
inline const std::string Tampering = "Tampering";
inline const std::string AudioDetection = "AudioDetection";
inline const std::string VideoAnalytics = "VideoAnalytics";
inline const std::string Tracking = "Tracking";
inline const std::string DefocusDetection = "DefocusDetection";
inline const std::string FogDetection = "FogDetection";
inline const std::string AudioAnalytics = "AudioAnalytics";
inline const std::string NetworkAlarmInput = "NetworkAlarmInput";
inline const std::string AlarmInput = "AlarmInput";

inline const std::vector<std::string> All = {
    DevicePowerStatus, DeviceFanStatus,  DeviceStorageStatus, DeviceRecordingStatus,
    DeviceSystemStatus, MotionDetection, FaceDetection,       Videoloss,
    Tampering,         AudioDetection,   VideoAnalytics,      Tracking,
    DefocusDetection,  FogDetection,     AudioAnalytics,      NetworkAlarmInput,
    AlarmInput,
};
} // namespace EventGroupNames

// Each group -> its member event types, in the order event rules fire them. A type that
// is no key stands for itself alone.
inline const std::map<std::string, std::vector<std::string>> EventTypeGroups = [] {
    namespace D = EventTypeNames::DeviceSystemEventNames;
    namespace C = EventTypeNames::ChannelEventNames;
    namespace G = EventGroupNames;
    return std::map<std::string, std::vector<std::string>>{
        {G::DevicePowerStatus, {D::DualSMPSFail}},
        {G::DeviceFanStatus, {D::FanError, D::CPUFanError, D::FrameFanError, D::LeftFanError, D::RightFanError}},
        {G::DeviceStorageStatus,
         {D::HDDFull, D::HDDFail, D::HDDNone, D::HDDError, D::SDFail, D::SDFull, D::NASFail, D::NASFull,
          D::NASDisconnect, D::RAIDDegrade, D::RAIDRebuildStart, D::RAIDFail, D::iSCSIDisconnect}},
        {G::DeviceRecordingStatus, {D::RecordFiltering, D::RecordingError}},
        {G::DeviceSystemStatus,
         {D::NetCamTrafficOverFlow, D::CpuOverload, D::NetTxTrafficOverflow, D::VPUError, D::MemoryError,
          D::LowFps, D::ShortLowFps, D::NewFWAvailable}},
        {G::MotionDetection, {C::MotionDetection}},
        {G::FaceDetection, {C::FaceDetection}},
        {G::Videoloss, {C::Videoloss}},
        {G::Tampering, {C::Tampering}},
        {G::AudioDetection, {C::AudioDetection}},
        {G::VideoAnalytics,
         {C::VideoAnalytics, C::VideoAnalyticsPassing, C::VideoAnalyticsIntrusion, C::VideoAnalyticsEntering,
          C::VideoAnalyticsExiting, C::VideoAnalyticsAppearing, C::VideoAnalyticsDisappearing,
          C::VideoAnalyticsLoitering}},
        {G::Tracking, {C::Tracking}},
        {G::DefocusDetection, {C::DefocusDetection}},
        {G::FogDetection, {C::FogDetection}},
        {G::AudioAnalytics,
         {C::AudioAnalytics, C::AudioAnalyticsScream, C::AudioAnalyticsGunshot, C::AudioAnalyticsExplosion,
          C::AudioAnalyticsGlassBreak}},
        {G::NetworkAlarmInput, {C::NetworkAlarmInput}},
        {G::AlarmInput, {C::AlarmInput}},
    };
}();

// Member event type -> its group; a type that is not in it is its own group.
inline const std::map<std::string, std::string> EventTypeToGroup = [] {
    namespace D = EventTypeNames::DeviceSystemEventNames;
    namespace C = EventTypeNames::ChannelEventNames;
    namespace G = EventGroupNames;
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {D::DualSMPSFail, G::DevicePowerStatus},
        {D::FanError, G::DeviceFanStatus},
        {D::CPUFanError, G::DeviceFanStatus},
        {D::FrameFanError, G::DeviceFanStatus},
        {D::LeftFanError, G::DeviceFanStatus},
        {D::RightFanError, G::DeviceFanStatus},
        {D::HDDFull, G::DeviceStorageStatus},
        {D::HDDFail, G::DeviceStorageStatus},
        {D::HDDNone, G::DeviceStorageStatus},
        {D::HDDError, G::DeviceStorageStatus},
        {D::SDFail, G::DeviceStorageStatus},
        {D::SDFull, G::DeviceStorageStatus},
        {D::NASFail, G::DeviceStorageStatus},
        {D::NASFull, G::DeviceStorageStatus},
        {D::NASDisconnect, G::DeviceStorageStatus},
        {D::RAIDDegrade, G::DeviceStorageStatus},
        {D::RAIDRebuildStart, G::DeviceStorageStatus},
        {D::RAIDFail, G::DeviceStorageStatus},
        {D::iSCSIDisconnect, G::DeviceStorageStatus},
        {D::RecordFiltering, G::DeviceRecordingStatus},
        {D::RecordingError, G::DeviceRecordingStatus},
        {D::NetCamTrafficOverFlow, G::DeviceSystemStatus},
        {D::CpuOverload, G::DeviceSystemStatus},
        {D::NetTxTrafficOverflow, G::DeviceSystemStatus},
        {D::VPUError, G::DeviceSystemStatus},
        {D::MemoryError, G::DeviceSystemStatus},
        {D::LowFps, G::DeviceSystemStatus},
        {D::ShortLowFps, G::DeviceSystemStatus},
        {D::NewFWAvailable, G::DeviceSystemStatus},
        {C::MotionDetection, G::MotionDetection},
        {C::FaceDetection, G::FaceDetection},
        {C::Videoloss, G::Videoloss},
        {C::Tampering, G::Tampering},
        {C::AudioDetection, G::AudioDetection},
        {C::VideoAnalytics, G::VideoAnalytics},
        {C::VideoAnalyticsPassing, G::VideoAnalytics},
        {C::VideoAnalyticsIntrusion, G::VideoAnalytics},
        {C::VideoAnalyticsEntering, G::VideoAnalytics},
        {C::VideoAnalyticsExiting, G::VideoAnalytics},
        {C::VideoAnalyticsAppearing, G::VideoAnalytics},
        {C::VideoAnalyticsDisappearing, G::VideoAnalytics},
        {C::VideoAnalyticsLoitering, G::VideoAnalytics},
        {C::Tracking, G::Tracking},
        {C::DefocusDetection, G::DefocusDetection},
        {C::FogDetection, G::FogDetection},
        {C::AudioAnalytics, G::AudioAnalytics},
        {C::AudioAnalyticsScream, G::AudioAnalytics},
        {C::AudioAnalyticsGunshot, G::AudioAnalytics},
        {C::AudioAnalyticsExplosion, G::AudioAnalytics},
        {C::AudioAnalyticsGlassBreak, G::AudioAnalytics},
        {C::NetworkAlarmInput, G::NetworkAlarmInput},
        {C::AlarmInput, G::AlarmInput},
    };
    return std::map<std::string, std::string>(pairs.begin(), pairs.end());
}();

// Key of the service-settings row holding the log retention in whole days (decimal text).
inline const std::string LOG_RETENTION_TIME_DAY = "LOG_RETENTION_TIME_DAY";

// The logging library's level names as this system prints them, indexed by level
// (trace .. off).
inline constexpr std::array<std::string_view, 7> LogLevelNames = {"TRACE", "DEBUG", "INFO", "WARN",
                                                                   "ERROR", "CRITC", "OFF"};

} // namespace Vantora::Core
