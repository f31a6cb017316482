// A signalling message from the MQTT broker: the envelope, then the body of each kind read
// as the peer SDK reads it. The log form of a message never carries its passwords or
// credentials.
#include <cstddef>
#include <cstdint>
#include <string>

#include "src/message/PivraCandidateMessage.h"
#include "src/message/PivraDeviceStatusMessage.h"
#include "src/message/PivraMessage.h"
#include "src/message/PivraSecretMask.h"
#include "src/message/PivraSignalingAnswerMessage.h"
#include "src/message/PivraSignalingCloseMessage.h"
#include "src/message/PivraSignalingOfferMessage.h"

using namespace pivrasdk;

namespace {
void checkMasked(const std::string& logText, const std::string& secret) {
    if (secret.size() >= 4 && logText.find(secret) != std::string::npos) {
        __builtin_trap();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    PivraMessage envelope(text);
    std::string command;
    std::string type;
    envelope.GetCommand(command);
    envelope.GetType(type);
    envelope.GetTid();
    const std::string logText = MaskSecretsForLog(text);
    switch (envelope.GetType()) {
    case PivraMessageType::SignalingOffer:
    case PivraMessageType::LiveOffer: {
        PivraSignalingOfferMessage offer(text);
        PivraOfferMsg msg;
        if (offer.GetMsg(msg) == 0) {
            checkMasked(logText, msg.GetRtspPassword());
            for (const auto& server : msg.GetIceServers()) {
                checkMasked(logText, server.GetCredential());
            }
        }
        break;
    }
    case PivraMessageType::SignalingAnswer:
    case PivraMessageType::LiveAnswer: {
        PivraSignalingAnswerMessage answer(text);
        PivraAnswerMsg msg;
        answer.GetMsg(msg);
        break;
    }
    case PivraMessageType::Candidate: {
        PivraCandidateMessage candidate(text);
        PivraCandidateMsg msg;
        candidate.GetMsg(msg);
        break;
    }
    case PivraMessageType::DeviceStatus: {
        PivraDeviceStatusMessage status(text);
        PivraDeviceStatusMsg msg;
        status.GetMsg(msg);
        break;
    }
    case PivraMessageType::SignalingClose: {
        PivraSignalingCloseMessage close(text);
        close.ToJson();
        break;
    }
    default:
        break;
    }
    return 0;
}
