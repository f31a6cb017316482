#include "src/message/PivraSignalingCloseMessage.h"

namespace pivrasdk {

PivraSignalingCloseMessage::PivraSignalingCloseMessage() {
    SetCommand(COMMAND_SIGNALING);
    SetType(COMMAND_TYPE_CLOSE);
}

PivraSignalingCloseMessage::PivraSignalingCloseMessage(const std::string& text) : PivraMessage(text) {}

} // namespace pivrasdk
