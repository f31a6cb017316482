/*
 * Records which items belong to which group, one row in T_GROUP_MAPPING for each pair of group and
 * item, with the item's type. The table has no key, so the code itself keeps a pair from being
 * stored twice: Add deletes the pair before it inserts it. The remaining methods move, remove or
 * read rows by group, by item or by both.
 */
#include "GroupMappingTable.h"

#include "ManagementDatabaseException.h"
#include "SqlStatement.h"

namespace Vantora::Core {

using Exception = ManagementDatabaseException;

namespace {

// Leaves column 0, the group, to the caller. ITEM_TYPE holds the number of the enumerator, so
// renumbering MappingType would change the meaning of rows already stored.
Group::MappingItem ReadItem(const QSqlQuery& query) {
    Group::MappingItem item;
    item.id = Sql::Out(query.value(1));
    item.mappingType = static_cast<Group::MappingType>(query.value(2).toInt());
    return item;
}

} // namespace

GroupMappingTable::GroupMappingTable(DatabaseConnection& database) : m_database(database) {}

// CHANNEL_ID holds the id of an item of any mapping type, not only of channels; ITEM_TYPE tells
// them apart.
void GroupMappingTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    Sql::CreateTable<Exception>(use.handle(), QStringLiteral("T_GROUP_MAPPING"),
                                QStringLiteral("CREATE TABLE [T_GROUP_MAPPING] ([GROUP_ID] VARCHAR(40), [CHANNEL_ID] TEXT,"
                                               " [ITEM_TYPE] INTEGER NOT NULL DEFAULT 0)"));
}

// Fills two views of the same rows, from group to items and from item to group. Neither map is
// cleared first.
void GroupMappingTable::GetAll(std::map<std::string, std::map<std::string, Group::MappingItem>>& itemsByGroup,
                               std::map<std::string, std::string>& groupByItem) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Run<Exception>(query, QStringLiteral("SELECT * FROM [T_GROUP_MAPPING]"));
    Sql::RequireColumns<Exception>(query, 3);
    while (query.next()) {
        const std::string groupId = Sql::Out(query.value(0));
        Group::MappingItem item = ReadItem(query);
        // Keeps the first group read for an item. If "c1" has rows in groups A and B, read in that
        // order, groupByItem gives A while itemsByGroup lists it under both.
        groupByItem.emplace(item.id, groupId);
        itemsByGroup[groupId].emplace(item.id, item);
    }
}

// Appends to the vector, in whatever order SQLite returns the rows; a group without rows adds
// nothing.
void GroupMappingTable::Get(const std::string& groupId, std::vector<Group::MappingItem>& items) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("SELECT * FROM [T_GROUP_MAPPING] WHERE GROUP_ID=?"), groupId);
    Sql::RequireColumns<Exception>(query, 3);
    while (query.next()) {
        items.push_back(ReadItem(query));
    }
}

void GroupMappingTable::Add(const std::string& groupId, const std::string& itemId, Group::MappingType type) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    // The table has no key to replace on: the row an earlier add left goes first, so that
    // the item is stored once.
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_GROUP_MAPPING] WHERE GROUP_ID = ? AND CHANNEL_ID = ?"),
                            groupId, itemId);
    // With no unique column in the table, OR REPLACE finds nothing to replace and acts as a plain
    // insert; the delete above does that work. Adding a pair again with another type thus changes
    // its type, and the item's rows in other groups stay.
    Sql::Execute<Exception>(query,
                            QStringLiteral("INSERT OR REPLACE INTO [T_GROUP_MAPPING]                         "
                                           "(GROUP_ID,CHANNEL_ID,ITEM_TYPE)             VALUES (?, ?, ?)"),
                            groupId, itemId, static_cast<int>(type));
}

// Moves one item between groups and keeps its ITEM_TYPE. When the item is not in the first group,
// no row matches and nothing is moved or added.
void GroupMappingTable::Update(const std::string& fromGroupId, const std::string& toGroupId, const std::string& itemId) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query,
                            QStringLiteral("UPDATE [T_GROUP_MAPPING]                             SET GROUP_ID=?"
                                           "                 WHERE GROUP_ID = ? AND CHANNEL_ID = ?"),
                            toGroupId, fromGroupId, itemId);
}

// Takes the item out of this group only; its rows in other groups stay.
void GroupMappingTable::Remove(const std::string& groupId, const std::string& itemId) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_GROUP_MAPPING] WHERE GROUP_ID = ? AND CHANNEL_ID = ?"),
                            groupId, itemId);
}

// Takes the item out of every group at once, whatever its ITEM_TYPE.
void GroupMappingTable::RemoveChannel(const std::string& itemId) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_GROUP_MAPPING] WHERE CHANNEL_ID = ?"), itemId);
}

// Empties one group; the same items keep their rows in other groups.
void GroupMappingTable::RemoveAll(const std::string& groupId) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_GROUP_MAPPING] WHERE GROUP_ID = ?"), groupId);
}

} // namespace Vantora::Core
