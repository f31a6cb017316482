/*
 * Drives the management and log databases against real SQLite files in a test folder, then checks
 * what reached the disk. The database objects do the writing, and the Sqlite helper reads or
 * prepares the same files from outside them, so a result doesn't rest on the object's own view of
 * its data. Most tests follow one path: prepare a file, open it, work through the table members or
 * a transaction, then compare query output as plain text. Scopes matter here, because leaving one
 * ends a database object and its connection before the file is examined or altered. Failures are
 * expected as a false Open or as the database's own exception type.
 */
#include "StorageTestSupport.h"

#include "database/LogDatabase.h"
#include "database/LogDatabaseException.h"
#include "database/ManagementDatabase.h"
#include "database/ManagementDatabaseException.h"

#include "ConstantTables.h"
#include "LogRecords.h"
#include "ManagementRecords.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace {

using namespace Vantora::Core;
using Vantora::Test::Sqlite;
using Vantora::Test::kStorageKey;
using Vantora::Test::StorageTest;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// What the two files hold after a first start: each table with its CREATE statement.
const char* const kManagementSchema[][2] = {
    {"T_BOOKMARK",
     "CREATE TABLE [T_BOOKMARK]([BOOKMARK_ID] VARCHAR(40) NOT NULL UNIQUE PRIMARY KEY,[DEVICE_ID] VARCHAR(40) NOT "
     "NULL,[CHANNEL_ID] VARCHAR(40) NOT NULL,[NAME] TEXT NOT NULL,[DESCRIPTION] TEXT,[TAG] TEXT,[START_TIME] INTEGER "
     "NOT NULL,[END_TIME] INTEGER NOT NULL,[OVERPAPPED_ID] INTEGER NOT NULL DEFAULT -1,[IMAGE] BLOB)"},
    {"T_CHANNEL",
     "CREATE TABLE [T_CHANNEL]([DEVICE_ID] VARCHAR(40) NOT NULL,[CHANNEL_ID] VARCHAR(40) NOT NULL,[USE] BOOLEAN NULL "
     "DEFAULT 0,[NAME] TEXT,[HIGH_PROFILE_ID] TEXT,[LOW_PROFILE_ID] TEXT,[FISHEYE_DEWARP_ENABLE] BOOLEAN NULL DEFAULT "
     "0,[PTZ_ENABLE] BOOLEAN NULL DEFAULT 0,[DB_FISHEYE_MOUNT] INTEGER,PRIMARY KEY(DEVICE_ID,CHANNEL_ID))"},
    {"T_CLOUD",
     "CREATE TABLE [T_CLOUD]([CLOUD_ID] VARCHAR(40) NOT NULL PRIMARY KEY,[USERNAME] VARCHAR(128),[PASSWORD] "
     "VARCHAR(128))"},
    {"T_DEVICE",
     "CREATE TABLE [T_DEVICE]([DEVICE_ID] VARCHAR(40) NOT NULL UNIQUE PRIMARY KEY,[USE] BOOLEAN NULL DEFAULT "
     "1,[DEVICE_PROTOCOL_TYPE] INTEGER,[MEDIA_PROTOCOL_TYPE] INTEGER,[CONNECTION_TYPE] INTEGER,[CONNECTED_TYPE] "
     "INTEGER,[IS_SSL] BOOLEAN NULL DEFAULT 0,[HOST] VARCHAR(128),[PORT] INTEGER,[PRODUCT_P2P_ID] "
     "VARCHAR(64),[DEVICE_TYPE] INTEGER,[USERNAME] VARCHAR(128),[PASSWORD] VARCHAR(128),[MODEL] VARCHAR(128),[MAC] "
     "VARCHAR(128),[NAME] VARCHAR(128))"},
    {"T_DEVICE_CERTIFICATE",
     "CREATE TABLE [T_DEVICE_CERTIFICATE]([DEVICE_ID] VARCHAR(40) NOT NULL PRIMARY KEY,[FINGERPRINT] VARCHAR(64) NOT "
     "NULL)"},
    {"T_EVENT_RULE",
     "CREATE TABLE [T_EVENT_RULE]( [EVENT_RULE_ID] VARCHAR(40) PRIMARY KEY,[NAME] TEXT,[IS_ENABLED] BOOLEAN NOT NULL "
     "DEFAULT 1,[SCHEDULE_ID] VARCHAR(40),[WAITING_TIME] INTEGER,[EVENT] TEXT,[ACTION] TEXT)"},
    {"T_EVENT_SCHEDULE",
     "CREATE TABLE [T_EVENT_SCHEDULE]( [EVENT_SCHEDULE_ID] VARCHAR(40) PRIMARY KEY,[NAME] TEXT, [SCHEDULE] TEXT)"},
    {"T_FILE",
     "CREATE TABLE [T_FILE](                 [FILE_ID] VARCHAR(40) NOT NULL UNIQUE PRIMARY KEY                ,[PATH] "
     "TEXT                ,[DATA] BLOB                   )"},
    {"T_GROUP",
     "CREATE TABLE [T_GROUP] (            [GROUP_ID] VARCHAR(40) PRIMARY KEY            ,[NAME] TEXT             "
     ",[PARENT_GROUP_ID] VARCHAR(40)            )"},
    {"T_GROUP_MAPPING",
     "CREATE TABLE [T_GROUP_MAPPING] ([GROUP_ID] VARCHAR(40), [CHANNEL_ID] TEXT, [ITEM_TYPE] INTEGER NOT NULL DEFAULT "
     "0)"},
    {"T_LAYOUT",
     "CREATE TABLE [T_LAYOUT](                 [LAYOUT_ID] VARCHAR(40) NOT NULL UNIQUE PRIMARY KEY                "
     ",[USERNAME] VARCHAR(40)                ,[NAME] TEXT                ,[LOCKED] BOOLEAN NOT NULL DEFAULT 0          "
     "      ,[CELL_WIDTH] REAL NOT NULL DEFAULT 160                ,[CELL_HEIGHT] REAL NOT NULL DEFAULT 90           "
     "     ,[CELL_SPACING] REAL NOT NULL DEFAULT 0.0                ,[FILL_MODE] INTEGER NOT NULL DEFAULT 1          "
     "      ,[STREAM_PROFILE] INTEGER NOT NULL DEFAULT 1                )"},
    {"T_LAYOUT_ITEM",
     "CREATE TABLE [T_LAYOUT_ITEM]([LAYOUT_ITEM_ID] VARCHAR(40) NOT NULL UNIQUE PRIMARY KEY,[LAYOUT_ID]VARCHAR(40) NOT "
     "NULL,[ITEM_TYPE] INTEGER NOT NULL DEFAULT 0,[ITEM_ID] TEXT ,[PARENT_ID]VARCHAR(40) ,[COLUMN] INTEGER NOT NULL "
     ",[COLUMN_COUNT] INTEGER NOT NULL ,[ROW] INTEGER NOT NULL ,[ROW_COUNT] INTEGER NOT NULL ,[ROTATION] INTEGER NOT "
     "NULL,[DISPLAY_INFO] BOOLEAN DEFAULT 0,[ZOOM_TARGET_NX] REAL,[ZOOM_TARGET_NY] REAL,[ZOOM_TARGET_NWIDTH] "
     "REAL,[ZOOM_TARGET_NHEIGHT] REAL,[ZOOM_TARGET_ID] VARCHAR(40),[BRIGHTNESS] REAL,[CONTRAST] "
     "REAL,[IMAGE_BACKGROUND] INTEGER NOT NULL DEFAULT 1,[IMAGE_OPACITY] REAL,[FILL_MODE] INTEGER NOT NULL DEFAULT "
     "0,[STREAM_PROFILE] INTEGER NOT NULL DEFAULT 0)"},
    {"T_SEQUENCE",
     "CREATE TABLE [T_SEQUENCE](                 [SEQUENCE_ID] VARCHAR(40) NOT NULL UNIQUE PRIMARY KEY               "
     " ,[NAME] TEXT                ,[USERNAME] VARCHAR(40) NOT NULL                ,[SETTINGS_MANUAL] BOOL NOT NULL "
     "DEFAULT 0                )"},
    {"T_SEQUENCE_ITEM",
     "CREATE TABLE [T_SEQUENCE_ITEM](                 [SEQUENCE_ITEM_ID] VARCHAR(40) NOT NULL                "
     ",[SEQUENCE_ID] VARCHAR(40) NOT NULL                ,[LAYOUT_ID] TEXT                 ,[DELAY_MS]INTEGER NOT "
     "NULL                ,[WORK_ORDER] INTEGER NOT NULL                )"},
    {"T_SERVICE",
     "CREATE TABLE [T_SERVICE]( [SERVICE_ID] VARCHAR(40) NOT NULL PRIMARY KEY,[TYPE] INTEGER NOT NULL DEFAULT "
     "0,[VERSION] VARCHAR(40),[OS_PLATFORM] VARCHAR(128),[OS_VERSION] VARCHAR(128))"},
    {"T_SERVICE_SETTINGS", "CREATE TABLE [T_SERVICE_SETTINGS]( [KEY] VARCHAR(40) NOT NULL PRIMARY KEY,[VALUE] TEXT)"},
    {"T_USER",
     "CREATE TABLE [T_USER](                 [USER_ID]VARCHAR(40) NOT NULL UNIQUE PRIMARY KEY                "
     ",[LOGIN_ID]VARCHAR(40) NOT NULL UNIQUE                ,[PASSWORD]VARCHAR(128) NOT NULL                "
     ",[USER_GROUP_ID]VARCHAR(40)                 ,[NAME]VARCHAR(40)                 ,[USER_TYPE]INTEGER NOT NULL "
     "DEFAULT 0                 ,[DESCRIPTION]VARCHAR(256)                    )"},
    {"T_USER_GROUP",
     "CREATE TABLE [T_USER_GROUP](                 [USER_GROUP_ID] VARCHAR(40) NOT NULL UNIQUE PRIMARY KEY           "
     "     ,[NAME] TEXT                ,[IS_ADMIN_GROUP]BOOLEAN NOT NULL DEFAULT 0                 ,[PLAYBACK]BOOLEAN "
     "NOT NULL DEFAULT 0                 ,[EXPORT_VIDEO]BOOLEAN NOT NULL DEFAULT 0                 "
     ",[PTZ_CONTROL]BOOLEAN NOT NULL DEFAULT 0                 ,[DEVICE_CONTROL]BOOLEAN NOT NULL DEFAULT 0         "
     "        ,[CAPTURE_LOCAL_RECORDING]BOOLEAN NOT NULL DEFAULT 0                 ,[AUDIO]BOOLEAN NOT NULL DEFAULT 0 "
     "                ,[MIC]BOOLEAN NOT NULL DEFAULT 0                 ,[ACCESS_ALL_RESOURCE]BOOLEAN NOT NULL DEFAULT "
     "0                 )"},
    {"T_USER_GROUP_RESOURCE",
     "CREATE TABLE [T_USER_GROUP_RESOURCE]([USER_GROUP_RESOURCE_ID] INTEGER PRIMARY KEY "
     "AUTOINCREMENT,[USER_GROUP_ID] VARCHAR(40) NOT NULL,[ITEM_TYPE] INTEGER NOT NULL DEFAULT 0,[ITEM_ID] "
     "VARCHAR(40),[PARENT_ID] VARCHAR(40))"},
    {"T_WEBPAGE",
     "CREATE TABLE [T_WEBPAGE](                 [WEBPAGE_ID] VARCHAR(40) NOT NULL UNIQUE PRIMARY KEY                "
     ",[NAME] TEXT                ,[URL] TEXT                ,[USE_AUTH] BOOLEAN NULL DEFAULT 0                "
     ",[USERNAME] VARCHAR(128)                ,[PASSWORD] VARCHAR(128)                )"},
};

// In both schema arrays the rows must stay sorted by table name and the SQL must match to the
// character, runs of spaces included. SQLite keeps the text of a CREATE statement as it was given,
// and the comparison is between whole strings. A new table or column therefore needs its entry
// changed here too.
const char* const kLogSchema[][2] = {
    {"T_AUDIT_LOG",
     "CREATE TABLE [T_AUDIT_LOG]( [AUDIT_LOG_ID] VARCHAR(40) PRIMARY KEY,[SESSION_ID] VARCHAR(40) NOT "
     "NULL,[USERNAME] VARCHAR(40),[HOST] VARCHAR(128),[ACTION_TYPE] VARCHAR(128),[CREATE_TIME] INTEGER,[ITEM_TYPE] "
     "INTEGER NOT NULL DEFAULT 0,[ITEM_ID] VARCHAR(40),[PARENT_ID] VARCHAR(40),[ACTION] TEXT)"},
    {"T_DELETED_CHANNEL",
     "CREATE TABLE [T_DELETED_CHANNEL]([DEVICE_ID] VARCHAR(40) NOT NULL,[CHANNEL_ID] VARCHAR(40) NOT "
     "NULL,[CREATE_TIME] INTEGER ,[NAME] VARCHAR(128),PRIMARY KEY(DEVICE_ID,CHANNEL_ID))"},
    {"T_DELETED_DEVICE",
     "CREATE TABLE [T_DELETED_DEVICE]([DEVICE_ID] VARCHAR(40) NOT NULL UNIQUE PRIMARY KEY ,[CREATE_TIME] INTEGER "
     ",[MODEL] VARCHAR(128),[MAC] VARCHAR(128),[NAME] VARCHAR(128))"},
    {"T_EVENT_LOG",
     "CREATE TABLE [T_EVENT_LOG]( [EVENT_LOG_ID] VARCHAR(40) PRIMARY KEY,[CREATE_TIME] INTEGER,[DEVICE_TIME] "
     "INTEGER,[TYPE] VARCHAR(128),[DEVICE_ID] VARCHAR(40),[CHANNEL_ID] VARCHAR(40),[IS_START] BOOLEAN NOT NULL DEFAULT "
     "1,[PARAMETERS] TEXT)"},
    {"T_SYSTEM_LOG",
     "CREATE TABLE [T_SYSTEM_LOG]( [SYSTEM_LOG_ID] VARCHAR(40) PRIMARY KEY,[CREATE_TIME] INTEGER,[DEVICE_TIME] "
     "INTEGER,[TYPE] VARCHAR(128),[IS_SERVICE] BOOLEAN NOT NULL DEFAULT 0, [DEVICE_ID] VARCHAR(40), [IS_START] BOOLEAN "
     "NOT NULL DEFAULT 1,[PARAMETERS] TEXT)"},
};

// Builds the text that a two-column query prints: the columns joined by a bar, the rows by a
// newline, with none at the end. Rows {"A","x"} and {"B","y"} give "A|x", a newline, then "B|y". N
// is deduced from the array, so adding a table needs no count.
template <std::size_t N>
std::string ExpectedSchema(const char* const (&tables)[N][2]) {
    std::string text;
    for (const auto& table : tables) {
        // The separator goes in front of a row, and the still empty text marks the first one,
        // which gets none.
        text += std::string(text.empty() ? "" : "\n") + table[0] + "|" + table[1];
    }
    return text;
}

// An underscore is a wildcard in LIKE, so it is escaped to match only names that really begin with
// "T_". This leaves out SQLite's own sqlite_sequence, which the AUTOINCREMENT column of
// T_USER_GROUP_RESOURCE brings in. ORDER BY name gives the order that the expected arrays are
// written in.
std::string Schema(const QString& file) {
    return Sqlite(file, "SELECT name, sql FROM sqlite_master WHERE type='table' AND name LIKE 'T\\_%' ESCAPE '\\' "
                        "ORDER BY name");
}

// Adds nothing to StorageTest; it only gives these tests, those for the log database included, a
// suite name of their own.
class ManagementDatabaseTest : public StorageTest {};

TEST_F(ManagementDatabaseTest, FirstStartCreatesEveryTableWithItsDefaultRowsInWalMode) {
    {
        ManagementDatabase management(kStorageKey);
        LogDatabase log;
        ASSERT_TRUE(management.Open(m_folder));
        ASSERT_TRUE(log.Open(m_folder));
        // The -wal and -shm files exist beside a database in WAL mode while it is in use, and
        // SQLite normally removes them when the last connection closes. These two checks must
        // therefore come before Close.
        EXPECT_TRUE(QFile::exists(ManagementFile() + "-wal"));
        EXPECT_TRUE(QFile::exists(LogFile() + "-shm"));
        management.Close();
        log.Close();
    }
    EXPECT_EQ(Schema(ManagementFile()), ExpectedSchema(kManagementSchema));
    EXPECT_EQ(Schema(LogFile()), ExpectedSchema(kLogSchema));
    // WAL mode is recorded in the database file itself, so a new connection from outside still
    // reports it after both objects have closed.
    EXPECT_EQ(Sqlite(ManagementFile(), "pragma journal_mode"), "wal");
    EXPECT_EQ(Sqlite(LogFile(), "pragma journal_mode"), "wal");

    // The output of the whole table is compared, so this also shows that the retention setting is
    // the only default row.
    EXPECT_EQ(Sqlite(ManagementFile(), "SELECT * FROM T_SERVICE_SETTINGS"), "LOG_RETENTION_TIME_DAY|30");
    // The single schedule row must hold exactly 168 characters, all '1'. Its id is checked by
    // length alone, 36 characters.
    EXPECT_EQ(Sqlite(ManagementFile(), "SELECT NAME, length(EVENT_SCHEDULE_ID), SCHEDULE FROM T_EVENT_SCHEDULE"),
              "Always|36|" + std::string(168, '1'));
    // PASSWORD is declared VARCHAR, yet the stored value stays a blob because SQLite's text
    // affinity does not convert blobs. Its content is checked by type and length only. The two
    // bars in a row after the 0 are the USERNAME column printing as nothing.
    EXPECT_EQ(Sqlite(ManagementFile(), "SELECT NAME, URL, USE_AUTH, USERNAME, typeof(PASSWORD), length(PASSWORD), "
                                       "length(WEBPAGE_ID) FROM T_WEBPAGE"),
              "Video tutorial|" + WebPageTable::TUTORIAL_URL.toStdString() + "|0||blob|16|36");
    // These tables must exist but start without rows. The table name is streamed into the
    // assertion, so a failure tells which one had data.
    for (const char* table : {"T_SERVICE", "T_USER", "T_USER_GROUP", "T_GROUP", "T_LAYOUT", "T_EVENT_RULE", "T_DEVICE"}) {
        EXPECT_EQ(Sqlite(ManagementFile(), QString("SELECT count(*) FROM [%1]").arg(table)), "0") << table;
    }
}

TEST_F(ManagementDatabaseTest, LaterStartsKeepTheRowsAndRecreateOnlyMissingTables) {
    {
        ManagementDatabase management(kStorageKey);
        ASSERT_TRUE(management.Open(m_folder));
        // The key already has its default row with 30. Saving it again must replace that value,
        // since the query further down expects a single row with 7.
        management.serviceSettingsTable.Save({{LOG_RETENTION_TIME_DAY, "7"}});
    }
    // Removes one table behind the object's back, after the first connection has gone, so that the
    // next start finds a file that is only partly complete.
    Sqlite(ManagementFile(), "DROP TABLE T_EVENT_SCHEDULE");
    {
        ManagementDatabase management(kStorageKey);
        ASSERT_TRUE(management.Open(m_folder));
        ASSERT_TRUE(management.Open(m_folder)); // again on an open object: a fresh connection
    }
    // The value 7 must survive two more calls of Open. If the defaults were written at each start,
    // this would read 30 again.
    EXPECT_EQ(Sqlite(ManagementFile(), "SELECT * FROM T_SERVICE_SETTINGS"), "LOG_RETENTION_TIME_DAY|7");
    // A default row added again at a later start would make this count 2 or more.
    EXPECT_EQ(Sqlite(ManagementFile(), "SELECT count(*) FROM T_WEBPAGE"), "1");
    // The dropped table comes back together with its default row, not just as an empty table.
    EXPECT_EQ(Sqlite(ManagementFile(), "SELECT NAME FROM T_EVENT_SCHEDULE"), "Always");
    EXPECT_EQ(Schema(ManagementFile()), ExpectedSchema(kManagementSchema));
}

// A T_VER table that is present before Open makes it succeed without creating any of its own
// tables.
TEST_F(ManagementDatabaseTest, VersionTableMeansTheFileIsUsedAsItIs) {
    Sqlite(ManagementFile(), "CREATE TABLE T_VER(VER INTEGER)");
    {
        ManagementDatabase management(kStorageKey);
        ASSERT_TRUE(management.Open(m_folder));
    }
    // Lists every entry of the file, indexes and views included, so the lone name proves that Open
    // added nothing.
    EXPECT_EQ(Sqlite(ManagementFile(), "SELECT group_concat(name) FROM sqlite_master"), "T_VER");

    LogDatabase log;
    ASSERT_TRUE(log.Open(m_folder));
    // Creates T_VER with one row holding 1. It is not safe to repeat: the second call below throws
    // instead of leaving the existing table alone.
    log.CreateVersionTable();
    EXPECT_EQ(Sqlite(LogFile(), "SELECT * FROM T_VER"), "1");
    EXPECT_THROW(log.CreateVersionTable(), LogDatabaseException);
}

// Files this system did not write, or whose contents were damaged: every failure is a
// false Open or the storage exception, never a crash.
struct MalformedFile {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores only.
    const char* name;
    const char* sql;      // run with the sqlite3 command line first, unless null
    const char* content;  // else the raw file content
    // The expected result of Open. Reading T_USER must throw in either case.
    bool opens;
    const char* error;    // part of the exception text of the first read of T_USER
};

// The view takes the name T_USER, so creating the table of that name fails and Open returns false.
// In the last case T_VER makes Open accept the file as it is, and the wrong column count only
// shows at the first read.
const MalformedFile kMalformedFiles[] = {
    {"NotADatabase", nullptr, "this is a text file, not a database\n", false, "file is not a database"},
    {"ViewNamedLikeATable", "CREATE VIEW T_USER AS SELECT 1 AS A", nullptr, false, "the table has 1 columns, 7 expected"},
    {"TableWithMissingColumns", "CREATE TABLE T_VER(VER INTEGER); CREATE TABLE T_USER(USER_ID TEXT, LOGIN_ID TEXT)",
     nullptr, true, "the table has 2 columns, 7 expected"},
};

// StorageTest already brings the GoogleTest base class, so only the parameter interface is added;
// it supplies GetParam.
class MalformedManagementFile : public StorageTest, public ::testing::WithParamInterface<MalformedFile> {};

TEST_P(MalformedManagementFile, GivesTheStorageExceptionNeverACrash) {
    const MalformedFile& file = GetParam();
    if (file.sql != nullptr) {
        Sqlite(ManagementFile(), file.sql);
    } else {
        // The QFile lives only in this branch. Its destructor closes it, which puts the buffered
        // bytes on disk before the database opens the file.
        QFile raw(ManagementFile());
        ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
        // The line has 36 bytes, so 200 copies make 7200, far more than the 100-byte header by
        // which SQLite recognises its files.
        for (int i = 0; i < 200; ++i) {
            raw.write(file.content);
        }
    }
    ManagementDatabase management(kStorageKey);
    // An EXPECT and not an ASSERT, because the test must go on after a false Open: using the
    // tables then has to throw, not crash.
    EXPECT_EQ(management.Open(m_folder), file.opens);
    std::map<std::string, User> users;
    try {
        management.userTable.GetAll(users);
        // Reached only if the read did not throw. FAIL also returns from the test, so the checks
        // below are skipped.
        FAIL() << "reading T_USER must throw";
    } catch (const ManagementDatabaseException& e) {
        // The exception text begins with the failing query and then gives the reason, so the start
        // is fixed and only the reason differs from case to case.
        EXPECT_THAT(e.what(), StartsWith("Query:SELECT * FROM [T_USER], Error:"));
        EXPECT_THAT(e.what(), HasSubstr(file.error));
    }
    EXPECT_THROW(management.userTable.Save(User{"u1", "login", "secret-pass", "", "", 2, ""}),
                 ManagementDatabaseException);
    // Applies to the view case alone. The text file cannot be queried at all, and the file with
    // T_VER opens normally.
    if (!file.opens && file.sql != nullptr) {
        // The creation failed part-way: none of the tables of that run remains.
        EXPECT_EQ(Sqlite(ManagementFile(), "SELECT group_concat(name) FROM sqlite_master"), "T_USER");
    }
    management.Close();
    // QtSql connection names are shared by the whole process. A name left behind here would still
    // be taken when a later test opens its own database.
    EXPECT_FALSE(QSqlDatabase::contains("MANAGEMENT"));
}

// The lambda names each case after its entry, so a failure shows NotADatabase instead of an index.
INSTANTIATE_TEST_SUITE_P(Files, MalformedManagementFile, ::testing::ValuesIn(kMalformedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ManagementDatabaseTest, DamagedPagesGiveTheStorageExceptionNeverACrash) {
    {
        ManagementDatabase management(kStorageKey);
        ASSERT_TRUE(management.Open(m_folder));
        // One transaction around the 300 saves means a single commit instead of one for each row.
        management.Transaction();
        for (int i = 0; i < 300; ++i) {
            const std::string id = "group-" + std::to_string(i);
            // The 200-character names alone come to 60000 bytes, which is more than 14 pages of
            // 4096, so there are enough pages to damage.
            management.groupTable.Save(Group{id, std::string(200, 'n'), "parent", {}});
        }
        management.Commit();
    }
    // Moves anything left in the write-ahead log into the main file and empties the log. Pages
    // still in the log would be read in place of the damaged ones.
    Sqlite(ManagementFile(), "pragma wal_checkpoint(TRUNCATE)");
    QFile raw(ManagementFile());
    // ReadWrite keeps the existing content; opening with WriteOnly alone would empty the file.
    ASSERT_TRUE(raw.open(QIODevice::ReadWrite));
    const qint64 size = raw.size();
    ASSERT_GT(size, 8 * 4096);
    // Starts at the second 4096-byte block, so the file header stays intact and the file is still
    // recognised as a database. The 64 bytes overwrite the start of each later block, where a
    // b-tree page keeps its own header.
    for (qint64 offset = 4096; offset < size; offset += 4096) {
        raw.seek(offset);
        raw.write(QByteArray(64, '\xA5'));
    }
    raw.close();

    ManagementDatabase management(kStorageKey);
    // The damage may already show in Open or only when the rows are read, so both places add to
    // one counter and either is enough. What must not happen is that both succeed.
    int failures = management.Open(m_folder) ? 0 : 1;
    std::map<std::string, Group> groups;
    try {
        management.groupTable.GetAll(groups);
    } catch (const ManagementDatabaseException& e) {
        ++failures;
        EXPECT_THAT(e.what(), StartsWith("Query:"));
    }
    EXPECT_GT(failures, 0);
}

TEST_F(ManagementDatabaseTest, AbortHalfWayThroughATransactionLeavesNoPartialRows) {
    ManagementDatabase management(kStorageKey);
    ASSERT_TRUE(management.Open(m_folder));
    // Another program adds a trigger that refuses the layout rows of a resource set.
    Sqlite(ManagementFile(), "CREATE TRIGGER refuse BEFORE INSERT ON T_USER_GROUP_RESOURCE WHEN NEW.ITEM_TYPE=2 "
                             "BEGIN SELECT RAISE(ABORT, 'layouts refused'); END");
    UserGroup::Resource resource;
    // The set mixes channels, a web page and a layout, but the trigger refuses only rows with
    // ITEM_TYPE 2.
    resource.devices["device-1"].channels = {"1", "2"};
    resource.webpages = {"page-1"};
    resource.layouts = {"layout-1"};

    management.Transaction();
    try {
        // The group row goes into a table without a trigger, so this save succeeds. It gives the
        // transaction earlier work that the rollback has to undo.
        management.userGroupTable.Save(UserGroup{"group-1", "operators", {}, false, std::nullopt});
        management.userGroupResourceTable.Add("group-1", resource);
        FAIL() << "the trigger must abort the insert";
    } catch (const ManagementDatabaseException& e) {
        EXPECT_THAT(e.what(), StartsWith("Query:INSERT INTO [T_USER_GROUP_RESOURCE] (USER_GROUP_ID,ITEM_TYPE,ITEM_ID) "
                                         "VALUES (?, ?, ?), Error:"));
        EXPECT_THAT(e.what(), HasSubstr("layouts refused"));
        // RAISE(ABORT) undoes only the failing statement and leaves the transaction open. The
        // caller has to end it, otherwise the group row would stay pending.
        management.Rollback();
    }
    EXPECT_EQ(Sqlite(ManagementFile(), "SELECT count(*) FROM T_USER_GROUP_RESOURCE"), "0");
    EXPECT_EQ(Sqlite(ManagementFile(), "SELECT count(*) FROM T_USER_GROUP"), "0");
}

TEST_F(ManagementDatabaseTest, TransactionsNestNeverAndRollbackNeverThrows) {
    ManagementDatabase management(kStorageKey);
    management.Rollback(); // not open: only logged
    management.Close();    // not open: harmless
    ASSERT_TRUE(management.Open(m_folder));
    management.Rollback(); // no transaction: only logged
    management.Transaction();
    // The refused second call leaves the first transaction open, which is why a Rollback follows
    // before a new one is started.
    EXPECT_THROW(management.Transaction(), ManagementDatabaseException);
    management.Rollback();
    EXPECT_NO_THROW(management.Transaction());
    management.Commit();
    // Commit without a transaction throws, whereas Rollback in the same state only logs. That lets
    // Rollback be called from a catch block without hiding the first error.
    EXPECT_THROW(management.Commit(), ManagementDatabaseException);
    management.Close();
    management.Close();
}

TEST_F(ManagementDatabaseTest, ConnectionNameHeldByAnotherObjectIsRefused) {
    ManagementDatabase first(kStorageKey);
    ASSERT_TRUE(first.Open(m_folder));
    ManagementDatabase second(kStorageKey);
    // Both objects use the same process-wide connection name. The second must be turned away,
    // because QtSql replaces an existing connection when a database is added under its name.
    EXPECT_FALSE(second.Open(m_folder + "/elsewhere"));
    std::map<std::string, std::string> settings;
    // The refused Open must leave the first object's connection working, and its data must still
    // be that of the first file.
    EXPECT_NO_THROW(first.serviceSettingsTable.Get(settings));
    EXPECT_EQ(settings.at(LOG_RETENTION_TIME_DAY), "30");
}

TEST_F(ManagementDatabaseTest, OpenCloseFoldsTheCopiedLogIntoTheCopiedFile) {
    ManagementDatabase management(kStorageKey);
    ASSERT_TRUE(management.Open(m_folder));
    // The object stays open during the copying, so this row may still be only in the write-ahead
    // log and not yet in the main file.
    management.groupTable.Save(Group{"group-1", "lobby", "", {}});
    const QString copy = PathIn("copy");
    ASSERT_TRUE(QDir().mkpath(copy));
    // The empty suffix stands for the main file. The log has to be copied with it, or recent
    // changes would be missing from the copy.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        ASSERT_TRUE(QFile::copy(ManagementFile() + suffix, copy + "/management.sqlite" + suffix)) << suffix;
    }
    // Works on the copy while the object remains open on its own folder, using a second connection
    // name that is checked at the end.
    EXPECT_TRUE(management.OpenClose(copy));
    EXPECT_FALSE(QFile::exists(copy + "/management.sqlite-wal"));
    // With the log gone, the row can only come from the main file, so its changes were merged and
    // not just deleted.
    EXPECT_EQ(Sqlite(copy + "/management.sqlite", "SELECT NAME FROM T_GROUP"), "lobby");

    const QString empty = PathIn("empty");
    ASSERT_TRUE(QDir().mkpath(empty));
    // A folder without a database is no error, as the file is created there. A folder that does
    // not exist gives false, and neither outcome may leave the temporary connection name behind.
    EXPECT_TRUE(management.OpenClose(empty));
    EXPECT_TRUE(QFile::exists(empty + "/management.sqlite"));
    EXPECT_FALSE(management.OpenClose(PathIn("missing/folder")));
    EXPECT_FALSE(QSqlDatabase::contains("MANAGEMENT_TEMP"));
}

TEST_F(ManagementDatabaseTest, FolderThatCannotHoldTheFileFailsAndFreesTheName) {
    ManagementDatabase management(kStorageKey);
    EXPECT_FALSE(management.Open(PathIn("no/such/folder")));
    EXPECT_FALSE(QSqlDatabase::contains("MANAGEMENT"));
    // The same object can be opened after a failed attempt, which works only if that attempt gave
    // up the connection name.
    EXPECT_TRUE(management.Open(m_folder));
}

TEST_F(ManagementDatabaseTest, VacuumRunsOnlyOutsideATransaction) {
    LogDatabase log;
    ASSERT_TRUE(log.Open(m_folder));
    log.Transaction();
    EXPECT_THROW(log.Transaction(), LogDatabaseException);
    // SQLite does not allow VACUUM while a transaction is open. The refusal must not throw, and
    // the transaction must still be there for the Rollback that follows.
    log.Vacuum(); // refused inside the transaction: only logged
    log.Rollback();
    log.Vacuum();
    EXPECT_EQ(Sqlite(LogFile(), "pragma integrity_check"), "ok");
}

// Two threads on one database object: the connection's lock lets only one of them drive
// the QtSql connection at a time (run under ThreadSanitizer to see it hold).
TEST_F(ManagementDatabaseTest, ConcurrentCallersAreSerialisedByTheConnection) {
    ManagementDatabase management(kStorageKey);
    ASSERT_TRUE(management.Open(m_folder));
    constexpr int kRounds = 200;
    // Atomic because both threads may add to it.
    std::atomic<int> failures{0};
    std::thread writer([&] {
        for (int i = 0; i < kRounds; ++i) {
            // Exceptions are caught inside the thread, since one that leaves a thread function
            // ends the whole program. They are counted here and checked after the joins.
            try {
                management.serviceSettingsTable.Save({{"KEY_" + std::to_string(i), std::to_string(i)}});
            } catch (const ManagementDatabaseException&) {
                ++failures;
            }
        }
    });
    std::thread reader([&] {
        for (int i = 0; i < kRounds; ++i) {
            try {
                std::map<std::string, std::string> settings;
                management.serviceSettingsTable.Get(settings);
                std::map<std::string, Group> groups;
                management.groupTable.GetAll(groups);
            } catch (const ManagementDatabaseException&) {
                ++failures;
            }
        }
    });
    // Both threads use the database and the counter by reference, so they must finish before the
    // results are read and before these locals go out of scope.
    writer.join();
    reader.join();
    EXPECT_EQ(failures.load(), 0);
    // Each round saves its own key, KEY_0 to KEY_199. With the default retention row that makes
    // 201, so a lost write would show even if nothing had thrown.
    EXPECT_EQ(Sqlite(ManagementFile(), "SELECT count(*) FROM T_SERVICE_SETTINGS"), std::to_string(kRounds + 1));
}

} // namespace
