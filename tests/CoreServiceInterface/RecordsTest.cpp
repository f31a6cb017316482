/*
 * Checks the plain records for devices, management data and events: the values they start with,
 * how they copy, how their numbers and texts convert, and how rule items sort in a set. Most cases
 * build a fresh record and read it back, so changing a default breaks a test here. The event test
 * reads its objects through the common base class, with a small local event standing for the kind
 * that does not come from a device.
 */
#include "DeviceRequests.h"
#include "DeviceStatusEvents.h"
#include "ManagementRecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace Dev = Vantora::Device;
namespace Core = Vantora::Core;

TEST(DeviceRecords, DefaultsReachADeviceOnTheStandardPorts) {
    // A const object without an initialiser compiles only if the type supplies its own defaults,
    // so this line also guards that.
    const Dev::Device device;
    EXPECT_EQ(device.connectInfo.port, 80);
    EXPECT_EQ(device.connectInfo.sslPort, 443);
    EXPECT_EQ(device.connectInfo.rtspPort, 554);
    EXPECT_TRUE(device.connectInfo.use);
    EXPECT_FALSE(device.connectInfo.isSSL);
    EXPECT_EQ(device.deviceType, Dev::Other);
    EXPECT_TRUE(device.channels.empty());
    EXPECT_TRUE(Dev::Device::Channel{}.use);
    EXPECT_EQ(Dev::DeviceStatus{}.status, Dev::DisconnectedByService);

    const Dev::DeviceConnectRequest request;
    EXPECT_FALSE(request.addingDevice);
    EXPECT_FALSE(request.createLowProfile);
    EXPECT_TRUE(request.resetConnectedType);

    // The response holds its own device and status, and these must start with the same defaults as
    // the standalone records above.
    const Dev::DeviceConnectResponse response;
    EXPECT_EQ(response.errorCode, Vantora::NoError);
    EXPECT_EQ(response.device.connectInfo.port, 80);
    EXPECT_EQ(response.device.connectInfo.sslPort, 443);
    EXPECT_EQ(response.device.connectInfo.rtspPort, 554);
    EXPECT_EQ(response.deviceStatus.status, Dev::DisconnectedByService);
    EXPECT_TRUE(response.deviceStatus.channelStatuses.empty());
    EXPECT_TRUE(response.deviceProfileInfo.profiles.empty());
}

TEST(DeviceRecords, ChannelStatusCopyCarriesWhetherAChannelIsPresent) {
    Dev::ChannelStatus absent;
    Dev::ChannelStatus present;
    // An all-default channel still counts as present: has_value() depends on the assignment, not
    // on the channel's contents.
    present.channel = Dev::Device::Channel{};
    Dev::ChannelStatus copy = present;
    EXPECT_TRUE(copy.channel.has_value());
    // Assigning an absent channel over a present one must clear it, which the copy construction
    // above can't show.
    copy = absent;
    EXPECT_FALSE(copy.channel.has_value());
}

TEST(DeviceRecords, NumbersAndDeviceTextsMapAsShown) {
    struct TextCase {
        // The three converters have the same signature, so a function pointer lets them share one
        // table.
        std::string (*convert)(std::int32_t);
        std::int32_t value;
        const char* text;
    };
    // Unknown numbers fall back differently. Connection type 7 or -1 gives "StaticIPv4", the text
    // of 0; lens location 0 or 4 gives "Wall", the text of 1; stream type 0 or 7 gives "Unknown",
    // which no listed stream type uses.
    const TextCase texts[] = {
        {Dev::connectedTypeText, 0, "StaticIPv4"},   {Dev::connectedTypeText, 1, "VantoraDDNS"},
        {Dev::connectedTypeText, 2, "HttpUrl"},      {Dev::connectedTypeText, 3, "P2P"},
        {Dev::connectedTypeText, 4, "P2P(RELAY)"},   {Dev::connectedTypeText, 7, "StaticIPv4"},
        {Dev::connectedTypeText, -1, "StaticIPv4"},  {Dev::streamTypeText, 1, "Live(H)"},
        {Dev::streamTypeText, 2, "Live(L)"},         {Dev::streamTypeText, 3, "Playback(H)"},
        {Dev::streamTypeText, 4, "Playback(L)"},     {Dev::streamTypeText, 5, "Backup(H)"},
        {Dev::streamTypeText, 6, "Backup(L)"},       {Dev::streamTypeText, 0, "Unknown"},
        {Dev::streamTypeText, 7, "Unknown"},         {Dev::fisheyeLensLocationText, 1, "Wall"},
        {Dev::fisheyeLensLocationText, 2, "Ceiling"}, {Dev::fisheyeLensLocationText, 3, "Ground"},
        {Dev::fisheyeLensLocationText, 0, "Wall"},   {Dev::fisheyeLensLocationText, 4, "Wall"},
    };
    for (const auto& c : texts) {
        EXPECT_EQ(c.convert(c.value), c.text) << c.value;
    }

    struct TypeCase {
        const char* text;
        Dev::DeviceType type;
    };
    // Letter case is ignored, so "nwc" is a camera, but spaces aren't trimmed: "NVR " with a
    // trailing space gives Other, as the empty text does.
    const TypeCase types[] = {
        {"NWC", Dev::Camera},  {"nwc", Dev::Camera},       {"NVR", Dev::Recorder}, {"dvr", Dev::Recorder},
        {"HYBRID", Dev::Recorder}, {"Encoder", Dev::Encoder}, {"", Dev::Other},    {"NVR ", Dev::Other},
    };
    for (const auto& c : types) {
        // The quotes make an empty text or a trailing space visible in the failure message.
        EXPECT_EQ(Dev::deviceTypeFromText(c.text), c.type) << '"' << c.text << '"';
    }

    // Unlike the device type, this match is case-sensitive: "Alarmout" gives 0, while "alarmout"
    // gives 1, just as "Relay" does.
    EXPECT_EQ(Dev::deviceOutputTypeFromText("Alarmout"), 0);
    EXPECT_EQ(Dev::deviceOutputTypeFromText("alarmout"), 1);
    EXPECT_EQ(Dev::deviceOutputTypeFromText("Relay"), 1);
}

TEST(ManagementRecords, RuleItemsOrderByTextsDescendingAndIgnoreFlags) {
    using Item = Core::EventRule::ItemID;
    Item a;
    a.deviceID = "a";
    a.isDevice = true;
    Item b;
    b.deviceID = "b";
    // Same texts as the first item but opposite flags, so the set must treat the two as equal
    // while isDevice still tells which one it kept.
    Item aAlarm = a;
    aAlarm.isDevice = false;
    aAlarm.isAlarm = true;

    std::set<Item> items{a, b};
    // Descending order puts "b" before "a", so the item with device "a" is the last element, which
    // the check further down reads.
    EXPECT_EQ(items.begin()->deviceID, "b");
    EXPECT_FALSE(items.insert(aAlarm).second);
    EXPECT_EQ(items.size(), 2u);
    // The first inserted stays.
    EXPECT_TRUE(std::prev(items.end())->isDevice);

    // The first unequal text decides, in field order.
    Item serviceFirst;
    serviceFirst.serviceID = "s";
    serviceFirst.deviceID = "a";
    Item deviceFirst;
    deviceFirst.deviceID = "z";
    // Service "s" is compared with an empty service and, being greater, sorts first. The device
    // texts "a" and "z" would give the opposite order, so this shows that they aren't reached.
    EXPECT_TRUE(serviceFirst < deviceFirst);
    Item alarm1;
    alarm1.alarmID = "1";
    Item alarm2;
    alarm2.alarmID = "2";
    EXPECT_TRUE(alarm2 < alarm1);
    // An item must not sort before itself; std::set needs this to recognise equal items.
    EXPECT_FALSE(alarm1 < alarm1);
}

TEST(ManagementRecords, NewRecordsCarryTheirDocumentedDefaults) {
    const Core::Layout layout;
    // Exact comparison of floats works here because 160, 90 and 0 have exact binary forms.
    EXPECT_EQ(layout.cellWidth, 160.0f);
    EXPECT_EQ(layout.cellHeight, 90.0f);
    EXPECT_EQ(layout.cellSpacing, 0.0f);
    EXPECT_EQ(Core::Bookmark{}.overlappedID, -1);
    const Core::EventSchedule schedule;
    // One flag for each hour of a week: 7 days of 24 hours make 168, and all start switched off.
    EXPECT_EQ(schedule.schedule.size(), 168u);
    for (bool hour : schedule.schedule) {
        EXPECT_FALSE(hour);
    }
    // Absent is a state of its own, distinct from a present but empty value, so code must test
    // has_value() before reading resources.
    EXPECT_FALSE(Core::UserGroup{}.resources.has_value());
}

// A service event as the service's own records are shaped.
class TestServiceEvent : public Vantora::EventBase {
public:
    // EventOrigin isn't overridden in this class, so the origin 0 expected below comes from
    // EventBase itself.
    std::string EventTypeName() const override { return "TestServiceEvent"; }
    // Far from the device event ids used in these tests, so the two can't be confused.
    int EventTypeId() const override { return 10001; }
};

TEST(Events, DeviceEventsComeFromDevicesAndServiceEventsFromTheService) {
    struct Case {
        // Held through the base class, so the checks go through virtual calls, as they would for
        // code that handles mixed events.
        std::shared_ptr<Vantora::EventBase> event;
        const char* name;
        int id;
        int origin;
    };
    const Case cases[] = {
        {std::make_shared<Dev::DeviceStatusEvent>(), "DeviceStatusEvent", 1, 1},
        {std::make_shared<Dev::ChannelStatusEvent>(), "ChannelStatusEvent", 2, 1},
        {std::make_shared<Dev::DeviceProfileInfoEvent>(), "DeviceProfileInfoEvent", 6, 1},
        {std::make_shared<TestServiceEvent>(), "TestServiceEvent", 10001, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.event->EventTypeName(), c.name);
        EXPECT_EQ(c.event->EventTypeId(), c.id) << c.name;
        EXPECT_EQ(c.event->EventOrigin(), c.origin) << c.name;
        EXPECT_TRUE(c.event->serviceID.empty());
        EXPECT_EQ(c.event->serviceUtcTimeMsec, 0);
    }
    // A fresh status event carries neither a device nor profile information, so readers must check
    // both before use.
    const Dev::DeviceStatusEvent status;
    EXPECT_FALSE(status.device.has_value());
    EXPECT_FALSE(status.profileInfo.has_value());
    EXPECT_EQ(status.deviceUtcTimeMsec, 0);
}

} // namespace
