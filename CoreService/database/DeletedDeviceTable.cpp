/*
 * Keeps a record of removed devices in a table with one row per device id. Rows are written with
 * their creation time, loaded together into a map supplied by the caller, and purged by age. The
 * channels of these devices are not touched here; DeletedChannelTable holds them and has its own
 * purge.
 */
#include "DeletedDeviceTable.h"

#include "LogDatabaseException.h"
#include "SqlStatement.h"

#include "LogRecords.h"

namespace Vantora::Core {

using Exception = LogDatabaseException;

DeletedDeviceTable::DeletedDeviceTable(DatabaseConnection& database) : m_database(database) {}

void DeletedDeviceTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    Sql::CreateTable<Exception>(use.handle(), QStringLiteral("T_DELETED_DEVICE"),
                                QStringLiteral("CREATE TABLE [T_DELETED_DEVICE]([DEVICE_ID] VARCHAR(40) NOT NULL UNIQUE"
                                               " PRIMARY KEY ,[CREATE_TIME] INTEGER ,[MODEL] VARCHAR(128),[MAC] VARCHAR(128),"
                                               "[NAME] VARCHAR(128))"));
}

// The caller must pass a pointer that already holds a map: none is allocated here, and the first
// row dereferences it.
void DeletedDeviceTable::GetAll(std::shared_ptr<std::map<std::string, DeletedDevice>>& out) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Run<Exception>(query, QStringLiteral("SELECT * FROM [T_DELETED_DEVICE]"));
    // The fields below are read by position, so the count and order must match the CREATE TABLE
    // statement.
    Sql::RequireColumns<Exception>(query, 5);
    while (query.next()) {
        DeletedDevice device;
        device.deviceID = Sql::Out(query.value(0));
        device.createTime = query.value(1).toLongLong();
        device.model = Sql::Out(query.value(2));
        device.mac = Sql::Out(query.value(3));
        device.name = Sql::Out(query.value(4));
        out->emplace(device.deviceID, std::move(device));
    }
}

void DeletedDeviceTable::Save(const DeletedDevice& device) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    // A device saved again under the same id replaces its earlier row, creation time included, so
    // only the latest removal is kept.
    Sql::Execute<Exception>(query,
                            QStringLiteral("INSERT OR REPLACE INTO [T_DELETED_DEVICE] (DEVICE_ID,CREATE_TIME,MODEL,MAC,NAME)"
                                           " VALUES (?, ?, ?, ?, ?)"),
                            device.deviceID, static_cast<long long>(device.createTime), device.model, device.mac,
                            device.name);
}

// Deletes rows up to and including the given time. A row whose CREATE_TIME is NULL would stay,
// since a comparison with NULL is not true in SQL.
void DeletedDeviceTable::RemoveTo(std::int64_t time) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_DELETED_DEVICE] WHERE CREATE_TIME<=?"),
                            static_cast<long long>(time));
}

} // namespace Vantora::Core
