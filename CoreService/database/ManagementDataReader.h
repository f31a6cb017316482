#pragma once

#include "DeviceRecords.h"
#include "ManagementRecords.h"

#include <map>
#include <string>

namespace Vantora::Core {

// Everything Load reads from the management tables, filled from empty maps.
struct ManagementData {
    GetCloudInformationResponse cloud;
    GetServiceInformationResponse service;
    std::map<std::string, Device::Device> devices;
    std::map<std::string, User> users;
    std::map<std::string, UserGroup> userGroups;
    std::map<std::string, Group> groups;
    std::map<std::string, std::string> groupMappings;
    std::map<std::string, Layout> layouts;
    std::map<std::string, SequenceLayout> sequenceLayouts;
    std::map<std::string, Webpage> webpages;
    std::map<std::string, Bookmark> bookmarks;
    std::map<std::string, EventRule> eventRules;
    std::map<std::string, EventSchedule> eventSchedules;
    std::map<std::string, std::string> serviceSettings;
};

// Reads every management table through the table objects of `tables` (members named as in
// ManagementDatabase), in the order Load gives. Throws what the tables throw. Shared by Load
// and by the check of a file to restore, so that a file accepted for a restore is one that
// the next start can load.
template <class Tables>
void ReadManagementData(Tables& tables, ManagementData& data) {
    tables.cloudTable.Get(data.cloud);
    tables.serviceTable.Get(data.service);
    tables.deviceTable.GetAll(data.devices);
    for (auto& [deviceID, device] : data.devices) {
        tables.channelTable.Get(deviceID, device.channels);
    }
    tables.userTable.GetAll(data.users);
    tables.userGroupTable.GetAll(data.userGroups);
    for (auto& [userGroupID, userGroup] : data.userGroups) {
        UserGroup::Resource resource;
        tables.userGroupResourceTable.Get(userGroupID, resource);
        userGroup.resources = std::move(resource);
    }
    tables.groupTable.GetAll(data.groups);
    std::map<std::string, std::map<std::string, Group::MappingItem>> itemsByGroup;
    tables.groupMappingTable.GetAll(itemsByGroup, data.groupMappings);
    for (auto& [groupID, group] : data.groups) {
        const auto items = itemsByGroup.find(groupID);
        if (items != itemsByGroup.end()) {
            group.mappingItems = items->second;
        }
    }
    tables.layoutTable.GetAll(data.layouts);
    for (auto& [layoutID, layout] : data.layouts) {
        tables.layoutItemTable.Get(layoutID, layout.layoutItems);
    }
    tables.sequenceTable.GetAll(data.sequenceLayouts);
    for (auto& [sequenceID, sequence] : data.sequenceLayouts) {
        tables.sequenceItemTable.Get(sequenceID, sequence.sequenceLayoutItems);
    }
    tables.webPageTable.GetAll(data.webpages);
    tables.bookmarkTable.GetAll(data.bookmarks);
    tables.eventRuleTable.GetAll(data.eventRules);
    tables.eventScheduleTable.GetAll(data.eventSchedules);
    tables.serviceSettingsTable.Get(data.serviceSettings);
}

} // namespace Vantora::Core
