#pragma once

// The engine with scripted device clients and timers the test fires, logged in as the
// administrator, with every event it sends the user written down as "<id> <ids carried>".
#include "CoreService.h"
#include "DummyDevice.h"

#include "CoreTestSupport.h"

#include "DeviceRequests.h"
#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Vantora::Test {

// One timer the engine made: its periods in the order armed, and its pending wait, which the
// test ends as an expiry (on the timer's own pool) or which a cancel ends aborted.
class ScriptedTimer {
public:
    explicit ScriptedTimer(boost::asio::io_context& context) : m_context(context) {}

    std::vector<std::chrono::milliseconds> Periods() const;
    int CancelCount() const;
    // Ends the pending wait as an expiry; false when none is pending.
    bool Fire();
    // Waits, with a bound, until the timer has been armed `count` times.
    bool WaitArmed(std::size_t count, std::chrono::milliseconds bound = std::chrono::seconds(10)) const;
    bool Pending() const;
    boost::asio::io_context& Context() const { return m_context; }

    // The engine's side.
    void ExpiresAfter(std::chrono::milliseconds period);
    void AsyncWait(Core::ServiceTimer::WaitHandler handler);
    void Cancel();

private:
    void abortLocked();

    boost::asio::io_context& m_context;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_condition;
    std::vector<std::chrono::milliseconds> m_periods;
    std::size_t m_waits = 0;
    Core::ServiceTimer::WaitHandler m_pending;
    int m_cancels = 0;
};

// The engine's clock: a fixed wall time that sleeping moves on, and scripted timers, made in
// the order the engine makes them (bookmark, log, alarm output).
class ScriptedClock : public Core::ServiceClock {
public:
    static constexpr std::int64_t kStartMsec = 1700000000000;

    std::int64_t NowSeconds() const override { return NowUtcMsec() / 1000; }
    std::int64_t NowUtcMsec() const override { return kStartMsec + m_msec.load(); }
    void SleepFor(std::chrono::milliseconds duration) const override { m_msec += duration.count(); }
    std::unique_ptr<Core::ServiceTimer> MakeTimer(boost::asio::io_context& context) const override;

    std::shared_ptr<ScriptedTimer> Timer(std::size_t index) const;

private:
    mutable std::atomic<std::int64_t> m_msec{0};
    mutable std::mutex m_mutex;
    mutable std::vector<std::shared_ptr<ScriptedTimer>> m_timers;
};

// How one device answers: the connect's code and records, the recording period.
struct DeviceScript {
    ErrorCode connectResult = NoError;
    Device::DeviceConnectResponse connected; // answered with connectResult
    std::optional<std::int64_t> recordingStart; // none: the period is answered InvalidRequest
    // Recording-period answers are held until the test releases them.
    bool holdPeriodAnswers = false;
};

DeviceScript Connects(ErrorCode result, Device::DeviceConnectResponse connected = {});

// A recorder of the given channel count, its connected status and the three aliases of a
// recorder's profiles per channel.
Device::DeviceConnectResponse ConnectedRecorder(const std::string& deviceID, const std::string& model,
                                                const std::string& mac, int channels);

class ScriptedDevices;

// A device client that answers the connect and the recording period as scripted and every
// other operation as the placeholder does.
class ScriptedDevice : public Device::DummyDevice {
public:
    ScriptedDevice(boost::asio::io_context& context, const std::string& deviceID,
                   std::shared_ptr<ScriptedDevices> devices);
    ~ScriptedDevice() override;

    void DeviceConnect(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceGetRecordingPeriod(const std::shared_ptr<RequestBase>& request,
                                  const ResponseHandler& callback) override;
    void Release() override;
    bool IsReleased() override;

private:
    boost::asio::io_context& m_context;
    std::string m_deviceID;
    std::weak_ptr<ScriptedDevices> m_devices;
};

// The scripts by device id and every client made, in order.
class ScriptedDevices : public std::enable_shared_from_this<ScriptedDevices> {
public:
    void Script(const std::string& deviceID, DeviceScript script);
    DeviceScript ScriptOf(const std::string& deviceID) const;
    // The factory gives no client for this device.
    void Refuse(const std::string& deviceID);
    Core::CoreService::DeviceClientFactory Factory();

    // Weak: a client must not outlive the engine whose context it was built on.
    std::vector<std::weak_ptr<ScriptedDevice>> Made(const std::string& deviceID) const;
    std::size_t MadeCount() const;
    int Releases(const std::string& deviceID) const;
    // Waits, with a bound, until every client made for the device has been destroyed: the
    // last holder may be an answer's handler still unwinding on another pool.
    bool WaitGone(const std::string& deviceID) const;
    std::vector<Device::DeviceConnectRequest> Connects(const std::string& deviceID) const;
    std::vector<std::string> PeriodRequests() const;
    // Waits, with a bound, for `count` recording-period requests.
    bool WaitPeriodRequests(std::size_t count) const;
    // Answers the held recording-period requests now, on the caller's thread.
    void AnswerHeldPeriods();

    // The device's side.
    void NoteConnect(const Device::DeviceConnectRequest& request);
    void NotePeriod(const std::string& deviceID, ResponseHandler held);
    void NoteRelease(const std::string& deviceID);
    void NoteDestroyed(const std::string& deviceID);

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_condition;
    std::map<std::string, DeviceScript> m_scripts;
    std::set<std::string> m_refused;
    std::map<std::string, std::vector<std::weak_ptr<ScriptedDevice>>> m_made;
    std::map<std::string, int> m_releases;
    std::map<std::string, std::size_t> m_destroyed;
    std::size_t m_madeCount = 0;
    std::map<std::string, std::vector<Device::DeviceConnectRequest>> m_connects;
    std::vector<std::string> m_periodRequests;
    std::vector<std::pair<std::string, ResponseHandler>> m_heldPeriods;
};

// What reaches the user's event handler, each event as "<id> <payload ids>".
class EventRecorder {
public:
    EventHandler Handler();
    std::vector<std::string> Take();
    std::vector<std::shared_ptr<EventBase>> TakeEvents();
    // Waits, with a bound, until an event of this id has arrived.
    std::shared_ptr<EventBase> WaitFor(int typeId, std::chrono::milliseconds bound = std::chrono::seconds(10));
    // Ids the descriptions show by a name (random ids the test learns late).
    void Alias(const std::string& id, const std::string& name);
    std::string Describe(const EventBase& event) const;

private:
    struct State {
        std::mutex mutex;
        std::condition_variable condition;
        std::vector<std::shared_ptr<EventBase>> events;
        std::map<std::string, std::string> aliases;
    };
    std::string name(const std::string& id) const;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

using Operation = void (Core::ICoreService::*)(const std::shared_ptr<RequestBase>&, const ResponseHandler&);

// The engine over the test's own empty data folder.
class ServiceRequestsTest : public ::testing::Test {
protected:
    static const std::string kPassword;

    void SetUp() override;
    void TearDown() override;

    // Builds and starts the engine.
    void StartService();
    void StopService();
    // The first-run setup, through the service.
    void SetUpService();
    // Logs the administrator in and starts the event service; waits for the full information.
    std::shared_ptr<Core::FullInfoEvent> LogIn();

    // Issues the request as the administrator and waits for its one answer, then until every
    // event it queued has reached the user.
    std::shared_ptr<ResponseBase> Call(Operation operation, const std::shared_ptr<RequestBase>& request);
    // Call that must succeed; its events are dropped.
    void Do(Operation operation, const std::shared_ptr<RequestBase>& request);
    // Every event queued so far has reached the user.
    void Drain();
    // The full information as the service holds it now.
    std::shared_ptr<Core::FullInfoEvent> FullInfo();
    // Runs one statement on the management file with the sqlite3 program.
    std::string Sql(const std::string& statement) const;

    std::shared_ptr<ScriptedClock> m_clock = std::make_shared<ScriptedClock>();
    std::shared_ptr<ScriptedDevices> m_devices = std::make_shared<ScriptedDevices>();
    EventRecorder m_events;
    std::shared_ptr<Core::CoreService> m_service;
};

} // namespace Vantora::Test
