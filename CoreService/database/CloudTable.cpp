#include "CloudTable.h"

#include "ManagementDatabaseException.h"
#include "SqlStatement.h"

#include "ManagementRecords.h"

namespace Vantora::Core {

using Exception = ManagementDatabaseException;

CloudTable::CloudTable(DatabaseConnection& database, SecretCipher& cipher) : m_database(database), m_cipher(cipher) {}

void CloudTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    Sql::CreateTable<Exception>(use.handle(), QStringLiteral("T_CLOUD"),
                                QStringLiteral("CREATE TABLE [T_CLOUD]("
                                               "[CLOUD_ID] VARCHAR(40) NOT NULL PRIMARY KEY,"
                                               "[USERNAME] VARCHAR(128),"
                                               "[PASSWORD] VARCHAR(128))"));
}

void CloudTable::Get(GetCloudInformationResponse& response) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Run<Exception>(query, QStringLiteral("SELECT * FROM [T_CLOUD]"));
    Sql::RequireColumns<Exception>(query, 3);
    while (query.next()) {
        response.cloudID = Sql::Out(query.value(0));
        response.userName = Sql::Out(query.value(1));
        response.password = m_cipher.OpenOrEmpty(query.value(2).toByteArray());
    }
}

void CloudTable::Save(const GetCloudInformationResponse& response) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    // The service has one cloud account: the row of an earlier account goes with this save.
    Sql::Run<Exception>(query, QStringLiteral("DELETE FROM [T_CLOUD]"));
    Sql::Execute<Exception>(query,
                            QStringLiteral("INSERT OR REPLACE INTO [T_CLOUD] (CLOUD_ID,USERNAME,PASSWORD) VALUES (?, ?, ?)"),
                            response.cloudID, response.userName, m_cipher.Seal(response.password));
}

void CloudTable::Remove(const std::string& cloudID) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_CLOUD] WHERE CLOUD_ID=?"), cloudID);
}

} // namespace Vantora::Core
