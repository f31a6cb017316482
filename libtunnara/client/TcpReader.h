#pragma once

// Pump of one proxied connection, local socket -> tunnel: waits until the local socket is
// readable, reads it and writes the bytes into the tunnel connection.

#include "BaseThread.h"
#include "ProxyClients.h"

#include <ctime>

namespace tunnara {

class TcpReader : public BaseThread, public ProxyClients {
public:
    // Starts the thread; IsRunning() tells whether it runs.
    explicit TcpReader(void* vesko);
    ~TcpReader() override;

    void Print();

    // One pumping step; false once the connection is dead.
    bool tcpRead(int sock, int id);

protected:
    void threadBody() override;
    void wake() override;

private:
    void drainWake();

    void* m_vesko;
    // Written on stop, so that the readiness wait ends at once.
    int m_wake[2] = {-1, -1};
};

} // namespace tunnara
