#include "UserTable.h"

#include "ManagementDatabaseException.h"
#include "PasswordHash.h"
#include "SqlStatement.h"

#include "Logging.h"
#include "ManagementRecords.h"

#include <openssl/crypto.h>

namespace Vantora::Core {

using Exception = ManagementDatabaseException;

namespace {

// Checking an unknown login id costs as much as checking a known one.
const QByteArray& UnknownUserHash() {
    static const QByteArray hash = PasswordHash::Make(std::string());
    return hash;
}

bool SameText(const QByteArray& a, const std::string& b) {
    return static_cast<std::size_t>(a.size()) == b.size() && CRYPTO_memcmp(a.constData(), b.data(), b.size()) == 0;
}

} // namespace

UserTable::UserTable(DatabaseConnection& database, SecretCipher& cipher) : m_database(database), m_cipher(cipher) {}

void UserTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    Sql::CreateTable<Exception>(
        use.handle(), QStringLiteral("T_USER"),
        QStringLiteral("CREATE TABLE [T_USER](                 [USER_ID]VARCHAR(40) NOT NULL UNIQUE PRIMARY KEY"
                       "                ,[LOGIN_ID]VARCHAR(40) NOT NULL UNIQUE                ,[PASSWORD]VARCHAR(128) NOT NULL"
                       "                ,[USER_GROUP_ID]VARCHAR(40)                 ,[NAME]VARCHAR(40)"
                       "                 ,[USER_TYPE]INTEGER NOT NULL DEFAULT 0                 ,[DESCRIPTION]VARCHAR(256)"
                       "                    )"));
}

void UserTable::GetAll(std::map<std::string, User>& users) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Run<Exception>(query, QStringLiteral("SELECT * FROM [T_USER]"));
    Sql::RequireColumns<Exception>(query, 7);
    while (query.next()) {
        User user;
        user.userID = Sql::Out(query.value(0));
        user.loginID = Sql::Out(query.value(1));
        user.userGroupID = Sql::Out(query.value(3));
        user.name = Sql::Out(query.value(4));
        user.userType = query.value(5).toInt();
        user.description = Sql::Out(query.value(6));
        VLOG_DEBUG(Sql::kTablePrefix, "userID={} {} ", user.userID, user.loginID);
        users.emplace(user.userID, std::move(user));
    }
}

void UserTable::Save(const User& user) {
    DatabaseConnection::Use use(m_database);
    if (user.password.empty()) {
        QSqlQuery exists(use.handle());
        Sql::Execute<Exception>(exists, QStringLiteral("SELECT COUNT(*) FROM [T_USER] WHERE USER_ID=?"), user.userID);
        if (exists.next() && exists.value(0).toLongLong() > 0) {
            QSqlQuery query(use.handle());
            Sql::Execute<Exception>(query,
                                    QStringLiteral("UPDATE [T_USER] SET LOGIN_ID=?,USER_GROUP_ID=?,NAME=?,USER_TYPE=?,"
                                                   "DESCRIPTION=? WHERE USER_ID=?"),
                                    user.loginID, user.userGroupID, user.name, static_cast<int>(user.userType),
                                    user.description, user.userID);
            return;
        }
    }
    const QByteArray hash = PasswordHash::Make(user.password);
    const QString statement = QStringLiteral(
        "INSERT INTO [T_USER]             (USER_ID,LOGIN_ID,PASSWORD,USER_GROUP_ID,NAME,USER_TYPE,DESCRIPTION)"
        "             VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT(USER_ID) DO UPDATE SET LOGIN_ID=excluded.LOGIN_ID,"
        "PASSWORD=excluded.PASSWORD,USER_GROUP_ID=excluded.USER_GROUP_ID,NAME=excluded.NAME,"
        "USER_TYPE=excluded.USER_TYPE,DESCRIPTION=excluded.DESCRIPTION");
    if (hash.isEmpty()) {
        throw Exception(statement.toStdString(),
                        QSqlError(QString(), QStringLiteral("the password could not be hashed"), QSqlError::UnknownError));
    }
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, statement, user.userID, user.loginID, hash, user.userGroupID, user.name,
                            static_cast<int>(user.userType), user.description);
}

void UserTable::Remove(const std::string& userId) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_USER] WHERE USER_ID=?"), userId);
}

void UserTable::RemoveByUserGroupID(const std::string& userGroupId, std::vector<std::string>& removedUserIds) {
    DatabaseConnection::Use use(m_database);
    {
        QSqlQuery query(use.handle());
        Sql::Execute<Exception>(query, QStringLiteral("SELECT * FROM [T_USER] WHERE USER_GROUP_ID=?"), userGroupId);
        Sql::RequireColumns<Exception>(query, 7);
        while (query.next()) {
            removedUserIds.push_back(Sql::Out(query.value(0)));
        }
    }
    if (removedUserIds.empty()) {
        return;
    }
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_USER] WHERE USER_GROUP_ID=?"), userGroupId);
}

bool UserTable::CheckPassword(const std::string& loginId, const std::string& password) {
    QByteArray stored;
    bool found = false;
    bool legacy = false;
    bool legacyMatch = false;
    {
        DatabaseConnection::Use use(m_database);
        QSqlQuery query(use.handle());
        Sql::Execute<Exception>(query, QStringLiteral("SELECT PASSWORD FROM [T_USER] WHERE LOGIN_ID=?"), loginId);
        if (query.next()) {
            found = true;
            // This system writes only BLOBs here; any other value never matches.
            const QVariant value = query.value(0);
            if (value.userType() == QMetaType::QByteArray) {
                stored = value.toByteArray();
            }
            if (!stored.isEmpty() && !PasswordHash::IsHash(stored)) {
                // A file from before the hashed form: the AES-encrypted password.
                legacy = true;
                std::string decrypted;
                legacyMatch = m_cipher.Open(stored, decrypted) && SameText(QByteArray::fromStdString(decrypted), password);
                OPENSSL_cleanse(decrypted.data(), decrypted.size());
            }
        }
    }
    if (legacy) {
        return legacyMatch;
    }
    // The slow derivation runs outside the connection's lock, and for unknown ids too.
    return PasswordHash::Verify(password, found ? stored : UnknownUserHash()) && found;
}

} // namespace Vantora::Core
