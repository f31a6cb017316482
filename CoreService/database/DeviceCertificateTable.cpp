/*
 * Maps device ids to certificate fingerprints in a table of their own, with at most one
 * fingerprint per device. The whole table is loaded into a map, while changes are written one
 * device at a time.
 */
#include "DeviceCertificateTable.h"

#include "ManagementDatabaseException.h"
#include "SqlStatement.h"

namespace Vantora::Core {

using Exception = ManagementDatabaseException;

DeviceCertificateTable::DeviceCertificateTable(DatabaseConnection& database) : m_database(database) {}

void DeviceCertificateTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    Sql::CreateTable<Exception>(use.handle(), QStringLiteral("T_DEVICE_CERTIFICATE"),
                                QStringLiteral("CREATE TABLE [T_DEVICE_CERTIFICATE]("
                                               "[DEVICE_ID] VARCHAR(40) NOT NULL PRIMARY KEY,"
                                               "[FINGERPRINT] VARCHAR(64) NOT NULL)"));
}

// Rows overwrite entries already in the map, while entries for devices without a row stay as they
// are.
void DeviceCertificateTable::GetAll(std::map<std::string, std::string>& fingerprints) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    // The columns are named, so the indexes below follow this list and not the order in the table.
    Sql::Run<Exception>(query, QStringLiteral("SELECT DEVICE_ID, FINGERPRINT FROM [T_DEVICE_CERTIFICATE]"));
    Sql::RequireColumns<Exception>(query, 2);
    while (query.next()) {
        fingerprints[Sql::Out(query.value(0))] = Sql::Out(query.value(1));
    }
}

void DeviceCertificateTable::Save(const std::string& deviceID, const std::string& fingerprint) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    // DEVICE_ID is the primary key, so a new fingerprint replaces the device's old one.
    Sql::Execute<Exception>(
        query, QStringLiteral("INSERT OR REPLACE INTO [T_DEVICE_CERTIFICATE](DEVICE_ID,FINGERPRINT) VALUES (?, ?)"),
        deviceID, fingerprint);
}

// An id without a row deletes nothing and is not an SQL error.
void DeviceCertificateTable::Remove(const std::string& deviceID) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_DEVICE_CERTIFICATE] WHERE DEVICE_ID=?"), deviceID);
}

} // namespace Vantora::Core
