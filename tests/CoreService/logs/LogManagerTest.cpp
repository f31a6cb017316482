// The log manager against a real log database: rows are read back with the sqlite3 program
// after Close has flushed the queues, or through the searches after a commit tick.
#include "LogManager.h"

#include "database/LogDatabase.h"

#include "CoreTestSupport.h"
#include "EarlierLogSchema.h"
#include "WaitUntil.h"
#include "PeerProcess.h"
#include "database/StorageTestSupport.h"

#include <QDir>
#include <QProcess>

#include <gmock/gmock.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vantora;
using namespace Vantora::Core;
using namespace std::chrono_literals;
namespace VT = Vantora::Test;

// Builds an audit row in which id, user and time vary and the other columns are fixed, so a test
// can spell out the whole expected row. The parent id is never set and reads back as an empty
// column.
AuditLog Audit(const std::string& id, const std::string& user, std::int64_t time) {
    AuditLog log;
    log.auditLogID = id;
    log.sessionID = "session-1";
    log.userName = user;
    log.host = "127.0.0.1";
    log.actionType = "Device Settings";
    log.createTime = time;
    log.itemType = 1;
    log.itemID = "device-1";
    log.actionDetail = "{\n    \"operationType\": \"Updated\"\n}";
    return log;
}

// The same builder serves event and system rows, since both Add methods take this type. The device
// time is set 5 ms before the service time so that swapped columns would show: a row made for 3000
// must read back as 3000|2995.
std::shared_ptr<EventLog> Event(const std::string& id, std::int64_t time) {
    auto log = std::make_shared<EventLog>();
    log->eventLogID = id;
    log->serviceUtcTimeMsec = time;
    log->deviceUtcTimeMsec = time - 5;
    log->type = "MotionDetection";
    log->isDevice = true;
    log->deviceID = "device-1";
    log->isChannel = true;
    log->channelID = "1";
    log->isStart = true;
    return log;
}

// Holds one log manager per test together with the thread pool it runs on. A test calls Make, then
// Open, adds records, and reads them back either through Sql after Close or through the searches
// once a tick has committed them.
class LogManagerTest : public ::testing::Test {
protected:
    // The log files are removed here as well as in TearDown, so rows left by a run that ended
    // early cannot change the counts. The pool is started before Make hands its context to a
    // manager.
    void SetUp() override {
        VANTORA_REQUIRE_PROGRAM("sqlite3", "sqlite3");
        VT::RemoveLogDatabaseFiles();
        m_pool.Start();
    }

    // Closes the manager if the test has not, including a test that stopped early at a failed
    // ASSERT. The order matters: the manager is closed and released while its pool still runs, and
    // the files are deleted last, when the manager no longer uses them.
    void TearDown() override {
        if (m_manager && !m_closed) {
            m_manager->Close();
        }
        m_manager.reset();
        m_pool.Stop();
        VT::RemoveLogDatabaseFiles();
    }

    // Replaces the fixture's manager without opening it, so tests can also look at the state
    // before Open. The returned reference is good until the next Make or until m_manager is reset.
    // Clearing m_closed makes TearDown responsible for the new manager.
    LogManager& Make(std::chrono::steady_clock::duration period = LogManager::DEFAULT_COMMIT_PERIOD,
                     boost::asio::io_context* indexContext = nullptr) {
        m_manager = std::make_shared<LogManager>(m_pool.ioContext(), period, indexContext);
        m_closed = false;
        return *m_manager;
    }

    // Tests close through this rather than through the manager itself, because the flag keeps
    // TearDown from closing the same manager a second time.
    void Close() {
        m_manager->Close();
        m_closed = true;
    }

    // Reads through a separate sqlite3 process and therefore sees committed rows, not what is
    // still queued in the manager. Columns come back joined by '|' and rows by a newline, which is
    // the form of the expected strings below.
    std::string Sql(const std::string& sql) const {
        return VT::Sqlite(VT::DataFolder() + "/log.sqlite", QString::fromStdString(sql));
    }

    // Runs one asynchronous search and blocks until its handler has been called. Response has to
    // be named by the caller and must fit the operation, since the static cast does not check it;
    // Request is deduced. A null answer is reported with EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    template <class Response, class Request>
    std::shared_ptr<Response> Search(void (LogManager::*operation)(const std::shared_ptr<Request>&,
                                                                   const ResponseHandler&),
                                     const std::shared_ptr<Request>& request) {
        VT::AnswerWaiter waiter;
        ((*m_manager).*operation)(request, waiter.Handler());
        auto answer = std::static_pointer_cast<Response>(waiter.Wait());
        EXPECT_TRUE(answer);
        return answer;
    }

    // Both bounds belong to the range: a search from 1000 to 2000 returns rows at 1000 and at
    // 2000.
    std::shared_ptr<GetAuditLogResponse> AuditSearch(std::int64_t from, std::int64_t to) {
        auto request = std::make_shared<GetAuditLogRequest>();
        request->from = from;
        request->to = to;
        return Search<GetAuditLogResponse>(&LogManager::GetAuditLog, request);
    }

    // Searches until `count` audit rows are committed, at most for a bound of ticks.
    std::shared_ptr<GetAuditLogResponse> AuditRowsOnceCommitted(std::size_t count) {
        // The bound is a time, not a number of searches. The loop searches at least once and
        // leaves early on a null answer. When the time runs out the last, shorter answer is
        // returned, which is why callers still assert the row count.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        std::shared_ptr<GetAuditLogResponse> answer;
        do {
            answer = AuditSearch(INT64_MIN, INT64_MAX);
        } while (answer && answer->auditLogs->size() < count && std::chrono::steady_clock::now() < deadline);
        return answer;
    }

    // Turns off the event and channel filters so that the time range alone decides which rows are
    // returned.
    std::shared_ptr<GetEventLogResponse> EventSearch(std::int64_t from, std::int64_t to) {
        auto request = std::make_shared<GetEventLogRequest>();
        request->from = from;
        request->to = to;
        request->allEvent = request->allChannel = true;
        return Search<GetEventLogResponse>(&LogManager::GetEventLog, request);
    }

    // A log.sqlite an earlier version left: no index, and event rows "old1" to "old<n>" at
    // times 1 to n, enough that each index takes a while to build.
    void SeedEarlierFile(int rows = 100000) {
        // The folder has to exist first, because sqlite3 creates a missing database file but not
        // the directory above it. Call this before Open, so that the manager finds the earlier
        // tables already there.
        ASSERT_TRUE(QDir().mkpath(VT::DataFolder()));
        // The recursive query counts i from 1 up to rows and inserts one event per number; with
        // rows = 3 it stores old1, old2 and old3 at times 1, 2 and 3. Tests derive their expected
        // counts and time ranges from this rule.
        Sql(std::string(VT::kEarlierVersionTable) + VT::kEarlierLogTables +
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<" + std::to_string(rows) +
            ") INSERT INTO T_EVENT_LOG SELECT 'old'||i, i, i, 'MotionDetection', 'device-1', '1', 1, '{}' FROM n;");
    }

    // Counts indexes by name prefix. The type condition matters: a table with such a name is not
    // counted, and the test of the failing index depends on that.
    std::string IndexCount() const {
        return Sql("SELECT count(*) FROM sqlite_master WHERE type='index' AND name LIKE 'IX_%'");
    }

    // Keeps the order of the rows, so comparing the ids checks the sorting of an answer as well as
    // its content.
    static std::vector<std::string> Ids(const std::vector<AuditLog>& rows) {
        std::vector<std::string> ids;
        for (const AuditLog& row : rows) {
            ids.push_back(row.auditLogID);
        }
        return ids;
    }
    static std::vector<std::string> Ids(const std::vector<EventLog>& rows) {
        std::vector<std::string> ids;
        for (const EventLog& row : rows) {
            ids.push_back(row.eventLogID);
        }
        return ids;
    }

    // Declared before the pool and the manager, so it is destroyed after them and also catches
    // what they log while shutting down. Its counts add up over the whole test, even when several
    // managers are made.
    VT::LogCapture m_log;
    Library::ThreadPool m_pool{2};
    std::shared_ptr<LogManager> m_manager;
    bool m_closed = false;
};

TEST_F(LogManagerTest, CloseWritesEveryQueuedRecordOfTheThreeKinds) {
    // No step here waits for a commit tick, so whatever is still queued has to be written by
    // Close.
    LogManager& manager = Make();
    ASSERT_TRUE(manager.Open());
    manager.SaveAuditLogInMemory(Audit("a1", "alice", 1000));
    manager.SaveAuditLogInMemory(Audit("a2", "bob", 2000));
    AuditLog ended = Audit("a1", "alice", 1000);
    ended.actionDetail = "replaced";
    manager.SaveAuditLogInMemory(ended); // the same id again replaces its row, as a logout does
    manager.AddEventLog(Event("e1", 3000));
    manager.AddEventLog(Event("e2", 4000));
    manager.AddSystemLog(Event("s1", 5000));
    Close();

    EXPECT_EQ(Sql("SELECT AUDIT_LOG_ID,SESSION_ID,USERNAME,HOST,ACTION_TYPE,CREATE_TIME,ITEM_TYPE,ITEM_ID,PARENT_ID,"
                  "ACTION FROM T_AUDIT_LOG ORDER BY AUDIT_LOG_ID"),
              "a1|session-1|alice|127.0.0.1|Device Settings|1000|1|device-1||replaced\n"
              "a2|session-1|bob|127.0.0.1|Device Settings|2000|1|device-1||{\n    \"operationType\": \"Updated\"\n}");
    // Ordering by ROWID checks that the events were stored in the order they were added.
    EXPECT_EQ(Sql("SELECT EVENT_LOG_ID,CREATE_TIME,DEVICE_TIME,DEVICE_ID,CHANNEL_ID FROM T_EVENT_LOG ORDER BY ROWID"),
              "e1|3000|2995|device-1|1\ne2|4000|3995|device-1|1");
    EXPECT_EQ(Sql("SELECT SYSTEM_LOG_ID,CREATE_TIME FROM T_SYSTEM_LOG"), "s1|5000");
    EXPECT_EQ(m_log.Count("Timer for AuditLog is aborted."), 1);
    EXPECT_EQ(m_log.Count("LogManager has timed out in the Close method."), 0);
}

TEST_F(LogManagerTest, OneFailingRowKeepsTheRestOfItsBatch) {
    {
        // Opening and closing the database once creates its tables, so that the trigger below has
        // a table to attach to before the manager opens the same file.
        ASSERT_TRUE(QDir().mkpath(VT::DataFolder()));
        LogDatabase database;
        ASSERT_TRUE(database.Open(VT::DataFolder()));
        database.Close();
    }
    // RAISE(ABORT) fails the one INSERT and undoes only that statement, leaving the transaction
    // open. The rows before and after it, a1 and a3, can therefore still be committed with the
    // batch.
    Sql("CREATE TRIGGER refuse_one BEFORE INSERT ON T_AUDIT_LOG WHEN NEW.USERNAME='refused'"
        " BEGIN SELECT RAISE(ABORT, 'refused by trigger'); END;");
    LogManager& manager = Make();
    ASSERT_TRUE(manager.Open());
    manager.SaveAuditLogInMemory(Audit("a1", "alice", 1000));
    manager.SaveAuditLogInMemory(Audit("a2", "refused", 2000));
    manager.SaveAuditLogInMemory(Audit("a3", "carol", 3000));
    manager.AddEventLog(Event("e1", 3000));
    Close();

    EXPECT_EQ(Sql("SELECT AUDIT_LOG_ID FROM T_AUDIT_LOG ORDER BY AUDIT_LOG_ID"), "a1\na3");
    EXPECT_EQ(Sql("SELECT EVENT_LOG_ID FROM T_EVENT_LOG"), "e1");
    // The failure is logged once for the batch and once more with the id of the lost row. A row
    // refused by the database is dropped, unlike rows that meet a held lock, which are kept for
    // another try.
    EXPECT_EQ(m_log.Count("[LogManager] CommitAuditLog() is failed. Error="), 1);
    EXPECT_EQ(m_log.Count("Dropped the audit log row id=a2."), 1);
}

TEST_F(LogManagerTest, RecordsOutsideTheRunningStateAreRefused) {
    struct Case {
        const char* name;
        std::function<void(LogManager&)> add;
        const char* warning;
    };
    // Pairs each way of adding a record with the warning it must log when the manager is not
    // running.
    const std::vector<Case> cases = {
        {"audit", [](LogManager& m) { m.SaveAuditLogInMemory(Audit("a1", "alice", 1)); },
         "[LogManager] SaveAuditLogInMemory is canceled"},
        {"event", [](LogManager& m) { m.AddEventLog(Event("e1", 1)); }, "[LogManager] AddEventLog is canceled"},
        {"system", [](LogManager& m) { m.AddSystemLog(Event("s1", 1)); }, "[LogManager] AddSystemLog is canceled"},
        {"writer", [](LogManager& m) { m.AddBackupSettingsAuditLog("s", "alice", "127.0.0.1", true); },
         "[LogManager] LogManager is stopped."},
    };
    LogManager& manager = Make();
    for (const Case& c : cases) {
        c.add(manager); // before Open
    }
    ASSERT_TRUE(manager.Open());
    Close();
    for (const Case& c : cases) {
        c.add(manager); // after Close
        // Two means one refusal before Open and one after Close. The exact count for "audit" also
        // shows that the "writer" case stops at its own check: had it gone on to
        // SaveAuditLogInMemory, that warning would have been logged more often.
        EXPECT_EQ(m_log.Count(c.warning), 2) << c.name;
    }
    EXPECT_EQ(Sql("SELECT (SELECT COUNT(*) FROM T_AUDIT_LOG)+(SELECT COUNT(*) FROM T_EVENT_LOG)"
                  "+(SELECT COUNT(*) FROM T_SYSTEM_LOG)"),
              "0");
}

TEST_F(LogManagerTest, FailedOpenLeavesTheManagerNotRunning) {
    // SQLite cannot open a directory as a database file, so this makes Open fail without touching
    // permissions.
    ASSERT_TRUE(QDir().mkpath(VT::DataFolder() + "/log.sqlite")); // a folder where the file should be
    LogManager& manager = Make();
    EXPECT_FALSE(manager.Open());
    EXPECT_EQ(m_log.Count("[LogManager] Failed to open the log database."), 1);
    // A failed Open must leave the same state as no Open: adding is refused with a warning, a
    // search still gets an answer with an error code, and Close returns.
    manager.SaveAuditLogInMemory(Audit("a1", "alice", 1));
    EXPECT_EQ(m_log.Count("SaveAuditLogInMemory is canceled"), 1);
    const auto answer = AuditSearch(0, 10);
    EXPECT_EQ(answer->errorCode, LogDatabaseError);
    Close();
    QDir(VT::DataFolder() + "/log.sqlite").removeRecursively();
}

// Every writer's stored columns and its exact detail text.
TEST_F(LogManagerTest, AuditWritersStoreTheirColumnsAndDetailByteForByte) {
    // The session id is also the key by which the stored row is found again, so it must be unique
    // among the cases. A repeated one would return two rows and match neither expected text.
    struct Case {
        const char* session;
        std::function<void(LogManager&, const std::string&)> write;
        const char* row; // ACTION_TYPE|ITEM_TYPE|ITEM_ID|PARENT_ID|ACTION
    };
    const std::string user = "admin";
    const std::string host = "127.0.0.1";
    const std::vector<Case> cases = {
        {"backup", [&](LogManager& m, const std::string& s) { m.AddBackupSettingsAuditLog(s, user, host, false); },
         "Backup Settings|0|||{\n    \"isSuccess\": false\n}"},
        {"restore", [&](LogManager& m, const std::string& s) { m.AddRestoreSettingsAuditLog(s, user, host, true); },
         "Restore Settings|0|||{\n    \"isSuccess\": true\n}"},
        {"reset", [&](LogManager& m, const std::string& s) { m.AddInitializeSettingsAuditLog(s, user, host, true); },
         "Initialize Settings|0|||{\n    \"isSuccess\": true\n}"},
        {"user",
         [&](LogManager& m, const std::string& s) { m.AddUserAuditLog(s, user, host, Added, "say \"hi\"\nnow"); },
         "User Settings|0|||{\n    \"operationType\": \"Added\",\n    \"userName\": \"say \\\"hi\\\"\\nnow\"\n}"},
        {"group",
         [&](LogManager& m, const std::string& s) { m.AddUserGroupAuditLog(s, user, host, Removed, "Operators"); },
         "User Group Settings|0|||{\n    \"operationType\": \"Removed\",\n    \"userGroupName\": \"Operators\"\n}"},
        {"rule",
         [&](LogManager& m, const std::string& s) { m.AddEventRulesAuditLog(s, user, host, Updated, "Motion"); },
         "Event Rule Settings|0|||{\n    \"operationType\": \"Updated\",\n    \"eventRuleName\": \"Motion\"\n}"},
        {"schedule-fail",
         [&](LogManager& m, const std::string& s) { m.AddScheduleAuditLog(s, user, host, Fail, "Always"); },
         "Schedule Settings|0|||{\n    \"operationType\": \"Fail\",\n    \"scheduleName\": \"Always\"\n}"},
        {"schedule-other",
         [&](LogManager& m, const std::string& s) {
             m.AddScheduleAuditLog(s, user, host, static_cast<AuditLogOperationType>(6), "Tab\tand \x01");
         },
         "Schedule Settings|0|||{\n    \"operationType\": \"Updated\",\n    \"scheduleName\": \"Tab\\tand "
         "\\u0001\"\n}"},
        {"device", [&](LogManager& m, const std::string& s) { m.AddDeviceAuditLog(s, user, host, Added, "dev-1"); },
         "Device Settings|1|dev-1||{\n    \"operationType\": \"Added\"\n}"},
        {"status",
         [&](LogManager& m, const std::string& s) { m.AddDeviceStatusAuditLog(s, user, host, Disconnect, "dev-1"); },
         "Device Status|1|dev-1||{\n    \"operationType\": \"Disconnect\"\n}"},
        {"channel",
         [&](LogManager& m, const std::string& s) { m.AddChannelAuditLog(s, user, host, Connect, "dev-1", "3"); },
         "Channel Settings|2|3|dev-1|{\n    \"operationType\": \"Connect\"\n}"},
        {"live",
         [&](LogManager& m, const std::string& s) {
             // Track 7 is passed but must not appear in the detail, because a live stream is
             // stored with its start and end times only.
             m.AddMediaAuditLog(s, user, host, Device::LiveLow, 900, 1500, 7, "dev-1", "2");
         },
         "Watching Live|2|2|dev-1|{\n    \"startUtcTimeMsec\": 900,\n    \"endUtcTimeMsec\": 1500\n}"},
        {"playback",
         [&](LogManager& m, const std::string& s) {
             // Checks the signs of the numbers: times are signed, so -5 stays -5, while the track
             // is unsigned 32-bit, so -1 converted to it must be written as 4294967295.
             m.AddMediaAuditLog(s, user, host, Device::PlaybackHigh, -5, 0, static_cast<std::uint32_t>(-1), "dev-1",
                                "2");
         },
         "Watching Playback|2|2|dev-1|{\n    \"startUtcTimeMsec\": -5,\n    \"endUtcTimeMsec\": 0,\n"
         "    \"trackID\": 4294967295\n}"},
        {"export",
         [&](LogManager& m, const std::string& s) {
             // The success argument is left at its default here, and the stored detail then has no
             // isSuccess member. It appears only when an export is reported as failed, as in the
             // next case.
             m.AddMediaAuditLog(s, user, host, Device::BackupLow, 1, 2, 3, "dev-1", "2");
         },
         "Exporting Video|2|2|dev-1|{\n    \"startUtcTimeMsec\": 1,\n    \"endUtcTimeMsec\": 2,\n"
         "    \"trackID\": 3\n}"},
        // A failed export says so after its track; a watched stream has nothing to fail.
        {"export-failed",
         [&](LogManager& m, const std::string& s) {
             m.AddMediaAuditLog(s, user, host, Device::BackupHigh, 1, 2, 3, "dev-1", "2", false);
         },
         "Exporting Video|2|2|dev-1|{\n    \"startUtcTimeMsec\": 1,\n    \"endUtcTimeMsec\": 2,\n"
         "    \"trackID\": 3,\n    \"isSuccess\": false\n}"},
        {"playback-not-failed",
         [&](LogManager& m, const std::string& s) {
             m.AddMediaAuditLog(s, user, host, Device::PlaybackLow, 1, 2, 3, "dev-1", "2", false);
         },
         "Watching Playback|2|2|dev-1|{\n    \"startUtcTimeMsec\": 1,\n    \"endUtcTimeMsec\": 2,\n"
         "    \"trackID\": 3\n}"},
    };
    LogManager& manager = Make();
    ASSERT_TRUE(manager.Open());
    for (const Case& c : cases) {
        c.write(manager, c.session);
    }
    // Neither value belongs to a kind of stream that is audited. Each call must log a warning and
    // store nothing, which gives the two warnings and the zero rows checked below.
    for (int type : {0, 7}) {
        manager.AddMediaAuditLog("no-kind", user, host, static_cast<Device::StreamType>(type), 1, 2, 3, "d", "c");
    }
    Close();

    for (const Case& c : cases) {
        EXPECT_EQ(Sql(std::string("SELECT ACTION_TYPE,ITEM_TYPE,ITEM_ID,PARENT_ID,ACTION FROM T_AUDIT_LOG"
                                  " WHERE SESSION_ID='") +
                      c.session + "'"),
                  c.row)
            << c.session;
    }
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM T_AUDIT_LOG WHERE SESSION_ID='no-kind'"), "0");
    EXPECT_EQ(m_log.Count("[LogManager] Unkown action type of audit."), 2);
    // The 16 cases must have produced 16 rows with 16 distinct ids, each 36 characters long and in
    // lower case, the usual text form of a UUID. The last column joins user name and host and must
    // have one value, as every case passes the same pair.
    EXPECT_EQ(Sql("SELECT COUNT(DISTINCT AUDIT_LOG_ID), COUNT(*), SUM(LENGTH(AUDIT_LOG_ID)=36),"
                  " SUM(AUDIT_LOG_ID=LOWER(AUDIT_LOG_ID)), COUNT(DISTINCT USERNAME || HOST) FROM T_AUDIT_LOG"),
              "16|16|16|16|1");
}

TEST(AuditLogDetail, LoginDetailHasThreeMembersInOrder) {
    // Equal start and end times are both written, and as whole numbers without an exponent. The
    // second check covers a negative and a zero time, which must not be left out.
    EXPECT_EQ(LoginAuditJson(false, 1700000000000, 1700000000000),
              "{\n    \"isSuccess\": false,\n    \"startUtcTimeMsec\": 1700000000000,\n"
              "    \"endUtcTimeMsec\": 1700000000000\n}");
    EXPECT_EQ(LoginAuditJson(true, -1, 0),
              "{\n    \"isSuccess\": true,\n    \"startUtcTimeMsec\": -1,\n"
              "    \"endUtcTimeMsec\": 0\n}");
}

TEST_F(LogManagerTest, SearchesAnswerCommittedRowsNewestFirstWithRemovedDevices) {
    // The short period lets the rows reach the database soon after they are added, so the searches
    // can be tested while the manager stays open.
    LogManager& manager = Make(5ms);
    ASSERT_TRUE(manager.Open());
    auto removed = std::make_shared<DeletedDevice>();
    removed->deviceID = "gone";
    removed->createTime = 1500;
    removed->model = "NVR-8";
    removed->mac = "00:11";
    removed->name = "Lobby";
    removed->channels["1"] = DeletedDevice::Channel{"gone", "1", "Door"};
    removed->channels["2"] = DeletedDevice::Channel{"gone", "2", "Hall"};
    manager.AddDeletedDevice(removed);
    // Two rows share the time 1000 to fix the order of ties: t1000b is added after t1000a and must
    // come before it in the answers.
    for (const auto& [id, time] : std::vector<std::pair<std::string, std::int64_t>>{
             {"t1000a", 1000}, {"t2000", 2000}, {"t1000b", 1000}, {"t3000", 3000}}) {
        manager.SaveAuditLogInMemory(Audit(id, "alice", time));
    }
    ASSERT_EQ(AuditRowsOnceCommitted(4)->auditLogs->size(), 4u);

    struct Case {
        std::int64_t from, to;
        std::vector<std::string> ids;
    };
    // The ranges cover the edges: 1000 to 2000 includes the rows at both ends, 2001 to 2999 falls
    // between two rows, and 3000 to 1000 is reversed, which must give an empty answer with NoError
    // rather than an error.
    for (const Case& c : std::vector<Case>{{INT64_MIN, INT64_MAX, {"t3000", "t2000", "t1000b", "t1000a"}},
                                           {1000, 2000, {"t2000", "t1000b", "t1000a"}},
                                           {2000, 3000, {"t3000", "t2000"}},
                                           {2001, 2999, {}},
                                           {3000, 1000, {}}}) {
        const auto answer = AuditSearch(c.from, c.to);
        EXPECT_EQ(answer->errorCode, NoError);
        EXPECT_EQ(Ids(*answer->auditLogs), c.ids) << c.from << ".." << c.to;
        // The removed device comes with every answer, whatever the range. Its time is 1500, yet it
        // must also be there for 2001 to 2999, where no row matches.
        ASSERT_EQ(answer->deletedDevices->count("gone"), 1u);
        const DeletedDevice& device = answer->deletedDevices->at("gone");
        EXPECT_EQ(device.name, "Lobby");
        EXPECT_EQ(device.channels.size(), 2u);
        EXPECT_EQ(device.channels.at("2").name, "Hall");
    }

    manager.AddEventLog(Event("e1", 1000));
    manager.AddSystemLog(Event("s1", 1000));
    std::shared_ptr<GetEventLogResponse> events;
    std::shared_ptr<GetSystemLogResponse> systems;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Each pass asks for both kinds, because one may be committed before the other. The loop ends
    // when both have a row or when the time is up; the ASSERTs below then stop the test before
    // front() is called on an empty list.
    do {
        auto eventRequest = std::make_shared<GetEventLogRequest>();
        eventRequest->from = 0;
        eventRequest->to = 5000;
        eventRequest->allChannel = true;
        eventRequest->allEvent = true;
        events = Search<GetEventLogResponse>(&LogManager::GetEventLog, eventRequest);
        auto systemRequest = std::make_shared<GetSystemLogRequest>();
        systemRequest->from = 0;
        systemRequest->to = 5000;
        systemRequest->allDevice = true;
        systemRequest->allEvent = true;
        systems = Search<GetSystemLogResponse>(&LogManager::GetSystemLog, systemRequest);
    } while ((events->eventLogs->empty() || systems->systemLogs->empty()) &&
             std::chrono::steady_clock::now() < deadline);
    ASSERT_EQ(events->eventLogs->size(), 1u);
    EXPECT_EQ(events->eventLogs->front().eventLogID, "e1");
    EXPECT_EQ(events->deletedDevices->size(), 1u);
    ASSERT_EQ(systems->systemLogs->size(), 1u);
    EXPECT_EQ(systems->systemLogs->front().eventLogID, "s1");
}

TEST_F(LogManagerTest, SearchOnADatabaseNotOpenAnswersLogDatabaseErrorWithAllocatedParts) {
    // Made but never opened, so both searches run against a database that is not there.
    Make();
    const auto audit = AuditSearch(0, 100);
    EXPECT_EQ(audit->errorCode, LogDatabaseError);
    // The lists must exist even when the search fails, so that a caller can read them without
    // testing for null first.
    ASSERT_TRUE(audit->auditLogs && audit->deletedDevices);
    EXPECT_TRUE(audit->auditLogs->empty());
    EXPECT_TRUE(audit->deletedDevices->empty());
    const auto system =
        Search<GetSystemLogResponse>(&LogManager::GetSystemLog, std::make_shared<GetSystemLogRequest>());
    EXPECT_EQ(system->errorCode, LogDatabaseError);
    ASSERT_TRUE(system->systemLogs);
    EXPECT_EQ(m_log.Count("[LogManager] GetAuditLog() is failed. Error="), 1);
    EXPECT_EQ(m_log.Count("[LogManager] GetSystemLog() is failed. Error="), 1);
}

TEST_F(LogManagerTest, RetentionRemovesRowsAtTheCutOffAndKeepsRemovedDevicesTwoMinutesLonger) {
    // The cut-off passed to RemoveTo. The rows below are placed one millisecond before it, on it
    // and one after it; only the last may survive, so the cut-off itself is removed.
    constexpr std::int64_t T = 10'000'000;
    LogManager& manager = Make(5ms);
    ASSERT_TRUE(manager.Open());
    for (const auto& [id, time] :
         std::vector<std::pair<std::string, std::int64_t>>{{"before", T - 1}, {"at", T}, {"after", T + 1}}) {
        manager.SaveAuditLogInMemory(Audit(id, "alice", time));
    }
    // Removed devices are kept for another 120000 ms, so their limit is 10,000,000 - 120,000 =
    // 9,880,000. "recent" at 9,940,000 stays, while "margin", exactly on the limit, and "old", one
    // millisecond before it, are removed.
    for (const auto& [id, time] : std::vector<std::pair<std::string, std::int64_t>>{
             {"recent", T - 60000}, {"margin", T - 120000}, {"old", T - 120001}}) {
        auto device = std::make_shared<DeletedDevice>();
        device->deviceID = id;
        device->createTime = time;
        device->channels["1"] = DeletedDevice::Channel{id, "1", "Door"};
        manager.AddDeletedDevice(device);
    }
    ASSERT_EQ(AuditRowsOnceCommitted(3)->auditLogs->size(), 3u);

    // The second call finds nothing more to remove. It is there to show that the vacuum is not
    // repeated on each run.
    manager.RemoveTo(T);
    manager.RemoveTo(T);
    const auto answer = AuditSearch(INT64_MIN, INT64_MAX);
    EXPECT_EQ(Ids(*answer->auditLogs), std::vector<std::string>{"after"});
    ASSERT_EQ(answer->deletedDevices->size(), 1u);
    EXPECT_EQ(answer->deletedDevices->begin()->first, "recent");
    EXPECT_EQ(answer->deletedDevices->begin()->second.channels.size(), 1u);
    EXPECT_EQ(m_log.Count("[LocalService] Start vacuum."), 1); // the first run after a start only
    EXPECT_EQ(m_log.Count("RemoveTo() is failed"), 0);
    // Channels must go together with their device: three were added, and the one belonging to
    // "recent" is left.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM T_DELETED_CHANNEL"), "1");
}

TEST_F(LogManagerTest, RecordsAddedWhileBatchesAreInFlightAllReachTheFileAtClose) {
    LogManager& manager = Make(1ms); // ticks hand batches over all the time
    ASSERT_TRUE(manager.Open());
    constexpr int kRecords = 2000;
    // Adding competes with the ticks, so when Close is called some rows may still be queued while
    // others are being written. Close has to wait for both. Each id is used once per kind, so a
    // lost row shows as a count below 2000.
    for (int i = 0; i < kRecords; ++i) {
        manager.SaveAuditLogInMemory(Audit("a" + std::to_string(i), "alice", i));
        manager.AddEventLog(Event("e" + std::to_string(i), i));
    }
    Close();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM T_AUDIT_LOG"), std::to_string(kRecords));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM T_EVENT_LOG"), std::to_string(kRecords));
    EXPECT_EQ(m_log.Count("is failed"), 0);
}

// Another connection of the sqlite3 program holding the log database's write lock
// (BEGIN EXCLUSIVE) until Release.
class HeldLock {
public:
    explicit HeldLock(const QString& file) {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // stdbuf -o0 turns off the buffering of standard output. Writing to a pipe, sqlite3 could
        // otherwise keep its reply in the buffer while it waits for more input, and the marker
        // would not arrive.
        m_process.start(QStringLiteral("stdbuf"), {QStringLiteral("-o0"), QStringLiteral("sqlite3"), file});
        // The marker is joined by SQL from two halves, so "lock-held" can appear only in the
        // result of the SELECT and not in an echo of the text sent here.
        m_process.write("BEGIN EXCLUSIVE;\nSELECT 'lock-' || 'held';\n");
        QByteArray seen;
        held = VT::WaitUntil([&] {
            // QProcess needs an event loop or a waitFor call to move data. This call delivers what
            // has arrived, waiting at most 10 ms, so the loop works in a test without an event
            // loop.
            m_process.waitForReadyRead(10);
            seen += m_process.readAll();
            return seen.contains("lock-held");
        });
    }
    ~HeldLock() { Release(); }
    // May be called more than once, since the state check makes later calls do nothing. It ends
    // the transaction, tells the program to quit and waits up to 10 seconds, so that the lock is
    // gone before the test goes on.
    void Release() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.write("COMMIT;\n.quit\n");
            m_process.closeWriteChannel();
            m_process.waitForFinished(10000);
        }
    }

    // Stays false if the marker was not seen in time. Tests must assert it, as without the lock
    // they would pass or fail for the wrong reason.
    bool held = false;

private:
    QProcess m_process;
};

// Rows that meet a lock held by another connection are kept for the next commit, never
// dropped; once the lock goes they are all stored.
TEST_F(LogManagerTest, RowsThatMeetAHeldLockAreKeptForTheNextCommit) {
    LogManager& manager = Make(100ms);
    ASSERT_TRUE(manager.Open());
    {
        // Taken after Open, so that the lock meets the commits and not the opening. The end of the
        // block releases it.
        HeldLock lock(VT::DataFolder() + "/log.sqlite");
        ASSERT_TRUE(lock.held);
        manager.SaveAuditLogInMemory(Audit("a1", "alice", 1000));
        manager.SaveAuditLogInMemory(Audit("a2", "bob", 2000));
        manager.AddEventLog(Event("e1", 3000));
        // Waits until commits have really failed on the lock at least twice. Without this the lock
        // could be gone before the first tick, and nothing would be tested.
        ASSERT_TRUE(VT::WaitUntil([&] { return m_log.Count("rows kept for the next commit") >= 2; }, 30s));
        // Rows added while the lock holds join the kept ones.
        manager.SaveAuditLogInMemory(Audit("a3", "carol", 4000));
    }
    // Polls for 3 rows before Close, which shows that an ordinary later commit stores the kept
    // rows together with a3, without needing the final flush.
    ASSERT_TRUE(VT::WaitUntil([&] { return Sql("SELECT COUNT(*) FROM T_AUDIT_LOG") == "3"; }, 30s));
    Close();
    EXPECT_EQ(Sql("SELECT AUDIT_LOG_ID FROM T_AUDIT_LOG ORDER BY AUDIT_LOG_ID"), "a1\na2\na3");
    EXPECT_EQ(Sql("SELECT EVENT_LOG_ID FROM T_EVENT_LOG"), "e1");
    EXPECT_EQ(m_log.Count("Dropped the"), 0);
    EXPECT_EQ(m_log.Count("log batch is dropped"), 0);
}

// Close against a lock that is never released waits one bound for all of its steps.
TEST_F(LogManagerTest, CloseAgainstAHeldLockWaitsOneBound) {
    LogManager& manager = Make();
    ASSERT_TRUE(manager.Open());
    HeldLock lock(VT::DataFolder() + "/log.sqlite");
    ASSERT_TRUE(lock.held);
    // One row of each kind is queued so that Close has several writes to attempt, each blocked by
    // the lock. A single timeout message shows that they share one time limit.
    manager.SaveAuditLogInMemory(Audit("a1", "alice", 1000));
    manager.AddEventLog(Event("e1", 3000));
    manager.AddSystemLog(Event("s1", 5000));
    Close();
    EXPECT_EQ(m_log.Count("LogManager has timed out in the Close method."), 1);
    EXPECT_EQ(m_log.Count("Dropped the"), 0);
}

// A long event or system queue is written at once: under a stream of rows the memory they
// hold stays one batch, whatever the commit period.
TEST_F(LogManagerTest, ALongQueueIsWrittenWithoutWaitingForThePeriod) {
    // With a period of one hour no tick can fall within the test, so the queues can only be
    // emptied by their length.
    LogManager& manager = Make(std::chrono::hours(1));
    ASSERT_TRUE(manager.Open());
    for (std::size_t i = 0; i < LogManager::EARLY_COMMIT_ROWS; ++i) {
        manager.AddEventLog(Event("e" + std::to_string(i), static_cast<std::int64_t>(i)));
        manager.AddSystemLog(Event("s" + std::to_string(i), static_cast<std::int64_t>(i)));
    }
    // The backlog must reach zero without a Close. The counts that follow are read from the file
    // while the manager is still open.
    EXPECT_TRUE(VT::WaitUntil([&] { return manager.Backlog() == 0; }, 60s)) << manager.Backlog();
    EXPECT_EQ(Sql("SELECT (SELECT COUNT(*) FROM T_EVENT_LOG) || ' ' || (SELECT COUNT(*) FROM T_SYSTEM_LOG)"),
              std::to_string(LogManager::EARLY_COMMIT_ROWS) + " " + std::to_string(LogManager::EARLY_COMMIT_ROWS));
    // Shorter queues still wait for the period.
    manager.AddEventLog(Event("late", 1));
    // A single row is far from enough to start an early write, so it must still be counted as
    // waiting.
    EXPECT_EQ(manager.Backlog(), 1u);
}

// A database that takes no rows holds at most the bound of event and system rows; the rest
// are dropped and counted in the log. Audit rows are never dropped.
TEST_F(LogManagerTest, RowsBeyondTheBacklogBoundAreDroppedAndCountedButAuditRowsAreKept) {
    LogManager& manager = Make(std::chrono::hours(1));
    ASSERT_TRUE(manager.Open());
    constexpr std::size_t kOver = 10;
    {
        HeldLock lock(VT::DataFolder() + "/log.sqlite");
        ASSERT_TRUE(lock.held);
        // Offers ten rows more than the bound while the lock keeps them from being stored. The
        // backlog must stop exactly at MAX_BACKLOG_ROWS.
        for (std::size_t i = 0; i < LogManager::MAX_BACKLOG_ROWS + kOver; ++i) {
            manager.AddEventLog(Event("e" + std::to_string(i), static_cast<std::int64_t>(i)));
        }
        EXPECT_EQ(manager.Backlog(), LogManager::MAX_BACKLOG_ROWS);
        // Events and system rows share one bound: the events have used it up, so this first system
        // row is dropped too. The audit row after it is accepted, which takes the backlog to the
        // bound plus one.
        manager.AddSystemLog(Event("s-over", 1));
        manager.SaveAuditLogInMemory(Audit("a1", "alice", 1000));
        EXPECT_EQ(manager.Backlog(), LogManager::MAX_BACKLOG_ROWS + 1);
    }
    Close();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM T_EVENT_LOG"), std::to_string(LogManager::MAX_BACKLOG_ROWS));
    EXPECT_EQ(Sql("SELECT (SELECT COUNT(*) FROM T_SYSTEM_LOG) || ' ' || (SELECT AUDIT_LOG_ID FROM T_AUDIT_LOG)"),
              "0 a1");
    // Ten events and one system row make 11, reported together in a single line.
    EXPECT_EQ(m_log.Count(std::to_string(kOver + 1) + " event and system log rows dropped"), 1);
}

// The start never waits for an earlier file's indexes: Open answers before any is built, a
// search answers from the table as it is, and what is written and removed meanwhile reaches
// the file once the build lets it.
TEST_F(LogManagerTest, AnEarlierFileOpensAtOnceAndGetsItsIndexesAfterwardsLosingNothing) {
    SeedEarlierFile();
    // Work handed to a pool that has not started waits in its context. This gives the test a fixed
    // span in which the file is open and none of its indexes exist.
    Library::ThreadPool indexPool{1}; // started below: until then no index is built
    LogManager& manager = Make(10ms, &indexPool.ioContext());
    ASSERT_TRUE(manager.Open());
    EXPECT_EQ(IndexCount(), "0");
    manager.SaveAuditLogInMemory(Audit("a1", "alice", 200000));
    manager.AddEventLog(Event("new", 200000));
    manager.AddSystemLog(Event("s1", 200000));
    auto removed = std::make_shared<DeletedDevice>();
    removed->deviceID = "gone";
    removed->createTime = 200000;
    removed->channels["1"] = DeletedDevice::Channel{"gone", "1", "Door"};
    manager.AddDeletedDevice(removed);
    // Removes the rows at times 1 to 5. It is called before the index build can begin, so its
    // effect is checked only at the end, with the counts read after Close.
    manager.RemoveTo(5);
    // The range reaches past 200000, but "new" must not be in the answer yet: it is held back
    // until the indexes are built, while the old rows can already be found.
    EXPECT_THAT(Ids(*EventSearch(99998, 300000)->eventLogs),
                ::testing::ElementsAre("old100000", "old99999", "old99998"));

    indexPool.Start();
    // While the indexes are built the searches keep answering, from the table as it is.
    ASSERT_TRUE(VT::WaitUntil(
        [&] {
            // This range ends at 100000, so the answer is the same whether or not "new" at 200000
            // has been written in the meantime. Each pass checks one search and then looks whether
            // all five indexes exist.
            const auto during = EventSearch(99998, 100000);
            EXPECT_EQ(during->errorCode, NoError);
            EXPECT_THAT(Ids(*during->eventLogs), ::testing::ElementsAre("old100000", "old99999", "old99998"));
            return IndexCount() == "5";
        },
        60s));
    ASSERT_TRUE(VT::WaitUntil([&] { return manager.Backlog() == 0; }, 30s));
    const auto answer = EventSearch(99998, 300000);
    EXPECT_THAT(Ids(*answer->eventLogs), ::testing::ElementsAre("new", "old100000", "old99999", "old99998"));
    ASSERT_EQ(answer->deletedDevices->count("gone"), 1u);
    Close();
    // 100000 seeded rows plus "new" minus the five removed gives 99996, and the earliest time left
    // is 6.
    EXPECT_EQ(Sql("SELECT count(*) || ' ' || min(CREATE_TIME) FROM T_EVENT_LOG"), "99996 6");
    EXPECT_EQ(Sql("SELECT (SELECT AUDIT_LOG_ID FROM T_AUDIT_LOG) || (SELECT SYSTEM_LOG_ID FROM T_SYSTEM_LOG) || "
                  "(SELECT DEVICE_ID FROM T_DELETED_DEVICE)"),
              "a1s1gone");
    EXPECT_EQ(m_log.Count("Built the log database's index"), 5);
    EXPECT_EQ(m_log.Count("is failed"), 0);
    // Rows that wait for the index build are not failed commits and must not be logged as such.
    EXPECT_EQ(m_log.Count("rows kept for the next commit"), 0);
}

// Quitting while the indexes are built, before the build has started or while it runs: Close
// stops it without waiting for it, every row reaches the file, the file is whole, and the
// next start builds the indexes still missing.
TEST_F(LogManagerTest, CloseDuringTheIndexBuildKeepsEveryRowAndTheNextOpenBuildsTheRest) {
    SeedEarlierFile();
    // Both passes work on the same file. In the first the pool never starts, so no index is built;
    // the second finds the row "a" already stored and closes after at least one index is complete.
    for (const bool underWay : {false, true}) {
        SCOPED_TRACE(underWay);
        Library::ThreadPool indexPool{1};
        if (underWay) {
            indexPool.Start();
        }
        // The log capture covers both passes, so the second must compare with the count at its own
        // start.
        const int builtBefore = m_log.Count("Built the log database's index");
        LogManager& manager = Make(std::chrono::hours(1), &indexPool.ioContext());
        ASSERT_TRUE(manager.Open());
        const std::string id = underWay ? "b" : "a";
        manager.SaveAuditLogInMemory(Audit(id, "alice", 1000));
        manager.AddEventLog(Event(id, 200000));
        if (underWay) {
            ASSERT_TRUE(
                VT::WaitUntil([&] { return m_log.Count("Built the log database's index") > builtBefore; }, 30s));
        }
        Close();
        // Releases the manager before indexPool goes out of scope at the end of the pass, because
        // the manager was given that pool's context.
        m_manager.reset();
        EXPECT_EQ(m_log.Count("LogManager has timed out"), 0);
        EXPECT_EQ(m_log.Count("has not stopped in time"), 0);
        EXPECT_EQ(Sql("PRAGMA integrity_check"), "ok");
        EXPECT_EQ(Sql("SELECT group_concat(AUDIT_LOG_ID) FROM T_AUDIT_LOG"), underWay ? "a,b" : "a");
        // The seeded 100000 rows plus one for each pass so far: 100001 after the first and 100002
        // after the second.
        EXPECT_EQ(Sql("SELECT count(*) FROM T_EVENT_LOG"), underWay ? "100002" : "100001");
    }
    // No index context is passed this time, and the missing indexes must still be built. Those
    // finished in the second pass must be left alone; trying to create them again would log a
    // failure.
    LogManager& manager = Make();
    ASSERT_TRUE(manager.Open());
    ASSERT_TRUE(VT::WaitUntil([&] { return IndexCount() == "5"; }, 60s));
    Close();
    EXPECT_EQ(Sql("SELECT count(*) FROM T_EVENT_LOG"), "100002");
    EXPECT_EQ(m_log.Count("Failed to create the index"), 0);
}

// One index that cannot be built (its name is taken) is logged; the others are built and the
// rows held behind it are written.
TEST_F(LogManagerTest, AnIndexThatFailsIsLoggedAndTheRestAreBuiltAndWritten) {
    SeedEarlierFile(1000);
    // Tables and indexes share one set of names in SQLite, so this table makes the creation of the
    // index with the same name fail.
    Sql("CREATE TABLE IX_T_EVENT_LOG_CHANNEL(x)");
    LogManager& manager = Make(10ms);
    ASSERT_TRUE(manager.Open());
    manager.AddEventLog(Event("new", 200000));
    // Four of the five are built. The row added above must then be written as well, which the wait
    // for an empty backlog checks; one failure must not hold it back for good.
    ASSERT_TRUE(VT::WaitUntil([&] { return m_log.Count("Built the log database's index") == 4; }, 30s));
    ASSERT_TRUE(VT::WaitUntil([&] { return manager.Backlog() == 0; }, 30s));
    Close();
    EXPECT_EQ(m_log.Count("Failed to create the index IX_T_EVENT_LOG_CHANNEL of a log database: there is already a "
                          "table named IX_T_EVENT_LOG_CHANNEL"),
              1);
    EXPECT_EQ(IndexCount(), "4");
    // The 1000 seeded rows plus the one that waited behind the index build.
    EXPECT_EQ(Sql("SELECT count(*) FROM T_EVENT_LOG"), "1001");
}

} // namespace
