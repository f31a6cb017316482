#include "CoreServiceDispatch.h"

#include "AlarmOutActionManager.h"
#include "EventRuleManager.h"
#include "LogManager.h"
#include "UserSession.h"

#include "DeviceEvents.h"
#include "DeviceRequests.h"
#include "DeviceStatusEvents.h"
#include "database/DatabaseManager.h"
#include "ServiceEvents.h"

// Service and device events on their way to the logged-in user, and the actions the event
// rules fire.
namespace Vantora::Core {
namespace {
constexpr const char* kPrefix = kServicePrefix;
} // namespace

void CoreService::processEvent(const std::shared_ptr<EventBase>& event) {
    if (!event) {
        return;
    }
    // Posted, never run inline: events are handled one at a time in arrival order, and the
    // rule actions they trigger come after them.
    postToStrand([this, event] {
        VLOG_DEBUG(kPrefix, "CoreService::processEvent!! EventType={}", event->EventTypeName());
        switch (event->EventTypeId()) {
        case Device::DeviceStatusEvent::TypeId: {
            auto status = std::dynamic_pointer_cast<Device::DeviceStatusEvent>(event);
            if (!status) {
                break;
            }
            if (status->device) {
                if (status->device->hasDbInfo) {
                    VLOG_DEBUG(kPrefix, "DeviceStatusEvent(), but already has DB Info, do not update db info");
                } else {
                    m_databaseManager->FillDeviceInfoFromDB(*status->device);
                    m_databaseManager->SaveDevice(*status->device);
                }
            }
            m_eventRuleManager->ProcessEvent(event);
            m_databaseManager->SaveDeviceStatus(status->deviceStatus);
            if (status->profileInfo) {
                m_databaseManager->SaveDeviceProfileInfo(*status->profileInfo);
                status->profileInfo.reset();
            }
            break;
        }
        case Device::DeviceProfileInfoEvent::TypeId:
            if (auto profiles = std::dynamic_pointer_cast<Device::DeviceProfileInfoEvent>(event)) {
                m_databaseManager->SaveDeviceProfileInfo(profiles->profileInfo);
            }
            break;
        case Device::ChannelStatusEvent::TypeId:
            if (auto channels = std::dynamic_pointer_cast<Device::ChannelStatusEvent>(event)) {
                m_databaseManager->FillAndSaveChannelStatusFromDB(channels->deviceID, channels->channelStatuses);
            }
            break;
        case Device::DeviceAlarmEvent::TypeId:
            // The user sees a device alarm only through what the rule actions make of it.
            if (event->EventOrigin() == 1) {
                m_eventRuleManager->ProcessEvent(event);
                return;
            }
            break;
        default:
            break;
        }
        m_session->ProcessEvent(event);
    });
}

void CoreService::SetAlertAlarmAction() {
    const std::shared_ptr<CoreService> self = shared_from_this();
    m_eventRuleManager->SetAlertAlarmActionHandler(weak_callback(
        self, [this](std::int64_t time, std::int64_t deviceTime, const std::string& ruleName,
               const EventRule::AlertAlarmAction& action) {
            auto event = std::make_shared<PriorityAlarmEvent>();
            event->intervalSeconds = static_cast<std::int32_t>(action.intervalSeconds);
            event->eventRuleName = ruleName;
            event->alarmUtcTimeMsec = time;
            event->deviceUtcTimeMsec = deviceTime;
            if (!action.items.empty()) {
                event->deviceID = action.items.begin()->deviceID;
                event->channelID = action.items.begin()->channelID;
            }
            // Called by the rules on the strand: the alarm goes out after the event that fired it.
            postToStrand([this, event] {
                VLOG_TRACE(kPrefix, "{}",
                           fmt::format("PriorityAlarmEvent: eventRuleName({}),time({}),deviceID({}),channelID({})",
                                       event->eventRuleName, event->alarmUtcTimeMsec, event->deviceID,
                                       event->channelID));
                m_session->ProcessEvent(event);
            });
        }));
}

void CoreService::SetAlarmOutAction() {
    const std::shared_ptr<CoreService> self = shared_from_this();
    m_alarmOutActionManager->SetAlarmOutControlHandler(weak_callback(
        self, [this](const std::string& deviceID, const std::string& alarmOutputID, bool on) {
            auto request = std::make_shared<Device::DeviceSetAlarmOutputRequest>();
            request->deviceID = deviceID;
            request->alarmOutputID = alarmOutputID;
            request->on = on;
            VLOG_INFO(kPrefix, "Event Action AlarmOutput Control: deviceID({}),alarmOutputID({}),on({})", deviceID,
                      alarmOutputID, on);
            byPassToDevice<Device::DeviceSetAlarmOutputRequest, ResponseBase>(&Device::IDeviceClient::DeviceSetAlarmOutput, "DeviceSetAlarmOutput", request,
                                         ResponseHandler(), Access::Anyone);
        }));
    m_eventRuleManager->SetAlarmOutputActionHandler(weak_callback(
        self, [this](const std::string& eventRuleID, const EventRule::AlarmOutputAction& action) {
            postToStrand([this, eventRuleID, action] {
                VLOG_INFO(kPrefix, "Event Action AlarmOutput : eventRuleID({})", eventRuleID);
                m_alarmOutActionManager->PushAction(eventRuleID, action);
            });
        }));
}

void CoreService::SetWriteToLogAction() {
    const std::shared_ptr<CoreService> self = shared_from_this();
    m_eventRuleManager->SetWriteToLogActionHandler(weak_callback(self, [this](const std::shared_ptr<EventLog>& eventLog) {
        if (!eventLog) {
            return;
        }
        postToStrand([this, eventLog] {
            if (eventLog->isChannel) {
                m_logManager->AddEventLog(eventLog);
                auto event = std::make_shared<ShowEventPanelEvent>();
                event->serviceUtcTimeMsec = eventLog->serviceUtcTimeMsec;
                event->eventLog = *eventLog;
                m_session->ProcessEvent(event);
            } else {
                m_logManager->AddSystemLog(eventLog);
                auto event = std::make_shared<ShowSystemAlarmPanelEvent>();
                event->serviceUtcTimeMsec = eventLog->serviceUtcTimeMsec;
                event->eventLog = *eventLog;
                m_session->ProcessEvent(event);
            }
        });
    }));
}

} // namespace Vantora::Core
