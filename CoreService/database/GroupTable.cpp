/*
 * Stores the folder tree as rows that each name their parent, and reads it back either whole or as
 * the descendants of one folder. The tree lives in those parent links alone: the schema puts no
 * foreign key on them, and saving or removing touches one row at a time. To delete a whole branch,
 * take the bottom-up list first, then remove those ids and the folder itself.
 */
#include "GroupTable.h"

#include "ManagementDatabaseException.h"
#include "SqlStatement.h"

#include "ManagementRecords.h"

#include <set>

namespace Vantora::Core {

using Exception = ManagementDatabaseException;

GroupTable::GroupTable(DatabaseConnection& database) : m_database(database) {}

void GroupTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    Sql::CreateTable<Exception>(use.handle(), QStringLiteral("T_GROUP"),
                                QStringLiteral("CREATE TABLE [T_GROUP] (            [GROUP_ID] VARCHAR(40) PRIMARY KEY"
                                               "            ,[NAME] TEXT             ,[PARENT_GROUP_ID] VARCHAR(40)"
                                               "            )"));
}

void GroupTable::GetAll(std::map<std::string, Group>& groups) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Run<Exception>(query, QStringLiteral("SELECT * FROM [T_GROUP]"));
    Sql::RequireColumns<Exception>(query, 3);
    while (query.next()) {
        Group group;
        group.groupID = Sql::Out(query.value(0));
        group.name = Sql::Out(query.value(1));
        group.parentGroupID = Sql::Out(query.value(2));
        // An id already present keeps its old entry. The key is copied before the group is moved
        // from, because the map's pair builds its first member before its second.
        groups.emplace(group.groupID, std::move(group));
    }
}

std::vector<std::string> GroupTable::children(QSqlDatabase& database, const std::string& groupId) {
    QSqlQuery query(database);
    Sql::Execute<Exception>(query, QStringLiteral("SELECT * FROM [T_GROUP]                    WHERE PARENT_GROUP_ID=?"),
                            groupId);
    Sql::RequireColumns<Exception>(query, 3);
    std::vector<std::string> ids;
    while (query.next()) {
        ids.push_back(Sql::Out(query.value(0)));
    }
    return ids;
}

// With B and C under A, and D under B, asking for A appends D, B, C. It runs one query for A and
// one for each group listed.
void GroupTable::GetChildrenByBottomUpOrder(const std::string& groupId, std::vector<std::string>& childIds) {
    DatabaseConnection::Use use(m_database);
    // Depth first with an explicit stack, so that neither a cycle nor a deep chain of
    // stored links can exhaust the call stack.
    struct Level {
        std::vector<std::string> children;
        std::size_t next = 0;
    };
    std::set<std::string> visited{groupId};
    std::vector<Level> stack;
    stack.push_back(Level{children(use.handle(), groupId)});
    while (!stack.empty()) {
        // Not to be used after the push_back below, which may move the levels to new storage.
        Level& level = stack.back();
        if (level.next == level.children.size()) {
            stack.pop_back();
            if (!stack.empty()) {
                Level& parent = stack.back();
                // The parent's next still points at the child whose level has just ended, so the
                // child is listed here, after its descendants, and only then stepped over.
                childIds.push_back(parent.children[parent.next++]);
            }
            continue;
        }
        const std::string child = level.children[level.next];
        if (!visited.insert(child).second) {
            ++level.next; // already listed, or an ancestor on a cycle
            continue;
        }
        stack.push_back(Level{children(use.handle(), child)});
    }
}

void GroupTable::Save(const Group& group) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query,
                            QStringLiteral("INSERT OR REPLACE INTO [T_GROUP]            (GROUP_ID,NAME,PARENT_GROUP_ID)"
                                           "            VALUES (?, ?, ?)"),
                            group.groupID, group.name, group.parentGroupID);
}

void GroupTable::Remove(const std::string& groupId) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_GROUP] WHERE GROUP_ID=?"), groupId);
}

} // namespace Vantora::Core
