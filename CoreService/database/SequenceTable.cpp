#include "SequenceTable.h"

#include "ManagementDatabaseException.h"
#include "SqlStatement.h"

#include "ManagementRecords.h"

namespace Vantora::Core {

using Exception = ManagementDatabaseException;

SequenceTable::SequenceTable(DatabaseConnection& database) : m_database(database) {}

void SequenceTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    Sql::CreateTable<Exception>(
        use.handle(), QStringLiteral("T_SEQUENCE"),
        QStringLiteral("CREATE TABLE [T_SEQUENCE](                 [SEQUENCE_ID] VARCHAR(40) NOT NULL UNIQUE PRIMARY KEY"
                       "                ,[NAME] TEXT                ,[USERNAME] VARCHAR(40) NOT NULL"
                       "                ,[SETTINGS_MANUAL] BOOL NOT NULL DEFAULT 0                )"));
}

void SequenceTable::GetAll(std::map<std::string, SequenceLayout>& sequences) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Run<Exception>(query, QStringLiteral("SELECT * FROM [T_SEQUENCE]"));
    Sql::RequireColumns<Exception>(query, 4);
    while (query.next()) {
        SequenceLayout sequence;
        sequence.sequenceLayoutID = Sql::Out(query.value(0));
        sequence.name = Sql::Out(query.value(1));
        sequence.userName = Sql::Out(query.value(2));
        sequence.settingsManual = query.value(3).toBool();
        sequences.emplace(sequence.sequenceLayoutID, std::move(sequence));
    }
}

void SequenceTable::Save(const SequenceLayout& sequence) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query,
                            QStringLiteral("INSERT OR REPLACE INTO [T_SEQUENCE]             (SEQUENCE_ID,NAME,USERNAME,"
                                           "SETTINGS_MANUAL)             VALUES (?, ?, ?, ?)"),
                            sequence.sequenceLayoutID, sequence.name, sequence.userName, sequence.settingsManual);
}

void SequenceTable::Remove(const std::string& sequenceLayoutID) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_SEQUENCE] WHERE SEQUENCE_ID=?"), sequenceLayoutID);
}

void SequenceTable::RemoveByUserName(const std::string& userName, std::vector<std::string>& removedSequenceIDs) {
    DatabaseConnection::Use use(m_database);
    {
        QSqlQuery query(use.handle());
        Sql::Execute<Exception>(query, QStringLiteral("SELECT * FROM [T_SEQUENCE] WHERE USERNAME=?"), userName);
        Sql::RequireColumns<Exception>(query, 4);
        while (query.next()) {
            removedSequenceIDs.push_back(Sql::Out(query.value(0)));
        }
    }
    if (removedSequenceIDs.empty()) {
        return;
    }
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_SEQUENCE] WHERE USERNAME=?"), userName);
}

} // namespace Vantora::Core
