/*
 * Carries events to the session and ties the event rules' actions to the service. The handlers
 * installed on the rule manager do not act in the caller's turn: they post to the strand, where
 * the session, the log manager or the alarm-output manager takes over. A timed output comes back
 * through the control handler once its countdown ends, and leaves as a request to the device.
 */
#include "CoreServiceDispatch.h"

#include "AlarmOutActionManager.h"
#include "EventRuleManager.h"
#include "LogManager.h"
#include "UserSession.h"

#include "DeviceRequests.h"
#include "ServiceEvents.h"

// Service and device events on their way to the logged-in user, and the actions the event
// rules fire.
namespace Vantora::Core {
namespace {
constexpr const char* kPrefix = kServicePrefix;
} // namespace

void CoreService::processEvent(const std::shared_ptr<EventBase>& event) {
    // A null event is dropped before posting, because the posted lambda dereferences it.
    if (!event) {
        return;
    }
    postToStrand([this, event] {
        VLOG_DEBUG(kPrefix, "CoreService::processEvent!! EventType={}", event->EventTypeName());
        m_session->ProcessEvent(event);
    });
}

void CoreService::SetAlertAlarmAction() {
    m_eventRuleManager->SetAlertAlarmActionHandler(
        [this](std::int64_t time, std::int64_t deviceTime, const std::string& ruleName,
               const EventRule::AlertAlarmAction& action) {
            auto event = std::make_shared<PriorityAlarmEvent>();
            event->intervalSeconds = static_cast<int>(action.intervalSeconds);
            event->eventRuleName = ruleName;
            event->time = time;
            event->deviceTime = deviceTime;
            // Only the first item names the device and channel; without items both ids stay as
            // constructed.
            if (!action.items.empty()) {
                event->deviceID = action.items.begin()->deviceID;
                event->channelID = action.items.begin()->channelID;
            }
            // Called by the rules on the strand: the alarm goes out after the event that fired it.
            postToStrand([this, event] { m_session->ProcessEvent(event); });
        });
}

void CoreService::SetAlarmOutAction() {
    m_alarmOutActionManager->SetAlarmOutControlHandler(
        [this](const std::string& deviceID, const std::string& alarmOutputID, bool on) {
            auto request = std::make_shared<Device::DeviceSetAlarmOutputRequest>();
            request->deviceID = deviceID;
            request->alarmOutputID = alarmOutputID;
            request->on = on;
            // The request stems from the countdown and not from a user's call, hence
            // Access::Anyone and an empty handler: nobody waits for the result.
            byPassToDevice<ResponseBase>(&Device::IDeviceClient::DeviceSetAlarmOutput, "DeviceSetAlarmOutput", request,
                                         ResponseHandler(), Access::Anyone);
        });
    m_eventRuleManager->SetAlarmOutputActionHandler(
        [this](const std::string& eventRuleID, const EventRule::AlarmOutputAction& action) {
            // The id and the action arrive as references, so the lambda captures copies that stay
            // valid until the strand runs it.
            postToStrand([this, eventRuleID, action] { m_alarmOutActionManager->PushAction(eventRuleID, action); });
        });
}

void CoreService::SetWriteToLogAction() {
    m_eventRuleManager->SetWriteToLogActionHandler([this](const std::shared_ptr<EventLog>& eventLog) {
        if (!eventLog) {
            return;
        }
        postToStrand([this, eventLog] {
            // A channel's entry goes to the event log and the event panel, any other to the system
            // log and the system alarm panel. The log manager gets the entry before the session
            // hears of it.
            if (eventLog->isChannel) {
                m_logManager->AddEventLog(eventLog);
                auto event = std::make_shared<ShowEventPanelEvent>();
                event->eventLog = *eventLog;
                m_session->ProcessEvent(event);
            } else {
                m_logManager->AddSystemLog(eventLog);
                auto event = std::make_shared<ShowSystemAlarmPanelEvent>();
                event->eventLog = *eventLog;
                m_session->ProcessEvent(event);
            }
        });
    });
}

} // namespace Vantora::Core
