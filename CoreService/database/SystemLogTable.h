#pragma once

#include "DatabaseConnection.h"

#include <QSqlQuery>

#include <cstdint>
#include <memory>
#include <vector>

namespace Vantora::Core {

struct EventLog;
struct GetSystemLogRequest;

// T_SYSTEM_LOG of the log database: service and device events, as EventLog records.
class SystemLogTable {
public:
    explicit SystemLogTable(DatabaseConnection& database);

    void CreateTable();
    // A plain insert: an id stored already fails.
    void Save(const EventLog& log);

    // The insert of Save, prepared once for a whole batch; holds the connection while it lives.
    class Inserter {
    public:
        explicit Inserter(SystemLogTable& table);
        void Save(const EventLog& log);

    private:
        DatabaseConnection::Use m_use;
        QSqlQuery m_query;
    };
    // Appends the rows of the request's time range and filters, newest first. With
    // includeService, service rows are kept besides the device filter.
    void Get(const std::shared_ptr<GetSystemLogRequest>& request, std::shared_ptr<std::vector<EventLog>>& logs);
    void RemoveTo(long long time);

private:
    DatabaseConnection& m_database;
};

} // namespace Vantora::Core
