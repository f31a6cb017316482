#pragma once

#include "DatabaseConnection.h"

#include <map>
#include <string>

namespace Vantora::Core {

// T_SERVICE_SETTINGS: service-wide key/value settings; a new table gets
// "LOG_RETENTION_TIME_DAY" = "30".
class ServiceSettingsTable {
public:
    explicit ServiceSettingsTable(DatabaseConnection& database);

    void CreateTable();
    // Adds the stored settings; a key already in the map keeps its value.
    void Get(std::map<std::string, std::string>& settings);
    void Save(const std::map<std::string, std::string>& settings);
    void Remove(const std::string& key);

private:
    DatabaseConnection& m_database;
};

} // namespace Vantora::Core
