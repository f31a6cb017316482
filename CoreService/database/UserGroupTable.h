#pragma once

#include "DatabaseConnection.h"

#include <map>
#include <string>

namespace Vantora::Core {

struct UserGroup;

// T_USER_GROUP: user groups with their permission flags; their resources live in
// T_USER_GROUP_RESOURCE.
class UserGroupTable {
public:
    explicit UserGroupTable(DatabaseConnection& database);

    void CreateTable();
    // One group per row (an id already in the map is left unchanged), resources absent.
    void GetAll(std::map<std::string, UserGroup>& userGroups);
    void Save(const UserGroup& userGroup);
    void Remove(const std::string& userGroupId);

private:
    DatabaseConnection& m_database;
};

} // namespace Vantora::Core
