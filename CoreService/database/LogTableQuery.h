#pragma once

#include "LogRecords.h"

#include <QSqlQuery>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The query steps the event log and the system log share: the time range, the event type
// filter, and the columns both tables keep in the same places.
namespace Vantora::Core::LogTableQuery {

// "?,?,...": one placeholder per value.
QString Marks(std::size_t count);

// "SELECT * FROM [<table>] WHERE CREATE_TIME>=? AND CREATE_TIME<=?", and " AND TYPE IN (...)"
// with one placeholder per type when `types` is given.
QString SelectTimeRange(const QString& table, const std::vector<std::string>* types);

// Binds what SelectTimeRange placed: the two times, then the types when given.
void BindTimeRange(QSqlQuery& query, std::int64_t from, std::int64_t to, const std::vector<std::string>* types);

// Columns 0 to 3 (id, service time, device time, type), 6 (start) and 7 (parameters).
void ReadSharedColumns(const QSqlQuery& query, EventLog& log);

} // namespace Vantora::Core::LogTableQuery
