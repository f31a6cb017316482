#pragma once

#include "DatabaseConnection.h"
#include "LogIndex.h"
#include "NativeStatement.h"

#include <QSqlQuery>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Core {

struct EventLog;
struct GetSystemLogRequest;

// T_SYSTEM_LOG of the log database: service and device events, as EventLog records.
class SystemLogTable {
public:
    explicit SystemLogTable(DatabaseConnection& database);

    // Creates the table when missing; true when it was made now (and so holds no rows).
    bool CreateTable();
    // The indexes of the searches and the retention.
    static const std::vector<LogIndex>& Indexes();
    // A plain insert: an id stored already fails.
    void Save(const EventLog& log);

    // The insert of Save, prepared once for a whole batch and run through the sqlite3 handle
    // beneath the connection (see NativeStatement); holds the connection while it lives.
    class Inserter {
    public:
        explicit Inserter(SystemLogTable& table);
        void Save(const EventLog& log);

    private:
        DatabaseConnection::Use m_use;
        NativeStatement m_statement;
        std::string m_parameters;  // the row's PARAMETERS text, alive until it is written
    };
    // Appends the rows of the request's time range and filters, newest first. With
    // includeService, service rows are kept besides the device filter.
    void Get(const std::shared_ptr<GetSystemLogRequest>& request, std::shared_ptr<std::vector<EventLog>>& logs);
    void RemoveTo(long long time);

    // The search's statement for the request: placeholders only, no request value.
    static std::string SearchStatement(const GetSystemLogRequest& request);

private:
    DatabaseConnection& m_database;
};

} // namespace Vantora::Core
