/*
 * Persists devices with their connection settings, one row per device id, and loads them back into
 * a map. Passwords pass through the SecretCipher on the way in and out, so the row holds the
 * sealed form and the Device object the opened one. Saving and loading mirror each other column by
 * column, and a change to one has to be made in the other.
 */
#include "DeviceTable.h"

#include "ManagementDatabaseException.h"
#include "SqlStatement.h"

#include "DeviceRecords.h"
#include "Logging.h"

namespace Vantora::Core {

using Exception = ManagementDatabaseException;

// Both arguments are kept as references, so the connection and the cipher must outlive this
// object.
DeviceTable::DeviceTable(DatabaseConnection& database, SecretCipher& cipher) : m_database(database), m_cipher(cipher) {}

void DeviceTable::CreateTable() {
    DatabaseConnection::Use use(m_database);
    // A new column also needs a place in the INSERT list, a placeholder and a bound value in Save,
    // and an index and a higher column count in GetAll.
    Sql::CreateTable<Exception>(use.handle(), QStringLiteral("T_DEVICE"),
                                QStringLiteral("CREATE TABLE [T_DEVICE]("
                                               "[DEVICE_ID] VARCHAR(40) NOT NULL UNIQUE PRIMARY KEY,"
                                               "[USE] BOOLEAN NULL DEFAULT 1,"
                                               "[DEVICE_PROTOCOL_TYPE] INTEGER,"
                                               "[MEDIA_PROTOCOL_TYPE] INTEGER,"
                                               "[CONNECTION_TYPE] INTEGER,"
                                               "[CONNECTED_TYPE] INTEGER,"
                                               "[IS_SSL] BOOLEAN NULL DEFAULT 0,"
                                               "[HOST] VARCHAR(128),"
                                               "[PORT] INTEGER,"
                                               "[PRODUCT_P2P_ID] VARCHAR(64),"
                                               "[DEVICE_TYPE] INTEGER,"
                                               "[USERNAME] VARCHAR(128),"
                                               "[PASSWORD] VARCHAR(128),"
                                               "[MODEL] VARCHAR(128),"
                                               "[MAC] VARCHAR(128),"
                                               "[NAME] VARCHAR(128))"));
}

void DeviceTable::GetAll(std::map<std::string, Device::Device>& devices) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Run<Exception>(query, QStringLiteral("SELECT * FROM [T_DEVICE]"));
    Sql::RequireColumns<Exception>(query, 16);
    while (query.next()) {
        Device::Device device;
        auto& info = device.connectInfo;
        device.deviceID = Sql::Out(query.value(0));
        // A NULL in this column reads as false; the default of 1 applies only to an INSERT that
        // leaves the column out, which Save does not.
        info.use = query.value(1).toBool();
        // The enum values are stored as plain integers and cast back without a range check, so
        // renumbering an enum would change the meaning of existing rows.
        info.deviceProtocolType = static_cast<decltype(info.deviceProtocolType)>(query.value(2).toInt());
        info.mediaProtocolType = static_cast<decltype(info.mediaProtocolType)>(query.value(3).toInt());
        info.connectionType = static_cast<decltype(info.connectionType)>(query.value(4).toInt());
        info.connectedType = static_cast<decltype(info.connectedType)>(query.value(5).toInt());
        info.isSSL = query.value(6).toBool();
        info.host = Sql::Out(query.value(7));
        // The table has one PORT column, so both port fields get the same number. A device saved
        // with isSSL set, port 80 and sslPort 443 is stored with 443 and comes back with 443 in
        // both.
        const auto port = static_cast<decltype(info.port)>(query.value(8).toUInt());
        info.port = port;
        info.sslPort = port;
        info.productP2PID = Sql::Out(query.value(9));
        device.deviceType = static_cast<decltype(device.deviceType)>(query.value(10).toInt());
        info.user = Sql::Out(query.value(11));
        info.password = m_cipher.OpenOrEmpty(query.value(12).toByteArray());
        device.model = Sql::Out(query.value(13));
        device.macAddress = Sql::Out(query.value(14));
        device.name = Sql::Out(query.value(15));
        // emplace leaves a device already in the map untouched, so rows do not overwrite entries
        // the caller has put in.
        devices.emplace(device.deviceID, std::move(device));
    }
}

void DeviceTable::Save(const Device::Device& device) {
    const auto& info = device.connectInfo;
    VLOG_DEBUG(Sql::kTablePrefix, "DeviceTable::Save ip:{} use:{}", info.host, info.use);
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    // The values are bound by position and must follow the column list exactly. An existing row
    // with the same DEVICE_ID is replaced as a whole, so the caller has to pass a complete device,
    // password included.
    Sql::Execute<Exception>(
        query,
        QStringLiteral("INSERT OR REPLACE INTO [T_DEVICE](DEVICE_ID,USE,DEVICE_PROTOCOL_TYPE,MEDIA_PROTOCOL_TYPE,"
                       "CONNECTION_TYPE,CONNECTED_TYPE,IS_SSL,HOST,PORT,PRODUCT_P2P_ID,DEVICE_TYPE,USERNAME,PASSWORD,"
                       "MODEL,MAC,NAME)VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        device.deviceID, info.use, static_cast<int>(info.deviceProtocolType), static_cast<int>(info.mediaProtocolType),
        static_cast<int>(info.connectionType), static_cast<int>(info.connectedType), info.isSSL, info.host,
        static_cast<int>(info.isSSL ? info.sslPort : info.port), info.productP2PID, static_cast<int>(device.deviceType),
        info.user, m_cipher.Seal(info.password), device.model, device.macAddress, device.name);
}

// Deletes only the T_DEVICE row. The fingerprint in T_DEVICE_CERTIFICATE is not tied to it by a
// foreign key and has its own Remove.
void DeviceTable::Remove(const std::string& deviceID) {
    DatabaseConnection::Use use(m_database);
    QSqlQuery query(use.handle());
    Sql::Execute<Exception>(query, QStringLiteral("DELETE FROM [T_DEVICE] WHERE DEVICE_ID=?"), deviceID);
}

} // namespace Vantora::Core
