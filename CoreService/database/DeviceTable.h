#pragma once

#include "DatabaseConnection.h"

#include "SecretCipher.h"

#include <QString>

#include <map>
#include <string>

namespace Vantora::Device {
struct Device;
}

namespace Vantora::Core {

// T_DEVICE: the registered devices with their connection settings. The device password
// must be sent to the device, so it is kept AES-encrypted under the database key.
class DeviceTable {
public:
    DeviceTable(DatabaseConnection& database, SecretCipher& cipher);

    void CreateTable();
    void GetAll(std::map<std::string, Device::Device>& devices);
    void Save(const Device::Device& device);
    void Remove(const std::string& deviceID);

private:
    DatabaseConnection& m_database;
    SecretCipher& m_cipher;
};

} // namespace Vantora::Core
