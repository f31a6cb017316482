#pragma once

#include "BaseCommand.h"
#include "CloudService.h"
#include "ConfigUriComposer.h"
#include "DeviceObjectComposer.h"
#include "DeviceRequests.h"
#include "DynaraDDNS.h"
#include "HttpSession.h"
#include "IEventStatusDispatcher.h"
#include "Linkora.h"
#include "MediaAgent.h"
#include "RtspPortProbe.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Rtsp {
class RtspClient;
class RtspTlsVerifier;
struct RtspResponse;
} // namespace Vantora::Rtsp

namespace Vantora::Device {

// The error code of a failed HTTP reply: its status, or for a reply without one, its
// transport error.
ErrorCode HttpResponseToErrorCode(const HttpResponse& reply);
// The explicit port of an "https://host:port/..." location; false when it names none.
bool ParseSSLPortFromUrl(const std::string& location, std::uint16_t& port);

// Everything that talks to one device: its strand, its four HTTP sessions, the composer
// holding its state, the connect sequence, keep-alive and teardown. Made with
// std::make_shared; every handler it hands out holds it weakly.
class VxapiDeviceClientImpl : public std::enable_shared_from_this<VxapiDeviceClientImpl> {
public:
    using Strand = boost::asio::strand<boost::asio::io_context::executor_type>;
    using Callback = ResponseHandler;
    using ErrorHook = std::function<void(ErrorCode&)>;
    using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;
    using WallClock = std::function<std::int64_t()>; // seconds since 1970

    enum class AsyncRequestType : int {
        Get = 1,
        GetDownload = 2,
        PostEncodedUpload = 3,
        PostEncodedData = 4,
        PostUpdateFirmware = 5,
    };

    // How often a device may answer the session-key step with a key already held before
    // the connect gives up on it.
    static constexpr int kMaxRepeatedSessionKeys = 5;
    static constexpr int kSessionKeyCount = 5;
    static constexpr long long kAuthRetrySeconds = 60;
    static constexpr std::int64_t kRelayLimitSeconds = 300;

    VxapiDeviceClientImpl(boost::asio::io_context& deviceContext, std::function<boost::asio::io_context&()> streamContexts,
                          std::string deviceId, std::shared_ptr<Library::CloudService> cloudService,
                          long long keepAliveTime, bool allowRelay);
    ~VxapiDeviceClientImpl();
    VxapiDeviceClientImpl(const VxapiDeviceClientImpl&) = delete;
    VxapiDeviceClientImpl& operator=(const VxapiDeviceClientImpl&) = delete;

    void SetDeviceEventHandler(const DeviceEventHandler& handler);
    void eventHandler(const std::shared_ptr<DeviceEventBase>& event);
    // An event of the device's stream: passed on unless it names a channel the device does not have.
    void streamEventHandler(const std::shared_ptr<DeviceEventBase>& event);
    void setHttpConnection(const std::shared_ptr<HttpSession>& session, const DeviceConnectInfo& info,
                           int connectTimeoutSec);

    // The one road of a command to the device; see the .cpp for the order of the callbacks.
    void asyncRequest(std::shared_ptr<HttpSession> session, std::shared_ptr<BaseCommand> command,
                      const Callback& response, std::function<void()> onSuccess, AsyncRequestType type, bool force,
                      ErrorHook onError);

    // ---- connect: routes ----
    void DeviceConnect(const std::shared_ptr<DeviceConnectRequest>& request, const Callback& callback);
    void DeviceConnectViaURL(const std::shared_ptr<DeviceConnectRequest>& request, const Callback& callback);
    void DeviceConnectViaDDNS(const std::shared_ptr<DeviceConnectRequest>& request, const Callback& callback,
                              int attempt);
    void DeviceConnectViaP2P(const std::shared_ptr<DeviceConnectRequest>& request, const Callback& callback,
                             int attempt);
    void getP2PInfoFromCloud(const std::shared_ptr<DeviceConnectRequest>& request, const Callback& callback,
                             const std::string& productP2PID, int attempt);

    // ---- connect: steps ----
    using ComposerPtr = std::shared_ptr<DeviceObjectComposer>;
    void getSystemDeviceInfo(const std::shared_ptr<DeviceConnectRequest>& request, const Callback& response,
                             ErrorHook onError);
    void getNetworkInterface(const ComposerPtr& composer, const Callback& response);
    void getSystemDate(const ComposerPtr& composer, const Callback& response);
    void getNetworkRtspPort(const ComposerPtr& composer, const Callback& response);
    void getAttributes(const ComposerPtr& composer, const Callback& response);
    void getMediaVideoSource(const ComposerPtr& composer, const Callback& response);
    void getMediaVideoProfile(const ComposerPtr& composer, const Callback& response);
    void getMediaVideoProfilePolicy(const ComposerPtr& composer, const Callback& response);
    void getRecordingStorage(const ComposerPtr& composer, const Callback& response);
    void getRecordingGeneral(const ComposerPtr& composer, const Callback& response);
    void getMediaAudioOutput(const ComposerPtr& composer, const Callback& response);
    void getEventSourcesAlarmInput(const ComposerPtr& composer, const Callback& response);
    void getIoAlarmOutput(const ComposerPtr& composer, const Callback& response);
    void getEventStatusSchema(const ComposerPtr& composer, const Callback& response);
    void getMediaSesseionKey(const ComposerPtr& composer, const Callback& response, int repeats = 0);
    void getMediaCameraRegister(const ComposerPtr& composer, const Callback& response);
    void getEventSourcesNetworkAlarmInput(const ComposerPtr& composer, const Callback& response);
    void createVideoProfile(const ComposerPtr& composer, const Callback& response);
    void checkRtspPort(const ComposerPtr& composer, const Callback& callback);

    // ---- connect: completion and event stream ----
    void DeviceConnectFinal(const ComposerPtr& composer, const Callback& callback);
    void startEventSession();
    void changeAlarmOuputStatus(const std::string& alarmOutputId, bool on);

    // ---- configuration changes the device announces on its event stream ----
    // All on the strand. A notice adds the views it affects to the pending set and restarts
    // the coalescing timer; when the timer fires, the set becomes one batch read view by view.
    void changeConfigUri(const std::string& configUri);
    void StartChangeConfigUriTimer(long long milliseconds);
    void StopChangeConfigUriTimer();
    // Reads the first view of `flags` in the batch's order, or ends the batch when none is left.
    void dispatchConfigUri(const std::shared_ptr<ConfigUriComposer>& composer, unsigned int flags);
    void reloadAttribute(const std::shared_ptr<ConfigUriComposer>& composer, std::uint32_t remainingFlags);
    void reloadSystemDate(const std::shared_ptr<ConfigUriComposer>& composer, std::uint32_t remainingFlags);
    void reloadRecordingGeneral(const std::shared_ptr<ConfigUriComposer>& composer, std::uint32_t remainingFlags);
    void reloadMediaVideoProfile(const std::shared_ptr<ConfigUriComposer>& composer, std::uint32_t remainingFlags);
    void reloadMediaVideoSource(const std::shared_ptr<ConfigUriComposer>& composer, std::uint32_t remainingFlags);
    void reloadMediaVideoProfilePolicy(const std::shared_ptr<ConfigUriComposer>& composer,
                                       std::uint32_t remainingFlags);
    void reloadRecordingStorage(const std::shared_ptr<ConfigUriComposer>& composer, std::uint32_t remainingFlags);
    void reloadNetworkRtsp(const std::shared_ptr<ConfigUriComposer>& composer, std::uint32_t remainingFlags);

    // ---- keep-alive ----
    void StartKeepAliveTimer(long long seconds);
    void StopKeepAliveTimer();

    // ---- disconnect and release ----
    void DeviceDisconnect(const std::shared_ptr<DeviceDisconnectRequest>& request, const Callback& callback);
    void disconnect(DeviceStatusType status);
    void closeAll();
    void closeAllMediaSession();
    bool IsReleased() const;
    void Release();

    // ---- media streams (all bodies on the strand) ----
    void DeviceMediaOpen(const std::shared_ptr<DeviceMediaOpenRequest>& request, const Callback& callback);
    void DeviceMediaClose(const std::shared_ptr<DeviceMediaCloseRequest>& request, const Callback& callback);
    void DeviceMediaControl(const std::shared_ptr<DeviceMediaControlRequest>& request, const Callback& callback);
    void rtspMediaOpen(MediaRequestInfo mediaRequestInfo, std::string& channelID,
                       const std::shared_ptr<MediaAgent>& agent);
    std::string getCameraRtspUrl(MediaRequestInfo mediaRequestInfo, Rtsp::TransportMethod transport,
                                 std::string& channelID);
    std::string getNvrRtspUrl(MediaRequestInfo mediaRequestInfo, Rtsp::TransportMethod transport,
                              std::string& channelID);
    std::string getSessionKey(StreamType streamType, std::string sessionID);
    void checkSessionKeyRelease(std::string sessionID);
    static ErrorCode convertRtspStatusToErrorcode(unsigned short status);
    std::shared_ptr<MediaAgent> getMediaAgent(const std::string& mediaID);
    int getPlaybackChannelCount();

    // ---- talk back channel (bodies on the strand) ----
    void DeviceTalk(const std::shared_ptr<DeviceTalkRequest>& request, const Callback& response);
    void DeviceSendTalkData(const std::shared_ptr<DeviceSendTalkDataRequest>& request);
    // Closes every back channel; set-ups still running are answered NetworkError.
    void closeAllTalkSessions();

    // Copies read on the strand, for checks of the media state.
    std::size_t mediaAgentCount() const;
    std::vector<DevcieSessionKey> sessionKeysInUse() const;
    std::size_t talkClientCount() const;
    // How many back-channel set-up outcomes have been handed to the strand so far.
    std::uint64_t talkOutcomesPosted() const { return m_talkOutcomesPosted.load(); }

    // Answers an operation whose device side is not part of this client yet.
    void answerUnavailable(const std::shared_ptr<ResponseBase>& response, const Callback& callback);

    // ---- device operations: image, PTZ, presets and auto-tracking ----
    void DeviceGetDefog(const std::shared_ptr<DeviceGetDefogRequest>& request, const Callback& handler);
    void DeviceSetDefog(const std::shared_ptr<DeviceSetDefogRequest>& request, const Callback& handler);
    void DevicePTZContinuous(const std::shared_ptr<DevicePTZContinuousRequest>& request, const Callback& handler);
    void DevicePTZFocus(const std::shared_ptr<DevicePTZFocusRequest>& request, const Callback& handler);
    void DevicePTZStop(const std::shared_ptr<DevicePTZStopRequest>& request, const Callback& handler);
    void DeviceImageFocusMode(const std::shared_ptr<DeviceImageFocusModeRequest>& request, const Callback& handler);
    void DevicePTZAuxControl(const std::shared_ptr<DevicePTZAuxControlRequest>& request, const Callback& handler);
    void DeviceAreaZoom(const std::shared_ptr<DeviceAreaZoomRequest>& request, const Callback& handler);
    void DeviceSetDigitalAutoTracking(const std::shared_ptr<DeviceSetDigitalAutoTrackingRequest>& request,
                                      const Callback& handler);
    void DeviceGetPreset(const std::shared_ptr<DeviceGetPresetRequest>& request, const Callback& handler);
    void DeviceAddPreset(const std::shared_ptr<DeviceAddPresetRequest>& request, const Callback& handler);
    void DeviceRemovePreset(const std::shared_ptr<DeviceRemovePresetRequest>& request, const Callback& handler);
    void DeviceMovePreset(const std::shared_ptr<DeviceMovePresetRequest>& request, const Callback& handler);
    void DeviceGetAutoTracking(const std::shared_ptr<DeviceGetAutoTrackingRequest>& request, const Callback& handler);
    void DeviceSetAutoTracking(const std::shared_ptr<DeviceSetAutoTrackingRequest>& request, const Callback& handler);
    void DeviceSetTargetLockCoordinate(const std::shared_ptr<DeviceSetTargetLockCoordinateRequest>& request,
                                       const Callback& handler);

    // ---- device operations: recording search and the all-period timeline ----
    void DeviceGetOverlappedId(const std::shared_ptr<DeviceGetOverlappedIdRequest>& request, const Callback& handler);
    void DeviceCalendarSearch(const std::shared_ptr<DeviceCalendarSearchRequest>& request, const Callback& handler);
    void DeviceGetTimeline(const std::shared_ptr<DeviceGetTimelineRequest>& request, const Callback& handler);
    void DeviceGetRecordingPeriod(const std::shared_ptr<DeviceGetRecordingPeriodRequest>& request,
                                  const Callback& handler);
    void DeviceGetAllPeriodTimeline(const std::shared_ptr<DeviceGetAllPeriodTimelineRequest>& request,
                                    const Callback& handler);
    void getAllPeriodTimeline(const std::shared_ptr<DeviceGetAllPeriodTimelineRequest>& request,
                              const Callback& handler);
    void getRecordingPeriodFromCalendarSearch(const std::shared_ptr<DeviceGetAllPeriodTimelineRequest>& request,
                                              const Callback& handler,
                                              const std::shared_ptr<DeviceGetAllPeriodTimelineResponse>& response,
                                              unsigned monthIndex);
    static void updateRecordingPeriodFromCalendarSearch(DeviceGetAllPeriodTimelineResponse& response,
                                                        const DeviceCalendarSearchResponse& calendar,
                                                        std::int64_t month);
    void getAllPeriodOverlappedId(const std::shared_ptr<DeviceGetAllPeriodTimelineRequest>& request,
                                  const Callback& handler,
                                  const std::shared_ptr<DeviceGetAllPeriodTimelineResponse>& response);
    void getAllPeriodOverlappedTimeline(const std::shared_ptr<DeviceGetAllPeriodTimelineRequest>& request,
                                        const Callback& handler,
                                        const std::shared_ptr<DeviceGetAllPeriodTimelineResponse>& response,
                                        unsigned idIndex, unsigned channelIndex, std::int64_t from, std::int64_t to);

    // ---- device operations: alarm outputs and snapshot ----
    void DeviceSetAlarmOutput(const std::shared_ptr<DeviceSetAlarmOutputRequest>& request, const Callback& handler);
    void DeviceSnapshot(const std::shared_ptr<DeviceSnapshotRequest>& request, const Callback& handler);

    void DeviceChangeUserPassword(const std::shared_ptr<DeviceChangeUserPasswordRequest>& request,
                                  const Callback& handler);
    void getUser(const std::string& publicKey, const std::shared_ptr<DeviceChangeUserPasswordRequest>& request,
                 const Callback& handler);
    void updateUserPassword(const std::string& index, const std::string& password,
                            const std::shared_ptr<DeviceChangeUserPasswordRequest>& request, const Callback& handler);
    void updateEncryptedUserPassword(const std::string& index, const std::string& cipher,
                                     const std::shared_ptr<DeviceChangeUserPasswordRequest>& request,
                                     const Callback& handler);
    void DeviceConfigBackup(const std::shared_ptr<DeviceConfigBackupRequest>& request, const Callback& handler);
    void DeviceConfigRestore(const std::shared_ptr<DeviceConfigRestoreRequest>& request, const Callback& handler);
    // A start answers once per progress report (isContinue set on all but the last); a stop
    // cancels the running update, whose own handler answers FwupdateCanceled.
    void DeviceFirmwareUpdate(const std::shared_ptr<DeviceFirmwareUpdateRequest>& request, const Callback& handler);
    void sendFirmwareUpdateAlarm();
    // The last step of the low-resolution profile job: the connect goes on.
    void createVideoProfileFinal(const ComposerPtr& composer, const Callback& response);

    // ---- settings and seams ----
    // Where the DDNS directory is (set before the first connect).
    void SetDdnsDirectory(const DynaraDirectory& directory);
    void SetEventDispatcherFactory(EventStatusDispatcherFactory factory);
    void SetRtspProbeFactory(RtspPortProbeFactory factory);
    // Clocks of the keep-alive's silence and relay checks (set before the first connect).
    void SetClocks(SteadyClock steadyNow, WallClock wallNow);
    // How long the updating state outlives a successful firmware update whose device does
    // not reconnect (default: the upload's own 120 s time-out; set before the update).
    void SetFirmwareSettleBound(std::chrono::milliseconds bound);
    // Runs one keep-alive check now, as if a cycle armed with `seconds` had expired.
    void RunKeepAliveCheck(long long seconds);
    // The period of the keep-alive cycle armed last (0 before any).
    long long armedKeepAliveSeconds() const { return m_armedKeepAliveSeconds.load(); }
    // How many keep-alive cycles have been armed so far.
    std::uint64_t keepAliveArms() const { return m_keepAliveArms.load(); }
    // The client's strand, for callers that must see its state settled.
    const Strand& executor() const { return strand; }
    // Copies read on the strand.
    DeviceStatusType deviceStatus() const;
    DeviceConnectInfo currentConnectInfo() const;

private:
    // Device operations: makes the command on the strand (where the composer's attributes
    // may be read) and runs it as a GET on the session.
    // Answers `response` with InvalidRequest while a firmware update runs; false otherwise.
    bool refuseDuringFirmwareUpdate(const std::shared_ptr<ResponseBase>& response, const Callback& handler);

    // One command of the low-resolution profile job, forced past the connect status check;
    // `next` runs once after its reply, whatever the reply was.
    void runProfileStep(const std::shared_ptr<BaseCommand>& command, std::function<void()> next);

    struct FirmwareUpdateRun;
    void startFirmwareUpdate(const std::shared_ptr<DeviceFirmwareUpdateRequest>& request, const Callback& handler);
    void stopFirmwareUpdate();
    void onFirmwareAnswer(const std::shared_ptr<FirmwareUpdateRun>& run, const std::shared_ptr<ResponseBase>& response);
    // After the final success answer: the updating state ends at the reconnect or at the bound.
    void armFirmwareSettle();
    void settleFirmwareUpdate();

    using CommandMaker = std::function<std::shared_ptr<BaseCommand>()>;
    void runOperation(std::shared_ptr<HttpSession> VxapiDeviceClientImpl::*session, CommandMaker make,
                      const Callback& handler);

    struct PendingRequest;
    std::shared_ptr<PendingRequest> makeRequest(std::shared_ptr<HttpSession> session,
                                                std::shared_ptr<BaseCommand> command, const Callback& response,
                                                std::function<void()> onSuccess, AsyncRequestType type, bool force,
                                                ErrorHook onError);
    // asyncRequest for the next link of a chain, called as the last thing its handler does:
    // on the strand the request starts at once, with nothing of the caller's left to run
    // after it; from elsewhere it is posted.
    void chainRequest(std::shared_ptr<HttpSession> session, std::shared_ptr<BaseCommand> command,
                      const Callback& response, std::function<void()> onSuccess, ErrorHook onError);
    void issue(const std::shared_ptr<PendingRequest>& request);
    void startRequest(const std::shared_ptr<PendingRequest>& request);
    void onReply(const std::shared_ptr<PendingRequest>& request, const std::shared_ptr<HttpResponse>& reply);

    // The response handler of a connect step: answers the connect and ends it.
    Callback stepFailure(const Callback& response);
    // Sends one connect step: a forced Get on the command session.
    void sendStep(const std::shared_ptr<BaseCommand>& command, const Callback& response,
                  std::function<void()> onSuccess);
    void handOverToFinal(const ComposerPtr& composer, const Callback& response);
    void answerConnectFailure(const Callback& callback, ErrorCode code);
    void applyMediaProtocolRule(const ComposerPtr& composer, const Callback& response);

    void connectStart(const std::shared_ptr<DeviceConnectRequest>& request, const Callback& callback);
    void routeUrl(const std::shared_ptr<DeviceConnectRequest>& request, const Callback& callback);
    void routeDdns(const std::shared_ptr<DeviceConnectRequest>& request, const Callback& callback, int attempt);
    void routeP2P(const std::shared_ptr<DeviceConnectRequest>& request, const Callback& callback, int attempt);
    void onCloudResult(const std::shared_ptr<DeviceConnectRequest>& request, const Callback& callback,
                       const std::string& productP2PID, int attempt, Library::CloudErrorCode code,
                       const Library::CloudP2PInfo& info);

    // One reload of a batch: the command on the command session; `store` copies its result
    // into the composer on success; either way the batch goes on with `remainingFlags`.
    void sendReload(const char* failureText, const std::shared_ptr<BaseCommand>& command,
                    const std::shared_ptr<ConfigUriComposer>& composer, std::uint32_t remainingFlags,
                    std::function<void()> store);
    void endConfigUriBatch(const std::shared_ptr<ConfigUriComposer>& composer);

    void mediaOpen(const std::shared_ptr<DeviceMediaOpenRequest>& request, const Callback& callback);
    void mediaClose(const std::shared_ptr<DeviceMediaCloseRequest>& request, const Callback& callback);
    void mediaControl(const std::shared_ptr<DeviceMediaControlRequest>& request, const Callback& callback);
    void onMediaOpened(const std::shared_ptr<MediaAgent>& agent, const std::shared_ptr<Rtsp::RtspResponse>& response);
    void leaveDroppedStreams(const std::string& mediaID);
    std::shared_ptr<Rtsp::RtspTlsVerifier> tunnelVerifier() const;
    void talk(const std::shared_ptr<DeviceTalkRequest>& request, const Callback& response);
    void onTalkSetup(const std::string& key, const std::shared_ptr<Rtsp::RtspClient>& client,
                     const std::shared_ptr<Rtsp::RtspResponse>& response);
    void dropTalkClient(const std::string& key, const std::shared_ptr<Rtsp::RtspClient>& client);
    void holdTalk(const std::string& key, const std::uint8_t* data, std::size_t size);
    void forgetHeldTalk(const std::string& key);

    void onEventPart(const std::shared_ptr<IEventStatusDispatcher>& dispatcher,
                     const std::shared_ptr<HttpResponse>& part);

    void keepAliveCheck(long long seconds);
    void armKeepAlive(long long seconds);
    void onProbeReply(const std::shared_ptr<ResponseBase>& response);
    void onReconnectReply(const std::shared_ptr<ResponseBase>& response);
    void teardown();

    std::shared_ptr<DeviceStatusEvent> makeStatusEvent() const;
    std::chrono::steady_clock::time_point steadyNow() const;
    std::int64_t wallNow() const;

    Strand strand;
    boost::asio::io_context& deviceIoContext;
    // The context of each new RTSP client, in turn.
    std::function<boost::asio::io_context&()> streamIoContext;
    std::string deviceId;
    std::string logPrefix;
    DeviceEventHandler deviceEventHandler;
    std::shared_ptr<HttpSession> commandSession;
    // The command session's certificate as its latest reply carried it.
    HttpCertificateInfo commandCertificate;
    std::shared_ptr<HttpSession> eventSession;
    std::shared_ptr<HttpSession> ptzSession;
    std::shared_ptr<HttpSession> transferSession;
    std::vector<std::shared_ptr<MediaAgent>> mediaAgents;
    std::map<std::string, std::shared_ptr<Rtsp::RtspClient>> talkClients;
    // Starts of a channel whose back-channel set-up is still running, answered with its outcome.
    std::map<std::string, std::vector<Callback>> talkSetups;
    // Audio of a channel whose back channel is still being set up: the server takes audio only
    // once PLAY has started the session, so it is sent, in order, when the PLAY succeeds.
    std::map<std::string, std::vector<std::vector<std::uint8_t>>> talkHeld;
    std::map<std::string, std::size_t> talkHeldBytes;
    std::shared_ptr<DeviceObjectComposer> objectComposer;
    DeviceConnectInfo connectInfo;
    Linkora linkora;
    std::shared_ptr<Library::CloudService> cloudService;
    boost::asio::steady_timer keepAliveTimer;
    boost::asio::steady_timer m_configUriTimer;
    boost::asio::steady_timer m_firmwareSettleTimer;
    std::chrono::milliseconds m_firmwareSettleBound{std::chrono::seconds(120)};
    // The views named by the notices since the last batch started.
    std::uint32_t m_configUriFlags = 0;
    // Opened by the first completed connect, never closed: notices before it are discarded.
    bool m_isConnectionCompleted = false;
    std::chrono::steady_clock::time_point lastReplyTime{};
    bool eventSessionEnabled = true;
    bool eventSessionAlive = false;
    bool isConnecting = false;
    bool wasConnected = false;
    bool m_isFwupdating = false;
    bool fwupdateStopRequested = false;
    // The update request still waiting for its last answer; null when none runs.
    std::shared_ptr<FirmwareUpdateRun> m_firmwareRun;
    long long keepAliveTime;
    bool allowRelay;
    std::atomic<bool> released{false};
    std::int64_t relayStartTime = 0;
    std::map<std::string, bool> alarmOutputStates;

    DynaraDirectory ddnsDirectory;
    EventStatusDispatcherFactory dispatcherFactory;
    RtspPortProbeFactory rtspProbeFactory;
    SteadyClock steadyClock;
    WallClock wallClock;
    std::atomic<long long> m_armedKeepAliveSeconds{0};
    std::atomic<std::uint64_t> m_keepAliveArms{0};
    std::atomic<std::uint64_t> m_talkOutcomesPosted{0};
    // Set by StopKeepAliveTimer: no cycle is armed after it.
    bool keepAliveStopped = false;
    // Numbers the event streams, so that the late end of a replaced stream is not taken
    // for the end of the running one.
    std::uint64_t eventStreamId = 0;
};

} // namespace Vantora::Device
