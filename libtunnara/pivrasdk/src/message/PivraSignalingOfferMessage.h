#pragma once

#include <string>
#include <vector>

#include "src/message/PivraMessage.h"

namespace pivrasdk {

class PivraIceServer {
public:
    PivraIceServer() = default;
    explicit PivraIceServer(const std::string& url) : url_(url) {}
    PivraIceServer(const std::string& url, const std::string& username, const std::string& credential)
        : url_(url), username_(username), credential_(credential) {}

    const std::string& GetUrl() const { return url_; }
    const std::string& GetUsername() const { return username_; }
    const std::string& GetCredential() const { return credential_; }
    void SetUrl(const std::string& url) { url_ = url; }
    void SetUsername(const std::string& username) { username_ = username; }
    void SetCredential(const std::string& credential) { credential_ = credential; }

private:
    std::string url_;
    std::string username_;
    std::string credential_;
};

class PivraOfferMsg {
public:
    PivraOfferMsg() = default;
    PivraOfferMsg(const std::string& rtspId, const std::string& rtspPassword, const std::string& sdp)
        : rtsp_id_(rtspId), rtsp_password_(rtspPassword), sdp_(sdp) {}

    const std::string& GetRtspId() const { return rtsp_id_; }
    const std::string& GetRtspPassword() const { return rtsp_password_; }
    const std::string& GetSdp() const { return sdp_; }
    void SetRtspId(const std::string& id) { rtsp_id_ = id; }
    void SetRtspPassword(const std::string& password) { rtsp_password_ = password; }
    void SetSdp(const std::string& sdp) { sdp_ = sdp; }
    void AddIceServer(const PivraIceServer& server) { ice_servers_.push_back(server); }
    std::vector<PivraIceServer> GetIceServers() const { return ice_servers_; }

private:
    std::string rtsp_id_;
    std::string rtsp_password_;
    std::vector<PivraIceServer> ice_servers_;
    std::string sdp_;
};

class PivraSignalingOfferMessage : public PivraMessage {
public:
    PivraSignalingOfferMessage();
    explicit PivraSignalingOfferMessage(const std::string& text);

    int SetMsg(PivraOfferMsg& msg);
    int GetMsg(PivraOfferMsg& msg) const;
};

} // namespace pivrasdk
