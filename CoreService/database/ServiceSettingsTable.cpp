#include "ServiceSettingsTable.h"

#include "ManagementDatabaseException.h"
#include "SqlStatement.h"

#include "ConstantTables.h"

namespace Vantora::Core {

using Exception = ManagementDatabaseException;

ServiceSettingsTable::ServiceSettingsTable(DatabaseConnection& database) : m_database(database) {}

void ServiceSettingsTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    if (Sql::CreateTable<Exception>(use.handle(), QStringLiteral("T_SERVICE_SETTINGS"),
                                    QStringLiteral("CREATE TABLE [T_SERVICE_SETTINGS]( [KEY] VARCHAR(40) NOT NULL PRIMARY KEY,"
                                                   "[VALUE] TEXT)"))) {
        Save({{LOG_RETENTION_TIME_DAY, "30"}});
    }
}

void ServiceSettingsTable::Get(std::map<std::string, std::string>& settings) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Run<Exception>(query, QStringLiteral("SELECT * FROM [T_SERVICE_SETTINGS]"));
    Sql::RequireColumns<Exception>(query, 2);
    while (query.next()) {
        settings.emplace(Sql::Out(query.value(0)), Sql::Out(query.value(1)));
    }
}

void ServiceSettingsTable::Save(const std::map<std::string, std::string>& settings) {
    DatabaseConnection::Use use(m_database);
    for (const auto& [key, value] : settings) {
        QSqlQuery query(use.handle());
        Sql::Execute<Exception>(query, QStringLiteral("INSERT OR REPLACE INTO [T_SERVICE_SETTINGS] (KEY,VALUE) VALUES (?, ?)"),
                                key, value);
    }
}

void ServiceSettingsTable::Remove(const std::string& key) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_SERVICE_SETTINGS] WHERE KEY=?"), key);
}

} // namespace Vantora::Core
