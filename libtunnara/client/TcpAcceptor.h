#pragma once

// One local proxy server: a listening socket on 127.0.0.1 and its accept thread, which
// hands every accepted socket to the client manager.

#include "ClientManager.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace tunnara {

class TcpAcceptor {
public:
    // Builds the client manager; starts nothing.
    TcpAcceptor(void* vesko, std::string uid, std::string subID, int localPort, int devicePort);
    ~TcpAcceptor();
    TcpAcceptor(const TcpAcceptor&) = delete;
    TcpAcceptor& operator=(const TcpAcceptor&) = delete;

    bool Start();
    // Closes the listening socket, joins the threads and closes every connection; true.
    bool Stop();

private:
    void acceptorThread(int listenSock);

    void* m_vesko;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::atomic<bool> m_running{false};
    bool m_startRequested = false;
    bool m_threadRunning = false;
    int m_listenSock = -1;
    ClientManager m_clientManager;
    int m_localPort;
    int m_devicePort;
};

} // namespace tunnara
