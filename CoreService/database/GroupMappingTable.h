#pragma once

#include "DatabaseConnection.h"

#include "ManagementRecords.h"

#include <map>
#include <string>
#include <vector>

namespace Vantora::Core {

// T_GROUP_MAPPING: which camera channel or webpage sits in which resource group. The table
// has no key: adding an item twice stores two rows.
class GroupMappingTable {
public:
    explicit GroupMappingTable(DatabaseConnection& database);

    void CreateTable();
    void GetAll(std::map<std::string, std::map<std::string, Group::MappingItem>>& itemsByGroup,
                std::map<std::string, std::string>& groupByItem);
    void Get(const std::string& groupId, std::vector<Group::MappingItem>& items);
    void Add(const std::string& groupId, const std::string& itemId, Group::MappingType type);
    void Update(const std::string& fromGroupId, const std::string& toGroupId, const std::string& itemId);
    void Remove(const std::string& groupId, const std::string& itemId);
    // Removes the item (a channel item id or a webpage id) from every group.
    void RemoveChannel(const std::string& itemId);
    void RemoveAll(const std::string& groupId);

private:
    DatabaseConnection& m_database;
};

} // namespace Vantora::Core
