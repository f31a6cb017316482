#include "NativeStatement.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <climits>
#include <cstring>

namespace Vantora::Core {

namespace {

// The driver's own wording and error kinds, so that a failure reads as it did through QtSql.
QSqlError DriverError(sqlite3* database, const char* what, QSqlError::ErrorType type, int code) {
    return QSqlError(QCoreApplication::translate("QSQLiteResult", what),
                     QString::fromUtf8(sqlite3_errmsg(database)), type, QString::number(code));
}

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

} // namespace

NativeStatement::NativeStatement(QSqlDatabase& database, std::string statement) : m_statement(std::move(statement)) {
    const QVariant handle = database.isOpen() && database.driver() ? database.driver()->handle() : QVariant();
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0) {
        return;  // as a query on a connection that is not open: refused without a driver error
    }
    m_database = *static_cast<sqlite3* const*>(handle.constData());
    const int result = sqlite3_prepare_v2(m_database, m_statement.c_str(), -1, &m_handle, nullptr);
    if (result != SQLITE_OK) {
        m_prepareError = DriverError(m_database, "Unable to execute statement", QSqlError::StatementError, result);
        sqlite3_finalize(m_handle);
        m_handle = nullptr;
        return;
    }
    m_converted.reserve(static_cast<std::size_t>(sqlite3_bind_parameter_count(m_handle)));
}

NativeStatement::~NativeStatement() { sqlite3_finalize(m_handle); }

bool NativeStatement::Prepared(QSqlError& error) const {
    error = m_prepareError;
    return m_handle != nullptr;
}

bool NativeStatement::KeptAsIs(const char* text, std::size_t size) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* end = p + size;
    if (size >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
        return false;  // Qt drops a leading byte order mark
    }
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        std::size_t length = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
        } else {
            return false;  // a continuation byte, an overlong lead (C0, C1) or beyond U+10FFFF
        }
        if (static_cast<std::size_t>(end - p) < length) {
            return false;
        }
        for (std::size_t i = 1; i < length; ++i) {
            if (!Continuation(p[i])) {
                return false;
            }
        }
        // Overlong three- and four-byte forms, surrogates, and code points above U+10FFFF.
        if ((c == 0xE0 && p[1] < 0xA0) || (c == 0xED && p[1] >= 0xA0) || (c == 0xF0 && p[1] < 0x90) ||
            (c == 0xF4 && p[1] >= 0x90)) {
            return false;
        }
        p += length;
    }
    return true;
}

void NativeStatement::Bound(int result) {
    if (result != SQLITE_OK && m_bindResult == SQLITE_OK) {
        m_bindResult = result;
    }
}

void NativeStatement::Bind(int position, const std::string& text) {
    if (m_handle == nullptr) {
        return;
    }
    // Up to the first NUL, as Sql::In takes it.
    const void* nul = std::memchr(text.data(), 0, text.size());
    const std::size_t size = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - text.data()) : text.size();
    if (size <= static_cast<std::size_t>(INT_MAX) && KeptAsIs(text.data(), size)) {
        Bound(sqlite3_bind_text(m_handle, position, text.data(), static_cast<int>(size), SQLITE_STATIC));
        return;
    }
    // Decoded as Qt decodes it, and bound as UTF-8: bound as UTF-16, a text that then starts
    // with U+FFFE or U+FEFF is taken by sqlite for a byte order mark and stored garbled or cut.
    m_converted.push_back(QString::fromUtf8(text.c_str()).toUtf8());
    const QByteArray& converted = m_converted.back();
    Bound(sqlite3_bind_text(m_handle, position, converted.constData(), converted.size(), SQLITE_STATIC));
}

// Integers as the driver binds each variant type: int and bool as int, the rest as int64.
void NativeStatement::Bind(int position, bool flag) {
    if (m_handle != nullptr) {
        Bound(sqlite3_bind_int(m_handle, position, flag ? 1 : 0));
    }
}

void NativeStatement::Bind(int position, int number) {
    if (m_handle != nullptr) {
        Bound(sqlite3_bind_int(m_handle, position, number));
    }
}

void NativeStatement::Bind(int position, unsigned int number) {
    if (m_handle != nullptr) {
        Bound(sqlite3_bind_int64(m_handle, position, static_cast<sqlite3_int64>(number)));
    }
}

void NativeStatement::Bind(int position, long long number) {
    if (m_handle != nullptr) {
        Bound(sqlite3_bind_int64(m_handle, position, static_cast<sqlite3_int64>(number)));
    }
}

bool NativeStatement::Run(QSqlError& error) {
    const Step step = Next(error);
    if (step == Step::Row) {
        Finish();
    }
    return step != Step::Failed;
}

NativeStatement::Step NativeStatement::Next(QSqlError& error) {
    if (m_handle == nullptr) {
        error = m_prepareError;
        return Step::Failed;
    }
    const int bindResult = m_bindResult;
    m_bindResult = SQLITE_OK;
    if (bindResult != SQLITE_OK) {
        error = DriverError(m_database, "Unable to bind parameters", QSqlError::StatementError, bindResult);
        Finish();
        return Step::Failed;
    }
    int result = sqlite3_step(m_handle);
    if (result == SQLITE_ROW) {
        return Step::Row;
    }
    if (result == SQLITE_DONE) {
        Finish();
        return Step::Done;
    }
    if (result == SQLITE_ERROR) {
        // The generic code: the reset tells the specific one, as the driver reads it.
        result = sqlite3_reset(m_handle);
    }
    error = DriverError(m_database, "Unable to fetch row", QSqlError::ConnectionError, result);
    Finish();
    return Step::Failed;
}

void NativeStatement::Finish() {
    sqlite3_reset(m_handle);
    m_converted.clear();
}

int NativeStatement::ColumnCount() const { return m_handle ? sqlite3_column_count(m_handle) : 0; }

QVariant NativeStatement::Value(int column) const {
    switch (sqlite3_column_type(m_handle, column)) {
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_handle, column)),
                          sqlite3_column_bytes(m_handle, column));
    case SQLITE_INTEGER:
        return static_cast<qlonglong>(sqlite3_column_int64(m_handle, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_handle, column);  // QSqlQuery's default precision policy
    case SQLITE_NULL:
        return QVariant(QVariant::String);
    default: {
        const auto* text = static_cast<const QChar*>(sqlite3_column_text16(m_handle, column));
        return QString(text, sqlite3_column_bytes16(m_handle, column) / static_cast<int>(sizeof(QChar)));
    }
    }
}

std::string NativeStatement::Text(int column) const {
    if (sqlite3_column_type(m_handle, column) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_handle, column));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(m_handle, column));
        // Strict UTF-8 comes back from the driver's UTF-16 round trip byte for byte.
        if (text != nullptr && KeptAsIs(text, size)) {
            return std::string(text, size);
        }
    }
    return Value(column).toString().toStdString();
}

long long NativeStatement::Int64(int column) const {
    if (sqlite3_column_type(m_handle, column) == SQLITE_INTEGER) {
        return sqlite3_column_int64(m_handle, column);
    }
    return Value(column).toLongLong();
}

bool NativeStatement::Flag(int column) const {
    if (sqlite3_column_type(m_handle, column) == SQLITE_INTEGER) {
        return sqlite3_column_int64(m_handle, column) != 0;
    }
    return Value(column).toBool();
}

} // namespace Vantora::Core
