// The cache as the event stream changes it: one table of events to what the cache then holds.
#include "CacheTestSupport.h"

#include "QCoreServiceDatabase.h"

#include "DeviceEvents.h"
#include "DeviceStatusEvents.h"
#include "ServiceEvents.h"

#include <gtest/gtest.h>

#include <ostream>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;
using Events = std::vector<std::shared_ptr<EventBase>>;

// Creates an event and lets the caller fill it in place, so a table entry can build one inside an
// expression. E has to be named by the caller, as it cannot be deduced from a lambda.
template <typename E>
std::shared_ptr<E> make(const std::function<void(E&)>& fill) {
    auto event = std::make_shared<E>();
    fill(*event);
    return event;
}

// The group has no name and no items, so saving over a cached group also empties its item list.
std::shared_ptr<SaveGroupEvent> saveGroup(const std::string& id, const std::string& parent) {
    return make<SaveGroupEvent>([&](SaveGroupEvent& e) {
        e.group.groupID = id;
        e.group.parentGroupID = parent;
    });
}

Group::MappingItem channelItem(const std::string& id) { return Group::MappingItem{id, Group::CameraChannel}; }

// Without channelName the status carries no channel record. With it, the record has the same
// device and channel id as the status, as an event that brings a renamed channel would have.
Device::ChannelStatus channelStatus(const std::string& channelID, int status, const char* channelName = nullptr) {
    Device::ChannelStatus s{"d1", channelID, status, std::nullopt};
    if (channelName) {
        Device::Device::Channel c;
        c.deviceID = "d1";
        c.channelID = channelID;
        c.name = channelName;
        s.channel = c;
    }
    return s;
}

// One row of the table: events to send after the snapshot and what they change. An empty expected
// map states that the events must change nothing.
struct UpdateCase {
    const char* name;
    // A function rather than a ready list, so the events are built when the case runs and each run
    // gets fresh ones.
    std::function<Events()> events;
    // Aspects that differ from the snapshot; every other aspect must equal it.
    std::map<std::string, std::string> expected;
};

// Test names and failure messages show the case by its name.
void PrintTo(const UpdateCase& c, std::ostream* os) { *os << c.name; }

class CacheUpdateTest : public ::testing::TestWithParam<UpdateCase> {};

// The snapshot's own description is the baseline, and the case's texts are laid over it. The full
// maps are compared, so a change in an aspect the case does not mention fails as well.
TEST_P(CacheUpdateTest, AppliesTheEvents) {
    QCoreServiceDatabase db(nullptr);
    std::string login = "admin";
    db.SetLoginUserID(login);
    db.Update(Snapshot());
    // Has to be taken before the events are sent, or their effects would become part of the
    // expectation.
    std::map<std::string, std::string> expected = Describe(db);
    for (const auto& [aspect, text] : GetParam().expected) {
        // Catches a misspelt aspect in a case, which would otherwise add a new key here.
        ASSERT_TRUE(expected.count(aspect)) << aspect;
        expected[aspect] = text;
    }
    // Events are applied in the listed order, so a later one meets the result of those before it.
    for (const auto& event : GetParam().events()) {
        db.Update(event);
    }
    EXPECT_EQ(Describe(db), expected);
}

// Shared by the cases that leave the groups or mappings alone or only add to them. Both strings
// must stay above the table, since objects in one source file are initialised in order and the
// table copies their text.
const std::string kGroups = "A<ROOT>[d1_1,odd,] A1<A>[w1,] A1a<A1>[d1_2,] B<ROOT>[d1_3,] ";
const std::string kMappings = "d1_1>A d1_2>A1a d1_3>B w1>A1 ";

// The relation cases rest on three rules. A parent that is not cached still gets an entry, as
// P<>{C,} shows, but no group. A moved group keeps its subgroups, so A1 takes A1a along to B, and
// a second save does not list it twice. Removing A drops the relations of A, A1 and A1a, while A1
// and A1a remain as groups and the item mappings stay as they were.
const UpdateCase kUpdateCases[] = {
    {"TheSnapshotAsLoaded", [] { return Events{}; },
     {{"users", "u1:admin/ga u2:viewer/gv "},
      {"login", "admin/ga/0 ga 1111111"},
      {"groups", kGroups},
      {"relations", "A<ROOT>{A1,} A1<A>{A1a,} A1a<A1>{} B<ROOT>{} ROOT<>{A,B,} "},
      {"mappings", kMappings},
      {"devices", "d1(Recorder){1:Cam1,2:Cam2,3:Cam3,} d2(Camera){} "},
      {"statuses", "d1=4{1:2,2:0,3:2,} "},
      {"layouts", "l1:admin:Mine l2:viewer:Theirs "}}},
    {"SaveGroupUnderAnUnknownParentMakesTheParentEntry", [] { return Events{saveGroup("C", "P")}; },
     {{"groups", kGroups + "C<P>[] "},
      {"relations", "A<ROOT>{A1,} A1<A>{A1a,} A1a<A1>{} B<ROOT>{} C<P>{} P<>{C,} ROOT<>{A,B,} "}}},
    {"SaveGroupMovesItOnceAndASecondSaveChangesNoRelation",
     [] { return Events{saveGroup("A1", "B"), saveGroup("A1", "B")}; },
     {{"groups", "A<ROOT>[d1_1,odd,] A1<B>[] A1a<A1>[d1_2,] B<ROOT>[d1_3,] "},
      {"relations", "A<ROOT>{} A1<B>{A1a,} A1a<A1>{} B<ROOT>{A1,} ROOT<>{A,B,} "}}},
    {"RemoveGroupsDropsTheRelationsOfAllDescendantsButOnlyTheListedGroups",
     [] { return Events{make<RemoveGroupsEvent>([](auto& e) { e.groupIDs = {"A", "missing"}; })}; },
     {{"groups", "A1<A>[w1,] A1a<A1>[d1_2,] B<ROOT>[d1_3,] "}, {"relations", "B<ROOT>{} ROOT<>{B,} "}}},
    {"AddGroupMappingKeepsTheGroupAnItemAlreadyNames",
     [] {
         // d1_1 already maps to A, d1_9 to nothing. B lists both afterwards, but only d1_9 gets a
         // new mapping, so d1_1 still points to A.
         return Events{make<AddGroupMappingEvent>([](auto& e) {
             e.groupID = "B";
             e.items = {channelItem("d1_1"), channelItem("d1_9")};
         })};
     },
     {{"groups", "A<ROOT>[d1_1,odd,] A1<A>[w1,] A1a<A1>[d1_2,] B<ROOT>[d1_1,d1_3,d1_9,] "},
      {"mappings", "d1_1>A d1_2>A1a d1_3>B d1_9>B w1>A1 "}}},
    {"UpdateGroupMappingMovesItemsToTheTarget",
     [] {
         // Unlike adding, this changes the mapping of an item that already has one: d1_1 leaves
         // the items of A, joins those of B and now points to B. The item odd, which is not named,
         // stays in A.
         return Events{make<UpdateGroupMappingEvent>([](auto& e) {
             e.fromGroupID = "A";
             e.toGroupID = "B";
             e.itemIDs = {"d1_1"};
         })};
     },
     {{"groups", "A<ROOT>[odd,] A1<A>[w1,] A1a<A1>[d1_2,] B<ROOT>[d1_1,d1_3,] "},
      {"mappings", "d1_1>B d1_2>A1a d1_3>B w1>A1 "}}},
    {"RemoveGroupMappingTakesItemsOut",
     [] {
         // The item goes from the group's list and from the mappings. A1a itself stays, with an
         // empty list.
         return Events{make<RemoveGroupMappingEvent>([](auto& e) {
             e.groupID = "A1a";
             e.itemIDs = {"d1_2"};
         })};
     },
     {{"groups", "A<ROOT>[d1_1,odd,] A1<A>[w1,] A1a<A1>[] B<ROOT>[d1_3,] "},
      {"mappings", "d1_1>A d1_3>B w1>A1 "}}},
    // Changes for groups the cache lacks, or items a source group lacks, leave no empty record.
    {"MappingChangesForWhatIsNotCachedAreSkipped",
     [] {
         // d1_1 is a real item of A, so a mapping wrongly changed to Z would show up in the
         // mappings text.
         return Events{make<AddGroupMappingEvent>([](auto& e) {
                           e.groupID = "Z";
                           e.items = {channelItem("d1_1")};
                       }),
                       make<RemoveGroupMappingEvent>([](auto& e) {
                           e.groupID = "Z";
                           e.itemIDs = {"d1_1"};
                       }),
                       make<UpdateGroupMappingEvent>([](auto& e) {
                           // An unknown source with a known target: A holds d1_1 already, and
                           // neither its items nor the mapping may change.
                           e.fromGroupID = "Z";
                           e.toGroupID = "A";
                           e.itemIDs = {"d1_1"};
                       }),
                       make<UpdateGroupMappingEvent>([](auto& e) {
                           // The reverse, a known source with an unknown target. d1_1 must stay in
                           // A, as taking it out first would lose it.
                           e.fromGroupID = "A";
                           e.toGroupID = "Z";
                           e.itemIDs = {"d1_1"};
                       }),
                       make<UpdateGroupMappingEvent>([](auto& e) {
                           // Both groups are known but the item is not in A, so B must not gain an
                           // entry for it.
                           e.fromGroupID = "A";
                           e.toGroupID = "B";
                           e.itemIDs = {"missing"};
                       })};
     },
     {}},
    {"SaveChannelsSkipsDevicesThatAreNotCached",
     [] {
         return Events{make<SaveChannelsEvent>([](auto& e) {
             Device::Device::Channel renamed;
             renamed.deviceID = "d1";
             renamed.channelID = "2";
             renamed.name = "Renamed";
             // Same channel id and name as the valid record, but on a device the cache does not
             // hold. It comes first in the list, so stopping at it instead of skipping it would
             // leave channel 2 as Cam2.
             Device::Device::Channel stray = renamed;
             stray.deviceID = "d9";
             e.channels = {stray, renamed};
         })};
     },
     {{"devices", "d1(Recorder){1:Cam1,2:Renamed,3:Cam3,} d2(Camera){} "}}},
    {"ChannelStatusesMergeAndCarryTheirChannel",
     [] {
         // Only channel 2 is named, so the statuses of 1 and 3 stay. The channel record that comes
         // along is stored with the status and also replaces channel 2 of the device, which is why
         // both texts show Fresh.
         return Events{make<Device::ChannelStatusEvent>([](auto& e) {
             e.deviceID = "d1";
             e.channelStatuses = {{"2", channelStatus("2", 2, "Fresh")}};
         })};
     },
     {{"devices", "d1(Recorder){1:Cam1,2:Fresh,3:Cam3,} d2(Camera){} "}, {"statuses", "d1=4{1:2,2:2+Fresh,3:2,} "}}},
    {"ChannelStatusesOfADeviceWithoutStatusOrNotCachedChangeNothing",
     [] {
         // d2 is cached but has no status, and d9 is not cached at all. In neither case may a
         // status entry or a channel named X appear.
         return Events{make<Device::ChannelStatusEvent>([](auto& e) {
                           e.deviceID = "d2";
                           e.channelStatuses = {{"1", channelStatus("1", 2, "X")}};
                       }),
                       make<Device::ChannelStatusEvent>([](auto& e) {
                           e.deviceID = "d9";
                           e.channelStatuses = {{"1", channelStatus("1", 2, "X")}};
                       })};
     },
     {}},
    {"DeviceStatusReplacesTheStatusAndTheDevice",
     [] {
         // A replacement, not a merge. The new status has only channel 1, so 2 and 3 disappear
         // from the statuses, and the new device has no channels, so d1 ends up with none.
         return Events{make<Device::DeviceStatusEvent>([](auto& e) {
             e.deviceID = "d1";
             e.deviceStatus.deviceID = "d1";
             e.deviceStatus.status = Device::DisconnectedWithError;
             e.deviceStatus.channelStatuses = {{"1", channelStatus("1", 0)}};
             Device::Device device;
             device.deviceID = "d1";
             device.name = "Rebuilt";
             e.device = device;
         })};
     },
     {{"devices", "d1(Rebuilt){} d2(Camera){} "}, {"statuses", "d1=1{1:0,} "}}},
    {"DeviceStatusOfADeviceWithoutStatusIgnoresItsDevice",
     [] {
         // The counterpart for d2, which is cached without a status. The event neither creates a
         // status nor renames the device, so d2 stays Camera.
         return Events{make<Device::DeviceStatusEvent>([](auto& e) {
             e.deviceID = "d2";
             e.deviceStatus.deviceID = "d2";
             e.deviceStatus.status = Device::Connected;
             Device::Device device;
             device.deviceID = "d2";
             device.name = "Rebuilt";
             e.device = device;
         })};
     },
     {}},
    {"EventsOutsideTheTableChangeNothing",
     [] {
         // The first four name the cached device d1, so a handler that touched the device or its
         // status could show up in the description.
         return Events{make<Device::AlarmOutputStatusEvent>([](auto& e) { e.deviceID = "d1"; }),
                       make<Device::DeviceAlarmEvent>([](auto& e) { e.deviceID = "d1"; }),
                       make<Device::DeviceProfileInfoEvent>([](auto& e) { e.deviceID = "d1"; }),
                       make<Device::MediaDisconnectedEvent>([](auto& e) { e.deviceID = "d1"; }),
                       std::make_shared<RestoreServiceEvent>(), std::make_shared<ResetServiceEvent>(),
                       std::make_shared<ShowSystemAlarmPanelEvent>(), std::make_shared<ShowEventPanelEvent>(),
                       std::make_shared<PriorityAlarmEvent>(), std::make_shared<LoadLatestSettingsEvent>()};
     },
     {}},
    {"RemovalsEraseTheListedIdsAndSkipTheRest",
     [] {
         // Removing d1 takes its status along, although the event names only the device. Its
         // channels stay in the groups and mappings, which this case does not list as changed. The
         // id missing stands after a valid one and must have no effect.
         return Events{make<RemoveUsersEvent>([](auto& e) { e.userIDs = {"u2", "missing"}; }),
                       make<RemoveLayoutsEvent>([](auto& e) { e.layoutIDs = {"l2"}; }),
                       make<RemoveWebpagesEvent>([](auto& e) { e.webpageIDs = {"w1"}; }),
                       make<RemoveDevicesEvent>([](auto& e) { e.deviceIDs = {"d1"}; })};
     },
     {{"users", "u1:admin/ga "},
      {"layouts", "l1:admin:Mine "},
      {"webpages", ""},
      {"devices", "d2(Camera){} "},
      {"statuses", ""}}},
    {"SavesReplaceRecordsButNotTheLoginCopies",
     [] {
         // Moves the login user to the group gv. The users text follows, but the login text is not
         // listed, so the separate copy must still read ga with full rights.
         return Events{make<SaveUserEvent>([](auto& e) { e.user = User{"u1", "admin", "", "gv", "Admin", 0, ""}; }),
                       make<SaveLayoutsEvent>([](auto& e) {
                           Layout layout;
                           layout.layoutID = "l2";
                           layout.userName = "viewer";
                           layout.name = "Cascaded";
                           e.layouts = {{"l2", layout}};
                       }),
                       make<AddDeviceEvent>([](auto& e) {
                           // The status value is not set, so d3 prints the default 0 and an empty
                           // channel list. It shows that adding a device stores its status as
                           // well.
                           e.device.deviceID = "d3";
                           e.device.name = "New";
                           e.deviceStatus.deviceID = "d3";
                       })};
     },
     {{"users", "u1:admin/gv u2:viewer/gv "},
      {"layouts", "l1:admin:Mine l2:viewer:Cascaded "},
      {"devices", "d1(Recorder){1:Cam1,2:Cam2,3:Cam3,} d2(Camera){} d3(New){} "},
      {"statuses", "d1=4{1:2,2:0,3:2,} d3=0{} "}}},
    // A snapshot for someone else leaves nobody with the previous user's rights.
    {"ASnapshotWithoutTheLoginIdResetsTheLoginCopies",
     [] {
         // u1 is the user with the login name admin. With it gone the login cannot be matched, so
         // user, group and rights must all fall back to their empty values, even though the group
         // ga is still in the snapshot.
         auto other = Snapshot();
         other->users.erase("u1");
         return Events{other};
     },
     {{"users", "u2:viewer/gv "}, {"login", "//1  0000000"}}},
    {"ASecondSnapshotRebuildsTheRelationsFromNothing",
     [] {
         // Only the groups are taken out, and the item mappings stay as sent. Relations left over
         // from the first load would show as entries for A, A1 and A1a, or as A below ROOT.
         auto smaller = Snapshot();
         smaller->groups.erase("A");
         smaller->groups.erase("A1");
         smaller->groups.erase("A1a");
         return Events{smaller};
     },
     {{"groups", "B<ROOT>[d1_3,] "}, {"relations", "B<ROOT>{} ROOT<>{B,} "}}},
};

// The case names serve as test names, so they need to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cache, CacheUpdateTest, ::testing::ValuesIn(kUpdateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The first case pins the snapshot itself; the others only list their differences.
TEST(CacheUpdate, TheSnapshotCaseMatchesTheDescriptionExactly) {
    QCoreServiceDatabase db(nullptr);
    std::string login = "admin";
    db.SetLoginUserID(login);
    db.Update(Snapshot());
    auto described = Describe(db);
    // Index 0 has to remain the snapshot case, so new cases go after it. Here its texts are
    // compared with the description directly, without the overlay used in the table test.
    for (const auto& [aspect, text] : kUpdateCases[0].expected) {
        EXPECT_EQ(described[aspect], text) << aspect;
    }
}

// The values match those of a snapshot without the login user, so a new cache and a reset login
// look the same.
TEST(CacheUpdate, BeforeAnySnapshotNobodyIsLoggedInAndNothingIsCached) {
    QCoreServiceDatabase db(nullptr);
    const auto described = Describe(db);
    EXPECT_EQ(described.at("login"), "//1  0000000");
    EXPECT_EQ(described.at("groups"), "");
    EXPECT_EQ(described.at("devices"), "");
}

// Updates on a service thread while the GUI thread reads: every read sees one snapshot or
// the other whole (run under ThreadSanitizer too).
TEST(CacheUpdate, ReadersNeverSeeAnUpdateHalfDone) {
    QCoreServiceDatabase db(nullptr);
    auto full = Snapshot();
    // An event with no content, so that loading it clears what the full snapshot brought. The two
    // states differ in size, which lets the reader tell them apart.
    auto empty = std::make_shared<FullInfoEvent>();
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        // Even rounds load the full snapshot and odd ones the empty event, so each update swaps
        // the whole content and gives the reader a change to run into.
        for (int i = 0; i < 400; ++i) {
            db.Update(i % 2 ? std::static_pointer_cast<EventBase>(empty) : std::static_pointer_cast<EventBase>(full));
        }
        // Set only after the last update, so the reader keeps reading for as long as the cache
        // changes.
        stop = true;
    });
    int reads = 0;
    // The minimum of 10 reads covers a writer that finishes before the reader has properly
    // started.
    while (!stop || reads < 10) {
        // Two separate calls, and an update may fall between them. Devices and relations can thus
        // come from different states, so each is checked by itself and never against the other.
        const auto devices = db.GetDevices();
        const auto relations = db.GetGroupRelations();
        ASSERT_TRUE(devices.empty() || devices.size() == 2u);
        // Five entries are the groups A, A1, A1a and B plus the one for ROOT. A count between 0
        // and 5 would mean that the relations were read while being rebuilt.
        ASSERT_TRUE(relations.empty() || relations.size() == 5u);
        ++reads;
    }
    // The writer refers to db and stop, so it has to be finished before they go out of scope.
    writer.join();
}

} // namespace
} // namespace Vantora::Test
