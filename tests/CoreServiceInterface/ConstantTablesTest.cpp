/*
 * Pins the event, audit log and log level texts, and the two maps between events and their groups,
 * against copies written out by hand. The three tables of name and group pairs are the reference:
 * one test compares the name lists with them in order and looks their names up in the
 * event-to-group map. Other tests fix how the group map iterates, show that both maps agree, and
 * show that near-miss spellings find nothing. The last test also sends a line through a real
 * spdlog logger, so the printed level name is covered as well as the constant.
 */
#include "ConstantTables.h"
#include "Logging.h"

#include <spdlog/sinks/ostream_sink.h>

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Vantora::Core;

// An event name with its group ("" for none), as stored and compared.
struct Named {
    // Both members point at string literals. The group is "" and not null when there is none,
    // because the event test reads its first character without a null check.
    const char* text;
    const char* group;
};

// Drops the groups and keeps the table's order, so the result can be compared directly with a
// vector of strings.
std::vector<std::string> Texts(const std::vector<Named>& table) {
    std::vector<std::string> texts;
    for (const auto& n : table) {
        texts.emplace_back(n.text);
    }
    return texts;
}

// Row order is the order the device list must have. Of the 35 entries 29 carry a group and 6
// don't. The prefix matters: "SystemEvent.SDFull" is in DeviceStorageStatus while plain "SDFull"
// has no group, yet "LowFps" is grouped with and without the prefix.
const std::vector<Named> kDeviceSystemEvents = {
    {"SystemEvent.DualSMPSFail", "DevicePowerStatus"},
    {"SystemEvent.ConfigChange", ""},
    {"SystemEvent.TimeChange", ""},
    {"SystemEvent.FactoryReset", ""},
    {"SystemEvent.ConfigurationRestore", ""},
    {"SystemEvent.FanError", "DeviceFanStatus"},
    {"SystemEvent.CPUFanError", "DeviceFanStatus"},
    {"SystemEvent.FrameFanError", "DeviceFanStatus"},
    {"SystemEvent.LeftFanError", "DeviceFanStatus"},
    {"SystemEvent.RightFanError", "DeviceFanStatus"},
    {"SystemEvent.HDDFull", "DeviceStorageStatus"},
    {"SystemEvent.SDFull", "DeviceStorageStatus"},
    {"SDFull", ""},
    {"SystemEvent.NASFull", "DeviceStorageStatus"},
    {"SystemEvent.HDDNone", "DeviceStorageStatus"},
    {"SystemEvent.HDDFail", "DeviceStorageStatus"},
    {"SystemEvent.SDFail", "DeviceStorageStatus"},
    {"SystemEvent.NASFail", "DeviceStorageStatus"},
    {"SDFail", ""},
    {"SystemEvent.HDDError", "DeviceStorageStatus"},
    {"SystemEvent.RAIDDegrade", "DeviceStorageStatus"},
    {"SystemEvent.RAIDRebuildStart", "DeviceStorageStatus"},
    {"SystemEvent.RAIDFail", "DeviceStorageStatus"},
    {"SystemEvent.iSCSIDisconnect", "DeviceStorageStatus"},
    {"SystemEvent.NASDisconnect", "DeviceStorageStatus"},
    {"SystemEvent.RecordFiltering", "DeviceRecordingStatus"},
    {"SystemEvent.RecordingError", "DeviceRecordingStatus"},
    {"SystemEvent.CpuOverload", "DeviceSystemStatus"},
    {"SystemEvent.NetTxTrafficOverflow", "DeviceSystemStatus"},
    {"SystemEvent.NetCamTrafficOverFlow", "DeviceSystemStatus"},
    {"SystemEvent.VPUError", "DeviceSystemStatus"},
    {"SystemEvent.MemoryError", "DeviceSystemStatus"},
    {"SystemEvent.LowFps", "DeviceSystemStatus"},
    {"LowFps", "DeviceSystemStatus"},
    {"SystemEvent.NewFWAvailable", "DeviceSystemStatus"},
};

// "Videoloss" is in a group of the same name, while "Videoloss.Start" and "Videoloss.End" are in
// none. The VideoAnalytics and AudioAnalytics sub-events do share the group of their base name, so
// membership can't be worked out from the text before the dot. 23 of the 30 entries have a group.
const std::vector<Named> kChannelEvents = {
    {"MotionDetection", "MotionDetection"},
    {"FaceDetection", "FaceDetection"},
    {"Videoloss", "Videoloss"},
    {"Videoloss.Start", ""},
    {"Videoloss.End", ""},
    {"Tampering", "Tampering"},
    {"AudioDetection", "AudioDetection"},
    {"VideoAnalytics", "VideoAnalytics"},
    {"VideoAnalytics.Passing", "VideoAnalytics"},
    {"VideoAnalytics.Intrusion", "VideoAnalytics"},
    {"VideoAnalytics.Entering", "VideoAnalytics"},
    {"VideoAnalytics.Exiting", "VideoAnalytics"},
    {"VideoAnalytics.Appearing", "VideoAnalytics"},
    {"VideoAnalytics.Disappearing", "VideoAnalytics"},
    {"VideoAnalytics.Loitering", "VideoAnalytics"},
    {"Tracking", "Tracking"},
    {"Tracking.Start", ""},
    {"Tracking.End", ""},
    {"DefocusDetection", "DefocusDetection"},
    {"FogDetection", "FogDetection"},
    {"AudioAnalytics", "AudioAnalytics"},
    {"AudioAnalytics.Scream", "AudioAnalytics"},
    {"AudioAnalytics.Gunshot", "AudioAnalytics"},
    {"AudioAnalytics.Explosion", "AudioAnalytics"},
    {"AudioAnalytics.GlassBreak", "AudioAnalytics"},
    {"NetworkAlarmInput", "NetworkAlarmInput"},
    {"AlarmInput", "AlarmInput"},
    {"CustomButton", ""},
    {"AlertAlarm", ""},
    {"DynamicEvent", ""},
};

// None of these has a group, so the event test expects them to be absent from EventTypeToGroup.
const std::vector<Named> kServiceSystemEvents = {
    {"SystemEvent.CoreService.FirmwareUpgrade", ""},
    {"SystemEvent.CoreService.DeviceConnected", ""},
    {"SystemEvent.CoreService.DeviceDisconnectedByService", ""},
    {"SystemEvent.CoreService.DeviceDisconnectedWithError", ""},
    {"SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized", ""},
    {"SystemEvent.CoreService.DeviceDisconnectedWithRestriction", ""},
};

TEST(ConstantTables, AuditLogNamesAreTheStoredTextsInOrder) {
    const std::vector<std::string> expected = {
        "User Login",          "Backup Settings",  "Restore Settings", "Initialize Settings",
        "Log Settings",        "User Settings",    "User Group Settings", "Event Rule Settings",
        "Schedule Settings",   "Device Settings",  "Channel Settings", "Device Status",
        "PTZ Control",         "Watching Live",    "Watching Playback", "Exporting Video",
    };
    // Comparing whole vectors checks count, order and spelling at once, so even a name appended at
    // the end fails until the list above has it too.
    EXPECT_EQ(AuditLogTypeNames::All, expected);
}

TEST(ConstantTables, EventNamesAreTheStoredTextsInOrderWithTheirGroups) {
    namespace E = EventTypeNames;
    struct Family {
        const char* name;
        const std::vector<std::string>& actual;
        const std::vector<Named>& expected;
    };
    const Family families[] = {
        {"device system", E::DeviceSystemEventNames::All, kDeviceSystemEvents},
        {"channel", E::ChannelEventNames::All, kChannelEvents},
        {"service system", E::ServiceSystemEventNames::All, kServiceSystemEvents},
    };
    // Shared by the three families because EventTypeToGroup is keyed by name alone: one text used
    // in two families could not have two groups.
    std::set<std::string> seen;
    for (const auto& family : families) {
        // A mismatch here doesn't stop the test, so the group checks still run for the remaining
        // names and families.
        EXPECT_EQ(family.actual, Texts(family.expected)) << family.name;
        for (const auto& n : family.expected) {
            EXPECT_TRUE(seen.insert(n.text).second) << n.text << " appears twice";
            const auto it = EventTypeToGroup.find(n.text);
            // An ungrouped event must have no map entry at all; an entry with an empty group would
            // fail.
            if (*n.group == '\0') {
                EXPECT_EQ(it, EventTypeToGroup.end()) << n.text << " belongs to no group";
            } else {
                // A missing entry becomes "(none)", so end() isn't dereferenced and the failure
                // shows readable text beside the expected group.
                EXPECT_EQ(it == EventTypeToGroup.end() ? std::string("(none)") : it->second, n.group) << n.text;
            }
        }
    }
}

TEST(ConstantTables, GroupsIterateInByteOrderAndListTheirMembersInOrder) {
    const std::vector<std::string> keyOrder = {
        "AlarmInput",          "AudioAnalytics",     "AudioDetection",      "DefocusDetection",
        "DeviceFanStatus",     "DevicePowerStatus",  "DeviceRecordingStatus", "DeviceStorageStatus",
        "DeviceSystemStatus",  "FaceDetection",      "FogDetection",        "MotionDetection",
        "NetworkAlarmInput",   "Tampering",          "Tracking",            "VideoAnalytics",
        "Videoloss",
    };
    std::vector<std::string> keys;
    // Keys are taken in the map's own iteration order, without sorting, so the comparison below
    // tests that order itself.
    for (const auto& [group, members] : EventTypeGroups) {
        keys.push_back(group);
    }
    EXPECT_EQ(keys, keyOrder);
    // EventGroupNames::All has an order of its own and is compared as a set, with just its two
    // ends pinned below. "DevicePowerStatus" is first there but sixth in the map, and "AlarmInput"
    // is last there but first in the map.
    EXPECT_EQ(std::set<std::string>(EventGroupNames::All.begin(), EventGroupNames::All.end()),
              std::set<std::string>(keys.begin(), keys.end()));
    EXPECT_EQ(EventGroupNames::All.front(), "DevicePowerStatus");
    EXPECT_EQ(EventGroupNames::All.back(), "AlarmInput");

    // Order inside a group is independent of the event table: "SystemEvent.HDDFail" is second
    // here, but in kDeviceSystemEvents it comes after the SDFull, NASFull and HDDNone events.
    EXPECT_EQ(EventTypeGroups.at("DeviceStorageStatus"),
              (std::vector<std::string>{"SystemEvent.HDDFull", "SystemEvent.HDDFail", "SystemEvent.HDDNone",
                                        "SystemEvent.HDDError", "SystemEvent.SDFail", "SystemEvent.SDFull",
                                        "SystemEvent.NASFail", "SystemEvent.NASFull", "SystemEvent.NASDisconnect",
                                        "SystemEvent.RAIDDegrade", "SystemEvent.RAIDRebuildStart",
                                        "SystemEvent.RAIDFail", "SystemEvent.iSCSIDisconnect"}));
    EXPECT_EQ(EventTypeGroups.at("DeviceSystemStatus"),
              (std::vector<std::string>{"SystemEvent.NetCamTrafficOverFlow", "SystemEvent.CpuOverload",
                                        "SystemEvent.NetTxTrafficOverflow", "SystemEvent.VPUError",
                                        "SystemEvent.MemoryError", "SystemEvent.LowFps", "LowFps",
                                        "SystemEvent.NewFWAvailable"}));
}

TEST(ConstantTables, GroupToMemberAndMemberToGroupAreExactInverses) {
    // Counts list entries, so a member listed twice counts twice and the final size comparison
    // fails, since the other map holds a key once.
    std::size_t members = 0;
    for (const auto& [group, list] : EventTypeGroups) {
        for (const auto& member : list) {
            ++members;
            const auto it = EventTypeToGroup.find(member);
            // Must be an ASSERT, because the next line dereferences the iterator.
            ASSERT_NE(it, EventTypeToGroup.end()) << member;
            EXPECT_EQ(it->second, group) << member;
        }
    }
    // Five device groups plus twelve channel groups.
    EXPECT_EQ(EventTypeGroups.size(), 17u);
    // 29 grouped device events plus 23 grouped channel events.
    EXPECT_EQ(members, 52u);
    // Same count on both sides: no member is listed in two groups and nothing is extra.
    EXPECT_EQ(EventTypeToGroup.size(), members);
}

TEST(ConstantTables, LookupsAreExactAndCaseSensitive) {
    // The first four differ from a stored name by letter case or a space. The other five are real
    // event names without a group, so they must be neither a group key nor a member.
    for (const char* stranger : {"videoloss", "Videoloss ", " Videoloss", "SystemEvent.NetCamTrafficOverflow",
                                 "Videoloss.Start", "Tracking.End", "SDFull", "CustomButton", "AlertAlarm"}) {
        EXPECT_EQ(EventTypeGroups.count(stranger), 0u) << stranger;
        EXPECT_EQ(EventTypeToGroup.count(stranger), 0u) << stranger;
    }
    // The capital F belongs to the stored text, while "SystemEvent.NetTxTrafficOverflow" has a
    // small one, so the two spellings can't be unified.
    EXPECT_EQ(EventTypeToGroup.at("SystemEvent.NetCamTrafficOverFlow"), "DeviceSystemStatus");
}

TEST(ConstantTables, RetentionKeyAndLevelNamesAreTheStoredAndPrintedTexts) {
    EXPECT_EQ(LOG_RETENTION_TIME_DAY, "LOG_RETENTION_TIME_DAY");
    const std::vector<std::string_view> levels(LogLevelNames.begin(), LogLevelNames.end());
    // A name's position is its spdlog level number, from 0 for TRACE to 6 for OFF, so inserting or
    // moving a name would mislabel levels.
    EXPECT_EQ(levels, (std::vector<std::string_view>{"TRACE", "DEBUG", "INFO", "WARN", "ERROR", "CRITC", "OFF"}));
    // The logging set-up prints the same names.
    for (int level = 0; level < 7; ++level) {
        EXPECT_EQ(Vantora::Library::Log::LevelName(static_cast<spdlog::level::level_enum>(level)),
                  LogLevelNames[static_cast<std::size_t>(level)]);
    }
    std::ostringstream out;
    // The single-threaded sink takes no lock, which is enough for one thread. The stream is
    // declared first, so it outlives the sink that refers to it.
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_st>(out);
    spdlog::logger logger("levels", sink);
    // spdlog's own text for %l at this level is "critical", so reading "CRITC" shows that the
    // formatter substitutes the name.
    logger.set_formatter(Vantora::Library::Log::MakeFormatter("%l|%v"));
    logger.critical("x");
    logger.flush();
    // "CRITC|x" is 7 characters, so the cut leaves out the line end, which differs between
    // platforms.
    EXPECT_EQ(out.str().substr(0, 7), "CRITC|x");
}

} // namespace
