/*
 * Checks the log tables of LogDatabase against a real SQLite file, first their rows and then the
 * indexes their searches rely on. Rows are written through the table objects of an open database
 * and checked either through the tables' own Get or by SQL run on the file by its path. That
 * second way sees only committed rows, so a test that opens a transaction commits it before
 * looking. The index tests prepare or open the file themselves, because the state it is in at the
 * open is what they are about.
 */
#include "EarlierLogSchema.h"
#include "StorageTestSupport.h"

#include "database/AuditLogTable.h"
#include "database/EventLogTable.h"
#include "database/SystemLogTable.h"
#include "database/LogDatabase.h"
#include "database/LogDatabaseException.h"

#include "LogRecords.h"
#include "ServiceRequests.h"

#include <QFile>

#include <atomic>

#include <gmock/gmock.h>

namespace {

using namespace Vantora::Core;
using Vantora::Test::Sqlite;
using Vantora::Test::StorageTest;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class LogTablesTest : public StorageTest {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can take db to be
    // open.
    void SetUp() override {
        StorageTest::SetUp();
        ASSERT_TRUE(db.Open(m_folder));
    }
    std::string Sql(const QString& sql) { return Sqlite(LogFile(), sql); }

    LogDatabase db;
};

// The item type is -1 so that a test can see a negative number come back unchanged.
AuditLog Audit(const std::string& id, std::int64_t time, const std::string& detail = "{}") {
    return AuditLog{id, "session", "admin", "127.0.0.1", "User Login", time, -1, "item", "parent", detail};
}

// The device time lies 5 ms before the service time, which tells the two apart in a search: an
// event at 100 has device time 95 and would drop out of a range starting at 100 if the search went
// by the device's clock.
EventLog Event(const std::string& id, std::int64_t time, const std::string& type, const std::string& device,
               const std::string& channel) {
    EventLog log;
    log.eventLogID = id;
    log.serviceUtcTimeMsec = time;
    log.deviceUtcTimeMsec = time - 5;
    log.type = type;
    log.deviceID = device;
    log.channelID = channel;
    log.isStart = true;
    return log;
}

// Keeps the order of the records, so comparing the ids also checks the sorting. The id member
// differs between the two record types, and if constexpr compiles only the branch that fits Log.
template <class Log>
std::vector<std::string> Ids(const std::vector<Log>& logs) {
    std::vector<std::string> ids;
    for (const Log& log : logs) {
        if constexpr (std::is_same_v<Log, AuditLog>) {
            ids.push_back(log.auditLogID);
        } else {
            ids.push_back(log.eventLogID);
        }
    }
    return ids;
}

TEST_F(LogTablesTest, AuditLogRangeOrderAndReplace) {
    db.Transaction();
    for (auto log : {Audit("a1", 100), Audit("a2", 200), Audit("a3", 200), Audit("a4", 300)}) {
        db.auditLogTable.Save(log);
    }
    db.Commit();
    // Saving an audit log under an existing id replaces the row. The event and system log tables
    // throw for the same thing.
    AuditLog again = Audit("a1", 100, R"({"isSuccess": true})");
    db.auditLogTable.Save(again);

    auto out = std::make_shared<std::vector<AuditLog>>();
    db.auditLogTable.Get(100, 200, out);
    // Both ends of the range count: 100 brings in a1 and 200 brings in a2 and a3. Of two rows with
    // the same time, the one saved later comes first.
    EXPECT_THAT(Ids(*out), ElementsAre("a3", "a2", "a1"));
    EXPECT_EQ(out->back().actionDetail, R"({"isSuccess": true})");
    EXPECT_EQ(out->back().itemType, -1);
    EXPECT_EQ(out->back().host, "127.0.0.1");
    auto none = std::make_shared<std::vector<AuditLog>>();
    // A range whose start lies after its end gives no rows; the ends are not swapped.
    db.auditLogTable.Get(300, 100, none);
    EXPECT_TRUE(none->empty());

    // The limit itself is removed too, so the rows at 200 go and only the one at 300 stays.
    db.auditLogTable.RemoveTo(200);
    EXPECT_EQ(Sql("SELECT AUDIT_LOG_ID FROM T_AUDIT_LOG"), "a4");
}

// One search over the same four events, with the ids expected back in order. The name appears in
// the failure message.
struct EventQuery {
    const char* name;
    bool allEvent;
    std::vector<std::string> events;
    bool allChannel;
    std::vector<std::pair<std::string, std::string>> channels;
    std::vector<std::string> expected;
};

TEST_F(LogTablesTest, EventLogFiltersBindEveryValue) {
    // The quote would end a string literal if the value were pasted into the SQL text; as a bound
    // value it is only a name to compare.
    const char* const tricky = "Motion'), ('x";
    db.Transaction();
    for (auto log : {Event("e1", 100, "AlarmInput", "dA", "1"), Event("e2", 200, tricky, "dA", "2"),
                     Event("e3", 200, "AlarmInput", "dB", "1"), Event("e4", 300, "Tamper", "dB", "2")}) {
        db.eventLogTable.Save(log);
    }
    db.Commit();
    auto duplicate = Event("e1", 1, "x", "d", "c");
    // The insert is refused because e1 is taken, although every other field differs.
    EXPECT_THROW(db.eventLogTable.Save(duplicate), LogDatabaseException);

    // A list counts only when its "all" flag is false and it is not empty. In the channel pair
    // row, {dA,1} and {dB,2} must match as pairs and give e1 and e4; testing devices and channels
    // apart would also let in e2 (dA,2) and e3 (dB,1). The last row applies both filters: the
    // pairs allow e3 and e2, and the type leaves e3.
    const EventQuery queries[] = {
        {"everything, newest first", true, {}, true, {}, {"e4", "e3", "e2", "e1"}},
        {"empty lists filter nothing", false, {}, false, {}, {"e4", "e3", "e2", "e1"}},
        {"all events ignores the list", true, {"Tamper"}, true, {}, {"e4", "e3", "e2", "e1"}},
        {"type filter", false, {"AlarmInput", "Tamper"}, true, {}, {"e4", "e3", "e1"}},
        {"punctuation matches literally", false, {tricky}, true, {}, {"e2"}},
        {"channel pairs do not cross devices", true, {}, false, {{"dA", "1"}, {"dB", "2"}}, {"e4", "e1"}},
        {"both filters", false, {"AlarmInput"}, false, {{"dB", "1"}, {"dA", "2"}}, {"e3"}},
    };
    for (const EventQuery& q : queries) {
        SCOPED_TRACE(q.name);
        auto request = std::make_shared<GetEventLogRequest>();
        request->from = 100;
        request->to = 300;
        request->allEvent = q.allEvent;
        request->events = q.events;
        request->allChannel = q.allChannel;
        request->channels = q.channels;
        auto out = std::make_shared<std::vector<EventLog>>();
        db.eventLogTable.Get(request, out);
        EXPECT_THAT(Ids(*out), ElementsAreArray(q.expected));
        // Event() sets none of these flags, so they come from the reading: every row of this table
        // is a channel's event.
        for (const EventLog& log : *out) {
            EXPECT_TRUE(log.isChannel);
            EXPECT_FALSE(log.isDevice);
            EXPECT_FALSE(log.isService);
        }
    }
    db.eventLogTable.RemoveTo(200);
    EXPECT_EQ(Sql("SELECT EVENT_LOG_ID FROM T_EVENT_LOG"), "e4");
}

// A batch runs one prepared insert per table: each row carries only its own values, and a
// row the table refuses leaves the statement fit for the rows after it.
TEST_F(LogTablesTest, OneInserterPerBatchBindsEachRowAfresh) {
    db.Transaction();
    {
        AuditLogTable::Inserter audits(db.auditLogTable);
        audits.Save(Audit("a1", 100, R"({"first": 1})"));
        // Empty fields right after a full row: a value left bound from a1 would turn up in a2,
        // which must read "a2|||".
        AuditLog bare{"a2", "session", "", "", "", 200, 0, "", "", ""};
        audits.Save(bare);
        EventLogTable::Inserter events(db.eventLogTable);
        EventLog withParameters = Event("e1", 100, "AlarmInput", "dA", "1");
        withParameters.parameters.sourceParameters = {{"Name", "Door"}};
        events.Save(withParameters);
        // The refused row undoes only its own insert. The transaction stays open, and both e1
        // before it and e2 after it are committed.
        EXPECT_THROW(events.Save(Event("e1", 150, "Again", "dX", "9")), LogDatabaseException);
        EventLog later = Event("e2", 200, "Tamper", "dB", "2");
        later.isStart = false;
        events.Save(later);
        SystemLogTable::Inserter systems(db.systemLogTable);
        EventLog service = Event("s1", 100, "ServiceStart", "", "");
        service.isService = true;
        systems.Save(service);
        systems.Save(Event("s2", 200, "DeviceConnected", "dA", ""));
    }
    db.Commit();
    // The ACTION column holds the detail text, not the "User Login" given as the action.
    EXPECT_EQ(Sql("SELECT AUDIT_LOG_ID||'|'||USERNAME||'|'||HOST||'|'||ACTION FROM T_AUDIT_LOG ORDER BY ROWID"),
              "a1|admin|127.0.0.1|{\"first\": 1}\na2|||");
    // The LIKE yields 1 or 0, so the last column shows that the "Door" parameter of e1 did not
    // carry over into e2.
    EXPECT_EQ(Sql("SELECT EVENT_LOG_ID||'|'||TYPE||'|'||DEVICE_ID||'|'||IS_START||'|'||"
                  "(PARAMETERS LIKE '%Door%') FROM T_EVENT_LOG ORDER BY ROWID"),
              "e1|AlarmInput|dA|1|1\ne2|Tamper|dB|0|0");
    EXPECT_EQ(Sql("SELECT SYSTEM_LOG_ID||'|'||IS_SERVICE||'|'||DEVICE_ID FROM T_SYSTEM_LOG ORDER BY ROWID"),
              "s1|1|\ns2|0|dA");
}

TEST_F(LogTablesTest, EventParametersAreWrittenPrettyAndReadBack) {
    EventLog log = Event("e1", 1, "AlarmInput", "d", "1");
    // The parameters are kept in a map, which sorts by name: A"b comes before SystemID in the
    // expected text although it is listed second here. The quote and the backslash have to be
    // escaped in the JSON and restored on reading.
    log.parameters.sourceParameters = {{"SystemID", "2"}, {"A\"b", "c\\d"}};
    db.eventLogTable.Save(log);
    EventLog empty = Event("e2", 2, "AlarmInput", "d", "1");
    db.eventLogTable.Save(empty);
    EXPECT_EQ(Sql("SELECT PARAMETERS FROM T_EVENT_LOG WHERE EVENT_LOG_ID='e1'"),
              "{\n"
              "    \"sourceParameters\": [\n"
              "        {\n"
              "            \"name\": \"A\\\"b\",\n"
              "            \"value\": \"c\\\\d\"\n"
              "        },\n"
              "        {\n"
              "            \"name\": \"SystemID\",\n"
              "            \"value\": \"2\"\n"
              "        }\n"
              "    ],\n"
              "    \"dataParameters\": []\n"
              "}");
    auto request = std::make_shared<GetEventLogRequest>();
    request->from = 0;
    request->to = 10;
    request->allEvent = request->allChannel = true;
    auto out = std::make_shared<std::vector<EventLog>>();
    db.eventLogTable.Get(request, out);
    ASSERT_EQ(out->size(), 2u);
    // Results come newest first, so e1 with time 1 is at index 1 and the event without parameters
    // at index 0.
    EXPECT_EQ(out->at(1).parameters.sourceParameters, log.parameters.sourceParameters);
    EXPECT_TRUE(out->at(0).parameters.sourceParameters.empty());
    EXPECT_TRUE(out->at(0).parameters.dataParameters.empty());
}

// A stored text and the two maps that reading it must give.
struct ParametersText {
    std::string text;
    std::map<std::string, std::string> source;
    std::map<std::string, std::string> data;
};

// Starts from empty parameters, so whatever is in the maps afterwards was read from the text. A
// failure is reported with the text that caused it.
void ExpectReadsAsListed(const ParametersText& c) {
    SCOPED_TRACE(c.text);
    EventLog::Parameters parameters;
    EventLogTable::ReadParameters(c.text, parameters);
    EXPECT_EQ(parameters.sourceParameters, c.source);
    EXPECT_EQ(parameters.dataParameters, c.data);
}

TEST_F(LogTablesTest, DamagedParametersReadAsFarAsTheyGo) {
    // Reading goes in order and stops at the first thing that does not fit, keeping what it has.
    // Without sourceParameters the data list is not reached. In the fifth text the name 5 is no
    // string, so "a" stays while "c" and the whole data list are lost. A repeated name takes the
    // last value, a null value reads as an empty string, and an unknown member after the lists
    // does no harm.
    const ParametersText cases[] = {
        {"", {}, {}},
        {"not json", {}, {}},
        {R"({"dataParameters":[{"name":"a","value":"b"}]})", {}, {}},
        {R"({"sourceParameters":[{"name":"a","value":"1"},{"name":"a","value":"2"}]})", {{"a", "2"}}, {}},
        {R"({"sourceParameters":[{"name":"a","value":"1"},{"name":5,"value":"x"},{"name":"c","value":"3"}],)"
         R"("dataParameters":[{"name":"d","value":"4"}]})",
         {{"a", "1"}},
         {}},
        {R"({"sourceParameters":[],"dataParameters":[{"name":"d","value":null}],"extra":1})", {}, {{"d", ""}}},
    };
    for (const ParametersText& c : cases) {
        ExpectReadsAsListed(c);
    }
}

// Texts in the written form are read in one pass, any other by the general walk: both must
// read what the walk reads, escapes, white space and the text's end included.
TEST_F(LogTablesTest, ParametersReadAlikeInTheWrittenFormAndOutsideIt) {
    // Text that is not valid JSON gives nothing at all, even when complete pairs come before the
    // fault: a lone surrogate, a raw control character, an unknown escape, text after the end, or
    // a list cut short. A zero byte ends the text, so what follows it is not looked at. Raw bytes
    // pass unchanged even where they are no valid UTF-8, and a surrogate pair becomes one
    // four-byte character. The members may come in either order, and extra ones are skipped.
    const ParametersText cases[] = {
        {R"({"sourceParameters":[{"name":"q\"b\\s\/","value":"\b\f\n\r\t"}],"dataParameters":[]})",
         {{"q\"b\\s/", "\b\f\n\r\t"}},
         {}},
        {" \t{\r\n\"sourceParameters\" : [ ] ,\"dataParameters\":[{\"name\":\"a\",\"value\":\"1\"} ,\n"
         "{\"name\":\"a\",\"value\":\"2\"}]}\n ",
         {},
         {{"a", "2"}}},
        {"{\"sourceParameters\":[{\"name\":\"raw \xc3\xa9 \xff\",\"value\":\"\"}],\"dataParameters\":[]}",
         {{"raw \xc3\xa9 \xff", ""}},
         {}},
        {R"({"sourceParameters":[{"name":"\u00e9","value":"\ud83d\ude00"}],"dataParameters":[]})",
         {{"\xc3\xa9", "\xf0\x9f\x98\x80"}},
         {}},
        {R"({"sourceParameters":[{"name":"\ud800","value":"1"}],"dataParameters":[]})", {}, {}},
        {"{\"sourceParameters\":[{\"name\":\"a\x01\",\"value\":\"1\"}],\"dataParameters\":[]}", {}, {}},
        {R"({"sourceParameters":[{"name":"a","value":"\x"}],"dataParameters":[]})", {}, {}},
        {R"({"sourceParameters":[],"dataParameters":[]} x)", {}, {}},
        {R"({"sourceParameters":[{"name":"a","value":"1"}],"dataParameters":[)", {}, {}},
        {std::string(R"({"sourceParameters":[{"name":"a","value":"1"}],"dataParameters":[]})") + '\0' + "garbage",
         {{"a", "1"}},
         {}},
        {R"({"dataParameters":[{"name":"d","value":"4"}],"sourceParameters":[{"value":"1","name":"a"}]})",
         {{"a", "1"}},
         {{"d", "4"}}},
        {R"({"sourceParameters":[{"name":"a","value":"1","more":true}],"dataParameters":[]})", {{"a", "1"}}, {}},
    };
    for (const ParametersText& c : cases) {
        ExpectReadsAsListed(c);
    }
    // The round trip covers what the writer must escape (control characters, quote, backslash), an
    // empty name with an empty value, and characters beyond ASCII.
    EventLog::Parameters written;
    written.sourceParameters = {{"ctl\x01\x1f", "tab\there"}, {"quote\"", "back\\slash"}, {"", ""}};
    written.dataParameters = {{"\xe6\x97\xa5", "\xf0\x9f\x98\x80 /"}};
    // Both layouts are in use: the event log stores the indented one and the system log the
    // compact one.
    for (const bool pretty : {true, false}) {
        EventLog::Parameters read;
        EventLogTable::ReadParameters(EventLogTable::WriteParameters(written, pretty), read);
        EXPECT_EQ(read.sourceParameters, written.sourceParameters) << pretty;
        EXPECT_EQ(read.dataParameters, written.dataParameters) << pretty;
    }
}

TEST_F(LogTablesTest, SystemLogKeepsServiceRowsAndCompactParameters) {
    // The device id is there to be dropped: a service row reads back with an empty one.
    EventLog service = Event("s1", 100, "SystemEvent.ConfigChange", "ignored", "");
    service.isService = true;
    service.parameters.dataParameters = {{"k", "v"}};
    EventLog deviceA = Event("s2", 200, "DeviceStatus", "dA", "");
    EventLog deviceB = Event("s3", 200, "DeviceStatus", "dB", "");
    deviceB.isStart = false;
    db.Transaction();
    for (EventLog* log : {&service, &deviceA, &deviceB}) {
        db.systemLogTable.Save(*log);
    }
    db.Commit();
    EXPECT_THROW(db.systemLogTable.Save(service), LogDatabaseException);
    // The system log stores its parameters on one line, unlike the event log.
    EXPECT_EQ(Sql("SELECT PARAMETERS FROM T_SYSTEM_LOG WHERE SYSTEM_LOG_ID='s1'"),
              R"({"sourceParameters":[],"dataParameters":[{"name":"k","value":"v"}]})");

    // With allDevice set, service rows come along even though includeService is false. That flag
    // matters only beside a device list, where it adds s1 to the rows of dB. The id with a quote
    // must match nothing and raise no error.
    struct Query {
        bool allDevice;
        std::vector<std::string> devices;
        bool includeService;
        std::vector<std::string> expected;
    } queries[] = {
        {true, {}, false, {"s3", "s2", "s1"}},
        {false, {"dB"}, false, {"s3"}},
        {false, {"dB"}, true, {"s3", "s1"}},
        {false, {"it's"}, false, {}},
    };
    for (const Query& q : queries) {
        auto request = std::make_shared<GetSystemLogRequest>();
        request->from = 100;
        request->to = 200;
        request->allDevice = q.allDevice;
        request->deviceIDs = q.devices;
        request->includeService = q.includeService;
        request->allEvent = true;
        auto out = std::make_shared<std::vector<EventLog>>();
        db.systemLogTable.Get(request, out);
        EXPECT_THAT(Ids(*out), ElementsAreArray(q.expected));
        // s1 has the earliest time, so where it is found at all it is the last row.
        if (!out->empty() && out->back().eventLogID == "s1") {
            EXPECT_TRUE(out->back().isService);
            EXPECT_FALSE(out->back().isDevice);
            EXPECT_EQ(out->back().deviceID, "");
            EXPECT_EQ(out->back().parameters.dataParameters, service.parameters.dataParameters);
        }
    }
    // The type filter on its own: s1 lies within the range and all devices are allowed, so only
    // its type keeps it out.
    auto request = std::make_shared<GetSystemLogRequest>();
    request->from = 0;
    request->to = 1000;
    request->allDevice = true;
    request->allEvent = false;
    request->events = {"DeviceStatus"};
    auto out = std::make_shared<std::vector<EventLog>>();
    db.systemLogTable.Get(request, out);
    ASSERT_THAT(Ids(*out), ElementsAre("s3", "s2"));
    EXPECT_TRUE(out->at(0).isDevice);
    EXPECT_EQ(out->at(0).deviceID, "dB");
    EXPECT_FALSE(out->at(0).isStart);
    // Removes s1, whose time equals the limit, and leaves the two rows at 200.
    db.systemLogTable.RemoveTo(100);
    EXPECT_EQ(Sql("SELECT count(*) FROM T_SYSTEM_LOG"), "2");
}

TEST_F(LogTablesTest, DeletedDevicesAndChannels) {
    db.deletedDeviceTable.Save(DeletedDevice{"d1", 100, "XRN", "Gate", "00:aa", {}});
    // A device deleted a second time replaces its earlier row, so name and time are those of the
    // later deletion.
    db.deletedDeviceTable.Save(DeletedDevice{"d1", 150, "XRN", "Gate 2", "00:aa", {}});
    db.deletedDeviceTable.Save(DeletedDevice{"d2", 300, "XNO", "Yard", "00:bb", {}});
    db.deletedChannelTable.Save(150, DeletedDevice::Channel{"d1", "1", "Door"});
    db.deletedChannelTable.Save(150, DeletedDevice::Channel{"d1", "2", "Hall"});
    db.deletedChannelTable.Save(300, DeletedDevice::Channel{"d2", "1", "Lot"});

    auto devices = std::make_shared<std::map<std::string, DeletedDevice>>();
    (*devices)["d2"].name = "kept";
    // Adds only the devices the map does not hold yet: the entry for d2 put there beforehand keeps
    // its name, although the table has a row for it.
    db.deletedDeviceTable.GetAll(devices);
    EXPECT_EQ(devices->at("d1").name, "Gate 2");
    EXPECT_EQ(devices->at("d1").createTime, 150);
    EXPECT_EQ(devices->at("d1").mac, "00:aa");
    // GetAll leaves the channels empty; they are read for one device at a time from the channel
    // table.
    EXPECT_TRUE(devices->at("d1").channels.empty());
    EXPECT_EQ(devices->at("d2").name, "kept");
    std::map<std::string, DeletedDevice::Channel> channels;
    db.deletedChannelTable.Get("d1", channels);
    // The map is keyed by channel id, and channel "1" of d2 is not among the entries for d1.
    EXPECT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels["2"].name, "Hall");

    db.Transaction();
    // Each table is cleared by its own time column. The row of d1 carries 150 since its second
    // save, so the limit just reaches it.
    db.deletedDeviceTable.RemoveTo(150);
    db.deletedChannelTable.RemoveTo(150);
    db.Commit();
    EXPECT_EQ(Sql("SELECT DEVICE_ID FROM T_DELETED_DEVICE") + "/" + Sql("SELECT DEVICE_ID FROM T_DELETED_CHANNEL"),
              "d2/d2");
}

// The log file of an earlier version: its tables and rows, no index.
const std::string kEarlierLogFile =
    std::string(Vantora::Test::kEarlierLogTables) +
    "INSERT INTO T_AUDIT_LOG VALUES ('a1','s','admin','h','User Login',100,0,'','','{}');"
    "INSERT INTO T_EVENT_LOG VALUES ('e1',100,95,'AlarmInput','d1','1',1,'{}'),('e2',200,195,'Tamper','d1','2',1,'{}');"
    "INSERT INTO T_SYSTEM_LOG VALUES ('s1',150,0,'ServiceStart',1,'',1,'{}');";

// Sorted by name, as Indexes() returns them. MissingIndexes() lists them table by table instead,
// with the event log's time index before its channel index.
const char* const kSearchIndexes =
    "IX_T_AUDIT_LOG_CREATE_TIME\nIX_T_EVENT_LOG_CHANNEL\nIX_T_EVENT_LOG_CREATE_TIME\nIX_T_SYSTEM_LOG_CREATE_TIME\n"
    "IX_T_SYSTEM_LOG_DEVICE";

// Unlike the fixture above it opens no database, so a test can first lay down an earlier file.
class LogIndexTest : public StorageTest {
protected:
    std::string Sql(const QString& sql) { return Sqlite(LogFile(), sql); }
    // The name pattern leaves out the indexes SQLite makes by itself for primary keys and unique
    // columns, whose names begin with sqlite_.
    std::string Indexes() {
        return Sql("SELECT name FROM sqlite_master WHERE type='index' AND name LIKE 'IX_%' ORDER BY name");
    }
    // What SQLite's planner does with the statement: a "SCAN" of a table reads all of it.
    std::string Plan(const std::string& statement) {
        // The statement is only planned, not run, so its parameters can stay unbound.
        return Sql(QString::fromStdString("EXPLAIN QUERY PLAN " + statement));
    }
};

// Both kinds of earlier file: made by this system (no version table, so its tables are
// checked at every open) and one that holds the version table (used as it is otherwise).
// The open leaves the indexes to BuildIndex; the searches answer from the tables meanwhile.
TEST_F(LogIndexTest, AnEarlierFileOpensWithoutTheIndexesAndGetsThemOneByOneKeepingItsRows) {
    const auto searchEvents = [](LogDatabase& db) {
        auto request = std::make_shared<GetEventLogRequest>();
        request->from = 0;
        request->to = 1000;
        request->allEvent = request->allChannel = true;
        auto events = std::make_shared<std::vector<EventLog>>();
        db.eventLogTable.Get(request, events);
        return Ids(*events);
    };
    const std::atomic<bool> noStop{false};
    for (const bool versionTable : {false, true}) {
        SCOPED_TRACE(versionTable);
        // Each pass starts from a new file; otherwise the second would find the indexes built by
        // the first.
        QFile::remove(LogFile());
        Sql(QString::fromStdString(kEarlierLogFile) +
            (versionTable ? QString::fromUtf8(Vantora::Test::kEarlierVersionTable) : QString()));
        LogDatabase db;
        ASSERT_TRUE(db.Open(m_folder));
        // Opening must not build the indexes itself, with or without the version table.
        EXPECT_EQ(Indexes(), "");
        std::vector<std::string> missing;
        for (const LogIndex& index : db.MissingIndexes()) {
            missing.emplace_back(index.name);
        }
        EXPECT_THAT(missing,
                    ElementsAre("IX_T_AUDIT_LOG_CREATE_TIME", "IX_T_EVENT_LOG_CREATE_TIME", "IX_T_EVENT_LOG_CHANNEL",
                                "IX_T_SYSTEM_LOG_CREATE_TIME", "IX_T_SYSTEM_LOG_DEVICE"));
        EXPECT_THAT(searchEvents(db), ElementsAre("e2", "e1"));
        for (const LogIndex& index : db.MissingIndexes()) {
            std::string error;
            // Takes the path and not the open database, so the index is built on a connection of
            // its own while db stays open.
            EXPECT_EQ(LogDatabase::BuildIndex(db.Path(), index, noStop, error), LogDatabase::IndexBuild::Built)
                << error;
        }
        EXPECT_EQ(Indexes(), kSearchIndexes);
        EXPECT_TRUE(db.MissingIndexes().empty());
        // The open connection reads through the indexes built on the other one.
        EXPECT_THAT(searchEvents(db), ElementsAre("e2", "e1"));
        db.Close();
        ASSERT_TRUE(db.Open(m_folder));
        EXPECT_TRUE(db.MissingIndexes().empty());
        db.Close();
        // One audit row, one system row and two event rows, joined as text: "1", "1" and "2".
        EXPECT_EQ(Sql("SELECT count(*) FROM T_AUDIT_LOG") + Sql("SELECT count(*) FROM T_SYSTEM_LOG") +
                      Sql("SELECT count(*) FROM T_EVENT_LOG"),
                  "112");
    }
}

// A stopped build rolls its index back whole, a failed one says why; neither harms the file.
TEST_F(LogIndexTest, AStoppedOrFailedBuildLeavesNoIndexAndSaysWhy) {
    // Enough rows that the build runs well past the steps between two looks at the flag.
    Sql(QString::fromStdString(kEarlierLogFile) +
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<20000) "
        "INSERT INTO T_EVENT_LOG SELECT 'f'||i, 1000+i, i, 'AlarmInput', 'd1', '1', 1, '{}' FROM n;");
    // The first index of the event log is the one on the time, as the name expected after the
    // build shows.
    const LogIndex index = EventLogTable::Indexes().front();
    // The order matters: the last case builds the index for good, and the ones before it expect
    // none. It also shows that the file a stopped build worked on can still be indexed.
    const struct {
        const char* name;
        QString path;
        bool stop;
        LogDatabase::IndexBuild outcome;
        const char* error;
    } cases[] = {
        {"stopped", LogFile(), true, LogDatabase::IndexBuild::Stopped, "interrupted"},
        {"no such file", PathIn("missing.sqlite"), false, LogDatabase::IndexBuild::Failed, "unable to open"},
        {"built", LogFile(), false, LogDatabase::IndexBuild::Built, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is set before the build starts, so the outcome does not depend on timing.
        const std::atomic<bool> stop{c.stop};
        std::string error;
        EXPECT_EQ(LogDatabase::BuildIndex(c.path, index, stop, error), c.outcome);
        // An empty expected text is found in any string, so the successful build passes whatever
        // the error holds.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(Indexes(), c.outcome == LogDatabase::IndexBuild::Built ? "IX_T_EVENT_LOG_CREATE_TIME" : "");
        // The 20000 generated rows and the two of the earlier file are all still there, and SQLite
        // finds the file sound.
        EXPECT_EQ(Sql("PRAGMA integrity_check") + "/" + Sql("SELECT count(*) FROM T_EVENT_LOG"), "ok/20002");
    }
    // SQLite can create a missing file when it opens one; the build must fail without leaving an
    // empty database behind.
    EXPECT_FALSE(QFile::exists(PathIn("missing.sqlite")));
}

TEST_F(LogIndexTest, EverySearchAndTheRetentionReadOnlyTheirTimeRange) {
    {
        // Opening an empty folder makes a new log file, and the plans below need its tables and
        // indexes. A new file has the indexes at once, with no BuildIndex call.
        LogDatabase db;
        ASSERT_TRUE(db.Open(m_folder));
        db.Close();
    }
    // No times are set in these requests, as only the text of the statement is planned. Each
    // request is copied from a simpler one and changes just the filter it is named for.
    GetEventLogRequest all;
    all.allEvent = all.allChannel = true;
    GetEventLogRequest byChannel = all;
    byChannel.allChannel = false;
    byChannel.channels = {{"d1", "1"}, {"d2", "3"}};
    GetEventLogRequest byType = all;
    byType.allEvent = false;
    byType.events = {"AlarmInput", "Tamper"};
    GetEventLogRequest byBoth = byChannel;
    byBoth.allEvent = false;
    byBoth.events = byType.events;
    GetSystemLogRequest system;
    system.allEvent = system.allDevice = true;
    GetSystemLogRequest byDevice = system;
    byDevice.allDevice = false;
    byDevice.deviceIDs = {"d1", "d2"};
    GetSystemLogRequest withService = byDevice;
    withService.includeService = true;
    // The shorter name for the device search accepts either index of the system log, by time or by
    // device. With service rows included, the time index is required, since those rows carry no
    // device id.
    const struct {
        std::string statement;
        const char* index;
    } cases[] = {
        {EventLogTable::SearchStatement(all), "IX_T_EVENT_LOG_CREATE_TIME"},
        {EventLogTable::SearchStatement(byChannel), "IX_T_EVENT_LOG_CHANNEL"},
        {EventLogTable::SearchStatement(byType), "IX_T_EVENT_LOG_CREATE_TIME"},
        {EventLogTable::SearchStatement(byBoth), "IX_T_EVENT_LOG_CHANNEL"},
        {SystemLogTable::SearchStatement(system), "IX_T_SYSTEM_LOG_CREATE_TIME"},
        {SystemLogTable::SearchStatement(byDevice), "IX_T_SYSTEM_LOG_"},
        {SystemLogTable::SearchStatement(withService), "IX_T_SYSTEM_LOG_CREATE_TIME"},
        {AuditLogTable::SearchStatement(), "IX_T_AUDIT_LOG_CREATE_TIME"},
        {"DELETE FROM [T_AUDIT_LOG] WHERE CREATE_TIME<=?", "IX_T_AUDIT_LOG_CREATE_TIME"},
        {"DELETE FROM [T_EVENT_LOG] WHERE CREATE_TIME<=?", "IX_T_EVENT_LOG_CREATE_TIME"},
        {"DELETE FROM [T_SYSTEM_LOG] WHERE CREATE_TIME<=?", "IX_T_SYSTEM_LOG_CREATE_TIME"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        const std::string plan = Plan(c.statement);
        // Both checks are needed: SQLite can also walk a whole index, and such a plan names the
        // index but says SCAN. A plan that looks up only the range says SEARCH.
        EXPECT_NE(plan.find(c.index), std::string::npos) << plan;
        EXPECT_EQ(plan.find("SCAN"), std::string::npos) << plan;
    }
}

} // namespace
