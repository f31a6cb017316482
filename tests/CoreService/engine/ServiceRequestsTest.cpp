// Every request through the running service, logged in as the administrator: the answer
// code, then the events the user receives, in order, with the ids they carry; the records a
// cascade changed are announced before the objects the request named.
#include "ServiceRequestsTestSupport.h"

#include "UserSession.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Vantora;
using namespace Vantora::Core;
namespace VT = Vantora::Test;

template <class Request>
std::shared_ptr<Request> Make(const std::function<void(Request&)>& fill) {
    auto request = std::make_shared<Request>();
    fill(*request);
    return request;
}

std::shared_ptr<SaveUserGroupRequest> UserGroupRequest(const std::string& id, const std::string& name,
                                                       const UserGroup::Resource& resources = {}) {
    return Make<SaveUserGroupRequest>([&](SaveUserGroupRequest& r) {
        r.userGroup.userGroupID = id;
        r.userGroup.name = name;
        r.userGroup.resources = resources;
    });
}

std::shared_ptr<SaveUserRequest> UserRequest(const std::string& id, const std::string& userGroupID) {
    return Make<SaveUserRequest>([&](SaveUserRequest& r) {
        r.user.userID = id;
        r.user.loginID = "login-" + id;
        r.user.password = "Pass-" + id + "-123";
        r.user.userGroupID = userGroupID;
        r.user.userType = 2;
    });
}

LayoutItem CameraTile(const std::string& deviceID, const std::string& channelID) {
    LayoutItem item;
    item.itemID = "tile-" + deviceID + "-" + channelID;
    item.itemType = 0;
    item.deviceID = deviceID;
    item.channelID = channelID;
    return item;
}

LayoutItem WebpageTile(const std::string& webpageID) {
    LayoutItem item;
    item.itemID = "tile-" + webpageID;
    item.itemType = 1;
    item.webpageID = webpageID;
    return item;
}

std::shared_ptr<SaveLayoutRequest> LayoutRequest(const std::string& id, const std::string& owner,
                                                 const std::vector<LayoutItem>& items = {},
                                                 const std::string& name = "layout") {
    return Make<SaveLayoutRequest>([&](SaveLayoutRequest& r) {
        r.layout.layoutID = id;
        r.layout.userName = owner;
        r.layout.name = name;
        r.layout.layoutItems = items;
    });
}

std::shared_ptr<SaveSequenceLayoutRequest> SequenceRequest(const std::string& id, const std::string& owner,
                                                           const std::vector<std::string>& layoutIDs) {
    return Make<SaveSequenceLayoutRequest>([&](SaveSequenceLayoutRequest& r) {
        r.sequenceLayout.sequenceLayoutID = id;
        r.sequenceLayout.userName = owner;
        r.sequenceLayout.name = "tour";
        int order = 0;
        for (const std::string& layoutID : layoutIDs) {
            r.sequenceLayout.sequenceLayoutItems.push_back(
                SequenceLayoutItem{id + "-" + std::to_string(order), layoutID, 5000, order});
            ++order;
        }
    });
}

std::shared_ptr<SaveGroupRequest> GroupRequest(const std::string& id, const std::string& parent = UserSession::NULL_GROUP,
                                               const std::string& name = "folder") {
    return Make<SaveGroupRequest>([&](SaveGroupRequest& r) {
        r.group.groupID = id;
        r.group.name = name;
        r.group.parentGroupID = parent;
    });
}

std::vector<Group::MappingItem> Items(const std::vector<std::string>& ids,
                                      Group::MappingType type = Group::CameraChannel) {
    std::vector<Group::MappingItem> items;
    for (const std::string& id : ids) {
        items.push_back(Group::MappingItem{id, type});
    }
    return items;
}

std::shared_ptr<AddGroupMappingRequest> MappingRequest(const std::string& groupID,
                                                       const std::vector<Group::MappingItem>& items) {
    return Make<AddGroupMappingRequest>([&](AddGroupMappingRequest& r) {
        r.groupID = groupID;
        r.items = items;
    });
}

std::shared_ptr<SaveBookmarkRequest> BookmarkRequest(const std::string& id, const std::string& deviceID,
                                                     const std::string& channelID) {
    return Make<SaveBookmarkRequest>([&](SaveBookmarkRequest& r) {
        r.bookmark.bookmarkID = id;
        r.bookmark.deviceID = deviceID;
        r.bookmark.channelID = channelID;
        r.bookmark.name = "mark";
        r.bookmark.startTime = 1000;
        r.bookmark.endTime = 2000;
    });
}

std::shared_ptr<AddDeviceRequest> AddRequest(const std::string& deviceID) {
    return Make<AddDeviceRequest>([&](AddDeviceRequest& r) {
        r.deviceID = deviceID;
        r.connectionInfo.host = "127.0.0.1";
        r.connectionInfo.user = "admin";
        r.connectionInfo.password = "device-pass";
    });
}

UserGroup::Resource Channels(const std::map<std::string, std::set<std::string>>& devices) {
    UserGroup::Resource resources;
    for (const auto& [deviceID, channels] : devices) {
        resources.devices[deviceID].channels = channels;
    }
    return resources;
}

class ServiceRequestsTableTest : public VT::ServiceRequestsTest {
protected:
    // The events since the last call, the default groups shown by their names.
    std::vector<std::string> Events() {
        const auto events = m_events.TakeEvents();
        for (const auto& event : events) {
            if (event->EventTypeId() == SaveGroupEvent::TypeId) {
                const Group& group = static_cast<const SaveGroupEvent&>(*event).group;
                if (group.name.rfind("Group_", 0) == 0) {
                    m_events.Alias(group.groupID, group.name);
                }
            }
        }
        std::vector<std::string> lines;
        for (const auto& event : events) {
            lines.push_back(m_events.Describe(*event));
        }
        return lines;
    }
};

struct Row {
    const char* what;
    std::function<void()> setup; // the fixture, through the service; its events are dropped
    VT::Operation operation;
    std::function<std::shared_ptr<RequestBase>()> request;
    ErrorCode code;
    std::vector<std::string> events;
    std::function<void(const std::shared_ptr<ResponseBase>& answer)> verify = {};
};

TEST_F(ServiceRequestsTableTest, EachOperationAnswersThenAnnouncesTheCascadeBeforeItsObjects) {
    StartService();
    ASSERT_NO_FATAL_FAILURE(SetUpService());
    ASSERT_TRUE(LogIn());
    // Storage refuses these rows, so that the failures of the requests show.
    Sql("CREATE TRIGGER refuse_layout BEFORE INSERT ON T_LAYOUT WHEN NEW.NAME='refused' "
        "BEGIN SELECT RAISE(ABORT,'refused'); END;"
        "CREATE TRIGGER refuse_group BEFORE INSERT ON T_GROUP WHEN NEW.NAME='refused' "
        "BEGIN SELECT RAISE(ABORT,'refused'); END;"
        "CREATE TRIGGER keep_user_group BEFORE DELETE ON T_USER_GROUP WHEN OLD.NAME='kept' "
        "BEGIN SELECT RAISE(ABORT,'kept'); END;");
    m_devices->Script("dev-a", VT::Connects(NoError, VT::ConnectedRecorder("dev-a", "MQS-4", "00:16:6c:00:00:0a", 4)));
    m_devices->Script("dev-b", VT::Connects(NoError, VT::ConnectedRecorder("dev-b", "MQS-1", "00:16:6c:00:00:0b", 1)));
    const Device::Device devB = VT::ConnectedRecorder("dev-b", "MQS-1", "00:16:6c:00:00:0b", 1).device;

    const auto none = [] {};
    const std::vector<Row> rows = {
        // ---- devices --------------------------------------------------------------------
        {"AddDevice stores the connected device and files it in a default group", none, &ICoreService::AddDevice,
         [] { return AddRequest("dev-a"); }, NoError,
         {"10012 dev-a status 4", "10027 Group_MQS-4", "10029 Group_MQS-4: dev-a_1,dev-a_2,dev-a_3,dev-a_4"}},
        {"AddDevice of a second device", none, &ICoreService::AddDevice, [] { return AddRequest("dev-b"); }, NoError,
         {"10012 dev-b status 4", "10027 Group_MQS-1", "10029 Group_MQS-1: dev-b_1"}},
        {"UpdateDevices", none, &ICoreService::UpdateDevices,
         [&] { return Make<UpdateDevicesRequest>([&](UpdateDevicesRequest& r) { r.devices = {devB}; }); }, NoError,
         {"10032 dev-b"}},
        {"SaveDevicesCredential", none, &ICoreService::SaveDevicesCredential,
         [&] {
             return Make<SaveDevicesCredentialRequest>([&](SaveDevicesCredentialRequest& r) { r.devices = {devB}; });
         },
         NoError, {"10021 dev-b"}},
        {"SaveUserGroup", none, &ICoreService::SaveUserGroup,
         [] { return UserGroupRequest("ug-d", "viewers", Channels({{"dev-a", {"1", "2"}}, {"dev-b", {"1"}}})); },
         NoError, {"10002 ug-d"}},
        {"SaveLayout", none, &ICoreService::SaveLayout,
         [] { return LayoutRequest("l-d", "owner", {CameraTile("dev-a", "1"), CameraTile("dev-a", "2")}); }, NoError,
         {"10006 l-d"}},
        {"SaveBookmark", [&] { Do(&ICoreService::SaveLayout, LayoutRequest("l-b", "owner", {CameraTile("dev-b", "1")})); },
         &ICoreService::SaveBookmark, [] { return BookmarkRequest("bk-a2", "dev-a", "2"); }, NoError, {"10014 bk-a2"}},
        {"SaveChannels turning a channel off drops its grant, tile, filing and bookmark first",
         [&] { Do(&ICoreService::SaveBookmark, BookmarkRequest("bk-b1", "dev-b", "1")); }, &ICoreService::SaveChannels,
         [] {
             return Make<SaveChannelsRequest>([](SaveChannelsRequest& r) {
                 Device::Device::Channel channel;
                 channel.deviceID = "dev-a";
                 channel.channelID = "2";
                 channel.name = "MQS-4-2";
                 channel.use = false;
                 r.channels = {channel};
             });
         },
         NoError,
         {"10002 ug-d", "10035 l-d(1)", "10030 Group_MQS-4: dev-a_2", "10015 bk-a2", "10020 dev-a_2"}},
        {"RemoveDevices drops the client and announces what went with the device", none,
         &ICoreService::RemoveDevices,
         [] {
             return Make<RemoveDevicesRequest>([](RemoveDevicesRequest& r) { r.deviceIDs = {"dev-b", "no-device"}; });
         },
         NoError,
         {"10002 ug-d", "10035 l-b(0)", "10030 Group_MQS-1: dev-b_1", "10015 bk-b1", "10013 dev-b,no-device"},
         [&](const auto&) { EXPECT_EQ(m_devices->Releases("dev-b"), 1); }},
        {"AddDevice again after the removal", none, &ICoreService::AddDevice, [] { return AddRequest("dev-b"); },
         NoError, {"10012 dev-b status 4", "10027 Group_MQS-1", "10029 Group_MQS-1: dev-b_1"}},
        {"GetDeviceProfile", none, &ICoreService::GetDeviceProfile,
         [] { return Make<GetDeviceProfileRequest>([](GetDeviceProfileRequest& r) { r.deviceID = "dev-a"; }); },
         NoError, {}},

        // ---- log searches, answered from the log pool -------------------------------------
        {"GetAuditLog names every deleted device", none, &ICoreService::GetAuditLog,
         [] {
             return Make<GetAuditLogRequest>([](GetAuditLogRequest& r) { r.to = INT64_MAX; });
         },
         NoError, {},
         [](const std::shared_ptr<ResponseBase>& answer) {
             const auto& found = *std::static_pointer_cast<GetAuditLogResponse>(answer);
             ASSERT_TRUE(found.deletedDevices && found.auditLogs);
             EXPECT_EQ(found.deletedDevices->count("dev-b"), 1u);
         }},
        {"GetEventLog", none, &ICoreService::GetEventLog,
         [] {
             return Make<GetEventLogRequest>([](GetEventLogRequest& r) {
                 r.to = INT64_MAX;
                 r.allChannel = true;
                 r.allEvent = true;
             });
         },
         NoError, {},
         [](const std::shared_ptr<ResponseBase>& answer) {
             const auto& found = *std::static_pointer_cast<GetEventLogResponse>(answer);
             ASSERT_TRUE(found.deletedDevices && found.eventLogs);
             EXPECT_TRUE(found.eventLogs->empty());
         }},
        {"GetSystemLog", none, &ICoreService::GetSystemLog,
         [] {
             return Make<GetSystemLogRequest>([](GetSystemLogRequest& r) {
                 r.to = INT64_MAX;
                 r.allDevice = true;
                 r.allEvent = true;
             });
         },
         NoError, {},
         [](const std::shared_ptr<ResponseBase>& answer) {
             const auto& found = *std::static_pointer_cast<GetSystemLogResponse>(answer);
             ASSERT_TRUE(found.deletedDevices && found.systemLogs);
         }},

        // ---- user groups and users ----------------------------------------------------------
        {"SaveUser", [&] { Do(&ICoreService::SaveUserGroup, UserGroupRequest("ug-r", "removed")); },
         &ICoreService::SaveUser, [] { return UserRequest("u-r1", "ug-r"); }, NoError, {"10004 u-r1"}},
        {"RemoveUserGroups takes the users with their layouts and tours",
         [&] {
             Do(&ICoreService::SaveUser, UserRequest("u-r2", "ug-r"));
             Do(&ICoreService::SaveLayout, LayoutRequest("l-r1", "u-r1"));
             Do(&ICoreService::SaveLayout, LayoutRequest("l-r2", "u-r2"));
             Do(&ICoreService::SaveSequenceLayout, SequenceRequest("s-r1", "u-r1", {"l-r1"}));
             Do(&ICoreService::SaveSequenceLayout, SequenceRequest("s-r2", "u-r2", {"l-r2"}));
         },
         &ICoreService::RemoveUserGroups,
         [] { return Make<RemoveUserGroupsRequest>([](RemoveUserGroupsRequest& r) { r.userGroupIDs = {"ug-r"}; }); },
         NoError, {"10007 l-r1,l-r2", "10009 s-r1,s-r2", "10005 u-r1,u-r2", "10003 ug-r"}},
        {"RemoveUserGroups of a group without users", [&] { Do(&ICoreService::SaveUserGroup, UserGroupRequest("ug-e", "e")); },
         &ICoreService::RemoveUserGroups,
         [] { return Make<RemoveUserGroupsRequest>([](RemoveUserGroupsRequest& r) { r.userGroupIDs = {"ug-e"}; }); },
         NoError, {"10003 ug-e"}},
        {"RemoveUserGroups of nothing", none, &ICoreService::RemoveUserGroups,
         [] { return std::make_shared<RemoveUserGroupsRequest>(); }, NoError, {"10003"}},
        {"RemoveUserGroups refused by storage announces nothing",
         [&] { Do(&ICoreService::SaveUserGroup, UserGroupRequest("ug-k", "kept")); }, &ICoreService::RemoveUserGroups,
         [] { return Make<RemoveUserGroupsRequest>([](RemoveUserGroupsRequest& r) { r.userGroupIDs = {"ug-k"}; }); },
         ManagementDatabaseError, {}},
        {"RemoveUsers takes their layouts and tours",
         [&] {
             Do(&ICoreService::SaveUser, UserRequest("u-l", "ug-k"));
             Do(&ICoreService::SaveLayout, LayoutRequest("l-l", "u-l"));
             Do(&ICoreService::SaveSequenceLayout, SequenceRequest("s-l", "u-l", {"l-l"}));
         },
         &ICoreService::RemoveUsers,
         [] { return Make<RemoveUsersRequest>([](RemoveUsersRequest& r) { r.userIDs = {"u-l"}; }); }, NoError,
         {"10007 l-l", "10009 s-l", "10005 u-l"}},
        {"RemoveUsers of an id that is no user", none, &ICoreService::RemoveUsers,
         [] { return Make<RemoveUsersRequest>([](RemoveUsersRequest& r) { r.userIDs = {"no-user"}; }); }, NoError,
         {"10005 no-user"}},

        // ---- resource groups and mappings ---------------------------------------------------
        {"SaveGroup", none, &ICoreService::SaveGroup, [] { return GroupRequest("g-p"); }, NoError, {"10027 g-p"}},
        {"SaveGroup as its own parent is refused", none, &ICoreService::SaveGroup,
         [] { return GroupRequest("g-self", "g-self"); }, InvalidRequest, {}},
        {"SaveGroup under its own descendant is refused",
         [&] {
             Do(&ICoreService::SaveGroup, GroupRequest("g-top"));
             Do(&ICoreService::SaveGroup, GroupRequest("g-mid", "g-top"));
             Do(&ICoreService::SaveGroup, GroupRequest("g-low", "g-mid"));
         },
         &ICoreService::SaveGroup, [] { return GroupRequest("g-top", "g-low"); }, InvalidRequest, {}},
        {"SaveGroup under an unstored parent is stored as before", none, &ICoreService::SaveGroup,
         [] { return GroupRequest("g-orphan", "g-missing"); }, NoError, {"10027 g-orphan"}},
        {"AddGroupMapping",
         [&] {
             Do(&ICoreService::SaveGroup, GroupRequest("g-c1", "g-p"));
             Do(&ICoreService::SaveGroup, GroupRequest("g-c2", "g-p"));
             Do(&ICoreService::SaveGroup, GroupRequest("g-s"));
         },
         &ICoreService::AddGroupMapping, [] { return MappingRequest("g-c1", Items({"cam-x_1", "cam-x_3", "cam-x_4"})); },
         NoError, {"10029 g-c1: cam-x_1,cam-x_3,cam-x_4"}},
        {"RemoveGroupMapping", none, &ICoreService::RemoveGroupMapping,
         [] {
             return Make<RemoveGroupMappingRequest>([](RemoveGroupMappingRequest& r) {
                 r.groupID = "g-c1";
                 r.itemIDs = {"cam-x_4"};
             });
         },
         NoError, {"10030 g-c1: cam-x_4"}},
        {"UpdateGroupMapping", none, &ICoreService::UpdateGroupMapping,
         [] {
             return Make<UpdateGroupMappingRequest>([](UpdateGroupMappingRequest& r) {
                 r.fromGroupID = "g-c1";
                 r.toGroupID = "g-s";
                 r.itemIDs = {"cam-x_3"};
             });
         },
         NoError, {"10031 g-c1>g-s: cam-x_3"}},
        {"RemoveGroups announces the filings of the groups that held items, then the requested group", none,
         &ICoreService::RemoveGroups,
         [] { return Make<RemoveGroupsRequest>([](RemoveGroupsRequest& r) { r.groupIDs = {"g-p"}; }); }, NoError,
         {"10030 g-c1: cam-x_1", "10028 g-p"}},
        {"AddGroupWithUpdateMapping files unfiled items and moves filed ones, in key order",
         [&] {
             Do(&ICoreService::SaveGroup, GroupRequest("g-t"));
             Do(&ICoreService::AddGroupMapping, MappingRequest("g-t", Items({"cam-y_1"})));
         },
         &ICoreService::AddGroupWithUpdateMapping,
         [] {
             return Make<AddGroupWithUpdateMappingRequest>([](AddGroupWithUpdateMappingRequest& r) {
                 r.group = GroupRequest("g-n")->group;
                 r.sourceGroupItems[UserSession::NULL_GROUP] = Items({"cam-x_1"});
                 r.sourceGroupItems["g-t"] = Items({"cam-y_1"});
                 r.sourceGroupItems["g-s"] = Items({"cam-x_3"});
             });
         },
         NoError, {"10027 g-n", "10029 g-n: cam-x_1", "10031 g-s>g-n: cam-x_3", "10031 g-t>g-n: cam-y_1"}},
        {"AddGroupWithUpdateMapping whose group save fails announces and moves nothing", none,
         &ICoreService::AddGroupWithUpdateMapping,
         [] {
             return Make<AddGroupWithUpdateMappingRequest>([](AddGroupWithUpdateMappingRequest& r) {
                 r.group = GroupRequest("g-f", UserSession::NULL_GROUP, "refused")->group;
                 r.sourceGroupItems["g-n"] = Items({"cam-x_3"});
             });
         },
         ManagementDatabaseError, {},
         [&](const auto&) {
             const auto info = FullInfo();
             ASSERT_TRUE(info);
             EXPECT_EQ(info->channelGroupMappings.at("cam-x_3"), "g-n");
             EXPECT_EQ(info->groups.count("g-f"), 0u);
         }},

        // ---- layouts, tours and webpages ----------------------------------------------------
        {"SaveLayout refused by storage", none, &ICoreService::SaveLayout,
         [] { return LayoutRequest("l-f", "owner", {}, "refused"); }, ManagementDatabaseError, {}},
        {"RemoveLayouts replaces the tours and user groups that showed the layout first",
         [&] {
             Do(&ICoreService::SaveLayout, LayoutRequest("l-x", "owner"));
             Do(&ICoreService::SaveLayout, LayoutRequest("l-o", "owner"));
             Do(&ICoreService::SaveSequenceLayout, SequenceRequest("s-x1", "owner", {"l-x", "l-o"}));
             Do(&ICoreService::SaveSequenceLayout, SequenceRequest("s-x2", "owner", {"l-x"}));
             UserGroup::Resource resources;
             resources.layouts = {"l-x"};
             Do(&ICoreService::SaveUserGroup, UserGroupRequest("ug-x", "x", resources));
         },
         &ICoreService::RemoveLayouts,
         [] { return Make<RemoveLayoutsRequest>([](RemoveLayoutsRequest& r) { r.layoutIDs = {"l-x"}; }); }, NoError,
         {"10002 ug-x", "10008 s-x1(l-o)", "10008 s-x2()", "10007 l-x"}},
        {"RemoveLayouts of a layout nothing shows", [&] { Do(&ICoreService::SaveLayout, LayoutRequest("l-y", "owner")); },
         &ICoreService::RemoveLayouts,
         [] { return Make<RemoveLayoutsRequest>([](RemoveLayoutsRequest& r) { r.layoutIDs = {"l-y"}; }); }, NoError,
         {"10007 l-y"}},
        {"SaveSequenceLayout", none, &ICoreService::SaveSequenceLayout,
         [] { return SequenceRequest("s-q", "owner", {"l-o"}); }, NoError, {"10008 s-q(l-o)"}},
        {"RemoveSequenceLayouts", none, &ICoreService::RemoveSequenceLayouts,
         [] {
             return Make<RemoveSequenceLayoutsRequest>(
                 [](RemoveSequenceLayoutsRequest& r) { r.sequenceLayoutIDs = {"s-q"}; });
         },
         NoError, {"10009 s-q"}},
        {"SaveWebpage", none, &ICoreService::SaveWebpage,
         [] {
             return Make<SaveWebpageRequest>([](SaveWebpageRequest& r) {
                 r.webpage.webpageID = "w-x";
                 r.webpage.name = "status page";
                 r.webpage.url = "http://127.0.0.1/";
             });
         },
         NoError, {"10010 w-x"}},
        {"RemoveWebpages replaces the user groups and layouts first, then drops the filings",
         [&] {
             Do(&ICoreService::SaveGroup, GroupRequest("g-w"));
             Do(&ICoreService::AddGroupMapping, MappingRequest("g-w", Items({"w-x"}, Group::WebpageItem)));
             Do(&ICoreService::SaveLayout, LayoutRequest("l-w", "owner", {WebpageTile("w-x")}));
             UserGroup::Resource resources;
             resources.webpages = {"w-x"};
             Do(&ICoreService::SaveUserGroup, UserGroupRequest("ug-w", "w", resources));
         },
         &ICoreService::RemoveWebpages,
         [] { return Make<RemoveWebpagesRequest>([](RemoveWebpagesRequest& r) { r.webpageIDs = {"w-x"}; }); },
         NoError, {"10002 ug-w", "10035 l-w(0)", "10030 g-w: w-x", "10011 w-x"}},
        {"RemoveWebpages of nothing", none, &ICoreService::RemoveWebpages,
         [] { return std::make_shared<RemoveWebpagesRequest>(); }, NoError, {"10011"}},

        // ---- bookmarks and event rules ------------------------------------------------------
        {"RemoveBookmarks names every requested id",
         [&] { Do(&ICoreService::SaveBookmark, BookmarkRequest("bk-a1", "dev-a", "1")); }, &ICoreService::RemoveBookmarks,
         [] {
             return Make<RemoveBookmarksRequest>([](RemoveBookmarksRequest& r) { r.bookmarkIDs = {"bk-a1", "bk-no"}; });
         },
         NoError, {"10015 bk-a1,bk-no"}},
        {"SaveEventRule", none, &ICoreService::SaveEventRule,
         [] {
             return Make<SaveEventRuleRequest>([](SaveEventRuleRequest& r) {
                 r.eventRule.eventRuleID = "r-1";
                 r.eventRule.name = "motion";
                 r.eventRule.isEnabled = true;
             });
         },
         NoError, {"10016 r-1"}},
        {"GetEventRule", none, &ICoreService::GetEventRule, [] { return std::make_shared<RequestBase>(); }, NoError, {},
         [](const std::shared_ptr<ResponseBase>& answer) {
             EXPECT_EQ(std::static_pointer_cast<GetEventRuleResponse>(answer)->eventRules.count("r-1"), 1u);
         }},
        {"RemoveEventRules", none, &ICoreService::RemoveEventRules,
         [] {
             return Make<RemoveEventRulesRequest>([](RemoveEventRulesRequest& r) { r.eventRuleIDs = {"r-1", "r-no"}; });
         },
         NoError, {"10017 r-1,r-no"}},
    };

    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.setup();
        Events(); // the fixture's own
        const std::shared_ptr<ResponseBase> answer = Call(row.operation, row.request());
        EXPECT_EQ(answer->errorCode, row.code);
        EXPECT_EQ(Events(), row.events);
        if (row.verify) {
            row.verify(answer);
            Events();
        }
    }
}

} // namespace
