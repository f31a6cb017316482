#pragma once

#include "AuditLogTable.h"
#include "DeletedChannelTable.h"
#include "DeletedDeviceTable.h"
#include "EventLogTable.h"
#include "LogDatabaseException.h"
#include "SqliteDatabase.h"
#include "SystemLogTable.h"

#include <QString>

namespace Vantora::Core {

// "log.sqlite": audit, event and system logs and the names of removed devices and
// channels, over the QtSql connection "LOG" in write-ahead-log mode. The tables are
// public; the owner drives them between Transaction and Commit, and calls Rollback when
// one of them throws LogDatabaseException. One owner, one thread at a time.
class LogDatabase : public SqliteDatabase<LogDatabase, LogDatabaseException> {
public:
    static const QString FILENAME;

    LogDatabase();

    // Creates the missing tables and indexes in one transaction.
    bool CreateTable();
    // Gives back the space freed by removals; outside a transaction only. Never throws.
    void Vacuum();

    AuditLogTable auditLogTable;
    EventLogTable eventLogTable;
    SystemLogTable systemLogTable;
    DeletedDeviceTable deletedDeviceTable;
    DeletedChannelTable deletedChannelTable;

private:
    friend class SqliteDatabase<LogDatabase, LogDatabaseException>;
    // A file that holds the version table gets the indexes it lacks; a refusal is logged and
    // the file used as it is.
    bool OpenExisting();
    void CreateIndexes();
};

} // namespace Vantora::Core
