#pragma once

#include <string>

#include "src/message/PivraMessage.h"

namespace pivrasdk {

class PivraAnswerMsg {
public:
    PivraAnswerMsg() = default;
    PivraAnswerMsg(int responseCode, const std::string& sdp) : response_code_(responseCode), sdp_(sdp) {}

    int GetResponseCode() const { return response_code_; }
    const std::string& GetSdp() const { return sdp_; }
    void SetResponseCode(int code) { response_code_ = code; }
    void SetSdp(const std::string& sdp) { sdp_ = sdp; }

private:
    int response_code_ = 0;
    std::string sdp_;
};

class PivraSignalingAnswerMessage : public PivraMessage {
public:
    PivraSignalingAnswerMessage();
    explicit PivraSignalingAnswerMessage(const std::string& text);

    int SetMsg(PivraAnswerMsg& msg);
    int GetMsg(PivraAnswerMsg& msg) const;
};

} // namespace pivrasdk
