// A device that sends events far faster than the service can store, rule and show them:
// memory stays bounded, each channel's last state still reaches the user and the log, and
// the operator's requests are answered meanwhile.
#include "CoreTestSupport.h"
#include "DeviceEventTestSupport.h"
#include "EventFlood.h"
#include "HeapInUse.h"
#include "PeerProcess.h"
#include "WaitUntil.h"
#include "database/StorageTestSupport.h"

#include "DeviceEvents.h"
#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Vantora;
using namespace Vantora::Core;
namespace VT = Vantora::Test;

constexpr const char* kDevice = "flood";
constexpr int kChannels = 16;
constexpr int kThreads = 4;
constexpr int kEvents = 1000000;
// Queued one by one, a million events hold about half a gigabyte; bounded, a few megabytes.
constexpr std::size_t kHeapBound = 128u << 20;
constexpr std::int64_t kFinalTime = 4000000000000;

class DeviceEventFloodTest : public VT::EventingServiceTest {
protected:
    void SetUp() override {
        VT::EventingServiceTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartEventingService());
        AddRecorder(kDevice, "00:16:6c:00:04:01", kChannels);
    }
};

TEST_F(DeviceEventFloodTest, AMillionEventsHoldBoundedMemoryAndEachChannelsLastStateReachesTheUserAndTheLog) {
    VANTORA_REQUIRE_PROGRAM("sqlite3", "sqlite3");
    VT::LogCapture log(spdlog::level::info);
    VT::PanelTally panel;
    auto start = std::make_shared<StartEventServiceRequest>();
    start->eventHandler = panel.Handler();
    ASSERT_EQ(Call(&ICoreService::StartEventService, start)->errorCode, NoError);
    Device::DeviceEventHandler send;
    if (const auto client = m_eventing->Client(kDevice)) {
        send = client->Handler(); // the client itself stays the engine's
    }
    ASSERT_TRUE(send);

    const std::size_t before = VT::HeapInUse();
    std::atomic<std::size_t> peak{before};
    const auto notePeak = [&peak] {
        const std::size_t now = VT::HeapInUse();
        std::size_t seen = peak.load();
        while (now > seen && !peak.compare_exchange_weak(seen, now)) {
        }
    };
    std::atomic<bool> flooding{true};
    std::thread device([&] {
        VT::FloodMotion(kDevice, kChannels, kThreads, kEvents, send, notePeak, 4096);
        flooding = false;
    });
    // The operator's requests are answered while the flood goes on.
    int answered = 0;
    while (flooding.load()) {
        auto request = std::make_shared<GetDeviceProfileRequest>();
        request->deviceID = kDevice;
        request->userID = "admin";
        VT::AnswerWaiter waiter;
        m_service->GetDeviceProfile(request, waiter.Handler());
        const auto answer = waiter.Wait();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->errorCode, NoError);
        ++answered;
        notePeak();
    }
    device.join();
    EXPECT_GE(answered, 1);
    // The last state of every channel: a start that must not be folded away.
    for (int channel = 1; channel <= kChannels; ++channel) {
        send(VT::MotionToggle(kDevice, channel, true, kFinalTime + channel));
    }
    ASSERT_TRUE(panel.WaitForLatest(
        kChannels, [](int channel) { return kFinalTime + channel; }, std::chrono::seconds(120)));
    notePeak();
    EXPECT_LT(peak.load() - before, kHeapBound) << "heap grew by " << ((peak.load() - before) >> 20) << " MiB";
    EXPECT_GE(log.Count("folded into their source's last state"), 1);
    EXPECT_EQ(log.Count("dropped"), 0);

    // Every entry the panel showed is in the event log.
    const std::size_t shown = panel.Count();
    StopService();
    EXPECT_EQ(VT::Sqlite(VT::DataFolder() + "/log.sqlite", "SELECT COUNT(*) FROM T_EVENT_LOG"), std::to_string(shown));
}

} // namespace
