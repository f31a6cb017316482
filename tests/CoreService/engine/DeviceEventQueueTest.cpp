// The bounded queue of events on their way to the request strand: a plain queue while it is
// short, the last state of each source and a count when a device floods it, drops counted
// only for alarms beyond its bound, service and status events never lost.
#include "DeviceEventQueue.h"

#include "ConstantTables.h"
#include "DeviceEvents.h"
#include "DeviceStatusEvents.h"
#include "ServiceEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vantora;
using namespace Vantora::Core;

std::shared_ptr<EventBase> Alarm(const std::string& device, const std::string& channel, bool start,
                                 const std::string& type = "MotionDetection", const std::string& input = "") {
    auto event = std::make_shared<Device::DeviceAlarmEvent>();
    event->deviceID = device;
    event->channelID = channel;
    event->type = type;
    event->isChannel = !channel.empty();
    event->data = start;
    if (!input.empty()) {
        event->sourceParameters["SystemID"] = input;
    }
    return event;
}

std::shared_ptr<EventBase> Status(const std::string& device, Device::DeviceStatusType status, bool withDevice,
                                  bool withProfiles) {
    auto event = std::make_shared<Device::DeviceStatusEvent>();
    event->deviceID = device;
    event->deviceStatus.deviceID = device;
    event->deviceStatus.status = status;
    if (withDevice) {
        Device::Device record;
        record.deviceID = device;
        record.name = "record of " + std::to_string(status);
        event->device = record;
    }
    if (withProfiles) {
        Device::DeviceProfileInfo profiles;
        profiles.deviceID = device;
        profiles.profiles["1"]["1"].profileID = "p" + std::to_string(status);
        event->profileInfo = profiles;
    }
    return event;
}

std::shared_ptr<EventBase> Channels(const std::string& device, std::vector<std::pair<std::string, int>> statuses) {
    auto event = std::make_shared<Device::ChannelStatusEvent>();
    event->deviceID = device;
    for (const auto& [channel, status] : statuses) {
        event->channelStatuses[channel] = Device::ChannelStatus{device, channel, status, std::nullopt};
    }
    return event;
}

// One line per taken event: what it is, and "+N" when it stands for N more.
std::string Describe(const DeviceEventQueue::Taken& taken) {
    std::string text;
    const EventBase& event = *taken.event;
    switch (event.EventTypeId()) {
    case Device::DeviceAlarmEvent::TypeId: {
        const auto& alarm = static_cast<const Device::DeviceAlarmEvent&>(event);
        text = "alarm " + alarm.deviceID + "/" + alarm.channelID + " " + alarm.type +
               (alarm.sourceParameters.empty() ? "" : "#" + alarm.sourceParameters.at("SystemID")) +
               (alarm.data ? " on" : " off");
        break;
    }
    case Device::DeviceStatusEvent::TypeId: {
        const auto& status = static_cast<const Device::DeviceStatusEvent&>(event);
        text = "status " + status.deviceID + " " + std::to_string(status.deviceStatus.status) +
               (status.device ? " [" + status.device->name + "]" : "") +
               (status.profileInfo ? " [" + status.profileInfo->profiles.at("1").at("1").profileID + "]" : "");
        break;
    }
    case Device::ChannelStatusEvent::TypeId: {
        const auto& channels = static_cast<const Device::ChannelStatusEvent&>(event);
        text = "channels " + channels.deviceID;
        for (const auto& [id, status] : channels.channelStatuses) {
            text += " " + id + "=" + std::to_string(status.status);
        }
        break;
    }
    default:
        text = event.EventTypeName();
    }
    return taken.folded == 0 ? text : text + " +" + std::to_string(taken.folded);
}

std::vector<std::string> TakeAll(DeviceEventQueue& queue) {
    std::vector<DeviceEventQueue::Taken> taken;
    while (queue.Take(taken, 3)) {
    }
    std::vector<std::string> lines;
    for (const auto& entry : taken) {
        lines.push_back(Describe(entry));
    }
    return lines;
}

struct Case {
    const char* name;
    DeviceEventQueue::Limits limits;
    std::vector<std::shared_ptr<EventBase>> pushed;
    std::vector<std::string> taken;
    std::uint64_t folded;
    std::uint64_t dropped;
};

class DeviceEventQueueCase : public ::testing::TestWithParam<Case> {};

TEST_P(DeviceEventQueueCase, KeepsWhatTheRulesAndPanelsNeed) {
    const Case& c = GetParam();
    DeviceEventQueue queue(c.limits);
    for (const auto& event : c.pushed) {
        queue.Push(event);
    }
    EXPECT_EQ(TakeAll(queue), c.taken);
    const DeviceEventQueue::Counts counts = queue.TakeCounts();
    EXPECT_EQ(counts.folded, c.folded);
    EXPECT_EQ(counts.dropped, c.dropped);
    EXPECT_EQ(queue.Size(), 0u);
}

using Device::Connected;
using Device::DisconnectedWithError;

const Case kCases[] = {
    {"AShortQueueKeepsEveryEventAsItself", {8, 16},
     {Alarm("d", "1", true), Alarm("d", "1", false), Alarm("d", "1", true)},
     {"alarm d/1 MotionDetection on", "alarm d/1 MotionDetection off", "alarm d/1 MotionDetection on"}, 0, 0},
    {"BeyondTheDepthAToggleIsItsLastStatePlusACount", {1, 16},
     {Alarm("d", "2", true), Alarm("d", "1", true), Alarm("d", "1", false), Alarm("d", "1", true),
      Alarm("d", "1", false), Alarm("d", "1", true)},
     {"alarm d/2 MotionDetection on", "alarm d/1 MotionDetection on +4"}, 4, 0},
    {"AnAlarmThatEndedKeepsItsLastStartBeforeItsEnd", {1, 16},
     {Alarm("d", "2", true), Alarm("d", "1", true), Alarm("d", "1", false), Alarm("d", "1", true),
      Alarm("d", "1", false), Alarm("d", "1", false)},
     {"alarm d/2 MotionDetection on", "alarm d/1 MotionDetection on", "alarm d/1 MotionDetection off +4"}, 4, 0},
    {"OnlyTheSameSourceFolds", {1, 16},
     {Alarm("d", "1", true), Alarm("d", "1", true, "Tampering"), Alarm("d", "3", true), Alarm("e", "1", true),
      Alarm("d", "", true, "AlarmInput", "1"), Alarm("d", "", true, "AlarmInput", "2"),
      Alarm("d", "", false, "AlarmInput", "1"), Alarm("d", "1", false, "Tampering")},
     {"alarm d/1 MotionDetection on", "alarm d/1 Tampering on", "alarm d/1 Tampering off +1",
      "alarm d/3 MotionDetection on", "alarm e/1 MotionDetection on", "alarm d/ AlarmInput#1 on",
      "alarm d/ AlarmInput#1 off +1", "alarm d/ AlarmInput#2 on"},
     2, 0},
    {"AFoldedStatusKeepsTheRecordAndProfilesTheNewerLacks", {1, 16},
     {Alarm("d", "1", true), Status("d", Connected, true, true), Status("d", DisconnectedWithError, false, false),
      Status("d", Connected, false, false)},
     {"alarm d/1 MotionDetection on", "status d 4 [record of 4] [p4] +2"}, 2, 0},
    {"FoldedChannelStatusesKeepEveryChannelAtItsLastState", {1, 16},
     {Alarm("d", "1", true), Channels("d", {{"1", 1}, {"2", 1}}), Channels("d", {{"2", 0}, {"3", 1}}),
      Channels("d", {{"3", 0}})},
     {"alarm d/1 MotionDetection on", "channels d 1=1 2=0 3=0 +2"}, 2, 0},
    {"BeyondTheBoundNewAlarmsAreDroppedAndCountedButNoStatusOrServiceEvent", {1, 2},
     {Alarm("d", "1", true), Alarm("d", "2", true), Alarm("d", "3", true), Alarm("d", "1", false),
      std::make_shared<SaveUserEvent>(), Status("e", Connected, false, false), Alarm("d", "4", true)},
     {"alarm d/1 MotionDetection on", "alarm d/1 MotionDetection off +1", "alarm d/2 MotionDetection on",
      "SaveUserEvent", "status e 4"},
     1, 2},
};

INSTANTIATE_TEST_SUITE_P(Cases, DeviceEventQueueCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The client reports video loss and tracking as a start type and an end type; folded apart,
// an end queued before its start was taken first, and the channel ended on a start.
TEST(DeviceEventQueue, AStartAndItsEndAreOneSourceSoTheLastStateIsTheDevicesLastWord) {
    using EventTypeNames::ChannelEventNames::StartEndPairs;
    ASSERT_FALSE(StartEndPairs.empty());
    for (const auto& [start, end] : StartEndPairs) {
        SCOPED_TRACE(start);
        const auto on = [&start = start] { return Alarm("d", "1", true, start); };
        const auto off = [&end = end] { return Alarm("d", "1", false, end); };
        struct Sequence {
            std::vector<std::shared_ptr<EventBase>> pushed;
            std::vector<std::string> taken;
        };
        const Sequence sequences[] = {
            {{Alarm("d", "2", true), off(), on(), off(), on()},
             {"alarm d/2 MotionDetection on", "alarm d/1 " + start + " on +3"}},
            {{Alarm("d", "2", true), off(), on(), off()},
             {"alarm d/2 MotionDetection on", "alarm d/1 " + start + " on", "alarm d/1 " + end + " off +2"}},
        };
        for (const auto& sequence : sequences) {
            DeviceEventQueue queue({1, 16});
            for (const auto& event : sequence.pushed) {
                queue.Push(event);
            }
            EXPECT_EQ(TakeAll(queue), sequence.taken);
        }
    }
}

TEST(DeviceEventQueue, ADrainIsAskedForOnlyWhenNoneIsScheduled) {
    DeviceEventQueue queue({4, 8});
    EXPECT_TRUE(queue.Push(Alarm("d", "1", true)));
    EXPECT_FALSE(queue.Push(Alarm("d", "2", true)));
    std::vector<DeviceEventQueue::Taken> taken;
    EXPECT_TRUE(queue.Take(taken, 1)) << "one left: the drain goes on";
    EXPECT_FALSE(queue.Push(Alarm("d", "3", true)));
    EXPECT_FALSE(queue.Take(taken, 8)) << "empty: the drain ends";
    EXPECT_EQ(taken.size(), 3u);
    EXPECT_TRUE(queue.Push(Alarm("d", "4", true)));
}

// A record the device client handed over is never changed by folding.
TEST(DeviceEventQueue, FoldingCopiesInsteadOfChangingTheClientsRecords) {
    DeviceEventQueue queue({0, 8});
    const auto first = Channels("d", {{"1", 1}});
    const auto second = Channels("d", {{"2", 1}});
    queue.Push(first);
    queue.Push(second);
    EXPECT_EQ(TakeAll(queue), std::vector<std::string>{"channels d 1=1 2=1 +1"});
    EXPECT_EQ(static_cast<const Device::ChannelStatusEvent&>(*second).channelStatuses.size(), 1u);
}

} // namespace
