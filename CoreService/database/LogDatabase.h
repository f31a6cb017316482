#pragma once

#include "AuditLogTable.h"
#include "DeletedChannelTable.h"
#include "DeletedDeviceTable.h"
#include "EventLogTable.h"
#include "LogDatabaseException.h"
#include "SqliteDatabase.h"
#include "SystemLogTable.h"

#include <QString>

#include <atomic>
#include <string>
#include <vector>

namespace Vantora::Core {

// "log.sqlite": audit, event and system logs and the names of removed devices and
// channels, over the QtSql connection "LOG" in write-ahead-log mode. The tables are
// public; the owner drives them between Transaction and Commit, and calls Rollback when
// one of them throws LogDatabaseException. One owner, one thread at a time.
class LogDatabase : public SqliteDatabase<LogDatabase, LogDatabaseException> {
public:
    static const QString FILENAME;

    LogDatabase();

    // Creates the missing tables in one transaction, with the indexes of those made now. A
    // table that was there keeps the indexes it has: building one reads the whole table, which
    // the owner leaves to BuildIndex.
    bool CreateTable();
    // Gives back the space freed by removals; outside a transaction only. Never throws.
    void Vacuum();

    // Every index of the searches and the retention, in the order they are built.
    static std::vector<LogIndex> Indexes();
    // Those the file lacks; all of them when the file cannot be asked (the build then tells
    // why). Never throws.
    std::vector<LogIndex> MissingIndexes();

    enum class IndexBuild { Built, Stopped, Failed };
    // Builds one index in a transaction of its own on a connection of its own to the file at
    // `path`, so that this object's connection goes on answering searches meanwhile (in
    // write-ahead-log mode readers never wait for the writer), from the tables without the
    // index. The build holds the file's write lock: the owner keeps its writes back until it
    // returns. `stop` turning true interrupts it, or its wait for another connection's lock,
    // and its transaction rolls back: nothing of the index is left. `error` says why it failed
    // or stopped. Any thread; never throws.
    static IndexBuild BuildIndex(const QString& path, const LogIndex& index, const std::atomic<bool>& stop,
                                 std::string& error);

    AuditLogTable auditLogTable;
    EventLogTable eventLogTable;
    SystemLogTable systemLogTable;
    DeletedDeviceTable deletedDeviceTable;
    DeletedChannelTable deletedChannelTable;

private:
    friend class SqliteDatabase<LogDatabase, LogDatabaseException>;
};

} // namespace Vantora::Core
