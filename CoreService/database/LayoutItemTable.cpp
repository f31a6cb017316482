/*
 * Maps layout tiles to 22-column rows and back, and removes them by layout or by the resource they
 * show. Two columns, ITEM_ID and PARENT_ID, change meaning with the tile type, so the switch that
 * writes them and the switch that reads them must agree. The removals by resource share one helper
 * that notes the affected layouts before it deletes, since afterwards the rows can no longer tell.
 */
#include "LayoutItemTable.h"

#include "ManagementDatabaseException.h"
#include "SqlStatement.h"

#include "ManagementRecords.h"

namespace Vantora::Core {

using Exception = ManagementDatabaseException;

namespace {

// A new column has to be added in CreateTable, in Get, and in Add's column list, placeholders and
// values. The assert in bindRow counts the values, not the question marks of the statement.
constexpr int kColumns = 22;

// These numbers are stored in ITEM_TYPE, so renumbering them would turn the tiles of existing
// files into tiles of another type.
enum ItemType { Camera = 0, WebpageTile = 1, LocalResource = 2, ZoomTarget = 3, Image = 4 };

// One value for each of the insert's placeholders, whatever the row holds.
template <class... Values> void bindRow(QSqlQuery& query, const Values&... values) {
    static_assert(sizeof...(Values) == kColumns, "a layout item row binds one value per column");
    Sql::Bind(query, values...);
}

} // namespace

LayoutItemTable::LayoutItemTable(DatabaseConnection& database) : m_database(database) {}

// LAYOUT_ID is no foreign key: deleting a row of T_LAYOUT leaves its tiles here until Remove is
// called. Get reads by position, so the column order matters.
void LayoutItemTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    Sql::CreateTable<Exception>(use.handle(), QStringLiteral("T_LAYOUT_ITEM"),
                                QStringLiteral("CREATE TABLE [T_LAYOUT_ITEM]("
                                               "[LAYOUT_ITEM_ID] VARCHAR(40) NOT NULL UNIQUE PRIMARY KEY"
                                               ",[LAYOUT_ID]VARCHAR(40) NOT NULL"
                                               ",[ITEM_TYPE] INTEGER NOT NULL DEFAULT 0"
                                               ",[ITEM_ID] TEXT "
                                               ",[PARENT_ID]VARCHAR(40) "
                                               ",[COLUMN] INTEGER NOT NULL "
                                               ",[COLUMN_COUNT] INTEGER NOT NULL "
                                               ",[ROW] INTEGER NOT NULL "
                                               ",[ROW_COUNT] INTEGER NOT NULL "
                                               ",[ROTATION] INTEGER NOT NULL"
                                               ",[DISPLAY_INFO] BOOLEAN DEFAULT 0"
                                               ",[ZOOM_TARGET_NX] REAL"
                                               ",[ZOOM_TARGET_NY] REAL"
                                               ",[ZOOM_TARGET_NWIDTH] REAL"
                                               ",[ZOOM_TARGET_NHEIGHT] REAL"
                                               ",[ZOOM_TARGET_ID] VARCHAR(40)"
                                               ",[BRIGHTNESS] REAL"
                                               ",[CONTRAST] REAL"
                                               ",[IMAGE_BACKGROUND] INTEGER NOT NULL DEFAULT 1"
                                               ",[IMAGE_OPACITY] REAL"
                                               ",[FILL_MODE] INTEGER NOT NULL DEFAULT 0"
                                               ",[STREAM_PROFILE] INTEGER NOT NULL DEFAULT 0"
                                               ")"));
}

void LayoutItemTable::Get(const std::string& layoutID, std::vector<LayoutItem>& items) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("SELECT * FROM [T_LAYOUT_ITEM] WHERE LAYOUT_ID=?"), layoutID);
    Sql::RequireColumns<Exception>(query, kColumns);
    while (query.next()) {
        LayoutItem item;
        item.itemID = Sql::Out(query.value(0));
        item.itemType = query.value(2).toInt();
        // A row with type 3, ITEM_ID "c1" and PARENT_ID "d1" yields channelID "c1" and deviceID
        // "d1", while webpageID and localResource are left alone. A row of an unknown type is
        // still returned, with its geometry but no resource, whereas Add refuses such a tile.
        switch (item.itemType) {
        case Camera:
        case ZoomTarget:
            item.channelID = Sql::Out(query.value(3));
            item.deviceID = Sql::Out(query.value(4));
            break;
        case WebpageTile:
            item.webpageID = Sql::Out(query.value(3));
            break;
        case LocalResource:
        case Image:
            item.localResource = Sql::Out(query.value(3));
            break;
        default:
            break;
        }
        item.column = query.value(5).toInt();
        item.columnCount = query.value(6).toInt();
        item.row = query.value(7).toInt();
        item.rowCount = query.value(8).toInt();
        item.rotation = query.value(9).toInt();
        item.displayInfo = query.value(10).toBool();
        // A NULL in a REAL column reads as 0, so after loading the two cannot be told apart.
        item.zoomNX = query.value(11).toFloat();
        item.zoomNY = query.value(12).toFloat();
        item.zoomNWidth = query.value(13).toFloat();
        item.zoomNHeight = query.value(14).toFloat();
        item.zoomTargetID = Sql::Out(query.value(15));
        item.brightness = query.value(16).toFloat();
        item.contrast = query.value(17).toFloat();
        item.imageBackground = query.value(18).toBool();
        item.imageOpacity = query.value(19).toFloat();
        item.fillMode = query.value(20).toInt();
        item.profile = query.value(21).toInt();
        items.push_back(std::move(item));
    }
}

void LayoutItemTable::Add(const std::string& layoutID, const LayoutItem& item) {
    // Built ahead of the type check because the exception thrown there carries the statement text.
    const QString statement =
        QStringLiteral("INSERT INTO [T_LAYOUT_ITEM](LAYOUT_ITEM_ID,LAYOUT_ID,ITEM_TYPE,ITEM_ID,PARENT_ID,COLUMN,"
                       "COLUMN_COUNT,ROW,ROW_COUNT,ROTATION,DISPLAY_INFO,ZOOM_TARGET_NX,ZOOM_TARGET_NY,"
                       "ZOOM_TARGET_NWIDTH,ZOOM_TARGET_NHEIGHT,ZOOM_TARGET_ID,BRIGHTNESS,CONTRAST,IMAGE_BACKGROUND,"
                       "IMAGE_OPACITY,FILL_MODE,STREAM_PROFILE) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // ITEM_ID and PARENT_ID mean something only for the five known types: a tile of another
    // type is refused by name, before any value is bound, and never stored.
    std::string resource;
    std::string parent;
    switch (item.itemType) {
    case Camera:
    case ZoomTarget:
        resource = item.channelID;
        parent = item.deviceID;
        break;
    case WebpageTile:
        resource = item.webpageID;
        break;
    case LocalResource:
    case Image:
        resource = item.localResource;
        break;
    default:
        // Both texts go into one arg call, which fills the places in a single pass: an item id
        // that itself contains "%2" is not expanded again.
        throw Exception(statement.toStdString(),
                        QSqlError(QString(),
                                  QStringLiteral("layout item %1 has the unknown type %2")
                                      .arg(Sql::In(item.itemID), QString::number(item.itemType)),
                                  QSqlError::StatementError));
    }
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Prepare<Exception>(query, statement);
    // The order must follow the column list of the statement. The compiler checks the count alone,
    // so swapping column and row would still build and would store the tile transposed.
    bindRow(query, item.itemID, layoutID, static_cast<int>(item.itemType), resource, parent,
            static_cast<int>(item.column), static_cast<int>(item.columnCount), static_cast<int>(item.row),
            static_cast<int>(item.rowCount), static_cast<int>(item.rotation), item.displayInfo, item.zoomNX,
            item.zoomNY, item.zoomNWidth, item.zoomNHeight, item.zoomTargetID, item.brightness, item.contrast,
            item.imageBackground, item.imageOpacity, static_cast<int>(item.fillMode), static_cast<int>(item.profile));
    Sql::Exec<Exception>(query);
}

// Leaves the layout's own row in place. As Add never replaces a row, a changed tile can be stored
// under its old id only once the old row is gone.
void LayoutItemTable::Remove(const std::string& layoutID) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_LAYOUT_ITEM] WHERE LAYOUT_ID=?"), layoutID);
}

// Both statements must carry the same WHERE clause, since the same values are bound to each. The
// select has to return all columns, because the layout id is taken from position 1 and the column
// count is checked.
template <class... Values>
void LayoutItemTable::removeReporting(const QString& select, const QString& remove, std::set<std::string>& layoutIDs,
                                      const Values&... values) {
    DatabaseConnection::Use use(m_database);
    {
        // The inner scope ends the SELECT before the DELETE starts, so no query is still reading
        // the rows being removed.
        QSqlQuery query(use.handle());
        Sql::Execute<Exception>(query, select, values...);
        Sql::RequireColumns<Exception>(query, kColumns);
        while (query.next()) {
            // Three tiles spread over two layouts add two ids, as the set drops repeats.
            layoutIDs.insert(Sql::Out(query.value(1)));
        }
    }
    // The set may arrive with ids from an earlier removal. The DELETE then runs even without a
    // match and removes nothing.
    if (layoutIDs.empty()) {
        return;
    }
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, remove, values...);
}

// Add fills PARENT_ID for camera and zoom target tiles alone, so these are the tiles that go with
// a device.
void LayoutItemTable::RemoveByParentID(const std::string& deviceID, std::set<std::string>& layoutIDs) {
    removeReporting(QStringLiteral("SELECT * FROM [T_LAYOUT_ITEM] WHERE PARENT_ID=?"),
                    QStringLiteral("DELETE FROM [T_LAYOUT_ITEM] WHERE PARENT_ID=?"), layoutIDs, deviceID);
}

// Both ids are compared, so a tile with the same channel id under another device stays.
void LayoutItemTable::RemoveByChannelID(const std::string& deviceID, const std::string& channelID,
                                        std::set<std::string>& layoutIDs) {
    removeReporting(QStringLiteral("SELECT * FROM [T_LAYOUT_ITEM] WHERE PARENT_ID=? AND ITEM_ID=?"),
                    QStringLiteral("DELETE FROM [T_LAYOUT_ITEM] WHERE PARENT_ID=? AND ITEM_ID=?"), layoutIDs, deviceID,
                    channelID);
}

// Compares ITEM_ID whatever the tile type: webpage ids, local resources and channel ids all match
// if the text is equal.
void LayoutItemTable::RemoveByItemID(std::string itemID, std::set<std::string>& layoutIDs) {
    removeReporting(QStringLiteral("SELECT * FROM [T_LAYOUT_ITEM] WHERE ITEM_ID=?"),
                    QStringLiteral("DELETE FROM [T_LAYOUT_ITEM] WHERE ITEM_ID=?"), layoutIDs, itemID);
}

} // namespace Vantora::Core
