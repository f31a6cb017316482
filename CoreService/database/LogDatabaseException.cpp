/*
 * Both constructors format the message up front and keep the native code as a number for IsLock, 0
 * when it is not numeric.
 */
#include "LogDatabaseException.h"

#include "SqlStatement.h"

#include <QSqlError>

namespace Vantora::Core {

LogDatabaseException::LogDatabaseException(const std::string& query, const QSqlError& error)
    : m_message(Sql::StatementErrorText(query, error)), m_nativeCode(error.nativeErrorCode().toInt()) {}

LogDatabaseException::LogDatabaseException(const QSqlError& error)
    : m_message(Sql::ErrorText(error)), m_nativeCode(error.nativeErrorCode().toInt()) {}

} // namespace Vantora::Core
