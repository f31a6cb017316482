#include "webrtc/PeerConnectionInterface.h"

#include <mutex>

#include "webrtc/gst/GstEngine.h"

namespace pivrartc {

namespace {

std::mutex& SettingsLock() {
    static std::mutex lock;
    return lock;
}

PeerConnectionFactoryMaker& Maker() {
    static PeerConnectionFactoryMaker maker;
    return maker;
}

std::vector<std::string>& LocalAddresses() {
    static std::vector<std::string> addresses;
    return addresses;
}

} // namespace

void SetPeerConnectionFactoryMaker(PeerConnectionFactoryMaker maker) {
    std::lock_guard<std::mutex> lock(SettingsLock());
    Maker() = std::move(maker);
}

std::shared_ptr<PeerConnectionFactoryInterface> CreatePeerConnectionFactory(RtcThread* network, RtcThread* worker,
                                                                            std::shared_ptr<RtcThread> signaling) {
    PeerConnectionFactoryMaker maker;
    {
        std::lock_guard<std::mutex> lock(SettingsLock());
        maker = Maker();
    }
    if (maker) {
        return maker(network, worker, std::move(signaling));
    }
    if (!signaling || !gst::EnsureInitialized()) {
        return nullptr;
    }
    return std::make_shared<gst::GstPeerConnectionFactory>(std::move(signaling));
}

void SetIceLocalAddresses(std::vector<std::string> addresses) {
    std::lock_guard<std::mutex> lock(SettingsLock());
    LocalAddresses() = std::move(addresses);
}

std::vector<std::string> IceLocalAddresses() {
    std::lock_guard<std::mutex> lock(SettingsLock());
    return LocalAddresses();
}

bool InitializeSSL() { return gst::EnsureInitialized(); }

// GStreamer cannot be started again once shut down in a process, so its TLS layer stays.
bool CleanupSSL() { return true; }

} // namespace pivrartc
