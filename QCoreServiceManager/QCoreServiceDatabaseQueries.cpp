// The cache's readers: each holds the mutex for its whole run and copies its answer out.
#include "QCoreServiceDatabase.h"

#include "ConstantTables.h"
#include "Logging.h"

using namespace Vantora;
using namespace Vantora::Core;

namespace {

constexpr const char* kTag = "[QSVCMAN-DB] ";

// Does the lookup for the single-record readers. It takes the mutex itself, so a caller that
// already holds it must not use it. The copy into out is made before the lock is released, which
// keeps a writer from changing the record halfway through.
template <typename Map, typename Value>
bool findIn(std::mutex& mutex, const Map& map, const std::string& key, Value& out) {
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = map.find(key);
    if (found == map.end()) {
        return false;
    }
    out = found->second;
    return true;
}

// Sorts by mappingType and keeps the item ids; items of other types are left out. It adds to the
// sets, so the results of several groups pile up without duplicates.
void sortItems(const Group& group, std::set<std::string>& channels, std::set<std::string>& webpages) {
    for (const auto& [id, item] : group.mappingItems) {
        if (item.mappingType == Group::CameraChannel) {
            channels.insert(id);
        } else if (item.mappingType == Group::WebpageItem) {
            webpages.insert(id);
        }
    }
}

} // namespace

// The trailing return type is looked up inside the class, where the member's name is known, and
// decltype has to agree with the type declared in the header. The returned copy is built before
// the lock guard is destroyed, so the whole map is copied under the mutex.
#define VANTORA_CACHE_COPY(Reader, member)                 \
    auto QCoreServiceDatabase::Reader()->decltype(member) { \
        std::lock_guard<std::mutex> lock(m_mutex);          \
        return member;                                      \
    }

VANTORA_CACHE_COPY(GetUserGroups, m_userGroups)
VANTORA_CACHE_COPY(GetUsers, m_users)
VANTORA_CACHE_COPY(GetGroups, m_groups)
VANTORA_CACHE_COPY(GetChannelGroupMappings, m_channelGroupMappings)
VANTORA_CACHE_COPY(GetLayouts, m_layouts)
VANTORA_CACHE_COPY(GetSequenceLayouts, m_sequenceLayouts)
VANTORA_CACHE_COPY(GetWebpages, m_webpages)
VANTORA_CACHE_COPY(GetBookmarks, m_bookmarks)
VANTORA_CACHE_COPY(GetEventRules, m_eventRules)
VANTORA_CACHE_COPY(GetEventSchedules, m_eventSchedules)
VANTORA_CACHE_COPY(GetDevices, m_devices)
VANTORA_CACHE_COPY(GetDevicesStatus, m_devicesStatus)
VANTORA_CACHE_COPY(GetGroupRelations, m_groupRelations)
#undef VANTORA_CACHE_COPY

bool QCoreServiceDatabase::FindUserRole(const std::string& userGroupID, UserGroup& userGroup) {
    return findIn(m_mutex, m_userGroups, userGroupID, userGroup);
}
bool QCoreServiceDatabase::FindUser(const std::string& userID, User& user) {
    return findIn(m_mutex, m_users, userID, user);
}
bool QCoreServiceDatabase::FindGroup(const std::string& groupID, Group& group) {
    return findIn(m_mutex, m_groups, groupID, group);
}
bool QCoreServiceDatabase::FindLayout(const std::string& layoutID, Layout& layout) {
    return findIn(m_mutex, m_layouts, layoutID, layout);
}
bool QCoreServiceDatabase::FindSequenceLayout(const std::string& id, SequenceLayout& sequenceLayout) {
    return findIn(m_mutex, m_sequenceLayouts, id, sequenceLayout);
}
bool QCoreServiceDatabase::FindWebpage(const std::string& id, Webpage& webpage) {
    return findIn(m_mutex, m_webpages, id, webpage);
}
bool QCoreServiceDatabase::FindBookmark(const std::string& id, Bookmark& bookmark) {
    return findIn(m_mutex, m_bookmarks, id, bookmark);
}
bool QCoreServiceDatabase::FindEventRule(const std::string& id, EventRule& eventRule) {
    return findIn(m_mutex, m_eventRules, id, eventRule);
}
bool QCoreServiceDatabase::FindEventSchedule(const std::string& id, EventSchedule& eventSchedule) {
    return findIn(m_mutex, m_eventSchedules, id, eventSchedule);
}
bool QCoreServiceDatabase::FindDevice(const std::string& deviceID, Device::Device& device) {
    return findIn(m_mutex, m_devices, deviceID, device);
}
bool QCoreServiceDatabase::FindDeviceStatus(const std::string& deviceID, Device::DeviceStatus& status) {
    return findIn(m_mutex, m_devicesStatus, deviceID, status);
}

bool QCoreServiceDatabase::FindChannelStatus(const std::string& deviceID, const std::string& channelID,
                                             Device::ChannelStatus& status) {
    // findIn does not fit here, as both lookups must happen under one lock: the inner map belongs
    // to the entry found in the outer one.
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto device = m_devicesStatus.find(deviceID);
    if (device == m_devicesStatus.end()) {
        return false;
    }
    const auto channel = device->second.channelStatuses.find(channelID);
    if (channel == device->second.channelStatuses.end()) {
        return false;
    }
    status = channel->second;
    return true;
}

bool QCoreServiceDatabase::FindChannel(const std::string& deviceID, const std::string& channelID,
                                       Device::Device::Channel& channel) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto device = m_devices.find(deviceID);
    if (device == m_devices.end()) {
        return false;
    }
    const auto found = device->second.channels.find(channelID);
    if (found == device->second.channels.end()) {
        return false;
    }
    channel = found->second;
    return true;
}

// With nobody logged in, user is overwritten with the default user; unlike the Find methods, there
// is no return value to tell.
void QCoreServiceDatabase::GetLoginUser(User& user) {
    std::lock_guard<std::mutex> lock(m_mutex);
    user = m_loginUser;
}

void QCoreServiceDatabase::GetLoginUserGroup(UserGroup& userGroup) {
    std::lock_guard<std::mutex> lock(m_mutex);
    userGroup = m_loginUserGroup;
}

UserGroup::Permission QCoreServiceDatabase::GetLoginUserPermission() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_loginUserGroup.permission;
}

// Walks m_groupRelations level by level and takes the items from m_groups. Take group G with
// sub-groups A and B, where A holds C and a link back to G: the first pass visits A and B and
// queues only C, as G is already visited; the second visits C and queues nothing, so the walk ends
// with the items of all four groups.
void QCoreServiceDatabase::AllResourcesInGroup(const QString& groupID, GroupResource& resource) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string id = groupID.toStdString();
    const auto group = m_groups.find(id);
    if (group == m_groups.end()) {
        VLOG_WARN(kTag, "AllResourcesInGroup(), can not find groupID in DB, groupID={}", id);
        return;
    }
    // Gathered locally first, so the debug dump lists only this group's channels even if resource
    // already holds others.
    std::set<std::string> channels;
    std::set<std::string> webpages;
    sortItems(group->second, channels, webpages);

    const auto root = m_groupRelations.find(id);
    if (root == m_groupRelations.end()) {
        // The group's own items are still returned; only its sub-groups cannot be found.
        VLOG_ERROR(kTag, "AllResourcesInGroup(), can not find groupID in Relation, groupID={}", id);
    } else {
        // Each group is visited once, so relations that loop back still end the walk.
        std::set<std::string> visited{id};
        std::set<std::string> work = root->second.subGroups;
        std::set<std::string> next;
        int loopIndex = 0;
        while (!work.empty()) {
            VLOG_DEBUG(kTag, "AllResourcesInGroup() subGroups loopIndex={} count={}", loopIndex, work.size());
            for (const auto& subID : work) {
                // A group can be queued again in the pass that visits it: if A and B are both in
                // work and B is also a child of A, B goes into next before its own turn comes.
                // This check skips it in the following pass.
                if (!visited.insert(subID).second) {
                    continue;
                }
                const auto relation = m_groupRelations.find(subID);
                // Without a relation the group is skipped, its items included.
                if (relation == m_groupRelations.end()) {
                    continue;
                }
                for (const auto& child : relation->second.subGroups) {
                    if (visited.count(child) == 0) {
                        next.insert(child);
                    }
                }
                // The children are queued before this lookup, so a missing record costs only that
                // group's own items, not those of the branch below it.
                const auto sub = m_groups.find(subID);
                if (sub == m_groups.end()) {
                    VLOG_ERROR(kTag, "AllResourcesInGroup() group and relation information mismatch. groupID={}",
                               subID);
                } else {
                    sortItems(sub->second, channels, webpages);
                }
            }
            work.swap(next);
            next.clear();
            ++loopIndex;
        }
    }

    if (spdlog::default_logger_raw()->should_log(spdlog::level::debug)) {
        VLOG_DEBUG(kTag, "AllResourcesInGroup(), all channels of group={}, find channels={}", id, channels.size());
        for (const auto& channel : channels) {
            VLOG_DEBUG(kTag, "  >> channel={}", channel);
        }
    }
    resource.channels.insert(channels.begin(), channels.end());
    resource.webpages.insert(webpages.begin(), webpages.end());
}

void QCoreServiceDatabase::FillResourceNameFromOpenLayoutItems(QList<OpenLayoutItem>& items) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (OpenLayoutItem& item : items) {
        const std::string itemID = item.itemId.toStdString();
        switch (item.itemTypeId) {
        case OpenLayoutItem::Channel: {
            const auto device = m_devices.find(itemID);
            if (device == m_devices.end()) {
                break;
            }
            const auto channel = device->second.channels.find(item.subId.toStdString());
            if (channel != device->second.channels.end()) {
                item.name = QString::fromStdString(channel->second.name);
            }
            break;
        }
        case OpenLayoutItem::Webpage: {
            const auto webpage = m_webpages.find(itemID);
            if (webpage != m_webpages.end()) {
                item.name = QString::fromStdString(webpage->second.name);
            }
            break;
        }
        case OpenLayoutItem::Layout: {
            const auto layout = m_layouts.find(itemID);
            if (layout != m_layouts.end()) {
                item.name = QString::fromStdString(layout->second.name);
            }
            break;
        }
        // Local resources and unknown type ids keep the name they came with.
        default:
            break;
        }
    }
}

// toStdString gives a temporary std::string, which selects the other overload; the lock is taken
// there, once.
bool QCoreServiceDatabase::IsSharedLayout(QString& layoutID) { return IsSharedLayout(layoutID.toStdString()); }

bool QCoreServiceDatabase::IsSharedLayout(std::string layoutID) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto layout = m_layouts.find(layoutID);
    if (layout == m_layouts.end()) {
        return false;
    }
    // userName is compared with the login id, not with userID. An uncached layout was already
    // answered with false above, so false alone does not prove that the user owns the layout.
    return layout->second.userName != m_loginUser.loginID;
}

// The caller holds m_mutex. The set drops repeats: two devices that both report the same name give
// one entry.
QSet<QString> QCoreServiceDatabase::dynamicEventsLocked() const {
    QSet<QString> names;
    for (const auto& [id, device] : m_devices) {
        for (const auto& name : device.deviceCapabilities.dynamicEventNames) {
            names.insert(QString::fromStdString(name));
        }
    }
    return names;
}

QStringList QCoreServiceDatabase::GetTotalEventList() {
    std::lock_guard<std::mutex> lock(m_mutex);
    QStringList names;
    // Only the group names are used, not their members. They come first in the list, in the order
    // of EventTypeGroups.
    for (const auto& [group, members] : EventTypeGroups) {
        names << QString::fromStdString(group);
    }
    // QSet has no defined order, so this part of the list may come out in a different order from
    // one run to another.
    for (const QString& name : dynamicEventsLocked()) {
        names << name;
    }
    return names;
}

QSet<QString> QCoreServiceDatabase::GetDynamicEventList() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return dynamicEventsLocked();
}

bool QCoreServiceDatabase::ContainsDeviceByMacAddress(const std::string& mac) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& [id, device] : m_devices) {
        // An exact text comparison: the same address in another letter case or with other
        // separators does not match.
        if (device.macAddress == mac) {
            return true;
        }
    }
    return false;
}

bool QCoreServiceDatabase::ContainsDeviceByIp(const std::string& host, int port) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& [id, device] : m_devices) {
        // Both parts must match, so two devices behind one host with different ports count as
        // different. The host is compared as text, so a host name does not match the numeric
        // address it stands for.
        if (device.connectInfo.host == host && static_cast<int>(device.connectInfo.port) == port) {
            return true;
        }
    }
    return false;
}
