#include "AuditLogTable.h"

#include "LogDatabaseException.h"
#include "SqlStatement.h"

#include "LogRecords.h"

namespace Vantora::Core {

using Exception = LogDatabaseException;

AuditLogTable::AuditLogTable(DatabaseConnection& database) : m_database(database) {}

bool AuditLogTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    return Sql::CreateTable<Exception>(
        use.handle(), QStringLiteral("T_AUDIT_LOG"),
        QStringLiteral("CREATE TABLE [T_AUDIT_LOG]( [AUDIT_LOG_ID] VARCHAR(40) PRIMARY KEY,"
                       "[SESSION_ID] VARCHAR(40) NOT NULL,[USERNAME] VARCHAR(40),[HOST] VARCHAR(128),"
                       "[ACTION_TYPE] VARCHAR(128),[CREATE_TIME] INTEGER,"
                       "[ITEM_TYPE] INTEGER NOT NULL DEFAULT 0,[ITEM_ID] VARCHAR(40),"
                       "[PARENT_ID] VARCHAR(40),[ACTION] TEXT)"));
}

const std::vector<LogIndex>& AuditLogTable::Indexes() {
    // The search and the retention read a time range, newest first.
    static const std::vector<LogIndex> indexes{
        {"IX_T_AUDIT_LOG_CREATE_TIME",
         "CREATE INDEX IF NOT EXISTS [IX_T_AUDIT_LOG_CREATE_TIME] ON [T_AUDIT_LOG](CREATE_TIME)"}};
    return indexes;
}

const char* AuditLogTable::SearchStatement() {
    return "SELECT * FROM [T_AUDIT_LOG] WHERE CREATE_TIME>=? AND CREATE_TIME<=? ORDER BY CREATE_TIME DESC, ROWID DESC";
}

void AuditLogTable::Get(std::int64_t from, std::int64_t to, std::shared_ptr<std::vector<AuditLog>>& out) {
    DatabaseConnection::Use use(m_database);
    NativeStatement query(use.handle(), SearchStatement());
    PrepareNative<Exception>(query);
    query.Rebind(static_cast<long long>(from), static_cast<long long>(to));
    RequireNativeColumns<Exception>(query, 10);
    while (NextNative<Exception>(query)) {
        AuditLog log;
        log.auditLogID = query.Text(0);
        log.sessionID = query.Text(1);
        log.userName = query.Text(2);
        log.host = query.Text(3);
        log.actionType = query.Text(4);
        log.createTime = query.Int64(5);
        log.itemType = query.Value(6).toInt();
        log.itemID = query.Text(7);
        log.parentID = query.Text(8);
        log.actionDetail = query.Text(9);
        out->push_back(std::move(log));
    }
}

void AuditLogTable::Save(const AuditLog& log) {
    Inserter(*this).Save(log);
}

AuditLogTable::Inserter::Inserter(AuditLogTable& table)
    : m_use(table.m_database),
      m_statement(m_use.handle(), "INSERT OR REPLACE INTO [T_AUDIT_LOG] (AUDIT_LOG_ID,SESSION_ID,USERNAME,HOST,"
                                  "ACTION_TYPE,CREATE_TIME,ITEM_TYPE,ITEM_ID,PARENT_ID,ACTION)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)") {
    PrepareNative<Exception>(m_statement);
}

void AuditLogTable::Inserter::Save(const AuditLog& log) {
    m_statement.Rebind(log.auditLogID, log.sessionID, log.userName, log.host, log.actionType,
                       static_cast<long long>(log.createTime), static_cast<unsigned int>(log.itemType), log.itemID,
                       log.parentID, log.actionDetail);
    RunNative<Exception>(m_statement);
}

void AuditLogTable::RemoveTo(std::int64_t time) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_AUDIT_LOG] WHERE CREATE_TIME<=?"),
                            static_cast<long long>(time));
}

} // namespace Vantora::Core
