/*
 * Keeps the settings of each layout, one row per layout id, and finds the layouts of a user when
 * that user's layouts are to go. The tiles are in a separate table with no foreign key between the
 * two, so nothing here changes them: whoever removes a layout must also remove its tiles by layout
 * id.
 */
#include "LayoutTable.h"

#include "ManagementDatabaseException.h"
#include "SqlStatement.h"

#include "ManagementRecords.h"

namespace Vantora::Core {

using Exception = ManagementDatabaseException;

LayoutTable::LayoutTable(DatabaseConnection& database) : m_database(database) {}

// GetAll reads by position, so its indexes and this column order must change together. Save writes
// all nine columns, so the defaults take effect only for an insert that leaves some out.
void LayoutTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    Sql::CreateTable<Exception>(
        use.handle(), QStringLiteral("T_LAYOUT"),
        QStringLiteral("CREATE TABLE [T_LAYOUT](                 [LAYOUT_ID] VARCHAR(40) NOT NULL UNIQUE PRIMARY KEY"
                       "                ,[USERNAME] VARCHAR(40)                ,[NAME] TEXT"
                       "                ,[LOCKED] BOOLEAN NOT NULL DEFAULT 0                ,[CELL_WIDTH] REAL NOT NULL DEFAULT 160"
                       "                ,[CELL_HEIGHT] REAL NOT NULL DEFAULT 90                ,[CELL_SPACING] REAL NOT NULL DEFAULT 0.0"
                       "                ,[FILL_MODE] INTEGER NOT NULL DEFAULT 1                ,[STREAM_PROFILE] INTEGER NOT NULL DEFAULT 1"
                       "                )"));
}

void LayoutTable::GetAll(std::map<std::string, Layout>& layouts) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Run<Exception>(query, QStringLiteral("SELECT * FROM [T_LAYOUT]"));
    Sql::RequireColumns<Exception>(query, 9);
    while (query.next()) {
        Layout layout;
        layout.layoutID = Sql::Out(query.value(0));
        layout.userName = Sql::Out(query.value(1));
        layout.name = Sql::Out(query.value(2));
        layout.isLocked = query.value(3).toBool();
        layout.cellWidth = query.value(4).toFloat();
        layout.cellHeight = query.value(5).toFloat();
        layout.cellSpacing = query.value(6).toFloat();
        layout.fillMode = query.value(7).toInt();
        layout.profile = query.value(8).toInt();
        layouts.emplace(layout.layoutID, std::move(layout));
    }
}

// A stored row with the same id is replaced as a whole, not merged, so the layout passed in must
// be complete. Its tiles stay attached, as they refer to the unchanged id.
void LayoutTable::Save(const Layout& layout) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(
        query,
        QStringLiteral("INSERT OR REPLACE INTO [T_LAYOUT]             (LAYOUT_ID,USERNAME,NAME,LOCKED,CELL_WIDTH,CELL_HEIGHT,"
                       "CELL_SPACING,FILL_MODE,STREAM_PROFILE)             VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        layout.layoutID, layout.userName, layout.name, layout.isLocked, layout.cellWidth, layout.cellHeight,
        layout.cellSpacing, static_cast<int>(layout.fillMode), static_cast<int>(layout.profile));
}

void LayoutTable::Remove(const std::string& layoutID) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_LAYOUT] WHERE LAYOUT_ID=?"), layoutID);
}

// Tile rows hold no user name, so the ids appended here are what a caller needs to clear the tiles
// afterwards. For a user with layouts L1 and L2 both ids are appended, then a single DELETE
// removes both rows.
void LayoutTable::RemoveByUserName(const std::string& userName, std::vector<std::string>& removedLayoutIDs) {
    DatabaseConnection::Use use(m_database);
    {
        // The ids must be read before the rows go, and this query ends with its scope, ahead of
        // the DELETE.
        QSqlQuery query(use.handle());
        Sql::Execute<Exception>(query, QStringLiteral("SELECT * FROM [T_LAYOUT] WHERE USERNAME=?"), userName);
        Sql::RequireColumns<Exception>(query, 9);
        while (query.next()) {
            removedLayoutIDs.push_back(Sql::Out(query.value(0)));
        }
    }
    if (removedLayoutIDs.empty()) {
        return;
    }
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_LAYOUT] WHERE USERNAME=?"), userName);
}

} // namespace Vantora::Core
