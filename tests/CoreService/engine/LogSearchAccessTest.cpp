// Who may read which log: the audit and system logs are the administrator's; the event log
// answers a limited user only with the channels its group may see.
#include "CoreServiceTestSupport.h"

#include "database/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace Vantora;
using namespace Vantora::Core;
using namespace Vantora::Test;

Device::Device DeviceWithChannels(const std::string& deviceID, const std::vector<std::string>& channels) {
    Device::Device device = StoredDevice(deviceID, false);
    for (const std::string& channelID : channels) {
        Device::Device::Channel channel;
        channel.deviceID = deviceID;
        channel.channelID = channelID;
        channel.name = deviceID + "-" + channelID;
        device.channels.emplace(channelID, channel);
    }
    return device;
}

class LogSearchAccessTest : public CoreServiceTest {
protected:
    void SetUp() override {
        CoreServiceTest::SetUp();
        StoreDevices({DeviceWithChannels("dev-01", {"1", "2"}), DeviceWithChannels("dev-02", {"1"})});
        Make();
        m_service->Start();
        SetUpService();
        auto admin = Login("admin", kAdminPassword);
        ASSERT_TRUE(admin);
        ASSERT_EQ(admin->errorCode, NoError);

        // One event on every channel, one system row.
        for (const char* row : {"('e1',1000,0,'Motion','dev-01','1',1,'')", "('e2',1001,0,'Motion','dev-01','2',1,'')",
                                "('e3',1002,0,'Motion','dev-02','1',1,'')"}) {
            Sqlite(LogFile(), QStringLiteral("INSERT INTO T_EVENT_LOG (EVENT_LOG_ID,CREATE_TIME,DEVICE_TIME,TYPE,"
                                             "DEVICE_ID,CHANNEL_ID,IS_START,PARAMETERS) VALUES ") +
                                  QString::fromLatin1(row));
        }

        auto group = std::make_shared<SaveUserGroupRequest>();
        group->userID = "admin";
        group->userGroup.userGroupID = "ug-viewers";
        group->userGroup.name = "viewers";
        group->userGroup.resources = UserGroup::Resource{};
        group->userGroup.resources->devices["dev-01"].channels = {"1"};
        ASSERT_EQ(Call(&ICoreService::SaveUserGroup, group)->errorCode, NoError);
        auto user = std::make_shared<SaveUserRequest>();
        user->userID = "admin";
        user->user.userID = "u-viewer";
        user->user.loginID = "viewer";
        user->user.password = "V1ewer!pass";
        user->user.userGroupID = "ug-viewers";
        user->user.name = "Viewer";
        user->user.userType = 2;
        ASSERT_EQ(Call(&ICoreService::SaveUser, user)->errorCode, NoError);
    }

    std::set<std::string> EventIds(const std::string& userID, const std::vector<std::pair<std::string, std::string>>& channels) {
        auto request = std::make_shared<GetEventLogRequest>();
        request->userID = userID;
        request->to = INT64_MAX;
        request->allEvent = true;
        request->allChannel = channels.empty();
        request->channels = channels;
        const auto answer = std::static_pointer_cast<GetEventLogResponse>(Call(&ICoreService::GetEventLog, request));
        std::set<std::string> ids;
        EXPECT_TRUE(answer);
        if (!answer) {
            return ids;
        }
        EXPECT_EQ(answer->errorCode, NoError);
        if (answer->eventLogs) {
            for (const EventLog& log : *answer->eventLogs) {
                ids.insert(log.eventLogID);
            }
        }
        return ids;
    }
};

TEST_F(LogSearchAccessTest, AuditAndSystemLogsNeedTheAdministratorRight) {
    auto audit = std::make_shared<GetAuditLogRequest>();
    audit->to = INT64_MAX;
    auto system = std::make_shared<GetSystemLogRequest>();
    system->to = INT64_MAX;
    system->includeService = system->allDevice = system->allEvent = true;

    audit->userID = system->userID = "admin";
    const auto adminAudit = std::static_pointer_cast<GetAuditLogResponse>(Call(&ICoreService::GetAuditLog, audit));
    ASSERT_TRUE(adminAudit);
    EXPECT_EQ(adminAudit->errorCode, NoError);
    EXPECT_TRUE(adminAudit->auditLogs);
    const auto adminSystem = Call(&ICoreService::GetSystemLog, system);
    ASSERT_TRUE(adminSystem);
    EXPECT_EQ(adminSystem->errorCode, NoError);

    auto login = Login("viewer", "V1ewer!pass");
    ASSERT_TRUE(login);
    ASSERT_EQ(login->errorCode, NoError);
    audit->userID = system->userID = "viewer";
    const auto viewerAudit = std::static_pointer_cast<GetAuditLogResponse>(Call(&ICoreService::GetAuditLog, audit));
    ASSERT_TRUE(viewerAudit);
    EXPECT_EQ(viewerAudit->errorCode, PermissionDenied);
    EXPECT_TRUE(!viewerAudit->auditLogs || viewerAudit->auditLogs->empty());
    const auto viewerSystem = std::static_pointer_cast<GetSystemLogResponse>(Call(&ICoreService::GetSystemLog, system));
    ASSERT_TRUE(viewerSystem);
    EXPECT_EQ(viewerSystem->errorCode, PermissionDenied);
    EXPECT_TRUE(!viewerSystem->systemLogs || viewerSystem->systemLogs->empty());
}

TEST_F(LogSearchAccessTest, EventLogAnswersOnlyTheChannelsTheUsersGroupMaySee) {
    using Channels = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(EventIds("admin", {}), (std::set<std::string>{"e1", "e2", "e3"}));

    auto login = Login("viewer", "V1ewer!pass");
    ASSERT_TRUE(login);
    ASSERT_EQ(login->errorCode, NoError);
    struct Case {
        const char* name;
        Channels channels;
        std::set<std::string> ids;
    };
    const Case cases[] = {
        {"every channel", {}, {"e1"}},
        {"a visible and a hidden channel", {{"dev-01", "1"}, {"dev-02", "1"}}, {"e1"}},
        {"hidden channels only", {{"dev-01", "2"}, {"dev-02", "1"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EventIds("viewer", c.channels), c.ids);
    }
}

} // namespace
