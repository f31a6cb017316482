/*
 * Names an event type in two steps: a fixed table turns the service's key into an English wording,
 * and that wording is the source text for the translation lookup. The wordings are therefore
 * lookup keys as well as display text, and changing one here cuts it off from its translations
 * until their source text is changed too. A key outside the table takes its wording's place in the
 * same lookup.
 */
#include "EventTypeNames.h"

#include <QCoreApplication>

#include <string_view>
#include <unordered_map>

namespace EventTypeNames {

// The match is exact and case-sensitive, and a suffix is never cut off to find a broader type:
// "Tracking" and "Tracking.Start" are entries of their own, while "Tracking.Pause" gives nullptr.
// The pointer returned refers to a string literal, so it stays valid for the whole run and must
// not be freed.
const char* englishName(const std::string& type) {
    // Built on the first call, which the language makes safe across threads, and only read
    // afterwards, so the log conversion thread can use it without a lock. The string_view keys
    // refer to literals that outlive the map; a key made from a temporary string would dangle.
    static const std::unordered_map<std::string_view, const char*> names{
        {"MotionDetection", "Motion detection"},
        {"FaceDetection", "Face detection"},
        {"Videoloss.Start", "Video loss"},
        {"Videoloss.End", "Video recovery"},
        {"Tampering", "Tampering detection"},
        {"AudioDetection", "Audio detection"},
        {"VideoAnalytics.Passing", "Video analytics (Passing)"},
        {"VideoAnalytics.Intrusion", "Video analytics (Intrusion)"},
        {"VideoAnalytics.Entering", "Video analytics (Entering)"},
        {"VideoAnalytics.Exiting", "Video analytics  (Exiting)"},
        {"VideoAnalytics.Appearing", "Video analytics (Appearing)"},
        {"VideoAnalytics.Disappearing", "Video analytics (Disappearing)"},
        {"VideoAnalytics.Loitering", "Video analytics (Loitering)"},
        {"Tracking.Start", "Start auto tracking"},
        {"Tracking.End", "End auto tracking"},
        {"DefocusDetection", "Defocus detection"},
        {"FogDetection", "Fog detection"},
        {"AudioAnalytics.Scream", "Audio analytics (Scream)"},
        {"AudioAnalytics.Gunshot", "Audio analytics (Gunshot)"},
        {"AudioAnalytics.Explosion", "Audio analytics (Explosion)"},
        {"AudioAnalytics.GlassBreak", "Audio analytics (Crashing glass)"},
        {"NetworkAlarmInput", "Alarm in (Camera)"},
        {"AlarmInput", "Alarm input"},
        {"AlertAlarm", "Priority alarm"},
        {"VideoAnalytics", "Video analytics"},
        {"AudioAnalytics", "Audio analytics"},
        {"Tracking", "Auto tracking"},
        {"Videoloss", "Video loss"},
        {"SystemEvent.DualSMPSFail", "Dual power system failure"},
        {"SystemEvent.FanError", "Fan error"},
        {"SystemEvent.CPUFanError", "CPU fan error"},
        {"SystemEvent.FrameFanError", "Frame fan error"},
        {"SystemEvent.LeftFanError", "Left fan error"},
        {"SystemEvent.RightFanError", "Right fan error"},
        {"SystemEvent.HDDFull", "Disk full"},
        {"SystemEvent.SDFull", "SD card full"},
        {"SDFull", "SD card full"},
        {"SystemEvent.NASFull", "NAS full"},
        {"SystemEvent.HDDNone", "No disk"},
        {"SystemEvent.HDDFail", "Disk recording error"},
        {"SystemEvent.SDFail", "SD card recording error"},
        {"SystemEvent.NASFail", "NAS recording error"},
        {"SDFail", "SD card recording error"},
        {"SystemEvent.HDDError", "Disk error"},
        {"SystemEvent.RAIDDegrade", "RAID degraded"},
        {"SystemEvent.RAIDRebuildStart", "RAID rebuilding"},
        {"SystemEvent.RAIDFail", "RAID error"},
        {"SystemEvent.iSCSIDisconnect", "iSCSI disconnected"},
        {"SystemEvent.NASDisconnect", "NAS disconnected"},
        {"SystemEvent.RecordFiltering", "Allowed bitrate exceeded"},
        {"SystemEvent.RecordingError", "Recording error"},
        {"SystemEvent.CpuOverload", "CPU overload"},
        {"SystemEvent.NetTxTrafficOverflow", "Retransmission overload"},
        {"SystemEvent.NetCamTrafficOverFlow", "Network traffic overload"},
        {"SystemEvent.VPUError", "VPU error"},
        {"SystemEvent.MemoryError", "Memory error"},
        {"SystemEvent.NewFWAvailable", "Latest firmware available"},
        {"SystemEvent.CoreService.DeviceConnected", "Connected"},
        {"SystemEvent.CoreService.DeviceDisconnectedByService", "Disconnected"},
        {"SystemEvent.CoreService.DeviceDisconnectedWithError", "Disconnected"},
        {"SystemEvent.CoreService.DeviceDisconnectedWithRestriction", "Connection finished"},
        {"SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized", "Disconnected"},
        {"SystemEvent.CoreService.FirmwareUpgrade", "Firmware upgrade"},
    };
    // The std::string is viewed, not copied, and the view is needed only during the lookup.
    const auto found = names.find(type);
    return found == names.end() ? nullptr : found->second;
}

QString displayName(const std::string& type) {
    const char* english = englishName(type);
    // translate returns its source text when no translation is found. "Tampering" is thus looked
    // up as "Tampering detection" and shows that wording at worst, while an unlisted
    // "Tracking.Pause" is looked up, and at worst shown, as it stands.
    const QString name = QCoreApplication::translate("VantoraLinguist", english ? english : type.c_str());
    // Covers a translation that is itself an empty text: the raw key is shown rather than a blank
    // cell. An empty type still gives an empty name.
    return name.isEmpty() ? QString::fromStdString(type) : name;
}

} // namespace EventTypeNames
