#pragma once

#include <memory>
#include <string>
#include <vector>

#include "webrtc/RtcTypes.h"

namespace pivrartc {

// A session description that passed the structural checks of the SDP grammar.
class SessionDescription {
public:
    // Remote texts above this size are refused unread.
    static constexpr size_t kMaxSize = 256 * 1024;

    // Null with `error` filled when the text is no well-formed SDP.
    static std::unique_ptr<SessionDescription> Create(SdpType type, const std::string& sdp, SdpParseError* error);

    SdpType GetType() const { return type_; }
    std::string type() const { return pivrartc::ToString(type_); }
    bool ToString(std::string* out) const;
    // The "a=mid" of each media section, in m-line order (empty where a section has none).
    const std::vector<std::string>& mids() const { return mids_; }

private:
    SessionDescription(SdpType type, std::string sdp, std::vector<std::string> mids)
        : type_(type), sdp_(std::move(sdp)), mids_(std::move(mids)) {}

    SdpType type_;
    std::string sdp_;
    std::vector<std::string> mids_;
};

// One ICE candidate of the SDP candidate grammar, with the media section it belongs to.
class IceCandidate {
public:
    static constexpr size_t kMaxLineSize = 1024;

    // Null with `error` filled when the line is no candidate line.
    static std::unique_ptr<IceCandidate> Create(const std::string& sdpMid, int sdpMLineIndex, const std::string& line,
                                                SdpParseError* error);

    const std::string& sdp_mid() const { return sdp_mid_; }
    int sdp_mline_index() const { return sdp_mline_index_; }
    // The candidate line without an "a=" prefix.
    bool ToString(std::string* out) const;
    const std::string& candidate_type() const { return type_; }
    const std::string& address() const { return address_; }
    int port() const { return port_; }
    const std::string& protocol() const { return protocol_; }

private:
    IceCandidate() = default;

    std::string sdp_mid_;
    int sdp_mline_index_ = -1;
    std::string line_;
    std::string type_;
    std::string address_;
    int port_ = 0;
    std::string protocol_;
};

} // namespace pivrartc
