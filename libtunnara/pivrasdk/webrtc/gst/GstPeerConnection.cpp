/*
 * Drives a webrtcbin element as a peer connection that carries data channels and reports to a
 * PeerConnectionObserver. Calls go to webrtcbin as action signals; its answers return through
 * promises, and its events and libnice's through static handlers that post to the signalling
 * thread, where observers are told. Two locks split the state: element_mutex_ keeps the element
 * alive during a call, mutex_ guards mids, channels, the selected pair and counters. When both are
 * held, element_mutex_ is taken first. closed_ is set before shutdown begins, so queued events
 * fall silent, and Teardown comes last.
 */
#include "webrtc/gst/GstEngine.h"
#include "webrtc/gst/GstSignals.h"

#include <nice/agent.h>

#include "webrtc/PivraLogger.h"

namespace pivrartc::gst {

namespace {

// Anything without a case of its own, STABLE included, maps to kStable, so an engine state unknown
// here reads as no negotiation in progress.
SignalingState FromGst(GstWebRTCSignalingState state) {
    switch (state) {
    case GST_WEBRTC_SIGNALING_STATE_CLOSED: return SignalingState::kClosed;
    case GST_WEBRTC_SIGNALING_STATE_HAVE_LOCAL_OFFER: return SignalingState::kHaveLocalOffer;
    case GST_WEBRTC_SIGNALING_STATE_HAVE_REMOTE_OFFER: return SignalingState::kHaveRemoteOffer;
    case GST_WEBRTC_SIGNALING_STATE_HAVE_LOCAL_PRANSWER: return SignalingState::kHaveLocalPrAnswer;
    case GST_WEBRTC_SIGNALING_STATE_HAVE_REMOTE_PRANSWER: return SignalingState::kHaveRemotePrAnswer;
    default: return SignalingState::kStable;
    }
}

// The switch has no default, so a compiler can warn when SdpType gains a value. The return after
// it covers a number outside the enumerators.
GstWebRTCSDPType ToGst(SdpType type) {
    switch (type) {
    case SdpType::kOffer: return GST_WEBRTC_SDP_TYPE_OFFER;
    case SdpType::kPrAnswer: return GST_WEBRTC_SDP_TYPE_PRANSWER;
    case SdpType::kAnswer: return GST_WEBRTC_SDP_TYPE_ANSWER;
    }
    return GST_WEBRTC_SDP_TYPE_OFFER;
}

// Copies what GetStats needs out of a candidate that belongs to libnice and may be gone once the
// signal returns. A null candidate gives a default CandidateInfo.
GstPeerConnection::CandidateInfo ToInfo(const NiceCandidate* candidate) {
    GstPeerConnection::CandidateInfo info;
    if (candidate == nullptr) {
        return info;
    }
    // The order follows libnice's candidate type enum, which is used as the index: type 3 gives
    // "relay", while 4 or more gives an empty string instead of reading past the array. The cast
    // to unsigned turns a negative value into a large one, so one comparison covers both ends.
    static const char* const kTypes[] = {"host", "srflx", "prflx", "relay"};
    const auto type = static_cast<unsigned>(candidate->type);
    info.type = type < 4 ? kTypes[type] : "";
    char address[NICE_ADDRESS_STRING_LEN] = {0};
    nice_address_to_string(&candidate->addr, address);
    info.ip = address;
    info.port = static_cast<int>(nice_address_get_port(&candidate->addr));
    // Each transport other than UDP is reported as "tcp"; the TCP variants libnice tells apart
    // (active, passive, simultaneous open) are merged.
    info.protocol = candidate->transport == NICE_CANDIDATE_TRANSPORT_UDP ? "udp" : "tcp";
    info.foundation = candidate->foundation;
    info.priority = candidate->priority;
    return info;
}

// The context of one promise. It answers its observer exactly once: with the reply, or with a
// failure when webrtcbin drops the promise unanswered.
template <class Observer>
struct PromiseContext {
    std::weak_ptr<GstPeerConnection> connection;
    std::shared_ptr<RtcThread> thread;
    std::shared_ptr<Observer> observer;
    std::function<void(const GstStructure* reply)> onReply;
    // Set just before onReply runs. The destructor reads it to decide whether the observer still
    // has to be told, so a reply is not followed by a second, failing answer.
    bool answered = false;
    std::function<void()> onDropped;

    ~PromiseContext() {
        if (!answered && onDropped) {
            onDropped();
        }
    }
};

// Takes ownership of context, which must come from new: the promise deletes it through the destroy
// callback when its last reference goes. The change callback runs on whichever thread settles the
// promise, so an onReply should only copy data and post.
template <class Context>
GstPromise* MakePromise(Context* context) {
    return gst_promise_new_with_change_func(
        [](GstPromise* promise, gpointer data) {
            // The promise is already settled when this callback runs, so gst_promise_wait returns
            // at once and serves only to read the result. The reply belongs to the promise;
            // onReply must copy what it wants to keep.
            auto* ctx = static_cast<Context*>(data);
            const GstStructure* reply =
                gst_promise_wait(promise) == GST_PROMISE_RESULT_REPLIED ? gst_promise_get_reply(promise) : nullptr;
            ctx->answered = true;
            ctx->onReply(reply);
        },
        context, [](gpointer data) { delete static_cast<Context*>(data); });
}

// Callers treat an empty string as "no error", and a null reply gives one too. An error field that
// cannot be read or has no message becomes "unknown error", so it still counts as a failure.
std::string ErrorText(const GstStructure* reply) {
    if (reply == nullptr || !gst_structure_has_field(reply, "error")) {
        return {};
    }
    GError* error = nullptr;
    // gst_structure_get hands out a copy of the boxed error, which is why it is freed below while
    // the reply itself is left alone.
    gst_structure_get(reply, "error", G_TYPE_ERROR, &error, nullptr);
    std::string text = error != nullptr && error->message != nullptr ? error->message : "unknown error";
    if (error != nullptr) {
        g_error_free(error);
    }
    return text;
}

// Derives the protocol spoken to the relay from the URL alone. The scheme is tested first, so
// "turns:host?transport=tcp" gives "tls"; "turn:host?transport=tcp" gives "tcp", and "turn:host"
// falls back to "udp".
std::string RelayProtocol(const std::string& url) {
    if (url.rfind("turns:", 0) == 0) {
        return "tls";
    }
    return url.find("transport=tcp") != std::string::npos ? "tcp" : "udp";
}

} // namespace

GstPeerConnection::GstPeerConnection(std::weak_ptr<PeerConnectionObserver> observer,
                                     std::shared_ptr<RtcThread> signaling)
    : observer_(std::move(observer)), thread_(std::move(signaling)) {}

// Construction has two steps because Build calls weak_from_this, which works only once a
// shared_ptr owns the object; in the constructor it would be empty. If Build fails, the half-built
// connection is dropped here and its destructor releases what was made. error may be null.
std::shared_ptr<GstPeerConnection> GstPeerConnection::Create(const RtcConfiguration& configuration,
                                                             std::weak_ptr<PeerConnectionObserver> observer,
                                                             std::shared_ptr<RtcThread> signaling, RtcError* error) {
    if (!EnsureInitialized()) {
        if (error != nullptr) {
            *error = RtcError(RtcErrorType::kInternalError,
                              "webrtcbin is not installed (gstreamer1.0-plugins-bad, gstreamer1.0-nice)");
        }
        return nullptr;
    }
    std::shared_ptr<GstPeerConnection> connection(new GstPeerConnection(std::move(observer), std::move(signaling)));
    if (!connection->Build(configuration, error)) {
        return nullptr;
    }
    return connection;
}

bool GstPeerConnection::Build(const RtcConfiguration& configuration, RtcError* error) {
    auto fail = [error](RtcErrorType type, const std::string& message) {
        if (error != nullptr) {
            *error = RtcError(type, message);
        }
        return false;
    };
    pipeline_ = gst_pipeline_new(nullptr);
    webrtc_ = gst_element_factory_make("webrtcbin", nullptr);
    if (pipeline_ == nullptr || webrtc_ == nullptr) {
        return fail(RtcErrorType::kInternalError, "webrtcbin cannot be made");
    }
    // A new pipeline has a floating reference. Sinking it gives this object a reference of its
    // own, which Teardown drops. gst_bin_add then makes the pipeline the owner of webrtc_, so
    // webrtc_ is a borrowed pointer, valid only as long as the pipeline.
    gst_object_ref_sink(pipeline_);
    gst_bin_add(GST_BIN(pipeline_), webrtc_);
    g_object_set(webrtc_, "bundle-policy", GST_WEBRTC_BUNDLE_POLICY_MAX_BUNDLE, nullptr);

    bool haveStun = false;
    // Servers must be set before the pipeline starts. One bad URL fails the whole build, even when
    // the other servers are usable.
    for (const auto& server : configuration.servers) {
        for (const auto& url : server.urls) {
            if (url.rfind("stun:", 0) == 0) {
                const auto uri = ToGstStunUri(url);
                if (!uri) {
                    return fail(RtcErrorType::kInvalidParameter, "Invalid STUN server URL: " + url);
                }
                // The "stun-server" property holds a single URI, so the first STUN URL wins. Later
                // ones are still checked for syntax but not used. TURN servers differ:
                // add-turn-server collects them.
                if (!haveStun) {
                    g_object_set(webrtc_, "stun-server", uri->c_str(), nullptr);
                    haveStun = true;
                }
            } else if (url.rfind("turn:", 0) == 0 || url.rfind("turns:", 0) == 0) {
                if (server.username.empty()) {
                    return fail(RtcErrorType::kInvalidParameter, "TURN server without a user name: " + url);
                }
                const auto uri = ToGstTurnUri(url, server.username, server.password);
                // Starts as FALSE so that a URL that cannot be converted and one that webrtcbin
                // refuses end in the same error below.
                gboolean added = FALSE;
                if (uri) {
                    g_signal_emit_by_name(webrtc_, "add-turn-server", uri->c_str(), &added);
                }
                if (!added) {
                    return fail(RtcErrorType::kInvalidParameter, "Invalid TURN server URL: " + url);
                }
                // With several TURN URLs the last one decides what GetStats reports as
                // relayProtocol: "turn:a" followed by "turns:b" leaves "tls".
                relay_protocol_ = RelayProtocol(url);
            } else {
                return fail(RtcErrorType::kInvalidParameter, "Invalid ICE server URL: " + url);
            }
        }
    }

    // The bridge is what the signal handlers get as user data. It holds the connection weakly, so
    // a signal or a queued task does not keep the connection alive, and it carries the thread, so
    // a handler can post without touching the connection.
    bridge_ = std::make_shared<Bridge>(Bridge{weak_from_this(), thread_});
    GstWebRTCICE* ice = nullptr;
    g_object_get(webrtc_, "ice-agent", &ice, nullptr);
    if (ice != nullptr) {
        // Looks the property up first because an ICE implementation need not expose its libnice
        // agent, and reading a missing property only logs a warning. Without an agent, agent_
        // stays null and the three agent signals below are not connected. g_object_get adds a
        // reference to agent_, which Teardown releases.
        if (g_object_class_find_property(G_OBJECT_GET_CLASS(ice), "agent") != nullptr) {
            g_object_get(ice, "agent", &agent_, nullptr);
        }
        gst_object_unref(ice);
    }
    if (agent_ != nullptr) {
        // Addresses have to be added before candidates are gathered. Once one is added, libnice
        // gathers on the given addresses instead of finding the local interfaces itself. Text that
        // is not an address is skipped with a warning and does not fail the build.
        for (const auto& text : IceLocalAddresses()) {
            NiceAddress address;
            nice_address_init(&address);
            if (nice_address_set_from_string(&address, text.c_str())) {
                nice_agent_add_local_address(agent_, &address);
            } else {
                PIVRA_LOG_WARN("Ignored local address {}", text);
            }
        }
        // Consent checks on the selected pair notice a peer that is gone.
        g_object_set(agent_, "keepalive-conncheck", TRUE, nullptr);
        // Each connection is recorded with its instance, because handlers_ mixes signals of two
        // objects, the agent and webrtcbin, and Teardown needs the matching object to disconnect
        // an id.
        handlers_.emplace_back(agent_, ConnectBridged(agent_, "component-state-changed",
                                                      G_CALLBACK(&OnComponentState), bridge_));
        handlers_.emplace_back(agent_, ConnectBridged(agent_, "new-selected-pair-full",
                                                      G_CALLBACK(&OnSelectedPair), bridge_));
        handlers_.emplace_back(agent_, ConnectBridged(agent_, "candidate-gathering-done",
                                                      G_CALLBACK(&OnGatheringDone), bridge_));
    }
    handlers_.emplace_back(webrtc_, ConnectBridged(webrtc_, "on-ice-candidate", G_CALLBACK(&OnIceCandidateSignal),
                                                   bridge_));
    handlers_.emplace_back(webrtc_, ConnectBridged(webrtc_, "on-data-channel", G_CALLBACK(&OnDataChannelSignal),
                                                   bridge_));
    handlers_.emplace_back(webrtc_, ConnectBridged(webrtc_, "notify::signaling-state",
                                                   G_CALLBACK(&OnSignalingStateNotify), bridge_));
    // Started only after the handlers are connected, so that no early signal is missed.
    if (gst_element_set_state(pipeline_, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        return fail(RtcErrorType::kInternalError, "webrtcbin does not start");
    }
    return true;
}

// Does the rest of the closing when Close was not called. The connection's own observer hears
// nothing here; only the channels are told.
GstPeerConnection::~GstPeerConnection() {
    if (!closed_.exchange(true)) {
        // Channels still in use hear that they are closed, later, on the signalling thread.
        std::vector<std::shared_ptr<GstDataChannel>> alive;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (auto& weak : channels_) {
                if (auto channel = weak.lock()) {
                    alive.push_back(std::move(channel));
                }
            }
        }
        for (auto& channel : alive) {
            // The task holds the channel and not this object, which no longer exists by the time
            // the task runs.
            thread_->PostTask([channel] { channel->CloseFromConnection(); });
        }
    }
    Teardown();
}

// May run twice, from Close and again from the destructor; the null pipeline_ makes the second run
// a no-op. Taking element_mutex_ waits for a call that is using webrtc_ to finish, and later calls
// find webrtc_ null.
void GstPeerConnection::Teardown() {
    std::lock_guard<std::mutex> lock(element_mutex_);
    if (pipeline_ == nullptr) {
        return;
    }
    // Disconnecting comes first: stopping the pipeline can itself raise signals, and the instances
    // in handlers_ are plain pointers that must still be alive here.
    for (const auto& [instance, id] : handlers_) {
        g_signal_handler_disconnect(instance, id);
    }
    handlers_.clear();
    // An element must be in the NULL state before its last reference is dropped, so this has to
    // precede the unref. The unref also frees webrtc_, which the pipeline owns.
    gst_element_set_state(pipeline_, GST_STATE_NULL);
    gst_object_unref(pipeline_);
    pipeline_ = nullptr;
    webrtc_ = nullptr;
    if (agent_ != nullptr) {
        g_object_unref(agent_);
        agent_ = nullptr;
    }
}

// Runs work on the signalling thread if the connection still exists then. Otherwise work is
// dropped without notice, so a result that must reach its caller in each case needs another route,
// such as the direct PostTask calls in CreateDescription.
void GstPeerConnection::Post(std::function<void(GstPeerConnection&)> work) {
    thread_->PostTask([weak = weak_from_this(), work = std::move(work)] {
        if (auto self = weak.lock()) {
            work(*self);
        }
    });
}

// ---- signals (webrtcbin's and libnice's threads): copy, then post -------------------------

void GstPeerConnection::OnIceCandidateSignal(GstElement*, unsigned mline, const char* candidate, void* data) {
    // The candidate text belongs to the signal emission, so it is copied into a string before the
    // task is posted. Null becomes an empty line, which HandleIceCandidate ignores.
    std::string line = candidate != nullptr ? candidate : "";
    auto& bridge = BridgeOf<Bridge>(data);
    bridge.thread->PostTask([weak = bridge.target, mline, line] {
        if (auto self = weak.lock()) {
            self->HandleIceCandidate(mline, line);
        }
    });
}

void GstPeerConnection::OnDataChannelSignal(GstElement*, GstWebRTCDataChannel* channel, void* data) {
    auto& bridge = BridgeOf<Bridge>(data);
    // Wrapped here, before webrtcbin can deliver its first message.
    auto wrapper = GstDataChannel::Wrap(channel, bridge.thread);
    // The task holds the wrapper strongly, as nothing else does until HandleDataChannel tracks it
    // and passes it to the observer. If the connection is gone, the wrapper goes with the task.
    bridge.thread->PostTask([weak = bridge.target, wrapper] {
        if (auto self = weak.lock()) {
            self->HandleDataChannel(wrapper);
        }
    });
}

// Reads the state here and posts the value, so two quick changes arrive as two values. Reading it
// later in the task could show the newest state twice and hide the first.
void GstPeerConnection::OnSignalingStateNotify(void* object, void*, void* data) {
    GstWebRTCSignalingState state = GST_WEBRTC_SIGNALING_STATE_STABLE;
    g_object_get(object, "signaling-state", &state, nullptr);
    const SignalingState mapped = FromGst(state);
    auto& bridge = BridgeOf<Bridge>(data);
    bridge.thread->PostTask([weak = bridge.target, mapped] {
        if (auto self = weak.lock()) {
            self->HandleSignalingState(mapped);
        }
    });
}

// The stream and component ids are ignored: states from different components all feed the
// connection's one ICE state.
void GstPeerConnection::OnComponentState(NiceAgent*, unsigned, unsigned, unsigned state, void* data) {
    auto& bridge = BridgeOf<Bridge>(data);
    bridge.thread->PostTask([weak = bridge.target, state] {
        if (auto self = weak.lock()) {
            self->HandleNiceState(state);
        }
    });
}

// Both candidates are converted before posting, because the pointers are only good during the
// signal. A later pair replaces the earlier one, so GetStats describes the most recent selection.
void GstPeerConnection::OnSelectedPair(NiceAgent*, unsigned, unsigned, void* local, void* remote, void* data) {
    auto pair = std::make_pair(ToInfo(static_cast<NiceCandidate*>(local)), ToInfo(static_cast<NiceCandidate*>(remote)));
    auto& bridge = BridgeOf<Bridge>(data);
    bridge.thread->PostTask([weak = bridge.target, pair] {
        if (auto self = weak.lock()) {
            std::lock_guard<std::mutex> lock(self->mutex_);
            self->selected_ = pair;
        }
    });
}

// This is the source of kComplete. kGathering comes from SetDescription, once a local description
// has been accepted.
void GstPeerConnection::OnGatheringDone(NiceAgent*, unsigned, void* data) {
    auto& bridge = BridgeOf<Bridge>(data);
    bridge.thread->PostTask([weak = bridge.target] {
        if (auto self = weak.lock()) {
            self->HandleGathering(IceGatheringState::kComplete);
        }
    });
}

// ---- events on the signalling thread -------------------------------------------------------

void GstPeerConnection::HandleIceCandidate(unsigned mline, const std::string& line) {
    if (closed_.load() || line.empty()) {
        return;
    }
    std::string mid;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // local_mids_ is indexed by media section: with mids {"a", "b"}, mline 1 gives "b". An
        // index beyond the list leaves mid empty, and the candidate is then identified by its
        // index alone. The lock ends before Notify, so an observer may call back into methods that
        // take mutex_.
        if (mline < local_mids_.size()) {
            mid = local_mids_[mline];
        }
    }
    SdpParseError error;
    const auto candidate = IceCandidate::Create(mid, static_cast<int>(mline), line, &error);
    if (!candidate) {
        PIVRA_LOG_WARN("Dropped a local candidate the engine wrote badly : {}", error.description);
        return;
    }
    Notify([&](PeerConnectionObserver& observer) { observer.OnIceCandidate(candidate.get()); });
}

// Translates libnice component states into the ICE states observers expect. States without a case,
// such as gathering, change nothing.
void GstPeerConnection::HandleNiceState(unsigned state) {
    switch (state) {
    case NICE_COMPONENT_STATE_CONNECTING:
        SetIceState(IceConnectionState::kChecking);
        break;
    case NICE_COMPONENT_STATE_CONNECTED:
        SetIceState(IceConnectionState::kConnected);
        break;
    case NICE_COMPONENT_STATE_READY:
        // libnice can report READY without a CONNECTED that reached us. Observers still see
        // kConnected before the first kCompleted: CONNECTING, READY gives kChecking, kConnected,
        // kCompleted. Once was_connected_ is set, READY gives kCompleted alone.
        if (!was_connected_) {
            SetIceState(IceConnectionState::kConnected);
        }
        SetIceState(IceConnectionState::kCompleted);
        break;
    case NICE_COMPONENT_STATE_FAILED:
        SetIceState(IceConnectionState::kFailed);
        break;
    case NICE_COMPONENT_STATE_DISCONNECTED:
        // DISCONNECTED is also the state a component starts in, so it counts as a lost connection
        // only after one was established.
        if (was_connected_) {
            SetIceState(IceConnectionState::kDisconnected);
        }
        break;
    default:
        break;
    }
}

// Reports a state only when it differs from the last one, and nothing after closing. Checking and
// storing are separate steps, which relies on callers staying on the signalling thread. Shutdown
// bypasses this method, since closed_ is already set by then.
void GstPeerConnection::SetIceState(IceConnectionState state) {
    if (closed_.load() || ice_state_.load() == state) {
        return;
    }
    ice_state_.store(state);
    if (state == IceConnectionState::kConnected || state == IceConnectionState::kCompleted) {
        was_connected_ = true;
    }
    Notify([state](PeerConnectionObserver& observer) { observer.OnIceConnectionChange(state); });
}

void GstPeerConnection::HandleDataChannel(std::shared_ptr<GstDataChannel> channel) {
    if (closed_.load() || !channel) {
        return;
    }
    // Tracked before the observer is told, so that a Close made from within OnDataChannel already
    // finds the channel. SyncState follows OnDataChannel, which gives the observer the chance to
    // attach itself to the channel first.
    Track(channel);
    Notify([&](PeerConnectionObserver& observer) { observer.OnDataChannel(channel); });
    channel->SyncState();
}

// Repeated notifications with an unchanged state are dropped here. After Close the closed_ test
// keeps a late engine state from overwriting kClosed.
void GstPeerConnection::HandleSignalingState(SignalingState state) {
    if (closed_.load() || last_signaling_.load() == state) {
        return;
    }
    last_signaling_.store(state);
    Notify([state](PeerConnectionObserver& observer) { observer.OnSignalingChange(state); });
}

void GstPeerConnection::HandleGathering(IceGatheringState state) {
    if (closed_.load()) {
        return;
    }
    Notify([state](PeerConnectionObserver& observer) { observer.OnIceGatheringChange(state); });
}

// Remembers the channel weakly, so the connection can close it but does not keep it alive. Expired
// entries are removed on each call, which keeps the list from growing with channels long gone.
// Returns its argument so that callers can pass it on.
std::shared_ptr<GstDataChannel> GstPeerConnection::Track(std::shared_ptr<GstDataChannel> channel) {
    std::lock_guard<std::mutex> lock(mutex_);
    channels_.erase(std::remove_if(channels_.begin(), channels_.end(), [](const auto& weak) { return weak.expired(); }),
                    channels_.end());
    channels_.push_back(channel);
    return channel;
}

// ---- calls ------------------------------------------------------------------------------------

std::shared_ptr<DataChannelInterface> GstPeerConnection::CreateDataChannel(const std::string& label,
                                                                           const DataChannelInit* init) {
    GstWebRTCDataChannel* channel = nullptr;
    {
        // Held while the signal is emitted, so Teardown on another thread cannot free webrtc_
        // midway. It is released before Track takes mutex_.
        std::lock_guard<std::mutex> lock(element_mutex_);
        if (closed_.load() || webrtc_ == nullptr) {
            return nullptr;
        }
        // Null options leave webrtcbin's defaults in place, and those are ordered, so a structure
        // is built only for an unordered channel. The caller keeps ownership of it and frees it
        // after the emission.
        GstStructure* options = nullptr;
        if (init != nullptr && !init->ordered) {
            options = gst_structure_new("options", "ordered", G_TYPE_BOOLEAN, FALSE, nullptr);
        }
        g_signal_emit_by_name(webrtc_, "create-data-channel", label.c_str(), options, &channel);
        if (options != nullptr) {
            gst_structure_free(options);
        }
    }
    if (channel == nullptr) {
        return nullptr;
    }
    auto wrapper = GstDataChannel::Wrap(channel, thread_);
    // The signal returned a reference that belongs to us. It is dropped once the channel is
    // wrapped, so the wrapper has to hold one of its own.
    g_object_unref(channel);
    Post([wrapper](GstPeerConnection&) { wrapper->SyncState(); });
    return Track(wrapper);
}

void GstPeerConnection::CreateOffer(std::shared_ptr<CreateSessionDescriptionObserver> observer,
                                    const OfferAnswerOptions&) {
    CreateDescription(true, std::move(observer));
}

void GstPeerConnection::CreateAnswer(std::shared_ptr<CreateSessionDescriptionObserver> observer,
                                     const OfferAnswerOptions&) {
    CreateDescription(false, std::move(observer));
}

// Shared by CreateOffer and CreateAnswer. The outcome takes two hops: webrtcbin settles the
// promise on its own thread, where the SDP is copied to text, and a task on the signalling thread
// parses it and calls the observer.
void GstPeerConnection::CreateDescription(bool offer, std::shared_ptr<CreateSessionDescriptionObserver> observer) {
    using Context = PromiseContext<CreateSessionDescriptionObserver>;
    auto thread = thread_;
    // Captures the thread and the observer but not this, so a failure can still be delivered after
    // the connection has been destroyed. It posts even when called directly, so it can be used
    // while element_mutex_ is held.
    auto deliverFailure = [thread, observer](const std::string& message) {
        thread->PostTask([observer, message] {
            if (observer) {
                observer->OnFailure(RtcError(RtcErrorType::kInternalError, message));
            }
        });
    };
    std::lock_guard<std::mutex> lock(element_mutex_);
    if (closed_.load() || webrtc_ == nullptr) {
        deliverFailure(offer ? "CreateOffer called when PeerConnection is closed."
                             : "CreateAnswer called when PeerConnection is closed.");
        return;
    }
    // Owned by the promise from MakePromise onwards; do not delete it here.
    auto* context = new Context();
    context->connection = weak_from_this();
    context->thread = thread_;
    context->observer = observer;
    context->onDropped = [deliverFailure] { deliverFailure("The engine dropped the request."); };
    const char* field = offer ? "offer" : "answer";
    const SdpType type = offer ? SdpType::kOffer : SdpType::kAnswer;
    context->onReply = [thread, observer, field, type, weak = weak_from_this()](const GstStructure* reply) {
        std::string sdp;
        std::string error = ErrorText(reply);
        GstWebRTCSessionDescription* description = nullptr;
        if (error.empty() && reply != nullptr && gst_structure_has_field(reply, field)) {
            // This yields a copy of the description, which is freed below after its SDP has been
            // written out as text. The text is a separate allocation and needs g_free.
            gst_structure_get(reply, field, GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &description, nullptr);
        }
        if (description != nullptr) {
            gchar* text = gst_sdp_message_as_text(description->sdp);
            sdp = text != nullptr ? text : "";
            g_free(text);
            gst_webrtc_session_description_free(description);
        } else if (error.empty()) {
            error = "The engine made no session description.";
        }
        thread->PostTask([observer, sdp, error, type, weak] {
            if (!observer) {
                return;
            }
            const auto self = weak.lock();
            // Tested before error, so a connection closed in the meantime gives kInvalidState
            // whatever the engine answered. An offer made just before Close is not delivered as a
            // success.
            if (!self || self->closed_.load()) {
                observer->OnFailure(RtcError(RtcErrorType::kInvalidState, "The connection is closed."));
                return;
            }
            if (!error.empty()) {
                observer->OnFailure(RtcError(RtcErrorType::kInternalError, error));
                return;
            }
            SdpParseError parseError;
            auto made = SessionDescription::Create(type, sdp, &parseError);
            if (!made) {
                observer->OnFailure(RtcError(RtcErrorType::kInternalError, parseError.description));
                return;
            }
            observer->OnSuccess(std::move(made));
        });
    };
    GstPromise* promise = MakePromise(context);
    g_signal_emit_by_name(webrtc_, offer ? "create-offer" : "create-answer", nullptr, promise);
    // Drops only our own reference. webrtcbin keeps one until it has answered, and the context
    // lives as long as the promise.
    gst_promise_unref(promise);
}

void GstPeerConnection::SetLocalDescription(std::shared_ptr<SetSessionDescriptionObserver> observer,
                                            std::unique_ptr<SessionDescription> description) {
    SetDescription(true, std::move(observer), std::move(description));
}

void GstPeerConnection::SetRemoteDescription(std::shared_ptr<SetSessionDescriptionObserver> observer,
                                             std::unique_ptr<SessionDescription> description) {
    SetDescription(false, std::move(observer), std::move(description));
}

// Shared by both setters. The description is turned to text and parsed again by GStreamer, since
// webrtcbin takes a GstSDPMessage. A null or unparsable description is reported through the
// observer before any connection state changes.
void GstPeerConnection::SetDescription(bool local, std::shared_ptr<SetSessionDescriptionObserver> observer,
                                       std::unique_ptr<SessionDescription> description) {
    using Context = PromiseContext<SetSessionDescriptionObserver>;
    auto thread = thread_;
    auto deliver = [thread, observer](RtcError error) {
        thread->PostTask([observer, error] {
            if (!observer) {
                return;
            }
            if (error.ok()) {
                observer->OnSuccess();
            } else {
                observer->OnFailure(error);
            }
        });
    };
    if (!description) {
        deliver(RtcError(RtcErrorType::kInvalidParameter, "SessionDescription is NULL."));
        return;
    }
    std::string text;
    description->ToString(&text);
    GstSDPMessage* message = nullptr;
    if (gst_sdp_message_new_from_text(text.c_str(), &message) != GST_SDP_OK || message == nullptr) {
        if (message != nullptr) {
            gst_sdp_message_free(message);
        }
        deliver(RtcError(RtcErrorType::kSyntaxError, "The session description does not parse."));
        return;
    }
    // Takes ownership of message, so from here on freeing gstDescription frees both; message must
    // not be freed separately.
    GstWebRTCSessionDescription* gstDescription =
        gst_webrtc_session_description_new(ToGst(description->GetType()), message);
    std::lock_guard<std::mutex> elementLock(element_mutex_);
    if (closed_.load() || webrtc_ == nullptr) {
        gst_webrtc_session_description_free(gstDescription);
        deliver(RtcError(RtcErrorType::kInvalidState, "The connection is closed."));
        return;
    }
    {
        // Stored before the signal is emitted, because webrtcbin may produce candidates on another
        // thread right away and HandleIceCandidate needs the mids. It also lets AddIceCandidate be
        // called as soon as SetRemoteDescription returns. This is the place where both locks are
        // held; taking them in the opposite order elsewhere could deadlock.
        std::lock_guard<std::mutex> lock(mutex_);
        if (local) {
            local_mids_ = description->mids();
        } else {
            remote_mids_ = description->mids();
            remote_description_set_ = true;
        }
    }
    auto* context = new Context();
    context->connection = weak_from_this();
    context->thread = thread_;
    context->observer = observer;
    context->onDropped = [deliver] { deliver(RtcError(RtcErrorType::kInternalError, "The engine dropped the request.")); };
    context->onReply = [deliver, local, weak = weak_from_this(), thread](const GstStructure* reply) {
        const std::string error = ErrorText(reply);
        if (!error.empty()) {
            deliver(RtcError(RtcErrorType::kInvalidParameter, error));
            return;
        }
        // Posted before the gathering task below, so the observer's OnSuccess is queued ahead of
        // the change to kGathering. Remote descriptions do not report gathering.
        deliver(RtcError::OK());
        if (local) {
            thread->PostTask([weak] {
                if (auto self = weak.lock()) {
                    self->HandleGathering(IceGatheringState::kGathering);
                }
            });
        }
    };
    GstPromise* promise = MakePromise(context);
    g_signal_emit_by_name(webrtc_, local ? "set-local-description" : "set-remote-description", gstDescription,
                          promise);
    gst_promise_unref(promise);
    gst_webrtc_session_description_free(gstDescription);
}

// Returns true once the candidate has been handed to webrtcbin, which says nothing about whether
// the engine can use it. Without a remote description there are no media sections to match, so the
// candidate is refused and not queued; the caller has to try again later.
bool GstPeerConnection::AddIceCandidate(const IceCandidate* candidate) {
    if (candidate == nullptr) {
        return false;
    }
    int mline = candidate->sdp_mline_index();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (closed_.load() || !remote_description_set_) {
            return false;
        }
        // A negative index means the candidate names its section by mid only. With remote mids
        // {"a", "b"}, mid "b" gives 1 and an unknown mid is refused. An index of 0 or more is used
        // as given and the mid is not compared; with two sections, 2 is out of range.
        if (mline < 0) {
            const auto it = std::find(remote_mids_.begin(), remote_mids_.end(), candidate->sdp_mid());
            if (it == remote_mids_.end()) {
                return false;
            }
            mline = static_cast<int>(it - remote_mids_.begin());
        }
        if (static_cast<size_t>(mline) >= remote_mids_.size()) {
            return false;
        }
    }
    std::string line;
    candidate->ToString(&line);
    std::lock_guard<std::mutex> elementLock(element_mutex_);
    // Tested again because Close may have run after mutex_ was released. The two locks are taken
    // one after the other here, not nested, which keeps to the lock order.
    if (webrtc_ == nullptr) {
        return false;
    }
    g_signal_emit_by_name(webrtc_, "add-ice-candidate", static_cast<guint>(mline), line.c_str());
    return true;
}

bool GstPeerConnection::HasRemoteDescription() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return remote_description_set_;
}

// Builds the report on the signalling thread from stored values, without asking webrtcbin. If the
// connection is destroyed before the task runs, the callback is not called.
void GstPeerConnection::GetStats(std::shared_ptr<StatsCollectorCallback> callback) {
    Post([callback](GstPeerConnection& self) {
        // Microseconds since the Unix epoch. The same value stamps each entry, so one report is
        // consistent in time.
        const int64_t now = g_get_real_time();
        auto report = std::make_shared<RtcStatsReport>();
        report->Add(RtcStats("P", "peer-connection", now));
        std::optional<std::pair<CandidateInfo, CandidateInfo>> selected;
        {
            // Copies the pair so that the lock is not held while the report is built and the
            // callback runs. Before a pair is selected, the report holds just the
            // "peer-connection" entry.
            std::lock_guard<std::mutex> lock(self.mutex_);
            selected = self.selected_;
        }
        if (selected) {
            const std::string transportId = "RTCTransport_0_1";
            const std::string localId = "RTCIceCandidate_L" + selected->first.foundation;
            const std::string remoteId = "RTCIceCandidate_R" + selected->second.foundation;
            // 16 is the length of "RTCIceCandidate_", so substr leaves the letter and the
            // foundation: foundations "1" and "2" give "RTCIceCandidatePair_L1_R2". Changing that
            // prefix means changing this number. The L and R keep the two ids apart even when both
            // foundations are equal.
            const std::string pairId = "RTCIceCandidatePair_" + localId.substr(16) + "_" + remoteId.substr(16);
            RtcStats transport(transportId, "transport", now);
            transport.Set("selectedCandidatePairId", pairId);
            transport.Set("dtlsState", std::string("connected"));
            report->Add(transport);
            RtcStats pair(pairId, "candidate-pair", now);
            pair.Set("transportId", transportId);
            pair.Set("localCandidateId", localId);
            pair.Set("remoteCandidateId", remoteId);
            pair.Set("state", std::string("succeeded"));
            pair.Set("nominated", true);
            report->Add(pair);
            auto candidate = [&](const std::string& id, const char* type, const CandidateInfo& info, bool local) {
                RtcStats stats(id, type, now);
                stats.Set("transportId", transportId);
                stats.Set("ip", info.ip);
                stats.Set("address", info.ip);
                stats.Set("port", static_cast<int64_t>(info.port));
                stats.Set("protocol", info.protocol);
                stats.Set("candidateType", info.type);
                stats.Set("priority", static_cast<int64_t>(info.priority));
                // Only our own relay candidate has a known relay protocol, taken from the
                // configured TURN URL. How the peer reaches its relay is not visible from here.
                if (local && info.type == "relay") {
                    stats.Set("relayProtocol", self.relay_protocol_);
                }
                report->Add(stats);
            };
            candidate(localId, "local-candidate", selected->first, true);
            candidate(remoteId, "remote-candidate", selected->second, false);
        }
        if (callback) {
            callback->OnStatsDelivered(report);
        }
    });
}

// closed_ is set before last_signaling_ is updated on the signalling thread, so testing it first
// makes kClosed visible as soon as Close has begun.
SignalingState GstPeerConnection::signaling_state() const {
    return closed_.load() ? SignalingState::kClosed : last_signaling_.load();
}

// Counts the successful AddVideoTransceiver calls, whatever their direction.
size_t GstPeerConnection::SenderCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return transceivers_;
}

RtcError GstPeerConnection::AddTrack(std::shared_ptr<MediaStreamTrackInterface> track,
                                     const std::vector<std::string>&) {
    if (!track) {
        return RtcError(RtcErrorType::kInvalidParameter, "Track is null.");
    }
    return RtcError(RtcErrorType::kUnsupportedOperation, "This engine carries data channels only.");
}

RtcError GstPeerConnection::AddVideoTransceiver(RtpTransceiverDirection direction) {
    // The default branch below keeps this value, so kSendRecv and values without a case both
    // become SENDRECV.
    GstWebRTCRTPTransceiverDirection gstDirection = GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_SENDRECV;
    switch (direction) {
    case RtpTransceiverDirection::kSendOnly: gstDirection = GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_SENDONLY; break;
    case RtpTransceiverDirection::kRecvOnly: gstDirection = GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_RECVONLY; break;
    case RtpTransceiverDirection::kInactive: gstDirection = GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_INACTIVE; break;
    default: break;
    }
    GstWebRTCRTPTransceiver* transceiver = nullptr;
    {
        std::lock_guard<std::mutex> lock(element_mutex_);
        if (closed_.load() || webrtc_ == nullptr) {
            return RtcError(RtcErrorType::kInvalidState, "The connection is closed.");
        }
        // webrtcbin needs codec caps to describe the media section in an offer. 90000 is the usual
        // RTP clock rate for video. The caps stay ours and are released after the emission.
        GstCaps* caps =
            gst_caps_from_string("application/x-rtp,media=video,encoding-name=VP8,payload=96,clock-rate=90000");
        g_signal_emit_by_name(webrtc_, "add-transceiver", gstDirection, caps, &transceiver);
        gst_caps_unref(caps);
    }
    if (transceiver == nullptr) {
        return RtcError(RtcErrorType::kInternalError, "The transceiver cannot be added.");
    }
    // The signal returned a reference we do not keep; webrtcbin holds the transceiver itself. It
    // is counted only now, so a failed call leaves SenderCount unchanged.
    gst_object_unref(transceiver);
    std::lock_guard<std::mutex> lock(mutex_);
    ++transceivers_;
    return RtcError::OK();
}

// The first caller does the work and later calls return at once. closed_ is set first, so event
// tasks already queued return early and no observer hears a new state after kClosed.
void GstPeerConnection::Close() {
    if (closed_.exchange(true)) {
        return;
    }
    // The task uses a plain this, so it depends on Invoke not returning before the task is done.
    // When Invoke reports that it could not run it, the same steps run on the calling thread, so
    // the observers are still told.
    if (!thread_->Invoke([this] { CloseOnSignalingThread(true); })) {
        CloseOnSignalingThread(true);
    }
    // Comes after the notifications, so the channels are closed while the pipeline still exists.
    Teardown();
}

// Reports the end in a fixed order: signalling state, then the data channels, then the ICE state.
// It calls Notify directly because SetIceState and HandleSignalingState return early once closed_
// is set.
void GstPeerConnection::CloseOnSignalingThread(bool notifyConnection) {
    std::vector<std::shared_ptr<GstDataChannel>> alive;
    {
        // Strong references are gathered under the lock and used after it is released, because
        // closing a channel can run callbacks that come back to methods taking mutex_.
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& weak : channels_) {
            if (auto channel = weak.lock()) {
                alive.push_back(std::move(channel));
            }
        }
    }
    // exchange returns the previous state, so if the engine has already reported kClosed the
    // observer does not hear it twice. The ICE state below follows the same pattern.
    if (notifyConnection && last_signaling_.exchange(SignalingState::kClosed) != SignalingState::kClosed) {
        Notify([](PeerConnectionObserver& observer) { observer.OnSignalingChange(SignalingState::kClosed); });
    }
    for (auto& channel : alive) {
        channel->CloseFromConnection();
    }
    if (notifyConnection && ice_state_.exchange(IceConnectionState::kClosed) != IceConnectionState::kClosed) {
        Notify([](PeerConnectionObserver& observer) { observer.OnIceConnectionChange(IceConnectionState::kClosed); });
    }
}

} // namespace pivrartc::gst
