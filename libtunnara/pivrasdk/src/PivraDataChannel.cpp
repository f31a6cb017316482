#include "src/PivraDataChannel.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <thread>

#include "webrtc/PivraLogger.h"
#include "src/PivraThreads.h"

namespace pivrasdk {

const uint64_t MAX_SEND_BUFFER_SIZE_ = 0xC00000;
const uint64_t BUSY_SEND_BUFFER_SIZE_ = 0x200000;

namespace {
constexpr uint64_t kMinSendBufferSize = 0x100000;
}

PivraDataChannel::PivraDataChannel(std::shared_ptr<pivrartc::DataChannelInterface> channel)
    : channel_(std::move(channel)),
      thread_(std::make_unique<pivrartc::RtcThread>("pivra-dc")),
      max_send_buffer_size_(MAX_SEND_BUFFER_SIZE_),
      busy_send_buffer_size_(BUSY_SEND_BUFFER_SIZE_) {
    thread_->Start();
}

PivraDataChannel::~PivraDataChannel() {
    // Messages not yet delivered are dropped with the thread.
    thread_->Stop();
    thread_.reset();
    channel_.reset();
}

void PivraDataChannel::RegisterObserver(PivraDataChannelObserver* observer) {
    observer_.Set(observer);
    channel_->RegisterObserver(observer);
}

void PivraDataChannel::UnregisterObserver() {
    channel_->UnregisterObserver();
    observer_.Set(nullptr);
}

bool PivraDataChannel::Send(const std::string& text) {
    if (text.size() > static_cast<size_t>(INT32_MAX)) {
        return false;
    }
    return SendBuffer(text.data(), static_cast<int>(text.size()), false);
}

bool PivraDataChannel::Send(const char* data, int len) { return SendBuffer(data, len, true); }

bool PivraDataChannel::SendBuffer(const char* data, int len, bool binary) {
    std::lock_guard<std::mutex> lock(mutex_);
    const uint64_t amount = channel_->buffered_amount();
    busy_.store(amount > busy_send_buffer_size_.load());
    // A negative length would wrap the sum below; it is no message at all.
    if (len < 0 || (data == nullptr && len > 0)) {
        PIVRA_LOG_WARN("Send refused: invalid length {}", len);
        return false;
    }
    if (amount + static_cast<uint64_t>(len) > max_send_buffer_size_.load()) {
        PIVRA_LOG_WARN("Send Buffer fulled. : {}", amount);
        return false;
    }
    return channel_->Send(pivrartc::DataBuffer(std::string(data != nullptr ? data : "", static_cast<size_t>(len)), binary));
}

uint64_t PivraDataChannel::BufferedAmount() {
    const uint64_t amount = channel_->buffered_amount();
    busy_.store(amount > busy_send_buffer_size_.load());
    return amount;
}

PivraDataChannelState PivraDataChannel::GetState() const {
    const auto state = channel_->state();
    switch (state) {
    case pivrartc::DataState::kConnecting: return PivraDataChannelState::CONNECTING;
    case pivrartc::DataState::kOpen: return PivraDataChannelState::OPEN;
    case pivrartc::DataState::kClosing: return PivraDataChannelState::CLOSING;
    case pivrartc::DataState::kClosed: return PivraDataChannelState::CLOSED;
    }
    PIVRA_LOG_ERROR("Unknown data channel state: {}", static_cast<int>(state));
    return PivraDataChannelState::CLOSED;
}

void PivraDataChannel::Close() {
    PIVRA_LOG_INFO("PivraDataChannel::Close (+)");
    std::lock_guard<std::mutex> lock(mutex_);
    busy_.store(false);
    auto self = shared_from_this();
    // The closing thread keeps the channel alive until it is done with it.
    PivraThreads::Instance().Start([self] {
        PIVRA_LOG_INFO("PivraDataChannel::Close in thread(+)");
        const auto state = self->channel_->state();
        if (state == pivrartc::DataState::kClosing || state == pivrartc::DataState::kClosed) {
            PIVRA_LOG_WARN("PivraDataChannel::Close (-). already closed.");
            return;
        }
        self->close_processing_.store(true);
        self->channel_->Close();
        self->close_processing_.store(false);
        PIVRA_LOG_INFO("PivraDataChannel::Close in thread(-)");
    });
    PIVRA_LOG_INFO("PivraDataChannel::Close (-)");
}

void PivraDataChannel::SetMaxSendBufferSize(uint64_t size) {
    max_send_buffer_size_.store(size < kMinSendBufferSize ? kMinSendBufferSize : std::min(size, MAX_SEND_BUFFER_SIZE_));
}

void PivraDataChannel::SetBusySendBufferSize(uint64_t size) {
    busy_send_buffer_size_.store(size < kMinSendBufferSize ? kMinSendBufferSize
                                                           : std::min(size, max_send_buffer_size_.load()));
}

void PivraDataChannel::PostMessage(const char* data, int len) {
    if (len < 0 || (data == nullptr && len > 0)) {
        return;
    }
    thread_->Post(weak_from_this(), kReceivedMessage, std::make_unique<PivraDataChannelMessage>(data, len));
}

void PivraDataChannel::OnMessage(pivrartc::RtcMessage* message) {
    if (message == nullptr || message->message_id != kReceivedMessage) {
        return;
    }
    const auto* received = static_cast<PivraDataChannelMessage*>(message->pdata.get());
    if (received == nullptr) {
        return;
    }
    observer_.Call([received](PivraDataChannelObserver* observer) {
        observer->OnRecvMessage(received->data_.data(), received->length_);
    });
}

PivraDataChannelObserver::PivraDataChannelObserver(std::shared_ptr<PivraDataChannel> channel)
    : channel_(std::move(channel)) {}

void PivraDataChannelObserver::Register() {
    if (registered_) {
        return;
    }
    registered_ = true;
    channel_->RegisterObserver(this);
}

PivraDataChannelObserver::~PivraDataChannelObserver() {
    Unregister();
    channel_.reset();
}

void PivraDataChannelObserver::Unregister() {
    if (!registered_) {
        return;
    }
    registered_ = false;
    PIVRA_LOG_DEBUG("Unregister DataChannel Observer. id : {} ", channel_->id());
    channel_->UnregisterObserver();
}

void PivraDataChannelObserver::OnMessage(const pivrartc::DataBuffer& buffer) {
    if (buffer.size() > static_cast<size_t>(INT32_MAX)) {
        return;
    }
    channel_->PostMessage(buffer.data.data(), static_cast<int>(buffer.size()));
}

void PivraDataChannelObserver::OnStateChange() {
    const auto state = channel_->GetState();
    const int id = channel_->id();
    const std::string label = channel_->label();
    PIVRA_LOG_DEBUG("[label:{}] [id:{}] datachannel state has changed. state : {}", label, id, static_cast<int>(state));
    if (state == PivraDataChannelState::OPEN) {
        OnStateChange(id, label, PivraDataChannelState::OPEN);
    } else if (state == PivraDataChannelState::CLOSED) {
        // A close still inside the engine gets a short grace before CLOSED is passed on.
        for (int round = 0; round < 202 && channel_->IsCloseProcessing(); ++round) {
            PIVRA_LOG_WARN("A CLOSED event occurred during channel termination. Wait this callback .");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        OnStateChange(id, label, PivraDataChannelState::CLOSED);
    }
}

} // namespace pivrasdk
