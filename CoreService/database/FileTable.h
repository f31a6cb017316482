#pragma once

#include "DatabaseConnection.h"

#include <map>
#include <string>

namespace Vantora::Core {

struct File;

// T_FILE: named files (a path and the file's bytes).
class FileTable {
public:
    explicit FileTable(DatabaseConnection& database);

    void CreateTable();
    // Fills the record from the row of that id; leaves it as it was when there is none.
    void Get(const std::string& fileId, File& file);
    void GetAll(std::map<std::string, File>& files);
    void Save(const File& file);
    void Remove(const std::string& fileId);

private:
    DatabaseConnection& m_database;
};

} // namespace Vantora::Core
