#pragma once

#include "RtspTypes.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/strand.hpp>

#include <atomic>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace Vantora::Rtsp {

class RtspSession;
class RtspTlsVerifier;

// The public face of the RTSP client: one instance per opened stream. Commands run one at
// a time, in the order given, through a queue on the client's strand; frames and
// connection events go from the session straight to the callbacks.
class RtspClient : public std::enable_shared_from_this<RtspClient> {
public:
    explicit RtspClient(boost::asio::io_context& ioContext);
    ~RtspClient();
    RtspClient(const RtspClient&) = delete;
    RtspClient& operator=(const RtspClient&) = delete;

    bool Initialize(RtspPlayControlType type, const std::string& url, TransportMethod method, const std::string& user,
                    const std::string& password, unsigned timeoutSec, const std::string& bindIp);
    void SetIntermediateCallback(const RtspEventCallback& eventCallback, const MediaSourceFrameHandler& frameHandler);
    void SetDisableGetParameter(bool disable);
    // The device client's certificate checker for an HTTPS tunnel (after Initialize);
    // without one the process-wide verifier applies.
    void SetTlsVerifier(std::shared_ptr<RtspTlsVerifier> verifier);

    void Setup(const RtspSetupParam& param, const RtspResponseCallback& callback);
    void Play(std::optional<RtspPlaybackParam> param, const RtspResponseCallback& callback);
    void Pause(const RtspResponseCallback& callback);
    void Teardown(const RtspResponseCallback& callback);
    void SetupBackChannel(const RtspResponseCallback& callback);
    void Close();

    // Copies the chunk at once; the caller may reuse its buffer when the call returns.
    bool SendBackChannelData(const uint8_t* data, unsigned size);

    // Read by tests: the session behind this client (the same for the client's life) and the
    // command queue's counts, kept on the strand and readable from any thread.
    const std::shared_ptr<RtspSession>& Session() const { return m_session; }
    // Commands queued and not yet completed.
    std::size_t QueuedCommands() const { return m_queued; }
    // Commands answered and taken off the queue.
    std::size_t CompletedCommands() const { return m_completed; }
    // Commands a close took off the queue unanswered.
    std::size_t DroppedCommands() const { return m_dropped; }

private:
    void Queue(const std::shared_ptr<RtspCommandItem>& item);
    void pushRequest(const std::shared_ptr<RtspCommandItem>& item);
    void executeRequest(const std::shared_ptr<RtspCommandItem>& item);
    void completeRequest();
    void cancelAllRequest();

    boost::asio::io_context& m_ioContext;
    boost::asio::strand<boost::asio::io_context::executor_type> m_strand;
    std::shared_ptr<RtspSession> m_session;
    std::deque<std::shared_ptr<RtspCommandItem>> m_queue;
    std::atomic<std::size_t> m_queued{0};
    std::atomic<std::size_t> m_completed{0};
    std::atomic<std::size_t> m_dropped{0};
};

} // namespace Vantora::Rtsp
