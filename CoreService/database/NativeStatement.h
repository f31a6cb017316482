#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QByteArray>
#include <QString>
#include <QVariant>

#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Vantora::Core {

// One statement of a QSQLITE connection run through the sqlite3 handle beneath it, for the
// batch inserts and the log searches: UTF-8 text and integers are bound and read as they are
// held, with no QString or QVariant per value. It stores what Sql::Rebind and Sql::Exec store, and fails with the
// errors they report: text is taken up to its first NUL, and text that Qt's UTF-8 decoding
// would change (not strictly valid UTF-8, or a leading byte order mark) is decoded by Qt
// as there. Unlike there, a text starting with U+FFFE or U+FEFF is stored as it reads
// (bound as UTF-16, sqlite takes that character for a byte order mark). Use it while
// holding the connection (DatabaseConnection::Use).
class NativeStatement {
public:
    NativeStatement(QSqlDatabase& database, std::string statement);
    ~NativeStatement();
    NativeStatement(const NativeStatement&) = delete;
    NativeStatement& operator=(const NativeStatement&) = delete;

    // False, with what QSqlQuery::prepare reports in `error`, when the statement is not ready.
    bool Prepared(QSqlError& error) const;
    const std::string& Statement() const { return m_statement; }

    // Binds one value per "?" placeholder by position, replacing the previous row's; the
    // values must live until Run.
    template <class... Values>
    void Rebind(const Values&... values) {
        int position = 1;
        (Bind(position++, values), ...);
    }
    // Runs the bound row and makes the statement ready for the next; false, with what
    // QSqlQuery::exec reports in `error`, when it fails.
    bool Run(QSqlError& error);

    // Steps a query to its next row. Done and Failed (with what QSqlQuery::exec or next
    // reports in `error`) leave the statement ready for the next binding.
    enum class Step { Row, Done, Failed };
    Step Next(QSqlError& error);
    int ColumnCount() const;
    // A column of the current row as QSqlQuery::value(column) converts it with toString()
    // then toStdString(), toLongLong() and toBool(); UTF-8 text and integers without a detour.
    std::string Text(int column) const;
    long long Int64(int column) const;
    bool Flag(int column) const;
    // The column as the QSQLITE driver hands it to QSqlQuery::value.
    QVariant Value(int column) const;

    // True when Qt's UTF-8 decoding gives back exactly these bytes.
    static bool KeptAsIs(const char* text, std::size_t size);

    // One value for the "?" at `position` (from 1), for statements whose placeholders are
    // counted at run time; the value must live until the statement has run.
    void Bind(int position, const std::string& text);
    void Bind(int position, bool flag);
    void Bind(int position, int number);
    void Bind(int position, unsigned int number);
    void Bind(int position, long long number);

private:
    void Bound(int result);
    // Ends a step sequence: the statement is reset and the texts bound for it are let go.
    void Finish();

    sqlite3* m_database = nullptr;
    sqlite3_stmt* m_handle = nullptr;
    std::string m_statement;
    QSqlError m_prepareError;
    // The first refused value since the last Run.
    int m_bindResult = 0;
    // Texts that went through Qt's decoding, alive until Run.
    std::vector<QByteArray> m_converted;
};

// Prepares `statement` and throws `Exception` as Sql::Prepare does when it is not ready.
template <class Exception>
void PrepareNative(NativeStatement& statement) {
    QSqlError error;
    if (!statement.Prepared(error)) {
        throw Exception(statement.Statement(), error);
    }
}

// Runs the bound row and throws `Exception` as Sql::Exec does when it fails.
template <class Exception>
void RunNative(NativeStatement& statement) {
    QSqlError error;
    if (!statement.Run(error)) {
        throw Exception(statement.Statement(), error);
    }
}

// Throws `Exception` as Sql::RequireColumns does when the query has fewer columns.
template <class Exception>
void RequireNativeColumns(const NativeStatement& statement, int count) {
    const int found = statement.ColumnCount();
    if (found < count) {
        throw Exception(statement.Statement(),
                        QSqlError(QString(), QStringLiteral("the table has %1 columns, %2 expected").arg(found).arg(count),
                                  QSqlError::StatementError));
    }
}

// True with the query's next row, false at its end; throws `Exception` when the step fails
// (a failure after rows were read throws too: no search answers with part of its rows).
template <class Exception>
bool NextNative(NativeStatement& statement) {
    QSqlError error;
    switch (statement.Next(error)) {
    case NativeStatement::Step::Row:
        return true;
    case NativeStatement::Step::Done:
        return false;
    case NativeStatement::Step::Failed:
        break;
    }
    throw Exception(statement.Statement(), error);
}

} // namespace Vantora::Core
