// Statistics of the selected candidate pair: direct or relayed.

#include "src/PivraPeerConnection.h"

#include <pthread.h>

#include "webrtc/PivraLogger.h"

namespace pivrasdk {

namespace {

constexpr auto kStartWait = std::chrono::seconds(3);
constexpr auto kReportWait = std::chrono::milliseconds(100);

PivraCandidateStats ReadCandidate(const pivrartc::RtcStats& stats, bool remote) {
    PivraCandidateStats candidate;
    candidate.is_remote = remote;
    candidate.ip = stats.GetString("ip");
    const std::string port = stats.GetString("port");
    candidate.port = port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos
                         ? 0
                         : std::stoi(port);
    candidate.protocol = stats.GetString("protocol");
    candidate.relay_protocol = stats.GetString("relayProtocol");
    candidate.candidate_type = stats.GetString("candidateType");
    return candidate;
}

} // namespace

void StatsCallback::OnStatsDelivered(const std::shared_ptr<const pivrartc::RtcStatsReport>& report) {
    {
        std::lock_guard<std::mutex> lock(cond_->mutex);
        report_ = report;
        delivered_ = true;
        ++cond_->deliveries;
    }
    cond_->cond.notify_all();
}

int PivraPeerConnection::GetLastConnectionType() {
    if (gathering_.load()) {
        return last_connection_type_.load();
    }
    StartGatheringStats();
    GetStats();
    return last_connection_type_.load();
}

void PivraPeerConnection::StartGatheringStats() {
    if (gathering_.load()) {
        PIVRA_LOG_INFO("Already collecting stats information.");
        return;
    }
    auto sync = stats_sync_;
    uint64_t before = 0;
    {
        std::lock_guard<std::mutex> lock(sync->mutex);
        before = sync->deliveries;
    }
    DoGatheringStats([this] { GetStats(); }, config_.stats_interval_ms);
    std::unique_lock<std::mutex> lock(sync->mutex);
    if (!sync->cond.wait_for(lock, kStartWait, [&] { return sync->deliveries > before; })) {
        PIVRA_LOG_ERROR("Can't be start stats in time");
    }
}

void PivraPeerConnection::DoGatheringStats(std::function<void()> fn, unsigned int interval_ms) {
    PIVRA_LOG_INFO("StartGatheringStats (+)");
    std::thread previous;
    {
        std::lock_guard<std::mutex> lock(gathering_mutex_);
        if (gathering_.load()) {
            PIVRA_LOG_INFO("Already collecting stats information.");
            return;
        }
        previous = std::move(gathering_thread_);
    }
    // A thread of an earlier period has been told to stop; it ends without waiting further.
    if (previous.joinable()) {
        if (previous.get_id() == std::this_thread::get_id()) {
            previous.detach();
        } else {
            previous.join();
        }
    }
    std::lock_guard<std::mutex> lock(gathering_mutex_);
    gathering_.store(true);
    const auto interval = std::chrono::milliseconds(interval_ms);
    gathering_thread_ = std::thread([this, fn = std::move(fn), interval] {
        pthread_setname_np(pthread_self(), "pivra-stats");
        while (gathering_.load()) {
            const auto start = std::chrono::steady_clock::now();
            fn();
            std::unique_lock<std::mutex> wait(gathering_mutex_);
            gathering_cv_.wait_until(wait, start + interval, [this] { return !gathering_.load(); });
        }
        PIVRA_LOG_WARN("Stop the stats gathering");
    });
    PIVRA_LOG_INFO("StartGatheringStats (-)");
}

void PivraPeerConnection::StopGatheringStats() {
    if (!gathering_.load()) {
        return;
    }
    PIVRA_LOG_INFO("StopGatheringStats (+)");
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(gathering_mutex_);
        gathering_.store(false);
        if (gathering_thread_.joinable() && gathering_thread_.get_id() != std::this_thread::get_id()) {
            thread = std::move(gathering_thread_);
        }
    }
    gathering_cv_.notify_all();
    // Joined rather than waited for: the thread may be inside one collection (at most 100 ms).
    if (thread.joinable()) {
        thread.join();
    }
    PIVRA_LOG_INFO("StopGatheringStats (-)");
}

PivraStats PivraPeerConnection::GetStats() {
    PivraStats result;
    if (!peer_connection_) {
        PIVRA_LOG_WARN("This PeerConnection is closed");
        return result;
    }
    const auto state = state_.load();
    if (state != PivraPeerConnectionState::CONNECTED && state != PivraPeerConnectionState::COMPLETED) {
        PIVRA_LOG_WARN("Statistic information can't be collected. state : {}", static_cast<int>(state));
        return result;
    }
    auto sync = stats_sync_;
    auto callback = std::make_shared<StatsCallback>(sync);
    std::shared_ptr<const pivrartc::RtcStatsReport> report;
    // Asked before the wait: an engine may deliver on the calling thread.
    peer_connection_->GetStats(callback);
    {
        std::unique_lock<std::mutex> lock(sync->mutex);
        if (!sync->cond.wait_for(lock, kReportWait, [&] { return callback->delivered(); })) {
            PIVRA_LOG_WARN("Get Stats Timeout");
            return result;
        }
        report = callback->report();
    }
    const std::string transportId = "RTCTransport_0_" + std::to_string(1);
    if (!report) {
        PIVRA_LOG_WARN("GetStats : {} stats isn't exist", transportId);
        return result;
    }
    const auto* transport = report->Get(transportId);
    if (transport == nullptr || transport->type() != "transport" || !transport->Has("selectedCandidatePairId")) {
        return result;
    }
    const auto* pair = report->Get(transport->GetString("selectedCandidatePairId"));
    if (pair == nullptr || pair->type() != "candidate-pair" || !pair->Has("localCandidateId") ||
        !pair->Has("remoteCandidateId")) {
        return result;
    }
    const auto* local = report->Get(pair->GetString("localCandidateId"));
    const auto* remote = report->Get(pair->GetString("remoteCandidateId"));
    if (local == nullptr || local->type() != "local-candidate" || remote == nullptr ||
        remote->type() != "remote-candidate") {
        return result;
    }
    result.SetLocalCandidate(ReadCandidate(*local, false));
    result.SetRemoteCandidate(ReadCandidate(*remote, true));
    last_connection_type_.store(result.GetConnectionType());
    {
        std::lock_guard<std::mutex> lock(selected_mutex_);
        selected_local_candidate_ = local->ToJson();
        selected_remote_candidate_ = remote->ToJson();
    }
    return result;
}

std::string PivraPeerConnection::GetSelectedLocalCandidate() const {
    std::lock_guard<std::mutex> lock(selected_mutex_);
    return selected_local_candidate_;
}

std::string PivraPeerConnection::GetSelectedRemoteCandidate() const {
    std::lock_guard<std::mutex> lock(selected_mutex_);
    return selected_remote_candidate_;
}

void PivraPeerConnection::ShowPeerConnectionState() {
    PIVRA_LOG_INFO("\nConnection Statistics\n       peer_id : {}\n       Connection Type : {}\n       local candidate : "
                   "{}\n       remote candidate : {}",
                   peer_id_, last_connection_type_.load(), GetSelectedLocalCandidate(), GetSelectedRemoteCandidate());
}

} // namespace pivrasdk
