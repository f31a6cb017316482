#pragma once

#include "DeviceRecords.h"
#include "LogRecords.h"
#include "ManagementRecords.h"
#include "ServiceRecords.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Service events (type ids from 10001, origin 0): the service's own announcements to the
// logged-in user. Payloads are copies; an event is never changed once handed on. The
// base's serviceID and serviceUtcTimeMsec stay empty and 0. Receivers pick the handling by
// EventTypeId and then cast to the class, so every class keeps its id for good.
namespace Vantora::Core {

enum class CoreEventType : int {
    FullInfo = 10001,
    SaveUserGroup = 10002,
    RemoveUserGroups = 10003,
    SaveUser = 10004,
    RemoveUsers = 10005,
    SaveLayout = 10006,
    RemoveLayouts = 10007,
    SaveSequenceLayout = 10008,
    RemoveSequenceLayouts = 10009,
    SaveWebpage = 10010,
    RemoveWebpages = 10011,
    AddDevice = 10012,
    RemoveDevices = 10013,
    SaveBookmark = 10014,
    RemoveBookmarks = 10015,
    SaveEventRule = 10016,
    RemoveEventRules = 10017,
    SaveEventSchedule = 10018,
    RemoveEventSchedules = 10019,
    SaveChannels = 10020,
    SaveDevicesCredential = 10021,
    RestoreService = 10022,
    ResetService = 10023,
    ShowSystemAlarmPanel = 10024,
    ShowEventPanel = 10025,
    // 10026 is not assigned.
    SaveGroup = 10027,
    RemoveGroups = 10028,
    AddGroupMapping = 10029,
    RemoveGroupMapping = 10030,
    UpdateGroupMapping = 10031,
    UpdateDevices = 10032,
    // A local file to add to, or remove from, the resource tree; the service never makes
    // them and they have no class here.
    AddLocalFile = 10033,
    RemoveLocalFile = 10034,
    SaveLayouts = 10035,
    PriorityAlarm = 10036,
    // Made by the user interface's bridge after each FullInfoEvent, never by the service.
    LoadLatestSettings = 10037,
};

// Everything the logged-in user may see, sent first after the event service starts; the
// receiver replaces all its data with it. User records carry no password.
class FullInfoEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::FullInfo);

    std::map<std::string, UserGroup> userGroups;
    std::map<std::string, User> users;
    std::map<std::string, Group> groups;
    // Mapping-item id (device id "_" channel id, or a webpage id) -> the group it is filed in.
    std::map<std::string, std::string> channelGroupMappings;
    std::map<std::string, Layout> layouts;
    std::map<std::string, SequenceLayout> sequenceLayouts;
    std::map<std::string, Webpage> webpages;
    std::map<std::string, Device::Device> devices;
    std::map<std::string, Device::DeviceStatus> devicesStatus;
    std::map<std::string, Bookmark> bookmarks;
    std::map<std::string, EventRule> eventRules;
    std::map<std::string, EventSchedule> eventSchedules;

    std::string EventTypeName() const override { return "FullInfoEvent"; }
    int EventTypeId() const override { return TypeId; }
};

class SaveUserGroupEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::SaveUserGroup);

    UserGroup userGroup;

    std::string EventTypeName() const override { return "SaveUserGroupEvent"; }
    int EventTypeId() const override { return TypeId; }
};

class RemoveUserGroupsEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::RemoveUserGroups);

    std::vector<std::string> userGroupIDs;

    std::string EventTypeName() const override { return "RemoveUserGroupsEvent"; }
    int EventTypeId() const override { return TypeId; }
};

// A user was added or changed. The password never travels: it is empty here.
class SaveUserEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::SaveUser);

    User user;

    std::string EventTypeName() const override { return "SaveUserEvent"; }
    int EventTypeId() const override { return TypeId; }
};

class RemoveUsersEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::RemoveUsers);

    std::vector<std::string> userIDs;

    std::string EventTypeName() const override { return "RemoveUsersEvent"; }
    int EventTypeId() const override { return TypeId; }
};

class SaveLayoutEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::SaveLayout);

    Layout layout;

    std::string EventTypeName() const override { return "SaveLayoutEvent"; }
    int EventTypeId() const override { return TypeId; }
};

class RemoveLayoutsEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::RemoveLayouts);

    std::vector<std::string> layoutIDs;

    std::string EventTypeName() const override { return "RemoveLayoutsEvent"; }
    int EventTypeId() const override { return TypeId; }
};

class SaveSequenceLayoutEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::SaveSequenceLayout);

    SequenceLayout sequenceLayout;

    std::string EventTypeName() const override { return "SaveSequenceLayoutEvent"; }
    int EventTypeId() const override { return TypeId; }
};

class RemoveSequenceLayoutsEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::RemoveSequenceLayouts);

    std::vector<std::string> sequenceLayoutIDs;

    std::string EventTypeName() const override { return "RemoveSequenceLayoutsEvent"; }
    int EventTypeId() const override { return TypeId; }
};

class SaveWebpageEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::SaveWebpage);

    Webpage webpage;

    std::string EventTypeName() const override { return "SaveWebpageEvent"; }
    int EventTypeId() const override { return TypeId; }
};

class RemoveWebpagesEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::RemoveWebpages);

    std::vector<std::string> webpageIDs;

    std::string EventTypeName() const override { return "RemoveWebpagesEvent"; }
    int EventTypeId() const override { return TypeId; }
};

class AddDeviceEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::AddDevice);

    Device::Device device;
    Device::DeviceStatus deviceStatus;

    std::string EventTypeName() const override { return "AddDeviceEvent"; }
    int EventTypeId() const override { return TypeId; }
};

class RemoveDevicesEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::RemoveDevices);

    std::vector<std::string> deviceIDs;

    std::string EventTypeName() const override { return "RemoveDevicesEvent"; }
    int EventTypeId() const override { return TypeId; }
};

class SaveBookmarkEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::SaveBookmark);

    Bookmark bookmark;

    std::string EventTypeName() const override { return "SaveBookmarkEvent"; }
    int EventTypeId() const override { return TypeId; }
};

class RemoveBookmarksEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::RemoveBookmarks);

    std::vector<std::string> bookmarkIDs;

    std::string EventTypeName() const override { return "RemoveBookmarksEvent"; }
    int EventTypeId() const override { return TypeId; }
};

class SaveEventRuleEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::SaveEventRule);

    EventRule eventRule;

    std::string EventTypeName() const override { return "SaveEventRuleEvent"; }
    int EventTypeId() const override { return TypeId; }
};

class RemoveEventRulesEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::RemoveEventRules);

    std::vector<std::string> eventRuleIDs;

    std::string EventTypeName() const override { return "RemoveEventRulesEvent"; }
    int EventTypeId() const override { return TypeId; }
};

// Only received in this system (the schedule cache handles it); the service makes none.
class SaveEventScheduleEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::SaveEventSchedule);

    EventSchedule eventSchedule;

    std::string EventTypeName() const override { return "SaveEventScheduleEvent"; }
    int EventTypeId() const override { return TypeId; }
};

// Only received in this system; the service makes none.
class RemoveEventSchedulesEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::RemoveEventSchedules);

    std::vector<std::string> eventScheduleIDs;

    std::string EventTypeName() const override { return "RemoveEventSchedulesEvent"; }
    int EventTypeId() const override { return TypeId; }
};

class SaveChannelsEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::SaveChannels);

    std::vector<Device::Device::Channel> channels;

    std::string EventTypeName() const override { return "SaveChannelsEvent"; }
    int EventTypeId() const override { return TypeId; }
};

// The devices as the request gave them.
class SaveDevicesCredentialEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::SaveDevicesCredential);

    std::vector<Device::Device> devices;

    std::string EventTypeName() const override { return "SaveDevicesCredentialEvent"; }
    int EventTypeId() const override { return TypeId; }
};

class RestoreServiceEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::RestoreService);

    std::string EventTypeName() const override { return "RestoreServiceEvent"; }
    int EventTypeId() const override { return TypeId; }
};

class ResetServiceEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::ResetService);

    std::string EventTypeName() const override { return "ResetServiceEvent"; }
    int EventTypeId() const override { return TypeId; }
};

// A fired rule wrote an event that belongs to no channel to the system log.
class ShowSystemAlarmPanelEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::ShowSystemAlarmPanel);

    EventLog eventLog;

    std::string EventTypeName() const override { return "ShowSystemAlarmPanelEventType"; }
    int EventTypeId() const override { return TypeId; }
};

// A fired rule wrote a channel event to the event log.
class ShowEventPanelEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::ShowEventPanel);

    EventLog eventLog;

    std::string EventTypeName() const override { return "ShowEventPanelEventType"; }
    int EventTypeId() const override { return TypeId; }
};

class SaveGroupEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::SaveGroup);

    Group group;

    std::string EventTypeName() const override { return "SaveGroupEvent"; }
    int EventTypeId() const override { return TypeId; }
};

// The requested groups only, not their removed descendants.
class RemoveGroupsEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::RemoveGroups);

    std::vector<std::string> groupIDs;

    std::string EventTypeName() const override { return "RemoveGroupsEvent"; }
    int EventTypeId() const override { return TypeId; }
};

class AddGroupMappingEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::AddGroupMapping);

    std::string groupID;
    std::vector<Group::MappingItem> items;

    std::string EventTypeName() const override { return "AddGroupMappingEvent"; }
    int EventTypeId() const override { return TypeId; }
};

class RemoveGroupMappingEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::RemoveGroupMapping);

    std::string groupID;
    std::vector<std::string> itemIDs;

    std::string EventTypeName() const override { return "RemoveGroupMappingEvent"; }
    int EventTypeId() const override { return TypeId; }
};

class UpdateGroupMappingEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::UpdateGroupMapping);

    std::string fromGroupID;
    std::string toGroupID;
    std::vector<std::string> itemIDs;

    std::string EventTypeName() const override { return "UpdateGroupMappingEvent"; }
    int EventTypeId() const override { return TypeId; }
};

class UpdateDevicesEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::UpdateDevices);

    std::vector<Device::Device> devices;

    std::string EventTypeName() const override { return "UpdateDevicesEvent"; }
    int EventTypeId() const override { return TypeId; }
};

// Once for all layouts that lost items in one change.
class SaveLayoutsEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::SaveLayouts);

    std::map<std::string, Layout> layouts;

    std::string EventTypeName() const override { return "SaveLayoutsEvent"; }
    int EventTypeId() const override { return TypeId; }
};

// A rule's alert-alarm action fired.
class PriorityAlarmEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::PriorityAlarm);

    std::int32_t intervalSeconds = 0;    // the action's interval, its low 32 bits
    std::string eventRuleName;
    std::int64_t alarmUtcTimeMsec = 0;  // when the rule fired, service clock, UTC ms
    std::int64_t deviceUtcTimeMsec = 0; // device time of the event log that fired it, ms
    // The first item of the action's item set; empty when the set is empty.
    std::string deviceID;
    std::string channelID;

    std::string EventTypeName() const override { return "PriorityAlarmEventType"; }
    int EventTypeId() const override { return TypeId; }
};

// Tells the window handler to load the latest settings; made by the user interface's bridge.
class LoadLatestSettingsEvent : public EventBase {
public:
    static constexpr int TypeId = static_cast<int>(CoreEventType::LoadLatestSettings);

    std::string EventTypeName() const override { return "LoadLatestSettingsEventType"; }
    int EventTypeId() const override { return TypeId; }
};

} // namespace Vantora::Core
