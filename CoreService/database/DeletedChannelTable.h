#pragma once

#include "DatabaseConnection.h"

#include "LogRecords.h"

#include <cstdint>
#include <map>
#include <string>

namespace Vantora::Core {

// T_DELETED_CHANNEL of the log database: the channels of removed devices.
class DeletedChannelTable {
public:
    explicit DeletedChannelTable(DatabaseConnection& database);

    void CreateTable();
    // The device's channels under their ids (a key already present keeps its entry).
    void Get(const std::string& deviceID, std::map<std::string, DeletedDevice::Channel>& out);
    void Save(std::int64_t createTime, const DeletedDevice::Channel& channel);
    void RemoveTo(std::int64_t time);

private:
    DatabaseConnection& m_database;
};

} // namespace Vantora::Core
