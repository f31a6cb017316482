#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <string>

namespace Vantora::Core {

// The service's settings kept outside the management database, in the TOML file
// "coreservice_settings.conf" of the application-local data folder. Read once at start,
// written with defaults when missing, never rewritten once it exists.
class CoreServiceConfig {
public:
    static const QString CONFIG_NAME;

    // A fixed pass phrase for a database opened without the installation's key file (tools
    // and tests): the environment variable VANTORA_MANAGEMENT_DB_KEY when set and not empty,
    // else the former pass phrase. The service itself seals under InstallationKey. Never
    // log it.
    static QString ManagementDatabaseKey();
    // The pass phrase every installation shared before it had a key of its own: values
    // stored under it still read, and are sealed under the installation's key when saved
    // again. VANTORA_FORMER_MANAGEMENT_DB_KEY when set and not empty, else its old value.
    static QString FormerManagementDatabaseKey();
    // The key the password columns are sealed under: VANTORA_MANAGEMENT_DB_KEY when set and
    // not empty (tests), else the installation's random key in KEY_FILE_NAME of the data
    // folder, made at the first start. Empty when that file cannot be made or read.
    static QString InstallationKey(const QString& dataFolder);
    static const QString KEY_FILE_NAME;

    CoreServiceConfig() = default;

    // True when the file was read completely or written with defaults.
    bool Read(const QString& folder);
    // Writes the default file (truncating) and applies the in-memory defaults of
    // [cloud] and [linkora]; true when the file could be opened for writing.
    bool writeDefaultValue(const std::string& path);

    void setDefaultCloudSection();
    void setDefaultLinkoraSection();
    void setDefaultVxapiDeviceClientSection();
    void setDefaultValue();

    std::map<std::string, std::string> cloudSettings;
    std::int32_t linkoraLogLevel = 8;
    std::int64_t keepAliveTime = 10;
    bool allowRelay = false;
};

} // namespace Vantora::Core
