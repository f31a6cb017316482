/*
 * Builds the time-range query and fills it in two halves that must agree: SelectTimeRange places
 * the marks, BindTimeRange binds them in the same order, and both need the same `types`.
 */
#include "LogTableQuery.h"

#include "EventLogTable.h"

namespace Vantora::Core::LogTableQuery {

std::string Marks(std::size_t count) {
    std::string marks;
    for (std::size_t i = 0; i < count; ++i) {
        marks += i == 0 ? "?" : ",?";
    }
    return marks;
}

std::string SelectTimeRange(const char* table, const std::vector<std::string>* types) {
    std::string statement = std::string("SELECT * FROM [") + table + "] WHERE CREATE_TIME>=? AND CREATE_TIME<=?";
    // Null means no filter; an empty list gives "IN ()", which sqlite accepts and which matches no
    // row.
    if (types != nullptr) {
        statement += " AND TYPE IN (" + Marks(types->size()) + ")";
    }
    return statement;
}

int BindTimeRange(NativeStatement& query, long long from, long long to,
                  const std::vector<std::string>* types) {
    int position = 1;
    query.Bind(position++, from);
    query.Bind(position++, to);
    if (types != nullptr) {
        for (const std::string& type : *types) {
            query.Bind(position++, type);
        }
    }
    // With two types this is 5: the times took 1 and 2, the types 3 and 4.
    return position;
}

void ReadSharedColumns(const NativeStatement& query, EventLog& log) {
    log.eventLogID = query.Text(0);
    log.serviceUtcTimeMsec = query.Int64(1);
    log.deviceUtcTimeMsec = query.Int64(2);
    log.type = query.Text(3);
    log.isStart = query.Flag(6);
    EventLogTable::ReadParameters(query.Text(7), log.parameters);
}

} // namespace Vantora::Core::LogTableQuery
