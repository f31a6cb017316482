#pragma once

#include <exception>
#include <string>

class QSqlError;

namespace Vantora::Core {

// Thrown by the management database and its tables; the callers catch it, roll back and log.
class ManagementDatabaseException : public std::exception {
public:
    // A failed statement: "Query:<statement>, Error:<text>(<native code>)."
    ManagementDatabaseException(const std::string& query, const QSqlError& error);
    // A refused transaction or commit: "<text>(<native code>)."
    explicit ManagementDatabaseException(const QSqlError& error);

    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

} // namespace Vantora::Core
