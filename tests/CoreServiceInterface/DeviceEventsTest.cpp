/*
 * Fixes what device events report about themselves: the numeric id, name and origin read through
 * the common base, and the log text that ToString builds. The expected log lines are complete
 * strings, so field order, separators and empty fields are all part of the check.
 */
#include "DeviceEvents.h"
#include "DeviceStatusEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace Dev = Vantora::Device;

TEST(DeviceEvents, TypeIdsNamesAndOriginAreTheServiceDispatchKeys) {
    struct Case {
        std::shared_ptr<Dev::DeviceEventBase> event;
        int id;
        const char* name;
    };
    // Ids are written out because they aren't consecutive: 5 is not used here. The name can also
    // differ from the class, as AlarmOutputStatusEvent reports "AlarmOutStatusEvent".
    const std::vector<Case> cases = {
        {std::make_shared<Dev::DeviceStatusEvent>(), 1, "DeviceStatusEvent"},
        {std::make_shared<Dev::ChannelStatusEvent>(), 2, "ChannelStatusEvent"},
        {std::make_shared<Dev::AlarmOutputStatusEvent>(), 3, "AlarmOutStatusEvent"},
        {std::make_shared<Dev::DeviceAlarmEvent>(), 4, "DeviceAlarmEvent"},
        {std::make_shared<Dev::DeviceProfileInfoEvent>(), 6, "DeviceProfileInfoEvent"},
        {std::make_shared<Dev::MediaDisconnectedEvent>(), 7, "MediaDisconnectedEvent"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.event->EventTypeId(), c.id) << c.name;
        EXPECT_EQ(c.event->EventTypeName(), c.name);
        EXPECT_EQ(c.event->EventOrigin(), 1) << c.name;
        EXPECT_TRUE(c.event->serviceID.empty());
        EXPECT_EQ(c.event->serviceUtcTimeMsec, 0);
        EXPECT_EQ(c.event->deviceUtcTimeMsec, 0);
    }
}

TEST(DeviceEvents, AlarmLogTextListsEveryFieldAndSortsParametersByKey) {
    Dev::DeviceAlarmEvent system;
    // Too large for 32 bits, so a narrowed time field would print another number.
    system.serviceUtcTimeMsec = 1700000000123;
    system.deviceID = "dev-1";
    system.type = "SystemEvent.HDDFail";
    system.isDevice = true;
    system.data = true;
    // Empty fields keep their key, a true flag prints as 1, and the last field also ends in a
    // comma. isDevice is set above but has no part in the text.
    EXPECT_EQ(system.ToString(),
              "eventType=DeviceAlarmEvent,serviceID=,serviceUtcTimeMsec=1700000000123,deviceID=dev-1,"
              "deviceUtcTimeMsec=0,type=SystemEvent.HDDFail,channelID=,data=1,");

    Dev::DeviceAlarmEvent motion;
    motion.deviceID = "dev-1";
    motion.deviceUtcTimeMsec = 1614834367000;
    motion.type = "MotionDetection";
    motion.channelID = "3";
    // Given with Zone first to show the sorting: Area is printed before Zone, and source
    // parameters come before data parameters.
    motion.sourceParameters = {{"Zone", "2"}, {"Area", "1"}};
    motion.dataParameters = {{"ObjectType", "Person"}};
    EXPECT_EQ(motion.ToString(),
              "eventType=DeviceAlarmEvent,serviceID=,serviceUtcTimeMsec=0,deviceID=dev-1,"
              "deviceUtcTimeMsec=1614834367000,type=MotionDetection,channelID=3,data=0,"
              "Source Parameter: Area=1,Source Parameter: Zone=2,Data Parameter: ObjectType=Person,");
}

TEST(DeviceEvents, AlarmOutputLogTextNamesItsTypeAfterTheDeviceTime) {
    Dev::AlarmOutputStatusEvent output;
    output.deviceID = "dev-1";
    output.deviceUtcTimeMsec = 5000;
    output.deviceOutputID = "1";
    output.status = false;
    // Unlike the alarm text, which starts with eventType, this one starts with serviceID and puts
    // eventType fifth.
    EXPECT_EQ(output.ToString(), "serviceID=,serviceUtcTimeMsec=0,deviceID=dev-1,deviceUtcTimeMsec=5000,"
                                 "eventType=AlarmOutStatusEvent,deviceOutputID=1,status=0,");
}

} // namespace
