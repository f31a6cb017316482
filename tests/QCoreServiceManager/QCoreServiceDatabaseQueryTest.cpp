// The cache's readers and the questions they answer over the snapshot: one table of cases.
#include "CacheTestSupport.h"

#include "QCoreServiceDatabase.h"

#include "ConstantTables.h"
#include "ServiceEvents.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <sstream>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;

// Every item ends with a comma, so an empty set gives an empty text, and the sorted order of
// std::set keeps the answer stable.
std::string join(const std::set<std::string>& items) {
    std::string text;
    for (const auto& item : items) {
        text += item + ",";
    }
    return text;
}

std::string resources(const QCoreServiceDatabase::GroupResource& r) {
    return "channels=" + join(r.channels) + " webpages=" + join(r.webpages);
}

// One question to the cache with its answer as text. ask puts all the results it wants checked
// into one string, so a single comparison covers them and a failure prints them together.
struct QueryCase {
    const char* name;
    std::function<std::string(QCoreServiceDatabase&)> ask;
    std::string answer;
};

// Test names and failure messages show the case by its name.
void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.name; }

class CacheQueryTest : public ::testing::TestWithParam<QueryCase> {};

// Each case gets a cache of its own, so one that sends further events, as the loop case does,
// cannot affect another. The login is given by loginID, which the snapshot ties to user u1.
TEST_P(CacheQueryTest, Answers) {
    QCoreServiceDatabase db(nullptr);
    std::string login = "admin";
    db.SetLoginUserID(login);
    db.Update(Snapshot());
    EXPECT_EQ(GetParam().ask(db), GetParam().answer);
}

// Booleans are printed as digits in call order, so 001 means two misses and then a hit.
const QueryCase kQueryCases[] = {
    {"FindChannelOfAMissingChannelLeavesTheOutParameter",
     [](QCoreServiceDatabase& db) {
         // d1 has channels 1 to 3, so 9 is a miss, and d9 is no cached device. The hit on channel
         // 2 replaces the preset name with Cam2.
         Device::Device::Channel channel;
         channel.name = "kept";
         const bool found = db.FindChannel("d1", "9", channel);
         const bool other = db.FindChannel("d9", "1", channel);
         const bool present = db.FindChannel("d1", "2", channel);
         return std::to_string(found) + std::to_string(other) + std::to_string(present) + " " + channel.name;
     },
     "001 Cam2"},
    {"FindChannelStatusClearsTheChannelRecordTheCacheLacks",
     [](QCoreServiceDatabase& db) {
         // The preset channel must be gone after the hit, because the cached status of channel 3
         // has none. d2 has no status at all, so the second call is a miss and the status still
         // prints the 2 found before.
         Device::ChannelStatus status;
         status.channel = Device::Device::Channel();
         const bool found = db.FindChannelStatus("d1", "3", status);
         const bool missing = db.FindChannelStatus("d2", "1", status);
         return std::to_string(found) + std::to_string(missing) + " " + std::to_string(status.status) +
                (status.channel ? " channel" : " none");
     },
     "10 2 none"},
    {"FindReadersCopyOrLeaveUntouched",
     [](QCoreServiceDatabase& db) {
         UserGroup role;
         User user;
         Layout layout;
         Webpage webpage;
         Group group;
         Device::DeviceStatus status;
         std::ostringstream out;
         // Each find call must run before the name it fills is read. This holds because C++17
         // evaluates the operands of << from left to right.
         out << db.FindUserRole("gv", role) << role.name << " " << db.FindUser("u2", user) << user.loginID << " "
             << db.FindLayout("nope", layout) << layout.name << " " << db.FindWebpage("w1", webpage) << webpage.name
             << " " << db.FindGroup("A1", group) << group.parentGroupID << " " << db.FindDeviceStatus("d2", status);
         return out.str();
     },
     "1Viewers 1viewer 0 1Web 1A 0"},
    {"AllResourcesInGroupWalksEveryLevelAndLeavesOtherTypesOut",
     [](QCoreServiceDatabase& db) {
         // The walk adds to what the set already holds. It takes d1_1 from A, w1 from A1 and d1_2
         // from A1a, passes over odd because of its type, and does not reach d1_3 in B.
         QCoreServiceDatabase::GroupResource r;
         r.channels.insert("earlier");
         db.AllResourcesInGroup("A", r);
         return resources(r);
     },
     "channels=d1_1,d1_2,earlier, webpages=w1,"},
    {"AllResourcesInGroupOfAnUnknownGroupLeavesTheResult",
     [](QCoreServiceDatabase& db) {
         // Z is not in the snapshot, so the preset entry must come back alone.
         QCoreServiceDatabase::GroupResource r;
         r.webpages.insert("earlier");
         db.AllResourcesInGroup("Z", r);
         return resources(r);
     },
     "channels= webpages=earlier,"},
    // A moved under its own grandchild: A -> A1 -> A1a -> A. Each group is visited once.
    {"AllResourcesInGroupEndsOnALoop",
     [](QCoreServiceDatabase& db) {
         // The saved group replaces the cached A as a whole, so its channel item has to be given
         // again to show up in the result. Starting at A1, the walk collects w1, then d1_2 from
         // A1a, then d1_1 from A, and must stop on meeting A1 again.
         auto move = std::make_shared<SaveGroupEvent>();
         move->group.groupID = "A";
         move->group.parentGroupID = "A1a";
         move->group.mappingItems["d1_1"] = Group::MappingItem{"d1_1", Group::CameraChannel};
         db.Update(move);
         QCoreServiceDatabase::GroupResource r;
         db.AllResourcesInGroup("A1", r);
         return resources(r);
     },
     "channels=d1_1,d1_2, webpages=w1,"},
    {"FillResourceNamesFromTheCache",
     [](QCoreServiceDatabase& db) {
         // Every item starts with the name kept, so the answer shows which names were replaced and
         // which were left alone.
         auto item = [](int type, const char* id, const char* sub) {
             OpenLayoutItem i;
             i.itemTypeId = type;
             i.itemId = id;
             i.subId = sub;
             i.name = "kept";
             return i;
         };
         // Type 0 is looked up as device and channel, type 1 as a webpage and type 3 as a layout.
         // Type 2 keeps its name although w1 exists, and so do the unknown channel 9 and layout
         // nope.
         QList<OpenLayoutItem> items{item(0, "d1", "2"), item(0, "d1", "9"), item(1, "w1", ""),
                                     item(2, "w1", ""),  item(3, "l2", ""),  item(3, "nope", "")};
         db.FillResourceNameFromOpenLayoutItems(items);
         QStringList names;
         for (const auto& i : items) {
             names << i.name;
         }
         return names.join(",").toStdString();
     },
     "Cam2,kept,Web,kept,Theirs,kept"},
    {"IsSharedLayoutOnlyForOtherUsersCachedLayouts",
     [](QCoreServiceDatabase& db) {
         // Asks once with a QString and twice with a std::string, so both argument types are
         // covered. l1 belongs to the login user, l2 to viewer, and nope is not cached.
         QString mine = "l1";
         return std::to_string(db.IsSharedLayout(mine)) + std::to_string(db.IsSharedLayout(std::string("l2"))) +
                std::to_string(db.IsSharedLayout(std::string("nope")));
     },
     "010"},
    {"DynamicEventsHoldEachNameOnce",
     [](QCoreServiceDatabase& db) {
         // Sorted so that the answer does not hang on the order in which the names are handed
         // over. Both devices report Custom.Shared, yet it may appear once.
         QStringList names = db.GetDynamicEventList().values();
         names.sort();
         return names.join(",").toStdString();
     },
     "Custom.Shared,Custom.Zeta"},
    {"TotalEventsAreTheGroupKeysThenTheDynamicNames",
     [](QCoreServiceDatabase& db) {
         QStringList total = db.GetTotalEventList();
         QStringList keys;
         for (const auto& [key, members] : EventTypeGroups) {
             keys << QString::fromStdString(key);
         }
         // Only the leading part has to match the order of EventTypeGroups. The dynamic names
         // behind it are sorted before they are compared.
         const bool keysFirst = total.mid(0, keys.size()) == keys;
         QStringList rest = total.mid(keys.size());
         rest.sort();
         return std::to_string(keys.size()) + " " + std::to_string(keysFirst) + " " + rest.join(",").toStdString();
     },
     "17 1 Custom.Shared,Custom.Zeta"},
    {"DevicesAreFoundByTheExactMacAndByHostWithTheHttpPort",
     [](QCoreServiceDatabase& db) {
         // The MAC address matches only as it was stored: upper case or dashes instead of colons
         // miss. For the host, 8080 is the stored port and 8443 the sslPort, which does not count.
         return std::to_string(db.ContainsDeviceByMacAddress("00:11:22:aa:bb:cc")) +
                std::to_string(db.ContainsDeviceByMacAddress("00:11:22:AA:BB:CC")) +
                std::to_string(db.ContainsDeviceByMacAddress("00-11-22-aa-bb-cc")) +
                std::to_string(db.ContainsDeviceByIp("10.0.0.5", 8080)) +
                std::to_string(db.ContainsDeviceByIp("10.0.0.5", 8443));
     },
     "10010"},
    {"TheLoginUsersRights",
     [](QCoreServiceDatabase& db) {
         // The snapshot gives admin the group ga, whose flags are all set, so both digits are 1.
         const auto p = db.GetLoginUserPermission();
         User user;
         db.GetLoginUser(user);
         return user.userID + " " + std::to_string(p.playback) + std::to_string(p.mic);
     },
     "u1 11"},
};

// The case name becomes part of the test name. GoogleTest accepts only letters, digits and
// underscores there, and each name must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Cache, CacheQueryTest, ::testing::ValuesIn(kQueryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a snapshot there are no dynamic names, so the whole list can be compared, order
// included. A key added to EventTypeGroups changes the 17 here and in the case above.
TEST(CacheQuery, BeforeAnyDeviceTheTotalEventListIsTheGroupKeysInOrder) {
    QCoreServiceDatabase db(nullptr);
    QStringList keys;
    for (const auto& [key, members] : EventTypeGroups) {
        keys << QString::fromStdString(key);
    }
    EXPECT_EQ(db.GetTotalEventList(), keys);
    EXPECT_EQ(keys.size(), 17);
    // An empty cache must answer no: no right is granted without a login user, and an empty
    // address matches no device.
    EXPECT_FALSE(db.GetLoginUserPermission().playback);
    EXPECT_FALSE(db.ContainsDeviceByMacAddress(""));
}

} // namespace
} // namespace Vantora::Test
