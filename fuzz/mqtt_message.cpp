// A signalling message from the MQTT broker: the envelope, then the body of each kind read
// as the peer SDK reads it. The log form of a message never carries its passwords or
// credentials.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <string>
#include <vector>

#include "src/message/PivraCandidateMessage.h"
#include "src/message/PivraDeviceStatusMessage.h"
#include "src/message/PivraMessage.h"
#include "src/message/PivraSecretMask.h"
#include "src/message/PivraSignalingAnswerMessage.h"
#include "src/message/PivraSignalingCloseMessage.h"
#include "src/message/PivraSignalingOfferMessage.h"

using namespace pivrasdk;

namespace {
std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// The secret may stand in the log only where the message holds its text outside the
// `holders` secret fields that carry it (a URL that happens to contain it, say).
void checkMasked(const std::string& text, const std::string& logText, const std::string& secret,
                 std::size_t holders) {
    if (secret.size() >= 4 && countOf(text, secret) <= holders && logText.find(secret) != std::string::npos) {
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
            std::vector<std::string> secrets = {msg.GetRtspPassword()};
            for (const auto& server : msg.GetIceServers()) {
                secrets.push_back(server.GetCredential());
            }
            for (const auto& secret : secrets) {
                const auto holders = static_cast<std::size_t>(std::count(secrets.begin(), secrets.end(), secret));
                checkMasked(text, logText, secret, holders);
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
