#include "SqlStatement.h"

#include "Logging.h"

#include <QStringList>

namespace Vantora::Core::Sql {

std::string ErrorText(const QSqlError& error) {
    return error.text().toStdString() + "(" + error.nativeErrorCode().toStdString() + ").";
}

std::string StatementErrorText(const std::string& statement, const QSqlError& error) {
    return "Query:" + statement + ", Error:" + ErrorText(error);
}

bool HasTable(QSqlDatabase& database, const QString& table) {
    return database.tables(QSql::Tables).contains(table, Qt::CaseSensitive);
}

void LogAlreadyExists(const QString& table) {
    VLOG_INFO(kTablePrefix, "[{}] Already exists.", table.toStdString());
}

} // namespace Vantora::Core::Sql
