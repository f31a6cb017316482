#pragma once

// Pump of one proxied connection, tunnel -> local socket: reads the tunnel connection into
// a ring and sends the ring's bytes to the local socket as fast as it takes them.

#include "BaseThread.h"
#include "CircularBuffer.h"
#include "ProxyClients.h"

namespace tunnara {

class VeskoReader : public BaseThread, public ProxyClients {
public:
    static constexpr int kRingSize = 2000000;

    // Starts the thread; IsRunning() tells whether it runs.
    explicit VeskoReader(void* vesko);
    ~VeskoReader() override;

    // One pumping step; false once the tunnel connection closed and its bytes went out,
    // or the local socket failed.
    bool veskoRead(int sock, int id);

protected:
    void threadBody() override;

private:
    void* m_vesko;
    tavoutil::CircularBuffer m_ring;
};

} // namespace tunnara
