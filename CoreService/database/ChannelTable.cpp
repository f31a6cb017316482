#include "ChannelTable.h"

#include "ManagementDatabaseException.h"
#include "SqlStatement.h"

#include "Logging.h"

namespace Vantora::Core {

using Exception = ManagementDatabaseException;

ChannelTable::ChannelTable(DatabaseConnection& database) : m_database(database) {}

void ChannelTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    Sql::CreateTable<Exception>(use.handle(), QStringLiteral("T_CHANNEL"),
                                QStringLiteral("CREATE TABLE [T_CHANNEL]("
                                               "[DEVICE_ID] VARCHAR(40) NOT NULL,"
                                               "[CHANNEL_ID] VARCHAR(40) NOT NULL,"
                                               "[USE] BOOLEAN NULL DEFAULT 0,"
                                               "[NAME] TEXT,"
                                               "[HIGH_PROFILE_ID] TEXT,"
                                               "[LOW_PROFILE_ID] TEXT,"
                                               "[FISHEYE_DEWARP_ENABLE] BOOLEAN NULL DEFAULT 0,"
                                               "[PTZ_ENABLE] BOOLEAN NULL DEFAULT 0,"
                                               "[DB_FISHEYE_MOUNT] INTEGER"
                                               ",PRIMARY KEY(DEVICE_ID,CHANNEL_ID))"));
}

void ChannelTable::Get(const std::string& deviceID, std::map<std::string, Device::Device::Channel>& channels) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("SELECT * FROM [T_CHANNEL] WHERE DEVICE_ID=?"), deviceID);
    Sql::RequireColumns<Exception>(query, 9);
    while (query.next()) {
        Device::Device::Channel channel;
        channel.deviceID = Sql::Out(query.value(0));
        channel.channelID = Sql::Out(query.value(1));
        channel.use = query.value(2).toBool();
        channel.name = Sql::Out(query.value(3));
        channel.highProfile = Sql::Out(query.value(4));
        channel.lowProfile = Sql::Out(query.value(5));
        channel.fisheyeDewarpEnable = query.value(6).toBool();
        channel.ptzEnable = query.value(7).toBool();
        channel.fisheyeLensLocation = static_cast<decltype(channel.fisheyeLensLocation)>(query.value(8).toInt());
        channels.emplace(channel.channelID, std::move(channel));
    }
}

void ChannelTable::Save(const Device::Device::Channel& channel) {
    VLOG_INFO(Sql::kTablePrefix, "[T_CHANNEL] ChannelTable::Save device:{} -- channel:{}", channel.deviceID,
              channel.channelID);
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query,
                            QStringLiteral("INSERT OR REPLACE INTO [T_CHANNEL](DEVICE_ID,CHANNEL_ID,USE,NAME,HIGH_PROFILE_ID,"
                                           "LOW_PROFILE_ID,FISHEYE_DEWARP_ENABLE,PTZ_ENABLE,DB_FISHEYE_MOUNT)"
                                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                            channel.deviceID, channel.channelID, channel.use, channel.name, channel.highProfile,
                            channel.lowProfile, channel.fisheyeDewarpEnable, channel.ptzEnable,
                            static_cast<int>(channel.fisheyeLensLocation));
}

void ChannelTable::Remove(const std::string& deviceID) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_CHANNEL] WHERE DEVICE_ID=?"), deviceID);
}

void ChannelTable::Remove(const std::string& deviceID, const std::string& channelID) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_CHANNEL] WHERE DEVICE_ID=? AND CHANNEL_ID=?"), deviceID,
                            channelID);
}

} // namespace Vantora::Core
