#include "ServiceEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace {

using namespace Vantora::Core;
using Vantora::EventBase;

template <class Event>
std::shared_ptr<EventBase> Make() {
    return std::make_shared<Event>();
}

TEST(ServiceEvents, EveryClassAnswersItsIdTypeNameAndServiceOrigin) {
    struct Case {
        std::function<std::shared_ptr<EventBase>()> make;
        int id;
        const char* name;
    };
    const Case cases[] = {
        {Make<FullInfoEvent>, 10001, "FullInfoEvent"},
        {Make<SaveUserGroupEvent>, 10002, "SaveUserGroupEvent"},
        {Make<RemoveUserGroupsEvent>, 10003, "RemoveUserGroupsEvent"},
        {Make<SaveUserEvent>, 10004, "SaveUserEvent"},
        {Make<RemoveUsersEvent>, 10005, "RemoveUsersEvent"},
        {Make<SaveLayoutEvent>, 10006, "SaveLayoutEvent"},
        {Make<RemoveLayoutsEvent>, 10007, "RemoveLayoutsEvent"},
        {Make<SaveSequenceLayoutEvent>, 10008, "SaveSequenceLayoutEvent"},
        {Make<RemoveSequenceLayoutsEvent>, 10009, "RemoveSequenceLayoutsEvent"},
        {Make<SaveWebpageEvent>, 10010, "SaveWebpageEvent"},
        {Make<RemoveWebpagesEvent>, 10011, "RemoveWebpagesEvent"},
        {Make<AddDeviceEvent>, 10012, "AddDeviceEvent"},
        {Make<RemoveDevicesEvent>, 10013, "RemoveDevicesEvent"},
        {Make<SaveBookmarkEvent>, 10014, "SaveBookmarkEvent"},
        {Make<RemoveBookmarksEvent>, 10015, "RemoveBookmarksEvent"},
        {Make<SaveEventRuleEvent>, 10016, "SaveEventRuleEvent"},
        {Make<RemoveEventRulesEvent>, 10017, "RemoveEventRulesEvent"},
        {Make<SaveEventScheduleEvent>, 10018, "SaveEventScheduleEvent"},
        {Make<RemoveEventSchedulesEvent>, 10019, "RemoveEventSchedulesEvent"},
        {Make<SaveChannelsEvent>, 10020, "SaveChannelsEvent"},
        {Make<SaveDevicesCredentialEvent>, 10021, "SaveDevicesCredentialEvent"},
        {Make<RestoreServiceEvent>, 10022, "RestoreServiceEvent"},
        {Make<ResetServiceEvent>, 10023, "ResetServiceEvent"},
        {Make<ShowSystemAlarmPanelEvent>, 10024, "ShowSystemAlarmPanelEventType"},
        {Make<ShowEventPanelEvent>, 10025, "ShowEventPanelEventType"},
        {Make<SaveGroupEvent>, 10027, "SaveGroupEvent"},
        {Make<RemoveGroupsEvent>, 10028, "RemoveGroupsEvent"},
        {Make<AddGroupMappingEvent>, 10029, "AddGroupMappingEvent"},
        {Make<RemoveGroupMappingEvent>, 10030, "RemoveGroupMappingEvent"},
        {Make<UpdateGroupMappingEvent>, 10031, "UpdateGroupMappingEvent"},
        {Make<UpdateDevicesEvent>, 10032, "UpdateDevicesEvent"},
        {Make<SaveLayoutsEvent>, 10035, "SaveLayoutsEvent"},
        {Make<PriorityAlarmEvent>, 10036, "PriorityAlarmEventType"},
        {Make<LoadLatestSettingsEvent>, 10037, "LoadLatestSettingsEventType"},
    };
    std::set<int> ids;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<EventBase> event = c.make();
        EXPECT_EQ(event->EventTypeId(), c.id);
        EXPECT_EQ(event->EventTypeName(), c.name);
        EXPECT_EQ(event->EventOrigin(), 0);
        EXPECT_TRUE(event->serviceID.empty());
        EXPECT_EQ(event->serviceUtcTimeMsec, 0);
        ids.insert(c.id);
    }
    EXPECT_EQ(ids.size(), 34u);
    EXPECT_EQ(static_cast<int>(CoreEventType::AddLocalFile), 10033);
    EXPECT_EQ(static_cast<int>(CoreEventType::RemoveLocalFile), 10034);
}

} // namespace
