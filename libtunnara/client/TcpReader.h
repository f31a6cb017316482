#pragma once

// Pump of one proxied connection, local socket -> tunnel: waits until the local socket is
// readable, reads it and writes the bytes into the tunnel connection.

#include "BaseThread.h"

#include <ctime>
#include <map>
#include <mutex>

namespace tunnara {

struct ProxyClientEntry {
    int id = -1;
    timespec accessTime{};
    bool alive = false;
};

class TcpReader : public BaseThread {
public:
    // Starts the thread; IsRunning() tells whether it runs.
    explicit TcpReader(void* vesko);
    ~TcpReader() override;

    bool AddClient(int sock, int id);
    bool DelClient(int sock);
    int Size();
    bool CheckSocket(int sock);
    bool IsAlive(int sock);
    timespec GetAccessTime(int sock);
    void Print();

    // One pumping step; false once the connection is dead.
    bool tcpRead(int sock, int id);

protected:
    void threadBody() override;
    void wake() override;

private:
    void drainWake();

    std::mutex m_lock;
    std::map<int, ProxyClientEntry> m_clients;
    void* m_vesko;
    // Written on stop, so that the readiness wait ends at once.
    int m_wake[2] = {-1, -1};
};

} // namespace tunnara
