#include "SequenceItemTable.h"

#include "ManagementDatabaseException.h"
#include "SqlStatement.h"

#include "ManagementRecords.h"

namespace Vantora::Core {

using Exception = ManagementDatabaseException;

SequenceItemTable::SequenceItemTable(DatabaseConnection& database) : m_database(database) {}

void SequenceItemTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    Sql::CreateTable<Exception>(
        use.handle(), QStringLiteral("T_SEQUENCE_ITEM"),
        QStringLiteral("CREATE TABLE [T_SEQUENCE_ITEM](                 [SEQUENCE_ITEM_ID] VARCHAR(40) NOT NULL"
                       "                ,[SEQUENCE_ID] VARCHAR(40) NOT NULL                ,[LAYOUT_ID] TEXT "
                       "                ,[DELAY_MS]INTEGER NOT NULL                ,[WORK_ORDER] INTEGER NOT NULL"
                       "                )"));
}

void SequenceItemTable::Get(const std::string& sequenceLayoutID, std::vector<SequenceLayoutItem>& items) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("SELECT * FROM [T_SEQUENCE_ITEM] WHERE SEQUENCE_ID=?"),
                            sequenceLayoutID);
    Sql::RequireColumns<Exception>(query, 5);
    while (query.next()) {
        SequenceLayoutItem item;
        item.itemID = Sql::Out(query.value(0));
        item.layoutID = Sql::Out(query.value(2));
        item.delayMs = query.value(3).toInt();
        item.order = query.value(4).toInt();
        items.push_back(std::move(item));
    }
}

void SequenceItemTable::Add(const std::string& sequenceLayoutID, const SequenceLayoutItem& item) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query,
                            QStringLiteral("INSERT INTO [T_SEQUENCE_ITEM]             (SEQUENCE_ITEM_ID,SEQUENCE_ID,"
                                           "LAYOUT_ID,DELAY_MS,WORK_ORDER)             VALUES (? ,?, ?, ?, ?)"),
                            item.itemID, sequenceLayoutID, item.layoutID, static_cast<int>(item.delayMs),
                            static_cast<int>(item.order));
}

void SequenceItemTable::Remove(const std::string& sequenceLayoutID) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_SEQUENCE_ITEM] WHERE SEQUENCE_ID=?"), sequenceLayoutID);
}

void SequenceItemTable::RemoveByItemID(const std::string& layoutID, std::set<std::string>& sequenceIDs) {
    DatabaseConnection::Use use(m_database);
    {
        QSqlQuery query(use.handle());
        Sql::Execute<Exception>(query, QStringLiteral("SELECT * FROM [T_SEQUENCE_ITEM] WHERE LAYOUT_ID=?"), layoutID);
        Sql::RequireColumns<Exception>(query, 5);
        while (query.next()) {
            sequenceIDs.insert(Sql::Out(query.value(1)));
        }
    }
    if (sequenceIDs.empty()) {
        return;
    }
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_SEQUENCE_ITEM] WHERE LAYOUT_ID=?"), layoutID);
}

} // namespace Vantora::Core
