// The user session over a real management model and a real log manager: what each kind of
// user sees, which operations each may perform, and the audit entries read back with
// sqlite3 after the log manager's Close.
#include "UserSession.h"

#include "LogManager.h"
#include "MediaSession.h"
#include "database/DatabaseManager.h"

#include "DeviceStatusEvents.h"
#include "MediaSourceFrame.h"
#include "ServiceEvents.h"

#include "CoreTestSupport.h"
#include "database/DataModelTestSupport.h"
#include "database/StorageTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using namespace Vantora;
using namespace Vantora::Core;
namespace VT = Vantora::Test;

// A request record with one field set: the records are no aggregates, since their root is
// polymorphic for the service's type check.
template <class Request, class Field>
Request With(Field Request::*field, std::common_type_t<Field> value) {
    // Field is deduced from the member pointer alone, because std::common_type_t makes the second
    // parameter a non-deduced context. That is what lets callers pass a bare braced list:
    // With(&RemoveUsersRequest::userIDs, {"u6"}) takes the type from userIDs and converts {"u6"}
    // to it. The request type must be default constructible, and its other fields keep their
    // defaults.
    Request request;
    request.*field = std::move(value);
    return request;
}

// Builds a device with channels "1" to the given count, each stored under its own channelID. The
// device name and the channel names stay unset, which the AddDevice naming test relies on. The
// model carries the count, so 4 channels give "MQS-C4".
Device::Device SmallDevice(const std::string& id, const std::string& mac, int channels) {
    Device::Device device;
    device.deviceID = id;
    device.model = "MQS-C" + std::to_string(channels);
    device.macAddress = mac;
    device.deviceType = Device::Camera;
    device.connectInfo.host = "127.0.0.1";
    for (int i = 1; i <= channels; ++i) {
        Device::Device::Channel channel;
        channel.deviceID = id;
        channel.channelID = std::to_string(i);
        device.channels[channel.channelID] = channel;
    }
    return device;
}

// Gives the device one status entry per channel under the same keys as device.channels, so a
// device and its status list the same channels in a summary.
Device::DeviceStatus ConnectedStatus(const Device::Device& device) {
    Device::DeviceStatus status;
    status.deviceID = device.deviceID;
    status.status = Device::Connected;
    for (const auto& entry : device.channels) {
        status.channelStatuses[entry.first] = Device::ChannelStatus{device.deviceID, entry.first, 2, std::nullopt};
    }
    return status;
}

// The seeded model (see DataModelTest) plus: an administrator group ugA, a group ugAll that
// sees every resource, a device "cam_x" whose mapping key holds two '_', and the users
// root (ugA), carol (ugAll), dave (ug1, listed with playback), eve (a group not stored) and
// frank (ug2, type -1) besides alice (type 1, ug1) and bob (ug2, listed, no playback).
class UserSessionTest : public VT::DataModelTest {
protected:
    // Builds the model in two stages: groups, devices and mappings go through the manager, users
    // go straight into the table, and Reopen then brings both into a freshly loaded model.
    // Statuses, d5 and the web page clean-up come after the reload, and the log manager last.
    void SetUp() override {
        DataModelTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it has to be
        // checked here before m_manager is used.
        if (HasFatalFailure()) {
            return;
        }
        Seed();
        DatabaseManager& dm = *m_manager;
        UserGroup admins{"ugA", "administrators", {}, true, UserGroup::Resource{}};
        admins.permission.isAdminGroup = true;
        ASSERT_EQ(dm.SaveUserGroup(admins), NoError);
        ASSERT_EQ(dm.SaveUserGroup(UserGroup{"ugAll", "everything", {}, true, UserGroup::Resource{}}), NoError);
        ASSERT_EQ(dm.SaveDevice(SmallDevice("cam_x", "00:11:22:33:44:0a", 1)), NoError);
        // A copy of the stored group is extended and saved back, so what the seed already lists
        // for ug1 is kept. Both cam_x and, further down, d5 are added this way.
        UserGroup operators = dm.UserGroups().at("ug1");
        operators.resources->devices["cam_x"].channels = {"1"};
        ASSERT_EQ(dm.SaveUserGroup(operators), NoError);
        // The mapping key is the device ID, '_' and the channel ID. Since "cam_x" has an
        // underscore of its own, only a split at the last '_' gives device "cam_x" and channel
        // "1"; a split at the first would give "cam" and "x_1", and dave would lose this mapping.
        ASSERT_EQ(dm.AddGroupMapping("g1", {{"cam_x_1", Group::CameraChannel}}), NoError);
        Query(
            "INSERT INTO T_USER VALUES('u0','root',X'00','ugA','Root',2,''),('u3','carol',X'00','ugAll','Carol',2,''),"
            "('u4','dave',X'00','ug1','Dave',2,''),('u5','eve',X'00','missing','Eve',2,''),"
            "('u6','frank',X'00','ug2','Frank',-1,'')");
        // The users above were inserted with SQL behind the manager's back, so the model knows
        // them only once it has been loaded again. Code after this point goes through m_manager
        // and no longer uses the dm reference taken before.
        Reopen();
        m_manager->SaveDeviceStatus(ConnectedStatus(m_manager->GetDevice("d1")));
        m_manager->SaveDeviceStatus(ConnectedStatus(m_manager->GetDevice("cam_x")));
        // d5 is stored after the load, so it has no status yet.
        ASSERT_EQ(m_manager->SaveDevice(SmallDevice("d5", "00:11:22:33:44:05", 1)), NoError);
        // d5 is listed for ug1 so that dave's row shows the effect of having no status: the group
        // lists the device, yet it is absent from his devices, while alice, root and carol do see
        // it.
        UserGroup listed = m_manager->UserGroups().at("ug1");
        listed.resources->devices["d5"].channels = {"1"};
        ASSERT_EQ(m_manager->SaveUserGroup(listed), NoError);
        std::vector<std::string> otherPages; // the tutorial page of a new file
        // Every page but the seeded w1 and w2 is removed, so the expected summaries can name web
        // pages exactly. The IDs are collected first because the removal changes the map being
        // walked here.
        for (const auto& entry : m_manager->Webpages()) {
            if (entry.first != "w1" && entry.first != "w2") {
                otherPages.push_back(entry.first);
            }
        }
        // These three are required by RemoveWebpages for the records it touches along the way; the
        // fixture does not look at them.
        std::map<std::string, UserGroup> groups;
        std::map<std::string, Layout> layouts;
        std::map<std::string, std::vector<std::string>> mappings;
        ASSERT_EQ(m_manager->RemoveWebpages(otherPages, groups, layouts, mappings), NoError);
        // The log manager is built on the pool's io context, so the pool is started before the log
        // manager is created and opened.
        m_pool.Start();
        m_logManager = std::make_shared<LogManager>(m_pool.ioContext());
        ASSERT_TRUE(m_logManager->Open());
    }

    // Runs even when SetUp stopped early, hence the null check. The order is the reverse of SetUp:
    // the log manager is closed and released while the pool still runs, and the base takes the
    // model down last. Tests that read the log have closed it already, so Close must accept a
    // second call.
    void TearDown() override {
        if (m_logManager) {
            m_logManager->Close();
            m_logManager.reset();
        }
        m_pool.Stop();
        DataModelTest::TearDown();
    }

    // Creates the session directly from a login ID, with no password check in between. An empty ID
    // gives a session in which nobody is logged in. The session gets the model and the log manager
    // by reference, so the tests let it go before TearDown.
    std::shared_ptr<UserSession> Login(const std::string& loginID) {
        return std::make_shared<UserSession>(*m_manager, *m_logManager, loginID);
    }

    // Flushes the audit queue and reads the rows: "type|user|item|parent|detail" with the
    // detail's line breaks and indentation removed, in queue order.
    std::string AuditRows(const std::string& where = "1") {
        // The rows are read by sqlite3 from the file, so the queue has to be written out first. As
        // this closes the log for good, a test calls AuditRows only after its last audited
        // operation.
        m_logManager->Close();
        // The default condition "1" is true for every row. Removing line feeds and groups of four
        // spaces turns the indented JSON into one line, but the single space after a colon
        // survives, so expected texts read {"operationType": "Added"}. ROWID order is the order of
        // insertion.
        return VT::Sqlite(
            DataFolder() + "/log.sqlite",
            QString::fromStdString("SELECT ACTION_TYPE,USERNAME,ITEM_ID,PARENT_ID,"
                                   "replace(replace(ACTION,char(10),''),'    ','') FROM T_AUDIT_LOG WHERE " +
                                   where + " ORDER BY ROWID"));
    }

    // Captures log messages, so tests can count how often a given one was written.
    VT::LogCapture m_log;
    // Declared before m_logManager, so that on destruction the log manager goes first and the io
    // context it was given still exists.
    Library::ThreadPool m_pool{2};
    std::shared_ptr<LogManager> m_logManager;
};

// ---- what each kind of user sees -----------------------------------------------------------

template <class Map>
std::string Keys(const Map& map) {
    // Joins the keys with commas in the map's own order. An empty map gives an empty text, which
    // shows up in a summary as a bare "layouts=".
    std::string text;
    for (const auto& entry : map) {
        text += (text.empty() ? "" : ",") + entry.first;
    }
    return text;
}

// Writes each key followed by its channels in brackets, such as "d1(1,2,3),d2(1)". The channels
// argument is a function that picks the channel map out of an entry, since devices and statuses
// keep it under different names.
template <class Map, class Channels>
std::string KeysWithChannels(const Map& map, Channels channels) {
    std::string text;
    for (const auto& entry : map) {
        text += (text.empty() ? "" : ",") + entry.first + "(" + Keys(channels(entry.second)) + ")";
    }
    return text;
}

// Flattens the whole event into one line, so a test row can state everything a user sees and a
// mismatch shows all parts at once. Rules and schedules appear only as counts; everything else is
// listed by key.
std::string Summary(const FullInfoEvent& event) {
    std::ostringstream out;
    out << "userGroups=" << Keys(event.userGroups) << " users=" << Keys(event.users) << " groups=" << Keys(event.groups)
        << " mappings=" << Keys(event.channelGroupMappings) << " layouts=" << Keys(event.layouts)
        << " sequences=" << Keys(event.sequenceLayouts) << " webpages=" << Keys(event.webpages)
        << " devices=" << KeysWithChannels(event.devices, [](const Device::Device& d) { return d.channels; })
        << " statuses="
        << KeysWithChannels(event.devicesStatus, [](const Device::DeviceStatus& s) { return s.channelStatuses; })
        << " bookmarks=" << Keys(event.bookmarks) << " rules=" << event.eventRules.size()
        << " schedules=" << event.eventSchedules.size();
    return out.str();
}

// One row of the permission table. The login ID also becomes the name of the test, so it may hold
// only characters that GoogleTest allows there.
struct SeesCase {
    const char* loginID;
    const char* summary;
};

// Adds the parameter to the fixture, so each row runs against a newly built model and log.
class UserSessionSees : public UserSessionTest, public ::testing::WithParamInterface<SeesCase> {};

TEST_P(UserSessionSees, WhatItsUserTypeAndGroupAllow) {
    auto session = Login(GetParam().loginID);
    std::vector<std::shared_ptr<EventBase>> events;
    // Both assertions on events come straight after the call, so ProcessFullInfoEvent has to
    // deliver before it returns, and as one event rather than several.
    session->SetUserEventHandler([&events](const std::shared_ptr<EventBase>& event) { events.push_back(event); });
    session->ProcessFullInfoEvent();
    ASSERT_EQ(events.size(), 1u);
    // The cast below is unchecked, so the type has to be confirmed by a fatal assertion first.
    ASSERT_EQ(events[0]->EventTypeId(), FullInfoEvent::TypeId);
    const auto& info = static_cast<const FullInfoEvent&>(*events[0]);
    EXPECT_EQ(Summary(info), GetParam().summary);
    // Checked for every user in the event: for alice that is all seven, for most others just their
    // own record.
    for (const auto& entry : info.users) {
        EXPECT_TRUE(entry.second.password.empty());
    }
}

// Reading the rows against each other gives the rules. Seeing all resources does not include other
// users, layouts, rules or schedules: root and carol have "layouts=" and "rules=0". For groups
// with listed resources, mappings hold only channels: dave gets page w1 but no w1 mapping. Groups
// come complete for every user whose own group is stored. Bookmarks are all or nothing, following
// the playback permission: dave has four, bob none. A layout counts if it is owned or listed, so
// bob has l1 and l2 and frank only l1.
INSTANTIATE_TEST_SUITE_P(
    PermissionTable, UserSessionSees,
    ::testing::Values(
        // type 1: everything; layouts owned plus those its group lists
        SeesCase{"alice",
                 "userGroups=ug1,ug2,ugA,ugAll users=u0,u1,u2,u3,u4,u5,u6 groups=g1,g2,g3,g4"
                 " mappings=cam_x_1,d1_1,d1_2,d2_1,w1,w2 layouts=l1,l2,l3 sequences=s1,s2 webpages=w1,w2"
                 " devices=cam_x(1),d1(1,2,3),d2(1),d5(1) statuses=cam_x(1),d1(1,2,3),d2(1)"
                 " bookmarks=b1,b2,b3,b4"
                 " rules=1 schedules=2"},
        // a group that sees all resources (the administrator group is one)
        SeesCase{"root",
                 "userGroups=ugA users=u0 groups=g1,g2,g3,g4 mappings=cam_x_1,d1_1,d1_2,d2_1,w1,w2 layouts="
                 " sequences= webpages=w1,w2 devices=cam_x(1),d1(1,2,3),d2(1),d5(1)"
                 " statuses=cam_x(1),d1(1,2,3),d2(1)"
                 " bookmarks=b1,b2,b3,b4 rules=0 schedules=0"},
        SeesCase{"carol",
                 "userGroups=ugAll users=u3 groups=g1,g2,g3,g4 mappings=cam_x_1,d1_1,d1_2,d2_1,w1,w2 layouts="
                 " sequences= webpages=w1,w2 devices=cam_x(1),d1(1,2,3),d2(1),d5(1)"
                 " statuses=cam_x(1),d1(1,2,3),d2(1)"
                 " bookmarks=b1,b2,b3,b4 rules=0 schedules=0"},
        // listed with playback: d5 has no status; "cam_x_1" is channel 1 of the listed cam_x
        SeesCase{"dave",
                 "userGroups=ug1 users=u4 groups=g1,g2,g3,g4 mappings=cam_x_1,d1_1,d1_2,d2_1 layouts=l1,l2 sequences="
                 " webpages=w1 devices=cam_x(1),d1(1,2),d2(1) statuses=cam_x(1),d1(1,2),d2(1)"
                 " bookmarks=b1,b2,b3,b4"
                 " rules=0 schedules=0"},
        // listed without playback; owns l2 and s2
        SeesCase{"bob",
                 "userGroups=ug2 users=u2 groups=g1,g2,g3,g4 mappings=d1_1 layouts=l1,l2 sequences=s2"
                 " webpages=w1,w2 devices=d1(1) statuses=d1(1) bookmarks= rules=0 schedules=0"},
        // a negative type is above 1
        SeesCase{"frank",
                 "userGroups=ug2 users=u6 groups=g1,g2,g3,g4 mappings=d1_1 layouts=l1 sequences="
                 " webpages=w1,w2 devices=d1(1) statuses=d1(1) bookmarks= rules=0 schedules=0"},
        // a group that is not stored: only the user itself
        SeesCase{"eve",
                 "userGroups= users=u5 groups= mappings= layouts= sequences= webpages= devices= statuses="
                 " bookmarks= rules=0 schedules=0"}),
    [](const ::testing::TestParamInfo<SeesCase>& info) { return std::string(info.param.loginID); });

// ---- which operations each may perform -----------------------------------------------------

TEST_F(UserSessionTest, EachOperationAnswersByWhoIsLoggedIn) {
    // Lives in the test body because the backup and restore cases capture it by reference and run
    // much later, in the loop at the end.
    QTemporaryDir backupFolder;
    // One operation with the answer expected for each of the three roles. The run function gets
    // the session and the user ID behind it, which only the "own" cases need.
    struct Case {
        const char* name;
        std::function<ErrorCode(UserSession&, const std::string& self)> run;
        ErrorCode nobody, limited, admin;
    };
    // Reduces a response to its error code. It dereferences without a check, so every operation
    // must return a response object even when it refuses.
    auto code = [](const std::shared_ptr<ResponseBase>& r) { return r->errorCode; };
    // The order of the list matters. For the administrator the cases build on each other: ugN, g9,
    // w9, r9, sc9 and d9 are each saved by one case and removed by a later one, and u6 is renamed
    // before it is removed. ResetService stands last, so no other case runs on a model that has
    // been reset. A new case that needs existing data must come after the one that creates it.
    const std::vector<Case> cases = {
        {"SaveUserGroup",
         [&](UserSession& s, auto&) {
             return code(s.SaveUserGroup(
                 With(&SaveUserGroupRequest::userGroup, UserGroup{"ugN", "new", {}, false, UserGroup::Resource{}})));
         },
         PermissionDenied, PermissionDenied, NoError},
        {"RemoveUserGroups",
         [&](UserSession& s, auto&) {
             std::vector<std::string> users, layouts, sequences;
             return code(
                 s.RemoveUserGroups(With(&RemoveUserGroupsRequest::userGroupIDs, {"ugN"}), users, layouts, sequences));
         },
         PermissionDenied, PermissionDenied, NoError},
        {"SaveUser (name only)",
         [&](UserSession& s, auto&) {
             // The record is copied from the model and differs in the name alone. For the two
             // refused roles u6 is still there, because only the administrator's RemoveUsers case
             // deletes it, and that role runs last.
             User user = m_manager->Users().at("u6");
             user.name = "Franklin";
             return code(s.SaveUser(With(&SaveUserRequest::user, user)));
         },
         PermissionDenied, PermissionDenied, NoError},
        {"RemoveUsers",
         [&](UserSession& s, auto&) {
             std::vector<std::string> layouts, sequences;
             return code(s.RemoveUsers(With(&RemoveUsersRequest::userIDs, {"u6"}), layouts, sequences));
         },
         PermissionDenied, PermissionDenied, NoError},
        {"SaveGroup",
         [&](UserSession& s, auto&) {
             return code(s.SaveGroup(With(&SaveGroupRequest::group, Group{"g9", "new", UserSession::NULL_GROUP, {}})));
         },
         PermissionDenied, PermissionDenied, NoError},
        {"AddGroupMapping",
         [&](UserSession& s, auto&) {
             AddGroupMappingRequest r;
             r.groupID = "g9";
             // Channel d1_3 travels through three cases: it is put into g9 here, moved from g9 to
             // g4 by UpdateGroupMapping, and taken out of g4 by RemoveGroupMapping.
             r.items = {{"d1_3", Group::CameraChannel}};
             return code(s.AddGroupMapping(r));
         },
         PermissionDenied, PermissionDenied, NoError},
        {"UpdateGroupMapping",
         [&](UserSession& s, auto&) {
             UpdateGroupMappingRequest r;
             r.fromGroupID = "g9";
             r.toGroupID = "g4";
             r.itemIDs = {"d1_3"};
             return code(s.UpdateGroupMapping(r));
         },
         PermissionDenied, PermissionDenied, NoError},
        {"RemoveGroupMapping",
         [&](UserSession& s, auto&) {
             RemoveGroupMappingRequest r;
             r.groupID = "g4";
             r.itemIDs = {"d1_3"};
             return code(s.RemoveGroupMapping(r));
         },
         PermissionDenied, PermissionDenied, NoError},
        {"AddGroupWithUpdateMapping",
         [&](UserSession& s, auto&) {
             AddGroupWithUpdateMappingRequest r;
             r.group = Group{"g8", "moved", UserSession::NULL_GROUP, {}};
             // Items are given per group they come from: w1 leaves g2 and joins the new group g8
             // in the same request.
             r.sourceGroupItems = {{"g2", {{"w1", Group::WebpageItem}}}};
             return code(s.AddGroupWithUpdateMapping(r));
         },
         PermissionDenied, PermissionDenied, NoError},
        {"RemoveGroups",
         [&](UserSession& s, auto&) {
             std::vector<std::string> groups;
             std::map<std::string, std::vector<std::string>> mappings;
             return code(s.RemoveGroups(With(&RemoveGroupsRequest::groupIDs, {"g9"}), groups, mappings));
         },
         PermissionDenied, PermissionDenied, NoError},
        {"SaveLayout (own)",
         [&](UserSession& s, const std::string& self) {
             // Ownership is by user ID although the field is called userName: bob saves "own-u2"
             // with owner "u2". With nobody logged in both the owner and self are empty, and that
             // match must still not count as owning the layout.
             Layout layout;
             layout.layoutID = "own-" + self;
             layout.userName = self;
             return code(s.SaveLayout(With(&SaveLayoutRequest::layout, layout)));
         },
         PermissionDenied, NoError, NoError},
        {"SaveLayout (another's)",
         [&](UserSession& s, auto&) {
             // bob can see l1, because his group lists it, but he does not own it. Seeing a layout
             // is therefore not enough to change it.
             Layout layout = m_manager->Layouts().at("l1");
             layout.name = "taken over";
             return code(s.SaveLayout(With(&SaveLayoutRequest::layout, layout)));
         },
         PermissionDenied, PermissionDenied, NoError},
        {"RemoveLayouts (another's)",
         [&](UserSession& s, auto&) {
             std::map<std::string, SequenceLayout> sequences;
             std::map<std::string, UserGroup> groups;
             return code(s.RemoveLayouts(With(&RemoveLayoutsRequest::layoutIDs, {"l3"}), sequences, groups));
         },
         PermissionDenied, PermissionDenied, NoError},
        {"SaveSequenceLayout (own)",
         [&](UserSession& s, const std::string& self) {
             // The same ownership rule as for layouts: the second field is the owner's user ID, so
             // bob may save "seq-u2".
             return code(s.SaveSequenceLayout(With(&SaveSequenceLayoutRequest::sequenceLayout,
                                                   SequenceLayout{"seq-" + self, self, "mine", false, {}})));
         },
         PermissionDenied, NoError, NoError},
        {"RemoveSequenceLayouts (another's)",
         [&](UserSession& s, auto&) {
             return code(s.RemoveSequenceLayouts(With(&RemoveSequenceLayoutsRequest::sequenceLayoutIDs, {"s1"})));
         },
         PermissionDenied, PermissionDenied, NoError},
        {"SaveWebpage",
         [&](UserSession& s, auto&) {
             return code(s.SaveWebpage(
                 With(&SaveWebpageRequest::webpage, Webpage{"w9", "new", "https://127.0.0.1/", false, "", ""})));
         },
         PermissionDenied, PermissionDenied, NoError},
        {"RemoveWebpages",
         [&](UserSession& s, auto&) {
             std::map<std::string, UserGroup> groups;
             std::map<std::string, Layout> layouts;
             std::map<std::string, std::vector<std::string>> mappings;
             return code(s.RemoveWebpages(With(&RemoveWebpagesRequest::webpageIDs, {"w9"}), groups, layouts, mappings));
         },
         PermissionDenied, PermissionDenied, NoError},
        {"SaveBookmark (visible channel)",
         [&](UserSession& s, auto&) {
             // A copy of a stored bookmark with a new name. bob's group has no playback
             // permission, so his summary lists no bookmarks, and saving one is refused as well.
             Bookmark mark = m_manager->Bookmarks().at("b1");
             mark.name = "renamed";
             return code(s.SaveBookmark(With(&SaveBookmarkRequest::bookmark, mark)));
         },
         PermissionDenied, PermissionDenied, NoError},
        {"RemoveBookmarks",
         [&](UserSession& s, auto&) {
             return code(s.RemoveBookmarks(With(&RemoveBookmarksRequest::bookmarkIDs, {"b2"})));
         },
         PermissionDenied, PermissionDenied, NoError},
        {"GetEventRule", [&](UserSession& s, auto&) { return code(s.GetEventRule()); }, PermissionDenied,
         PermissionDenied, NoError},
        {"SaveEventRule",
         [&](UserSession& s, auto&) {
             EventRule rule;
             rule.eventRuleID = "r9";
             rule.name = "new rule";
             return code(s.SaveEventRule(With(&SaveEventRuleRequest::eventRule, rule)));
         },
         PermissionDenied, PermissionDenied, NoError},
        {"RemoveEventRules",
         [&](UserSession& s, auto&) {
             return code(s.RemoveEventRules(With(&RemoveEventRulesRequest::eventRuleIDs, {"r9"})));
         },
         PermissionDenied, PermissionDenied, NoError},
        {"SaveEventSchedule",
         [&](UserSession& s, auto&) {
             EventSchedule schedule;
             schedule.scheduleID = "sc9";
             schedule.name = "weekends";
             return code(s.SaveEventSchedule(schedule));
         },
         PermissionDenied, PermissionDenied, NoError},
        {"RemoveEventSchedules", [&](UserSession& s, auto&) { return code(s.RemoveEventSchedules({"sc9"})); },
         PermissionDenied, PermissionDenied, NoError},
        {"SaveDevices",
         [&](UserSession& s, auto&) {
             // The device is copied out of the model before it is renamed. Editing the stored
             // object in place would change the model even for a refused call and spoil the
             // comparison in the loop below.
             Device::Device device = m_manager->GetDevice("d2");
             device.name = "renamed";
             return code(s.SaveDevices(With(&UpdateDevicesRequest::devices, {device})));
         },
         PermissionDenied, PermissionDenied, NoError},
        {"SaveDevicesCredential",
         [&](UserSession& s, auto&) {
             Device::Device device = m_manager->GetDevice("d2");
             device.connectInfo.password = "new-device-secret";
             return code(s.SaveDevicesCredential(With(&SaveDevicesCredentialRequest::devices, {device})));
         },
         PermissionDenied, PermissionDenied, NoError},
        {"SaveChannels",
         [&](UserSession& s, auto&) {
             // Channel 3 of d1 is outside bob's list, which holds channel 1 only. The three
             // containers passed along are for other records the change may touch and are not
             // examined here.
             Device::Device::Channel channel = m_manager->GetDevice("d1").channels.at("3");
             channel.name = "renamed";
             std::map<std::string, UserGroup> groups;
             std::map<std::string, Layout> layouts;
             std::vector<std::string> bookmarks;
             return code(s.SaveChannels({channel}, groups, layouts, bookmarks));
         },
         PermissionDenied, PermissionDenied, NoError},
        {"AddDevice",
         [&](UserSession& s, auto&) {
             // AddDevice takes the answer of a device connection, so it needs the device together
             // with its status. It returns the error code itself, hence no code() around it. The
             // MAC address must be one that no stored device has, or the answer would be
             // AlreadyRegistered.
             Device::DeviceConnectResponse response;
             response.device = SmallDevice("d9", "00:11:22:33:44:99", 2);
             response.deviceStatus = ConnectedStatus(response.device);
             return s.AddDevice(response);
         },
         PermissionDenied, PermissionDenied, NoError},
        {"RemoveDevices",
         [&](UserSession& s, auto&) {
             std::map<std::string, UserGroup> groups;
             std::map<std::string, Layout> layouts;
             std::vector<std::string> bookmarks;
             return s.RemoveDevices({"d9"}, groups, layouts, bookmarks);
         },
         PermissionDenied, PermissionDenied, NoError},
        {"GetAuditLog",
         [&](UserSession& s, auto&) {
             // The audit log is answered through a handler, so the case waits for it. The refusal
             // has to arrive the same way: a handler that is never called yields NoResponse and
             // fails the row for any role.
             VT::AnswerWaiter waiter;
             s.GetAuditLog(std::make_shared<GetAuditLogRequest>(), waiter.Handler());
             const auto answer = waiter.Wait();
             return answer ? answer->errorCode : NoResponse;
         },
         PermissionDenied, NoError, NoError},
        {"live on a listed channel",
         [&](UserSession& s, auto&) { return s.CheckMediaAuthority(Device::LiveHigh, "d1", "1"); }, PermissionDenied,
         NoError, NoError},
        {"live on a channel not listed",
         [&](UserSession& s, auto&) { return s.CheckMediaAuthority(Device::LiveLow, "d1", "3"); }, PermissionDenied,
         PermissionDenied, NoError},
        {"playback", [&](UserSession& s, auto&) { return s.CheckMediaAuthority(Device::PlaybackHigh, "d1", "1"); },
         PermissionDenied, PermissionDenied, NoError},
        {"export", [&](UserSession& s, auto&) { return s.CheckMediaAuthority(Device::BackupLow, "d1", "1"); },
         PermissionDenied, PermissionDenied, NoError},
        {"PTZ", [&](UserSession& s, auto&) { return s.CheckPTZAuthority("d1", "1"); }, PermissionDenied,
         PermissionDenied, NoError},
        {"BackupService",
         [&](UserSession& s, auto&) {
             return code(s.BackupService(With(&BackupServiceRequest::backupFolder, backupFolder.path().toStdString())));
         },
         PermissionDenied, PermissionDenied, NoError},
        {"RestoreService (no such file)",
         [&](UserSession& s, auto&) {
             // The file does not exist on purpose. The administrator gets past the permission
             // check and fails at reading, so the two kinds of failure can be told apart and
             // nothing is restored over the model the next case uses.
             return code(s.RestoreService(
                 With(&RestoreServiceRequest::restoreFilePath, backupFolder.filePath("missing.zrk").toStdString())));
         },
         PermissionDenied, PermissionDenied, RestoreServiceError},
        {"ResetService", [&](UserSession& s, auto&) { return code(s.ResetService({})); }, PermissionDenied,
         PermissionDenied, NoError},
    };

    // All three sessions are opened before any case runs. The preconditions below make sure that
    // bob really is a logged-in user without administrator rights, so a refusal in his column has
    // the intended reason.
    const auto nobody = Login("");
    const auto limited = Login("bob");
    const auto admin = Login("root");
    ASSERT_FALSE(nobody->IsLoggedIn());
    ASSERT_TRUE(limited->IsLoggedIn() && !limited->CheckAdminAuthority());
    ASSERT_TRUE(admin->CheckAdminAuthority());
    // Pairs a session with the column of the table it is judged by. The pointer to member selects
    // that column, so c.*role.expected reads c.nobody, c.limited or c.admin.
    struct Role {
        const char* name;
        UserSession& session;
        std::string self;
        ErrorCode Case::*expected;
    };
    // The administrator comes last because that role really changes the model. The roles before it
    // are refused nearly everything, so records such as u6, l3 and s1 are still present when the
    // administrator's turn comes.
    for (const Role& role :
         {Role{"nobody", *nobody, "", &Case::nobody}, Role{"limited", *limited, "u2", &Case::limited},
          Role{"admin", *admin, "u0", &Case::admin}}) {
        for (const Case& c : cases) {
            // Taken anew before each case, as allowed operations change the model between cases. A
            // refusal must leave the text exactly as it was, which catches code that changes data
            // first and checks the permission afterwards.
            const std::string before = VT::ModelText(*m_manager);
            EXPECT_EQ(c.run(role.session, role.self), c.*role.expected) << c.name << " by " << role.name;
            if (c.*role.expected == PermissionDenied) {
                EXPECT_EQ(VT::ModelText(*m_manager), before) << c.name << " by " << role.name << " changed data";
            }
        }
    }
    // Refused operations wrote no audit entry.
    EXPECT_EQ(AuditRows("USERNAME IN ('', 'bob') AND ACTION_TYPE<>'User Login'"), "");
}

// ---- login, logout, events --------------------------------------------------------------

TEST_F(UserSessionTest, LoginEntryGetsItsEndTimeOnceInTheSameRow) {
    // Two ways of ending are compared: alice logs out, twice, and is then destroyed, while bob is
    // only destroyed. Both must end up with the same single finished row.
    auto loggedOut = Login("alice");
    loggedOut->LogOut();
    loggedOut->LogOut();
    loggedOut.reset();    // the destructor writes nothing after LogOut
    Login("bob").reset(); // a login replaced without LogOut ends in the destructor
    m_logManager->Close();
    // There is no WHERE clause, so any extra row, for instance from the second LogOut, would
    // appear in the result. The last two columns show that the start time equals the row's
    // creation time and that the end time is filled in and not earlier than it.
    EXPECT_EQ(
        VT::Sqlite(DataFolder() + "/log.sqlite", QStringLiteral("SELECT USERNAME,HOST,ITEM_TYPE,LENGTH(SESSION_ID),"
                                                                "json_extract(ACTION,'$.isSuccess'),"
                                                                "json_extract(ACTION,'$.startUtcTimeMsec')=CREATE_TIME,"
                                                                "json_extract(ACTION,'$.endUtcTimeMsec')>=CREATE_TIME"
                                                                " FROM T_AUDIT_LOG ORDER BY USERNAME")),
        "alice|127.0.0.1|0|36|1|1|1\nbob|127.0.0.1|0|36|1|1|1");
}

// Follows three streams: m1 is still open at LogOut, m2 is closed normally, and m3 is still open
// when its session is destroyed. Each must give exactly one entry.
TEST_F(UserSessionTest, StreamsStillOpenWhenTheLoginEndsAreAudited) {
    auto first = Login("alice");
    auto open = first->CreateMediaSession("m1");
    open->Open(Device::LiveHigh, 0, "d1", "1", nullptr);
    auto frames = open->GetMediaSourceFrameHandler();
    // The audited period comes from the frames: the first pts gives the start and the last one the
    // end, so 1000 and 2000 reappear in the row for m1. Streams that never get a frame are written
    // with 0 for both.
    for (std::int64_t pts : {1000, 2000}) {
        auto frame = std::make_shared<Media::VideoSourceFrame>(nullptr, 0);
        frame->ptsMsec = pts;
        frames(frame);
    }
    auto closed = first->CreateMediaSession("m2");
    closed->Open(Device::LiveLow, 0, "d1", "1", nullptr);
    // Close already writes the entry for m2, so the DeleteMediaSession that follows must not add a
    // second one.
    closed->Close();
    first->DeleteMediaSession("m2");
    EXPECT_EQ(first->GetMediaSession("m2"), nullptr);
    EXPECT_EQ(first->GetMediaSession("m1"), open);
    // Ends the open stream m1 and writes its entry. The reset after it must not write another,
    // although the test still holds m1 through its own pointer.
    first->LogOut(); // at service stop
    first.reset();
    auto second = Login("bob");
    // The second argument of Open turns up as trackID in the playback entry; the live entries have
    // no such field.
    second->CreateMediaSession("m3")->Open(Device::PlaybackHigh, 1, "d1", "1", nullptr);
    second.reset(); // replaced by another login
    // Rows are in queue order, not in order of opening: m2 was closed first, so its 0 and 0 come
    // before m1, which ended only at LogOut.
    EXPECT_EQ(AuditRows("ACTION_TYPE LIKE 'Watching%'"),
              "Watching Live|alice|1|d1|{\"startUtcTimeMsec\": 0,\"endUtcTimeMsec\": 0}\n"
              "Watching Live|alice|1|d1|{\"startUtcTimeMsec\": 1000,\"endUtcTimeMsec\": 2000}\n"
              "Watching Playback|bob|1|d1|{\"startUtcTimeMsec\": 0,\"endUtcTimeMsec\": 0,\"trackID\": 1}");
}

// Runs the full life of a session for an empty login ID. Events, logout and destruction must all
// be harmless, with no delivery and no login row.
TEST_F(UserSessionTest, NobodyLoggedInWritesNothingAndReceivesNothing) {
    auto session = Login("");
    int delivered = 0;
    session->SetUserEventHandler([&delivered](const std::shared_ptr<EventBase>&) { ++delivered; });
    session->ProcessFullInfoEvent();
    session->ProcessEvent(std::make_shared<SaveUserEvent>());
    session->LogOut();
    session.reset();
    EXPECT_EQ(delivered, 0);
    // Exactly one message for the whole life of the session: later calls must not repeat the
    // failed lookup in the log.
    EXPECT_EQ(m_log.Count("[SERVICE] Can not find user info in DB, user="), 1);
    EXPECT_EQ(AuditRows(), "");
}

TEST_F(UserSessionTest, DeviceStatusIsAuditedByServiceAndDeviceEventsReachOnlyWhoMaySeeTheDevice) {
    auto session = Login("bob"); // sees d1 only
    std::vector<std::string> delivered;
    session->SetUserEventHandler([&delivered](const std::shared_ptr<EventBase>& event) {
        // The cast has no type check, which holds only because this test sends nothing but device
        // events.
        delivered.push_back(static_cast<const Device::DeviceEventBase&>(*event).deviceID);
    });
    // Even values go to d1 and odd ones to d2, so statuses 0, 2 and 4 concern the device bob sees
    // and 1 and 3 the one he does not.
    for (int status = 0; status <= 4; ++status) {
        auto event = std::make_shared<Device::DeviceStatusEvent>();
        event->deviceID = status % 2 ? "d2" : "d1";
        event->deviceStatus.deviceID = event->deviceID;
        event->deviceStatus.status = static_cast<Device::DeviceStatusType>(status);
        session->ProcessEvent(event);
    }
    // Only the three d1 events are delivered, while the audit below has all five. Auditing
    // therefore does not depend on what the logged-in user may see, and the entries carry the name
    // "Service" instead of bob.
    EXPECT_EQ(delivered, (std::vector<std::string>{"d1", "d1", "d1"}));
    // Of the values 0 to 4 only the last is written as "Connect"; the four others all become
    // "Disconnect".
    EXPECT_EQ(AuditRows("ACTION_TYPE='Device Status'"),
              "Device Status|Service|d1||{\"operationType\": \"Disconnect\"}\n"
              "Device Status|Service|d2||{\"operationType\": \"Disconnect\"}\n"
              "Device Status|Service|d1||{\"operationType\": \"Disconnect\"}\n"
              "Device Status|Service|d2||{\"operationType\": \"Disconnect\"}\n"
              "Device Status|Service|d1||{\"operationType\": \"Connect\"}");
}

TEST_F(UserSessionTest, SavedUsersReachTheUserWithoutPassword) {
    auto session = Login("root");
    std::vector<std::shared_ptr<EventBase>> delivered;
    session->SetUserEventHandler([&delivered](const std::shared_ptr<EventBase>& event) { delivered.push_back(event); });
    auto event = std::make_shared<SaveUserEvent>();
    event->user = m_manager->Users().at("u2");
    // Set to a recognisable text, so the test can tell a removed password from one that was empty
    // from the start.
    event->user.password = "clear-text-secret";
    session->ProcessEvent(event);
    ASSERT_EQ(delivered.size(), 1u);
    // The delivered event has to be a separate object: its password is empty while the one handed
    // in keeps its own. Clearing the field in place would take the password away from everyone
    // else sharing the event.
    const auto& user = static_cast<const SaveUserEvent&>(*delivered[0]).user;
    EXPECT_EQ(user.loginID, "bob");
    EXPECT_TRUE(user.password.empty());
    EXPECT_EQ(event->user.password, "clear-text-secret"); // the event handed in is left as it was
}

// Covers both ways in which a session can end itself through its own request. The request still
// succeeds, and only what comes afterwards is refused or dropped.
TEST_F(UserSessionTest, SessionEndsWhenItsUserIsRemovedOrLosesItsGroup) {
    struct Case {
        const char* name;
        std::function<ErrorCode(UserSession&)> change;
    };
    // In both cases root acts on its own record u0: once it is deleted, once it points to a group
    // ID that is not stored.
    const std::vector<Case> cases = {
        {"user removed",
         [](UserSession& s) {
             std::vector<std::string> layouts, sequences;
             return s.RemoveUsers(With(&RemoveUsersRequest::userIDs, {"u0"}), layouts, sequences)->errorCode;
         }},
        {"moved to a group that is not stored",
         [this](UserSession& s) {
             User self = m_manager->Users().at("u0");
             self.userGroupID = "gone";
             return s.SaveUser(With(&SaveUserRequest::user, self))->errorCode;
         }},
    };
    // Each round has to restore root first, since the round before has removed u0 or left it
    // without a valid group. The session is new each time and is destroyed at the end of the
    // round.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // root back in the administrator group, as the fixture made it
        UserGroup admins{"ugA", "administrators", {}, true, UserGroup::Resource{}};
        admins.permission.isAdminGroup = true;
        ASSERT_EQ(m_manager->SaveUserGroup(admins), NoError);
        m_manager->SaveUser(User{"u0", "root", "", "ugA", "Root", 2, ""});
        auto session = Login("root");
        int delivered = 0;
        session->SetUserEventHandler([&delivered](const std::shared_ptr<EventBase>&) { ++delivered; });
        // The handler was set before this change, so the zero checked below also covers the change
        // itself: the session delivers nothing while it is ending.
        ASSERT_EQ(c.change(*session), NoError);
        EXPECT_TRUE(session->IsEnded());
        EXPECT_FALSE(session->IsLoggedIn());
        // Both ways of delivering are tried after the end, a single event and the full
        // information, and neither may reach the handler.
        session->ProcessEvent(std::make_shared<SaveUserEvent>());
        session->ProcessFullInfoEvent();
        EXPECT_EQ(delivered, 0);
        // The administrator right must not outlive the login: saving a group, which root could do
        // a moment ago, is now denied.
        EXPECT_EQ(session->SaveGroup(With(&SaveGroupRequest::group, Group{"g7", "late", UserSession::NULL_GROUP, {}}))
                      ->errorCode,
                  PermissionDenied);
    }
    // Each ended login has its end time written once.
    m_logManager->Close();
    // Two rounds give two login rows, and the sum counts those with an end time above zero. "2|2"
    // means each login has its end recorded, and neither the end nor the destructor added a row.
    EXPECT_EQ(VT::Sqlite(DataFolder() + "/log.sqlite",
                         QStringLiteral("SELECT COUNT(*), SUM(json_extract(ACTION,'$.endUtcTimeMsec')>0)"
                                        " FROM T_AUDIT_LOG WHERE ACTION_TYPE='User Login'")),
              "2|2");
}

TEST_F(UserSessionTest, SavingAUserWithAnEmptyPasswordKeepsItsPassword) {
    auto session = Login("root");
    // The first save creates u9 with a password. The second uses the same user ID with an empty
    // password and a new name, so it is an update.
    ASSERT_EQ(session->SaveUser(With(&SaveUserRequest::user, User{"u9", "zed", "Zed#Secret-1", "ug2", "Zed", 2, ""}))
                  ->errorCode,
              NoError);
    ASSERT_EQ(session->SaveUser(With(&SaveUserRequest::user, User{"u9", "zed", "", "ug2", "Zed Renamed", 2, ""}))
                  ->errorCode,
              NoError);
    EXPECT_EQ(m_manager->Users().at("u9").name, "Zed Renamed");
    // Logging in with the first password proves it was kept. The new name checked before it shows
    // that the rest of the record was saved.
    EXPECT_EQ(m_manager->LogIn("zed", "Zed#Secret-1"), NoError);
    // The audit tells a new user from a changed one and names the login ID, not the display name:
    // "zed" in both rows, although the second save changed the name.
    EXPECT_EQ(AuditRows("ACTION_TYPE='User Settings'"),
              "User Settings|root|||{\"operationType\": \"Added\",\"userName\": \"zed\"}\n"
              "User Settings|root|||{\"operationType\": \"Updated\",\"userName\": \"zed\"}");
}

// ---- data operations and their audit entries ---------------------------------------------

TEST_F(UserSessionTest, DataOperationsWriteTheirAuditEntriesAndCascades) {
    // The steps share one session and one log, so the list at the end depends on their order. A
    // step added in between needs its rows at the same position there.
    auto session = Login("root");
    // A group removed with its two users: the group first, then the users.
    std::vector<std::string> users, layouts, sequences;
    // The ID "not-stored" is passed over: the answer is still NoError and no entry is written for
    // it. The removed group and its users appear by name in the audit, so the names have to be
    // taken before the records are deleted.
    ASSERT_EQ(session
                  ->RemoveUserGroups(With(&RemoveUserGroupsRequest::userGroupIDs, {"ug2", "not-stored"}), users,
                                     layouts, sequences)
                  ->errorCode,
              NoError);
    // The cascade reports the users it removed along with ug2, which are bob (u2) and frank (u6).
    EXPECT_EQ(users, (std::vector<std::string>{"u2", "u6"}));
    // Removing users with an id that is not stored.
    ASSERT_EQ(session->RemoveUsers(With(&RemoveUsersRequest::userIDs, {"u3", "nobody"}), layouts, sequences)->errorCode,
              NoError);
    EXPECT_EQ(m_log.Count("UserSession::RemoveUsers : Not found userID:nobody"), 1);
    // Rules: added, updated, removed by name.
    EventRule rule;
    // The rule is saved twice unchanged. What makes the first "Added" and the second "Updated" is
    // only whether r9 is stored already. The removal also names "r-none", which leaves no entry.
    rule.eventRuleID = "r9";
    rule.name = "door";
    ASSERT_EQ(session->SaveEventRule(With(&SaveEventRuleRequest::eventRule, rule))->errorCode, NoError);
    ASSERT_EQ(session->SaveEventRule(With(&SaveEventRuleRequest::eventRule, rule))->errorCode, NoError);
    ASSERT_EQ(session->RemoveEventRules(With(&RemoveEventRulesRequest::eventRuleIDs, {"r9", "r-none"}))->errorCode,
              NoError);
    // A new group taking items from no group and from g1.
    AddGroupWithUpdateMappingRequest entrance;
    // NULL_GROUP as a source stands for items that had no group so far, here d1_3 and w9, while
    // d1_1 is moved out of g1. The three checks below confirm that each ends up in g8. Group
    // changes have no row in the expected audit list.
    entrance.group = Group{"g8", "entrance", UserSession::NULL_GROUP, {}};
    entrance.sourceGroupItems = {
        {UserSession::NULL_GROUP, {{"d1_3", Group::CameraChannel}, {"w9", Group::WebpageItem}}},
        {"g1", {{"d1_1", Group::CameraChannel}}}};
    ASSERT_EQ(session->AddGroupWithUpdateMapping(entrance)->errorCode, NoError);
    EXPECT_EQ(m_manager->GroupMappings().at("d1_3"), "g8");
    EXPECT_EQ(m_manager->GroupMappings().at("w9"), "g8");
    EXPECT_EQ(m_manager->GroupMappings().at("d1_1"), "g8");
    // Channels saved: one entry per channel.
    Device::Device d1 = m_manager->GetDevice("d1");
    std::map<std::string, UserGroup> changedGroups;
    std::map<std::string, Layout> changedLayouts;
    std::vector<std::string> bookmarks;
    ASSERT_EQ(
        session->SaveChannels({d1.channels.at("2"), d1.channels.at("3")}, changedGroups, changedLayouts, bookmarks)
            ->errorCode,
        NoError);
    // A failed backup is audited as failed: its folder, of the test's own, was never made.
    const QTemporaryDir scratch;
    // The target's parent folders do not exist, so the backup cannot be written. The cast gives
    // access to backupFilePath, which must stay empty on failure so that no caller takes it for a
    // finished backup.
    const auto backup = std::static_pointer_cast<BackupServiceResponse>(session->BackupService(
        With(&BackupServiceRequest::backupFolder, scratch.filePath("missing/for/backups").toStdString())));
    EXPECT_EQ(backup->errorCode, BackupServiceError);
    EXPECT_TRUE(backup->backupFilePath.empty());

    // For channel entries the item is the channel and the parent its device, "2|d1"; user, group
    // and rule entries leave both empty and put the name in the detail.
    EXPECT_EQ(AuditRows("ACTION_TYPE<>'User Login'"),
              "User Group Settings|root|||{\"operationType\": \"Removed\",\"userGroupName\": \"viewers\"}\n"
              "User Settings|root|||{\"operationType\": \"Removed\",\"userName\": \"bob\"}\n"
              "User Settings|root|||{\"operationType\": \"Removed\",\"userName\": \"frank\"}\n"
              "User Settings|root|||{\"operationType\": \"Removed\",\"userName\": \"carol\"}\n"
              "Event Rule Settings|root|||{\"operationType\": \"Added\",\"eventRuleName\": \"door\"}\n"
              "Event Rule Settings|root|||{\"operationType\": \"Updated\",\"eventRuleName\": \"door\"}\n"
              "Event Rule Settings|root|||{\"operationType\": \"Removed\",\"eventRuleName\": \"door\"}\n"
              "Channel Settings|root|2|d1|{\"operationType\": \"Updated\"}\n"
              "Channel Settings|root|3|d1|{\"operationType\": \"Updated\"}\n"
              "Backup Settings|root|||{\"isSuccess\": false}");
}

TEST_F(UserSessionTest, AddedDevicesAreNamedAfterTheirModelAndRemovedOnesKeepTheirNamesInTheLog) {
    auto session = Login("root");
    // The expected names show the rule: one channel takes the model name as it is, several get '-'
    // and their number, padded with zeros to as many digits as the channel count has. With 12
    // channels the first is "-01", with 100 it is "-001", and with 4 no padding is needed.
    struct Case {
        const char* id;
        int channels;
        std::vector<std::string> names; // channels "1" and the last
    };
    const std::vector<Case> cases = {
        {"n1", 1, {"MQS-C1", "MQS-C1"}},
        {"n4", 4, {"MQS-C4-1", "MQS-C4-4"}},
        {"n12", 12, {"MQS-C12-01", "MQS-C12-12"}},
        {"n100", 100, {"MQS-C100-001", "MQS-C100-100"}},
    };
    // Gives each device its own MAC address, ending in 01 to 04. The text has room for one digit,
    // so this works for up to nine cases.
    int mac = 0;
    for (const Case& c : cases) {
        Device::DeviceConnectResponse response;
        response.device = SmallDevice(c.id, "aa:bb:cc:00:00:0" + std::to_string(++mac), c.channels);
        response.deviceStatus = ConnectedStatus(response.device);
        ASSERT_EQ(session->AddDevice(response), NoError) << c.id;
        const Device::Device& stored = m_manager->GetDevice(c.id);
        // The device came in without a name, so both this and the channel names were filled in by
        // AddDevice.
        EXPECT_EQ(stored.name, response.device.model);
        EXPECT_EQ(stored.channels.at("1").name, c.names[0]) << c.id;
        EXPECT_EQ(stored.channels.at(std::to_string(c.channels)).name, c.names[1]) << c.id;
    }
    // Has the MAC address of n1 but a different ID. The refusal therefore comes from the address,
    // and the device must not be stored under its new ID.
    Device::DeviceConnectResponse twin;
    twin.device = SmallDevice("twin", "aa:bb:cc:00:00:01", 1);
    EXPECT_EQ(session->AddDevice(twin), AlreadyRegistered);
    EXPECT_EQ(m_manager->Devices().count("twin"), 0u);

    std::map<std::string, UserGroup> changedGroups;
    std::map<std::string, Layout> changedLayouts;
    std::vector<std::string> bookmarks;
    // As with the other removals, an unknown ID among the known ones does not make the call fail.
    ASSERT_EQ(session->RemoveDevices({"n4", "not-stored"}, changedGroups, changedLayouts, bookmarks), NoError);

    // Limited to two devices and their channel 1, as n12 and n100 would add a row per channel.
    // Adding writes the device, its connection and then the channels; removing writes the device
    // and then the channels.
    EXPECT_EQ(AuditRows("ITEM_ID IN ('n1','n4') OR (PARENT_ID IN ('n1','n4') AND ITEM_ID='1')"),
              "Device Settings|root|n1||{\"operationType\": \"Added\"}\n"
              "Device Status|root|n1||{\"operationType\": \"Connect\"}\n"
              "Channel Settings|root|1|n1|{\"operationType\": \"Added\"}\n"
              "Device Settings|root|n4||{\"operationType\": \"Added\"}\n"
              "Device Status|root|n4||{\"operationType\": \"Connect\"}\n"
              "Channel Settings|root|1|n4|{\"operationType\": \"Added\"}\n"
              "Device Settings|root|n4||{\"operationType\": \"Removed\"}\n"
              "Channel Settings|root|1|n4|{\"operationType\": \"Removed\"}");
    // Once n4 is gone from the model, its names can only come from these tables, so old audit
    // entries can still be shown with them. The address ends in 02 because n4 was the second case,
    // and all four channels are kept. The devices that were not removed must not appear here.
    EXPECT_EQ(VT::Sqlite(DataFolder() + "/log.sqlite",
                         QStringLiteral("SELECT DEVICE_ID,MODEL,MAC,NAME FROM T_DELETED_DEVICE;"
                                        "SELECT COUNT(*), MIN(NAME), MAX(NAME) FROM T_DELETED_CHANNEL")),
              "n4|MQS-C4|aa:bb:cc:00:00:02|MQS-C4\n4|MQS-C4-1|MQS-C4-4");
    // Neither the refused twin nor the unknown ID may leave a trace in the audit log.
    EXPECT_EQ(VT::Sqlite(DataFolder() + "/log.sqlite",
                         QStringLiteral("SELECT COUNT(*) FROM T_AUDIT_LOG WHERE ITEM_ID IN ('not-stored','twin')")),
              "0");
}

} // namespace
