#pragma once

#include "LogRecords.h"
#include "NativeStatement.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The query steps the event log and the system log share: the time range, the event type
// filter, and the columns both tables keep in the same places. The searches run through
// the sqlite3 handle beneath the connection (NativeStatement), so a row's texts reach the
// record without a detour through QVariant and UTF-16.
namespace Vantora::Core::LogTableQuery {

// "?,?,...": one placeholder per value.
std::string Marks(std::size_t count);

// "SELECT * FROM [<table>] WHERE CREATE_TIME>=? AND CREATE_TIME<=?", and " AND TYPE IN (...)"
// with one placeholder per type when `types` is given.
std::string SelectTimeRange(const char* table, const std::vector<std::string>* types);

// Binds what SelectTimeRange placed: the two times, then the types when given; answers the
// next free position.
int BindTimeRange(NativeStatement& query, long long from, long long to,
                  const std::vector<std::string>* types);

// Columns 0 to 3 (id, service time, device time, type), 6 (start) and 7 (parameters).
void ReadSharedColumns(const NativeStatement& query, EventLog& log);

} // namespace Vantora::Core::LogTableQuery
