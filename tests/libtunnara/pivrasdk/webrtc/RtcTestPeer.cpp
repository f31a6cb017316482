#include "RtcTestPeer.h"

#include <condition_variable>

namespace pivratest {

using namespace pivrartc;

RecordingChannelObserver::RecordingChannelObserver(std::shared_ptr<DataChannelInterface> c) : channel(std::move(c)) {
    channel->RegisterObserver(this);
}

RecordingChannelObserver::~RecordingChannelObserver() { channel->UnregisterObserver(); }

void RecordingChannelObserver::OnStateChange() { events.Push(std::string("state:") + ToString(channel->state())); }

void RecordingChannelObserver::OnMessage(const DataBuffer& buffer) {
    if (buffer.binary) {
        events.Push("binary:" + std::to_string(buffer.size()) + ":" + buffer.data);
    } else {
        events.Push("text:" + buffer.data);
    }
}

std::string ToText(IceConnectionState state) {
    static const char* const kNames[] = {"new", "checking", "connected", "completed", "failed", "disconnected",
                                         "closed"};
    return kNames[static_cast<int>(state)];
}

std::shared_ptr<RtcTestPeer> RtcTestPeer::Make(const std::string& name, RtcConfiguration configuration) {
    auto peer = std::make_shared<RtcTestPeer>();
    peer->name = name;
    peer->thread = std::make_shared<RtcThread>(name);
    peer->thread->Start();
    peer->factory = CreatePeerConnectionFactory(nullptr, nullptr, peer->thread);
    if (!peer->factory) {
        return nullptr;
    }
    RtcError error;
    peer->pc = peer->factory->CreatePeerConnection(configuration, peer, &error);
    if (!peer->pc) {
        return nullptr;
    }
    return peer;
}

RtcTestPeer::~RtcTestPeer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        remote_channels_.clear();
    }
    if (pc) {
        pc->Close();
    }
    pc.reset();
    thread->Stop();
}

void RtcTestPeer::OnSignalingChange(SignalingState state) { events.Push(std::string("signaling:") + ToString(state)); }

void RtcTestPeer::OnDataChannel(std::shared_ptr<DataChannelInterface> channel) {
    auto observer = std::make_shared<RecordingChannelObserver>(channel);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        remote_channels_.push_back(observer);
    }
    events.Push("channel:" + channel->label());
}

void RtcTestPeer::OnIceConnectionChange(IceConnectionState state) { events.Push("ice:" + ToText(state)); }

void RtcTestPeer::OnIceCandidate(const IceCandidate* candidate) {
    std::string line;
    candidate->ToString(&line);
    events.Push("candidate:" + candidate->candidate_type());
    if (auto other = partner.lock()) {
        SdpParseError error;
        other->DeliverCandidate(IceCandidate::Create(candidate->sdp_mid(), candidate->sdp_mline_index(), line, &error));
    }
}

void RtcTestPeer::DeliverCandidate(std::unique_ptr<IceCandidate> candidate) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(candidate));
    if (pc->HasRemoteDescription()) {
        while (!pending_.empty()) {
            pc->AddIceCandidate(pending_.front().get());
            pending_.pop_front();
        }
    }
}

void RtcTestPeer::FlushCandidates() {
    std::lock_guard<std::mutex> lock(mutex_);
    while (!pending_.empty()) {
        pc->AddIceCandidate(pending_.front().get());
        pending_.pop_front();
    }
}

namespace {

// Waits for one asynchronous description; its text once made.
class DescriptionWaiter : public CreateSessionDescriptionObserver, public SetSessionDescriptionObserver {
public:
    void OnSuccess(std::unique_ptr<SessionDescription> description) override {
        std::string text;
        description->ToString(&text);
        Finish(true, text);
    }
    void OnSuccess() override { Finish(true, ""); }
    void OnFailure(RtcError error) override { Finish(false, error.message()); }

    bool Wait(std::string* text = nullptr) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!cv_.wait_for(lock, kEventBound, [&] { return done_; })) {
            return false;
        }
        if (text != nullptr) {
            *text = text_;
        }
        return ok_;
    }

private:
    void Finish(bool ok, const std::string& text) {
        std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
        ok_ = ok;
        text_ = text;
        cv_.notify_all();
    }
    std::mutex mutex_;
    std::condition_variable cv_;
    bool done_ = false;
    bool ok_ = false;
    std::string text_;
};

bool Set(PeerConnectionInterface& pc, bool local, SdpType type, const std::string& sdp) {
    SdpParseError error;
    auto description = SessionDescription::Create(type, sdp, &error);
    if (!description) {
        return false;
    }
    auto waiter = std::make_shared<DescriptionWaiter>();
    if (local) {
        pc.SetLocalDescription(waiter, std::move(description));
    } else {
        pc.SetRemoteDescription(waiter, std::move(description));
    }
    return waiter->Wait();
}

} // namespace

void RtcTestPeer::ApplyRemote(const std::string& type, const std::string& sdp) {
    Set(*pc, false, type == "offer" ? SdpType::kOffer : SdpType::kAnswer, sdp);
    FlushCandidates();
}

bool RtcTestPeer::Negotiate(const std::shared_ptr<RtcTestPeer>& other) {
    partner = other;
    other->partner = shared_from_this();
    auto offerWaiter = std::make_shared<DescriptionWaiter>();
    pc->CreateOffer(offerWaiter, {});
    std::string offer;
    if (!offerWaiter->Wait(&offer) || !Set(*pc, true, SdpType::kOffer, offer) ||
        !Set(*other->pc, false, SdpType::kOffer, offer)) {
        return false;
    }
    other->FlushCandidates();
    auto answerWaiter = std::make_shared<DescriptionWaiter>();
    other->pc->CreateAnswer(answerWaiter, {});
    std::string answer;
    if (!answerWaiter->Wait(&answer) || !Set(*other->pc, true, SdpType::kAnswer, answer) ||
        !Set(*pc, false, SdpType::kAnswer, answer)) {
        return false;
    }
    FlushCandidates();
    return true;
}

bool RtcTestPeer::WaitConnected() {
    return events.WaitFor([](const auto& all) {
        return std::find(all.begin(), all.end(), "ice:connected") != all.end();
    });
}

std::shared_ptr<RecordingChannelObserver> RtcTestPeer::WaitRemoteChannel(const std::string& label) {
    if (!events.WaitForEvent("channel:" + label)) {
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& observer : remote_channels_) {
        if (observer->channel->label() == label) {
            return observer;
        }
    }
    return nullptr;
}

} // namespace pivratest
