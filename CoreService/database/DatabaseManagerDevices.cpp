// Devices, channels, profiles, statuses and the cloud account.
#include "DatabaseManager.h"

#include "ManagementDatabase.h"

#include "ChannelKey.h"
#include "Logging.h"

namespace Vantora::Core {
namespace {

constexpr const char* kPrefix = "[SERVICE_DB] ";

// The fields of a channel that the operator sets and the service stores.
void CopyStoredChannelFields(const Device::Device::Channel& stored, Device::Device::Channel& channel) {
    // Copying goes from the first argument to the second, and fields not named here, such as the
    // IDs, keep what the target already had. A new operator setting has to be added to this list,
    // or live data arriving from the device would replace it in FillAndSaveChannelStatusFromDB.
    channel.name = stored.name;
    channel.use = stored.use;
    channel.highProfile = stored.highProfile;
    channel.lowProfile = stored.lowProfile;
    channel.fisheyeDewarpEnable = stored.fisheyeDewarpEnable;
    channel.ptzEnable = stored.ptzEnable;
    channel.fisheyeLensLocation = stored.fisheyeLensLocation;
    // Tells readers that the settings above come from a stored record and are not defaults.
    channel.hasDbInfo = true;
}

// Builds the key under which a channel is filed in the group mapping table. Device and channel ID
// are joined into one string because that table holds one item ID per row; webpages are filed
// there under their plain ID.
std::string MappingItemOf(const std::string& deviceID, const std::string& channelID) {
    return Library::ChannelKey::join(deviceID, channelID);
}

} // namespace

// Looks the device up in memory without touching the database. An unknown ID yields a shared empty
// record, so callers must test a field such as deviceID to tell a miss from a hit. The reference
// points into m_devices and dangles once that device is erased; copy what has to outlive a
// removal.
const Device::Device& DatabaseManager::GetDevice(const std::string& deviceID) const {
    static const Device::Device empty;
    const auto device = m_devices.find(deviceID);
    return device == m_devices.end() ? empty : device->second;
}

// Needs both lookups to succeed: an unknown device and an unknown channel of a known device give
// the same empty channel.
const Device::Device::Channel& DatabaseManager::GetChannel(const std::string& deviceID,
                                                           const std::string& channelID) const {
    static const Device::Device::Channel empty;
    const auto device = m_devices.find(deviceID);
    if (device == m_devices.end()) {
        return empty;
    }
    const auto channel = device->second.channels.find(channelID);
    return channel == device->second.channels.end() ? empty : channel->second;
}

// Like the other writers here, it hands writeThrough a lambda that changes the tables first and
// the maps second. The members listed after the lambda are the ones put back when it fails, so a
// member that the lambda changes must be in that list, or memory and database drift apart.
ErrorCode DatabaseManager::SaveDevice(const Device::Device& device) {
    VLOG_DEBUG(kPrefix, "DatabaseManager::SaveDevice ip:{} use:{}", device.connectInfo.host, device.connectInfo.use);
    return writeThrough(
        "SaveDevice is failed. Error={}",
        [&] {
            m_database->deviceTable.Save(device);
            // A record without a fingerprint never drops the kept one; only removing the
            // device (before it is registered again) does.
            const std::string& given = device.connectInfo.certificateFingerprint;
            if (!given.empty()) {
                m_database->deviceCertificateTable.Save(device.deviceID, given);
            }
            // The channel rows go into the same transaction as the device row, so a failure on the
            // last channel also takes back the device.
            for (const auto& entry : device.channels) {
                m_database->channelTable.Save(entry.second);
            }
            Device::Device& kept = m_devices[device.deviceID];
            // This must be a copy taken before the assignment below, which overwrites the kept
            // fingerprint. With "AB" kept and an empty one given, "AB" survives; with "CD" given,
            // "CD" replaces it in table and memory alike.
            const std::string fingerprint = given.empty() ? kept.connectInfo.certificateFingerprint : given;
            kept = device;
            kept.connectInfo.certificateFingerprint = fingerprint;
        },
        m_devices);
}

// The whole batch is one transaction: if the third of five devices fails, the first two are rolled
// back as well. Unlike SaveDevice, it writes nothing to the certificate table.
ErrorCode DatabaseManager::SaveDevices(const std::vector<Device::Device>& devices) {
    return writeThrough(
        "SaveDevices is failed. Error={}",
        [&] {
            for (const Device::Device& device : devices) {
                VLOG_DEBUG(kPrefix, "DatabaseManager::SaveDevices ip:{} use:{}", device.connectInfo.host,
                           device.connectInfo.use);
                m_database->deviceTable.Save(device);
                // Memory keeps the whole record, so its channels are stored with it (in the
                // same transaction) or a restart would bring back the old ones.
                for (const auto& entry : device.channels) {
                    m_database->channelTable.Save(entry.second);
                }
                // The operator edits settings here, not trust: the certificate the device was
                // registered with stays, whatever the edited copy holds.
                Device::Device& kept = m_devices[device.deviceID];
                // Taken by value, because the next line overwrites the record it is read from.
                const std::string fingerprint = kept.connectInfo.certificateFingerprint;
                kept = device;
                kept.connectInfo.certificateFingerprint = fingerprint;
                VLOG_DEBUG(kPrefix, "DatabaseManager::SaveDevices2 ip:{} use:{}", kept.connectInfo.host,
                           kept.connectInfo.use);
            }
        },
        m_devices);
}

ErrorCode DatabaseManager::SaveChannel(const Device::Device::Channel& channel) {
    const auto device = m_devices.find(channel.deviceID);
    // A channel that memory does not know is skipped and still reported as NoError. The check also
    // protects the write below, where operator[] would otherwise create an empty device around the
    // channel.
    if (device == m_devices.end() || device->second.channels.count(channel.channelID) == 0) {
        return NoError;
    }
    return writeThrough(
        "SaveChannel is failed. Error={}",
        [&] {
            m_database->channelTable.Save(channel);
            m_devices[channel.deviceID].channels[channel.channelID] = channel;
        },
        m_devices);
}

// Refreshes the device grants in memory after rows were deleted from the resource table, so the
// deletions must come first. Call it inside a writeThrough lambda that lists m_userGroups, since
// it edits those groups in place.
void DatabaseManager::reloadUserGroupDevices(const std::set<std::string>& userGroupIDs,
                                             std::map<std::string, UserGroup>& changedUserGroups) {
    for (const std::string& userGroupID : userGroupIDs) {
        auto userGroup = m_userGroups.find(userGroupID);
        if (userGroup == m_userGroups.end() || !userGroup->second.resources) {
            continue;
        }
        // Emptied first so that a grant whose row has just been deleted cannot stay behind.
        userGroup->second.resources->devices.clear();
        m_database->userGroupResourceTable.GetDevices(userGroupID, userGroup->second.resources->devices);
        // The copy is made after the refill, so the caller receives the new grants. emplace leaves
        // an entry already present under this ID as it is.
        changedUserGroups.emplace(userGroupID, userGroup->second);
    }
}

// Stores a batch of channels and, for those switched off, also removes their grants, layout tiles,
// bookmarks and group mappings. The three output arguments tell the caller what else changed.
ErrorCode DatabaseManager::SaveChannels(const std::vector<Device::Device::Channel>& channels,
                                        std::map<std::string, UserGroup>& changedUserGroups,
                                        std::map<std::string, Layout>& changedLayouts, IdList& removedBookmarkIDs) {
    // Remembers how long the caller's list was, so that a failure can cut off just the IDs added
    // by this call.
    const std::size_t firstBookmark = removedBookmarkIDs.size();
    const ErrorCode result = writeThrough(
        "SaveChannels is failed. Error={}",
        [&] {
            std::set<std::string> userGroupIDs;
            std::set<std::string> layoutIDs;
            bool mappingsChanged = false;
            for (const Device::Device::Channel& channel : channels) {
                auto device = m_devices.find(channel.deviceID);
                // Unknown channels are not stored, but the cleanup below does not depend on this
                // test: a channel with use off loses its references even when memory has no record
                // of it.
                if (device != m_devices.end() && device->second.channels.count(channel.channelID) != 0) {
                    m_database->channelTable.Save(channel);
                    device->second.channels[channel.channelID] = channel;
                }
                if (channel.use) {
                    continue;
                }
                // The affected group and layout IDs are gathered in sets and reloaded after the
                // loop. Two channels switched off in the same group thus cost one reload, and that
                // reload sees both deletions.
                m_database->userGroupResourceTable.RemoveByChannelID(channel.deviceID, channel.channelID,
                                                                     userGroupIDs);
                m_database->layoutItemTable.RemoveByChannelID(channel.deviceID, channel.channelID, layoutIDs);
                IdList bookmarks;
                m_database->bookmarkTable.RemoveByChannelID(channel.deviceID, channel.channelID, bookmarks);
                m_database->groupMappingTable.RemoveChannel(MappingItemOf(channel.deviceID, channel.channelID));
                mappingsChanged = true;
                for (const std::string& bookmarkID : bookmarks) {
                    // The bookmark table has already dropped these rows and reported their IDs;
                    // memory and the caller's list follow from that report.
                    m_bookmarks.erase(bookmarkID);
                    removedBookmarkIDs.push_back(bookmarkID);
                }
            }
            reloadUserGroupDevices(userGroupIDs, changedUserGroups);
            reloadLayoutItems(layoutIDs, changedLayouts);
            if (mappingsChanged) {
                reloadGroupMappings();
            }
        },
        m_devices, m_userGroups, m_layouts, m_bookmarks, m_groups, m_groupMappings);
    // writeThrough restores the members but not the caller's arguments, so these are undone by
    // hand. If the list held 2 bookmark IDs on entry and 3 were added before the failure, it
    // shrinks from 5 back to 2. The two maps are emptied completely.
    if (result != NoError) {
        changedUserGroups.clear();
        changedLayouts.clear();
        removedBookmarkIDs.resize(firstBookmark);
    }
    return result;
}

// Wraps removeDevicesInTransaction in a transaction of its own. The member list must cover
// whatever that helper changes, including what it changes through the reload methods;
// ReplaceDevice passes the same list.
ErrorCode DatabaseManager::RemoveDevices(const IdList& ids, std::map<std::string, UserGroup>& changedUserGroups,
                                         std::map<std::string, Layout>& changedLayouts,
                                         IdList& removedBookmarkIDs) {
    const std::size_t firstBookmark = removedBookmarkIDs.size();
    const ErrorCode result = writeThrough(
        "RemoveDevice is failed. Error={}",
        [&] { removeDevicesInTransaction(ids, changedUserGroups, changedLayouts, removedBookmarkIDs); }, m_devices,
        m_deviceProfiles, m_deviceStatuses, m_userGroups, m_layouts, m_bookmarks, m_groups, m_groupMappings);
    if (result != NoError) {
        changedUserGroups.clear();
        changedLayouts.clear();
        removedBookmarkIDs.resize(firstBookmark);
    }
    return result;
}

// Removes the device with all that refers to it and stores the new record. Grants, tiles and
// bookmarks are not recreated; the output arguments report their loss. The device argument must
// not be a reference obtained from GetDevice, because the removal erases that entry while the
// argument is still needed.
ErrorCode DatabaseManager::ReplaceDevice(const Device::Device& device,
                                         std::map<std::string, UserGroup>& changedUserGroups,
                                         std::map<std::string, Layout>& changedLayouts,
                                         IdList& removedBookmarkIDs) {
    VLOG_DEBUG(kPrefix, "DatabaseManager::ReplaceDevice deviceID={} channels={}", device.deviceID,
               device.channels.size());
    const std::size_t firstBookmark = removedBookmarkIDs.size();
    // Both halves in one transaction: a refused write of the new record must not leave the
    // device removed along with its grants, tiles and bookmarks.
    const ErrorCode result = writeThrough(
        "ReplaceDevice is failed. Error={}",
        [&] {
            // The same device in a new shape: the certificate it is trusted with stays.
            std::string fingerprint = device.connectInfo.certificateFingerprint;
            if (fingerprint.empty()) {
                // Has to be read before the removal, which deletes both the certificate row and
                // the record in memory. For a device not known yet, GetDevice returns the empty
                // record, the fingerprint stays empty and no certificate row is written.
                fingerprint = GetDevice(device.deviceID).connectInfo.certificateFingerprint;
            }
            removeDevicesInTransaction({device.deviceID}, changedUserGroups, changedLayouts, removedBookmarkIDs);
            m_database->deviceTable.Save(device);
            if (!fingerprint.empty()) {
                m_database->deviceCertificateTable.Save(device.deviceID, fingerprint);
            }
            for (const auto& entry : device.channels) {
                m_database->channelTable.Save(entry.second);
            }
            // The removal has erased the old entry, so operator[] creates a fresh one here.
            Device::Device& kept = m_devices[device.deviceID];
            kept = device;
            kept.connectInfo.certificateFingerprint = fingerprint;
        },
        m_devices, m_deviceProfiles, m_deviceStatuses, m_userGroups, m_layouts, m_bookmarks, m_groups,
        m_groupMappings);
    if (result != NoError) {
        changedUserGroups.clear();
        changedLayouts.clear();
        removedBookmarkIDs.resize(firstBookmark);
    }
    return result;
}

// Shared by RemoveDevices and ReplaceDevice, and opens no transaction itself: it must run inside a
// writeThrough lambda that lists the members it touches. Within it, rows are deleted first and the
// affected groups, layouts and mappings are read again afterwards.
void DatabaseManager::removeDevicesInTransaction(const IdList& ids,
                                                 std::map<std::string, UserGroup>& changedUserGroups,
                                                 std::map<std::string, Layout>& changedLayouts,
                                                 IdList& removedBookmarkIDs) {
    for (const std::string& id : ids) {
        // The channel IDs needed for the mapping keys are taken from memory, so this has to happen
        // before the device is erased below. An ID that memory does not know skips this step, yet
        // its table rows are still removed.
        const auto device = m_devices.find(id);
        if (device != m_devices.end()) {
            for (const auto& [channelID, channel] : device->second.channels) {
                m_database->groupMappingTable.RemoveChannel(MappingItemOf(channel.deviceID, channelID));
            }
        }
        m_database->deviceTable.Remove(id);
        m_database->deviceCertificateTable.Remove(id);
        m_database->channelTable.Remove(id);
        m_devices.erase(id);
        VLOG_WARN(kPrefix, "DatabaseManager::RemoveDevices, deviceID={}", id);
    }
    std::set<std::string> userGroupIDs;
    // A separate pass over the IDs collects the groups hit by any of the devices. A group that had
    // grants on two removed devices is then reloaded once, after both are gone.
    for (const std::string& id : ids) {
        m_database->userGroupResourceTable.RemoveByParentID(id, userGroupIDs);
    }
    reloadUserGroupDevices(userGroupIDs, changedUserGroups);
    std::set<std::string> layoutIDs;
    for (const std::string& id : ids) {
        m_database->layoutItemTable.RemoveByParentID(id, layoutIDs);
    }
    reloadLayoutItems(layoutIDs, changedLayouts);
    for (const std::string& id : ids) {
        // Profiles and statuses are kept in memory alone, so there is no table row to delete with
        // them.
        m_deviceProfiles.erase(id);
        // A removed device has no live status either.
        m_deviceStatuses.erase(id);
    }
    VLOG_ERROR(kPrefix, "DatabaseManager::RemoveDevices -- prev bookmark");
    for (const std::string& id : ids) {
        IdList bookmarks;
        // The table reports which bookmarks it deleted, so the map and the caller's list are
        // brought in line without searching m_bookmarks by device.
        m_database->bookmarkTable.RemoveByDeviceID(id, bookmarks);
        for (const std::string& bookmarkID : bookmarks) {
            m_bookmarks.erase(bookmarkID);
            removedBookmarkIDs.push_back(bookmarkID);
        }
    }
    VLOG_ERROR(kPrefix, "DatabaseManager::RemoveDevices -- post bookmark");
    // Comes after the loop that deletes the mapping rows; run earlier, it would read the removed
    // channels back into memory.
    reloadGroupMappings();
}

// Walks from device to channel to profile key in the profile data last handed to
// SaveDeviceProfileInfo. A miss at any of the three levels gives an empty string, so callers
// cannot tell which level was missing.
std::string DatabaseManager::GetRealProfileNumber(std::string deviceID, std::string channelID,
                                                  std::string profileKey) const {
    const auto device = m_deviceProfiles.find(deviceID);
    if (device == m_deviceProfiles.end()) {
        return std::string();
    }
    const auto channel = device->second.profiles.find(channelID);
    if (channel == device->second.profiles.end()) {
        return std::string();
    }
    const auto profile = channel->second.find(profileKey);
    return profile == channel->second.end() ? std::string() : profile->second.profileID;
}

// Replaces the device's whole profile record in memory and writes nothing to the database, so the
// profiles have to be supplied again after a restart.
ErrorCode DatabaseManager::SaveDeviceProfileInfo(const Device::DeviceProfileInfo& info) {
    m_deviceProfiles[info.deviceID] = info;
    return NoError;
}

// Kept in memory only, like the profiles. FillAndSaveChannelStatusFromDB updates the record stored
// here and fails for a device that has none, so this call has to come first.
ErrorCode DatabaseManager::SaveDeviceStatus(const Device::DeviceStatus& status) {
    m_deviceStatuses[status.deviceID] = status;
    return NoError;
}

// Adds the stored name and operator settings to a device record supplied by the caller. For an
// unknown device it returns before setting hasDbInfo, which lets the caller notice.
void DatabaseManager::FillDeviceInfoFromDB(Device::Device& device) const {
    const auto stored = m_devices.find(device.deviceID);
    if (stored == m_devices.end()) {
        VLOG_WARN(kPrefix, "Can not find device id to update device name, deviceID={}", device.deviceID);
        return;
    }
    device.name = stored->second.name;
    device.hasDbInfo = true;
    // Runs over the caller's channels, so stored channels that the caller lacks are not added.
    // With channels 1 and 2 given and 2 and 3 stored, just channel 2 is filled in.
    for (auto& [channelID, channel] : device.channels) {
        const auto storedChannel = stored->second.channels.find(channelID);
        if (storedChannel != stored->second.channels.end()) {
            CopyStoredChannelFields(storedChannel->second, channel);
        }
    }
}

// Merges in both directions: the caller's statuses receive the stored settings, and memory
// receives the live state. Both lookups come before any change, so an error return leaves
// everything as it was. No table is written.
ErrorCode DatabaseManager::FillAndSaveChannelStatusFromDB(const std::string& deviceID,
                                                          std::map<std::string, Device::ChannelStatus>& statuses) {
    const auto device = m_devices.find(deviceID);
    if (device == m_devices.end()) {
        VLOG_WARN(kPrefix, "Can not find device to update channel status, deviceID={}", deviceID);
        return ManagementDatabaseError;
    }
    const auto kept = m_deviceStatuses.find(deviceID);
    if (kept == m_deviceStatuses.end()) {
        VLOG_WARN(kPrefix, "Can not find deviceStatus to update channel status, deviceID={}", deviceID);
        return ManagementDatabaseError;
    }
    for (auto& [channelID, status] : statuses) {
        if (status.channel) {
            auto storedChannel = device->second.channels.find(status.channel->channelID);
            if (storedChannel != device->second.channels.end()) {
                // The order matters. The operator's settings are first copied into the live
                // channel, then the live channel replaces the stored one as a whole. Without the
                // first step the stored name, use flag and profiles would be lost to the device's
                // values.
                CopyStoredChannelFields(storedChannel->second, *status.channel);
                storedChannel->second = *status.channel;
            }
        }
        auto keptChannel = kept->second.channelStatuses.find(channelID);
        // Status entries are updated but not added here. The stored channel above has already been
        // refreshed by then, and the call still ends with NoError.
        if (keptChannel == kept->second.channelStatuses.end()) {
            VLOG_WARN(kPrefix, "Can not find channel status in DB, deviceID={}, channelID={}", deviceID, channelID);
            continue;
        }
        keptChannel->second.deviceID = status.deviceID;
        keptChannel->second.channelID = status.channelID;
        keptChannel->second.status = status.status;
        // The channel data is held in m_devices, so the kept status drops its own channel and does
        // not carry a second copy that could grow stale.
        keptChannel->second.channel.reset();
    }
    return NoError;
}

ErrorCode DatabaseManager::SaveCloudInformation(const GetCloudInformationResponse& info) {
    VLOG_INFO(kPrefix, "SaveCloudInformation id={}, userName={} ", info.cloudID, info.userName);
    // Here the member to restore is a single record, not a map; it is replaced after the table has
    // accepted the new one.
    return writeThrough(
        "SaveCloudInformation is failed. Error={}",
        [&] {
            m_database->cloudTable.Save(info);
            m_cloudInformation = info;
        },
        m_cloudInformation);
}

} // namespace Vantora::Core
