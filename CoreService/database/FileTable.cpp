/*
 * Keeps files in T_FILE as an id, a path and the bytes as a blob. Both ways of reading, one id or
 * the whole table, check the column count and then share ReadRow, which takes the values by
 * position. Save writes the same three columns, replacing the row of a known id.
 */
#include "FileTable.h"

#include "ManagementDatabaseException.h"
#include "SqlStatement.h"

#include "FileRecord.h"

namespace Vantora::Core {

using Exception = ManagementDatabaseException;

namespace {

// Relies on the column order of CREATE TABLE, as both callers select *. The record's former bytes
// are replaced, not added to, and a NULL in DATA gives an empty vector.
void ReadRow(const QSqlQuery& query, File& file) {
    file.fileID = Sql::Out(query.value(0));
    file.path = Sql::Out(query.value(1));
    const QByteArray data = query.value(2).toByteArray();
    file.data.assign(data.constData(), data.constData() + data.size());
}

} // namespace

FileTable::FileTable(DatabaseConnection& database) : m_database(database) {}

void FileTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    Sql::CreateTable<Exception>(use.handle(), QStringLiteral("T_FILE"),
                                QStringLiteral("CREATE TABLE [T_FILE](                 [FILE_ID] VARCHAR(40) NOT NULL UNIQUE"
                                               " PRIMARY KEY                ,[PATH] TEXT                ,[DATA] BLOB"
                                               "                   )"));
}

void FileTable::Get(const std::string& fileId, File& file) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("SELECT * FROM [T_FILE] WHERE FILE_ID=?"), fileId);
    Sql::RequireColumns<Exception>(query, 3);
    if (query.next()) {
        ReadRow(query, file);
    }
}

// Loads the bytes of all files into memory at once. The map is not cleared, and an id already in
// it keeps its present record.
void FileTable::GetAll(std::map<std::string, File>& files) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Run<Exception>(query, QStringLiteral("SELECT * FROM [T_FILE]"));
    Sql::RequireColumns<Exception>(query, 3);
    while (query.next()) {
        File file;
        ReadRow(query, file);
        files.emplace(file.fileID, std::move(file));
    }
}

void FileTable::Save(const File& file) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    // The array carries its own length, so zero bytes inside the file do not cut it short.
    const QByteArray data(reinterpret_cast<const char*>(file.data.data()), static_cast<int>(file.data.size()));
    Sql::Execute<Exception>(query,
                            QStringLiteral("INSERT OR REPLACE INTO [T_FILE]             (FILE_ID,PATH,DATA)"
                                           "             VALUES (?, ?, ?)"),
                            file.fileID, file.path, data);
}

// An id without a row deletes nothing.
void FileTable::Remove(const std::string& fileId) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_FILE] WHERE FILE_ID=?"), fileId);
}

} // namespace Vantora::Core
