// What a reconnect means for the stored device, through ICoreService::DeviceConnect against
// scripted clients: the answer, the events the user receives in order, the stored shape and
// the disconnects asked for. A single-channel record that now shows its channels is replaced
// in one storage change, so a refused add leaves the record and all that refers to it.
#include "DeviceEventTestSupport.h"
#include "PeerProcess.h"

#include "DeviceStatusEvents.h"
#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Vantora;
using namespace Vantora::Core;
namespace VT = Vantora::Test;

class ConnectCompletionTest : public VT::EventingServiceTest {
protected:
    void SetUp() override {
        VANTORA_REQUIRE_PROGRAM("sqlite3", "sqlite3");
        VT::EventingServiceTest::SetUp();
    }

    // A grant, a tile and a bookmark on the device's first channel.
    void ReferToFirstChannel(const std::string& deviceID) {
        auto group = std::make_shared<SaveUserGroupRequest>();
        group->userGroup.userGroupID = "ug-" + deviceID;
        group->userGroup.name = "viewers of " + deviceID;
        UserGroup::Resource resources;
        resources.devices[deviceID].channels = {"1"};
        group->userGroup.resources = resources;
        Do(&ICoreService::SaveUserGroup, group);

        auto layout = std::make_shared<SaveLayoutRequest>();
        layout->layout.layoutID = "l-" + deviceID;
        layout->layout.userName = "admin";
        layout->layout.name = "wall";
        LayoutItem tile;
        tile.itemID = "tile-" + deviceID;
        tile.itemType = 0;
        tile.deviceID = deviceID;
        tile.channelID = "1";
        layout->layout.layoutItems = {tile};
        Do(&ICoreService::SaveLayout, layout);

        auto bookmark = std::make_shared<SaveBookmarkRequest>();
        bookmark->bookmark.bookmarkID = "bk-" + deviceID;
        bookmark->bookmark.deviceID = deviceID;
        bookmark->bookmark.channelID = "1";
        bookmark->bookmark.name = "mark";
        bookmark->bookmark.startTime = 1000;
        bookmark->bookmark.endTime = 2000;
        Do(&ICoreService::SaveBookmark, bookmark);
    }

    // What the file holds of the device: channels, bookmarks, grants, tiles, filings.
    std::string StoredRows(const std::string& id) const {
        return Sql("SELECT (SELECT COUNT(*) FROM T_CHANNEL WHERE DEVICE_ID='" + id +
                   "') || ' ' || (SELECT COUNT(*) FROM T_BOOKMARK WHERE DEVICE_ID='" + id +
                   "') || ' ' || (SELECT COUNT(*) FROM T_USER_GROUP_RESOURCE WHERE PARENT_ID='" + id +
                   "') || ' ' || (SELECT COUNT(*) FROM T_LAYOUT_ITEM WHERE PARENT_ID='" + id +
                   "') || ' ' || (SELECT COUNT(*) FROM T_GROUP_MAPPING WHERE CHANNEL_ID LIKE '" + id + "\\_%' ESCAPE '\\');");
    }

    // The events since the last call; device statuses and system panels with what they say.
    std::vector<std::string> Events() {
        std::vector<std::string> lines;
        for (const auto& event : m_events.TakeEvents()) {
            if (event->EventTypeId() == Device::DeviceStatusEvent::TypeId) {
                const auto& status = static_cast<const Device::DeviceStatusEvent&>(*event);
                lines.push_back("1 " + status.deviceStatus.deviceID + " status " +
                                std::to_string(status.deviceStatus.status) + " channels " +
                                (status.device ? std::to_string(status.device->channels.size()) : "-") +
                                (status.profileInfo ? " with profiles" : ""));
            } else if (event->EventTypeId() == ShowSystemAlarmPanelEvent::TypeId) {
                const EventLog& log = static_cast<const ShowSystemAlarmPanelEvent&>(*event).eventLog;
                lines.push_back("10024 " + log.deviceID + " " + log.type.substr(log.type.rfind('.') + 1));
            } else {
                lines.push_back(m_events.Describe(*event));
            }
        }
        return lines;
    }
};

std::string ChannelItems(const std::string& deviceID, int channels) {
    std::set<std::string> ids; // in text order, as a channel map keeps them
    for (int i = 1; i <= channels; ++i) {
        ids.insert(std::to_string(i));
    }
    std::string text;
    for (const std::string& id : ids) {
        text += (text.empty() ? "" : ",") + deviceID + "_" + id;
    }
    return text;
}

TEST_F(ConnectCompletionTest, EachOutcomeAnswersStoresAndAnnouncesAsItsShapeSays) {
    ASSERT_NO_FATAL_FAILURE(StartEventingService());
    AddRecorder("other", "00:16:6c:00:01:99", 2);

    struct Case {
        const char* what;
        std::string deviceID;
        int storedChannels;     // registered with this many channels first; 0: never registered
        std::function<void()> arrange = {};
        ErrorCode connectResult = NoError;
        int connectedChannels = 0;
        Device::DeviceType connectedType = Device::Recorder;
        std::string connectedMac;  // empty: the device's own
        bool addingDevice = false;
        ErrorCode answer = NoError;
        std::vector<std::string> events;
        int storedAfter = 0;       // channels of the stored record afterwards
        int disconnects = 0;
        std::string rowsAfter;     // StoredRows afterwards, when given
    };
    const std::vector<Case> cases = {
        {"same shape: stored afresh, one status event and its system entry", "same", 16, nullptr, NoError, 16,
         Device::Recorder, "", false, NoError,
         {"1 same status 4 channels 16", "10024 same DeviceConnected"}, 16, 0, ""},
        {"a single-channel record rearranged: what went with it is announced, then status and channels",
         "single", 1, [&] { ReferToFirstChannel("single"); }, NoError, 8, Device::Recorder, "", false, NoError,
         {"10002 ug-single", "10035 l-single(0)", "10030 Group_MQS-1: single_1", "10015 bk-single",
          "1 single status 4 channels 8", "10020 " + ChannelItems("single", 8), "10024 single DeviceConnected"},
         8, 0, "8 0 0 0 0"},
        {"more channels than stored: a mismatch, disconnected and kept", "more", 4, nullptr, NoError, 8,
         Device::Recorder, "", false, DeviceMismatch, {}, 4, 1, ""},
        {"same count, another device type: a mismatch", "camera", 2, nullptr, NoError, 2, Device::Camera, "", false,
         DeviceMismatch, {}, 2, 1, ""},
        {"the rearranged device's MAC held by another device: kept with all that refers to it", "taken", 1,
         [&] { ReferToFirstChannel("taken"); }, NoError, 4, Device::Recorder, "00:16:6c:00:01:99", false,
         AlreadyRegistered, {}, 1, 0, "1 1 1 1 1"},
        {"storage refuses the rearranged record: rolled back whole, nothing announced", "refused", 1,
         [&] {
             ReferToFirstChannel("refused");
             Sql("CREATE TRIGGER refuse_channel BEFORE INSERT ON T_CHANNEL WHEN NEW.DEVICE_ID='refused' AND "
                 "NEW.CHANNEL_ID='8' BEGIN SELECT RAISE(ABORT,'refused'); END;");
         },
         NoError, 8, Device::Recorder, "", false, ManagementDatabaseError, {}, 1, 0, "1 1 1 1 1"},
        {"storage refuses a same-shape store: the answer says so, the status still follows", "unsaved", 2,
         [&] {
             Sql("CREATE TRIGGER refuse_device BEFORE INSERT ON T_DEVICE WHEN NEW.DEVICE_ID='unsaved' "
                 "BEGIN SELECT RAISE(ABORT,'refused'); END;");
         },
         NoError, 2, Device::Recorder, "", false, ManagementDatabaseError,
         {"1 unsaved status 4 channels 2", "10024 unsaved DeviceConnected"}, 2, 0, ""},
        {"refused credentials: filed as unauthorized", "auth", 2, nullptr, AuthenticationFailed, 0, Device::Recorder, "",
         false, AuthenticationFailed, {"10024 auth DeviceDisconnectedWithUnauthorized"}, 2, 0, ""},
        {"refused for a restriction", "restricted", 2, nullptr, UnrecognizedError, 0, Device::Recorder, "", false,
         UnrecognizedError, {"10024 restricted DeviceDisconnectedWithRestriction"}, 2, 0, ""},
        {"any other failure", "failing", 2, nullptr, static_cast<ErrorCode>(5), 0, Device::Recorder, "", false,
         static_cast<ErrorCode>(5), {"10024 failing DeviceDisconnectedWithError"}, 2, 0, ""},
        {"a failure of a connect that registers: nothing filed", "adding", 2, nullptr, AuthenticationFailed, 0,
         Device::Recorder, "", true, AuthenticationFailed, {}, 2, 0, ""},
        {"no client for the id: the placeholder refuses, filed as an error", "nowhere", 0, nullptr, NoError, 0,
         Device::Recorder, "", false, InvalidRequest, {"10024 nowhere DeviceDisconnectedWithError"}, 0, 0, ""},
    };

    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string mac = "00:16:6c:00:00:" + std::to_string(10 + n++);
        if (c.storedChannels > 0) {
            AddRecorder(c.deviceID, mac, c.storedChannels);
        }
        if (c.arrange) {
            c.arrange();
        }
        Device::DeviceConnectResponse connected = VT::ConnectedRecorder(
            c.deviceID, "MQS-" + std::to_string(c.connectedChannels), c.connectedMac.empty() ? mac : c.connectedMac,
            c.connectedChannels);
        connected.device.deviceType = c.connectedType;
        m_devices->Script(c.deviceID, VT::Connects(c.connectResult, connected));
        m_events.TakeEvents();

        auto connect = std::make_shared<Device::DeviceConnectRequest>();
        connect->deviceID = c.deviceID;
        connect->addingDevice = c.addingDevice;
        const auto answer = Call(&ICoreService::DeviceConnect, connect);
        Drain(); // the system entry is an action, queued behind the status event
        EXPECT_EQ(answer->errorCode, c.answer);
        EXPECT_EQ(Events(), c.events);
        EXPECT_EQ(m_eventing->Disconnects(c.deviceID), c.disconnects);

        const auto info = FullInfo();
        ASSERT_TRUE(info);
        const auto stored = info->devices.find(c.deviceID);
        EXPECT_EQ(stored != info->devices.end() ? static_cast<int>(stored->second.channels.size()) : 0,
                  c.storedAfter);
        if (!c.rowsAfter.empty()) {
            EXPECT_EQ(StoredRows(c.deviceID), c.rowsAfter);
        }
    }

    // The rearranged record is named as a new device is, and its channels carry live profiles.
    const auto info = FullInfo();
    ASSERT_TRUE(info);
    const Device::Device& single = info->devices.at("single");
    EXPECT_EQ(single.name, "MQS-8");
    EXPECT_EQ(single.channels.at("8").name, "MQS-8-8");
    EXPECT_EQ(single.channels.at("8").highProfile, "1");
    EXPECT_EQ(info->devicesStatus.at("single").status, Device::Connected);
    EXPECT_EQ(info->devicesStatus.at("single").channelStatuses.size(), 8u);
    // What the refused rearrangement kept is still in memory too.
    EXPECT_EQ(info->bookmarks.count("bk-refused"), 1u);
    EXPECT_EQ(info->layouts.at("l-refused").layoutItems.size(), 1u);
    EXPECT_EQ(info->userGroups.at("ug-refused").resources->devices.count("refused"), 1u);
    EXPECT_EQ(info->bookmarks.count("bk-single"), 0u);
}

// The connects the service makes at start run before anyone logs in; a rearrangement there is
// the service's own step and needs no administrator.
TEST_F(ConnectCompletionTest, RearrangesAtStartBeforeAnyLogin) {
    ASSERT_NO_FATAL_FAILURE(StartEventingService());
    AddRecorder("boot", "00:16:6c:00:02:01", 1);
    StopService();

    m_devices->Script("boot", VT::Connects(NoError, VT::ConnectedRecorder("boot", "MQS-4", "00:16:6c:00:02:01", 4)));
    m_eventing->HoldConnects("boot");
    CoreService::Options options;
    options.clock = m_clock;
    options.deviceClientFactory = m_eventing->Factory();
    m_service = std::make_shared<CoreService>(std::move(options));
    m_service->Start();
    ASSERT_TRUE(m_eventing->WaitHeldConnect("boot"));
    // Answered from here, the completion is queued on the strand before the round trip below.
    m_eventing->AnswerHeldConnects("boot");
    VT::AnswerWaiter barrier;
    m_service->GetEventRule(std::make_shared<RequestBase>(), barrier.Handler());
    ASSERT_TRUE(barrier.Wait());
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM T_CHANNEL WHERE DEVICE_ID='boot';"), "4");

    const auto info = LogIn();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->devices.at("boot").channels.size(), 4u);
    EXPECT_EQ(info->devices.at("boot").channels.at("4").name, "MQS-4-4");
    EXPECT_EQ(m_eventing->Disconnects("boot"), 0);
}

} // namespace
