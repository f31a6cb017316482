#include "LogDatabaseException.h"

#include "SqlStatement.h"

namespace Vantora::Core {

LogDatabaseException::LogDatabaseException(const std::string& query, const QSqlError& error)
    : m_message(Sql::StatementErrorText(query, error)) {}

LogDatabaseException::LogDatabaseException(const QSqlError& error)
    : m_message(Sql::ErrorText(error)) {}

} // namespace Vantora::Core
