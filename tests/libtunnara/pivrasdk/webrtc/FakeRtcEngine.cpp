/*
 * Replaces the WebRTC engine with objects that record what the SDK asks of them and leave the
 * outcome to the test. The factory keeps every connection it hands out, and a connection keeps
 * every channel it creates, so a test can reach the objects the SDK is using. Nothing is
 * negotiated: offer and answer observers are stored, and descriptions are kept as text. Mutexes
 * and atomics guard the shared state, because SDK threads and the test work on the same objects.
 */
#include "FakeRtcEngine.h"

#include "WaitUntil.h"

#include <chrono>

namespace pivratest {

using namespace pivrartc;

bool FakeDataChannel::Send(const DataBuffer& buffer) {
    // A refused buffer is not recorded, so Sent() lists only what was accepted.
    if (refuse_.load()) {
        return false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    sent_.push_back(buffer);
    return true;
}

// Can be held inside the call so that a test can act while a close is in progress. The count goes
// up before the wait, in_close_ wakes WaitInClose, and waiting on cv_ releases the mutex, so Send
// and Sent still work meanwhile. Without a hold it passes straight through.
void FakeDataChannel::Close() {
    ++closes_;
    std::unique_lock<std::mutex> lock(mutex_);
    in_close_ = true;
    cv_.notify_all();
    cv_.wait(lock, [this] { return !hold_close_; });
    in_close_ = false;
}

void FakeDataChannel::HoldClose() {
    std::lock_guard<std::mutex> lock(mutex_);
    hold_close_ = true;
}

void FakeDataChannel::ReleaseClose() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        hold_close_ = false;
    }
    cv_.notify_all();
}

// Needs HoldClose before the Close call; otherwise in_close_ may be true too briefly to be seen.
// Returns false if no close shows up within 30 seconds.
bool FakeDataChannel::WaitInClose() {
    std::unique_lock<std::mutex> lock(mutex_);
    return Vantora::Test::WaitUntil(cv_, lock, [this] { return in_close_; }, std::chrono::seconds(30));
}

void FakeDataChannel::SetState(DataState state) {
    // Stored before the observer is told, because OnStateChange carries no value and the observer
    // has to read the state from the channel.
    state_.store(state);
    observer_.Call([](DataChannelObserver* observer) { observer->OnStateChange(); });
}

void FakeDataChannel::Deliver(const DataBuffer& buffer) {
    observer_.Call([&](DataChannelObserver* observer) { observer->OnMessage(buffer); });
}

std::vector<DataBuffer> FakeDataChannel::Sent() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return sent_;
}

std::shared_ptr<DataChannelInterface> FakePeerConnection::CreateDataChannel(const std::string& label,
                                                                            const DataChannelInit*) {
    std::lock_guard<std::mutex> lock(mutex);
    if (closes.load() > 0) {
        return nullptr;
    }
    // The id is the number of channels made so far, so the first gets 0 and the second 1.
    auto channel = std::make_shared<FakeDataChannel>(label, static_cast<int>(channels.size()));
    channels.push_back(channel);
    return channel;
}

void FakePeerConnection::CreateOffer(std::shared_ptr<CreateSessionDescriptionObserver> observer,
                                     const OfferAnswerOptions&) {
    std::lock_guard<std::mutex> lock(mutex);
    // Only stored, so the offer stays pending for as long as the test wants. A second call
    // replaces the first observer.
    pending_offer = std::move(observer);
}

void FakePeerConnection::CreateAnswer(std::shared_ptr<CreateSessionDescriptionObserver> observer,
                                      const OfferAnswerOptions&) {
    std::lock_guard<std::mutex> lock(mutex);
    pending_answer = std::move(observer);
}

// The set observer is dropped without a call, so the SDK gets no completion report from here; the
// same holds for the remote description.
void FakePeerConnection::SetLocalDescription(std::shared_ptr<SetSessionDescriptionObserver>,
                                             std::unique_ptr<SessionDescription> description) {
    std::lock_guard<std::mutex> lock(mutex);
    description->ToString(&local_sdp);
}

void FakePeerConnection::SetRemoteDescription(std::shared_ptr<SetSessionDescriptionObserver>,
                                              std::unique_ptr<SessionDescription> description) {
    std::lock_guard<std::mutex> lock(mutex);
    description->ToString(&remote_sdp);
}

bool FakePeerConnection::AddIceCandidate(const IceCandidate* candidate) {
    std::lock_guard<std::mutex> lock(mutex);
    // A candidate needs a remote description to belong to, so one that comes too early is refused
    // and not recorded. This is what lets tests prove the order of the two calls.
    if (remote_sdp.empty() || closes.load() > 0) {
        return false;
    }
    std::string line;
    candidate->ToString(&line);
    added_candidates.push_back(line);
    return true;
}

bool FakePeerConnection::HasRemoteDescription() const {
    std::lock_guard<std::mutex> lock(mutex);
    return !remote_sdp.empty();
}

void FakePeerConnection::GetStats(std::shared_ptr<StatsCollectorCallback> callback) {
    // The report is copied under the lock and delivered outside it, so the callback may call back
    // into this connection without deadlock. With no report set, the callback is never called.
    std::shared_ptr<const RtcStatsReport> report;
    {
        std::lock_guard<std::mutex> lock(mutex);
        report = stats;
    }
    if (report) {
        callback->OnStatsDelivered(report);
    }
}

void FakePeerConnection::Close() {
    ++closes;
    signaling_.store(SignalingState::kClosed);
    // Pushed last, so a test woken by "closed" already finds the count raised and the signalling
    // state closed.
    events.Push("closed");
}

// The connection's observer is not kept: the fake raises no events by itself, and tests call the
// SDK's handlers directly. The configuration is copied for later inspection.
std::shared_ptr<PeerConnectionInterface> FakeFactory::CreatePeerConnection(const RtcConfiguration& configuration,
                                                                           std::weak_ptr<PeerConnectionObserver>,
                                                                           RtcError* error) {
    std::lock_guard<std::mutex> lock(mutex);
    if (refuse) {
        if (error != nullptr) {
            *error = RtcError(RtcErrorType::kInternalError, "refused");
        }
        return nullptr;
    }
    auto connection = std::make_shared<FakePeerConnection>();
    connection->configuration = configuration;
    connections.push_back(connection);
    return connection;
}

std::shared_ptr<FakePeerConnection> FakeFactory::Last() {
    std::lock_guard<std::mutex> lock(mutex);
    // Null until a connection has been created, and after a refused creation that was the first.
    return connections.empty() ? nullptr : connections.back();
}

// One data channel section with mid 0, the same sdpMid that the session tests put in their
// candidates. Lines end in CR LF, the last one too, so the text can be compared with the stored
// description.
std::string MinimalSdp() {
    return "v=0\r\no=- 1 0 IN IP4 0.0.0.0\r\ns=-\r\nt=0 0\r\nm=application 9 UDP/DTLS/SCTP webrtc-datachannel\r\n"
           "a=mid:0\r\n";
}

// Builds the chain a reader of the statistics has to follow by id: the transport names "pair", the
// pair names "local" and "remote", and those two entries hold the candidate types. The ids must
// match the names given to the entries, or the chain breaks. Only the two types vary; addresses
// and ports are fixed.
std::shared_ptr<RtcStatsReport> PairReport(const std::string& localType, const std::string& remoteType) {
    auto report = std::make_shared<RtcStatsReport>();
    RtcStats transport("RTCTransport_0_1", "transport", 1);
    transport.Set("selectedCandidatePairId", std::string("pair"));
    report->Add(transport);
    RtcStats pair("pair", "candidate-pair", 1);
    pair.Set("localCandidateId", std::string("local"));
    pair.Set("remoteCandidateId", std::string("remote"));
    report->Add(pair);
    RtcStats local("local", "local-candidate", 1);
    local.Set("ip", std::string("127.0.0.1"));
    local.Set("port", static_cast<int64_t>(5000));
    local.Set("protocol", std::string("udp"));
    local.Set("candidateType", localType);
    report->Add(local);
    RtcStats remote("remote", "remote-candidate", 1);
    remote.Set("ip", std::string("127.0.0.1"));
    remote.Set("port", static_cast<int64_t>(6000));
    remote.Set("protocol", std::string("udp"));
    remote.Set("candidateType", remoteType);
    report->Add(remote);
    return report;
}

} // namespace pivratest
