// 20,000 audit entries queued with the log manager and flushed by its Close (one batch, one
// transaction), against the anchor: the sqlite3 C API inserting the same rows with one
// prepared statement in one transaction, on the same schema and pragmas, in the same run.
#include "LogManager.h"

#include "database/LogDatabase.h"

#include "LogRecords.h"
#include "ThreadPool.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>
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

constexpr int kRows = 20000;

QString DataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

void EnsureApplication() {
    static QTemporaryDir home;
    static int argc = 1;
    static char name[] = "bench-logmanager";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = [] {
        ::setenv("XDG_DATA_HOME", home.path().toUtf8().constData(), 1);
        spdlog::set_level(spdlog::level::warn);
        auto* application = new QCoreApplication(argc, argv);
        QCoreApplication::setOrganizationName("Vantora");
        QCoreApplication::setApplicationName("VantoraViewer");
        return application;
    }();
    (void)app;
}

void RemoveDatabase() {
    const QString file = DataFolder() + "/log.sqlite";
    for (const QString& name : {file, file + "-wal", file + "-shm"}) {
        QFile::remove(name);
    }
}

const std::vector<AuditLog>& TestRows() {
    static const std::vector<AuditLog> rows = [] {
        std::vector<AuditLog> r;
        r.reserve(kRows);
        for (int i = 0; i < kRows; ++i) {
            r.push_back(AuditLog{NewAuditId(), "0d6a4c52-2f7e-4b55-9a43-8c1c2b7e9f10", "admin", "127.0.0.1",
                                 "Channel Settings", 1700000000000LL + i, 2, std::to_string(i % 16 + 1),
                                 "device-" + std::to_string(i % 50), "{\n    \"operationType\": \"Updated\"\n}"});
        }
        return r;
    }();
    return rows;
}

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Seconds the log manager takes to queue the rows and write them in its Close (one batch,
// one transaction); negative when the database does not open.
double ProductSeconds(const std::vector<AuditLog>& rows) {
    RemoveDatabase();
    Vantora::Library::ThreadPool pool(2);
    pool.Start();
    auto manager = std::make_shared<LogManager>(pool.ioContext());
    if (!manager->Open()) {
        pool.Stop();
        return -1;
    }
    const auto start = Clock::now();
    for (const AuditLog& log : rows) {
        manager->SaveAuditLogInMemory(log);
    }
    manager->Close(); // the queued entries go to the file in one batch
    const double seconds = Since(start);
    manager.reset();
    pool.Stop();
    return seconds;
}

void Text(sqlite3_stmt* s, int i, const std::string& text) {
    sqlite3_bind_text(s, i, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Seconds the sqlite3 C API takes for the same rows: one statement prepared once, one
// transaction, then the close, on the same schema and pragmas; negative on any failure.
double AnchorSeconds(const std::vector<AuditLog>& rows) {
    RemoveDatabase();
    {
        LogDatabase schema;
        if (!schema.Open(DataFolder())) {
            return -1;
        }
        schema.Close();
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((DataFolder() + "/log.sqlite").toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    sqlite3_exec(db, "pragma synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "pragma journal_mode = WAL", nullptr, nullptr, nullptr);
    const auto start = Clock::now();
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* s = nullptr;
    ok = ok && sqlite3_prepare_v2(db,
                                  "INSERT OR REPLACE INTO [T_AUDIT_LOG] (AUDIT_LOG_ID,SESSION_ID,USERNAME,HOST,"
                                  "ACTION_TYPE,CREATE_TIME,ITEM_TYPE,ITEM_ID,PARENT_ID,ACTION) VALUES (?, ?, ?, ?, ?, "
                                  "?, ?, ?, ?, ?)",
                                  -1, &s, nullptr) == SQLITE_OK;
    for (size_t i = 0; ok && i < rows.size(); ++i) {
        const AuditLog& log = rows[i];
        Text(s, 1, log.auditLogID);
        Text(s, 2, log.sessionID);
        Text(s, 3, log.userName);
        Text(s, 4, log.host);
        Text(s, 5, log.actionType);
        sqlite3_bind_int64(s, 6, log.createTime);
        sqlite3_bind_int(s, 7, log.itemType);
        Text(s, 8, log.itemID);
        Text(s, 9, log.parentID);
        Text(s, 10, log.actionDetail);
        ok = sqlite3_step(s) == SQLITE_DONE;
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Closed inside the timing, as the log manager's Close closes its database.
    ok = sqlite3_close(db) == SQLITE_OK && ok;
    return ok ? Since(start) : -1;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Product and anchor alternate within every iteration, so both see the same machine load.
// "sqlite_ratio" is the anchor's time over the product's (min of the run; 1 = as fast as the
// C API, the goal is >= 0.8); "sqlite_ratio_median" the same over the medians.
void LogManagerBatchedCommit(benchmark::State& state) {
    EnsureApplication();
    const auto& rows = TestRows();
    std::vector<double> product;
    std::vector<double> anchor;
    for (auto _ : state) {
        const double mine = ProductSeconds(rows);
        const double theirs = AnchorSeconds(rows);
        if (mine < 0 || theirs < 0) {
            state.SkipWithError("cannot write the log database");
            break;
        }
        product.push_back(mine);
        anchor.push_back(theirs);
        state.SetIterationTime(mine);
    }
    RemoveDatabase();
    if (!product.empty()) {
        state.counters["sqlite_ratio"] = *std::min_element(anchor.begin(), anchor.end()) /
                                         *std::min_element(product.begin(), product.end());
        state.counters["sqlite_ratio_median"] = Median(anchor) / Median(product);
        state.counters["anchor_ms"] = 1000 * *std::min_element(anchor.begin(), anchor.end());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(LogManagerBatchedCommit)->Unit(benchmark::kMillisecond)->Iterations(7)->UseManualTime();

} // namespace
