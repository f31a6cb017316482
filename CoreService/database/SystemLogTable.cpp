#include "SystemLogTable.h"

#include "EventLogTable.h"
#include "LogDatabaseException.h"
#include "LogTableQuery.h"
#include "SqlStatement.h"

#include "ServiceRequests.h"

namespace Vantora::Core {

using Exception = LogDatabaseException;

SystemLogTable::SystemLogTable(DatabaseConnection& database) : m_database(database) {}

void SystemLogTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    Sql::CreateTable<Exception>(use.handle(), QStringLiteral("T_SYSTEM_LOG"),
                                QStringLiteral("CREATE TABLE [T_SYSTEM_LOG]( [SYSTEM_LOG_ID] VARCHAR(40) PRIMARY KEY,"
                                               "[CREATE_TIME] INTEGER,[DEVICE_TIME] INTEGER,[TYPE] VARCHAR(128),"
                                               "[IS_SERVICE] BOOLEAN NOT NULL DEFAULT 0, [DEVICE_ID] VARCHAR(40),"
                                               " [IS_START] BOOLEAN NOT NULL DEFAULT 1,[PARAMETERS] TEXT)"));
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

void SystemLogTable::Get(const std::shared_ptr<GetSystemLogRequest>& request,
                         std::shared_ptr<std::vector<EventLog>>& logs) {
    // Only placeholders go into the text; every request value is bound below, in order.
    const bool byType = !request->allEvent && !request->events.empty();
    const bool byDevice = !request->allDevice && !request->deviceIDs.empty();
    const std::vector<std::string>* types = byType ? &request->events : nullptr;
    QString statement = LogTableQuery::SelectTimeRange(QStringLiteral("T_SYSTEM_LOG"), types);
    if (byDevice) {
        statement += QStringLiteral(" AND (DEVICE_ID IN (") + LogTableQuery::Marks(request->deviceIDs.size()) +
                     QLatin1Char(')') + (request->includeService ? QStringLiteral(" OR IS_SERVICE=1)") : QStringLiteral(")"));
    }
    statement += QStringLiteral(" ORDER BY CREATE_TIME DESC, ROWID DESC");

    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Prepare<Exception>(query, statement);
    LogTableQuery::BindTimeRange(query, request->from, request->to, types);
    if (byDevice) {
        for (const std::string& deviceID : request->deviceIDs) {
            Sql::Bind(query, deviceID);
        }
    }
    Sql::Exec<Exception>(query);
    Sql::RequireColumns<Exception>(query, 8);
    while (query.next()) {
        EventLog log;
        LogTableQuery::ReadSharedColumns(query, log);
        if (query.value(4).toBool()) {
            log.isService = true;
        } else {
            log.isDevice = true;
            log.deviceID = Sql::Out(query.value(5));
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
