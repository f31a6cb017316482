#pragma once

#include "DatabaseConnection.h"

#include <map>
#include <string>

namespace Vantora::Core {

// T_DEVICE_CERTIFICATE: per device, the fingerprint of the TLS certificate it was trusted
// with (DeviceConnectInfo::certificateFingerprint). A table of its own, created when
// missing, so that files written before it existed open unchanged; a device without a row
// has no certificate kept.
class DeviceCertificateTable {
public:
    explicit DeviceCertificateTable(DatabaseConnection& database);

    void CreateTable();
    // Fingerprints by device id.
    void GetAll(std::map<std::string, std::string>& fingerprints);
    void Save(const std::string& deviceID, const std::string& fingerprint);
    void Remove(const std::string& deviceID);

private:
    DatabaseConnection& m_database;
};

} // namespace Vantora::Core
