#pragma once

#include "RtspSocket.h"
#include "RtspTypes.h"
#include "SdpParser.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Rtsp {

class RtpSession;
class RtspTlsVerifier;

// The parts of a maker camera playback URL:
// prefix "/recording/" time "/OverlappedID=" id "/play.smp".
struct VxapiCameraPlabackInfo {
    std::string playbackUrl;
    std::string urlPrefix;
    std::string overlappedPart;
};

bool LoadVxapiCameraUrl(const std::string& url, VxapiCameraPlabackInfo& info);
// UTC calendar time of `seconds`: 20210301T093005Z with separators, 20210301093005 without.
std::string GetAbsTimeString(int64_t seconds, bool withSeparators);
bool float_compare_same(float a, float b);
// Reads "a-b" into first and second; a single number goes to both; empty text changes neither.
void GetPortFromTransportParams(const std::string& text, uint16_t& first, uint16_t& second);

// The protocol engine of one opened stream: DESCRIBE, one SETUP per track, PLAY, PAUSE,
// TEARDOWN, the GET_PARAMETER keep-alive, the talk channel and closing.
class RtspSession : public std::enable_shared_from_this<RtspSession> {
public:
    using Strand = boost::asio::strand<boost::asio::io_context::executor_type>;

    explicit RtspSession(boost::asio::io_context& ioContext);
    ~RtspSession();
    RtspSession(const RtspSession&) = delete;
    RtspSession& operator=(const RtspSession&) = delete;

    bool Initialize(RtspPlayControlType type, const std::string& url, TransportMethod method, const std::string& user,
                    const std::string& password, unsigned timeoutSec, const std::string& bindIp);
    void SetIntermediateCallback(const RtspEventCallback& eventCallback, const MediaSourceFrameHandler& frameHandler);
    void SetDisableGetParameter(bool disable) { disableGetParameter = disable; }
    void SetTlsVerifier(std::shared_ptr<RtspTlsVerifier> verifier);

    void ExecuteRtspCommand(const std::shared_ptr<RtspCommandItem>& item, const RtspResponseCallback& callback);
    void TransferBackChannelData(const std::shared_ptr<BackChannelData>& data);
    void Close();

    // Period of the keep-alive for a session time-out; 0: none.
    static uint32_t KeepAlivePeriodSec(uint32_t timeoutSec);

    // Request builders and reply parsers; they run on the strand.
    std::string MakeRtspDescribeMessage(const std::shared_ptr<RtspCommandItem>& item);
    std::string MakeRtspSetupMessage(const std::shared_ptr<RtpSession>& track,
                                     const std::shared_ptr<RtspCommandItem>& item);
    std::string MakeRtspPlayMessage(const std::shared_ptr<RtspCommandItem>& item, std::string& requestUrl);
    std::string MakeRtspPauseMessage();
    std::string MakeRtspTeardownMessage();
    std::string GetBaseUrl(const std::string& requestUrl, const std::string& contentBase) const;
    bool ParseDescribeResponse(const std::shared_ptr<RtspCommandItem>& item,
                               const std::shared_ptr<RtspSocketResponse>& response);
    bool ParseSetupResponse(int index, const std::shared_ptr<RtspCommandItem>& item,
                            const std::shared_ptr<RtspSocketResponse>& response);

    // Read by tests and the builders.
    const std::string& BaseUrl() const { return baseUrl; }
    const std::string& ContentBase() const { return contentBase; }
    const std::string& SessionId() const { return sessionId; }
    uint32_t KeepAliveTimeoutSec() const { return keepAliveTimeoutSec; }
    const std::vector<std::shared_ptr<RtpSession>>& Tracks() const { return rtpSessions; }
    const std::shared_ptr<RtspSocket>& Socket() const { return socket; }
    const VxapiCameraPlabackInfo& PlaybackUrlInfo() const { return playbackUrlInfo; }
    // How many keep-alive requests have come back from the socket (answered or failed).
    std::size_t KeepAliveReplies() const { return keepAliveReplies; }
    // Whether a close has run to its end: socket, tracks and talk channel closed.
    bool CloseFinished() const { return closeFinished; }

private:
    friend class RtspSessionTestAccess;

    void ExecuteSetup(const std::shared_ptr<RtspCommandItem>& item, const RtspResponseCallback& callback);
    void RtspDescribeResponse(const std::shared_ptr<RtspCommandItem>& item, const RtspResponseCallback& callback,
                              const std::shared_ptr<RtspSocketResponse>& response);
    void RtspSetupResponse(int index, const std::shared_ptr<RtspCommandItem>& item,
                           const RtspResponseCallback& callback, const std::shared_ptr<RtspSocketResponse>& response);
    void SendSetup(int index, const std::shared_ptr<RtspCommandItem>& item, const RtspResponseCallback& callback);
    void ExecutePlay(const std::shared_ptr<RtspCommandItem>& item, const RtspResponseCallback& callback);
    void RtspPlayResponse(const std::shared_ptr<RtspCommandItem>& item, const RtspResponseCallback& callback,
                          const std::shared_ptr<RtspSocketResponse>& response);
    void ExecutePause(const std::shared_ptr<RtspCommandItem>& item, const RtspResponseCallback& callback);
    void RtspPauseResponse(const std::shared_ptr<RtspCommandItem>& item, const RtspResponseCallback& callback,
                           const std::shared_ptr<RtspSocketResponse>& response);
    void ExecuteTeardown(const RtspResponseCallback& callback);
    void RtspTeardownResponse(const std::shared_ptr<RtspCommandItem>& item, const RtspResponseCallback& callback,
                              const std::shared_ptr<RtspSocketResponse>& response);
    void Complete(const RtspResponseCallback& callback, const std::shared_ptr<RtspSocketResponse>& response,
                  bool success);
    void FailLocally(const RtspResponseCallback& callback, const std::string& message);

    // Writes one command request whose reply goes, on the strand, to `handler` while the
    // session lives and is open.
    void WriteCommand(const std::string& method, const std::string& requestUrl, const std::string& headers,
                      const std::shared_ptr<RtspCommandItem>& item, const RtspResponseCallback& callback,
                      std::function<void(const std::shared_ptr<RtspSocketResponse>&)> handler);

    void StartKeepAliveTimer();
    void RtspSendGetParameter();
    void CloseInternal();

    boost::asio::io_context& ioContext;
    Strand strand;
    TransportMethod transportMethod = TransportMethod::TcpInterleaved;
    std::string url;
    std::string logUrl;
    std::string baseUrl;
    std::string contentBase;
    uint32_t keepAliveTimeoutSec = 60;
    RtspPlayControlType playControlType = Live;
    std::shared_ptr<RtspSocket> socket;
    MediaSourceFrameHandler frameCallback;
    VxapiCameraPlabackInfo playbackUrlInfo;
    SdpParser sdpParser;
    std::vector<std::shared_ptr<RtpSession>> rtpSessions;
    std::shared_ptr<RtpSession> backChannelSession;
    std::string sessionId;
    std::atomic<bool> disableGetParameter{false};
    boost::asio::steady_timer keepAliveTimer;
    std::chrono::steady_clock::time_point createdTime;
    std::atomic<bool> isClosed{false};
    std::atomic<bool> closeFinished{false};
    std::atomic<std::size_t> keepAliveReplies{0};
    // A command request waits for its reply: the keep-alive holds back until it has one,
    // so that it never takes the socket's one pending slot from a command.
    bool commandOutstanding = false;
};

} // namespace Vantora::Rtsp
