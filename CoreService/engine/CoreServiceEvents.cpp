#include "CoreServiceDispatch.h"

#include "AlarmOutActionManager.h"
#include "DeviceEventQueue.h"
#include "EventRuleManager.h"
#include "LogManager.h"
#include "UserSession.h"

#include "DeviceEvents.h"
#include "DeviceRequests.h"
#include "DeviceStatusEvents.h"
#include "database/DatabaseManager.h"
#include "ServiceEvents.h"

#include <boost/asio/bind_executor.hpp>

#include <vector>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#endif

// Service and device events on their way to the logged-in user, and the actions the event
// rules fire.
namespace Vantora::Core {
namespace {
constexpr const char* kPrefix = kServicePrefix;
// Events handled per turn on the strand: requests and rule actions wait at most one batch.
constexpr std::size_t kDrainBatch = 64;
// Log rows waiting for the log database beyond which the queue holds the events instead.
constexpr std::size_t kLogBacklogMark = 8192;
constexpr std::chrono::milliseconds kDrainRetry{20};
constexpr std::chrono::milliseconds kMaxDrainPause{1000};
constexpr std::chrono::seconds kQueueReportPeriod{1};
// How long a drained flood waits before its memory is handed back, and how many more such
// waits it gives the log database to write the flood's rows.
constexpr std::chrono::seconds kReleaseDelay{2};
constexpr int kMaxReleaseWaits = 30;
} // namespace

void CoreService::processEvent(const std::shared_ptr<EventBase>& event) {
    if (!event) {
        return;
    }
    // Queued, never run inline: events are handled one at a time in arrival order, and the
    // rule actions they trigger come after them.
    if (m_eventQueue->Push(event)) {
        postToStrand([this] { drainEvents(); });
    }
}

void CoreService::drainEvents() {
    const auto now = std::chrono::steady_clock::now();
    // Every event may file a log row: while the log database is behind, the queue holds the
    // events (and folds them) instead of the log manager holding rows. A log database that
    // makes no progress delays events, but stops none: a batch goes on after each pause.
    if (m_logManager->Backlog() >= kLogBacklogMark) {
        if (m_drainPausedSince == std::chrono::steady_clock::time_point{}) {
            m_drainPausedSince = now;
        }
        if (now - m_drainPausedSince < kMaxDrainPause) {
            m_drainTimer.expires_after(kDrainRetry);
            m_drainTimer.async_wait(boost::asio::bind_executor(
                m_strand, weak_callback(weak_from_this(), [this](const boost::system::error_code& error) {
                    if (!error && !m_stopping) {
                        drainEvents();
                    }
                })));
            return;
        }
    }
    m_drainPausedSince = {};
    std::vector<DeviceEventQueue::Taken> batch;
    batch.reserve(kDrainBatch + 1);
    const bool more = m_eventQueue->Take(batch, kDrainBatch);
    for (const DeviceEventQueue::Taken& taken : batch) {
        if (taken.folded != 0) {
            VLOG_DEBUG(kPrefix, "{} stands for {} more events of its source", taken.event->EventTypeName(),
                       taken.folded);
        }
        handleEvent(taken.event);
    }
    reportEventQueue(now, more);
    if (more) {
        postToStrand([this] { drainEvents(); });
    } else if (m_floodDrained) {
        releaseFloodMemory();
    }
}

void CoreService::releaseFloodMemory() {
#if defined(__linux__) && defined(__GLIBC__)
    // A flood's queued events and log rows are freed once it has drained, but glibc keeps most
    // of the pages they took (an arena gives back only the free memory at its top), so the
    // resident set would stay near the flood's peak for as long as the program runs. Once the queue has
    // stayed empty and the log has written the flood's rows, malloc_trim hands every free page
    // back. It walks each arena under its lock, so it runs on the command pool, not the strand.
    m_releaseTimer.expires_after(kReleaseDelay);
    m_releaseTimer.async_wait(boost::asio::bind_executor(
        m_strand, weak_callback(weak_from_this(), [this](const boost::system::error_code& error) {
            if (error || m_stopping || m_eventQueue->Size() != 0) {
                return; // cancelled, or the flood goes on: its next drain arms the release again
            }
            if (m_logManager->Backlog() != 0 && ++m_releaseWaits < kMaxReleaseWaits) {
                releaseFloodMemory();
                return;
            }
            m_floodDrained = false;
            m_releaseWaits = 0;
            boost::asio::post(m_commandContextPool->ioContext(), [] { malloc_trim(0); });
        })));
#else
    m_floodDrained = false;
#endif
}

void CoreService::reportEventQueue(std::chrono::steady_clock::time_point now, bool more) {
    if (more && now - m_lastQueueReport < kQueueReportPeriod) {
        return;
    }
    m_lastQueueReport = now;
    const DeviceEventQueue::Counts counts = m_eventQueue->TakeCounts();
    if (counts.folded != 0 || counts.dropped != 0) {
        m_floodDrained = true;
    }
    if (counts.dropped != 0) {
        VLOG_WARN(kPrefix, "Device events came faster than the service takes them: {} dropped, {} folded into "
                           "their source's last state, {} waiting",
                  counts.dropped, counts.folded, m_eventQueue->Size());
    } else if (counts.folded != 0) {
        VLOG_INFO(kPrefix, "Device events came faster than the service takes them: {} folded into their "
                           "source's last state, {} waiting",
                  counts.folded, m_eventQueue->Size());
    }
}

void CoreService::handleEvent(const std::shared_ptr<EventBase>& event) {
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
