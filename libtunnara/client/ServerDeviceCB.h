#pragma once

// Server device wired to a callback back-end: control replies and the peer close arrive
// through registered callbacks.

#include "ServerDevice.h"

namespace tavosip {

class ServerDeviceCB : public ServerDevice {
public:
    ServerDeviceCB(LinkoraSdkClient& client, const std::string& uid, ClientAgent* agent);
    ~ServerDeviceCB() override;

    // Control handshake, readers, writers and heartbeat; rethrows the handshake's code.
    void postInit();
    std::shared_ptr<SSessionReader> createSessionReader(int sid) override;

    static void ctrlCB(int sid, const char* data, int len, void* device);
    static void peerCloseCB(int sid, void* device);

private:
    void _registTemporalCB();
    void _unregistTemporalCB();

    // The control session id the callbacks were registered for; the handle forgets its id
    // when the session closes, the registrations must still go.
    int m_registeredCtrlSid = -1;

    static std::mutex m_staticLock;
    static std::set<int> ms_sidSet;
};

} // namespace tavosip
