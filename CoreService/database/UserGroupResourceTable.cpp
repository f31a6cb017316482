#include "UserGroupResourceTable.h"

#include "ManagementDatabaseException.h"
#include "SqlStatement.h"

#include "Logging.h"

namespace Vantora::Core {

using Exception = ManagementDatabaseException;

namespace {
constexpr int kColumns = 5;
}

UserGroupResourceTable::UserGroupResourceTable(DatabaseConnection& database) : m_database(database) {}

void UserGroupResourceTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    Sql::CreateTable<Exception>(use.handle(), QStringLiteral("T_USER_GROUP_RESOURCE"),
                                QStringLiteral("CREATE TABLE [T_USER_GROUP_RESOURCE]("
                                               "[USER_GROUP_RESOURCE_ID] INTEGER PRIMARY KEY AUTOINCREMENT"
                                               ",[USER_GROUP_ID] VARCHAR(40) NOT NULL"
                                               ",[ITEM_TYPE] INTEGER NOT NULL DEFAULT 0"
                                               ",[ITEM_ID] VARCHAR(40)"
                                               ",[PARENT_ID] VARCHAR(40)"
                                               ")"));
}

void UserGroupResourceTable::Get(const std::string& userGroupId, UserGroup::Resource& resource) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("SELECT * FROM [T_USER_GROUP_RESOURCE] WHERE USER_GROUP_ID=?"),
                            userGroupId);
    Sql::RequireColumns<Exception>(query, kColumns);
    while (query.next()) {
        const std::string itemId = Sql::Out(query.value(3));
        switch (query.value(2).toInt()) {
        case ChannelResource:
            resource.devices[Sql::Out(query.value(4))].channels.insert(itemId);
            break;
        case WebpageResource:
            resource.webpages.push_back(itemId);
            break;
        case LayoutResource:
            resource.layouts.push_back(itemId);
            break;
        default:
            break;
        }
    }
}

void UserGroupResourceTable::GetDevices(const std::string& userGroupId,
                                        std::map<std::string, UserGroup::Resource::Device>& devices) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query,
                            QStringLiteral("SELECT * FROM [T_USER_GROUP_RESOURCE] WHERE USER_GROUP_ID=? AND ITEM_TYPE=?"),
                            userGroupId, static_cast<int>(ChannelResource));
    Sql::RequireColumns<Exception>(query, kColumns);
    while (query.next()) {
        devices[Sql::Out(query.value(4))].channels.insert(Sql::Out(query.value(3)));
    }
}

void UserGroupResourceTable::getItems(const std::string& userGroupId, UserGroupResourceType type,
                                      std::vector<std::string>& itemIds) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query,
                            QStringLiteral("SELECT * FROM [T_USER_GROUP_RESOURCE] WHERE USER_GROUP_ID=? AND ITEM_TYPE=?"),
                            userGroupId, static_cast<int>(type));
    Sql::RequireColumns<Exception>(query, kColumns);
    while (query.next()) {
        itemIds.push_back(Sql::Out(query.value(3)));
    }
}

void UserGroupResourceTable::GetWebpages(const std::string& userGroupId, std::vector<std::string>& webpageIds) {
    getItems(userGroupId, WebpageResource, webpageIds);
}

void UserGroupResourceTable::GetLayouts(const std::string& userGroupId, std::vector<std::string>& layoutIds) {
    getItems(userGroupId, LayoutResource, layoutIds);
}

void UserGroupResourceTable::Add(const std::string& userGroupId, const UserGroup::Resource& resource) {
    DatabaseConnection::Use use(m_database);
    for (const auto& [deviceId, device] : resource.devices) {
        for (const std::string& channelId : device.channels) {
            QSqlQuery query(use.handle());
            Sql::Execute<Exception>(query,
                                    QStringLiteral("INSERT INTO [T_USER_GROUP_RESOURCE] "
                                                   "(USER_GROUP_ID,ITEM_TYPE,ITEM_ID,PARENT_ID) VALUES (?, ?, ?, ?)"),
                                    userGroupId, static_cast<int>(ChannelResource), channelId, deviceId);
        }
    }
    const QString insert =
        QStringLiteral("INSERT INTO [T_USER_GROUP_RESOURCE] (USER_GROUP_ID,ITEM_TYPE,ITEM_ID) VALUES (?, ?, ?)");
    for (const std::string& webpageId : resource.webpages) {
        QSqlQuery query(use.handle());
        Sql::Execute<Exception>(query, insert, userGroupId, static_cast<int>(WebpageResource), webpageId);
    }
    for (const std::string& layoutId : resource.layouts) {
        VLOG_DEBUG(Sql::kTablePrefix, "UserGroupResourceTable::Add layout :{}", layoutId);
        QSqlQuery query(use.handle());
        Sql::Execute<Exception>(query, insert, userGroupId, static_cast<int>(LayoutResource), layoutId);
    }
}

void UserGroupResourceTable::Remove(const std::string& userGroupId) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_USER_GROUP_RESOURCE] WHERE USER_GROUP_ID=?"),
                            userGroupId);
}

template <class... Values>
void UserGroupResourceTable::removeReporting(const QString& select, const QString& remove,
                                             std::set<std::string>& userGroupIds, const Values&... values) {
    DatabaseConnection::Use use(m_database);
    {
        QSqlQuery query(use.handle());
        Sql::Execute<Exception>(query, select, values...);
        Sql::RequireColumns<Exception>(query, kColumns);
        while (query.next()) {
            userGroupIds.insert(Sql::Out(query.value(1)));
        }
    }
    if (userGroupIds.empty()) {
        return;
    }
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, remove, values...);
}

void UserGroupResourceTable::RemoveByItemID(const UserGroupResourceType& type, const std::string& itemId,
                                            std::set<std::string>& userGroupIds) {
    removeReporting(QStringLiteral("SELECT * FROM [T_USER_GROUP_RESOURCE] WHERE ITEM_TYPE=? AND ITEM_ID=?"),
                    QStringLiteral("DELETE FROM [T_USER_GROUP_RESOURCE] WHERE ITEM_TYPE=? AND ITEM_ID=?"), userGroupIds,
                    static_cast<int>(type), itemId);
}

void UserGroupResourceTable::RemoveByParentID(const std::string& parentId, std::set<std::string>& userGroupIds) {
    removeReporting(QStringLiteral("SELECT * FROM [T_USER_GROUP_RESOURCE] WHERE PARENT_ID=?"),
                    QStringLiteral("DELETE FROM [T_USER_GROUP_RESOURCE] WHERE PARENT_ID=?"), userGroupIds, parentId);
}

void UserGroupResourceTable::RemoveByChannelID(const std::string& deviceId, std::string channelId,
                                               std::set<std::string>& userGroupIds) {
    removeReporting(QStringLiteral("SELECT * FROM [T_USER_GROUP_RESOURCE] WHERE PARENT_ID=? AND ITEM_ID=?"),
                    QStringLiteral("DELETE FROM [T_USER_GROUP_RESOURCE] WHERE PARENT_ID=? AND ITEM_ID=?"), userGroupIds,
                    deviceId, channelId);
}

} // namespace Vantora::Core
