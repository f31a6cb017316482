/*
 * Drives the tables of a management database through their own methods and compares the outcome
 * with what raw SQL finds in the database file. A fixture opens the database before the test body
 * runs, and a few helpers build the records that several steps share. Raw SQL also plants rows
 * that the table methods would not write, such as damaged documents or an older password form.
 * Getters fill objects passed in by the caller, and some tests prefill these to show what happens
 * to earlier content. Steps inside a test build on each other: an expected count or id list
 * depends on the rows that earlier saves and removals left behind, so a step added in the middle
 * can change results further down.
 */
#include "StorageTestSupport.h"

#include "database/FileRecord.h"
#include "database/ManagementDatabase.h"
#include "database/ManagementDatabaseException.h"
#include "database/PasswordHash.h"

#include "CCrypto.h"
#include "ConstantTables.h"
#include "DeviceRecords.h"
#include "ManagementRecords.h"

#include <gmock/gmock.h>

namespace {

using namespace Vantora::Core;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using Vantora::Test::kStorageKey;
using Vantora::Test::Sqlite;
using Vantora::Test::StorageTest;

class ManagementTablesTest : public StorageTest {
protected:
    // The base set-up has to run first, because the folder opened here belongs to it. A failed
    // ASSERT in SetUp makes GoogleTest skip the test body, so no test runs against a database that
    // did not open.
    void SetUp() override {
        StorageTest::SetUp();
        ASSERT_TRUE(db.Open(m_folder));
    }
    // Goes to the database file by its path instead of through db, so it sees what a table really
    // stored and not what its getter makes of it. The result is text: columns are joined by "|",
    // rows by a line break, with none after the last row. Statements that change rows work too,
    // and their result is then ignored.
    std::string Sql(const QString& sql) { return Sqlite(ManagementFile(), sql); }

    // Built with the same key that the test for older files gives to its own cipher object. The
    // two must agree, or the planted password could not be checked.
    ManagementDatabase db{kStorageKey};
};

// Upper case matters: SQLite's hex() writes upper-case digits and instr() compares
// case-sensitively. With lower-case digits a search for the password could miss it, and the
// expected count of 0 would prove nothing.
std::string Hex(const std::string& text) {
    return QByteArray::fromStdString(text).toHex().toUpper().toStdString();
}

TEST_F(ManagementTablesTest, ServiceRowAndSettings) {
    GetServiceInformationResponse service;
    service.serviceID = "kept";
    db.serviceTable.Get(service);
    EXPECT_EQ(service.serviceID, "kept"); // no row: unchanged

    GetServiceInformationResponse first;
    first.serviceID = "svc-1";
    first.type = 3;
    // The explicit length 9 (2 + 1 + 6) carries the bytes after the NUL into the string; built
    // from the literal alone it would already end at "v1".
    first.version = std::string("v1\0hidden", 9); // stored up to the NUL
    first.osPlatform = "Debian_x86_64";
    first.osVersion = "6.1";
    db.serviceTable.Save(first);
    // Same serviceID, new version: the query below returns a single row with "v2", so a second
    // save replaces the row instead of adding one.
    first.version = "v2";
    db.serviceTable.Save(first);
    EXPECT_EQ(Sql("SELECT * FROM T_SERVICE"), "svc-1|3|v2|Debian_x86_64|6.1");
    db.serviceTable.Get(service);
    EXPECT_EQ(service.serviceID, "svc-1");
    EXPECT_EQ(service.type, 3);
    EXPECT_EQ(service.version, "v2");
    // Removing an id that has no row is accepted silently and leaves svc-1 for the next call.
    db.serviceTable.Remove("absent");
    db.serviceTable.Remove("svc-1");
    EXPECT_EQ(Sql("SELECT count(*) FROM T_SERVICE"), "0");

    // Prefilled with a key that the table also holds without this test having saved it, as the
    // last query of the test shows. After Get the value is still "mine": entries already in the
    // caller's map win, and only missing keys are added.
    std::map<std::string, std::string> settings{{LOG_RETENTION_TIME_DAY, "mine"}};
    db.serviceSettingsTable.Save({{"A", std::string("x\0y", 3)}, {"B", "it's \"quoted\""}});
    // An empty map is no request to clear the table: A and B are still there for the Get that
    // follows.
    db.serviceSettingsTable.Save({});
    db.serviceSettingsTable.Get(settings);
    EXPECT_EQ(settings, (std::map<std::string, std::string>{
                            {"A", "x"}, {"B", "it's \"quoted\""}, {LOG_RETENTION_TIME_DAY, "mine"}}));
    db.serviceSettingsTable.Remove("A");
    EXPECT_EQ(Sql("SELECT group_concat(KEY) FROM T_SERVICE_SETTINGS"), "B,LOG_RETENTION_TIME_DAY");
}

TEST_F(ManagementTablesTest, UserPasswordsAreSaltedHashesCheckedByLogin) {
    const std::string password = "Correct horse 1";
    // Positional fields: user id, login id, password, group id, name, type, description. Both
    // users share one password, so that any difference between their stored values must come from
    // the salt.
    db.userTable.Save(User{"u1", "alice", password, "g1", "Alice", 2, "first"});
    db.userTable.Save(User{"u2", "bob", password, "g1", "Bob", 2, ""});

    // The stored form is a 56-byte blob beginning with the marker "PBK2", for both users alike.
    // The typeof check matters because SQLite would just as well keep text in the same column.
    EXPECT_EQ(Sql("SELECT typeof(PASSWORD), length(PASSWORD), substr(PASSWORD, 1, 4) FROM T_USER ORDER BY USER_ID"),
              "blob|56|PBK2\nblob|56|PBK2");
    EXPECT_EQ(Sql("SELECT count(DISTINCT PASSWORD) FROM T_USER"), "2"); // salted
    // Looks for the plain password inside the blob. Both sides are turned into hex because the
    // blob may hold any byte, including NUL, which plain text functions handle badly.
    EXPECT_EQ(Sql("SELECT count(*) FROM T_USER WHERE instr(hex(PASSWORD), '" + QString::fromStdString(Hex(password)) +
                  "') > 0"),
              "0");

    std::map<std::string, User> users;
    db.userTable.GetAll(users);
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users["u1"].loginID, "alice");
    EXPECT_EQ(users["u1"].name, "Alice");
    EXPECT_EQ(users["u1"].userType, 2);
    EXPECT_EQ(users["u1"].description, "first");
    EXPECT_TRUE(users["u1"].password.empty()); // never handed back

    EXPECT_TRUE(db.userTable.CheckPassword("alice", password));
    EXPECT_FALSE(db.userTable.CheckPassword("alice", "Correct horse 2"));
    // Login ids are compared with their letter case: "Alice" is the display name here, not a
    // second way to log in. An unknown login id gives false as well, not an exception.
    EXPECT_FALSE(db.userTable.CheckPassword("Alice", password));
    EXPECT_FALSE(db.userTable.CheckPassword("nobody", password));

    // Saving the record as read back (empty password) keeps the stored password.
    users["u1"].name = "Alice A.";
    db.userTable.Save(users["u1"]);
    EXPECT_TRUE(db.userTable.CheckPassword("alice", password));
    EXPECT_EQ(Sql("SELECT NAME FROM T_USER WHERE USER_ID='u1'"), "Alice A.");
    // A password that is not empty replaces the stored one, so the old password stops working at
    // once.
    db.userTable.Save(User{"u1", "alice", "New password 9", "g1", "Alice", 2, ""});
    EXPECT_FALSE(db.userTable.CheckPassword("alice", password));
    EXPECT_TRUE(db.userTable.CheckPassword("alice", "New password 9"));
}

// Saving an existing user id updates its row, while a login id held by another user must fail. An
// insert that replaced on any conflict would satisfy the UNIQUE column by deleting u1, which is
// what the final row and password checks rule out.
TEST_F(ManagementTablesTest, SavingALoginIdOfAnotherUserNeverRemovesThatUser) {
    db.userTable.Save(User{"u1", "alice", "Password one", "g1", "", 2, ""});
    try {
        db.userTable.Save(User{"u2", "alice", "Password two", "g1", "", 2, ""});
        FAIL() << "the clash must be refused";
    } catch (const ManagementDatabaseException& e) {
        EXPECT_THAT(e.what(), HasSubstr("UNIQUE constraint failed: T_USER.LOGIN_ID"));
    }
    // Repeated with an empty password, the case in which a save keeps the stored password instead
    // of hashing a new one. The clash has to be refused there too.
    EXPECT_THROW(db.userTable.Save(User{"u2", "alice", "", "g1", "", 2, ""}), ManagementDatabaseException);
    EXPECT_EQ(Sql("SELECT USER_ID FROM T_USER"), "u1");
    EXPECT_TRUE(db.userTable.CheckPassword("alice", "Password one"));
}

TEST_F(ManagementTablesTest, PasswordOfAnOlderFileIsStillChecked) {
    // Files written before the hashed form hold the AES cipher of the password.
    Vantora::Library::CCrypto crypto;
    ASSERT_EQ(crypto.Init(kStorageKey), 0);
    // The cipher is binary, so it is written as hex digits that fit into the X'...' blob literal
    // of the INSERT below.
    const QString cipher = QString::fromLatin1(crypto.Encrypt(QStringLiteral("Old secret 1")).toHex());
    Sql("INSERT INTO T_USER VALUES('u1', 'carol', X'" + cipher + "', 'g1', '', 2, '')");
    // Same column, but a text value instead of a blob. Login is refused even though the given
    // password equals the text exactly; the type of the stored value decides whether it can match.
    Sql("INSERT INTO T_USER VALUES('u2', 'dave', 'plain text', 'g1', '', 2, '')");
    EXPECT_TRUE(db.userTable.CheckPassword("carol", "Old secret 1"));
    EXPECT_FALSE(db.userTable.CheckPassword("carol", "Old secret 2"));
    EXPECT_FALSE(db.userTable.CheckPassword("dave", "plain text"));
}

// The ids of removed users are appended to the caller's list, so "earlier" survives both calls. A
// group without users adds nothing and raises no error.
TEST_F(ManagementTablesTest, UsersOfAGroupAreRemovedTogether) {
    db.userTable.Save(User{"u1", "a", "Password 1", "g1", "", 2, ""});
    db.userTable.Save(User{"u2", "b", "", "g2", "", 2, ""});
    db.userTable.Save(User{"u3", "c", "", "g1", "", 2, ""});
    std::vector<std::string> removed{"earlier"};
    db.userTable.RemoveByUserGroupID("g3", removed);
    EXPECT_THAT(removed, ElementsAre("earlier"));
    db.userTable.RemoveByUserGroupID("g1", removed);
    EXPECT_THAT(removed, ElementsAre("earlier", "u1", "u3"));
    db.userTable.Remove("absent");
    EXPECT_EQ(Sql("SELECT USER_ID FROM T_USER"), "u2");
}

TEST_F(ManagementTablesTest, UserGroupFlagsRoundTrip) {
    // Ten groups: bit -1 sets no flag, bits 0 to 8 set exactly one each. Reading back all nine
    // flags every time exposes two swapped columns, which a group with every flag set would hide.
    for (int bit = -1; bit < 9; ++bit) {
        UserGroup group;
        group.userGroupID = "g" + std::to_string(bit);
        group.name = "group " + std::to_string(bit);
        // The order here must match readFlags further down, since the comparison goes by index. A
        // new permission needs an entry in both arrays and a higher limit in both loops.
        bool* flags[] = {&group.permission.isAdminGroup, &group.permission.playback,     &group.permission.exportVideo,
                         &group.permission.ptzControl,   &group.permission.deviceControl, &group.permission.localRecording,
                         &group.permission.audio,        &group.permission.mic,           &group.accessAllResources};
        if (bit >= 0) {
            *flags[bit] = true;
        }
        db.userGroupTable.Save(group);
        std::map<std::string, UserGroup> groups;
        db.userGroupTable.GetAll(groups);
        const UserGroup& read = groups.at(group.userGroupID);
        const bool readFlags[] = {read.permission.isAdminGroup, read.permission.playback,     read.permission.exportVideo,
                                  read.permission.ptzControl,   read.permission.deviceControl, read.permission.localRecording,
                                  read.permission.audio,        read.permission.mic,           read.accessAllResources};
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(readFlags[i], i == bit) << "flag " << i << " of group " << bit;
        }
        EXPECT_EQ(read.name, group.name);
        // The group table leaves the resources unset; they are stored and read through a table of
        // their own.
        EXPECT_FALSE(read.resources.has_value());
    }
    db.userGroupTable.Remove("g-1");
    // Ten groups were saved and the one without flags was removed, which leaves nine.
    EXPECT_EQ(Sql("SELECT count(*) FROM T_USER_GROUP"), "9");
}

TEST_F(ManagementTablesTest, UserGroupResourcesAndTheirRemovalsByResource) {
    UserGroup::Resource resource;
    // Channels are a set and devices are keyed by id, so rows are written sorted: dev-a before
    // dev-b, channel 1 before 2. Webpages are a list, and keep both their order and the repeated
    // page-2.
    resource.devices["dev-b"].channels = {"2", "1"};
    resource.devices["dev-a"].channels = {"1"};
    resource.webpages = {"page-2", "page-1", "page-2"};
    resource.layouts = {"layout-1"};
    db.userGroupResourceTable.Add("g1", resource);
    db.userGroupResourceTable.Add("g2", UserGroup::Resource{{{"dev-b", {{"1"}}}}, {}, {"layout-1"}});
    db.userGroupResourceTable.Add("g3", UserGroup::Resource{});
    // Plants an item type that the getters do not put into any of their lists. Get below still
    // returns two devices, three webpages and one layout, while removing the whole group later
    // takes this row along.
    Sql("INSERT INTO T_USER_GROUP_RESOURCE (USER_GROUP_ID, ITEM_TYPE, ITEM_ID) VALUES ('g1', 7, 'odd')");
    EXPECT_EQ(Sql("SELECT group_concat(ITEM_ID || '/' || ifnull(PARENT_ID, 'NULL')) FROM T_USER_GROUP_RESOURCE "
                  "WHERE USER_GROUP_ID='g1'"),
              "1/dev-a,1/dev-b,2/dev-b,page-2/NULL,page-1/NULL,page-2/NULL,layout-1/NULL,odd/NULL");

    UserGroup::Resource read;
    db.userGroupResourceTable.Get("g1", read);
    EXPECT_EQ(read.devices.size(), 2u);
    EXPECT_EQ(read.devices["dev-b"].channels, (std::set<std::string>{"1", "2"}));
    EXPECT_THAT(read.webpages, ElementsAre("page-2", "page-1", "page-2"));
    EXPECT_THAT(read.layouts, ElementsAre("layout-1"));

    std::set<std::string> groups;
    // The item type is part of the match. Since page-1 is stored as a webpage, asking for a layout
    // of that id removes nothing and reports no group.
    db.userGroupResourceTable.RemoveByItemID(UserGroupResourceTable::LayoutResource, "page-1", groups);
    EXPECT_TRUE(groups.empty()); // a webpage id is no layout
    db.userGroupResourceTable.RemoveByItemID(UserGroupResourceTable::LayoutResource, "layout-1", groups);
    EXPECT_EQ(groups, (std::set<std::string>{"g1", "g2"}));
    groups.clear();
    // Needs both device and channel to match: g2 holds channel 1 of dev-b but not channel 2, so
    // only g1 is reported as changed.
    db.userGroupResourceTable.RemoveByChannelID("dev-b", "2", groups);
    EXPECT_EQ(groups, (std::set<std::string>{"g1"}));
    // Takes out what is left of dev-b, channel 1 in g1 and in g2. The set is not cleared before
    // the call, so g1 was already in it and g2 is the new entry.
    db.userGroupResourceTable.RemoveByParentID("dev-b", groups);
    EXPECT_EQ(groups, (std::set<std::string>{"g1", "g2"}));

    std::map<std::string, UserGroup::Resource::Device> devices;
    db.userGroupResourceTable.GetDevices("g1", devices);
    EXPECT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices["dev-a"].channels, (std::set<std::string>{"1"}));
    std::vector<std::string> webpages, layouts;
    db.userGroupResourceTable.GetWebpages("g1", webpages);
    db.userGroupResourceTable.GetLayouts("g1", layouts);
    EXPECT_EQ(webpages.size(), 3u);
    EXPECT_TRUE(layouts.empty());
    db.userGroupResourceTable.Remove("g1");
    // Removing g1 is enough for an empty table: g2 lost its channel and its layout in the calls
    // above, and g3 was added with empty resources, which write no row.
    EXPECT_EQ(Sql("SELECT count(*) FROM T_USER_GROUP_RESOURCE"), "0");
}

TEST_F(ManagementTablesTest, GroupDescendantsComeBottomUpAndACycleEnds) {
    // P has Q and S, Q has R; X and Y point at each other; Z is its own parent.
    for (const auto& [id, parent] : std::vector<std::pair<std::string, std::string>>{
             {"Q", "P"}, {"S", "P"}, {"R", "Q"}, {"P", "root"}, {"X", "Y"}, {"Y", "X"}, {"Z", "Z"}}) {
        // Pairs are child first, parent second. No group named "root" is saved, so a parent id
        // without a row of its own is accepted.
        db.groupTable.Save(Group{id, "name " + id, parent, {}});
    }
    std::vector<std::string> ids{"kept"};
    // R is a leaf: nothing is appended, and the entry already in the list stays.
    db.groupTable.GetChildrenByBottomUpOrder("R", ids);
    EXPECT_THAT(ids, ElementsAre("kept"));
    ids.clear();
    // A group comes after its own descendants, so R precedes Q, and S follows as the next child of
    // P. P itself is not in the list; a caller that deletes the subtree has to handle the starting
    // group separately.
    db.groupTable.GetChildrenByBottomUpOrder("P", ids);
    EXPECT_THAT(ids, ElementsAre("R", "Q", "S"));
    ids.clear();
    // Y is a child of X and X a child of Y. The walk reports Y and stops on meeting X again,
    // without listing the starting group; Z, its own parent, therefore yields an empty list.
    db.groupTable.GetChildrenByBottomUpOrder("X", ids);
    EXPECT_THAT(ids, ElementsAre("Y"));
    ids.clear();
    db.groupTable.GetChildrenByBottomUpOrder("Z", ids);
    EXPECT_TRUE(ids.empty());

    std::map<std::string, Group> groups;
    db.groupTable.GetAll(groups);
    EXPECT_EQ(groups.size(), 7u);
    EXPECT_EQ(groups["Q"].parentGroupID, "P");
    // Deletes the row of P alone. Q and S keep pointing to the removed id, so a whole subtree goes
    // only if its ids are collected and removed too.
    db.groupTable.Remove("P");
    EXPECT_EQ(Sql("SELECT count(*) FROM T_GROUP WHERE PARENT_GROUP_ID='P'"), "2");
}

TEST_F(ManagementTablesTest, GroupMappings) {
    db.groupMappingTable.Add("g1", "dev_1", Group::CameraChannel);
    db.groupMappingTable.Add("g1", "dev_1", Group::CameraChannel);
    // The same item may sit in two groups. The map by group then shows it under both, while the
    // map by item has room for one group and reports g1 here.
    db.groupMappingTable.Add("g2", "dev_1", Group::CameraChannel);
    db.groupMappingTable.Add("g2", "page", Group::WebpageItem);
    std::vector<Group::MappingItem> items;
    db.groupMappingTable.Get("g1", items);
    EXPECT_EQ(items.size(), 1u) << "added twice, stored once";
    std::map<std::string, std::map<std::string, Group::MappingItem>> byGroup;
    std::map<std::string, std::string> byItem;
    db.groupMappingTable.GetAll(byGroup, byItem);
    EXPECT_EQ(byGroup["g1"].size(), 1u);
    EXPECT_EQ(byGroup["g2"]["page"].mappingType, Group::WebpageItem);
    EXPECT_EQ(byItem["dev_1"], "g1");

    db.groupMappingTable.Update("g3", "g4", "page"); // not held by g3: nothing
    // Moves the item from the first group to the second. It is in g4 afterwards, which is why the
    // count further down finds nothing of it in g2.
    db.groupMappingTable.Update("g2", "g4", "page");
    db.groupMappingTable.Remove("g1", "dev_1");
    // Takes an item id without a group and removes it wherever it is, here from g4. Despite the
    // name it works on a webpage item as well. What remains is dev_1 in g2, as g1 lost it just
    // before.
    db.groupMappingTable.RemoveChannel("page");
    EXPECT_EQ(Sql("SELECT GROUP_ID || ':' || CHANNEL_ID FROM T_GROUP_MAPPING"), "g2:dev_1");
    db.groupMappingTable.RemoveAll("g2");
    EXPECT_EQ(Sql("SELECT count(*) FROM T_GROUP_MAPPING"), "0");
}

TEST_F(ManagementTablesTest, WebpageCredentialsAreEncryptedAndHandedBack) {
    db.webPageTable.Save(Webpage{"w1", "Camera page", "https://10.0.0.5/", true, "viewer", "Pa55 word"});
    // Saved without authentication: the user name and password given here are dropped, and both
    // read back empty.
    db.webPageTable.Save(Webpage{"w2", "Public", "https://example.org/", false, "ignored", "ignored"});
    // A password stored as text instead of a cipher blob. It is handed back as it stands, unlike
    // in the user table, where a text value never passes the login check.
    Sql("INSERT INTO T_WEBPAGE VALUES('w3', 'Text', 'u', 'true', 'admin', 'text password')");
    // Nine characters become 16 bytes, one cipher block after padding, and the plain text does not
    // appear in them.
    EXPECT_EQ(Sql("SELECT typeof(PASSWORD), length(PASSWORD), instr(PASSWORD, 'Pa55') FROM T_WEBPAGE WHERE "
                  "WEBPAGE_ID='w1'"),
              "blob|16|0");
    std::map<std::string, Webpage> pages;
    db.webPageTable.GetAll(pages);
    ASSERT_EQ(pages.size(), 4u); // with the tutorial page
    EXPECT_EQ(pages["w1"].userName, "viewer");
    EXPECT_EQ(pages["w1"].password, "Pa55 word");
    EXPECT_TRUE(pages["w1"].useAuth);
    EXPECT_FALSE(pages["w2"].useAuth);
    EXPECT_EQ(pages["w2"].userName, "");
    EXPECT_EQ(pages["w2"].password, "");
    EXPECT_EQ(pages["w3"].password, "text password");
    db.webPageTable.Remove("w3");
    // With w3 gone, the table holds w1, w2 and the tutorial page. A repeated CreateTable must
    // leave it at these three.
    db.webPageTable.CreateTable(); // exists: no second tutorial page
    EXPECT_EQ(Sql("SELECT count(*) FROM T_WEBPAGE"), "3");
}

TEST_F(ManagementTablesTest, FilesKeepEveryByte) {
    // Zero bytes at the start, middle and end would be lost if the data passed through a
    // NUL-terminated string anywhere.
    File file{"f1", "/tmp/a b.bin", {0, 1, 0, 255, 0}};
    db.fileTable.Save(file);
    // Prefilled to show that a Get for an unknown id leaves the caller's object as it was; the
    // same object is overwritten by the next Get.
    File read{"unchanged", "p", {9}};
    db.fileTable.Get("absent", read);
    EXPECT_EQ(read.fileID, "unchanged");
    db.fileTable.Get("f1", read);
    EXPECT_EQ(read.path, file.path);
    EXPECT_EQ(read.data, file.data);
    std::map<std::string, File> files;
    db.fileTable.GetAll(files);
    EXPECT_EQ(files["f1"].data, file.data);
    db.fileTable.Remove("f1");
    EXPECT_EQ(Sql("SELECT count(*) FROM T_FILE"), "0");
}

// Marks the item as either a channel or a device, never both; the remaining fields keep their
// defaults, which the expected JSON below shows as false and empty.
EventRule::ItemID Item(const std::string& deviceID, const std::string& channelID, bool isChannel = true) {
    EventRule::ItemID item;
    item.isDevice = !isChannel;
    item.isChannel = isChannel;
    item.deviceID = deviceID;
    item.channelID = channelID;
    return item;
}

// Pins the stored JSON down to indentation and key order. Changing the writer, even to equally
// valid JSON such as a compact form, breaks this test and changes what ends up in the column.
TEST_F(ManagementTablesTest, EventRuleDocumentsHaveTheirExactLayout) {
    EventRule rule;
    rule.eventRuleID = "r1";
    rule.name = "Door \"east\"";
    rule.isEnabled = true;
    rule.scheduleID = "s1";
    rule.waitingTime = 30;
    rule.events.push_back(EventRule::Event{"AlarmInput", false, {Item("d", "1")}});
    rule.alarmOutputAction.useAction = true;
    rule.alarmOutputAction.intervalSeconds = -1;
    // Items come out in descending text order, not in the order given or by number: "2" is greater
    // than "10", and "10" is greater than "1". The search strings below include the closing quote,
    // so looking for "1" does not stop at "10".
    rule.alarmOutputAction.items = {Item("d", "1"), Item("d", "10"), Item("d", "2")};
    db.eventRuleTable.Save(rule);

    EXPECT_EQ(Sql("SELECT EVENT FROM T_EVENT_RULE"),
              "{\n"
              "    \"events\": [\n"
              "        {\n"
              "            \"type\": \"AlarmInput\",\n"
              "            \"isAllItem\": false,\n"
              "            \"items\": [\n"
              "                {\n"
              "                    \"isService\": false,\n"
              "                    \"isDevice\": false,\n"
              "                    \"isChannel\": true,\n"
              "                    \"isAlarm\": false,\n"
              "                    \"serviceID\": \"\",\n"
              "                    \"deviceID\": \"d\",\n"
              "                    \"channelID\": \"1\",\n"
              "                    \"alarmID\": \"\"\n"
              "                }\n"
              "            ]\n"
              "        }\n"
              "    ]\n"
              "}");
    const std::string action = Sql("SELECT ACTION FROM T_EVENT_RULE");
    EXPECT_THAT(action, HasSubstr("\"alertAlarmAction\": {\n        \"useAction\": false,\n        \"intervalSeconds\": "
                                  "0,\n        \"items\": []\n    },"));
    EXPECT_THAT(action, HasSubstr("\"intervalSeconds\": -1,"));
    const auto two = action.find("\"channelID\": \"2\"");
    const auto ten = action.find("\"channelID\": \"10\"");
    const auto one = action.find("\"channelID\": \"1\"");
    EXPECT_LT(two, ten);
    EXPECT_LT(ten, one);

    std::map<std::string, EventRule> rules;
    db.eventRuleTable.GetAll(rules);
    const EventRule& read = rules.at("r1");
    EXPECT_EQ(read.name, rule.name);
    EXPECT_TRUE(read.isEnabled);
    EXPECT_EQ(read.waitingTime, 30);
    ASSERT_EQ(read.events.size(), 1u);
    EXPECT_EQ(read.events[0].type, "AlarmInput");
    EXPECT_EQ(read.events[0].items.begin()->channelID, "1");
    EXPECT_TRUE(read.alarmOutputAction.useAction);
    EXPECT_EQ(read.alarmOutputAction.intervalSeconds, -1);
    EXPECT_EQ(read.alarmOutputAction.items.size(), 3u);
    db.eventRuleTable.Remove("r1");
    // A second removal of the same rule finds no row and is not an error.
    db.eventRuleTable.Remove("r1");
    EXPECT_EQ(Sql("SELECT count(*) FROM T_EVENT_RULE"), "0");
}

// Damaged JSON columns load as far as they read and never fail the load.
struct DamagedRule {
    // Shown by SCOPED_TRACE when a check fails, since all cases share the same assertions.
    const char* name;
    // A null pointer here or in action stands for an SQL NULL in the column, which is a different
    // case from the empty string.
    const char* event;
    const char* action;
    std::size_t events;           // number of events read
    std::string firstType;        // type of the first event, when there is one
    bool alertUse;                // alertAlarmAction.useAction read
    std::int64_t alertInterval;   // alertAlarmAction.intervalSeconds read
    std::size_t alertItems;       // alertAlarmAction.items read
    std::int64_t outputInterval;  // alarmOutputAction.intervalSeconds read
};

// The two intervals differ, 5 and 9, so a case that mixed up the two actions would show. Cases
// about the EVENT column use this text to prove that a fault there does not touch ACTION.
const char* const kGoodAction =
    R"({"alertAlarmAction":{"useAction":true,"intervalSeconds":5,"items":[]},)"
    R"("alarmOutputAction":{"useAction":true,"intervalSeconds":9,"items":[]}})";

TEST_F(ManagementTablesTest, DamagedRuleDocumentsLoadAsFarAsTheyRead) {
    // A fault stops the reading of its column, and what was read before it stays. With 5.0 as the
    // first interval, useAction is already true, but the interval, the items and the whole second
    // action keep their defaults, so its 9 reads as 0. A missing alertAlarmAction likewise blocks
    // the output action behind it. Arrays differ: two events with a fault in the first still give
    // two entries, both at index-safe size, while three items with a fault in the first give one
    // empty item.
    const DamagedRule cases[] = {
        {"empty EVENT", "", kGoodAction, 0, "", true, 5, 0, 9},
        {"EVENT not JSON", "{\"events\": [", kGoodAction, 0, "", true, 5, 0, 9},
        {"NULL columns", nullptr, nullptr, 0, "", false, 0, 0, 0},
        {"null values read as empty", R"({"events":[{"type":null,"isAllItem":null,"items":[]}]})", kGoodAction, 1, "",
         true, 5, 0, 9},
        {"events of the wrong type", R"({"events":{"type":"x"}})", kGoodAction, 0, "", true, 5, 0, 9},
        {"fault inside the array keeps its length", R"({"events":[{"type":7},{"type":"b","isAllItem":true,"items":[]}]})",
         kGoodAction, 2, "", true, 5, 0, 9},
        {"no alertAlarmAction", R"({"events":[]})", R"({"alarmOutputAction":{"useAction":true,"intervalSeconds":9,"items":[]}})",
         0, "", false, 0, 0, 0},
        {"fractional interval", R"({"events":[]})",
         R"({"alertAlarmAction":{"useAction":true,"intervalSeconds":5.0,"items":[{}]},"alarmOutputAction":{"useAction":true,"intervalSeconds":9,"items":[]}})",
         0, "", true, 0, 0, 0},
        {"item fault inserts one empty item", R"({"events":[]})",
         R"({"alertAlarmAction":{"useAction":true,"intervalSeconds":1,"items":[{"isService":1},{},{}]},"alarmOutputAction":{}})",
         0, "", true, 1, 1, 0},
    };
    int n = 0;
    for (const DamagedRule& c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = QString("rule-%1").arg(n++);
        // Clears the row of the previous case, so that the load below meets just the document
        // under test.
        Sql("DELETE FROM T_EVENT_RULE");
        // Doubles single quotes, as an SQL text literal requires, and writes the bare word NULL
        // for a null pointer; in quotes it would be stored as four letters.
        auto quote = [](const char* text) {
            return text == nullptr ? QString("NULL") : "'" + QString(text).replace("'", "''") + "'";
        };
        Sql("INSERT INTO T_EVENT_RULE VALUES('" + id + "', 'n', 1, 's', 3, " + quote(c.event) + ", " + quote(c.action) + ")");
        std::map<std::string, EventRule> rules;
        ASSERT_NO_THROW(db.eventRuleTable.GetAll(rules));
        const EventRule& rule = rules.at(id.toStdString());
        // The plain columns load whatever the state of the two documents; 3 is the waiting time
        // from the INSERT.
        EXPECT_EQ(rule.waitingTime, 3);
        // An ASSERT and not an EXPECT, because the first event is accessed by index right after
        // and must exist.
        ASSERT_EQ(rule.events.size(), c.events);
        if (c.events > 0) {
            EXPECT_EQ(rule.events[0].type, c.firstType);
            EXPECT_FALSE(rule.events[0].isAllItem);
        }
        EXPECT_EQ(rule.alertAlarmAction.useAction, c.alertUse);
        EXPECT_EQ(rule.alertAlarmAction.intervalSeconds, c.alertInterval);
        EXPECT_EQ(rule.alertAlarmAction.items.size(), c.alertItems);
        EXPECT_EQ(rule.alarmOutputAction.intervalSeconds, c.outputInterval);
    }
}

TEST_F(ManagementTablesTest, SchedulesAndTheBuiltInAlways) {
    // An id comes back before the test has saved any schedule, so opening the database has already
    // provided this one.
    const std::string always = db.eventScheduleTable.GetAlwaysSchedule();
    EXPECT_EQ(always.size(), 36u);
    EventSchedule first;
    first.scheduleID = "0-first";
    first.name = "Always";
    first.schedule[0] = true;
    db.eventScheduleTable.Save(first);
    // Differs from "Always" in letter case and by a trailing space. It must not count as the
    // built-in schedule, neither now nor at the end, when it is the last candidate by name.
    EventSchedule other{"1-other", "always ", {}};
    db.eventScheduleTable.Save(other);
    EXPECT_EQ(db.eventScheduleTable.GetAlwaysSchedule(), "0-first");
    // The flags are stored as text, one character per flag and 168 in all: a "1" for the first and
    // 167 zeros.
    EXPECT_EQ(Sql("SELECT SCHEDULE FROM T_EVENT_SCHEDULE WHERE EVENT_SCHEDULE_ID='0-first'"),
              "1" + std::string(167, '0'));

    // Text of the wrong length is tolerated. In '1021' just the character 1 counts as set, giving
    // flags 0 and 3; the 2 and all missing positions read as false. Of 200 ones, the first 168 are
    // used and the rest are ignored.
    Sql("INSERT INTO T_EVENT_SCHEDULE VALUES('short', 'x', '1021'), ('long', 'y', '" +
        QString(200, QLatin1Char('1')) + "')");
    std::map<std::string, EventSchedule> schedules;
    db.eventScheduleTable.GetAll(schedules);
    const auto& flags = schedules.at("short").schedule;
    EXPECT_TRUE(flags[0]);
    EXPECT_FALSE(flags[1]);
    EXPECT_FALSE(flags[2]);
    EXPECT_TRUE(flags[3]);
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 2);
    EXPECT_EQ(std::count(schedules.at("long").schedule.begin(), schedules.at("long").schedule.end(), true), 168);

    db.eventScheduleTable.Remove("0-first");
    db.eventScheduleTable.Remove(always);
    // With both schedules named "Always" removed, the lookup returns an empty id instead of
    // failing. Callers have to expect that.
    EXPECT_EQ(db.eventScheduleTable.GetAlwaysSchedule(), "");
}

// The type decides which field carries the resource: 0 and 3 need a channel and its device, 1 a
// webpage, and any other value goes to the local resource. That last branch also serves the
// unknown types that a test below wants refused.
LayoutItem Tile(const std::string& id, int type, const std::string& resource, const std::string& device = "") {
    LayoutItem item;
    item.itemID = id;
    item.itemType = type;
    item.columnCount = 2;
    item.rowCount = 3;
    item.zoomNX = 0.25f;
    item.imageOpacity = 0.5f;
    if (type == 0 || type == 3) {
        item.channelID = resource;
        item.deviceID = device;
    } else if (type == 1) {
        item.webpageID = resource;
    } else {
        item.localResource = resource;
    }
    return item;
}

TEST_F(ManagementTablesTest, LayoutsAndTheirTiles) {
    Layout layout;
    layout.layoutID = "L1";
    layout.userName = "u1";
    layout.name = "Lobby";
    layout.cellSpacing = 1.5f;
    layout.fillMode = 1;
    db.layoutTable.Save(layout);
    db.layoutTable.Save(Layout{"L2", "u1", "Gate", false, 160, 90, 0, 0, 0, {}});
    db.layoutTable.Save(Layout{"L3", "u2", "Yard", true, 160, 90, 0, 0, 0, {}});
    db.layoutItemTable.Add("L1", Tile("T1", 0, "2", "D"));
    db.layoutItemTable.Add("L1", Tile("T2", 1, "page"));
    db.layoutItemTable.Add("L1", Tile("T3", 4, "file:///a.png"));
    db.layoutItemTable.Add("L2", Tile("T4", 3, "2", "D"));
    db.layoutItemTable.Add("L2", Tile("T5", 0, "3", "D"));
    // Tile ids are unique: a second T1 is refused although its type and resource differ. The steps
    // of a sequence have no such limit.
    EXPECT_THROW(db.layoutItemTable.Add("L1", Tile("T1", 1, "dup")), ManagementDatabaseException);
    // A type the table does not know is refused by name, whatever its number: never a row,
    // and never the driver's complaint about the count of bound values.
    for (const int type : {7, -1, 5}) {
        try {
            db.layoutItemTable.Add("L1", Tile("T9", type, "odd"));
            ADD_FAILURE() << "type " << type << " stored";
        } catch (const ManagementDatabaseException& e) {
            EXPECT_THAT(e.what(), HasSubstr("layout item T9 has the unknown type " + std::to_string(type)));
            EXPECT_THAT(e.what(), Not(HasSubstr("Parameter count")));
        }
    }
    // Tiles without a device store an empty text as parent, not NULL. The three rows also confirm
    // that neither the duplicate nor the refused types left anything behind.
    EXPECT_EQ(Sql("SELECT ITEM_TYPE, ITEM_ID, PARENT_ID, typeof(PARENT_ID) FROM T_LAYOUT_ITEM WHERE LAYOUT_ID='L1'"),
              "0|2|D|text\n1|page||text\n4|file:///a.png||text");

    std::vector<LayoutItem> items;
    db.layoutItemTable.Get("L1", items);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].itemID, "T1");
    EXPECT_EQ(items[0].deviceID, "D");
    EXPECT_EQ(items[0].channelID, "2");
    EXPECT_EQ(items[1].webpageID, "page");
    EXPECT_EQ(items[2].localResource, "file:///a.png");
    EXPECT_EQ(items[2].columnCount, 2);
    EXPECT_EQ(items[2].rowCount, 3);
    EXPECT_FLOAT_EQ(items[2].zoomNX, 0.25f);
    EXPECT_FLOAT_EQ(items[2].imageOpacity, 0.5f);

    std::map<std::string, Layout> layouts;
    db.layoutTable.GetAll(layouts);
    EXPECT_FLOAT_EQ(layouts["L1"].cellSpacing, 1.5f);
    EXPECT_EQ(layouts["L1"].fillMode, 1);
    EXPECT_TRUE(layouts["L3"].isLocked);

    std::set<std::string> changed;
    db.layoutItemTable.RemoveByItemID("nothing", changed);
    EXPECT_TRUE(changed.empty());
    // Matches device and channel together across tile types: T1 is of type 0 and T4 of type 3, and
    // each lies in a different layout, so both layouts are reported.
    db.layoutItemTable.RemoveByChannelID("D", "2", changed);
    EXPECT_EQ(changed, (std::set<std::string>{"L1", "L2"}));
    // T5, on channel 3 of the same device, goes here, and T2 with its webpage in the next call. T3
    // has neither a device nor that item id and stays.
    db.layoutItemTable.RemoveByParentID("D", changed);
    db.layoutItemTable.RemoveByItemID("page", changed);
    EXPECT_EQ(Sql("SELECT LAYOUT_ITEM_ID FROM T_LAYOUT_ITEM"), "T3");

    std::vector<std::string> removed;
    db.layoutTable.RemoveByUserName("nobody", removed);
    EXPECT_TRUE(removed.empty());
    db.layoutTable.RemoveByUserName("u1", removed);
    EXPECT_THAT(removed, ElementsAre("L1", "L2"));
    db.layoutTable.Remove("L3");
    db.layoutItemTable.Remove("L1");
    // Two counts joined as text, hence "00" for two empty tables.
    EXPECT_EQ(Sql("SELECT count(*) FROM T_LAYOUT") + Sql("SELECT count(*) FROM T_LAYOUT_ITEM"), "00");
}

TEST_F(ManagementTablesTest, SequencesAndTheirSteps) {
    db.sequenceTable.Save(SequenceLayout{"S1", "owner", "tour", true, {}});
    db.sequenceTable.Save(SequenceLayout{"S2", "owner", "night", false, {}});
    EXPECT_EQ(Sql("SELECT NAME, USERNAME, SETTINGS_MANUAL FROM T_SEQUENCE WHERE SEQUENCE_ID='S1'"), "tour|owner|1");
    db.sequenceItemTable.Add("S1", SequenceLayoutItem{"i1", "L1", 5000, 3});
    // Repeats the step id i1 inside the same sequence, and both are kept: three steps are read
    // back. A step id alone therefore does not identify a row.
    db.sequenceItemTable.Add("S1", SequenceLayoutItem{"i1", "L2", 100, -1});
    db.sequenceItemTable.Add("S1", SequenceLayoutItem{"i3", "L1", 0, 0});
    db.sequenceItemTable.Add("S2", SequenceLayoutItem{"i4", "L1", 0, 0});
    std::vector<SequenceLayoutItem> steps;
    db.sequenceItemTable.Get("S1", steps);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].delayMs, 5000);
    EXPECT_EQ(steps[1].layoutID, "L2");
    // Steps come back in the order they were added, with order values 3, -1, 0. The table does not
    // sort by that field, so a caller that needs the order has to sort.
    EXPECT_EQ(steps[1].order, -1);
    std::map<std::string, SequenceLayout> sequences;
    db.sequenceTable.GetAll(sequences);
    EXPECT_EQ(sequences["S1"].name, "tour");
    EXPECT_EQ(sequences["S1"].userName, "owner");
    EXPECT_TRUE(sequences["S1"].settingsManual);

    std::set<std::string> changed;
    db.sequenceItemTable.RemoveByItemID("L9", changed);
    EXPECT_TRUE(changed.empty());
    // Removes every step that shows layout L1, which are two in S1 and one in S2. S1 keeps its L2
    // step, yet counts as changed.
    db.sequenceItemTable.RemoveByItemID("L1", changed);
    EXPECT_EQ(changed, (std::set<std::string>{"S1", "S2"}));
    EXPECT_EQ(Sql("SELECT LAYOUT_ID FROM T_SEQUENCE_ITEM"), "L2");
    std::vector<std::string> removed;
    db.sequenceTable.RemoveByUserName("owner", removed);
    EXPECT_THAT(removed, ElementsAre("S1", "S2"));
    db.sequenceItemTable.Remove("S1");
    EXPECT_EQ(Sql("SELECT count(*) FROM T_SEQUENCE_ITEM"), "0");
}

TEST_F(ManagementTablesTest, DevicesChannelsBookmarksAndTheCloudAccount) {
    Vantora::Device::Device device;
    device.deviceID = "D1";
    device.connectInfo.host = "recorder.local";
    device.connectInfo.isSSL = true;
    device.connectInfo.sslPort = 8443;
    device.connectInfo.rtspPort = 1554;
    device.connectInfo.ip = "10.0.0.9";
    device.connectInfo.user = "admin";
    // Fifteen characters but 16 bytes in UTF-8, because of the "ä". The stored cipher is 32 bytes
    // long: a value that already fills a block gains another one.
    device.connectInfo.password = "Dev1ce pässword";
    device.connectInfo.mediaProtocolType = Vantora::Device::RTSP_HTTP;
    device.deviceType = Vantora::Device::Recorder;
    device.name = "Entrance – Süd";
    device.model = "XRN-1";
    device.macAddress = "00:11";
    db.deviceTable.Save(device);
    device.deviceID = "D2";
    // Only isSSL and port change for D2, while sslPort still says 8443. The stored 8080 proves
    // that the flag selects which of the two ports is written.
    device.connectInfo.isSSL = false;
    device.connectInfo.port = 8080;
    db.deviceTable.Save(device);
    EXPECT_EQ(Sql("SELECT PORT, typeof(PASSWORD), length(PASSWORD) FROM T_DEVICE ORDER BY DEVICE_ID"),
              "8443|blob|32\n8080|blob|32");
    std::map<std::string, Vantora::Device::Device> devices;
    db.deviceTable.GetAll(devices);
    EXPECT_EQ(devices["D1"].connectInfo.port, 8443);
    // One port column serves both fields, so reading fills port and sslPort with the same number
    // whichever was saved.
    EXPECT_EQ(devices["D1"].connectInfo.sslPort, 8443);
    EXPECT_EQ(devices["D2"].connectInfo.sslPort, 8080);
    // The RTSP port and the IP address do not survive the round trip: 1554 comes back as 554 and
    // the address as empty. Code that relies on either after a load has to obtain it elsewhere.
    EXPECT_EQ(devices["D1"].connectInfo.rtspPort, 554);
    EXPECT_EQ(devices["D1"].connectInfo.ip, "");
    EXPECT_EQ(devices["D1"].connectInfo.password, "Dev1ce pässword");
    EXPECT_EQ(devices["D1"].connectInfo.mediaProtocolType, Vantora::Device::RTSP_HTTP);
    EXPECT_EQ(devices["D1"].deviceType, Vantora::Device::Recorder);
    EXPECT_EQ(devices["D1"].name, "Entrance – Süd");
    db.deviceTable.Remove("D2");

    Vantora::Device::Device::Channel channel;
    channel.deviceID = "D1";
    channel.channelID = "1";
    channel.name = "Door";
    channel.highProfile = "1";
    channel.lowProfile = "3";
    channel.ptzEnable = true;
    db.channelTable.Save(channel);
    db.channelTable.Save(channel);
    channel.deviceID = "D2";
    // D2 was removed above, yet its channel can be saved: the channel table does not insist on a
    // device row. Whoever removes a device has to remove its channels as well.
    db.channelTable.Save(channel);
    std::map<std::string, Vantora::Device::Device::Channel> channels;
    db.channelTable.Get("D1", channels);
    // The channel of D1 was saved twice and is stored once. The one of D2 has the same channel id,
    // so device and channel id together identify a row.
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels["1"].lowProfile, "3");
    EXPECT_TRUE(channels["1"].ptzEnable);
    // With two arguments one channel is removed, with one argument all channels of the device.
    db.channelTable.Remove("D2", "1");
    db.channelTable.Remove("D1");
    EXPECT_EQ(Sql("SELECT count(*) FROM T_CHANNEL"), "0");

    db.bookmarkTable.Save(Bookmark{"B1", "D1", "1", "Alarm", "", "tag", 1000, 2000, -1, {0, 7, 0}});
    db.bookmarkTable.Save(Bookmark{"B2", "D1", "2", "Quiet", "", "", 1, 2, 3, {}});
    std::map<std::string, Bookmark> bookmarks;
    db.bookmarkTable.GetAll(bookmarks);
    EXPECT_EQ(bookmarks["B1"].image, (std::vector<std::uint8_t>{0, 7, 0}));
    EXPECT_TRUE(bookmarks["B2"].image.empty());
    EXPECT_EQ(bookmarks["B2"].overlappedID, 3);
    EXPECT_EQ(bookmarks["B1"].endTime, 2000);
    std::vector<std::string> removed;
    db.bookmarkTable.RemoveByChannelID("D1", "9", removed);
    EXPECT_TRUE(removed.empty());
    db.bookmarkTable.RemoveByChannelID("D1", "2", removed);
    // Takes the remaining bookmark of the device. The list grows over both calls, which is why B2
    // stands before B1.
    db.bookmarkTable.RemoveByDeviceID("D1", removed);
    EXPECT_THAT(removed, ElementsAre("B2", "B1"));

    GetCloudInformationResponse cloud;
    cloud.cloudID = "kept";
    // No account is stored yet, so the prefilled object must stay untouched, as with the service
    // row.
    db.cloudTable.Get(cloud);
    EXPECT_EQ(cloud.cloudID, "kept");
    db.cloudTable.Save(GetCloudInformationResponse{{}, "C1", "me@example.org", "Cl0ud secret"});
    EXPECT_EQ(Sql("SELECT typeof(PASSWORD), instr(PASSWORD, 'secret') FROM T_CLOUD"), "blob|0");
    db.cloudTable.Get(cloud);
    EXPECT_EQ(cloud.cloudID, "C1");
    EXPECT_EQ(cloud.password, "Cl0ud secret");
    db.cloudTable.Remove("C1");
    EXPECT_EQ(Sql("SELECT count(*) FROM T_CLOUD"), "0");
}

TEST_F(ManagementTablesTest, ValuesWithSqlPunctuationAreStoredLiterally) {
    // Mixes the characters that end a literal or a quoted name in SQLite: single quote, double
    // quote and square bracket. Pasted into a statement, the text would break it or run the DROP;
    // bound as a value, it is plain data.
    const std::string hostile = "x'); DROP TABLE [T_USER]; --\"]";
    db.groupTable.Save(Group{hostile, hostile, hostile, {}});
    db.userTable.Save(User{"u1", hostile, hostile, hostile, hostile, 2, hostile});
    std::vector<std::string> ids;
    // The group is its own parent, so this call also has to end on a cycle while matching the
    // unusual id.
    db.groupTable.GetChildrenByBottomUpOrder(hostile, ids);
    std::map<std::string, Group> groups;
    db.groupTable.GetAll(groups);
    EXPECT_EQ(groups.at(hostile).name, hostile);
    EXPECT_TRUE(db.userTable.CheckPassword(hostile, hostile));
    // A count of 1 shows both that T_USER still exists and that the user was stored as a single
    // row.
    EXPECT_EQ(Sql("SELECT count(*) FROM T_USER"), "1");
}

} // namespace
