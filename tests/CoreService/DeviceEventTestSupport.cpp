/*
 * Adds events, counted disconnects and held connects to scripted devices, and starts an engine
 * that uses them. The engine's factory call creates each EventingDevice and registers it with
 * EventingDevices, which then serves as the meeting point: devices report connects and disconnects
 * to it, and the test waits on it or releases held answers. Devices and registry refer to each
 * other weakly, so neither keeps the other alive.
 */
#include "DeviceEventTestSupport.h"

#include "WaitUntil.h"

#include <boost/asio/post.hpp>

namespace Vantora::Test {

using namespace Vantora::Core;

EventingDevice::EventingDevice(boost::asio::io_context& context, const std::string& deviceID,
                               std::shared_ptr<ScriptedDevices> scripts, std::shared_ptr<EventingDevices> devices)
    : ScriptedDevice(context, deviceID, std::move(scripts)), m_context(context), m_deviceID(deviceID),
      m_devices(devices) {}

void EventingDevice::SetDeviceEventHandler(const Device::DeviceEventHandler& handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handler = handler;
}

void EventingDevice::DeviceConnect(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    const auto devices = m_devices.lock();
    // A held connect gets no answer until AnswerHeldConnects; otherwise the scripted device
    // answers it.
    if (devices && devices->HoldConnect(m_deviceID, callback)) {
        return;
    }
    ScriptedDevice::DeviceConnect(request, callback);
}

void EventingDevice::DeviceDisconnect(const std::shared_ptr<RequestBase>&, const ResponseHandler& callback) {
    if (const auto devices = m_devices.lock()) {
        // Counted before the answer is posted, so a test that has seen the answer also finds the
        // count.
        devices->NoteDisconnect(m_deviceID);
    }
    boost::asio::post(m_context, [callback] {
        if (callback) {
            callback(std::make_shared<ResponseBase>());
        }
    });
}

void EventingDevice::Emit(std::vector<std::shared_ptr<Device::DeviceEventBase>> events) {
    std::size_t count = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto& event : events) {
            m_pending.push_back(std::move(event));
        }
        // Moving the pointers out leaves the vector's size unchanged, so this is still the number
        // queued.
        count = events.size();
    }
    // One job per event on the pool: several threads deliver, but each takes the next event
    // under the lock and hands it up before letting go.
    const std::weak_ptr<DummyDevice> weak = weak_from_this();
    // A job is not bound to a particular event; it takes the front of the queue, so order holds
    // whichever thread runs first. The weak reference turns jobs for a destroyed device into
    // no-ops.
    for (std::size_t i = 0; i < count; ++i) {
        boost::asio::post(m_context, [weak] {
            if (const auto self = weak.lock()) {
                static_cast<EventingDevice&>(*self).emitNext();
            }
        });
    }
}

Device::DeviceEventHandler EventingDevice::Handler() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_handler;
}

void EventingDevice::emitNext() {
    // The lock stays held during the handler, so one event is finished before the next begins. In
    // return, the handler must not call Emit, Handler or SetDeviceEventHandler on this device, as
    // the mutex is not recursive. Without a handler the event is removed and lost.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pending.empty()) {
        return;
    }
    const auto event = m_pending.front();
    m_pending.pop_front();
    if (m_handler) {
        m_handler(event);
    }
}

CoreService::DeviceClientFactory EventingDevices::Factory() {
    // Needs an EventingDevices owned by a shared_ptr; otherwise, or once it is destroyed, the
    // factory returns null.
    return [weak = weak_from_this()](CoreService& service,
                                     const std::string& deviceID) -> std::shared_ptr<Device::BaseDeviceClient> {
        const auto self = weak.lock();
        if (!self) {
            return nullptr;
        }
        auto client = std::make_shared<EventingDevice>(service.deviceIoContext(), deviceID, self->m_scripts, self);
        std::lock_guard<std::mutex> lock(self->m_mutex);
        self->m_clients[deviceID] = client;
        return client;
    };
}

std::shared_ptr<EventingDevice> EventingDevices::Client(const std::string& deviceID) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_clients.find(deviceID);
    // Null as well when the client was made but its owners have since dropped it.
    return found != m_clients.end() ? found->second.lock() : nullptr;
}

int EventingDevices::Disconnects(const std::string& deviceID) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_disconnects.find(deviceID);
    return found != m_disconnects.end() ? found->second : 0;
}

void EventingDevices::HoldConnects(const std::string& deviceID) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_holding.insert(deviceID);
}

bool EventingDevices::HoldConnect(const std::string& deviceID, const ResponseHandler& callback) {
    // Returning true means the callback was taken over and the caller must not answer it.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_holding.count(deviceID) == 0) {
        return false;
    }
    m_held[deviceID].push_back(callback);
    m_condition.notify_all();
    return true;
}

bool EventingDevices::WaitHeldConnect(const std::string& deviceID) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return WaitUntil(m_condition, lock, [&] {
        const auto found = m_held.find(deviceID);
        // The emptiness test matters: AnswerHeldConnects leaves an empty list behind under the id.
        return found != m_held.end() && !found->second.empty();
    }, std::chrono::seconds(10));
}

void EventingDevices::AnswerHeldConnects(const std::string& deviceID) {
    std::vector<ResponseHandler> held;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Taken out under the lock but answered outside it, so a callback may connect again. The
        // id stays in m_holding, so such a connect is held too.
        held.swap(m_held[deviceID]);
    }
    // Read now, not when the connect arrived, so a test can change the script while the connect is
    // held.
    const DeviceScript script = m_scripts->ScriptOf(deviceID);
    for (const ResponseHandler& callback : held) {
        auto response = std::make_shared<Device::DeviceConnectResponse>(script.connected);
        response->errorCode = script.connectResult;
        if (callback) {
            callback(response);
        }
    }
}

void EventingDevices::NoteDisconnect(const std::string& deviceID) {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_disconnects[deviceID];
}

void EventingServiceTest::StartEventingService() {
    CoreService::Options options;
    options.clock = m_clock;
    options.deviceClientFactory = m_eventing->Factory();
    m_service = std::make_shared<CoreService>(std::move(options));
    m_service->Start();
    // An ASSERT inside SetUpService returns from that function alone; the wrapper also stops this
    // one, before the login.
    ASSERT_NO_FATAL_FAILURE(SetUpService());
    ASSERT_TRUE(LogIn());
}

void EventingServiceTest::AddRecorder(const std::string& deviceID, const std::string& mac, int channels) {
    // Scripted ahead of AddDevice, so a connect made while adding finds its result. With channels
    // 8 the third argument's neighbour reads "MQS-8".
    m_devices->Script(deviceID, Connects(NoError, ConnectedRecorder(deviceID, "MQS-" + std::to_string(channels), mac,
                                                                    channels)));
    auto add = std::make_shared<AddDeviceRequest>();
    add->deviceID = deviceID;
    add->connectionInfo.host = "127.0.0.1";
    EXPECT_EQ(Call(&ICoreService::AddDevice, add)->errorCode, NoError);
    // The default group shows by its name in the descriptions.
    for (const auto& event : m_events.TakeEvents()) {
        // The type id is compared first because the static_cast below does no check of its own.
        if (event->EventTypeId() == SaveGroupEvent::TypeId) {
            const Group& group = static_cast<const SaveGroupEvent&>(*event).group;
            m_events.Alias(group.groupID, group.name);
        }
    }
}

} // namespace Vantora::Test
