#pragma once

#include "CoreService.h"

#include "CoreTestSupport.h"

#include "DeviceRequests.h"
#include "ServiceRequests.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vantora::Test {

// A clock the test moves: sleeping moves it as well, so a bounded wait ends without time
// passing.
class FakeClock : public Core::ServiceClock {
public:
    std::int64_t NowSeconds() const override { return kStart + m_msec.load() / 1000; }
    void SleepFor(std::chrono::milliseconds duration) const override { m_msec += duration.count(); }
    void Advance(std::int64_t seconds) { m_msec += seconds * 1000; }

    static constexpr std::int64_t kStart = 1700000000;

private:
    mutable std::atomic<std::int64_t> m_msec{0};
};

// The client of one device as the engine sees it: records what reaches it, answers every
// operation at once with a fresh record of its answer type, and releases itself only when
// told to.
class FakeDeviceClient : public Device::BaseDeviceClient {
public:
    explicit FakeDeviceClient(const std::string& deviceID, bool releases = true)
        : BaseDeviceClient(deviceID, Device::Vxapi), m_releases(releases) {}

    void DeviceConnect(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
#define VANTORA_FAKE_DECLARE(Operation) \
    void Operation(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    VANTORA_FAKE_DECLARE(DeviceDisconnect)
    VANTORA_FAKE_DECLARE(DeviceMediaOpen)
    VANTORA_FAKE_DECLARE(DeviceMediaClose)
    VANTORA_FAKE_DECLARE(DeviceMediaControl)
    VANTORA_FAKE_DECLARE(DeviceTalk)
    VANTORA_FAKE_DECLARE(DeviceSendTalkData)
    VANTORA_FAKE_DECLARE(DeviceGetOverlappedId)
    VANTORA_FAKE_DECLARE(DeviceCalendarSearch)
    VANTORA_FAKE_DECLARE(DeviceGetTimeline)
    VANTORA_FAKE_DECLARE(DeviceGetRecordingPeriod)
    VANTORA_FAKE_DECLARE(DeviceGetAllPeriodTimeline)
    VANTORA_FAKE_DECLARE(DeviceChangeUserPassword)
    VANTORA_FAKE_DECLARE(DeviceSnapshot)
    VANTORA_FAKE_DECLARE(DeviceConfigBackup)
    VANTORA_FAKE_DECLARE(DeviceConfigRestore)
    VANTORA_FAKE_DECLARE(DeviceFirmwareUpdate)
    VANTORA_FAKE_DECLARE(DevicePTZContinuous)
    VANTORA_FAKE_DECLARE(DevicePTZFocus)
    VANTORA_FAKE_DECLARE(DevicePTZStop)
    VANTORA_FAKE_DECLARE(DeviceImageFocusMode)
    VANTORA_FAKE_DECLARE(DeviceGetPreset)
    VANTORA_FAKE_DECLARE(DeviceAddPreset)
    VANTORA_FAKE_DECLARE(DeviceRemovePreset)
    VANTORA_FAKE_DECLARE(DeviceMovePreset)
    VANTORA_FAKE_DECLARE(DevicePTZAuxControl)
    VANTORA_FAKE_DECLARE(DeviceAreaZoom)
    VANTORA_FAKE_DECLARE(DeviceGetAutoTracking)
    VANTORA_FAKE_DECLARE(DeviceSetAutoTracking)
    VANTORA_FAKE_DECLARE(DeviceSetDigitalAutoTracking)
    VANTORA_FAKE_DECLARE(DeviceSetTargetLockCoordinate)
    VANTORA_FAKE_DECLARE(DeviceGetDefog)
    VANTORA_FAKE_DECLARE(DeviceSetDefog)
    VANTORA_FAKE_DECLARE(DeviceSetAlarmOutput)
#undef VANTORA_FAKE_DECLARE

    bool IsReleased() override;
    void Release() override;
    void SetDeviceEventHandler(const Device::DeviceEventHandler& handler) override;

    // What reached the client, in order: the operation names.
    std::vector<std::string> Calls() const;
    std::vector<Device::DeviceConnectRequest> ConnectRequests() const;
    int ReleaseCount() const;
    // Raises an event as a device client does, on the caller's thread.
    void RaiseEvent(const std::shared_ptr<Device::DeviceEventBase>& event);

private:
    void record(const char* operation);

    mutable std::mutex m_mutex;
    std::vector<std::string> m_calls;
    std::vector<Device::DeviceConnectRequest> m_connects;
    Device::DeviceEventHandler m_eventHandler;
    int m_releaseCount = 0;
    const bool m_releases;
};

// The clients the engine made, by device id.
class FakeDeviceFactory {
public:
    // The client made for this device will never report itself released.
    void NeverRelease(const std::string& deviceID);
    Core::CoreService::DeviceClientFactory Factory();
    std::shared_ptr<FakeDeviceClient> Client(const std::string& deviceID) const;
    std::size_t Count() const;

private:
    struct State {
        std::mutex mutex;
        std::map<std::string, std::shared_ptr<FakeDeviceClient>> clients;
        std::vector<std::string> neverReleasing;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// Records answers and events in the one order in which they reach the user.
class Timeline {
public:
    ResponseHandler Answer(const std::string& name);
    EventHandler Events();
    std::vector<std::string> Entries() const;
    std::vector<std::shared_ptr<EventBase>> EventsOf(int typeId) const;
    // Waits, with a bound, until `count` entries are recorded.
    bool WaitFor(std::size_t count, std::chrono::milliseconds bound = std::chrono::seconds(10)) const;

private:
    struct State {
        mutable std::mutex mutex;
        mutable std::condition_variable condition;
        std::vector<std::string> entries;
        std::vector<std::shared_ptr<EventBase>> events;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// The engine over the test's own empty data folder, with the test's clock and clients.
class CoreServiceTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the engine (not started).
    void Make(std::shared_ptr<Core::TunnelLogBridge> tunnelLog = {});
    // Stores devices before the engine opens the database.
    void StoreDevices(const std::vector<Device::Device>& devices);

    // Issues one operation and waits for its single answer.
    std::shared_ptr<ResponseBase> Call(void (Core::ICoreService::*operation)(const std::shared_ptr<RequestBase>&,
                                                                               const ResponseHandler&),
                                       const std::shared_ptr<RequestBase>& request);
    // The first-run setup with kAdminPassword.
    void SetUpService();
    std::shared_ptr<Core::LoginResponse> Login(const std::string& loginID, const std::string& password);

    QString LogFile() const;

    static const std::string kAdminPassword;

    std::shared_ptr<FakeClock> m_clock = std::make_shared<FakeClock>();
    FakeDeviceFactory m_factory;
    std::shared_ptr<Core::CoreService> m_service;
};

Device::Device StoredDevice(const std::string& deviceID, bool use);

} // namespace Vantora::Test
