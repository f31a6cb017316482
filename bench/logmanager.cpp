// 20,000 audit entries queued with the log manager and flushed by its Close (one batch, one
// transaction), against the anchor: the sqlite3 C API inserting the same rows with one
// prepared statement in one transaction, on the same schema and pragmas.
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

void LogManagerBatchedCommit(benchmark::State& state) {
    EnsureApplication();
    const auto& rows = TestRows();
    for (auto _ : state) {
        state.PauseTiming();
        RemoveDatabase();
        Vantora::Library::ThreadPool pool(2);
        pool.Start();
        auto manager = std::make_shared<LogManager>(pool.ioContext());
        if (!manager->Open()) {
            state.SkipWithError("cannot open the log database");
            break;
        }
        state.ResumeTiming();

        for (const AuditLog& log : rows) {
            manager->SaveAuditLogInMemory(log);
        }
        manager->Close(); // the queued entries go to the file in one batch

        state.PauseTiming();
        manager.reset();
        pool.Stop();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void Text(sqlite3_stmt* s, int i, const std::string& text) {
    sqlite3_bind_text(s, i, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void SqliteOneTransaction(benchmark::State& state) {
    EnsureApplication();
    const auto& rows = TestRows();
    for (auto _ : state) {
        state.PauseTiming();
        RemoveDatabase();
        {
            LogDatabase schema;
            if (!schema.Open(DataFolder())) {
                state.SkipWithError("cannot create the log database");
                break;
            }
            schema.Close();
        }
        sqlite3* db = nullptr;
        if (sqlite3_open_v2((DataFolder() + "/log.sqlite").toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK) {
            state.SkipWithError("cannot open");
            sqlite3_close(db);
            break;
        }
        sqlite3_exec(db, "pragma synchronous=NORMAL", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "pragma journal_mode = WAL", nullptr, nullptr, nullptr);
        state.ResumeTiming();

        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT OR REPLACE INTO [T_AUDIT_LOG] (AUDIT_LOG_ID,SESSION_ID,USERNAME,HOST,ACTION_TYPE,"
                           "CREATE_TIME,ITEM_TYPE,ITEM_ID,PARENT_ID,ACTION) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           -1, &s, nullptr);
        for (const AuditLog& log : rows) {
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
            if (sqlite3_step(s) != SQLITE_DONE) {
                state.SkipWithError(sqlite3_errmsg(db));
            }
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(LogManagerBatchedCommit)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(SqliteOneTransaction)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
