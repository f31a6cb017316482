#include "webrtc/RtcTypes.h"

namespace pivrartc {

const char* ToString(RtcErrorType type) {
    switch (type) {
    case RtcErrorType::kNone: return "NONE";
    case RtcErrorType::kUnsupportedOperation: return "UNSUPPORTED_OPERATION";
    case RtcErrorType::kUnsupportedParameter: return "UNSUPPORTED_PARAMETER";
    case RtcErrorType::kInvalidParameter: return "INVALID_PARAMETER";
    case RtcErrorType::kInvalidRange: return "INVALID_RANGE";
    case RtcErrorType::kSyntaxError: return "SYNTAX_ERROR";
    case RtcErrorType::kInvalidState: return "INVALID_STATE";
    case RtcErrorType::kInvalidModification: return "INVALID_MODIFICATION";
    case RtcErrorType::kNetworkError: return "NETWORK_ERROR";
    case RtcErrorType::kResourceExhausted: return "RESOURCE_EXHAUSTED";
    case RtcErrorType::kInternalError: return "INTERNAL_ERROR";
    }
    return "UNKNOWN";
}

const char* ToString(SignalingState state) {
    switch (state) {
    case SignalingState::kStable: return "stable";
    case SignalingState::kHaveLocalOffer: return "have-local-offer";
    case SignalingState::kHaveLocalPrAnswer: return "have-local-pranswer";
    case SignalingState::kHaveRemoteOffer: return "have-remote-offer";
    case SignalingState::kHaveRemotePrAnswer: return "have-remote-pranswer";
    case SignalingState::kClosed: return "closed";
    }
    return "unknown";
}

const char* ToString(DataState state) {
    switch (state) {
    case DataState::kConnecting: return "connecting";
    case DataState::kOpen: return "open";
    case DataState::kClosing: return "closing";
    case DataState::kClosed: return "closed";
    }
    return "unknown";
}

const char* ToString(SdpType type) {
    switch (type) {
    case SdpType::kOffer: return "offer";
    case SdpType::kPrAnswer: return "pranswer";
    case SdpType::kAnswer: return "answer";
    }
    return "unknown";
}

} // namespace pivrartc
