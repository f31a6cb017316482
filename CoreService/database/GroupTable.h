#pragma once

#include "DatabaseConnection.h"

#include <map>
#include <string>
#include <vector>

namespace Vantora::Core {

struct Group;

// T_GROUP: the folders of the resource tree and their parent links.
class GroupTable {
public:
    explicit GroupTable(DatabaseConnection& database);

    void CreateTable();
    // One group per row (an id already in the map is left unchanged), without items.
    void GetAll(std::map<std::string, Group>& groups);
    // Appends every descendant of the group, each after its own descendants. Parent links
    // that form a cycle are followed once: every group is listed at most once and the
    // walk always ends (the given group itself is never listed).
    void GetChildrenByBottomUpOrder(const std::string& groupId, std::vector<std::string>& childIds);
    void Save(const Group& group);
    void Remove(const std::string& groupId);

private:
    std::vector<std::string> children(QSqlDatabase& database, const std::string& groupId);

    DatabaseConnection& m_database;
};

} // namespace Vantora::Core
