// Bytes per second over one data channel between two local peers. BM_AdapterChannel goes
// through the engine adapter (signalling-thread hop included); BM_WebrtcbinChannel drives
// webrtcbin directly with its own signals, the ceiling the adapter is measured against.

#include <benchmark/benchmark.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include <gst/gst.h>
#define GST_USE_UNSTABLE_API
#include <gst/webrtc/webrtc.h>
#include <nice/agent.h>

#include "RtcTestPeer.h"
#include "webrtc/gst/GstEngine.h"

namespace {

constexpr size_t kMessage = 16 * 1024;
constexpr size_t kBatch = 256;  // 4 MiB per iteration
// The sender yields while more than this is buffered. At 16 KiB a message that is 512 messages,
// twice what one iteration sends.
constexpr uint64_t kHighWater = 8 * 1024 * 1024;

// Counts received bytes and wakes the sender when a target is reached.
struct Counter {
    std::mutex mutex;
    std::condition_variable cv;
    uint64_t bytes = 0;
    void Add(size_t n) {
        std::lock_guard<std::mutex> lock(mutex);
        bytes += n;
        cv.notify_all();
    }
    // The target is a running total, not a batch: in the third iteration it is 12582912. Bytes
    // that came in before the call satisfy the predicate at once, so no wake-up can be missed;
    // false means 30 seconds went by without reaching it.
    bool WaitFor(uint64_t target) {
        std::unique_lock<std::mutex> lock(mutex);
        return cv.wait_for(lock, std::chrono::seconds(30), [&] { return bytes >= target; });
    }
};

// Registered for as long as it lives: it holds a share of the channel so that the destructor can
// still unregister, while the counter is a plain pointer and must outlive it.
class CountingObserver : public pivrartc::DataChannelObserver {
public:
    CountingObserver(std::shared_ptr<pivrartc::DataChannelInterface> c, Counter* counter)
        : channel(std::move(c)), counter_(counter) {
        channel->RegisterObserver(this);
    }
    ~CountingObserver() override { channel->UnregisterObserver(); }
    void OnStateChange() override {}
    void OnMessage(const pivrartc::DataBuffer& buffer) override { counter_->Add(buffer.size()); }
    std::shared_ptr<pivrartc::DataChannelInterface> channel;

private:
    Counter* counter_;
};

void BM_AdapterChannel(benchmark::State& state) {
    pivrartc::SetIceLocalAddresses({"127.0.0.1"});
    auto a = pivratest::RtcTestPeer::Make("bench-a");
    auto b = pivratest::RtcTestPeer::Make("bench-b");
    if (!a || !b) {
        state.SkipWithError("webrtcbin missing");
        return;
    }
    // The channel is created before Negotiate, so the offer has a data section to describe.
    auto sender = std::make_shared<pivratest::RecordingChannelObserver>(a->pc->CreateDataChannel("bench", nullptr));
    if (!a->Negotiate(b) || !sender->events.WaitForEvent("state:open")) {
        state.SkipWithError("no connection");
        return;
    }
    auto remote = b->WaitRemoteChannel("bench");
    Counter counter;
    // The recording observer goes; a counting one takes the remote channel.
    auto channel = remote->channel;
    remote.reset();
    CountingObserver receiver(channel, &counter);
    const pivrartc::DataBuffer message(std::string(kMessage, 'x'), true);
    uint64_t sent = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < kBatch; ++i) {
            while (sender->channel->buffered_amount() > kHighWater) {
                std::this_thread::yield();
            }
            sender->channel->Send(message);
        }
        sent += kBatch * kMessage;
        // Waiting until the batch has arrived makes an iteration cover delivery, not just queueing
        // at the sender.
        if (!counter.WaitFor(sent)) {
            state.SkipWithError("bytes lost");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(sent));
}

// ---- webrtcbin alone -------------------------------------------------------------------------

struct RawPeer {
    GstElement* pipeline = nullptr;
    GstElement* webrtc = nullptr;
    // Candidates go straight to this peer's webrtcbin, so it has to be set before negotiation
    // starts.
    RawPeer* other = nullptr;
    // On the offering side it comes from create-data-channel, on the other from on-data-channel;
    // either way this struct owns one reference and the destructor releases it.
    GstWebRTCDataChannel* channel = nullptr;
    std::mutex mutex;
    std::condition_variable cv;
    bool open = false;
    Counter* counter = nullptr;

    explicit RawPeer(const char* name) {
        pipeline = gst_pipeline_new(name);
        webrtc = gst_element_factory_make("webrtcbin", nullptr);
        // The bin takes over the element's floating reference, so webrtc needs no unref of its
        // own.
        gst_bin_add(GST_BIN(pipeline), webrtc);
        GstWebRTCICE* ice = nullptr;
        // g_object_get hands out new references to both the ICE object and its agent, so each is
        // released below once the address is set.
        g_object_get(webrtc, "ice-agent", &ice, nullptr);
        NiceAgent* agent = nullptr;
        g_object_get(ice, "agent", &agent, nullptr);
        NiceAddress address;
        nice_address_init(&address);
        nice_address_set_from_string(&address, "127.0.0.1");
        // With an explicit local address libnice gathers on that one alone instead of on every
        // interface, which keeps the traffic on loopback. It must be in place before gathering
        // starts.
        nice_agent_add_local_address(agent, &address);
        g_object_unref(agent);
        gst_object_unref(ice);
        // The unary plus turns the lambda into a plain function pointer, which the G_CALLBACK cast
        // needs; the peer comes in through the user data.
        g_signal_connect(webrtc, "on-ice-candidate", G_CALLBACK(+[](GstElement*, guint mline, gchar* c, gpointer p) {
                             g_signal_emit_by_name(static_cast<RawPeer*>(p)->other->webrtc, "add-ice-candidate", mline, c);
                         }),
                         this);
        g_signal_connect(webrtc, "on-data-channel",
                         G_CALLBACK(+[](GstElement*, GstWebRTCDataChannel* c, gpointer p) {
                             auto* self = static_cast<RawPeer*>(p);
                             // The signal only lends its argument, so a reference is taken to keep
                             // the channel until the destructor.
                             g_object_ref(c);
                             self->channel = c;
                             g_signal_connect(c, "on-message-data", G_CALLBACK(+[](GstWebRTCDataChannel*, GBytes* b, gpointer q) {
                                                  static_cast<RawPeer*>(q)->counter->Add(g_bytes_get_size(b));
                                              }),
                                              self);
                         }),
                         this);
        gst_element_set_state(pipeline, GST_STATE_PLAYING);
    }
    ~RawPeer() {
        gst_element_set_state(pipeline, GST_STATE_NULL);
        if (channel != nullptr) {
            g_object_unref(channel);
        }
        gst_object_unref(pipeline);
    }
    // Emits the action and blocks until its promise is answered. field names the entry of the
    // reply that holds the description. The caller owns the result and frees it.
    GstWebRTCSessionDescription* Create(const char* action, const char* field) {
        GstPromise* promise = gst_promise_new();
        g_signal_emit_by_name(webrtc, action, nullptr, promise);
        gst_promise_wait(promise);
        GstWebRTCSessionDescription* description = nullptr;
        gst_structure_get(gst_promise_get_reply(promise), field, GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &description,
                          nullptr);
        gst_promise_unref(promise);
        return description;
    }
    // Blocks until the promise is answered, so the calls in BM_WebrtcbinChannel keep the
    // offer/answer order. The description stays the caller's, which lets both peers be given the
    // same one.
    void Set(const char* action, GstWebRTCSessionDescription* description) {
        GstPromise* promise = gst_promise_new();
        g_signal_emit_by_name(webrtc, action, description, promise);
        gst_promise_wait(promise);
        gst_promise_unref(promise);
    }
};

void BM_WebrtcbinChannel(benchmark::State& state) {
    if (!pivrartc::gst::EnsureInitialized()) {
        state.SkipWithError("webrtcbin missing");
        return;
    }
    Counter counter;
    RawPeer a("raw-a");
    RawPeer b("raw-b");
    a.other = &b;
    b.other = &a;
    b.counter = &counter;
    g_signal_emit_by_name(a.webrtc, "create-data-channel", "bench", nullptr, &a.channel);
    g_signal_connect(a.channel, "on-open", G_CALLBACK(+[](GstWebRTCDataChannel*, gpointer p) {
                         auto* self = static_cast<RawPeer*>(p);
                         std::lock_guard<std::mutex> lock(self->mutex);
                         self->open = true;
                         self->cv.notify_all();
                     }),
                     &a);
    GstWebRTCSessionDescription* offer = a.Create("create-offer", "offer");
    a.Set("set-local-description", offer);
    b.Set("set-remote-description", offer);
    gst_webrtc_session_description_free(offer);
    GstWebRTCSessionDescription* answer = b.Create("create-answer", "answer");
    b.Set("set-local-description", answer);
    a.Set("set-remote-description", answer);
    gst_webrtc_session_description_free(answer);
    {
        std::unique_lock<std::mutex> lock(a.mutex);
        // The predicate also covers a channel that opened before the wait began.
        if (!a.cv.wait_for(lock, std::chrono::seconds(30), [&] { return a.open; })) {
            state.SkipWithError("no connection");
            return;
        }
    }
    // g_bytes_new_take adopts the zeroed block. Sending does not use up the reference, so one
    // message serves the whole run and is released once at the end.
    GBytes* message = g_bytes_new_take(g_malloc0(kMessage), kMessage);
    uint64_t sent = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < kBatch; ++i) {
            guint64 buffered = 0;
            do {
                g_object_get(a.channel, "buffered-amount", &buffered, nullptr);
                if (buffered > kHighWater) {
                    std::this_thread::yield();
                }
            } while (buffered > kHighWater);
            gst_webrtc_data_channel_send_data_full(a.channel, message, nullptr);
        }
        sent += kBatch * kMessage;
        if (!counter.WaitFor(sent)) {
            state.SkipWithError("bytes lost");
            break;
        }
    }
    g_bytes_unref(message);
    state.SetBytesProcessed(static_cast<int64_t>(sent));
}

} // namespace

// Delivery runs on other threads while this one waits, so rates are taken from wall time; this
// thread's CPU time alone would make them look too high.
BENCHMARK(BM_WebrtcbinChannel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AdapterChannel)->Unit(benchmark::kMillisecond)->UseRealTime();
