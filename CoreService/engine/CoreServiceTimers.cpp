#include "CoreServiceDispatch.h"

#include "AlarmOutActionManager.h"
#include "LogManager.h"
#include "database/DatabaseManager.h"

#include "DeviceRequests.h"
#include "ServiceEvents.h"

#include <set>
#include <vector>

// The three maintenance jobs: each timer's expiry only posts its job onto the strand, where
// it runs between request bodies and arms its timer again at its end, so a period counts
// from the end of the previous job. Stop cancels the timers on the strand and drops every
// job still queued, so nothing re-arms them afterwards.
namespace Vantora::Core {
namespace {

constexpr const char* kPrefix = kServicePrefix;

constexpr std::chrono::milliseconds kBookmarkFirstPeriod = std::chrono::seconds(600);
constexpr std::chrono::milliseconds kBookmarkPeriod = std::chrono::seconds(3600);
constexpr std::chrono::milliseconds kLogRemovePeriod = std::chrono::seconds(60);
constexpr std::chrono::milliseconds kAlarmOutPeriod = std::chrono::seconds(1);

} // namespace

void CoreService::armTimer(ServiceTimer& timer, void (CoreService::*job)()) {
    timer.AsyncWait(weak_callback(weak_from_this(), [this, job](const boost::system::error_code& error) {
        if (error) {
            return; // cancelled or set anew: nothing re-arms it from here
        }
        postToStrand([this, job] { (this->*job)(); });
    }));
}

void CoreService::restartBookmarkAutoRemoveTimer() {
    m_bookmarkAutoRemoveTimer->ExpiresAfter(m_bookmarkFirstRun ? kBookmarkPeriod : kBookmarkFirstPeriod);
    m_bookmarkFirstRun = true;
    armTimer(*m_bookmarkAutoRemoveTimer, &CoreService::bookmarkAutoRemoveJob);
}

void CoreService::restartLogAutoRemoveTimer() {
    m_logAutoRemoveTimer->ExpiresAfter(kLogRemovePeriod);
    armTimer(*m_logAutoRemoveTimer, &CoreService::logAutoRemoveJob);
}

void CoreService::restartAlarmOutActionTimer() {
    m_alarmOutActionTimer->ExpiresAfter(kAlarmOutPeriod);
    armTimer(*m_alarmOutActionTimer, &CoreService::alarmOutActionJob);
}

// Asks every device that has bookmarks for the oldest recording it still keeps; the answers
// are handled one by one whenever they come, even after the next period has begun.
void CoreService::bookmarkAutoRemoveJob() {
    std::set<std::string> deviceIDs;
    for (const auto& entry : m_databaseManager->Bookmarks()) {
        deviceIDs.insert(entry.second.deviceID);
    }
    for (const std::string& deviceID : deviceIDs) {
        auto request = std::make_shared<Device::DeviceGetRecordingPeriodRequest>();
        request->deviceID = deviceID;
        // The answer comes on the client's thread; only the strand touches the bookmarks.
        ResponseHandler onPeriod =
            weak_callback(weak_from_this(), [this, deviceID](const std::shared_ptr<ResponseBase>& response) {
                if (!response || response->isFailed()) {
                    return; // disconnected, failed, or no client: tried again next period
                }
                const std::int64_t startTime =
                    std::static_pointer_cast<Device::DeviceGetRecordingPeriodResponse>(response)->startTime;
                postToStrand([this, deviceID, startTime] { removeBookmarksBefore(deviceID, startTime); });
            });
        byPassToDevice<Device::DeviceGetRecordingPeriodRequest, Device::DeviceGetRecordingPeriodResponse>(&Device::IDeviceClient::DeviceGetRecordingPeriod,
                                                                 "DeviceGetRecordingPeriod", request, onPeriod,
                                                                 Access::Anyone);
    }
    restartBookmarkAutoRemoveTimer();
}

void CoreService::removeBookmarksBefore(const std::string& deviceID, std::int64_t recordingStartTime) {
    std::vector<std::string> expired;
    for (const auto& [bookmarkID, bookmark] : m_databaseManager->Bookmarks()) {
        if (bookmark.deviceID == deviceID && bookmark.endTime < recordingStartTime) {
            expired.push_back(bookmarkID);
        }
    }
    if (expired.empty()) {
        return;
    }
    if (m_databaseManager->RemoveBookmarks(expired) != NoError) {
        return; // logged by storage; the bookmarks are tried again next period
    }
    VLOG_DEBUG(kPrefix, "restartBookmarkAutoRemoveTimer : bookmark reomved count({})", expired.size());
    auto event = std::make_shared<RemoveBookmarksEvent>();
    event->bookmarkIDs = std::move(expired);
    processEvent(event);
}

void CoreService::logAutoRemoveJob() {
    const std::int64_t cutOff = m_clock->NowUtcMsec() - m_databaseManager->LogRetentionTimeMsec();
    VLOG_DEBUG(kPrefix, "Remove To {} in log database.", cutOff);
    m_logManager->RemoveTo(cutOff);
    restartLogAutoRemoveTimer();
}

void CoreService::alarmOutActionJob() {
    m_alarmOutActionManager->ReduceActionInterval();
    restartAlarmOutActionTimer();
}

} // namespace Vantora::Core
