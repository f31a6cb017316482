#pragma once

#include "DatabaseConnection.h"
#include "LogIndex.h"
#include "NativeStatement.h"

#include <QSqlQuery>

#include <cstdint>
#include <memory>
#include <vector>

namespace Vantora::Core {

struct AuditLog;

// T_AUDIT_LOG of the log database: what the users did.
class AuditLogTable {
public:
    explicit AuditLogTable(DatabaseConnection& database);

    // Creates the table when missing; true when it was made now (and so holds no rows).
    bool CreateTable();
    // The index of the search and the retention.
    static const std::vector<LogIndex>& Indexes();
    // The search's statement: the two times are its placeholders.
    static const char* SearchStatement();
    // Appends the entries with from <= CREATE_TIME <= to, newest first (later insert first
    // among equal times).
    void Get(std::int64_t from, std::int64_t to, std::shared_ptr<std::vector<AuditLog>>& out);
    // Insert or replace by id: the login entry is saved again at logout.
    void Save(const AuditLog& log);
    void RemoveTo(std::int64_t time);

    // The insert of Save, prepared once for a whole batch and run through the sqlite3 handle
    // beneath the connection (see NativeStatement); holds the connection while it lives.
    class Inserter {
    public:
        explicit Inserter(AuditLogTable& table);
        void Save(const AuditLog& log);

    private:
        DatabaseConnection::Use m_use;
        NativeStatement m_statement;
    };

private:
    DatabaseConnection& m_database;
};

} // namespace Vantora::Core
