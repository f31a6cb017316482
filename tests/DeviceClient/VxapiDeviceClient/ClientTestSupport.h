#pragma once

#include "DeviceStatusEvents.h"
#include "ScriptedTcpPeer.h"
#include "Simulator.h"
#include "ThreadPool.h"
#include "VxapiDeviceClient.h"
#include "VxapiDeviceClientImpl.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Vantora::Test {

constexpr const char* kDeviceId = "0f4c9a52-6a4e-4c1f-9b1e-3d1f0a7e5c21";
constexpr const char* kSimUser = "admin";
constexpr const char* kSimPassword = "sim-password";
constexpr auto kBound = std::chrono::seconds(30);

// Whatever arrives through one callback or handler, in order, with bounded waits.
template <typename T>
class Inbox {
public:
    void Add(const T& item) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.push_back(item);
        m_changed.notify_all();
    }
    bool WaitFor(std::size_t count, std::chrono::seconds bound = kBound) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return WaitUntil(m_changed, lock, [&] { return m_items.size() >= count; }, bound);
    }
    std::vector<T> Items() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_items;
    }
    std::size_t Size() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_items.size();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<T> m_items;
};

using Answers = Inbox<std::shared_ptr<ResponseBase>>;
using Events = Inbox<std::shared_ptr<Device::DeviceEventBase>>;

inline ResponseHandler Into(const std::shared_ptr<Answers>& answers) {
    return [answers](const std::shared_ptr<ResponseBase>& response) { answers->Add(response); };
}

inline std::shared_ptr<Device::DeviceStatusEvent> AsStatusEvent(const std::shared_ptr<Device::DeviceEventBase>& e) {
    return std::dynamic_pointer_cast<Device::DeviceStatusEvent>(e);
}

// A simulated recorder on a free loopback port.
inline std::unique_ptr<RecorderSim::Simulator> StartRecorder(RecorderSim::SimConfig config = {}) {
    config.clock = [] { return std::chrono::system_clock::from_time_t(1614834367); };
    auto sim = std::make_unique<RecorderSim::Simulator>(std::move(config));
    std::string error;
    EXPECT_TRUE(sim->Start(&error)) << error;
    return sim;
}

inline std::string Cgi(const std::string& cgi, const std::string& submenu, const std::string& action = "view") {
    return "/qjx-cgi/" + cgi + ".cgi?msubmenu=" + submenu + "&action=" + action;
}

// Registration of the simulator by address.
inline Device::DeviceConnectInfo SimConnectInfo(const RecorderSim::Simulator& sim, bool tls = false) {
    Device::DeviceConnectInfo info;
    info.connectionType = Device::StaticIp;
    info.host = "127.0.0.1";
    info.port = sim.port();
    info.isSSL = tls;
    info.sslPort = tls ? sim.tlsPort() : 443;
    info.user = kSimUser;
    info.password = kSimPassword;
    return info;
}

// A device client on its own device pool, with its events collected. The keep-alive period
// defaults to an hour, so that only the tests that drive it see cycles.
class ClientHarness {
public:
    explicit ClientHarness(long long keepAliveTime = 3600, bool allowRelay = false,
                           bool installHandler = true)
        : m_devicePool(4), m_streamPool(1) {
        m_devicePool.Start();
        m_streamPool.Start();
        client = std::make_shared<Device::VxapiDeviceClient>(m_devicePool.ioContext(), m_streamPool.ioContext(),
                                                             kDeviceId, nullptr, keepAliveTime, allowRelay);
        if (installHandler) {
            InstallHandler();
        }
    }
    ~ClientHarness() {
        client->Release();
        WaitUntil([this] { return client->IsReleased(); }, std::chrono::seconds(10));
        client.reset();
        m_devicePool.Stop();
        m_streamPool.Stop();
    }
    ClientHarness(const ClientHarness&) = delete;
    ClientHarness& operator=(const ClientHarness&) = delete;

    void InstallHandler() {
        auto events = this->events;
        client->SetDeviceEventHandler([events](const std::shared_ptr<Device::DeviceEventBase>& e) { events->Add(e); });
    }

    Device::VxapiDeviceClientImpl& impl() { return *client->impl(); }

    // Connects and waits for the one answer.
    std::shared_ptr<ResponseBase> Connect(const Device::DeviceConnectInfo& info, bool addingDevice = false) {
        auto request = std::make_shared<Device::DeviceConnectRequest>();
        request->deviceID = kDeviceId;
        request->addingDevice = addingDevice;
        request->connectInfo = info;
        auto answers = std::make_shared<Answers>();
        client->DeviceConnect(request, Into(answers));
        if (!answers->WaitFor(1)) {
            ADD_FAILURE() << "no connect answer";
            return nullptr;
        }
        return answers->Items().front();
    }

    void Disconnect() {
        client->DeviceDisconnect(std::make_shared<Device::DeviceDisconnectRequest>(), nullptr);
    }

    std::shared_ptr<Events> events = std::make_shared<Events>();
    std::shared_ptr<Device::VxapiDeviceClient> client;

private:
    Library::ThreadPool m_devicePool;
    Library::ThreadPool m_streamPool;
};

// Every connect answer but the refusal of a second connect is a DeviceConnectResponse.
inline std::shared_ptr<Device::DeviceConnectResponse> AsConnectResponse(const std::shared_ptr<ResponseBase>& r) {
    return std::static_pointer_cast<Device::DeviceConnectResponse>(r);
}

// A DDNS directory that answers every look-up with `reply` and then closes.
class DdnsDirectoryPeer {
public:
    explicit DdnsDirectoryPeer(std::string reply)
        : m_reply(std::make_shared<std::string>(std::move(reply))),
          m_peer([reply = m_reply](ScriptedTcpPeer::Connection& connection, int) {
              if (!connection.ReadRequest().empty()) {
                  connection.Write(*reply);
              }
              connection.Close();
          }) {}

    DynaraDirectory settings() const {
        DynaraDirectory directory;
        directory.host = "127.0.0.1";
        directory.primaryPort = m_peer.port();
        directory.fallbackPort = m_peer.port();
        directory.timeout = std::chrono::milliseconds(5000);
        return directory;
    }
    int lookups() const { return m_peer.connections(); }

private:
    std::shared_ptr<std::string> m_reply;
    ScriptedTcpPeer m_peer;
};

} // namespace Vantora::Test
