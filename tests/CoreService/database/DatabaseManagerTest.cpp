/*
 * Checks that DatabaseManager keeps its maps in memory and its SQLite file in step through first
 * start, setup, login, saves, cascading removals and refused writes. Many tests seed records,
 * change them through the manager and then look at three results: the maps in memory, the
 * out-parameters naming what else was touched, and rows read with a query of their own.
 * ExpectMemoryMatchesFile then reopens the database, so a change that reached only memory or only
 * the file shows up. The tables for removed groups and refused statements rebuild the data folder
 * for each case, so no case builds on another.
 */
#include "DataModelTestSupport.h"
#include "StorageTestSupport.h"

#include "database/DatabaseManager.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <sstream>

namespace {

using namespace Vantora;
using namespace Vantora::Core;
using Vantora::Test::DataModelTest;
using Vantora::Test::kStorageKey;
using Vantora::Test::ModelText;
using Vantora::Test::StoredModelText;
using Vantora::Test::StoredPart;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

using IdList = std::vector<std::string>;

// Gives the keys in the map's own order. The tests compare them with ElementsAre, which checks
// order, and so rely on the ascending keys of a std::map.
template <class Map>
std::vector<std::string> Keys(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map) {
        keys.push_back(entry.first);
    }
    return keys;
}

// Keeps the order of the tiles in the layout, so a comparison with ElementsAre also notices tiles
// that changed places.
std::vector<std::string> TileIds(const Layout& layout) {
    std::vector<std::string> ids;
    for (const LayoutItem& tile : layout.layoutItems) {
        ids.push_back(tile.itemID);
    }
    return ids;
}

class DatabaseManagerTest : public DataModelTest {
protected:
    // Memory equals what a fresh Load of the file gives.
    void ExpectMemoryMatchesFile() {
        // The text has to be taken before the reopen, because afterwards the manager holds what it
        // loaded from the file.
        const std::string before = StoredModelText(*m_manager);
        Reopen();
        EXPECT_EQ(StoredModelText(*m_manager), before);
    }
};

TEST_F(DatabaseManagerTest, FirstStartCreatesTheFolderAndAnUnsetService) {
    // Without this check, a folder left from elsewhere would hide a start that fails to create it.
    ASSERT_FALSE(QDir(DataFolder()).exists());
    OpenManager();
    EXPECT_TRUE(QFileInfo::exists(ManagementFile()));
    const auto& service = m_manager->ServiceInformation();
    EXPECT_EQ(service.serviceID, "None");
    EXPECT_EQ(service.version, "v0.9.0_20210501");
    EXPECT_EQ(service.type, 0);
    EXPECT_EQ(service.osPlatform,
              (QSysInfo::prettyProductName() + "_" + QSysInfo::currentCpuArchitecture()).toStdString());
    EXPECT_EQ(service.osVersion, QSysInfo::kernelVersion().toStdString());
    // Memory only until the first-run setup.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM T_SERVICE"), "0");
    EXPECT_EQ(m_manager->LogRetentionTimeMsec(), 2592000000);
    // The database is open but has no user yet, so the answer is a failed login. A database that
    // is not open answers ManagementDatabaseError instead.
    EXPECT_EQ(m_manager->LogIn("admin", "anything"), AuthenticationFailed);
    ASSERT_EQ(m_manager->EventSchedules().size(), 1u);
    EXPECT_EQ(m_manager->EventSchedules().begin()->second.name, "Always");
}

TEST_F(DatabaseManagerTest, LogRetentionFollowsTheStoredSetting) {
    struct Case {
        const char* value; // nullptr: no such setting
        std::int64_t msec;
    };
    // Days become milliseconds: 7 * 86,400,000 = 604,800,000. One leading plus is accepted; a
    // leading space, a minus, a second sign, an empty text and letters fall back to 30 days. Zero
    // is a value of its own, not a missing one. 106751991167 days give 9223372036828800000 ms,
    // just below the 64-bit limit of 9223372036854775807; one day more would pass it, so that
    // value falls back as well.
    const Case cases[] = {
        {"30", 2592000000},   {"7", 604800000},    {"+7", 604800000},    {"0", 0},
        {"30 ", 2592000000},  {"", 2592000000},    {"abc", 2592000000},  {" 7", 2592000000},
        {"-1", 2592000000},   {"+-7", 2592000000}, {"106751991167", 9223372036828800000}, {"106751991168", 2592000000},
        {"99999999999999999999", 2592000000},      {nullptr, 2592000000},
    };
    OpenManager();
    for (const Case& c : cases) {
        // The setting is changed while the manager is closed, and the Open below has to pick it
        // up.
        m_manager->Close();
        if (c.value) {
            Query(std::string("UPDATE T_SERVICE_SETTINGS SET VALUE='") + c.value +
                  "' WHERE KEY='LOG_RETENTION_TIME_DAY'");
        } else {
            // UPDATE changes only a row that exists, so the case without a setting comes last and
            // no later case needs the deleted row.
            Query("DELETE FROM T_SERVICE_SETTINGS");
        }
        ASSERT_TRUE(m_manager->Open());
        EXPECT_EQ(m_manager->LogRetentionTimeMsec(), c.msec) << (c.value ? c.value : "(missing)");
    }
}

TEST_F(DatabaseManagerTest, SetupStoresTheAdministratorOnceAndLoginChecksTheHash) {
    OpenManager();
    EXPECT_EQ(m_manager->SetupService("1234567"), StrongPasswordRequired);
    EXPECT_TRUE(m_manager->Users().empty());
    // In UTF-8 the ä takes two bytes, so these six letters make seven bytes, as many as the digits
    // refused above.
    EXPECT_EQ(m_manager->SetupService("pässwo"), StrongPasswordRequired) << "7 bytes in UTF-8";
    const std::string password = "Adm1n-secret";
    ASSERT_EQ(m_manager->SetupService(password), NoError);
    // Refused because a service is already set up. The logins below still work with the first
    // password, so the refused call must not have replaced it.
    EXPECT_EQ(m_manager->SetupService("another-password"), InvalidRequest);

    Reopen();
    const std::string serviceID = m_manager->ServiceInformation().serviceID;
    // MatchesRegex has to match the whole text, so the ID is a lower-case UUID without braces
    // around it.
    EXPECT_THAT(serviceID, ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    ASSERT_EQ(m_manager->UserGroups().size(), 1u);
    const UserGroup& group = m_manager->UserGroups().begin()->second;
    EXPECT_EQ(group.name, "administrator");
    EXPECT_THAT(ModelText(*m_manager), HasSubstr(" administrator 111111111 "));
    ASSERT_EQ(m_manager->Users().size(), 1u);
    const User& admin = m_manager->Users().begin()->second;
    EXPECT_EQ(admin.loginID, "admin");
    EXPECT_EQ(admin.userGroupID, group.userGroupID);
    EXPECT_EQ(admin.userType, 0);
    // The user in memory carries neither the password nor its hash; the check at login needs only
    // what the file holds.
    EXPECT_TRUE(admin.password.empty());
    EXPECT_EQ(Query("SELECT typeof(PASSWORD) FROM T_USER"), "blob");
    // hex() in SQLite writes capital letters, so the bytes searched for are put in capitals too.
    // In small letters they might go unfound even if the password were stored as plain text.
    EXPECT_THAT(Query("SELECT hex(PASSWORD) FROM T_USER"),
                Not(HasSubstr(QByteArray::fromStdString(password).toHex().toUpper().toStdString())));

    EXPECT_EQ(m_manager->LogIn("admin", password), NoError);
    // Login ID and password are both compared with case: one capital letter more in either of them
    // is a failed login.
    EXPECT_EQ(m_manager->LogIn("Admin", password), AuthenticationFailed);
    EXPECT_EQ(m_manager->LogIn("admin", "Adm1n-secreT"), AuthenticationFailed);
}

TEST_F(DatabaseManagerTest, FailedSetupLeavesNoServiceGroupOrUser) {
    OpenManager();
    // The trigger lets a service and a group row through and stops the user row, so the test shows
    // whether the earlier rows are taken back.
    Query("CREATE TRIGGER refuse BEFORE INSERT ON T_USER BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const std::string before = ModelText(*m_manager);
    EXPECT_EQ(m_manager->SetupService("long-enough"), ManagementDatabaseError);
    EXPECT_EQ(ModelText(*m_manager), before);
    // The || joins the two counts as text, so "00" means no service row and no group row.
    EXPECT_EQ(Query("SELECT (SELECT COUNT(*) FROM T_SERVICE) || (SELECT COUNT(*) FROM T_USER_GROUP)"), "00");
    Query("DROP TRIGGER refuse");
    EXPECT_EQ(m_manager->SetupService("long-enough"), NoError) << "the operator may try again";
    ExpectMemoryMatchesFile();
}

TEST_F(DatabaseManagerTest, SavedUserKeepsOnlyTheHashAndAnEmptyPasswordKeepsIt) {
    OpenManager();
    User user{"u9", "carol", "carol-pass-1", "", "Carol", 2, "night shift"};
    ASSERT_EQ(m_manager->SaveUser(user), NoError);
    EXPECT_TRUE(m_manager->Users().at("u9").password.empty());
    EXPECT_TRUE(m_manager->IsExistUser("carol"));
    EXPECT_FALSE(m_manager->IsExistUser("Carol"));
    EXPECT_FALSE(m_manager->IsExistUser("u9")) << "login ids, not user ids";
    // An empty password in a save means that the old one stays. If the empty text were hashed and
    // stored, the login below would fail, and with it each user whose other fields are edited.
    user.password.clear();
    user.description = "day shift";
    ASSERT_EQ(m_manager->SaveUser(user), NoError);
    EXPECT_EQ(Query("SELECT DESCRIPTION FROM T_USER"), "day shift");
    EXPECT_EQ(m_manager->LogIn("carol", "carol-pass-1"), NoError);
    ExpectMemoryMatchesFile();
}

TEST_F(DatabaseManagerTest, SavedRecordsReadBackTheSameAfterReopen) {
    Seed();
    const std::string text = ModelText(*m_manager);
    // The secrets that peers need back are kept (encrypted in the file); users carry none.
    EXPECT_THAT(text, HasSubstr("device-secret-d1"));
    EXPECT_THAT(text, HasSubstr("page-secret"));
    EXPECT_THAT(text, HasSubstr("cloud-secret"));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM T_DEVICE WHERE PASSWORD LIKE '%secret%'"), "0");
    ExpectMemoryMatchesFile();
    // Load gives every stored device a status with one entry per channel.
    EXPECT_THAT(ModelText(*m_manager), HasSubstr("status d2 d2 0 channels=1:d2/1:0:0;"));
}

TEST_F(DatabaseManagerTest, OpenWithATableItCannotReadLoadsNothing) {
    Seed();
    m_manager->Close();
    // The table keeps its name and its key column but loses the others, so looking for the table's
    // name alone would not notice the damage.
    Query("DROP TABLE T_WEBPAGE; CREATE TABLE T_WEBPAGE(WEBPAGE_ID TEXT)");
    // A new manager has no records of its own, so a user or device found after the failed Open
    // could only come from a load that stopped halfway.
    m_manager = std::make_shared<DatabaseManager>(kStorageKey);
    EXPECT_FALSE(m_manager->Open());
    EXPECT_TRUE(m_manager->Users().empty());
    EXPECT_TRUE(m_manager->Devices().empty());
    EXPECT_TRUE(m_manager->Layouts().empty());
    // Empty, not "None": that text belongs to a database that was opened but not set up.
    EXPECT_TRUE(m_manager->ServiceInformation().serviceID.empty());
}

TEST_F(DatabaseManagerTest, WritesWithoutAnOpenDatabaseFailAndChangeNothing) {
    // This manager is never opened, so there is no file behind it and the write has to be refused
    // before the map in memory changes.
    DatabaseManager manager(kStorageKey);
    EXPECT_EQ(manager.SaveWebpage(Webpage{"w1", "a", "b", false, "", ""}), ManagementDatabaseError);
    EXPECT_TRUE(manager.Webpages().empty());
    // Not a wrong password: the storage cannot answer.
    EXPECT_EQ(manager.LogIn("admin", "x"), ManagementDatabaseError);
}

TEST_F(DatabaseManagerTest, RemoveDevicesTakesChannelsGrantsTilesBookmarksAndMappings) {
    Seed();
    std::map<std::string, UserGroup> userGroups;
    std::map<std::string, Layout> layouts;
    IdList bookmarks;
    // An ID that is not stored is passed over, and the call still succeeds for d1.
    ASSERT_EQ(m_manager->RemoveDevices({"d1", "unknown"}, userGroups, layouts, bookmarks), NoError);

    EXPECT_THAT(Keys(m_manager->Devices()), ElementsAre("d2"));
    EXPECT_THAT(bookmarks, UnorderedElementsAre("b1", "b2", "b4"));
    EXPECT_THAT(Keys(m_manager->Bookmarks()), ElementsAre("b3"));
    ASSERT_THAT(Keys(userGroups), ElementsAre("ug1", "ug2"));
    EXPECT_THAT(Keys(userGroups["ug1"].resources->devices), ElementsAre("d2"));
    EXPECT_TRUE(userGroups["ug2"].resources->devices.empty());
    // Just the layouts that lost a tile are reported; l3 is stored too and is not in the answer.
    ASSERT_THAT(Keys(layouts), ElementsAre("l1", "l2"));
    EXPECT_THAT(TileIds(layouts["l1"]), ElementsAre("t2", "t3"));
    EXPECT_THAT(TileIds(layouts["l2"]), ElementsAre("t5"));
    // g1 held d1_1 and d1_2, both channels of d1. The group itself stays, with nothing mapped to
    // it.
    EXPECT_TRUE(m_manager->Groups().at("g1").mappingItems.empty());
    EXPECT_EQ(m_manager->GroupMappings().count("d1_1"), 0u);
    EXPECT_EQ(m_manager->DeviceStatuses().count("d1"), 0u);
    EXPECT_TRUE(m_manager->GetDeviceProfile().empty());
    // Three counts joined as text, one digit each: no channel, no mapping and no grant of d1 may
    // be left in the file.
    EXPECT_EQ(Query("SELECT (SELECT COUNT(*) FROM T_CHANNEL WHERE DEVICE_ID='d1') || (SELECT COUNT(*) FROM "
                    "T_GROUP_MAPPING WHERE CHANNEL_ID LIKE 'd1_%') || (SELECT COUNT(*) FROM T_USER_GROUP_RESOURCE "
                    "WHERE PARENT_ID='d1')"),
              "000");
    ExpectMemoryMatchesFile();
}

TEST_F(DatabaseManagerTest, SwitchedOffChannelsLoseGrantsTilesBookmarksAndMappings) {
    Seed();
    Device::Device::Channel off1 = m_manager->GetChannel("d1", "1");
    Device::Device::Channel off2 = m_manager->GetChannel("d1", "2");
    Device::Device::Channel renamed = m_manager->GetChannel("d1", "3");
    // Channels 1 and 2 are switched off while channel 3 stays in use and only gets a new name.
    // References are taken away for a channel that is off, not for one that is merely saved.
    off1.use = off2.use = false;
    renamed.name = "entrance";
    // A channel of a device that is not stored. It is skipped without an error, and the last query
    // confirms that no row was made for it.
    Device::Device::Channel unknown;
    unknown.deviceID = "d9";
    unknown.channelID = "1";
    unknown.use = false;
    std::map<std::string, UserGroup> userGroups;
    std::map<std::string, Layout> layouts;
    IdList bookmarks;
    ASSERT_EQ(m_manager->SaveChannels({off1, off2, renamed, unknown}, userGroups, layouts, bookmarks), NoError);

    EXPECT_THAT(bookmarks, UnorderedElementsAre("b1", "b2", "b4"));
    EXPECT_EQ(bookmarks.size(), 3u) << "each bookmark once";
    ASSERT_THAT(Keys(userGroups), ElementsAre("ug1", "ug2"));
    EXPECT_THAT(Keys(userGroups["ug1"].resources->devices), ElementsAre("d2"));
    ASSERT_THAT(Keys(layouts), ElementsAre("l1", "l2"));
    EXPECT_THAT(TileIds(layouts["l1"]), ElementsAre("t2", "t3"));
    // Switching a channel off does not delete it: it stays stored with use set to false, so it can
    // be read back and switched on again.
    EXPECT_FALSE(m_manager->GetChannel("d1", "1").use);
    EXPECT_EQ(m_manager->GetChannel("d1", "3").name, "entrance");
    EXPECT_TRUE(m_manager->Groups().at("g1").mappingItems.empty());
    EXPECT_EQ(Query("SELECT NAME FROM T_CHANNEL WHERE DEVICE_ID='d1' AND CHANNEL_ID='3'"), "entrance");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM T_CHANNEL WHERE DEVICE_ID='d9'"), "0");
    ExpectMemoryMatchesFile();
}

TEST_F(DatabaseManagerTest, RemoveUserGroupsTakesUsersLayoutsAndSequencesOnce) {
    Seed();
    IdList users, layouts, sequences;
    ASSERT_EQ(m_manager->RemoveUserGroups({"ug1", "ug2"}, users, layouts, sequences), NoError);
    EXPECT_THAT(users, ElementsAre("u1", "u2"));
    EXPECT_THAT(layouts, UnorderedElementsAre("l1", "l2", "l3"));
    // A layout or sequence that the removal reaches by more than one path must still be listed
    // once.
    EXPECT_EQ(layouts.size(), 3u);
    EXPECT_THAT(sequences, UnorderedElementsAre("s1", "s2"));
    EXPECT_EQ(sequences.size(), 2u);
    EXPECT_TRUE(m_manager->Users().empty());
    // The login name has to go together with the user record, or the name could not be given to a
    // new user.
    EXPECT_FALSE(m_manager->IsExistUser("alice"));
    EXPECT_TRUE(m_manager->Layouts().empty());
    EXPECT_TRUE(m_manager->SequenceLayouts().empty());
    // Whole tables are counted, with no filter: once both groups are gone, no user, tile, sequence
    // item or grant may remain.
    EXPECT_EQ(Query("SELECT (SELECT COUNT(*) FROM T_USER) || (SELECT COUNT(*) FROM T_LAYOUT_ITEM) || (SELECT "
                    "COUNT(*) FROM T_SEQUENCE_ITEM) || (SELECT COUNT(*) FROM T_USER_GROUP_RESOURCE)"),
              "0000");
    ExpectMemoryMatchesFile();
}

TEST_F(DatabaseManagerTest, RemoveUsersTakesTheLayoutsAndSequencesTheyOwn) {
    Seed();
    IdList layouts, sequences;
    // u2 owns l2 and s2, and these are the ones reported. The unknown ID adds nothing and causes
    // no error.
    ASSERT_EQ(m_manager->RemoveUsers({"u2", "unknown"}, layouts, sequences), NoError);
    EXPECT_THAT(layouts, ElementsAre("l2"));
    EXPECT_THAT(sequences, ElementsAre("s2"));
    EXPECT_THAT(Keys(m_manager->Users()), ElementsAre("u1"));
    EXPECT_THAT(Keys(m_manager->Layouts()), ElementsAre("l1", "l3"));
    ExpectMemoryMatchesFile();
}

TEST_F(DatabaseManagerTest, RemoveGroupsListsEachSubtreeDeepestFirst) {
    // A group named beside its parent, before or after it, is listed and reported once.
    struct Case {
        IdList ids;
        IdList removed;
    };
    // g2 lies in g1 and g3 in g2, while g4 stands apart. For {g2, g1}, the subtree of g2 gives g3
    // and g2, and g1 then adds only itself. For {g3, g1, g3}, g3 comes first, g1 adds g2 and g1,
    // and the second g3 adds nothing.
    const Case cases[] = {
        {{"g1", "g2"}, {"g3", "g2", "g1"}},
        {{"g2", "g1"}, {"g3", "g2", "g1"}},
        {{"g3", "g1", "g3"}, {"g3", "g2", "g1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.ids));
        if (m_manager) {
            m_manager->Close();
            m_manager.reset();
        }
        QDir(DataFolder()).removeRecursively();
        Seed();
        IdList groups;
        std::map<std::string, IdList> mappings;
        ASSERT_EQ(m_manager->RemoveGroups(c.ids, groups, mappings), NoError);
        // Compared with its order: a child stands before its parent, so a reader who removes the
        // groups one by one never leaves a child without its parent.
        EXPECT_EQ(groups, c.removed);
        // The mappings are listed per group under the group they were in, not all under the group
        // named in the call.
        EXPECT_THAT(mappings["g1"], ElementsAre("d1_1", "d1_2"));
        EXPECT_THAT(mappings["g2"], ElementsAre("w1"));
        EXPECT_THAT(mappings["g3"], ElementsAre("d2_1"));
        EXPECT_THAT(Keys(m_manager->Groups()), ElementsAre("g4"));
        // No index entry points into a removed group.
        EXPECT_THAT(Keys(m_manager->GroupMappings()), ElementsAre("w2"));
        ExpectMemoryMatchesFile();
    }
}

TEST_F(DatabaseManagerTest, GroupMappingsMoveAndRefuseUnknownGroups) {
    Seed();
    const std::string before = ModelText(*m_manager);
    EXPECT_EQ(m_manager->AddGroupMapping("nope", {{"d2_1", Group::CameraChannel}}), InvalidRequest);
    EXPECT_EQ(m_manager->RemoveGroupMapping("nope", {"d1_1"}), InvalidRequest);
    // Either end of a move can be unknown: the source group here, the target group in the next
    // call. Both are refused before anything moves.
    EXPECT_EQ(m_manager->UpdateGroupMapping("nope", "g4", {"d1_1"}), InvalidRequest);
    EXPECT_EQ(m_manager->UpdateGroupMapping("g1", "nope", {"d1_1"}), InvalidRequest);
    EXPECT_EQ(ModelText(*m_manager), before);

    // d1_1 is in g1 already. Adding it again must leave one row in the file and two items in the
    // group, d1_1 and d1_2.
    ASSERT_EQ(m_manager->AddGroupMapping("g1", {{"d1_1", Group::CameraChannel}}), NoError);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM T_GROUP_MAPPING WHERE CHANNEL_ID='d1_1'"), "1") << "stored once";
    EXPECT_EQ(m_manager->Groups().at("g1").mappingItems.size(), 2u);
    ASSERT_EQ(m_manager->UpdateGroupMapping("g1", "g4", {"d1_2"}), NoError);
    // The index from channel to group has to follow the move along with the items of both groups,
    // since lookups by channel go through it.
    EXPECT_EQ(m_manager->GroupMappings().at("d1_2"), "g4");
    EXPECT_THAT(Keys(m_manager->Groups().at("g4").mappingItems), ElementsAre("d1_2", "w2"));
    EXPECT_THAT(Keys(m_manager->Groups().at("g1").mappingItems), ElementsAre("d1_1"));
    ASSERT_EQ(m_manager->RemoveGroupMapping("g4", {"w2"}), NoError);
    EXPECT_EQ(m_manager->GroupMappings().count("w2"), 0u);
    ExpectMemoryMatchesFile();
}

// The service has one cloud account: a save replaces the row of any earlier account, also
// rows an older version left beside it.
TEST_F(DatabaseManagerTest, CloudAccountIsStoredInOneRow) {
    Seed();
    // The manager is closed and released first, so that the extra rows are in the file when the
    // next Open loads it.
    m_manager->Close();
    m_manager.reset();
    Query("INSERT INTO T_CLOUD VALUES('stale-a','old',X'00'),('stale-b','older',X'00')");
    OpenManager();
    // Two saves under different IDs: the first has to clear the seeded and the stale rows, the
    // second the row of cloud-1. A save that replaced only a row with the same CLOUD_ID would
    // leave several behind.
    for (const char* id : {"cloud-1", "cloud-2"}) {
        GetCloudInformationResponse cloud;
        cloud.cloudID = id;
        cloud.userName = std::string("user-") + id;
        cloud.password = "cloud-secret";
        ASSERT_EQ(m_manager->SaveCloudInformation(cloud), NoError);
    }
    // The query has no filter, so a second row would appear in the result and break the
    // comparison.
    EXPECT_EQ(Query("SELECT CLOUD_ID, USERNAME FROM T_CLOUD"), "cloud-2|user-cloud-2");
    Reopen();
    EXPECT_EQ(m_manager->CloudInformation().cloudID, "cloud-2");
    EXPECT_EQ(m_manager->CloudInformation().password, "cloud-secret");
}

TEST_F(DatabaseManagerTest, RemoveLayoutsReportsTheSequencesAndUserGroupsThatShowedThem) {
    Seed();
    std::map<std::string, SequenceLayout> sequences;
    std::map<std::string, UserGroup> userGroups;
    ASSERT_EQ(m_manager->RemoveLayouts({"l1"}, sequences, userGroups), NoError);
    ASSERT_THAT(Keys(sequences), ElementsAre("s1", "s2"));
    ASSERT_EQ(sequences["s1"].sequenceLayoutItems.size(), 1u);
    EXPECT_EQ(sequences["s1"].sequenceLayoutItems[0].layoutID, "l2");
    // s2 showed nothing but l1. It is reported and kept with an empty list, not removed along with
    // its last layout.
    EXPECT_TRUE(sequences["s2"].sequenceLayoutItems.empty());
    ASSERT_THAT(Keys(userGroups), ElementsAre("ug1", "ug2"));
    EXPECT_THAT(userGroups["ug1"].resources->layouts, ElementsAre("l2"));
    EXPECT_THAT(userGroups["ug2"].resources->layouts, IsEmpty());
    EXPECT_EQ(m_manager->Layouts().count("l1"), 0u);
    ExpectMemoryMatchesFile();
}

TEST_F(DatabaseManagerTest, RemoveWebpagesReportsLayoutsUserGroupsAndMappings) {
    Seed();
    std::map<std::string, UserGroup> userGroups;
    std::map<std::string, Layout> layouts;
    std::map<std::string, IdList> mappings;
    ASSERT_EQ(m_manager->RemoveWebpages({"w1"}, userGroups, layouts, mappings), NoError);
    ASSERT_THAT(Keys(userGroups), ElementsAre("ug1", "ug2"));
    EXPECT_THAT(userGroups["ug1"].resources->webpages, IsEmpty());
    EXPECT_THAT(userGroups["ug2"].resources->webpages, ElementsAre("w2"));
    ASSERT_THAT(Keys(layouts), ElementsAre("l1"));
    // t2 was the tile that showed w1. The tiles on both sides of it stay and keep their order.
    EXPECT_THAT(TileIds(layouts["l1"]), ElementsAre("t1", "t3"));
    ASSERT_THAT(Keys(mappings), ElementsAre("g2"));
    EXPECT_THAT(mappings["g2"], ElementsAre("w1"));
    EXPECT_TRUE(m_manager->Groups().at("g2").mappingItems.empty());

    // w2 leaves its group first, so removing the page has no mapping left to report.
    ASSERT_EQ(m_manager->RemoveGroupMapping("g4", {"w2"}), NoError);
    // A separate map, because mappings still holds the entry of g2 from the first removal.
    std::map<std::string, IdList> none;
    ASSERT_EQ(m_manager->RemoveWebpages({"w2"}, userGroups, layouts, none), NoError);
    EXPECT_TRUE(none.empty()) << "a page in no group";
    ExpectMemoryMatchesFile();
}

TEST_F(DatabaseManagerTest, SavesReplaceTilesAndKeepResourcesNotGiven) {
    Seed();
    Layout l1 = m_manager->Layouts().at("l1");
    // The record now carries only its first tile. A save takes the list as the full set, so the
    // rows of the other tiles have to leave the file.
    l1.layoutItems.resize(1);
    ASSERT_EQ(m_manager->SaveLayout(l1), NoError);
    EXPECT_EQ(Query("SELECT group_concat(LAYOUT_ITEM_ID) FROM T_LAYOUT_ITEM WHERE LAYOUT_ID='l1'"), "t1");
    // One tile is left in l1 and two in the other layouts, whose rows the save must not touch.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM T_LAYOUT_ITEM"), "3");

    // A user group saved without its resource set keeps its grants.
    UserGroup renamed = m_manager->UserGroups().at("ug1");
    renamed.name = "night operators";
    // No resource set means that the grants are not part of this save. It differs from a set that
    // is present but empty, which would take the grants away.
    renamed.resources.reset();
    ASSERT_EQ(m_manager->SaveUserGroup(renamed), NoError);
    EXPECT_EQ(m_manager->UserGroups().at("ug1").resources->layouts, (IdList{"l1", "l2"}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM T_USER_GROUP_RESOURCE WHERE USER_GROUP_ID='ug1'"), "6");
    UserGroup fresh{"ug3", "guests", {}, false, std::nullopt};
    ASSERT_EQ(m_manager->SaveUserGroup(fresh), NoError);
    // A new group has no earlier grants to keep, so it gets a set of its own. Other tests read
    // through resources-> without asking first and rely on it being there.
    EXPECT_TRUE(m_manager->UserGroups().at("ug3").resources.has_value());
    ExpectMemoryMatchesFile();
}

TEST_F(DatabaseManagerTest, DeviceLookupsAndMergesOfStoredFields) {
    Seed();
    // A lookup that finds nothing returns a default record and does not fail, so the empty ID is
    // the sign that there was no match.
    EXPECT_TRUE(m_manager->GetDevice("unknown").deviceID.empty());
    EXPECT_TRUE(m_manager->GetDevice("unknown").channels.empty());
    EXPECT_TRUE(m_manager->GetChannel("d1", "9").channelID.empty());
    EXPECT_EQ(m_manager->GetRealProfileNumber("d1", "1", "2"), "12");
    // A profile number without a stored match gives an empty text, not the number that was asked
    // for.
    EXPECT_EQ(m_manager->GetRealProfileNumber("d1", "1", "3"), "");
    EXPECT_EQ(m_manager->GetRealProfileNumber("d2", "1", "1"), "");

    // A freshly connected device reports its own view; the operator's fields come from storage.
    Device::Device reported;
    reported.deviceID = "d1";
    reported.name = "reported";
    reported.channels["1"].channelID = "1";
    reported.channels["1"].name = "CH1";
    // Differs from the stored value "1" on purpose, so the comparison below shows that the stored
    // profile wins over the reported one.
    reported.channels["1"].highProfile = "9";
    // The device reports channel 7, but it is not stored. It has to stay in the record with its
    // own name and without the mark hasDbInfo.
    reported.channels["7"].channelID = "7";
    reported.channels["7"].name = "CH7";
    m_manager->FillDeviceInfoFromDB(reported);
    EXPECT_TRUE(reported.hasDbInfo);
    EXPECT_EQ(reported.name, "Recorder d1");
    EXPECT_EQ(reported.channels["1"].name, "d1-1");
    EXPECT_EQ(reported.channels["1"].highProfile, "1");
    EXPECT_TRUE(reported.channels["1"].hasDbInfo);
    EXPECT_EQ(reported.channels["7"].name, "CH7");
    EXPECT_FALSE(reported.channels["7"].hasDbInfo);
    Device::Device stranger;
    stranger.deviceID = "d9";
    stranger.name = "own";
    m_manager->FillDeviceInfoFromDB(stranger);
    EXPECT_FALSE(stranger.hasDbInfo);
    EXPECT_EQ(stranger.name, "own");

    std::map<std::string, Device::ChannelStatus> statuses;
    // The entry for channel 1 borrows the record of channel 7, so its name is still "CH7" and a
    // later "d1-1" can only come from storage.
    statuses["1"] = Device::ChannelStatus{"d1", "1", 2, reported.channels["7"]};
    statuses["1"].channel->channelID = "1";
    // An entry without a channel record, which the call has to accept beside a complete one.
    statuses["5"] = Device::ChannelStatus{"d1", "5", 2, std::nullopt};
    // A copy to compare with after the two refused calls, which must not have filled in any names.
    const auto untouched = statuses;
    EXPECT_EQ(m_manager->FillAndSaveChannelStatusFromDB("d9", statuses), ManagementDatabaseError);
    EXPECT_EQ(m_manager->FillAndSaveChannelStatusFromDB("d2", statuses), ManagementDatabaseError)
        << "no kept status for a device stored after Open";
    EXPECT_EQ(statuses["1"].channel->name, untouched.at("1").channel->name);
    // A new value before the accepted call, so the kept status of 3 can only come from this call.
    statuses["1"].status = 3;
    ASSERT_EQ(m_manager->FillAndSaveChannelStatusFromDB("d1", statuses), NoError);
    EXPECT_EQ(statuses["1"].channel->name, "d1-1");
    EXPECT_TRUE(statuses["1"].channel->hasDbInfo);
    const auto& kept = m_manager->DeviceStatuses().at("d1").channelStatuses.at("1");
    EXPECT_EQ(kept.status, 3);
    // The filled channel record goes back to the caller only. The kept status holds the state
    // without a copy of the channel, so that copy cannot grow stale when the channel is edited.
    EXPECT_FALSE(kept.channel.has_value());

    // SaveDevices leaves stored channels the record does not carry; a channel of no stored
    // device is not written.
    Device::Device d2 = m_manager->GetDevice("d2");
    d2.name = "renamed";
    d2.channels.clear();
    ASSERT_EQ(m_manager->SaveDevices({d2}), NoError);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM T_CHANNEL WHERE DEVICE_ID='d2'"), "1");
    Device::Device::Channel loose;
    loose.deviceID = "d9";
    loose.channelID = "1";
    // The answer is NoError although nothing is written, so success alone does not mean that a row
    // exists.
    EXPECT_EQ(m_manager->SaveChannel(loose), NoError);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM T_CHANNEL WHERE DEVICE_ID='d9'"), "0");
}

// An edit of devices and their channels reads back after a restart as it was answered.
TEST_F(DatabaseManagerTest, SaveDevicesKeepsChannelEditsAcrossARestart) {
    Seed();
    Device::Device d1 = m_manager->GetDevice("d1");
    Device::Device d2 = m_manager->GetDevice("d2");
    // The edits below go through begin(), which must not be dereferenced on an empty map, so both
    // devices need a channel here.
    ASSERT_FALSE(d1.channels.empty());
    ASSERT_FALSE(d2.channels.empty());
    d1.name = "front";
    d1.channels.begin()->second.name = "gate";
    d1.channels.begin()->second.use = false;
    d2.channels.begin()->second.name = "yard";
    ASSERT_EQ(m_manager->SaveDevices({d1, d2}), NoError);
    const std::string answered = StoredModelText(*m_manager);
    Reopen();
    EXPECT_EQ(StoredModelText(*m_manager), answered);
    EXPECT_EQ(m_manager->GetDevice("d1").channels.begin()->second.name, "gate");
    EXPECT_FALSE(m_manager->GetDevice("d1").channels.begin()->second.use);
    EXPECT_EQ(m_manager->GetDevice("d2").channels.begin()->second.name, "yard");
}

// One statement of each change is refused by a trigger, late in its cascade: the answer is
// ManagementDatabaseError, every map and every row are as before, out-lists are empty.
TEST_F(DatabaseManagerTest, RefusedStatementRollsBackTheWholeChange) {
    struct Case {
        const char* name;
        const char* trigger;
        // Runs one change on freshly seeded data and returns its answer. Where the call fills
        // out-parameters, the function can check them before they go out of scope.
        std::function<ErrorCode(DatabaseManager&)> change;
    };
    const auto groupsOut = [](std::map<std::string, UserGroup>& groups) {
        EXPECT_TRUE(groups.empty());
    };
    const Case cases[] = {
        {"RemoveDevices", "BEFORE DELETE ON T_BOOKMARK",
         [&](DatabaseManager& dm) {
             std::map<std::string, UserGroup> groups;
             std::map<std::string, Layout> layouts;
             IdList bookmarks;
             const ErrorCode result = dm.RemoveDevices({"d1"}, groups, layouts, bookmarks);
             groupsOut(groups);
             EXPECT_TRUE(layouts.empty() && bookmarks.empty());
             return result;
         }},
        {"SaveChannels", "BEFORE DELETE ON T_GROUP_MAPPING",
         [&](DatabaseManager& dm) {
             // The channel has to be switched off to start the cascade; a plain save would never
             // reach the trigger on the mappings.
             Device::Device::Channel off = dm.GetChannel("d1", "1");
             off.use = false;
             std::map<std::string, UserGroup> groups;
             std::map<std::string, Layout> layouts;
             IdList bookmarks;
             const ErrorCode result = dm.SaveChannels({off}, groups, layouts, bookmarks);
             groupsOut(groups);
             EXPECT_TRUE(layouts.empty() && bookmarks.empty());
             return result;
         }},
        {"RemoveUserGroups", "BEFORE DELETE ON T_SEQUENCE_ITEM",
         [](DatabaseManager& dm) {
             IdList users, layouts, sequences;
             const ErrorCode result = dm.RemoveUserGroups({"ug1"}, users, layouts, sequences);
             EXPECT_TRUE(users.empty() && layouts.empty() && sequences.empty());
             return result;
         }},
        {"RemoveUsers", "BEFORE DELETE ON T_SEQUENCE",
         [](DatabaseManager& dm) {
             IdList layouts, sequences;
             const ErrorCode result = dm.RemoveUsers({"u1"}, layouts, sequences);
             EXPECT_TRUE(layouts.empty() && sequences.empty());
             return result;
         }},
        {"RemoveLayouts", "BEFORE DELETE ON T_SEQUENCE_ITEM",
         [&](DatabaseManager& dm) {
             std::map<std::string, SequenceLayout> sequences;
             std::map<std::string, UserGroup> groups;
             const ErrorCode result = dm.RemoveLayouts({"l1", "l2"}, sequences, groups);
             groupsOut(groups);
             EXPECT_TRUE(sequences.empty());
             return result;
         }},
        {"RemoveWebpages", "BEFORE DELETE ON T_USER_GROUP_RESOURCE",
         [&](DatabaseManager& dm) {
             std::map<std::string, UserGroup> groups;
             std::map<std::string, Layout> layouts;
             std::map<std::string, IdList> mappings;
             const ErrorCode result = dm.RemoveWebpages({"w1", "w2"}, groups, layouts, mappings);
             groupsOut(groups);
             EXPECT_TRUE(layouts.empty());
             return result;
         }},
        {"RemoveGroups", "BEFORE DELETE ON T_GROUP_MAPPING",
         [](DatabaseManager& dm) {
             IdList groups;
             std::map<std::string, IdList> mappings;
             return dm.RemoveGroups({"g1"}, groups, mappings);
         }},
        {"AddGroupMapping", "BEFORE INSERT ON T_GROUP_MAPPING WHEN NEW.CHANNEL_ID='w1'",
         [](DatabaseManager& dm) {
             // The trigger stops w1 alone, so the mapping of d2_1 in the same call has to be
             // undone with it.
             return dm.AddGroupMapping("g4", {{"d2_1", Group::CameraChannel}, {"w1", Group::WebpageItem}});
         }},
        {"UpdateGroupMapping", "BEFORE UPDATE ON T_GROUP_MAPPING WHEN OLD.CHANNEL_ID='d1_2'",
         [](DatabaseManager& dm) { return dm.UpdateGroupMapping("g1", "g4", {"d1_1", "d1_2"}); }},
        {"SaveUserGroup", "BEFORE INSERT ON T_USER_GROUP_RESOURCE WHEN NEW.ITEM_TYPE=2",
         [](DatabaseManager& dm) {
             UserGroup group = dm.UserGroups().at("ug2");
             // The name changes along with the grants, so a refused grant row also has to bring
             // back the old name.
             group.name = "changed";
             group.resources->layouts = {"l2", "l3"};
             return dm.SaveUserGroup(group);
         }},
        {"SaveLayout", "BEFORE INSERT ON T_LAYOUT_ITEM WHEN NEW.LAYOUT_ITEM_ID='t9'",
         [](DatabaseManager& dm) {
             Layout layout = dm.Layouts().at("l1");
             layout.name = "changed";
             // The layout ends up with two copies of its first tile, renamed t8 and t9. Only t9 is
             // refused, so the new t8 has to go, and the tiles that were replaced have to return.
             layout.layoutItems.resize(1);
             layout.layoutItems.push_back(layout.layoutItems[0]);
             layout.layoutItems[0].itemID = "t8";
             layout.layoutItems[1].itemID = "t9";
             return dm.SaveLayout(layout);
         }},
        {"SaveDevice", "BEFORE INSERT ON T_CHANNEL WHEN NEW.CHANNEL_ID='3'",
         [](DatabaseManager& dm) {
             Device::Device device = dm.GetDevice("d1");
             device.name = "changed";
             // The edit is on channel 1 and the refusal on channel 3: neither the device's name
             // nor the other channel may keep its new value.
             device.channels["1"].name = "changed";
             return dm.SaveDevice(device);
         }},
        {"SaveDevices", "BEFORE INSERT ON T_DEVICE WHEN NEW.DEVICE_ID='d2'",
         [](DatabaseManager& dm) {
             Device::Device d1 = dm.GetDevice("d1");
             Device::Device d2 = dm.GetDevice("d2");
             // Both devices are edited and only d2 is refused, so d1 must return to its old name
             // as well: the list is saved as a whole or not at all.
             d1.name = d2.name = "changed";
             return dm.SaveDevices({d1, d2});
         }},
        {"SaveDevices channel", "BEFORE INSERT ON T_CHANNEL WHEN NEW.DEVICE_ID='d2'",
         [](DatabaseManager& dm) {
             Device::Device d1 = dm.GetDevice("d1");
             Device::Device d2 = dm.GetDevice("d2");
             // Here both device rows pass and a channel row of d2 is refused, one step later than
             // in the case before.
             d1.channels.begin()->second.name = d2.channels.begin()->second.name = "changed";
             return dm.SaveDevices({d1, d2});
         }},
        {"SaveCloudInformation", "BEFORE INSERT ON T_CLOUD",
         [](DatabaseManager& dm) {
             GetCloudInformationResponse cloud = dm.CloudInformation();
             cloud.userName = "changed";
             return dm.SaveCloudInformation(cloud);
         }},
        {"RemoveBookmarks", "BEFORE DELETE ON T_BOOKMARK WHEN OLD.BOOKMARK_ID='b2'",
         [](DatabaseManager& dm) { return dm.RemoveBookmarks({"b1", "b2"}); }},
        {"RemoveSequenceLayouts", "BEFORE DELETE ON T_SEQUENCE WHEN OLD.SEQUENCE_ID='s2'",
         [](DatabaseManager& dm) { return dm.RemoveSequenceLayouts({"s1", "s2"}); }},
        {"RemoveEventSchedules", "BEFORE DELETE ON T_EVENT_SCHEDULE",
         [](DatabaseManager& dm) { return dm.RemoveEventSchedules({"sc1"}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (m_manager) {
            m_manager->Close();
            m_manager.reset();
        }
        QDir(DataFolder()).removeRecursively();
        Seed();
        // RAISE(ABORT) undoes only the statement that fired the trigger and leaves the transaction
        // open. The statements before it are undone only if the manager rolls back itself, which
        // is what these cases test.
        Query(std::string("CREATE TRIGGER refuse ") + c.trigger + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        // Both snapshots are taken after the trigger is created, so the trigger cannot appear as a
        // difference between them.
        const std::string memory = ModelText(*m_manager);
        const std::string file = Dump();
        EXPECT_EQ(c.change(*m_manager), ManagementDatabaseError);
        EXPECT_EQ(ModelText(*m_manager), memory);
        EXPECT_EQ(Dump(), file);
        Query("DROP TRIGGER refuse");
        Reopen();
        // The earlier text came from ModelText, so StoredPart first brings it to the part that
        // StoredModelText gives; only then can the two be compared across the reopen.
        EXPECT_EQ(StoredModelText(*m_manager), StoredPart(memory));
    }
}

} // namespace
