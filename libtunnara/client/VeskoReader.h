#pragma once

// Pump of one proxied connection, tunnel -> local socket: reads the tunnel connection into
// a ring and sends the ring's bytes to the local socket as fast as it takes them.

#include "BaseThread.h"
#include "CircularBuffer.h"
#include "NotifyWaiting.h"
#include "ProxyClients.h"

#include <utility>
#include <vector>

namespace tunnara {

class VeskoReader : public BaseThread, public ProxyClients {
public:
    static constexpr int kRingSize = 2000000;

    // Starts the thread; IsRunning() tells whether it runs.
    explicit VeskoReader(void* vesko);
    ~VeskoReader() override;

    // Serves the connection from now on and wakes the pump for it.
    bool AddClient(int sock, int id);

    // One pumping step; false once the tunnel connection closed and its bytes went out,
    // or the local socket failed.
    bool veskoRead(int sock, int id);

protected:
    void threadBody() override;
    void wake() override;

private:
    // Waits until a served tunnel connection has bytes, a client comes or the pump stops;
    // bounded, so that a closing connection is still seen soon.
    void waitForTunnelBytes(const std::vector<std::pair<int, int>>& clients);

    void* m_vesko;
    tavoutil::CircularBuffer m_ring;
    // Registered with the channels for the pump's whole life: arriving bytes wake it.
    tavosip::NotifyWaiting m_ready;
    bool m_moved = false;  // pump thread only: the last step moved bytes
};

} // namespace tunnara
