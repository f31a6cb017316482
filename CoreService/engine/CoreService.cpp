/*
 * Builds the engine, starts it once and shuts it down in a fixed order. The constructor creates
 * the thread pools and the managers that run on them, and queues a gate job on the command strand;
 * Start opens the databases, loads the rules, queues the device connections and then releases the
 * gate. Work that touches the devices or the session goes through that strand, so it does not
 * overlap with the first steps of Stop. Stop sets the stopping flag on the strand, releases the
 * devices, and only then stops the pools those devices use. A stopped instance cannot be started
 * again.
 */
#include "CoreServiceDispatch.h"

#include "AlarmOutActionManager.h"
#include "DeviceDiscovery.h"
#include "DeviceEventQueue.h"
#include "DummyDevice.h"
#include "EventRuleManager.h"
#include "InitPassword.h"
#include "IpSetting.h"
#include "LogManager.h"
#include "PTZLogManager.h"
#include "UserSession.h"
#include "database/DatabaseManager.h"

#include "CloudService.h"
#include "LinkoraLogger.h"
#include "DeviceCertificate.h"
#include "OwnerOnly.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <thread>
#include <vector>

namespace Vantora::Core {
namespace {

constexpr const char* kPrefix = kServicePrefix;

// The eight counts add up to 44 threads. Device and stream pools are built with one context per
// thread, the others with one shared context.
constexpr std::size_t kDeviceThreads = 16;
constexpr std::size_t kStreamThreads = 16;
constexpr std::size_t kDiscoveryThreads = 2;
// The strand runs its work one at a time whatever this number is. The gate job blocks one of these
// threads until Start ends, which leaves three for the other work on this context.
constexpr std::size_t kCommandThreads = 4;
constexpr std::size_t kLogThreads = 2;
constexpr std::size_t kBookmarkTimerThreads = 2;
constexpr std::size_t kLogTimerThreads = 1;
constexpr std::size_t kAlarmTimerThreads = 1;

std::shared_ptr<Library::ThreadPool> MakePool(std::size_t threads,
                                              Library::ThreadPool::Spread spread = Library::ThreadPool::Spread::SharedContext) {
    return std::make_shared<Library::ThreadPool>(threads, spread);
}

} // namespace

namespace {
// The tunnel library's log reaches the program's log through the device client's logger.
class LinkedTunnelLog : public TunnelLogBridge {
public:
    // Wraps the given sink so that a null line or an empty sink is dropped. The sink Start passes
    // takes a std::string, which must not be built from a null pointer.
    void SetLog(unsigned level, LineSink sink) override {
        Device::LinkoraLogger::getInstance().SetLog(level, [sink = std::move(sink)](char* line) {
            if (line != nullptr && sink) {
                sink(line);
            }
        });
    }
};

// Leaves the clock unset, so the constructor falls back to a ServiceClock. Options without a
// tunnel log get the unlinked bridge there in the same way.
CoreService::Options DefaultOptions() {
    CoreService::Options options;
    options.deviceClientFactory = CoreService::VxapiDeviceClientFactory();
    options.tunnelLog = std::make_shared<LinkedTunnelLog>();
    return options;
}
} // namespace

CoreService::CoreService() : CoreService(DefaultOptions()) {}

// Members are initialised in the order the class declares them, not the order written here. The
// pools must therefore stay declared ahead of the strand, the timers and the managers that take
// their contexts, and the database and log managers ahead of the session that refers to them.
CoreService::CoreService(Options options)
    // Device and stream connections each keep to one thread of their pool: a read completes
    // on the thread that waited for it instead of waking another one.
    : m_deviceIoContextPool(MakePool(kDeviceThreads, Library::ThreadPool::Spread::ContextPerThread)),
      m_streamIoContextPool(MakePool(kStreamThreads, Library::ThreadPool::Spread::ContextPerThread)),
      m_discoveryIoContextPool(MakePool(kDiscoveryThreads)),
      m_commandContextPool(MakePool(kCommandThreads)),
      m_logContextPool(MakePool(kLogThreads)),
      m_bookmarkAutoRemoveTimerContext(MakePool(kBookmarkTimerThreads)),
      m_logAutoRemoveTimerContext(MakePool(kLogTimerThreads)),
      m_alarmOutActionTimerContext(MakePool(kAlarmTimerThreads)),
      m_strand(boost::asio::make_strand(m_commandContextPool->ioContext())),
      m_deviceDiscovery(std::make_shared<DeviceDiscovery>(m_discoveryIoContextPool->ioContext())),
      m_ipSetting(std::make_shared<IpSetting>(m_discoveryIoContextPool->ioContext())),
      m_initPassword(std::make_shared<InitPassword>(m_discoveryIoContextPool->ioContext())),
      m_databaseManager(std::make_shared<DatabaseManager>(CoreServiceConfig::ManagementDatabaseKey())),
      m_logManager(std::make_shared<LogManager>(m_logContextPool->ioContext())),
      m_eventRuleManager(std::make_shared<EventRuleManager>()),
      m_alarmOutActionManager(std::make_shared<AlarmOutActionManager>()),
      m_cloudService(std::make_shared<Library::CloudService>()),
      m_dummyDevice(
          std::make_shared<Device::DummyDevice>(m_commandContextPool->ioContext(), std::string(), Device::Vxapi)),
      m_session(std::make_shared<UserSession>(*m_databaseManager, *m_logManager, std::string())),
      m_clock(options.clock ? std::move(options.clock) : std::make_shared<ServiceClock>()),
      m_deviceClientFactory(std::move(options.deviceClientFactory)),
      m_tunnelLog(options.tunnelLog ? std::move(options.tunnelLog) : TunnelLogBridge::Unlinked()),
      m_eventQueue(std::make_unique<DeviceEventQueue>()),
      m_drainTimer(m_commandContextPool->ioContext()),
      m_releaseTimer(m_commandContextPool->ioContext()) {
    // These three timers come from the clock, so a clock handed in through the options also
    // controls them. The drain and release timers are built directly on the command context
    // instead.
    m_bookmarkAutoRemoveTimer = m_clock->MakeTimer(m_bookmarkAutoRemoveTimerContext->ioContext());
    m_logAutoRemoveTimer = m_clock->MakeTimer(m_logAutoRemoveTimerContext->ioContext());
    m_alarmOutActionTimer = m_clock->MakeTimer(m_alarmOutActionTimerContext->ioContext());
    m_ptzLogManager =
        std::make_shared<PTZLogManager>(*m_databaseManager, *m_logManager, m_logContextPool->ioContext(), m_clock);
    // The first work of the strand: it holds every request body until Start has opened the
    // databases, so a request issued early never meets a closed database.
    boost::asio::post(m_strand, [gate = m_started.get_future().share()] { gate.wait(); });
    VLOG_INFO(kPrefix, "Create a new CoreService instance");
}

CoreService::~CoreService() {
    VLOG_INFO(kPrefix, "Destroy a CoreService instance");
    // Covers an owner that drops the service without calling Stop; after an earlier Stop the flag
    // is false and this is skipped.
    if (IsRunning()) {
        Stop();
    }
    // Reached with the gate still shut when Start never ran to its end. The flag keeps the promise
    // from being set twice, which would throw std::future_error.
    if (!m_startGateOpen) {
        m_startGateOpen = true;
        m_started.set_value();
    }
}

bool CoreService::IsRunning() {
    return m_running.load();
}

// An empty handler is allowed and simply drops the response; connectAllDevices passes one because
// nobody waits for its answers.
void CoreService::safeResponseHandler(const std::shared_ptr<ResponseBase>& response, const ResponseHandler& handler) {
    if (handler) {
        handler(response);
    }
}

// ---- start -------------------------------------------------------------------------------

void CoreService::Start() {
    const std::shared_ptr<CoreService> self = shared_from_this();
    // Testing m_stopped as well makes the service single-use: after Stop, m_running is false
    // again, but the pools are gone and the gate has already been opened.
    if (m_running || m_stopped) {
        VLOG_WARN(kPrefix, "Start ignored: the service has already been started");
        return;
    }
    VLOG_INFO(kPrefix, "<==============START CORE SERVICE=============>");
    VLOG_INFO(kPrefix,
              "Start to CoreService, check thread count:: device_io={}, streamming_io={}, command_io={}, "
              "discovery_io={}",
              m_deviceIoContextPool->ThreadCount(), m_streamIoContextPool->ThreadCount(),
              m_commandContextPool->ThreadCount(), m_discoveryIoContextPool->ThreadCount());

    m_deviceIoContextPool->Start();
    m_streamIoContextPool->Start();
    m_discoveryIoContextPool->Start();
    // From here the gate job occupies the strand, so anything posted to it waits until the end of
    // Start.
    m_commandContextPool->Start();
    m_running = true;
    m_bookmarkAutoRemoveTimerContext->Start();
    m_logAutoRemoveTimerContext->Start();
    m_alarmOutActionTimerContext->Start();

    // The settings file lives in the data folder, which does not exist yet on a first start.
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!dataFolder.isEmpty() && !Library::MakeOwnerOnlyFolder(QFile::encodeName(dataFolder).toStdString())) {
        VLOG_ERROR(kPrefix, "Failed to create the data folder. path={}", dataFolder.toStdString());
    }
    m_config.Read(dataFolder);

    // Records any storage failure without ending the start. The gate must open in either case, or
    // every request queued on the strand would wait forever.
    bool storageOpen = true;
    // Without its key the management database stays shut: values sealed under a key made
    // up now could never be read again.
    const QString key = CoreServiceConfig::InstallationKey(dataFolder);
    if (key.isEmpty()) {
        VLOG_ERROR(kPrefix, "Failed to read the installation's key.");
        storageOpen = false;
    } else {
        m_databaseManager->SetKeys(key, CoreServiceConfig::FormerManagementDatabaseKey());
    }
    // With no key the test stops at its first half and Open is never called, so this error follows
    // the one about the key.
    if (!storageOpen || !m_databaseManager->Open()) {
        VLOG_ERROR(kPrefix, "Failed to open a management database.");
        storageOpen = false;
    }
    m_logContextPool->Start();
    if (!m_logManager->Open()) {
        VLOG_ERROR(kPrefix, "Failed to open a log database.");
        storageOpen = false;
    }
    m_ptzLogManager->Start();

    const std::string applicationFolder = QCoreApplication::applicationDirPath().toLocal8Bit().toStdString();
    VLOG_INFO(kPrefix, "Login to CoreService--- defaultPath:{}", applicationFolder);
    Device::DeviceCertificate::getInstance().SetRootCA(
        {applicationFolder + "/RootCA/XQV_rootca.crt", applicationFolder + "/RootCA/XQV_rootca_2.crt"});
    Device::DeviceCertificate::getInstance().CheckRootCA();

    SetAlertAlarmAction();
    SetAlarmOutAction();
    SetWriteToLogAction();
    m_eventRuleManager->SetEventRules(m_databaseManager->EventRules());

    const GetCloudInformationResponse& cloud = m_databaseManager->CloudInformation();
    // The user is copied into a new object because the save runs later on the strand, when the
    // callback's reference may no longer be valid.
    m_cloudService->Start(m_config.cloudSettings, Library::CloudUser{cloud.cloudID, cloud.userName, cloud.password},
                          [this, weak = weak_from_this(), strand = m_strand](const Library::CloudUser& user) {
                              VLOG_DEBUG(kPrefix, "Changed User Inforation of Cloud");
                              auto info = std::make_shared<GetCloudInformationResponse>();
                              info->cloudID = user.cloudId;
                              info->userName = user.userName;
                              info->password = user.password;
                              // The strand outlives the cloud service, which the engine stops
                              // and destroys before its pools.
                              boost::asio::post(strand, weak_callback(weak, [engine = this, info] {
                                                    // Stop sets this flag on the same strand, so a save
                                                    // either finishes before the shutdown begins or is
                                                    // skipped.
                                                    if (!engine->m_stopping) {
                                                        engine->m_databaseManager->SaveCloudInformation(*info);
                                                    }
                                                }));
                          });

    const unsigned relayLevel = static_cast<unsigned>(m_config.linkoraLogLevel);
    m_tunnelLog->SetLog(relayLevel, [weak = weak_from_this(), relayLevel](const std::string& line) {
        // The weak reference keeps the log sink from prolonging the service's life, and lines
        // arriving after its end are dropped. Level 0 silences the relay even if lines still come
        // in.
        if (relayLevel != 0 && !weak.expired()) {
            VLOG_DEBUG(kNoTag, "[LINKORA] ---- {}", line);
        }
    });

    restartBookmarkAutoRemoveTimer();
    restartLogAutoRemoveTimer();
    restartAlarmOutActionTimer();
    connectAllDevices();

    // Set before the promise so that the destructor sees the gate as open and does not set it
    // again.
    m_startGateOpen = true;
    m_started.set_value();
    if (storageOpen) {
        VLOG_DEBUG(kPrefix, "CoreService has been started successfully");
    } else {
        VLOG_ERROR(kPrefix, "CoreService has been started without its storage");
    }
}

void CoreService::connectAllDevices() {
    const std::shared_ptr<CoreService> self = shared_from_this();
    VLOG_INFO(kPrefix, ">> Start to connect all devices");
    postToStrand([this] {
        // A copy, so the loop does not depend on the manager's own map staying unchanged while
        // clients are created and connected.
        const DatabaseManager::DeviceMap stored = m_databaseManager->Devices();
        for (const auto& [deviceID, device] : stored) {
            if (m_devices.count(deviceID) != 0) {
                continue;
            }
            std::shared_ptr<Device::BaseDeviceClient> client =
                createDevice(deviceID, device.connectInfo.deviceProtocolType);
            if (!client) {
                continue;
            }
            // Stored before the check for use, so a switched-off device still has a client. With A
            // in use and B switched off, both end up in m_devices but only A gets a connect
            // request.
            m_devices.emplace(deviceID, client);
            if (!device.connectInfo.use) {
                continue;
            }
            auto request = std::make_shared<Device::DeviceConnectRequest>();
            request->deviceID = deviceID;
            request->connectInfo = device.connectInfo;
            request->addingDevice = false;
            request->resetConnectedType = false;
            // No user stands behind this request: no userID is set on it, hence the open access
            // and the empty handler.
            deviceConnect(request, ResponseHandler(), Access::Anyone);
        }
    });
}

// ---- stop --------------------------------------------------------------------------------

void CoreService::runOnStrand(const std::function<void()>& work) {
    // Posting and then waiting from the strand itself would deadlock, since the posted work could
    // not begin until this call returned.
    if (m_strand.running_in_this_thread()) {
        work();
        return;
    }
    // The lambda may hold references to this promise and to the work because the frame stays alive
    // until the wait ends. Call this only while the command pool is running; once it has stopped,
    // nothing would fulfil the promise.
    std::promise<void> done;
    boost::asio::post(m_strand, [&work, &done] {
        work();
        done.set_value();
    });
    done.get_future().wait();
}

void CoreService::stopPool(std::shared_ptr<Library::ThreadPool>& pool) {
    // The usual case: the caller is on another thread, so the pool is joined here and the member
    // keeps pointing to it.
    if (!pool->RunningInThisThread()) {
        pool->Stop();
        return;
    }
    // A pool cannot join the thread it is asked from: stop its loop here and leave the join
    // (and the pool) to a thread that waits until this thread has returned to it.
    pool->StopLoops();
    // Moving the pointer leaves the caller's member null, so that pool must not be used
    // afterwards. The detached thread holds the pool until the join is done.
    std::thread([pool = std::move(pool)]() mutable {
        pool->Stop();
        pool.reset();
    }).detach();
}

void CoreService::Stop() {
    if (!m_running) {
        return; // never started, or stopped already
    }
    VLOG_INFO(kPrefix, "Stop CoreService");
    // Stopped first because it works with the log manager, the database and the log pool, which
    // are all shut down further on.
    m_ptzLogManager->Stop();
    VLOG_INFO(kPrefix, "Stopped PTZLogManager");

    // Through the strand, so that no request body, timer job or event runs alongside: from
    // here on every body, job and event still queued is dropped unanswered.
    runOnStrand([this] {
        m_stopping = true;
        m_session->LogOut();
        m_bookmarkAutoRemoveTimer->Cancel();
        VLOG_INFO(kPrefix, "Canceled bookmarkAutoRemoveTimer");
        m_logAutoRemoveTimer->Cancel();
        VLOG_INFO(kPrefix, "Canceled logAutoRemoveTimer");
        m_alarmOutActionTimer->Cancel();
        VLOG_INFO(kPrefix, "Canceled alarmoutActionTimer");
        m_drainTimer.cancel();
        m_releaseTimer.cancel();
    });

    m_logManager->Close();
    VLOG_INFO(kPrefix, "Closed m_logManager");
    stopPool(m_logContextPool);
    VLOG_INFO(kPrefix, "Closed m_logContextPool");

    std::unordered_map<std::string, std::shared_ptr<Device::BaseDeviceClient>> devices;
    // The map is emptied on the strand that fills it, then walked here without holding the strand
    // up during the wait.
    runOnStrand([this, &devices] { devices.swap(m_devices); });
    for (const auto& entry : devices) {
        // Release may return before the client is done, so the loop below polls IsReleased. The
        // device and stream pools keep running until then, which lets outstanding work complete.
        entry.second->Release();
    }
    if (!devices.empty()) {
        const std::int64_t begin = m_clock->NowSeconds();
        for (;;) {
            bool pending = false;
            for (const auto& entry : devices) {
                if (!entry.second->IsReleased()) {
                    pending = true;
                    m_clock->SleepFor(kReleasePollPeriod);
                    // One unreleased client is enough to need another round, so three pending
                    // clients cost one sleep per round, not three.
                    break;
                }
            }
            const std::int64_t elapsed = m_clock->NowSeconds() - begin;
            // Time is counted in whole seconds and must exceed the limit: an elapsed time equal to
            // kReleaseWaitSeconds still goes round again. This bounds the shutdown if a client
            // never reports its release.
            if (elapsed > kReleaseWaitSeconds) {
                VLOG_INFO(kPrefix, "Waiting Time exceeded in all device release. Elapsed Time Sec({})", elapsed);
                break;
            }
            if (!pending) {
                break;
            }
        }
    }
    VLOG_INFO(kPrefix, "Released m_devices");
    // Drops the references held here while the pools' contexts still exist.
    devices.clear();
    VLOG_INFO(kPrefix, "Cleared m_devices");

    stopPool(m_deviceIoContextPool);
    VLOG_INFO(kPrefix, "Stoped m_deviceIoContextPool");
    stopPool(m_streamIoContextPool);
    VLOG_INFO(kPrefix, "Stoped m_streamIoContextPool");
    stopPool(m_discoveryIoContextPool);
    VLOG_INFO(kPrefix, "Stoped m_discoveryIoContextPool");
    stopPool(m_commandContextPool);
    // Cleared only after the command pool has stopped, so IsRunning stays true during most of the
    // shutdown.
    m_running = false;
    m_stopped = true;
    VLOG_INFO(kPrefix, "Stoped m_commandContextPool");
    stopPool(m_bookmarkAutoRemoveTimerContext);
    VLOG_INFO(kPrefix, "Stoped m_bookmarkAutoRemoveTimerContext");
    stopPool(m_logAutoRemoveTimerContext);
    VLOG_INFO(kPrefix, "Stoped m_logAutoRemoveTimerContext");
    stopPool(m_alarmOutActionTimerContext);
    VLOG_INFO(kPrefix, "Stoped m_alarmOutActionTimerContext");

    // Closed after the command pool, because work on the strand reads and saves through the
    // database manager.
    m_databaseManager->Close();
    VLOG_INFO(kPrefix, "Closed m_databaseManager");
    m_cloudService->Stop();
    VLOG_DEBUG(kPrefix, "CoreService has stopped successfully");
    VLOG_INFO(kPrefix, "<------------------STOP CORE SERVICE------------------->");
}

// ---- access ------------------------------------------------------------------------------

bool CoreService::checkAccess(const RequestBase& request, const char* operation) const {
    // Both halves are needed: with nobody logged in, an empty userID could otherwise match an
    // empty user name. The names must be equal, so a request carrying "operator2" is refused while
    // "operator1" is logged in.
    if (m_session->IsLoggedIn() && request.userID == m_session->UserName()) {
        return true;
    }
    VLOG_WARN(kPrefix, "{}() refused: the request does not come from the logged-in user, userID={}", operation,
              request.userID);
    return false;
}

} // namespace Vantora::Core
