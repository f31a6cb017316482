#pragma once

#include "DatabaseConnection.h"
#include "LogIndex.h"
#include "NativeStatement.h"

#include <QSqlQuery>

#include "LogRecords.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Core {

struct GetEventLogRequest;

// T_EVENT_LOG of the log database: channel events. Also home of the PARAMETERS JSON form,
// which the system log shares.
class EventLogTable {
public:
    explicit EventLogTable(DatabaseConnection& database);

    // Creates the table when missing; true when it was made now (and so holds no rows).
    bool CreateTable();
    // The indexes of the searches and the retention.
    static const std::vector<LogIndex>& Indexes();
    // Appends the rows of the request's time range and filters, newest first.
    void Get(const std::shared_ptr<GetEventLogRequest>& request, std::shared_ptr<std::vector<EventLog>> out);
    // A plain insert: an id stored already fails.
    void Save(const EventLog& log);

    // The insert of Save, prepared once for a whole batch and run through the sqlite3 handle
    // beneath the connection (see NativeStatement); holds the connection while it lives.
    class Inserter {
    public:
        explicit Inserter(EventLogTable& table);
        void Save(const EventLog& log);

    private:
        DatabaseConnection::Use m_use;
        NativeStatement m_statement;
        std::string m_parameters;  // the row's PARAMETERS text, alive until it is written
    };
    void RemoveTo(std::int64_t time);

    // The search's statement for the request: placeholders only, no request value.
    static std::string SearchStatement(const GetEventLogRequest& request);

    // {"sourceParameters":[{"name":..,"value":..},...],"dataParameters":[...]}, entries in
    // key order; pretty (RapidJSON's defaults) or compact.
    static std::string WriteParameters(const EventLog::Parameters& parameters, bool pretty);
    // Fills the two maps as far as the text reads; never fails.
    static void ReadParameters(const std::string& text, EventLog::Parameters& parameters);

private:
    DatabaseConnection& m_database;
};

} // namespace Vantora::Core
