#pragma once

#include "DatabaseConnection.h"

#include "ManagementRecords.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Vantora::Core {

// T_USER_GROUP_RESOURCE: one row per channel, webpage or layout that a user group may use.
// The removals by resource report the groups that lost a row.
class UserGroupResourceTable {
public:
    enum UserGroupResourceType { ChannelResource = 0, WebpageResource = 1, LayoutResource = 2 };

    explicit UserGroupResourceTable(DatabaseConnection& database);

    void CreateTable();
    void Get(const std::string& userGroupId, UserGroup::Resource& resource);
    void GetDevices(const std::string& userGroupId, std::map<std::string, UserGroup::Resource::Device>& devices);
    void GetWebpages(const std::string& userGroupId, std::vector<std::string>& webpageIds);
    void GetLayouts(const std::string& userGroupId, std::vector<std::string>& layoutIds);
    void Add(const std::string& userGroupId, const UserGroup::Resource& resource);
    void Remove(const std::string& userGroupId);
    void RemoveByItemID(const UserGroupResourceType& type, const std::string& itemId, std::set<std::string>& userGroupIds);
    void RemoveByParentID(const std::string& parentId, std::set<std::string>& userGroupIds);
    void RemoveByChannelID(const std::string& deviceId, std::string channelId, std::set<std::string>& userGroupIds);

private:
    void getItems(const std::string& userGroupId, UserGroupResourceType type, std::vector<std::string>& itemIds);
    template <class... Values>
    void removeReporting(const QString& select, const QString& remove, std::set<std::string>& userGroupIds,
                         const Values&... values);

    DatabaseConnection& m_database;
};

} // namespace Vantora::Core
