#pragma once

#include "AuditLogTable.h"
#include "DatabaseConnection.h"
#include "DeletedChannelTable.h"
#include "DeletedDeviceTable.h"
#include "EventLogTable.h"
#include "SystemLogTable.h"

#include <QString>

namespace Vantora::Core {

// "log.sqlite": audit, event and system logs and the names of removed devices and
// channels, over the QtSql connection "LOG" in write-ahead-log mode. The tables are
// public; the owner drives them between Transaction and Commit, and calls Rollback when
// one of them throws LogDatabaseException. One owner, one thread at a time.
class LogDatabase {
public:
    static const QString FILENAME;

    LogDatabase();
    ~LogDatabase();
    LogDatabase(const LogDatabase&) = delete;
    LogDatabase& operator=(const LogDatabase&) = delete;

    bool Open(const QString& folder);
    bool CreateTable();
    void CreateVersionTable();
    void Close();
    void Transaction();
    void Commit();
    // Never throws; a refusal is logged.
    void Rollback();
    // Returns the space freed by removals; outside a transaction only. Never throws.
    void Vacuum();

    const QString& Path() const { return m_path; }

private:
    QString m_path;
    DatabaseConnection m_database;

public:
    AuditLogTable auditLogTable;
    EventLogTable eventLogTable;
    SystemLogTable systemLogTable;
    DeletedDeviceTable deletedDeviceTable;
    DeletedChannelTable deletedChannelTable;
};

} // namespace Vantora::Core
