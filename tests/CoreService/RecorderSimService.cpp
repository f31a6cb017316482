#include "RecorderSimService.h"

#include "RtspTestServer.h"

#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <QDir>
#include <QUuid>

#include <cstdlib>

namespace Vantora::Test {

using namespace Vantora::Core;

const std::string RecorderSimService::kAdminPassword = "Ad1min!pass";
const std::string RecorderSimService::kSimUser = "admin";
const std::string RecorderSimService::kSimPassword = "sim-password";

const std::string& RecorderSimService::userID() {
    static const std::string user = "admin";
    return user;
}

bool RecorderSimService::fail(const std::string& text) {
    m_error = text;
    return false;
}

bool RecorderSimService::Start(const Options& options) {
    std::vector<std::string> simOptions = {"--channels", std::to_string(options.channels)};
    if (options.rtsp) {
        if (FindProgram("ffmpeg").empty()) {
            return fail("program 'ffmpeg' is missing: install the Debian package ffmpeg");
        }
        // 25 frames a second with a key frame every second, as a raw byte stream.
        const std::string clip = m_dir.file("clip.h264");
        if (!MakeMediaFile(clip, {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25", "-t", "4", "-c:v", "libx264",
                                  "-g", "25", "-bf", "0", "-pix_fmt", "yuv420p", "-x264-params", "slices=1", "-f",
                                  "h264"})) {
            return fail("ffmpeg could not make the H.264 clip");
        }
        simOptions.insert(simOptions.end(), {"--rtsp-port", "0", "--rtsp-clip", clip});
    }
    simOptions.insert(simOptions.end(), options.simOptions.begin(), options.simOptions.end());
    if (!m_recorder.Start(simOptions)) {
        return fail("recorder simulator: " + m_recorder.error());
    }

    QDir(DataFolder()).removeRecursively();
    if (!QDir().mkpath(DataFolder())) {
        return fail("cannot make the data folder");
    }
    CoreService::Options serviceOptions;
    serviceOptions.deviceClientFactory = CoreService::VxapiDeviceClientFactory();
    m_service = std::make_shared<CoreService>(std::move(serviceOptions));
    m_service->Start();

    auto setup = std::make_shared<SetupServiceRequest>();
    setup->password = kAdminPassword;
    auto answer = Call(&ICoreService::SetupService, setup);
    if (!answer || answer->errorCode != NoError) {
        return fail("the first-run setup failed");
    }
    auto login = std::make_shared<LoginRequest>();
    login->password = kAdminPassword;
    answer = Call(&ICoreService::Login, login);
    if (!answer || answer->errorCode != NoError) {
        return fail("the administrator's login failed");
    }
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
    Device::DeviceConnectInfo info;
    info.deviceProtocolType = Device::Vxapi;
    info.connectionType = Device::StaticIp;
    info.connectedType = Device::StaticIPv4;
    info.host = "127.0.0.1";
    info.port = m_recorder.port();
    info.user = kSimUser;
    info.password = kSimPassword;
    return info;
}

std::string RecorderSimService::AddRecorder(std::chrono::milliseconds bound) {
    if (!m_service) {
        fail("the service is not started");
        return {};
    }
    auto add = std::make_shared<AddDeviceRequest>();
    add->deviceID = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower().toStdString();
    add->connectionInfo = ConnectInfo();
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

long long RecorderSimService::RtspSessionCount() {
    const std::string answer = m_recorder.Control("rtsp-sessions");
    if (answer.rfind("OK ", 0) != 0) {
        return -1;
    }
    char* end = nullptr;
    const long long count = std::strtoll(answer.c_str() + 3, &end, 10);
    return end && *end == '\0' ? count : -1;
}

bool RecorderSimService::WaitForRtspSessions(std::size_t count, std::chrono::milliseconds bound) {
    return m_recorder.Control("wait-rtsp-sessions " + std::to_string(count) + " " + std::to_string(bound.count()),
                              bound + std::chrono::seconds(5)) == "OK";
}

} // namespace Vantora::Test
