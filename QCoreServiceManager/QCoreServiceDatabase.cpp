/*
 * Applies the service's event stream to the in-memory maps that the user interface reads. Update
 * picks a case by event type and either writes a map directly under the mutex or hands the payload
 * to a private method that takes the mutex itself. A FullInfoEvent replaces the maps, rebuilds the
 * group tree and looks up the logged-in user, so SetLoginUserID has to run before it; later events
 * change single records. The tree in m_groupRelations is derived from the parent ids in m_groups.
 */
#include "QCoreServiceDatabase.h"

#include "DeviceStatusEvents.h"
#include "Logging.h"
#include "ServiceEvents.h"

using namespace Vantora;
using namespace Vantora::Core;

namespace {

constexpr const char* kTag = "[QSVCMAN-DB] ";

// Asks the default logger first, so the dump loops are skipped when their lines would be dropped
// anyway.
bool debugDumps() { return spdlog::default_logger_raw()->should_log(spdlog::level::debug); }

// Nobody is logged in: no texts, a user type that sees nothing by itself, a group without rights.
User defaultLoginUser() {
    User user;
    user.userType = 1;
    return user;
}

// Update picks the class by EventTypeId, so the cast is the one the id names.
template <typename T>
const T& as(const EventBase& event) {
    // The cast is unchecked: a case label paired with the wrong T would read the event as another
    // class without any error.
    return static_cast<const T&>(event);
}

// The caller holds m_mutex. Ids that the map lacks are ignored.
template <typename Map>
void eraseAll(Map& map, const std::vector<std::string>& ids) {
    for (const auto& id : ids) {
        map.erase(id);
    }
}

} // namespace

QCoreServiceDatabase::QCoreServiceDatabase(QObject* parent) : QObject(parent), m_loginUser(defaultLoginUser()) {
    VLOG_DEBUG(kTag, "Create a new QCoreServiceDatabase instance");
}

QCoreServiceDatabase::~QCoreServiceDatabase() { VLOG_DEBUG(kTag, "Destroy a QCoreServiceDatabase instance"); }

// Only stores the id that SetFullInfo compares with each user's loginID; m_loginUser changes with
// the next full snapshot.
void QCoreServiceDatabase::SetLoginUserID(std::string& loginId) {
    VLOG_DEBUG(kTag, "QCoreServiceDatabase::SetLoginUserID={}", loginId);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loginUserID = loginId;
}

void QCoreServiceDatabase::Update(const std::shared_ptr<EventBase>& event) {
    if (!event) {
        return;
    }
    const EventBase& e = *event;
    // For the cases that write maps directly. std::mutex is not recursive, so methods that lock
    // for themselves, such as SaveChannels or SaveGroup, must be called outside this wrapper or
    // the thread would block on itself.
    auto locked = [this](auto&& apply) {
        std::lock_guard<std::mutex> lock(m_mutex);
        apply();
    };
    switch (e.EventTypeId()) {
    case Device::DeviceStatusEvent::TypeId: {
        const auto& ev = as<Device::DeviceStatusEvent>(e);
        UpdateDeviceStatus(ev.deviceID, ev.deviceStatus, ev.device);
        break;
    }
    case Device::ChannelStatusEvent::TypeId: {
        const auto& ev = as<Device::ChannelStatusEvent>(e);
        UpdateChannelsStatus(ev.deviceID, ev.channelStatuses);
        break;
    }
    case FullInfoEvent::TypeId:
        SetFullInfo(as<FullInfoEvent>(e));
        break;
    // The save cases that write a map directly add a new id or overwrite a known one whole;
    // nothing is merged from the old record.
    case SaveUserGroupEvent::TypeId: {
        const auto& g = as<SaveUserGroupEvent>(e).userGroup;
        locked([&] { m_userGroups[g.userGroupID] = g; });
        break;
    }
    case RemoveUserGroupsEvent::TypeId:
        locked([&] { eraseAll(m_userGroups, as<RemoveUserGroupsEvent>(e).userGroupIDs); });
        break;
    case SaveUserEvent::TypeId: {
        const auto& u = as<SaveUserEvent>(e).user;
        locked([&] { m_users[u.userID] = u; });
        break;
    }
    case RemoveUsersEvent::TypeId:
        locked([&] { eraseAll(m_users, as<RemoveUsersEvent>(e).userIDs); });
        break;
    case SaveLayoutEvent::TypeId: {
        const auto& l = as<SaveLayoutEvent>(e).layout;
        locked([&] { m_layouts[l.layoutID] = l; });
        break;
    }
    case RemoveLayoutsEvent::TypeId:
        locked([&] { eraseAll(m_layouts, as<RemoveLayoutsEvent>(e).layoutIDs); });
        break;
    case SaveSequenceLayoutEvent::TypeId: {
        const auto& s = as<SaveSequenceLayoutEvent>(e).sequenceLayout;
        locked([&] { m_sequenceLayouts[s.sequenceLayoutID] = s; });
        break;
    }
    case RemoveSequenceLayoutsEvent::TypeId:
        locked([&] { eraseAll(m_sequenceLayouts, as<RemoveSequenceLayoutsEvent>(e).sequenceLayoutIDs); });
        break;
    case SaveWebpageEvent::TypeId: {
        const auto& w = as<SaveWebpageEvent>(e).webpage;
        locked([&] { m_webpages[w.webpageID] = w; });
        break;
    }
    case RemoveWebpagesEvent::TypeId:
        locked([&] { eraseAll(m_webpages, as<RemoveWebpagesEvent>(e).webpageIDs); });
        break;
    case AddDeviceEvent::TypeId: {
        const auto& ev = as<AddDeviceEvent>(e);
        // Record and status go in under one lock, so no reader gets in between. The status entry
        // matters later too: UpdateDeviceStatus and UpdateChannelsStatus skip devices without one.
        locked([&] {
            m_devices[ev.device.deviceID] = ev.device;
            m_devicesStatus[ev.device.deviceID] = ev.deviceStatus;
        });
        break;
    }
    case RemoveDevicesEvent::TypeId: {
        const auto& ids = as<RemoveDevicesEvent>(e).deviceIDs;
        // Both maps are cleaned together; a status left behind would let UpdateDeviceStatus bring
        // the removed device record back.
        locked([&] {
            eraseAll(m_devices, ids);
            eraseAll(m_devicesStatus, ids);
        });
        break;
    }
    case SaveBookmarkEvent::TypeId: {
        const auto& b = as<SaveBookmarkEvent>(e).bookmark;
        locked([&] { m_bookmarks[b.bookmarkID] = b; });
        break;
    }
    case RemoveBookmarksEvent::TypeId:
        locked([&] { eraseAll(m_bookmarks, as<RemoveBookmarksEvent>(e).bookmarkIDs); });
        break;
    case SaveEventRuleEvent::TypeId: {
        const auto& r = as<SaveEventRuleEvent>(e).eventRule;
        locked([&] { m_eventRules[r.eventRuleID] = r; });
        break;
    }
    case RemoveEventRulesEvent::TypeId:
        locked([&] { eraseAll(m_eventRules, as<RemoveEventRulesEvent>(e).eventRuleIDs); });
        break;
    case SaveEventScheduleEvent::TypeId: {
        const auto& s = as<SaveEventScheduleEvent>(e).eventSchedule;
        locked([&] { m_eventSchedules[s.scheduleID] = s; });
        break;
    }
    case RemoveEventSchedulesEvent::TypeId:
        locked([&] { eraseAll(m_eventSchedules, as<RemoveEventSchedulesEvent>(e).eventScheduleIDs); });
        break;
    case SaveChannelsEvent::TypeId:
        SaveChannels(as<SaveChannelsEvent>(e).channels);
        break;
    case SaveDevicesCredentialEvent::TypeId:
        UpdateDevices(as<SaveDevicesCredentialEvent>(e).devices);
        break;
    case SaveGroupEvent::TypeId:
        SaveGroup(as<SaveGroupEvent>(e).group);
        break;
    case RemoveGroupsEvent::TypeId:
        RemoveGroups(as<RemoveGroupsEvent>(e).groupIDs);
        break;
    case AddGroupMappingEvent::TypeId: {
        const auto& ev = as<AddGroupMappingEvent>(e);
        AddGroupMapping(ev.groupID, ev.items);
        break;
    }
    case RemoveGroupMappingEvent::TypeId: {
        const auto& ev = as<RemoveGroupMappingEvent>(e);
        RemoveGroupMapping(ev.groupID, ev.itemIDs);
        break;
    }
    case UpdateGroupMappingEvent::TypeId: {
        const auto& ev = as<UpdateGroupMappingEvent>(e);
        UpdateGroupMapping(ev.fromGroupID, ev.toGroupID, ev.itemIDs);
        break;
    }
    case UpdateDevicesEvent::TypeId:
        UpdateDevices(as<UpdateDevicesEvent>(e).devices);
        break;
    case SaveLayoutsEvent::TypeId:
        SaveLayouts(as<SaveLayoutsEvent>(e).layouts);
        break;
    default:
        // Alarm, output, profile and media events, panels, alarms, restore and reset, and the
        // bridge's own load-latest-settings event change nothing here.
        break;
    }
}

// Holds the lock across the whole replacement, so no reader sees a mix such as new users with the
// old login user.
void QCoreServiceDatabase::SetFullInfo(const FullInfoEvent& event) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_userGroups = event.userGroups;
    m_users = event.users;
    m_groups = event.groups;
    m_channelGroupMappings = event.channelGroupMappings;
    m_layouts = event.layouts;
    m_sequenceLayouts = event.sequenceLayouts;
    m_webpages = event.webpages;
    m_bookmarks = event.bookmarks;
    m_eventRules = event.eventRules;
    m_eventSchedules = event.eventSchedules;
    m_devices = event.devices;
    m_devicesStatus = event.devicesStatus;

    // Rebuilt from nothing: groups the new snapshot lacks must not linger in the tree.
    m_groupRelations.clear();
    // Groups come in id order, so a child may come before its parent. With group a under b, a is
    // handled first and fileUnderParent makes an entry for b holding {a}; when b's turn comes,
    // operator[] finds that entry and fills in its ids while the sub-groups stay. References into
    // a std::map remain valid while entries are added.
    for (const auto& [groupID, group] : m_groups) {
        GroupRelation& relation = m_groupRelations[groupID];
        relation.groupID = groupID;
        relation.parentGroupID = group.parentGroupID;
        fileUnderParent(groupID, group.parentGroupID);
    }

    // A snapshot that does not name the login id leaves nobody logged in, so that no one
    // keeps the rights of the previous user.
    m_loginUser = defaultLoginUser();
    m_loginUserGroup = UserGroup();
    // Walks the map because it is keyed by userID while the login id is a field of the record. The
    // first match in userID order wins.
    for (const auto& [userID, user] : m_users) {
        if (user.loginID == m_loginUserID) {
            m_loginUser = user;
            break;
        }
    }
    const auto group = m_userGroups.find(m_loginUser.userGroupID);
    // The userID check keeps the default user from picking up a group, and with it rights, through
    // its userGroupID.
    if (group != m_userGroups.end() && !m_loginUser.userID.empty()) {
        m_loginUserGroup = group->second;
    }

    VLOG_DEBUG(kTag, "SetFullInfo usergroups:{} users:{}, layouts:{}, bookmarks:{}", m_userGroups.size(),
               m_users.size(), m_layouts.size(), m_bookmarks.size());
    if (debugDumps()) {
        for (const auto& [groupID, g] : m_groups) {
            VLOG_DEBUG(kTag, "SetFullInfo GroupINFO, groupID={}, parentGroupID={}, channels={}", groupID,
                       g.parentGroupID, g.mappingItems.size());
        }
        dumpRelations("SetFullInfo GroupRelation START====",
                      "SetFullInfo GroupRelation, grouID={}, parentGroupID={}, subGroups={}",
                      "SetFullInfo GroupRelation END====");
    }
}

// Writes only the parent's side of the link; the caller sets the child's parentGroupID. The set
// makes filing the same child twice harmless.
void QCoreServiceDatabase::fileUnderParent(const std::string& groupID, const std::string& parentGroupID) {
    auto parent = m_groupRelations.find(parentGroupID);
    if (parent != m_groupRelations.end()) {
        parent->second.subGroups.insert(groupID);
    } else {
        // The parent has no entry yet, so it gets one with no parent of its own. SetFullInfo or
        // SaveGroup fills that in when the parent itself arrives.
        m_groupRelations[parentGroupID] = GroupRelation{parentGroupID, std::string(), {groupID}};
    }
}

void QCoreServiceDatabase::dumpRelations(const char* start, const char* line, const char* end) const {
    VLOG_DEBUG(kTag, start);
    for (const auto& [id, relation] : m_groupRelations) {
        VLOG_DEBUG(kTag, fmt::runtime(line), relation.groupID, relation.parentGroupID, relation.subGroups.size());
        for (const auto& child : relation.subGroups) {
            VLOG_DEBUG(kTag, "  > GroupRelation, childGroupID={}", child);
        }
    }
    VLOG_DEBUG(kTag, end);
}

// Covers three cases: an unknown group gets a relation and is filed under its parent, a group with
// a changed parent is moved, and with the same parent only the record in m_groups is replaced.
void QCoreServiceDatabase::SaveGroup(const Group& group) {
    std::lock_guard<std::mutex> lock(m_mutex);
    VLOG_DEBUG(kTag, "SaveGroup() Event received");
    const std::string& id = group.groupID;
    const std::string& parentID = group.parentGroupID;
    m_groups[id] = group;
    auto entry = m_groupRelations.find(id);
    if (entry == m_groupRelations.end()) {
        GroupRelation& relation = m_groupRelations[id];
        relation.groupID = id;
        relation.parentGroupID = parentID;
        fileUnderParent(id, parentID);
    } else if (entry->second.parentGroupID != parentID) {
        // A move from A to B takes the id out of A's subGroups and adds it to B's. The group's own
        // subGroups are not touched, so its whole branch moves with it.
        const std::string oldParent = entry->second.parentGroupID;
        auto old = m_groupRelations.find(oldParent);
        if (old != m_groupRelations.end()) {
            old->second.subGroups.erase(id);
        }
        fileUnderParent(id, parentID);
        m_groupRelations[id].parentGroupID = parentID;
    }
    if (debugDumps()) {
        dumpRelations("SaveGroup GroupRelation START====",
                      "SaveGroup GroupRelation, grouID={}, parentGroupID={}, subGroups={}",
                      "SaveGroup GroupRelation END====");
    }
}

// Removes each listed record, unlinks the group from its parent and drops the relations of the
// branch below it. Records leave m_groups only for ids in the list.
void QCoreServiceDatabase::RemoveGroups(const std::vector<std::string>& groupIDs) {
    std::lock_guard<std::mutex> lock(m_mutex);
    VLOG_DEBUG(kTag, "RemoveGroups() Event received, groups count={}", groupIDs.size());
    for (const auto& id : groupIDs) {
        VLOG_DEBUG(kTag, "RemoveGroups() remove Group::{}", id);
        m_groups.erase(id);
        auto entry = m_groupRelations.find(id);
        // There may be no relation left, for instance because an earlier id in the list was an
        // ancestor whose cleanup already dropped it.
        if (entry == m_groupRelations.end()) {
            continue;
        }
        auto parent = m_groupRelations.find(entry->second.parentGroupID);
        if (parent != m_groupRelations.end()) {
            VLOG_DEBUG(kTag, "RemoveGroups() remove Group from Parent::{}", id);
            parent->second.subGroups.erase(id);
        }
        // Copied before the erase, which destroys the entry and its set.
        std::set<std::string> subGroups = entry->second.subGroups;
        m_groupRelations.erase(entry);
        if (!subGroups.empty()) {
            cleanupSubGroupRelation(subGroups);
        }
    }
    if (debugDumps()) {
        dumpRelations("RemoveGroups GroupRelation START====",
                      "RemoveGroups GroupRelation, grouID={}, parentGroupID={}, subGroups={}",
                      "RemoveGroups GroupRelation END====");
    }
}

// Works down the tree level by level while RemoveGroups holds m_mutex. For sub-groups {B, C} where
// B holds {D}, the first pass erases B and C and collects {D}; the second erases D and collects
// nothing, which ends the loop. Each relation is erased when visited, so a link back to an earlier
// group finds nothing and cannot keep the loop running.
void QCoreServiceDatabase::cleanupSubGroupRelation(std::set<std::string>& subGroups) {
    std::set<std::string> work = subGroups;
    std::set<std::string> next;
    int loopIndex = 0;
    while (!work.empty()) {
        VLOG_DEBUG(kTag, "cleanupSubGroupRelation() subGroups loopIndex={} count={}", loopIndex, work.size());
        for (const auto& id : work) {
            auto relation = m_groupRelations.find(id);
            if (relation == m_groupRelations.end()) {
                continue;
            }
            next.insert(relation->second.subGroups.begin(), relation->second.subGroups.end());
            m_groupRelations.erase(relation);
        }
        work.swap(next);
        next.clear();
        ++loopIndex;
    }
}

// Mapping changes for a group the cache does not hold are skipped whole: reaching it
// through an inserting lookup would leave an empty group behind.
void QCoreServiceDatabase::AddGroupMapping(const std::string& groupID, const std::vector<Group::MappingItem>& items) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto group = m_groups.find(groupID);
    if (group == m_groups.end()) {
        return;
    }
    for (const auto& item : items) {
        // emplace leaves an existing entry as it is, so adding the same item again changes
        // nothing. The two maps record the link from both ends: group to item and item to group.
        group->second.mappingItems.emplace(item.id, item);
        m_channelGroupMappings.emplace(item.id, groupID);
    }
}

void QCoreServiceDatabase::RemoveGroupMapping(const std::string& groupID, const std::vector<std::string>& itemIDs) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto group = m_groups.find(groupID);
    if (group == m_groups.end()) {
        return;
    }
    for (const auto& id : itemIDs) {
        group->second.mappingItems.erase(id);
        m_channelGroupMappings.erase(id);
    }
}

void QCoreServiceDatabase::UpdateGroupMapping(const std::string& fromGroupID, const std::string& toGroupID,
                                              const std::vector<std::string>& itemIDs) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto from = m_groups.find(fromGroupID);
    auto to = m_groups.find(toGroupID);
    // Both groups must be cached before any item is touched, otherwise an item could leave one
    // group without reaching the other.
    if (from == m_groups.end() || to == m_groups.end()) {
        return;
    }
    for (const auto& id : itemIDs) {
        auto item = from->second.mappingItems.find(id);
        if (item == from->second.mappingItems.end()) {
            continue; // nothing to move; no empty item is made
        }
        // Copied first, because erase destroys the stored item. Erasing before inserting also
        // keeps the case of two equal group ids working: the item is taken out and put back.
        const Group::MappingItem moved = item->second;
        from->second.mappingItems.erase(item);
        to->second.mappingItems.emplace(id, moved);
        // Assignment rather than emplace, because an entry naming the old group has to be
        // overwritten.
        m_channelGroupMappings[moved.id] = toGroupID;
    }
}

void QCoreServiceDatabase::SaveLayouts(const std::map<std::string, Layout>& layouts) {
    std::lock_guard<std::mutex> lock(m_mutex);
    VLOG_DEBUG(kTag, "QCoreServiceDatabase::SaveLayouts ");
    for (const auto& [id, layout] : layouts) {
        m_layouts[id] = layout;
        VLOG_DEBUG(kTag, "SaveLayouts name:{}", layout.name);
        for (const auto& item : layout.layoutItems) {
            VLOG_DEBUG(kTag, "SaveLayouts deviceId:{} channelId:{} channelID:{}", item.deviceID, item.channelID,
                       item.itemID);
        }
    }
}

void QCoreServiceDatabase::SaveChannels(const std::vector<Device::Device::Channel>& channels) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& channel : channels) {
        auto device = m_devices.find(channel.deviceID);
        if (device == m_devices.end()) {
            continue; // a device not cached gets no empty record
        }
        device->second.channels[channel.channelID] = channel;
    }
}

// Replaces each record whole, channels included, and adds devices not yet cached. It leaves
// m_devicesStatus alone.
void QCoreServiceDatabase::UpdateDevices(const std::vector<Device::Device>& devices) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& device : devices) {
        m_devices[device.deviceID] = device;
    }
}

void QCoreServiceDatabase::UpdateDeviceStatus(const std::string& deviceID, const Device::DeviceStatus& status,
                                              const std::optional<Device::Device>& device) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Status entries are created only by SetFullInfo and AddDeviceEvent. For an id without one the
    // whole event is dropped, its device record included, so a late status cannot bring back a
    // removed device.
    auto entry = m_devicesStatus.find(deviceID);
    if (entry == m_devicesStatus.end()) {
        return;
    }
    entry->second.deviceID = status.deviceID;
    entry->second.status = status.status;
    // The channel statuses are replaced as a set, so channels missing from the event lose theirs;
    // UpdateChannelsStatus, by contrast, merges.
    entry->second.channelStatuses = status.channelStatuses;
    if (device) {
        m_devices[deviceID] = *device;
    }
}

void QCoreServiceDatabase::UpdateChannelsStatus(const std::string& deviceID,
                                                const std::map<std::string, Device::ChannelStatus>& statuses) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The device and its status entry are both looked up before any write, so an event is applied
    // to the two maps or to neither.
    auto device = m_devices.find(deviceID);
    if (device == m_devices.end()) {
        VLOG_WARN(kTag, "UpdateChannelsStatus, can not find deviceID in db, id={}", deviceID);
        return;
    }
    auto status = m_devicesStatus.find(deviceID);
    if (status == m_devicesStatus.end()) {
        return;
    }
    for (const auto& [key, channelStatus] : statuses) {
        if (channelStatus.channel) {
            device->second.channels[channelStatus.channel->channelID] = *channelStatus.channel;
        }
        // operator[] adds a status for a channel seen for the first time. Channels not named in
        // the event keep theirs.
        Device::ChannelStatus& cached = status->second.channelStatuses[key];
        cached.deviceID = channelStatus.deviceID;
        cached.channelID = channelStatus.channelID;
        cached.status = channelStatus.status;
        cached.channel = channelStatus.channel;
    }
}
