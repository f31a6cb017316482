#pragma once

#include "AuditLogDetail.h"

#include "DeviceRecords.h"
#include "DeviceRequests.h"
#include "LogRecords.h"
#include "ManagementRecords.h"
#include "ServiceRecords.h"
#include "ServiceRequests.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantora::Core {

class DatabaseManager;
class LogManager;
class FullInfoEvent;
class MediaSession;

// The service's record of the logged-in user: its login audit entry, its event handler, the
// full information it may see, and the data operations it performs. Every operation checks
// the user's rights first, from the stored user and user group as they are now: users,
// groups, devices, event rules, backup, restore and reset need an administrator (a user of
// a group with the administrator flag); media, PTZ and bookmarks need the channel to be
// visible to the user and the group's flag for the kind of use. A refused operation answers
// PermissionDenied and changes and writes nothing; a session without a user (nobody logged
// in) is refused everything. When the user is removed or loses its group, the session ends:
// its login entry gets its end time, events stop and every operation is refused.
// Runs on the service's request strand only (construction of the placeholder, LogOut at
// service stop and the last destruction aside); make it with std::make_shared.
class UserSession : public std::enable_shared_from_this<UserSession> {
public:
    static const std::string HOST;       // "127.0.0.1"
    static const std::string NULL_GROUP; // the nil UUID: items not filed in any group

    // An empty userName makes the placeholder session of nobody logged in.
    UserSession(DatabaseManager& databaseManager, LogManager& logManager, std::string userName);
    ~UserSession();
    UserSession(const UserSession&) = delete;
    UserSession& operator=(const UserSession&) = delete;

    // The stored user whose login id is the session's; the last match in id order.
    std::optional<User> GetUserInfo() const;
    // Writes the end of the login into its audit entry and the entries of the streams still
    // open; afterwards the destructor does not.
    void LogOut();

    const std::string& UserName() const { return m_userName; }
    const std::string& SessionID() const { return m_loginAuditLog.sessionID; }
    const std::string& Host() const { return m_loginAuditLog.host; }
    // A user is logged in: the session was made for a stored user that is still stored and
    // the session has not ended. Rights come from its group; without one it has none.
    bool IsLoggedIn() const;
    // The session ended because its user was removed or lost its group.
    bool IsEnded() const { return m_ended; }

    // --- access checks ------------------------------------------------------------------
    // The user's group carries the administrator flag.
    bool CheckAdminAuthority() const;
    // The channel exists and lies within what the user may see.
    bool CanSeeChannel(const std::string& deviceID, const std::string& channelID) const;
    // Live streams need a visible channel; playback the playback flag and export the
    // export flag as well. NoError, PermissionDenied, or InvalidRequest for no stream type.
    ErrorCode CheckMediaAuthority(Device::StreamType streamType, const std::string& deviceID,
                                  const std::string& channelID) const;
    ErrorCode CheckPTZAuthority(const std::string& deviceID, const std::string& channelID) const;

    // --- events -------------------------------------------------------------------------
    void SetUserEventHandler(EventHandler handler);
    // Audits device status changes, then hands the event to the user when one is logged in
    // and may see what it is about.
    void ProcessEvent(const std::shared_ptr<EventBase>& event);
    // Sends the user the full information it may see.
    void ProcessFullInfoEvent();

    // --- open media streams by media id --------------------------------------------------
    // A new media session under the id with this login's audit fields; one already there is
    // closed (its entry written) and replaced.
    std::shared_ptr<MediaSession> CreateMediaSession(const std::string& mediaID);
    std::shared_ptr<MediaSession> GetMediaSession(const std::string& mediaID) const;
    void DeleteMediaSession(const std::string& mediaID);

    // --- data operations (each answers PermissionDenied when refused) --------------------
    std::shared_ptr<ResponseBase> SaveUserGroup(const SaveUserGroupRequest& request);
    std::shared_ptr<ResponseBase> RemoveUserGroups(const RemoveUserGroupsRequest& request,
                                                   std::vector<std::string>& removedUserIDs,
                                                   std::vector<std::string>& removedLayoutIDs,
                                                   std::vector<std::string>& removedSequenceLayoutIDs);
    // A user whose password is empty keeps the stored one.
    std::shared_ptr<ResponseBase> SaveUser(const SaveUserRequest& request);
    std::shared_ptr<ResponseBase> RemoveUsers(const RemoveUsersRequest& request,
                                              std::vector<std::string>& removedLayoutIDs,
                                              std::vector<std::string>& removedSequenceLayoutIDs);
    std::shared_ptr<ResponseBase> SaveGroup(const SaveGroupRequest& request);
    std::shared_ptr<ResponseBase> RemoveGroups(const RemoveGroupsRequest& request,
                                               std::vector<std::string>& removedGroupIDs,
                                               std::map<std::string, std::vector<std::string>>& removedMappings);
    std::shared_ptr<ResponseBase> AddGroupMapping(const AddGroupMappingRequest& request);
    std::shared_ptr<ResponseBase> RemoveGroupMapping(const RemoveGroupMappingRequest& request);
    std::shared_ptr<ResponseBase> UpdateGroupMapping(const UpdateGroupMappingRequest& request);
    std::shared_ptr<ResponseBase> AddGroupWithUpdateMapping(const AddGroupWithUpdateMappingRequest& request);
    // A user who is no administrator saves and removes only layouts and sequences it owns.
    std::shared_ptr<ResponseBase> SaveLayout(const SaveLayoutRequest& request);
    std::shared_ptr<ResponseBase> RemoveLayouts(const RemoveLayoutsRequest& request,
                                                std::map<std::string, SequenceLayout>& changedSequences,
                                                std::map<std::string, UserGroup>& changedUserGroups);
    std::shared_ptr<ResponseBase> SaveSequenceLayout(const SaveSequenceLayoutRequest& request);
    std::shared_ptr<ResponseBase> RemoveSequenceLayouts(const RemoveSequenceLayoutsRequest& request);
    std::shared_ptr<ResponseBase> SaveWebpage(const SaveWebpageRequest& request);
    std::shared_ptr<ResponseBase> RemoveWebpages(const RemoveWebpagesRequest& request,
                                                 std::map<std::string, UserGroup>& changedUserGroups,
                                                 std::map<std::string, Layout>& changedLayouts,
                                                 std::map<std::string, std::vector<std::string>>& removedMappings);
    // Bookmarks need a visible channel and the playback flag.
    std::shared_ptr<ResponseBase> SaveBookmark(const SaveBookmarkRequest& request);
    std::shared_ptr<ResponseBase> RemoveBookmarks(const RemoveBookmarksRequest& request);
    std::shared_ptr<ResponseBase> SaveEventSchedule(const EventSchedule& schedule);
    std::shared_ptr<ResponseBase> RemoveEventSchedules(const std::vector<std::string>& scheduleIDs);
    // Answers a GetEventRuleResponse.
    std::shared_ptr<ResponseBase> GetEventRule();
    std::shared_ptr<ResponseBase> SaveEventRule(const SaveEventRuleRequest& request);
    std::shared_ptr<ResponseBase> RemoveEventRules(const RemoveEventRulesRequest& request);
    // Every stored layout and schedule, for an administrator; empty otherwise.
    std::map<std::string, Layout> GetLayouts() const;
    std::map<std::string, EventSchedule> GetEventSchedule() const;

    // Searches answer through the callback on a log-pool thread; refused ones at once.
    void GetAuditLog(const std::shared_ptr<GetAuditLogRequest>& request, const ResponseHandler& callback);
    void GetEventLog(const std::shared_ptr<GetEventLogRequest>& request, const ResponseHandler& callback);
    void GetSystemLog(const std::shared_ptr<GetSystemLogRequest>& request, const ResponseHandler& callback);

    // For the service's own routing: the stored record, unchecked.
    Device::Device GetDevice(const std::string& deviceID) const;
    const std::map<std::string, Device::DeviceProfileInfo>& GetDeviceProfile() const;

    std::shared_ptr<ResponseBase> SaveDevices(const UpdateDevicesRequest& request);
    std::shared_ptr<ResponseBase> SaveDevicesCredential(const SaveDevicesCredentialRequest& request);
    std::shared_ptr<ResponseBase> SaveChannels(const std::vector<Device::Device::Channel>& channels,
                                               std::map<std::string, UserGroup>& changedUserGroups,
                                               std::map<std::string, Layout>& changedLayouts,
                                               std::vector<std::string>& removedBookmarkIDs);
    std::shared_ptr<ResponseBase> BackupService(const BackupServiceRequest& request);
    std::shared_ptr<ResponseBase> RestoreService(const RestoreServiceRequest& request);
    std::shared_ptr<ResponseBase> ResetService(const ResetServiceRequest& request);

    // The device steps. AddDevice names the device and its channels in the response's own
    // record and stores it as a new device; ConnectDevice stores a reconnected one (a
    // service step, not checked).
    ErrorCode AddDevice(Device::DeviceConnectResponse& response);
    ErrorCode RemoveDevices(const std::vector<std::string>& deviceIDs,
                            std::map<std::string, UserGroup>& changedUserGroups,
                            std::map<std::string, Layout>& changedLayouts,
                            std::vector<std::string>& removedBookmarkIDs);
    ErrorCode ConnectDevice(Device::DeviceConnectResponse& response);
    // A reconnected device whose single-channel record now shows its channels: the stored
    // record gives way to the connected one, named as AddDevice names it, in one storage
    // change; a refused change keeps the stored record with everything that refers to it.
    // A service step, not checked.
    ErrorCode RearrangeDevice(Device::DeviceConnectResponse& response,
                              std::map<std::string, UserGroup>& changedUserGroups,
                              std::map<std::string, Layout>& changedLayouts,
                              std::vector<std::string>& removedBookmarkIDs);

private:
    // The stored record of the session's user and its stored group, as they are now.
    const User* currentUser() const;
    const UserGroup* currentGroup() const;
    bool hasPermission(bool UserGroup::Permission::*flag) const;
    bool ownsOrAdministers(const std::string& owner) const;
    bool canSeeDevice(const std::string& deviceID) const;
    // Ends the session when its user is no longer stored or its group is gone.
    void endIfUserGone();
    void writeLoginEnd();
    // Writes the entries of the streams still open (their close never came) and drops them.
    void closeMediaSessions();
    void buildFullInfo(FullInfoEvent& event) const;
    void auditAddedDevice(const Device::Device& device);
    // Removed entries of the devices and their channels, then their removed-device rows.
    void auditRemovedDevices(const std::vector<Device::Device>& removed);

    DatabaseManager& m_databaseManager;
    LogManager& m_logManager;
    std::string m_userName;
    std::optional<User> m_user;
    EventHandler m_eventHandler;
    AuditLog m_loginAuditLog;
    struct LoginDetail {
        bool isSuccess = false;
        std::int64_t startUtcTimeMsec = 0;
        std::int64_t endUtcTimeMsec = 0;
    } m_loginDetail;
    std::map<std::string, std::shared_ptr<MediaSession>> m_mediaSessions;
    bool m_loggedOut = false;
    bool m_ended = false;
};

} // namespace Vantora::Core
