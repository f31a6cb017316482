#include "webrtc/gst/GstEngine.h"
#include "webrtc/gst/GstSignals.h"

#include "webrtc/PivraLogger.h"

namespace pivrartc::gst {

namespace {

DataState FromGst(GstWebRTCDataChannelState state) {
    switch (state) {
    case GST_WEBRTC_DATA_CHANNEL_STATE_OPEN: return DataState::kOpen;
    case GST_WEBRTC_DATA_CHANNEL_STATE_CLOSING: return DataState::kClosing;
    case GST_WEBRTC_DATA_CHANNEL_STATE_CLOSED: return DataState::kClosed;
    default: return DataState::kConnecting;
    }
}

DataState ReadyState(GstWebRTCDataChannel* channel) {
    GstWebRTCDataChannelState state = GST_WEBRTC_DATA_CHANNEL_STATE_CONNECTING;
    g_object_get(channel, "ready-state", &state, nullptr);
    return FromGst(state);
}

} // namespace

GstDataChannel::GstDataChannel(GstWebRTCDataChannel* channel, std::shared_ptr<RtcThread> signaling)
    : channel_(channel), thread_(std::move(signaling)) {
    gchar* label = nullptr;
    g_object_get(channel_, "label", &label, nullptr);
    label_ = label != nullptr ? label : "";
    g_free(label);
    // A channel the peer opened arrives open; its first observer hears that when it registers.
    state_.store(ReadyState(channel_));
}

std::shared_ptr<GstDataChannel> GstDataChannel::Wrap(GstWebRTCDataChannel* channel,
                                                     std::shared_ptr<RtcThread> signaling) {
    if (channel == nullptr) {
        return nullptr;
    }
    g_object_ref(channel);
    std::shared_ptr<GstDataChannel> wrapper(new GstDataChannel(channel, std::move(signaling)));
    wrapper->ConnectSignals();
    return wrapper;
}

GstDataChannel::~GstDataChannel() {
    DisconnectSignals();
    g_object_unref(channel_);
}

void GstDataChannel::ConnectSignals() {
    bridge_ = std::make_shared<Bridge>(Bridge{weak_from_this(), thread_});
    handlers_.push_back(ConnectBridged(channel_, "notify::ready-state", G_CALLBACK(&OnReadyStateNotify), bridge_));
    handlers_.push_back(ConnectBridged(channel_, "on-message-data", G_CALLBACK(&OnMessageData), bridge_));
    handlers_.push_back(ConnectBridged(channel_, "on-message-string", G_CALLBACK(&OnMessageString), bridge_));
    handlers_.push_back(ConnectBridged(channel_, "on-error", G_CALLBACK(&OnError), bridge_));
    // webrtcbin does not notify every change of "ready-state"; these two mark the ends.
    handlers_.push_back(ConnectBridged(channel_, "on-open", G_CALLBACK(&OnOpen), bridge_));
    handlers_.push_back(ConnectBridged(channel_, "on-close", G_CALLBACK(&OnClose), bridge_));
}

void GstDataChannel::DisconnectSignals() {
    for (const auto id : handlers_) {
        g_signal_handler_disconnect(channel_, id);
    }
    handlers_.clear();
}

void GstDataChannel::OnReadyStateNotify(void* object, void*, void* data) {
    PostState(data, ReadyState(static_cast<GstWebRTCDataChannel*>(object)));
}

void GstDataChannel::OnOpen(GstWebRTCDataChannel*, void* data) { PostState(data, DataState::kOpen); }

void GstDataChannel::OnClose(GstWebRTCDataChannel*, void* data) { PostState(data, DataState::kClosed); }

void GstDataChannel::PostState(void* data, DataState state) {
    auto& bridge = BridgeOf<Bridge>(data);
    bridge.thread->PostTask([weak = bridge.target, state] {
        if (auto self = weak.lock()) {
            self->HandleState(state);
        }
    });
}

void GstDataChannel::OnMessageData(GstWebRTCDataChannel*, void* bytes, void* data) {
    std::string copy;
    if (bytes != nullptr) {
        gsize size = 0;
        const auto* raw = static_cast<const char*>(g_bytes_get_data(static_cast<GBytes*>(bytes), &size));
        copy.assign(raw != nullptr ? raw : "", raw != nullptr ? size : 0);
    }
    auto& bridge = BridgeOf<Bridge>(data);
    bridge.thread->PostTask([weak = bridge.target, copy = std::move(copy)]() mutable {
        if (auto self = weak.lock()) {
            self->HandleMessage(DataBuffer(std::move(copy), true));
        }
    });
}

void GstDataChannel::OnMessageString(GstWebRTCDataChannel*, const char* text, void* data) {
    std::string copy = text != nullptr ? text : "";
    auto& bridge = BridgeOf<Bridge>(data);
    bridge.thread->PostTask([weak = bridge.target, copy = std::move(copy)]() mutable {
        if (auto self = weak.lock()) {
            self->HandleMessage(DataBuffer(std::move(copy), false));
        }
    });
}

void GstDataChannel::OnError(GstWebRTCDataChannel*, void* error, void*) {
    const auto* gerror = static_cast<GError*>(error);
    PIVRA_LOG_WARN("Data channel error : {}", gerror != nullptr && gerror->message != nullptr ? gerror->message : "");
}

void GstDataChannel::HandleState(DataState state) {
    if (closed_by_connection_.load() || state == state_.load()) {
        return;
    }
    // A channel never leaves CLOSED, and reports CLOSING before CLOSED.
    if (state_.load() == DataState::kClosed) {
        return;
    }
    state_.store(state);
    Report();
}

void GstDataChannel::Report() {
    const DataState state = state_.load();
    if (state == reported_state_) {
        return;
    }
    if (observer_.Call([](DataChannelObserver* observer) { observer->OnStateChange(); })) {
        reported_state_ = state;
    }
}

void GstDataChannel::HandleMessage(DataBuffer buffer) {
    if (pending_bytes_ + buffer.size() > kMaxPendingBytes && !observer_.IsSet()) {
        PIVRA_LOG_WARN("Data channel {} drops a message of {} bytes: nobody receives", label_, buffer.size());
        return;
    }
    pending_bytes_ += buffer.size();
    pending_.push_back(std::move(buffer));
    Flush();
}

void GstDataChannel::Flush() {
    while (!pending_.empty()) {
        const bool delivered =
            observer_.Call([this](DataChannelObserver* observer) { observer->OnMessage(pending_.front()); });
        if (!delivered) {
            return;
        }
        pending_bytes_ -= pending_.front().size();
        pending_.pop_front();
    }
}

void GstDataChannel::RegisterObserver(DataChannelObserver* observer) {
    observer_.Set(observer);
    // A channel may have opened before its first observer came: that observer hears it then.
    thread_->PostTask([weak = weak_from_this()] {
        if (auto self = weak.lock()) {
            self->Report();
            self->Flush();
        }
    });
}

void GstDataChannel::UnregisterObserver() { observer_.Set(nullptr); }

int GstDataChannel::id() const {
    gint id = -1;
    g_object_get(channel_, "id", &id, nullptr);
    return id;
}

uint64_t GstDataChannel::buffered_amount() const {
    if (closed_by_connection_.load()) {
        return 0;
    }
    guint64 amount = 0;
    g_object_get(channel_, "buffered-amount", &amount, nullptr);
    return amount;
}

bool GstDataChannel::Send(const DataBuffer& buffer) {
    // webrtcbin's own state: the reported one may lag behind by a posted event.
    if (closed_by_connection_.load() || ReadyState(channel_) != DataState::kOpen) {
        return false;
    }
    GError* error = nullptr;
    gboolean sent = FALSE;
    if (buffer.binary) {
        GBytes* bytes = g_bytes_new(buffer.data.data(), buffer.data.size());
        sent = gst_webrtc_data_channel_send_data_full(channel_, bytes, &error);
        g_bytes_unref(bytes);
    } else {
        sent = gst_webrtc_data_channel_send_string_full(channel_, buffer.data.c_str(), &error);
    }
    if (error != nullptr) {
        PIVRA_LOG_WARN("Data channel {} refused a message : {}", label_, error->message != nullptr ? error->message : "");
        g_error_free(error);
    }
    return sent != FALSE;
}

void GstDataChannel::Close() {
    const DataState state = state_.load();
    if (state == DataState::kClosing || state == DataState::kClosed || closed_by_connection_.load()) {
        return;
    }
    gst_webrtc_data_channel_close(channel_);
}

void GstDataChannel::SyncState() { HandleState(ReadyState(channel_)); }

void GstDataChannel::CloseFromConnection() {
    if (closed_by_connection_.exchange(true)) {
        return;
    }
    const DataState state = state_.load();
    if (state == DataState::kClosed) {
        return;
    }
    if (state != DataState::kClosing) {
        state_.store(DataState::kClosing);
        Report();
    }
    state_.store(DataState::kClosed);
    Report();
}

} // namespace pivrartc::gst
