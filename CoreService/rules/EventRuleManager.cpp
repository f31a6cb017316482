#include "EventRuleManager.h"

#include "AuditLogDetail.h"
#include "Logging.h"

#include "DeviceStatusEvents.h"

namespace Vantora::Core {
namespace {
constexpr const char* kPrefix = "[SERVICE] ";
} // namespace

EventRuleManager::EventRuleManager(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock([] { return NowUtcMsec(); })) {}

void EventRuleManager::SetAlertAlarmActionHandler(const AlertAlarmActionHandler& handler) {
    m_alertAlarmActionHandler = handler;
    for (auto& [id, runner] : m_runners) {
        runner->SetAlertAlarmActionHandler(handler);
    }
}

void EventRuleManager::SetAlarmOutputActionHandler(const AlarmOutputActionHandler& handler) {
    m_alarmOutputActionHandler = handler;
    for (auto& [id, runner] : m_runners) {
        runner->SetAlarmOutputActionHandler(handler);
    }
}

void EventRuleManager::SetEventRules(const std::map<std::string, EventRule>& rules) {
    VLOG_DEBUG(kPrefix, "EventRuleManager::SetEventRules - size = {}", rules.size());
    for (const auto& [id, rule] : rules) {
        SaveEventRule(rule);
    }
}

void EventRuleManager::SaveEventRule(const EventRule& rule) {
    VLOG_DEBUG(kPrefix, "EventRuleManager::SaveEventRule - eventRuleID({}),Name({})", rule.eventRuleID, rule.name);
    auto runner = std::make_shared<EventRuleRunner>(rule, m_clock);
    runner->SetAlertAlarmActionHandler(m_alertAlarmActionHandler);
    runner->SetAlarmOutputActionHandler(m_alarmOutputActionHandler);
    m_runners[rule.eventRuleID] = std::move(runner);
}

void EventRuleManager::RemoveEventRule(const std::vector<std::string>& eventRuleIDs) {
    VLOG_DEBUG(kPrefix, "EventRuleManager::RemoveEventRule - size = {}", eventRuleIDs.size());
    for (const std::string& id : eventRuleIDs) {
        m_runners.erase(id);
    }
}

void EventRuleManager::ProcessEvent(const std::shared_ptr<EventBase>& event) {
    if (!event) {
        return;
    }
    switch (event->EventTypeId()) {
    case Device::DeviceAlarmEventType: {
        auto alarm = std::dynamic_pointer_cast<Device::DeviceAlarmEvent>(event);
        if (!alarm || isIgnoredEvent(alarm)) {
            return;
        }
        auto log = std::make_shared<EventLog>();
        log->eventLogID = NewAuditId();
        log->serviceUtcTimeMsec = alarm->serviceUtcTimeMsec;
        log->deviceUtcTimeMsec = alarm->deviceUtcTimeMsec;
        log->type = alarm->type;
        log->deviceID = alarm->deviceID;
        log->channelID = alarm->channelID;
        log->isDevice = alarm->isDevice;
        log->isChannel = alarm->isChannel;
        log->isStart = alarm->data;
        log->parameters.sourceParameters = alarm->sourceParameters;
        log->parameters.dataParameters = alarm->dataParameters;
        if (m_writeToLogActionHandler) {
            m_writeToLogActionHandler(log);
        }
        for (auto& [id, runner] : m_runners) {
            runner->ProcessEvent(log);
        }
        return;
    }
    case Device::DeviceStatusEventType: {
        auto status = std::dynamic_pointer_cast<Device::DeviceStatusEvent>(event);
        if (status) {
            SendDeviceStatusEvent(status->deviceID, status->deviceStatus.status);
        }
        return;
    }
    default:
        return;
    }
}

void EventRuleManager::SendDeviceStatusEvent(const std::string& deviceID, const Device::DeviceStatusType& status) {
    auto log = std::make_shared<EventLog>();
    log->eventLogID = NewAuditId();
    log->serviceUtcTimeMsec = m_clock();
    log->deviceUtcTimeMsec = 0;
    log->type = deviceStatusToSystemEventType(status);
    log->isStart = true;
    log->isDevice = true;
    log->isChannel = false;
    log->deviceID = deviceID;
    VLOG_DEBUG(kPrefix, "EventRuleManager::ProcessEvent - DeviceStatusEventType : {}", log->type);
    if (!log->type.empty() && m_writeToLogActionHandler) {
        m_writeToLogActionHandler(log);
    }
}

bool EventRuleManager::isIgnoredEvent(const std::shared_ptr<Device::DeviceAlarmEvent>& event) {
    if (!event || event->data) {
        return false;
    }
    return event->type != "Videoloss.End" && event->type != "Tracking.End";
}

std::string EventRuleManager::deviceStatusToSystemEventType(const Device::DeviceStatusType& status) {
    switch (status) {
    case Device::DisconnectedByService:
        return "SystemEvent.CoreService.DeviceDisconnectedByService";
    case Device::DisconnectedWithError:
        return "SystemEvent.CoreService.DeviceDisconnectedWithError";
    case Device::DisconnectedWithRestriction:
        return "SystemEvent.CoreService.DeviceDisconnectedWithRestriction";
    case Device::DisconnectedWithUnauthorized:
        return "SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized";
    case Device::Connected:
        return "SystemEvent.CoreService.DeviceConnected";
    }
    return {};
}

} // namespace Vantora::Core
