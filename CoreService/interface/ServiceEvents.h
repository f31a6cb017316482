#pragma once

#include "DeviceRecords.h"
#include "ManagementRecords.h"
#include "ServiceRecords.h"

#include <map>
#include <string>

// Service events (type ids from 10001, origin 0): the service's own announcements to the
// logged-in user. Payloads are copies; an event is never changed once handed on. The
// base's serviceID and serviceUtcTimeMsec stay empty and 0.
namespace Vantora::Core {

// Everything the logged-in user may see, sent first after the event service starts; the
// receiver replaces all its data with it. User records carry no password.
class FullInfoEvent : public EventBase {
public:
    static constexpr int TypeId = 10001;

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

// A user was added or changed. The password never travels: it is empty here.
class SaveUserEvent : public EventBase {
public:
    static constexpr int TypeId = 10004;

    User user;

    std::string EventTypeName() const override { return "SaveUserEvent"; }
    int EventTypeId() const override { return TypeId; }
};

} // namespace Vantora::Core
