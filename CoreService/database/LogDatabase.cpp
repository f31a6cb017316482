#include "LogDatabase.h"

#include "DatabaseLifecycle.h"
#include "LogDatabaseException.h"
#include "SqlStatement.h"

#include "Logging.h"

namespace Vantora::Core {

using Exception = LogDatabaseException;

namespace {

constexpr const char* kNoPrefix = "";

const DatabaseLifecycle::Names& Names() {
    static const DatabaseLifecycle::Names names{
        QStringLiteral("LOG"), "log", "[LocalService] Failed to query a count of version table in a log database."};
    return names;
}

} // namespace

const QString LogDatabase::FILENAME = QStringLiteral("log.sqlite");

LogDatabase::LogDatabase()
    : auditLogTable(m_database),
      eventLogTable(m_database),
      systemLogTable(m_database),
      deletedDeviceTable(m_database),
      deletedChannelTable(m_database) {}

LogDatabase::~LogDatabase() {
    DatabaseConnection::Use use(m_database);
    if (use.handle().isValid()) {
        Close(); // frees the connection name for the next owner
    }
}

bool LogDatabase::Open(const QString& folder) {
    switch (DatabaseLifecycle::Open(m_database, m_path, folder, FILENAME, Names())) {
    case DatabaseLifecycle::Probe::Failed:
        return false;
    case DatabaseLifecycle::Probe::VersionTableFound:
        return true;
    case DatabaseLifecycle::Probe::TablesMissing:
        break;
    }
    return CreateTable();
}

bool LogDatabase::CreateTable() {
    try {
        Transaction();
        auditLogTable.CreateTable();
        eventLogTable.CreateTable();
        systemLogTable.CreateTable();
        deletedDeviceTable.CreateTable();
        deletedChannelTable.CreateTable();
        Commit();
    } catch (const LogDatabaseException& e) {
        Rollback();
        VLOG_ERROR(kNoPrefix, "[LocalService] {}", e.what());
        return false;
    }
    VLOG_INFO(kNoPrefix, "[LocalService] Succeed to create all table of log database. path={}", m_path.toStdString());
    return true;
}

void LogDatabase::CreateVersionTable() {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Run<Exception>(query, QStringLiteral("CREATE TABLE [T_VER]([VER] INTEGER)"));
    Sql::Run<Exception>(query, QStringLiteral("INSERT INTO [T_VER] VALUES(1)"));
}

void LogDatabase::Close() {
    DatabaseLifecycle::Close(m_database, m_path, Names());
}

void LogDatabase::Transaction() {
    QSqlError error;
    if (!DatabaseLifecycle::Begin(m_database, error)) {
        throw Exception(error);
    }
}

void LogDatabase::Commit() {
    QSqlError error;
    if (!DatabaseLifecycle::Commit(m_database, error)) {
        throw Exception(error);
    }
}

void LogDatabase::Rollback() {
    DatabaseLifecycle::Rollback(m_database, m_path, Names());
}

void LogDatabase::Vacuum() {
    VLOG_INFO(kNoPrefix, "[LocalService] Start vacuum.");
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    query.exec(QStringLiteral("vacuum"));
    if (query.isActive()) {
        VLOG_INFO(kNoPrefix, "[LocalService] Finished vacuum sucessfully.");
    } else {
        const QSqlError error = query.lastError();
        VLOG_ERROR(kNoPrefix, "[LocalService] Failed to vacuum a log database. path={} Massage={}({}).",
                   m_path.toStdString(), error.text().toStdString(), error.nativeErrorCode().toStdString());
    }
}

} // namespace Vantora::Core
