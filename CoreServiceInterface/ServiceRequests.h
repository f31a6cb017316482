#pragma once

#include "DeviceRecords.h"
#include "LogRecords.h"
#include "ManagementRecords.h"
#include "ServiceRecords.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The request and answer records of the service's own operations, in the order of
// ICoreService. Operations without data to return answer a plain ResponseBase.
namespace Vantora::Core {

// ---- service information, setup, login, event service ----

struct GetServiceInformationRequest : RequestBase {};

struct SetupServiceRequest : RequestBase {
    std::string password; // the administrator's password
};

// The login id travels in `userID`.
struct LoginRequest : RequestBase {
    std::string password;
};

struct LoginResponse : ResponseBase {
    // Seconds until the login id may try again; set only with AccountBlocked.
    std::int32_t remainingLockSeconds = 0;
};

struct LogoutRequest : RequestBase {};

struct StartEventServiceRequest : RequestBase {
    EventHandler eventHandler;
};

// ---- user groups, users, resource groups ----

struct SaveUserGroupRequest : RequestBase {
    UserGroup userGroup;
};

struct RemoveUserGroupsRequest : RequestBase {
    std::vector<std::string> userGroupIDs;
};

struct SaveUserRequest : RequestBase {
    User user;
};

struct RemoveUsersRequest : RequestBase {
    std::vector<std::string> userIDs;
};

struct SaveGroupRequest : RequestBase {
    Group group;
};

struct RemoveGroupsRequest : RequestBase {
    std::vector<std::string> groupIDs;
};

struct AddGroupMappingRequest : RequestBase {
    std::string groupID;
    std::vector<Group::MappingItem> items;
};

struct RemoveGroupMappingRequest : RequestBase {
    std::string groupID;
    std::vector<std::string> itemIDs;
};

struct UpdateGroupMappingRequest : RequestBase {
    std::string fromGroupID;
    std::string toGroupID;
    std::vector<std::string> itemIDs;
};

struct AddGroupWithUpdateMappingRequest : RequestBase {
    Group group;
    // Id of the group the items belong to now -> the items that go into the new group.
    std::map<std::string, std::vector<Group::MappingItem>> sourceGroupItems;
};

// ---- layouts, sequence layouts, webpages ----

struct SaveLayoutRequest : RequestBase {
    Layout layout;
};

struct RemoveLayoutsRequest : RequestBase {
    std::vector<std::string> layoutIDs;
};

struct SaveSequenceLayoutRequest : RequestBase {
    SequenceLayout sequenceLayout;
};

struct RemoveSequenceLayoutsRequest : RequestBase {
    std::vector<std::string> sequenceLayoutIDs;
};

struct SaveWebpageRequest : RequestBase {
    Webpage webpage;
};

struct RemoveWebpagesRequest : RequestBase {
    std::vector<std::string> webpageIDs;
};

// ---- devices ----

struct AddDeviceRequest : RequestBase {
    std::string deviceID; // a fresh UUID chosen by the caller
    Device::DeviceConnectInfo connectionInfo;
    // Set by the automatic registration of discovered devices, with the three fields below.
    bool registerIfUnauthorized = false;
    std::string modelName;
    std::string macAddress;
    std::int32_t deviceType = 0; // carried from the discovery record, not read by the service
};

struct UpdateDevicesRequest : RequestBase {
    std::vector<Device::Device> devices;
};

struct RemoveDevicesRequest : RequestBase {
    std::vector<std::string> deviceIDs;
};

// ---- LAN discovery and initial set-up ----

// One device that answered the discovery broadcast.
struct DiscoveryDeviceInfo {
    std::int32_t deviceType = 0; // 1 camera, 2 recorder
    std::int32_t networkMode = 0;
    std::string manufacturer;
    std::string model;
    std::string ipAddress;
    std::string subnetMask;
    std::string gateway;
    std::string macAddress;
    std::uint32_t devicePort = 0;
    std::uint32_t httpPort = 0;
    std::uint32_t httpsPort = 0;
    bool isHttps = false;
    bool fixedFlag1 = false;
    bool fixedFlag2 = false;
    bool replyFlag = false;
    bool fixedFlag3 = false;
    bool passwordReset = false;
    bool supportPasswordEncryption = false;
    std::string nonce; // at most 20 characters
};

struct DiscoverDevicesRequest : RequestBase {};

// Answered in batches: isContinue is set on all but the last answer.
struct DiscoverDevicesResponse : ResponseBase {
    std::vector<DiscoveryDeviceInfo> discoveredDevices; // found since the previous answer
};

struct IpSettingDeviceRequest : RequestBase {
    std::int32_t networkMode = 0; // 1 DHCP, 0 static address
    bool supportPasswordEncryption = false;
    std::int32_t devicePort = 0;
    std::int32_t httpPort = 0;
    std::string ipAddress;
    std::string subnetMask;
    std::string gateway;
    std::string macAddress; // replies of other devices are ignored
    std::string loginID;
    std::string password;
    std::string nonce; // only with supportPasswordEncryption
};

// The device's settings as its reply gives them.
struct IpSettingDeviceResponse : ResponseBase {
    std::int32_t networkMode = 0;
    bool supportPasswordEncryption = false;
    std::int32_t devicePort = 0;
    std::int32_t httpPort = 0;
    std::string ipAddress;
    std::string subnetMask;
    std::string gateway;
    std::string macAddress;
    std::string loginID;
    std::string password;
    std::string nonce;
};

struct InitDevicePasswordRequest : RequestBase {
    std::string macAddress;
    std::string password;
};

// ---- logs ----

// Time ranges are UTC ms, both ends included.
struct GetAuditLogRequest : RequestBase {
    std::int64_t from = 0;
    std::int64_t to = 0;
};

struct GetEventLogRequest : RequestBase {
    std::int64_t from = 0;
    std::int64_t to = 0;
    bool allChannel = false;
    std::vector<std::pair<std::string, std::string>> channels; // (device id, channel id)
    bool allEvent = false;
    std::vector<std::string> events;
};

struct GetSystemLogRequest : RequestBase {
    std::int64_t from = 0;
    std::int64_t to = 0;
    bool includeService = false;
    bool allDevice = false;
    std::vector<std::string> deviceIDs;
    bool allEvent = false;
    std::vector<std::string> events;
};

// Every stored deleted device, whatever the time range, so old entries keep their names.
using DeletedDeviceMap = std::map<std::string, DeletedDevice>;

struct GetAuditLogResponse : ResponseBase {
    std::shared_ptr<DeletedDeviceMap> deletedDevices;
    std::shared_ptr<std::vector<AuditLog>> auditLogs; // newest first
};

struct GetEventLogResponse : ResponseBase {
    std::shared_ptr<DeletedDeviceMap> deletedDevices;
    std::shared_ptr<std::vector<EventLog>> eventLogs; // newest first
};

struct GetSystemLogResponse : ResponseBase {
    std::shared_ptr<DeletedDeviceMap> deletedDevices;
    std::shared_ptr<std::vector<EventLog>> systemLogs; // newest first
};

struct GetDeviceProfileRequest : RequestBase {
    std::string deviceID;
};

struct GetDeviceProfileResponse : ResponseBase {
    Device::DeviceProfileInfo deviceProfileInfo;
};

// ---- bookmarks, event rules ----

struct SaveBookmarkRequest : RequestBase {
    Bookmark bookmark;
};

struct RemoveBookmarksRequest : RequestBase {
    std::vector<std::string> bookmarkIDs;
};

// GetEventRule takes any RequestBase and reads nothing of it.
struct GetEventRuleResponse : ResponseBase {
    std::map<std::string, EventRule> eventRules;
};

struct SaveEventRuleRequest : RequestBase {
    EventRule eventRule;
};

struct RemoveEventRulesRequest : RequestBase {
    std::vector<std::string> eventRuleIDs;
};

// ---- channels, credentials ----

struct SaveChannelsRequest : RequestBase {
    std::vector<Device::Device::Channel> channels;
};

// Devices whose connection information carries the new user and password.
struct SaveDevicesCredentialRequest : RequestBase {
    std::vector<Device::Device> devices;
};

// ---- backup, restore, reset ----

struct BackupServiceRequest : RequestBase {
    std::string backupFolder;
};

struct BackupServiceResponse : ResponseBase {
    std::string backupFilePath; // empty when the backup failed
};

struct RestoreServiceRequest : RequestBase {
    std::string restoreFilePath;
};

struct ResetServiceRequest : RequestBase {};

} // namespace Vantora::Core
