#pragma once

#include <string>

#include "src/message/PivraMessage.h"

namespace pivrasdk {

class PivraCandidate {
public:
    PivraCandidate() = default;
    PivraCandidate(const std::string& sdpMid, int sdpMLineIndex, const std::string& candidate)
        : sdp_mid_(sdpMid), sdp_mline_index_(sdpMLineIndex), candidate_(candidate) {}

    const std::string& GetSdpMid() const { return sdp_mid_; }
    int GetSdpMLineIndex() const { return sdp_mline_index_; }
    const std::string& GetCandidate() const { return candidate_; }
    void SetSdpMid(const std::string& sdpMid) { sdp_mid_ = sdpMid; }
    void SetSdpMLineIndex(int index) { sdp_mline_index_ = index; }
    void SetCandidate(const std::string& candidate) { candidate_ = candidate; }

private:
    std::string sdp_mid_;
    int sdp_mline_index_ = 0;
    std::string candidate_;
};

class PivraCandidateMsg {
public:
    PivraCandidateMsg() = default;
    virtual ~PivraCandidateMsg() = default;
    PivraCandidateMsg(const PivraCandidateMsg&) = default;
    PivraCandidateMsg& operator=(const PivraCandidateMsg&) = default;

    void SetCandidate(PivraCandidate candidate) {
        sdp_mid_ = candidate.GetSdpMid();
        sdp_mline_index_ = candidate.GetSdpMLineIndex();
        candidate_ = candidate.GetCandidate();
    }
    PivraCandidate GetCandidate() const { return PivraCandidate(sdp_mid_, sdp_mline_index_, candidate_); }

private:
    std::string sdp_mid_;
    int sdp_mline_index_ = 0;
    std::string candidate_;
};

// Built with the "live" command by default; the session sends it as "signaling".
class PivraCandidateMessage : public PivraMessage {
public:
    PivraCandidateMessage();
    explicit PivraCandidateMessage(const std::string& text);

    int SetMsg(PivraCandidateMsg& msg);
    int GetMsg(PivraCandidateMsg& msg) const;
};

} // namespace pivrasdk
