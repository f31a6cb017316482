#pragma once

// Scripted device clients that also behave as a connected client does towards the service:
// they keep the device-event handler the service installs, send scripted device events up
// from the device pool's threads, and note the disconnects the service asks for.
#include "ServiceRequestsTestSupport.h"

#include "DeviceEventBase.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <condition_variable>
#include <string>
#include <vector>

namespace Vantora::Test {

class EventingDevices;

class EventingDevice : public ScriptedDevice {
public:
    EventingDevice(boost::asio::io_context& context, const std::string& deviceID,
                   std::shared_ptr<ScriptedDevices> scripts, std::shared_ptr<EventingDevices> devices);

    void SetDeviceEventHandler(const Device::DeviceEventHandler& handler) override;
    void DeviceConnect(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceDisconnect(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;

    // Sends the events up in this order, each from whichever device-pool thread is free, as
    // a client's event stream and keep-alive do; one at a time, so the order is the given one.
    void Emit(std::vector<std::shared_ptr<Device::DeviceEventBase>> events);
    // The handler the service installed, for a test that sends events up from threads of
    // its own as fast as they go.
    Device::DeviceEventHandler Handler();

private:
    void emitNext();

    boost::asio::io_context& m_context;
    std::string m_deviceID;
    std::weak_ptr<EventingDevices> m_devices;
    std::mutex m_mutex;
    Device::DeviceEventHandler m_handler;
    std::deque<std::shared_ptr<Device::DeviceEventBase>> m_pending;
};

// The clients made, by device id, and the disconnects they were asked for.
class EventingDevices : public std::enable_shared_from_this<EventingDevices> {
public:
    explicit EventingDevices(std::shared_ptr<ScriptedDevices> scripts) : m_scripts(std::move(scripts)) {}

    Core::CoreService::DeviceClientFactory Factory();
    // The latest client made for the id; null when none lives.
    std::shared_ptr<EventingDevice> Client(const std::string& deviceID) const;
    int Disconnects(const std::string& deviceID) const;
    // The device's connects wait until the test answers them with the script.
    void HoldConnects(const std::string& deviceID);
    // Waits, with a bound, for a held connect of the device.
    bool WaitHeldConnect(const std::string& deviceID) const;
    // Answers the held connects of the device now, on the caller's thread.
    void AnswerHeldConnects(const std::string& deviceID);

    void NoteDisconnect(const std::string& deviceID);
    // False when the device's connects are not held; the callback is kept otherwise.
    bool HoldConnect(const std::string& deviceID, const ResponseHandler& callback);

private:
    std::shared_ptr<ScriptedDevices> m_scripts;
    mutable std::mutex m_mutex;
    std::map<std::string, std::weak_ptr<EventingDevice>> m_clients;
    std::map<std::string, int> m_disconnects;
    mutable std::condition_variable m_condition;
    std::set<std::string> m_holding;
    std::map<std::string, std::vector<ResponseHandler>> m_held;
};

// The engine of ServiceRequestsTest over eventing clients, set up and logged in.
class EventingServiceTest : public ServiceRequestsTest {
protected:
    void StartEventingService();
    // Registers a recorder of that many channels through AddDevice; its events are dropped.
    void AddRecorder(const std::string& deviceID, const std::string& mac, int channels);

    std::shared_ptr<EventingDevices> m_eventing = std::make_shared<EventingDevices>(m_devices);
};

} // namespace Vantora::Test
