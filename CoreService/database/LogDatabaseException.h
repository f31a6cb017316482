#pragma once

#include <exception>
#include <string>

class QSqlError;

namespace Vantora::Core {

// Thrown by the log database and its tables; the callers catch it, roll back and log.
class LogDatabaseException : public std::exception {
public:
    // A failed statement: "Query:<statement>, Error:<text>(<native code>)."
    LogDatabaseException(const std::string& query, const QSqlError& error);
    // A refused transaction or commit: "<text>(<native code>)."
    explicit LogDatabaseException(const QSqlError& error);

    const char* what() const noexcept override { return m_message.c_str(); }
    // The database was busy or locked by another connection: the statement itself was not
    // refused and may succeed later.
    bool IsLock() const { return (m_nativeCode & 0xff) == 5 || (m_nativeCode & 0xff) == 6; }

private:
    std::string m_message;
    int m_nativeCode = 0;
};

} // namespace Vantora::Core
