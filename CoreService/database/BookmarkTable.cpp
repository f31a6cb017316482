#include "BookmarkTable.h"

#include "ManagementDatabaseException.h"
#include "SqlStatement.h"

#include "ManagementRecords.h"

namespace Vantora::Core {

using Exception = ManagementDatabaseException;

namespace {
constexpr int kColumns = 10;
}

BookmarkTable::BookmarkTable(DatabaseConnection& database) : m_database(database) {}

void BookmarkTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    Sql::CreateTable<Exception>(use.handle(), QStringLiteral("T_BOOKMARK"),
                                QStringLiteral("CREATE TABLE [T_BOOKMARK]("
                                               "[BOOKMARK_ID] VARCHAR(40) NOT NULL UNIQUE PRIMARY KEY,"
                                               "[DEVICE_ID] VARCHAR(40) NOT NULL,"
                                               "[CHANNEL_ID] VARCHAR(40) NOT NULL,"
                                               "[NAME] TEXT NOT NULL,"
                                               "[DESCRIPTION] TEXT,"
                                               "[TAG] TEXT,"
                                               "[START_TIME] INTEGER NOT NULL,"
                                               "[END_TIME] INTEGER NOT NULL,"
                                               "[OVERPAPPED_ID] INTEGER NOT NULL DEFAULT -1,"
                                               "[IMAGE] BLOB)"));
}

void BookmarkTable::GetAll(std::map<std::string, Bookmark>& bookmarks) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Run<Exception>(query, QStringLiteral("SELECT * FROM [T_BOOKMARK]"));
    Sql::RequireColumns<Exception>(query, kColumns);
    while (query.next()) {
        Bookmark bookmark;
        bookmark.bookmarkID = Sql::Out(query.value(0));
        bookmark.deviceID = Sql::Out(query.value(1));
        bookmark.channelID = Sql::Out(query.value(2));
        bookmark.name = Sql::Out(query.value(3));
        bookmark.description = Sql::Out(query.value(4));
        bookmark.tag = Sql::Out(query.value(5));
        bookmark.startTime = query.value(6).toLongLong();
        bookmark.endTime = query.value(7).toLongLong();
        bookmark.overlappedID = query.value(8).toInt();
        const QByteArray image = query.value(9).toByteArray();
        bookmark.image.assign(image.constData(), image.constData() + image.size());
        bookmarks.emplace(bookmark.bookmarkID, std::move(bookmark));
    }
}

void BookmarkTable::Save(const Bookmark& bookmark) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    const QByteArray image(reinterpret_cast<const char*>(bookmark.image.data()), static_cast<int>(bookmark.image.size()));
    Sql::Execute<Exception>(query,
                            QStringLiteral("INSERT OR REPLACE INTO [T_BOOKMARK] (BOOKMARK_ID, DEVICE_ID, CHANNEL_ID, NAME,"
                                           " DESCRIPTION, TAG, START_TIME, END_TIME, OVERPAPPED_ID, IMAGE) VALUES (?, ?, ?,"
                                           " ?, ?, ?, ?, ?, ?, ?)"),
                            bookmark.bookmarkID, bookmark.deviceID, bookmark.channelID, bookmark.name,
                            bookmark.description, bookmark.tag, static_cast<long long>(bookmark.startTime),
                            static_cast<long long>(bookmark.endTime), static_cast<int>(bookmark.overlappedID), image);
}

void BookmarkTable::Remove(const std::string& bookmarkID) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_BOOKMARK] WHERE BOOKMARK_ID=?"), bookmarkID);
}

template <class... Values>
void BookmarkTable::removeReporting(const QString& select, const QString& remove,
                                    std::vector<std::string>& removedBookmarkIDs, const Values&... values) {
    DatabaseConnection::Use use(m_database);
    bool found = false;
    {
        QSqlQuery query(use.handle());
        Sql::Execute<Exception>(query, select, values...);
        Sql::RequireColumns<Exception>(query, kColumns);
        while (query.next()) {
            removedBookmarkIDs.push_back(Sql::Out(query.value(0)));
            found = true;
        }
    }
    if (!found) {
        return;
    }
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, remove, values...);
}

void BookmarkTable::RemoveByDeviceID(const std::string& deviceID, std::vector<std::string>& removedBookmarkIDs) {
    removeReporting(QStringLiteral("SELECT * FROM [T_BOOKMARK] WHERE DEVICE_ID=?"),
                    QStringLiteral("DELETE FROM [T_BOOKMARK] WHERE DEVICE_ID=?"), removedBookmarkIDs, deviceID);
}

void BookmarkTable::RemoveByChannelID(const std::string& deviceID, const std::string& channelID,
                                      std::vector<std::string>& removedBookmarkIDs) {
    removeReporting(QStringLiteral("SELECT * FROM [T_BOOKMARK] WHERE DEVICE_ID=? AND CHANNEL_ID=?"),
                    QStringLiteral("DELETE FROM [T_BOOKMARK] WHERE DEVICE_ID=? AND CHANNEL_ID=?"), removedBookmarkIDs,
                    deviceID, channelID);
}

} // namespace Vantora::Core
