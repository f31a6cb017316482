#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace pivrasdk {

// One candidate of the selected pair.
struct PivraCandidateStats {
    bool is_remote = false;
    std::string ip;
    int32_t port = 0;
    std::string protocol;
    std::string relay_protocol;
    std::string candidate_type;
};

class PivraStats {
public:
    const PivraCandidateStats& GetLocalCandidate() const { return local_; }
    const PivraCandidateStats& GetRemoteCandidate() const { return remote_; }
    void SetLocalCandidate(const PivraCandidateStats& candidate) { local_ = candidate; }
    void SetRemoteCandidate(const PivraCandidateStats& candidate) { remote_ = candidate; }
    uint64_t GetBytesSent() const { return bytes_sent_; }
    uint64_t GetBytesReceived() const { return bytes_received_; }
    void SetBytesSent(uint64_t bytes) { bytes_sent_ = bytes; }
    void SetBytesReceived(uint64_t bytes) { bytes_received_ = bytes; }

    // 0 unknown, 1 direct, 2 relayed, from the two candidate types; stored when known.
    int GetConnectionType();

private:
    int connection_type_ = 0;
    PivraCandidateStats local_;
    PivraCandidateStats remote_;
    uint64_t bytes_sent_ = 0;
    uint64_t bytes_received_ = 0;
};

} // namespace pivrasdk
