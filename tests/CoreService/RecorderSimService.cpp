/*
 * Runs one engine against a simulated recorder and turns each step into a result a test can check.
 * Start brings up the simulator, then an empty data folder, then the engine; Restart replaces just
 * the engine and keeps the folder and simulator. Requests go out through Call, which blocks for
 * the answer, while the service's events gather in m_events. Failed steps leave their text in
 * m_error, and Stop does the clean-up.
 */
#include "RecorderSimService.h"

#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <QDir>

#include <cstdlib>

namespace Vantora::Test {

using namespace Vantora::Core;

const std::string& RecorderSimService::userID() {
    return RecorderSimSetup::kAdminID;
}

bool RecorderSimService::fail(const std::string& text) {
    m_error = text;
    return false;
}

bool RecorderSimService::Start(const Options& options) {
    std::string error;
    if (!RecorderSimSetup::StartRecorder(m_recorder, m_dir, options, error)) {
        return fail(error);
    }

    QDir(DataFolder()).removeRecursively();
    if (!QDir().mkpath(DataFolder())) {
        return fail("cannot make the data folder");
    }
    return startEngine(true);
}

bool RecorderSimService::Restart(const std::function<void()>& whileStopped) {
    if (!m_service) {
        return fail("the service is not started");
    }
    // The old engine is stopped and let go before the callback runs, so the callback finds the
    // data folder without a running engine on it.
    m_service->Stop();
    m_service.reset();
    if (whileStopped) {
        whileStopped();
    }
    // The folder already holds the first-run setup, so the new engine goes straight to the login.
    return startEngine(false);
}

bool RecorderSimService::startEngine(bool setup) {
    CoreService::Options serviceOptions;
    serviceOptions.deviceClientFactory = CoreService::VxapiDeviceClientFactory();
    m_service = std::make_shared<CoreService>(std::move(serviceOptions));
    m_service->Start();

    std::shared_ptr<ResponseBase> answer;
    if (setup) {
        answer = Call(&ICoreService::SetupService, RecorderSimSetup::SetupRequest());
        if (!answer || answer->errorCode != NoError) {
            return fail("the first-run setup failed");
        }
    }
    answer = Call(&ICoreService::Login, RecorderSimSetup::AdminLogin());
    if (!answer || answer->errorCode != NoError) {
        return fail("the administrator's login failed");
    }
    // Without this, a FullInfoEvent left from before a restart could satisfy the wait below.
    m_events.TakeEvents(); // a former engine's
    auto start = std::make_shared<StartEventServiceRequest>();
    start->eventHandler = m_events.Handler();
    answer = Call(&ICoreService::StartEventService, start);
    if (!answer || answer->errorCode != NoError || !m_events.WaitFor(FullInfoEvent::TypeId)) {
        return fail("the event service did not start");
    }
    return true;
}

void RecorderSimService::Stop() {
    if (m_service) {
        m_service->Stop();
        m_service.reset();
        QDir(DataFolder()).removeRecursively();
    }
    m_recorder.Stop();
}

Device::DeviceConnectInfo RecorderSimService::ConnectInfo() const {
    return RecorderSimSetup::ConnectInfo(m_recorder);
}

// The bound applies to the answer and to the event separately, so the default of 60 seconds can
// add up to 120. The wait takes the AddDeviceEvent out of events().
std::string RecorderSimService::AddRecorder(std::chrono::milliseconds bound) {
    if (!m_service) {
        fail("the service is not started");
        return {};
    }
    auto add = RecorderSimSetup::AddRecorderRequest(m_recorder);
    const auto answer = Call(&ICoreService::AddDevice, add, bound);
    if (!answer) {
        fail("AddDevice was not answered");
        return {};
    }
    if (answer->errorCode != NoError) {
        fail("AddDevice answered " + std::to_string(answer->errorCode));
        return {};
    }
    // The answer comes before the device's event: wait for it so that the stored record
    // and the user's view agree when the test goes on.
    if (!m_events.WaitFor(AddDeviceEvent::TypeId, bound)) {
        fail("no AddDevice event");
        return {};
    }
    return add->deviceID;
}

std::shared_ptr<ResponseBase> RecorderSimService::Call(Operation operation,
                                                       const std::shared_ptr<RequestBase>& request,
                                                       std::chrono::milliseconds bound) {
    if (!m_service) {
        return nullptr;
    }
    request->userID = userID();
    AnswerWaiter waiter;
    ((*m_service).*operation)(request, waiter.Handler());
    return waiter.Wait(bound);
}

// Accepts a whole number after the prefix and nothing behind it: "OK 3" gives 3, "OK 3x" gives -1.
long long RecorderSimService::RtspSessionCount() {
    const std::string answer = m_recorder.Control("rtsp-sessions");
    if (answer.rfind("OK ", 0) != 0) {
        return -1;
    }
    char* end = nullptr;
    const long long count = std::strtoll(answer.c_str() + 3, &end, 10);
    return end && *end == '\0' ? count : -1;
}

// The control call waits five seconds longer than the simulator does, leaving time for its reply:
// a bound of 30 seconds sends 30000 and waits up to 35 seconds.
bool RecorderSimService::WaitForRtspSessions(std::size_t count, std::chrono::milliseconds bound) {
    return m_recorder.Control("wait-rtsp-sessions " + std::to_string(count) + " " + std::to_string(bound.count()),
                              bound + std::chrono::seconds(5)) == "OK";
}

} // namespace Vantora::Test
