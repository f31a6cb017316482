#pragma once

#include <memory>
#include <string>

#include "src/PivraPeerConnectionInternalObserverInterface.h"

namespace pivrasdk {

class PivraSession;

// The session's listener on one of its peer connections: sends its SDP and candidates,
// turns its states into the application's connected and disconnected reports, once each.
class PivraPeerConnectionInternalObserver : public PivraPeerConnectionInternalObserverInterface {
public:
    static std::shared_ptr<PivraPeerConnectionInternalObserver> Create(std::weak_ptr<PivraSession> session);
    explicit PivraPeerConnectionInternalObserver(std::weak_ptr<PivraSession> session);
    ~PivraPeerConnectionInternalObserver() override;

    void OnStateChange(const std::string& peerId, PivraPeerConnectionState state) override;
    int SendSdpMessage(const std::string& peerId, const std::string& sdp, const std::string& tid,
                       PivraActionObserver* observer) override;
    void OnCandidate(const std::string& peerId, const std::string& sdpMid, int sdpMLineIndex,
                     const std::string& candidate) override;
    void OnAddVideoTrack(std::shared_ptr<pivrartc::MediaStreamTrackInterface> track) override;
    void OnDataChannel(const std::string& peerId, std::shared_ptr<PivraDataChannel> channel) override;

private:
    std::weak_ptr<PivraSession> session_;
};

// Sets up the engine's TLS layer once per process and tears it down when the library goes.
class PivraSessionSecurity {
public:
    static PivraSessionSecurity* GetInstance();
    ~PivraSessionSecurity();

private:
    PivraSessionSecurity();
};

} // namespace pivrasdk
