#pragma once

#include "DatabaseConnection.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Vantora::Core {

struct DeletedDevice;

// T_DELETED_DEVICE of the log database: removed devices, kept to name old log rows.
class DeletedDeviceTable {
public:
    explicit DeletedDeviceTable(DatabaseConnection& database);

    void CreateTable();
    // Every row under its device id (a key already present keeps its entry), channels empty.
    void GetAll(std::shared_ptr<std::map<std::string, DeletedDevice>>& out);
    void Save(const DeletedDevice& device);
    void RemoveTo(std::int64_t time);

private:
    DatabaseConnection& m_database;
};

} // namespace Vantora::Core
