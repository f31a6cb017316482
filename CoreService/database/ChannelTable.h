#pragma once

#include "DatabaseConnection.h"

#include "DeviceRecords.h"

#include <map>
#include <string>

namespace Vantora::Core {

// T_CHANNEL: the operator's settings of each channel, keyed by device id and channel id.
class ChannelTable {
public:
    explicit ChannelTable(DatabaseConnection& database);

    void CreateTable();
    // The device's channels (a channel id already in the map keeps its entry).
    void Get(const std::string& deviceID, std::map<std::string, Device::Device::Channel>& channels);
    void Save(const Device::Device::Channel& channel);
    void Remove(const std::string& deviceID);
    void Remove(const std::string& deviceID, const std::string& channelID);

private:
    DatabaseConnection& m_database;
};

} // namespace Vantora::Core
