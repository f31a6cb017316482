#pragma once

#include "IEventStatusDispatcher.h"
#include "Simulator.h"
#include "ThreadPool.h"
#include "VxapiDeviceClient.h"
#include "VxapiDeviceClientImpl.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// A device client connected to the recorder simulator, for the device operations' tests.
namespace Vantora::Test {

constexpr auto kOperationBound = std::chrono::seconds(30);

// The answers of one operation, with a bounded wait for them.
class AnswerBox {
public:
    ResponseHandler Handler() {
        return [this](const std::shared_ptr<ResponseBase>& response) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_answers.push_back(response);
            m_changed.notify_all();
        };
    }
    // The first answer, or null when none came within the bound.
    std::shared_ptr<ResponseBase> Wait(std::chrono::seconds bound = kOperationBound) {
        std::unique_lock<std::mutex> lock(m_mutex);
        WaitUntil(m_changed, lock, [this] { return !m_answers.empty(); }, bound);
        return m_answers.empty() ? nullptr : m_answers.front();
    }
    // True when at least `count` answers came within the bound.
    bool WaitFor(std::size_t count, std::chrono::seconds bound = kOperationBound) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return WaitUntil(m_changed, lock, [&] { return m_answers.size() >= count; }, bound);
    }
    std::size_t Count() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_answers.size();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::shared_ptr<ResponseBase>> m_answers;
};

// Reads "AlarmOutput.<n>=On|Off" lines of an event part into the client's alarm-output
// handler: the event-stream readers of the client are built elsewhere.
class AlarmOutputLineDispatcher : public Device::IEventStatusDispatcher {
public:
    explicit AlarmOutputLineDispatcher(std::shared_ptr<AnswerBox> parts)
        : Device::IEventStatusDispatcher("[test] "), m_parts(std::move(parts)) {}
    void ParseNewEvent(const std::string& body) override {
        parse(body);
        // Counted once the part is read, so that a test waiting on it sees its effect.
        m_parts->Handler()(std::make_shared<ResponseBase>());
    }

private:
    void parse(const std::string& body) {
        std::size_t start = 0;
        while (start < body.size()) {
            auto end = body.find('\n', start);
            if (end == std::string::npos) {
                end = body.size();
            }
            std::string line = body.substr(start, end - start);
            start = end + 1;
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            const auto eq = line.find('=');
            if (line.rfind("AlarmOutput.", 0) != 0 || eq == std::string::npos || !m_alarmOutputStatusHandler) {
                continue;
            }
            m_alarmOutputStatusHandler(line.substr(12, eq - 12), line.substr(eq + 1) == "On");
        }
    }
    std::shared_ptr<AnswerBox> m_parts;
};

class OperationHarness {
public:
    explicit OperationHarness(RecorderSim::SimConfig config = {}) : m_devicePool(4), m_streamPool(1) {
        config.clock = [] { return std::chrono::system_clock::from_time_t(1714521600); }; // 2024-05-01
        sim = std::make_unique<RecorderSim::Simulator>(std::move(config));
        std::string error;
        started = sim->Start(&error);
        EXPECT_TRUE(started) << error;
        m_devicePool.Start();
        m_streamPool.Start();
        client = std::make_shared<Device::VxapiDeviceClient>(m_devicePool.ioContext(), m_streamPool.ioContext(),
                                                             "dev-ops", nullptr, 3600, false);
        client->impl()->SetEventDispatcherFactory([parts = eventParts](bool, const std::string&) {
            return std::make_shared<AlarmOutputLineDispatcher>(parts);
        });
        client->SetDeviceEventHandler([](const std::shared_ptr<Device::DeviceEventBase>&) {});
    }
    ~OperationHarness() {
        client->Release();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!client->IsReleased() && std::chrono::steady_clock::now() < until) {
            std::this_thread::yield();
        }
        client.reset();
        m_devicePool.Stop();
        m_streamPool.Stop();
        sim->Stop();
    }
    OperationHarness(const OperationHarness&) = delete;
    OperationHarness& operator=(const OperationHarness&) = delete;

    // Connects and waits until the event stream is open, so that the request log is settled.
    bool Connect() {
        auto request = std::make_shared<Device::DeviceConnectRequest>();
        request->deviceID = "dev-ops";
        request->connectInfo.host = "127.0.0.1";
        request->connectInfo.port = sim->port();
        request->connectInfo.user = "admin";
        request->connectInfo.password = "sim-password";
        AnswerBox answer;
        client->DeviceConnect(request, answer.Handler());
        const auto response = answer.Wait();
        if (!response || response->errorCode != NoError) {
            ADD_FAILURE() << "connect failed: " << (response ? static_cast<int>(response->errorCode) : -1);
            return false;
        }
        return sim->waitForEventStreams(1, kOperationBound);
    }

    // Runs one operation of the device interface and waits for its first answer.
    template <typename Request>
    std::shared_ptr<ResponseBase> Call(void (Device::IDeviceClient::*operation)(const std::shared_ptr<RequestBase>&,
                                                                                 const ResponseHandler&),
                                       const std::shared_ptr<Request>& request,
                                       std::chrono::seconds bound = kOperationBound) {
        auto box = std::make_shared<AnswerBox>();
        boxes.push_back(box);
        (static_cast<Device::IDeviceClient&>(*client).*operation)(request, box->Handler());
        return box->Wait(bound);
    }

    // Targets the device answered (or failed) after the log was last cleared, challenges left out.
    std::vector<std::string> Targets() const {
        std::vector<std::string> out;
        for (const auto& record : sim->requests()) {
            if (record.authorised) {
                out.push_back(record.target);
            }
        }
        return out;
    }

    // One answer per event-stream part the client has read.
    std::shared_ptr<AnswerBox> eventParts = std::make_shared<AnswerBox>();
    std::unique_ptr<RecorderSim::Simulator> sim;
    std::shared_ptr<Device::VxapiDeviceClient> client;
    std::vector<std::shared_ptr<AnswerBox>> boxes;
    bool started = false;

private:
    Library::ThreadPool m_devicePool;
    Library::ThreadPool m_streamPool;
};

} // namespace Vantora::Test
