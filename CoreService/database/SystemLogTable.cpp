#include "SystemLogTable.h"

#include "EventLogTable.h"
#include "LogDatabaseException.h"
#include "LogTableQuery.h"
#include "SqlStatement.h"

#include "ServiceRequests.h"

namespace Vantora::Core {

using Exception = LogDatabaseException;

SystemLogTable::SystemLogTable(DatabaseConnection& database) : m_database(database) {}

bool SystemLogTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    return Sql::CreateTable<Exception>(
        use.handle(), QStringLiteral("T_SYSTEM_LOG"),
        QStringLiteral("CREATE TABLE [T_SYSTEM_LOG]( [SYSTEM_LOG_ID] VARCHAR(40) PRIMARY KEY,"
                       "[CREATE_TIME] INTEGER,[DEVICE_TIME] INTEGER,[TYPE] VARCHAR(128),"
                       "[IS_SERVICE] BOOLEAN NOT NULL DEFAULT 0, [DEVICE_ID] VARCHAR(40),"
                       " [IS_START] BOOLEAN NOT NULL DEFAULT 1,[PARAMETERS] TEXT)"));
}

const std::vector<LogIndex>& SystemLogTable::Indexes() {
    // The searches and the retention read a time range, newest first; the device filter
    // reads each chosen device's range.
    static const std::vector<LogIndex> indexes{
        {"IX_T_SYSTEM_LOG_CREATE_TIME",
         "CREATE INDEX IF NOT EXISTS [IX_T_SYSTEM_LOG_CREATE_TIME] ON [T_SYSTEM_LOG](CREATE_TIME)"},
        {"IX_T_SYSTEM_LOG_DEVICE",
         "CREATE INDEX IF NOT EXISTS [IX_T_SYSTEM_LOG_DEVICE] ON [T_SYSTEM_LOG](DEVICE_ID,CREATE_TIME)"}};
    return indexes;
}

void SystemLogTable::Save(const EventLog& log) {
    Inserter(*this).Save(log);
}

SystemLogTable::Inserter::Inserter(SystemLogTable& table)
    : m_use(table.m_database),
      m_statement(m_use.handle(), "INSERT INTO [T_SYSTEM_LOG] (SYSTEM_LOG_ID,CREATE_TIME,DEVICE_TIME,TYPE,"
                                  "IS_SERVICE,DEVICE_ID,IS_START,PARAMETERS) VALUES (?, ?, ?, ?, ?, ?, ?, ?)") {
    PrepareNative<Exception>(m_statement);
}

void SystemLogTable::Inserter::Save(const EventLog& log) {
    m_parameters = EventLogTable::WriteParameters(log.parameters, false);
    m_statement.Rebind(log.eventLogID, static_cast<long long>(log.serviceUtcTimeMsec),
                       static_cast<long long>(log.deviceUtcTimeMsec), log.type, log.isService, log.deviceID,
                       log.isStart, m_parameters);
    RunNative<Exception>(m_statement);
}

std::string SystemLogTable::SearchStatement(const GetSystemLogRequest& request) {
    const bool byType = !request.allEvent && !request.events.empty();
    const bool byDevice = !request.allDevice && !request.deviceIDs.empty();
    std::string statement = LogTableQuery::SelectTimeRange("T_SYSTEM_LOG", byType ? &request.events : nullptr);
    if (byDevice) {
        statement += " AND (DEVICE_ID IN (" + LogTableQuery::Marks(request.deviceIDs.size()) + ")" +
                     (request.includeService ? " OR IS_SERVICE=1)" : ")");
    }
    return statement + " ORDER BY CREATE_TIME DESC, ROWID DESC";
}

void SystemLogTable::Get(const std::shared_ptr<GetSystemLogRequest>& request,
                         std::shared_ptr<std::vector<EventLog>>& logs) {
    // Only placeholders go into the text; every request value is bound below, in order.
    const bool byType = !request->allEvent && !request->events.empty();
    const bool byDevice = !request->allDevice && !request->deviceIDs.empty();

    DatabaseConnection::Use use(m_database);
    NativeStatement query(use.handle(), SearchStatement(*request));
    PrepareNative<Exception>(query);
    int position = LogTableQuery::BindTimeRange(query, request->from, request->to, byType ? &request->events : nullptr);
    if (byDevice) {
        for (const std::string& deviceID : request->deviceIDs) {
            query.Bind(position++, deviceID);
        }
    }
    RequireNativeColumns<Exception>(query, 8);
    while (NextNative<Exception>(query)) {
        EventLog log;
        LogTableQuery::ReadSharedColumns(query, log);
        if (query.Flag(4)) {
            log.isService = true;
        } else {
            log.isDevice = true;
            log.deviceID = query.Text(5);
        }
        logs->push_back(std::move(log));
    }
}

void SystemLogTable::RemoveTo(long long time) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_SYSTEM_LOG] WHERE CREATE_TIME<=?"), time);
}

} // namespace Vantora::Core
