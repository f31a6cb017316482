#pragma once

#include <string>

#include "src/message/PivraMessage.h"

namespace pivrasdk {

// A reply envelope; the code and text stay in the object and are not written to JSON.
class PivraResponseMessage : public PivraMessage {
public:
    PivraResponseMessage(const std::string& command, const std::string& type, const std::string& tid, int code,
                         const std::string& message)
        : PivraMessage(command, type, tid), code_(code), message_(message) {}

    void SetCode(int code) { code_ = code; }
    int GetCode() const { return code_; }
    void SetMessage(const std::string& message) { message_ = message; }
    const std::string& GetMessage() const { return message_; }

private:
    int code_;
    std::string message_;
};

} // namespace pivrasdk
