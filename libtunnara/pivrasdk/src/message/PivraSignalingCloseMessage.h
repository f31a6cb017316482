#pragma once

#include <string>

#include "src/message/PivraMessage.h"

namespace pivrasdk {

class PivraSignalingCloseMessage : public PivraMessage {
public:
    PivraSignalingCloseMessage();
    explicit PivraSignalingCloseMessage(const std::string& text);
};

} // namespace pivrasdk
