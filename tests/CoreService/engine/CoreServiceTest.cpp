// The engine's life cycle and dispatch frame, driven through ICoreService.
#include "CoreServiceTestSupport.h"

#include "DeviceStatusEvents.h"
#include "ServiceEvents.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;

// Every expected line occurs, whole, in this order (other lines may come between).
void ExpectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
    auto from = lines.begin();
    for (const std::string& line : expected) {
        const auto found = std::find(from, lines.end(), line);
        ASSERT_NE(found, lines.end()) << "missing, or out of order: " << line;
        from = found + 1;
    }
}

TEST_F(CoreServiceTest, StartAndStopWalkTheirStepsInOrder) {
    LogCapture log;
    Make();
    EXPECT_FALSE(m_service->IsRunning());
    m_service->Start();
    EXPECT_TRUE(m_service->IsRunning());
    EXPECT_TRUE(QFile::exists(DataFolder() + "/management.sqlite"));
    EXPECT_TRUE(QFile::exists(DataFolder() + "/log.sqlite"));
    EXPECT_TRUE(QFile::exists(DataFolder() + "/coreservice_settings.conf"));
    m_service->Stop();
    EXPECT_FALSE(m_service->IsRunning());
    m_service.reset(); // the destructor sees a stopped engine

    const std::string application = QCoreApplication::applicationDirPath().toLocal8Bit().toStdString();
    ExpectInOrder(log.Lines(),
                  {
                      "[SERVICE] Create a new CoreService instance",
                      "[SERVICE] <==============START CORE SERVICE=============>",
                      "[SERVICE] Start to CoreService, check thread count:: device_io=16, streamming_io=16, "
                      "command_io=4, discovery_io=2",
                      "[SERVICE] Login to CoreService--- defaultPath:" + application,
                      "[SERVICE] >> Start to connect all devices",
                      "[SERVICE] CoreService has been started successfully",
                      "[SERVICE] Stop CoreService",
                      "[SERVICE] Stopped PTZLogManager",
                      "[SERVICE] LogOut Usersession",
                      "[SERVICE] Canceled bookmarkAutoRemoveTimer",
                      "[SERVICE] Canceled logAutoRemoveTimer",
                      "[SERVICE] Canceled alarmoutActionTimer",
                      "[SERVICE] Closed m_logManager",
                      "[SERVICE] Closed m_logContextPool",
                      "[SERVICE] Released m_devices",
                      "[SERVICE] Cleared m_devices",
                      "[SERVICE] Stoped m_deviceIoContextPool",
                      "[SERVICE] Stoped m_streamIoContextPool",
                      "[SERVICE] Stoped m_discoveryIoContextPool",
                      "[SERVICE] Stoped m_commandContextPool",
                      "[SERVICE] Stoped m_bookmarkAutoRemoveTimerContext",
                      "[SERVICE] Stoped m_logAutoRemoveTimerContext",
                      "[SERVICE] Stoped m_alarmOutActionTimerContext",
                      "[SERVICE] Closed m_databaseManager",
                      "[SERVICE] CoreService has stopped successfully",
                      "[SERVICE] <------------------STOP CORE SERVICE------------------->",
                      "[SERVICE] Destroy a CoreService instance",
                  });
    EXPECT_EQ(log.Count("Stop CoreService"), 1);
    EXPECT_EQ(log.Count("Waiting Time exceeded"), 0);
    EXPECT_EQ(log.Count("Failed to open a"), 0);
}

// A first start in a data folder that does not exist yet writes the settings file there; a
// start whose storage did not open says so instead of reporting success.
TEST_F(CoreServiceTest, StartReportsStorageItCouldNotOpenAndWritesSettingsIntoANewFolder) {
    struct Case {
        const char* name;
        bool blockDatabase;
    };
    const Case cases[] = {{"fresh folder", false}, {"database path taken by a folder", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(DataFolder()).removeRecursively());
        if (c.blockDatabase) {
            ASSERT_TRUE(QDir().mkpath(DataFolder() + "/management.sqlite"));
        }
        LogCapture log;
        Make();
        m_service->Start();
        EXPECT_TRUE(QFile::exists(DataFolder() + "/coreservice_settings.conf"));
        m_service->Stop();
        m_service.reset();
        EXPECT_EQ(log.Count("CoreService has been started successfully"), c.blockDatabase ? 0 : 1);
        EXPECT_EQ(log.Count("CoreService has been started without its storage"), c.blockDatabase ? 1 : 0);
    }
}

// The kernel's own count: a listing of /proc/self/task read while threads exit can skip a
// live thread, and a count that drops too soon lets the check pass before the last one goes.
std::size_t ThreadCount() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Threads:", 0) == 0) {
            return std::stoul(line.substr(8));
        }
    }
    ADD_FAILURE() << "no thread count in /proc/self/status";
    return 0;
}

// The engine destroyed while it runs stops first: its threads are gone, every client is
// released, and an event a client raises afterwards reaches nobody.
TEST_F(CoreServiceTest, DestroyingARunningEngineStopsItFirst) {
    StoreDevices({StoredDevice("dev-01", false)});
    // A sanitizer runtime may start a helper thread of its own with the process's first
    // thread (ThreadSanitizer does): one thread made and joined first keeps it out of the count.
    std::thread([] {}).join();
    const std::size_t threadsBefore = ThreadCount();
    LogCapture log;
    Make();
    m_service->Start();
    SetUpService();
    ASSERT_EQ(Login("admin", kAdminPassword)->errorCode, NoError);
    Timeline timeline;
    auto start = std::make_shared<StartEventServiceRequest>();
    start->userID = "admin";
    start->eventHandler = timeline.Events();
    m_service->StartEventService(start, timeline.Answer("StartEventService"));
    ASSERT_TRUE(timeline.WaitFor(2)); // the answer and the full-information event
    const auto client = m_factory.Client("dev-01");
    ASSERT_TRUE(client);
    auto status = std::make_shared<Device::DeviceStatusEvent>();
    status->deviceID = "dev-01";
    status->deviceStatus.deviceID = "dev-01";
    status->deviceStatus.status = Device::Connected;
    client->RaiseEvent(status);
    ASSERT_TRUE(timeline.WaitFor(4)); // the event and the system entry of the status change
    EXPECT_EQ(client->ReleaseCount(), 0);
    EXPECT_GT(ThreadCount(), threadsBefore);

    // The thread that delivered the last event may still hold the engine for a moment; the
    // last reference then goes there, and the engine stops on that thread.
    const std::weak_ptr<Core::CoreService> engine = m_service;
    m_service.reset();
    const auto within = [](const std::function<bool()>& done) {
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < bound) {
            std::this_thread::yield();
        }
        return done();
    };
    ASSERT_TRUE(within([&] { return engine.expired(); }));
    EXPECT_TRUE(within([&] { return client->ReleaseCount() == 1; }));
    // Joined threads leave the task list as they finish exiting, just after the join.
    EXPECT_TRUE(within([&] { return ThreadCount() <= threadsBefore; }));
    EXPECT_EQ(ThreadCount(), threadsBefore);

    const auto entries = timeline.Entries();
    client->RaiseEvent(status);
    EXPECT_EQ(timeline.Entries(), entries);
    ExpectInOrder(log.Lines(), {"[SERVICE] Destroy a CoreService instance", "[SERVICE] Stop CoreService",
                                "[SERVICE] <------------------STOP CORE SERVICE------------------->"});
}

// Posted before Start, the setup waits for the opened database instead of failing on a
// closed one; a second one is refused.
TEST_F(CoreServiceTest, SetupPostedBeforeStartRunsOnTheOpenDatabaseAndOnlyOnce) {
    Make();
    auto weak = std::make_shared<SetupServiceRequest>();
    weak->password = "Short7!";
    auto strong = std::make_shared<SetupServiceRequest>();
    strong->password = kAdminPassword;
    AnswerWaiter weakAnswer;
    AnswerWaiter strongAnswer;
    m_service->SetupService(weak, weakAnswer.Handler());
    m_service->SetupService(strong, strongAnswer.Handler());
    m_service->Start();

    ASSERT_TRUE(weakAnswer.Wait());
    EXPECT_EQ(weakAnswer.Wait()->errorCode, StrongPasswordRequired);
    ASSERT_TRUE(strongAnswer.Wait());
    EXPECT_EQ(strongAnswer.Wait()->errorCode, NoError);
    const auto again = Call(&ICoreService::SetupService, strong);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->errorCode, InvalidRequest);

    const auto info = std::static_pointer_cast<GetServiceInformationResponse>(
        Call(&ICoreService::GetServiceInformation, std::make_shared<GetServiceInformationRequest>()));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->errorCode, NoError);
    EXPECT_EQ(info->serviceID.size(), 36u);
}

TEST_F(CoreServiceTest, ServiceInformationBeforeSetupSaysNone) {
    Make();
    m_service->Start();
    const auto info = std::static_pointer_cast<GetServiceInformationResponse>(
        Call(&ICoreService::GetServiceInformation, std::make_shared<GetServiceInformationRequest>()));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->errorCode, NoError);
    EXPECT_EQ(info->serviceID, "None");
}

// Nobody is logged in: every operation but the three open ones is refused, each in its own
// answer record.
TEST_F(CoreServiceTest, OnlyTheOpenOperationsWorkWithoutALoggedInUser) {
    using Operation = void (ICoreService::*)(const std::shared_ptr<RequestBase>&, const ResponseHandler&);
    struct Case {
        const char* name;
        Operation operation;
        std::shared_ptr<RequestBase> request;
    };
    auto logout = std::make_shared<LogoutRequest>();
    logout->userID = "admin";
    auto timeline = std::make_shared<Device::DeviceGetTimelineRequest>();
    timeline->deviceID = "d1";
    auto connect = std::make_shared<Device::DeviceConnectRequest>();
    connect->deviceID = "d1";
    const Case cases[] = {
        {"StartEventService", &ICoreService::StartEventService, std::make_shared<StartEventServiceRequest>()},
        {"SaveUser", &ICoreService::SaveUser, std::make_shared<SaveUserRequest>()},
        {"RemoveUsers", &ICoreService::RemoveUsers, std::make_shared<RemoveUsersRequest>()},
        {"GetEventRule", &ICoreService::GetEventRule, std::make_shared<RequestBase>()},
        {"GetDeviceProfile", &ICoreService::GetDeviceProfile, std::make_shared<GetDeviceProfileRequest>()},
        {"GetAuditLog", &ICoreService::GetAuditLog, std::make_shared<GetAuditLogRequest>()},
        {"DiscoverDevices", &ICoreService::DiscoverDevices, std::make_shared<DiscoverDevicesRequest>()},
        {"BackupService", &ICoreService::BackupService, std::make_shared<BackupServiceRequest>()},
        {"DeviceGetTimeline", &ICoreService::DeviceGetTimeline, timeline},
        {"DeviceConnect", &ICoreService::DeviceConnect, connect},
        {"Logout of someone else", &ICoreService::Logout, logout},
    };
    Make();
    m_service->Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer = Call(c.operation, c.request);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->errorCode, PermissionDenied);
    }
    const auto audit = std::static_pointer_cast<GetAuditLogResponse>(
        Call(&ICoreService::GetAuditLog, std::make_shared<GetAuditLogRequest>()));
    ASSERT_TRUE(audit->deletedDevices && audit->auditLogs); // a refusal still reads safely
    const auto profile = std::static_pointer_cast<GetDeviceProfileResponse>(
        Call(&ICoreService::GetDeviceProfile, std::make_shared<GetDeviceProfileRequest>()));
    EXPECT_TRUE(profile->deviceProfileInfo.deviceID.empty());

    const auto missing = Call(&ICoreService::GetServiceInformation, nullptr);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->errorCode, InvalidRequest);
}

// A handler whose body never ran is destroyed without having been called.
TEST_F(CoreServiceTest, RequestsWhoseBodyNeverRunsAreNeverAnswered) {
    for (const bool startAndStop : {true, false}) {
        SCOPED_TRACE(startAndStop ? "issued after Stop" : "engine destroyed before its start");
        Make();
        if (startAndStop) {
            m_service->Start();
            m_service->Stop();
        }
        std::atomic<int> calls{0};
        auto token = std::make_shared<int>(0);
        const std::weak_ptr<int> watch = token;
        m_service->GetServiceInformation(std::make_shared<GetServiceInformationRequest>(),
                                         [token, &calls](const std::shared_ptr<ResponseBase>&) { ++calls; });
        token.reset();
        EXPECT_FALSE(watch.expired());
        m_service.reset();
        EXPECT_TRUE(watch.expired());
        EXPECT_EQ(calls.load(), 0);
    }
}

// The owner lets go of the engine inside a completion, on the request strand: the engine
// stops itself there without joining its own thread, and what was still queued is dropped.
TEST_F(CoreServiceTest, LastReferenceDroppedOnTheStrandStillStopsTheEngine) {
    struct Signal {
        std::promise<void> done;
        ~Signal() { done.set_value(); }
    };
    LogCapture log;
    Make();
    m_service->Start();
    auto signal = std::make_shared<Signal>();
    std::future<void> queuedGone = signal->done.get_future();
    std::atomic<int> queuedCalls{0};

    std::promise<void> release;
    std::shared_ptr<CoreService> last = std::move(m_service);
    CoreService* engine = last.get();
    engine->GetServiceInformation(std::make_shared<GetServiceInformationRequest>(),
                                  [last, released = release.get_future().share()](
                                      const std::shared_ptr<ResponseBase>&) mutable {
                                      released.wait(); // until the second request is queued
                                      last.reset();
                                  });
    last.reset();
    engine->GetServiceInformation(std::make_shared<GetServiceInformationRequest>(),
                                  [signal, &queuedCalls](const std::shared_ptr<ResponseBase>&) { ++queuedCalls; });
    signal.reset();
    release.set_value();

    ASSERT_EQ(queuedGone.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(queuedCalls.load(), 0);
    ExpectInOrder(log.Lines(), {"[SERVICE] Destroy a CoreService instance", "[SERVICE] Stop CoreService",
                                "[SERVICE] Stoped m_commandContextPool",
                                "[SERVICE] <------------------STOP CORE SERVICE------------------->"});
}

TEST_F(CoreServiceTest, EveryStoredDeviceGetsAClientAndThoseInUseAreConnected) {
    Device::Device other = StoredDevice("dev-03", true);
    other.connectInfo.deviceProtocolType = static_cast<Device::DeviceProtocolType>(7);
    StoreDevices({StoredDevice("dev-01", true), StoredDevice("dev-02", false), other});
    LogCapture log;
    Make();
    m_service->Start();
    // The second answer comes after the connect that the first one was queued before.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Call(&ICoreService::GetServiceInformation, std::make_shared<GetServiceInformationRequest>()));
    }

    EXPECT_EQ(m_factory.Count(), 2u);
    EXPECT_FALSE(m_factory.Client("dev-03"));
    const auto inUse = m_factory.Client("dev-01");
    const auto unused = m_factory.Client("dev-02");
    ASSERT_TRUE(inUse && unused);
    ASSERT_EQ(inUse->Calls(), std::vector<std::string>{"DeviceConnect"});
    const Device::DeviceConnectRequest request = inUse->ConnectRequests().front();
    EXPECT_EQ(request.deviceID, "dev-01");
    EXPECT_TRUE(request.userID.empty());
    EXPECT_FALSE(request.addingDevice);
    EXPECT_FALSE(request.createLowProfile);
    EXPECT_FALSE(request.resetConnectedType);
    EXPECT_EQ(request.connectInfo.connectedType, Device::P2P); // not reset to DDNS
    EXPECT_EQ(request.connectInfo.host, "127.0.0.1");
    EXPECT_TRUE(unused->Calls().empty());
    EXPECT_EQ(log.Count("DeviceConnect(), deviceUUID=dev-01"), 1);
    EXPECT_EQ(log.Count("Changed connectedType"), 0);

    m_service->Stop();
    EXPECT_EQ(inUse->ReleaseCount(), 1);
    EXPECT_EQ(unused->ReleaseCount(), 1);
}

TEST_F(CoreServiceTest, StopWaitsABoundedTimeForAClientThatNeverReleases) {
    StoreDevices({StoredDevice("dev-01", false)});
    m_factory.NeverRelease("dev-01");
    Make();
    m_service->Start();
    ASSERT_TRUE(Call(&ICoreService::GetServiceInformation, std::make_shared<GetServiceInformationRequest>()));
    const auto client = m_factory.Client("dev-01");
    ASSERT_TRUE(client);

    LogCapture log;
    m_service->Stop();
    EXPECT_FALSE(m_service->IsRunning());
    EXPECT_EQ(client->ReleaseCount(), 1);
    EXPECT_EQ(m_clock->NowSeconds() - FakeClock::kStart, 31); // polled every 100 ms of the clock
    ExpectInOrder(log.Lines(), {"[SERVICE] Closed m_logContextPool",
                                "[SERVICE] Waiting Time exceeded in all device release. Elapsed Time Sec(31)",
                                "[SERVICE] Released m_devices", "[SERVICE] Cleared m_devices",
                                "[SERVICE] <------------------STOP CORE SERVICE------------------->"});
    EXPECT_EQ(log.Count("Waiting Time exceeded"), 1);
}

class RecordingTunnelLog : public TunnelLogBridge {
public:
    void SetLog(unsigned level, LineSink sink) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_level = level;
        m_sink = std::move(sink);
    }
    unsigned Level() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_level;
    }
    // A line of the tunnel library, from one of its own threads.
    void Emit(const std::string& line) const {
        LineSink sink;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            sink = m_sink;
        }
        std::thread([sink, line] { sink(line); }).join();
    }

private:
    mutable std::mutex m_mutex;
    unsigned m_level = 99;
    LineSink m_sink;
};

TEST_F(CoreServiceTest, TunnelLinesReachTheLogOnlyAtALevelAboveNone) {
    struct Case {
        const char* settings; // null: the default file
        unsigned level;
        int lines;
    };
    const Case cases[] = {{nullptr, 0, 0}, {"[linkora]\nloglevel=8\n", 8, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        QFile::remove(DataFolder() + "/coreservice_settings.conf");
        if (c.settings) {
            QFile file(DataFolder() + "/coreservice_settings.conf");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.settings);
        }
        auto tunnelLog = std::make_shared<RecordingTunnelLog>();
        Make(tunnelLog);
        m_service->Start();
        EXPECT_EQ(tunnelLog->Level(), c.level);
        LogCapture log;
        tunnelLog->Emit("tunnel line");
        EXPECT_EQ(log.Count("[LINKORA] ---- tunnel line"), c.lines);
        // Written without a source location, so without a component prefix.
        EXPECT_EQ(log.Count("[SERVICE] [LINKORA]"), 0);
        m_service->Stop();
        m_service.reset();
        tunnelLog->Emit("after the engine");
        EXPECT_EQ(log.Count("after the engine"), 0);
    }
}


// A record of another type than the operation's own, or none, is refused before anything
// reads it as that type: one InvalidRequest answer and nothing reaching the device.
TEST_F(CoreServiceTest, RequestRecordsOfAnotherTypeOrNoneAreAnsweredInvalidRequestOnce) {
    using Operation = void (ICoreService::*)(const std::shared_ptr<RequestBase>&, const ResponseHandler&);
    struct Case {
        const char* name;
        Operation operation;
        std::shared_ptr<RequestBase> request;
    };
    const auto device = [](std::shared_ptr<Device::DeviceRequestBase> request) {
        request->userID = "admin";
        request->deviceID = "dev-01";
        return std::shared_ptr<RequestBase>(std::move(request));
    };
    auto logout = std::make_shared<LogoutRequest>();
    logout->userID = "admin";
    const Case cases[] = {
        {"SaveUser given a logout", &ICoreService::SaveUser, logout},
        {"SaveEventRule given a device request", &ICoreService::SaveEventRule,
         device(std::make_shared<Device::DeviceGetPresetRequest>())},
        {"DeviceGetPreset given a timeline request", &ICoreService::DeviceGetPreset,
         device(std::make_shared<Device::DeviceGetTimelineRequest>())},
        {"DeviceFirmwareUpdate given a backup request", &ICoreService::DeviceFirmwareUpdate,
         device(std::make_shared<Device::DeviceConfigBackupRequest>())},
        {"DevicePTZContinuous given a stop", &ICoreService::DevicePTZContinuous,
         device(std::make_shared<Device::DevicePTZStopRequest>())},
        {"DeviceConnect given a disconnect", &ICoreService::DeviceConnect,
         device(std::make_shared<Device::DeviceDisconnectRequest>())},
        {"DeviceMediaOpen given a close", &ICoreService::DeviceMediaOpen,
         device(std::make_shared<Device::DeviceMediaCloseRequest>())},
        {"DeviceGetTimeline given none", &ICoreService::DeviceGetTimeline, nullptr},
        {"DeviceConnect given none", &ICoreService::DeviceConnect, nullptr},
    };
    StoreDevices({StoredDevice("dev-01", false)});
    Make();
    m_service->Start();
    SetUpService();
    ASSERT_EQ(Login("admin", kAdminPassword)->errorCode, NoError);
    const auto client = m_factory.Client("dev-01");
    ASSERT_TRUE(client);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto answers = std::make_shared<std::atomic<int>>(0);
        AnswerWaiter waiter;
        ((*m_service).*c.operation)(c.request, [answers, handler = waiter.Handler()](
                                                   const std::shared_ptr<ResponseBase>& answer) {
            ++*answers;
            handler(answer);
        });
        const auto answer = waiter.Wait();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->errorCode, InvalidRequest);
        // The strand answers in order: once this later request is answered, a second answer
        // of the refused one would have come.
        ASSERT_TRUE(Call(&ICoreService::GetServiceInformation, std::make_shared<GetServiceInformationRequest>()));
        EXPECT_EQ(answers->load(), 1);
    }
    EXPECT_TRUE(client->Calls().empty());
}

} // namespace
} // namespace Vantora::Test
