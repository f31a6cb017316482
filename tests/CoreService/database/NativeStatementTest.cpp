// The batch inserts bind through the sqlite3 handle beneath QtSql: what they store and the
// errors they report must be what the QtSql path (Sql::Rebind, Sql::Exec) gives, shown here
// by running both on the same table of a real log database and reading the file back.
#include "StorageTestSupport.h"

#include "database/LogDatabase.h"
#include "database/LogDatabaseException.h"
#include "database/NativeStatement.h"
#include "database/SqlStatement.h"

#include "LogRecords.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace Vantora::Core;
using Vantora::Test::Sqlite;
using Vantora::Test::StorageTest;

const char* const kInsert =
    "INSERT OR REPLACE INTO [T_AUDIT_LOG] (AUDIT_LOG_ID,SESSION_ID,USERNAME,HOST,ACTION_TYPE,CREATE_TIME,ITEM_TYPE,"
    "ITEM_ID,PARENT_ID,ACTION) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

class NativeStatementTest : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        {
            LogDatabase schema;
            ASSERT_TRUE(schema.Open(m_folder));
            schema.Close();
        }
        QSqlDatabase qt = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("native-test"));
        qt.setDatabaseName(LogFile());
        ASSERT_TRUE(qt.open());
    }
    void TearDown() override {
        QSqlDatabase::database(QStringLiteral("native-test")).close();
        QSqlDatabase::removeDatabase(QStringLiteral("native-test"));
        StorageTest::TearDown();
    }
    static QSqlDatabase Qt() { return QSqlDatabase::database(QStringLiteral("native-test")); }

    // One row through QtSql as the tables wrote it before; the exception text when it fails.
    static std::string SaveThroughQt(const AuditLog& log) {
        QSqlQuery query(Qt());
        try {
            Sql::Prepare<LogDatabaseException>(query, QString::fromUtf8(kInsert));
            Sql::Rebind(query, log.auditLogID, log.sessionID, log.userName, log.host, log.actionType,
                        static_cast<long long>(log.createTime), static_cast<unsigned int>(log.itemType), log.itemID,
                        log.parentID, log.actionDetail);
            Sql::Exec<LogDatabaseException>(query);
        } catch (const LogDatabaseException& e) {
            return e.what();
        }
        return {};
    }
    static std::string SaveNatively(const AuditLog& log) {
        QSqlDatabase database = Qt();
        NativeStatement statement(database, kInsert);
        try {
            PrepareNative<LogDatabaseException>(statement);
            statement.Rebind(log.auditLogID, log.sessionID, log.userName, log.host, log.actionType,
                             static_cast<long long>(log.createTime), static_cast<unsigned int>(log.itemType),
                             log.itemID, log.parentID, log.actionDetail);
            RunNative<LogDatabaseException>(statement);
        } catch (const LogDatabaseException& e) {
            return e.what();
        }
        return {};
    }
    std::string Stored(const std::string& id) {
        return Sqlite(LogFile(), QString::fromStdString(
                                     "SELECT typeof(SESSION_ID),hex(SESSION_ID),hex(USERNAME),hex(HOST),hex(ACTION_TYPE),"
                                     "CREATE_TIME,ITEM_TYPE,typeof(ITEM_ID),hex(PARENT_ID),hex(ACTION) FROM T_AUDIT_LOG "
                                     "WHERE AUDIT_LOG_ID='" + id + "'"));
    }
};

AuditLog Row(const std::string& id, const std::string& text) {
    return AuditLog{id, text, text, text, text, -7, -1, std::string(), text, "[" + text + "]"};
}

// The columns Stored reads for a row of Row(id, text) when `text` is stored as Qt decodes it.
std::string Expected(const std::string& text) {
    const QByteArray hex = QString::fromUtf8(text.c_str()).toUtf8().toHex().toUpper();
    const QByteArray detail = QString::fromUtf8(("[" + text + "]").c_str()).toUtf8().toHex().toUpper();
    const std::string h = hex.toStdString();
    return "text|" + h + "|" + h + "|" + h + "|" + h + "|-7|4294967295|text|" + h + "|" + detail.toStdString();
}

TEST_F(NativeStatementTest, TextsAndNumbersAreStoredAsThroughQtSql) {
    const struct {
        std::string text;
        // Bound as UTF-16, a text starting with U+FFFE or U+FEFF is taken by sqlite for a byte
        // order mark: QtSql stored it garbled or cut short; it is stored as it reads now.
        bool garbledThroughQt;
    } cases[] = {
        {"plain ascii", false},
        {"", false},
        {"caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80", false},  // two-, three- and four-byte forms
        {"a\xef\xbf\xbe\xef\xbf\xbf \xf4\x8f\xbf\xbf", false},             // noncharacters, the last code point
        {"\xef\xbf\xbe starts with a noncharacter", true},
        {"\xef\xbb\xbf\xef\xbb\xbf" "two byte order marks", true},            // Qt drops the first
        {std::string("before\0after", 12), false},                              // taken up to the NUL
        {"\xef\xbb\xbf" "leading byte order mark", false},                      // dropped by Qt
        {"inner \xef\xbb\xbf mark", false},
        {"lone \x80 continuation", false},
        {"overlong \xc0\xaf and \xe0\x80\xaf", false},
        {"surrogate \xed\xa0\x80", false},
        {"beyond \xf4\x90\x80\x80 and \xf5\x80", false},
        {"cut short \xe6\x97", false},
        {std::string(5000, 'x') + "\xc3", false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const std::string qtId = "qt-" + std::to_string(i);
        const std::string nativeId = "native-" + std::to_string(i);
        ASSERT_EQ(SaveThroughQt(Row(qtId, cases[i].text)), "");
        ASSERT_EQ(SaveNatively(Row(nativeId, cases[i].text)), "");
        EXPECT_EQ(Stored(nativeId), Expected(cases[i].text));
        if (cases[i].garbledThroughQt) {
            EXPECT_NE(Stored(qtId), Expected(cases[i].text));
        } else {
            EXPECT_EQ(Stored(qtId), Expected(cases[i].text));
        }
    }
}

TEST_F(NativeStatementTest, AFailureReadsAsThroughQtSql) {
    Sqlite(LogFile(), QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON T_AUDIT_LOG WHEN NEW.USERNAME='refused'"
                                     " BEGIN SELECT RAISE(ABORT, 'refused by trigger'); END;"));
    const std::string qt = SaveThroughQt(Row("a1", "refused"));
    EXPECT_NE(qt.find("refused by trigger"), std::string::npos) << qt;
    EXPECT_EQ(SaveNatively(Row("a2", "refused")), qt);
    // The statement stays usable for the next row, as the batch's row-by-row pass needs.
    QSqlDatabase database = Qt();
    NativeStatement statement(database, kInsert);
    PrepareNative<LogDatabaseException>(statement);
    for (const char* user : {"refused", "alice"}) {
        const AuditLog log = Row(std::string("b-") + user, user);
        statement.Rebind(log.auditLogID, log.sessionID, log.userName, log.host, log.actionType,
                         static_cast<long long>(log.createTime), static_cast<unsigned int>(log.itemType), log.itemID,
                         log.parentID, log.actionDetail);
        QSqlError error;
        EXPECT_EQ(statement.Run(error), std::string(user) == "alice") << user;
    }
    EXPECT_EQ(Sqlite(LogFile(), QStringLiteral("SELECT AUDIT_LOG_ID FROM T_AUDIT_LOG")), "b-alice");
}

TEST_F(NativeStatementTest, AStatementThatDoesNotPrepareFailsAsThroughQtSql) {
    const char* const statementText = "INSERT INTO [T_MISSING] (A) VALUES (?)";
    QSqlQuery query(Qt());
    std::string qt;
    try {
        Sql::Prepare<LogDatabaseException>(query, QString::fromUtf8(statementText));
    } catch (const LogDatabaseException& e) {
        qt = e.what();
    }
    ASSERT_NE(qt.find("no such table"), std::string::npos) << qt;
    QSqlDatabase database = Qt();
    NativeStatement statement(database, statementText);
    try {
        PrepareNative<LogDatabaseException>(statement);
        ADD_FAILURE() << "prepared";
    } catch (const LogDatabaseException& e) {
        EXPECT_EQ(std::string(e.what()), qt);
    }
}

TEST_F(NativeStatementTest, ColumnsReadAsThroughQtSql) {
    Sqlite(LogFile(), QStringLiteral(
                          "CREATE TABLE T_VALUES(V);"
                          "INSERT INTO T_VALUES VALUES ('plain'),(''),(NULL),(42),(-7),(9223372036854775807),(1.5),"
                          "(-2.5e300),(X'FF00'),(X'4100'),(CAST(X'C3A9E697A5' AS TEXT)),(CAST(X'FF41' AS TEXT)),"
                          "(CAST(X'EFBBBF41' AS TEXT)),(CAST(X'610062' AS TEXT)),(CAST(X'EDA080' AS TEXT)),"
                          "('  12  '),('true'),('0'),('4294967295'),('x9')"));
    QSqlQuery qt(Qt());
    Sql::Run<LogDatabaseException>(qt, QStringLiteral("SELECT V FROM T_VALUES ORDER BY ROWID"));
    QSqlDatabase database = Qt();
    NativeStatement native(database, "SELECT V FROM T_VALUES ORDER BY ROWID");
    PrepareNative<LogDatabaseException>(native);
    ASSERT_EQ(native.ColumnCount(), 1);
    int rows = 0;
    while (qt.next()) {
        SCOPED_TRACE(rows);
        ASSERT_TRUE(NextNative<LogDatabaseException>(native));
        const QVariant value = qt.value(0);
        EXPECT_EQ(native.Text(0), value.toString().toStdString());
        EXPECT_EQ(native.Int64(0), value.toLongLong());
        EXPECT_EQ(native.Flag(0), value.toBool());
        EXPECT_EQ(native.Value(0).toInt(), value.toInt());
        ++rows;
    }
    EXPECT_EQ(rows, 20);
    EXPECT_FALSE(NextNative<LogDatabaseException>(native));
    // Done leaves it ready to run again.
    EXPECT_TRUE(NextNative<LogDatabaseException>(native));
    EXPECT_EQ(native.Text(0), "plain");
}

} // namespace
