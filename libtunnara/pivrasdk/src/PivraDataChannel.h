#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "webrtc/DataChannelInterface.h"
#include "webrtc/ObserverSlot.h"
#include "webrtc/RtcThread.h"

namespace pivrasdk {

// Numbered as the engine numbers its data-channel states.
enum class PivraDataChannelState : int {
    CONNECTING = 0,
    OPEN = 1,
    CLOSING = 2,
    CLOSED = 3,
};

// Exported by the shared library (its version script names them), so not hidden.
extern __attribute__((visibility("default"))) const uint64_t MAX_SEND_BUFFER_SIZE_;
extern __attribute__((visibility("default"))) const uint64_t BUSY_SEND_BUFFER_SIZE_;

class PivraDataChannelObserver;

// One received message on its way to the channel's own thread.
class PivraDataChannelMessage : public pivrartc::RtcMessageData {
public:
    PivraDataChannelMessage(const char* data, int length) : data_(data, static_cast<size_t>(length)), length_(length) {}
    std::string data_;
    int length_;
};

// A data channel of a peer connection: sends under a capped queue, reports when it is busy,
// delivers received messages on a thread of its own and closes without making the caller wait.
class PivraDataChannel : public pivrartc::RtcMessageHandler, public std::enable_shared_from_this<PivraDataChannel> {
public:
    explicit PivraDataChannel(std::shared_ptr<pivrartc::DataChannelInterface> channel);
    ~PivraDataChannel() override;
    PivraDataChannel(const PivraDataChannel&) = delete;
    PivraDataChannel& operator=(const PivraDataChannel&) = delete;

    void RegisterObserver(PivraDataChannelObserver* observer);
    // Once it returns no message and no event reaches the observer any more.
    void UnregisterObserver();

    bool Send(const std::string& text);
    bool Send(const char* data, int len);
    uint64_t BufferedAmount();
    bool IsBusy() const { return busy_.load(); }
    PivraDataChannelState GetState() const;
    int id() const { return channel_->id(); }
    std::string label() const { return channel_->label(); }

    void Close();
    bool IsCloseProcessing() const { return close_processing_.load(); }

    void SetMaxSendBufferSize(uint64_t size);
    uint64_t GetMaxSendBufferSize() const { return max_send_buffer_size_.load(); }
    void SetBusySendBufferSize(uint64_t size);
    uint64_t GetBusySendBufferSize() const { return busy_send_buffer_size_.load(); }

    void PostMessage(const char* data, int len);
    void OnMessage(pivrartc::RtcMessage* message) override;

private:
    static constexpr uint32_t kReceivedMessage = 1;
    bool SendBuffer(const char* data, int len, bool binary);

    std::shared_ptr<pivrartc::DataChannelInterface> channel_;
    std::unique_ptr<pivrartc::RtcThread> thread_;
    pivrartc::ObserverSlot<PivraDataChannelObserver> observer_;
    std::atomic<uint64_t> max_send_buffer_size_;
    std::atomic<uint64_t> busy_send_buffer_size_;
    std::atomic<bool> busy_{false};
    std::atomic<bool> close_processing_{false};
    std::mutex mutex_;
};

// Receives the engine's events for one channel and narrows them to OPEN and CLOSED and to
// received bytes. It keeps its channel alive. It registers itself with the channel once the
// whole object is built (Register), at the end of the most-derived constructor or, for an
// observer that needs its owner in its events, right after a shared_ptr took it: events start
// at once on other threads.
class PivraDataChannelObserver : public pivrartc::DataChannelObserver {
public:
    explicit PivraDataChannelObserver(std::shared_ptr<PivraDataChannel> channel);
    ~PivraDataChannelObserver() override;

    void OnStateChange() override;
    void OnMessage(const pivrartc::DataBuffer& buffer) override;
    void OnBufferedAmountChange(uint64_t sentDataSize) override {}

    virtual void OnStateChange(int id, const std::string& label, PivraDataChannelState state) {}
    virtual void OnRecvMessage(const char* data, int len) {}

    int GetChannelId() const { return channel_->id(); }
    std::string GetChannelLabel() const { return channel_->label(); }

protected:
    void Register();
    // Subclasses call it first in their destructors: an event in progress may still be
    // running in their code, which must not lose its members under it. Repeated calls do nothing.
    void Unregister();

    std::shared_ptr<PivraDataChannel> channel_;

private:
    bool registered_ = false;
};

} // namespace pivrasdk
