#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pivrartc {

// Numbered as the W3C data-channel states.
enum class DataState : int {
    kConnecting = 0,
    kOpen = 1,
    kClosing = 2,
    kClosed = 3,
};

enum class IceConnectionState : int {
    kNew = 0,
    kChecking = 1,
    kConnected = 2,
    kCompleted = 3,
    kFailed = 4,
    kDisconnected = 5,
    kClosed = 6,
};

enum class IceGatheringState : int {
    kNew = 0,
    kGathering = 1,
    kComplete = 2,
};

enum class SignalingState : int {
    kStable = 0,
    kHaveLocalOffer = 1,
    kHaveLocalPrAnswer = 2,
    kHaveRemoteOffer = 3,
    kHaveRemotePrAnswer = 4,
    kClosed = 5,
};

enum class SdpType : int {
    kOffer = 0,
    kPrAnswer = 1,
    kAnswer = 2,
};

enum class SdpSemantics : int {
    kPlanB = 0,
    kUnifiedPlan = 1,
};

enum class RtcErrorType : int {
    kNone = 0,
    kUnsupportedOperation,
    kUnsupportedParameter,
    kInvalidParameter,
    kInvalidRange,
    kSyntaxError,
    kInvalidState,
    kInvalidModification,
    kNetworkError,
    kResourceExhausted,
    kInternalError,
};

class RtcError {
public:
    RtcError() = default;
    RtcError(RtcErrorType type, std::string message) : type_(type), message_(std::move(message)) {}
    static RtcError OK() { return RtcError(); }

    RtcErrorType type() const { return type_; }
    const std::string& message() const { return message_; }
    bool ok() const { return type_ == RtcErrorType::kNone; }

private:
    RtcErrorType type_ = RtcErrorType::kNone;
    std::string message_;
};

const char* ToString(RtcErrorType type);
const char* ToString(SignalingState state);
const char* ToString(DataState state);
const char* ToString(SdpType type);

struct SdpParseError {
    std::string line;
    std::string description;
};

struct IceServer {
    std::vector<std::string> urls;
    std::string username;
    std::string password;
};

struct RtcConfiguration {
    std::vector<IceServer> servers;
    SdpSemantics sdp_semantics = SdpSemantics::kPlanB;
    std::optional<bool> enable_dtls_srtp;
};

// Options of a new data channel; the defaults make an ordered, reliable channel.
struct DataChannelInit {
    bool ordered = true;
    std::optional<int> max_retransmit_time;
    std::optional<int> max_retransmits;
    std::string protocol;
    bool negotiated = false;
    int id = -1;
};

// One message of a data channel: text (UTF-8) or binary bytes.
struct DataBuffer {
    DataBuffer(std::string bytes, bool isBinary) : data(std::move(bytes)), binary(isBinary) {}
    explicit DataBuffer(const std::string& text) : data(text), binary(false) {}
    size_t size() const { return data.size(); }

    std::string data;
    bool binary;
};

struct OfferAnswerOptions {
    int offer_to_receive_video = -1;
    int offer_to_receive_audio = -1;
    bool voice_activity_detection = true;
    bool ice_restart = false;
    bool use_rtp_mux = true;
};

} // namespace pivrartc
