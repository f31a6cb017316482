/*
 * Both constructors turn the driver's error into text at once, so what() just returns a stored
 * string.
 */
#include "ManagementDatabaseException.h"

#include "SqlStatement.h"

namespace Vantora::Core {

ManagementDatabaseException::ManagementDatabaseException(const std::string& query, const QSqlError& error)
    : m_message(Sql::StatementErrorText(query, error)) {}

ManagementDatabaseException::ManagementDatabaseException(const QSqlError& error)
    : m_message(Sql::ErrorText(error)) {}

} // namespace Vantora::Core
