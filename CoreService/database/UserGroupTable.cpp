#include "UserGroupTable.h"

#include "ManagementDatabaseException.h"
#include "SqlStatement.h"

#include "ManagementRecords.h"

namespace Vantora::Core {

using Exception = ManagementDatabaseException;

UserGroupTable::UserGroupTable(DatabaseConnection& database) : m_database(database) {}

void UserGroupTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    Sql::CreateTable<Exception>(
        use.handle(), QStringLiteral("T_USER_GROUP"),
        QStringLiteral("CREATE TABLE [T_USER_GROUP](                 [USER_GROUP_ID] VARCHAR(40) NOT NULL UNIQUE PRIMARY KEY"
                       "                ,[NAME] TEXT                ,[IS_ADMIN_GROUP]BOOLEAN NOT NULL DEFAULT 0"
                       "                 ,[PLAYBACK]BOOLEAN NOT NULL DEFAULT 0                 ,[EXPORT_VIDEO]BOOLEAN NOT NULL DEFAULT 0"
                       "                 ,[PTZ_CONTROL]BOOLEAN NOT NULL DEFAULT 0                 ,[DEVICE_CONTROL]BOOLEAN NOT NULL DEFAULT 0"
                       "                 ,[CAPTURE_LOCAL_RECORDING]BOOLEAN NOT NULL DEFAULT 0                 ,[AUDIO]BOOLEAN NOT NULL DEFAULT 0"
                       "                 ,[MIC]BOOLEAN NOT NULL DEFAULT 0                 ,[ACCESS_ALL_RESOURCE]BOOLEAN NOT NULL DEFAULT 0"
                       "                 )"));
}

void UserGroupTable::GetAll(std::map<std::string, UserGroup>& userGroups) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Run<Exception>(query, QStringLiteral("SELECT * FROM [T_USER_GROUP]"));
    Sql::RequireColumns<Exception>(query, 11);
    while (query.next()) {
        UserGroup group;
        group.userGroupID = Sql::Out(query.value(0));
        group.name = Sql::Out(query.value(1));
        group.permission.isAdminGroup = query.value(2).toBool();
        group.permission.playback = query.value(3).toBool();
        group.permission.exportVideo = query.value(4).toBool();
        group.permission.ptzControl = query.value(5).toBool();
        group.permission.deviceControl = query.value(6).toBool();
        group.permission.localRecording = query.value(7).toBool();
        group.permission.audio = query.value(8).toBool();
        group.permission.mic = query.value(9).toBool();
        group.accessAllResources = query.value(10).toBool();
        userGroups.emplace(group.userGroupID, std::move(group));
    }
}

void UserGroupTable::Save(const UserGroup& userGroup) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    const auto& p = userGroup.permission;
    Sql::Execute<Exception>(
        query,
        QStringLiteral("INSERT OR REPLACE INTO [T_USER_GROUP]             (USER_GROUP_ID,NAME,IS_ADMIN_GROUP,PLAYBACK,"
                       "EXPORT_VIDEO,PTZ_CONTROL,DEVICE_CONTROL,CAPTURE_LOCAL_RECORDING,AUDIO,MIC,ACCESS_ALL_RESOURCE)"
                       "             VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        userGroup.userGroupID, userGroup.name, p.isAdminGroup, p.playback, p.exportVideo, p.ptzControl,
        p.deviceControl, p.localRecording, p.audio, p.mic, userGroup.accessAllResources);
}

void UserGroupTable::Remove(const std::string& userGroupId) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_USER_GROUP] WHERE USER_GROUP_ID=?"), userGroupId);
}

} // namespace Vantora::Core
