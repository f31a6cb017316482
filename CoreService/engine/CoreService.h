#pragma once

#include "CoreServiceConfig.h"
#include "ServiceClock.h"
#include "ServiceTimer.h"
#include "TunnelLogBridge.h"

#include "BaseDeviceClient.h"
#include "ICoreService.h"
#include "ThreadPool.h"
#include "WeakCallback.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace Vantora::Library {
class CloudService;
}

namespace Vantora::Device {
class DummyDevice;
}

namespace Vantora::Core {

class AlarmOutActionManager;
class DatabaseManager;
class DeviceEventQueue;
class DeviceDiscovery;
class EventRuleManager;
class InitPassword;
class IpSetting;
class LogManager;
class PTZLogManager;
class UserSession;

// The service engine behind ICoreService. It owns eight thread pools, one request strand
// that serialises all of its own work (request bodies, device routing, event processing,
// timer jobs), the managers, the device clients and the session of the logged-in user.
// Every operation returns at once: its body runs later on the strand and answers exactly
// once through its callback, before the events of the change it made; a body that never
// ran (engine gone or stopped) never answers. Only GetServiceInformation, SetupService and
// Login work without a logged-in user; any other request must come from the session's own
// user. Own it by std::shared_ptr; call Start once and Stop once, from a thread that is
// not one of the engine's.
class CoreService : public ICoreService, public std::enable_shared_from_this<CoreService> {
public:
    // Makes the client of one registered device (protocol type 0, the maker's devices) on
    // the engine's device and streaming contexts; an empty pointer when none can be made.
    using DeviceClientFactory =
        std::function<std::shared_ptr<Device::BaseDeviceClient>(CoreService& service, const std::string& deviceID)>;

    struct Options {
        std::shared_ptr<ServiceClock> clock;
        // Without one, no device gets a client (their requests reach the placeholder).
        DeviceClientFactory deviceClientFactory;
        std::shared_ptr<TunnelLogBridge> tunnelLog;
    };

    static constexpr int kLoginFailureLimit = 5;
    static constexpr std::int64_t kLoginLockSeconds = 30;
    static constexpr std::int64_t kReleaseWaitSeconds = 30;
    static constexpr std::chrono::milliseconds kReleasePollPeriod{100};

    // The program's engine: every registered device gets the maker's device client.
    CoreService();
    explicit CoreService(Options options);

    // Makes a VxapiDeviceClient on the engine's device and streaming contexts with the
    // engine's cloud service and the [vxapideviceclient] settings.
    static DeviceClientFactory VxapiDeviceClientFactory();
    ~CoreService() override;
    CoreService(const CoreService&) = delete;
    CoreService& operator=(const CoreService&) = delete;

    // ---- device operations, routed by the request's device id ------------------------
    void DeviceConnect(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceDisconnect(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceMediaOpen(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceMediaClose(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceMediaControl(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceTalk(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceSendTalkData(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceGetOverlappedId(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceCalendarSearch(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceGetTimeline(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceGetRecordingPeriod(const std::shared_ptr<RequestBase>& request,
                                  const ResponseHandler& callback) override;
    void DeviceGetAllPeriodTimeline(const std::shared_ptr<RequestBase>& request,
                                    const ResponseHandler& callback) override;
    void DeviceChangeUserPassword(const std::shared_ptr<RequestBase>& request,
                                  const ResponseHandler& callback) override;
    void DeviceSnapshot(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceConfigBackup(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceConfigRestore(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceFirmwareUpdate(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DevicePTZContinuous(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DevicePTZFocus(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DevicePTZStop(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceImageFocusMode(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceGetPreset(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceAddPreset(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceRemovePreset(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceMovePreset(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DevicePTZAuxControl(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceAreaZoom(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceGetAutoTracking(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceSetAutoTracking(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceSetDigitalAutoTracking(const std::shared_ptr<RequestBase>& request,
                                      const ResponseHandler& callback) override;
    void DeviceSetTargetLockCoordinate(const std::shared_ptr<RequestBase>& request,
                                       const ResponseHandler& callback) override;
    void DeviceGetDefog(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceSetDefog(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceSetAlarmOutput(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;

    // ---- life cycle --------------------------------------------------------------------
    void Start() override;
    void Stop() override;
    bool IsRunning() override;

    // ---- service operations -------------------------------------------------------------
    void GetServiceInformation(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void SetupService(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void Login(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void Logout(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void StartEventService(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void SaveUserGroup(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void RemoveUserGroups(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void SaveUser(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void RemoveUsers(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void SaveGroup(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void RemoveGroups(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void AddGroupMapping(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void RemoveGroupMapping(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void UpdateGroupMapping(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void AddGroupWithUpdateMapping(const std::shared_ptr<RequestBase>& request,
                                   const ResponseHandler& callback) override;
    void SaveLayout(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void RemoveLayouts(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void SaveSequenceLayout(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void RemoveSequenceLayouts(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void SaveWebpage(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void RemoveWebpages(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void AddDevice(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void UpdateDevices(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void RemoveDevices(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DiscoverDevices(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void IpSettingDevice(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void InitDevicePassword(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void GetAuditLog(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void GetEventLog(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void GetSystemLog(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void GetDeviceProfile(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void SaveBookmark(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void RemoveBookmarks(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void GetEventRule(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void SaveEventRule(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void RemoveEventRules(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void SaveChannels(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void SaveDevicesCredential(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void BackupService(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void RestoreService(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void ResetService(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;

    // ---- for the components built on the engine -------------------------------------
    boost::asio::io_context& deviceIoContext() { return m_deviceIoContextPool->ioContext(); }
    boost::asio::io_context& streamIoContext() { return m_streamIoContextPool->ioContext(); }
    boost::asio::io_context& discoveryIoContext() { return m_discoveryIoContextPool->ioContext(); }
    boost::asio::io_context& commandIoContext() { return m_commandContextPool->ioContext(); }
    const std::shared_ptr<Library::CloudService>& cloudService() const { return m_cloudService; }
    // Read at Start, before any request body runs.
    const CoreServiceConfig& config() const { return m_config; }

    // Calls the handler with the response when it is set.
    static void safeResponseHandler(const std::shared_ptr<ResponseBase>& response, const ResponseHandler& handler);

    // Queues the event for the request strand, where it goes to the current session (and,
    // for device events, to the stored data and the event rules first). Never runs inline.
    // The queue is bounded: under a flood a device's events fold into its last state
    // (DeviceEventQueue), and the drain waits while the log database falls behind.
    void processEvent(const std::shared_ptr<EventBase>& event);

    // Makes a client for every stored device that has none and connects those in use.
    void connectAllDevices();
    void restartBookmarkAutoRemoveTimer();
    void restartLogAutoRemoveTimer();
    void restartAlarmOutActionTimer();

private:
    using Strand = boost::asio::strand<boost::asio::io_context::executor_type>;
    using DeviceOperation = void (Device::IDeviceClient::*)(const std::shared_ptr<RequestBase>&,
                                                            const ResponseHandler&);

    // Who may issue an operation: anyone, only the logged-in user of the current session, or
    // only that user when an administrator.
    enum class Access { Anyone, SessionUser, Administrator };

    struct LoginFailure {
        std::int64_t timeStamp = 0; // end of the current block, whole seconds; 0 never blocked
        std::int16_t count = 0;     // consecutive failures since the last successful login
    };

    // The dispatch frame of every service operation: posts (or, for Logout, dispatches) the
    // body onto the strand under the engine's weak pointer; there a missing request or one
    // of another type than Request answers InvalidRequest and a request outside its access
    // answers PermissionDenied, both in the operation's own answer record.
    template <class Request, class Response, class Body>
    void dispatchRequest(const char* operation, const std::shared_ptr<RequestBase>& request,
                         const ResponseHandler& callback, Access access, Body body, bool dispatch = false);
    template <class Response>
    static std::shared_ptr<Response> makeAnswer(ErrorCode code);
    // On the strand: the session has a logged-in user and the request comes from it.
    bool checkAccess(const RequestBase& request, const char* operation) const;

    // Device routing: the checked operations of the interface and the engine's own requests.
    template <class Request, class Response>
    void byPassToDevice(DeviceOperation operation, const char* name, const std::shared_ptr<RequestBase>& request,
                        const ResponseHandler& callback, Access access, bool log = true);
    void deviceConnect(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback, Access access);
    // The operations that move a camera: checked against the user's PTZ right for the
    // channel on the strand, forwarded, then reported to the PTZ audit.
    template <class Request>
    void routePtz(DeviceOperation operation, const char* name, const char* logText,
                  const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback);
    // On the strand: stores what the connect answer means, answers, then sends its events.
    void deviceConnectCompleted(const std::shared_ptr<Device::DeviceConnectRequest>& request,
                                const std::shared_ptr<ResponseBase>& response, const ResponseHandler& callback);
    std::shared_ptr<Device::BaseDeviceClient> createDevice(const std::string& deviceID,
                                                           Device::DeviceProtocolType protocolType);
    std::shared_ptr<Device::BaseDeviceClient> getDevice(const std::string& deviceID) const;

    // On the strand: one batch of queued events, then the next batch is posted, so that
    // requests and rule actions run in between.
    void drainEvents();
    void handleEvent(const std::shared_ptr<EventBase>& event);
    // Logs what the queue folded and dropped, at most once a second and when it empties.
    void reportEventQueue(std::chrono::steady_clock::time_point now, bool more);
    // On the strand, once a flood has drained: hands the heap's free pages back to the system.
    void releaseFloodMemory();

    // The event-rule actions.
    void SetAlertAlarmAction();
    void SetAlarmOutAction();
    void SetWriteToLogAction();

    // Runs work on the strand and waits for it; at once when already there.
    void runOnStrand(const std::function<void()>& work);
    // Posts work onto the strand under the engine's weak pointer; dropped once stopping.
    template <class Work>
    void postToStrand(Work work);
    // Stops a pool; from one of its own threads the join is left to a thread of its own.
    static void stopPool(std::shared_ptr<Library::ThreadPool>& pool);
    // Waits on the armed timer; at expiry the job is posted onto the strand.
    void armTimer(ServiceTimer& timer, void (CoreService::*job)());
    void bookmarkAutoRemoveJob();
    // One device's answer to the bookmark job: its bookmarks ending before the oldest
    // recording still on the device go.
    void removeBookmarksBefore(const std::string& deviceID, std::int64_t recordingStartTime);
    void logAutoRemoveJob();
    void alarmOutActionJob();

    // Registration: the new client's connect answer, brought onto the strand.
    void addDeviceCompleted(const std::shared_ptr<AddDeviceRequest>& request,
                            const std::shared_ptr<Device::BaseDeviceClient>& client,
                            const std::shared_ptr<ResponseBase>& connectAnswer,
                            const std::shared_ptr<ResponseBase>& response, const ResponseHandler& callback);
    // The new device's default resource group with one mapping item per channel.
    void addDefaultGroup(const Device::Device& device);

    // Request bodies of the login and event service.
    void loginBody(const std::shared_ptr<LoginRequest>& request, const ResponseHandler& callback);
    void writeFailedLoginAudit(const std::string& loginID);

    std::shared_ptr<Library::ThreadPool> m_deviceIoContextPool;
    std::shared_ptr<Library::ThreadPool> m_streamIoContextPool;
    std::shared_ptr<Library::ThreadPool> m_discoveryIoContextPool;
    std::shared_ptr<Library::ThreadPool> m_commandContextPool;
    std::shared_ptr<Library::ThreadPool> m_logContextPool;
    std::shared_ptr<Library::ThreadPool> m_bookmarkAutoRemoveTimerContext;
    std::shared_ptr<Library::ThreadPool> m_logAutoRemoveTimerContext;
    std::shared_ptr<Library::ThreadPool> m_alarmOutActionTimerContext;
    Strand m_strand;
    // Opened by Start once it has finished; until then no request body runs.
    std::promise<void> m_started;
    bool m_startGateOpen = false;
    std::shared_ptr<DeviceDiscovery> m_deviceDiscovery;
    std::shared_ptr<IpSetting> m_ipSetting;
    std::shared_ptr<InitPassword> m_initPassword;
    std::shared_ptr<DatabaseManager> m_databaseManager;
    std::shared_ptr<LogManager> m_logManager;
    std::shared_ptr<EventRuleManager> m_eventRuleManager;
    std::shared_ptr<PTZLogManager> m_ptzLogManager;
    std::shared_ptr<AlarmOutActionManager> m_alarmOutActionManager;
    std::shared_ptr<Library::CloudService> m_cloudService;
    std::unordered_map<std::string, std::shared_ptr<Device::BaseDeviceClient>> m_devices;
    std::shared_ptr<Device::DummyDevice> m_dummyDevice;
    std::shared_ptr<UserSession> m_session;
    CoreServiceConfig m_config;
    // Made by the clock on the three timer pools.
    std::unique_ptr<ServiceTimer> m_bookmarkAutoRemoveTimer;
    bool m_bookmarkFirstRun = false;
    std::unique_ptr<ServiceTimer> m_logAutoRemoveTimer;
    std::unique_ptr<ServiceTimer> m_alarmOutActionTimer;
    std::map<std::string, LoginFailure> m_loginFailures;

    std::shared_ptr<ServiceClock> m_clock;
    DeviceClientFactory m_deviceClientFactory;
    std::shared_ptr<TunnelLogBridge> m_tunnelLog;
    std::unique_ptr<DeviceEventQueue> m_eventQueue;
    boost::asio::steady_timer m_drainTimer;                     // the strand's
    std::chrono::steady_clock::time_point m_drainPausedSince{}; // the strand's; zero: not paused
    std::chrono::steady_clock::time_point m_lastQueueReport{};  // the strand's
    boost::asio::steady_timer m_releaseTimer;                   // the strand's
    bool m_floodDrained = false; // the strand's: the queue folded or dropped since the last release
    int m_releaseWaits = 0;      // the strand's: turns the release has waited for the log's rows
    std::atomic<bool> m_running{false};
    bool m_stopped = false; // the controlling thread's: Stop has run
    bool m_stopping = false; // the strand's: Stop has begun, no further body runs
};

} // namespace Vantora::Core
