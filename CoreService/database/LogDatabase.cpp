/*
 * Sets up the log tables, finds which of their indexes a file lacks, builds such an index and
 * compacts the file. Small work runs on the object's own QtSql connection, while an index build
 * opens a separate SQLite connection and can be stopped through an atomic flag. The usual path is
 * CreateTable, then MissingIndexes, then one BuildIndex call for each index returned.
 */
#include "LogDatabase.h"

#include "DatabaseLifecycle.h"
#include "LogDatabaseException.h"
#include "SqlStatement.h"

#include "Logging.h"

#include <QFile>
#include <QSet>
#include <QSqlQuery>

#include <sqlite3.h>

#include <algorithm>

namespace Vantora::Core {

namespace {

constexpr const char* kNoPrefix = "";
// What the QtSql driver waits for another connection's lock before it gives up, in pauses.
constexpr int kBusyTimeoutMsec = 5000;
// 5000 / 10 allows 500 pauses, about five seconds in all.
constexpr int kBusyPauseMsec = 10;
// Virtual machine steps between two looks at the stop flag: well below a millisecond.
constexpr int kStepsPerStopCheck = 1000;

bool StopAsked(void* stop) {
    return static_cast<const std::atomic<bool>*>(stop)->load();
}

// A non-zero result makes SQLite abandon the running statement with SQLITE_INTERRUPT.
int InterruptWhenStopAsked(void* stop) {
    return StopAsked(stop) ? 1 : 0;
}

// A lock held by another connection is waited for as the driver waits, unless a stop comes.
int WaitWhileBusy(void* stop, int attempts) {
    // SQLite counts attempts from 0, so calls 0 to 499 sleep and the next gives up. Returning 0
    // makes the waiting call fail with SQLITE_BUSY, also when a stop was the cause.
    if (StopAsked(stop) || attempts >= kBusyTimeoutMsec / kBusyPauseMsec) {
        return 0;
    }
    sqlite3_sleep(kBusyPauseMsec);
    return 1;
}

// Built on first call, so it is ready when the base class constructor asks for it.
const DatabaseLifecycle::Names& Names() {
    static const DatabaseLifecycle::Names names{
        QStringLiteral("LOG"), "log", "[LocalService] Failed to query a count of version table in a log database."};
    return names;
}

void CreateIndexes(DatabaseConnection& database, const std::vector<LogIndex>& indexes) {
    DatabaseConnection::Use use(database);
    QSqlQuery query(use.handle());
    for (const LogIndex& index : indexes) {
        Sql::Run<LogDatabaseException>(query, QString::fromUtf8(index.statement));
    }
}

} // namespace

const QString LogDatabase::FILENAME = QStringLiteral("log.sqlite");

LogDatabase::LogDatabase()
    : SqliteDatabase(Names()),
      auditLogTable(m_database),
      eventLogTable(m_database),
      systemLogTable(m_database),
      deletedDeviceTable(m_database),
      deletedChannelTable(m_database) {}

bool LogDatabase::CreateTable() {
    return CreateTables([this] {
        // A table made now gets its indexes with it; those of an earlier file are built later.
        if (auditLogTable.CreateTable()) {
            CreateIndexes(m_database, AuditLogTable::Indexes());
        }
        if (eventLogTable.CreateTable()) {
            CreateIndexes(m_database, EventLogTable::Indexes());
        }
        if (systemLogTable.CreateTable()) {
            CreateIndexes(m_database, SystemLogTable::Indexes());
        }
        deletedDeviceTable.CreateTable();
        deletedChannelTable.CreateTable();
    });
}

std::vector<LogIndex> LogDatabase::Indexes() {
    std::vector<LogIndex> indexes;
    // Holds pointers to the tables' own lists, so only the final result is copied.
    for (const auto* table : {&AuditLogTable::Indexes(), &EventLogTable::Indexes(), &SystemLogTable::Indexes()}) {
        indexes.insert(indexes.end(), table->begin(), table->end());
    }
    return indexes;
}

std::vector<LogIndex> LogDatabase::MissingIndexes() {
    std::vector<LogIndex> missing = Indexes();
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index'"))) {
        return missing;
    }
    QSet<QString> present;
    while (query.next()) {
        present.insert(query.value(0).toString());
    }
    // The comparison is exact, case included: a LogIndex name must match the name in its
    // statement, or the index counts as missing each time. The rest keep their build order.
    missing.erase(
        std::remove_if(missing.begin(), missing.end(),
                       [&](const LogIndex& index) { return present.contains(QString::fromUtf8(index.name)); }),
        missing.end());
    return missing;
}

// Each step runs only while result is still SQLITE_OK, so the first failure skips the others and
// its code decides the outcome.
LogDatabase::IndexBuild LogDatabase::BuildIndex(const QString& path, const LogIndex& index,
                                                const std::atomic<bool>& stop, std::string& error) {
    // The C API, not a QtSql connection: this runs on whichever thread the owner gives it.
    // The QtSql driver links the same library, so the two connections share its file locks.
    sqlite3* db = nullptr;
    // Without the create flag a missing file is an error and no empty database appears in its
    // place.
    int result = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (result == SQLITE_OK) {
        void* stopFlag = const_cast<std::atomic<bool>*>(&stop);
        sqlite3_busy_handler(db, WaitWhileBusy, stopFlag);
        sqlite3_progress_handler(db, kStepsPerStopCheck, InterruptWhenStopAsked, stopFlag);
        result = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    }
    bool begun = false;
    if (result == SQLITE_OK) {
        // Takes the write lock at once, so waiting for another writer happens here and not halfway
        // through the build.
        result = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        begun = result == SQLITE_OK;
    }
    if (result == SQLITE_OK) {
        result = sqlite3_exec(db, index.statement, nullptr, nullptr, nullptr);
    }
    if (result == SQLITE_OK) {
        result = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    if (result != SQLITE_OK) {
        // Read before the rollback, which would overwrite the connection's message. The handle is
        // null if SQLite could not allocate it.
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
        // After some errors SQLite has already rolled back by itself, and autocommit is on again.
        if (begun && !sqlite3_get_autocommit(db)) {
            sqlite3_progress_handler(db, 0, nullptr, nullptr); // the rollback must not be stopped too
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    sqlite3_close(db);
    if (result == SQLITE_OK) {
        return IndexBuild::Built;
    }
    // The flag is checked as well because a stop during a lock wait ends as SQLITE_BUSY, not
    // SQLITE_INTERRUPT.
    return result == SQLITE_INTERRUPT || stop ? IndexBuild::Stopped : IndexBuild::Failed;
}

void LogDatabase::Vacuum() {
    VLOG_INFO(kNoPrefix, "[LocalService] Start vacuum.");
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    // Run directly on the query, so that a failure ends in the log and not in an exception.
    query.exec(QStringLiteral("vacuum"));
    if (query.isActive()) {
        VLOG_INFO(kNoPrefix, "[LocalService] Finished vacuum sucessfully.");
    } else {
        const QSqlError error = query.lastError();
        VLOG_ERROR(kNoPrefix, "[LocalService] Failed to vacuum a log database. path={} Massage={}({}).",
                   m_path.toStdString(), error.text().toStdString(), error.nativeErrorCode().toStdString());
    }
}

} // namespace Vantora::Core
