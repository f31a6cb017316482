#pragma once

// A started engine that makes the real device clients, set up and logged in as the
// administrator, beside the project's recorder simulator running as its own process on
// loopback. Tests register the simulated recorder through the service and drive it end to end.
#include "CoreService.h"

#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "ServiceRequestsTestSupport.h"
#include "TestPaths.h"

#include "DeviceRecords.h"
#include "ServiceRecords.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Test {

class RecorderSimService {
public:
    using Options = RecorderSimSetup::Options;

    static inline const std::string& kAdminPassword = RecorderSimSetup::kAdminPassword;
    static inline const std::string& kSimUser = RecorderSimSetup::kSimUser;
    static inline const std::string& kSimPassword = RecorderSimSetup::kSimPassword;

    RecorderSimService() = default;
    ~RecorderSimService() { Stop(); }
    RecorderSimService(const RecorderSimService&) = delete;
    RecorderSimService& operator=(const RecorderSimService&) = delete;

    // Starts the simulator and the engine over an empty data folder, runs the first-run
    // setup, logs the administrator in and starts its event service. False and error() when
    // any step fails.
    bool Start(const Options& options);
    bool Start() { return Start(Options{}); }
    // Stops the engine, then the simulator, and empties the data folder. Safe to repeat.
    void Stop();
    // Stops the engine only, runs `whileStopped` (on the data folder as the engine left it),
    // then starts a new engine on it, logs the administrator in and starts its event service.
    bool Restart(const std::function<void()>& whileStopped = {});
    const std::string& error() const { return m_error; }

    Core::CoreService& service() { return *m_service; }
    const std::shared_ptr<Core::CoreService>& engine() const { return m_service; }
    // The logged-in user: requests carry it as their userID.
    static const std::string& userID();
    // Every event the service sent the logged-in user.
    EventRecorder& events() { return m_events; }
    RecorderSimProcess& recorder() { return m_recorder; }

    // How the service reaches the simulated recorder.
    Device::DeviceConnectInfo ConnectInfo() const;
    // Registers the simulated recorder through AddDevice and waits, with the bound, until it
    // is connected and stored. Returns its new device id; empty (and error()) on failure.
    std::string AddRecorder(std::chrono::milliseconds bound = std::chrono::seconds(60));

    // Issues the request as the logged-in user and waits, with the bound, for its one answer
    // (null when none came).
    std::shared_ptr<ResponseBase> Call(Operation operation, const std::shared_ptr<RequestBase>& request,
                                       std::chrono::milliseconds bound = std::chrono::seconds(30));

    // The simulator's RTSP sessions open now; -1 when it does not answer.
    long long RtspSessionCount();
    // Waits, with the bound, until exactly `count` RTSP sessions are open.
    bool WaitForRtspSessions(std::size_t count, std::chrono::milliseconds bound = std::chrono::seconds(30));
    // The simulator's HTTP request log ("#<conn> <http|https> <METHOD> <target> <auth|noauth> <outcome>").
    std::vector<std::string> RequestLog() const { return m_recorder.RequestLog(); }

private:
    bool fail(const std::string& text);
    // Starts the engine on the data folder (with the first-run setup when asked), logs in and
    // starts the event service.
    bool startEngine(bool setup);

    TempDir m_dir;
    RecorderSimProcess m_recorder;
    EventRecorder m_events;
    std::shared_ptr<Core::CoreService> m_service;
    std::string m_error;
};

} // namespace Vantora::Test
