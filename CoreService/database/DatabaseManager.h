#pragma once

#include "DeviceRecords.h"
#include "ErrorCode.h"
#include "ManagementRecords.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <utility>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace Vantora::Core {

class ManagementDatabase;
class SecretCipher;

// The service's in-memory model of all management data. Open reads every table of
// "management.sqlite" once; afterwards reads are answered from memory and every change is
// written through: one transaction with the table calls, the maps changed alongside, and on
// any failure the transaction rolled back and the maps put back as they were, so that memory
// and file always agree. No lock and no thread of its own: Open and Close run on the thread
// that starts and stops the service, everything else on the service's request strand.
class DatabaseManager : public std::enable_shared_from_this<DatabaseManager> {
public:
    using DeviceMap = std::map<std::string, Device::Device>;
    using StringMap = std::map<std::string, std::string>;
    using IdList = std::vector<std::string>;

    static constexpr std::int64_t DEFAULT_LOG_RETENTION_MSEC = 2592000000; // 30 days
    static const std::int32_t DEFAULT_SERVICE_TYPE;
    static const std::string DEFAULT_SERVICE_VERSION;
    // The staged restore of the data folder, applied by the next Open.
    static const QString RESTORE_FOLDER;

    // `key` is the pass phrase of the database's encrypted columns (see ManagementDatabase).
    explicit DatabaseManager(const QString& key);
    // Closes nothing: the owner calls Close.
    ~DatabaseManager();
    DatabaseManager(const DatabaseManager&) = delete;
    DatabaseManager& operator=(const DatabaseManager&) = delete;

    // --- Life cycle ---------------------------------------------------------------------
    // The key the password columns are sealed under and the former pass phrase that values
    // from before it still read under (see SecretCipher); before Open.
    void SetKeys(const QString& key, const QString& former);
    // Applies a staged restore, creates the data folder, opens (or creates) the database and
    // loads it; true when open and loaded. A database that cannot be loaded is closed again:
    // nothing is written over data that memory does not hold.
    bool Open();
    bool Load();
    // Open and Load succeeded and Close has not run since.
    bool IsLoaded() const { return m_loaded; }
    // Closes the database, carries out a requested reset and empties memory.
    void Close();
    void ClearAll();
    bool Delete();

    // NoError when a stored user has exactly this login id and this password. The password is
    // checked against its stored hash; memory never holds it. ManagementDatabaseError when the
    // storage cannot answer, also when it was never loaded: no user is known then, and that
    // is no wrong password.
    ErrorCode LogIn(const std::string& loginID, const std::string& password);

    // --- Reads (request strand only; references stay valid until the next change) -------
    const std::map<std::string, UserGroup>& UserGroups() const { return m_userGroups; }
    // Passwords are always empty here.
    const std::map<std::string, User>& Users() const { return m_users; }
    const std::map<std::string, Group>& Groups() const { return m_groups; }
    // Item id (device id "_" channel id, or webpage id) -> the group holding it.
    const StringMap& GroupMappings() const { return m_groupMappings; }
    const std::map<std::string, Layout>& Layouts() const { return m_layouts; }
    const std::map<std::string, SequenceLayout>& SequenceLayouts() const { return m_sequenceLayouts; }
    const std::map<std::string, Webpage>& Webpages() const { return m_webpages; }
    const std::map<std::string, Bookmark>& Bookmarks() const { return m_bookmarks; }
    const std::map<std::string, EventRule>& EventRules() const { return m_eventRules; }
    const std::map<std::string, EventSchedule>& EventSchedules() const { return m_eventSchedules; }
    const DeviceMap& Devices() const { return m_devices; }
    const std::map<std::string, Device::DeviceStatus>& DeviceStatuses() const { return m_deviceStatuses; }
    const GetServiceInformationResponse& ServiceInformation() const { return m_serviceInformation; }
    const GetCloudInformationResponse& CloudInformation() const { return m_cloudInformation; }
    const StringMap& ServiceSettings() const { return m_serviceSettings; }
    std::int64_t LogRetentionTimeMsec() const { return m_logRetentionTimeMsec; }
    const QString& DataFolder() const { return m_dataFolder; }

    // --- Users, user groups, resource groups and mappings -------------------------------
    // Out-lists are appended to and read by the caller only after NoError.
    bool IsExistUserGroup(const std::string& userGroupID) const;
    // A group without a resource set keeps the resources it has.
    ErrorCode SaveUserGroup(UserGroup userGroup);
    ErrorCode RemoveUserGroups(const IdList& ids, IdList& removedUsers, IdList& removedLayouts,
                               IdList& removedSequences);
    bool IsExistUser(const std::string& loginID) const;
    // The password is stored as a hash (an empty one keeps the stored hash of an existing
    // user); the in-memory user carries none.
    ErrorCode SaveUser(const User& user);
    ErrorCode RemoveUsers(const IdList& ids, IdList& removedLayouts, IdList& removedSequences);
    ErrorCode SaveGroup(const Group& group);
    ErrorCode RemoveGroups(const IdList& ids, IdList& removedGroups, std::map<std::string, IdList>& removedMappings);
    ErrorCode AddGroupMapping(const std::string& groupID, const std::vector<Group::MappingItem>& items);
    ErrorCode RemoveGroupMapping(const std::string& groupID, const IdList& itemIDs);
    ErrorCode UpdateGroupMapping(const std::string& fromGroupID, const std::string& toGroupID, const IdList& itemIDs);

    // --- Layouts, sequence layouts, webpages, bookmarks, event rules and schedules ------
    ErrorCode SaveLayout(const Layout& layout);
    ErrorCode RemoveLayouts(const IdList& ids, std::map<std::string, SequenceLayout>& changedSequences,
                            std::map<std::string, UserGroup>& changedUserGroups);
    ErrorCode SaveSequenceLayout(const SequenceLayout& sequence);
    ErrorCode RemoveSequenceLayouts(const IdList& ids);
    ErrorCode SaveWebpage(const Webpage& webpage);
    ErrorCode RemoveWebpages(const IdList& ids, std::map<std::string, UserGroup>& changedUserGroups,
                             std::map<std::string, Layout>& changedLayouts,
                             std::map<std::string, IdList>& removedMappings);
    ErrorCode SaveBookmark(const Bookmark& bookmark);
    ErrorCode RemoveBookmarks(const IdList& ids);
    bool IsExistEventRule(const std::string& eventRuleID) const;
    ErrorCode SaveEventRule(EventRule& rule);
    ErrorCode RemoveEventRules(const IdList& ids);
    ErrorCode SaveEventSchedule(EventSchedule& schedule);
    ErrorCode RemoveEventSchedules(const IdList& ids);

    // --- Devices, channels, profiles, statuses and the cloud account --------------------
    // The stored record, or a shared empty one.
    const Device::Device& GetDevice(const std::string& deviceID) const;
    const Device::Device::Channel& GetChannel(const std::string& deviceID, const std::string& channelID) const;
    ErrorCode SaveDevice(const Device::Device& device);
    // Device rows only; memory takes the whole records.
    ErrorCode SaveDevices(const std::vector<Device::Device>& devices);
    // Only a channel of a stored device is written.
    ErrorCode SaveChannel(const Device::Device::Channel& channel);
    // Channels switched off lose their grants, tiles, bookmarks and group mappings.
    ErrorCode SaveChannels(const std::vector<Device::Device::Channel>& channels,
                           std::map<std::string, UserGroup>& changedUserGroups,
                           std::map<std::string, Layout>& changedLayouts, IdList& removedBookmarkIDs);
    // Devices go with their channels, grants, tiles, bookmarks, group mappings, profiles and
    // statuses.
    ErrorCode RemoveDevices(const IdList& ids, std::map<std::string, UserGroup>& changedUserGroups,
                            std::map<std::string, Layout>& changedLayouts, IdList& removedBookmarkIDs);
    // The stored device of the record's id (with everything RemoveDevices takes along) gives way
    // to the record, written afresh, in one transaction: on failure both stay as they were.
    ErrorCode ReplaceDevice(const Device::Device& device, std::map<std::string, UserGroup>& changedUserGroups,
                            std::map<std::string, Layout>& changedLayouts, IdList& removedBookmarkIDs);
    std::string GetRealProfileNumber(std::string deviceID, std::string channelID, std::string profileKey) const;
    const std::map<std::string, Device::DeviceProfileInfo>& GetDeviceProfile() const { return m_deviceProfiles; }
    ErrorCode SaveDeviceProfileInfo(const Device::DeviceProfileInfo& info);
    ErrorCode SaveDeviceStatus(const Device::DeviceStatus& status);
    // Copies the operator's stored fields into a record the device reported.
    void FillDeviceInfoFromDB(Device::Device& device) const;
    ErrorCode FillAndSaveChannelStatusFromDB(const std::string& deviceID,
                                             std::map<std::string, Device::ChannelStatus>& statuses);
    ErrorCode SaveCloudInformation(const GetCloudInformationResponse& info);

    // --- First-run setup, password strength and log retention ---------------------------
    ErrorCode SetupService(const std::string& password);
    static bool IsStrongPassword(const std::string& id, const std::string& password);
    void SetLogRetentionTimeMsec();

    // --- Backup, restore and reset ------------------------------------------------------
    // "VantoraViewer_yyyyMMdd_hhmmss.zrk" of the given local time.
    static QString BackupFileName(const QDateTime& localTime);
    // Writes the backup file into the folder; fileName is its full path, empty on failure.
    ErrorCode BackupService(const std::string& folder, std::string& fileName);
    // Checks the backup file and stages it for the next Open; a file that does not hold a
    // sound management database is refused (RestoreServiceError) and nothing changes.
    ErrorCode RestoreService(const std::string& path);
    // True once after an Open that found a staged restore it could not apply (the live
    // database then stayed): the next login reports it.
    bool TakeStagedRestoreFailure() { return std::exchange(m_stagedRestoreFailed, false); }
    // The database is deleted at Close; the next Open starts from a new one.
    ErrorCode ResetService();

private:
    // Snapshots the maps, runs the body inside one transaction and commits; any exception
    // rolls back, puts the snapshots back and answers ManagementDatabaseError after logging
    // the failure line (one "{}" for the exception's text).
    template <class Body, class... Maps>
    ErrorCode writeThrough(const char* failureLine, Body&& body, Maps&... maps);
    void beginTransaction();
    void commitTransaction();
    void rollbackTransaction(const char* failureLine, const char* error);

    // Rereads T_GROUP_MAPPING into the mapping index and the groups' items, as Load does.
    void reloadGroupMappings();
    // Re-reads the cascaded parts of the user groups and layouts that lost rows.
    void reloadUserGroupDevices(const std::set<std::string>& userGroupIDs,
                                std::map<std::string, UserGroup>& changedUserGroups);
    void reloadLayoutItems(const std::set<std::string>& layoutIDs, std::map<std::string, Layout>& changedLayouts);
    void applyStagedRestore();
    // The table calls and map changes of RemoveDevices, inside a transaction the caller holds.
    void removeDevicesInTransaction(const IdList& ids, std::map<std::string, UserGroup>& changedUserGroups,
                                    std::map<std::string, Layout>& changedLayouts, IdList& removedBookmarkIDs);

    std::shared_ptr<ManagementDatabase> m_database;
    std::map<std::string, UserGroup> m_userGroups;
    std::map<std::string, User> m_users;
    std::map<std::string, Group> m_groups;
    StringMap m_groupMappings;
    std::map<std::string, Layout> m_layouts;
    std::map<std::string, SequenceLayout> m_sequenceLayouts;
    std::map<std::string, Webpage> m_webpages;
    std::map<std::string, Bookmark> m_bookmarks;
    std::map<std::string, EventRule> m_eventRules;
    std::map<std::string, EventSchedule> m_eventSchedules;
    DeviceMap m_devices;
    std::map<std::string, Device::DeviceProfileInfo> m_deviceProfiles;
    std::map<std::string, Device::DeviceStatus> m_deviceStatuses;
    GetServiceInformationResponse m_serviceInformation;
    GetCloudInformationResponse m_cloudInformation;
    StringMap m_serviceSettings;
    std::int64_t m_logRetentionTimeMsec = 0;
    QString m_dataFolder;
    bool m_resetRequested = false;
    bool m_stagedRestoreFailed = false;
    bool m_loaded = false;
};

// The backup file: the database file's length as 4 bytes big-endian, then its zlib stream
// at level 1 (the layout of Qt's qCompress). Both answer false when a file cannot be read
// or written completely; a partial target file is never left behind.
// A non-empty `secretKey` follows the stream as a trailer: kSecretKeyTrailer, then the key's
// text (see NewSecretKey), the key the copy's password columns are sealed under.
bool CompressDatabase(const QString& databaseFile, const QString& backupFile, const QString& secretKey = {});
// Inflates the backup file into folder + "/management.sqlite"; false for a file that is not
// such a stream or whose stream does not give exactly the announced length. `secretKey`
// gets the trailer's key, empty for a backup without one.
bool UnCompressDatabase(const QString& backupFile, const QString& folder, QString* secretKey = nullptr);
extern const char kSecretKeyTrailer[8];
// True when the file is a SQLite database that passes "PRAGMA integrity_check", holds every
// management table, no trigger, and reads through the table classes as Load reads it, with
// the pass phrase `key` (or `former`).
bool IsRestorableManagementDatabase(const QString& file, const QString& key, const QString& former = {});
// Seals every stored password of the database file anew: read with `from`, sealed with `to`.
// False, with nothing changed, when a value does not read under `from`'s keys.
bool ResealSecrets(const QString& file, SecretCipher& from, SecretCipher& to);

template <class Body, class... Maps>
ErrorCode DatabaseManager::writeThrough(const char* failureLine, Body&& body, Maps&... maps) {
    std::tuple<Maps...> snapshot(maps...);
    try {
        beginTransaction();
        body();
        commitTransaction();
        return NoError;
    } catch (const std::exception& e) {
        std::tie(maps...) = std::move(snapshot);
        rollbackTransaction(failureLine, e.what());
        return ManagementDatabaseError;
    }
}

} // namespace Vantora::Core
