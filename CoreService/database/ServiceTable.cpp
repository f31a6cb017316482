#include "ServiceTable.h"

#include "ManagementDatabaseException.h"
#include "SqlStatement.h"

#include "ManagementRecords.h"

namespace Vantora::Core {

using Exception = ManagementDatabaseException;

ServiceTable::ServiceTable(DatabaseConnection& database) : m_database(database) {}

void ServiceTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    Sql::CreateTable<Exception>(use.handle(), QStringLiteral("T_SERVICE"),
                                QStringLiteral("CREATE TABLE [T_SERVICE]( [SERVICE_ID] VARCHAR(40) NOT NULL PRIMARY KEY,"
                                               "[TYPE] INTEGER NOT NULL DEFAULT 0,[VERSION] VARCHAR(40),"
                                               "[OS_PLATFORM] VARCHAR(128),[OS_VERSION] VARCHAR(128))"));
}

void ServiceTable::Get(GetServiceInformationResponse& response) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Run<Exception>(query, QStringLiteral("SELECT * FROM [T_SERVICE]"));
    Sql::RequireColumns<Exception>(query, 5);
    while (query.next()) {
        response.serviceID = Sql::Out(query.value(0));
        response.type = query.value(1).toInt();
        response.version = Sql::Out(query.value(2));
        response.osPlatform = Sql::Out(query.value(3));
        response.osVersion = Sql::Out(query.value(4));
    }
}

void ServiceTable::Save(const GetServiceInformationResponse& response) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query,
                            QStringLiteral("INSERT OR REPLACE INTO [T_SERVICE] (SERVICE_ID,TYPE,VERSION,OS_PLATFORM,OS_VERSION)"
                                           " VALUES (?, ?, ?, ?, ?)"),
                            response.serviceID, static_cast<int>(response.type), response.version, response.osPlatform,
                            response.osVersion);
}

void ServiceTable::Remove(const std::string& serviceId) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_SERVICE] WHERE SERVICE_ID=?"), serviceId);
}

} // namespace Vantora::Core
