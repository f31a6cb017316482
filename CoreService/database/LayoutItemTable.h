#pragma once

#include "DatabaseConnection.h"

#include <set>
#include <string>
#include <vector>

namespace Vantora::Core {

struct LayoutItem;

// T_LAYOUT_ITEM: one row per tile, tied to its layout by LAYOUT_ID. ITEM_ID and PARENT_ID
// hold the tile's resource by its type (channel and device, webpage, or local file).
class LayoutItemTable {
public:
    explicit LayoutItemTable(DatabaseConnection& database);

    void CreateTable();
    // Appends the layout's tiles in the order they were added.
    void Get(const std::string& layoutID, std::vector<LayoutItem>& items);
    // A plain insert: a tile id stored already, or a tile type outside 0 to 4, fails.
    void Add(const std::string& layoutID, const LayoutItem& item);
    void Remove(const std::string& layoutID);
    // The removals by reference add the ids of the layouts that lost tiles to the set.
    void RemoveByParentID(const std::string& deviceID, std::set<std::string>& layoutIDs);
    void RemoveByChannelID(const std::string& deviceID, const std::string& channelID, std::set<std::string>& layoutIDs);
    void RemoveByItemID(std::string itemID, std::set<std::string>& layoutIDs);

private:
    template <class... Values>
    void removeReporting(const QString& select, const QString& remove, std::set<std::string>& layoutIDs,
                         const Values&... values);

    DatabaseConnection& m_database;
};

} // namespace Vantora::Core
