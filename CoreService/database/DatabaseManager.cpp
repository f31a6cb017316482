#include "DatabaseManager.h"

#include "DatabaseFile.h"
#include "ManagementDataReader.h"
#include "ManagementDatabase.h"
#include "ManagementDatabaseException.h"

#include "ConstantTables.h"
#include "Logging.h"
#include "OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUuid>

#include <fmt/format.h>

#include <charconv>
#include <limits>

namespace Vantora::Core {
namespace {

constexpr const char* kPrefix = "[SERVICE_DB] ";
constexpr std::int64_t kMsecPerDay = 86400000;

std::string NewId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

} // namespace

const std::int32_t DatabaseManager::DEFAULT_SERVICE_TYPE = 0;
const std::string DatabaseManager::DEFAULT_SERVICE_VERSION = "v0.9.0_20210501";
const QString DatabaseManager::RESTORE_FOLDER = QStringLiteral("Restore");

DatabaseManager::DatabaseManager(const QString& key) : m_database(std::make_shared<ManagementDatabase>(key)) {}

DatabaseManager::~DatabaseManager() = default;

void DatabaseManager::SetKeys(const QString& key, const QString& former) { m_database->SetKeys(key, former); }

bool DatabaseManager::Open() {
    VLOG_DEBUG(kPrefix, "Open a database");
    bool hasSqlite = false;
    for (const QString& driver : QSqlDatabase::drivers()) {
        VLOG_INFO(kPrefix, "{}", driver.toStdString());
        hasSqlite = hasSqlite || driver == QLatin1String("QSQLITE");
    }
    if (!hasSqlite) {
        VLOG_ERROR(kPrefix, "Not supported a SQLite Driver.");
        return false;
    }

    m_dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    VLOG_DEBUG(kPrefix, "database path = {}", m_dataFolder.toLocal8Bit().toStdString());
    if (m_dataFolder.isEmpty()) {
        // Without a data folder every path below would point at the file system's root.
        VLOG_ERROR(kPrefix, "Failed to create a database directory. path={}", "");
        return false;
    }
    applyStagedRestore();
    if (!Library::MakeOwnerOnlyFolder(QFile::encodeName(m_dataFolder).toStdString())) {
        VLOG_ERROR(kPrefix, "Failed to create a database directory. path={}", m_dataFolder.toStdString());
        return false;
    }
    if (!m_database->Open(m_dataFolder)) {
        VLOG_ERROR(kPrefix, "Failed to open the management database.");
        m_database->Close();
        return false;
    }
    if (!Load()) {
        m_database->Close();
        return false;
    }
    return true;
}

void DatabaseManager::applyStagedRestore() {
    const QString staging = m_dataFolder + "/" + RESTORE_FOLDER;
    if (!QDir(staging).exists()) {
        return;
    }
    VLOG_DEBUG(kPrefix, "Restore dir exist");
    // Checked again: the staged file may have been damaged since it was staged. A file that
    // fails now never replaces the live database.
    if (!IsRestorableManagementDatabase(staging + "/" + ManagementDatabase::FILENAME, m_database->Key(),
                                        m_database->FormerKey())) {
        VLOG_ERROR(kPrefix, "The staged restore is not a sound management database; the live database stays.");
        m_stagedRestoreFailed = true;
        QDir(staging).removeRecursively();
        return;
    }
    // Fold a write-ahead log left by the live database into its file first: the copy below
    // then only replaces one whole file, and if it fails the live database is still complete.
    const QString live = m_dataFolder + "/" + ManagementDatabase::FILENAME;
    if (QFile::exists(live) && (QFile::exists(live + "-wal") || QFile::exists(live + "-shm"))) {
        m_database->OpenClose(m_dataFolder);
    }
    if (!CopyDBFile(staging, m_dataFolder, true)) {
        // The live database (if any) stays as it was and opens as usual.
        VLOG_ERROR(kPrefix, "Restore Fail");
        m_stagedRestoreFailed = true;
    }
    QDir(staging).removeRecursively();
}

bool DatabaseManager::Load() {
    ManagementData data;
    try {
        ReadManagementData(*m_database, data);
        // Read here, not by ReadManagementData: a backup made before the table existed is
        // still one to restore, and the start after the restore creates the table.
        std::map<std::string, std::string> fingerprints;
        m_database->deviceCertificateTable.GetAll(fingerprints);
        for (const auto& [deviceID, fingerprint] : fingerprints) {
            const auto device = data.devices.find(deviceID);
            if (device != data.devices.end()) {
                device->second.connectInfo.certificateFingerprint = fingerprint;
            }
        }
    } catch (const ManagementDatabaseException& e) {
        VLOG_ERROR(kPrefix, "Failed to load database. Error = {}", e.what());
        ClearAll();
        m_loaded = false;
        return false;
    }
    if (data.service.serviceID.empty()) {
        // Not set up yet: these stay in memory until the first-run setup writes the row.
        data.service.serviceID = "None";
        data.service.type = DEFAULT_SERVICE_TYPE;
        data.service.version = DEFAULT_SERVICE_VERSION;
        data.service.osPlatform =
            (QSysInfo::prettyProductName() + "_" + QSysInfo::currentCpuArchitecture()).toStdString();
        data.service.osVersion = QSysInfo::kernelVersion().toStdString();
    }
    for (const auto& [deviceID, device] : data.devices) {
        if (m_deviceStatuses.count(deviceID) != 0) {
            continue;
        }
        Device::DeviceStatus status;
        status.deviceID = deviceID;
        for (const auto& [channelID, channel] : device.channels) {
            Device::ChannelStatus channelStatus;
            channelStatus.deviceID = deviceID;
            channelStatus.channelID = channelID;
            status.channelStatuses.emplace(channelID, std::move(channelStatus));
        }
        m_deviceStatuses.emplace(deviceID, std::move(status));
    }
    VLOG_DEBUG(kPrefix, "DatabaseManager::Load() user size:{}", data.users.size());

    m_cloudInformation = std::move(data.cloud);
    m_serviceInformation = std::move(data.service);
    m_devices = std::move(data.devices);
    m_users = std::move(data.users);
    m_userGroups = std::move(data.userGroups);
    m_groups = std::move(data.groups);
    // Replaced, not merged: an index kept from an earlier Load would point into old data.
    m_groupMappings = std::move(data.groupMappings);
    m_layouts = std::move(data.layouts);
    m_sequenceLayouts = std::move(data.sequenceLayouts);
    m_webpages = std::move(data.webpages);
    m_bookmarks = std::move(data.bookmarks);
    m_eventRules = std::move(data.eventRules);
    m_eventSchedules = std::move(data.eventSchedules);
    m_serviceSettings = std::move(data.serviceSettings);
    SetLogRetentionTimeMsec();
    m_loaded = true;
    return true;
}

void DatabaseManager::Close() {
    m_loaded = false;
    m_database->Close();
    if (m_resetRequested && !m_dataFolder.isEmpty()) {
        if (RemoveDbFile(m_dataFolder)) {
            VLOG_ERROR(kPrefix, "reset success");
        } else {
            VLOG_ERROR(kPrefix, "reset fail");
        }
        // Carried out once: a database created after this Close is not the one reset.
        m_resetRequested = false;
    }
    ClearAll();
}

void DatabaseManager::ClearAll() {
    m_userGroups.clear();
    m_users.clear();
    m_groups.clear();
    m_layouts.clear();
    m_sequenceLayouts.clear();
    m_webpages.clear();
    m_bookmarks.clear();
    m_devices.clear();
    m_eventRules.clear();
    m_eventSchedules.clear();
    m_deviceProfiles.clear();
    m_serviceInformation = GetServiceInformationResponse();
}

bool DatabaseManager::Delete() {
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/" + ManagementDatabase::FILENAME;
    if (QFile::exists(path) && !QFile::remove(path)) {
        VLOG_ERROR(kPrefix, "Failed to delete a management database. path={}", path.toStdString());
        return false;
    }
    return true;
}

ErrorCode DatabaseManager::LogIn(const std::string& loginID, const std::string& password) {
    if (!m_loaded) {
        VLOG_ERROR(kPrefix, "LogIn is failed: the management database could not be loaded.");
        return ManagementDatabaseError;
    }
    bool matches = false;
    try {
        // Always checked, also for unknown ids, so that the answer takes the same time.
        matches = m_database->userTable.CheckPassword(loginID, password);
    } catch (const ManagementDatabaseException& e) {
        // The storage failed, not the credentials: the user is told so, not that they mistyped.
        VLOG_ERROR(kPrefix, "LogIn is failed. Error={}", e.what());
        return ManagementDatabaseError;
    }
    return matches && IsExistUser(loginID) ? NoError : AuthenticationFailed;
}

void DatabaseManager::beginTransaction() {
    m_database->Transaction();
}

void DatabaseManager::commitTransaction() {
    m_database->Commit();
}

void DatabaseManager::rollbackTransaction(const char* failureLine, const char* error) {
    m_database->Rollback();
    VLOG_ERROR(kPrefix, "{}", fmt::format(fmt::runtime(failureLine), error));
}

void DatabaseManager::reloadGroupMappings() {
    std::map<std::string, std::map<std::string, Group::MappingItem>> itemsByGroup;
    StringMap index;
    m_database->groupMappingTable.GetAll(itemsByGroup, index);
    for (auto& [groupID, group] : m_groups) {
        auto items = itemsByGroup.find(groupID);
        if (items == itemsByGroup.end()) {
            group.mappingItems.clear();
        } else {
            group.mappingItems = std::move(items->second);
        }
    }
    m_groupMappings = std::move(index);
}

// --- First-run setup, password strength and log retention ------------------------------

ErrorCode DatabaseManager::SetupService(const std::string& password) {
    if (m_serviceInformation.serviceID != "None") {
        VLOG_ERROR(kPrefix, "Already has a service.");
        return InvalidRequest;
    }
    if (password.size() < 8) {
        VLOG_ERROR(kPrefix, "Invalid password.");
        return StrongPasswordRequired;
    }
    GetServiceInformationResponse service = m_serviceInformation;
    service.serviceID = NewId();

    UserGroup administrators;
    administrators.userGroupID = NewId();
    administrators.name = "administrator";
    administrators.permission = {true, true, true, true, true, true, true, true};
    administrators.accessAllResources = true;

    User admin;
    admin.userID = NewId();
    admin.loginID = "admin";
    admin.password = password;
    admin.userGroupID = administrators.userGroupID;
    admin.userType = 0;

    // Memory takes the new records only once they are committed: a failed setup leaves the
    // service "None", without group or user, so that it can be tried again.
    const ErrorCode result = writeThrough("SetupService() is failed. Error={}", [&] {
        m_database->serviceTable.Save(service);
        m_database->userGroupTable.Save(administrators);
        m_database->userTable.Save(admin);
    });
    if (result != NoError) {
        return result;
    }
    m_serviceInformation = std::move(service);
    administrators.resources = UserGroup::Resource(); // as Load reads a group without rows
    m_userGroups.emplace(administrators.userGroupID, std::move(administrators));
    admin.password.clear();
    m_users[admin.userID] = std::move(admin);
    return NoError;
}

bool DatabaseManager::IsStrongPassword(const std::string& id, const std::string& password) {
    return password.size() >= 8 && password != id;
}

void DatabaseManager::SetLogRetentionTimeMsec() {
    const auto setting = m_serviceSettings.find(LOG_RETENTION_TIME_DAY);
    if (setting == m_serviceSettings.end()) {
        VLOG_ERROR(kPrefix, "No exists LogRetensionTimeDay setting. LogRetensionTimeDay setting is 2592000000.");
        m_logRetentionTimeMsec = DEFAULT_LOG_RETENTION_MSEC;
        return;
    }
    const std::string& text = setting->second;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (begin != end && *begin == '+') {
        ++begin; // from_chars takes a "-" but no "+"
        if (begin != end && *begin == '-') {
            begin = end; // "+-7" is no number
        }
    }
    std::int64_t days = 0;
    const auto [stop, error] = std::from_chars(begin, end, days);
    std::string failure;
    if (begin == end || error == std::errc::invalid_argument) {
        failure = "not a whole number of days: \"" + text + "\"";
    } else if (error == std::errc::result_out_of_range) {
        failure = "out of range: \"" + text + "\"";
    } else if (stop != end) {
        failure = "not a whole number of days: \"" + text + "\"";
    } else if (days < 0 || days > std::numeric_limits<std::int64_t>::max() / kMsecPerDay) {
        // A negative time would remove logs not yet written; a huge one overflows.
        failure = "out of range: \"" + text + "\"";
    }
    if (!failure.empty()) {
        VLOG_ERROR(kPrefix,
                   "Failed to cast LogRetentionTimeDay. LogRetensionTimeDay setting is 2592000000. Error = {}",
                   failure);
        m_logRetentionTimeMsec = DEFAULT_LOG_RETENTION_MSEC;
        return;
    }
    m_logRetentionTimeMsec = days * kMsecPerDay;
    VLOG_INFO(kPrefix, "LogRetensionTimeDay setting is {}.", m_logRetentionTimeMsec);
}

} // namespace Vantora::Core
