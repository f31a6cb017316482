#pragma once

#include "DatabaseConnection.h"

#include <map>
#include <string>
#include <vector>

namespace Vantora::Core {

struct Layout;

// T_LAYOUT: one row per layout, without its tiles (those are in T_LAYOUT_ITEM).
class LayoutTable {
public:
    explicit LayoutTable(DatabaseConnection& database);

    void CreateTable();
    void GetAll(std::map<std::string, Layout>& layouts);
    void Save(const Layout& layout);
    void Remove(const std::string& layoutID);
    // Removes the layouts the user owns and appends their ids.
    void RemoveByUserName(const std::string& userName, std::vector<std::string>& removedLayoutIDs);

private:
    DatabaseConnection& m_database;
};

} // namespace Vantora::Core
