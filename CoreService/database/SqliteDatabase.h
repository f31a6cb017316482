#pragma once

#include "DatabaseConnection.h"
#include "DatabaseLifecycle.h"
#include "SqlStatement.h"

#include "Logging.h"

#include <QString>

#include <utility>

namespace Vantora::Core {

// What the management and the log database share as objects: the connection and its
// path, opening with table creation, the version table, closing and transactions.
// `Derived` supplies CreateTable() (usually through CreateTables); `Exception` is what
// its tables throw and what a refused transaction or commit becomes.
template <class Derived, class Exception>
class SqliteDatabase {
public:
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Opens or creates the file in the folder and creates the missing tables; true when
    // the database is ready. Failures are logged, never thrown.
    bool Open(const QString& folder) {
        switch (DatabaseLifecycle::Open(m_database, m_path, folder, Derived::FILENAME, m_names)) {
        case DatabaseLifecycle::Probe::Failed:
            return false;
        case DatabaseLifecycle::Probe::VersionTableFound:
            return static_cast<Derived*>(this)->OpenExisting();
        case DatabaseLifecycle::Probe::TablesMissing:
            break;
        }
        return static_cast<Derived*>(this)->CreateTable();
    }

    void CreateVersionTable() {
        DatabaseConnection::Use use(m_database);
        QSqlQuery query(use.handle());
        Sql::Run<Exception>(query, QStringLiteral("CREATE TABLE [T_VER]([VER] INTEGER)"));
        Sql::Run<Exception>(query, QStringLiteral("INSERT INTO [T_VER] VALUES(1)"));
    }

    void Close() { DatabaseLifecycle::Close(m_database, m_path, m_names); }

    void Transaction() {
        QSqlError error;
        if (!DatabaseLifecycle::Begin(m_database, error)) {
            throw Exception(error);
        }
    }

    void Commit() {
        QSqlError error;
        if (!DatabaseLifecycle::Commit(m_database, error)) {
            throw Exception(error);
        }
    }

    // Never throws; a refusal is logged.
    void Rollback() { DatabaseLifecycle::Rollback(m_database, m_path, m_names); }

    const QString& Path() const { return m_path; }

protected:
    explicit SqliteDatabase(const DatabaseLifecycle::Names& names) : m_names(names) {}

    // Open's last step on a file that holds the version table, whose tables are used as they
    // are; `Derived` may hide it to bring such a file up to date. True: the database is ready.
    bool OpenExisting() { return true; }

    ~SqliteDatabase() {
        DatabaseConnection::Use use(m_database);
        if (use.handle().isValid()) {
            Close(); // frees the connection name for the next owner
        }
    }

    // Runs `steps` in one transaction; a step that throws rolls all of them back, and its
    // message is logged after `failure`. False then.
    template <class Steps>
    bool InTransaction(Steps&& steps, const char* failure) {
        try {
            Transaction();
            steps();
            Commit();
        } catch (const Exception& e) {
            Rollback();
            VLOG_ERROR(kNoTag, "[LocalService] {}{}", failure, e.what());
            return false;
        }
        return true;
    }

    // Runs `createAll` in one transaction; a table that throws rolls all of it back.
    template <class CreateAll>
    bool CreateTables(CreateAll&& createAll) {
        if (!InTransaction(std::forward<CreateAll>(createAll), "")) {
            return false;
        }
        VLOG_INFO(kNoTag, "[LocalService] Succeed to create all table of {} database. path={}", m_names.kind,
                  m_path.toStdString());
        return true;
    }

    const DatabaseLifecycle::Names& m_names;
    QString m_path;
    DatabaseConnection m_database;
};

} // namespace Vantora::Core
