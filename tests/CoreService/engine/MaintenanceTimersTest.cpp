// The three maintenance jobs, driven by the test's timers: their periods, the pools their
// timers run on, what each job does, and that nothing runs or re-arms after the stop.
#include "ServiceRequestsTestSupport.h"

#include "CoreServiceConfig.h"
#include "database/DatabaseManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace Vantora;
using namespace Vantora::Core;
namespace VT = Vantora::Test;
using std::chrono::milliseconds;
using std::chrono::seconds;

using Periods = std::vector<milliseconds>;

Bookmark StoredBookmark(const std::string& id, const std::string& deviceID, std::int64_t endTime) {
    Bookmark bookmark;
    bookmark.bookmarkID = id;
    bookmark.deviceID = deviceID;
    bookmark.channelID = "1";
    bookmark.name = id;
    bookmark.startTime = endTime - 500;
    bookmark.endTime = endTime;
    return bookmark;
}

class MaintenanceTimersTest : public VT::ServiceRequestsTest {
protected:
    // Before the start: the administrator, a device whose recordings begin at 1000 and one
    // the factory makes no client for, each with bookmarks.
    void Store() {
        DatabaseManager manager(CoreServiceConfig::ManagementDatabaseKey());
        ASSERT_TRUE(manager.Open());
        ASSERT_EQ(manager.SetupService(kPassword), NoError);
        ASSERT_EQ(manager.SaveDevice(VT::ConnectedRecorder("rec", "MQS-1", "00:16:6c:00:00:01", 1).device), NoError);
        ASSERT_EQ(manager.SaveDevice(VT::ConnectedRecorder("ghost", "MQS-1", "00:16:6c:00:00:02", 1).device), NoError);
        for (const Bookmark& bookmark :
             {StoredBookmark("b-old", "rec", 999), StoredBookmark("b-edge", "rec", 1000),
              StoredBookmark("b-new", "rec", 5000), StoredBookmark("b-ghost", "ghost", 1)}) {
            ASSERT_EQ(manager.SaveBookmark(bookmark), NoError);
        }
        manager.Close();
    }
};

TEST_F(MaintenanceTimersTest, JobsRunOnTheirPeriodsAndNothingRunsAfterTheStop) {
    ASSERT_NO_FATAL_FAILURE(Store());
    VT::DeviceScript recorder;
    recorder.recordingStart = 1000;
    m_devices->Script("rec", recorder);
    m_devices->Refuse("ghost");
    StartService();
    ASSERT_TRUE(LogIn());

    const auto bookmarkTimer = m_clock->Timer(0);
    const auto logTimer = m_clock->Timer(1);
    const auto alarmTimer = m_clock->Timer(2);
    ASSERT_TRUE(bookmarkTimer && logTimer && alarmTimer);
    EXPECT_EQ(bookmarkTimer->Periods(), (Periods{seconds(600)}));
    EXPECT_EQ(logTimer->Periods(), (Periods{seconds(60)}));
    EXPECT_EQ(alarmTimer->Periods(), (Periods{seconds(1)}));
    // Each on a pool of its own.
    std::vector<boost::asio::io_context*> contexts = {
        &bookmarkTimer->Context(), &logTimer->Context(), &alarmTimer->Context(), &m_service->commandIoContext(),
        &m_service->deviceIoContext(), &m_service->discoveryIoContext(), &m_service->streamIoContext()};
    std::sort(contexts.begin(), contexts.end());
    EXPECT_EQ(std::unique(contexts.begin(), contexts.end()), contexts.end());

    // Bookmarks: the device with bookmarks and a client is asked for its recordings; those
    // ending before the oldest recording go, one ending right at it stays; the device
    // without a client (the placeholder refuses) keeps its bookmarks.
    ASSERT_TRUE(bookmarkTimer->Fire());
    ASSERT_TRUE(bookmarkTimer->WaitArmed(2));
    EXPECT_EQ(bookmarkTimer->Periods(), (Periods{seconds(600), seconds(3600)}));
    ASSERT_TRUE(m_devices->WaitPeriodRequests(1));
    const auto removed = m_events.WaitFor(RemoveBookmarksEvent::TypeId);
    ASSERT_TRUE(removed);
    EXPECT_EQ(m_events.Describe(*removed), "10015 b-old");
    const auto info = FullInfo();
    ASSERT_TRUE(info);
    std::vector<std::string> kept;
    for (const auto& entry : info->bookmarks) {
        kept.push_back(entry.first);
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"b-edge", "b-ghost", "b-new"}));
    EXPECT_EQ(m_devices->PeriodRequests(), (std::vector<std::string>{"rec"}));
    // The connects of the start bring their own status events; no other bookmark goes.
    for (const std::string& entry : m_events.Take()) {
        EXPECT_NE(entry.rfind(std::to_string(RemoveBookmarksEvent::TypeId), 0), 0u) << entry;
    }

    // Logs: rows older than the retention (30 days by default) before now.
    {
        VT::LogCapture log;
        ASSERT_TRUE(logTimer->Fire());
        ASSERT_TRUE(logTimer->WaitArmed(2));
        EXPECT_EQ(log.Count("[SERVICE] Remove To " + std::to_string(VT::ScriptedClock::kStartMsec - 2592000000) +
                            " in log database."),
                  1);
    }
    EXPECT_EQ(logTimer->Periods(), (Periods{seconds(60), seconds(60)}));

    ASSERT_TRUE(alarmTimer->Fire());
    ASSERT_TRUE(alarmTimer->WaitArmed(2));
    EXPECT_EQ(alarmTimer->Periods(), (Periods{seconds(1), seconds(1)}));

    // A device answer that comes only once the service is gone reaches nothing.
    VT::DeviceScript late = recorder;
    late.holdPeriodAnswers = true;
    m_devices->Script("rec", late);
    ASSERT_TRUE(bookmarkTimer->Fire());
    ASSERT_TRUE(m_devices->WaitPeriodRequests(2));
    ASSERT_TRUE(bookmarkTimer->WaitArmed(3));

    StopService();
    for (const auto& timer : {bookmarkTimer, logTimer, alarmTimer}) {
        EXPECT_EQ(timer->CancelCount(), 1);
        EXPECT_FALSE(timer->Pending());
    }
    EXPECT_EQ(bookmarkTimer->Periods(), (Periods{seconds(600), seconds(3600), seconds(3600)}));
    EXPECT_EQ(logTimer->Periods().size(), 2u);
    EXPECT_EQ(alarmTimer->Periods().size(), 2u);
    m_devices->AnswerHeldPeriods();
    EXPECT_TRUE(m_events.Take().empty());
}

} // namespace
