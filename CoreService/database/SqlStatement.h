#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <string>

// The statement steps every table shares: values always travel as bound "?" parameters,
// and every failure becomes the database's exception with the statement and driver error.
namespace Vantora::Core::Sql {

inline constexpr const char* kTablePrefix = "[SERVICE] ";

std::string ErrorText(const QSqlError& error);
std::string StatementErrorText(const std::string& statement, const QSqlError& error);

// Text in: UTF-8 up to the first NUL character. Text out: UTF-8.
inline QString In(const std::string& text) { return QString::fromUtf8(text.c_str()); }
inline std::string Out(const QVariant& value) { return value.toString().toStdString(); }

inline QVariant Value(const std::string& text) { return In(text); }
inline QVariant Value(const char* text) { return QString::fromUtf8(text); }
inline QVariant Value(const QString& text) { return text; }
inline QVariant Value(const QByteArray& bytes) { return bytes; }
inline QVariant Value(bool flag) { return flag; }
inline QVariant Value(int number) { return number; }
inline QVariant Value(unsigned int number) { return number; }
inline QVariant Value(long number) { return static_cast<qlonglong>(number); }
inline QVariant Value(long long number) { return static_cast<qlonglong>(number); }
// The driver binds a float variant as text; a double keeps it a REAL.
inline QVariant Value(float number) { return static_cast<double>(number); }

// Binds one value per "?" placeholder, in placeholder order.
template <class... Values>
void Bind(QSqlQuery& query, const Values&... values) {
    (query.addBindValue(Value(values)), ...);
}

// Binds one value per "?" placeholder by position, replacing what a previous row bound:
// a statement prepared once is run again for each row.
template <class... Values>
void Rebind(QSqlQuery& query, const Values&... values) {
    int position = 0;
    (query.bindValue(position++, Value(values)), ...);
}

// Case-sensitive look-up in the connection's list of user tables (views do not count).
bool HasTable(QSqlDatabase& database, const QString& table);

// Logs "[<table>] Already exists." and answers false when the table is there; otherwise
// runs the CREATE statement and answers true (the caller then writes its default rows).
template <class Exception>
bool CreateTable(QSqlDatabase& database, const QString& table, const QString& statement);

template <class Exception>
void Run(QSqlQuery& query, const QString& statement) {
    query.setForwardOnly(true);
    if (!query.exec(statement)) {
        throw Exception(query.lastQuery().toStdString(), query.lastError());
    }
}

template <class Exception>
void Prepare(QSqlQuery& query, const QString& statement) {
    // A statement that does not prepare would only fail later at exec; fail here instead,
    // with the same statement text and the driver's reason.
    query.setForwardOnly(true);
    if (!query.prepare(statement)) {
        throw Exception(statement.toStdString(), query.lastError());
    }
}

template <class Exception>
void Exec(QSqlQuery& query) {
    if (!query.exec()) {
        throw Exception(query.lastQuery().toStdString(), query.lastError());
    }
}

// Prepares, binds and runs one statement.
template <class Exception, class... Values>
void Execute(QSqlQuery& query, const QString& statement, const Values&... values) {
    Prepare<Exception>(query, statement);
    Bind(query, values...);
    Exec<Exception>(query);
}

// A read of "SELECT *" takes its columns by position: a table with fewer columns than its
// CREATE statement has been damaged or replaced, and reading it would mix up fields.
template <class Exception>
void RequireColumns(const QSqlQuery& query, int count) {
    const int found = query.record().count();
    if (found < count) {
        throw Exception(query.lastQuery().toStdString(),
                        QSqlError(QString(), QStringLiteral("the table has %1 columns, %2 expected").arg(found).arg(count),
                                  QSqlError::StatementError));
    }
}

void LogAlreadyExists(const QString& table);

template <class Exception>
bool CreateTable(QSqlDatabase& database, const QString& table, const QString& statement) {
    if (HasTable(database, table)) {
        LogAlreadyExists(table);
        return false;
    }
    QSqlQuery query(database);
    Run<Exception>(query, statement);
    return true;
}

} // namespace Vantora::Core::Sql
