#include "WebPageTable.h"

#include "ManagementDatabaseException.h"
#include "SqlStatement.h"

#include "ManagementRecords.h"

#include <QUuid>

namespace Vantora::Core {

using Exception = ManagementDatabaseException;

const QString WebPageTable::TUTORIAL_URL = QStringLiteral("https://videos.vantora.net/playlist?list=vantora-tutorial");

WebPageTable::WebPageTable(DatabaseConnection& database, SecretCipher& cipher) : m_database(database), m_cipher(cipher) {}

void WebPageTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    if (!Sql::CreateTable<Exception>(
            use.handle(), QStringLiteral("T_WEBPAGE"),
            QStringLiteral("CREATE TABLE [T_WEBPAGE](                 [WEBPAGE_ID] VARCHAR(40) NOT NULL UNIQUE PRIMARY KEY"
                           "                ,[NAME] TEXT                ,[URL] TEXT                ,[USE_AUTH] BOOLEAN NULL DEFAULT 0"
                           "                ,[USERNAME] VARCHAR(128)                ,[PASSWORD] VARCHAR(128)                )"))) {
        return;
    }
    Webpage tutorial;
    tutorial.webpageID = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    tutorial.name = "Video tutorial";
    tutorial.url = TUTORIAL_URL.toStdString();
    tutorial.useAuth = false;
    Save(tutorial);
}

void WebPageTable::GetAll(std::map<std::string, Webpage>& webpages) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Run<Exception>(query, QStringLiteral("SELECT * FROM [T_WEBPAGE]"));
    Sql::RequireColumns<Exception>(query, 6);
    while (query.next()) {
        Webpage page;
        page.webpageID = Sql::Out(query.value(0));
        page.name = Sql::Out(query.value(1));
        page.url = Sql::Out(query.value(2));
        page.useAuth = query.value(3).toBool();
        if (page.useAuth) {
            page.userName = Sql::Out(query.value(4));
            const QVariant password = query.value(5);
            page.password = password.userType() == QMetaType::QByteArray
                                ? m_cipher.OpenOrEmpty(password.toByteArray())
                                : Sql::Out(password);
        }
        webpages.emplace(page.webpageID, std::move(page));
    }
}

void WebPageTable::Save(const Webpage& webpage) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query,
                            QStringLiteral("INSERT OR REPLACE INTO [T_WEBPAGE]             (WEBPAGE_ID,NAME,URL,USE_AUTH,"
                                           "USERNAME,PASSWORD)             VALUES (?, ?, ?, ?, ?, ?)"),
                            webpage.webpageID, webpage.name, webpage.url, webpage.useAuth, webpage.userName,
                            m_cipher.Seal(webpage.password));
}

void WebPageTable::Remove(const std::string& webpageId) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_WEBPAGE] WHERE WEBPAGE_ID=?"), webpageId);
}

} // namespace Vantora::Core
