#pragma once

#include <QSqlDatabase>

#include <mutex>

namespace Vantora::Core {

// The connection handle of one database object. The handle is reachable only through a
// Use, which holds the connection's lock for as long as it lives: two threads can never
// drive the same QtSql connection (and the driver state behind it) at once. Whole
// transactions are serialised by the owners' strands on top of this.
class DatabaseConnection {
public:
    DatabaseConnection() = default;
    DatabaseConnection(const DatabaseConnection&) = delete;
    DatabaseConnection& operator=(const DatabaseConnection&) = delete;

    class Use {
    public:
        explicit Use(DatabaseConnection& connection) : m_lock(connection.m_mutex), m_handle(connection.m_handle) {}
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

        QSqlDatabase& handle() const { return m_handle; }

    private:
        // Recursive: a table operation may call another one of the same connection.
        std::unique_lock<std::recursive_mutex> m_lock;
        QSqlDatabase& m_handle;
    };

private:
    std::recursive_mutex m_mutex;
    QSqlDatabase m_handle;
};

} // namespace Vantora::Core
