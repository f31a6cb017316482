/*
 * Stores the channels of removed devices, one row per pair of device and channel. Saving stamps a
 * row with a creation time, reading collects one device's rows into a map, and purging deletes by
 * that time. Each database method opens its own DatabaseConnection::Use, so the only thing shared
 * between calls is the connection.
 */
#include "DeletedChannelTable.h"

#include "LogDatabaseException.h"
#include "SqlStatement.h"

#include "Logging.h"

namespace Vantora::Core {

using Exception = LogDatabaseException;

DeletedChannelTable::DeletedChannelTable(DatabaseConnection& database) : m_database(database) {}

void DeletedChannelTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    // Get reads SELECT * by position, so the column order here must match its indexes: 0 device, 1
    // channel, 2 time (not read), 3 name.
    Sql::CreateTable<Exception>(use.handle(), QStringLiteral("T_DELETED_CHANNEL"),
                                QStringLiteral("CREATE TABLE [T_DELETED_CHANNEL]([DEVICE_ID] VARCHAR(40) NOT NULL,"
                                               "[CHANNEL_ID] VARCHAR(40) NOT NULL,[CREATE_TIME] INTEGER ,[NAME] VARCHAR(128),"
                                               "PRIMARY KEY(DEVICE_ID,CHANNEL_ID))"));
}

void DeletedChannelTable::Get(const std::string& deviceID, std::map<std::string, DeletedDevice::Channel>& out) {
    DatabaseConnection::Use use(m_database);
    // Declared after use, so the query is destroyed first, while use still exists.
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("SELECT * FROM [T_DELETED_CHANNEL] WHERE DEVICE_ID=?"), deviceID);
    Sql::RequireColumns<Exception>(query, 4);
    while (query.next()) {
        DeletedDevice::Channel channel;
        channel.deviceID = Sql::Out(query.value(0));
        channel.channelID = Sql::Out(query.value(1));
        channel.name = Sql::Out(query.value(3));
        // The key is copied before the channel is moved from, because a pair initializes first
        // before second.
        out.emplace(channel.channelID, std::move(channel));
    }
}

void DeletedChannelTable::Save(std::int64_t createTime, const DeletedDevice::Channel& channel) {
    VLOG_INFO(Sql::kTablePrefix, "[T_DELETED_CHANNEL] ChannelTable::Save device:{} -- channel:{}", channel.deviceID,
              channel.channelID);
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    // Saving the same device and channel again replaces the whole row, including CREATE_TIME,
    // which postpones its removal by RemoveTo if the new time is later.
    Sql::Execute<Exception>(query,
                            QStringLiteral("INSERT OR REPLACE INTO [T_DELETED_CHANNEL] (DEVICE_ID,CHANNEL_ID,CREATE_TIME,NAME)"
                                           " VALUES (?, ?, ?, ?)"),
                            channel.deviceID, channel.channelID, static_cast<long long>(createTime), channel.name);
}

// The bound is inclusive: with time 100, rows stamped 99 and 100 go and 101 stays.
void DeletedChannelTable::RemoveTo(std::int64_t time) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_DELETED_CHANNEL] WHERE CREATE_TIME<=?"),
                            static_cast<long long>(time));
}

} // namespace Vantora::Core
