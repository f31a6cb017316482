#pragma once

// Pump of one proxied connection, tunnel -> local socket: reads the tunnel connection into
// a ring and sends the ring's bytes to the local socket as fast as it takes them.

#include "BaseThread.h"
#include "CircularBuffer.h"
#include "TcpReader.h"

#include <map>
#include <mutex>

namespace tunnara {

class VeskoReader : public BaseThread {
public:
    static constexpr int kRingSize = 2000000;

    // Starts the thread; IsRunning() tells whether it runs.
    explicit VeskoReader(void* vesko);
    ~VeskoReader() override;

    bool AddClient(int sock, int id);
    bool DelClient(int sock);
    int Size();
    bool CheckSocket(int sock);
    bool IsAlive(int sock);
    timespec GetAccessTime(int sock);

    // One pumping step; false once the tunnel connection closed and its bytes went out,
    // or the local socket failed.
    bool veskoRead(int sock, int id);

protected:
    void threadBody() override;

private:
    std::mutex m_lock;
    std::map<int, ProxyClientEntry> m_clients;
    void* m_vesko;
    tavoutil::CircularBuffer m_ring;
};

} // namespace tunnara
