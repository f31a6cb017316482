/*
 * Lets tests drive a CoreService without real devices or real time. The fixture builds the engine
 * with a fake clock and a factory of fake clients; the engine's calls land in those clients, which
 * record them and answer at once, while Timeline records what comes back. Factories and handlers
 * share their state by shared_ptr, so they stay valid after the object that made them is gone. A
 * test stores devices first, then calls Make, and starts the engine itself before it issues
 * operations.
 */
#include "CoreServiceTestSupport.h"

#include "CoreServiceConfig.h"
#include "WaitUntil.h"

#include "database/DatabaseManager.h"

#include <QDir>

#include <algorithm>

namespace Vantora::Test {

using namespace Vantora::Core;

// ---- FakeDeviceClient ----------------------------------------------------------------------

void FakeDeviceClient::record(const char* operation) {
    // Takes the lock itself, so a caller must not hold m_mutex, which is not recursive.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.emplace_back(operation);
}

void FakeDeviceClient::DeviceConnect(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    {
        // Name and request are stored under one lock, so no reader finds one without the other.
        // The cast is unchecked: the request must be a non-null DeviceConnectRequest.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.emplace_back("DeviceConnect");
        m_connects.push_back(static_cast<const Device::DeviceConnectRequest&>(*request));
    }
    // Answers after the lock is released, so the callback may call this client again, for instance
    // Calls(), without deadlock. The call is already recorded by then.
    if (callback) {
        callback(std::make_shared<Device::DeviceConnectResponse>());
    }
}

// The recorded name is the macro argument itself, through #Operation, so Calls() holds text such
// as "DeviceSnapshot". The request is ignored, and an empty callback is allowed.
#define VANTORA_FAKE_OPERATION(Operation, Response)                                                          \
    void FakeDeviceClient::Operation(const std::shared_ptr<RequestBase>&, const ResponseHandler& callback) { \
        record(#Operation);                                                                                  \
        if (callback) {                                                                                      \
            callback(std::make_shared<Response>());                                                          \
        }                                                                                                    \
    }

using namespace Vantora::Device;

// The second argument must be the answer type that callers cast to; ResponseBase serves where no
// data is returned. A new operation needs a line here and a matching declaration in the header.
VANTORA_FAKE_OPERATION(DeviceDisconnect, ResponseBase)
VANTORA_FAKE_OPERATION(DeviceMediaOpen, ResponseBase)
VANTORA_FAKE_OPERATION(DeviceMediaClose, ResponseBase)
VANTORA_FAKE_OPERATION(DeviceMediaControl, ResponseBase)
VANTORA_FAKE_OPERATION(DeviceTalk, ResponseBase)
VANTORA_FAKE_OPERATION(DeviceSendTalkData, ResponseBase)
VANTORA_FAKE_OPERATION(DeviceGetOverlappedId, DeviceGetOverlappedIdResponse)
VANTORA_FAKE_OPERATION(DeviceCalendarSearch, DeviceCalendarSearchResponse)
VANTORA_FAKE_OPERATION(DeviceGetTimeline, DeviceGetTimelineResponse)
VANTORA_FAKE_OPERATION(DeviceGetRecordingPeriod, DeviceGetRecordingPeriodResponse)
VANTORA_FAKE_OPERATION(DeviceGetAllPeriodTimeline, DeviceGetAllPeriodTimelineResponse)
VANTORA_FAKE_OPERATION(DeviceChangeUserPassword, ResponseBase)
VANTORA_FAKE_OPERATION(DeviceSnapshot, DeviceSnapshotResponse)
VANTORA_FAKE_OPERATION(DeviceConfigBackup, ResponseBase)
VANTORA_FAKE_OPERATION(DeviceConfigRestore, ResponseBase)
VANTORA_FAKE_OPERATION(DeviceFirmwareUpdate, DeviceFirmwareUpdateResponse)
VANTORA_FAKE_OPERATION(DevicePTZContinuous, ResponseBase)
VANTORA_FAKE_OPERATION(DevicePTZFocus, ResponseBase)
VANTORA_FAKE_OPERATION(DevicePTZStop, ResponseBase)
VANTORA_FAKE_OPERATION(DeviceImageFocusMode, ResponseBase)
VANTORA_FAKE_OPERATION(DeviceGetPreset, DeviceGetPresetResponse)
VANTORA_FAKE_OPERATION(DeviceAddPreset, ResponseBase)
VANTORA_FAKE_OPERATION(DeviceRemovePreset, ResponseBase)
VANTORA_FAKE_OPERATION(DeviceMovePreset, ResponseBase)
VANTORA_FAKE_OPERATION(DevicePTZAuxControl, ResponseBase)
VANTORA_FAKE_OPERATION(DeviceAreaZoom, ResponseBase)
VANTORA_FAKE_OPERATION(DeviceGetAutoTracking, DeviceGetAutoTrackingResponse)
VANTORA_FAKE_OPERATION(DeviceSetAutoTracking, ResponseBase)
VANTORA_FAKE_OPERATION(DeviceSetDigitalAutoTracking, ResponseBase)
VANTORA_FAKE_OPERATION(DeviceSetTargetLockCoordinate, ResponseBase)
VANTORA_FAKE_OPERATION(DeviceGetDefog, DeviceGetDefogResponse)
VANTORA_FAKE_OPERATION(DeviceSetDefog, ResponseBase)
VANTORA_FAKE_OPERATION(DeviceSetAlarmOutput, ResponseBase)

#undef VANTORA_FAKE_OPERATION

bool FakeDeviceClient::IsReleased() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Release() alone is not enough: with m_releases false this stays false however often it is
    // called, which lets a test play a client that hangs on shutdown.
    return m_releases && m_releaseCount > 0;
}

void FakeDeviceClient::Release() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Counted, not flagged, so a test can tell a repeated release from a single one.
    ++m_releaseCount;
}

void FakeDeviceClient::SetDeviceEventHandler(const DeviceEventHandler& handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_eventHandler = handler;
}

std::vector<std::string> FakeDeviceClient::Calls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

std::vector<DeviceConnectRequest> FakeDeviceClient::ConnectRequests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connects;
}

int FakeDeviceClient::ReleaseCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_releaseCount;
}

void FakeDeviceClient::RaiseEvent(const std::shared_ptr<DeviceEventBase>& event) {
    // The handler is copied under the lock and called outside it, so it may call Release() or
    // SetDeviceEventHandler() on this client. Without a handler the event is dropped.
    DeviceEventHandler handler;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        handler = m_eventHandler;
    }
    if (handler) {
        handler(event);
    }
}

// ---- FakeDeviceFactory ---------------------------------------------------------------------

void FakeDeviceFactory::NeverRelease(const std::string& deviceID) {
    // Has to come before the engine creates the client: the list is read at creation, and the
    // client's flag is const. Naming a device twice changes nothing.
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->neverReleasing.push_back(deviceID);
}

CoreService::DeviceClientFactory FakeDeviceFactory::Factory() {
    return [state = m_state](CoreService&, const std::string& deviceID) -> std::shared_ptr<BaseDeviceClient> {
        std::lock_guard<std::mutex> lock(state->mutex);
        const bool releases = std::find(state->neverReleasing.begin(), state->neverReleasing.end(), deviceID) ==
                              state->neverReleasing.end();
        auto client = std::make_shared<FakeDeviceClient>(deviceID, releases);
        // The map shares ownership, so a test can still read a client's calls and release count
        // after the engine drops it. A second client for the same id replaces the first; Count()
        // therefore gives distinct ids, not clients made.
        state->clients[deviceID] = client;
        return client;
    };
}

std::shared_ptr<FakeDeviceClient> FakeDeviceFactory::Client(const std::string& deviceID) const {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    const auto found = m_state->clients.find(deviceID);
    return found != m_state->clients.end() ? found->second : nullptr;
}

std::size_t FakeDeviceFactory::Count() const {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->clients.size();
}

// ---- Timeline ------------------------------------------------------------------------------

ResponseHandler Timeline::Answer(const std::string& name) {
    return [state = m_state, name](const std::shared_ptr<ResponseBase>& response) {
        std::lock_guard<std::mutex> lock(state->mutex);
        // An answer named "login" with errorCode 0 becomes "answer login 0"; a null response is
        // recorded as -1.
        state->entries.push_back("answer " + name + " " + std::to_string(response ? response->errorCode : -1));
        state->condition.notify_all();
    };
}

EventHandler Timeline::Events() {
    return [state = m_state](const std::shared_ptr<EventBase>& event) {
        std::lock_guard<std::mutex> lock(state->mutex);
        // Events go into the same entries list under the same mutex as answers, which is what
        // makes their relative order testable. The event must not be null.
        state->entries.push_back("event " + std::to_string(event->EventTypeId()));
        state->events.push_back(event);
        state->condition.notify_all();
    };
}

std::vector<std::string> Timeline::Entries() const {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->entries;
}

std::vector<std::shared_ptr<EventBase>> Timeline::EventsOf(int typeId) const {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    std::vector<std::shared_ptr<EventBase>> found;
    for (const auto& event : m_state->events) {
        if (event->EventTypeId() == typeId) {
            found.push_back(event);
        }
    }
    return found;
}

bool Timeline::WaitFor(std::size_t count, std::chrono::milliseconds bound) const {
    std::unique_lock<std::mutex> lock(m_state->mutex);
    // Counts answers and events together since the timeline was made, not since this call: with
    // two entries present, a wait for 3 needs just one more.
    return WaitUntil(m_state->condition, lock, [&] { return m_state->entries.size() >= count; }, bound);
}

// ---- CoreServiceTest -----------------------------------------------------------------------

const std::string CoreServiceTest::kAdminPassword = "Ad1min!pass";

void CoreServiceTest::SetUp() {
    // Clears what an aborted earlier run may have left, since TearDown did not run then.
    QDir(DataFolder()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(DataFolder()));
}

void CoreServiceTest::TearDown() {
    // The service is stopped and let go before its folder is deleted, as it keeps its databases
    // there. It is null when the test never called Make().
    if (m_service) {
        m_service->Stop();
        m_service.reset();
    }
    QDir(DataFolder()).removeRecursively();
}

void CoreServiceTest::Make(std::shared_ptr<TunnelLogBridge> tunnelLog) {
    CoreService::Options options;
    // The engine shares the fixture's clock, so m_clock->Advance() moves the engine's time too.
    options.clock = m_clock;
    options.deviceClientFactory = m_factory.Factory();
    options.tunnelLog = std::move(tunnelLog);
    m_service = std::make_shared<CoreService>(std::move(options));
}

void CoreServiceTest::StoreDevices(const std::vector<Device::Device>& devices) {
    // Writes through its own manager and closes it at the end, ahead of the engine opening the
    // same database. A failed ASSERT leaves just this function; callers that must stop need
    // ASSERT_NO_FATAL_FAILURE.
    DatabaseManager manager(CoreServiceConfig::ManagementDatabaseKey());
    ASSERT_TRUE(manager.Open());
    for (const Device::Device& device : devices) {
        ASSERT_EQ(manager.SaveDevice(device), NoError);
    }
    manager.Close();
}

std::shared_ptr<ResponseBase> CoreServiceTest::Call(
    void (ICoreService::*operation)(const std::shared_ptr<RequestBase>&, const ResponseHandler&),
    const std::shared_ptr<RequestBase>& request) {
    // The handler shares the waiter's state, so an answer that comes after the bound, when the
    // waiter is gone, still writes to live memory. Such a timeout returns null.
    AnswerWaiter waiter;
    ((*m_service).*operation)(request, waiter.Handler());
    return waiter.Wait();
}

void CoreServiceTest::SetUpService() {
    auto request = std::make_shared<SetupServiceRequest>();
    request->password = kAdminPassword;
    const auto answer = Call(&ICoreService::SetupService, request);
    // Checked first because a timeout gives null, which the next line would dereference.
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->errorCode, NoError);
}

std::shared_ptr<LoginResponse> CoreServiceTest::Login(const std::string& loginID, const std::string& password) {
    auto request = std::make_shared<LoginRequest>();
    request->userID = loginID;
    request->password = password;
    // The cast has no runtime check; a null answer stays null, so callers test for it before
    // reading fields.
    return std::static_pointer_cast<LoginResponse>(Call(&ICoreService::Login, request));
}

QString CoreServiceTest::LogFile() const {
    return DataFolder() + "/log.sqlite";
}

Device::Device StoredDevice(const std::string& deviceID, bool use) {
    Device::Device device;
    device.deviceID = deviceID;
    device.model = "MQS-NVR8";
    device.name = deviceID;
    // Takes the last two characters of the id: "device01" gives 00:16:6c:00:00:01. The id needs at
    // least two characters, or substr throws, and ids with the same ending share an address.
    device.macAddress = "00:16:6c:00:00:" + deviceID.substr(deviceID.size() - 2);
    device.deviceType = Device::Recorder;
    device.connectInfo.host = "127.0.0.1";
    device.connectInfo.connectionType = Device::DdnsOrP2P;
    device.connectInfo.connectedType = Device::P2P;
    device.connectInfo.use = use;
    return device;
}

} // namespace Vantora::Test
