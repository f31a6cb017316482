/*
 * Replaces the service's clock and device clients with scripted ones and runs a CoreService over
 * them. The service drives timers and clients as usual, but a wait ends when a test calls Fire,
 * and a client answers from its DeviceScript. Handlers are mostly posted to an io_context, so they
 * arrive after the call has returned. The scripted objects record what was asked under a mutex,
 * and tests read copies or wait on a condition with a bound. ServiceRequestsTest ties this
 * together: start the service, set it up, log in, then issue requests through Call, which drains
 * the service so that the events are recorded when it returns.
 */
#include "ServiceRequestsTestSupport.h"

#include "WaitUntil.h"

#include "database/StorageTestSupport.h"

#include <boost/asio/post.hpp>

#include <QDir>

namespace Vantora::Test {

using namespace Vantora::Core;

// ---- timers ----------------------------------------------------------------------------------

namespace {

// The service owns this adapter, while the ScriptedTimer behind it is shared with ScriptedClock. A
// test can therefore still read the periods and cancels after the service has dropped its timer.
class TimerAdapter : public ServiceTimer {
public:
    explicit TimerAdapter(std::shared_ptr<ScriptedTimer> timer) : m_timer(std::move(timer)) {}
    void ExpiresAfter(std::chrono::milliseconds period) override { m_timer->ExpiresAfter(period); }
    void AsyncWait(WaitHandler handler) override { m_timer->AsyncWait(std::move(handler)); }
    void Cancel() override { m_timer->Cancel(); }

private:
    std::shared_ptr<ScriptedTimer> m_timer;
};

// Joins with commas and no spaces: a and b give "a,b". An empty list gives an empty string, which
// Describe shows as a bare type number.
std::string Join(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) {
        text += (text.empty() ? "" : ",") + id;
    }
    return text;
}

} // namespace

std::vector<std::chrono::milliseconds> ScriptedTimer::Periods() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_periods;
}

// Counts explicit Cancel calls; a wait aborted by ExpiresAfter does not add to it.
int ScriptedTimer::CancelCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_cancels;
}

bool ScriptedTimer::Pending() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<bool>(m_pending);
}

// Ends the current wait with success, whatever its period was. False when nothing is waiting, so a
// test can tell that the timer was not armed.
bool ScriptedTimer::Fire() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pending) {
        return false;
    }
    // Posted rather than called, because m_mutex is held here and a handler that arms the timer
    // again needs the same mutex.
    boost::asio::post(m_context, [handler = std::move(m_pending)] { handler(boost::system::error_code()); });
    // A moved-from handler may still test as set, so it is cleared explicitly to keep Pending
    // correct.
    m_pending = nullptr;
    return true;
}

// The count is of AsyncWait calls since the timer was made, and Fire does not lower it. After one
// arm, one Fire and a second arm, the second is awaited with a count of 2.
bool ScriptedTimer::WaitArmed(std::size_t count, std::chrono::milliseconds bound) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return WaitUntil(m_condition, lock, [&] { return m_waits >= count; }, bound);
}

// Setting a new period aborts the wait in progress, as an asio timer does, so the service sees
// operation_aborted for the old wait.
void ScriptedTimer::ExpiresAfter(std::chrono::milliseconds period) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_periods.push_back(period);
    abortLocked();
}

// Holds one wait at a time: a handler still held here would be replaced without being called, so
// ExpiresAfter or Cancel has to end the former wait first.
void ScriptedTimer::AsyncWait(ServiceTimer::WaitHandler handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending = std::move(handler);
    ++m_waits;
    m_condition.notify_all();
}

void ScriptedTimer::Cancel() {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_cancels;
    abortLocked();
}

// The caller holds m_mutex. The handler gets operation_aborted through the io_context, never
// inside the ExpiresAfter or Cancel that caused it.
void ScriptedTimer::abortLocked() {
    if (m_pending) {
        boost::asio::post(m_context, [handler = std::move(m_pending)] {
            handler(boost::asio::error::operation_aborted);
        });
        m_pending = nullptr;
    }
}

// Timers are kept in the order of their making, and that position is the index Timer takes. The
// clock holds on to them, so an index stays valid for the clock's life.
std::unique_ptr<ServiceTimer> ScriptedClock::MakeTimer(boost::asio::io_context& context) const {
    auto timer = std::make_shared<ScriptedTimer>(context);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_timers.push_back(timer);
    }
    return std::make_unique<TimerAdapter>(timer);
}

// Null when fewer timers have been made so far, so a test has to wait until the service has made
// the one it wants.
std::shared_ptr<ScriptedTimer> ScriptedClock::Timer(std::size_t index) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return index < m_timers.size() ? m_timers[index] : nullptr;
}

// ---- devices ---------------------------------------------------------------------------------

DeviceScript Connects(ErrorCode result, Device::DeviceConnectResponse connected) {
    DeviceScript script;
    script.connectResult = result;
    script.connected = std::move(connected);
    return script;
}

// Builds the answer of a connected recorder with channels numbered from "1". Each channel gets a
// status and three profiles keyed by alias. With channels = 2, both "1" and "2" hold alias 1
// (profile 11, Record), alias 2 (profile 12, Live) and alias 3 (profile 13, Remote). With 0 the
// recorder has no channels.
Device::DeviceConnectResponse ConnectedRecorder(const std::string& deviceID, const std::string& model,
                                                const std::string& mac, int channels) {
    Device::DeviceConnectResponse connected;
    Device::Device& device = connected.device;
    device.deviceID = deviceID;
    device.model = model;
    device.macAddress = mac;
    device.deviceType = Device::Recorder;
    device.connectInfo.host = "127.0.0.1";
    connected.deviceStatus.deviceID = deviceID;
    connected.deviceStatus.status = Device::Connected;
    connected.deviceProfileInfo.deviceID = deviceID;
    for (int i = 1; i <= channels; ++i) {
        const std::string channelID = std::to_string(i);
        Device::Device::Channel channel;
        channel.deviceID = deviceID;
        channel.channelID = channelID;
        device.channels[channelID] = channel;
        connected.deviceStatus.channelStatuses[channelID] = Device::ChannelStatus{deviceID, channelID, 2, std::nullopt};
        const char* names[] = {"Record", "Live", "Remote"};
        for (int alias = 1; alias <= 3; ++alias) {
            Device::VideoProfile profile;
            profile.deviceID = deviceID;
            profile.channelID = channelID;
            profile.profileID = std::to_string(10 + alias);
            profile.aliasID = std::to_string(alias);
            profile.aliasName = names[alias - 1];
            connected.deviceProfileInfo.profiles[channelID][profile.aliasID] = profile;
        }
    }
    return connected;
}

// The registry is held weakly, and it holds its clients weakly too, so neither keeps the other
// alive. Calls that find the registry gone return without an answer.
ScriptedDevice::ScriptedDevice(boost::asio::io_context& context, const std::string& deviceID,
                               std::shared_ptr<ScriptedDevices> devices)
    : DummyDevice(context, deviceID, Device::Vxapi), m_context(context), m_deviceID(deviceID), m_devices(devices) {}

// Reports the end of the client's life, which is what WaitGone counts.
ScriptedDevice::~ScriptedDevice() {
    if (const auto devices = m_devices.lock()) {
        devices->NoteDestroyed(m_deviceID);
    }
}

void ScriptedDevice::DeviceConnect(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    const auto devices = m_devices.lock();
    if (!devices) {
        return;
    }
    // Noted before the answer is posted, so a test that has seen the answer also finds the request
    // in Connects. The cast relies on the caller passing a DeviceConnectRequest.
    devices->NoteConnect(static_cast<const Device::DeviceConnectRequest&>(*request));
    // The script is copied at the time of the call; a later Script call affects later requests,
    // not this answer.
    const DeviceScript script = devices->ScriptOf(m_deviceID);
    // From the device pool, after the call has returned, as a client answers.
    boost::asio::post(m_context, [callback, script] {
        auto response = std::make_shared<Device::DeviceConnectResponse>(script.connected);
        response->errorCode = script.connectResult;
        if (callback) {
            callback(response);
        }
    });
}

// The request is noted in both cases. With holdPeriodAnswers the callback is stored until
// AnswerHeldPeriods; otherwise the answer is posted at once, with InvalidRequest when the script
// has no recordingStart.
void ScriptedDevice::DeviceGetRecordingPeriod(const std::shared_ptr<RequestBase>&, const ResponseHandler& callback) {
    const auto devices = m_devices.lock();
    if (!devices) {
        return;
    }
    const DeviceScript script = devices->ScriptOf(m_deviceID);
    if (script.holdPeriodAnswers) {
        devices->NotePeriod(m_deviceID, callback);
        return;
    }
    // The empty handler means the request is counted but nothing is kept to answer later.
    devices->NotePeriod(m_deviceID, ResponseHandler());
    boost::asio::post(m_context, [callback, script] {
        auto response = std::make_shared<Device::DeviceGetRecordingPeriodResponse>();
        if (script.recordingStart) {
            response->startTime = *script.recordingStart;
            // The end is a fixed distance from the start: a start of 1000 gives an end of
            // 86401000.
            response->endTime = *script.recordingStart + 86400000;
        } else {
            response->errorCode = InvalidRequest;
        }
        if (callback) {
            callback(response);
        }
    });
}

// Records the call and does nothing else; the client goes away when its last owner lets go of it.
void ScriptedDevice::Release() {
    if (const auto devices = m_devices.lock()) {
        devices->NoteRelease(m_deviceID);
    }
}

// Reports itself released from the outset, so code that polls this has nothing to wait for.
bool ScriptedDevice::IsReleased() {
    return true;
}

void ScriptedDevices::Script(const std::string& deviceID, DeviceScript script) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scripts[deviceID] = std::move(script);
}

// Returns a copy, so callers use it without the lock. A device without a script gets a default
// DeviceScript.
DeviceScript ScriptedDevices::ScriptOf(const std::string& deviceID) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_scripts.find(deviceID);
    return found != m_scripts.end() ? found->second : DeviceScript{};
}

// Makes the factory return null for this id from now on. Clients already made for it are not
// touched.
void ScriptedDevices::Refuse(const std::string& deviceID) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refused.insert(deviceID);
}

// The factory captures the registry weakly, so a service that keeps the factory does not keep the
// registry alive. This needs the registry to be owned by a shared_ptr; once it is gone, the
// factory returns null.
CoreService::DeviceClientFactory ScriptedDevices::Factory() {
    return [weak = weak_from_this()](CoreService& service,
                                     const std::string& deviceID) -> std::shared_ptr<Device::BaseDeviceClient> {
        // Declared ahead of the lock so that the registry, and the mutex in it, outlives the lock
        // guard.
        const auto self = weak.lock();
        if (!self) {
            return nullptr;
        }
        std::lock_guard<std::mutex> lock(self->m_mutex);
        if (self->m_refused.count(deviceID) != 0) {
            return nullptr;
        }
        auto client = std::make_shared<ScriptedDevice>(service.deviceIoContext(), deviceID, self);
        // Stored as a weak pointer, so the record does not prolong the client's life and a test
        // can see it expire.
        self->m_made[deviceID].push_back(client);
        ++self->m_madeCount;
        return client;
    };
}

// Includes clients already destroyed, as expired pointers, in the order they were made.
std::vector<std::weak_ptr<ScriptedDevice>> ScriptedDevices::Made(const std::string& deviceID) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_made.find(deviceID);
    return found != m_made.end() ? found->second : std::vector<std::weak_ptr<ScriptedDevice>>{};
}

int ScriptedDevices::Releases(const std::string& deviceID) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_releases.find(deviceID);
    return found != m_releases.end() ? found->second : 0;
}

void ScriptedDevices::NoteRelease(const std::string& deviceID) {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_releases[deviceID];
}

void ScriptedDevices::NoteDestroyed(const std::string& deviceID) {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_destroyed[deviceID];
    m_condition.notify_all();
}

// Compares totals instead of checking pointers: with two clients made and one destroyed it waits
// for the second. An id for which no client was made counts as gone at once. Gives up after 10
// seconds.
bool ScriptedDevices::WaitGone(const std::string& deviceID) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return WaitUntil(m_condition, lock, [&] {
        const auto made = m_made.find(deviceID);
        const auto destroyed = m_destroyed.find(deviceID);
        const std::size_t madeCount = made != m_made.end() ? made->second.size() : 0;
        return (destroyed != m_destroyed.end() ? destroyed->second : 0) >= madeCount;
    }, std::chrono::seconds(10));
}

// Total over all ids; a refused id does not add to it.
std::size_t ScriptedDevices::MadeCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_madeCount;
}

std::vector<Device::DeviceConnectRequest> ScriptedDevices::Connects(const std::string& deviceID) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_connects.find(deviceID);
    return found != m_connects.end() ? found->second : std::vector<Device::DeviceConnectRequest>{};
}

std::vector<std::string> ScriptedDevices::PeriodRequests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_periodRequests;
}

// Counts requests of all devices since the registry was made, not since the last wait, so a test
// adds its new requests to those already seen.
bool ScriptedDevices::WaitPeriodRequests(std::size_t count) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return WaitUntil(m_condition, lock, [&] { return m_periodRequests.size() >= count; }, std::chrono::seconds(10));
}

// Answers on the caller's thread, with each device's script as it stands now. Without a
// recordingStart the start is 0, not an error as in the posted answer.
void ScriptedDevices::AnswerHeldPeriods() {
    std::vector<std::pair<std::string, ResponseHandler>> held;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Taken out under the lock and answered outside it, because ScriptOf locks the same mutex
        // and a callback may lead back into the registry. The swap also means that no held request
        // is answered twice.
        held.swap(m_heldPeriods);
    }
    for (const auto& [deviceID, callback] : held) {
        auto response = std::make_shared<Device::DeviceGetRecordingPeriodResponse>();
        response->startTime = ScriptOf(deviceID).recordingStart.value_or(0);
        if (callback) {
            callback(response);
        }
    }
}

void ScriptedDevices::NoteConnect(const Device::DeviceConnectRequest& request) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_connects[request.deviceID].push_back(request);
}

// The id and the held callback are stored under one lock before the notification, so a test woken
// by WaitPeriodRequests can call AnswerHeldPeriods straight away and find the callback there.
void ScriptedDevices::NotePeriod(const std::string& deviceID, ResponseHandler held) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_periodRequests.push_back(deviceID);
    if (held) {
        m_heldPeriods.emplace_back(deviceID, std::move(held));
    }
    m_condition.notify_all();
}

// ---- events ----------------------------------------------------------------------------------

EventHandler EventRecorder::Handler() {
    // Captures the shared state rather than the recorder, so a handler the service still holds
    // stays usable after the recorder is gone.
    return [state = m_state](const std::shared_ptr<EventBase>& event) {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->events.push_back(event);
        state->condition.notify_all();
    };
}

std::vector<std::shared_ptr<EventBase>> EventRecorder::TakeEvents() {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    std::vector<std::shared_ptr<EventBase>> events;
    events.swap(m_state->events);
    return events;
}

// TakeEvents has let go of the mutex before the loop runs, which matters because Describe locks it
// again through name.
std::vector<std::string> EventRecorder::Take() {
    std::vector<std::string> lines;
    for (const auto& event : TakeEvents()) {
        lines.push_back(Describe(*event));
    }
    return lines;
}

// Takes out the oldest event of the type, including one that came before the call, and leaves the
// others in order: from A, B, B a wait for B leaves A, B. Null when the bound passes.
std::shared_ptr<EventBase> EventRecorder::WaitFor(int typeId, std::chrono::milliseconds bound) {
    std::unique_lock<std::mutex> lock(m_state->mutex);
    std::shared_ptr<EventBase> found;
    WaitUntil(m_state->condition, lock, [&] {
        for (auto it = m_state->events.begin(); it != m_state->events.end(); ++it) {
            if ((*it)->EventTypeId() == typeId) {
                found = *it;
                // Erasing invalidates the iterator, so the search returns immediately afterwards.
                m_state->events.erase(it);
                return true;
            }
        }
        return false;
    }, bound);
    return found;
}

// Gives an id a readable name for Describe, which uses it for saved groups and group mappings.
// Other ids are printed as they are.
void EventRecorder::Alias(const std::string& id, const std::string& name) {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->aliases[id] = name;
}

std::string EventRecorder::name(const std::string& id) const {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    const auto found = m_state->aliases.find(id);
    return found != m_state->aliases.end() ? found->second : id;
}

// Makes one comparable line of an event: the type number, then a space and the payload. The type
// number decides the cast, so each case must cast to the class whose TypeId it names.
std::string EventRecorder::Describe(const EventBase& event) const {
    std::string payload;
    switch (event.EventTypeId()) {
    case SaveUserGroupEvent::TypeId:
        payload = static_cast<const SaveUserGroupEvent&>(event).userGroup.userGroupID;
        break;
    case RemoveUserGroupsEvent::TypeId:
        payload = Join(static_cast<const RemoveUserGroupsEvent&>(event).userGroupIDs);
        break;
    case SaveUserEvent::TypeId:
        payload = static_cast<const SaveUserEvent&>(event).user.userID;
        break;
    case RemoveUsersEvent::TypeId:
        payload = Join(static_cast<const RemoveUsersEvent&>(event).userIDs);
        break;
    case SaveLayoutEvent::TypeId:
        payload = static_cast<const SaveLayoutEvent&>(event).layout.layoutID;
        break;
    case RemoveLayoutsEvent::TypeId:
        payload = Join(static_cast<const RemoveLayoutsEvent&>(event).layoutIDs);
        break;
    case SaveSequenceLayoutEvent::TypeId: {
        const SequenceLayout& sequence = static_cast<const SaveSequenceLayoutEvent&>(event).sequenceLayout;
        std::vector<std::string> layouts;
        for (const SequenceLayoutItem& item : sequence.sequenceLayoutItems) {
            layouts.push_back(item.layoutID);
        }
        // The layouts follow in sequence order: sequence S with items L1 and L2 gives "S(L1,L2)".
        payload = sequence.sequenceLayoutID + "(" + Join(layouts) + ")";
        break;
    }
    case RemoveSequenceLayoutsEvent::TypeId:
        payload = Join(static_cast<const RemoveSequenceLayoutsEvent&>(event).sequenceLayoutIDs);
        break;
    case SaveWebpageEvent::TypeId:
        payload = static_cast<const SaveWebpageEvent&>(event).webpage.webpageID;
        break;
    case RemoveWebpagesEvent::TypeId:
        payload = Join(static_cast<const RemoveWebpagesEvent&>(event).webpageIDs);
        break;
    case AddDeviceEvent::TypeId: {
        const auto& added = static_cast<const AddDeviceEvent&>(event);
        payload = added.device.deviceID + " status " + std::to_string(added.deviceStatus.status);
        break;
    }
    case RemoveDevicesEvent::TypeId:
        payload = Join(static_cast<const RemoveDevicesEvent&>(event).deviceIDs);
        break;
    case SaveBookmarkEvent::TypeId:
        payload = static_cast<const SaveBookmarkEvent&>(event).bookmark.bookmarkID;
        break;
    case RemoveBookmarksEvent::TypeId:
        payload = Join(static_cast<const RemoveBookmarksEvent&>(event).bookmarkIDs);
        break;
    case SaveEventRuleEvent::TypeId:
        payload = static_cast<const SaveEventRuleEvent&>(event).eventRule.eventRuleID;
        break;
    case RemoveEventRulesEvent::TypeId:
        payload = Join(static_cast<const RemoveEventRulesEvent&>(event).eventRuleIDs);
        break;
    case SaveChannelsEvent::TypeId: {
        std::vector<std::string> channels;
        for (const auto& channel : static_cast<const SaveChannelsEvent&>(event).channels) {
            channels.push_back(channel.deviceID + "_" + channel.channelID);
        }
        payload = Join(channels);
        break;
    }
    // Both events carry a device list, so they share this branch and the type is tested again to
    // choose the cast.
    case SaveDevicesCredentialEvent::TypeId:
    case UpdateDevicesEvent::TypeId: {
        const auto& devices = event.EventTypeId() == UpdateDevicesEvent::TypeId
                                  ? static_cast<const UpdateDevicesEvent&>(event).devices
                                  : static_cast<const SaveDevicesCredentialEvent&>(event).devices;
        std::vector<std::string> ids;
        for (const auto& device : devices) {
            ids.push_back(device.deviceID);
        }
        payload = Join(ids);
        break;
    }
    case SaveGroupEvent::TypeId:
        payload = name(static_cast<const SaveGroupEvent&>(event).group.groupID);
        break;
    case RemoveGroupsEvent::TypeId:
        // Raw ids here, without aliases, unlike the other group events.
        payload = Join(static_cast<const RemoveGroupsEvent&>(event).groupIDs);
        break;
    case AddGroupMappingEvent::TypeId: {
        const auto& added = static_cast<const AddGroupMappingEvent&>(event);
        std::vector<std::string> items;
        for (const auto& item : added.items) {
            items.push_back(item.id);
        }
        payload = name(added.groupID) + ": " + Join(items);
        break;
    }
    case RemoveGroupMappingEvent::TypeId: {
        const auto& removed = static_cast<const RemoveGroupMappingEvent&>(event);
        payload = name(removed.groupID) + ": " + Join(removed.itemIDs);
        break;
    }
    case UpdateGroupMappingEvent::TypeId: {
        const auto& moved = static_cast<const UpdateGroupMappingEvent&>(event);
        // A move of items 5 and 6 from group a to group b reads "a>b: 5,6", with aliases in place
        // of the group ids where they are set.
        payload = name(moved.fromGroupID) + ">" + name(moved.toGroupID) + ": " + Join(moved.itemIDs);
        break;
    }
    case SaveLayoutsEvent::TypeId: {
        std::vector<std::string> layouts;
        for (const auto& [layoutID, layout] : static_cast<const SaveLayoutsEvent&>(event).layouts) {
            // The number in brackets is the count of items, so a layout L1 with four items reads
            // "L1(4)".
            layouts.push_back(layoutID + "(" + std::to_string(layout.layoutItems.size()) + ")");
        }
        payload = Join(layouts);
        break;
    }
    default:
        break;
    }
    const std::string id = std::to_string(event.EventTypeId());
    // Types without a case above, and events with an empty payload, give the number alone, with no
    // trailing space.
    return payload.empty() ? id : id + " " + payload;
}

// ---- the engine ------------------------------------------------------------------------------

const std::string ServiceRequestsTest::kPassword = "Op3rator!pass";

// Clears what an earlier run may have left, so each test begins with an empty data folder.
void ServiceRequestsTest::SetUp() {
    QDir(DataFolder()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(DataFolder()));
}

void ServiceRequestsTest::TearDown() {
    // The engine has to be stopped before its folder is removed from under it.
    StopService();
    QDir(DataFolder()).removeRecursively();
}

// Leaves the service started but neither set up nor logged in; SetUpService and LogIn follow in
// that order. On a folder that was set up before, LogIn alone is enough.
void ServiceRequestsTest::StartService() {
    CoreService::Options options;
    options.clock = m_clock;
    options.deviceClientFactory = m_devices->Factory();
    m_service = std::make_shared<CoreService>(std::move(options));
    m_service->Start();
}

// Does nothing when no service is running, so a test may stop it early and TearDown can still call
// this.
void ServiceRequestsTest::StopService() {
    if (m_service) {
        m_service->Stop();
        m_service.reset();
    }
}

// Issued directly and not through Call, which would add the administrator's id and the round trips
// of Drain before any login.
void ServiceRequestsTest::SetUpService() {
    auto setup = std::make_shared<SetupServiceRequest>();
    setup->password = kPassword;
    AnswerWaiter waiter;
    m_service->SetupService(setup, waiter.Handler());
    const auto answer = waiter.Wait();
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->errorCode, NoError);
}

// Logs in, then starts the event service with m_events as its receiver. Returns the full view sent
// at the start, or null when the login fails or the event does not arrive.
std::shared_ptr<FullInfoEvent> ServiceRequestsTest::LogIn() {
    auto login = std::make_shared<LoginRequest>();
    login->userID = "admin";
    login->password = kPassword;
    AnswerWaiter waiter;
    m_service->Login(login, waiter.Handler());
    const auto answer = waiter.Wait();
    EXPECT_TRUE(answer && answer->errorCode == NoError);
    if (!answer || answer->errorCode != NoError) {
        return nullptr;
    }
    auto start = std::make_shared<StartEventServiceRequest>();
    start->eventHandler = m_events.Handler();
    EXPECT_EQ(Call(&ICoreService::StartEventService, start)->errorCode, NoError);
    return std::static_pointer_cast<FullInfoEvent>(m_events.WaitFor(FullInfoEvent::TypeId));
}

// Sends the request as admin, overwriting any userID it had. After the answer it drains the
// service, so the events the request caused can be taken as soon as this returns.
std::shared_ptr<ResponseBase> ServiceRequestsTest::Call(Operation operation,
                                                        const std::shared_ptr<RequestBase>& request) {
    request->userID = "admin";
    AnswerWaiter waiter;
    ((*m_service).*operation)(request, waiter.Handler());
    std::shared_ptr<ResponseBase> answer = waiter.Wait();
    EXPECT_TRUE(answer) << "no answer";
    Drain();
    // Callers dereference the result directly, so a missing answer becomes an empty response; the
    // expectation above has already failed the test.
    return answer ? answer : std::make_shared<ResponseBase>();
}

// For preparatory steps: expects success and throws away the recorded events, so that the next
// Take shows just what the test does afterwards.
void ServiceRequestsTest::Do(Operation operation, const std::shared_ptr<RequestBase>& request) {
    EXPECT_EQ(Call(operation, request)->errorCode, NoError);
    m_events.TakeEvents();
}

void ServiceRequestsTest::Drain() {
    // A body's events are queued before the body ends; the first round trip waits for the
    // end of the body, the second for the events queued by then.
    for (int round = 0; round < 2; ++round) {
        auto barrier = std::make_shared<RequestBase>();
        barrier->userID = "admin";
        AnswerWaiter waiter;
        // Sent directly, since Call itself ends in Drain and would recurse without end. Any answer
        // will do; its error code is not looked at.
        m_service->GetEventRule(barrier, waiter.Handler());
        EXPECT_TRUE(waiter.Wait());
    }
}

// Starts the event service again for the user already logged in, which yields a new FullInfoEvent
// to compare with the earlier view.
std::shared_ptr<FullInfoEvent> ServiceRequestsTest::FullInfo() {
    auto start = std::make_shared<StartEventServiceRequest>();
    start->eventHandler = m_events.Handler();
    EXPECT_EQ(Call(&ICoreService::StartEventService, start)->errorCode, NoError);
    return std::static_pointer_cast<FullInfoEvent>(m_events.WaitFor(FullInfoEvent::TypeId));
}

// Runs the statement on the database file in the data folder, past the service, so a test can
// compare stored rows with what the service answers.
std::string ServiceRequestsTest::Sql(const std::string& statement) const {
    return Sqlite(DataFolder() + "/management.sqlite", QString::fromStdString(statement));
}

} // namespace Vantora::Test
