// 100,000 audit-log and 100,000 event-log rows written in one transaction and read back,
// through the table classes (QtSql) and, as the anchor, through the sqlite3 C API with
// the same statements, each prepared once, on the same schema in the same run.
#include "database/EventLogTable.h"
#include "database/LogDatabase.h"

#include "LogRecords.h"
#include "ServiceRequests.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Vantora::Core;

constexpr int kRows = 100000;

// QCoreApplication keeps referring to argc and argv for its whole life, so they are static as
// well. The first call creates the application and later calls do nothing.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "bench-storage";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

struct Rows {
    std::vector<AuditLog> audits;
    std::vector<EventLog> events;
};

// Built on the first call and then shared, so both sides write identical rows and generating them
// stays outside the timed spans.
const Rows& TestRows() {
    static const Rows rows = [] {
        Rows r;
        r.audits.reserve(kRows);
        r.events.reserve(kRows);
        for (int i = 0; i < kRows; ++i) {
            // One id serves both the audit and the event row of the same i; they go to different
            // tables, so they do not collide.
            const std::string id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
            // Create times rise by 1 ms per row and are therefore distinct, so the ROWID part of
            // the selects' ordering never has to break a tie.
            r.audits.push_back(AuditLog{id, "0d6a4c52-2f7e-4b55-9a43-8c1c2b7e9f10", "admin", "127.0.0.1",
                                        "Device Settings", 1700000000000LL + i, 1, "device-" + std::to_string(i % 50),
                                        "", R"({"operation": "Updated", "name": "Entrance"})"});
            EventLog e;
            e.eventLogID = id;
            e.serviceUtcTimeMsec = 1700000000000LL + i;
            e.deviceUtcTimeMsec = e.serviceUtcTimeMsec - 20;
            // Type and start flag both follow the parity of i: row 17 is an AlarmInput with
            // isStart false, on device-17, channel 2 (17 % 16 + 1).
            e.type = i % 2 ? "AlarmInput" : "MotionDetection";
            e.deviceID = "device-" + std::to_string(i % 50);
            e.channelID = std::to_string(i % 16 + 1);
            e.isStart = i % 2 == 0;
            e.parameters.sourceParameters = {{"SystemID", "1"}, {"Name", "Door"}};
            r.events.push_back(std::move(e));
        }
        return r;
    }();
    return rows;
}

// A folder holding an empty log database with the tables of this system.
std::unique_ptr<QTemporaryDir> FreshFolder() {
    // The returned pointer owns the folder, and QTemporaryDir deletes it on destruction, so
    // callers must hold it for as long as a database inside is open. Opening and closing a
    // LogDatabase here creates the tables that the anchor also relies on.
    auto folder = std::make_unique<QTemporaryDir>();
    LogDatabase db;
    if (!db.Open(folder->path())) {
        throw std::runtime_error("cannot create the log database");
    }
    db.Close();
    return folder;
}

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Seconds the table classes take: each table's batch insert prepared once, one
// transaction, then both tables read back; negative when a row is missing.
double TableClassesSeconds(const Rows& rows) {
    // Declared before db, so the database object is destroyed before its folder is removed.
    // Creating the folder and opening the database both happen before the clock starts.
    auto folder = FreshFolder();
    LogDatabase db;
    db.Open(folder->path());
    const auto start = Clock::now();
    db.Transaction();
    {
        // The inner block ends the lifetime of both inserters before the commit.
        AuditLogTable::Inserter audits(db.auditLogTable);
        for (const AuditLog& log : rows.audits) {
            audits.Save(log);
        }
        EventLogTable::Inserter events(db.eventLogTable);
        for (const EventLog& log : rows.events) {
            events.Save(log);
        }
    }
    db.Commit();
    auto audits = std::make_shared<std::vector<AuditLog>>();
    db.auditLogTable.Get(0, INT64_MAX, audits);
    auto request = std::make_shared<GetEventLogRequest>();
    // The range from 0 to INT64_MAX, with all channels and all events, selects every row written
    // above, which the count check at the end depends on.
    request->from = 0;
    request->to = INT64_MAX;
    request->allChannel = request->allEvent = true;
    auto events = std::make_shared<std::vector<EventLog>>();
    db.eventLogTable.Get(request, events);
    const double seconds = Since(start);
    db.Close();
    return audits->size() == kRows && events->size() == kRows ? seconds : -1;
}

// The anchor: the same statement texts, each prepared once, and the same parameter JSON
// written and read.
struct Sqlite {
    // Closes the connection when it goes out of scope; closing a null handle does nothing.
    // sqlite3_close refuses while statements are still open, so each one from prepare must be
    // finalized first.
    sqlite3* db = nullptr;
    ~Sqlite() { sqlite3_close(db); }
    void exec(const char* sql) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db));
        }
    }
    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db));
        }
        return statement;
    }
};

void Text(sqlite3_stmt* s, int i, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so a temporary string may be passed
    // even though it is gone before the step. The length of -1 reads up to the first NUL.
    sqlite3_bind_text(s, i, text.c_str(), -1, SQLITE_TRANSIENT);
}

// Columns count from 0 while bound parameters count from 1: the id is bound at 1 and read at 0. A
// NULL column becomes an empty string, and the text is copied because SQLite's pointer does not
// survive the next step.
std::string Column(sqlite3_stmt* s, int i) {
    const auto* text = sqlite3_column_text(s, i);
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

const char* const kAuditInsert =
    "INSERT OR REPLACE INTO [T_AUDIT_LOG] (AUDIT_LOG_ID,SESSION_ID,USERNAME,HOST,ACTION_TYPE,CREATE_TIME,ITEM_TYPE,"
    "ITEM_ID,PARENT_ID,ACTION) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
const char* const kEventInsert =
    "INSERT INTO [T_EVENT_LOG] (EVENT_LOG_ID,CREATE_TIME,DEVICE_TIME,TYPE,DEVICE_ID,CHANNEL_ID,IS_START,PARAMETERS) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
// With SELECT * the readers below rely on the table's column order matching the insert lists; a
// column added in the middle would shift the fields they read.
const char* const kAuditSelect =
    "SELECT * FROM [T_AUDIT_LOG] WHERE CREATE_TIME>=? AND CREATE_TIME<=? ORDER BY CREATE_TIME DESC, ROWID DESC";
const char* const kEventSelect =
    "SELECT * FROM [T_EVENT_LOG] WHERE CREATE_TIME>=? AND CREATE_TIME<=? ORDER BY CREATE_TIME DESC, ROWID DESC";

double SqliteCApiSeconds(const Rows& rows) {
    auto folder = FreshFolder();
    Sqlite lite;
    // Opened without the create flag, so a missing log.sqlite is an error and not a new empty
    // database. The name must match the file that LogDatabase makes in the folder.
    if (sqlite3_open_v2((folder->path() + "/log.sqlite").toUtf8().constData(), &lite.db, SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK) {
        return -1;
    }
    const auto start = Clock::now();
    lite.exec("pragma synchronous=NORMAL");
    lite.exec("pragma journal_mode = WAL");
    lite.exec("BEGIN");
    sqlite3_stmt* s = lite.prepare(kAuditInsert);
    for (const AuditLog& log : rows.audits) {
        Text(s, 1, log.auditLogID);
        Text(s, 2, log.sessionID);
        Text(s, 3, log.userName);
        Text(s, 4, log.host);
        Text(s, 5, log.actionType);
        sqlite3_bind_int64(s, 6, log.createTime);
        // The cast stores a negative type as a large positive number: -1 becomes 4294967295.
        // Reading it with sqlite3_column_int keeps the low 32 bits and gives -1 again.
        sqlite3_bind_int64(s, 7, static_cast<unsigned int>(log.itemType));
        Text(s, 8, log.itemID);
        Text(s, 9, log.parentID);
        Text(s, 10, log.actionDetail);
        sqlite3_step(s);
        // A statement must be reset before its parameters can be bound again. Old bindings survive
        // the reset, but each pass overwrites all ten.
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    s = lite.prepare(kEventInsert);
    for (const EventLog& log : rows.events) {
        Text(s, 1, log.eventLogID);
        sqlite3_bind_int64(s, 2, log.serviceUtcTimeMsec);
        sqlite3_bind_int64(s, 3, log.deviceUtcTimeMsec);
        Text(s, 4, log.type);
        Text(s, 5, log.deviceID);
        Text(s, 6, log.channelID);
        sqlite3_bind_int(s, 7, log.isStart);
        // The JSON is built inside the timed span, using the table class's own writer, so the
        // ratio compares database access and not two JSON encoders.
        Text(s, 8, EventLogTable::WriteParameters(log.parameters, true));
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    lite.exec("COMMIT");

    std::vector<AuditLog> audits;
    s = lite.prepare(kAuditSelect);
    sqlite3_bind_int64(s, 1, 0);
    sqlite3_bind_int64(s, 2, INT64_MAX);
    // Any result other than a row ends the loop, an error included; the list is then short and the
    // function returns -1.
    while (sqlite3_step(s) == SQLITE_ROW) {
        audits.push_back(AuditLog{Column(s, 0), Column(s, 1), Column(s, 2), Column(s, 3), Column(s, 4),
                                  sqlite3_column_int64(s, 5), sqlite3_column_int(s, 6), Column(s, 7), Column(s, 8),
                                  Column(s, 9)});
    }
    sqlite3_finalize(s);
    std::vector<EventLog> events;
    s = lite.prepare(kEventSelect);
    sqlite3_bind_int64(s, 1, 0);
    sqlite3_bind_int64(s, 2, INT64_MAX);
    while (sqlite3_step(s) == SQLITE_ROW) {
        EventLog log;
        log.eventLogID = Column(s, 0);
        log.serviceUtcTimeMsec = sqlite3_column_int64(s, 1);
        log.deviceUtcTimeMsec = sqlite3_column_int64(s, 2);
        log.type = Column(s, 3);
        log.deviceID = Column(s, 4);
        log.channelID = Column(s, 5);
        log.isStart = sqlite3_column_int(s, 6) != 0;
        EventLogTable::ReadParameters(Column(s, 7), log.parameters);
        // Set by hand, as none of the eight columns read here carries it.
        log.isChannel = true;
        events.push_back(std::move(log));
    }
    sqlite3_finalize(s);
    const double seconds = Since(start);
    return audits.size() == kRows && events.size() == kRows ? seconds : -1;
}

// Takes its own copy, so sorting leaves the caller's order alone. The list must not be empty; an
// even count gives the upper of the two middle values.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The table classes and the anchor alternate within every iteration. "sqlite_ratio" is the
// anchor's time over the table classes' (min of the run; 1 = as fast as the C API),
// "sqlite_ratio_median" the same over the medians.
void TableClasses(benchmark::State& state) {
    EnsureApplication();
    const Rows& rows = TestRows();
    std::vector<double> product;
    std::vector<double> anchor;
    for (auto _ : state) {
        const double mine = TableClassesSeconds(rows);
        const double theirs = SqliteCApiSeconds(rows);
        // Leaves before either time is stored, so the two lists stay equal in length.
        if (mine < 0 || theirs < 0) {
            state.SkipWithError("rows missing");
            break;
        }
        product.push_back(mine);
        anchor.push_back(theirs);
        // Reports just the table classes' time as the iteration time; folder setup and the anchor
        // do not count towards it.
        state.SetIterationTime(mine);
    }
    if (!product.empty()) {
        // The two minimums may come from different iterations. An anchor of 400 ms against 500 ms
        // for the table classes gives 0.8, and a value above 1 means the table classes were
        // faster.
        state.counters["sqlite_ratio"] = *std::min_element(anchor.begin(), anchor.end()) /
                                         *std::min_element(product.begin(), product.end());
        state.counters["sqlite_ratio_median"] = Median(anchor) / Median(product);
        state.counters["anchor_ms"] = 1000 * *std::min_element(anchor.begin(), anchor.end());
    }
    // An iteration of the table classes writes two sets of kRows and reads both back, which makes
    // 400,000 items.
    state.SetItemsProcessed(state.iterations() * 4 * kRows);
}

BENCHMARK(TableClasses)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

} // namespace
