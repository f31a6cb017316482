/*
 * Carries out what one logged-in user asks of the management database and passes events back to
 * that user. The usual path of a request is a rights check, the database call and, on success, the
 * audit entries. Rights are looked up in the current store through currentUser and currentGroup,
 * not in the copy taken at login, so a changed or removed account takes effect at the next check.
 * In the other direction ProcessEvent and ProcessFullInfoEvent limit what the user receives and
 * strip passwords. The login entry made by the constructor lends its session id to the other
 * entries and is completed when the session ends.
 */
#include "UserSession.h"

#include "LogManager.h"
#include "MediaSession.h"
#include "database/DatabaseManager.h"

#include "ChannelKey.h"
#include "ConstantTables.h"
#include "DeviceEventBase.h"
#include "DeviceStatusEvents.h"
#include "Logging.h"
#include "ServiceEvents.h"

#include <QDateTime>

#include <set>
#include <utility>

namespace Vantora::Core {
namespace {

constexpr const char* kPrefix = "[SERVICE] ";

std::shared_ptr<ResponseBase> Answer(ErrorCode code) {
    auto response = std::make_shared<ResponseBase>();
    response->errorCode = code;
    return response;
}

std::shared_ptr<ResponseBase> Denied() {
    return Answer(PermissionDenied);
}

// Owners and type-1 users see every resource; taken unsigned, so negative types are above.
bool SeesEverything(const User& user) {
    // Types 0 and 1 pass and type 2 does not; -1 turns into 4294967295 and fails as well.
    return static_cast<std::uint32_t>(user.userType) <= 1;
}

// The owner of a layout or sequence is named by its user's id (as the removal of users
// matches it) or by its login id: either names the user.
bool OwnedBy(const std::string& owner, const User& user) {
    // The test for an empty owner keeps a record without an owner from matching a user whose id or
    // login id is empty.
    return !owner.empty() && (owner == user.userID || owner == user.loginID);
}

// The owner made by the first-run setup is the stored user of type 0; it cannot be removed.
bool IsOwnerAccount(const DatabaseManager& databaseManager, const std::string& userID) {
    const auto user = databaseManager.Users().find(userID);
    return user != databaseManager.Users().end() && user->second.userType == 0;
}

bool IsAdministratorGroup(const DatabaseManager& databaseManager, const std::string& userGroupID) {
    const auto group = databaseManager.UserGroups().find(userGroupID);
    // An id that is not stored counts as an ordinary group, so a user saved with an unknown group
    // gains no administrator type.
    return group != databaseManager.UserGroups().end() && group->second.permission.isAdminGroup;
}

// Another stored user (not the one being saved) already logs in with this id.
bool LoginHeldByAnother(const DatabaseManager& databaseManager, const User& user) {
    for (const auto& [id, stored] : databaseManager.Users()) {
        // The user's own record is left out, so saving a user again with an unchanged login id is
        // not refused. The comparison is exact, including upper and lower case.
        if (id != user.userID && stored.loginID == user.loginID) {
            return true;
        }
    }
    return false;
}

// The type is the service's to decide, never the request's: 0 stays with the owner, every
// other user is 1 in an administrator group and 2 otherwise (also without a stored group).
std::int32_t UserTypeFor(const DatabaseManager& databaseManager, const User& user) {
    // Has to be asked first: an owner who belongs to an administrator group would otherwise be
    // saved as type 1 and lose the protection that IsOwnerAccount gives against removal.
    if (IsOwnerAccount(databaseManager, user.userID)) {
        return 0;
    }
    return IsAdministratorGroup(databaseManager, user.userGroupID) ? 1 : 2;
}

// The channel id left-filled with '0' to the width of the channel count.
std::string ChannelSuffix(const std::string& channelID, std::size_t channelCount) {
    // With 16 channels the width is 2, so "3" becomes "03" and "12" stays as it is. An id longer
    // than the width is returned whole.
    const std::size_t width = std::to_string(channelCount).size();
    return channelID.size() >= width ? channelID : std::string(width - channelID.size(), '0') + channelID;
}

// A new device is named after its model; its channels after the model and the padded channel
// id, or the model alone for a single channel.
void NameAfterModel(Device::Device& device) {
    // Overwrites whatever names the device and its channels carried. A model "M8" with 16 channels
    // names channel 3 "M8-03"; with one channel the channel is called "M8" like the device.
    device.name = device.model;
    const std::size_t channelCount = device.channels.size();
    for (auto& [channelID, channel] : device.channels) {
        channel.name = channelCount == 1 ? device.model : device.model + "-" + ChannelSuffix(channelID, channelCount);
    }
}

// A device that reports no MAC address is told apart by nothing: it is no duplicate of
// another one that reports none either.
bool MacHeldByAnother(const DatabaseManager::DeviceMap& stored, const Device::Device& device, bool skipOwnRecord) {
    if (device.macAddress.empty()) {
        return false;
    }
    for (const auto& entry : stored) {
        // RearrangeDevice skips the device's own record because that record is about to be
        // replaced. AddDevice does not, so adding a device that is already stored under the same
        // MAC address is refused by its own record.
        if (skipOwnRecord && entry.first == device.deviceID) {
            continue;
        }
        if (entry.second.macAddress == device.macAddress) {
            return true;
        }
    }
    return false;
}

template <class Response>
void AnswerRefusedSearch(const ResponseHandler& callback) {
    // A refused search is answered with the response type the caller expects, so the callback can
    // treat it like any other result of that search. The map of deleted devices is present but
    // empty, which spares the receiver a null test. An empty callback is tolerated.
    auto response = std::make_shared<Response>();
    response->errorCode = PermissionDenied;
    response->deletedDevices = std::make_shared<DeletedDeviceMap>();
    if (callback) {
        callback(response);
    }
}

} // namespace

const std::string UserSession::HOST = "127.0.0.1";
// Stands for no group: it ends the parent walk in SaveGroup, and in AddGroupWithUpdateMapping it
// marks items that are added rather than moved from another group.
const std::string UserSession::NULL_GROUP = "00000000-0000-0000-0000-000000000000";

UserSession::UserSession(DatabaseManager& databaseManager, LogManager& logManager, std::string userName)
    : m_databaseManager(databaseManager), m_logManager(logManager), m_userName(std::move(userName)) {
    VLOG_DEBUG(kPrefix, "New UserSession, userName={}", m_userName);
    // Fixes which user id the session belongs to. It stays empty when no stored user has this
    // login id, and currentUser then returns null, so checks built on it fail.
    m_user = GetUserInfo();
    if (m_userName.empty()) {
        return; // nobody logged in: no login entry
    }
    const std::int64_t now = NowUtcMsec();
    // Two separate ids: the first names this one entry, so that it can be replaced when the login
    // ends; the second ties together the entries written during the session.
    m_loginAuditLog.auditLogID = NewAuditId();
    m_loginAuditLog.sessionID = NewAuditId();
    m_loginAuditLog.userName = m_userName;
    m_loginAuditLog.host = HOST;
    m_loginAuditLog.actionType = AuditLogTypeNames::UserLogin;
    m_loginAuditLog.createTime = now;
    m_loginAuditLog.itemType = 0;
    // An end time of 0 marks a login that is still open. The parts are kept beside the JSON text
    // so that writeLoginEnd can build the text again with the real end time.
    m_loginDetail = {true, now, 0};
    m_loginAuditLog.actionDetail = LoginAuditJson(true, now, 0);
    m_logManager.SaveAuditLogInMemory(m_loginAuditLog);
}

UserSession::~UserSession() {
    // Dropped first, so that no event reaches the user while the session is being taken down.
    m_eventHandler = nullptr;
    if (!m_loggedOut) {
        // An exception that leaves a destructor ends the process, so a failing audit write is
        // swallowed here.
        try {
            closeMediaSessions();
            writeLoginEnd();
        } catch (...) {
            // the entries keep what they had
        }
    }
}

std::optional<User> UserSession::GetUserInfo() const {
    std::optional<User> found;
    // Users are keyed by user id, so finding one by login id takes a full scan. Should two records
    // share a login id, the later one in key order is taken.
    for (const auto& entry : m_databaseManager.Users()) {
        if (entry.second.loginID == m_userName) {
            found = entry.second;
        }
    }
    if (!found) {
        VLOG_ERROR(kPrefix, "Can not find user info in DB, user={}", m_userName);
    } else {
        // Only this copy loses its password; the stored record keeps it.
        found->password.clear();
    }
    return found;
}

void UserSession::LogOut() {
    VLOG_INFO(kPrefix, "LogOut Usersession");
    if (m_loggedOut) {
        return;
    }
    closeMediaSessions();
    writeLoginEnd();
    // Set last: if writing an entry throws, the flag is still down and the destructor makes
    // another attempt to complete the login entry.
    m_loggedOut = true;
}

void UserSession::closeMediaSessions() {
    // The map is emptied before the first Close, so a second call finds nothing and no stream is
    // written twice. The exchanged map lives until the loop ends and keeps the sessions alive
    // meanwhile.
    for (const auto& entry : std::exchange(m_mediaSessions, {})) {
        entry.second->Close();
    }
}

std::shared_ptr<MediaSession> UserSession::CreateMediaSession(const std::string& mediaID) {
    // The media session gets the session id of the login, so its watching and export entries can
    // be matched to that login. It has no stream data yet; the caller still has to call Open on
    // it.
    auto session = std::make_shared<MediaSession>(m_logManager, m_loginAuditLog.sessionID, m_userName, Host());
    std::shared_ptr<MediaSession>& entry = m_mediaSessions[mediaID];
    // The stream it replaces was watched all the same: its range is written, not lost.
    if (entry) {
        entry->Close();
    }
    entry = session;
    return session;
}

std::shared_ptr<MediaSession> UserSession::GetMediaSession(const std::string& mediaID) const {
    const auto found = m_mediaSessions.find(mediaID);
    return found != m_mediaSessions.end() ? found->second : nullptr;
}

void UserSession::DeleteMediaSession(const std::string& mediaID) {
    // Only lets go of the map's reference. It does not call Close, so a range that should appear
    // in the audit log has to be written before this call.
    m_mediaSessions.erase(mediaID);
}

void UserSession::writeLoginEnd() {
    // An empty audit id means the constructor stopped early because nobody logged in, so there is
    // no entry to complete.
    if (m_loginAuditLog.auditLogID.empty()) {
        return;
    }
    m_loginDetail.endUtcTimeMsec = NowUtcMsec();
    m_loginAuditLog.actionDetail =
        LoginAuditJson(m_loginDetail.isSuccess, m_loginDetail.startUtcTimeMsec, m_loginDetail.endUtcTimeMsec);
    m_logManager.SaveAuditLogInMemory(m_loginAuditLog); // same audit id: replaces the row
}

// ---- access checks ---------------------------------------------------------------------

const User* UserSession::currentUser() const {
    if (!m_user || m_ended) {
        return nullptr;
    }
    // The pointer returned leads into the store's own map. It must not be kept across a call that
    // changes the users, since removing the record would leave it dangling.
    const auto& users = m_databaseManager.Users();
    const auto found = users.find(m_user->userID);
    return found != users.end() ? &found->second : nullptr;
}

const UserGroup* UserSession::currentGroup() const {
    const User* user = currentUser();
    if (!user) {
        return nullptr;
    }
    // Null here covers three cases: an ended session, a user no longer stored and a group no
    // longer stored. The permission checks treat them all as no rights.
    const auto& groups = m_databaseManager.UserGroups();
    const auto found = groups.find(user->userGroupID);
    return found != groups.end() ? &found->second : nullptr;
}

bool UserSession::IsLoggedIn() const {
    // True while the user is still stored and the session has not been ended. A user whose group
    // is missing therefore counts as logged in but fails the checks that need a group.
    return currentUser() != nullptr;
}

bool UserSession::CheckAdminAuthority() const {
    const UserGroup* group = currentGroup();
    return group && group->permission.isAdminGroup;
}

bool UserSession::hasPermission(bool UserGroup::Permission::*flag) const {
    const UserGroup* group = currentGroup();
    // The member pointer lets one function test whichever permission the caller names, for example
    // playback. Administrators pass without the flag being set.
    return group && (group->permission.isAdminGroup || group->permission.*flag);
}

bool UserSession::ownsOrAdministers(const std::string& owner) const {
    const User* user = currentUser();
    // A record with an empty owner is open to administrators only, because OwnedBy refuses empty
    // owners.
    return user && IsLoggedIn() && (CheckAdminAuthority() || OwnedBy(owner, *user));
}

bool UserSession::canSeeDevice(const std::string& deviceID) const {
    const User* user = currentUser();
    const UserGroup* group = currentGroup();
    if (!user || !group) {
        return false;
    }
    // The user type is tested before the group's resources, so the owner and type-1 users need no
    // resource list. For everyone else the list must be present even when accessAllResources is
    // true. CanSeeChannel, buildFullInfo and GetEventLog follow the same rule and must be changed
    // together with this one.
    if (SeesEverything(*user)) {
        return true;
    }
    if (!group->resources) {
        return false;
    }
    return group->accessAllResources || group->resources->devices.count(deviceID) != 0;
}

bool UserSession::CanSeeChannel(const std::string& deviceID, const std::string& channelID) const {
    const User* user = currentUser();
    const UserGroup* group = currentGroup();
    if (!user || !group) {
        return false;
    }
    const auto& devices = m_databaseManager.Devices();
    const auto device = devices.find(deviceID);
    // Existence comes before rights: an unknown device or channel is refused even to the owner.
    // canSeeDevice makes no such test, so only a yes from this method also tells that the channel
    // is stored.
    if (device == devices.end() || device->second.channels.count(channelID) == 0) {
        return false;
    }
    if (SeesEverything(*user)) {
        return true;
    }
    if (!group->resources) {
        return false;
    }
    if (group->accessAllResources) {
        return true;
    }
    // A granted device does not bring all its channels: the channel id itself must be in the
    // grant. With channels 1 and 2 granted, channel 3 of the same device is refused.
    const auto granted = group->resources->devices.find(deviceID);
    return granted != group->resources->devices.end() && granted->second.channels.count(channelID) != 0;
}

ErrorCode UserSession::CheckMediaAuthority(Device::StreamType streamType, const std::string& deviceID,
                                           const std::string& channelID) const {
    // Stays null for live streams, where seeing the channel is enough. Playback and export need
    // their permission on top of that.
    bool UserGroup::Permission::*flag = nullptr;
    switch (streamType) {
    case Device::LiveHigh:
    case Device::LiveLow:
        break;
    case Device::PlaybackHigh:
    case Device::PlaybackLow:
        flag = &UserGroup::Permission::playback;
        break;
    case Device::BackupHigh:
    case Device::BackupLow:
        flag = &UserGroup::Permission::exportVideo;
        break;
    default:
        // A stream type outside the six known ones is a malformed request, but a caller who is not
        // logged in learns no more than that permission is denied.
        return IsLoggedIn() ? InvalidRequest : PermissionDenied;
    }
    if (!CanSeeChannel(deviceID, channelID) || (flag && !hasPermission(flag))) {
        return PermissionDenied;
    }
    return NoError;
}

ErrorCode UserSession::CheckPTZAuthority(const std::string& deviceID, const std::string& channelID) const {
    return CanSeeChannel(deviceID, channelID) && hasPermission(&UserGroup::Permission::ptzControl) ? NoError
                                                                                                   : PermissionDenied;
}

void UserSession::endIfUserGone() {
    // Called after a change by an administrator, whose group was stored until then.
    if (!m_user || m_ended || currentGroup() != nullptr) {
        return;
    }
    // Reached, for example, when an administrator has just removed their own account. The caller
    // writes the audit entries of the change first, so they come before the end of the login.
    VLOG_INFO(kPrefix, "The user of this session was removed or lost its group; the session ends. user={}", m_userName);
    m_eventHandler = nullptr;
    // After an earlier LogOut the login entry already has its end time, which a second write would
    // move.
    if (!m_loggedOut) {
        closeMediaSessions();
        writeLoginEnd();
        m_loggedOut = true;
    }
    // From here on currentUser returns null, so the session stays without rights even if a user
    // with the same id is stored again.
    m_ended = true;
}

// ---- events ----------------------------------------------------------------------------

void UserSession::SetUserEventHandler(EventHandler handler) {
    m_eventHandler = std::move(handler);
}

void UserSession::ProcessEvent(const std::shared_ptr<EventBase>& event) {
    if (!event) {
        return;
    }
    // Comes before the test for a handler, so a device going on or off line is recorded even when
    // nobody listens to this session. Any status other than Connected is logged as a disconnect,
    // and the entry names "Service" as the user because nobody asked for the change.
    if (event->EventTypeId() == Device::DeviceStatusEvent::TypeId) {
        VLOG_DEBUG(kPrefix, "UserSession::ProcessEvent - DeviceStatusEvnet : Start");
        const auto& status = std::static_pointer_cast<Device::DeviceStatusEvent>(event)->deviceStatus;
        m_logManager.AddDeviceStatusAuditLog(m_loginAuditLog.sessionID, "Service", m_loginAuditLog.host,
                                             status.status == Device::Connected ? Connect : Disconnect,
                                             status.deviceID);
    }
    if (!m_eventHandler || !IsLoggedIn()) {
        return;
    }
    if (event->EventOrigin() == 1) {
        // Device events reach only users who may see the device.
        const auto deviceEvent = std::dynamic_pointer_cast<Device::DeviceEventBase>(event);
        if (deviceEvent && !canSeeDevice(deviceEvent->deviceID)) {
            return;
        }
    }
    if (event->EventTypeId() == SaveUserEvent::TypeId) {
        const auto saved = std::static_pointer_cast<SaveUserEvent>(event);
        // The event is a shared pointer, so clearing the password in place would change it for
        // every other holder. An event that has no password needs no copy and goes out as it is.
        if (!saved->user.password.empty()) {
            // The clear password never leaves the service: the user gets a copy without it.
            auto copy = std::make_shared<SaveUserEvent>(*saved);
            copy->user.password.clear();
            m_eventHandler(copy);
            return;
        }
    }
    m_eventHandler(event);
}

void UserSession::ProcessFullInfoEvent() {
    if (!m_eventHandler) {
        return;
    }
    VLOG_DEBUG(kPrefix, "Start FullInfoEvent for user={}", m_userName);
    // More than a courtesy: buildFullInfo dereferences the current user without a test and relies
    // on this check.
    if (!IsLoggedIn()) {
        return;
    }
    auto event = std::make_shared<FullInfoEvent>();
    buildFullInfo(*event);
    // The event holds copies of the user records, so clearing the passwords here leaves the stored
    // ones alone.
    for (auto& entry : event->users) {
        entry.second.password.clear();
    }
    m_eventHandler(event);
}

// Fills the event at three levels. The owner and type-1 users get the whole store, a group with
// accessAllResources gets all devices and webpages, and any other group gets just what its
// resource list names. Whatever a level does not grant stays empty in the event; event rules and
// schedules are filled at the first level only.
void UserSession::buildFullInfo(FullInfoEvent& event) const {
    const DatabaseManager& db = m_databaseManager;
    const User& user = *currentUser();
    const auto& userGroups = db.UserGroups();
    const auto storedGroup = userGroups.find(user.userGroupID);
    const UserGroup* group = storedGroup != userGroups.end() ? &storedGroup->second : nullptr;

    // The user's own layouts and the stored ones its group lists.
    const auto addLayouts = [&](bool listed) {
        // insert leaves an entry that is already there, so a layout that the user owns and the
        // group also lists appears once.
        for (const auto& entry : db.Layouts()) {
            if (OwnedBy(entry.second.userName, user)) {
                event.layouts.insert(entry);
            }
        }
        if (listed && group && group->resources) {
            for (const std::string& id : group->resources->layouts) {
                const auto layout = db.Layouts().find(id);
                if (layout != db.Layouts().end()) {
                    event.layouts.insert(*layout);
                }
            }
        }
    };

    // The same test as in the access checks, so that the snapshot and later requests agree on who
    // is unlimited.
    if (SeesEverything(user)) {
        event.userGroups = userGroups;
        event.users = db.Users();
        event.groups = db.Groups();
        event.channelGroupMappings = db.GroupMappings();
        event.webpages = db.Webpages();
        event.devices = db.Devices();
        event.devicesStatus = db.DeviceStatuses();
        event.bookmarks = db.Bookmarks();
        event.eventRules = db.EventRules();
        event.eventSchedules = db.EventSchedules();
        event.sequenceLayouts = db.SequenceLayouts();
        addLayouts(true);
    } else {
        if (group) {
            event.userGroups.insert(*storedGroup);
            // The tree of resource groups goes out whole even to a limited user; which channels
            // hang on it is filtered further down through the mappings.
            event.groups = db.Groups();
            VLOG_DEBUG(kPrefix, "Start FullInfoEvent for userRole.accessAllResources={}", group->accessAllResources);
            if (group->resources) {
                const UserGroup::Resource& resource = *group->resources;
                addLayouts(true);
                if (group->accessAllResources) {
                    event.channelGroupMappings = db.GroupMappings();
                    event.webpages = db.Webpages();
                    event.devices = db.Devices();
                    event.devicesStatus = db.DeviceStatuses();
                    event.bookmarks = db.Bookmarks();
                } else {
                    for (const std::string& id : resource.webpages) {
                        const auto webpage = db.Webpages().find(id);
                        // A resource list may still name something that has since been removed, so
                        // each id is looked up and skipped when it is not found.
                        if (webpage != db.Webpages().end()) {
                            event.webpages.insert(*webpage);
                        }
                    }
                    for (const auto& [deviceID, granted] : resource.devices) {
                        const auto device = db.Devices().find(deviceID);
                        const auto status = db.DeviceStatuses().find(deviceID);
                        // A device goes out only when both its record and its status are stored,
                        // so for a user limited by a list the two maps hold the same device ids.
                        if (device == db.Devices().end() || status == db.DeviceStatuses().end()) {
                            continue;
                        }
                        Device::Device copy = device->second;
                        // The copy keeps the device's own data but gets back only the granted
                        // channels. A device with channels 1 to 4 and a grant of 1, 3 and 9 is
                        // sent with channels 1 and 3.
                        copy.channels.clear();
                        Device::DeviceStatus statusCopy;
                        // The status is put together field by field instead of copied whole, which
                        // would carry along the status of channels that are not granted.
                        statusCopy.deviceID = status->second.deviceID;
                        statusCopy.status = status->second.status;
                        for (const std::string& channelID : granted.channels) {
                            const auto channel = device->second.channels.find(channelID);
                            if (channel != device->second.channels.end()) {
                                copy.channels.insert(*channel);
                            }
                            const auto channelStatus = status->second.channelStatuses.find(channelID);
                            if (channelStatus != status->second.channelStatuses.end()) {
                                statusCopy.channelStatuses.insert(*channelStatus);
                            }
                        }
                        event.devices.emplace(copy.deviceID, std::move(copy));
                        event.devicesStatus.emplace(deviceID, std::move(statusCopy));
                    }
                }
            }
            // Judges by what has already been put into the event, so the devices must be complete
            // before the bookmarks and mappings below are filtered.
            const auto included = [&event](const std::string& deviceID, const std::string& channelID) {
                const auto device = event.devices.find(deviceID);
                return device != event.devices.end() && device->second.channels.count(channelID) != 0;
            };
            if (group->permission.playback) {
                for (const auto& entry : db.Bookmarks()) {
                    // Where accessAllResources has already copied the bookmarks, insert finds them
                    // present and changes nothing.
                    if (included(entry.second.deviceID, entry.second.channelID)) {
                        event.bookmarks.insert(entry);
                    }
                }
            }
            for (const auto& [key, groupID] : db.GroupMappings()) {
                // The mapping key packs the device and channel ids into one string. A key that
                // does not parse as such a pair is passed over.
                const Library::ChannelKey channel = Library::ChannelKey::parse(key);
                if (channel.isValid() && included(channel.deviceID(), channel.channelID())) {
                    VLOG_DEBUG(kPrefix, "UserSession::ProcessFullInfoEvent() mapping device={} channel={} added",
                               channel.deviceID(), channel.channelID());
                    event.channelGroupMappings.emplace(key, groupID);
                }
            }
        }
        // A limited user receives its own record and no other user's. This happens outside the
        // group branch, so it holds even when the group is missing.
        const auto self = db.Users().find(user.userID);
        if (self != db.Users().end()) {
            event.users.insert(*self);
        }
        for (const auto& entry : event.users) {
            const auto userGroup = userGroups.find(entry.second.userGroupID);
            if (userGroup != userGroups.end()) {
                event.userGroups.insert(*userGroup);
            }
        }
    }
    // Runs for every kind of user. For the owner and type-1 users the map is already complete and
    // this adds nothing; for the others it is the only source of sequences.
    for (const auto& entry : db.SequenceLayouts()) {
        if (OwnedBy(entry.second.userName, user)) {
            event.sequenceLayouts.insert(entry);
        }
    }
}

// ---- users, user groups, resource groups -----------------------------------------------

std::shared_ptr<ResponseBase> UserSession::SaveUserGroup(const SaveUserGroupRequest& request) {
    if (!CheckAdminAuthority()) {
        return Denied();
    }
    // Has to be asked before the save; afterwards the group would exist either way and the entry
    // could not tell an addition from an update.
    const bool existed = m_databaseManager.IsExistUserGroup(request.userGroup.userGroupID);
    const ErrorCode result = m_databaseManager.SaveUserGroup(request.userGroup);
    if (result == NoError) {
        m_logManager.AddUserGroupAuditLog(SessionID(), m_userName, Host(), existed ? Updated : Added,
                                          request.userGroup.name);
    }
    return Answer(result);
}

std::shared_ptr<ResponseBase> UserSession::RemoveUserGroups(const RemoveUserGroupsRequest& request,
                                                            std::vector<std::string>& removedUserIDs,
                                                            std::vector<std::string>& removedLayoutIDs,
                                                            std::vector<std::string>& removedSequenceLayoutIDs) {
    if (!CheckAdminAuthority()) {
        return Denied();
    }
    // The whole list is checked before anything is removed, so one administrator group among the
    // ids refuses the request and leaves the store unchanged.
    for (const std::string& id : request.userGroupIDs) {
        if (IsAdministratorGroup(m_databaseManager, id)) {
            VLOG_INFO(kPrefix, "UserSession::RemoveUserGroups refused: {} is an administrator group", id);
            return Denied();
        }
    }
    // The names are gathered now because the audit entries are written after the removal, when the
    // records are gone. Unknown ids give no name and so no entry.
    std::vector<std::string> names;
    for (const std::string& id : request.userGroupIDs) {
        const auto group = m_databaseManager.UserGroups().find(id);
        if (group != m_databaseManager.UserGroups().end()) {
            names.push_back(group->second.name);
        }
    }
    // A real copy, not a reference: the database reports the users that went with their groups by
    // id only, and their login ids have to be looked up after they have left the store.
    const std::map<std::string, User> users = m_databaseManager.Users();
    const ErrorCode result = m_databaseManager.RemoveUserGroups(request.userGroupIDs, removedUserIDs, removedLayoutIDs,
                                                                removedSequenceLayoutIDs);
    if (result == NoError) {
        for (const std::string& name : names) {
            m_logManager.AddUserGroupAuditLog(SessionID(), m_userName, Host(), Removed, name);
        }
        for (const std::string& id : removedUserIDs) {
            const auto user = users.find(id);
            if (user != users.end()) {
                m_logManager.AddUserAuditLog(SessionID(), m_userName, Host(), Removed, user->second.loginID);
            }
        }
        endIfUserGone();
    }
    return Answer(result);
}

std::shared_ptr<ResponseBase> UserSession::SaveUser(const SaveUserRequest& request) {
    if (!CheckAdminAuthority()) {
        return Denied();
    }
    if (LoginHeldByAnother(m_databaseManager, request.user)) {
        VLOG_INFO(kPrefix, "UserSession::SaveUser refused: login id {} is taken", request.user.loginID);
        return Answer(InvalidRequest);
    }
    User user = request.user;
    // Replaces the type that came with the request. The request is const, hence the copy; storing
    // it unchanged would let the sender choose the type.
    user.userType = UserTypeFor(m_databaseManager, user);
    const bool existed = m_databaseManager.IsExistUser(user.loginID);
    const ErrorCode result = m_databaseManager.SaveUser(user);
    if (result == NoError) {
        m_logManager.AddUserAuditLog(SessionID(), m_userName, Host(), existed ? Updated : Added, request.user.loginID);
        // An administrator may save their own record with a group that is not stored. The session
        // then has no current group and ends here.
        endIfUserGone();
    }
    return Answer(result);
}

std::shared_ptr<ResponseBase> UserSession::RemoveUsers(const RemoveUsersRequest& request,
                                                       std::vector<std::string>& removedLayoutIDs,
                                                       std::vector<std::string>& removedSequenceLayoutIDs) {
    if (!CheckAdminAuthority()) {
        return Denied();
    }
    // Checked for the whole list first: if the owner account is among the ids, none of the other
    // users is removed either.
    for (const std::string& id : request.userIDs) {
        if (IsOwnerAccount(m_databaseManager, id)) {
            VLOG_INFO(kPrefix, "UserSession::RemoveUsers refused: {} is the owner account", id);
            return Denied();
        }
    }
    // Copied before the removal, since the entries below name the removed users by login id.
    const std::map<std::string, User> users = m_databaseManager.Users();
    for (const std::string& id : request.userIDs) {
        VLOG_DEBUG(kPrefix, "UserSession::RemoveUsers {}", id);
    }
    const ErrorCode result = m_databaseManager.RemoveUsers(request.userIDs, removedLayoutIDs, removedSequenceLayoutIDs);
    if (result == NoError) {
        VLOG_DEBUG(kPrefix, "UserSession::RemoveUsers : Success user num:{}", users.size());
        for (const std::string& id : request.userIDs) {
            // An id that was not stored does not make the request fail; it just gets no audit
            // entry.
            const auto user = users.find(id);
            if (user != users.end()) {
                m_logManager.AddUserAuditLog(SessionID(), m_userName, Host(), Removed, user->second.loginID);
            } else {
                VLOG_DEBUG(kPrefix, "UserSession::RemoveUsers : Not found userID:{}", id);
            }
        }
        // Comes after the entries, so an administrator who removes their own account is still
        // recorded as having done it.
        endIfUserGone();
    }
    return Answer(result);
}

std::shared_ptr<ResponseBase> UserSession::SaveGroup(const SaveGroupRequest& request) {
    if (!CheckAdminAuthority()) {
        return Denied();
    }
    // A parent chain through the group itself would cut the group and its subtree off the
    // tree; each stored group is visited once, so a chain that already loops ends the walk.
    const auto& groups = m_databaseManager.Groups();
    std::set<std::string> visited;
    // Take A at the top and B below A, and save A with parent B. The walk starts at B, moves up to
    // A, meets the id being saved and refuses. A new group's id is met only if it names itself as
    // parent.
    for (std::string up = request.group.parentGroupID; up != NULL_GROUP && visited.insert(up).second;) {
        if (up == request.group.groupID) {
            return Answer(InvalidRequest);
        }
        const auto parent = groups.find(up);
        // A parent that is not stored ends the walk without refusing; the save goes ahead and the
        // database has the last word.
        if (parent == groups.end()) {
            break;
        }
        up = parent->second.parentGroupID;
    }
    return Answer(m_databaseManager.SaveGroup(request.group));
}

std::shared_ptr<ResponseBase> UserSession::RemoveGroups(
    const RemoveGroupsRequest& request, std::vector<std::string>& removedGroupIDs,
    std::map<std::string, std::vector<std::string>>& removedMappings) {
    return CheckAdminAuthority()
               ? Answer(m_databaseManager.RemoveGroups(request.groupIDs, removedGroupIDs, removedMappings))
               : Denied();
}

std::shared_ptr<ResponseBase> UserSession::AddGroupMapping(const AddGroupMappingRequest& request) {
    return CheckAdminAuthority() ? Answer(m_databaseManager.AddGroupMapping(request.groupID, request.items)) : Denied();
}

std::shared_ptr<ResponseBase> UserSession::RemoveGroupMapping(const RemoveGroupMappingRequest& request) {
    return CheckAdminAuthority() ? Answer(m_databaseManager.RemoveGroupMapping(request.groupID, request.itemIDs))
                                 : Denied();
}

std::shared_ptr<ResponseBase> UserSession::UpdateGroupMapping(const UpdateGroupMappingRequest& request) {
    return CheckAdminAuthority()
               ? Answer(m_databaseManager.UpdateGroupMapping(request.fromGroupID, request.toGroupID, request.itemIDs))
               : Denied();
}

std::shared_ptr<ResponseBase> UserSession::AddGroupWithUpdateMapping(const AddGroupWithUpdateMappingRequest& request) {
    if (!CheckAdminAuthority()) {
        return Denied();
    }
    // The group is stored before any mapping points to it. If this fails, the items stay in their
    // old groups.
    const ErrorCode result = m_databaseManager.SaveGroup(request.group);
    if (result != NoError) {
        return Answer(result);
    }
    for (const auto& [sourceGroupID, items] : request.sourceGroupItems) {
        // Items without a group have no mapping to move, so they are added with their full data.
        // The others already have one and are moved by id alone from their source group to the new
        // one.
        if (sourceGroupID == NULL_GROUP) {
            m_databaseManager.AddGroupMapping(request.group.groupID, items);
        } else {
            std::vector<std::string> itemIDs;
            for (const Group::MappingItem& item : items) {
                itemIDs.push_back(item.id);
            }
            m_databaseManager.UpdateGroupMapping(sourceGroupID, request.group.groupID, itemIDs);
        }
    }
    return Answer(result);
}

// ---- layouts, sequences, webpages, bookmarks, rules, schedules -------------------------

std::shared_ptr<ResponseBase> UserSession::SaveLayout(const SaveLayoutRequest& request) {
    // Two owners count: the one named in the request and the one already stored. With the first
    // test alone, a user could overwrite someone else's layout by naming themselves as its owner.
    // A new layout has no stored owner, so only the first test applies.
    const auto stored = m_databaseManager.Layouts().find(request.layout.layoutID);
    if (!ownsOrAdministers(request.layout.userName) ||
        (stored != m_databaseManager.Layouts().end() && !ownsOrAdministers(stored->second.userName))) {
        return Denied();
    }
    return Answer(m_databaseManager.SaveLayout(request.layout));
}

std::shared_ptr<ResponseBase> UserSession::RemoveLayouts(const RemoveLayoutsRequest& request,
                                                         std::map<std::string, SequenceLayout>& changedSequences,
                                                         std::map<std::string, UserGroup>& changedUserGroups) {
    if (!IsLoggedIn()) {
        return Denied();
    }
    // One layout of another owner refuses the whole request before anything is removed. Ids that
    // are not stored pass this loop, since there is no owner to protect.
    for (const std::string& id : request.layoutIDs) {
        const auto stored = m_databaseManager.Layouts().find(id);
        if (stored != m_databaseManager.Layouts().end() && !ownsOrAdministers(stored->second.userName)) {
            return Denied();
        }
    }
    return Answer(m_databaseManager.RemoveLayouts(request.layoutIDs, changedSequences, changedUserGroups));
}

std::shared_ptr<ResponseBase> UserSession::SaveSequenceLayout(const SaveSequenceLayoutRequest& request) {
    // The same double ownership test as in SaveLayout; the two should stay alike.
    const auto stored = m_databaseManager.SequenceLayouts().find(request.sequenceLayout.sequenceLayoutID);
    if (!ownsOrAdministers(request.sequenceLayout.userName) ||
        (stored != m_databaseManager.SequenceLayouts().end() && !ownsOrAdministers(stored->second.userName))) {
        return Denied();
    }
    return Answer(m_databaseManager.SaveSequenceLayout(request.sequenceLayout));
}

std::shared_ptr<ResponseBase> UserSession::RemoveSequenceLayouts(const RemoveSequenceLayoutsRequest& request) {
    if (!IsLoggedIn()) {
        return Denied();
    }
    // As with layouts, the list is judged as a whole, so a refusal leaves even the user's own
    // sequences in place.
    for (const std::string& id : request.sequenceLayoutIDs) {
        const auto stored = m_databaseManager.SequenceLayouts().find(id);
        if (stored != m_databaseManager.SequenceLayouts().end() && !ownsOrAdministers(stored->second.userName)) {
            return Denied();
        }
    }
    return Answer(m_databaseManager.RemoveSequenceLayouts(request.sequenceLayoutIDs));
}

std::shared_ptr<ResponseBase> UserSession::SaveWebpage(const SaveWebpageRequest& request) {
    return CheckAdminAuthority() ? Answer(m_databaseManager.SaveWebpage(request.webpage)) : Denied();
}

std::shared_ptr<ResponseBase> UserSession::RemoveWebpages(
    const RemoveWebpagesRequest& request, std::map<std::string, UserGroup>& changedUserGroups,
    std::map<std::string, Layout>& changedLayouts, std::map<std::string, std::vector<std::string>>& removedMappings) {
    return CheckAdminAuthority() ? Answer(m_databaseManager.RemoveWebpages(request.webpageIDs, changedUserGroups,
                                                                           changedLayouts, removedMappings))
                                 : Denied();
}

std::shared_ptr<ResponseBase> UserSession::SaveBookmark(const SaveBookmarkRequest& request) {
    // Saving a bookmark needs sight of the channel as well as the playback permission.
    // CanSeeChannel also requires the channel to be stored, so no bookmark is saved for an unknown
    // one.
    if (!CanSeeChannel(request.bookmark.deviceID, request.bookmark.channelID) ||
        !hasPermission(&UserGroup::Permission::playback)) {
        return Denied();
    }
    return Answer(m_databaseManager.SaveBookmark(request.bookmark));
}

std::shared_ptr<ResponseBase> UserSession::RemoveBookmarks(const RemoveBookmarksRequest& request) {
    if (!hasPermission(&UserGroup::Permission::playback)) {
        return Denied();
    }
    // Each stored bookmark is judged by its own device and channel, because the request carries
    // nothing but ids. One that lies on a channel the user may not see refuses the whole list.
    for (const std::string& id : request.bookmarkIDs) {
        const auto stored = m_databaseManager.Bookmarks().find(id);
        if (stored != m_databaseManager.Bookmarks().end() &&
            !CanSeeChannel(stored->second.deviceID, stored->second.channelID)) {
            return Denied();
        }
    }
    return Answer(m_databaseManager.RemoveBookmarks(request.bookmarkIDs));
}

std::shared_ptr<ResponseBase> UserSession::SaveEventSchedule(const EventSchedule& schedule) {
    if (!CheckAdminAuthority()) {
        return Denied();
    }
    EventSchedule copy = schedule;
    return Answer(m_databaseManager.SaveEventSchedule(copy));
}

std::shared_ptr<ResponseBase> UserSession::RemoveEventSchedules(const std::vector<std::string>& scheduleIDs) {
    return CheckAdminAuthority() ? Answer(m_databaseManager.RemoveEventSchedules(scheduleIDs)) : Denied();
}

std::shared_ptr<ResponseBase> UserSession::GetEventRule() {
    // The refusal uses this type too, instead of the plain answer from Denied, so the receiver can
    // expect one response type in both cases.
    auto response = std::make_shared<GetEventRuleResponse>();
    if (!CheckAdminAuthority()) {
        response->errorCode = PermissionDenied;
        return response;
    }
    response->eventRules = m_databaseManager.EventRules();
    return response;
}

std::shared_ptr<ResponseBase> UserSession::SaveEventRule(const SaveEventRuleRequest& request) {
    if (!CheckAdminAuthority()) {
        return Denied();
    }
    // Asked before the save for the same reason as in SaveUserGroup: it decides between Added and
    // Updated in the audit entry.
    const bool existed = m_databaseManager.IsExistEventRule(request.eventRule.eventRuleID);
    EventRule rule = request.eventRule;
    const ErrorCode result = m_databaseManager.SaveEventRule(rule);
    if (result == NoError) {
        m_logManager.AddEventRulesAuditLog(SessionID(), m_userName, Host(), existed ? Updated : Added,
                                           request.eventRule.name);
    }
    return Answer(result);
}

std::shared_ptr<ResponseBase> UserSession::RemoveEventRules(const RemoveEventRulesRequest& request) {
    if (!CheckAdminAuthority()) {
        return Denied();
    }
    // Collected while the rules are still stored; the entries below are written only once the
    // removal has succeeded.
    std::vector<std::string> names;
    for (const std::string& id : request.eventRuleIDs) {
        const auto rule = m_databaseManager.EventRules().find(id);
        if (rule != m_databaseManager.EventRules().end()) {
            names.push_back(rule->second.name);
        }
    }
    const ErrorCode result = m_databaseManager.RemoveEventRules(request.eventRuleIDs);
    if (result == NoError) {
        for (const std::string& name : names) {
            m_logManager.AddEventRulesAuditLog(SessionID(), m_userName, Host(), Removed, name);
        }
    }
    return Answer(result);
}

std::map<std::string, Layout> UserSession::GetLayouts() const {
    // Anyone but an administrator gets an empty map, which the caller cannot tell from a store
    // without layouts.
    return CheckAdminAuthority() ? m_databaseManager.Layouts() : std::map<std::string, Layout>();
}

std::map<std::string, EventSchedule> UserSession::GetEventSchedule() const {
    return CheckAdminAuthority() ? m_databaseManager.EventSchedules() : std::map<std::string, EventSchedule>();
}

void UserSession::GetAuditLog(const std::shared_ptr<GetAuditLogRequest>& request, const ResponseHandler& callback) {
    if (!IsLoggedIn()) {
        AnswerRefusedSearch<GetAuditLogResponse>(callback);
        return;
    }
    m_logManager.GetAuditLog(request, callback);
}

void UserSession::GetEventLog(const std::shared_ptr<GetEventLogRequest>& request, const ResponseHandler& callback) {
    if (!IsLoggedIn()) {
        AnswerRefusedSearch<GetEventLogResponse>(callback);
        return;
    }
    const User* user = currentUser();
    const UserGroup* group = currentGroup();
    // An unlimited user's request goes through unchanged, including a search over all channels.
    // The user pointer needs no test here because IsLoggedIn has just succeeded.
    if (group && (SeesEverything(*user) || (group->resources && group->accessAllResources))) {
        m_logManager.GetEventLog(request, callback);
        return;
    }
    // A limited user searches only the channels its group may see: the search names them,
    // so rows of any other device or channel are never read.
    auto limited = std::make_shared<GetEventLogRequest>(*request);
    // A request without channels means all of them, the same as the flag. This must be read before
    // the copy's list is cleared and rebuilt; the other search conditions stay as copied.
    const bool everyChannel = request->allChannel || request->channels.empty();
    limited->allChannel = false;
    limited->channels.clear();
    if (everyChannel) {
        // All channels are spelled out as a list of those the user may see. If a device has
        // channels 1 and 2 and the group is granted 2, only 2 is added.
        for (const auto& [deviceID, device] : m_databaseManager.Devices()) {
            for (const auto& channel : device.channels) {
                if (CanSeeChannel(deviceID, channel.first)) {
                    limited->channels.emplace_back(deviceID, channel.first);
                }
            }
        }
    } else {
        for (const auto& [deviceID, channelID] : request->channels) {
            // Channels the user may not see are dropped without an error, so a mixed request still
            // returns the rows of the permitted ones.
            if (CanSeeChannel(deviceID, channelID)) {
                limited->channels.emplace_back(deviceID, channelID);
            }
        }
    }
    // An empty list must not be passed on, because it would read as a search over every channel,
    // just as it does above. The answer is a success with no rows, and both containers are set so
    // that the receiver can read them.
    if (limited->channels.empty()) {
        auto response = std::make_shared<GetEventLogResponse>();
        response->errorCode = NoError;
        response->deletedDevices = std::make_shared<DeletedDeviceMap>();
        response->eventLogs = std::make_shared<std::vector<EventLog>>();
        if (callback) {
            callback(response);
        }
        return;
    }
    m_logManager.GetEventLog(limited, callback);
}

void UserSession::GetSystemLog(const std::shared_ptr<GetSystemLogRequest>& request, const ResponseHandler& callback) {
    if (!IsLoggedIn()) {
        AnswerRefusedSearch<GetSystemLogResponse>(callback);
        return;
    }
    m_logManager.GetSystemLog(request, callback);
}

// ---- devices, channels, backup, restore, reset -----------------------------------------

Device::Device UserSession::GetDevice(const std::string& deviceID) const {
    return m_databaseManager.GetDevice(deviceID);
}

const std::map<std::string, Device::DeviceProfileInfo>& UserSession::GetDeviceProfile() const {
    return m_databaseManager.GetDeviceProfile();
}

std::shared_ptr<ResponseBase> UserSession::SaveDevices(const UpdateDevicesRequest& request) {
    if (!CheckAdminAuthority()) {
        return Denied();
    }
    const ErrorCode result = m_databaseManager.SaveDevices(request.devices);
    if (result == NoError) {
        for (const Device::Device& device : request.devices) {
            m_logManager.AddDeviceAuditLog(SessionID(), m_userName, Host(), Updated, device.deviceID);
        }
    }
    return Answer(result);
}

std::shared_ptr<ResponseBase> UserSession::SaveDevicesCredential(const SaveDevicesCredentialRequest& request) {
    // Repacks the request for SaveDevices, which checks the rights and writes the audit entries,
    // so neither is repeated here.
    UpdateDevicesRequest devices;
    devices.devices = request.devices;
    return SaveDevices(devices);
}

std::shared_ptr<ResponseBase> UserSession::SaveChannels(const std::vector<Device::Device::Channel>& channels,
                                                        std::map<std::string, UserGroup>& changedUserGroups,
                                                        std::map<std::string, Layout>& changedLayouts,
                                                        std::vector<std::string>& removedBookmarkIDs) {
    if (!CheckAdminAuthority()) {
        return Denied();
    }
    VLOG_INFO(kPrefix, "UserSession::SaveChannels");
    const ErrorCode result =
        m_databaseManager.SaveChannels(channels, changedUserGroups, changedLayouts, removedBookmarkIDs);
    if (result == NoError) {
        // One entry for each channel of the request, written only after the whole save has
        // succeeded.
        for (const Device::Device::Channel& channel : channels) {
            VLOG_INFO(kPrefix, "UserSession::SaveChannels - AddChannelAuditLog");
            m_logManager.AddChannelAuditLog(SessionID(), m_userName, Host(), Updated, channel.deviceID,
                                            channel.channelID);
        }
    }
    return Answer(result);
}

std::shared_ptr<ResponseBase> UserSession::BackupService(const BackupServiceRequest& request) {
    auto response = std::make_shared<BackupServiceResponse>();
    if (!CheckAdminAuthority()) {
        response->errorCode = PermissionDenied;
        return response;
    }
    VLOG_DEBUG(kPrefix, "UserSession::BackupService:{} ", request.backupFolder);
    response->errorCode = m_databaseManager.BackupService(request.backupFolder, response->backupFilePath);
    // Written for a failure as well, with the outcome as a flag, unlike the save and remove
    // requests, which leave an entry only on success. A refused request returns before this point
    // and leaves none.
    m_logManager.AddBackupSettingsAuditLog(SessionID(), m_userName, Host(), response->errorCode == NoError);
    return response;
}

std::shared_ptr<ResponseBase> UserSession::RestoreService(const RestoreServiceRequest& request) {
    if (!CheckAdminAuthority()) {
        return Denied();
    }
    VLOG_DEBUG(kPrefix, "UserSession::RestoreService {}", request.restoreFilePath);
    // The rights were checked against the store as it was before the restore. Later checks look
    // the user up in whatever the store then holds, so the session can lose its rights. The names
    // and ids for the entry below belong to the session and remain available.
    const ErrorCode result = m_databaseManager.RestoreService(request.restoreFilePath);
    m_logManager.AddRestoreSettingsAuditLog(SessionID(), m_userName, Host(), result == NoError);
    return Answer(result);
}

std::shared_ptr<ResponseBase> UserSession::ResetService(const ResetServiceRequest&) {
    if (!CheckAdminAuthority()) {
        return Denied();
    }
    VLOG_DEBUG(kPrefix, "UserSession::ResetService Start");
    const ErrorCode result = m_databaseManager.ResetService();
    // The entry comes after the reset and carries its outcome, so a failed reset is recorded too.
    m_logManager.AddInitializeSettingsAuditLog(SessionID(), m_userName, Host(), result == NoError);
    return Answer(result);
}

ErrorCode UserSession::AddDevice(Device::DeviceConnectResponse& response) {
    if (!CheckAdminAuthority()) {
        return PermissionDenied;
    }
    Device::Device& device = response.device;
    // Works on the device inside the response, so the caller finds the new names there too after
    // the call.
    NameAfterModel(device);
    if (MacHeldByAnother(m_databaseManager.Devices(), device, false)) {
        return AlreadyRegistered;
    }
    const ErrorCode result = m_databaseManager.SaveDevice(device);
    if (result != NoError) {
        return result;
    }
    // Status and profiles are saved only once the device itself is stored, so a failed save leaves
    // neither behind for a device that is not there.
    m_databaseManager.SaveDeviceStatus(response.deviceStatus);
    m_databaseManager.SaveDeviceProfileInfo(response.deviceProfileInfo);
    auditAddedDevice(device);
    return NoError;
}

ErrorCode UserSession::RemoveDevices(const std::vector<std::string>& deviceIDs,
                                     std::map<std::string, UserGroup>& changedUserGroups,
                                     std::map<std::string, Layout>& changedLayouts,
                                     std::vector<std::string>& removedBookmarkIDs) {
    if (!CheckAdminAuthority()) {
        return PermissionDenied;
    }
    // Ids that are not stored remove nothing and get no audit entry or removed-device row.
    std::vector<Device::Device> removed;
    for (const std::string& id : deviceIDs) {
        if (m_databaseManager.Devices().count(id) != 0) {
            // A full copy is taken now, because the audit entries and the removed-device rows need
            // the name, the MAC address and the channels after the record is gone.
            removed.push_back(m_databaseManager.GetDevice(id));
        }
    }
    const ErrorCode result =
        m_databaseManager.RemoveDevices(deviceIDs, changedUserGroups, changedLayouts, removedBookmarkIDs);
    if (result != NoError) {
        return result;
    }
    auditRemovedDevices(removed);
    return NoError;
}

ErrorCode UserSession::RearrangeDevice(Device::DeviceConnectResponse& response,
                                       std::map<std::string, UserGroup>& changedUserGroups,
                                       std::map<std::string, Layout>& changedLayouts,
                                       std::vector<std::string>& removedBookmarkIDs) {
    VLOG_DEBUG(kPrefix, "UserSession::RearrangeDevice: Start");
    Device::Device& device = response.device;
    std::vector<Device::Device> removed;
    // The old record is copied before it is replaced. If the device was not stored, the list stays
    // empty and only the addition is logged.
    if (m_databaseManager.Devices().count(device.deviceID) != 0) {
        removed.push_back(m_databaseManager.GetDevice(device.deviceID));
    }
    NameAfterModel(device);
    // The stored record of this very device gives way; any other holder of the MAC refuses.
    if (MacHeldByAnother(m_databaseManager.Devices(), device, true)) {
        return AlreadyRegistered;
    }
    // From here the steps match AddDevice, with a replacement in place of the plain save. The
    // three maps and lists are handed to the database call for the changes that the replacement
    // causes elsewhere.
    const ErrorCode result =
        m_databaseManager.ReplaceDevice(device, changedUserGroups, changedLayouts, removedBookmarkIDs);
    if (result != NoError) {
        return result;
    }
    m_databaseManager.SaveDeviceStatus(response.deviceStatus);
    m_databaseManager.SaveDeviceProfileInfo(response.deviceProfileInfo);
    // Uses the copy of the old record, so the log shows the former channels as removed before the
    // new ones appear as added.
    auditRemovedDevices(removed);
    auditAddedDevice(device);
    return NoError;
}

void UserSession::auditAddedDevice(const Device::Device& device) {
    // An added device leaves one entry for the addition, one for the connection and one for each
    // channel: a device with 4 channels gives 6 entries.
    m_logManager.AddDeviceAuditLog(SessionID(), m_userName, Host(), Added, device.deviceID);
    m_logManager.AddDeviceStatusAuditLog(SessionID(), m_userName, Host(), Connect, device.deviceID);
    for (const auto& entry : device.channels) {
        m_logManager.AddChannelAuditLog(SessionID(), m_userName, Host(), Added, entry.second.deviceID,
                                        entry.second.channelID);
    }
}

void UserSession::auditRemovedDevices(const std::vector<Device::Device>& removed) {
    // The audit entries of all devices are written first, the removed-device rows in a second
    // loop.
    for (const Device::Device& device : removed) {
        m_logManager.AddDeviceAuditLog(SessionID(), m_userName, Host(), Removed, device.deviceID);
        for (const auto& entry : device.channels) {
            m_logManager.AddChannelAuditLog(SessionID(), m_userName, Host(), Removed, entry.second.deviceID,
                                            entry.second.channelID);
        }
    }
    for (const Device::Device& device : removed) {
        // Keeps the model, name, MAC address and channel names of a device that has left the
        // store, taken from the copies the caller made beforehand.
        auto deleted = std::make_shared<DeletedDevice>();
        deleted->deviceID = device.deviceID;
        // The time this row is made, not a time taken from the device record.
        deleted->createTime = NowUtcMsec();
        deleted->model = device.model;
        deleted->name = device.name;
        deleted->mac = device.macAddress;
        for (const auto& [channelID, channel] : device.channels) {
            deleted->channels[channelID] = DeletedDevice::Channel{channel.deviceID, channel.channelID, channel.name};
        }
        m_logManager.AddDeletedDevice(deleted);
    }
}

ErrorCode UserSession::ConnectDevice(Device::DeviceConnectResponse& response) {
    VLOG_DEBUG(kPrefix, "UserSession::ConnectDevice: Start");
    // Runs before the save because it works on the same record that is then written.
    m_databaseManager.FillDeviceInfoFromDB(response.device);
    const ErrorCode result = m_databaseManager.SaveDevice(response.device);
    // The status and the profiles live in memory only: what the connect learned serves the
    // live opens whatever the file write did (without the profiles no live stream opens).
    m_databaseManager.SaveDeviceStatus(response.deviceStatus);
    m_databaseManager.SaveDeviceProfileInfo(response.deviceProfileInfo);
    if (result != NoError) {
        VLOG_ERROR(kPrefix,
                   "The connected device {} could not be written to the management database in {} (ErrorCode {}): "
                   "it is used as the connect found it until a write succeeds",
                   response.device.deviceID, m_databaseManager.DataFolder().toStdString(), static_cast<int>(result));
    }
    // An error here concerns the file write alone: status and profiles have been taken over all
    // the same, so the caller should not treat the device as unusable.
    return result;
}

} // namespace Vantora::Core
